#include "ui/storydata/MissingDataDialog.h"
#include "ui/common/ModalDialog.h"

#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/common/UserMessages.h"
#include "core/session/GlobalSettings.h"
#include "platform/QtText.h"
#include "ui/common/ShellWindow.h"
#include "ui/common/AppState.h"
#include "ui/common/WindowHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QFile>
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

// The keep question for a folder the settings file can't hold: the name as the system has
// it, not as the code page would garble it, and why it is for this session only.
QString notKeptText(const std::string& folder, FolderStored why)
{
    return toQString(lines({"SUCCESS!", "",
                            "The file was found at the new data directory which you gave, namely",
                            "", ""})) +
           QFile::decodeName(folder.c_str()) +
           toQString(lines({"", "", folderNotKeptReason(why), "",
                            "It will be the data directory for this session only."}));
}
} // namespace

MissingDataDialog::MissingDataDialog(WindowHost& app, MissingDataRequest request, QWidget* parent)
    : QDialog(parent), m_app(app), m_request(std::move(request))
{
    setObjectName(QStringLiteral("MissingDataDialog"));
    setWindowTitle(QStringLiteral("Tandle"));
    setModal(true);

    m_answer.choice = MissingDataChoice::Closed;
    m_answer.dataDir = m_request.dataDir;
    const FolderStored fits = m_request.question == MissingDataQuestion::KeepNewFolder
                                  ? dataFolderFits(m_request.dataDir, app.state().session.appDir)
                                  : FolderStored::Stored;
    m_folderCanBeKept = fits == FolderStored::Stored;
    instructionLabel = new QLabel(m_folderCanBeKept ? toQString(instructionText(m_request))
                                                    : notKeptText(m_request.dataDir, fits),
                                  this);
    instructionLabel->setObjectName(QStringLiteral("instructionLabel"));
    instructionLabel->setWordWrap(true);
    instructionLabel->setMinimumWidth(460);
    folderEdit = new QLineEdit(QFile::decodeName(m_request.dataDir.c_str()), this);
    folderEdit->setObjectName(QStringLiteral("folderEdit"));
    folderEdit->setAccessibleName(QStringLiteral("Data folder"));
    folderEdit->hide();
    tryAgainButton = new QPushButton(QStringLiteral("&Try again"), this);
    tryAgainButton->setObjectName(QStringLiteral("tryAgainButton"));
    detailsButton = new QPushButton(QStringLiteral("&Details..."), this);
    detailsButton->setObjectName(QStringLiteral("detailsButton"));
    quitButton = new QPushButton(QStringLiteral("&Quit"), this);
    quitButton->setObjectName(QStringLiteral("quitButton"));
    tryAgainButton->setAutoDefault(false);
    detailsButton->setAutoDefault(false);
    quitButton->setAutoDefault(false);

    if (m_request.question == MissingDataQuestion::KeepNewFolder) {
        quitButton->hide();
        tryAgainButton->setText(QStringLiteral("&Yes"));
        detailsButton->setText(QStringLiteral("&No"));
        if (!m_folderCanBeKept) {
            tryAgainButton->setText(QStringLiteral("&OK"));
            tryAgainButton->setDefault(true); // the one answer: Enter gives it
            detailsButton->hide();
        }
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tryAgainButton);
    buttons->addWidget(detailsButton);
    buttons->addWidget(quitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instructionLabel);
    layout->addWidget(folderEdit);
    layout->addLayout(buttons);

    connect(tryAgainButton, &QPushButton::clicked, this, &MissingDataDialog::onTryAgainClicked);
    connect(folderEdit, &QLineEdit::returnPressed, this, &MissingDataDialog::onTryAgainClicked);
    connect(detailsButton, &QPushButton::clicked, this, &MissingDataDialog::onDetailsClicked);
    connect(quitButton, &QPushButton::clicked, this, &MissingDataDialog::onQuitClicked);

    app.services().messages->setBusy(false);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QStringLiteral("ZR_VK_DINNU"));
}

MissingDataAnswer MissingDataDialog::ask(WindowHost& app, const MissingDataRequest& request)
{
    MissingDataDialog dialog(app, request, app.shell());
    runModal(dialog);
    return dialog.answer();
}

std::string MissingDataDialog::instructionText(const MissingDataRequest& request)
{
    if (request.question == MissingDataQuestion::StartupStories) {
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
    if (request.question == MissingDataQuestion::KeepNewFolder) {
        return lines({"SUCCESS!", "",
                      "The file was found at the new data directory which you gave, namely", "",
                      pathToCp1252(request.dataDir), "",
                      "Do you want to save this change, and use this new directory PERMANENTLY "
                      "as the data directory?",
                      "", "(If you answer \"No\", the change will apply for this session only.)"});
    }
    return lines({"Data files needed by this application cannot be found.", "",
                  "If you are using a CD version, ensure that the correct CD is in the drive.", "",
                  "Correct the problem and click on \"Try again\", or click on \"Details...\" for "
                  "a full explanation."});
}

std::string MissingDataDialog::detailsText(const MissingDataRequest& request,
                                           const std::string& appDir)
{
    if (request.question == MissingDataQuestion::StartupStories) {
        return lines({"Various data files are missing.", "", "The expected location is",
                      toUpper(pathToCp1252(request.dataDir)), "",
                      "One possibility is that network or CD drive letters have changed.  You "
                      "can type a new location in the box below then click on \"Try again\".  "
                      "If you are using a CD in drive E: then type",
                      "", "E:\\ZEB", "", "If this does not help, re-install the software."});
    }
    return lines({"The file that cannot be found is", toUpper(request.missingFile), "",
                  "The expected location is the data directory", toUpper(pathToCp1252(request.dataDir)),
                  "or the installation directory", toUpper(pathToCp1252(appDir)), "(These may be the same.)", "",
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

void MissingDataDialog::onTryAgainClicked()
{
    if (m_request.question == MissingDataQuestion::KeepNewFolder) {
        m_answer = {m_folderCanBeKept ? MissingDataChoice::KeepFolder
                                      : MissingDataChoice::ThisSessionOnly,
                    m_request.dataDir};
    } else {
        // The folder as typed, trimmed; it is upper-cased only where the system ignores case,
        // which this one does not, so the letters stay as typed.
        m_answer = {MissingDataChoice::TryAgain,
                    QFile::encodeName(folderEdit->text().trimmed()).toStdString()};
    }
    clearClipboard();
    accept();
}

void MissingDataDialog::onDetailsClicked()
{
    if (m_request.question == MissingDataQuestion::KeepNewFolder) {
        m_answer = {MissingDataChoice::ThisSessionOnly, m_request.dataDir};
        accept();
        clearClipboard();
        return;
    }
    folderEdit->show();
    // The keyboard goes where the new folder is typed.
    folderEdit->setFocus(Qt::OtherFocusReason);
    folderEdit->selectAll();
    detailsButton->hide();
    instructionLabel->setText(toQString(detailsText(m_request, m_app.state().session.appDir)));
    adjustSize();
}

void MissingDataDialog::onQuitClicked()
{
    clearClipboard();
    m_answer = {MissingDataChoice::Quit, m_request.dataDir};
    reject();
}

} // namespace tandle
