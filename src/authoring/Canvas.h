#pragma once

// The picture generator's small rasteriser: filled shapes on a colour surface that holds
// several samples per pixel in each direction, so that edges come out smooth when the surface
// is reduced to a palettised picture. Coordinates are picture pixels (fractions allowed), x to
// the right and y down; a shape covers the samples whose centres lie inside it.

#include "authoring/BmpWriter.h"

#include <span>
#include <vector>

namespace tandle {

struct PointF
{
    double x = 0;
    double y = 0;
};

class Canvas
{
public:
    Canvas(int width, int height, int samples = 3);

    int width() const { return m_width; }
    int height() const { return m_height; }

    void clear(Rgb colour);
    // Rows from top to bottom shaded evenly from one colour to the other.
    void gradient(double top, double bottom, Rgb topColour, Rgb bottomColour);

    // alpha below 1 lays the colour over what is there (shadows, glass, wings).
    void ellipse(PointF centre, double rx, double ry, Rgb colour, double alpha = 1.0);
    void rectangle(double left, double top, double right, double bottom, Rgb colour,
                   double alpha = 1.0);
    void roundedRectangle(double left, double top, double right, double bottom, double radius,
                          Rgb colour);
    // Simple or self-touching outlines, filled by the even-odd rule.
    void polygon(std::span<const PointF> points, Rgb colour, double alpha = 1.0);
    // Thick lines with round ends and joins.
    void line(PointF from, PointF to, double width, Rgb colour);
    void polyline(std::span<const PointF> points, double width, Rgb colour);

    // The mean of a pixel's samples.
    Rgb pixel(int x, int y) const;
    // Every pixel mapped to the nearest colour of the story palette.
    IndexedImage toIndexed() const;

private:
    void fillSpan(int sampleRow, double x0, double x1, Rgb colour, double alpha);
    int firstRow(double y) const;
    int lastRow(double y) const;
    double rowCentre(int sampleRow) const;

    int m_width;
    int m_height;
    int m_samples;
    int m_sampleWidth;
    int m_sampleHeight;
    std::vector<Rgb> m_data;
};

} // namespace tandle
