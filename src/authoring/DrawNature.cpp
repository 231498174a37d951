/*
 * Draws pieces of outdoor scenery (sky objects, plants and ground features), each as a free
 * function that takes a Figure to draw into and a Look whose colourOr supplies the main colour,
 * with a fixed paint as fallback. Coordinates are centred on the origin and most pictures sit
 * within about ±50 with their base at y = 50, while the hill and pond reach ±150. Each function
 * issues its Figure calls in a fixed order with fixed numbers, and derives tints by passing the
 * main colour through light or shade.
 */
#include "authoring/SceneFigure.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tandle::scene {

void drawSun(Figure& f, const Look& look)
{
    const Rgb body = look.colourOr(paint::yellow);
    // Twelve rays at 30° steps, each running from radius 37 to 47; i = 3 gives a = π/2, so that
    // ray goes from (0, 37) to (0, 47). Odd rays are orange and even ones take the body colour.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        const double c = std::cos(a), s = std::sin(a);
        f.stroke({{c * 37, s * 37}, {c * 47, s * 47}}, 5, i % 2 ? paint::orange : body);
    }
    f.blob(0, 0, 31, 31, body);
    f.spot(-9, -10, 9, 7, light(body));
    f.face(0, 2, 26, 0);
}

void drawMoon(Figure& f, const Look& look)
{
    const Rgb body = look.colourOr(paint::cream);
    Points crescent = arcPoints(0, 0, 48, 48, 90, 270, 20);
    // The second arc runs from 270 back to 90 with a narrower x radius and each point is moved 8
    // left, so the points return along the inner edge and the outline closes as a crescent.
    for (const PointF& p : arcPoints(0, 0, 20, 46, 270, 90, 20))
        crescent.push_back({p.x - 8, p.y});
    f.shape(crescent, body);
    f.spot(-24, -12, 4, 4, shade(body));
    f.spot(-28, 14, 3, 3, shade(body));
}

void drawCloud(Figure& f, const Look& look)
{
    const Rgb puff = look.colourOr(paint::white);
    const PointF circles[] = {{-52, 14}, {-22, -6}, {16, -14}, {50, 6}};
    const double radii[] = {24, 32, 36, 26};
    for (int i = 0; i < 4; ++i)
        f.blob(circles[i].x, circles[i].y, radii[i], radii[i], puff);
    f.roundBox(-74, 4, 74, 38, 17, puff);
    // Uses the same centres and radii as the blob pass, so the two passes line up over the rounded
    // base.
    for (int i = 0; i < 4; ++i)
        f.spot(circles[i].x, circles[i].y, radii[i], radii[i], puff);
    f.spot(-10, -12, 16, 10, paint::white);
}

void drawStar(Figure& f, const Look& look)
{
    const Rgb body = look.colourOr(paint::yellow);
    f.shape(starPoints(0, 4, 50, 21), body);
    f.flat(starPoints(-4, 0, 20, 9), light(body));
}

void drawTree(Figure& f, const Look& look)
{
    const Rgb crown = look.colourOr(paint::leaf);
    f.shape({{-9, 50}, {9, 50}, {6, -4}, {-6, -4}}, paint::trunk);
    f.shape({{2, 18}, {22, 2}, {24, 6}, {5, 24}}, paint::trunk);
    f.pen({{-3, 40}, {-2, 20}}, 1.2, shade(paint::trunk));
    const double xs[] = {0, -30, 30, -17, 17, 0};
    const double ys[] = {-18, -6, -6, -32, -32, -40};
    const double rs[] = {28, 21, 21, 20, 20, 14};
    // The xs, ys and rs tables are shared by every pass below; circle 3 at (-17, -32) with r 20
    // gets its core at (-20, -35) with r 15 and its highlight at (-23, -38) with radii 6 and 5.
    for (int i = 0; i < 6; ++i)
        f.blob(xs[i], ys[i], rs[i], rs[i], shade(crown));
    for (int i = 0; i < 6; ++i)
        f.spot(xs[i], ys[i], rs[i], rs[i], shade(crown));
    for (int i = 0; i < 6; ++i)
        f.spot(xs[i] - 3, ys[i] - 3, rs[i] * 0.75, rs[i] * 0.75, crown);
    // Starts at 1 and stops before 5, so the centre circle and the small top one get no highlight.
    for (int i = 1; i < 5; ++i)
        f.spot(xs[i] - 6, ys[i] - 6, rs[i] * 0.3, rs[i] * 0.25, light(crown));
}

