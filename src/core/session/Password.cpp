/*
 * Turns the teacher password to and from the scrambled field kept in the global settings, and
 * answers whether choosing a name or opening the settings must ask for it. ScrambleText and
 * UnscrambleText walk the field left to right. Each character's key is built from its 1-based
 * place and from a carry that adds up the previous key and the previous scrambled byte. Both must
 * therefore run over the same padded length. The password helpers all go through an 8-character
 * field and compare in capitals after trimming.
 */
#include "core/session/Password.h"

#include "core/common/ByteText.h"

namespace tandle {

namespace {
// Every sum is held as a 16-bit integer, as the stored form was made.
int wrap16(int value)
{
    // The cast keeps only the low 16 bits, so 40000 becomes 40000 - 65536 = -25536.
    return static_cast<std::int16_t>(value);
}

int keyFor(int place, int carry)
{
    // At the first place, with the starting carry, the key is 11 * 1 + 37 = 48.
    return wrap16(kScrambleStep * place + carry);
}

// The one value from 32 to 127 with the same remainder on division by 96.
int intoPrintableRange(int d)
{
    // Adding or taking away 96 keeps the remainder, so -10 becomes 86 and 200 becomes 104.
    while (d <= 32)
        d += 96;
    while (d > 127)
        d -= 96;
    return d;
}

bool isPasswordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
} // namespace

std::string UnscrambleText(std::string_view text, std::int16_t length)
{
    if (length <= 0)
        return {};
    const auto width = static_cast<std::size_t>(length);
    std::string s(text.substr(0, width));
    s.resize(width, ' ');

    std::string plain;
    int carry = kScrambleStartCarry;
    for (std::size_t i = 0; i < width; ++i) {
        const int key = keyFor(static_cast<int>(i) + 1, carry);
        const int c = static_cast<unsigned char>(s[i]);
        carry = wrap16(key + c);
        // The carry is fed from the stored byte, not the plain one, which is what ScrambleText
        // does too. Bytes below 32 pass through unchanged.
        const int d = c >= 32 ? intoPrintableRange(c - 32 - key) : c;
        plain += static_cast<char>(d);
    }
    return trimBlanks(plain);
}

std::optional<std::string> ScrambleText(std::string_view plain, std::int16_t length)
{
    if (length < 0 || plain.size() > static_cast<std::size_t>(length))
        return std::nullopt;
    std::string s(plain);
    s.resize(static_cast<std::size_t>(length), ' ');

    std::string field;
    int carry = kScrambleStartCarry;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int p = static_cast<unsigned char>(s[i]);
        if (p < 32 || p > 127)
            return std::nullopt;
        const int key = keyFor(static_cast<int>(i) + 1, carry);
        // c - 32 - key leaves the same remainder as p on division by 96, and c stays in 32..127.
        const int c = 32 + (((p + key) % 96) + 96) % 96;
        carry = wrap16(key + c);
        field += static_cast<char>(c);
    }
    return field;
}

std::optional<std::string> normalisePassword(std::string_view word)
{
    if (word.empty() || word.size() > static_cast<std::size_t>(kPasswordLength))
        return std::nullopt;
    std::string upper;
    for (char c : word) {
        const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (!isPasswordChar(u))
            return std::nullopt;
        upper += u;
    }
    return upper;
}

std::optional<std::string> passwordField(std::string_view word)
{
    if (word.empty())
        return noPasswordField();
    const auto password = normalisePassword(word);
    if (!password)
        return std::nullopt;
    return ScrambleText(*password, kPasswordLength);
}

std::string noPasswordField()
{
    // Spaces lie in 32..127, so scrambling 8 of them always succeeds and dereferencing the result
    // is sound.
    return *ScrambleText("", kPasswordLength);
}

std::string storedPassword(const GlobalSettings& settings)
{
    return UnscrambleText(settings.Password, kPasswordLength);
}

PasswordAnswer judgePassword(std::string_view storedField, std::string_view entry)
{
    const std::string typed = toUpper(trimBlanks(entry));
    // An entry of only blanks counts as cancelled, not as wrong.
    if (typed.empty())
        return PasswordAnswer::Cancelled;
    const std::string stored = toUpper(UnscrambleText(storedField, kPasswordLength));
    return stored == typed ? PasswordAnswer::Matched : PasswordAnswer::Wrong;
}

bool nameNeedsPassword(const GlobalSettings& settings, std::string_view userName)
{
    return userName == "Teacher" && !storedPassword(settings).empty();
}

bool settingsNeedPassword(const GlobalSettings& settings, std::string_view userName)
{
    return userName != "Teacher" && !storedPassword(settings).empty();
}

} // namespace tandle
