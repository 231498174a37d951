/*
 * Builds and drives the story page: a white page with a margin panel and line, picture boxes, line
 * labels, a rhyme box, a saying bar, four margin buttons, a focus button for words, and the menus.
 * showFrame lays out the current frame from the shared AppState. Pictures and lines are counted
 * from 1, with slot 0 left null, and sizes are given in twips and turned into pixels by place.
 * ReadingSession's changed signal drives the margin buttons and the answered box, and two timers
 * read the next page ahead once the current one is shown. rescale recomputes the scales on a
 * resize and runs showFrame again with layout.resizing set, which keeps the question and the
 * focused word.
 */
#include "ui/pages/ReaderWindow.h"

#include "core/common/FileLookup.h"
#include "core/common/NumericPrefix.h"
#include "core/common/PathJoin.h"
#include "core/common/UserMessages.h"
#include "core/pages/ReaderLayout.h"
#include "core/pages/WordLayout.h"
#include "core/rhyme/WaveFileName.h"
#include "core/storydata/DataFileLocator.h"
#include "platform/ConsoleColour.h"
#include "platform/PictureFile.h"
#include "platform/QtText.h"
#include "platform/QtTextMeasure.h"
#include "ui/common/ShellWindow.h"
#include "ui/common/AppState.h"
#include "ui/common/WindowHost.h"
#include "ui/common/ReadingSession.h"
#include "ui/common/ButtonPictures.h"
#include "ui/pages/InstantToolButton.h"
#include "ui/pages/PageWordButton.h"
#include "ui/pages/PictureBox.h"
#include "ui/pages/RectShape.h"
#include "ui/storydata/ReaderDataHandler.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QShortcut>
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

// A label of the page; masks given, one whose black text is drawn from the reader's masks.
QLabel* makeLabel(QWidget* parent, const QString& name, GlyphMasks* masks = nullptr)
{
    // Given masks, the label is a PageLine that draws from them; otherwise it is a plain QLabel.
    // In both cases the parent owns it and it starts hidden.
    QLabel* label = masks ? new PageLine(*masks, parent) : new QLabel(parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    // Colours through the palette, not a style sheet: a style sheet is worked out again at
    // every paint, and the page's labels are painted at every page turn.
    QPalette text = label->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(text);
    label->hide();
    return label;
}
} // namespace

