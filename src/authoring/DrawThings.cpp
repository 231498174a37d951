/*
 * Draws buildings, furniture, toys, food and tools as free functions that each take a Figure and a
 * Look, take their main colour from look.colourOr with a fixed fallback, and issue a fixed
 * sequence of Figure calls around the origin, most with their base at y = 50. A few read more of
 * the Look: drawShop branches on look.sign, drawShed on look.open, drawTable and drawBread on
 * whether look.colour is set, and drawBath builds a Scatter from look.hash for its suds and
 * splashes. Second colours are often picked to differ from the main one, as with the house roof,
 * fort flag and hat band. candleColour, in an anonymous namespace, is called only by drawCake.
 */
#include "authoring/SceneFigure.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tandle::scene {

void drawHouse(Figure& f, const Look& look)
{
    const Rgb walls = look.colourOr(paint::cream);
    // Red walls get a brown roof and any other walls get paint::roof; the chimney then takes brown
    // under paint::roof and red under brown, so cream walls give a brown chimney and red walls a
    // red one.
    const Rgb roof = walls == paint::red ? paint::brown : paint::roof;
    f.box(24, -44, 36, -14, paint::roof == roof ? paint::brown : paint::red);
    f.box(-46, -6, 46, 50, walls);
    f.shape({{-56, -4}, {0, -50}, {56, -4}}, roof);
    f.spot(0, -24, 8, 8, paint::glass);
    f.pen(arcPoints(0, -24, 8, 8, 0, 360, 16), 2, paint::white);
    f.roundBox(-9, 14, 11, 50, 9, paint::blue);
    f.spot(6, 34, 2, 2, paint::gold);
    // Two windows at x -36 and 22, each a 16 by 20 pane split by one vertical and one horizontal
    // bar through its centre, with a sill just below.
    for (double x : {-36.0, 22.0}) {
        f.box(x, 6, x + 16, 26, paint::glass);
        f.pen({{x + 8, 6}, {x + 8, 26}}, 2, paint::white);
        f.pen({{x, 16}, {x + 16, 16}}, 2, paint::white);
        f.box(x - 2, 26, x + 18, 29, paint::white);
    }
}

void drawShop(Figure& f, const Look& look)
{
    const Rgb stripe = look.colourOr(paint::red);
    f.box(-52, -30, 52, 50, paint::cream);
    f.box(-50, -48, 50, -32, stripe);
    // Five dots spaced 18 apart, from x -36 to 36, along the awning top.
    for (int i = 0; i < 5; ++i)
        f.spot(-36 + i * 18, -40, 4, 4, paint::white);
    // Eight scallops 13 wide cover -52 to 52 exactly (8 × 13 = 104); even ones take the stripe
    // colour and odd ones white, and each comes to a point at y -14 below its middle.
    for (int i = 0; i < 8; ++i) {
        const double x = -52 + i * 13;
        const Rgb c = i % 2 ? paint::white : stripe;
        f.shape({{x, -30}, {x + 13, -30}, {x + 13, -18}, {x + 6.5, -14}, {x, -18}}, c);
    }
    f.box(-44, -4, 4, 34, paint::glass);
    // Four fruit at x -36, -25, -14 and -3, with each colour indexed by i from the inline array.
    for (int i = 0; i < 4; ++i)
        f.blob(-36 + i * 11, 27, 5, 5,
               std::array<Rgb, 4>{paint::red, paint::orange, paint::green, paint::yellow}[i]);
    f.box(-46, 34, 6, 38, paint::white);
    f.box(14, 0, 42, 50, paint::darkWood);
    f.spot(37, 28, 2, 2, paint::gold);

    // the sign over the awning shows what the shop sells
    if (look.sign == ShopSign::Plain)
        return;
    // Toys and Food draw small pictures on the board, and any other sign value gets three stars in
    // the stripe colour at x -16, 0 and 16.
    f.box(-30, -66, 30, -48, paint::white);
    if (look.sign == ShopSign::Toys) {
        for (double side : {-1.0, 1.0})
            f.blob(-14 + side * 5, -63, 2.5, 2.5, paint::brown);
        f.blob(-14, -57, 6, 6, paint::brown); // a teddy
        f.spot(-14, -55, 2.5, 2, light(paint::brown));
        f.blob(2, -57, 5.5, 5.5, paint::red); // a ball
        f.box(12, -58, 26, -53, paint::blue); // a toy car
        f.blob(15, -52, 2, 2, paint::darkWord);
        f.blob(23, -52, 2, 2, paint::darkWord);
    } else if (look.sign == ShopSign::Food) {
        f.blob(-14, -57, 6, 6, paint::red); // an apple
        f.pen({{-14, -63}, {-12, -66}}, 1.2, paint::brown);
        f.roundBox(-2, -62, 22, -52, 5, paint::wood); // a loaf
        for (double x : {4.0, 10.0, 16.0})
            f.pen({{x, -60}, {x + 2, -55}}, 1, shade(paint::wood));
    } else {
        for (double x : {-20.0, -4.0, 12.0})
            f.flat(starPoints(x + 4, -57, 6, 2.6), stripe);
    }
}

