/*
 * Draws shapes on a supersampled colour grid and reduces it to a palettised picture. Every shape
 * is cut into horizontal spans, one for each sample row whose centre it covers, and fillSpan
 * writes or blends each span into the grid. firstRow, lastRow and rowCentre convert between
 * picture coordinates and sample rows. pixel averages one pixel's block of samples, and toIndexed
 * runs it over the whole picture, maps each mean to the story palette and dithers the colours that
 * palette lacks.
 */
#include "authoring/Canvas.h"

#include "authoring/StoryPalette.h"

#include <algorithm>
#include <cmath>

namespace tandle {

namespace {
std::uint8_t blend(std::uint8_t under, std::uint8_t over, double alpha)
{
    // Linear mix rounded to the nearest value: under 100, over 200 and alpha 0.25 give 125.
    return static_cast<std::uint8_t>(std::lround(under + (over - under) * alpha));
}
} // namespace

// Sizes and the sample count are raised to at least 1, so the grid is never empty; with 3 samples
// a 100 by 50 picture holds 300 by 150 samples, all white at first.
Canvas::Canvas(int width, int height, int samples)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_samples(std::max(samples, 1)),
      m_sampleWidth(m_width * m_samples), m_sampleHeight(m_height * m_samples),
      m_data(static_cast<std::size_t>(m_sampleWidth) * static_cast<std::size_t>(m_sampleHeight),
             paint::white)
{
}

void Canvas::clear(Rgb colour)
{
    std::fill(m_data.begin(), m_data.end(), colour);
}

double Canvas::rowCentre(int sampleRow) const
{
    return (sampleRow + 0.5) / m_samples;
}

// The sample rows whose centres lie at or below y (first) and at or above y (last).
int Canvas::firstRow(double y) const
{
    // With 3 samples, y = 1 gives ceil(2.5) = 3, and row 3's centre at 3.5 / 3 ≈ 1.17 is the first
    // at or past 1. The clamp to m_sampleHeight turns a y below the picture into an empty loop.
    return std::clamp(static_cast<int>(std::ceil(y * m_samples - 0.5)), 0, m_sampleHeight);
}

int Canvas::lastRow(double y) const
{
    // y = 1 gives floor(2.5) = 2, with its centre at about 0.83; the lower bound of -1 turns a y
    // above the picture into an empty loop.
    return std::clamp(static_cast<int>(std::floor(y * m_samples - 0.5)), -1, m_sampleHeight - 1);
}

void Canvas::fillSpan(int sampleRow, double x0, double x1, Rgb colour, double alpha)
{
    // The negated test also rejects a NaN at either end.
    if (sampleRow < 0 || sampleRow >= m_sampleHeight || !(x1 >= x0))
        return;
    const int from = std::max(0, static_cast<int>(std::ceil(x0 * m_samples - 0.5)));
    const int to = std::min(m_sampleWidth - 1, static_cast<int>(std::floor(x1 * m_samples - 0.5)));
    if (to < from)
        return;
    Rgb* row = m_data.data() + static_cast<std::size_t>(sampleRow) * m_sampleWidth;
    // An opaque colour overwrites the samples outright; otherwise each channel is blended.
    if (alpha >= 1.0) {
        std::fill(row + from, row + to + 1, colour);
        return;
    }
    for (int x = from; x <= to; ++x) {
        Rgb& s = row[x];
        s = Rgb{blend(s.r, colour.r, alpha), blend(s.g, colour.g, alpha),
                blend(s.b, colour.b, alpha)};
    }
}

void Canvas::gradient(double top, double bottom, Rgb topColour, Rgb bottomColour)
{
    const double span = std::max(bottom - top, 1e-9);
    for (int r = firstRow(top), last = lastRow(bottom); r <= last; ++r) {
        // One colour for each sample row, taken from where the row's centre lies between top and
        // bottom, always across the full width.
        const double t = std::clamp((rowCentre(r) - top) / span, 0.0, 1.0);
        fillSpan(r, 0, m_width, mix(topColour, bottomColour, t), 1.0);
    }
}

void Canvas::ellipse(PointF centre, double rx, double ry, Rgb colour, double alpha)
{
    if (rx <= 0 || ry <= 0)
        return;
    for (int r = firstRow(centre.y - ry), last = lastRow(centre.y + ry); r <= last; ++r) {
        const double dy = (rowCentre(r) - centre.y) / ry;
        // Half the ellipse's width at this row: dy 0 gives rx and dy ±1 gives 0; the max guards
        // against rounding just past the rim.
        const double half = rx * std::sqrt(std::max(0.0, 1 - dy * dy));
        fillSpan(r, centre.x - half, centre.x + half, colour, alpha);
    }
}

void Canvas::rectangle(double left, double top, double right, double bottom, Rgb colour,
                       double alpha)
{
    for (int r = firstRow(top), last = lastRow(bottom); r <= last; ++r)
        fillSpan(r, left, right, colour, alpha);
}

void Canvas::roundedRectangle(double left, double top, double right, double bottom, double radius,
                              Rgb colour)
{
    // The radius is kept between 0 and half the shorter side, so the corner arcs cannot overlap.
    radius = std::clamp(radius, 0.0, std::min(right - left, bottom - top) / 2);
    for (int r = firstRow(top), last = lastRow(bottom); r <= last; ++r) {
        const double y = rowCentre(r);
        double inset = 0;
        // dy is how deep the row centre lies inside a corner band, and inset is how far the
        // circular corner pulls the span in: with radius 4, dy 4 gives inset 4 and dy 0 gives 0.
        const double dy = y < top + radius      ? top + radius - y
                          : y > bottom - radius ? y - (bottom - radius)
                                                : 0.0;
        if (dy > 0)
            inset = radius - std::sqrt(std::max(0.0, radius * radius - dy * dy));
        fillSpan(r, left + inset, right - inset, colour, 1.0);
    }
}

void Canvas::polygon(std::span<const PointF> points, Rgb colour, double alpha)
{
    if (points.size() < 3)
        return;
    double top = points[0].y;
    double bottom = points[0].y;
    for (const PointF& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    std::vector<double> crossings;
    for (int r = firstRow(top), last = lastRow(bottom); r <= last; ++r) {
        const double y = rowCentre(r);
        crossings.clear();
        // Each edge, including the closing one from the last point back to the first, adds the x
        // where it crosses the row centre.
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PointF& a = points[i];
            const PointF& b = points[(i + 1) % points.size()];
            // half-open in y, so a vertex shared by two edges is counted once
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y))
                crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        // After sorting, crossings are paired as in and out, which is the even-odd rule; an odd
        // crossing left over is dropped.
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            fillSpan(r, crossings[i], crossings[i + 1], colour, alpha);
    }
}

