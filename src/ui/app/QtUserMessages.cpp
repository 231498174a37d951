/*
 * Shows message boxes and the busy pointer with Qt. Each box is run modally over the active
 * window, with the busy pointer lifted while it is up and put back after. m_busy tracks whether
 * the wait cursor is pushed.
 */
#include "ui/app/QtUserMessages.h"
#include "ui/common/ModalDialog.h"

#include "platform/QtText.h"

#include <QApplication>
#include <QMessageBox>

namespace tandle {

namespace {
// MessageIcon::None, and any value not listed, gives a box without an icon.
QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Messages are built with CR LF; a label wants plain line feeds.
QString messageText(const std::string& text)
{
    QString s = toQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}
} // namespace

void QtUserMessages::showMessage(const std::string& title, const std::string& text,
                                 MessageIcon icon)
{
    // The wait cursor would hide the pointer the user needs for the box, so it is lifted for the
    // box and the earlier state is restored afterwards.
    const bool wasBusy = m_busy;
    setBusy(false);
    QMessageBox box(qtIcon(icon), toQString(title), messageText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    runModal(box);
    setBusy(wasBusy);
}

bool QtUserMessages::askYesNo(const std::string& title, const std::string& text, MessageIcon icon)
{
    const bool wasBusy = m_busy;
    setBusy(false);
    QMessageBox box(qtIcon(icon), toQString(title), messageText(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    const bool yes = runModal(box) == QMessageBox::Yes;
    setBusy(wasBusy);
    return yes;
}

// Only a real change touches the cursor, so each setOverrideCursor is matched by exactly one
// restoreOverrideCursor; repeated calls with the same value do nothing.
void QtUserMessages::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace tandle