ReaderWindow::ReaderWindow(WindowHost& app, QWidget* parent)
    : QWidget(parent), m_app(app), m_twips(Twips::forScreen(QGuiApplication::primaryScreen())),
      m_measure(std::make_unique<QtTextMeasure>(static_cast<int>(m_twips.dpi()),
                                                static_cast<int>(m_twips.dpi()))),
      m_dataHandler(std::make_unique<ReaderDataHandler>(app))
{
    setObjectName(QStringLiteral("ReaderWindow"));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);

    // The margin shape's fill and border are the same colour, so it shows as one flat panel.
    m_marginShape = new RectShape(this);
    m_marginShape->setObjectName(QStringLiteral("marginShape"));
    m_marginShape->setFillColour(QColor(0xe4, 0xee, 0xff));
    m_marginShape->setBorderColour(QColor(0xe4, 0xee, 0xff));
    m_marginLine = new QWidget(this);
    m_marginLine->setObjectName(QStringLiteral("marginLine"));
    m_marginLine->setAutoFillBackground(true);
    QPalette line = m_marginLine->palette();
    line.setColor(QPalette::Window, QColor(0x1e, 0x50, 0xb4));
    m_marginLine->setPalette(line);
    // The line is only drawn, so it is kept out of screen readers.
    m_marginLine->setProperty("accessibleHidden", true);

    m_sayingBar = new RectShape(this);
    m_sayingBar->setObjectName(QStringLiteral("sayingBar"));
    m_sayingBar->setFillColour(consoleColour(9));
    m_sayingBar->setBorderColour(consoleColour(9));
    m_sayingBar->hide();

    m_rhymeBox = new RectShape(this);
    m_rhymeBox->setObjectName(QStringLiteral("rhymeBox"));
    m_rhymeBox->setBorderWidth(3);
    m_rhymeBox->hide();

    m_pictures.push_back(nullptr);
    m_lineLabels.push_back(nullptr);
    // Slot 0 of each list is a null placeholder, so indexes match the story's numbering from 1;
    // one picture slot and one line slot are then made.
    growSlots(1, 1);

    m_creditsLabel = makeLabel(this, QStringLiteral("creditsLabel"));
    m_creditsLabel->setText(QStringLiteral("Tandle"));
    m_creditsLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette credits = m_creditsLabel->palette();
    credits.setColor(QPalette::WindowText, QColor(0x1e, 0x50, 0xb4));
    m_creditsLabel->setPalette(credits);

    auto makeButton = [this](const QString& name, const QString& caption) {
        // Each button starts hidden; showButtons shows it as the session decides.
        auto* button = new InstantToolButton(this);
        button->setObjectName(name);
        button->setText(caption);
        button->setAutoRaise(false);
        button->hide();
        return button;
    };
    m_startButton = makeButton(QStringLiteral("startButton"), QStringLiteral("&Start"));
    m_nextButton = makeButton(QStringLiteral("nextButton"), QStringLiteral("&Next"));
    m_hearButton = makeButton(QStringLiteral("hearButton"), QStringLiteral("&Hear"));
    m_bookButton = makeButton(QStringLiteral("bookButton"), QStringLiteral("&Book"));
    connect(m_startButton, &QToolButton::clicked, this, &ReaderWindow::onStartClicked);
    connect(m_nextButton, &QToolButton::clicked, this, &ReaderWindow::onNextClicked);
    connect(m_hearButton, &QToolButton::clicked, this, &ReaderWindow::onHearClicked);
    connect(m_bookButton, &QToolButton::clicked, this, &ReaderWindow::onBookClicked);
    m_startButton->setAccessibleName(QStringLiteral("Start"));
    m_nextButton->setAccessibleName(QStringLiteral("Next"));
    m_hearButton->setAccessibleName(QStringLiteral("Hear"));
    m_bookButton->setAccessibleName(QStringLiteral("Book"));
    m_startButton->setAccessibleDescription(QStringLiteral("Back to the first page"));
    m_nextButton->setAccessibleDescription(QStringLiteral("The next page"));
    m_hearButton->setAccessibleDescription(QStringLiteral("Say the choices"));
    m_bookButton->setAccessibleDescription(QStringLiteral("Choose another story"));
    // While Start or Hear shows, its Alt key is its own, not the menu's of the same letter.
    m_startButton->installEventFilter(this);
    m_hearButton->installEventFilter(this);

    m_wordButton = new PageWordButton(this);
    m_wordButton->hide();
    connect(m_wordButton, &PageWordButton::clicked, this, [this] {
        if (m_focusWord > 0)
            emit wordChosen(m_focusWord);
    });
    connect(m_wordButton, &PageWordButton::stepWanted, this, [this](int step) {
        const int count = m_app.state().page.words.WordCount;
        if (count > 0)
            placeWordButton((m_focusWord - 1 + step + count) % count + 1, true);
    });
    // Alt+1 to Alt+3 answer from anywhere on the page, as they do in the Choices window.
    for (int row = 0; row < 3; ++row) {
        auto* key =
            new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + row)), this);
        connect(key, &QShortcut::activated, this, [this, row] { emit choiceKey(row); });
    }

    m_paletteHolder = new QLabel(this);
    m_paletteHolder->setObjectName(QStringLiteral("paletteHolder"));
    // A 1×1 label at the corner that holds the picture loadStoryPalette reads; it is kept out of
    // screen readers.
    m_paletteHolder->setGeometry(0, 0, 1, 1);
    m_paletteHolder->setScaledContents(true);
    m_paletteHolder->setProperty("accessibleHidden", true);
    // StrongFocus lets the window itself take the focus, and focusInEvent passes it on to a word
    // or a button.
    setFocusPolicy(Qt::StrongFocus);

    // A zero timer runs after the events already posted, the page's paint among them.
    m_fetchTimer = new QTimer(this);
    m_fetchTimer->setSingleShot(true);
    m_fetchTimer->setInterval(0);
    connect(m_fetchTimer, &QTimer::timeout, this, [this] {
        // A frame of 0 means no story is loaded yet, so there is nothing to read ahead.
        if (m_app.state().story.CurrentFrame > 0)
            fetchNextPicture();
    });
    // The next page is made ready a little later, once the Choices window, which the window
    // system shows after a round trip, is on the screen too.
    m_prepareTimer = new QTimer(this);
    m_prepareTimer->setSingleShot(true);
    m_prepareTimer->setInterval(150);
    connect(m_prepareTimer, &QTimer::timeout, this, [this] {
        if (m_app.state().story.CurrentFrame > 0)
            prepareNextPage();
    });

    buildMenus();
    // The margin buttons follow the session: the page's question, the options in force.
    connect(&m_app.session(), &ReadingSession::changed, this, &ReaderWindow::showButtons);
    // Both handlers run on every change; showAnswer does its work only once for each answer.
    connect(&m_app.session(), &ReadingSession::changed, this, &ReaderWindow::showAnswer);
}

