#include "ui/app/TandleApp.h"

#include "core/common/ByteText.h"
#include "core/common/Clock.h"
#include "core/common/Cp1252.h"
#include "core/common/UserMessages.h"
#include "core/session/Password.h"
#include "core/session/PendingLog.h"
#include "core/session/SessionLogging.h"
#include "core/session/TrackingLog.h"
#include "platform/ConsoleMessages.h"
#include "platform/HelpViewer.h"
#include "platform/QtTextMeasure.h"
#include "platform/TerminationSignals.h"
#include "platform/Twips.h"
#include "platform/WavePlayer.h"
#include "ui/app/Accessibility.h"
#include "ui/common/ShellWindow.h"
#include "ui/app/SplashWindow.h"
#include "ui/app/WarningWindow.h"
#include "ui/common/ModalDialog.h"
#include "ui/common/ReadingSession.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/rhyme/RhymeExercise.h"
#include "ui/session/NameWindow.h"
#include "ui/session/PasswordWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/storydata/MissingDataDialog.h"
#include "ui/storydata/StoryChooser.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace tandle {

namespace {

// Runs a step once, just after the watched widget's first painting has reached the screen:
// the queued call comes after the paint and its flush.
class AfterFirstPaint final : public QObject
{
public:
    AfterFirstPaint(QWidget& watched, std::function<void()> step)
        : QObject(&watched), m_step(std::move(step))
    {
        watched.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_step) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this, step = std::move(m_step)] {
                deleteLater();
                step();
            });
            m_step = nullptr;
        }
        return false;
    }

private:
    std::function<void()> m_step;
};

} // namespace

TandleApp::TandleApp(Services services, std::string appDir, std::string commandLine)
    : m_services(std::move(services))
{
    m_state.session.appDir = std::move(appDir);
    m_state.session.dataDir = m_state.session.appDir;
    m_state.session.commandLine = std::move(commandLine);
    m_session = new ReadingSession(this);
    if (!m_services.endProgram)
        m_services.endProgram = [](int status) { std::exit(status); };
    installAccessibility();
    auto* terminations = new TerminationSignals(this);
    connect(terminations, &TerminationSignals::received, this, &TandleApp::onTerminationSignal);
}

TandleApp::~TandleApp()
{
    delete m_shell;
    delete m_splash;
}

ShellWindow* TandleApp::shell() const
{
    return m_shell;
}

RhymeExercise* TandleApp::rhyme() const
{
    return m_rhyme;
}

ReaderWindow* TandleApp::reader() const
{
    return m_reader;
}

void TandleApp::start()
{
    prepareSplash();
    // A tenth of a second for the splash to show, then the one-second wait and the shell; the
    // tenth runs from the end of the splash's making, as it shows.
    QTimer::singleShot(100, this, &TandleApp::onSplashTimeout);
    m_splash->show();
}

void TandleApp::startNow()
{
    prepareSplash();
    onSplashTimeout();
    onShellShown();
}

void TandleApp::prepareSplash()
{
    SessionState& s = m_state.session;
    s.versionText = "Version 3.10 December 2010";
    m_state.layout.freeResize = true;
    s.dataDir = s.appDir;

    m_splash = new SplashWindow(*this);
    m_splash->placeOnScreen();

    auto globals = LoadGlobalSettings(s.appDir);
    if (!globals)
        fatalError(globals.failure().path, globals.failure().kind);
    m_state.globals = globals.value();

    const std::string stored = dataFolderPath(m_state.globals, s.appDir);
    if (stored.empty()) {
        // A folder named on the command line is taken from where the program was started.
        const std::string argument = trimBlanks(s.commandLine);
        if (!argument.empty())
            s.dataDir =
                QFile::encodeName(QFileInfo(QFile::decodeName(argument.c_str())).absoluteFilePath())
                    .toStdString();
        // A folder the settings file can't hold is used for this run only.
        if (storeDataFolder(m_state.globals, s.dataDir, s.appDir) == FolderStored::Stored)
            SaveGlobalSettings(s.appDir, m_state.globals, FailureReport::Quiet, *m_services.messages);
    } else {
        s.dataDir = stored;
    }
}

