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
#include "ui/common/AppState.h"
#include "ui/common/WindowHost.h"
#include "ui/common/ReadingSession.h"
#include "ui/pages/ReaderWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace tandle {

namespace {
// The test includes both ends of the blue book range and goes by the name's leading number.
bool isBlueLevelName(const std::string& name)
{
    const double number = numericPrefix(name);
    return number >= kFirstBlueBook && number <= kLastBlueBook;
}

bool isFolder(const std::string& path)
{
    // A path that does not resolve counts as no folder.
    const auto resolved = resolvePath(path);
    return resolved && QFileInfo(QFile::decodeName(resolved->c_str())).isDir();
}
} // namespace

// Loops until the data folder has a BMPS folder, a DATA folder and a usable start-up story. On
// each failure it asks for another folder and checks again. It then offers to keep a folder that
// changed, and loads the story and shows its first frame.
void ReaderWindow::startReader()
{
    AppState& st = m_app.state();
    SessionState& s = st.session;
    Services& services = m_app.services();
    if (s.settingsOpen)
        return;
    // Compared after the loop to tell whether another data folder was chosen.
    const std::string startDataDir = s.dataDir;

    for (;;) {
        bool needData = false;

        // The click sound is closed and opened again on each pass so it comes from the current
        // data folder; a path that does not resolve is passed on unchanged.
        if (WavePlayer* click = services.clickPlayer) {
            click->command(WaveCommand::Close);
            click->setDeviceType("WaveAudio");
            const std::string path = PathJoin(s.dataDir, "WAVS\\CLICK.WAV");
            click->setFileName(resolvePath(path).value_or(path));
            click->command(WaveCommand::Open);
        }
        s.readerStarted = true;

        // The pictures' folder is looked for before the stories' one: a data folder without
        // it would load a story and then ask for its first picture.
        if (!isFolder(PathJoin(s.dataDir, "BMPS")))
            needData = true;
        // fillFileList also refills m_storyFiles, which the fallback search below reads.
        if (!fillFileList())
            needData = true;

        st.story.StoryCode = trimBlanks(st.settings.StartStory);
        st.page.startupStoryCode = st.story.StoryCode;
        m_openAction->setEnabled(m_app.session().mayOpenOtherStories());
        st.story.ShownNextPic.clear();

        const std::string code = st.page.startupStoryCode;
        // A code that is not plain, a file that is missing and a file of zero length all lead to
        // the fallback.
        const auto length =
            isPlainStoryCode(code) ? fileLength(storyFilePath(s.dataDir, code)) : std::nullopt;
        if (!length || *length == 0) {
            std::string picked;
            // The first .DAT file in name order whose leading number is in the blue range becomes
            // the start-up story; with no such file, new data is needed.
            for (const QString& entry : m_storyFiles) {
                const std::string name = trimBlanks(toCp1252(entry));
                if (isBlueLevelName(name)) {
                    picked = name;
                    break;
                }
            }
            if (picked.empty())
                needData = true;
            // A .DAT ending is removed whatever its case, so "ABC.dat" becomes "ABC".
            if (picked.size() >= 4 && toUpper(picked.substr(picked.size() - 4)) == ".DAT")
                picked.erase(picked.size() - 4);
            st.story.StoryCode = picked;
            st.page.startupStoryCode = picked;
            // Stored padded to the settings field's fixed size and copied into the buffer. It is
            // saved without complaint on failure, and only when this pass found the data usable.
            st.settings.StartStory = padRight(picked, SettingsLayout::StartStorySize);
            st.settingsBuffer = st.settings;
            if (!needData)
                SaveSettings(s.appDir, kTeacherSettingsFile, st.settingsBuffer, FailureReport::Quiet,
                             *services.messages);
        }
        if (!needData)
            break;

        MissingDataRequest request;
        request.question = MissingDataQuestion::StartupStories;
        request.dataDir = s.dataDir;
        // The answer replaces the data folder. After a one-second busy pause, during which events
        // are not processed, the loop runs every check again.
        s.dataDir = m_app.askMissingData(request).dataDir; // Try again is the only way on
        services.messages->setBusy(true);
        repaint();
        services.clock->waitWithoutEvents(1.0);
        services.messages->setBusy(false);
    }

    if (s.dataDir != startDataDir) {
        MissingDataRequest request;
        request.question = MissingDataQuestion::KeepNewFolder;
        request.dataDir = s.dataDir;
        // The new folder is kept only when the user chooses to keep it; otherwise it stays in use
        // for this run alone.
        if (m_app.askMissingData(request).choice == MissingDataChoice::KeepFolder) {
            m_app.keepDataFolder(s.dataDir);
        }
    }

    st.story.StoryTitle = BookTitle(st.story.StoryCode);
    // A story without a title ends the program with the bad-start kind.
    if (st.story.StoryTitle.empty())
        m_app.fatalError("", FatalKind::BadStart);
    setWindowTitle(toQString(st.story.StoryTitle));

    // The story is loaded before the palette, the layout and the frame, because showFrame reads
    // the loaded story and the scales that layOutControls uses.
    loadStory();
    loadStoryPalette();
    layOutControls();
    showFrame();
    services.messages->setBusy(false);
}

