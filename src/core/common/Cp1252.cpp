/*
 * Converts between code page 1252 bytes and Unicode. A 32-entry table covers 0x80 to 0x9F, every
 * other byte equals its code point, and the reverse direction searches the same table.
 * cp1252ToUtf8 and utf8ToCp1252 build on these two per-character mappings. pathToCp1252 goes
 * through Qt's file-name decoding to show paths in messages.
 */
#include "core/common/Cp1252.h"

#include <QFile>

#include <array>

namespace tandle {

namespace {
// 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp)
{
    // Standard UTF-8 lengths: one byte below 0x80, two below 0x800, three below 0x10000, four
    // above that.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
} // namespace

char32_t cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> unicodeToCp1252(char32_t codePoint)
{
    // Code points 0x80 to 0x9F are left to the table, so only the controls the table itself holds
    // come back as bytes.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8, std::size_t* badOffset)
{
    std::string out;
    // Each UTF-8 sequence yields at most one byte, so the input length bounds the output.
    out.reserve(utf8.size());
    std::size_t i = 0;
    auto fail = [&](std::size_t at) -> std::optional<std::string> {
        if (badOffset)
            *badOffset = at;
        return std::nullopt;
    };
    while (i < utf8.size()) {
        const std::size_t start = i;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        int extra = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07;
            extra = 3;
        } else {
            // A stray continuation byte, or a lead byte from 0xF8 up, stops the conversion at this
            // sequence's start.
            return fail(start);
        }
        ++i;
        for (int k = 0; k < extra; ++k, ++i) {
            if (i >= utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80)
                return fail(start);
            // Example: é is C3 A9; the lead gives 0x03, and (0x03 << 6) | 0x29 is 0xE9, the byte
            // written.
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        }
        const auto byte = unicodeToCp1252(cp);
        if (!byte)
            return fail(start);
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string pathToCp1252(std::string_view path)
{
    const QString text = QFile::decodeName(QByteArray(path.data(), qsizetype(path.size())));
    std::string out;
    for (const char32_t cp : text.toUcs4()) {
        const auto byte = unicodeToCp1252(cp);
        // Letters the code page lacks become "?", so the result is only for showing and can't be
        // turned back into the path.
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

} // namespace tandle
