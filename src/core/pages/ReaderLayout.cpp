/*
 * Turns the reader window's size into scale factors and places controls, lines and pictures in
 * twips by multiplying fixed design positions by those factors. computeScales compares the inner
 * size with the design size to get ScaleX and ScaleY, snaps each to 1 when it is close, and takes
 * the smaller as ScaleMin. Every placing function reads only the Scales it is passed.
 * shellSizeCorrection works on the shell's pixel size and does not use the scales.
 */
#include "core/pages/ReaderLayout.h"

#include "core/common/NumericPrefix.h"

#include <cstdlib>

namespace tandle {

float snapScale(float factor)
{
    return (factor > 0.99f && factor < 1.01f) ? 1.0f : factor;
}

Scales computeScales(double innerWidth, double innerHeight)
{
    Scales s;
    // An inner width of 9600 * 1.005 twips gives 1.005, which snaps to 1.
    s.ScaleX = snapScale(static_cast<float>(innerWidth / kDesignWidth));
    s.ScaleY = snapScale(static_cast<float>(innerHeight / kDesignHeight));
    s.ScaleMin = s.ScaleX > s.ScaleY ? s.ScaleY : s.ScaleX;
    return s;
}

std::optional<PixelSize> shellSizeCorrection(int w, int h)
{
    // Window sizes are 16-bit; wider arithmetic keeps 3w and 4h exact for any size.
    const long long a = 3LL * w;
    const long long b = 4LL * h;
    // Accepts the size when 30 * |3w - 4h| is no more than 3w and no more than 4h. For 800 by 610,
    // off is 30 * 40 = 1200, under both 2400 and 2440, so the size is kept.
    const long long off = 30 * std::llabs(a - b);
    if (off <= a && off <= b && w >= kMinShellWidth && h >= kMinShellHeight)
        return std::nullopt;
    PixelSize size{w, h};
    // The side that is too long for 4:3 is cut: 800 by 700 has a = 2400 <= b = 2800, so h becomes
    // 600. A result below 320 by 240 is replaced by that minimum.
    if (a <= b)
        size.h = static_cast<int>(a / 4);
    else
        size.w = static_cast<int>(b / 3);
    if (size.w < kMinShellWidth || size.h < kMinShellHeight)
        size = {kMinShellWidth, kMinShellHeight};
    return size;
}

TwipRect marginControlRect(MarginControl control, const Scales& s)
{
    auto place = [&](double l, double t, double w, double h) {
        return TwipRect{l * s.ScaleX, t * s.ScaleY, w * s.ScaleX, h * s.ScaleY};
    };
    switch (control) {
    case MarginControl::Margin: return place(0, 0, 705, 6660);
    case MarginControl::Start: return place(0, 0, 705, 1665);
    case MarginControl::Next: return place(0, 1665, 705, 1665);
    case MarginControl::Hear: return place(0, 3330, 705, 1665);
    case MarginControl::Book: return place(0, 4965, 705, 1665);
    }
    return {};
}

double marginLineX(const Scales& s) { return 705.0 * s.ScaleX; }
double marginLineBottom(const Scales& s) { return 6660.0 * s.ScaleY; }

// The test is strict, so a ScaleMin of exactly 0.74 gives small buttons.
bool bigButtons(const Scales& s) { return s.ScaleMin > 0.74f; }

TwipRect lineLabelRect(int lineBoxLeft, int lineTop, int lineBoxWidth, int lineHeight, int lineLeft,
                       const Scales& s)
{
    // The width runs from the line's own left to the right edge of its box, so an indented line
    // gets a narrower label.
    const int width = lineBoxLeft + lineBoxWidth - lineLeft;
    return TwipRect{lineLeft * static_cast<double>(s.ScaleX),
                    lineTop * static_cast<double>(s.ScaleY), width * static_cast<double>(s.ScaleX),
                    lineHeight * static_cast<double>(s.ScaleY)};
}

TwipRect titleLabelRect(int measuredWidth, int lineTop, int lineHeight, const Scales& s)
{
    // Only the centre is scaled. The measured width is used as given, and integer division halves
    // it, truncating, before the rounding.
    const double left = roundHalfEven(5160.0 * s.ScaleX - (measuredWidth / 2));
    return TwipRect{left, lineTop * static_cast<double>(s.ScaleY), static_cast<double>(measuredWidth),
                    lineHeight * static_cast<double>(s.ScaleY)};
}

TwipRect creditsRect(const Scales& s)
{
    return TwipRect{3000.0 * s.ScaleX, 5850.0 * s.ScaleY, 4350.0 * s.ScaleX, 660.0 * s.ScaleY};
}

TwipRect pictureRect(int picLeft, int picTop, int picWidth, int picHeight, const Scales& s,
                     bool titleAdjust)
{
    // The size uses ScaleMin on both sides, while the position uses ScaleX and ScaleY.
    TwipRect r{picLeft * static_cast<double>(s.ScaleX), picTop * static_cast<double>(s.ScaleY),
               picWidth * static_cast<double>(s.ScaleMin), picHeight * static_cast<double>(s.ScaleMin)};
    if (titleAdjust && s.ScaleX != s.ScaleMin) {
        // (ScaleMin - ScaleX) is negative, so the picture moves right by half the width lost.
        const auto shift = static_cast<long long>(
            roundHalfEven((static_cast<double>(s.ScaleMin) - s.ScaleX) * picWidth));
        r.left -= static_cast<double>(shift / 2);
    }
    return r;
}

} // namespace tandle
