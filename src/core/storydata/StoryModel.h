#pragma once

// The story model: the in-memory form of one story data file, owned by the reader from one
// load to the next. Frames and slots are numbered from 1, as the reader and its tables count
// them (a frame's number is the page number the child and the log see); the containers are
// indexed from 0. The story file's 16-bit numbers are plain ints here. Texts are code page 1252
// bytes; positions and sizes are design twips of the 9600 by 6630 reading area.

#include <string>
#include <vector>

namespace tandle {

// One text-line slot. In use only when LineBoxLeft > 0.
struct LineSlot
{
    int LineBoxLeft = 0;
    int LineTop = 0;
    int LineBoxWidth = 0;
    int LineHeight = 0;
    int LineLeft = 0;
    std::string LineText; // quotation marks already converted

    bool operator==(const LineSlot&) const = default;
};

// One picture slot. In use only when PicLeft > 0.
struct PictureSlot
{
    int PicLeft = 0;
    int PicTop = 0;
    int PicWidth = 0;
    int PicHeight = 0;
    std::string PicName; // base name under BMPS\<StoryCode>

    bool operator==(const PictureSlot&) const = default;
};

// One frame: exactly MaxLines line slots and MaxPictures picture slots, those beyond the
// frame's own counts empty and zero.
struct StoryFrame
{
    std::vector<LineSlot> lines;
    std::vector<PictureSlot> pictures;
    std::string FrameNextPic; // look-ahead picture name, empty when none

    bool operator==(const StoryFrame&) const = default;
};

struct StoryModel
{
    // Set by the callers of LoadStory (StoryCode is also stored by a successful load).
    std::string StoryCode;
    std::string StoryTitle;
    int CurrentFrame = 0; // the frame shown, from 1; 0 before the first
    std::string ShownNextPic;

    // Filled by a load.
    int FrameCount = 0;
    int MaxPictures = 0;
    int MaxLines = 0;
    int MaxMarks = 0;
    int TextFontSize = 0;           // after the font fit
    std::vector<StoryFrame> frames; // frames[0] is frame 1

    // Slot f, i (both from 1). Outside the tables a slot reads as unused: zeros and empty text.
    const LineSlot& line(int frame, int slot) const;
    const PictureSlot& picture(int frame, int slot) const;

    int LineBoxLeft(int frame, int slot) const { return line(frame, slot).LineBoxLeft; }
    int LineTop(int frame, int slot) const { return line(frame, slot).LineTop; }
    int LineBoxWidth(int frame, int slot) const { return line(frame, slot).LineBoxWidth; }
    int LineHeight(int frame, int slot) const { return line(frame, slot).LineHeight; }
    int LineLeft(int frame, int slot) const { return line(frame, slot).LineLeft; }
    const std::string& LineText(int frame, int slot) const { return line(frame, slot).LineText; }

    int PicLeft(int frame, int slot) const { return picture(frame, slot).PicLeft; }
    int PicTop(int frame, int slot) const { return picture(frame, slot).PicTop; }
    int PicWidth(int frame, int slot) const { return picture(frame, slot).PicWidth; }
    int PicHeight(int frame, int slot) const { return picture(frame, slot).PicHeight; }
    const std::string& PicName(int frame, int slot) const { return picture(frame, slot).PicName; }

    // Empty for a frame outside the story.
    const std::string& FrameNextPic(int frame) const;

    bool operator==(const StoryModel&) const = default;
};

} // namespace tandle
