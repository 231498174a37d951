/*
 * A modal window asks for the teacher password and reports Ok, Wrong or Cancelled through answer.
 * Typing is filtered so that only capitals and digits go in, up to 8 of them, each shown as a
 * star. The tick and Enter judge the entry against the global password, keep the result and
 * accept. The cross and Escape record Cancelled and reject. Closing the window any other way
 * leaves the starting value, Wrong. ask builds the window, runs it and returns that answer.
 */
#include "ui/session/PasswordWindow.h"
#include "ui/common/ModalDialog.h"

#include "core/session/Password.h"
#include "platform/QtText.h"
#include "platform/Twips.h"
#include "ui/common/DesignLayout.h"
#include "ui/common/AppState.h"
#include "ui/common/WindowHost.h"
#include "ui/common/ButtonPictures.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace tandle {

PasswordWindow::PasswordWindow(WindowHost& app, QWidget* parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("PasswordWindow"));
    setWindowTitle(QStringLiteral("Password"));
    setModal(true);
    m_titleLabel = new QLabel(QStringLiteral("PASSWORD"), this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_instructionLabel = new QLabel(
        QStringLiteral("       This is for teacher use only.       Please type the password, "
                       "then hit ENTER or click on the green tick.  Use the cross to "
                       "cancel.  Read the manual if you have forgotten the password!"),
        this);
    m_instructionLabel->setObjectName(QStringLiteral("instructionLabel"));
    m_instructionLabel->setWordWrap(true);
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setAccessibleName(QStringLiteral("Password"));
    // The entry is limited to 8 characters; pasted or inserted text is subject to the same limit.
    m_passwordEdit->setMaxLength(8);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setStyleSheet(
        QStringLiteral("lineedit-password-character: 42;")); // each shown as "*"
    m_passwordEdit->installEventFilter(this);
    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // A focused tick or cross answers to Enter as to Space.
    m_okButton->setAutoDefault(true);
    m_cancelButton->setAutoDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &PasswordWindow::onOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &PasswordWindow::onCancelClicked);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const Twips twips = Twips::forScreen(screen);
    // The window uses the same 5310 by 4110 twip design as the name window. With no primary
    // screen, it is placed as if on a 640 by 480 screen.
    placeDesignedWindow(*this, 5310, 4110, screen ? screen->size() : QSize(640, 480), twips);
    const DesignFactors f = designFactors(*this, 5310, 4110, twips);
    const QString arial = QStringLiteral("Arial");
    placeControl(*m_titleLabel, {240, 240, 4695, 855}, f, arial, 31.5);
    placeControl(*m_instructionLabel, {240, 1320, 4695, 1695}, f, arial, 12);
    placeControl(*m_passwordEdit, {1560, 3120, 2055, 675}, f, arial, 24);
    placeControl(*m_okButton, {480, 3120, 735, 735}, f, arial, 12, true);
    placeControl(*m_cancelButton, {3960, 3120, 735, 735}, f, arial, 12, true);
    // One picture size, taken from the tick's width less 8 and never below 8, serves both buttons.
    const int icon = std::max(8, m_okButton->width() - 8);
    m_okButton->setIcon(QIcon(tickPicture(icon, devicePixelRatioF())));
    m_okButton->setIconSize(QSize(icon, icon));
    m_okButton->setToolTip(QStringLiteral("OK"));
    m_okButton->setAccessibleName(QStringLiteral("OK"));
    m_cancelButton->setIcon(QIcon(crossPicture(icon, devicePixelRatioF())));
    m_cancelButton->setIconSize(QSize(icon, icon));
    m_cancelButton->setToolTip(QStringLiteral("Cancel"));
    m_cancelButton->setAccessibleName(QStringLiteral("Cancel"));
}

PasswordAnswer PasswordWindow::ask(WindowHost& app, QWidget* parent)
{
    PasswordWindow window(app, parent);
    runModal(window);
    return window.answer();
}

void PasswordWindow::onOkClicked()
{
    // The text is turned into code page 1252 bytes before judging. Whatever judgePassword decides,
    // the window closes as accepted, so a wrong entry also ends it and the caller reacts to the
    // answer.
    const std::string entry = toCp1252(m_passwordEdit->text());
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
    if (watched == m_passwordEdit && event->type() == QEvent::KeyPress) {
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
        // Only keys that produce one printable character are filtered. Backspace, Delete and the
        // arrows carry no printable text and reach the field unchanged.
        if (text.size() == 1 && text[0].isPrint()) {
            // Letters come out as capitals; digits pass; nothing else can be typed.
            const QChar c = text[0];
            // A lowercase letter is swallowed and its capital inserted instead: typing "a" puts
            // "A" in the field.
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
                m_passwordEdit->insert(QString(c.toUpper()));
                return true;
            }
            const bool allowed = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                                 (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
            // Spaces, punctuation and letters outside A to Z are swallowed, so nothing appears for
            // them.
            if (!allowed)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tandle
