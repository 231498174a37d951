/*
 * Shows the teacher's form for the exercise settings: the story loaded at start-up, when the
 * rhyming words are heard, and whether other stories may be loaded. load chooses whose settings
 * are edited, reads their file into the app state, lists the blue-level books and shows the
 * values. takeSettings copies the form back into the state before any save. While m_loading is
 * set, changes the code makes do not count as the teacher's. OK saves and then finishes; Cancel
 * and Escape only finish. Finishing reloads the current user's own settings and closes the window.
 * On resize, scales are recomputed and every control is placed again.
 */
#include "ui/settings/SettingsWindow.h"

#include "core/common/ByteText.h"
#include "core/common/FileLookup.h"
#include "core/common/NumericPrefix.h"
#include "core/common/PathJoin.h"
#include "core/common/UserMessages.h"
#include "core/session/GlobalSettings.h"
#include "core/settings/ExerciseSettings.h"
#include "core/storydata/BookCatalogue.h"
#include "platform/QtText.h"
#include "platform/Twips.h"
#include "ui/common/AppState.h"
#include "ui/common/ReadingSession.h"
#include "ui/common/ShellWindow.h"
#include "ui/common/WindowHost.h"
#include "ui/pages/RectShape.h"
#include "ui/session/NameWindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace tandle {

namespace {
int px(double value)
{
    // Rounds to the nearest pixel instead of cutting off the fraction: 12.5 becomes 13, and 12.4
    // becomes 12.
    return static_cast<int>(std::lround(value));
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Wrapped labels report a height for a given width; layOutControls and showOwner use that
    // height to grow the labels.
    label->setWordWrap(true);
    return label;
}
} // namespace

