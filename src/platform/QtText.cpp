/*
 * Converts code page 1252 bytes to and from Qt's Unicode text, one character at a time, through
 * the core's table lookups.
 */
#include "platform/QtText.h"

#include "core/common/Cp1252.h"

#include <QList>
#include <vector>

namespace tandle {

QString toQString(std::string_view cp1252)
{
    std::vector<char32_t> codePoints;
    codePoints.reserve(cp1252.size());
    for (char c : cp1252)
        codePoints.push_back(cp1252ToUnicode(static_cast<unsigned char>(c)));
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

std::string toCp1252(const QString& text, char replacement)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 joins surrogate pairs, so a character outside the basic plane yields one output byte,
    // not two.
    for (char32_t codePoint : text.toUcs4()) {
        const auto byte = unicodeToCp1252(codePoint);
        out += byte ? static_cast<char>(*byte) : replacement;
    }
    return out;
}

} // namespace tandle