void drawShed(Figure& f, const Look& look)
{
    const Rgb planks = look.colourOr(paint::wood);
    f.box(-42, -12, 42, 50, planks);
    // Plank lines fall at x -30, -18, -6, 6, 18 and 30; the loop stops before the wall's right
    // edge at 42.
    for (double x = -30; x < 42; x += 12)
        f.pen({{x, -12}, {x, 50}}, 1.2, shade(planks));
    f.shape({{-50, -10}, {0, -46}, {50, -10}}, paint::darkLeaf);
    if (look.open) { // dark inside, the door swung out against the wall
        f.box(-14, 8, 14, 50, paint::darkWord);
        f.shape({{-14, 8}, {-30, 12}, {-30, 48}, {-14, 50}}, shade(planks));
    } else {
        f.box(-14, 8, 14, 50, shade(planks));
        // A closed door gets a diagonal brace running from its top left to its bottom right.
        f.pen({{-14, 8}, {14, 50}}, 3, deep(planks));
    }
    f.box(22, 2, 36, 16, paint::glass);
}

void drawFort(Figure& f, const Look& look)
{
    const Rgb stone = look.colourOr(paint::stone);
    // A red fort gets a yellow flag, so the flag never matches the stone.
    const Rgb flag = stone == paint::red ? paint::yellow : paint::red;
    f.pen({{-46, -46}, {-46, -66}}, 2, ink);
    f.shape({{-45, -66}, {-28, -61}, {-45, -56}}, flag);
    f.box(-40, -6, 40, 50, stone);
    // Five merlons 8 wide and 16 apart, from x -36 to 36, along the top of the wall.
    for (int i = 0; i < 5; ++i)
        f.box(-36 + i * 16, -14, -28 + i * 16, -6, stone);
    // Towers at x -58 and 34, each 24 wide; three merlons 6 wide at x, x + 9 and x + 18 end flush
    // with the tower's right edge at x + 24, and a window sits at x + 8 to x + 16.
    for (double x : {-58.0, 34.0}) {
        f.box(x, -36, x + 24, 50, stone);
        for (int i = 0; i < 3; ++i)
            f.box(x + i * 9, -46, x + i * 9 + 6, -36, stone);
        f.roundBox(x + 8, -24, x + 16, -12, 4, ink);
    }
    f.roundBox(-14, 14, 14, 50, 14, paint::darkWood);
    f.pen({{0, 14}, {0, 50}}, 1.5, ink);
    for (double y : {4.0, 28.0})
        f.pen({{-30, y}, {-20, y}}, 1.2, shade(stone));
}

void drawDoor(Figure& f, const Look& look)
{
    const Rgb door = look.colourOr(paint::brown);
    f.box(-28, -50, 28, 50, paint::white);
    f.box(-22, -44, 22, 50, door);
    // Two raised panels: the upper one from y -38 to -4 is 34 high, and the lower one loses 4
    // because y > 0, so it runs from 4 to 34 and is 30 high.
    for (double y : {-38.0, 4.0})
        f.box(-16, y, 16, y + 34 - (y > 0 ? 4 : 0), light(door));
    f.blob(15, 0, 3.5, 3.5, paint::gold);
}

void drawWindow(Figure& f, const Look& look)
{
    const Rgb curtains = look.colourOr(paint::red);
    f.box(-44, -46, 44, 42, paint::white);
    f.box(-38, -40, 38, 36, paint::glass);
    f.spot(-18, -20, 14, 8, paint::white, 0.5);
    f.pen({{0, -40}, {0, 36}}, 4, paint::white);
    f.pen({{-38, -2}, {38, -2}}, 4, paint::white);
    // Each curtain reaches 6 past the frame and narrows from 24 wide at the top to 16 at y 0.
    f.shape({{-50, -50}, {-26, -50}, {-34, 0}, {-28, 40}, {-50, 40}}, curtains);
    f.shape({{50, -50}, {26, -50}, {34, 0}, {28, 40}, {50, 40}}, curtains);
    f.box(-52, 40, 52, 48, paint::white);
}

