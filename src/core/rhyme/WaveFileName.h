#pragma once

// The base name of a word's sound file, also used to name a user's settings file.

#include <string>
#include <string_view>

namespace tandle {

// The word's letters in capitals, A to Z only ("can't" gives CANT). A word of more than 8
// letters keeps its first 6 and the last two digits of the sum of all its letter codes
// (grandmother gives GRANDM27). The word "a" gives AY when sayAAsAy, else UH. A word
// without letters keeps its first 8 characters, trimmed, less any character that could lead
// out of a folder (separators, ":" and wildcards; a name of dots only becomes empty).
std::string WaveFileName(std::string_view word, bool sayAAsAy);

} // namespace tandle
