/*
 * Before exec(), remembers the active window, or else the dialog parent's window, and reactivates
 * it afterwards.
 */
#include "ui/common/ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace tandle {

int runModal(QDialog& dialog)
{
    QPointer<QWidget> before = QApplication::activeWindow();
    if (!before && dialog.parentWidget())
        before = dialog.parentWidget()->window();
    const int result = dialog.exec();
    // Only when that window is still shown, not minimised, no other modal dialog is up, and it
    // does not already have the keyboard.
    if (before && before->isVisible() && !before->isMinimized() &&
        !QApplication::activeModalWidget() && QApplication::activeWindow() != before)
        before->activateWindow();
    return result;
}

} // namespace tandle
