#pragma once

// LoadStory: fills the story model from <DataDir>/DATA/<StoryCode>.DAT and fits the story
// text's font to the first line of frame 1. The reader window calls it with its own measuring
// font; the window's slots and the labels' fonts are the window's business.

#include "core/common/TextMeasure.h"
#include "core/storydata/StoryFile.h"
#include "core/storydata/StoryModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandle {

// The font part of the exercise settings, as the caller has them: the name untrimmed, bold and
// italic already tested for non-zero.
struct StoryFont
{
    std::string name;
    bool bold = false;
    bool italic = false;
};

// True for a story code that names a file in the DATA folder itself: not empty, no folder
// separator or control character, not "." or "..".
bool isPlainStoryCode(std::string_view StoryCode);

// PathJoin (DataDir, "DATA\" + StoryCode + ".DAT"); when no file has exactly that name, the
// one whose folders and name match it without regard to letter case, if any.
std::string storyFilePath(const std::string& DataDir, const std::string& StoryCode);

// The "@" marks of a story become curly quotation marks only when the measuring font, before
// the load changes it, is named exactly "Arial".
bool usesCurlyQuotes(const TextMeasure& readerFont);

// The font fit: from size down, one point at a time, the first size at which the height of
// "Ty" (in twips, rounded half to even) is at most limit; it never goes below 1 point, and a
// size already at or below 1 is kept. The measuring font is left at the size returned.
int fitFontSize(TextMeasure& readerFont, int size, int limit);

// Loads the story StoryCode from DataDir into model: on success StoryCode, the counts and the
// tables are replaced, TextFontSize is the fitted size and readerFont holds the settings' font
// name, bold and italic at that size; StoryTitle, CurrentFrame and ShownNextPic are left as the
// caller set them. On failure the model and the font are untouched and the error names the
// kind and the data file's full path. A code that is not plain (see above) is refused as the
// kind File with the path it would have had.
std::optional<StoryError> LoadStory(StoryModel& model, const std::string& DataDir,
                                    const std::string& StoryCode, const StoryFont& settingsFont,
                                    TextMeasure& readerFont);

// The same load from a story file's bytes already in memory (path names the file in errors):
// everything LoadStory does after reading the file. For tests and fuzzing without a file.
std::optional<StoryError> loadStoryBytes(StoryModel& model, std::string_view bytes,
                                         const std::string& path, const std::string& StoryCode,
                                         const StoryFont& settingsFont, TextMeasure& readerFont);

} // namespace tandle