ReaderWindow::~ReaderWindow() = default;

void ReaderWindow::showButtons()
{
    // The session alone decides which buttons show.
    const MarginButtons shown = m_app.session().buttons();
    m_nextButton->setVisible(shown.next);
    m_startButton->setVisible(shown.start);
    m_hearButton->setVisible(shown.hear);
    m_bookButton->setVisible(shown.book);
}

void ReaderWindow::showAnswer()
{
    // Answered right: the box turns light cyan and goes behind its word.
    if (m_app.session().question() != ReadingSession::Question::Answered ||
        m_rhymeBox->fillColour() == consoleColour(11))
        return;
    m_rhymeBox->setFillColour(consoleColour(11));
    m_rhymeBox->setBorderColour(consoleColour(11));
    m_rhymeBox->lower();
    // repaint draws the box at once rather than at the next event pass.
    m_rhymeBox->repaint();
}

QRect ReaderWindow::rhymeBoxRect() const
{
    return m_rhymeBox->geometry();
}

double ReaderWindow::pageTextPointSize() const
{
    // Line slot 1 carries the page font once showFrame has laid out the words; with no line slots
    // the size is 0.
    return m_lineLabels.size() > 1 ? m_lineLabels[1]->font().pointSizeF() : 0;
}

void ReaderWindow::showSayingBar(const QRect& place)
{
    m_sayingBar->setGeometry(place);
    m_sayingBar->show();
}

void ReaderWindow::hideSayingBar()
{
    m_sayingBar->hide();
}

bool ReaderWindow::sayingBarShown() const
{
    return m_sayingBar->isVisible();
}