void TandleApp::onSplashTimeout()
{
    if (m_shell)
        return;
    m_services.messages->setBusy(true);
    // The second's wait is used to get ready what the shell and the first page take (the
    // window icon, the text font, the shell itself, not yet shown); the shell still comes a
    // second after the wait began.
    Clock& clock = *m_services.clock;
    const double waitFrom = clock.secondsSinceMidnight();
    getReadyDuringTheWait();
    m_shell = new ShellWindow(*m_session);
    connect(m_shell, &ShellWindow::helpContentsRequested, this, &TandleApp::showHelpContents);
    connect(m_shell, &ShellWindow::helpSearchRequested, this, &TandleApp::showHelpSearch);
    connect(m_shell, &ShellWindow::aboutRequested, this, &TandleApp::showAbout);
    connect(m_shell, &ShellWindow::firstShown, this, &TandleApp::onShellShown);
    connect(m_shell, &ShellWindow::closing, this, &TandleApp::shutdown);
    m_shell->placeOnScreen();
    m_shell->prepareToShow();
    const double spent = clock.secondsSinceMidnight() - waitFrom;
    if (spent >= 0 && spent < 1.0)
        clock.waitWithoutEvents(1.0 - spent);
    prepareSession();
    m_shell->maximise();
}

void TandleApp::getReadyDuringTheWait()
{
    // Every window of the program takes this icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tandle-256.png")));
    // The text font's files are opened, and its stand-ins looked up, once, whatever the size
    // the page asks for later: as the buttons name it, and as the page's text names it. The
    // sizes that never change with the screen (the margin buttons' captions, the credits'
    // first size) are made ready too.
    for (const bool bold : {false, true}) {
        for (const double size : {8.0, 10.0}) {
            QFont font(QStringLiteral("Arial"));
            font.setBold(bold);
            font.setPointSizeF(size);
            QFontMetricsF(font).height();
        }
        if (fontIsAvailable("Arial")) {
            FontSpec page{"Arial"};
            page.bold = bold;
            QFontMetricsF(qFontFor(page)).height();
        }
    }
}

void TandleApp::prepareSession()
{
    SessionState& s = m_state.session;
    GlobalSettings& g = m_state.globals;

    // Colour depth, then the font.
    s.colourBits = m_services.colourBits;
    if (s.colourBits <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        s.colourBits = screen ? screen->depth() : 24;
    }
    const bool fewColours = s.colourBits < 8;
    if (fewColours) {
        if (g.colourWarning == ColourWarning::Shown)
            showWarning(WarningKind::Colour);
    } else if (g.colourWarning == ColourWarning::OmittedWhileFewColours) {
        g.colourWarning = ColourWarning::Shown;
        SaveGlobalSettings(s.appDir, g, FailureReport::Quiet, *m_services.messages);
    }
    if (!g.omitFontWarning && m_services.fontIsAvailable && !m_services.fontIsAvailable("Arial"))
        showWarning(WarningKind::Font);

    s.userName = "Unknown";
    if (namesAsked(g)) {
        if (m_splash)
            m_splash->close();
        m_services.messages->setBusy(false);
        // Without a name (the window ends the program with F3 or Escape) the user stays unknown.
        if (auto name = NameWindow::ask(*this, NameWindow::Purpose::Startup))
            s.userName = std::move(*name);
    }

    m_session->setUserName(s.userName);
    m_session->startRecord(m_services.clock->now());
    s.sessionStamp = sessionStamp(m_services.clock->now());
    s.sessionStart = m_services.clock->secondsSinceMidnight();

    loadSettingsFile();
    s.startupDone = true;
}

void TandleApp::loadSettingsFile()
{
    const std::string file =
        settingsFileFor(m_state.globals, m_state.session.userName, m_state.settings.SayAAsAy);
    auto loaded = LoadSettings(m_state.session.appDir, file);
    if (!loaded)
        fatalError(loaded.failure().path, loaded.failure().kind);
    m_state.settingsBuffer = loaded.value();
    m_state.settings = m_state.settingsBuffer;
    m_session->setOptions(m_state.settings.Options);
}

void TandleApp::showWarning(WarningKind kind)
{
    m_services.messages->setBusy(false);
    WarningWindow warning(*this, kind);
    runModal(warning);
}

void TandleApp::onShellShown()
{
    if (m_state.layout.scalesReady || !m_shell)
        return;
    m_shell->maximise();
    const QSize inner = m_shell->childAreaSize();
    const Twips twips = Twips::forScreen(m_shell->screen());
    m_state.layout.scales =
        computeScales(twips.fromPixels(inner.width()), twips.fromPixels(inner.height()));
    m_state.layout.scalesReady = true;

    openReader();
    // The sound module loads, and the Choices window gets ready, once the first page is on
    // screen, never before it, so that the first word said and the first question are as quick
    // as the later ones.
    if (m_reader)
        new AfterFirstPaint(*m_reader, [this] {
            prepareSound();
            if (m_rhyme)
                m_rhyme->prepare();
        });
    if (m_splash) {
        m_splash->close();
        m_splash->deleteLater();
    }
    m_services.messages->setBusy(false);
}

