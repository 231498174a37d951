#pragma once

// The teacher password window: up to 8 letters and digits, shown as stars.

#include "core/session/Password.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tandle {

class WindowHost;

class PasswordWindow final : public QDialog
{
    Q_OBJECT

public:
    PasswordWindow(WindowHost& app, QWidget* parent = nullptr);

    // Shows the window modally and judges the entry; closed without a button counts as wrong.
    static PasswordAnswer ask(WindowHost& app, QWidget* parent);

    PasswordAnswer answer() const { return m_answer; }

    void onOkClicked();
    void onCancelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape cancels wherever the keyboard is, as the cross does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_titleLabel = nullptr;
    QLabel* m_instructionLabel = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

    WindowHost& m_app;
    PasswordAnswer m_answer = PasswordAnswer::Wrong;
};

} // namespace tandle
