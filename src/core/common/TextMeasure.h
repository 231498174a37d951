#pragma once

// Measuring text in the reader's font. The story loader's font fit and the page's word layout
// measure through this; the program gives it the reader window's font, tests a fake.

#include <string>
#include <string_view>

namespace tandle {

struct FontSpec
{
    std::string name; // code page 1252, as stored in the settings
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;
};

class TextMeasure
{
public:
    virtual ~TextMeasure() = default;

    // The measuring font. A font that cannot be had is ignored: the measurer keeps a usable
    // font, but font() still reports the name as set.
    virtual void setFont(const FontSpec& font) = 0;
    virtual FontSpec font() const = 0;

    // Width and height of text (code page 1252) in the current font, in twips, unrounded.
    virtual double textWidth(std::string_view text) const = 0;
    virtual double textHeight(std::string_view text) const = 0;
};

} // namespace tandle
