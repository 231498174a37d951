/*
 * Lets a child pick a name from the users file in a modal dialog, and hands the name back only
 * once it has passed its checks. The constructor builds the controls, places them from a design
 * measured in twips and fills the list; ask runs the window and reads chosenName after it closes.
 * The tick, a double-click and Enter all lead to onOkClicked, which may refuse the name, ask the
 * teacher password, or record the name and accept. At start-up, F3 or Escape closes the shell and
 * ends the program instead of giving a name.
 */
#include "ui/session/NameWindow.h"
#include "ui/common/ModalDialog.h"

#include "core/common/UserMessages.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/session/UserNames.h"
#include "platform/QtText.h"
#include "platform/Twips.h"
#include "ui/common/DesignLayout.h"
#include "ui/common/ShellWindow.h"
#include "ui/common/AppState.h"
#include "ui/common/WindowHost.h"
#include "ui/common/ButtonPictures.h"
#include "ui/session/PasswordWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace tandle {

// The list and the tick both send their keys through this window's filter, because a focused list
// or button would otherwise take Enter and F3 itself. placeOnScreen runs before listNames because
// the tick's picture is sized from the button's placed width.
NameWindow::NameWindow(WindowHost& app, Purpose purpose, QWidget* parent)
    : QDialog(parent), m_app(app), m_purpose(purpose)
{
    setObjectName(QStringLiteral("NameWindow"));
    setWindowTitle(QStringLiteral("Tandle"));
    setModal(true);
    m_promptLabel = new QLabel(this);
    m_promptLabel->setObjectName(QStringLiteral("promptLabel"));
    m_promptLabel->setWordWrap(true);
    m_nameList = new QListWidget(this);
    m_nameList->setObjectName(QStringLiteral("nameList"));
    m_nameList->setAccessibleName(QStringLiteral("Names"));
    m_nameList->installEventFilter(this);
    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setToolTip(QStringLiteral("OK"));
    m_okButton->setAccessibleName(QStringLiteral("OK"));
    // With no default button, Enter does nothing by itself. The window's own handlers act on Enter
    // only while the tick shows, so Enter with no name selected does nothing.
    m_okButton->setAutoDefault(false);
    m_okButton->installEventFilter(this);
    m_exitHint = new QLabel(QStringLiteral("F3 to exit"), this);
    m_exitHint->setObjectName(QStringLiteral("exitHint"));
    // The tick shows once a name is really selected (a list that merely has focus has a
    // current row but no selection).
    connect(m_nameList, &QListWidget::itemSelectionChanged, m_okButton,
            [this] { m_okButton->setVisible(!m_nameList->selectedItems().isEmpty()); });
    // A double-click selects its row first, so onOkClicked finds a selection just as it would
    // after the tick.
    connect(m_nameList, &QListWidget::itemDoubleClicked, this, &NameWindow::onOkClicked);
    connect(m_okButton, &QPushButton::clicked, this, &NameWindow::onOkClicked);
    placeOnScreen();
    listNames();
}

std::optional<std::string> NameWindow::ask(WindowHost& app, Purpose purpose)
{
    // The window has no parent. chosenName stays empty when the window is rejected, closed by its
    // close box or left with an exit key.
    NameWindow window(app, purpose, nullptr);
    runModal(window);
    return window.chosenName();
}

void NameWindow::placeOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const Twips twips = Twips::forScreen(screen);
    placeDesignedWindow(*this, 5310, 4110, screen ? screen->size() : QSize(640, 480), twips);
    const DesignFactors f = designFactors(*this, 5310, 4110, twips);
    const QString arial = QStringLiteral("Arial");
    placeControl(*m_promptLabel, {240, 480, 1395, 1455}, f, arial, 18);
    placeControl(*m_nameList, {1800, 120, 3255, 3735}, f, arial, 18);
    placeControl(*m_okButton, {540, 2520, 735, 735}, f, arial, 12, true);
    placeControl(*m_exitHint, {180, 3600, 1455, 255}, f, QStringLiteral("MS Sans Serif"), 8.25);
    // The tick fills the button less a 4-pixel margin on each side, with a floor of 8: a 49-pixel
    // button gets a 41-pixel tick.
    const int icon = std::max(8, m_okButton->width() - 8);
    m_okButton->setIcon(QIcon(tickPicture(icon, devicePixelRatioF())));
    m_okButton->setIconSize(QSize(icon, icon));
}

