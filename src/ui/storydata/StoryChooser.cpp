/*
 * A modal dialog that lists a folder's story files under their catalogue titles and reports which
 * file was chosen. The constructor builds the list and the tick and cross buttons, sizes them to
 * the screen in twips, and then fills the list. m_fileNames grows in step with the list rows, so a
 * row number maps back to its file. ask runs the dialog and returns m_picked. OK, a double-click
 * or Enter sets it; Cancel, Escape or OK with no selected row clears it.
 */
#include "ui/storydata/StoryChooser.h"
#include "ui/common/ModalDialog.h"

#include "core/common/ByteText.h"
#include "core/common/FileLookup.h"
#include "core/common/NumericPrefix.h"
#include "core/storydata/BookCatalogue.h"
#include "platform/QtText.h"
#include "platform/Twips.h"
#include "ui/common/ShellWindow.h"
#include "ui/common/AppState.h"
#include "ui/common/WindowHost.h"
#include "ui/common/ButtonPictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tandle {

namespace {
// Rounds to the nearest whole pixel, with halves going away from zero.
int px(double value)
{
    return static_cast<int>(std::lround(value));
}
} // namespace

StoryChooser::StoryChooser(WindowHost& app, const StoryChooserRequest& request, QWidget* parent)
    : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("StoryChooser"));
    setWindowTitle(QStringLiteral("Tandle"));
    setModal(true);
    m_storyList = new QListWidget(this);
    m_storyList->setObjectName(QStringLiteral("storyList"));
    m_storyList->setAccessibleName(QStringLiteral("Stories"));
    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setToolTip(QStringLiteral("OK"));
    m_okButton->setAccessibleName(QStringLiteral("OK"));
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setToolTip(QStringLiteral("Cancel"));
    m_cancelButton->setAccessibleName(QStringLiteral("Cancel"));
    // With auto-default off, no button catches Enter by itself, and keyPressEvent decides what
    // Enter does.
    m_okButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    connect(m_okButton, &QPushButton::clicked, this, &StoryChooser::onOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &StoryChooser::onCancelClicked);
    // A double-click on a story acts exactly like pressing OK.
    connect(m_storyList, &QListWidget::itemDoubleClicked, this, &StoryChooser::onOkClicked);
    placeOnScreen();
    listStories(request);
}

std::optional<std::string> StoryChooser::ask(WindowHost& app, const StoryChooserRequest& request)
{
    StoryChooser chooser(app, request, app.shell());
    // The chooser lives only inside this call, so its pick is copied out before it is destroyed.
    runModal(chooser);
    return chooser.pickedFile();
}

void StoryChooser::placeOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 640 by 480 area is assumed.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 640, 480);
    const Twips twips = Twips::forScreen(screen);
    const double screenW = twips.fromPixels(area.width());
    const double screenH = twips.fromPixels(area.height());

    // Beside the shell's top-left corner, pulled back to fit its design size, and sized in
    // proportion to the screen.
    const QPoint shell = m_app.shell() ? m_app.shell()->geometry().topLeft() : QPoint(0, 0);
    // The dialog is placed 1035 twips right of and 1140 twips below the shell's corner, never
    // below 0. It is then pulled back so a 4770 by 3810 box fits on screen.
    double left = std::max(0.0, twips.fromPixels(shell.x()) + 1035);
    double top = std::max(0.0, twips.fromPixels(shell.y()) + 1140);
    if (left + 4770 > screenW)
        left = screenW - 4770;
    if (top + 3810 > screenH)
        top = screenH - 3810;
    // The size is proportional to the screen and truncated to whole twips. For example, a screen
    // 19200 twips wide gives 19200*4770/9600 = 9540.
    const double width = static_cast<long long>(screenW * 4770) / 9600;
    const double height = static_cast<long long>(screenH * 3420) / 7200;
    // left or top goes negative when the screen is smaller than the design box, so it is clamped
    // to 0 again here.
    setGeometry(px(twips.toPixels(std::max(0.0, left))), px(twips.toPixels(std::max(0.0, top))),
                px(twips.toPixels(width)), px(twips.toPixels(height)));

    // Positions scale by each axis separately, while sizes use the smaller factor, so the buttons
    // stay square. For example, width 9540 and height 3420 give x 2.0, y 1.0 and scale 1.0.
    const double x = width / 4770;
    const double y = height / 3420;
    const double scale = std::min(x, y);
    auto place = [&](QWidget* w, double l, double t, double wd, double ht) {
        w->setGeometry(px(twips.toPixels(l * x)), px(twips.toPixels(t * y)),
                       px(twips.toPixels(wd * scale)), px(twips.toPixels(ht * scale)));
    };
    place(m_storyList, 120, 75, 3540, 2850);
    place(m_cancelButton, 3780, 1800, 855, 855);
    place(m_okButton, 3780, 360, 855, 855);
    QFont font(QStringLiteral("Arial"));
    // The list's 12-point font shrinks with the scale, but never below 1 point.
    font.setPointSizeF(std::max(1.0, 12 * scale));
    m_storyList->setFont(font);
    // Each icon is 12 pixels narrower than the button, with a minimum of 8, and is drawn at the
    // device pixel ratio.
    const int icon = std::max(8, m_okButton->width() - 12);
    m_okButton->setIcon(QIcon(tickPicture(icon, devicePixelRatioF())));
    m_okButton->setIconSize(QSize(icon, icon));
    m_cancelButton->setIcon(QIcon(crossPicture(icon, devicePixelRatioF())));
    m_cancelButton->setIconSize(QSize(icon, icon));
}

