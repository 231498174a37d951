// The reader's start-up: make sure a data folder with a usable story exists, choose the
// start-up story, open the click sound, load the story and show its first frame.

#include "core/common/ByteText.h"
#include "core/common/Clock.h"
#include "core/common/FileLookup.h"
#include "core/common/NumericPrefix.h"
#include "core/common/PathJoin.h"
#include "core/common/UserMessages.h"
#include "core/storydata/BookCatalogue.h"
#include "core/storydata/StoryLoader.h"
#include "platform/QtText.h"
#include "platform/QtTextMeasure.h"
#include "platform/WavePlayer.h"
#include "ui/app/TandleApp.h"
#include "ui/pages/ReaderWindow.h"

#include <QAction>
#include <QLabel>

namespace tandle {

namespace {
// Compares the number numericPrefix reads from the start of the name against the inclusive range
// kFirstBlueBook to kLastBlueBook.
bool isBlueLevelName(const std::string& name)
{
    const double number = numericPrefix(name);
    return number >= kFirstBlueBook && number <= kLastBlueBook;
}
} // namespace

void ReaderWindow::ReaderStartup()
{
    AppState& st = m_app.state();
    SessionState& s = st.session;
    Services& services = m_app.services();
    // While settings are open, start-up does nothing, and the data folder and story stay as they
    // are.
    if (s.SettingsOpen)
        return;
    // Saved so that, after the loop, a DataDir changed by the missing-data dialog can be offered
    // for keeping.
    const std::string startDataDir = s.DataDir;

    // Each pass ends only when the folder lists a usable start story. A failed pass asks about
    // missing data, which may change s.DataDir. The next pass then reopens the click and rereads
    // the file list from that folder.
    for (;;) {
        bool needData = false;

        // The click is closed and reopened on every pass so it follows the current DataDir. When
        // resolvePath finds no file, the joined path is used as it is.
        if (WavePlayer* click = services.MM_No) {
            click->command(WaveCommand::Close);
            click->setDeviceType("WaveAudio");
            const std::string path = PathJoin(s.DataDir, "WAVS\\CLICK.WAV");
            click->setFileName(resolvePath(path).value_or(path));
            click->command(WaveCommand::Open);
        }
        s.ReaderStarted = "Yes";

        // A failed file list marks data as missing, but the pass still sets the start story so the
        // code below runs the same way.
        if (!fillFileList())
            needData = true;

        st.story.StoryCode = trimBlanks(st.Settings.StartStory);
        st.page.StartupStoryCode = st.story.StoryCode;
        // When bit 0 of the Options setting is set, the File Open menu item is disabled.
        mnuFileOpen->setEnabled((st.Settings.Options & 1) == 0);
        st.story.ShownNextPic.clear();

        const std::string code = st.page.StartupStoryCode;
        // Only a plain story code is looked up on disk. A code that is not plain, a missing file
        // or an empty file all fall back to the first blue-level name in filebox.
        const auto length = isPlainStoryCode(code) ? fileLength(storyFilePath(s.DataDir, code))
                                                   : std::nullopt;
        if (!length || *length == 0) {
            std::string picked;
            for (const QString& entry : filebox) {
                const std::string name = trimBlanks(toCp1252(entry));
                if (isBlueLevelName(name)) {
                    picked = name;
                    break;
                }
            }
            if (picked.empty())
                needData = true;
            // A trailing .DAT is stripped in any letter case, so 33duck.DAT becomes the code
            // 33duck.
            if (picked.size() >= 4 && toUpper(picked.substr(picked.size() - 4)) == ".DAT")
                picked.erase(picked.size() - 4);
            st.story.StoryCode = picked;
            st.page.StartupStoryCode = picked;
            st.Settings.StartStory = padRight(picked, SettingsLayout::StartStorySize);
            st.SettingsBuffer = st.Settings;
            // Settings are only written when a replacement story was found. Otherwise the blank
            // choice is kept in memory and the loop asks again.
            if (!needData)
                SaveSettings(s.AppDir, kTeacherSettingsFile, st.SettingsBuffer, 0, *services.messages);
        }
        if (!needData)
            break;

        // DialogMessage selects which question askNoData shows. The repaint and one-second busy
        // pause let the window redraw before the next pass rereads the folder.
        s.DialogMessage = "STARTUPBLUE";
        m_app.askNoData();
        services.messages->setBusy(true);
        repaint();
        services.clock->waitSeconds(1.0);
        services.messages->setBusy(false);
    }

    // A new folder is only kept in the global settings if the AGAIN question comes back as YES. It
    // is padded to the field's fixed size first.
    if (s.DataDir != startDataDir) {
        s.DialogMessage = "AGAIN";
        m_app.askNoData();
        if (s.DialogMessage == "YES") {
            st.GlobalSettings.DataFolder = padRight(s.DataDir, GlobalLayout::DataFolderSize);
            SaveGlobalSettings(s.AppDir, st.GlobalSettings, 1, *services.messages);
        }
    }

    st.story.StoryTitle = BookTitle(st.story.StoryCode);
    // A start story the catalogue cannot name is fatal at start-up.
    if (st.story.StoryTitle.empty())
        m_app.FatalError("", FatalKind::BadStart);
    setWindowTitle(toQString(st.story.StoryTitle));

    // loadStory sets frame 1 and sizes the slots, so it must come before the palette, the layout
    // and the first frame are shown.
    loadStory();
    LoadStoryPalette();
    LayoutControls();
    ShowFrame();
    services.messages->setBusy(false);
}

void ReaderWindow::loadStory()
{
    AppState& st = m_app.state();
    const StoryFont font{st.Settings.FontName, st.Settings.FontBold != 0, st.Settings.FontItalic != 0};
    if (auto error = LoadStory(st.story, st.session.DataDir, st.story.StoryCode, font, *m_measure))
        m_app.FatalError(error->path, error->kind);
    // The page restarts at frame 1. The picture and line slots are grown to the loaded story's
    // maxima.
    st.story.CurrentFrame = 1;
    growSlots(st.story.MaxPictures, st.story.MaxLines);
}

void ReaderWindow::OpenStory()
{
    AppState& st = m_app.state();
    SessionState& s = st.session;
    // The request travels through session fields. The chooser hands back the picked file name in
    // ChooserFolder, and an empty name means it was cancelled.
    s.DialogMessage = "RESTRICT33:48";
    s.ChooserFolder = PathJoin(s.DataDir, "DATA");
    s.ChooserPattern = "*.DAT";
    m_app.askChooser();
    repaint();
    if (s.ChooserFolder.empty())
        return; // cancelled: the story and page stay as they were

    m_app.services().messages->setBusy(true);
    st.story.ShownNextPic.clear();
    std::string code = s.ChooserFolder;
    // Everything from the first dot onward is dropped, so 33duck.DAT gives the code 33duck.
    if (const auto dot = code.find('.'); dot != std::string::npos)
        code.erase(dot);
    st.story.StoryCode = code;
    st.story.StoryTitle = BookTitle(code);
    setWindowTitle(toQString(st.story.StoryTitle));
    loadStory();
    LoadStoryPalette();
    DIBholder->show();
    ShowFrame();
    m_app.services().messages->setBusy(false);
}

} // namespace tandle
