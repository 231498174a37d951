#include "ui/storydata/StoryChooser.h"

#include "core/common/ByteText.h"
#include "core/common/FileLookup.h"
#include "core/common/NumericPrefix.h"
#include "core/storydata/BookCatalogue.h"
#include "platform/QtText.h"
#include "platform/Twips.h"
#include "ui/app/TandleApp.h"
#include "ui/app/ShellWindow.h"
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
int px(double value) { return static_cast<int>(std::lround(value)); }
} // namespace

StoryChooser::StoryChooser(TandleApp& app, QWidget* parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("StoryChooser"));
    setWindowTitle(QStringLiteral("Tandle"));
    setModal(true);
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("list"));
    cmdYes = new QPushButton(this);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdYes->setToolTip(QStringLiteral("OK"));
    cmdNo = new QPushButton(this);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    cmdNo->setToolTip(QStringLiteral("Cancel"));
    cmdYes->setAutoDefault(false);
    cmdNo->setAutoDefault(false);
    connect(cmdYes, &QPushButton::clicked, this, &StoryChooser::cmdYes_Click);
    connect(cmdNo, &QPushButton::clicked, this, &StoryChooser::cmdNo_Click);
    connect(list, &QListWidget::itemDoubleClicked, this, &StoryChooser::cmdYes_Click);
}

void StoryChooser::ask(TandleApp& app)
{
    StoryChooser chooser(app, app.shell());
    chooser.Form_Load();
    chooser.exec();
}

void StoryChooser::Form_Load()
{
    SessionState& s = m_app.state().session;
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
    place(list, 120, 75, 3540, 2850);
    place(cmdNo, 3780, 1800, 855, 855);
    place(cmdYes, 3780, 360, 855, 855);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(std::max(1.0, 12 * scale));
    list->setFont(font);
    const int icon = std::max(8, cmdYes->width() - 12);
    cmdYes->setIcon(QIcon(tickPicture(icon)));
    cmdYes->setIconSize(QSize(icon, icon));
    cmdNo->setIcon(QIcon(crossPicture(icon)));
    cmdNo->setIconSize(QSize(icon, icon));

    int lower = 0;
    int upper = 0;
    const std::string request = s.DialogMessage;
    if (request.starts_with("RESTRICT") && request.size() >= 13) {
        lower = static_cast<int>(numericPrefix(request.substr(8, 2)));
        upper = static_cast<int>(numericPrefix(request.substr(11, 2)));
        setWindowTitle(QStringLiteral("Choose a story"));
    }

    const std::string folder = s.ChooserFolder;
    const std::string pattern = toUpper(s.ChooserPattern);
    s.DialogMessage.clear();
    s.ChooserFolder.clear();

    QStringList names;
    if (const auto resolved = resolvePath(folder))
        names = QDir(QFile::decodeName(resolved->c_str())).entryList(QDir::Files, QDir::Name);
    const std::string extension = pattern.size() > 1 ? pattern.substr(1) : std::string(); // "*.DAT"
    const std::string current = toLower(m_app.state().story.StoryCode);
    int select = -1;
    for (const QString& entry : names) {
        const std::string name = toCp1252(entry);
        if (!extension.empty() &&
            (name.size() < extension.size() || toUpper(name.substr(name.size() - extension.size())) != extension))
            continue;
        std::string title = BookTitle(name);
        const double number = numericPrefix(name);
        if (lower != 0 && (number < lower || number > upper))
            title.clear();
        if (title.empty())
            continue;
        list->addItem(toQString(title));
        m_fileNames.push_back(name);
        if (!current.empty() && toLower(name).starts_with(current))
            select = list->count() - 1;
    }
    if (select >= 0)
        list->setCurrentRow(select);
}

void StoryChooser::cmdYes_Click()
{
    const int row = list->currentRow();
    if (row < 0 || !list->currentItem() || !list->currentItem()->isSelected()) {
        cmdNo_Click();
        return;
    }
    SessionState& s = m_app.state().session;
    s.DialogMessage = toCp1252(list->item(row)->text());
    s.ChooserFolder = m_fileNames[static_cast<std::size_t>(row)];
    accept();
}

void StoryChooser::cmdNo_Click()
{
    m_app.state().session.DialogMessage.clear();
    m_app.state().session.ChooserFolder.clear();
    reject();
}

void StoryChooser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdNo_Click();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && list->hasFocus()) {
        cmdYes_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tandle
