/*
 * Scales windows and controls laid out in twips for a fixed design screen to the real screen.
 * placeDesignedWindow sizes and centres the window first. designFactors then reads the window's
 * actual size, so the factors follow whatever size it ended with. placeControl applies those
 * factors to each control.
 */
#include "ui/common/DesignLayout.h"

#include "core/common/NumericPrefix.h"
#include "platform/Twips.h"

#include <QFont>
#include <QWidget>
#include <cmath>

namespace tandle {

void placeDesignedWindow(QWidget& window, int designWidth, int designHeight, QSize screenPixels,
                         const Twips& twips)
{
    const double screenW = twips.fromPixels(screenPixels.width());
    const double screenH = twips.fromPixels(screenPixels.height());
    // The product is rounded half to even, then divided with truncation. With Twips at 15 per
    // pixel, a 1280-pixel screen is 19200 twips: designWidth 4800 gives 4800 × 19200 / 9600 = 9600
    // twips, which is 640 pixels, half the screen.
    const auto widthTwips = static_cast<long long>(roundHalfEven(designWidth * screenW)) / 9600;
    const auto heightTwips = static_cast<long long>(roundHalfEven(designHeight * screenH)) / 7200;
    const int w = static_cast<int>(std::lround(twips.toPixels(static_cast<double>(widthTwips))));
    const int h = static_cast<int>(std::lround(twips.toPixels(static_cast<double>(heightTwips))));
    window.resize(w, h);
    window.move((screenPixels.width() - w) / 2, (screenPixels.height() - h) / 2);
}

DesignFactors designFactors(const QWidget& window, int designWidth, int designHeight,
                            const Twips& twips)
{
    DesignFactors f;
    f.x = twips.fromPixels(window.width()) / designWidth;
    f.y = twips.fromPixels(window.height()) / designHeight;
    // Using the smaller factor keeps scaled text inside controls in both directions.
    f.font = f.x <= f.y ? f.x : f.y;
    f.pixelsPerTwip = twips.toPixels(1.0);
    return f;
}

void placeControl(QWidget& control, DesignRect rect, const DesignFactors& f,
                  const QString& fontName, double designPointSize, bool square)
{
    // Positions always scale by x and y; only a square control's width and height take the font
    // factor.
    const double sx = square ? f.font : f.x;
    const double sy = square ? f.font : f.y;
    const auto px = [&](double twipsValue) {
        return static_cast<int>(std::lround(twipsValue * f.pixelsPerTwip));
    };
    control.setGeometry(px(rect.left * f.x), px(rect.top * f.y), px(rect.width * sx),
                        px(rect.height * sy));
    QFont font(fontName);
    font.setPointSizeF(designPointSize * f.font > 1 ? designPointSize * f.font : 1);
    control.setFont(font);
}

} // namespace tandle
