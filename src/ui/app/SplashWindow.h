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

private:
    void layOutControls();

    QLabel* m_titleLabel = nullptr; // "QO Story Books"
    QLabel* m_versionLabel = nullptr;
    QLabel* m_buildVersionLabel = nullptr; // "Tandle" and the build's version
    QPushButton* m_okButton = nullptr;

    TandleApp& m_app;
};

} // namespace tandle
