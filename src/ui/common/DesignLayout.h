#pragma once

// The layout rule of the small start-up windows (splash, names, password): each is designed
// for a 640 by 480 screen, sized to cover the same share of any screen and centred on it;
// each control keeps a design rectangle in twips scaled with the window.

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace tandle {

class Twips;

struct DesignRect
{
    int left, top, width, height;
};

struct DesignFactors
{
    double x = 1;
    double y = 1;
    double font = 1; // the smaller of the two
    double pixelsPerTwip = 1.0 / 15;
};

// Sizes the window to (designWidth x screen width) / 9600 by (designHeight x screen height)
// / 7200 twips and centres it on the screen.
void placeDesignedWindow(QWidget& window, int designWidth, int designHeight, QSize screenPixels,
                         const Twips& twips);

DesignFactors designFactors(const QWidget& window, int designWidth, int designHeight,
                            const Twips& twips);

// Places a control by its design rectangle; square picture buttons pass square = true and
// take the font factor both ways.
void placeControl(QWidget& control, DesignRect rect, const DesignFactors& f,
                  const QString& fontName, double designPointSize, bool square = false);

} // namespace tandle
