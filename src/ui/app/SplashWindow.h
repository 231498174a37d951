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

    // Sizing and layout from the screen; in the About box (StartupDone non-zero) the OK
    // button shows. Start-up's own steps are the application's (TandleApp::start).
    void Form_Load();

    QLabel* Label1 = nullptr; // "QO Story Books"
    QLabel* Label3 = nullptr; // the version
    QPushButton* CmdOK = nullptr;

private:
    void layoutControls();

    TandleApp& m_app;
};

} // namespace tandle
