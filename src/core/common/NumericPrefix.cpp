/*
 * Reads numbers by the prefix rule. numericPrefix removes blanks, scans the longest signed decimal
 * prefix and hands it to strtod. roundHalfEven and toInt16 then turn the value into a 16-bit
 * integer, and readInt16 chains the two steps.
 */
#include "core/common/NumericPrefix.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tandle {

namespace {
bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

double numericPrefix(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    // Blanks are dropped everywhere, not just at the ends, so "1 2" reads as 12.
    for (char c : text) {
        if (!isIgnored(c))
            s += c;
    }

    // Scan the longest prefix of the form [sign] digits [. digits] [e [sign] digits].
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return 0.0;
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && isDigit(s[j])) {
            ++j;
            ++expDigits;
        }
        // An exponent letter without digits is left out: "2e" and "2e+" read as 2, and "-3.5e2x"
        // reads as -350.
        if (expDigits > 0)
            end = j;
    }
    const std::string number = s.substr(0, end);
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : (value > 0 ? HUGE_VAL : -HUGE_VAL);
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1.0;
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd) gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::optional<std::int16_t> toInt16(double value)
{
    const double rounded = roundHalfEven(value);
    // The negated test also rejects NaN; 32767.5 rounds to 32768 and so fails.
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> readInt16(std::string_view text) { return toInt16(numericPrefix(text)); }

} // namespace tandle
