/*
 * Reads and writes the users file as fixed-size records, and checks whether a name can be given a
 * settings file of its own. The first record holds the count of names and each later record holds
 * one name padded to the record size. LoadUserNames reads at most the count record and 32767 name
 * records, then passes those bytes to decodeUserNames. settingsFileRefusal returns a reason when
 * the name's settings file would be unusable, would be one of the program's own files, or would be
 * shared with another user.
 */
#include "core/session/UserNames.h"

#include "core/common/ByteText.h"
#include "core/common/NumericPrefix.h"
#include "core/session/GlobalSettings.h"
#include "core/session/TrackingLog.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <limits>

namespace tandle {

namespace {
// A count of 32767 names and the count record itself.
constexpr std::size_t kLargestUsersFile =
    kUserRecordSize * (static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()) + 1);
} // namespace

std::optional<std::vector<std::string>> decodeUserNames(std::string_view bytes)
{
    // The count record is read even when bytes is shorter than one record, since substr then
    // returns what there is.
    const std::string_view first = bytes.substr(0, kUserRecordSize);
    const auto count = readInt16(first);
    if (!count)
        return std::nullopt;

    std::vector<std::string> names;
    // A zero or negative count gives an empty list. A count larger than the records present stops
    // at the end of the bytes: a count of 3 with two name records gives two names.
    for (int i = 1; i <= *count; ++i) {
        const std::size_t at = kUserRecordSize * static_cast<std::size_t>(i);
        if (at >= bytes.size())
            break;
        names.push_back(trimBlanks(bytes.substr(at, kUserRecordSize)));
    }
    return names;
}

LoadResult<std::vector<std::string>> LoadUserNames(const std::string& appDir)
{
    const std::string path = programFilePath(appDir, kUsersFile);
    const LoadFailure failure{FatalKind::File, path};
    const FileBytes file = readFilePrefix(path, kLargestUsersFile);
    // An empty file counts as a failure, not as an empty list of names.
    if (file.status != ReadStatus::Ok || file.bytes.empty())
        return failure;
    auto names = decodeUserNames(file.bytes);
    if (!names)
        return failure;
    return std::move(*names);
}

std::string encodeUserNames(const std::vector<std::string>& names)
{
    // Writes the count first as decimal text padded to a full record, with the names after it.
    std::string bytes = padRight(std::to_string(names.size()), kUserRecordSize);
    for (const std::string& name : names)
        bytes += padRight(name, kUserRecordSize);
    return bytes;
}

} // namespace tandle

namespace tandle {

std::optional<std::string>
settingsFileRefusal(std::string_view name, const std::vector<std::string>& others, bool sayAAsAy)
{
    const std::string file = userSettingsFileName(name, sayAAsAy);
    const std::string quoted = "\"" + std::string(name) + "\"";
    // WaveFileName keeps a name without letters as it is, unless nothing usable is left.
    if (!isPlainFileName(file) || file.size() <= std::string_view(".QO").size())
        return quoted + " gives no usable settings file name";
    const std::string upper = toUpper(file);
    // Compares in upper case, so a settings file name that differs only in case still matches one
    // of the program's files.
    for (const char* own : {kGlobalSettingsFile, kUsersFile, kLogFile, kTeacherSettingsFile}) {
        if (upper != own)
            continue;
        // "Teacher" keeps everyone's settings as its own, which staff look after.
        if (own == std::string_view(kTeacherSettingsFile) && name == "Teacher")
            break;
        return quoted + " would have the settings file " + upper +
               ", which is one of the program's own files";
    }
    for (const std::string& other : others) {
        // Skips entries equal to the name itself, so checking a user already in the list does not
        // count as sharing a file with itself.
        if (other != name && toUpper(userSettingsFileName(other, sayAAsAy)) == upper)
            return quoted + " would share the settings file " + upper + " with \"" + other + "\"";
    }
    return std::nullopt;
}

} // namespace tandle
