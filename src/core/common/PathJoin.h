#pragma once

// Building file paths from a folder and a relative path written the way the data and
// settings files write them (with "\" between folders).

#include <string>

namespace tandle {

// Joins folder and relative path. Leading separators of the relative path are dropped first,
// in the caller's variable too. "\" in the relative path is a folder separator; the result
// uses "/". No separator is added after a folder that already ends in one or in ":".
// An empty folder gives "/" followed by the relative path.
std::string PathJoin(const std::string& folder, std::string& relative);
std::string PathJoin(const std::string& folder, const char* relative);

} // namespace tandle
