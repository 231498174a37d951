// A story data file through the loader the reader uses (LoadStory, from a file in a data
// folder, with the font fit), and through the writer: a document the writer can represent
// reads back field for field.

#include "FuzzCheck.h"

#include "core/storydata/StoryFile.h"
#include "core/storydata/StoryLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

struct DataFolder
{
    QTemporaryDir dir;
    std::string path;
    QString file;
};

// One data folder for the whole run, removed when the run ends.
DataFolder& dataFolder()
{
    static DataFolder folder;
    if (folder.path.empty()) {
        QDir(folder.dir.path()).mkpath(QStringLiteral("DATA"));
        folder.path = QFile::encodeName(folder.dir.path()).toStdString();
        folder.file = folder.dir.filePath(QStringLiteral("DATA/33duck.DAT"));
    }
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    DataFolder& folder = dataFolder();
    {
        QFile file(folder.file);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                   static_cast<qint64>(bytes.size()));
    }
    PlainMeasure measure;
    tandle::StoryModel model;
    const auto error = tandle::LoadStory(model, folder.path, "33duck", {"Arial", false, false}, measure);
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
