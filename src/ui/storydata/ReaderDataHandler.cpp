#include "ui/storydata/ReaderDataHandler.h"

#include "core/common/ByteText.h"
#include "core/common/Clock.h"
#include "core/common/UserMessages.h"
#include "core/session/GlobalSettings.h"
#include "ui/app/ShellWindow.h"
#include "ui/app/TandleApp.h"

namespace tandle {

std::string ReaderDataHandler::showNoData(const std::string& request, std::string& dataDir)
{
    // The locator speaks in the dialog's request and answer words; the dialog in values.
    MissingDataRequest asked;
    if (request == "AGAIN") {
        asked.question = MissingDataQuestion::KeepNewFolder;
    } else {
        asked.question = MissingDataQuestion::MissingFile;
        asked.missingFile = request;
    }
    asked.dataDir = dataDir;
    const MissingDataAnswer answer = m_app.askMissingData(asked);
    switch (answer.choice) {
    case MissingDataChoice::KeepFolder:
        return "YES";
    case MissingDataChoice::ThisSessionOnly:
        return "no";
    case MissingDataChoice::Closed:
        return request; // neither "AGAIN" nor "YES": nothing changes
    case MissingDataChoice::TryAgain:
    case MissingDataChoice::Quit: // askMissingData does not return for Quit
        break;
    }
    dataDir = answer.dataDir;
    return "AGAIN";
}

void ReaderDataHandler::waitAboutASecond()
{
    m_app.services().messages->setBusy(true);
    m_app.services().clock->waitSeconds(1.0);
    m_app.services().messages->setBusy(false);
}

void ReaderDataHandler::keepDataFolder(const std::string& dataDir)
{
    m_app.keepDataFolder(dataDir);
}

} // namespace tandle
