#pragma once

// Whole-file replacement that never leaves a half-written file: the new contents go to a
// temporary file beside the old one, which is renamed over it only when complete.

#include <string>
#include <string_view>

namespace tandle {

// Writes bytes to path, replacing any file there atomically. False when anything failed;
// the old file is then untouched.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// Reads a whole file. False when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& bytes);

} // namespace tandle
