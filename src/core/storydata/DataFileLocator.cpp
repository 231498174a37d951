/*
 * Finds a story-data file in the program folder or the data folder. When the file is not there and
 * the caller allows it, the search loops through the missing-data dialog until the file turns up.
 * leavesItsFolder screens the path first, existing turns each hit into its on-disk spelling, and
 * FindDataFile sets the order of lookups and dialogs through MissingDataHandler.
 */
#include "core/storydata/DataFileLocator.h"

#include "core/common/ByteText.h"
#include "core/common/FileLookup.h"
#include "core/common/PathJoin.h"

#include <string_view>

namespace tandle {

namespace {

bool leavesItsFolder(std::string_view relativePath)
{
    // Parts are split at either separator, and because start may equal the size, the last part is
    // checked too. For example, "PICS\..\X" yields "PICS", then "..", and returns true.
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        std::size_t end = relativePath.find_first_of("\\/", start);
        if (end == std::string_view::npos)
            end = relativePath.size();
        if (relativePath.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

// The existing file's path with its names as on disk, or empty.
std::string existing(const std::string& path)
{
    if (!fileExists(path))
        return {};
    // If resolvePath finds nothing after fileExists succeeded, the path as joined is used.
    return resolvePath(path).value_or(path);
}

} // namespace

std::string FindDataFile(std::string& relativePath, bool prompt, const std::string& appDir,
                         std::string& dataDir, MissingDataHandler& handler)
{
    if (leavesItsFolder(relativePath))
        return {};

    // Kept so that, after a retry, the code can tell whether the dialog moved the data folder.
    const std::string startDataDir = dataDir;
    NoDataAnswer answer = NoDataAnswer::Closed;
    std::string found;
    for (;;) {
        // The program folder is checked first in every round. A hit there returns without the
        // question about keeping a folder.
        if (std::string path = existing(PathJoin(appDir, relativePath)); !path.empty())
            return path;
        found = existing(PathJoin(dataDir, relativePath));
        if (!found.empty())
            break;

        // The path is upper-cased through the reference, so the caller sees the change, the
        // alternative below is built from it, and the dialog shows it.
        relativePath = toUpper(relativePath);
        if (const std::size_t at = relativePath.find("TANDLE"); at != std::string::npos) {
            // Adding 6 skips the six letters of "TANDLE": "TANDLE\A.WAV" becomes "WDS\A.WAV".
            std::string alternative =
                relativePath.substr(0, at) + "WDS" + relativePath.substr(at + 6);
            if (std::string path = existing(PathJoin(dataDir, alternative)); !path.empty())
                return path;
        }

        if (!prompt)
            return {};
        answer = handler.showNoData(NoDataQuestion::MissingFile, relativePath, dataDir);
        // Every answer, Closed included, leads back to the search with dataDir as the dialog left
        // it.
        handler.waitAboutASecond();
    }

    // Only a TryAgain that led to the file in a different folder asks whether to keep that folder.
    if (answer == NoDataAnswer::TryAgain && dataDir != startDataDir) {
        if (handler.showNoData(NoDataQuestion::KeepNewFolder, {}, dataDir) ==
            NoDataAnswer::KeepFolder)
            handler.keepDataFolder(dataDir);
    }
    return found;
}

} // namespace tandle
