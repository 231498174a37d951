#pragma once

// Checking a data folder before children use it: everything the reader will look for is there
// and readable, and the pages come out as written. For each story: the reader loads its data
// file; every picture, look-ahead picture and the palette picture exists and loads through the
// reader's own picture loader, every sound through its wave reader (the same caps); every
// page word and candidate word has its sound; no page holds more words than MaxMarks; each
// rhyme question's word is a word of its page (compared by sound name, as the reader boxes
// it); and, given the reader's font, every line fits its label at the story's font size and
// the title, centred on the page, stays inside it. The click sound is checked once. Last, every
// story file of DATA numbered 33 to 48 whose code the catalogue doesn't hold is an error: the
// reader's start-up may pick it and then refuses to start.

#include "core/common/TextMeasure.h"

#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tandle {

// Why each picture and sound the stories name cannot be used (nothing when it can), by path
// relative to the data folder.
struct LibraryFiles
{
    std::map<std::string, std::optional<std::string>> pictures;
    std::map<std::string, std::optional<std::string>> sounds;
};

struct LibraryCheckOptions
{
    std::vector<std::string> storyCodes; // the stories to check; see blueLevelCodes()
    // The reader's text font, measured as the reader measures it (QtTextMeasure); null
    // leaves out the fits.
    TextMeasure* font = nullptr;
    // The files, read (or being read, on another thread) by checkLibraryFiles for the same
    // folder and stories; none has checkLibrary read them.
    std::shared_future<LibraryFiles> files;
};

// The codes of books 33 to 48, the stories this program reads.
std::vector<std::string> blueLevelCodes();

// Reads every picture and sound the stories name (and the click sound), on all the machine's
// cores. It needs no font, so a caller can run it on another thread while it readies its font.
LibraryFiles checkLibraryFiles(const std::string& dataFolder,
                               const std::vector<std::string>& storyCodes);

// One line per problem, story by story in the order given, then the click sound, then the
// unknown story files; empty when the folder is ready. Paths in the lines are relative to the
// data folder.
std::vector<std::string> checkLibrary(const std::string& dataFolder,
                                      const LibraryCheckOptions& options);

} // namespace tandle
