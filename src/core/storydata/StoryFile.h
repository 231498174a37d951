#pragma once

// Reading and writing story data files: the magic line, then the scrambled header record and
// one scrambled record per frame. Readers take bytes and return a value or the fatal kind
// ("file", "badfile" or "badframe") that the caller shows with the file's path.

#include "core/common/FatalError.h"
#include "core/storydata/StoryDocument.h"
#include "core/storydata/StoryModel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tandle {

struct StoryError
{
    FatalKind kind = FatalKind::File;
    std::string path;   // the data file's full path; empty from the readers that take bytes
    std::string reason; // what was wrong, for tools and tests; the user sees the kind's message
};

// Bounds beyond the file's own constraints, so that a damaged header cannot make the tables
// take more than some megabytes. Books have a few dozen frames of a few lines and pictures.
inline constexpr int kMaxStoryFrames = 1000;
inline constexpr int kMaxLineSlots = 200;
inline constexpr int kMaxPictureSlots = 200;

// The largest story data file read. A book of the series is 2 to 4 KB, and a story of the
// most frames above with a dozen lines and pictures on each stays under 1 MiB; 4 MiB leaves
// room for any story made by hand. A larger file is refused from its size alone, before any
// of it is read, so that a file that is no story (a disc image, a story padded out) costs
// neither time nor memory.
inline constexpr std::size_t kMaxStoryFileSize = 4 * 1024 * 1024;

// The file as plain fields. Fails with:
// - File: fewer than two records;
// - BadFile: more than kMaxStoryFileSize bytes;
// - BadFile: record 1, trimmed of blanks, is not the magic line;
// - BadFrame: a frame record without the frame marker, fewer frame records than the header
//   counts, a count above its maximum, a maximum below 1 or above the bounds above, or a
//   number that does not fit a signed 16-bit integer.
// Groups of fields that lie wholly past the end of their record read as empty and zero, and
// are left out of the document.
std::variant<StoryDocument, StoryError> readStoryDocument(std::string_view bytes);

// The story model of a document read by readStoryDocument: every frame gets MaxLines line
// slots and MaxPictures picture slots, "@" marks become curly or straight quotation marks, and
// TextFontSize is as stored (the font fit is the loader's). StoryCode, StoryTitle, CurrentFrame
// and ShownNextPic are left empty.
StoryModel storyModelFrom(const StoryDocument& document, bool curlyQuotes);

// readStoryDocument then storyModelFrom.
std::variant<StoryModel, StoryError> readStory(std::string_view bytes, bool curlyQuotes);

// Reads the file at path (which must name it exactly); errors carry the path. A file larger
// than kMaxStoryFileSize is refused (BadFile) before it is read.
std::variant<StoryModel, StoryError> readStoryFileAt(const std::string& path, bool curlyQuotes);
std::variant<StoryDocument, StoryError> readStoryDocumentAt(const std::string& path);

struct StoryWriteError
{
    std::string reason;
};

// The bytes of a story data file that reads back as document: the magic line and CR LF, then
// the header and frame records, each scrambled on a line of its own between double quotes,
// fields joined with CR LF. Every plain character goes through the substitution, so the
// scrambled bytes hold no code below 35. Refuses a character above 220 (the substitution
// cannot carry it) and CR LF inside a field.
std::variant<std::string, StoryWriteError> writeStoryDocument(const StoryDocument& document);

} // namespace tandle
