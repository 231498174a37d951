#pragma once

// The state the whole program shares, kept in a few plain structs under their own names and
// owned by the one application object (TandleApp); windows reach it by reference.

#include "core/pages/ReaderLayout.h"
#include "core/pages/WordLayout.h"
#include "core/rhyme/RhymeTable.h"
#include "core/session/GlobalSettings.h"
#include "core/settings/ExerciseSettings.h"
#include "core/storydata/StoryModel.h"

#include <cstdint>
#include <string>

namespace tandle {

// Values of the session: where things are, who is reading, what the program is doing.
struct SessionState
{
    std::string AppDir;  // program folder: settings, users, log and help
    std::string DataDir; // data folder: DATA, BMPS, WAVS
    const std::string CRLF = "\r\n";
    const std::string LF = "\n";
    std::string CommandLine; // the whole argument text
    std::string VersionText;
    std::string UserName = "Unknown";
    std::string DialogMessage;
    std::string ChooserFolder;  // the story chooser's folder in, the picked file's name out
    std::string ChooserPattern; // the story chooser's file pattern
    std::string ReaderStarted; // "Yes" once the reader has opened its click sound
    std::string WarningKind;   // "Colour" or "Font"
    std::string SessionStamp;
    double SessionStart = 0; // seconds since midnight
    std::int16_t PasswordResult = 0; // the password window's answer
    bool SettingsOpen = false;
    int StartupDone = 0;
    long ColourBits = 24;
};

// The reader's scales and the flags of its layout.
struct LayoutState
{
    Scales scales;
    bool ScalesReady = false;
    bool FreeResize = true;
    bool Resizing = false;
};

// What the page shown holds beyond the story: its question and its measured words.
struct PageState
{
    RhymeQuestion question;
    WordTables words;
    std::int16_t RhymeWordLabel = 0;
    std::string StartupStoryCode;
};

struct AppState
{
    SessionState session;
    tandle::GlobalSettings GlobalSettings;
    ExerciseSettings Settings;
    ExerciseSettings SettingsBuffer;
    StoryModel story;
    LayoutState layout;
    PageState page;
};

} // namespace tandle