void ReaderWindow::loadStory()
{
    AppState& st = m_app.state();
    m_nextPagePictures.clear(); // a story opened again reads its files again
    const StoryFont font{st.settings.FontName, st.settings.FontBold, st.settings.FontItalic};
    // Any load error is fatal and reports the file path and the kind of error.
    if (auto error = LoadStory(st.story, st.session.dataDir, st.story.StoryCode, font, *m_measure))
        m_app.fatalError(error->path, error->kind);
    st.story.CurrentFrame = 1;
    // Reading starts at frame 1, with enough picture and line slots for the story's largest page.
    growSlots(st.story.MaxPictures, st.story.MaxLines);
    m_app.session().openStory(st.story.StoryCode, st.story.StoryTitle, st.story.FrameCount);
}

void ReaderWindow::openStory()
{
    AppState& st = m_app.state();
    SessionState& s = st.session;
    StoryChooserRequest request;
    request.folder = PathJoin(s.dataDir, "DATA");
    // The chooser lists the DATA folder, limited to the blue book range.
    request.firstBook = kFirstBlueBook;
    request.lastBook = kLastBlueBook;
    const std::optional<std::string> picked = m_app.chooseStory(request);
    repaint();
    if (!picked)
        return; // cancelled: the story and page stay as they were

    // The busy state is set only after a story is picked, so a cancelled choice leaves it as it
    // was.
    m_app.services().messages->setBusy(true);
    st.story.ShownNextPic.clear();
    std::string code = *picked;
    // Everything from the first dot on is dropped, so "ABC.DAT" gives "ABC".
    if (const auto dot = code.find('.'); dot != std::string::npos)
        code.erase(dot);
    st.story.StoryCode = code;
    st.story.StoryTitle = BookTitle(code);
    setWindowTitle(toQString(st.story.StoryTitle));
    loadStory();
    loadStoryPalette();
    m_paletteHolder->show();
    showFrame();
    m_app.services().messages->setBusy(false);
}

// Lists the .DAT files in DATA, in any case and sorted by name. It returns false only when DATA
// does not resolve or does not exist; an empty folder still returns true.
bool ReaderWindow::fillFileList()
{
    m_storyFiles.clear();
    const auto resolved = resolvePath(PathJoin(m_app.state().session.dataDir, "DATA"));
    if (!resolved)
        return false;
    const QDir dir(QFile::decodeName(resolved->c_str()));
    if (!dir.exists())
        return false;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name.endsWith(QStringLiteral(".DAT"), Qt::CaseInsensitive))
            m_storyFiles.append(name);
    }
    return true;
}

} // namespace tandle