SettingsWindow::SettingsWindow(WindowHost& app, QWidget* parent) : QWidget(parent), m_app(app)
{
    setObjectName(QStringLiteral("SettingsWindow"));
    setWindowTitle(QStringLiteral("Settings"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);

    // Both shapes are pushed behind the controls at the end of layOutControls, so they only draw
    // the frame and the band.
    m_frameShape = new RectShape(this);
    m_frameShape->setObjectName(QStringLiteral("frameShape"));
    m_frameShape->setBorderColour(QColor(0x1e, 0x50, 0xb4));
    m_ownerShape = new RectShape(this);
    m_ownerShape->setObjectName(QStringLiteral("ownerShape"));
    m_ownerShape->setFillColour(QColor(0xe4, 0xee, 0xff));
    m_ownerShape->setBorderColour(QColor(0x1e, 0x50, 0xb4));

    m_ownerLabel = makeLabel(this, "ownerLabel", {});
    m_scopeLabel = makeLabel(this, "scopeLabel", {});
    m_introLabel =
        makeLabel(this, "introLabel",
                  QStringLiteral("These exercises can be used with any of the sixteen blue-level "
                                 "story books.  You may choose which story is loaded when the "
                                 "software starts, and also whether or not the user can load "
                                 "other stories from the Blue Level.  Choose whether the rhyming "
                                 "words are spoken initially, on demand, or not at all."));
    m_storyLabel =
        makeLabel(this, "storyLabel", QStringLiteral("&Story loaded when software starts:"));
    m_storyCombo = new QComboBox(this);
    m_storyCombo->setObjectName(QStringLiteral("storyCombo"));
    m_hearLabel = makeLabel(this, "hearLabel", QStringLiteral("Hear &rhyming words:"));
    // Button ids 0, 1 and 2 match the index into m_hearOptions: Always, Only on demand, Never.
    // showSettings and takeSettings rely on that order.
    auto* group = new QButtonGroup(this);
    const char* const options[] = {"&Always", "Only on &demand", "&Never"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(options[i]), this);
        option->setObjectName(QStringLiteral("hearOption%1").arg(i));
        group->addButton(option, i);
        m_hearOptions[static_cast<std::size_t>(i)] = option;
    }
    m_otherStoriesCheck = new QCheckBox(QStringLiteral("&User can load other stories"), this);
    m_otherStoriesCheck->setObjectName(QStringLiteral("otherStoriesCheck"));
    m_okButton = new QPushButton(QStringLiteral("&OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okHint = makeLabel(this, "okHint", QStringLiteral("Click here to save these settings."));
    m_cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelHint = makeLabel(this, "cancelHint",
                             QStringLiteral("Click here to cancel any changes you have made."));

    // The buddies let Alt+S reach the story list and Alt+R reach the first hear option.
    m_storyLabel->setBuddy(m_storyCombo);
    m_hearLabel->setBuddy(m_hearOptions[0]);

    // Every control the teacher changes counts as a change.
    connect(group, &QButtonGroup::idClicked, this, [this] {
        if (!m_loading)
            m_altered = true;
    });
    // Activated and clicked come from the teacher's actions; the m_loading test also covers any
    // that arrive while the form is being filled.
    connect(m_storyCombo, &QComboBox::activated, this, [this] {
        if (!m_loading)
            m_altered = true;
    });
    connect(m_otherStoriesCheck, &QCheckBox::clicked, this, [this] {
        if (!m_loading)
            m_altered = true;
    });
    connect(m_okButton, &QPushButton::clicked, this, &SettingsWindow::onOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &SettingsWindow::onCancelClicked);
    buildMenus();
}

// Open and Save As are enabled or disabled later, in load, depending on whether individual
// settings are used.
void SettingsWindow::buildMenus()
{
    auto* fileMenu = new QMenu(QStringLiteral("&File"), this);
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_openAction = fileMenu->addAction(QStringLiteral("&Open"));
    m_saveAction = fileMenu->addAction(QStringLiteral("&Save"));
    m_saveAsAction = fileMenu->addAction(QStringLiteral("Save &As..."));
    fileMenu->addSeparator();
    m_exitAction = fileMenu->addAction(QStringLiteral("E&xit"));
    m_openAction->setObjectName(QStringLiteral("openAction"));
    m_saveAction->setObjectName(QStringLiteral("saveAction"));
    m_saveAsAction->setObjectName(QStringLiteral("saveAsAction"));
    m_exitAction->setObjectName(QStringLiteral("exitAction"));
    connect(m_openAction, &QAction::triggered, this, &SettingsWindow::onOpen);
    connect(m_saveAction, &QAction::triggered, this, &SettingsWindow::onSave);
    connect(m_saveAsAction, &QAction::triggered, this, &SettingsWindow::onSaveAs);
    connect(m_exitAction, &QAction::triggered, this, [this] {
        if (ShellWindow* shell = m_app.shell())
            shell->close(); // unsaved changes are dropped
    });

    auto* helpMenu = new QMenu(QStringLiteral("&Help"), this);
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    QAction* contents = helpMenu->addAction(QStringLiteral("&Contents"));
    QAction* search = helpMenu->addAction(QStringLiteral("&Search for Help on..."));
    helpMenu->addSeparator();
    QAction* about = helpMenu->addAction(QStringLiteral("&About QO Story Books..."));
    contents->setObjectName(QStringLiteral("helpContentsAction"));
    search->setObjectName(QStringLiteral("helpSearchAction"));
    about->setObjectName(QStringLiteral("aboutAction"));
    connect(contents, &QAction::triggered, this, [this] { m_app.showHelpContents(); });
    connect(search, &QAction::triggered, this, [this] { m_app.showHelpSearch(); });
    connect(about, &QAction::triggered, this, [this] { m_app.showAbout(); });
    m_menus = {fileMenu, helpMenu};
}

// With individual settings, the file is the one belonging to the user being edited; otherwise it
// is the single teacher file shared by everyone.
std::string SettingsWindow::editedFile() const
{
    if (individualSettings(m_app.state().globals))
        return userSettingsFileName(m_editedUser, false);
    return kTeacherSettingsFile;
}

void SettingsWindow::loadInto(const std::string& file)
{
    AppState& st = m_app.state();
    auto loaded = LoadSettings(st.session.appDir, file);
    if (!loaded)
        m_app.fatalError(loaded.failure().path, loaded.failure().kind);
    // The form edits settings. settingsBuffer keeps a copy of what was last read or saved.
    st.settingsBuffer = loaded.value();
    st.settings = st.settingsBuffer;
}

void SettingsWindow::load(const std::optional<QStringList>& readerStories)
{
    AppState& st = m_app.state();
    // The user "Unknown" edits the Teacher's settings.
    m_editedUser = st.session.userName == "Unknown" ? "Teacher" : st.session.userName;
    m_loading = true;
    m_altered = false;
    // Controls are placed before the owner text is set; showOwner then sizes the heading band for
    // that text.
    layOutControls();
    if (!individualSettings(st.globals)) {
        m_ownerLabel->setText(QStringLiteral("Settings for Teacher"));
        m_scopeLabel->setText(QStringLiteral("These settings apply to everyone."));
        showOwner();
        m_openAction->setEnabled(false);
        m_saveAsAction->setEnabled(false);
        loadInto(kTeacherSettingsFile);
    } else {
        m_ownerLabel->setText(QStringLiteral("Settings for ") + toQString(m_editedUser));
        m_scopeLabel->setText(QStringLiteral("Individual settings are being used."));
        showOwner();
        m_openAction->setEnabled(true);
        m_saveAsAction->setEnabled(true);
        loadInto(userSettingsFileName(m_editedUser, false));
    }

    // The blue-level books of the data folder that the catalogue knows.
    QStringList files;
    // A list of story files from the reader is used as given. Otherwise the DATA folder is read
    // for files ending in .DAT, in any case, sorted by name.
    if (readerStories) {
        files = *readerStories;
    } else if (const auto folder = resolvePath(PathJoin(st.session.dataDir, "DATA"))) {
        for (const QString& name :
             QDir(QFile::decodeName(folder->c_str())).entryList(QDir::Files, QDir::Name)) {
            if (name.endsWith(QStringLiteral(".DAT"), Qt::CaseInsensitive))
                files.append(name);
        }
    }
    m_storyCombo->clear();
    m_storyFiles.clear();
    for (const QString& file : files) {
        const std::string name = toCp1252(file);
        const std::string title = BookTitle(name);
        const double number = numericPrefix(title);
        // A file with no catalogue title, or a title whose leading number lies outside the blue
        // range, gets no row. m_storyFiles stays parallel to the combo's rows.
        if (title.empty() || number < kFirstBlueBook || number > kLastBlueBook)
            continue;
        m_storyFiles.push_back(name);
        m_storyCombo->addItem(toQString(title));
    }
    showSettings();
    m_loading = false;
}

void SettingsWindow::showSettings()
{
    ExerciseSettings& s = m_app.state().settings;
    // The start story is kept trimmed for matching and written back padded to its fixed size. It
    // is matched without regard to case after adding ".DAT": "BOOK1" matches "book1.dat". With no
    // match, the first row is chosen; when several match, the last one wins.
    const std::string start = trimBlanks(s.StartStory);
    s.StartStory = padRight(start, SettingsLayout::StartStorySize);
    int chosen = 0;
    for (std::size_t i = 0; i < m_storyFiles.size(); ++i) {
        if (toUpper(start + ".DAT") == toUpper(m_storyFiles[i]))
            chosen = static_cast<int>(i);
    }
    if (m_storyCombo->count() > 0)
        m_storyCombo->setCurrentIndex(chosen);
    const ExerciseOptions options = s.Options;
    m_otherStoriesCheck->setChecked(!options.testFlag(ExerciseOption::NoOtherStories));
    // Neither hear bit: Always; on demand alone: Only on demand; anything else: Never.
    const ExerciseOptions hear =
        options & (ExerciseOption::HearOnDemand | ExerciseOption::HearNever);
    m_hearOptions[hear == ExerciseOptions()              ? 0
                  : hear == ExerciseOption::HearOnDemand ? 1
                                                         : 2]
        ->setChecked(true);
}

void SettingsWindow::takeSettings()
{
    ExerciseSettings& s = m_app.state().settings;
    // With no book in the list there is nothing to choose: the start-up story stays.
    const int index = m_storyCombo->currentIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < m_storyFiles.size()) {
        const std::string& file = m_storyFiles[static_cast<std::size_t>(index)];
        // The last four characters, the ".DAT", are cut off: "BOOK1.DAT" becomes "BOOK1", padded
        // to the field size. A name shorter than four characters leaves an empty story.
        s.StartStory = padRight(file.substr(0, file.size() >= 4 ? file.size() - 4 : 0),
                                SettingsLayout::StartStorySize);
    }
    // The options are rebuilt from the three controls alone. Any other bits the loaded settings
    // held are not carried into s.Options.
    ExerciseOptions options;
    if (!m_otherStoriesCheck->isChecked())
        options |= ExerciseOption::NoOtherStories;
    if (m_hearOptions[1]->isChecked())
        options |= ExerciseOption::HearOnDemand;
    if (m_hearOptions[2]->isChecked())
        options |= ExerciseOption::HearNever;
    s.Options = options;
}

void SettingsWindow::onOpen()
{
    AppState& st = m_app.state();
    // Unsaved changes are dropped only once the teacher agrees.
    if (m_altered &&
        !m_app.services().messages->askYesNo(
            "Changes not saved",
            "These settings have been altered but not saved.\r\n\r\nAre you sure want to open "
            "other settings, without saving these first?",
            MessageIcon::Exclamation))
        return;
    // Closed without a name: the current user's own settings.
    const std::string user =
        NameWindow::ask(m_app, NameWindow::Purpose::OpenSettings).value_or(st.session.userName);
    // A child without a file of his or her own: the form stays as it is unless the teacher
    // gives the child one.
    if (!settingsFileFor(user))
        return;
    // m_loading is set around the reload so that filling the controls does not count as a change.
    m_altered = false;
    m_editedUser = user;
    m_loading = true;
    loadInto(userSettingsFileName(m_editedUser, false));
    m_ownerLabel->setText(QStringLiteral("Settings for ") + toQString(m_editedUser));
    showOwner();
    showSettings();
    m_loading = false;
}

// Returns true when the user's settings file already exists, or once a new one has been written.
bool SettingsWindow::settingsFileFor(const std::string& user)
{
    AppState& st = m_app.state();
    std::string file = userSettingsFileName(user, false);
    if (fileExists(PathJoin(st.session.appDir, file)))
        return true;
    UserMessages& messages = *m_app.services().messages;
    if (!messages.askYesNo("No settings file",
                           user + " has no settings file of his or her own (" + file +
                               "), so the reader could not start for " + user + ".\r\n\r\nGive " +
                               user + " a settings file now, with the settings shown here?",
                           MessageIcon::Exclamation))
        return false;
    // The form's values are taken into st.settings only long enough to copy them. The state is
    // then restored, so the new file gets the values shown without altering the settings in
    // memory. The result of the save is returned.
    const ExerciseSettings kept = st.settings;
    takeSettings();
    const ExerciseSettings shown = st.settings;
    st.settings = kept;
    return SaveSettings(st.session.appDir, file, shown, FailureReport::TellUser, messages);
}

void SettingsWindow::onSave()
{
    AppState& st = m_app.state();
    // The form goes into both copies before saving: the edited user's file with individual
    // settings, or the teacher file.
    takeSettings();
    st.settingsBuffer = st.settings;
    m_app.services().messages->setBusy(true);
    SaveSettings(st.session.appDir, editedFile(), st.settingsBuffer, FailureReport::TellUser, *m_app.services().messages);
    m_altered = false;
    m_app.services().messages->setBusy(false);
}

void SettingsWindow::onSaveAs()
{
    AppState& st = m_app.state();
    // If the name window is closed without a name, the settings are saved under the current user's
    // name.
    m_editedUser =
        NameWindow::ask(m_app, NameWindow::Purpose::SaveSettingsAs).value_or(st.session.userName);
    takeSettings();
    st.settingsBuffer = st.settings;
    SaveSettings(st.session.appDir, userSettingsFileName(m_editedUser, false), st.settingsBuffer, FailureReport::TellUser,
                 *m_app.services().messages);
    // The line break puts the heading on two lines; showOwner makes the band tall enough for them.
    m_ownerLabel->setText(QStringLiteral("Settings for \n") + toQString(m_editedUser));
    showOwner();
    m_altered = false;
}

void SettingsWindow::takeKeyboard()
{
    m_storyCombo->setFocus(Qt::OtherFocusReason);
}

// Keyboard focus that comes to the window itself is passed straight on to the story list.
void SettingsWindow::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    takeKeyboard();
}

