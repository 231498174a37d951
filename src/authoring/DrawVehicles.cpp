/*
 * Draws five vehicles (car, bus, train, boat, bike) into a Figure as flat coloured shapes in
 * coordinates around the vehicle's centre. Each takes its main colour from the Look, falling back
 * to a default. It also uses the Look's passenger and broken flags where it has them. Order
 * matters: shapes drawn later cover earlier ones, so each routine paints back to front. The local
 * wheel helper gives every wheeled vehicle the same three-ring wheel.
 */
#include "authoring/SceneFigure.h"

#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

namespace tandle::scene {

namespace {

// Three concentric rings: a dark tyre of radius r, a stone hub of half that and a dark centre of
// 0.18 r; for r = 18 these are 18, 9 and 3.24.
void wheel(Figure& f, double x, double y, double r)
{
    f.blob(x, y, r, r, paint::darkWord);
    f.spot(x, y, r * 0.5, r * 0.5, paint::stone);
    f.spot(x, y, r * 0.18, r * 0.18, paint::darkWord);
}

} // namespace

void drawCar(Figure& f, const Look& look)
{
    const Rgb body = look.colourOr(paint::red);
    // Clear glass in a frame: people drawn before the car show through its windows, sitting
    // in it.
    f.flat({{-48, -6}, {-36, -38}, {-8, -38}, {-8, -6}}, paint::glass, 0.2);
    f.flat({{0, -6}, {0, -38}, {25, -38}, {42, -6}}, paint::glass, 0.2);
    f.stroke({{-53, -4}, {-39, -42}, {28, -42}, {48, -4}}, 7, body);
    f.stroke({{-4, -42}, {-4, -4}}, 7, body);
    // Each head is centred at y = -8 - r, so its lowest point sits at y = -8, the top of the body
    // box drawn next; for r = 13 the head spans -34 to -8.
    if (look.passengers) {
        // a grown-up in front, two children behind, their heads showing above the doors
        for (const auto& [x, r, skin, hair] :
             {std::tuple{18.0, 13.0, paint::skins[1], paint::hairs[2]},
              std::tuple{-17.0, 9.0, paint::skins[0], paint::hairs[0]},
              std::tuple{-35.0, 9.0, paint::skins[2], paint::hairs[3]}}) {
            f.blob(x, -8 - r, r, r, skin);
            f.shape(arcPoints(x, -8 - r, r + 1, r + 1, 180, 360, 10), hair);
            f.face(x, -7 - r, r, 1, false);
        }
    }
    // Drawn after the passengers so the body covers everything of them below the door line.
    f.roundBox(-96, -8, 96, 34, 14, body);
    f.pen({{-4, -4}, {-4, 26}}, 1.4, deep(body));
    f.box(4, 4, 16, 7, deep(body));
    f.blob(90, 6, 5, 6, paint::yellow);
    f.blob(-92, 6, 3, 5, paint::red);
    f.box(-100, 26, -80, 32, paint::stone);
    f.box(80, 26, 100, 32, paint::stone);
    wheel(f, -56, 32, 18);
    wheel(f, 56, 32, 18);
}

void drawBus(Figure& f, const Look& look)
{
    const Rgb body = look.colourOr(paint::yellow);
    f.roundBox(-110, -48, 110, 32, 12, body);
    // Five windows 24 wide with a step of 34; the last (i = 4) spans 36 to 60, leaving room before
    // the door window at 76.
    for (int i = 0; i < 5; ++i)
        f.box(-100 + i * 34, -38, -76 + i * 34, -12, paint::glass);
    f.box(76, -38, 102, -4, paint::glass);
    f.box(72, -2, 78, 30, deep(body));
    f.flatBox(-110, 4, 70, 10, shade(body));
    f.blob(104, 16, 5, 5, paint::white);
    wheel(f, -68, 34, 16);
    wheel(f, 70, 34, 16);
}

void drawTrain(Figure& f, const Look& look)
{
    const Rgb body = look.colourOr(paint::blue);
    // Three smoke puffs, each higher, further back and larger: from 9 by 7 at (58, -44) to 15 by
    // 11 at (30, -52).
    for (int i = 0; i < 3; ++i)
        f.blob(58 - i * 14, -44 - i * 4, 9 + i * 3, 7 + i * 2, paint::white);
    f.box(44, -34, 58, -16, paint::darkWord);
    f.box(40, -40, 62, -34, paint::darkWord);
    f.blob(14, -20, 8, 6, paint::gold);
    f.roundBox(-40, -18, 84, 28, 10, body);
    for (double x : {-10.0, 30.0, 66.0})
        f.flatBox(x, -18, x + 4, 28, shade(body));
    f.roundBox(-100, -48, -36, 28, 6, body);
    f.box(-108, -54, -28, -46, paint::red);
    f.box(-88, -38, -52, -14, paint::glass);
    f.shape({{84, 10}, {84, 36}, {102, 36}}, paint::red);
    f.blob(86, -6, 5, 6, paint::yellow);
    f.box(-104, 26, 86, 32, paint::darkWord);
    wheel(f, -70, 34, 15);
    wheel(f, -20, 36, 12);
    wheel(f, 18, 36, 12);
    wheel(f, 56, 36, 12);
    // A rod joining the centres of the driving wheels at x = -20 and x = 56.
    f.pen({{-20, 36}, {56, 36}}, 3, paint::red);
}

void drawBoat(Figure& f, const Look& look)
{
    const Rgb hull = look.colourOr(paint::red);
    // Mast first, so the sails and hull are painted over it.
    f.stroke({{0, -50}, {0, 20}}, 3, paint::wood);
    f.shape({{4, -46}, {4, 12}, {52, 12}}, paint::white);
    f.shape({{-4, -38}, {-4, 12}, {-40, 12}}, paint::cream);
    f.shape({{1, -50}, {16, -45}, {1, -40}}, paint::yellow);
    f.shape({{-64, 14}, {66, 14}, {48, 46}, {-48, 46}}, hull);
    f.flatBox(-58, 22, 60, 27, paint::white);
    for (double x : {-30.0, -10.0, 10.0})
        f.blob(x, 33, 4, 4, paint::glass);
}

void drawBike(Figure& f, const Look& look)
{
    const Rgb frame = look.colourOr(paint::red);
    for (double x : {-50.0, 50.0}) {
        // Only the wheel at x = 50 is skipped; the frame below still runs its fork to that empty
        // hub.
        if (look.broken && x > 0)
            continue; // the front wheel is off

        Points rim = ellipsePoints(x, 22, 26, 26, 0, 32);
        // Repeating the first point closes the outline, so the stroke joins up with no gap.
        rim.push_back(rim.front());
        f.stroke(rim, 4, paint::darkWord);
        // Four diameters at 0, 45, 90 and 135 degrees, each 48 long through the hub, make eight
        // spokes inside the rim of radius 26.
        for (int i = 0; i < 4; ++i) {
            const double a = i * std::numbers::pi / 4;
            f.pen({{x - std::cos(a) * 24, 22 - std::sin(a) * 24},
                   {x + std::cos(a) * 24, 22 + std::sin(a) * 24}},
                  0.8, paint::stone);
        }
    }
    const PointF back{-50, 22}, seat{-14, -20}, pedal{0, 22}, head{36, -22}, front{50, 22};
    f.stroke({back, seat, pedal, back}, 5, frame);
    f.stroke({seat, head}, 5, frame);
    f.stroke({pedal, {34, -14}}, 5, frame);
    f.stroke({head, front}, 5, frame);
    f.stroke({{30, -32}, {36, -24}, {46, -30}}, 4, paint::darkWord);
    f.blob(-14, -26, 11, 4, paint::darkWord);
    f.blob(0, 22, 5, 5, paint::stone);
}

} // namespace tandle::scene