void TandleApp::prepareSound()
{
    for (WavePlayer* player : {m_services.wordPlayer, m_services.clickPlayer}) {
        if (player)
            player->prepare();
    }
}

void TandleApp::openReader()
{
    auto* reader = new ReaderWindow(*this);
    m_reader = reader;
    m_shell->addChild(reader, reader->menus());
    m_rhyme = new RhymeExercise(*this, *reader);
    connect(reader, &ReaderWindow::settingsWanted, this, &TandleApp::openSettings);
    reader->startReader();
}

void TandleApp::openSettings()
{
    SessionState& s = m_state.session;
    if (settingsNeedPassword(m_state.globals, s.userName)) {
        const PasswordAnswer answer = PasswordWindow::ask(*this, m_shell);
        if (answer == PasswordAnswer::Cancelled)
            return;
        if (answer == PasswordAnswer::Wrong) {
            m_services.messages->showMessage("Password", "Wrong password",
                                             MessageIcon::Exclamation);
            return;
        }
    }
    s.settingsOpen = true;
    m_session->openSettings();
    if (m_rhyme) {
        m_rhyme->stopSpeaking(); // the reader goes: nothing of its Hear is said after it
        m_rhyme->hideChoices();
    }
    auto* settings = new SettingsWindow(*this);
    m_settingsWindow = settings;
    // The reader, while it is still there, lists the stories.
    settings->load(m_reader ? std::optional<QStringList>(m_reader->storyFiles()) : std::nullopt);
    m_shell->addChild(settings, settings->menus());
    settings->takeKeyboard();
    if (m_reader) {
        QWidget* window = m_reader->parentWidget();
        m_reader = nullptr;
        if (window)
            window->close(); // the reader goes, with its rhyme exercise
    }
}

void TandleApp::closeSettings()
{
    m_session->setOptions(m_state.settings.Options);
    m_session->closeSettings();
    openReader();
    if (m_settingsWindow) {
        QWidget* window = m_settingsWindow->parentWidget();
        m_settingsWindow = nullptr;
        if (window)
            window->close();
    }
}

void TandleApp::showHelpContents()
{
    if (m_services.help)
        m_services.help->showContents();
}

void TandleApp::showHelpSearch()
{
    if (m_services.help)
        m_services.help->showSearch();
}

void TandleApp::showAbout()
{
    // Start-up is done, so the splash shows its OK button and starts nothing.
    SplashWindow about(*this, m_shell);
    about.placeOnScreen();
    runModal(about);
}

MissingDataAnswer TandleApp::askMissingData(const MissingDataRequest& request)
{
    const MissingDataAnswer answer = m_services.missingDataDialog
                                         ? m_services.missingDataDialog(request)
                                         : MissingDataDialog::ask(*this, request);
    if (answer.choice == MissingDataChoice::Quit) {
        // The shell's close runs the shutdown steps, then the process ends.
        if (m_shell)
            m_shell->close();
        m_services.endProgram(0);
        std::abort(); // endProgram does not return
    }
    return answer;
}

std::optional<std::string> TandleApp::chooseStory(const StoryChooserRequest& request)
{
    if (m_services.storyChooser)
        return m_services.storyChooser(request);
    return StoryChooser::ask(*this, request);
}

void TandleApp::keepDataFolder(const std::string& folder)
{
    const FolderStored stored = storeDataFolder(m_state.globals, folder, m_state.session.appDir);
    if (stored != FolderStored::Stored) {
        m_services.messages->showMessage("Can't write", folderRefusal(stored),
                                         MessageIcon::Exclamation);
        return;
    }
    SaveGlobalSettings(m_state.session.appDir, m_state.globals, FailureReport::TellUser, *m_services.messages);
}

void TandleApp::closeDevices()
{
    m_state.session.settingsOpen = true;
    if (m_services.help)
        m_services.help->quit();
    if (m_rhyme) {
        m_rhyme->stopSpeaking(); // a word being said or a Hear in progress ends here
        m_rhyme->hideChoices();
    }
    if (m_services.clickPlayer)
        m_services.clickPlayer->command(WaveCommand::Close);
    if (m_services.wordPlayer)
        m_services.wordPlayer->command(WaveCommand::Close);
}

bool TandleApp::sessionToRecord() const
{
    return m_state.session.readerStarted && trackingOn(m_state.globals);
}