void drawBed(Figure& f, const Look& look)
{
    const Rgb cover = look.colourOr(paint::blue);
    // The headboard on the left rises to y -40 and the footboard on the right only to -6.
    f.roundBox(-96, -40, -80, 50, 6, paint::wood);
    f.roundBox(78, -6, 92, 50, 5, paint::wood);
    f.box(-82, 0, 84, 28, paint::white);
    f.blob(-62, -6, 16, 9, paint::white);
    f.roundBox(-40, -8, 86, 30, 6, cover);
    for (int i = 0; i < 3; ++i)
        f.spot(-16 + i * 36, 10, 6, 6, light(cover));
    f.box(-80, 28, 80, 36, paint::wood);
}

void drawTable(Figure& f, const Look& look)
{
    // brown is a wooden table; any other colour is a cloth over it
    const bool cloth = look.colour && *look.colour != paint::brown;
    // With colour unset there is no cloth and legs and top use paint::wood; brown gives no cloth
    // and brown legs and top; any other colour keeps paint::wood legs and puts a cloth in that
    // colour in place of the plain top.
    const Rgb wood = look.colour && !cloth ? *look.colour : paint::wood;
    for (double x : {-72.0, 62.0})
        f.box(x, -18, x + 10, 50, wood);
    if (cloth) {
        f.shape({{-84, -30}, {84, -30}, {88, 4}, {-88, 4}}, *look.colour);
        // Six white dots 28 apart, at x -70 to 70, along the cloth.
        for (int i = 0; i < 6; ++i)
            f.spot(-70 + i * 28, -12, 4, 4, paint::white);
    } else {
        f.box(-84, -30, 84, -18, wood);
        f.pen({{-80, -24}, {60, -24}}, 1.2, shade(wood));
    }
}

void drawChair(Figure& f, const Look& look)
{
    const Rgb wood = look.colourOr(paint::wood);
    f.box(-26, -50, -18, 50, wood);
    for (double y : {-40.0, -22.0})
        f.box(-26, y, 18, y + 6, wood);
    f.box(12, -44, 20, 6, wood);
    f.box(12, 4, 22, 50, wood);
    f.box(-30, -2, 28, 8, wood);
}

void drawBox(Figure& f, const Look& look)
{
    const Rgb c = look.colourOr(paint::card);
    // The top face in light(c) and the right side in shade(c) give depth; the front is c, with a
    // darker vertical strip at x -12 to -4.
    f.shape({{-42, -18}, {26, -18}, {44, -34}, {-24, -34}}, light(c));
    f.shape({{26, -18}, {44, -34}, {44, 32}, {26, 50}}, shade(c));
    f.box(-42, -18, 26, 50, c);
    f.flatBox(-12, -18, -4, 50, shade(c));
}

void drawBag(Figure& f, const Look& look)
{
    const Rgb c = look.colourOr(paint::purple);
    // The handle arc is issued before the body, in shade(c).
    f.stroke(arcPoints(0, -14, 22, 30, 180, 360, 14), 5, shade(c));
    f.roundBox(-38, -14, 38, 50, 10, c);
    f.shape({{-38, -14}, {38, -14}, {38, 6}, {0, 14}, {-38, 6}}, shade(c));
    f.box(-5, 6, 5, 18, paint::gold);
}

// A round-bellied pot with a handle on each side, wider than high, so it reads as a pot
// (for milk, honey or jam) and not as a bucket.
void drawPot(Figure& f, const Look& look)
{
    const Rgb clay = look.colourOr(paint::terracotta);
    // The two handles use mirrored angle ranges: 90 to 270 on the left at x -58, and -90 to 90 on
    // the right at x 58.
    for (double side : {-1.0, 1.0})
        f.stroke(arcPoints(side * 58, -4, 14, 14, side > 0 ? -90 : 90, side > 0 ? 90 : 270, 8),
                 6, shade(clay));
    // The body is 124 wide and 84 high, which gives the wider-than-high shape described above.
    f.blob(0, 8, 62, 42, clay);
    f.box(-54, -40, 54, -26, light(clay));
    f.spot(-30, 4, 8, 20, light(clay), 0.6);
}

namespace {

// Candles in three bright colours.
Rgb candleColour(double x)
{
    // With candles at -24, 0 and 24, this gives blue, yellow and green from left to right.
    return x < -10 ? paint::blue : x > 10 ? paint::green : paint::yellow;
}

} // namespace

void drawCake(Figure& f, const Look& look)
{
    const Rgb icing = look.colourOr(paint::pink);
    f.blob(0, 44, 60, 7, paint::white);
    f.box(-44, -4, 44, 42, paint::wood);
    f.flatBox(-44, 16, 44, 22, paint::cream);
    Points top{{-46, -8}, {46, -8}, {46, 6}};
    // Nine points from x 46 down to -46 in steps of 11.5 alternate y 6 and 14, with even i at 6,
    // so the icing edge ends at (-46, 6) and closes against the three fixed points.
    for (int i = 0; i <= 8; ++i) {
        const double x = 46 - i * 11.5;
        top.push_back({x, i % 2 == 0 ? 6.0 : 14.0});
    }
    f.shape(top, icing);
    for (double x : {-24.0, 0.0, 24.0}) {
        f.box(x - 3, -34, x + 3, -8, candleColour(x));
        f.blob(x, -40, 3.5, 6, paint::flame);
    }
    f.blob(-36, -10, 4, 4, paint::red);
    f.blob(36, -10, 4, 4, paint::red);
}

