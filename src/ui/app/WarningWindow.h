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

enum class WarningKind { Colour, Font };

class WarningWindow final : public QDialog
{
    Q_OBJECT

public:
    WarningWindow(TandleApp& app, WarningKind kind, QWidget* parent = nullptr);

    // The message; colourBits is the display's colour depth.
    static std::string messageText(WarningKind kind, long colourBits);

    bool changed() const { return m_changed; }

private:
    void onOmitClicked();
    void onProceedClicked();
    void onQuitClicked();

    QLabel* m_messageLabel = nullptr;
    QPushButton* m_proceedButton = nullptr; // "Yes - proceed"
    QPushButton* m_quitButton = nullptr;    // "No - quit"
    QCheckBox* m_omitCheck = nullptr;       // "  Omit this warning in future."

    TandleApp& m_app;
    WarningKind m_kind = WarningKind::Colour;
    bool m_changed = false;
};

} // namespace tandle
