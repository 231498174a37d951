#pragma once

// The story model: the in-memory form of one story data file, owned by the reader from one
// load to the next. Frames and slots are numbered from 1, as the reader and its tables count
// them. Texts are code page 1252 bytes; positions and sizes are design twips of the 9600 by
// 6630 reading area.

#include <cstdint>
#include <string>
#include <vector>

namespace tandle {

// One text-line slot. In use only when LineBoxLeft > 0.
struct LineSlot
{
    std::int16_t LineBoxLeft = 0;
    std::int16_t LineTop = 0;
    std::int16_t LineBoxWidth = 0;
    std::int16_t LineHeight = 0;
    std::int16_t LineLeft = 0;
    std::string LineText; // quotation marks already converted

    bool operator==(const LineSlot&) const = default;
};

// One picture slot. In use only when PicLeft > 0.
struct PictureSlot
{
    std::int16_t PicLeft = 0;
    std::int16_t PicTop = 0;
    std::int16_t PicWidth = 0;
    std::int16_t PicHeight = 0;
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
    std::int16_t CurrentFrame = 0;
    std::string ShownNextPic;

    // Filled by a load.
    std::int16_t FrameCount = 0;
    std::int16_t MaxPictures = 0;
    std::int16_t MaxLines = 0;
    std::int16_t MaxMarks = 0;
    std::int16_t TextFontSize = 0;  // after the font fit
    std::vector<StoryFrame> frames; // frames[0] is frame 1

    // Slot f, i (both from 1). Outside the tables a slot reads as unused: zeros and empty text.
    const LineSlot& line(int frame, int slot) const;
    const PictureSlot& picture(int frame, int slot) const;

    std::int16_t LineBoxLeft(int frame, int slot) const { return line(frame, slot).LineBoxLeft; }
    std::int16_t LineTop(int frame, int slot) const { return line(frame, slot).LineTop; }
    std::int16_t LineBoxWidth(int frame, int slot) const { return line(frame, slot).LineBoxWidth; }
    std::int16_t LineHeight(int frame, int slot) const { return line(frame, slot).LineHeight; }
    std::int16_t LineLeft(int frame, int slot) const { return line(frame, slot).LineLeft; }
    const std::string& LineText(int frame, int slot) const { return line(frame, slot).LineText; }

    std::int16_t PicLeft(int frame, int slot) const { return picture(frame, slot).PicLeft; }
    std::int16_t PicTop(int frame, int slot) const { return picture(frame, slot).PicTop; }
    std::int16_t PicWidth(int frame, int slot) const { return picture(frame, slot).PicWidth; }
    std::int16_t PicHeight(int frame, int slot) const { return picture(frame, slot).PicHeight; }
    const std::string& PicName(int frame, int slot) const { return picture(frame, slot).PicName; }

    // Empty for a frame outside the story.
    const std::string& FrameNextPic(int frame) const;

    bool operator==(const StoryModel&) const = default;
};

} // namespace tandle
