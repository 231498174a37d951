/*
 * Connects the data-file locator's missing-data callbacks to the application. showNoData builds a
 * MissingDataRequest from the locator's question, asks the app, and turns the answer back into a
 * NoDataAnswer. waitAboutASecond pauses with the busy indicator on. keepDataFolder passes the
 * folder straight to the app.
 */
#include "ui/storydata/ReaderDataHandler.h"

#include "core/common/ByteText.h"
#include "core/common/Clock.h"
#include "core/common/UserMessages.h"
#include "core/session/GlobalSettings.h"
#include "ui/common/ShellWindow.h"
#include "ui/common/AppState.h"
#include "ui/common/WindowHost.h"

namespace tandle {

NoDataAnswer ReaderDataHandler::showNoData(NoDataQuestion question, const std::string& missingFile,
                                           std::string& dataDir)
{
    MissingDataRequest asked;
    if (question == NoDataQuestion::KeepNewFolder) {
        asked.question = MissingDataQuestion::KeepNewFolder;
    } else {
        asked.question = MissingDataQuestion::MissingFile;
        // The missing file's name is only sent with the MissingFile question; KeepNewFolder
        // carries just the folder.
        asked.missingFile = missingFile;
    }
    asked.dataDir = dataDir;
    const MissingDataAnswer answer = m_app.askMissingData(asked);
    switch (answer.choice) {
    case MissingDataChoice::KeepFolder:
        return NoDataAnswer::KeepFolder;
    case MissingDataChoice::ThisSessionOnly:
        return NoDataAnswer::ThisRunOnly;
    case MissingDataChoice::Closed:
        return NoDataAnswer::Closed;
    case MissingDataChoice::TryAgain:
    case MissingDataChoice::Quit: // askMissingData does not return for Quit
        break;
    }
    // Only TryAgain reaches this point, so the caller's dataDir is overwritten with the folder the
    // user picked, and the locator retries there.
    dataDir = answer.dataDir;
    return NoDataAnswer::TryAgain;
}

void ReaderDataHandler::waitAboutASecond()
{
    // Busy is switched on before the one-second wait without events and off after it, so the
    // indicator covers the whole pause.
    m_app.services().messages->setBusy(true);
    m_app.services().clock->waitWithoutEvents(1.0);
    m_app.services().messages->setBusy(false);
}

void ReaderDataHandler::keepDataFolder(const std::string& dataDir)
{
    m_app.keepDataFolder(dataDir);
}

} // namespace tandle
