#pragma once

// The exercise settings record: the start-up story, whether the child may open other stories,
// when the rhyming words are spoken and the reader's text font. "TEACHER.QO" holds the
// settings for everyone, and each child may have a file of his or her own.
//
// File form: one packed record of 214 bytes, little-endian, text padded with spaces. Of the
// eight option slots this program uses the seventh; every byte it does not interpret is kept
// in the record as read and written back unchanged.

#include "core/common/LoadResult.h"
#include "core/common/UserMessages.h"

#include <QFlags>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandle {

inline constexpr std::size_t kSettingsRecordSize = 214;
inline constexpr const char* kTeacherSettingsFile = "TEACHER.QO";

// Where each field lies in the record.
namespace SettingsLayout {
inline constexpr std::size_t FontName = 8;
inline constexpr std::size_t FontNameSize = 50;
inline constexpr std::size_t FontBold = 58;
inline constexpr std::size_t FontItalic = 60;
inline constexpr std::size_t SayAAsAy = 106;
inline constexpr std::size_t SlotCount = 8;
inline constexpr std::size_t OurSlot = 7;
// Slot k (1 to 8): a 4-byte options value, then an 8-byte start-up story.
constexpr std::size_t slotOptions(std::size_t k)
{
    return 118 + 12 * (k - 1);
}
constexpr std::size_t slotStory(std::size_t k)
{
    return 122 + 12 * (k - 1);
}
inline constexpr std::size_t Options = slotOptions(OurSlot);
inline constexpr std::size_t StartStory = slotStory(OurSlot);
inline constexpr std::size_t StartStorySize = 8;
static_assert(Options == 190 && StartStory == 194);
static_assert(slotStory(SlotCount) + StartStorySize == kSettingsRecordSize);
} // namespace SettingsLayout

// The bits of the options field; the rest are 0 when this program makes the field afresh.
enum class ExerciseOption : std::int32_t {
    NoOtherStories = 1, // File, Open and Book are withheld
    HearOnDemand = 2,   // the choices are said only when Hear is pressed
    HearNever = 4,      // no Hear, nothing said by itself; neither 2 nor 4: Hear always
};
Q_DECLARE_FLAGS(ExerciseOptions, ExerciseOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(ExerciseOptions)

// The record as the program holds it (`Settings` and `SettingsBuffer`). Text fields keep their
// full width as read; trim them where they are used. Copying the record copies its unused
// bytes too, so a record loaded from one file and saved to another carries them along.
struct ExerciseSettings
{
    ExerciseSettings();

    std::string FontName; // 50 characters
    bool FontBold = false;
    bool FontItalic = false;
    bool SayAAsAy = false; // "a" is said AY, else UH
    // Bits this program doesn't know are kept as read.
    ExerciseOptions Options;
    std::string StartStory; // 8 characters

    // All 214 bytes as last read; the fields above take the place of their bytes on writing,
    // and a flag whose value is unchanged keeps the file's own form of true. A new record has
    // spaces in its text fields and zeros elsewhere.
    std::string Record;
};

// The record from the first 214 bytes; nothing when fewer are given.
std::optional<ExerciseSettings> decodeSettings(std::string_view bytes);

// The 214 bytes of the record.
std::string encodeSettings(const ExerciseSettings& settings);

// Reads the named file in the program folder. Missing, empty, shorter than a record or
// unreadable: the "settingload" failure with the file's path. Nothing is created.
LoadResult<ExerciseSettings> LoadSettings(const std::string& appDir, std::string_view fileName);

// Writes the record as the named file's first 214 bytes, keeping any bytes after them, by
// replacing the whole file. On failure with TellUser the user is told "It was not possible to
// save the settings file" and the path. True when written.
bool SaveSettings(const std::string& appDir, std::string_view fileName,
                  const ExerciseSettings& settings, FailureReport report, UserMessages& messages);

// The file of a user's own settings: the user name as a sound-file name, then ".QO"
// ("Class 2B" has CLASSB.QO; "Teacher" shares TEACHER.QO).
std::string userSettingsFileName(std::string_view userName, bool sayAAsAy);

} // namespace tandle
