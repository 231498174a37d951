/*
 * Reads from a TrueType file's bytes the few numbers needed to measure code page 1252 text, then
 * measures text with them. readFontMetrics checks the offset table, finds the head, hhea, hmtx and
 * cmap tables in the directory and reads the vertical metrics. It then picks a format 4 Unicode
 * map and uses glyphOf to look up the advance width of the glyph that each of the 256 bytes maps
 * to. FontBytes reads big-endian values, and its holds check guards reads at offsets that come
 * from the file. FontFileMeasure scales the stored font units to twips by the point size set
 * through setFont.
 */
#include "core/pages/FontMetrics.h"

#include "core/common/Cp1252.h"

#include <cstdint>

namespace tandle {

namespace {

// Big-endian fields at offsets the caller has checked against the size.
class FontBytes
{
public:
    explicit FontBytes(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t size() const { return m_bytes.size(); }
    // The test is written as length <= size - offset after offset <= size, so a huge offset plus
    // length cannot wrap around and pass.
    bool holds(std::uint64_t offset, std::uint64_t length) const
    {
        return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
    }
    std::uint16_t u16(std::size_t at) const
    {
        return static_cast<std::uint16_t>((byte(at) << 8) | byte(at + 1));
    }
    std::int16_t i16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) const
    {
        return (static_cast<std::uint32_t>(u16(at)) << 16) | u16(at + 2);
    }

private:
    unsigned byte(std::size_t at) const { return static_cast<unsigned char>(m_bytes[at]); }
    std::string_view m_bytes;
};

// A table the directory lacks keeps length 0, which the later checks read as missing.
struct Table
{
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// Records the kind only when an error pointer was given, then returns nothing.
std::optional<FontMetrics> fail(FontError* error, FontError kind)
{
    if (error)
        *error = kind;
    return std::nullopt;
}

// The glyph of a code point in a format 4 subtable at offset, or 0 (the missing glyph).
std::uint16_t glyphOf(const FontBytes& f, std::size_t table, std::uint16_t segments, char32_t cp)
{
    // Format 4 covers only code points up to 0xFFFF; anything above maps to the missing glyph.
    if (cp > 0xFFFF)
        return 0;
    // After the 14-byte subtable header come the endCode array, a 2-byte pad, then the startCode,
    // idDelta and idRangeOffset arrays, each with one 16-bit entry per segment.
    const std::size_t ends = table + 14;
    const std::size_t starts = ends + 2u * segments + 2;
    const std::size_t deltas = starts + 2u * segments;
    const std::size_t offsets = deltas + 2u * segments;
    // The first segment whose end is not below cp is the only candidate. If cp lies below that
    // segment's start, no segment maps it.
    for (std::uint16_t s = 0; s < segments; ++s) {
        if (cp > f.u16(ends + 2u * s))
            continue;
        const std::uint16_t start = f.u16(starts + 2u * s);
        if (cp < start)
            return 0;
        const std::uint16_t delta = f.u16(deltas + 2u * s);
        const std::size_t rangeAt = offsets + 2u * s;
        const std::uint16_t range = f.u16(rangeAt);
        // With no range offset, the glyph is cp plus delta modulo 65536: cp 0x41 with delta 0xFFE3
        // gives glyph 0x24.
        if (range == 0)
            return static_cast<std::uint16_t>(cp + delta);
        // A range offset counts bytes from its own slot in the idRangeOffset array, which is why
        // rangeAt is the base. The entry found there gets delta added, and 0 stays the missing
        // glyph.
        const std::uint64_t glyphAt = std::uint64_t{rangeAt} + range + 2u * (cp - start);
        // This address comes wholly from file values, so it is bounds-checked, and an address
        // outside the file maps to the missing glyph.
        if (!f.holds(glyphAt, 2))
            return 0;
        const std::uint16_t glyph = f.u16(static_cast<std::size_t>(glyphAt));
        return glyph == 0 ? 0 : static_cast<std::uint16_t>(glyph + delta);
    }
    return 0;
}

} // namespace

const char* fontErrorText(FontError error)
{
    switch (error) {
    case FontError::None:
        return "no error";
    case FontError::Truncated:
        return "the font file is cut short";
    case FontError::NotFont:
        return "not a TrueType font";
    case FontError::MissingTable:
        return "a table the metrics need is missing";
    case FontError::BadTable:
        return "a font table is inconsistent";
    case FontError::NoUnicodeMap:
        return "no Unicode character map";
    }
    return "unknown error";
}

std::optional<FontMetrics> readFontMetrics(std::string_view bytes, FontError* error)
{
    if (error)
        *error = FontError::None;
    const FontBytes f(bytes);
    // The 12-byte offset table must be present, and its directory of 16-byte records is checked as
    // a whole before any record is read.
    if (!f.holds(0, 12))
        return fail(error, FontError::Truncated);
    const std::uint32_t version = f.u32(0);
    if (version != 0x00010000 && version != 0x74727565) // 1.0 or "true"
        return fail(error, FontError::NotFont);
    const std::uint16_t tableCount = f.u16(4);
    if (!f.holds(12, 16u * tableCount))
        return fail(error, FontError::Truncated);

    Table head, hhea, hmtx, cmap;
    // A later record with the same tag replaces an earlier one. Each directory entry must lie
    // inside the file, including those for tables that are not used.
    for (std::uint16_t i = 0; i < tableCount; ++i) {
        const std::size_t entry = 12 + 16u * i;
        const std::string_view tag = bytes.substr(entry, 4);
        const Table t{f.u32(entry + 8), f.u32(entry + 12)};
        if (!f.holds(t.offset, t.length))
            return fail(error, FontError::Truncated);
        if (tag == "head")
            head = t;
        else if (tag == "hhea")
            hhea = t;
        else if (tag == "hmtx")
            hmtx = t;
        else if (tag == "cmap")
            cmap = t;
    }
    // If any of the four tables is absent the error is MissingTable; if all four exist but one is
    // shorter than the fields read from it need, the error is BadTable.
    if (head.length < 54 || hhea.length < 36 || hmtx.length == 0 || cmap.length < 4)
        return fail(error, head.length && hhea.length && hmtx.length && cmap.length
                               ? FontError::BadTable
                               : FontError::MissingTable);

    FontMetrics m;
    m.unitsPerEm = f.u16(head.offset + 18);
    m.ascender = f.i16(hhea.offset + 4);
    // hhea stores the descender as a negative number; negating it keeps FontMetrics.descender
    // positive.
    m.descender = -f.i16(hhea.offset + 6);
    m.lineGap = f.i16(hhea.offset + 8);
    const std::uint16_t longMetrics = f.u16(hhea.offset + 34);
    // Each long metric record is 4 bytes, so 3 records need 12 bytes of hmtx. A units-per-em below
    // 16 is rejected before it can be used as a divisor.
    if (m.unitsPerEm < 16 || longMetrics == 0 || 4u * longMetrics > hmtx.length)
        return fail(error, FontError::BadTable);

    // The Windows Unicode map (3, 1), else a Unicode platform map, in format 4.
    std::size_t mapAt = 0;
    const std::uint16_t mapCount = f.u16(cmap.offset + 2);
    // The cmap header is 4 bytes, followed by one 8-byte record per map.
    if (8u * mapCount + 4 > cmap.length)
        return fail(error, FontError::BadTable);
    // Two passes give the Windows Unicode map priority: pass 0 accepts only platform 3 with
    // encoding 1, pass 1 accepts any platform 0 map. The first format 4 subtable found that way
    // ends the search.
    for (int pass = 0; pass < 2 && mapAt == 0; ++pass) {
        for (std::uint16_t i = 0; i < mapCount; ++i) {
            const std::size_t record = cmap.offset + 4 + 8u * i;
            const std::uint16_t platform = f.u16(record);
            const std::uint16_t encoding = f.u16(record + 2);
            const bool wanted = pass == 0 ? platform == 3 && encoding == 1 : platform == 0;
            const std::uint64_t at = std::uint64_t{cmap.offset} + f.u32(record + 4);
            if (!wanted || !f.holds(at, 14) || f.u16(static_cast<std::size_t>(at)) != 4)
                continue;
            mapAt = static_cast<std::size_t>(at);
            break;
        }
    }
    if (mapAt == 0)
        return fail(error, FontError::NoUnicodeMap);
    // The stored value is twice the segment count. The four arrays and the pad need 8 * segments +
    // 2 bytes from offset 14, so 10 segments need 82.
    const std::uint16_t segments = f.u16(mapAt + 6) / 2;
    if (segments == 0 || !f.holds(mapAt + 14, 8u * segments + 2))
        return fail(error, FontError::BadTable);

    for (int b = 0; b < 256; ++b) {
        const char32_t cp = cp1252ToUnicode(static_cast<unsigned char>(b));
        // Bytes that convert to control codes keep advance 0.
        if (cp < 32 || (cp >= 0x7F && cp < 0xA0))
            continue;
        const std::uint16_t glyph = glyphOf(f, mapAt, segments, cp);
        // Glyphs at or past longMetrics share the advance of the last long record, so glyph 300
        // with 250 records reads record 249.
        const std::size_t metric =
            hmtx.offset + 4u * (glyph < longMetrics ? glyph : longMetrics - 1);
        m.advance[static_cast<std::size_t>(b)] = f.u16(metric);
    }
    return m;
}

// Converts font units to twips as units * points * 20 / unitsPerEm: 1000 units at 8.25 points with
// 2048 per em gives 1000 * 165 / 2048, about 80.6 twips.
double FontFileMeasure::textWidth(std::string_view text) const
{
    long units = 0;
    for (char c : text)
        units += m_metrics.advance[static_cast<unsigned char>(c)];
    return static_cast<double>(units) * m_font.pointSize * 20 / m_metrics.unitsPerEm;
}

// Ignores the text: every line is ascender plus descender tall, and the line gap is not added.
double FontFileMeasure::textHeight(std::string_view) const
{
    return static_cast<double>(m_metrics.ascender + m_metrics.descender) * m_font.pointSize * 20 /
           m_metrics.unitsPerEm;
}

} // namespace tandle
