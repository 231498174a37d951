#include "ui/storydata/StoryChooser.h"
#include "ui/common/ModalDialog.h"

#include "core/common/ByteText.h"
#include "core/common/FileLookup.h"
#include "core/common/NumericPrefix.h"
#include "core/storydata/BookCatalogue.h"
#include "platform/QtText.h"
#include "platform/Twips.h"
#include "ui/app/ShellWindow.h"
#include "ui/app/TandleApp.h"
#include "ui/pages/ButtonPictures.h"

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
int px(double value)
{
    return static_cast<int>(std::lround(value));
}
} // namespace

StoryChooser::StoryChooser(TandleApp& app, const StoryChooserRequest& request, QWidget* parent)
    : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("StoryChooser"));
    setWindowTitle(QStringLiteral("Tandle"));
    setModal(true);
    storyList = new QListWidget(this);
    storyList->setObjectName(QStringLiteral("storyList"));
    storyList->setAccessibleName(QStringLiteral("Stories"));
    okButton = new QPushButton(this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setToolTip(QStringLiteral("OK"));
    okButton->setAccessibleName(QStringLiteral("OK"));
    cancelButton = new QPushButton(this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setToolTip(QStringLiteral("Cancel"));
    cancelButton->setAccessibleName(QStringLiteral("Cancel"));
    okButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, &StoryChooser::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &StoryChooser::onCancelClicked);
    connect(storyList, &QListWidget::itemDoubleClicked, this, &StoryChooser::onOkClicked);
    placeOnScreen();
    listStories(request);
}

std::optional<std::string> StoryChooser::ask(TandleApp& app, const StoryChooserRequest& request)
{
    StoryChooser chooser(app, request, app.shell());
    runModal(chooser);
    return chooser.pickedFile();
}

void StoryChooser::placeOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 640, 480);
    const Twips twips = Twips::forScreen(screen);
    const double screenW = twips.fromPixels(area.width());
    const double screenH = twips.fromPixels(area.height());

    // Beside the shell's top-left corner, pulled back to fit its design size, and sized in
    // proportion to the screen.
    const QPoint shell = m_app.shell() ? m_app.shell()->geometry().topLeft() : QPoint(0, 0);
    double left = std::max(0.0, twips.fromPixels(shell.x()) + 1035);
    double top = std::max(0.0, twips.fromPixels(shell.y()) + 1140);
    if (left + 4770 > screenW)
        left = screenW - 4770;
    if (top + 3810 > screenH)
        top = screenH - 3810;
    const double width = static_cast<long long>(screenW * 4770) / 9600;
    const double height = static_cast<long long>(screenH * 3420) / 7200;
    setGeometry(px(twips.toPixels(std::max(0.0, left))), px(twips.toPixels(std::max(0.0, top))),
                px(twips.toPixels(width)), px(twips.toPixels(height)));

    const double x = width / 4770;
    const double y = height / 3420;
    const double scale = std::min(x, y);
    auto place = [&](QWidget* w, double l, double t, double wd, double ht) {
        w->setGeometry(px(twips.toPixels(l * x)), px(twips.toPixels(t * y)),
                       px(twips.toPixels(wd * scale)), px(twips.toPixels(ht * scale)));
    };
    place(storyList, 120, 75, 3540, 2850);
    place(cancelButton, 3780, 1800, 855, 855);
    place(okButton, 3780, 360, 855, 855);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(std::max(1.0, 12 * scale));
    storyList->setFont(font);
    const int icon = std::max(8, okButton->width() - 12);
    okButton->setIcon(QIcon(tickPicture(icon, devicePixelRatioF())));
    okButton->setIconSize(QSize(icon, icon));
    cancelButton->setIcon(QIcon(crossPicture(icon, devicePixelRatioF())));
    cancelButton->setIconSize(QSize(icon, icon));
}

void StoryChooser::listStories(const StoryChooserRequest& request)
{
    const int lower = request.firstBook;
    const int upper = request.lastBook;
    if (lower != 0)
        setWindowTitle(QStringLiteral("Choose a story"));

    QStringList names;
    if (const auto resolved = resolvePath(request.folder))
        names = QDir(QFile::decodeName(resolved->c_str())).entryList(QDir::Files, QDir::Name);
    const std::string extension = toUpper(request.extension);
    const std::string current = toLower(m_app.state().story.StoryCode);
    int select = -1;
    for (const QString& entry : names) {
        const std::string name = toCp1252(entry);
        if (!extension.empty() &&
            (name.size() < extension.size() ||
             toUpper(name.substr(name.size() - extension.size())) != extension))
            continue;
        std::string title = BookTitle(name);
        const double number = numericPrefix(name);
        if (lower != 0 && (number < lower || number > upper))
            title.clear();
        if (title.empty())
            continue;
        storyList->addItem(toQString(title));
        m_fileNames.push_back(name);
        if (!current.empty() && toLower(name).starts_with(current))
            select = storyList->count() - 1;
    }
    if (select >= 0)
        storyList->setCurrentRow(select);
}

void StoryChooser::onOkClicked()
{
    const int row = storyList->currentRow();
    if (row < 0 || !storyList->currentItem() || !storyList->currentItem()->isSelected()) {
        onCancelClicked();
        return;
    }
    m_picked = m_fileNames[static_cast<std::size_t>(row)];
    accept();
}

void StoryChooser::onCancelClicked()
{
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
        if (cancelButton->hasFocus())
            onCancelClicked();
        else if (storyList->hasFocus() || okButton->hasFocus())
            onOkClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tandle
