#include "ui/session/PasswordWindow.h"

#include "core/session/Password.h"
#include "platform/QtText.h"
#include "platform/Twips.h"
#include "ui/app/DesignLayout.h"
#include "ui/app/TandleApp.h"
#include "ui/pages/ButtonPictures.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace tandle {

PasswordWindow::PasswordWindow(TandleApp& app, QWidget* parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("PasswordWindow"));
    setWindowTitle(QStringLiteral("Password"));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("PASSWORD"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(QStringLiteral("       This is for teacher use only.       Please type the password, "
                                       "then hit ENTER or click on the green tick.  Use the cross to "
                                       "cancel.  Read the manual if you have forgotten the password!"),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(8);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // each shown as "*"
    Text1->installEventFilter(this);
    CmdOK = new QPushButton(this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdAbort = new QPushButton(this);
    CmdAbort->setObjectName(QStringLiteral("CmdAbort"));
    CmdOK->setAutoDefault(false);
    CmdAbort->setAutoDefault(false);
    connect(CmdOK, &QPushButton::clicked, this, &PasswordWindow::CmdOK_Click);
    connect(CmdAbort, &QPushButton::clicked, this, &PasswordWindow::CmdAbort_Click);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const Twips twips = Twips::forScreen(screen);
    placeDesignedWindow(*this, 5310, 4110, screen ? screen->size() : QSize(640, 480), twips);
    const DesignFactors f = designFactors(*this, 5310, 4110, twips);
    const QString arial = QStringLiteral("Arial");
    placeControl(*Label1, {240, 240, 4695, 855}, f, arial, 31.5);
    placeControl(*Label2, {240, 1320, 4695, 1695}, f, arial, 12);
    placeControl(*Text1, {1560, 3120, 2055, 675}, f, arial, 24);
    placeControl(*CmdOK, {480, 3120, 735, 735}, f, arial, 12, true);
    placeControl(*CmdAbort, {3960, 3120, 735, 735}, f, arial, 12, true);
    const int icon = std::max(8, CmdOK->width() - 8);
    CmdOK->setIcon(QIcon(tickPicture(icon)));
    CmdOK->setIconSize(QSize(icon, icon));
    CmdOK->setToolTip(QStringLiteral("OK"));
    CmdAbort->setIcon(QIcon(crossPicture(icon)));
    CmdAbort->setIconSize(QSize(icon, icon));
    CmdAbort->setToolTip(QStringLiteral("Cancel"));
    app.state().session.PasswordResult = kPasswordWrong;
}

std::int16_t PasswordWindow::ask(TandleApp& app, QWidget* parent)
{
    app.state().session.PasswordResult = kPasswordWrong;
    PasswordWindow window(app, parent);
    window.exec();
    return app.state().session.PasswordResult;
}

void PasswordWindow::CmdOK_Click()
{
    const std::string entry = toCp1252(Text1->text());
    m_app.state().session.PasswordResult =
        passwordResult(m_app.state().GlobalSettings.Password, entry);
    accept();
}

void PasswordWindow::CmdAbort_Click()
{
    m_app.state().session.PasswordResult = kPasswordCancelled;
    reject();
}

bool PasswordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            CmdOK_Click();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            CmdAbort_Click();
            return true;
        }
        const QString text = key->text();
        if (text.size() == 1 && text[0].isPrint()) {
            // Letters come out as capitals; digits pass; nothing else can be typed.
            const QChar c = text[0];
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
                Text1->insert(QString(c.toUpper()));
                return true;
            }
            const bool allowed = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                                 (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
            if (!allowed)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tandle
