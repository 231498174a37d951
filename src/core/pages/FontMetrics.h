#pragma once

// The metrics of a TrueType font that decide how wide a line of story text is and how tall it
// stands: units per em (head), ascender, descender and line gap (hhea), and the advance width
// (hmtx) of the glyph that the character map (cmap, format 4) gives each code page 1252
// character. Enough to tell, without a window, whether a page's lines fit their labels.
// The reader trusts nothing the file states: any offset or count that leads outside the file
// gives an error.

#include "core/common/TextMeasure.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tandle {

struct FontMetrics
{
    int unitsPerEm = 0;
    int ascender = 0;  // above the baseline, font units
    int descender = 0; // below the baseline, font units, positive
    int lineGap = 0;
    std::array<int, 256> advance{}; // font units, by code page 1252 byte; 0 for control codes
};

enum class FontError {
    None,
    Truncated, // a table or record lies outside the file
    NotFont,   // not a TrueType or OpenType font with TrueType outlines
    MissingTable,
    BadTable,     // a table's own numbers contradict each other
    NoUnicodeMap, // no format 4 Unicode character map
};

const char* fontErrorText(FontError error);

std::optional<FontMetrics> readFontMetrics(std::string_view bytes, FontError* error = nullptr);

// Text measured with a font's metrics at 96 dots per inch, as a window shows it: widths are
// the sum of the advances (no kerning), heights the ascender and descender, both in twips
// (a point is 20 twips). Bold and italic are ignored; the story text uses the regular face.
class FontFileMeasure final : public TextMeasure
{
public:
    explicit FontFileMeasure(FontMetrics metrics) : m_metrics(metrics) {}

    void setFont(const FontSpec& font) override { m_font = font; }
    FontSpec font() const override { return m_font; }
    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;

private:
    FontMetrics m_metrics;
    FontSpec m_font{"Arial", 8.25, false, false};
};

} // namespace tandle
