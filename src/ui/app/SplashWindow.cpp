/*
 * Builds the start-up and About window: the constructor makes the labels and a hidden OK button,
 * and placeOnScreen sizes the window from the primary screen, lays out the controls and fills in
 * the session's version. The OK button only shows once start-up is done, so the same window serves
 * as splash and About box. placeOnScreen must run after construction for anything to be placed.
 */
#include "ui/app/SplashWindow.h"

#include "core/common/Version.h"
#include "platform/QtText.h"
#include "platform/Twips.h"
#include "ui/common/DesignLayout.h"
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
    // Frameless, so the stylesheet's border, matched by the object name set above, is the window's
    // only edge.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(
        QStringLiteral("#SplashWindow { background: #fff8dc; border: 3px solid #1e50b4; }"));

    m_titleLabel = new QLabel(QStringLiteral("QO Story Books"), this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color: #1e50b4;"));

    auto* credits =
        new QLabel(QStringLiteral("Tandle\nReading and rhyming with the blue level books"), this);
    credits->setObjectName(QStringLiteral("creditsLabel"));
    credits->setAlignment(Qt::AlignCenter);
    credits->setWordWrap(true);

    auto* makers =
        new QLabel(QStringLiteral("Stories, pictures and sounds by the Tandle team"), this);
    makers->setObjectName(QStringLiteral("makersLabel"));
    makers->setAlignment(Qt::AlignCenter);
    makers->setWordWrap(true);

    m_versionLabel = new QLabel(this);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    // The build's own version beside the product's, so a technician can tell builds apart.
    m_buildVersionLabel =
        new QLabel(QStringLiteral("Tandle ") + QString::fromLatin1(kVersion), this);
    m_buildVersionLabel->setObjectName(QStringLiteral("buildVersionLabel"));

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    // Hidden here; placeOnScreen shows it only when the session's start-up is done.
    m_okButton->hide();
    // OK closes the dialog as accepted, ending runModal for the About box.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void SplashWindow::placeOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const Twips twips = Twips::forScreen(screen);
    // Without a primary screen a 640 by 480 screen is assumed, and the twips come from the null
    // screen as Twips::forScreen gives them.
    const QSize screenSize = screen ? screen->size() : QSize(640, 480);
    // The window's design size is 5310 by 4110 in the units of the control rectangles in
    // layOutControls.
    placeDesignedWindow(*this, 5310, 4110, screenSize, twips);
    layOutControls();
    // Read on each placing, so the About box shows the version text the session holds then.
    m_versionLabel->setText(toQString(m_app.state().session.versionText));
    m_okButton->setVisible(m_app.state().session.startupDone);
}

void SplashWindow::layOutControls()
{
    // The factors compare the window's present size with the same 5310 by 4110 design size, so
    // each control's rectangle and font scale with the window.
    const DesignFactors f = designFactors(*this, 5310, 4110, Twips::forScreen(screen()));
    placeControl(*m_titleLabel, {240, 480, 4830, 900}, f, QStringLiteral("Times New Roman"), 31.5);
    // The credits and makers labels have no members and are found by object name; renaming either
    // would make findChild return null here.
    placeControl(*findChild<QLabel*>(QStringLiteral("creditsLabel")), {240, 1560, 4830, 900}, f,
                 QStringLiteral("Arial"), 12);
    placeControl(*findChild<QLabel*>(QStringLiteral("makersLabel")), {240, 2520, 4830, 600}, f,
                 QStringLiteral("Arial"), 9.75);
    // The product's version, and the build's on the line under it.
    placeControl(*m_versionLabel, {240, 3330, 3000, 270}, f, QStringLiteral("Arial"), 8.25);
    placeControl(*m_buildVersionLabel, {240, 3600, 3000, 300}, f, QStringLiteral("Arial"), 8.25);
    // The OK button sits at the right, level with the two version lines.
    placeControl(*m_okButton, {3960, 3360, 1095, 495}, f, QStringLiteral("Arial"), 12);
}

} // namespace tandle
