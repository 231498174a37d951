#pragma once

// The start-up warning about too few colours or a missing "Arial", with the choice to go on
// or quit and to omit the warning in future.

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tandle {

class TandleApp;

class WarningWindow final : public QDialog
{
    Q_OBJECT

public:
    WarningWindow(TandleApp& app, QWidget* parent = nullptr);

    // The message for WarningKind "Colour" or "Font".
    static std::string messageText(const std::string& kind, long colourBits);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // "Yes - proceed"
    QPushButton* Command2 = nullptr; // "No - quit"
    QCheckBox* Check3D1 = nullptr;   // "  Omit this warning in future."

    bool changed() const { return m_changed; }

private:
    void Check3D1_Click();
    void Command1_Click();
    void Command2_Click();

    TandleApp& m_app;
    bool m_changed = false;
};

} // namespace tandle
