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

    QLabel* messageLabel = nullptr;
    QPushButton* proceedButton = nullptr; // "Yes - proceed"
    QPushButton* quitButton = nullptr;    // "No - quit"
    QCheckBox* omitCheck = nullptr;       // "  Omit this warning in future."

    bool changed() const { return m_changed; }

private:
    void onOmitClicked();
    void onProceedClicked();
    void onQuitClicked();

    TandleApp& m_app;
    WarningKind m_kind = WarningKind::Colour;
    bool m_changed = false;
};

} // namespace tandle
