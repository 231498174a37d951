#pragma once

// FindDataFile: finding a picture, sound or palette file that may lie in the program folder or
// in the data folder (which may be on a CD or a network drive whose letter has changed). When
// the file is nowhere, the missing-data dialog lets the user name another data folder and try
// again; the dialog and the wait after it reach the core through MissingDataHandler.

#include <string>

namespace tandle {

// What the missing-data dialog is asked: for a missing file, or whether to keep the new data
// folder in which it was found.
enum class NoDataQuestion { MissingFile, KeepNewFolder };

// Its answer: Try again (after which the data folder may be another), keep the new folder or
// use it for this run only, or the dialog closed with neither.
enum class NoDataAnswer { TryAgain, KeepFolder, ThisRunOnly, Closed };

class MissingDataHandler
{
public:
    virtual ~MissingDataHandler() = default;

    // Shows the missing-data dialog modally and returns its answer; missingFile is the missing
    // relative path, upper case, for a MissingFile question. Try again may change dataDir.
    // Quit ends the program and does not return.
    virtual NoDataAnswer showNoData(NoDataQuestion question, const std::string& missingFile,
                                    std::string& dataDir) = 0;

    // The pause after a retry: the hourglass pointer, the clock wait of about one second, the
    // normal pointer again.
    virtual void waitAboutASecond() = 0;

    // The answer KeepFolder: store dataDir as the global settings' data folder and save the global
    // settings, reporting failures.
    virtual void keepDataFolder(const std::string& dataDir) = 0;
};

// The full path of an existing file (an empty one counts) for relativePath, a path below the
// program or data folder written with "\" between folders. Looks in this order and returns the
// first found, with the letter case of the names on disk:
// 1. the program folder, appDir;
// 2. the data folder, dataDir;
// 3. the data folder with the first "TANDLE" of the (by now upper-cased) path replaced by
//    "WDS", where word sounds may lie too.
// When none has it: with prompt false, returns empty; otherwise asks through the dialog and
// looks again with whatever dataDir the dialog left, until found. If the file was then found,
// after Try again, in a data folder other than the one at the start, asks once whether to keep
// it and on KeepFolder has the handler keep it.
// relativePath comes back without leading separators and upper-cased once the data folder has
// been searched. A path with a ".." part could name a file outside both folders: it is never
// looked for, and the result is empty without a dialog.
std::string FindDataFile(std::string& relativePath, bool prompt, const std::string& appDir,
                         std::string& dataDir, MissingDataHandler& handler);

} // namespace tandle
