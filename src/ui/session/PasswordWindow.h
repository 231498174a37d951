#pragma once

// The teacher password window: up to 8 letters and digits, shown as stars. The answer is
// left in PasswordResult: matched (-1), wrong (0) or cancelled (2).

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tandle {

class TandleApp;

class PasswordWindow final : public QDialog
{
    Q_OBJECT

public:
    PasswordWindow(TandleApp& app, QWidget* parent = nullptr);

    // Shows the window modally; returns PasswordResult.
    static std::int16_t ask(TandleApp& app, QWidget* parent);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdAbort = nullptr;

    void CmdOK_Click();
    void CmdAbort_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TandleApp& m_app;
};

} // namespace tandle