void drawBall(Figure& f, const Look& look)
{
    const Rgb c = look.colourOr(paint::red);
    f.blob(0, 0, 50, 50, paint::white);
    // i takes 0, 2 and 4, giving wedges from -90 to -30, 30 to 90 and 150 to 210 degrees: three of
    // six 60° sectors in c, yellow and blue, with white left between them.
    for (int i = 0; i < 6; i += 2) {
        Points wedge{{0, 0}};
        for (const PointF& p : arcPoints(0, 0, 50, 50, i * 60 - 90, i * 60 - 30, 8))
            wedge.push_back(p);
        f.flat(wedge, i == 2 ? paint::yellow : i == 4 ? paint::blue : c);
    }
    f.spot(0, 0, 8, 8, paint::white);
    f.spot(-18, -22, 10, 7, paint::white, 0.6);
}

void drawKite(Figure& f, const Look& look)
{
    const Rgb c = look.colourOr(paint::red);
    Points tail{{0, 20}, {6, 30}, {-4, 38}, {4, 46}, {0, 54}};
    f.pen(tail, 1.4, ink);
    // Bows sit at the three inner tail points (6, 30), (-4, 38) and (4, 46); each is two triangles
    // meeting at the point, yellow for i 1 and 3 and blue for i 2.
    for (int i = 1; i < 4; ++i)
        f.flat({{tail[i].x, tail[i].y},
                {tail[i].x - 6, tail[i].y - 4},
                {tail[i].x - 6, tail[i].y + 4},
                {tail[i].x, tail[i].y},
                {tail[i].x + 6, tail[i].y - 4},
                {tail[i].x + 6, tail[i].y + 4}},
               i % 2 ? paint::yellow : paint::blue);
    // The diamond runs from (0, -50) to (0, 22) with its cross spar at y -16; the two lighter
    // triangles shade opposite quarters.
    f.shape({{0, -50}, {28, -16}, {0, 22}, {-28, -16}}, c);
    f.flat({{0, -50}, {28, -16}, {0, -16}}, light(c));
    f.flat({{0, 22}, {-28, -16}, {0, -16}}, light(c));
    f.pen({{0, -50}, {0, 22}}, 1.4, ink);
    f.pen({{-28, -16}, {28, -16}}, 1.4, ink);
}

void drawHat(Figure& f, const Look& look)
{
    const Rgb c = look.colourOr(paint::blue);
    f.blob(0, 34, 56, 13, shade(c));
    f.roundBox(-32, -40, 32, 36, 10, c);
    // The band is red on a yellow hat and yellow on any other.
    f.box(-32, 14, 32, 26, c == paint::yellow ? paint::red : paint::yellow);
    f.spot(-18, -16, 6, 18, light(c), 0.6);
}

void drawBoot(Figure& f, const Look& look)
{
    const Rgb c = look.colourOr(paint::green);
    // One outline covers shaft and foot, with the toe reaching x 46; the sole below is deep(c) and
    // the cuff above is light(c).
    f.shape({{-22, -44}, {16, -44}, {16, 14}, {40, 22}, {46, 36}, {46, 44}, {-22, 44}}, c);
    f.box(-24, 40, 48, 50, deep(c));
    f.box(-25, -50, 19, -42, light(c));
}

void drawNet(Figure& f, const Look& look)
{
    const Rgb c = look.colourOr(paint::green);
    f.stroke({{48, 50}, {16, -10}}, 4, paint::wood);
    Points bag = arcPoints(-10, -24, 30, 18, 0, 180, 12);
    bag.push_back({-10, 30});
    f.flat(bag, light(c), 0.7);
    // Five strings fan down from near the rim to the bottom point; i = -2 runs from (-34, -14) to
    // (-14, 30), and |i| lifts the outer tops by 2 per step.
    for (double i = -2; i <= 2; ++i)
        f.pen({{-10 + i * 12, -10 - std::fabs(i) * 2}, {-10 + i * 2, 30}}, 1, c);
    for (double y : {-6.0, 8.0})
        f.pen({{-34 + (y + 6) * 0.8, y}, {14 - (y + 6) * 0.8, y}}, 1, c);
    f.stroke(ellipsePoints(-10, -24, 30, 18, 0, 30), 3, paint::grey);
    f.pen({ellipsePoints(-10, -24, 30, 18, 0, 30).front(), ellipsePoints(-10, -24, 30, 18)[1]}, 3,
          paint::grey);
}