void StoryChooser::listStories(const StoryChooserRequest& request)
{
    const int lower = request.firstBook;
    const int upper = request.lastBook;
    // Only a request with a book range changes the window title.
    if (lower != 0)
        setWindowTitle(QStringLiteral("Choose a story"));

    QStringList names;
    // When the folder cannot be resolved, no names are read and the list stays empty.
    if (const auto resolved = resolvePath(request.folder))
        names = QDir(QFile::decodeName(resolved->c_str())).entryList(QDir::Files, QDir::Name);
    const std::string extension = toUpper(request.extension);
    const std::string current = toLower(m_app.state().story.StoryCode);
    int select = -1;
    for (const QString& entry : names) {
        const std::string name = toCp1252(entry);
        // The extension is compared case-insensitively against the end of the name. An empty
        // extension accepts every file.
        if (!extension.empty() &&
            (name.size() < extension.size() ||
             toUpper(name.substr(name.size() - extension.size())) != extension))
            continue;
        std::string title = BookTitle(name);
        const double number = numericPrefix(name);
        // With a range set, a file numbered outside it loses its title and is skipped, just like a
        // file the catalogue has no title for. For example, with 33 to 48, 49kite.DAT is left out.
        if (lower != 0 && (number < lower || number > upper))
            title.clear();
        if (title.empty())
            continue;
        m_storyList->addItem(toQString(title));
        m_fileNames.push_back(name);
        // The row of the last file whose lower-cased name starts with the current story code is
        // selected. For example, the code 33duck preselects 33duck.DAT.
        if (!current.empty() && toLower(name).starts_with(current))
            select = m_storyList->count() - 1;
    }
    if (select >= 0)
        m_storyList->setCurrentRow(select);
}

void StoryChooser::onOkClicked()
{
    const int row = m_storyList->currentRow();
    // OK with no current row, or with a current item that is not selected, counts as a cancel.
    if (row < 0 || !m_storyList->currentItem() || !m_storyList->currentItem()->isSelected()) {
        onCancelClicked();
        return;
    }
    // The row is a valid index into m_fileNames because every addItem was paired with a push_back.
    m_picked = m_fileNames[static_cast<std::size_t>(row)];
    accept();
}

void StoryChooser::onCancelClicked()
{
    // Clearing the pick makes ask return nothing even if OK was pressed earlier.
    m_picked.reset();
    reject();
}

void StoryChooser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        onCancelClicked();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter on the list or the tick takes the story; on the cross it cancels.
        if (m_cancelButton->hasFocus())
            onCancelClicked();
        else if (m_storyList->hasFocus() || m_okButton->hasFocus())
            onOkClicked();
        return;
    }
    // Keys other than Escape, Return and Enter keep the dialog's default handling.
    QDialog::keyPressEvent(event);
}

} // namespace tandle
