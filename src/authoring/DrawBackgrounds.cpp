/*
 * Paints the full-width layers of a scene on a Canvas: sky, ground, water and a back wall, with
 * each style chosen from the item's variant, or for the wall from its colour. Ground, water and
 * wall read the item's optional size as the percentage of the picture height they cover and put
 * the resulting horizon in the shared Stage. The sky always uses the default horizon, and the
 * stars, grass tufts, sand grains and waves take their places from a Scatter built with a fixed
 * seed for each layer.
 */
#include "authoring/SceneFigure.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tandle::scene {

namespace {

double horizonOf(const SceneItem& item, const Canvas& canvas)
{
    // Size is clamped to 1 through 100 percent; with no size the layer takes the share below the
    // default horizon. Size 25 on a 200-pixel picture puts the horizon at 200 * 0.75 = 150.
    const double share = item.size ? std::clamp(*item.size, 1.0, 100.0) / 100 : 1 - kDefaultHorizon;
    return canvas.height() * (1 - share);
}

} // namespace

void drawSky(Canvas& c, const SceneItem& item)
{
    const double w = c.width();
    const double h = c.height();
    // The sky's gradient stops at the default horizon and the rest is filled flat with the low
    // colour, so any ground height still has sky colour behind it.
    const double low = h * kDefaultHorizon;
    Scatter scatter(7);
    if (item.variant == "night") {
        c.gradient(0, low, paint::nightTop, paint::nightLow);
        c.rectangle(0, low, w, h, paint::nightLow);
        for (int i = 0; i < 28; ++i) {
            const double x = scatter.next() * w;
            // Stars only in the top 85 percent of the sky band.
            const double y = scatter.next() * low * 0.85;
            const double r = 0.8 + scatter.next() * 1.2;
            c.ellipse({x, y}, r, r, paint::cream);
        }
    } else if (item.variant == "sunset") {
        c.gradient(0, low * 0.55, paint::sunsetTop, paint::sunsetMid);
        c.gradient(low * 0.55, low, paint::sunsetMid, paint::sunsetLow);
        c.rectangle(0, low, w, h, paint::sunsetLow);
    } else if (item.variant == "rain") {
        c.gradient(0, low, paint::rainTop, paint::rainLow);
        c.rectangle(0, low, w, h, paint::rainLow);
        const double drop = std::max(h * 0.04, 4.0);
        for (int i = 0; i < 70; ++i) {
            // x runs a drop's width past the right edge, so streaks that slant left can come in
            // from beyond it.
            const double x = scatter.next() * (w + drop);
            const double y = scatter.next() * h;
            c.line({x, y}, {x - drop * 0.35, y + drop}, std::max(h * 0.005, 1.0), paint::glass);
        }
    } else {
        c.gradient(0, low, paint::dayTop, paint::dayLow);
        c.rectangle(0, low, w, h, paint::dayLow);
    }
}

