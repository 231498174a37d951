/*
 * Asks the user what to do when data files can't be found, or whether to keep a new data folder
 * where they were found. The request's question picks the texts and button labels when the dialog
 * is built. Each button then either writes the answer and closes the dialog, or, for Details,
 * shows the folder box and the longer text. The static ask builds the dialog over the shell
 * window, runs it modally and returns the answer. The answer starts as Closed, so closing the
 * window without a button still gives a defined result.
 */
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
// Joins the parts with CR LF between them and none at the end, so {"a", "", "b"} gives
// "a\r\n\r\nb" and an empty list gives an empty string.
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
    // The folder is decoded with QFile::decodeName and spliced between two converted blocks,
    // rather than passed through pathToCp1252 as instructionText does.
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

    // Closing the window without pressing a button leaves this answer, Closed with the requested
    // folder.
    m_answer.choice = MissingDataChoice::Closed;
    m_answer.dataDir = m_request.dataDir;
    // Only the keep question checks whether the folder fits. Every other question counts as
    // Stored, so it always gets the text from instructionText.
    const FolderStored fits = m_request.question == MissingDataQuestion::KeepNewFolder
                                  ? dataFolderFits(m_request.dataDir, app.state().session.appDir)
                                  : FolderStored::Stored;
    m_folderCanBeKept = fits == FolderStored::Stored;
    m_instructionLabel = new QLabel(m_folderCanBeKept ? toQString(instructionText(m_request))
                                                      : notKeptText(m_request.dataDir, fits),
                                    this);
    m_instructionLabel->setObjectName(QStringLiteral("instructionLabel"));
    m_instructionLabel->setWordWrap(true);
    m_instructionLabel->setMinimumWidth(460);
    // Pre-filled with the requested folder and hidden; onDetailsClicked shows it.
    m_folderEdit = new QLineEdit(QFile::decodeName(m_request.dataDir.c_str()), this);
    m_folderEdit->setObjectName(QStringLiteral("folderEdit"));
    m_folderEdit->setAccessibleName(QStringLiteral("Data folder"));
    m_folderEdit->hide();
    m_tryAgainButton = new QPushButton(QStringLiteral("&Try again"), this);
    m_tryAgainButton->setObjectName(QStringLiteral("tryAgainButton"));
    m_detailsButton = new QPushButton(QStringLiteral("&Details..."), this);
    m_detailsButton->setObjectName(QStringLiteral("detailsButton"));
    m_quitButton = new QPushButton(QStringLiteral("&Quit"), this);
    m_quitButton->setObjectName(QStringLiteral("quitButton"));
    // With no auto-default button, Enter in the folder box doesn't press whichever button last had
    // focus. The returnPressed connection below routes Enter to Try again instead.
    m_tryAgainButton->setAutoDefault(false);
    m_detailsButton->setAutoDefault(false);
    m_quitButton->setAutoDefault(false);

    // For the keep question, Try again becomes Yes and Details becomes No, and Quit is hidden.
    // When the folder can't be kept, only an OK button remains.
    if (m_request.question == MissingDataQuestion::KeepNewFolder) {
        m_quitButton->hide();
        m_tryAgainButton->setText(QStringLiteral("&Yes"));
        m_detailsButton->setText(QStringLiteral("&No"));
        if (!m_folderCanBeKept) {
            m_tryAgainButton->setText(QStringLiteral("&OK"));
            m_tryAgainButton->setDefault(true); // the one answer: Enter gives it
            m_detailsButton->hide();
        }
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_tryAgainButton);
    buttons->addWidget(m_detailsButton);
    buttons->addWidget(m_quitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_instructionLabel);
    layout->addWidget(m_folderEdit);
    layout->addLayout(buttons);

    connect(m_tryAgainButton, &QPushButton::clicked, this, &MissingDataDialog::onTryAgainClicked);
    connect(m_folderEdit, &QLineEdit::returnPressed, this, &MissingDataDialog::onTryAgainClicked);
    connect(m_detailsButton, &QPushButton::clicked, this, &MissingDataDialog::onDetailsClicked);
    connect(m_quitButton, &QPushButton::clicked, this, &MissingDataDialog::onQuitClicked);

    // Turns off the messages service's busy state, so the dialog isn't shown while it is marked
    // busy.
    app.services().messages->setBusy(false);
    adjustSize();
    // Centres the dialog on the primary screen after adjustSize has fixed its size; with no
    // primary screen it stays where Qt puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // Puts a fixed text on the clipboard. The three buttons that close the dialog clear it again
    // through clearClipboard.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QStringLiteral("ZR_VK_DINNU"));
}

// runModal blocks until the dialog closes. The dialog lives on the stack, so its answer is copied
// out before it is destroyed.
MissingDataAnswer MissingDataDialog::ask(WindowHost& app, const MissingDataRequest& request)
{
    MissingDataDialog dialog(app, request, app.shell());
    runModal(dialog);
    return dialog.answer();
}

// StartupStories and KeepNewFolder have their own texts; every other question gets the general
// missing-files text.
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

// Paths are upper-cased for display only; the folder box still holds the folder as given.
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

// Sets a text and then empties the clipboard, so the text put there by the constructor doesn't
// stay behind.
void MissingDataDialog::clearClipboard()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(QStringLiteral("OK"));
        clipboard->clear();
    }
}

void MissingDataDialog::onTryAgainClicked()
{
    // Yes keeps the folder for good, while the lone OK shown for an unkeepable folder gives this
    // session only. Either way the folder is the requested one, not the box's text.
    if (m_request.question == MissingDataQuestion::KeepNewFolder) {
        m_answer = {m_folderCanBeKept ? MissingDataChoice::KeepFolder
                                      : MissingDataChoice::ThisSessionOnly,
                    m_request.dataDir};
    } else {
        // The folder as typed, trimmed; it is upper-cased only where the system ignores case,
        // which this one does not, so the letters stay as typed.
        m_answer = {MissingDataChoice::TryAgain,
                    QFile::encodeName(m_folderEdit->text().trimmed()).toStdString()};
    }
    clearClipboard();
    accept();
}

// For the keep question this is the No button and closes the dialog. For any other question it
// expands the dialog in place and leaves it open.
void MissingDataDialog::onDetailsClicked()
{
    if (m_request.question == MissingDataQuestion::KeepNewFolder) {
        m_answer = {MissingDataChoice::ThisSessionOnly, m_request.dataDir};
        accept();
        clearClipboard();
        return;
    }
    // Details is hidden after one use, so the box and the longer text are shown only once. Try
    // again then reads the folder from the box.
    m_folderEdit->show();
    // The keyboard goes where the new folder is typed.
    m_folderEdit->setFocus(Qt::OtherFocusReason);
    m_folderEdit->selectAll();
    m_detailsButton->hide();
    m_instructionLabel->setText(toQString(detailsText(m_request, m_app.state().session.appDir)));
    adjustSize();
}

// Reject rather than accept, with an explicit Quit answer so the caller can tell it from Closed.
void MissingDataDialog::onQuitClicked()
{
    clearClipboard();
    m_answer = {MissingDataChoice::Quit, m_request.dataDir};
    reject();
}

} // namespace tandle
