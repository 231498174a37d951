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
#include "ui/app/TandleApp.h"
#include "ui/app/ShellWindow.h"
#include "ui/pages/RectShape.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/session/NameWindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <cmath>

namespace tandle {

namespace {
int px(double value) { return static_cast<int>(std::lround(value)); }

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}
} // namespace

SettingsWindow::SettingsWindow(TandleApp& app, QWidget* parent) : QWidget(parent), m_app(app)
{
    setObjectName(QStringLiteral("SettingsWindow"));
    setWindowTitle(QStringLiteral("Settings"));
    setAutoFillBackground(true);

    Shape1 = new RectShape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setBorderColour(QColor(0x1e, 0x50, 0xb4));
    Shape2 = new RectShape(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setFillColour(QColor(0xe4, 0xee, 0xff));
    Shape2->setBorderColour(QColor(0x1e, 0x50, 0xb4));

    lblOwner = makeLabel(this, "lblOwner", {});
    lblapply = makeLabel(this, "lblapply", {});
    Label6 = makeLabel(this, "Label6",
                       QStringLiteral("These exercises can be used with any of the sixteen Zuzo Zidiz "
                                      "Adozi Voved.  You may choose which story is loaded when the "
                                      "software starts, and also whether or not the user can load "
                                      "other stories from the Blue Level.  Choose whether the rhyming "
                                      "words are spoken initially, on demand, or not at all."));
    Label4 = makeLabel(this, "Label4", QStringLiteral("Story loaded when software starts:"));
    combo_file = new QComboBox(this);
    combo_file->setObjectName(QStringLiteral("combo_file"));
    Label3 = makeLabel(this, "Label3", QStringLiteral("Hear rhyming words:"));
    auto* group = new QButtonGroup(this);
    const char* const options[] = {"Always", "Only on demand", "Never"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(options[i]), this);
        option->setObjectName(QStringLiteral("Option3D1%1").arg(i));
        group->addButton(option, i);
        Option3D1[static_cast<std::size_t>(i)] = option;
    }
    Check3D1 = new QCheckBox(QStringLiteral("User can load other stories"), this);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    cmdSave = new QPushButton(QStringLiteral("OK"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    Label1 = makeLabel(this, "Label1", QStringLiteral("Click here to save these settings."));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    Label2 = makeLabel(this, "Label2", QStringLiteral("Click here to cancel any changes you have made."));

    // Only the story list and the check box count as changes (the Hear options do not).
    connect(combo_file, &QComboBox::activated, this, [this] {
        if (!Loading)
            Altered = true;
    });
    connect(Check3D1, &QCheckBox::clicked, this, [this] {
        if (!Loading)
            Altered = true;
    });
    connect(cmdSave, &QPushButton::clicked, this, &SettingsWindow::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &SettingsWindow::cmdCancel_Click);
    buildMenus();
}

void SettingsWindow::buildMenus()
{
    auto* mnuFileHead = new QMenu(QStringLiteral("&File"), this);
    mnuFileHead->setObjectName(QStringLiteral("mnuFileHead"));
    mnuFileOpen = mnuFileHead->addAction(QStringLiteral("&Open"));
    mnuFileSave = mnuFileHead->addAction(QStringLiteral("&Save"));
    mnuFileSaveAs = mnuFileHead->addAction(QStringLiteral("Save &As..."));
    mnuFileHead->addSeparator();
    mnuExit = mnuFileHead->addAction(QStringLiteral("E&xit"));
    mnuFileOpen->setObjectName(QStringLiteral("mnuFileOpen"));
    mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
    mnuFileSaveAs->setObjectName(QStringLiteral("mnuFileSaveAs"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuFileOpen, &QAction::triggered, this, &SettingsWindow::mnuFileOpen_Click);
    connect(mnuFileSave, &QAction::triggered, this, &SettingsWindow::mnuFileSave_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &SettingsWindow::mnuFileSaveAs_Click);
    connect(mnuExit, &QAction::triggered, this, [this] {
        if (ShellWindow* shell = m_app.shell())
            shell->close(); // unsaved changes are dropped
    });

    auto* mnuHelpHead = new QMenu(QStringLiteral("&Help"), this);
    mnuHelpHead->setObjectName(QStringLiteral("mnuHelpHead"));
    QAction* contents = mnuHelpHead->addAction(QStringLiteral("&Contents"));
    QAction* search = mnuHelpHead->addAction(QStringLiteral("&Search for Help on..."));
    mnuHelpHead->addSeparator();
    QAction* about = mnuHelpHead->addAction(QStringLiteral("&About QO Story Books..."));
    connect(contents, &QAction::triggered, this, [this] { m_app.mnuHelpContents_Click(); });
    connect(search, &QAction::triggered, this, [this] { m_app.mnuHelpSearch_Click(); });
    connect(about, &QAction::triggered, this, [this] { m_app.ShowAboutBox(); });
    m_menus = {mnuFileHead, mnuHelpHead};
}

std::string SettingsWindow::editedFile() const
{
    const std::int16_t mode = m_app.state().GlobalSettings.NamesMode;
    if (mode == 3)
        return userSettingsFileName(EditedUser, 0);
    return kTeacherSettingsFile;
}

void SettingsWindow::loadInto(const std::string& file)
{
    AppState& st = m_app.state();
    auto loaded = LoadSettings(st.session.AppDir, file);
    if (!loaded)
        m_app.FatalError(loaded.failure().path, loaded.failure().kind);
    st.SettingsBuffer = loaded.value();
    st.Settings = st.SettingsBuffer;
}

void SettingsWindow::Form_Load()
{
    AppState& st = m_app.state();
    EditedUser = st.session.UserName == "Unknown" ? "Teacher" : st.session.UserName;
    Loading = true;
    Altered = false;
    LayoutSettingsForm();
    const std::int16_t mode = st.GlobalSettings.NamesMode;
    if (mode >= 0 && mode <= 2) {
        lblOwner->setText(QStringLiteral("Settings for Teacher"));
        lblapply->setText(QStringLiteral("These settings apply to everyone."));
        mnuFileOpen->setEnabled(false);
        mnuFileSaveAs->setEnabled(false);
        loadInto(kTeacherSettingsFile);
    } else if (mode == 3) {
        lblOwner->setText(QStringLiteral("Settings for ") + toQString(EditedUser));
        lblapply->setText(QStringLiteral("Individual settings are being used."));
        mnuFileOpen->setEnabled(true);
        mnuFileSaveAs->setEnabled(true);
        loadInto(userSettingsFileName(EditedUser, 0));
    }

    // The blue-level books of the data folder that the catalogue knows.
    QStringList files;
    if (const ReaderWindow* reader = m_app.reader()) {
        files = reader->filebox;
    } else if (const auto folder = resolvePath(PathJoin(st.session.DataDir, "DATA"))) {
        for (const QString& name : QDir(QFile::decodeName(folder->c_str())).entryList(QDir::Files, QDir::Name)) {
            if (name.endsWith(QStringLiteral(".DAT"), Qt::CaseInsensitive))
                files.append(name);
        }
    }
    combo_file->clear();
    StoryFiles.clear();
    for (const QString& file : files) {
        const std::string name = toCp1252(file);
        const std::string title = BookTitle(name);
        const double number = numericPrefix(title);
        if (title.empty() || number < kFirstBlueBook || number > kLastBlueBook)
            continue;
        StoryFiles.push_back(name);
        combo_file->addItem(toQString(title));
    }
    SettingsToForm();
    Loading = false;
}

void SettingsWindow::SettingsToForm()
{
    ExerciseSettings& s = m_app.state().Settings;
    const std::string start = trimBlanks(s.StartStory);
    s.StartStory = padRight(start, SettingsLayout::StartStorySize);
    int chosen = 0;
    for (std::size_t i = 0; i < StoryFiles.size(); ++i) {
        if (toUpper(start + ".DAT") == toUpper(StoryFiles[i]))
            chosen = static_cast<int>(i);
    }
    if (combo_file->count() > 0)
        combo_file->setCurrentIndex(chosen);
    Check3D1->setChecked((s.Options & kOptionNoOtherStories) == 0);
    const std::int32_t hear = s.Options & 6;
    Option3D1[hear == 0 ? 0 : hear == 2 ? 1 : 2]->setChecked(true);
}

void SettingsWindow::FormToSettings()
{
    ExerciseSettings& s = m_app.state().Settings;
    // With no book in the list there is nothing to choose: the start-up story stays.
    const int index = combo_file->currentIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < StoryFiles.size()) {
        const std::string& file = StoryFiles[static_cast<std::size_t>(index)];
        s.StartStory = padRight(file.substr(0, file.size() >= 4 ? file.size() - 4 : 0),
                                SettingsLayout::StartStorySize);
    }
    s.Options = 0;
    if (!Check3D1->isChecked())
        s.Options += kOptionNoOtherStories;
    if (Option3D1[1]->isChecked())
        s.Options += kOptionHearOnDemand;
    if (Option3D1[2]->isChecked())
        s.Options += kOptionHearNever;
}

void SettingsWindow::mnuFileOpen_Click()
{
    AppState& st = m_app.state();
    if (Altered &&
        !m_app.services().messages->askYesNo(
            "Changes not saved",
            "These settings have been altered but not saved.\r\n\r\nAre you sure want to open "
            "other settings, without saving these first?",
            MessageIcon::Exclamation))
        return;
    Altered = false;
    const std::string remembered = st.session.UserName;
    st.session.DialogMessage = "Open settings for...";
    NameWindow::ask(m_app);
    EditedUser = st.session.UserName;
    st.session.UserName = remembered;
    Loading = true;
    loadInto(userSettingsFileName(EditedUser, 0));
    lblOwner->setText(QStringLiteral("Settings for ") + toQString(EditedUser));
    SettingsToForm();
    Loading = false;
}

void SettingsWindow::mnuFileSave_Click()
{
    AppState& st = m_app.state();
    FormToSettings();
    st.SettingsBuffer = st.Settings;
    m_app.services().messages->setBusy(true);
    SaveSettings(st.session.AppDir, editedFile(), st.SettingsBuffer, 1, *m_app.services().messages);
    Altered = false;
    m_app.services().messages->setBusy(false);
}

void SettingsWindow::mnuFileSaveAs_Click()
{
    AppState& st = m_app.state();
    const std::string remembered = st.session.UserName;
    st.session.DialogMessage = "Save as settings for...";
    NameWindow::ask(m_app);
    EditedUser = st.session.UserName;
    st.session.UserName = remembered;
    FormToSettings();
    st.SettingsBuffer = st.Settings;
    SaveSettings(st.session.AppDir, userSettingsFileName(EditedUser, 0), st.SettingsBuffer, 1,
                 *m_app.services().messages);
    lblOwner->setText(QStringLiteral("Settings for \n") + toQString(EditedUser));
    Altered = false;
}

void SettingsWindow::cmdSave_Click()
{
    mnuFileSave_Click();
    closingSteps();
}

void SettingsWindow::cmdCancel_Click() { closingSteps(); }

void SettingsWindow::closingSteps()
{
    AppState& st = m_app.state();
    m_app.services().messages->setBusy(true);
    // The program goes on with the current user's own settings.
    const bool own = st.GlobalSettings.NamesMode == 3 && st.session.UserName != "Unknown";
    loadInto(own ? userSettingsFileName(st.session.UserName, 0) : std::string(kTeacherSettingsFile));
    st.session.SettingsOpen = false;
    m_app.closeSettings();
}

void SettingsWindow::LayoutSettingsForm()
{
    const Scales& sc = m_app.state().layout.scales;
    const Twips twips = Twips::forScreen(screen());
    auto place = [&](QWidget* w, double l, double t, double wd, double ht) {
        w->setGeometry(px(twips.toPixels(l * sc.ScaleX)), px(twips.toPixels(t * sc.ScaleY)),
                       px(twips.toPixels(wd * sc.ScaleX)), px(twips.toPixels(ht * sc.ScaleY)));
    };
    place(cmdSave, 1320, 240, 1095, 495);
    place(cmdCancel, 1320, 840, 1095, 495);
    place(Label1, 2880, 360, 3855, 375);
    place(Label2, 2880, 960, 5415, 375);
    place(Label6, 1320, 1680, 6855, 1455);
    place(Shape1, 1320, 3240, 6735, 2775);
    place(Shape2, 1320, 3240, 6735, 855);
    place(lblOwner, 1440, 3315, 6495, 330);
    place(lblapply, 1440, 3690, 6495, 330);
    place(Label4, 1560, 4440, 3495, 375);
    place(Label3, 5400, 4440, 2415, 375);
    for (int i = 0; i < 3; ++i)
        place(Option3D1[static_cast<std::size_t>(i)], 5520, 4800 + 330 * i, 2295, 330);
    place(Check3D1, 1560, 5520, 3255, 255 * 1.4);
    combo_file->setGeometry(px(twips.toPixels(1560 * sc.ScaleX)), px(twips.toPixels(4920 * sc.ScaleY)),
                            px(twips.toPixels(3135 * sc.ScaleX)), combo_file->sizeHint().height());
    Shape1->lower();
    Shape2->lower();

    const double size = std::max(1.0, 9.9 * sc.ScaleMin);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(size);
    QFont bold = font;
    bold.setBold(true);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(std::max(1.0, 12.0 * sc.ScaleMin));
    heading.setBold(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSave, cmdCancel, Label1, Label2, Label6, Label4,
                                                       Label3, combo_file})
        w->setFont(bold);
    for (QWidget* w : std::initializer_list<QWidget*>{Check3D1, Option3D1[0], Option3D1[1], Option3D1[2]})
        w->setFont(font);
    lblOwner->setFont(heading);
    lblapply->setFont(heading);
}

void SettingsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AppState& st = m_app.state();
    if (!st.layout.ScalesReady)
        return;
    ShellWindow* shell = m_app.shell();
    if (shell && !shell->filledScreen() && !st.layout.FreeResize)
        return;
    if (shell && shell->keepShape())
        return;
    const Twips twips = Twips::forScreen(screen());
    st.layout.scales = computeScales(twips.fromPixels(width()), twips.fromPixels(height()));
    LayoutSettingsForm();
}

} // namespace tandle
