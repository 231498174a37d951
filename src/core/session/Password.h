#pragma once

// The teacher password: up to 8 capitals and digits, kept scrambled in the global settings.
// The scrambling only keeps the word from being read at a glance in the file; it is the
// file's format, not a protection against anyone who can read the program folder.
//
// Each character is shifted by a key that grows with its place and with the characters
// before it; the result always lies in codes 32 to 127, so a scrambled field is plain bytes.

#include "core/session/GlobalSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandle {

// Chosen once; changing either makes every stored password unreadable.
inline constexpr std::int16_t kScrambleStartCarry = 37;
inline constexpr std::int16_t kScrambleStep = 11;

inline constexpr std::int16_t kPasswordLength = 8;

// What an entry in the password window comes to.
enum class PasswordAnswer { Matched, Wrong, Cancelled };

// The plain text of a scrambled field of length characters (the text is padded with spaces or
// cut to that length first), with leading and trailing spaces removed. Arithmetic is 16-bit
// as stored; sums only wrap for lengths far beyond a password's.
std::string UnscrambleText(std::string_view text, std::int16_t length);

// The inverse: the field of length characters that UnscrambleText turns back into plain
// (padded with spaces to length). Nothing when plain is longer than length or holds a
// character outside codes 32 to 127.
std::optional<std::string> ScrambleText(std::string_view plain, std::int16_t length);

// A password as the program can accept it: 1 to 8 letters and digits, letters made capitals.
// Nothing for anything else (empty, too long, spaces, punctuation, accented letters).
std::optional<std::string> normalisePassword(std::string_view word);

// The stored field for a password made by normalisePassword, or for no password when word
// is empty. Nothing when word is not acceptable.
std::optional<std::string> passwordField(std::string_view word);

// The field that means "no password": 8 spaces, scrambled.
std::string noPasswordField();

// The stored password in plain text, trimmed; empty when none is set.
std::string storedPassword(const GlobalSettings& settings);

// An entry against the stored field: cancelled when the entry is empty after trimming, matched
// when both agree in capitals, else wrong.
PasswordAnswer judgePassword(std::string_view storedField, std::string_view entry);

// Whether choosing a name at start-up asks the password: the name is exactly "Teacher" and a
// password is set.
bool nameNeedsPassword(const GlobalSettings& settings, std::string_view userName);

// Whether opening the settings from the reader asks the password: a password is set and the
// user is not exactly "Teacher" (who gave it already when choosing the name).
bool settingsNeedPassword(const GlobalSettings& settings, std::string_view userName);

} // namespace tandle