void drawRope(Figure& f, const Look& look)
{
    const Rgb c = look.colourOr(paint::card);
    Points rope;
    // 21 points run from y -50 to 40 in steps of 4.5, swaying up to 4 either side along a sine
    // that advances 0.5 per point.
    for (int i = 0; i <= 20; ++i) {
        const double y = -50 + i * 4.5;
        rope.push_back({std::sin(i * 0.5) * 4, y});
    }
    f.stroke(rope, 7, c);
    // Twist marks go on the odd points 1 to 19, and i + 1 < size keeps the last point unmarked.
    for (std::size_t i = 1; i + 1 < rope.size(); i += 2)
        f.pen({{rope[i].x - 3, rope[i].y - 2}, {rope[i].x + 3, rope[i].y + 2}}, 1, shade(c));
    // The end knot follows the last point's x.
    f.blob(rope.back().x, 44, 7, 6, c);
}

void drawPole(Figure& f, const Look& look)
{
    const Rgb c = look.colourOr(paint::wood);
    f.box(-4, -44, 4, 50, c);
    f.pen({{-1.5, -40}, {-1.5, 46}}, 1.2, light(c));
    f.blob(0, -45, 6, 6, paint::gold);
}

void drawRing(Figure& f, const Look& look)
{
    const Rgb gem = look.colourOr(paint::red);
    Points band = ellipsePoints(0, 16, 34, 28, 0, 32);
    // Repeating the first point closes the band before it is stroked.
    band.push_back(band.front());
    f.stroke(band, 9, paint::gold);
    f.pen(arcPoints(0, 16, 34, 28, 200, 250, 6), 2.5, pale(paint::gold));
    f.shape({{-14, -26}, {-8, -36}, {8, -36}, {14, -26}, {0, -12}}, gem);
    f.flat({{-8, -36}, {0, -36}, {-4, -26}, {-14, -26}}, light(gem));
    for (const PointF& s : {PointF{24, -40}, PointF{-26, -38}})
        f.flat(starPoints(s.x, s.y, 7, 2, 4), paint::yellow);
}

// A mug of cold white milk.
void drawCup(Figure& f, const Look& look)
{
    const Rgb c = look.colourOr(paint::blue);
    // The handle arc on the right at x 28 is issued before the body.
    f.stroke(arcPoints(28, 8, 14, 16, -90, 90, 10), 6, c);
    f.roundBox(-30, -26, 30, 48, 8, c);
    f.blob(0, -26, 30, 11, shade(c));
    f.spot(0, -24, 25, 8, paint::white); // milk, seen from a little above
    f.spot(-16, 10, 4, 16, light(c), 0.6);
}

void drawHoney(Figure& f, const Look& look)
{
    const Rgb cloth = look.colourOr(paint::red);
    // The jar is drawn in paint::honey whatever the look; the look colour only sets the cloth over
    // the lid, whose lower edge zigzags between y -12 and -20.
    f.roundBox(-38, -22, 38, 50, 16, paint::honey);
    f.spot(-18, 4, 6, 22, light(paint::honey), 0.7);
    f.box(-28, -34, 28, -22, shade(paint::honey));
    f.shape(
        {{-40, -30}, {40, -30}, {34, -14}, {20, -20}, {6, -12}, {-8, -20}, {-22, -12}, {-34, -18}},
        cloth);
    f.pen({{-34, -30}, {34, -30}}, 3, paint::white);
    // A drip runs down from the cloth edge to a drop at (16, 8).
    f.stroke({{16, -14}, {17, 0}, {16, 6}}, 5, shade(paint::honey));
    f.blob(16, 8, 4, 4, shade(paint::honey));
    f.box(-18, 10, 18, 28, paint::cream);
    f.flat(ellipsePoints(0, 19, 10, 5), paint::honey);
}

void drawMilk(Figure& f, const Look& look)
{
    // The bottle is white; the look colour sets the cap and a band across y 8 to 30, with a white
    // spot in that band.
    const Rgb cap = look.colourOr(paint::blue);
    f.shape(
        {{-24, 50}, {-24, -4}, {-14, -24}, {-12, -40}, {12, -40}, {14, -24}, {24, -4}, {24, 50}},
        paint::white);
    f.box(-14, -50, 14, -40, cap);
    f.box(-24, 8, 24, 30, cap);
    f.spot(0, 19, 10, 6, paint::white);
    f.spot(-14, -2, 3, 10, paint::glass, 0.5);
}

