#include "ui/app/TandleApp.h"

#include "core/common/ByteText.h"
#include "core/common/Clock.h"
#include "core/common/UserMessages.h"
#include "core/session/TrackingLog.h"
#include "platform/EventWait.h"
#include "platform/HelpViewer.h"
#include "platform/Twips.h"
#include "platform/WavePlayer.h"
#include "ui/app/ShellWindow.h"
#include "ui/app/SplashWindow.h"
#include "ui/app/WarningWindow.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/rhyme/RhymeExercise.h"
#include "core/session/Password.h"
#include "ui/session/PasswordWindow.h"
#include "ui/session/NameWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/storydata/StoryChooser.h"
#include "ui/storydata/MissingDataDialog.h"

#include <QGuiApplication>
#include <QAction>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

namespace tandle {

TandleApp::TandleApp(Services services, std::string appDir, std::string commandLine)
    : m_services(std::move(services))
{
    m_state.session.AppDir = std::move(appDir);
    m_state.session.DataDir = m_state.session.AppDir;
    m_state.session.CommandLine = std::move(commandLine);
    if (!m_services.endProgram)
        m_services.endProgram = [](int status) { std::exit(status); };
    m_waits = std::make_unique<EventWait>(*m_services.clock);
}

TandleApp::~TandleApp()
{
    delete m_shell;
    delete m_splash;
}

ShellWindow* TandleApp::shell() const { return m_shell; }

RhymeExercise* TandleApp::rhyme() const { return m_rhyme; }

ReaderWindow* TandleApp::reader() const { return m_reader; }

void TandleApp::start()
{
    splashLoad();
    m_splash->show();
    // The splash's timer: a tenth of a second, then the one-second wait and the shell.
    QTimer::singleShot(100, this, &TandleApp::splashTimerTick);
}

void TandleApp::startNow()
{
    splashLoad();
    splashTimerTick();
    shellFirstActivation();
}

void TandleApp::splashLoad()
{
    SessionState& s = m_state.session;
    s.VersionText = "Version 3.10 December 2010";
    m_state.layout.FreeResize = true;
    s.DataDir = s.AppDir;

    m_splash = new SplashWindow(*this);
    m_splash->Form_Load();

    auto globals = LoadGlobalSettings(s.AppDir);
    if (!globals)
        FatalError(globals.failure().path, globals.failure().kind);
    m_state.GlobalSettings = globals.value();

    const std::string stored = dataFolder(m_state.GlobalSettings);
    if (stored.empty()) {
        const std::string argument = trimBlanks(s.CommandLine);
        if (!argument.empty())
            s.DataDir = argument;
        m_state.GlobalSettings.DataFolder = padRight(s.DataDir, GlobalLayout::DataFolderSize);
        SaveGlobalSettings(s.AppDir, m_state.GlobalSettings, 0, *m_services.messages);
    } else {
        s.DataDir = stored;
    }
}

void TandleApp::splashTimerTick()
{
    if (m_shell)
        return;
    m_services.messages->setBusy(true);
    m_services.clock->waitSeconds(1.0);
    m_shell = new ShellWindow(*this);
    m_shell->Form_Load();
    m_shell->maximise();
}

void TandleApp::shellLoad()
{
    SessionState& s = m_state.session;
    GlobalSettings& g = m_state.GlobalSettings;

    // Colour depth, then the font.
    s.ColourBits = m_services.colourBits;
    if (s.ColourBits <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        s.ColourBits = screen ? screen->depth() : 24;
    }
    const bool fewColours = s.ColourBits < 8;
    if (fewColours) {
        if (g.OmitColourWarning == 0)
            showWarning("Colour");
    } else if (g.OmitColourWarning == -1) {
        g.OmitColourWarning = 0;
        SaveGlobalSettings(s.AppDir, g, 0, *m_services.messages);
    }
    if (g.OmitFontWarning == 0 && m_services.fontIsAvailable && !m_services.fontIsAvailable("Arial"))
        showWarning("Font");

    s.UserName = "Unknown";
    if (namesAsked(g)) {
        s.DialogMessage = NameWindow::startupPrompt();
        if (m_splash)
            m_splash->close();
        m_services.messages->setBusy(false);
        NameWindow::ask(*this);
    }

    s.SessionStamp = sessionStamp(m_services.clock->now());
    s.SessionStart = m_services.clock->secondsSinceMidnight();

    loadSettingsFile();
    s.StartupDone = 1;
}

void TandleApp::loadSettingsFile()
{
    const std::string file =
        settingsFileFor(m_state.GlobalSettings, m_state.session.UserName, m_state.Settings.SayAAsAy);
    auto loaded = LoadSettings(m_state.session.AppDir, file);
    if (!loaded)
        FatalError(loaded.failure().path, loaded.failure().kind);
    m_state.SettingsBuffer = loaded.value();
    m_state.Settings = m_state.SettingsBuffer;
}

void TandleApp::showWarning(const std::string& kind)
{
    m_state.session.WarningKind = kind;
    m_services.messages->setBusy(false);
    WarningWindow warning(*this);
    warning.exec();
}

void TandleApp::shellFirstActivation()
{
    if (m_state.layout.ScalesReady || !m_shell)
        return;
    m_shell->maximise();
    const QSize inner = m_shell->mdiArea()->viewport()->size();
    const Twips twips = Twips::forScreen(m_shell->screen());
    m_state.layout.scales = computeScales(twips.fromPixels(inner.width()), twips.fromPixels(inner.height()));
    m_state.layout.ScalesReady = true;

    openReader();
    if (m_splash) {
        m_splash->close();
        m_splash->deleteLater();
    }
    m_services.messages->setBusy(false);
}

void TandleApp::openReader()
{
    auto* reader = new ReaderWindow(*this);
    m_reader = reader;
    m_shell->addChild(reader, reader->menus());
    m_rhyme = new RhymeExercise(*this, *reader, *m_waits);
    connect(reader->mnuSettings, &QAction::triggered, this, &TandleApp::mnuSettings_Click);
    reader->Form_Load();
}

void TandleApp::mnuSettings_Click()
{
    SessionState& s = m_state.session;
    if (settingsNeedPassword(m_state.GlobalSettings, s.UserName)) {
        const std::int16_t result = PasswordWindow::ask(*this, m_shell);
        if (result == kPasswordCancelled)
            return;
        if (result == kPasswordWrong) {
            m_services.messages->showMessage("Password", "Wrong password", MessageIcon::Exclamation);
            return;
        }
    }
    s.SettingsOpen = true;
    if (m_rhyme)
        m_rhyme->hideChoices();
    auto* form = new SettingsWindow(*this);
    m_settingsForm = form;
    form->Form_Load(); // while the reader is still there: it lists the stories
    m_shell->addChild(form, form->menus());
    if (m_reader) {
        QWidget* window = m_reader->parentWidget();
        m_reader = nullptr;
        if (window)
            window->close(); // the reader goes, with its rhyme exercise
    }
}

void TandleApp::closeSettings()
{
    openReader();
    if (m_settingsForm) {
        QWidget* window = m_settingsForm->parentWidget();
        m_settingsForm = nullptr;
        if (window)
            window->close();
    }
}

void TandleApp::mnuHelpContents_Click()
{
    if (m_services.help)
        m_services.help->showContents();
}

void TandleApp::mnuHelpSearch_Click()
{
    if (m_services.help)
        m_services.help->showSearch();
}

void TandleApp::ShowAboutBox()
{
    // StartupDone is set, so the splash lays itself out, shows its OK button and starts
    // nothing.
    SplashWindow about(*this, m_shell);
    about.Form_Load();
    about.exec();
}

void TandleApp::askNoData()
{
    if (m_services.showNoData)
        m_services.showNoData();
    else
        MissingDataDialog::ask(*this);
}

void TandleApp::askChooser()
{
    if (m_services.showChooser)
        m_services.showChooser();
    else
        StoryChooser::ask(*this);
}

void TandleApp::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    SessionState& s = m_state.session;
    s.SettingsOpen = true;
    m_waits->abort(); // a word being said or a Hear in progress ends here
    if (m_services.help)
        m_services.help->quit();
    if (m_rhyme)
        m_rhyme->hideChoices();
    if (m_services.MM_No)
        m_services.MM_No->command(WaveCommand::Close);
    if (m_services.MMControl2)
        m_services.MMControl2->command(WaveCommand::Close);
    if (!s.ReaderStarted.empty() && trackingOn(m_state.GlobalSettings)) {
        const float end = static_cast<float>(m_services.clock->secondsSinceMidnight());
        const std::string entry =
            trackingEntry(s.SessionStamp, static_cast<float>(s.SessionStart), end);
        recordSession(s.AppDir, entry, s.UserName, *m_services.messages, *m_services.clock,
                      *m_services.random);
    }
    QCoreApplication::quit();
}

void TandleApp::FatalError(const std::string& detail, FatalKind kind)
{
    m_services.messages->setBusy(false);
    m_services.messages->showMessage(fatalTitle(kind),
                                     fatalMessage(kind, detail, m_state.session.DataDir),
                                     MessageIcon::Exclamation);
    // The process ends without the shutdown steps: no log entry for a run that failed.
    m_shutDown = true;
    if (m_shell)
        m_shell->close();
    m_services.endProgram(1);
    std::abort(); // endProgram does not return
}

} // namespace tandle
