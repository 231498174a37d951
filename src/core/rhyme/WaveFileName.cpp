/*
 * Builds the base name of a word's sound file from its letters, with a fallback for words without
 * letters that drops control and path characters.
 */
#include "core/rhyme/WaveFileName.h"

#include "core/common/ByteText.h"


namespace tandle {

namespace {
// True for control codes below 32, DEL, path separators, the drive colon, wildcards, quotes and
// the redirection and pipe characters.
bool isUnsafeInName(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127)
        return true;
    switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return true;
    default:
        return false;
    }
}
} // namespace

std::string WaveFileName(std::string_view word, bool sayAAsAy)
{
    if (word.empty())
        return {};

    std::string name;
    long sum = 0; // the sum of a long word's letters does not fit 16 bits
    for (char c : word) {
        const char u = upperChar(c);
        if (u >= 'A' && u <= 'Z') {
            name += u;
            sum += static_cast<unsigned char>(u);
        }
    }

    if (name.empty()) {
        // Trimmed before cutting to 8 characters, then trimmed again, so blanks left at the end by
        // the cut are dropped.
        const std::string kept = trimBlanks(trimBlanks(word).substr(0, 8));
        std::string safe;
        for (char c : kept) {
            if (!isUnsafeInName(c))
                safe += c;
        }
        // An empty result or one of dots only gives no name, so "." and ".." never become file
        // names. For an empty string, find_first_not_of returns npos.
        if (safe.find_first_not_of('.') == std::string::npos)
            return {};
        return safe;
    }

    if (name == "A")
        return sayAAsAy ? "AY" : "UH";

    // sum % 100 is 0 to 99 and is always written as two digits, so a long word's name is always 6
    // letters and 2 digits.
    if (name.size() > 8) {
        const long lastTwo = sum % 100;
        name = name.substr(0, 6);
        name += static_cast<char>('0' + lastTwo / 10);
        name += static_cast<char>('0' + lastTwo % 10);
    }
    return name;
}

} // namespace tandle
