#include "ui/storydata/MissingDataDialog.h"

#include "core/common/ByteText.h"
#include "core/common/UserMessages.h"
#include "platform/QtText.h"
#include "ui/app/TandleApp.h"
#include "ui/app/ShellWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <initializer_list>

namespace tandle {

namespace {
std::string lines(std::initializer_list<std::string> parts)
{
    std::string text;
    bool first = true;
    for (const std::string& part : parts) {
        if (!first)
            text += "\r\n";
        text += part;
        first = false;
    }
    return text;
}
} // namespace

MissingDataDialog::MissingDataDialog(TandleApp& app, QWidget* parent)
    : QDialog(parent), m_app(app), m_request(app.state().session.DialogMessage)
{
    setObjectName(QStringLiteral("MissingDataDialog"));
    setWindowTitle(QStringLiteral("Tandle"));
    setModal(true);

    const auto& session = app.state().session;
    lblInstr = new QLabel(toQString(instructionText(m_request, session.DataDir)), this);
    lblInstr->setObjectName(QStringLiteral("lblInstr"));
    lblInstr->setWordWrap(true);
    lblInstr->setMinimumWidth(460);
    Text1 = new QLineEdit(toQString(session.DataDir), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    cmdAgain = new QPushButton(QStringLiteral("&Try again"), this);
    cmdAgain->setObjectName(QStringLiteral("cmdAgain"));
    cmdDetails = new QPushButton(QStringLiteral("&Details..."), this);
    cmdDetails->setObjectName(QStringLiteral("cmdDetails"));
    cmdQuit = new QPushButton(QStringLiteral("&Quit"), this);
    cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
    cmdAgain->setAutoDefault(false);
    cmdDetails->setAutoDefault(false);
    cmdQuit->setAutoDefault(false);

    if (m_request == "AGAIN") {
        cmdQuit->hide();
        cmdAgain->setText(QStringLiteral("&Yes"));
        cmdDetails->setText(QStringLiteral("&No"));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAgain);
    buttons->addWidget(cmdDetails);
    buttons->addWidget(cmdQuit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInstr);
    layout->addWidget(Text1);
    layout->addLayout(buttons);

    connect(cmdAgain, &QPushButton::clicked, this, &MissingDataDialog::cmdAgain_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &MissingDataDialog::cmdAgain_Click);
    connect(cmdDetails, &QPushButton::clicked, this, &MissingDataDialog::cmdDetails_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &MissingDataDialog::cmdQuit_Click);

    app.services().messages->setBusy(false);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QStringLiteral("ZR_VK_DINNU"));
}

void MissingDataDialog::ask(TandleApp& app)
{
    MissingDataDialog dialog(app, app.shell());
    dialog.exec();
}

std::string MissingDataDialog::instructionText(const std::string& request, const std::string& dataDir)
{
    if (request == "STARTUPBLUE") {
        return lines({"QO BLUE CD not found!", "",
                      "If you are running from CD, please insert the QO BLUE CD now, then click "
                      "on 'Try again'.",
                      "",
                      "If you have only recently inserted the CD, please wait a while before "
                      "clicking on 'Try again', because your computer may take some time to "
                      "recognise the new CD.",
                      "",
                      "If you are sure the QO BLUE CD is in the drive (you must use the CD drive "
                      "from which you installed it), or if you are not running from CD, please "
                      "click on 'Details'."});
    }
    if (request == "AGAIN") {
        return lines({"SUCCESS!", "",
                      "The file was found at the new data directory which you gave, namely", "",
                      dataDir, "",
                      "Do you want to save this change, and use this new directory PERMANENTLY "
                      "as the data directory?",
                      "", "(If you answer \"No\", the change will apply for this session only.)"});
    }
    return lines({"Data files needed by this application cannot be found.", "",
                  "If you are using a CD version, ensure that the correct CD is in the drive.", "",
                  "Correct the problem and click on \"Try again\", or click on \"Details...\" for "
                  "a full explanation."});
}

std::string MissingDataDialog::detailsText(const std::string& request, const std::string& dataDir,
                                   const std::string& appDir)
{
    if (request == "STARTUPBLUE") {
        return lines({"Various data files are missing.", "", "The expected location is",
                      toUpper(dataDir), "",
                      "One possibility is that network or CD drive letters have changed.  You "
                      "can type a new location in the box below then click on \"Try again\".  "
                      "If you are using a CD in drive E: then type",
                      "", "E:\\ZEB", "", "If this does not help, re-install the software."});
    }
    return lines({"The file that cannot be found is", toUpper(request), "",
                  "The expected location is the data directory", toUpper(dataDir),
                  "or the installation directory", toUpper(appDir), "(These may be the same.)", "",
                  "To try another location (for example if network or CD drive letters have been "
                  "altered), type it in the box below then click on \"Try again\".  If you are "
                  "using a CD in drive E: then the path should be E:\\ZEB"});
}

void MissingDataDialog::clearClipboard()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(QStringLiteral("OK"));
        clipboard->clear();
    }
}

void MissingDataDialog::cmdAgain_Click()
{
    auto& session = m_app.state().session;
    std::string answer;
    if (m_request == "AGAIN") {
        answer = "YES";
    } else {
        // The folder as typed, trimmed; it is upper-cased only where the system ignores case,
        // which this one does not, so the letters stay as typed.
        session.DataDir = trimBlanks(toCp1252(Text1->text()));
        answer = "AGAIN";
    }
    session.DialogMessage = answer;
    clearClipboard();
    accept();
}

void MissingDataDialog::cmdDetails_Click()
{
    auto& session = m_app.state().session;
    if (m_request == "AGAIN") {
        session.DialogMessage = "no";
        accept();
        clearClipboard();
        return;
    }
    Text1->show();
    cmdDetails->hide();
    lblInstr->setText(toQString(detailsText(m_request, session.DataDir, session.AppDir)));
    adjustSize();
}

void MissingDataDialog::cmdQuit_Click()
{
    clearClipboard();
    if (ShellWindow* shell = m_app.shell())
        shell->close();
    m_app.services().endProgram(0);
}

} // namespace tandle