void drawBush(Figure& f, const Look& look)
{
    const Rgb leaves = look.colourOr(paint::leaf);
    const double xs[] = {-42, -16, 14, 42, 0};
    const double ys[] = {16, 0, -2, 16, 20};
    const double rs[] = {30, 40, 40, 30, 32};
    // The y radius is capped at 50 - y so no circle reaches below y = 50: circle 4 at y 20 with r
    // 32 gets min(32, 30) = 30.
    for (int i = 0; i < 5; ++i)
        f.blob(xs[i], ys[i], rs[i], std::min(rs[i], 50 - ys[i]), shade(leaves));
    f.box(-60, 30, 60, 50, shade(leaves));
    for (int i = 0; i < 5; ++i)
        f.spot(xs[i], ys[i], rs[i], std::min(rs[i], 50 - ys[i]), shade(leaves));
    f.flatBox(-60, 30, 60, 50, shade(leaves));
    for (int i = 0; i < 4; ++i)
        f.spot(xs[i] - 5, ys[i] - 6, rs[i] * 0.6, rs[i] * 0.5, leaves);
}

void drawFlower(Figure& f, const Look& look)
{
    const Rgb petals = look.colourOr(paint::red);
    // A yellow flower gets an orange middle, so the middle never matches the petals.
    const Rgb middle = petals == paint::yellow ? paint::orange : paint::yellow;
    f.stroke({{0, 50}, {0, -20}}, 4, paint::leaf);
    f.shape(ellipsePoints(-11, 22, 11, 5, -30), paint::leaf);
    f.shape(ellipsePoints(11, 10, 11, 5, 30), paint::leaf);
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        f.blob(std::cos(a) * 16, -28 + std::sin(a) * 16, 11, 11, petals);
    }
    f.blob(0, -28, 10, 10, middle);
}

void drawHill(Figure& f, const Look& look)
{
    const Rgb grass = look.colourOr(paint::grassTop);
    Points dome = arcPoints(0, 50, 150, 100, 180, 360, 32);
    f.shape(dome, grass);
    f.spot(-40, -10, 40, 18, light(grass), 0.6);
}

void drawRock(Figure& f, const Look& look)
{
    const Rgb stone = look.colourOr(paint::stone);
    f.shape({{-60, 50}, {-56, 10}, {-36, -30}, {-4, -48}, {30, -40}, {54, -8}, {62, 50}}, stone);
    f.flat({{-36, -20}, {-6, -40}, {20, -34}, {-10, -20}}, light(stone));
    f.pen({{10, 10}, {24, 30}}, 2, shade(stone));
}

void drawPond(Figure& f, const Look& look)
{
    const Rgb water = look.colourOr(paint::waterTop);
    f.blob(0, 0, 150, 50, paint::sandLow);
    f.blob(0, 4, 136, 40, water);
    f.spot(0, 12, 110, 26, shade(water));
    for (double x : {-60.0, 30.0})
        f.pen(arcPoints(x, 0, 18, 6, 200, 340, 8), 2.2, paint::white);
    // Three reeds, two left of the water and one right, each leaning 2 to the right with a brown
    // head at its top.
    for (double x : {-120.0, -112.0, 118.0}) {
        f.stroke({{x, 10}, {x + 2, -40}}, 3, paint::darkLeaf);
        f.blob(x + 2, -36, 3, 8, paint::brown);
    }
}

} // namespace tandle::scene
