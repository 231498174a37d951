#include "ui/session/PasswordWindow.h"
#include "ui/common/ModalDialog.h"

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
    titleLabel = new QLabel(QStringLiteral("PASSWORD"), this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setAlignment(Qt::AlignCenter);
    instructionLabel = new QLabel(
        QStringLiteral("       This is for teacher use only.       Please type the password, "
                       "then hit ENTER or click on the green tick.  Use the cross to "
                       "cancel.  Read the manual if you have forgotten the password!"),
        this);
    instructionLabel->setObjectName(QStringLiteral("instructionLabel"));
    instructionLabel->setWordWrap(true);
    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setAccessibleName(QStringLiteral("Password"));
    passwordEdit->setMaxLength(8);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setStyleSheet(
        QStringLiteral("lineedit-password-character: 42;")); // each shown as "*"
    passwordEdit->installEventFilter(this);
    okButton = new QPushButton(this);
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton = new QPushButton(this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // A focused tick or cross answers to Enter as to Space.
    okButton->setAutoDefault(true);
    cancelButton->setAutoDefault(true);
    connect(okButton, &QPushButton::clicked, this, &PasswordWindow::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &PasswordWindow::onCancelClicked);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const Twips twips = Twips::forScreen(screen);
    placeDesignedWindow(*this, 5310, 4110, screen ? screen->size() : QSize(640, 480), twips);
    const DesignFactors f = designFactors(*this, 5310, 4110, twips);
    const QString arial = QStringLiteral("Arial");
    placeControl(*titleLabel, {240, 240, 4695, 855}, f, arial, 31.5);
    placeControl(*instructionLabel, {240, 1320, 4695, 1695}, f, arial, 12);
    placeControl(*passwordEdit, {1560, 3120, 2055, 675}, f, arial, 24);
    placeControl(*okButton, {480, 3120, 735, 735}, f, arial, 12, true);
    placeControl(*cancelButton, {3960, 3120, 735, 735}, f, arial, 12, true);
    const int icon = std::max(8, okButton->width() - 8);
    okButton->setIcon(QIcon(tickPicture(icon, devicePixelRatioF())));
    okButton->setIconSize(QSize(icon, icon));
    okButton->setToolTip(QStringLiteral("OK"));
    okButton->setAccessibleName(QStringLiteral("OK"));
    cancelButton->setIcon(QIcon(crossPicture(icon, devicePixelRatioF())));
    cancelButton->setIconSize(QSize(icon, icon));
    cancelButton->setToolTip(QStringLiteral("Cancel"));
    cancelButton->setAccessibleName(QStringLiteral("Cancel"));
}

PasswordAnswer PasswordWindow::ask(TandleApp& app, QWidget* parent)
{
    PasswordWindow window(app, parent);
    runModal(window);
    return window.answer();
}

void PasswordWindow::onOkClicked()
{
    const std::string entry = toCp1252(passwordEdit->text());
    m_answer = judgePassword(m_app.state().globals.Password, entry);
    accept();
}

void PasswordWindow::onCancelClicked()
{
    m_answer = PasswordAnswer::Cancelled;
    reject();
}

void PasswordWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        onCancelClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool PasswordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == passwordEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            onOkClicked();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            onCancelClicked();
            return true;
        }
        const QString text = key->text();
        if (text.size() == 1 && text[0].isPrint()) {
            // Letters come out as capitals; digits pass; nothing else can be typed.
            const QChar c = text[0];
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
                passwordEdit->insert(QString(c.toUpper()));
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
