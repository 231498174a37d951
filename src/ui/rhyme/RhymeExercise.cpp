#include "ui/rhyme/RhymeExercise.h"

#include "core/common/NumericPrefix.h"
#include "core/pages/ReaderLayout.h"
#include "core/rhyme/ChoicesPlacement.h"
#include "core/rhyme/WaveFileName.h"
#include "core/storydata/DataFileLocator.h"
#include "platform/ConsoleColour.h"
#include "platform/QtText.h"
#include "platform/QtTextMeasure.h"
#include "platform/WavePlayer.h"
#include "ui/common/AppState.h"
#include "ui/common/ReadingSession.h"
#include "ui/common/ShellWindow.h"
#include "ui/common/WindowHost.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/pages/RectShape.h"
#include "ui/rhyme/ChoicesWindow.h"
#include "ui/storydata/ReaderDataHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace tandle {

namespace {
int px(double value)
{
    return static_cast<int>(std::lround(value));
}

// The pause before each word Hear says.
constexpr int kHearPauseMs = 400;
} // namespace

RhymeExercise::RhymeExercise(WindowHost& app, ReaderWindow& reader)
    : QObject(&reader), m_app(app), m_reader(reader)
{
    m_hearPause.setSingleShot(true);
    m_hearPause.setInterval(kHearPauseMs);
    connect(&m_hearPause, &QTimer::timeout, this, &RhymeExercise::sayHeardRow);
    // Queued: the player may say a sound ended from within the command that starts the next.
    if (WavePlayer* player = app.services().wordPlayer)
        connect(player, &WavePlayer::finished, this, &RhymeExercise::onWordFinished,
                Qt::QueuedConnection);
    // The window lives as long as the shell, above it and hidden with it.
    m_choices = new ChoicesWindow(app.shell() ? static_cast<QWidget*>(app.shell()) : &reader);
    connect(m_choices, &ChoicesWindow::rowChosen, this, &RhymeExercise::onRowChosen);
    connect(m_choices, &ChoicesWindow::hearWanted, this, &RhymeExercise::hearChoices);
    connect(m_choices, &ChoicesWindow::keyboardLeft, this, &RhymeExercise::giveKeyboardToReader);
    connect(&reader, &ReaderWindow::choicesWanted, this, &RhymeExercise::showChoices);
    connect(&reader, &ReaderWindow::choicesHidden, this, &RhymeExercise::hideChoices);
    connect(&reader, &ReaderWindow::hearWanted, this, &RhymeExercise::hearChoices);
    connect(&reader, &ReaderWindow::linePressed, this, &RhymeExercise::onLinePressed);
    connect(&reader, &ReaderWindow::wordChosen, this, &RhymeExercise::sayWord);
    connect(&reader, &ReaderWindow::choiceKey, this, [this](int row) {
        // The keys answer while the window is closed too (or not yet shown): it comes back.
        if (questionOpen() && m_choices && !m_choices->isVisible())
            restoreChoices();
        if (m_choices && m_choices->rowShown(row))
            onRowChosen(row);
    });
    connect(&reader, &ReaderWindow::chooserClosed, this, &RhymeExercise::restoreChoices);
    reader.installEventFilter(this);
    m_choices->installEventFilter(this);
    m_choicesWindow = m_choices.data();
    ReadingSession& session = app.session();
    m_shellWasMinimised = session.shellMinimised();
    connect(&session, &ReadingSession::changed, this, [this] {
        ReadingSession& s = m_app.session();
        if (!s.choicesWanted()) {
            // No question waits on a page that shows (answered, none, the settings, the
            // shell minimised): the window goes.
            m_showPending = false;
            if (m_choices)
                m_choices->hide();
        } else if (m_shellWasMinimised) {
            // Back with the shell, once it is up again, on the next turn of the event loop.
            QTimer::singleShot(0, this, &RhymeExercise::restoreChoices);
        }
        m_shellWasMinimised = s.shellMinimised();
    });
}