void ReaderWindow::buildMenus()
{
    auto* fileMenu = new QMenu(QStringLiteral("&File"), this);
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_openAction = fileMenu->addAction(QStringLiteral("&Open"));
    m_openAction->setObjectName(QStringLiteral("openAction"));
    // Open takes the same path as the Book button, emitting chooserClosed as well.
    connect(m_openAction, &QAction::triggered, this, &ReaderWindow::onBookClicked);
    fileMenu->addSeparator()->setObjectName(QStringLiteral("fileSeparator"));
    m_exitAction = fileMenu->addAction(QStringLiteral("E&xit"));
    m_exitAction->setObjectName(QStringLiteral("exitAction"));
    connect(m_exitAction, &QAction::triggered, this, [this] {
        if (ShellWindow* shell = m_app.shell())
            shell->close();
    });

    auto* settingsMenu = new QMenu(QStringLiteral("&Settings"), this);
    // Kept, like m_helpMenu, so updateMenuKeys can retitle it.
    m_settingsMenu = settingsMenu;
    settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
    m_settingsAction = settingsMenu->addAction(QStringLiteral("&Alter the settings"));
    m_settingsAction->setObjectName(QStringLiteral("settingsAction"));
    connect(m_settingsAction, &QAction::triggered, this, &ReaderWindow::settingsWanted);

    auto* helpMenu = new QMenu(QStringLiteral("&Help"), this);
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    m_helpMenu = helpMenu;
    m_helpContentsAction = helpMenu->addAction(QStringLiteral("&Contents"));
    m_helpContentsAction->setObjectName(QStringLiteral("helpContentsAction"));
    m_helpSearchAction = helpMenu->addAction(QStringLiteral("&Search for help on ..."));
    m_helpSearchAction->setObjectName(QStringLiteral("helpSearchAction"));
    helpMenu->addSeparator()->setObjectName(QStringLiteral("helpSeparator"));
    m_aboutAction = helpMenu->addAction(QStringLiteral("&About QO Story Books ..."));
    m_aboutAction->setObjectName(QStringLiteral("aboutAction"));

    connect(m_helpContentsAction, &QAction::triggered, this, [this] { m_app.showHelpContents(); });
    connect(m_helpSearchAction, &QAction::triggered, this, [this] { m_app.showHelpSearch(); });
    connect(m_aboutAction, &QAction::triggered, this, [this] { m_app.showAbout(); });

    m_scaleAction = new QAction(QStringLiteral("S&cale"), this);
    m_scaleAction->setObjectName(QStringLiteral("scaleAction"));
    // Made but never shown here; layOutControls also keeps it hidden.
    m_scaleAction->setVisible(false);

    m_menus = {fileMenu, settingsMenu, helpMenu};
}

// Only grows the lists: slots are added until indexes pictureCount and lineCount exist, and none
// are removed. Each new picture is lowered, then the saying bar and the margin shape are lowered
// beneath it and the rhyme box is raised. This runs on every call, so the margin shape always ends
// lowest, then the saying bar, then the pictures.
void ReaderWindow::growSlots(int pictureCount, int lineCount)
{
    while (static_cast<int>(m_pictures.size()) <= pictureCount) {
        auto* picture = new PictureBox(this);
        picture->setObjectName(QStringLiteral("picture%1").arg(m_pictures.size()));
        picture->hide();
        picture->lower();
        m_pictures.push_back(picture);
    }
    while (static_cast<int>(m_lineLabels.size()) <= lineCount) {
        QLabel* label =
            makeLabel(this, QStringLiteral("line%1").arg(m_lineLabels.size()), &m_glyphMasks);
        // The filter turns a press on any line into linePressed.
        label->installEventFilter(this);
        m_lineLabels.push_back(label);
    }
    // The word boxes: the bar under a word sits behind everything, the rhyme box in front.
    m_sayingBar->lower();
    m_marginShape->lower();
    m_rhymeBox->raise();
}

void ReaderWindow::place(QWidget* widget, const TwipRect& rect)
{
    // Each of the four values is converted and rounded on its own, in pixels from the window's top
    // left.
    widget->setGeometry(px(m_twips.toPixels(rect.left)), px(m_twips.toPixels(rect.top)),
                        px(m_twips.toPixels(rect.width)), px(m_twips.toPixels(rect.height)));
}

