#include "ui/app/SplashWindow.h"

#include "platform/QtText.h"
#include "platform/Twips.h"
#include "ui/app/DesignLayout.h"
#include "ui/app/TandleApp.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tandle {

SplashWindow::SplashWindow(TandleApp& app, QWidget* parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("SplashWindow"));
    setWindowTitle(QStringLiteral("Tandle"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#SplashWindow { background: #fff8dc; border: 3px solid #1e50b4; }"));

    Label1 = new QLabel(QStringLiteral("QO Story Books"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: #1e50b4;"));

    auto* credits = new QLabel(QStringLiteral("Tandle\nReading and rhyming with the blue level books"), this);
    credits->setObjectName(QStringLiteral("Label2"));
    credits->setAlignment(Qt::AlignCenter);
    credits->setWordWrap(true);

    auto* makers = new QLabel(QStringLiteral("Stories, pictures and sounds by the Tandle team"), this);
    makers->setObjectName(QStringLiteral("Label4"));
    makers->setAlignment(Qt::AlignCenter);
    makers->setWordWrap(true);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));

    CmdOK = new QPushButton(QStringLiteral("OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->hide();
    connect(CmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void SplashWindow::Form_Load()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const Twips twips = Twips::forScreen(screen);
    const QSize screenSize = screen ? screen->size() : QSize(640, 480);
    placeDesignedWindow(*this, 5310, 4110, screenSize, twips);
    layoutControls();
    Label3->setText(toQString(m_app.state().session.VersionText));
    CmdOK->setVisible(m_app.state().session.StartupDone != 0);
}

void SplashWindow::layoutControls()
{
    const DesignFactors f = designFactors(*this, 5310, 4110, Twips::forScreen(screen()));
    placeControl(*Label1, {240, 480, 4830, 900}, f, QStringLiteral("Times New Roman"), 31.5);
    placeControl(*findChild<QLabel*>(QStringLiteral("Label2")), {240, 1560, 4830, 900}, f,
                 QStringLiteral("Arial"), 12);
    placeControl(*findChild<QLabel*>(QStringLiteral("Label4")), {240, 2520, 4830, 600}, f,
                 QStringLiteral("Arial"), 9.75);
    placeControl(*Label3, {240, 3600, 3000, 300}, f, QStringLiteral("Arial"), 8.25);
    placeControl(*CmdOK, {3960, 3360, 1095, 495}, f, QStringLiteral("Arial"), 12);
}

} // namespace tandle
