#pragma once

#include "core/common/TextMeasure.h"

#include <string>

// Every character is pointSize x 10 twips wide (so "a" at 12 points is 120 twips), a quote
// mark or comma half that; the height of any text is pointSize x 20 twips.
class FakeTextMeasure final : public tandle::TextMeasure
{
public:
    void setFont(const tandle::FontSpec& font) override { m_font = font; }
    tandle::FontSpec font() const override { return m_font; }
    double textWidth(std::string_view text) const override
    {
        double w = 0;
        for (char c : text)
            w += (c == '"' || c == ',' || c == '\'') ? m_font.pointSize * 5 : m_font.pointSize * 10;
        return w;
    }
    double textHeight(std::string_view) const override { return m_font.pointSize * 20; }

private:
    tandle::FontSpec m_font{"Arial", 12, false, false};
};
