#pragma once

// Archives of the tracking log: "tandle-admin log archive" moves older sessions out of the
// log into a plain-text file beside it in the log's own layout (no length bytes), named after
// the log and the day ("LOG.QO.2026-12-13.archive", then "LOG.QO.2026-12-13-2.archive").
// The names end in ".archive", so no child's settings file (always ".QO") can take one.

#include <string>
#include <string_view>
#include <vector>

namespace tandle {

inline constexpr const char* kLogArchiveExtension = "archive";

// Every archive of the log at logPath, oldest first.
std::vector<std::string> logArchivePaths(const std::string& logPath);

// How many times the entry stands under the name in those archives of the log that are not in
// `known` (the archives there were before): an archive made while a session was being written
// may have taken the session with it. Archives that can't be read count nothing.
int entryCopiesInNewArchives(const std::string& logPath, const std::vector<std::string>& known,
                             std::string_view entry, std::string_view name);

} // namespace tandle