void ReaderWindow::showFrame()
{
    AppState& st = m_app.state();
    StoryModel& story = st.story;
    const Scales& scales = st.layout.scales;
    ReadingSession& session = m_app.session();
    // Nothing is shown before a story has a current frame, or while the settings are open.
    if (story.CurrentFrame == 0 || st.session.settingsOpen)
        return;
    // A reader opened afresh shows nothing of the page before until its own first page.
    if (st.layout.resizing && session.view() != ReadingSession::View::Page)
        return;
    // When the shell is minimised, only the choices are hidden and the page is left as it is.
    if (m_app.shell() && m_app.shell()->isMinimized()) {
        emit choicesHidden();
        return;
    }
    const int f = story.CurrentFrame;
    if (f == 1)
        emit choicesHidden();
    if (!st.layout.resizing) {
        // A new question is picked and the session told of the page only on a real page turn, not
        // on a re-layout.
        SetRhymeQuestion(st.page.question, story.StoryCode, story.CurrentFrame, true,
                         *m_app.services().random);
        session.showPage(f, st.page.question.hasQuestion());
    }

    FontSpec pageFont = m_measure->font();
    // The story's text size is scaled by ScaleMin, so 20 at a scale of 0.5 gives 10 pt.
    pageFont.pointSize = story.TextFontSize * static_cast<double>(scales.ScaleMin);
    m_measure->setFont(pageFont);

    // The page's picture files, found first: one that is missing is asked for over an empty
    // page.
    growSlots(story.MaxPictures, story.MaxLines);
    // findPagePictures may clear the page and ask for missing files, so it runs before the slots
    // are emptied and filled.
    const std::vector<std::string> picturePaths = findPagePictures();

    // Clear the page: every picture and line slot there is that this page leaves empty, those
    // a larger story made too. Showing a widget asks the display where the pointer is, a round
    // trip a page turn need not wait for: a slot the page fills stays shown, and a line slot it
    // leaves empty stays shown too, with no size and no text.
    for (std::size_t i = 1; i < m_pictures.size(); ++i) {
        const int slot = static_cast<int>(i);
        // A slot beyond the story's MaxPictures, left from a larger story, is always hidden.
        const bool used = slot <= story.MaxPictures &&
                          (slot == 1 ? story.PicLeft(f, 1) >= 1 : story.PicLeft(f, slot) > 0);
        if (!used)
            m_pictures[i]->hide();
    }
    if (f != 1)
        m_creditsLabel->hide();
    QFont credits(QStringLiteral("Arial"));
    // 24 pt scaled by ScaleMin, never below 1 pt; a scale of 0.02 gives 1 pt, not 0.48.
    credits.setPointSizeF(24.0 * scales.ScaleMin > 1 ? 24.0 * scales.ScaleMin : 1);
    m_creditsLabel->setFont(credits);
    for (std::size_t i = 1; i < m_lineLabels.size(); ++i) {
        const int line = static_cast<int>(i);
        if (line > story.MaxLines || story.LineBoxLeft(f, line) <= 0)
            emptyLine(m_lineLabels[i]); // the font of those used is set once the words are laid out
    }

    // Picture 1 is placed before the lines, with the title adjustment that placePicture applies
    // only on frame 1; the other pictures follow the lines.
    if (story.PicLeft(f, 1) >= 1)
        placePicture(1, true, picturePaths[1]);

    std::vector<LineLabel> lines;
    for (int i = 1; i <= story.MaxLines; ++i) {
        if (story.LineBoxLeft(f, i) <= 0)
            continue;
        QLabel* label = m_lineLabels[static_cast<std::size_t>(i)];
        label->setText(toQString(story.LineText(f, i)));
        TwipRect rect =
            lineLabelRect(story.LineBoxLeft(f, i), story.LineTop(f, i), story.LineBoxWidth(f, i),
                          story.LineHeight(f, i), story.LineLeft(f, i), scales);
        // The first line of frame 1 is the title: its box is sized from its measured width,
        // rounded half to even, instead of the story's line box.
        if (f == 1 && i == 1) {
            const auto w =
                static_cast<int>(roundHalfEven(m_measure->textWidth(story.LineText(1, 1))));
            rect = titleLabelRect(w, story.LineTop(1, 1), story.LineHeight(1, 1), scales);
        }
        place(label, rect);
        label->setProperty("accessibleHidden", false);
        label->show();
        // Collected with their placed boxes for LayoutPage, which fills the page's word tables
        // from them.
        lines.push_back({story.LineText(f, i), rect.left, rect.top, rect.width});
    }
    if (f == 1) {
        place(m_creditsLabel, creditsRect(scales));
        m_creditsLabel->show();
    }
    for (int i = 2; i <= story.MaxPictures; ++i) {
        if (story.PicLeft(f, i) > 0)
            placePicture(i, false, picturePaths[static_cast<std::size_t>(i)]);
    }
    // The margin shape and line are shown on every frame, since clearPage does not hide them.
    m_marginShape->show();
    m_marginLine->show();

    const bool question = st.page.question.hasQuestion();
    // A question answered right stays answered when the page is laid out again.
    const bool open = session.question() == ReadingSession::Question::Open;
    showButtons();

    // The next page's picture is read once this page is on the screen.
    m_fetchTimer->start();
    m_prepareTimer->start();

    // The words, in the page font; a line too wide makes the whole page smaller.
    LayoutPage(lines, *m_measure, story.MaxMarks, st.page.words);
    for (std::size_t i = 1; i < m_lineLabels.size(); ++i)
        m_lineLabels[i]->setFont(m_measure->qFont());

    // The box goes round the last word of the page that says the rhyme word.
    bool boxed = false;
    if (question) {
        const std::string key = WaveFileName(st.page.question.RhymeWord, st.settings.SayAAsAy);
        const WordTables& w = st.page.words;
        // Searches from the last mark back to the first, so the last matching word on the page is
        // boxed. Words match when their WaveFileName keys are the same under the SayAAsAy setting.
        for (int k = story.MaxMarks; k >= 1; --k) {
            const auto n = static_cast<std::size_t>(k);
            // Marks beyond the word tables are skipped.
            if (n >= w.WordText.size() || WaveFileName(w.WordText[n], st.settings.SayAAsAy) != key)
                continue;
            const double margin = 30.0 * scales.ScaleMin;
            // An open question gets a border only, in colour 9; an answered one is filled and
            // bordered in colour 11.
            m_rhymeBox->setBorderColour(consoleColour(open ? 9 : 11));
            m_rhymeBox->setFillColour(open ? QColor() : consoleColour(11));
            place(m_rhymeBox, {w.WordInkLeft[n] - margin, w.WordTop[n] - margin,
                               w.WordInkWidth[n] + 2 * margin, w.WordHeight[n] + 2 * margin});
            if (open)
                m_rhymeBox->raise();
            else
                m_rhymeBox->lower(); // filled, behind its word
            // Kept so placeWordButton can describe this word as the boxed one.
            st.page.rhymeWordIndex = static_cast<std::int16_t>(k);
            boxed = true;
            break;
        }
    }
    if (open) {
        // A rhyme word that is on no page word gets no box (and the choices still come).
        setRhymeBoxShown(boxed);
        emit choicesWanted();
    } else {
        // After an answer, the box shows only when the page has a question and a word was boxed;
        // no choices are asked for.
        setRhymeBoxShown(question && boxed);
    }
    namePictures();
    // The keyboard's word: the first of a new page, the same one after a resize.
    const int wordCount = st.page.words.WordCount;
    if (wordCount == 0) {
        m_focusWord = 0;
        // The focus is read before hiding, since hiding the button takes its focus away;
        // takePageFocus then hands it to a button or the page.
        const bool hadFocus = m_wordButton->hasFocus();
        m_wordButton->hide();
        if (hadFocus)
            takePageFocus();
    } else {
        const int word =
            st.layout.resizing && m_focusWord >= 1 && m_focusWord <= wordCount ? m_focusWord : 1;
        placeWordButton(word, false);
        // A page that nothing on it has the keyboard for gives it to its first word.
        const QWidget* focus = QApplication::focusWidget();
        // Only on a page turn, while this is the active window and the focus is outside the page.
        if (!st.layout.resizing && (!focus || !isAncestorOf(focus)) &&
            QApplication::activeWindow() == window())
            m_wordButton->setFocus(Qt::OtherFocusReason);
    }
    // Choices are spoken only on a real page turn, never on a re-layout.
    if (!st.layout.resizing && session.sayChoicesAtOnce())
        emit hearWanted();
}