void SettingsWindow::onEscape()
{
    // If the teacher agrees, or nothing was altered, this ends exactly as Cancel does.
    if (m_altered &&
        !m_app.services().messages->askYesNo(
            "Changes not saved",
            "These settings have been altered but not saved.\r\n\r\nAre you sure you want to "
            "cancel the changes?",
            MessageIcon::Exclamation))
        return;
    onCancelClicked();
}

void SettingsWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape with Shift, Ctrl or Alt held goes on to the normal key handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        onEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsWindow::onOkClicked()
{
    onSave();
    finish();
}

void SettingsWindow::onCancelClicked()
{
    finish();
}

// Whether OK or Cancel was used, the form's values are replaced by a fresh read of the current
// user's own file. An "Unknown" user, or shared settings, reads the teacher file. Anything saved
// just before is therefore what the program goes on with.
void SettingsWindow::finish()
{
    AppState& st = m_app.state();
    m_app.services().messages->setBusy(true);
    // The program goes on with the current user's own settings.
    const bool own = individualSettings(st.globals) && st.session.userName != "Unknown";
    loadInto(own ? userSettingsFileName(st.session.userName, false)
                 : std::string(kTeacherSettingsFile));
    st.session.settingsOpen = false;
    m_app.closeSettings();
}