void drawToy(Figure& f, const Look& look)
{
    const Rgb fur = look.colourOr(paint::brown);
    const Rgb paler = light(fur);
    // Parts go from feet to body, arms, ears, head, muzzle, nose, mouth and eyes, ending with a
    // red bow shape at y -6 to 2; feet, body, ears and head each get a paler centre.
    for (double side : {-1.0, 1.0}) {
        f.blob(side * 18, 38, 12, 11, fur);
        f.spot(side * 18, 41, 6, 6, paler);
    }
    f.blob(0, 16, 24, 26, fur);
    f.spot(0, 20, 13, 15, paler);
    for (double side : {-1.0, 1.0})
        f.blob(side * 26, 8, 9, 14, fur);
    for (double side : {-1.0, 1.0}) {
        f.blob(side * 17, -42, 8, 8, fur);
        f.spot(side * 17, -42, 4, 4, paler);
    }
    f.blob(0, -24, 21, 19, fur);
    f.spot(0, -17, 9, 7, paler);
    f.spot(0, -20, 3.5, 2.5, ink);
    f.pen(arcPoints(0, -16, 4, 3, 20, 160, 6), 1.3, ink);
    for (double side : {-1.0, 1.0})
        f.spot(side * 8, -28, 2.4, 2.8, ink);
    f.shape({{-10, -6}, {0, -2}, {10, -6}, {10, 2}, {0, -2}, {-10, 2}}, paint::red);
}

void drawSign(Figure& f, const Look& look)
{
    const Rgb board = look.colourOr(paint::cream);
    f.box(-4, -20, 4, 50, paint::wood);
    // The board has a point on the right at (44, -31) and sits on a post at x -4 to 4, with two
    // lines in deep(board) across it.
    f.shape({{-40, -46}, {28, -46}, {44, -31}, {28, -16}, {-40, -16}}, board);
    for (double y : {-37.0, -26.0})
        f.pen({{-32, y}, {16, y}}, 2.5, deep(board));
}

// A flag flying from the top of its own pole, so it never floats beside one.
void drawFlag(Figure& f, const Look& look)
{
    const Rgb cloth = look.colourOr(paint::red);
    // The pole runs from y -44 to 50 with a gold knob on top, and the cloth starts at its right
    // edge, x -26.
    f.box(-32, -44, -26, 50, paint::wood);
    f.blob(-29, -46, 5, 5, paint::gold);
    // The top edge runs from x -26 to 34 in steps of 10, waving up to 3 either side with sin(1.2
    // i); the bottom edge then comes back 32 lower with the same wave, so the cloth keeps a height
    // of 32 all along.
    Points flag{{-26, -42}};
    for (int i = 0; i <= 6; ++i)
        flag.push_back({-26 + i * 10.0, -42 + std::sin(i * 1.2) * 3});
    for (int i = 6; i >= 0; --i)
        flag.push_back({-26 + i * 10.0, -10 + std::sin(i * 1.2) * 3});
    f.shape(flag, cloth);
}

// A bicycle wheel on its own: tyre, spokes and hub.
void drawWheel(Figure& f, const Look& look)
{
    Points rim = ellipsePoints(0, 0, 44, 44, 0, 32);
    rim.push_back(rim.front());
    f.stroke(rim, 8, look.colourOr(paint::darkWord));
    // Four lines through the centre at 45° steps, each a full diameter of 80, give eight spokes
    // inside the rim of radius 44.
    for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 4;
        f.pen({{-std::cos(a) * 40, -std::sin(a) * 40}, {std::cos(a) * 40, std::sin(a) * 40}},
              1.6, paint::stone);
    }
    f.blob(0, 0, 8, 8, paint::stone);
}

// A hole in a wall, a tree or the ground: dark, wider than high.
void drawHole(Figure& f, const Look& look)
{
    const Rgb rim = look.colourOr(paint::darkWood);
    // The dark centre is moved 6 down inside the rim, leaving a band of 16 at the top and 4 at the
    // bottom.
    f.blob(0, 0, 90, 48, rim);
    f.spot(0, 6, 78, 38, paint::darkWord);
}

// A slice of bread; a colour word spreads something on it (gold: honey).
void drawBread(Figure& f, const Look& look)
{
    f.roundBox(-44, -46, 44, 46, 20, paint::wood);
    f.flat(ellipsePoints(0, 4, 36, 38), paint::cream);
    // Only a set colour spreads anything; this function has no fallback colour.
    if (look.colour)
        f.flat(ellipsePoints(-4, -4, 28, 26), *look.colour, 0.9);
}

void drawBone(Figure& f, const Look&)
{
    // Four knobs at (±70, ±22) are joined by a shaft box; the look is not used.
    for (double x : {-70.0, 70.0})
        for (double y : {-22.0, 22.0})
            f.blob(x, y, 24, 24, paint::white);
    f.box(-70, -20, 70, 20, paint::white);
    for (double x : {-70.0, 70.0})
        for (double y : {-22.0, 22.0})
            f.spot(x, y, 22, 22, paint::white);
}