std::string TandleApp::sessionEntry() const
{
    const SessionState& s = m_state.session;
    const float end = static_cast<float>(m_services.clock->secondsSinceMidnight());
    return trackingEntry(s.sessionStamp, static_cast<float>(s.sessionStart), end);
}

namespace {
// The teacher's notes about the log ("nearly full") are held back until the session's entry
// is known to be written: an end that comes while one is up must not write it again. A
// question (try again?) shows the notes first, in their order, then asks.
class HeldMessages final : public UserMessages
{
public:
    explicit HeldMessages(UserMessages& shown) : m_shown(shown) {}

    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override
    {
        m_held.push_back({title, text, icon});
    }
    bool askYesNo(const std::string& title, const std::string& text, MessageIcon icon) override
    {
        showHeld();
        return m_shown.askYesNo(title, text, icon);
    }
    void setBusy(bool busy) override { m_shown.setBusy(busy); }

    void showHeld()
    {
        std::vector<Held> held;
        held.swap(m_held);
        for (const Held& message : held)
            m_shown.showMessage(message.title, message.text, message.icon);
    }

private:
    struct Held
    {
        std::string title;
        std::string text;
        MessageIcon icon;
    };
    UserMessages& m_shown;
    std::vector<Held> m_held;
};
} // namespace

void TandleApp::shutdown()
{
    if (m_ending != Ending::Running)
        return;
    m_ending = Ending::Recording;
    closeDevices();
    const SessionState& s = m_state.session;
    HeldMessages messages(*m_services.messages);
    writeReadingRecordOnce();
    if (sessionToRecord())
        recordSession(s.appDir, pendingLogPath(s.appDir, defaultPendingFolder()), sessionEntry(),
                      s.userName, messages, *m_services.clock, *m_services.random);
    m_ending = Ending::Ended;
    messages.showHeld();
    QCoreApplication::quit();
}

void TandleApp::writeReadingRecordOnce()
{
    // A run that never reached the reader read nothing; the record is the teacher's, so its
    // notes go to the terminal, never to the child.
    if (m_readingRecordWritten || !m_state.session.readerStarted)
        return;
    m_readingRecordWritten = true;
    const ReadingRecordWrite written =
        writeReadingRecord(m_state.session.appDir, m_session->record());
    if (!written.note.empty())
        std::cerr << "Tandle: reading record: " << written.note << std::endl;
}

void TandleApp::endQuietly(const std::string& why)
{
    // While the shutdown asks whether to try again, the entry is not written yet: one more
    // try, then the end.
    if (m_ending == Ending::Ended)
        return;
    const bool devicesOpen = m_ending == Ending::Running;
    m_ending = Ending::Ended;
    if (devicesOpen)
        closeDevices();
    writeReadingRecordOnce();
    if (!sessionToRecord())
        return;
    const SessionState& s = m_state.session;
    ConsoleMessages console(std::cerr);
    const std::string entry = sessionEntry();
    const std::string pending = pendingLogPath(s.appDir, defaultPendingFolder());
    const LogWrite written = WriteTrackingLog(s.appDir, entry, s.userName, console);
    std::cerr << "Tandle: " << why << "; ";
    if (written == LogWrite::Written) {
        addPendingSessions(s.appDir, pending);
        std::cerr << "this session was added to the tracking log." << std::endl;
    } else if (keepPendingSession(pending, s.appDir, {s.userName, entry})) {
        std::cerr << "this session could not be added to the tracking log; it was kept in "
                  << pending << " for the next session to add." << std::endl;
    } else {
        std::cerr << "this session could not be added to the tracking log." << std::endl;
    }
}

void TandleApp::onTerminationSignal(int signalNumber)
{
    endQuietly(signalNumber == SIGINT   ? "interrupted"
               : signalNumber == SIGHUP ? "the session was hung up"
                                        : "asked to end");
    m_services.endProgram(128 + signalNumber);
}

void TandleApp::fatalError(const std::string& detail, FatalKind kind)
{
    m_services.messages->setBusy(false);
    m_services.messages->showMessage(
        fatalTitle(kind),
        fatalMessage(kind, pathToCp1252(detail), pathToCp1252(m_state.session.dataDir)),
        MessageIcon::Exclamation);
    // The process ends without the shutdown steps: no log entry for a run that failed.
    m_ending = Ending::Ended;
    if (m_shell)
        m_shell->close();
    m_services.endProgram(1);
    std::abort(); // endProgram does not return
}

} // namespace tandle
