#pragma once

// The story source: the hand-written form of a story book (docs/story-source.md), compiled
// into the fields of a story data file and recovered from them again.

#include "core/storydata/StoryDocument.h"

#include <string>
#include <string_view>
#include <variant>

namespace tandle {

struct SourceError
{
    int line = 0; // from 1; the line after the last for faults of the whole source
    std::string message;
};

// Compiles a source (UTF-8) into a document that writeStoryDocument turns into a story data
// file the reader accepts: texts converted to code page 1252, every number, count and maximum
// checked as the reader will, and no page holding more words than maxmarks.
std::variant<StoryDocument, SourceError> compileStorySource(std::string_view utf8);

// A source (UTF-8) that compiles back to document. For the document of a file written from a
// compiled source the file built again is byte for byte the same; for a document read from any
// other file it loads to the same story model.
std::string decompileStory(const StoryDocument& document);

} // namespace tandle
