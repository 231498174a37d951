/*
 * Loads a story into the reader's model, either from the file named by the data folder and story
 * code or from bytes already in memory. A code that is not plain is refused. Only after a
 * successful read does takeStory replace the model's counts and frames and fit the text font, so a
 * failed load leaves the model and the font unchanged.
 */
#include "core/storydata/StoryLoader.h"

#include "core/common/ByteText.h"
#include "core/common/FileLookup.h"
#include "core/common/NumericPrefix.h"
#include "core/common/PathJoin.h"

#include <variant>

namespace tandle {

bool isPlainStoryCode(std::string_view StoryCode)
{
    // Refusing "." and ".." keeps the name from meaning the DATA folder or its parent; a code
    // holding a separator, such as "../X", fails in the loop below.
    if (StoryCode.empty() || StoryCode == "." || StoryCode == "..")
        return false;
    for (const char ch : StoryCode) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || ch == '/' || ch == '\\')
            return false;
    }
    return true;
}

std::string storyFilePath(const std::string& DataDir, const std::string& StoryCode)
{
    const std::string path = PathJoin(DataDir, ("DATA\\" + StoryCode + ".DAT").c_str());
    // The path is built before the check so that a refused code still has a path for its error;
    // the case-blind lookup runs only for plain codes.
    if (!isPlainStoryCode(StoryCode))
        return path;
    return resolvePath(path).value_or(path);
}

bool usesCurlyQuotes(const TextMeasure& readerFont)
{
    // The comparison is exact, so "arial" or a name with blanks gives straight marks.
    return readerFont.font().name == "Arial";
}

int fitFontSize(TextMeasure& readerFont, int size, int limit)
{
    FontSpec font = readerFont.font();
    for (;;) {
        font.pointSize = size;
        readerFont.setFont(font);
        const double height = roundHalfEven(readerFont.textHeight("Ty"));
        // Example: with limit 240, if 12 points measures 250 and 11 points measures 230, the loop
        // returns 11 and leaves the font at 11.
        if (height <= limit || size <= 1)
            return size;
        --size;
    }
}

namespace {

// What a load does once the file is read: the model takes the story, the font is fitted.
void takeStory(StoryModel& model, StoryModel& story, const std::string& StoryCode,
               const StoryFont& settingsFont, TextMeasure& readerFont)
{
    model.StoryCode = StoryCode;
    model.FrameCount = story.FrameCount;
    model.MaxPictures = story.MaxPictures;
    model.MaxLines = story.MaxLines;
    model.MaxMarks = story.MaxMarks;
    // The frames must be moved in before the fit, because the limit is read through
    // model.LineHeight(1, 1). story.TextFontSize stays readable, since only the frames are moved.
    model.frames = std::move(story.frames);

    // The measuring font takes the settings' name, bold and italic; a font that cannot be had
    // is the measurer's to ignore.
    FontSpec font = readerFont.font();
    font.name = trimBlanks(settingsFont.name);
    font.bold = settingsFont.bold;
    font.italic = settingsFont.italic;
    // The font is set before the fit so that the heights measured are those of the settings' font.
    readerFont.setFont(font);

    // The limit is the design height of frame 1's first line, before any scaling.
    model.TextFontSize = fitFontSize(readerFont, story.TextFontSize, model.LineHeight(1, 1));
}

} // namespace

std::optional<StoryError> LoadStory(StoryModel& model, const std::string& DataDir,
                                    const std::string& StoryCode, const StoryFont& settingsFont,
                                    TextMeasure& readerFont)
{
    const std::string path = storyFilePath(DataDir, StoryCode);
    if (!isPlainStoryCode(StoryCode))
        return StoryError{FatalKind::File, path, "the story code does not name a file in DATA"};
    if (!fileExists(path))
        return StoryError{FatalKind::File, path, "no such file"};

    // The quote style is chosen from the measuring font before takeStory changes it to the
    // settings' font.
    auto loaded = readStoryFileAt(path, usesCurlyQuotes(readerFont));
    if (auto* error = std::get_if<StoryError>(&loaded))
        return std::move(*error);
    takeStory(model, std::get<StoryModel>(loaded), StoryCode, settingsFont, readerFont);
    return std::nullopt;
}

std::optional<StoryError> loadStoryBytes(StoryModel& model, std::string_view bytes,
                                         const std::string& path, const std::string& StoryCode,
                                         const StoryFont& settingsFont, TextMeasure& readerFont)
{
    auto loaded = readStory(bytes, usesCurlyQuotes(readerFont));
    if (auto* error = std::get_if<StoryError>(&loaded)) {
        // readStory leaves the path empty, so it is filled here to match LoadStory's errors.
        error->path = path;
        return std::move(*error);
    }
    takeStory(model, std::get<StoryModel>(loaded), StoryCode, settingsFont, readerFont);
    return std::nullopt;
}

} // namespace tandle