void NameWindow::listNames()
{
    switch (m_purpose) {
    case Purpose::Startup:
        m_promptLabel->setText(QStringLiteral("What\nis your name?"));
        break;
    case Purpose::OpenSettings:
        m_promptLabel->setText(QStringLiteral("Open settings for..."));
        break;
    case Purpose::SaveSettingsAs:
        m_promptLabel->setText(QStringLiteral("Save as settings for..."));
        break;
    }
    m_exitHint->setVisible(m_purpose == Purpose::Startup);
    m_nameList->setAccessibleDescription(m_promptLabel->text().simplified());
    m_okButton->hide();

    // Element 0 of the loaded list is the count, so the rows start from element 1. List row r is
    // therefore m_names[r + 1].
    auto names = LoadUserNames(m_app.state().session.appDir);
    if (!names)
        m_app.fatalError(names.failure().path, names.failure().kind);
    m_names = names.value();
    for (std::size_t i = 1; i < m_names.size(); ++i)
        m_nameList->addItem(toQString(m_names[i]));
    // No row starts out selected, so the tick stays hidden until the child picks a name.
    m_nameList->clearSelection();
    m_okButton->hide();
}

void NameWindow::onOkClicked()
{
    const QList<QListWidgetItem*> selected = m_nameList->selectedItems();
    // With names {"2", "Ann", "Ben"}, choosing row 1 gives element 2, "Ben". No selection gives
    // -1, and a row past the end also returns without closing.
    const int row = selected.isEmpty() ? -1 : m_nameList->row(selected.front());
    if (row < 0 || static_cast<std::size_t>(row) + 1 >= m_names.size())
        return;
    const std::string& name = m_names[static_cast<std::size_t>(row) + 1];
    // A name whose own settings file would be one of the program's files, or another child's,
    // never gets it: the file is not loaded or saved as this child's settings.
    if (m_purpose != Purpose::Startup || individualSettings(m_app.state().globals)) {
        // The other names are passed without the count element; the refusal text is shown to the
        // teacher as given.
        const std::vector<std::string> others(m_names.begin() + 1, m_names.end());
        if (const auto refusal = settingsFileRefusal(name, others, 0)) {
            m_app.services().messages->showMessage(
                "Tandle",
                "This name can't have settings of its own: " + *refusal +
                    ".\r\n\r\nPlease ask the teacher to change the name with tandle-admin.",
                MessageIcon::Exclamation);
            return;
        }
    }
    // A wrong password or a cancel leaves the window open on the list, so the child can choose
    // again.
    if (m_purpose == Purpose::Startup && nameNeedsPassword(m_app.state().globals, name)) {
        const PasswordAnswer answer = PasswordWindow::ask(m_app, this);
        if (answer == PasswordAnswer::Cancelled)
            return;
        if (answer == PasswordAnswer::Wrong) {
            m_app.services().messages->showMessage("Password", "Wrong password",
                                                   MessageIcon::Exclamation);
            return;
        }
    }
    // The name is recorded before accept, so ask can read it once the modal run ends.
    m_chosen = name;
    accept();
}

bool NameWindow::exitKey(int key)
{
    // Any other key, and any key outside start-up, goes on to the normal handling.
    if (m_purpose != Purpose::Startup || (key != Qt::Key_F3 && key != Qt::Key_Escape))
        return false;
    // Ends the program from the name window: the shell's shutdown runs, then the end.
    done(QDialog::Rejected);
    if (ShellWindow* shell = m_app.shell())
        shell->close();
    m_app.services().endProgram(0);
    return true;
}

void NameWindow::keyPressEvent(QKeyEvent* event)
{
    if (exitKey(event->key()))
        return;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        m_okButton->isVisible()) {
        onOkClicked();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // At start-up only the exit keys close this window; for the settings it is left
        // without a name, as with its close box.
        if (m_purpose != Purpose::Startup)
            reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool NameWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the list or button from handling the key as well. Keys other than
    // these, such as the arrows, still reach the list.
    if ((watched == m_nameList || watched == m_okButton) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (exitKey(key->key()))
            return true;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            m_okButton->isVisible()) {
            onOkClicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tandle
