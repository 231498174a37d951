#pragma once

// What the story-data dialogs are asked and what they answer: the missing-data dialog and the
// story chooser. Plain values, so the program and the tests' stand-in dialogs share them.

#include <string>

namespace tandle {

enum class MissingDataQuestion {
    StartupStories, // no blue-level story in the data folder at start-up
    MissingFile,    // one picture, palette or sound file cannot be found
    KeepNewFolder,  // data was found in a newly typed folder: keep it for good?
};

struct MissingDataRequest
{
    MissingDataQuestion question = MissingDataQuestion::MissingFile;
    std::string missingFile; // MissingFile: the relative path, upper case
    std::string dataDir;     // the data folder looked in (KeepNewFolder: the new one)
};

enum class MissingDataChoice {
    TryAgain,        // look again in the answer's folder
    Quit,            // end the program
    KeepFolder,      // KeepNewFolder: yes, for good
    ThisSessionOnly, // KeepNewFolder: no, for this session only
    Closed,          // closed without a button: look again in the same folder, keep nothing
};

struct MissingDataAnswer
{
    MissingDataChoice choice = MissingDataChoice::Quit;
    std::string dataDir; // TryAgain: the data folder to look in next
};

struct StoryChooserRequest
{
    std::string folder;             // where the story files lie
    std::string extension = ".DAT"; // only files ending so (any letter case)
    int firstBook = 0;              // with lastBook: only the books numbered so, when not 0
    int lastBook = 0;
};

} // namespace tandle