// Empties the whole page before a missing picture is asked for, and repaint draws the empty page
// at once, before any dialog.
void ReaderWindow::clearPage()
{
    for (std::size_t i = 1; i < m_lineLabels.size(); ++i)
        emptyLine(m_lineLabels[i]);
    for (std::size_t i = 1; i < m_pictures.size(); ++i)
        m_pictures[i]->hide();
    m_creditsLabel->hide();
    m_sayingBar->hide();
    setRhymeBoxShown(false);
    for (QToolButton* button : {m_nextButton, m_startButton, m_hearButton, m_bookButton})
        button->hide();
    emit choicesHidden();
    repaint();
}

void ReaderWindow::emptyLine(QLabel* label)
{
    // A hidden label stays hidden. A shown one stays shown but is emptied, with zero size and
    // hidden from screen readers, so no show is needed when a page fills it.
    if (label->isHidden())
        return;
    label->clear();
    label->setGeometry(QRect());
    label->setProperty("accessibleHidden", true);
}

void ReaderWindow::setRhymeBoxShown(bool shown)
{
    // Hiding only zeroes the geometry, so showing it again needs a new place.
    if (shown)
        m_rhymeBox->show();
    else if (!m_rhymeBox->isHidden())
        m_rhymeBox->setGeometry(QRect()); // kept shown, with no size (see emptyLine)
}

