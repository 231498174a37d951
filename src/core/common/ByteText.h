#pragma once

// Helpers for the single-byte (code page 1252) text that story, settings and log files hold.
// Every string here is bytes, never UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace tandle {

// Blanks are spaces only, as the files pad their fields with spaces.
std::string trimBlanks(std::string_view text);
std::string trimLeftBlanks(std::string_view text);
std::string trimRightBlanks(std::string_view text);

// Upper and lower case in code page 1252: ASCII letters and the accented letters that have
// a partner in the code page.
char upperChar(char c);
char lowerChar(char c);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// The words of a line written by hand: runs of characters between blanks and tabs.
std::vector<std::string_view> splitWords(std::string_view text);

// Left-aligned fixed-width field: the text cut to width, padded with spaces.
std::string padRight(std::string_view text, std::size_t width);

} // namespace tandle
