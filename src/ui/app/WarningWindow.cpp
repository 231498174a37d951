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

WarningWindow::WarningWindow(TandleApp& app, QWidget* parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("WarningWindow"));
    setWindowTitle(QStringLiteral("QO Story Books Software"));
    setModal(true);

    const auto& session = app.state().session;
    Label1 = new QLabel(toQString(messageText(session.WarningKind, session.ColourBits)), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(420);

    Check3D1 = new QCheckBox(QStringLiteral("  Omit this warning in future."), this);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    Command1 = new QPushButton(QStringLiteral("Yes - proceed"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("No - quit"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Check3D1);
    layout->addLayout(buttons);

    connect(Check3D1, &QCheckBox::clicked, this, &WarningWindow::Check3D1_Click);
    connect(Command1, &QPushButton::clicked, this, &WarningWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &WarningWindow::Command2_Click);

    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

std::string WarningWindow::messageText(const std::string& kind, long colourBits)
{
    const std::string crlf = "\r\n";
    if (kind == "Colour") {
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

void WarningWindow::Check3D1_Click()
{
    m_changed = true;
    const std::int16_t value = Check3D1->isChecked() ? -1 : 0;
    auto& globals = m_app.state().GlobalSettings;
    if (m_app.state().session.WarningKind == "Colour")
        globals.OmitColourWarning = value;
    else
        globals.OmitFontWarning = value;
}

void WarningWindow::Command1_Click()
{
    if (m_changed) {
        SaveGlobalSettings(m_app.state().session.AppDir, m_app.state().GlobalSettings, 0,
                           *m_app.services().messages);
    }
    accept();
}

void WarningWindow::Command2_Click()
{
    // Ends the program at once: no shutdown steps, no log entry.
    done(QDialog::Rejected);
    m_app.services().endProgram(0);
}

} // namespace tandle