bool ReaderWindow::rhymeBoxShown() const
{
    // Counts as shown only when visible with a size, which matches the zero-size hiding in
    // setRhymeBoxShown.
    return m_rhymeBox->isVisible() && !m_rhymeBox->geometry().isEmpty();
}

void ReaderWindow::namePictures()
{
    // A picture is named from the page's text, for screen readers.
    const StoryModel& story = m_app.state().story;
    QStringList text;
    for (int i = 1; i <= story.MaxLines; ++i) {
        if (story.LineBoxLeft(story.CurrentFrame, i) > 0)
            text << toQString(story.LineText(story.CurrentFrame, i)).trimmed();
    }
    // Lines "The cat" and " sat. " give "Picture: The cat sat."; every picture slot gets the same
    // name.
    const QString name = QStringLiteral("Picture: ") + text.join(QLatin1Char(' '));
    for (std::size_t i = 1; i < m_pictures.size(); ++i)
        m_pictures[i]->setAccessibleName(name);
}

void ReaderWindow::layOutControls()
{
    // Cleared so prepareNextPage renders the hidden buttons again at their new sizes.
    m_hiddenButtonsDrawn = false;
    const Scales& scales = m_app.state().layout.scales;
    QFont credits(QStringLiteral("Arial"));
    credits.setPointSizeF(10);
    m_creditsLabel->setFont(credits);
    m_scaleAction->setVisible(false);

    place(m_marginShape, marginControlRect(MarginControl::Margin, scales));
    const double lineX = m_twips.toPixels(marginLineX(scales));
    // A 2 px wide line from the top of the window down to the margin's bottom.
    m_marginLine->setGeometry(px(lineX), 0, 2, px(m_twips.toPixels(marginLineBottom(scales))));
    place(m_startButton, marginControlRect(MarginControl::Start, scales));
    place(m_nextButton, marginControlRect(MarginControl::Next, scales));
    place(m_hearButton, marginControlRect(MarginControl::Hear, scales));
    place(m_bookButton, marginControlRect(MarginControl::Book, scales));

    // bigButtons decides whether the buttons carry captions under their icons.
    const bool big = bigButtons(scales);
    setButtonPicture(m_nextButton, 1, big);
    setButtonPicture(m_startButton, 2, big);
    setButtonPicture(m_hearButton, 3, big);
    setButtonPicture(m_bookButton, 4, big);

    credits.setPointSizeF(24.0 * scales.ScaleMin > 1 ? 24.0 * scales.ScaleMin : 1);
    m_creditsLabel->setFont(credits);
}

