/*
 * A modal dialog that puts one start-up warning to the user, either too few colours or no "Arial",
 * and lets them go on or quit. The omit box writes straight into the shared global settings, so
 * the choice is in memory before anything is saved. Proceed saves those settings only if the box
 * was clicked, then accepts. Quit ends the program from inside the dialog, so no save happens on
 * that path.
 */
#include "ui/app/WarningWindow.h"

#include "core/session/GlobalSettings.h"
#include "platform/QtText.h"
#include "ui/app/TandleApp.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tandle {

WarningWindow::WarningWindow(TandleApp& app, WarningKind kind, QWidget* parent)
    : QDialog(parent), m_app(app), m_kind(kind)
{
    setObjectName(QStringLiteral("WarningWindow"));
    setWindowTitle(QStringLiteral("QO Story Books Software"));
    setModal(true);

    // Only the colour depth is read from the session; the font warning's text does not use it.
    const auto& session = app.state().session;
    m_messageLabel = new QLabel(toQString(messageText(kind, session.colourBits)), this);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setMinimumWidth(420);

    m_omitCheck = new QCheckBox(QStringLiteral("  Omit this warning in future."), this);
    m_omitCheck->setObjectName(QStringLiteral("omitCheck"));
    m_proceedButton = new QPushButton(QStringLiteral("Yes - proceed"), this);
    m_proceedButton->setObjectName(QStringLiteral("proceedButton"));
    m_quitButton = new QPushButton(QStringLiteral("No - quit"), this);
    m_quitButton->setObjectName(QStringLiteral("quitButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_proceedButton);
    buttons->addWidget(m_quitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_messageLabel);
    layout->addWidget(m_omitCheck);
    layout->addLayout(buttons);

    connect(m_omitCheck, &QCheckBox::clicked, this, &WarningWindow::onOmitClicked);
    connect(m_proceedButton, &QPushButton::clicked, this, &WarningWindow::onProceedClicked);
    connect(m_quitButton, &QPushButton::clicked, this, &WarningWindow::onQuitClicked);

    // Sized first so that rect() has its final size when the centre is worked out; with no primary
    // screen the dialog stays where Qt puts it.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

std::string WarningWindow::messageText(WarningKind kind, long colourBits)
{
    const std::string crlf = "\r\n";
    if (kind == WarningKind::Colour) {
        // The colour count is 2 to the power of the depth: 8 bits give 256 and 24 give 16777216. A
        // depth below 0, or of 31 and above, is reported as 0 colours instead of being shifted out
        // of range.
        const long colours = colourBits >= 0 && colourBits < 31 ? (1L << colourBits) : 0;
        return "The QO software includes colour illustrations which are designed for display on "
               "a screen showing at least 256 colours.  Your present Windows setup allows only " +
               std::to_string(colours) + " colours." + crlf + crlf +
               "You may proceed, but any colour pictures will be of poor quality, and on some "
               "systems the software may run very slowly." +
               crlf + crlf + "Do you want to proceed?";
    }
    return "This software needs the \"Arial\" font, normally supplied with Windows.  This font "
           "cannot be found.  Please install it." +
           crlf + crlf +
           "Without it, the software will try to use an alternative font, but the results are "
           "not guaranteed." +
           crlf + crlf + "Do you wish to proceed?";
}

void WarningWindow::onOmitClicked()
{
    // Set on any click, even one that leaves the box as it started, so Proceed will then save.
    m_changed = true;
    const bool omit = m_omitCheck->isChecked();
    auto& globals = m_app.state().globals;
    if (m_kind == WarningKind::Colour)
        globals.colourWarning = omit ? ColourWarning::OmittedWhileFewColours : ColourWarning::Shown;
    else
        globals.omitFontWarning = omit;
}

void WarningWindow::onProceedClicked()
{
    if (m_changed) {
        // The save asks for FailureReport::Quiet. Because Quit never saves, an omit choice is kept
        // for later runs only by proceeding.
        SaveGlobalSettings(m_app.state().session.appDir, m_app.state().globals, FailureReport::Quiet,
                           *m_app.services().messages);
    }
    accept();
}

void WarningWindow::onQuitClicked()
{
    // Ends the program at once: no shutdown steps, no log entry.
    done(QDialog::Rejected);
    // The dialog is finished as rejected before endProgram is called.
    m_app.services().endProgram(0);
}

} // namespace tandle
