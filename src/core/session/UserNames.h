#pragma once

// The users file "USERS.QO" in the program folder, from which a child picks his or her name:
// 16-byte records padded with spaces, no separators. Record 1 holds the number of names as
// text, read by the numeric-prefix rule; records 2 to n + 1 hold the names; later records
// are ignored. The reader only reads it; tandle-admin writes it.

#include "core/common/LoadResult.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandle {

inline constexpr std::size_t kUserRecordSize = 16;
inline constexpr const char* kUsersFile = "USERS.QO";

// `UserNames`: the names trimmed, in file order (the count record is not among them). A count
// larger than the records in the file gives names only for the records there (a short last record
// counts, padded); a negative count or text that is no number gives none. Nothing when the count
// does not fit a 16-bit integer.
std::optional<std::vector<std::string>> decodeUserNames(std::string_view bytes);

// Reads "USERS.QO". Missing, empty, unreadable or with a count that does not fit: the "file"
// failure with the file's path. Nothing is created; at most the records a count can name are
// read.
LoadResult<std::vector<std::string>> LoadUserNames(const std::string& appDir);

// The file's bytes for these names (each at most 16 characters): the count, then the names.
std::string encodeUserNames(const std::vector<std::string>& names);

} // namespace tandle

namespace tandle {

// Why a name can't have a settings file of its own, or nothing when it can. The file a name
// makes (userSettingsFileName) must be no file of the program's own (GLOBSET.QO, USERS.QO,
// LOG.QO, TEACHER.QO: everyone's settings, which only the name "Teacher" itself uses as its
// own) and not the file of another name on the list (others may hold the name itself), and it
// must be a usable file name. Files are compared in any case, as they are found. The
// text is in code page 1252, to be told with the name.
std::optional<std::string>
settingsFileRefusal(std::string_view name, const std::vector<std::string>& others, bool sayAAsAy);

} // namespace tandle
