#pragma once

// The numeric-prefix rule by which every number in the program's files and file names is
// read: blanks, tabs and line feeds are ignored wherever they stand; of the rest, the longest
// prefix that reads as a decimal number (optional sign, digits, decimal point, exponent) is
// taken; text without such a prefix reads as 0.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tandle {

double numericPrefix(std::string_view text);

// Rounds to the nearest whole number, a half going to the even neighbour.
double roundHalfEven(double value);

// The value rounded half to even, or nothing when it falls outside a signed 16-bit integer.
std::optional<std::int16_t> toInt16(double value);

// numericPrefix then toInt16.
std::optional<std::int16_t> readInt16(std::string_view text);

} // namespace tandle
