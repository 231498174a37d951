/*
 * Decodes and encodes the fixed-size global settings record, loads it from and saves it to the
 * program folder, and derives the data folder path and the settings file a user works with.
 * Decoding keeps the whole record in Record, and encoding starts from that copy, so bytes the
 * fields do not model are written back unchanged. Each coded setting is rewritten only when its
 * meaning has changed, so an unusual stored value that still means the same survives a save.
 * Saving merges the encoded record into the file's current bytes through updateSharedFile, and on
 * a failure reported to the user it reloads the file to drop unsaved changes.
 */
#include "core/session/GlobalSettings.h"

#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/common/SharedFile.h"
#include "core/session/Password.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tandle {

namespace L = GlobalLayout;

// Fills every field to its record size: Reserved2 and Record with zeros, Reserved14 and DataFolder
// with blanks, and Password with noPasswordField(). Encoding a default-built object therefore
// writes a full record.
GlobalSettings::GlobalSettings()
    : Reserved2(L::Reserved2Size, '\0'), Password(noPasswordField()),
      Reserved14(L::Reserved14Size, ' '), DataFolder(L::DataFolderSize, ' '),
      Record(kGlobalSettingsSize, '\0')
{
}

namespace {
// 0 means shown, −1 means omitted while few colours, and any other value means omitted.
ColourWarning colourWarningOf(std::int16_t value)
{
    if (value == 0)
        return ColourWarning::Shown;
    return value == -1 ? ColourWarning::OmittedWhileFewColours : ColourWarning::Omitted;
}

// 3 means asked with own settings; any other odd value means asked, and any even value not asked.
// For example, 5 gives Asked and 2 gives NotAsked.
NamesMode namesModeOf(std::int16_t value)
{
    if (value == 3)
        return NamesMode::AskedWithOwnSettings;
    return (value & 1) != 0 ? NamesMode::Asked : NamesMode::NotAsked;
}

// The file's value for a setting: as it was read while it still means the same.
std::int16_t colourWarningValue(ColourWarning warning, std::int16_t read)
{
    // A stored 5 reads as Omitted, so it stays 5 while the setting is still Omitted instead of
    // becoming 1.
    if (colourWarningOf(read) == warning)
        return read;
    switch (warning) {
    case ColourWarning::Shown:
        return 0;
    case ColourWarning::OmittedWhileFewColours:
        return -1;
    case ColourWarning::Omitted:
        break;
    }
    return 1;
}

std::int16_t namesModeValue(NamesMode mode, std::int16_t read)
{
    // Likewise, a stored 7 stays 7 while the mode is still Asked.
    if (namesModeOf(read) == mode)
        return read;
    switch (mode) {
    case NamesMode::NotAsked:
        return 0;
    case NamesMode::Asked:
        return 1;
    case NamesMode::AskedWithOwnSettings:
        break;
    }
    return 3;
}
} // namespace

std::optional<GlobalSettings> decodeGlobalSettings(std::string_view bytes)
{
    // Too short a buffer gives nothing. Bytes past the record size are ignored.
    if (bytes.size() < kGlobalSettingsSize)
        return std::nullopt;
    GlobalSettings s;
    s.Record.assign(bytes.substr(0, kGlobalSettingsSize));
    s.colourWarning = colourWarningOf(readLe16(bytes, L::OmitColourWarning));
    s.Reserved2.assign(bytes.substr(L::Reserved2, L::Reserved2Size));
    s.omitFontWarning = readFlag16(bytes, L::OmitFontWarning);
    s.Password.assign(bytes.substr(L::Password, L::PasswordSize));
    s.Reserved14.assign(bytes.substr(L::Reserved14, L::Reserved14Size));
    s.namesMode = namesModeOf(readLe16(bytes, L::NamesMode));
    // Tracking is on only for exactly 1.
    s.tracking = readLe16(bytes, L::TrackingMode) == 1;
    s.DataFolder.assign(bytes.substr(L::DataFolder, L::DataFolderSize));
    return s;
}

std::string encodeGlobalSettings(const GlobalSettings& settings)
{
    std::string bytes = settings.Record;
    // Resized in case Record was changed to another length, so every field offset lies inside the
    // bytes.
    bytes.resize(kGlobalSettingsSize, '\0');
    writeLe16(bytes, L::OmitColourWarning,
              colourWarningValue(settings.colourWarning, readLe16(bytes, L::OmitColourWarning)));
    std::string reserved = settings.Reserved2; // an integer's bytes: no space padding
    reserved.resize(L::Reserved2Size, '\0');
    bytes.replace(L::Reserved2, L::Reserved2Size, reserved);
    writeFlag16(bytes, L::OmitFontWarning, settings.omitFontWarning);
    writeText(bytes, L::Password, L::PasswordSize, settings.Password);
    writeText(bytes, L::Reserved14, L::Reserved14Size, settings.Reserved14);
    writeLe16(bytes, L::NamesMode,
              namesModeValue(settings.namesMode, readLe16(bytes, L::NamesMode)));
    // Written only when on or off changes, so a stored 2 (read as off) stays 2 while tracking
    // stays off.
    if ((readLe16(bytes, L::TrackingMode) == 1) != settings.tracking)
        writeLe16(bytes, L::TrackingMode, settings.tracking ? 1 : 0);
    writeText(bytes, L::DataFolder, L::DataFolderSize, settings.DataFolder);
    return bytes;
}

