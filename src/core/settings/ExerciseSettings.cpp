/*
 * Converts the 214-byte exercise settings record between file bytes and ExerciseSettings, and
 * loads and saves it in the program folder. decodeSettings keeps the whole record in Record before
 * lifting out the known fields. encodeSettings starts from that copy and overwrites only those
 * fields, so bytes this program does not interpret pass through a load and save unchanged.
 * LoadSettings reads only the first record's worth of bytes. SaveSettings splices the encoded
 * record over the start of the file inside updateSharedFile, so bytes after the record are kept.
 */
#include "core/settings/ExerciseSettings.h"

#include "core/common/Cp1252.h"
#include "core/common/SharedFile.h"
#include "core/rhyme/WaveFileName.h"
#include "core/settings/RecordFile.h"

namespace tandle {

namespace L = SettingsLayout;

namespace {
// Spaces in every text field, zeros in every integer: what a record never read from a file holds.
std::string blankRecord()
{
    // Besides the font name and the eight slot stories, offsets 0 to 7 and 110 to 117 are filled
    // with spaces. Every other byte stays zero, including all eight option values and the flags.
    std::string record(kSettingsRecordSize, '\0');
    record.replace(0, 8, 8, ' ');
    record.replace(L::FontName, L::FontNameSize, L::FontNameSize, ' ');
    record.replace(110, 8, 8, ' ');
    // Slots run from 1 to 8. The story of slot 8 ends at byte 214, the end of the record.
    for (std::size_t k = 1; k <= L::SlotCount; ++k)
        record.replace(L::slotStory(k), L::StartStorySize, L::StartStorySize, ' ');
    return record;
}
} // namespace

// The fields start as the same blanks that blankRecord holds, so encoding a default-constructed
// record gives back blankRecord's bytes.
ExerciseSettings::ExerciseSettings()
    : FontName(L::FontNameSize, ' '), StartStory(L::StartStorySize, ' '), Record(blankRecord())
{
}

std::optional<ExerciseSettings> decodeSettings(std::string_view bytes)
{
    // Extra bytes past the first record are ignored, since only the first 214 are decoded.
    if (bytes.size() < kSettingsRecordSize)
        return std::nullopt;
    ExerciseSettings s;
    s.Record.assign(bytes.substr(0, kSettingsRecordSize));
    s.FontName.assign(bytes.substr(L::FontName, L::FontNameSize));
    s.FontBold = readFlag16(bytes, L::FontBold);
    s.FontItalic = readFlag16(bytes, L::FontItalic);
    // The flags above take any nonzero value as true, but this one does not: bytes 01 00 give
    // FontBold true yet SayAAsAy false.
    s.SayAAsAy = readLe16(bytes, L::SayAAsAy) == -1; // only True itself: any other value is UH
    s.Options = ExerciseOptions::fromInt(readLe32(bytes, L::Options));
    s.StartStory.assign(bytes.substr(L::StartStory, L::StartStorySize));
    return s;
}

std::string encodeSettings(const ExerciseSettings& settings)
{
    // The resize pads a short or empty Record with zeros to 214 bytes, so every fixed-offset write
    // below stays inside the string.
    std::string bytes = settings.Record;
    bytes.resize(kSettingsRecordSize, '\0');
    writeText(bytes, L::FontName, L::FontNameSize, settings.FontName);
    writeFlag16(bytes, L::FontBold, settings.FontBold);
    writeFlag16(bytes, L::FontItalic, settings.FontItalic);
    // The field is written only when its meaning changes. A stored 1 decodes as false, and saving
    // false leaves that 1 in place instead of rewriting it as 0.
    if ((readLe16(bytes, L::SayAAsAy) == -1) != settings.SayAAsAy)
        writeLe16(bytes, L::SayAAsAy, settings.SayAAsAy ? -1 : 0);
    writeLe32(bytes, L::Options, settings.Options.toInt());
    writeText(bytes, L::StartStory, L::StartStorySize, settings.StartStory);
    return bytes;
}

LoadResult<ExerciseSettings> LoadSettings(const std::string& appDir, std::string_view fileName)
{
    const std::string path = programFilePath(appDir, fileName);
    // Every refusal below returns this same failure, carrying the resolved path.
    const LoadFailure failure{FatalKind::SettingLoad, path};
    if (!isPlainFileName(fileName))
        return failure;
    // A file over 64 KiB is refused from its size, before any byte is read.
    if (oversizedSettingsFile(path))
        return failure;
    // A file shorter than a record comes back short, and decodeSettings then refuses it.
    const FileBytes file = readFilePrefix(path, kSettingsRecordSize);
    if (file.status != ReadStatus::Ok)
        return failure;
    auto settings = decodeSettings(file.bytes);
    if (!settings)
        return failure;
    return std::move(*settings);
}

bool SaveSettings(const std::string& appDir, std::string_view fileName,
                  const ExerciseSettings& settings, FailureReport report, UserMessages& messages)
{
    const std::string path = programFilePath(appDir, fileName);
    // This starts as a failure, so a name that is not plain reaches the report below without
    // touching the disk.
    UpdateResult result{UpdateStatus::Failed, "not a settings file name", SaveProblem::Other};
    if (isPlainFileName(fileName))
        result = updateSharedFile(
            path,
            [&](const OldFile& old) -> std::optional<std::string> {
                // Runs on the file's current bytes. A shorter file is padded with zeros before the
                // record is written, and a longer one keeps its bytes after byte 214.
                return withRecord(old.bytes, encodeSettings(settings));
            },
            settingsFileOptions());
    const bool ok = result.status == UpdateStatus::Written;
    // Why, and what the teacher can do about it, after the path.
    if (!ok && report == FailureReport::TellUser)
        messages.showMessage(kProgramTitle,
                             "It was not possible to save the settings file\r\n" +
                                 pathToCp1252(path) + "\r\n\r\n" +
                                 saveFailureAdvice(result, "the settings"),
                             MessageIcon::Exclamation);
    return ok;
}

std::string userSettingsFileName(std::string_view userName, bool sayAAsAy)
{
    return WaveFileName(userName, sayAAsAy) + ".QO";
}

} // namespace tandle