void SettingsWindow::layOutControls()
{
    const Scales& sc = m_app.state().layout.scales;
    const Twips twips = Twips::forScreen(screen());

    // The fonts first: the heights of the lists, buttons and boxes come from them.
    const double size = std::max(1.0, 9.9 * sc.ScaleMin);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(size);
    QFont bold = font;
    bold.setBold(true);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(std::max(1.0, 12.0 * sc.ScaleMin));
    heading.setBold(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_okButton, m_cancelButton, m_okHint, m_cancelHint,
                                         m_introLabel, m_storyLabel, m_hearLabel, m_storyCombo})
        w->setFont(bold);
    for (QWidget* w : std::initializer_list<QWidget*>{m_otherStoriesCheck, m_hearOptions[0],
                                                      m_hearOptions[1], m_hearOptions[2]})
        w->setFont(font);
    m_ownerLabel->setFont(heading);
    m_scopeLabel->setFont(heading);
    // The round and square boxes grow with their text.
    const int mark = std::max(13, QFontMetrics(font).height() * 4 / 5);
    const QString marks = QStringLiteral("QRadioButton::indicator, QCheckBox::indicator "
                                         "{ width: %1px; height: %1px; }")
                              .arg(mark);
    for (QWidget* w : std::initializer_list<QWidget*>{m_otherStoriesCheck, m_hearOptions[0],
                                                      m_hearOptions[1], m_hearOptions[2]})
        w->setStyleSheet(marks);

    // A design position in twips is scaled for the window's current size first, then turned into
    // pixels for this screen.
    auto x = [&](double t) { return px(twips.toPixels(t * sc.ScaleX)); };
    auto y = [&](double t) { return px(twips.toPixels(t * sc.ScaleY)); };
    // Placed by the design, but never lower than its text needs.
    auto place = [&](QWidget* w, double l, double t, double wd, double ht) {
        w->setGeometry(x(l), y(t), x(wd), std::max(y(ht), w->sizeHint().height()));
    };
    place(m_okButton, 1320, 240, 1095, 495);
    place(m_cancelButton, 1320, 840, 1095, 495);
    place(m_okHint, 2880, 360, 3855, 375);
    place(m_cancelHint, 2880, 960, 5415, 375);
    place(m_introLabel, 1320, 1680, 6855, 1455);
    // The intro text grows to its full wrapped height at the placed width if the design height is
    // too small.
    m_introLabel->setGeometry(
        m_introLabel->x(), m_introLabel->y(), m_introLabel->width(),
        std::max(m_introLabel->height(), m_introLabel->heightForWidth(m_introLabel->width())));
    place(m_storyLabel, 1560, 4440, 3495, 375);
    place(m_hearLabel, 5400, 4440, 2415, 375);
    // The three options are stacked from the design top. Each takes at least 330 scaled twips, or
    // more if its text needs it, and optionTop ends just below the last one.
    int optionTop = y(4800);
    for (int i = 0; i < 3; ++i) {
        QRadioButton* option = m_hearOptions[static_cast<std::size_t>(i)];
        const int height = std::max(y(330), option->sizeHint().height());
        option->setGeometry(x(5520), optionTop, x(2295), height);
        optionTop += height;
    }
    // The check box's design height is 255 twips times 1.4, which is 357 twips.
    place(m_otherStoriesCheck, 1560, 5520, 3255, 255 * 1.4);
    m_storyCombo->setGeometry(x(1560), y(4920), x(3135), m_storyCombo->sizeHint().height());
    showOwner();
    // The frame holds everything placed inside it.
    const int frameBottom = std::max(
        {y(3240 + 2775), optionTop + y(120), m_otherStoriesCheck->geometry().bottom() + y(120)});
    m_frameShape->setGeometry(x(1320), y(3240), x(6735), frameBottom - y(3240));
    // Both shapes go behind every control. The owner band is lowered last, so it ends up below the
    // frame.
    m_frameShape->lower();
    m_ownerShape->lower();
}

