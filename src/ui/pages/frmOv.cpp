/*
 * Builds the story reader's page widget and draws each frame of the current story from the app's
 * shared state. The constructor makes the margin band and line, the two word boxes, the
 * placeholders at slot 0, the credits label, the four margin buttons and the palette holder, and
 * then the menus. A resize recomputes the scales, places the fixed controls with LayoutControls
 * and redraws through ShowFrame with Resizing set; Next and Start change CurrentFrame and also end
 * in ShowFrame. ShowFrame places the pictures and lines, lays out the words, boxes the rhyme word
 * and emits the signals the rhyme exercise needs, while FetchNextPicture reads the next frame's
 * picture ahead so that LoadFramePicture can reuse it.
 */
#include "ui/pages/frmOv.h"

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
#include "ui/app/TandleApp.h"
#include "ui/app/frmOvbig.h"
#include "ui/pages/ButtonPictures.h"
#include "ui/pages/PictureBox.h"
#include "ui/pages/RectShape.h"
#include "ui/storydata/ReaderDataHandler.h"

#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolButton>

#include <cmath>

namespace tandle {

namespace {
// Rounds to the nearest whole pixel, with halves going away from zero (std::lround): 2.5 gives 3
// and -2.5 gives -3.
int px(double value) { return static_cast<int>(std::lround(value)); }

// Every text label starts hidden, black on a clear background and aligned top-left; plain-text
// format shows the story's text exactly as written.
QLabel* makeLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    label->hide();
    return label;
}
} // namespace

// m_measure is built from m_twips' dpi on both axes, so it relies on m_twips being declared, and
// therefore initialised, before it.
frmOv::frmOv(TandleApp& app, QWidget* parent)
    : QWidget(parent), m_app(app), m_twips(Twips::forScreen(QGuiApplication::primaryScreen())),
      m_measure(std::make_unique<QtTextMeasure>(static_cast<int>(m_twips.dpi()), static_cast<int>(m_twips.dpi()))),
      m_dataHandler(std::make_unique<ReaderDataHandler>(app))
{
    setObjectName(QStringLiteral("frmOv"));
    // The page background is filled white, so any area that no picture or label covers shows
    // white.
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);

    // Fill and border share one colour, so the margin band draws as a flat block.
    shpmargin = new RectShape(this);
    shpmargin->setObjectName(QStringLiteral("shpmargin"));
    shpmargin->setFillColour(QColor(0xe4, 0xee, 0xff));
    shpmargin->setBorderColour(QColor(0xe4, 0xee, 0xff));
    // linmargin is a bare widget whose filled palette colour draws the margin line; LayoutControls
    // gives it a width of 2 pixels.
    linmargin = new QWidget(this);
    linmargin->setObjectName(QStringLiteral("linmargin"));
    linmargin->setAutoFillBackground(true);
    QPalette line = linmargin->palette();
    line.setColor(QPalette::Window, QColor(0x1e, 0x50, 0xb4));
    linmargin->setPalette(line);

    // Shape1 is filled and bordered in the same colour and starts hidden; growSlots keeps it
    // lowered behind the page.
    Shape1 = new RectShape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFillColour(consoleColour(9));
    Shape1->setBorderColour(consoleColour(9));
    Shape1->hide();

    // Shape2 gets only its 3-pixel border here; ShowFrame sets its colours and places it round the
    // rhyme word.
    Shape2 = new RectShape(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setBorderWidth(3);
    Shape2->hide();

    // Index 0 of both slot vectors holds a null placeholder, so slots count from 1 like the
    // story's picture and line numbers; growSlots(1, 1) then adds slot 1 of each.
    Picframe.push_back(nullptr);
    Label.push_back(nullptr);
    growSlots(1, 1);

    // The credits label uses the margin line's colour and is shown only on frame 1, by ShowFrame.
    lblCredits = makeLabel(this, QStringLiteral("lblCredits"));
    lblCredits->setText(QStringLiteral("Tandle"));
    lblCredits->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCredits->setStyleSheet(QStringLiteral("color: #1e50b4; background: transparent;"));

    // The buttons start hidden and ShowFrame decides which appear; the & in each caption gives its
    // Alt mnemonic.
    auto makeButton = [this](const QString& name, const QString& caption) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(caption);
        button->setAutoRaise(false);
        button->hide();
        return button;
    };
    cmdStart = makeButton(QStringLiteral("cmdStart"), QStringLiteral("&Start"));
    cmdNext = makeButton(QStringLiteral("cmdNext"), QStringLiteral("&Next"));
    cmdHear = makeButton(QStringLiteral("cmdHear"), QStringLiteral("&Hear"));
    cmdBook = makeButton(QStringLiteral("cmdBook"), QStringLiteral("&Book"));
    connect(cmdStart, &QToolButton::clicked, this, &frmOv::cmdStart_Click);
    connect(cmdNext, &QToolButton::clicked, this, &frmOv::cmdNext_Click);
    connect(cmdHear, &QToolButton::clicked, this, &frmOv::cmdHear_Click);
    connect(cmdBook, &QToolButton::clicked, this, &frmOv::cmdBook_Click);

    // DIBholder is kept at 1×1 pixel with scaled contents, so the palette picture that
    // LoadStoryPalette puts in it takes no room on the page.
    DIBholder = new QLabel(this);
    DIBholder->setObjectName(QStringLiteral("DIBholder"));
    DIBholder->setGeometry(0, 0, 1, 1);
    DIBholder->setScaledContents(true);

    buildMenus();
}

