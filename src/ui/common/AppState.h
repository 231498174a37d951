#pragma once

// The state the whole program shares, kept in a few plain structs under their own names and
// owned by the one application object (TandleApp); windows reach it by reference.

#include "core/pages/ReaderLayout.h"
#include "core/pages/WordLayout.h"
#include "core/rhyme/RhymeTable.h"
#include "core/session/GlobalSettings.h"
#include "core/settings/ExerciseSettings.h"
#include "core/storydata/StoryModel.h"

#include <optional>
#include <string>

namespace tandle {

// Values of the session: where things are, who is reading, what the program is doing.
struct SessionState
{
    std::string appDir;      // program folder: settings, users, log and help
    std::string dataDir;     // data folder: DATA, BMPS, WAVS
    std::string commandLine; // the whole argument text
    std::string versionText;
    std::string userName = "Unknown";
    std::string sessionStamp;
    double sessionStart = 0;    // seconds since midnight
    bool readerStarted = false; // the reader has opened its click sound: the session is logged
    bool settingsOpen = false;  // the settings window is up: the reader's layout does nothing
    bool startupDone = false;   // start-up is over: the splash shows again only as the About box
    long colourBits = 24;
};

// The reader's scales and the flags of its layout.
struct LayoutState
{
    Scales scales;
    bool scalesReady = false;
    bool freeResize = true;
    bool resizing = false;
};

// What the page shown holds beyond the story: its question and its measured words.
struct PageState
{
    RhymeQuestion question;
    PageWords words;
    std::optional<int> rhymeWordIndex; // the page word boxed as the rhyme word
    std::string startupStoryCode;
};

struct AppState
{
    SessionState session;
    GlobalSettings globals;
    ExerciseSettings settings;       // in force
    ExerciseSettings settingsBuffer; // as read from or written to a settings file
    StoryModel story;
    LayoutState layout;
    PageState page;
};

} // namespace tandle
