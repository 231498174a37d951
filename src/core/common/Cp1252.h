#pragma once

// Code page 1252, the single-byte character set of every file the program reads or writes.
// Text is converted to Unicode only where it meets Qt or the terminal.

#include <optional>
#include <string>
#include <string_view>

namespace tandle {

// The Unicode code point of a byte; the five bytes that code page 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
char32_t cp1252ToUnicode(unsigned char byte);

// The byte for a code point, or nothing when code page 1252 has none.
std::optional<unsigned char> unicodeToCp1252(char32_t codePoint);

std::string cp1252ToUtf8(std::string_view bytes);

// Nothing when the UTF-8 is malformed or holds a character code page 1252 lacks;
// badOffset (if given) then receives the byte offset of the first offending character.
std::optional<std::string> utf8ToCp1252(std::string_view utf8, std::size_t* badOffset = nullptr);

// A file system path (in the system's own encoding) as code page 1252 text for a message; a
// letter the code page lacks shows as "?".
std::string pathToCp1252(std::string_view path);

} // namespace tandle