void Canvas::line(PointF from, PointF to, double width, Rgb colour)
{
    const double half = width / 2;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length > 1e-9) {
        const double nx = -dy / length * half;
        // (nx, ny) is the line's normal scaled to half its width: from (0, 0) to (10, 0) with
        // width 4 it is (0, 2), so the quad runs from y = -2 to y = 2.
        const double ny = dx / length * half;
        const PointF quad[] = {{from.x + nx, from.y + ny},
                               {to.x + nx, to.y + ny},
                               {to.x - nx, to.y - ny},
                               {from.x - nx, from.y - ny}};
        polygon(quad, colour);
    }
    // Round caps at both ends; when polyline chains lines these discs also round the joins. A
    // zero-length line is drawn as the caps alone.
    ellipse(from, half, half, colour);
    ellipse(to, half, half, colour);
}

void Canvas::polyline(std::span<const PointF> points, double width, Rgb colour)
{
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        line(points[i], points[i + 1], width, colour);
    // A single point still gets a dot of the line's width; an empty list draws nothing.
    if (points.size() == 1)
        ellipse(points[0], width / 2, width / 2, colour);
}

Rgb Canvas::pixel(int x, int y) const
{
    int r = 0, g = 0, b = 0;
    for (int sy = 0; sy < m_samples; ++sy) {
        const Rgb* row = m_data.data() +
                         static_cast<std::size_t>(y * m_samples + sy) * m_sampleWidth +
                         x * m_samples;
        for (int sx = 0; sx < m_samples; ++sx) {
            r += row[sx].r;
            g += row[sx].g;
            b += row[sx].b;
        }
    }
    const int n = m_samples * m_samples;
    // The mean is rounded to nearest: with 3 samples, 9 values summing to 1000 give (1000 + 4) / 9
    // = 111.
    return Rgb{static_cast<std::uint8_t>((r + n / 2) / n),
               static_cast<std::uint8_t>((g + n / 2) / n),
               static_cast<std::uint8_t>((b + n / 2) / n)};
}

IndexedImage Canvas::toIndexed() const
{
    IndexedImage image;
    image.width = m_width;
    image.height = m_height;
    image.palette = storyPalette();
    image.pixels.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    // A colour the palette holds is kept as it is, so flat areas stay clean; any other
    // (the sky's gradient, smooth edges) is dithered in a fixed pattern so it does not band.
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    PaletteMapper mapper;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Rgb c = pixel(x, y);
            std::uint8_t index = mapper.index(c);
            // An exact palette colour is kept as it is; anything else is shifted by its Bayer
            // cell's offset and mapped again, so neighbouring pixels can land on different
            // entries.
            if (image.palette[index] != c) {
                // Bayer value 0 gives -15 * 7 / 15 = -7, value 15 gives 7, and value 8 gives 1 * 7
                // / 15 = 0.
                const int offset = (kBayer[y % 4][x % 4] * 2 - 15) * 7 / 15; // -7 to 7
                auto shift = [offset](std::uint8_t v) {
                    return static_cast<std::uint8_t>(std::clamp(v + offset, 0, 255));
                };
                index = mapper.index(Rgb{shift(c.r), shift(c.g), shift(c.b)});
            }
            image.pixels[static_cast<std::size_t>(y) * m_width + x] = index;
        }
    }
    return image;
}

} // namespace tandle
