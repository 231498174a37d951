#pragma once

// A story data file field by field, every field kept as the plain text it holds (numbers as
// written, story text with its "@" marks unconverted). The reader produces it on the way to
// the story model; the writer and the story source tools work on it, which is what lets a
// file be taken apart and rebuilt byte for byte.
//
// The counts the file holds (frames, lines, pictures, marks) are the sizes of the lists.

#include <array>
#include <string>
#include <vector>

namespace tandle {

struct DocumentLine
{
    std::string boxLeft;
    std::string top;
    std::string boxWidth;
    std::string height;
    std::string left;
    std::string text;

    bool operator==(const DocumentLine&) const = default;
};

struct DocumentPicture
{
    std::string left;
    std::string top;
    std::string width;
    std::string height;
    std::string name;

    bool operator==(const DocumentPicture&) const = default;
};

struct DocumentFrame
{
    std::string marker = "==========FRAME"; // field 1; the reader checks its first 15 characters
    std::vector<DocumentLine> lines;
    std::array<std::string, 3> skipped; // the fields after the lines, pictures and marks
    std::vector<DocumentPicture> pictures;
    std::vector<std::string> marks;
    std::string next; // the look-ahead field, "NEXT" and a name, or anything else for none

    bool operator==(const DocumentFrame&) const = default;
};

struct StoryDocument
{
    // Header record; FrameCount is the number of frames.
    std::string title; // field 1, free text
    std::string maxPictures;
    std::string maxLines;
    std::string maxMarks;
    std::string fontSize;
    std::array<std::string, 4> extra; // fields 7 to 10, unused numbers
    std::vector<DocumentFrame> frames;

    bool operator==(const StoryDocument&) const = default;
};

} // namespace tandle
