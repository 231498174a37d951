/*
 * Byte-wise helpers for code page 1252 text: trimming of spaces only, case mapping, splitting on
 * spaces and tabs, and fixed-width padding. Case mapping shifts ASCII and accented letters by 32
 * and pairs four letters by a table. Every function copies its input except splitWords, whose
 * views point into the caller's text.
 */
#include "core/common/ByteText.h"

namespace tandle {

namespace {
bool isBlank(char c) { return c == ' '; }
} // namespace

std::string trimLeftBlanks(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    return std::string(text.substr(start));
}

std::string trimRightBlanks(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return std::string(text.substr(0, end));
}

// Trims the right then the left, so an all-blank text gives an empty string.
std::string trimBlanks(std::string_view text) { return trimLeftBlanks(trimRightBlanks(text)); }

char upperChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z')
        return static_cast<char>(u - 32);
    // 0xF7 is excluded, just as lowerChar excludes 0xD7, so the two mappings stay inverses of each
    // other; for example 0xE9 maps to 0xC9.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return static_cast<char>(u - 32);
    // These four letters pair with codes 16 or 96 below them instead of 32, so they are listed one
    // by one.
    switch (u) {
    case 0x9A: return static_cast<char>(0x8A); // s caron
    case 0x9C: return static_cast<char>(0x8C); // oe
    case 0x9E: return static_cast<char>(0x8E); // z caron
    case 0xFF: return static_cast<char>(0x9F); // y diaeresis
    default: return c;
    }
}

char lowerChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>(u + 32);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return static_cast<char>(u + 32);
    switch (u) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
    }
}

std::string toUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = upperChar(c);
    return out;
}

std::string toLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = lowerChar(c);
    return out;
}

std::vector<std::string_view> splitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        // Separators at the end leave start equal to i, so no empty word is added; "  ab\tc "
        // gives "ab" and "c".
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::string padRight(std::string_view text, std::size_t width)
{
    // Longer text is cut: with width 3, "abcdef" becomes "abc" and "ab" becomes "ab ".
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

} // namespace tandle