void SettingsWindow::showOwner()
{
    // The heading (on two lines after Save As) and the line under it, one below the other in
    // the band at the top of the frame.
    const Scales& sc = m_app.state().layout.scales;
    const Twips twips = Twips::forScreen(screen());
    auto x = [&](double t) { return px(twips.toPixels(t * sc.ScaleX)); };
    auto y = [&](double t) { return px(twips.toPixels(t * sc.ScaleY)); };
    const int width = x(6495);
    // heightForWidth returns a non-positive value when the label has no wrapped height. In that
    // case the label's preferred height is used, with 330 twips as the floor either way.
    const int ownerHeight = std::max(y(330), m_ownerLabel->heightForWidth(width) > 0
                                                 ? m_ownerLabel->heightForWidth(width)
                                                 : m_ownerLabel->sizeHint().height());
    m_ownerLabel->setGeometry(x(1440), y(3315), width, ownerHeight);
    const int scopeHeight = std::max(y(330), m_scopeLabel->heightForWidth(width));
    // The scope line starts at its design top, or just below the heading if the heading has grown
    // past it.
    m_scopeLabel->setGeometry(x(1440), std::max(y(3690), m_ownerLabel->geometry().bottom() + 1),
                              width, scopeHeight);
    // The band is at least 855 twips tall, or reaches 75 twips below the scope line if that is
    // lower.
    const int bandBottom = std::max(y(3240 + 855), m_scopeLabel->geometry().bottom() + y(75));
    m_ownerShape->setGeometry(x(1320), y(3240), x(6735), bandBottom - y(3240));
}

void SettingsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AppState& st = m_app.state();
    // Nothing is laid out until the scales have first been worked out.
    if (!st.layout.scalesReady)
        return;
    ShellWindow* shell = m_app.shell();
    // The form is not re-laid out while the shell has not filled the screen, unless free resizing
    // is on, or while the shell keeps its shape.
    if (shell && !shell->filledScreen() && !st.layout.freeResize)
        return;
    if (shell && shell->keepShape())
        return;
    const Twips twips = Twips::forScreen(screen());
    // The new size in twips gives new scales, and every control is placed again from the design.
    st.layout.scales = computeScales(twips.fromPixels(width()), twips.fromPixels(height()));
    layOutControls();
}

} // namespace tandle