bool RhymeExercise::questionOpen() const
{
    const ReadingSession& s = m_app.session();
    return s.view() == ReadingSession::View::Page && s.question() == ReadingSession::Question::Open;
}

bool RhymeExercise::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_reader && event->type() == QEvent::Show)
        restoreChoices();
    // The window is known by its address alone: events still reach here while the shell
    // takes it down, when it is no longer a Choices window to look at.
    if (watched == m_choicesWindow &&
        (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
        keepChoicesUp();
    return QObject::eventFilter(watched, event);
}

void RhymeExercise::keepChoicesUp()
{
    if (!m_choices)
        return;
    if (m_choices->windowState() & Qt::WindowMinimized) {
        // The window is never minimised (a window manager would take the shell with it, and
        // the child would have no way on). Minimised all the same, it is taken down and shown
        // again, in its normal state, as soon as the shell is up: at once when the shell is,
        // else with the shell's restore. (Undoing the minimise in place would ask the window
        // manager to restore the shell too, behind the user's back.)
        QTimer::singleShot(0, this, [this] {
            if (!m_choices || !(m_choices->windowState() & Qt::WindowMinimized))
                return;
            m_choices->hide();
            restoreChoices();
        });
        return;
    }
    // The window restored on its own while the shell is minimised: the shell comes back too.
    // (A hidden window's state changes are the display's bookkeeping, not a restore.)
    ShellWindow* shell = m_app.shell();
    if (shell && shell->isMinimized() && m_choices->isVisible())
        shell->maximise();
}

void RhymeExercise::restoreChoices()
{
    const AppState& st = m_app.state();
    if (!questionOpen() || !m_choices || st.session.settingsOpen || !st.page.question.hasQuestion())
        return;
    if (!m_reader.isVisible() || m_app.session().shellMinimised())
        return;
    showChoicesNow(true);
}

void RhymeExercise::takeKeyboard()
{
    // Never from a teacher's window or a message: only from the shell, or when nothing has it.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    const QWidget* active = QApplication::activeWindow();
    if (active && active != m_app.shell() && active != m_choices)
        return;
    m_choices->activateWindow();
    m_choices->focusFirstRow();
}

void RhymeExercise::giveKeyboardToReader()
{
    if (ShellWindow* shell = m_app.shell()) {
        if (QApplication::activeModalWidget())
            return;
        shell->activateWindow();
        m_reader.takePageFocus();
    }
}

ChoicesWindow* RhymeExercise::choices() const
{
    return m_choices;
}

RhymeExercise::~RhymeExercise()
{
    delete m_choices;
}

void RhymeExercise::hideChoices()
{
    m_showPending = false;
    if (m_choices)
        m_choices->hide();
}

namespace {
// Posted at the priority of the page's drawing request, after it: on a display the page is
// drawn and on screen before the window is mapped, so a page turn waits for no window of its
// own (mapping one asks the display server, which answers after what it is doing).
const QEvent::Type kShowPendingChoices = static_cast<QEvent::Type>(QEvent::registerEventType());
} // namespace

void RhymeExercise::showChoices()
{
    const bool newPage = !m_app.state().layout.resizing;
    if (newPage && questionOpen() && m_choices && !m_choices->isVisible()) {
        if (!m_showPending) {
            m_showPending = true;
            QCoreApplication::postEvent(this, new QEvent(kShowPendingChoices),
                                        Qt::LowEventPriority);
        }
        return;
    }
    showChoicesNow(newPage);
}

bool RhymeExercise::event(QEvent* event)
{
    if (event->type() == kShowPendingChoices) {
        if (m_showPending) {
            m_showPending = false;
            restoreChoices();
        }
        return true;
    }
    return QObject::event(event);
}

void RhymeExercise::prepare()
{
    if (!m_choices)
        return;
    m_choices->ensurePolished();
    // Its window is made too, unmapped, while the reader has the keyboard; with a teacher's
    // window open, it is left to its first showing.
    if (QApplication::activeWindow() == m_reader.window() && !QApplication::activeModalWidget())
        m_choices->winId();
    QtTextMeasure measure(static_cast<int>(m_reader.twips().dpi()),
                          static_cast<int>(m_reader.twips().dpi()));
    measure.setFont({"Arial", rowPointSize(), true, false});
    measure.textHeight("Hy");
}

double RhymeExercise::rowPointSize() const
{
    const double pageSize = m_reader.pageTextPointSize();
    return pageSize > 1 ? pageSize : 12;
}

void RhymeExercise::showChoicesNow(bool withKeyboard)
{
    AppState& st = m_app.state();
    if (!m_choices)
        return;
    if (m_app.session().shellMinimised()) {
        m_choices->hide();
        return;
    }
    const RhymeQuestion& q = st.page.question;
    const int count = q.choiceCount();

    // The rows in bold Arial at the size of the page text, measured in that font.
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(rowPointSize());
    QtTextMeasure measure(static_cast<int>(m_reader.twips().dpi()),
                          static_cast<int>(m_reader.twips().dpi()));
    measure.setFont({"Arial", font.pointSizeF(), true, false});
    const Twips& twips = m_reader.twips();
    auto measured = [&](const std::string& text) { return roundHalfEven(measure.textWidth(text)); };
    const double endW = measured(q.ChoiceEnd);
    const double lineH = roundHalfEven(measure.textHeight("Hy"));
    double startW = 0;
    for (int i = 0; i < count; ++i)
        startW = std::max(startW, measured(q.ChoiceStarts[static_cast<std::size_t>(i)]));

    const int rowH = px(twips.toPixels(lineH));
    const int startPx = px(twips.toPixels(startW + 90));
    const int endPx = px(twips.toPixels(endW + 240));
    const int pad = px(twips.toPixels(30));
    for (int i = 0; i < 3; ++i) {
        if (i >= count) {
            m_choices->hideRow(i);
            continue;
        }
        m_choices->setRowTextColours(i, Qt::black, consoleColour(9));
        m_choices->setRowBackground(i, consoleColour(14));
        m_choices->showRow(i, font, QRect(pad, pad + i * rowH, startPx, rowH),
                           QRect(pad + startPx, pad + i * rowH, endPx, rowH),
                           toQString(q.ChoiceStarts[static_cast<std::size_t>(i)]),
                           toQString(q.ChoiceEnd));
    }
    for (int i = 0; i < 3; ++i)
        m_choices->fitRow(i);
    m_choices->setFixedSize(2 * pad + startPx + endPx, 2 * pad + count * rowH);

    if (!st.layout.resizing)
        m_choicesShown = true;
    if (!m_choicesShown)
        return;

    // Place it by the rhyme box, in screen pixels. The frame's size is known only once the
    // window has been shown, so a first showing is placed again with it.
    auto placeWindow = [&] {
        const QRect frame = m_choices->frameGeometry();
        const QRect client = m_choices->geometry();
        ChoicesGeometry g;
        const QPoint origin = m_reader.mapToGlobal(QPoint(0, 0));
        g.readerLeft = origin.x();
        g.readerTop = origin.y();
        const QRect box = m_reader.rhymeBoxRect();
        g.boxLeft = box.x();
        g.boxTop = box.y();
        g.boxWidth = box.width();
        g.boxHeight = box.height();
        if (!m_reader.rhymeBoxShown()) {
            // No box on the page: keep to the middle of the page.
            g.boxLeft = m_reader.width() / 2;
            g.boxTop = m_reader.height() * 2 / 3;
            g.boxWidth = 0;
            g.boxHeight = 0;
        }
        g.windowWidth = frame.width();
        g.windowHeight = frame.height();
        g.rowsTop = client.top() - frame.top() + pad;
        g.rowsHeight = count * rowH;
        const StoryModel& story = st.story;
        const Scales& scales = st.layout.scales;
        for (int n = 1; n <= story.MaxLines; ++n) {
            if (story.LineBoxLeft(story.CurrentFrame, n) <= 0)
                continue;
            const double top = scales.ScaleY * (story.LineTop(story.CurrentFrame, n) - 8);
            const double bottom = scales.ScaleY * (story.LineTop(story.CurrentFrame, n) +
                                                   story.LineHeight(story.CurrentFrame, n) + 8);
            g.lines.push_back({px(twips.toPixels(top)), px(twips.toPixels(bottom))});
        }
        g.gap = px(twips.toPixels(30));
        g.step = std::max(1, px(twips.toPixels(90)));
        const QScreen* screen =
            m_reader.screen() ? m_reader.screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        g.screenWidth = area.width();
        g.screenHeight = area.height();
        const ChoicesPlace place = placeChoices(g);
        // move() places the frame's top-left corner.
        m_choices->move(area.left() + place.left, area.top() + place.top);
    };
    const QSize frameBefore = m_choices->frameGeometry().size() - m_choices->size();
    placeWindow();
    m_showPending = false;
    // Shown in its normal state: a window still marked minimised would be mapped iconic, and
    // a window manager would take the shell down with it.
    m_choices->setWindowState(m_choices->windowState() & ~Qt::WindowMinimized);
    m_choices->show();
    m_choices->raise();
    if (m_choices->frameGeometry().size() - m_choices->size() != frameBefore)
        placeWindow();
    if (withKeyboard)
        takeKeyboard();
}

void RhymeExercise::onRowChosen(int index)
{
    AppState& st = m_app.state();
    const RhymeQuestion& q = st.page.question;
    if (!q.hasQuestion() || !m_choices || !m_choices->isVisible())
        return;
    m_app.session().chooseRhyme(q.RhymeWord, index == q.RightChoice);
    if (index == q.RightChoice) {
        playWord(q.RhymeWord);
        const bool hadKeyboard = m_choices->isActiveWindow();
        // The window goes and the margin buttons follow from the answered question.
        m_app.session().answer();
        m_choices->hide();
        // The keyboard goes back to the page, where Alt+N (or Start, Book) now waits.
        if (hadKeyboard)
            giveKeyboardToReader();
        return;
    }
    playClick();
    m_choices->setRowTextColours(index, consoleColour(7), consoleColour(7));
}

std::string RhymeExercise::wavePath(const std::string& word)
{
    SessionState& s = m_app.state().session;
    std::string relative =
        "WAVS\\TANDLE\\" + WaveFileName(word, m_app.state().settings.SayAAsAy) + ".WAV";
    ReaderDataHandler handler(m_app);
    return FindDataFile(relative, false, s.appDir, s.dataDir, handler);
}

void RhymeExercise::playWord(const std::string& word)
{
    WavePlayer* player = m_app.services().wordPlayer;
    if (!player)
        return;
    player->command(WaveCommand::Close);
    player->setDeviceType("WaveAudio");
    player->setFileName(wavePath(word));
    player->command(WaveCommand::Open);
    player->command(WaveCommand::Play);
}

void RhymeExercise::playClick()
{
    if (WavePlayer* click = m_app.services().clickPlayer) {
        click->command(WaveCommand::Prev);
        click->command(WaveCommand::Play);
    }
}

void RhymeExercise::hearChoices()
{
    const RhymeQuestion& q = m_app.state().page.question;
    if (!q.hasQuestion() || m_hearBusy)
        return;
    if (questionOpen() && m_choices && !m_choices->isVisible() && !m_showPending)
        restoreChoices();
    m_hearBusy = true;
    hearFrom(0);
}

// The rows are read from the page's question at each step, as they stand then; a page with
// no question (the title page after Start) ends Hear.
void RhymeExercise::hearFrom(int row)
{
    const RhymeQuestion& q = m_app.state().page.question;
    while (row < 3 && q.ChoiceStarts[static_cast<std::size_t>(row)].empty())
        ++row;
    if (row >= 3 || !q.hasQuestion() || !m_choices) {
        endHear();
        return;
    }
    m_hearRow = row;
    m_hearPause.start();
}

void RhymeExercise::sayHeardRow()
{
    const RhymeQuestion& q = m_app.state().page.question;
    const std::string& start = q.ChoiceStarts[static_cast<std::size_t>(m_hearRow)];
    if (!m_choices || !q.hasQuestion() || start.empty()) {
        hearFrom(m_hearRow + 1); // the page changed under it
        return;
    }
    m_choices->setRowBackground(m_hearRow, consoleColour(10));
    m_litRow = m_hearRow;
    playWord(start + q.ChoiceEnd);
    const WavePlayer* player = m_app.services().wordPlayer;
    if (player && player->isPlaying())
        m_hearWaitsForWord = true;
    else
        heardRowSaid(); // nothing to hear: at once
}

void RhymeExercise::heardRowSaid()
{
    m_hearWaitsForWord = false;
    unlightRow();
    hearFrom(m_hearRow + 1);
}

void RhymeExercise::endHear()
{
    m_hearPause.stop();
    m_hearWaitsForWord = false;
    unlightRow();
    m_hearBusy = false;
}

void RhymeExercise::unlightRow()
{
    if (m_choices && m_litRow)
        m_choices->setRowBackground(*m_litRow, consoleColour(14));
    m_litRow.reset();
}

void RhymeExercise::onWordFinished()
{
    // A later word took the player over (a clicked word during Hear, the next choice): the
    // waits go on until that one has ended too.
    const WavePlayer* player = m_app.services().wordPlayer;
    if (player && player->isPlaying())
        return;
    if (m_barWaitsForWord) {
        m_barWaitsForWord = false;
        m_reader.hideSayingBar();
    }
    if (m_hearWaitsForWord)
        heardRowSaid();
}

void RhymeExercise::stopSpeaking()
{
    endHear();
    if (m_barWaitsForWord) {
        m_barWaitsForWord = false;
        m_reader.hideSayingBar();
    }
}

void RhymeExercise::onLinePressed(int x, int y)
{
    AppState& st = m_app.state();
    if (m_reader.sayingBarShown())
        return;
    const Twips& twips = m_reader.twips();
    const long cx = std::lround(twips.fromPixels(x));
    const long cy = std::lround(twips.fromPixels(y));
    const PageWords& words = st.page.words;
    // Where boxes overlap, the later word is the one clicked.
    std::optional<int> hit;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const PageWord& w = words[i];
        if (w.left <= cx && cx <= w.left + w.width && w.top <= cy && cy <= w.top + w.height)
            hit = static_cast<int>(i);
    }
    if (hit)
        sayWord(*hit);
}