// A hand saw: toothed blade and a wooden handle.
void drawSaw(Figure& f, const Look& look)
{
    Points blade{{-30, -34}, {110, -14}};
    // Fifteen tooth points run from x 110 back to -30 in steps of 10, alternating y 26 and 38, and
    // then (-30, 34) closes the blade against the handle.
    for (int i = 0; i <= 14; ++i)
        blade.push_back({110 - i * 10.0, i % 2 == 0 ? 26.0 : 38.0});
    blade.push_back({-30, 34});
    f.shape(blade, paint::stone);
    f.roundBox(-90, -44, -26, 44, 14, look.colourOr(paint::wood));
    f.flat(ellipsePoints(-58, 0, 14, 22), paint::white);
}

// Logs for making things: three, stacked, with their cut ends showing.
void drawWood(Figure& f, const Look& look)
{
    const Rgb bark = look.colourOr(paint::wood);
    // Two logs at y 24 and one above them at y -24; each runs from x - 90 to x + 50, with its cut
    // end and one ring at x + 50, and the top log is issued last.
    for (const PointF& log : {PointF{-50, 24}, PointF{50, 24}, PointF{0, -24}}) {
        f.roundBox(log.x - 90, log.y - 24, log.x + 50, log.y + 24, 20, bark);
        f.blob(log.x + 50, log.y, 16, 24, paint::cream);
        f.pen(ellipsePoints(log.x + 50, log.y, 8, 12), 1.5, shade(bark));
    }
}

// A kitchen oven: hob on top, a glass door glowing from inside, with a cake tin baking.
void drawOven(Figure& f, const Look& look)
{
    const Rgb body = look.colourOr(paint::whiteWord);
    f.box(-40, -44, 40, 50, body);
    f.box(-42, -50, 42, -42, paint::stone);
    // Two burners sit on the hob, with four knobs below it at y -32.
    for (double x : {-22.0, 22.0})
        f.spot(x, -46, 9, 2.2, paint::darkWord);
    for (double x : {-24.0, -8.0, 8.0, 24.0})
        f.blob(x, -32, 4, 4, paint::darkWord);
    // The door is dark, with an orange glow and a yellow spot inside, and the tin and cake top are
    // issued over them; the handle sits above the door at y -26.
    f.box(-32, -20, 32, 38, paint::darkWord);
    f.flatBox(-26, -14, 26, 32, paint::orange, 0.9);
    f.spot(0, 6, 22, 14, paint::yellow, 0.6);
    f.box(-16, 6, 16, 22, paint::stone); // the tin
    f.flat(ellipsePoints(0, 5, 15, 4), paint::cream);
    f.stroke({{-24, -26}, {24, -26}}, 3, paint::stone); // the handle
}

// A slope for toy cars: a board laid from the top of a box down to the floor.
void drawSlope(Figure& f, const Look& look)
{
    const Rgb card = look.colourOr(paint::card);
    // The top face of a box 40 wide at x -96 to -56 comes first, then its front and a darker
    // strip; the board starts at the box top and slopes down to (100, 50).
    f.shape({{-96, -34}, {-56, -34}, {-46, -46}, {-86, -46}}, light(card));
    f.box(-96, -34, -56, 50, card);
    f.flatBox(-80, -34, -74, 50, shade(card));
    f.shape({{-96, -40}, {-86, -48}, {100, 42}, {100, 50}}, paint::wood);
    f.pen({{-88, -40}, {96, 45}}, 1.2, shade(paint::wood));
}

// A "road closed" barrier: a striped bar on two legs and a round no-entry sign above it.
void drawBarrier(Figure& f, const Look& look)
{
    const Rgb stripe = look.colourOr(paint::red);
    for (double x : {-52.0, 46.0})
        f.box(x, -4, x + 6, 50, paint::stone);
    f.box(-60, -6, 60, 10, paint::white);
    for (int i = 0; i < 7; ++i) {
        // Seven slanted stripes 18 apart are clamped to the bar ends at ±60: i = 0 (x -56) spans
        // -56 to -47 on top and -60 to -53 below, and i = 6 (x 52) spans 52 to 60 on top and 46 to
        // 55 below.
        const double x = -56 + i * 18;
        f.flat({{std::max(x, -60.0), -6}, {std::min(x + 9, 60.0), -6},
                {std::min(x + 3, 60.0), 10}, {std::max(x - 6, -60.0), 10}},
               stripe);
    }
    // The post and disc of the no-entry sign stand above the middle of the bar, with a white bar
    // across the disc.
    f.box(-3, -30, 3, -6, paint::stone);
    f.blob(0, -36, 16, 16, stripe);
    f.flatBox(-11, -39, 11, -33, paint::white);
    for (double x : {-70.0, 70.0}) { // a cone each side
        f.shape({{x - 8, 50}, {x - 2, 22}, {x + 2, 22}, {x + 8, 50}}, paint::orange);
        f.flat({{x - 5.5, 38}, {x + 5.5, 38}, {x + 4.5, 33}, {x - 4.5, 33}}, paint::white);
    }
}

