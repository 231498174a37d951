#pragma once

// Finding files in data copied from CDs and FAT drives, whose names can arrive in any case.

#include <cstdint>
#include <optional>
#include <string>

namespace tandle {

// The path itself when it names an existing file or folder; otherwise the same path with
// each folder level and the final name matched without regard to letter case (one level at
// a time, the first match in name order winning). Nothing when no such path exists.
std::optional<std::string> resolvePath(const std::string& path);

// The path of the regular file that path names (after resolvePath), or nothing.
std::optional<std::string> resolveFile(const std::string& path);

// True when path (after resolvePath) names a regular file; an empty file counts.
bool fileExists(const std::string& path);

// The length in bytes of the regular file at path (after resolvePath), or nothing.
std::optional<std::uintmax_t> fileLength(const std::string& path);

} // namespace tandle
