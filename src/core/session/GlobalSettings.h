#pragma once

// The installation's own settings, "GLOBSET.QO" in the program folder: the two start-up
// warnings, the teacher password, whether names are asked, whether sessions are logged, and
// the data folder. One packed record of 313 bytes, 16-bit little-endian integers (true is -1),
// text padded with spaces. The reserved fields, the password, the names mode and the tracking
// mode are written back exactly as read; the reader itself never changes the last three.

#include "core/common/LoadResult.h"
#include "core/common/UserMessages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandle {

inline constexpr std::size_t kGlobalSettingsSize = 313;
inline constexpr const char* kGlobalSettingsFile = "GLOBSET.QO";

namespace GlobalLayout {
inline constexpr std::size_t OmitColourWarning = 0;
inline constexpr std::size_t Reserved2 = 2;
inline constexpr std::size_t Reserved2Size = 2;
inline constexpr std::size_t OmitFontWarning = 4;
inline constexpr std::size_t Password = 6;
inline constexpr std::size_t PasswordSize = 8;
inline constexpr std::size_t Reserved14 = 14;
inline constexpr std::size_t Reserved14Size = 40;
inline constexpr std::size_t NamesMode = 54;
inline constexpr std::size_t TrackingMode = 56;
inline constexpr std::size_t DataFolder = 58;
inline constexpr std::size_t DataFolderSize = 255;
static_assert(DataFolder + DataFolderSize == kGlobalSettingsSize);
} // namespace GlobalLayout

// The colour warning at start-up. The file's True (-1) is the teacher's "don't show it", which
// lapses once the display has enough colours; any other non-zero value omits it for good.
enum class ColourWarning {
    Shown,                  // 0
    OmittedWhileFewColours, // -1
    Omitted,                // any other value
};

// Whether names are asked at start-up, and whose exercise settings are loaded then.
enum class NamesMode {
    NotAsked,             // bit 0 clear
    Asked,                // bit 0 set: the settings for everyone
    AskedWithOwnSettings, // exactly 3: each child's own settings
};

// `GlobalSettings`. Text fields keep their full width as read; trim them where they are used.
struct GlobalSettings
{
    GlobalSettings();

    ColourWarning colourWarning = ColourWarning::Shown;
    std::string Reserved2;        // 2 bytes, never interpreted
    bool omitFontWarning = false; // no check for the "Arial" font
    std::string Password;         // 8 bytes, scrambled (see Password.h)
    std::string Reserved14;       // 40 bytes, never interpreted
    NamesMode namesMode = NamesMode::NotAsked;
    bool tracking = false;  // every session is logged (the file's value exactly 1)
    std::string DataFolder; // 255 characters; all spaces: not chosen yet

    // All 313 bytes as last read: a setting whose meaning is unchanged is written back as the
    // file held it (a names mode of 5, a tracking mode of -1), so a save never alters what it
    // did not change. A new record has zeros here.
    std::string Record;
};

// The record from the first 313 bytes; nothing when fewer are given.
std::optional<GlobalSettings> decodeGlobalSettings(std::string_view bytes);

// The 313 bytes of the record.
std::string encodeGlobalSettings(const GlobalSettings& settings);

// Reads "GLOBSET.QO". Missing, empty, shorter than the record or unreadable: the
// "settingload" failure with the file's path. Nothing is created.
LoadResult<GlobalSettings> LoadGlobalSettings(const std::string& appDir);

// Writes the record as the file's first 313 bytes, keeping any bytes after them, by replacing
// the whole file. On failure with TellUser: the "Can't write" message, then the record
// is reloaded from the file so that the unsaved change is cancelled (left as it is when the
// file cannot be read either). True when written.
bool SaveGlobalSettings(const std::string& appDir, GlobalSettings& settings, FailureReport report,
                        UserMessages& messages);

// The rules the rest of the program reads the record by.
bool namesAsked(const GlobalSettings& settings);
bool individualSettings(const GlobalSettings& settings); // each child's own settings
bool trackingOn(const GlobalSettings& settings);
std::string dataFolder(const GlobalSettings& settings);  // trimmed; empty when not chosen

// The data folder as a path of this system: the field holds code page 1252 text, file names
// are in the file system's encoding. A relative folder ("." is the program folder) is taken
// from the program folder, so every shortcut finds the same data wherever it starts. Empty
// when not chosen.
std::string dataFolderPath(const GlobalSettings& settings, const std::string& appDir);

enum class FolderStored { Stored, NotCp1252, TooLong };

// Puts a folder (a path of this system) into DataFolder. The program folder itself is kept as
// ".", so an installation copied elsewhere still finds the data beside it. A name that code
// page 1252 can't hold, or longer than the field, is refused and nothing is changed: it is
// never stored garbled or cut short.
FolderStored storeDataFolder(GlobalSettings& settings, const std::string& path,
                             const std::string& appDir);

// What storeDataFolder would answer for this folder, without changing anything: asked before
// offering to keep a folder, so that only what will work is offered.
FolderStored dataFolderFits(const std::string& path, const std::string& appDir);

// The words a user is told when storeDataFolder refuses a folder.
std::string folderRefusal(FolderStored refusal);

// Why a folder the data was found in can be used for this session but not kept for good.
std::string folderNotKeptReason(FolderStored refusal);

// The exercise settings file in force for a user: the user's own with individual settings,
// else "TEACHER.QO".
std::string settingsFileFor(const GlobalSettings& settings, std::string_view userName,
                            bool sayAAsAy);

} // namespace tandle