void drawGround(Canvas& c, const SceneItem& item, Stage& stage)
{
    const double w = c.width();
    const double h = c.height();
    const double top = horizonOf(item, c);
    // Ground and water always set the horizon; the wall sets it only while stage.horizon is still
    // below zero.
    stage.horizon = top;
    const double depth = h - top;
    Scatter scatter(11);
    const std::string& kind = item.variant;
    if (kind == "sand") {
        c.gradient(top, h, paint::sandTop, paint::sandLow);
        for (int i = 0; i < 60; ++i) {
            const double y = top + 3 + scatter.next() * (depth - 3);
            c.ellipse({scatter.next() * w, y}, 1, 0.8, shade(paint::sandLow));
        }
    } else if (kind == "road") {
        // Road: grass down to 22 percent of the ground's depth, then a stone kerb 5 percent deep,
        // then road, with dashes centred between the kerb's top and the bottom.
        const double verge = top + depth * 0.22;
        c.gradient(top, verge, paint::grassTop, paint::grassLow);
        c.rectangle(0, verge, w, verge + depth * 0.05, paint::stone);
        c.rectangle(0, verge + depth * 0.05, w, h, paint::road);
        const double middle = (verge + h) / 2;
        const double dash = w / 12;
        // Dashes are a twelfth of the width, with gaps of 0.6 of a dash: on a picture 240 wide,
        // 20-pixel dashes start every 32 pixels from x = 5.
        for (double x = dash * 0.25; x < w; x += dash * 1.6)
            c.rectangle(x, middle - depth * 0.02, x + dash, middle + depth * 0.02, paint::white);
    } else if (kind == "floor") {
        c.gradient(top, h, paint::floorTop, paint::floorLow);
        const double board = std::max(depth / 5, 4.0);
        int row = 0;
        // Boards are at least 4 pixels deep, and the vertical joins of odd rows are moved w / 8
        // along so they stagger.
        for (double y = top + board; y < h; y += board, ++row) {
            c.rectangle(0, y - 0.6, w, y + 0.6, paint::darkWood);
            for (double x = (row % 2) * w / 8 + w / 16; x < w; x += w / 4)
                c.rectangle(x - 0.6, y, x + 0.6, y + board, paint::darkWood);
        }
    } else if (kind == "snow") {
        c.gradient(top, h, paint::snowTop, paint::snowLow);
        for (int i = 0; i < 8; ++i)
            c.ellipse({w * (i + 0.5) / 8, top + 2}, w / 10, depth * 0.08, paint::snowTop);
    } else {
        c.gradient(top, h, paint::grassTop, paint::grassLow);
        const double tuft = std::max(depth * 0.05, 3.0);
        for (int i = 0; i < 26; ++i) {
            const double x = scatter.next() * w;
            const double y = top + tuft * 1.5 + scatter.next() * (depth - tuft * 2);
            for (double lean : {-0.6, 0.0, 0.6})
                c.line({x, y}, {x + lean * tuft, y - tuft}, std::max(tuft * 0.18, 1.0),
                       paint::darkLeaf);
        }
    }
    // The horizon line takes the colour already painted two rows below the horizon at the left
    // edge, mixed with ink at 0.25; the row is kept inside the picture.
    c.rectangle(
        0, top - 0.5, w, top + 0.8,
        mix(c.pixel(0, std::min(static_cast<int>(top) + 2, c.height() - 1)), paint::ink, 0.25));
}

void drawWater(Canvas& c, const SceneItem& item, Stage& stage)
{
    const double w = c.width();
    const double h = c.height();
    const double top = horizonOf(item, c);
    stage.horizon = top;
    c.gradient(top, h, paint::waterTop, paint::waterLow);
    Scatter scatter(13);
    const double wave = std::max((h - top) * 0.06, 3.0);
    for (int i = 0; i < 22; ++i) {
        const double x = scatter.next() * w;
        const double y = top + wave + scatter.next() * (h - top - wave * 1.5);
        Points arc = arcPoints(x, y, wave * 1.6, wave * 0.6, 200, 340, 8);
        c.polyline(arc, std::max(wave * 0.25, 1.0), light(paint::waterTop));
    }
}

void drawWall(Canvas& c, const SceneItem& item, Stage& stage)
{
    const double w = c.width();
    const double top = horizonOf(item, c);
    const Rgb colour = item.colour.value_or(paint::wallColour);
    c.rectangle(0, 0, w, top, colour);
    // A brown wall gets vertical planks and no skirting board; any other colour gets a white board
    // along its foot with a darker line above it.
    if (colour == paint::brown) { // the planks of a shed, seen from inside
        const double plank = std::max(c.height() * 0.09, 6.0);
        for (double x = plank; x < w; x += plank)
            c.rectangle(x, 0, x + std::max(plank * 0.06, 1.0), top, mix(colour, paint::ink, 0.4));
        if (stage.horizon < 0)
            stage.horizon = top;
        return;
    }
    const double board = std::max(c.height() * 0.03, 3.0);
    c.rectangle(0, top - board, w, top, paint::white);
    c.rectangle(0, top - board - 1, w, top - board, mix(colour, paint::ink, 0.5));
    if (stage.horizon < 0)
        stage.horizon = top;
}

} // namespace tandle::scene
