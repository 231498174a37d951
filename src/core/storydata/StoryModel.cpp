/*
 * Bounds-checked lookups into the story model's tables, numbered from 1, that return shared empty
 * values for any frame or slot outside them.
 */
#include "core/storydata/StoryModel.h"

namespace tandle {

namespace {
// Out-of-range lookups return references to these static empties, so those references stay valid.
// References into frames become invalid when a load replaces the frames vector.
const LineSlot kEmptyLine{};
const PictureSlot kEmptyPicture{};
const std::string kEmptyText;

const StoryFrame* frameAt(const std::vector<StoryFrame>& frames, int frame)
{
    // Frame 0, negative frames and frames past frames.size() give null; frame 1 maps to index 0.
    if (frame < 1 || static_cast<std::size_t>(frame) > frames.size())
        return nullptr;
    return &frames[static_cast<std::size_t>(frame - 1)];
}

template <typename Slot>
const Slot& slotAt(const std::vector<Slot>& slots, int slot, const Slot& empty)
{
    if (slot < 1 || static_cast<std::size_t>(slot) > slots.size())
        return empty;
    return slots[static_cast<std::size_t>(slot - 1)];
}
} // namespace

const LineSlot& StoryModel::line(int frame, int slot) const
{
    const StoryFrame* f = frameAt(frames, frame);
    return f ? slotAt(f->lines, slot, kEmptyLine) : kEmptyLine;
}

const PictureSlot& StoryModel::picture(int frame, int slot) const
{
    const StoryFrame* f = frameAt(frames, frame);
    return f ? slotAt(f->pictures, slot, kEmptyPicture) : kEmptyPicture;
}

const std::string& StoryModel::FrameNextPic(int frame) const
{
    const StoryFrame* f = frameAt(frames, frame);
    return f ? f->FrameNextPic : kEmptyText;
}

} // namespace tandle