LoadResult<GlobalSettings> LoadGlobalSettings(const std::string& appDir)
{
    const std::string path = programFilePath(appDir, kGlobalSettingsFile);
    const LoadFailure failure{FatalKind::SettingLoad, path};
    // An oversized file is refused before reading. Every failure below gives the same SettingLoad
    // failure naming the path.
    if (oversizedSettingsFile(path))
        return failure;
    // Only the first record's worth of bytes is read.
    const FileBytes file = readFilePrefix(path, kGlobalSettingsSize);
    if (file.status != ReadStatus::Ok)
        return failure;
    auto settings = decodeGlobalSettings(file.bytes);
    if (!settings)
        return failure;
    return std::move(*settings);
}

bool SaveGlobalSettings(const std::string& appDir, GlobalSettings& settings, FailureReport report,
                        UserMessages& messages)
{
    messages.setBusy(true);
    const std::string path = programFilePath(appDir, kGlobalSettingsFile);
    const UpdateResult result = updateSharedFile(
        path,
        [&](const OldFile& old) -> std::optional<std::string> {
            // Builds the new file content from the file's bytes at the time of writing.
            return withRecord(old.bytes, encodeGlobalSettings(settings));
        },
        settingsFileOptions());
    const bool ok = result.status == UpdateStatus::Written;
    messages.setBusy(false);

    // A silent failure leaves the edited settings in memory. A reported one also reloads them from
    // the file; if that reload fails, the edits stay.
    if (!ok && report == FailureReport::TellUser) {
        messages.showMessage("Can't write",
                             "It was not possible to save the details concerning tracking or "
                             "usernames or the password.\r\n\r\n"
                             "Any changes you have made have been be cancelled.\r\n\r\n" +
                                 saveFailureAdvice(result, "the change"),
                             MessageIcon::Exclamation);
        if (auto reloaded = LoadGlobalSettings(appDir))
            settings = std::move(reloaded.value());
    }
    return ok;
}

bool namesAsked(const GlobalSettings& settings)
{
    return settings.namesMode != NamesMode::NotAsked;
}

bool individualSettings(const GlobalSettings& settings)
{
    return settings.namesMode == NamesMode::AskedWithOwnSettings;
}

bool trackingOn(const GlobalSettings& settings)
{
    return settings.tracking;
}

std::string dataFolder(const GlobalSettings& settings)
{
    // The field is padded with blanks to its full size, so the blanks are trimmed off.
    return trimBlanks(settings.DataFolder);
}

std::string dataFolderPath(const GlobalSettings& settings, const std::string& appDir)
{
    const std::string stored = dataFolder(settings);
    // No stored folder gives an empty path.
    if (stored.empty())
        return {};
    // The stored bytes are code page 1252 and are converted to UTF-8 before Qt reads them.
    // filePath joins a relative folder to appDir and leaves an absolute one as it is, and
    // cleanPath then removes "." and ".." parts. So "." gives the program folder itself.
    const QString folder = QString::fromUtf8(cp1252ToUtf8(stored));
    const QString absolute = QDir(QFile::decodeName(appDir.c_str())).filePath(folder);
    return QFile::encodeName(QDir::cleanPath(absolute)).toStdString();
}

FolderStored storeDataFolder(GlobalSettings& settings, const std::string& path,
                             const std::string& appDir)
{
    const QString folder = QFile::decodeName(path.c_str());
    const QString program = QFile::decodeName(appDir.c_str());
    // A relative folder is taken from the program folder, as the reader takes it.
    const QDir programDir(program);
    // The program folder, however it is written, is stored as ".", relative to the program folder.
    const bool isProgramFolder =
        !folder.isEmpty() && QDir::cleanPath(programDir.absoluteFilePath(folder)) ==
                                 QDir::cleanPath(programDir.absolutePath());
    const QString kept = isProgramFolder ? QStringLiteral(".") : folder;
    const auto text = utf8ToCp1252(kept.toUtf8().toStdString());
    // A name that code page 1252 cannot hold is refused, and settings is left unchanged.
    if (!text)
        return FolderStored::NotCp1252;
    // A name longer than the field is refused, and settings is left unchanged.
    if (text->size() > L::DataFolderSize)
        return FolderStored::TooLong;
    settings.DataFolder = padRight(*text, L::DataFolderSize);
    return FolderStored::Stored;
}

FolderStored dataFolderFits(const std::string& path, const std::string& appDir)
{
    // A dry run of storeDataFolder on a throwaway object: the same checks and result, with no real
    // settings changed.
    GlobalSettings scratch;
    return storeDataFolder(scratch, path, appDir);
}

std::string folderNotKeptReason(FolderStored refusal)
{
    // Any refusal other than TooLong gets the text about letters.
    if (refusal == FolderStored::TooLong)
        return "Its name is longer than the settings file can keep (at most 255 characters), so "
               "it can't be saved as the data directory for good.";
    return "Its name has letters that the settings file can't keep (it keeps only Western "
           "European letters), so it can't be saved as the data directory for good.";
}

std::string folderRefusal(FolderStored refusal)
{
    if (refusal == FolderStored::TooLong)
        return "The folder's name is too long to be kept (at most 255 characters).";
    return "The folder's name has letters that the settings file can't keep. Please choose a "
           "folder whose name uses only Western European letters.";
}

std::string settingsFileFor(const GlobalSettings& settings, std::string_view userName,
                            bool sayAAsAy)
{
    // With own settings each user has a file named from the user name; otherwise everyone shares
    // the teacher's settings file.
    if (individualSettings(settings))
        return userSettingsFileName(userName, sayAAsAy);
    return kTeacherSettingsFile;
}

} // namespace tandle
