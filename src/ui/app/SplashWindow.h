#pragma once

// The start-up window, shown again later as the About box.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tandle {

class TandleApp;

class SplashWindow final : public QDialog
{
    Q_OBJECT

public:
    explicit SplashWindow(TandleApp& app, QWidget* parent = nullptr);

    // Sizing and layout from the screen; once start-up is done (the About box) the OK
    // button shows. Start-up's own steps are the application's (TandleApp::start).
    void placeOnScreen();

    QLabel* titleLabel = nullptr; // "QO Story Books"
    QLabel* versionLabel = nullptr;
    QLabel* buildVersionLabel = nullptr; // "Tandle" and the build's version
    QPushButton* okButton = nullptr;

private:
    void layOutControls();

    TandleApp& m_app;
};

} // namespace tandle
