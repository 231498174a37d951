// A story data file through the loader the reader uses (loadStoryBytes: everything LoadStory
// does once the file is read, with the font fit), in memory, and through the writer: a
// document the writer can represent reads back field for field.

#include "FuzzCheck.h"

#include "core/storydata/StoryFile.h"
#include "core/storydata/StoryLoader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

// Every character 10 twips per point wide and 20 high, so the font fit always ends.
class PlainMeasure final : public tandle::TextMeasure
{
public:
    void setFont(const tandle::FontSpec& font) override { m_font = font; }
    tandle::FontSpec font() const override { return m_font; }
    double textWidth(std::string_view text) const override
    {
        return m_font.pointSize * 10 * static_cast<double>(text.size());
    }
    double textHeight(std::string_view) const override { return m_font.pointSize * 20; }

private:
    tandle::FontSpec m_font{"Arial", 12, false, false};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    PlainMeasure measure;
    tandle::StoryModel model;
    const auto error = tandle::loadStoryBytes(model, bytes, "DATA/33duck.DAT", "33duck",
                                              {"Arial", false, false}, measure);
    if (!error) {
        FUZZ_CHECK(model.FrameCount >= 1);
        FUZZ_CHECK(model.frames.size() == static_cast<std::size_t>(model.FrameCount));
        for (const tandle::StoryFrame& frame : model.frames) {
            FUZZ_CHECK(frame.lines.size() == static_cast<std::size_t>(model.MaxLines));
            FUZZ_CHECK(frame.pictures.size() == static_cast<std::size_t>(model.MaxPictures));
        }
    }

    const auto read = tandle::readStoryDocument(bytes);
    FUZZ_CHECK(error.has_value() == std::holds_alternative<tandle::StoryError>(read));
    const auto* document = std::get_if<tandle::StoryDocument>(&read);
    if (!document)
        return 0;
    const auto written = tandle::writeStoryDocument(*document);
    const auto* rewritten = std::get_if<std::string>(&written);
    if (!rewritten)
        return 0; // a character the writer cannot scramble, or CR LF in a field
    const auto again = tandle::readStoryDocument(*rewritten);
    const auto* same = std::get_if<tandle::StoryDocument>(&again);
    FUZZ_CHECK(same != nullptr);
    FUZZ_CHECK(*same == *document);
    return 0;
}