frmOv::~frmOv() = default;

// The menus are parented to this widget and handed to the shell through m_menus; File, Open runs
// the same slot as the Book button.
void frmOv::buildMenus()
{
    auto* mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open"));
    mnuFileOpen->setObjectName(QStringLiteral("mnuFileOpen"));
    connect(mnuFileOpen, &QAction::triggered, this, &frmOv::cmdBook_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuBlank1"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    // Exit closes the shell window when the app has one, and does nothing otherwise.
    connect(mnuExit, &QAction::triggered, this, [this] {
        if (frmOvbig* shell = m_app.shell())
            shell->close();
    });

    auto* mnuSettingHead = new QMenu(QStringLiteral("&Settings"), this);
    mnuSettingHead->setObjectName(QStringLiteral("mnuSettingHead"));
    mnuSettings = mnuSettingHead->addAction(QStringLiteral("&Alter the settings"));
    mnuSettings->setObjectName(QStringLiteral("mnuSettings"));

    auto* mnuHelp = new QMenu(QStringLiteral("&Help"), this);
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = mnuHelp->addAction(QStringLiteral("&Contents"));
    mnuHelpContents->setObjectName(QStringLiteral("mnuHelpContents"));
    mnuHelpSearch = mnuHelp->addAction(QStringLiteral("&Search for help on ..."));
    mnuHelpSearch->setObjectName(QStringLiteral("mnuHelpSearch"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuBlank2"));
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About QO Story Books ..."));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));

    connect(mnuHelpContents, &QAction::triggered, this, [this] { m_app.mnuHelpContents_Click(); });
    connect(mnuHelpSearch, &QAction::triggered, this, [this] { m_app.mnuHelpSearch_Click(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { m_app.ShowAboutBox(); });

    // mnuScale is not put in any of these menus and starts invisible; LayoutControls hides it
    // again on every layout.
    mnuScale = new QAction(QStringLiteral("S&cale"), this);
    mnuScale->setObjectName(QStringLiteral("mnuScale"));
    mnuScale->setVisible(false);

    m_menus = {mnuFile, mnuSettingHead, mnuHelp};
}

// Adds picture and label slots until the indexes pictures and lines both exist, and never removes
// any, so slots made for a larger story stay and ShowFrame hides them. For example, with Picframe
// holding [null, p1] and pictures set to 3, it adds Picframe2 and Picframe3. Each new label gets
// this widget as its event filter, so presses on it reach eventFilter.
void frmOv::growSlots(int pictures, int lines)
{
    while (static_cast<int>(Picframe.size()) <= pictures) {
        auto* picture = new PictureBox(this);
        picture->setObjectName(QStringLiteral("Picframe%1").arg(Picframe.size()));
        picture->hide();
        // Each new picture goes to the bottom of the stacking order, so the text labels draw over
        // it.
        picture->lower();
        Picframe.push_back(picture);
    }
    while (static_cast<int>(Label.size()) <= lines) {
        QLabel* label = makeLabel(this, QStringLiteral("Label%1").arg(Label.size()));
        label->installEventFilter(this);
        Label.push_back(label);
    }
    // The word boxes: the bar under a word sits behind everything, the rhyme box in front.
    Shape1->lower();
    // Lowered after Shape1, so the margin band ends up at the very bottom with Shape1 just above
    // it; swapping these two calls reverses that.
    shpmargin->lower();
    Shape2->raise();
}

// Each of the four values is converted and rounded separately, so the right edge can differ by a
// pixel from the rounded left plus the rounded width.
void frmOv::place(QWidget* widget, const TwipRect& rect)
{
    widget->setGeometry(px(m_twips.toPixels(rect.left)), px(m_twips.toPixels(rect.top)),
                        px(m_twips.toPixels(rect.width)), px(m_twips.toPixels(rect.height)));
}

void frmOv::Form_Load() { ReaderStartup(); }

// Resolves a path under the session's AppDir and DataDir; the callers here treat an empty result
// as not found.
std::string frmOv::FindDataFile(std::string relativePath, bool prompt)
{
    SessionState& s = m_app.state().session;
    return tandle::FindDataFile(relativePath, prompt, s.AppDir, s.DataDir, *m_dataHandler);
}

// When this slot's picture name is the one FetchNextPicture read ahead and that image is still
// held, it is shown with no file read. Otherwise the file is looked up with prompting, counted in
// m_pictureReads and read. A missing or unreadable file goes to FatalError, which is given the
// found path, or the relative path when none was found.
void frmOv::LoadFramePicture(int slot)
{
    const AppState& st = m_app.state();
    const StoryModel& story = st.story;
    const int f = story.CurrentFrame;
    const std::string& name = story.PicName(f, slot);
    PictureBox* picture = Picframe[static_cast<std::size_t>(slot)];
    // The empty check keeps an empty picture name from matching an empty ShownNextPic.
    if (!story.ShownNextPic.empty() && name == story.ShownNextPic && !imagenext.isNull()) {
        picture->setPixmap(QPixmap::fromImage(imagenext));
        return;
    }
    const std::string path = FindDataFile("BMPS\\" + story.StoryCode + "\\" + name + ".BMP", true);
    QImage image;
    if (!path.empty()) {
        ++m_pictureReads;
        image = pictureOrNull(path);
    }
    if (image.isNull())
        m_app.FatalError(path.empty() ? "BMPS\\" + story.StoryCode + "\\" + name + ".BMP" : path,
                         FatalKind::File);
    picture->setPixmap(QPixmap::fromImage(image));
}

// Reads ahead only when the current frame names a next picture, ColourBits is 8 or fewer, and that
// picture is not already held. The lookup here never prompts, and any failure leaves the previous
// read-ahead untouched. On success imagenext and ShownNextPic change together, which
// LoadFramePicture relies on to match a name to its image.
void frmOv::FetchNextPicture()
{
    StoryModel& story = m_app.state().story;
    const std::string& next = story.FrameNextPic(story.CurrentFrame);
    const long bits = m_app.state().session.ColourBits;
    if (next.empty() || bits > 8 || next == story.ShownNextPic)
        return;
    const std::string path = FindDataFile("BMPS\\" + story.StoryCode + "\\" + next + ".BMP", false);
    if (path.empty())
        return;
    ++m_pictureReads;
    const QImage image = pictureOrNull(path);
    if (image.isNull())
        return;
    imagenext = image;
    story.ShownNextPic = next;
}

// The palette file is named after the story code: story ABC gives BMPS\ABC\ABC.DIB, read as BMP.
// When it is missing or unreadable the holder keeps its old pixmap, and it is repainted either
// way.
void frmOv::LoadStoryPalette()
{
    const StoryModel& story = m_app.state().story;
    const std::string path =
        FindDataFile("BMPS\\" + story.StoryCode + "\\" + story.StoryCode + ".DIB", true);
    if (const QImage palette = path.empty() ? QImage() : pictureOrNull(path, "BMP");
        !palette.isNull())
        DIBholder->setPixmap(QPixmap::fromImage(palette));
    DIBholder->repaint();
}

// The picture slot must already exist, which ShowFrame ensures through growSlots; titleAdjust
// takes effect only on frame 1.
void frmOv::placePicture(int slot, bool titleAdjust)
{
    const AppState& st = m_app.state();
    const StoryModel& story = st.story;
    const int f = story.CurrentFrame;
    PictureBox* picture = Picframe[static_cast<std::size_t>(slot)];
    place(picture, pictureRect(story.PicLeft(f, slot), story.PicTop(f, slot),
                               story.PicWidth(f, slot), story.PicHeight(f, slot), st.layout.scales,
                               titleAdjust && f == 1));
    LoadFramePicture(slot);
    picture->show();
    picture->update(); // painted as soon as the page is done, scaled once there
}

void frmOv::ShowFrame()
{
    AppState& st = m_app.state();
    StoryModel& story = st.story;
    const Scales& scales = st.layout.scales;
    // Nothing is drawn while no frame is current (0) or while the settings are open.
    if (story.CurrentFrame == 0 || st.session.SettingsOpen)
        return;
    // While the shell is minimised, the only thing done is hiding the choices.
    if (m_app.shell() && m_app.shell()->isMinimized()) {
        emit choicesHidden();
        return;
    }
    const int f = story.CurrentFrame;
    if (f == 1)
        emit choicesHidden();
    // A redraw for a resize keeps the current question, so the random source isn't asked for a new
    // one.
    if (!st.layout.Resizing)
        SetRhymeQuestion(st.page.question, story.StoryCode, story.CurrentFrame, true,
                         *m_app.services().random);

    // The page font is the story's size scaled: TextFontSize 20 with ScaleMin 0.75 gives 15
    // points.
    FontSpec pageFont = m_measure->font();
    pageFont.pointSize = story.TextFontSize * static_cast<double>(scales.ScaleMin);
    m_measure->setFont(pageFont);

    // Clear the page: every picture and line slot there is, those a larger story made too.
    growSlots(story.MaxPictures, story.MaxLines);
    for (std::size_t i = 1; i < Picframe.size(); ++i)
        Picframe[i]->hide();
    lblCredits->hide();
    QFont credits(QStringLiteral("Arial"));
    // The credits size is 24 points times ScaleMin, with a floor of 1: ScaleMin 0.5 gives 12 and
    // ScaleMin 0.03 gives 1.
    credits.setPointSizeF(24.0 * scales.ScaleMin > 1 ? 24.0 * scales.ScaleMin : 1);
    lblCredits->setFont(credits);
    for (std::size_t i = 1; i < Label.size(); ++i) {
        Label[i]->hide();
        Label[i]->setFont(m_measure->qFont());
    }

    // Picture 1 is placed first, with the title adjustment; the other pictures follow after the
    // lines.
    if (story.PicLeft(f, 1) >= 1)
        placePicture(1, true);

    std::vector<LineLabel> lines;
    for (int i = 1; i <= story.MaxLines; ++i) {
        // A line whose box left is 0 or less is unused on this frame and stays hidden.
        if (story.LineBoxLeft(f, i) <= 0)
            continue;
        QLabel* label = Label[static_cast<std::size_t>(i)];
        label->setText(toQString(story.LineText(f, i)));
        TwipRect rect = lineLabelRect(story.LineBoxLeft(f, i), story.LineTop(f, i),
                                      story.LineBoxWidth(f, i), story.LineHeight(f, i),
                                      story.LineLeft(f, i), scales);
        // The title line on frame 1 is sized from its measured text width, rounded half to even,
        // so 120.5 becomes 120.
        if (f == 1 && i == 1) {
            const auto w = static_cast<int>(roundHalfEven(m_measure->textWidth(story.LineText(1, 1))));
            rect = titleLabelRect(w, story.LineTop(1, 1), story.LineHeight(1, 1), scales);
        }
        place(label, rect);
        label->show();
        // Each shown line's text and twip position are collected for LayoutPage.
        lines.push_back({story.LineText(f, i), rect.left, rect.top, rect.width});
    }
    if (f == 1) {
        place(lblCredits, creditsRect(scales));
        lblCredits->show();
    }
    for (int i = 2; i <= story.MaxPictures; ++i) {
        if (story.PicLeft(f, i) > 0)
            placePicture(i, false);
    }
    shpmargin->show();
    linmargin->show();

    // Book appears only when the Options bit of value 1 is clear: on frame 1, and on the last
    // frame when there is no question.
    const bool mayLoadOthers = (st.Settings.Options & 1) == 0;
    cmdBook->setVisible(f == 1 && mayLoadOthers);
    const bool question = st.page.question.hasQuestion();
    // With a question up, neither Next nor Start shows; on the last frame Start shows; on any
    // other frame Next shows.
    if (question) {
        cmdNext->hide();
        cmdStart->hide();
    } else if (f == story.FrameCount) {
        cmdNext->hide();
        cmdStart->show();
        if (mayLoadOthers)
            cmdBook->show();
    } else {
        cmdNext->show();
        cmdStart->hide();
    }

    FetchNextPicture();

    // The words, in the page font; a line too wide makes the whole page smaller.
    LayoutPage(lines, *m_measure, story.MaxMarks, st.page.words);
    // The font is applied again because LayoutPage may have shrunk the measuring font.
    for (std::size_t i = 1; i < Label.size(); ++i)
        Label[i]->setFont(m_measure->qFont());

    // The box goes round the last word of the page that says the rhyme word.
    bool boxed = false;
    // Words are searched from MaxMarks down to 1 so the last match wins, and they are compared
    // through WaveFileName under SayAAsAy, so two words that give the same sound file count as the
    // same word. Indexes past the end of WordText are skipped.
    if (question) {
        const std::string key = WaveFileName(st.page.question.RhymeWord, st.Settings.SayAAsAy);
        const WordTables& w = st.page.words;
        for (int k = story.MaxMarks; k >= 1; --k) {
            const auto n = static_cast<std::size_t>(k);
            if (n >= w.WordText.size() || WaveFileName(w.WordText[n], st.Settings.SayAAsAy) != key)
                continue;
            // The box stands 30 twips times ScaleMin off each side: at ScaleMin 1, a 400-twip word
            // gives a box 460 twips wide.
            const double margin = 30.0 * scales.ScaleMin;
            Shape2->setBorderColour(consoleColour(9));
            Shape2->setFillColour(QColor());
            place(Shape2, {w.WordInkLeft[n] - margin, w.WordTop[n] - margin,
                           w.WordInkWidth[n] + 2 * margin, w.WordHeight[n] + 2 * margin});
            Shape2->raise();
            // The boxed word's index, from 1, is kept in the page state.
            st.page.RhymeWordLabel = static_cast<std::int16_t>(k);
            boxed = true;
            break;
        }
    }
    if (question) {
        // A rhyme word that is on no page word gets no box (and the choices still come).
        Shape2->setVisible(boxed);
        emit choicesWanted();
        // Hear is shown only when the Options bit of value 4 is clear.
        if ((st.Settings.Options & 4) == 0)
            cmdHear->show();
    } else {
        Shape2->hide();
    }
    // hearWanted fires only when the bits of values 2 and 4 are both clear, and never on a resize
    // redraw.
    if (!st.layout.Resizing && (st.Settings.Options & 6) == 0)
        emit hearWanted();
}

// Places the margin band, the margin line and the four buttons from the scales, then redraws each
// button's picture to fit its new size.
void frmOv::LayoutControls()
{
    const Scales& scales = m_app.state().layout.scales;
    QFont credits(QStringLiteral("Arial"));
    credits.setPointSizeF(10);
    lblCredits->setFont(credits);
    mnuScale->setVisible(false);

    place(shpmargin, marginControlRect(MarginControl::Margin, scales));
    const double lineX = m_twips.toPixels(marginLineX(scales));
    // The margin line is 2 pixels wide and runs from the top of the page down to marginLineBottom.
    linmargin->setGeometry(px(lineX), 0, 2, px(m_twips.toPixels(marginLineBottom(scales))));
    place(cmdStart, marginControlRect(MarginControl::Start, scales));
    place(cmdNext, marginControlRect(MarginControl::Next, scales));
    place(cmdHear, marginControlRect(MarginControl::Hear, scales));
    place(cmdBook, marginControlRect(MarginControl::Book, scales));

    const bool big = bigButtons(scales);
    // Cells 1 to 4 must match the order of the captions table in setButtonPicture.
    setButtonPicture(cmdNext, 1, big);
    setButtonPicture(cmdStart, 2, big);
    setButtonPicture(cmdHear, 3, big);
    setButtonPicture(cmdBook, 4, big);

    credits.setPointSizeF(24.0 * scales.ScaleMin > 1 ? 24.0 * scales.ScaleMin : 1);
    lblCredits->setFont(credits);
}

// The icon side is the smaller of the width minus 8 and the height minus the caption height minus
// 8, with a floor of 8. For example, a big 80×90 button whose caption font is 16 pixels high has a
// caption height of 22, giving min(72, 60) = 60. The button's size must already be set, which
// LayoutControls does first.
void frmOv::setButtonPicture(QToolButton* button, int cell, bool big)
{
    static const char* const captions[] = {"", "&Next", "&Start", "&Hear", "&Book"};
    const QSize size = button->size();
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(big ? 10 : 8);
    button->setFont(font);
    const int captionHeight = big ? QFontMetrics(font).height() + 6 : 0;
    int side = std::min(size.width() - 8, size.height() - captionHeight - 8);
    side = std::max(side, 8);
    // Drawn again only when its size changes.
    if (button->iconSize() != QSize(side, side) || button->icon().isNull()) {
        button->setIcon(QIcon(buttonPicture(static_cast<ButtonCell>(cell), side)));
        button->setIconSize(QSize(side, side));
    }
    button->setText(big ? QString::fromLatin1(captions[cell]) : QString());
    button->setToolButtonStyle(big ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    // Keep Alt+N and the rest working when the captions are hidden.
    if (!big)
        button->setShortcut(QKeySequence::mnemonic(QString::fromLatin1(captions[cell])));
}

// Nothing is done until the scales are ready, while the settings are open, when the window is
// neither filling the screen nor free to resize, when the shell keeps its shape, or while it is
// minimised.
void frmOv::Form_Resize()
{
    AppState& st = m_app.state();
    if (!st.layout.ScalesReady || st.session.SettingsOpen)
        return;
    frmOvbig* shell = m_app.shell();
    const bool maximised = shell && shell->filledScreen();
    if (!maximised && !st.layout.FreeResize)
        return;
    if (shell && shell->keepShape())
        return;
    if (shell && shell->isMinimized())
        return;
    st.layout.scales = computeScales(m_twips.fromPixels(width()), m_twips.fromPixels(height()));
    LayoutControls();
    // Resizing is set only for this redraw, so ShowFrame keeps the current question and doesn't
    // ask to hear the page again.
    st.layout.Resizing = true;
    ShowFrame();
    st.layout.Resizing = false;
}

void frmOv::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, so width() and height() already hold the new size.
    QWidget::resizeEvent(event);
    Form_Resize();
}

// A press on any line label (slot 1 and up) emits labelPressed with that slot and the press
// position inside the label, and is consumed; all other events go on as normal.
bool frmOv::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t i = 1; i < Label.size(); ++i) {
            if (watched == Label[i]) {
                const auto* press = static_cast<QMouseEvent*>(event);
                const QPoint at = press->position().toPoint();
                emit labelPressed(static_cast<int>(i), at.x(), at.y());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmOv::cmdNext_Click()
{
    StoryModel& story = m_app.state().story;
    // On the last frame, Next does nothing.
    if (story.CurrentFrame >= story.FrameCount)
        return;
    ++story.CurrentFrame;
    cmdBook->hide();
    shpmargin->update();
    ShowFrame();
}

void frmOv::cmdStart_Click()
{
    // Start always returns to frame 1, whatever the current frame.
    m_app.state().story.CurrentFrame = 1;
    ShowFrame();
}

void frmOv::cmdHear_Click() { emit hearWanted(); }

void frmOv::cmdBook_Click() { OpenStory(); }

// The list is cleared first, so a failure leaves it empty. It returns false when the DATA folder
// under DataDir can't be resolved or doesn't exist. Files ending in .DAT in any case are kept, in
// QDir's name order, so both a.dat and B.DAT are listed.
bool frmOv::fillFileList()
{
    filebox.clear();
    const auto resolved = resolvePath(PathJoin(m_app.state().session.DataDir, "DATA"));
    if (!resolved)
        return false;
    const QDir dir(QFile::decodeName(resolved->c_str()));
    if (!dir.exists())
        return false;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name.endsWith(QStringLiteral(".DAT"), Qt::CaseInsensitive))
            filebox.append(name);
    }
    return true;
}

} // namespace tandle
