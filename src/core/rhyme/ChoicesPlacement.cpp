#include "core/rhyme/ChoicesPlacement.h"

namespace tandle {

namespace {
bool crossesLine(const ChoicesGeometry& g, int readerY)
{
    for (const auto& band : g.lines) {
        if (readerY >= band.top && readerY <= band.bottom)
            return true;
    }
    return false;
}
} // namespace

ChoicesPlace placeChoices(const ChoicesGeometry& g)
{
    ChoicesPlace place;
    const int step = g.step > 0 ? g.step : 1;

    // Above: the window's bottom just over the box; moved up while the bottom of its rows
    // would lie across a line of text.
    int top = g.readerTop + g.boxTop - g.gap - g.windowHeight;
    auto rowsBottom = [&](int windowTop) { return windowTop + g.rowsTop + g.rowsHeight - g.readerTop; };
    while (top >= 0 && crossesLine(g, rowsBottom(top)))
        top -= step;

    if (top < 0) {
        // Below: the window's top just under the box; moved down while the top of its rows
        // would lie across a line of text.
        place.above = false;
        top = g.readerTop + g.boxTop + g.boxHeight + g.gap;
        auto rowsTopOnPage = [&](int windowTop) { return windowTop + g.rowsTop - g.readerTop; };
        while (top + g.windowHeight < g.screenHeight && crossesLine(g, rowsTopOnPage(top)))
            top += step;
    }

    int left = g.readerLeft + g.boxLeft - (g.windowWidth - g.boxWidth) / 2;
    if (left + g.windowWidth > g.screenWidth)
        left = g.screenWidth - g.windowWidth;
    if (left < 0)
        left = 0;
    if (top + g.windowHeight > g.screenHeight)
        top = g.screenHeight - g.windowHeight;
    if (top < 0)
        top = 0;
    place.left = left;
    place.top = top;
    return place;
}

} // namespace tandle
