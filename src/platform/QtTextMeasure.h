#pragma once

// Measuring text in the reader's font through Qt's font metrics, in twips at the logical
// resolution of a screen or paint device. Width is the horizontal advance; height is the
// font's line height (ascent and descent), what a label needs for one line.

#include "core/common/TextMeasure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

class QPaintDevice;
class QScreen;

namespace tandle {

class QtTextMeasure final : public TextMeasure
{
public:
    // At the primary screen's logical resolution (96 dpi when there is no screen).
    QtTextMeasure();
    explicit QtTextMeasure(const QScreen* screen);
    // At a window's or image's logical resolution, taken once.
    explicit QtTextMeasure(const QPaintDevice& device);
    QtTextMeasure(int logicalDpiX, int logicalDpiY);

    void setFont(const FontSpec& font) override;
    FontSpec font() const override;

    // Text of several lines (broken at CR LF, CR or LF) measures as its widest line and as
    // the number of lines times the line height; empty text has the height of one line.
    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;

    // The font the measuring uses, for labels that must show the text as measured.
    const QFont& qFont() const { return m_font; }

private:
    QImage m_device; // holds the resolution the metrics are taken at
    FontSpec m_fontAsSet;
    QFont m_font;
    QFontMetricsF m_metrics;
};

// The Qt font for a font name (code page 1252, blanks trimmed) of the settings. "Arial",
// "Times New Roman" and "Courier New" fall back to their metric-compatible free families
// (Liberation, Croscore), so pages measure and wrap as designed where the originals are absent.
QFont qFontFor(const FontSpec& font);

// Whether a font of that name, or one of those metric-compatible families, is installed;
// the start-up font warning asks this for "Arial".
bool fontIsAvailable(const std::string& name);

} // namespace tandle
