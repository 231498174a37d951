#include "ui/session/NameWindow.h"

#include "core/common/UserMessages.h"
#include "core/session/Password.h"
#include "core/session/UserNames.h"
#include "platform/QtText.h"
#include "platform/Twips.h"
#include "ui/app/DesignLayout.h"
#include "ui/app/TandleApp.h"
#include "ui/app/ShellWindow.h"
#include "ui/pages/ButtonPictures.h"
#include "ui/session/PasswordWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace tandle {

NameWindow::NameWindow(TandleApp& app, QWidget* parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("NameWindow"));
    setWindowTitle(QStringLiteral("Tandle"));
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    listnames = new QListWidget(this);
    listnames->setObjectName(QStringLiteral("listnames"));
    listnames->installEventFilter(this);
    CmdOK = new QPushButton(this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setToolTip(QStringLiteral("OK"));
    CmdOK->setAutoDefault(false);
    CmdOK->installEventFilter(this);
    Label2 = new QLabel(QStringLiteral("F3 to exit"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The tick shows once a name is really selected (a list that merely has focus has a
    // current row but no selection).
    connect(listnames, &QListWidget::itemSelectionChanged, CmdOK,
            [this] { CmdOK->setVisible(!listnames->selectedItems().isEmpty()); });
    connect(listnames, &QListWidget::itemDoubleClicked, this, &NameWindow::CmdOK_Click);
    connect(CmdOK, &QPushButton::clicked, this, &NameWindow::CmdOK_Click);
}

std::string NameWindow::startupPrompt() { return "What\r\nis your name?"; }

void NameWindow::ask(TandleApp& app)
{
    NameWindow window(app, nullptr);
    window.Form_Load();
    window.exec();
}

void NameWindow::Form_Load()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const Twips twips = Twips::forScreen(screen);
    placeDesignedWindow(*this, 5310, 4110, screen ? screen->size() : QSize(640, 480), twips);
    const DesignFactors f = designFactors(*this, 5310, 4110, twips);
    const QString arial = QStringLiteral("Arial");
    placeControl(*Label1, {240, 480, 1395, 1455}, f, arial, 18);
    placeControl(*listnames, {1800, 120, 3255, 3735}, f, arial, 18);
    placeControl(*CmdOK, {540, 2520, 735, 735}, f, arial, 12, true);
    placeControl(*Label2, {180, 3600, 1455, 255}, f, QStringLiteral("MS Sans Serif"), 8.25);
    const int icon = std::max(8, CmdOK->width() - 8);
    CmdOK->setIcon(QIcon(tickPicture(icon)));
    CmdOK->setIconSize(QSize(icon, icon));

    const std::string& prompt = m_app.state().session.DialogMessage;
    QString caption = toQString(prompt);
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Label1->setText(caption);
    Label2->setVisible(prompt == startupPrompt());
    CmdOK->hide();

    auto names = LoadUserNames(m_app.state().session.AppDir);
    if (!names)
        m_app.FatalError(names.failure().path, names.failure().kind);
    m_names = names.value();
    for (std::size_t i = 1; i < m_names.size(); ++i)
        listnames->addItem(toQString(m_names[i]));
    listnames->clearSelection();
    CmdOK->hide();
}

void NameWindow::CmdOK_Click()
{
    const QList<QListWidgetItem*> selected = listnames->selectedItems();
    const int row = selected.isEmpty() ? -1 : listnames->row(selected.front());
    if (row < 0 || static_cast<std::size_t>(row) + 1 >= m_names.size())
        return;
    AppState& st = m_app.state();
    st.session.UserName = m_names[static_cast<std::size_t>(row) + 1];
    if (Label2->isVisible() && nameNeedsPassword(st.GlobalSettings, st.session.UserName)) {
        const std::int16_t result = PasswordWindow::ask(m_app, this);
        if (result == kPasswordCancelled)
            return;
        if (result == kPasswordWrong) {
            m_app.services().messages->showMessage("Password", "Wrong password",
                                                    MessageIcon::Exclamation);
            return;
        }
    }
    accept();
}

bool NameWindow::exitKey(int key)
{
    if (!Label2->isVisible() || (key != Qt::Key_F3 && key != Qt::Key_Escape))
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
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && CmdOK->isVisible()) {
        CmdOK_Click();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return; // only the exit keys close this window
    QDialog::keyPressEvent(event);
}

bool NameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == listnames || watched == CmdOK) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (exitKey(key->key()))
            return true;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && CmdOK->isVisible()) {
            CmdOK_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tandle