void RhymeExercise::sayWord(int index)
{
    AppState& st = m_app.state();
    const PageWords& words = st.page.words;
    if (index < 0 || static_cast<std::size_t>(index) >= words.size() || m_reader.sayingBarShown())
        return;
    if (index == st.page.rhymeWordIndex && questionOpen() && m_choices && !m_choices->isVisible())
        restoreChoices();
    const Twips& twips = m_reader.twips();
    const PageWord& w = words[static_cast<std::size_t>(index)];
    const double scaleMin = st.layout.scales.ScaleMin;
    const double top = w.top + w.height - 105 * scaleMin;
    m_reader.showSayingBar(QRect(px(twips.toPixels(w.inkLeft)), px(twips.toPixels(top)),
                                 px(twips.toPixels(w.inkWidth)),
                                 std::max(2, px(twips.toPixels(90 * scaleMin)))));
    // The word is started before the bar is painted: the sound takes longer to reach the ear
    // than the bar the eye, and the word waits for no painting.
    playWord(w.text);
    m_app.session().hearWord(w.text);
    const WavePlayer* player = m_app.services().wordPlayer;
    m_barWaitsForWord = player && player->isPlaying();
    if (!m_barWaitsForWord)
        m_reader.hideSayingBar(); // nothing to hear
}

} // namespace tandle
