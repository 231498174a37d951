#include "ui/storydata/ReaderDataHandler.h"

#include "core/common/ByteText.h"
#include "core/common/Clock.h"
#include "core/common/UserMessages.h"
#include "core/session/GlobalSettings.h"
#include "ui/app/TandleApp.h"
#include "ui/app/ShellWindow.h"

namespace tandle {

std::string ReaderDataHandler::showNoData(const std::string& request, std::string& dataDir)
{
    AppState& state = m_app.state();
    state.session.DialogMessage = request;
    state.session.DataDir = dataDir;
    m_app.askNoData();
    dataDir = state.session.DataDir;
    return state.session.DialogMessage;
}

void ReaderDataHandler::waitAboutASecond()
{
    m_app.services().messages->setBusy(true);
    m_app.services().clock->waitSeconds(1.0);
    m_app.services().messages->setBusy(false);
}

void ReaderDataHandler::keepDataFolder(const std::string& dataDir)
{
    AppState& state = m_app.state();
    state.GlobalSettings.DataFolder = padRight(dataDir, GlobalLayout::DataFolderSize);
    SaveGlobalSettings(state.session.AppDir, state.GlobalSettings, 1, *m_app.services().messages);
}

} // namespace tandle