// A tool box with its tools showing: a hammer, a spanner and a screwdriver.
void drawToolbox(Figure& f, const Look& look)
{
    const Rgb metal = look.colourOr(paint::red);
    // The tools are issued before the handle and the box, whose top at y -6 meets their lower
    // ends.
    f.stroke({{-50, -6}, {-62, -60}}, 6, paint::wood); // hammer
    f.box(-78, -70, -46, -56, paint::stone);
    f.stroke({{20, -6}, {40, -56}}, 7, paint::stone); // spanner
    f.blob(42, -60, 10, 10, paint::stone);
    // The spanner's jaw opening is cream on a red box and white on any other.
    f.spot(44, -66, 5, 6, metal == paint::red ? paint::cream : paint::white);
    f.stroke({{-6, -6}, {-4, -44}}, 3, paint::stone); // screwdriver
    f.roundBox(-9, -30, 1, -4, 3, paint::yellow);
    f.stroke(arcPoints(0, -6, 26, 18, 180, 360, 12), 5, deep(metal)); // handle
    f.box(-80, -6, 80, 50, metal);
    f.flatBox(-80, 8, 80, 12, shade(metal));
    f.box(-8, 4, 8, 16, paint::stone);
}

// A bath tub on little feet, full of water with suds over the top and splashes.
void drawBath(Figure& f, const Look& look)
{
    const Rgb tub = look.colourOr(paint::whiteWord);
    for (double x : {-64.0, 64.0})
        f.blob(x, 44, 8, 6, paint::gold);
    // The outline is the two top corners at ±92 followed by 16 arc points around (0, -18) with
    // radii 86 and 58.
    Points bath{{-92, -18}, {92, -18}};
    for (const PointF& p : arcPoints(0, -18, 86, 58, 0, 180, 16))
        bath.push_back(p);
    f.shape(bath, tub);
    f.box(-96, -24, 96, -16, tub);
    // Suds and splashes take their offsets from one Scatter built from look.hash, read in a fixed
    // order: three values per sud, then two per splash.
    Scatter scatter(look.hash);
    for (int i = 0; i < 16; ++i) {
        // Sixteen suds have base x values 11 apart from -84 to 81, each moved by 4 times the next
        // value; the radius is 7 plus 6 times the next value, and a third value lifts the spot.
        const double x = -84 + i * 11 + scatter.next() * 4;
        const double r = 7 + scatter.next() * 6;
        f.spot(x, -26 - scatter.next() * 6, r, r * 0.8, paint::white);
        f.pen(arcPoints(x, -26, r, r * 0.8, 200, 340, 6), 0.8, paint::glass);
    }
    for (int i = 0; i < 6; ++i) { // splashes
        const double x = (scatter.next() - 0.5) * 200;
        const double y = -46 - scatter.next() * 20;
        f.spot(x, y, 3, 4.5, paint::glass);
    }
}

// A bird's nest of twigs, seen from the side.
void drawNest(Figure& f, const Look& look)
{
    const Rgb twigs = look.colourOr(paint::brown);
    Points bowl{{-90, -30}};
    // The rim point (-90, -30) followed by 16 arc points around (0, -30) with radii 90 and 76,
    // from 180 to 0 degrees, gives the bowl.
    for (const PointF& p : arcPoints(0, -30, 90, 76, 180, 0, 16))
        bowl.push_back(p);
    f.shape(bowl, twigs);
    for (double y : {-18.0, 0.0, 18.0, 34.0})
        f.pen({{-80 + std::fabs(y) * 0.6, y}, {80 - std::fabs(y) * 0.6, y + 6}}, 3, deep(twigs));
    f.blob(0, -32, 92, 12, light(twigs));
    f.spot(0, -32, 76, 8, deep(twigs));
}

// A blanket over someone lying in bed, folded back at the top.
void drawBlanket(Figure& f, const Look& look)
{
    const Rgb cloth = look.colourOr(paint::blue);
    f.roundBox(-150, -50, 150, 50, 22, cloth);
    // A light strip at the left end shows the fold, then four dots 60 apart at x -90 to 90.
    f.box(-150, -50, -124, 50, light(cloth));
    for (int i = 0; i < 4; ++i)
        f.spot(-90 + i * 60, 0, 10, 10, light(cloth));
}

} // namespace tandle::scene