void ReaderWindow::setButtonPicture(QToolButton* button, int cell, bool big)
{
    // Indexed by cell: 1 Next, 2 Start, 3 Hear, 4 Book; 0 is never used here.
    static const char* const captions[] = {"", "&Next", "&Start", "&Hear", "&Book"};
    const QSize size = button->size();
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(big ? 10 : 8);
    button->setFont(font);
    // Room for a caption under the icon: one line of text plus 6 px, and only when big.
    const int captionHeight = big ? QFontMetrics(font).height() + 6 : 0;
    int side = std::min(size.width() - 8, size.height() - captionHeight - 8);
    // The icon side fits the button less 8 px and is never below 8. A big 60×80 button with a 16
    // px text line gives min(52, 80-22-8 = 50) = 50.
    side = std::max(side, 8);
    // Drawn again only when its size changes.
    const qreal ratio = devicePixelRatioF();
    if (button->iconSize() != QSize(side, side) || button->icon().isNull() ||
        button->property("pictureRatio").toReal() != ratio) {
        button->setIcon(QIcon(buttonPicture(static_cast<ButtonCell>(cell), side, ratio)));
        button->setIconSize(QSize(side, side));
        button->setProperty("pictureRatio", ratio);
    }
    button->setText(big ? QString::fromLatin1(captions[cell]) : QString());
    button->setToolButtonStyle(big ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    // Keep Alt+N and the rest working when the captions are hidden.
    if (!big)
        button->setShortcut(QKeySequence::mnemonic(QString::fromLatin1(captions[cell])));
}

void ReaderWindow::rescale()
{
    AppState& st = m_app.state();
    // Does nothing before the scales are ready or while the settings are open.
    if (!st.layout.scalesReady || st.session.settingsOpen)
        return;
    ShellWindow* shell = m_app.shell();
    const bool maximised = shell && shell->filledScreen();
    // Rescales only when the shell fills the screen or free resizing is on, and never while it
    // keeps its shape or is minimised.
    if (!maximised && !st.layout.freeResize)
        return;
    if (shell && shell->keepShape())
        return;
    if (shell && shell->isMinimized())
        return;
    // The new scales come from the window's size in twips.
    st.layout.scales = computeScales(m_twips.fromPixels(width()), m_twips.fromPixels(height()));
    layOutControls();
    // resizing is set only for this showFrame, which lays the same page out again without a new
    // question or a move of the focused word.
    st.layout.resizing = true;
    showFrame();
    st.layout.resizing = false;
}

void ReaderWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rescale();
}

bool ReaderWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_startButton || watched == m_hearButton) &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        updateMenuKeys();
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t i = 1; i < m_lineLabels.size(); ++i) {
            if (watched == m_lineLabels[i]) {
                const auto* press = static_cast<QMouseEvent*>(event);
                // The press point is mapped into the window's coordinates, and the press is
                // consumed so the label never handles it.
                const QPoint at = m_lineLabels[i]->mapToParent(press->position().toPoint());
                emit linePressed(at.x(), at.y());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReaderWindow::onNextClicked()
{
    StoryModel& story = m_app.state().story;
    // On the last frame Next does nothing.
    if (story.CurrentFrame >= story.FrameCount)
        return;
    ++story.CurrentFrame;
    // The margin shape is asked to repaint before the new frame is laid out.
    m_marginShape->update();
    showFrame();
}

void ReaderWindow::onStartClicked()
{
    // Start always goes to frame 1 and lays it out as a real page turn.
    m_app.state().story.CurrentFrame = 1;
    showFrame();
}

void ReaderWindow::onHearClicked()
{
    emit hearWanted();
}

void ReaderWindow::onBookClicked()
{
    openStory();
    // chooserClosed is emitted whether or not a story was picked.
    emit chooserClosed();
}

} // namespace tandle
