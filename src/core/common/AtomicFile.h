#pragma once

// Whole-file replacement for files that only the tools write (story files, pictures, sounds):
// never a half-written file, and a failure at any step is reported.

#include <string>
#include <string_view>

namespace tandle {

// Writes bytes to path, replacing any file there atomically. False when anything failed;
// the old file is then untouched.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// Reads a whole file. False when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& bytes);

} // namespace tandle
