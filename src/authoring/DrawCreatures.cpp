/*
 * Draws people, a baby and animals into a Figure, in figure coordinates where the head lies at
 * negative y and the feet near y = 46. Each drawer reads its Look for a colour override, hash,
 * pose, turn and mood. drawPerson derives every position from a few measures (head radius and the
 * heights of shoulder, hip and foot) that change for adults and for sitting, and it places legs
 * and arms through lambdas that switch on the pose. The animals use fixed coordinates, and only
 * their colours come from the Look.
 */
#include "authoring/SceneFigure.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tandle::scene {

namespace {

// Skin and hair that go together, with enough difference between them to see the hair.
std::pair<Rgb, Rgb> skinAndHair(std::uint32_t hash)
{
    using paint::hairs;
    using paint::skins;
    // Eight fixed pairs, indexed by hash % 8; skins[2] with hairs[2] appears twice, so it comes up
    // for two of the eight remainders.
    static constexpr std::pair<Rgb, Rgb> kPairs[] = {
        {skins[0], hairs[1]}, {skins[1], hairs[0]}, {skins[2], hairs[2]}, {skins[0], hairs[3]},
        {skins[3], hairs[2]}, {skins[1], hairs[2]}, {skins[0], hairs[0]}, {skins[2], hairs[2]},
    };
    return kPairs[hash % 8];
}

} // namespace

namespace {

// Soap bubbles: a few pale rings round a point, for washing.
void suds(Figure& f, double x, double y, double spread, std::uint32_t seed)
{
    // Nine bubbles around (x, y), each a white spot outlined by a ring of the same radius from
    // arcPoints over 0 to 360 degrees.
    Scatter scatter(seed);
    for (int i = 0; i < 9; ++i) {
        const double bx = x + (scatter.next() - 0.5) * spread * 2;
        const double by = y + (scatter.next() - 0.5) * spread;
        const double r = 2.5 + scatter.next() * 3.5;
        f.spot(bx, by, r, r, paint::white, 0.9);
        f.pen(arcPoints(bx, by, r, r, 0, 360, 12), 0.8, paint::glass);
    }
}

} // namespace

void drawPerson(Figure& f, std::string_view kind, const Look& look)
{
    // man and woman are adults; girl and woman get long hair and a dress. Any other kind is drawn
    // with a child's build, short hair and trousers.
    const bool adult = kind == "man" || kind == "woman";
    const bool longHair = kind == "girl" || kind == "woman";
    const bool dress = longHair;
    // Every kind other than boy, girl or man, woman included, defaults to purple.
    const Rgb defaultClothes = kind == "boy"    ? paint::blue
                               : kind == "girl" ? paint::red
                               : kind == "man"  ? paint::green
                                                : paint::purple;
    const Rgb clothes = look.colourOr(defaultClothes);
    const auto [skin, hair] = skinAndHair(look.hash);
    // A dirty look gives dark hands everywhere hands are drawn, including the hands redrawn at the
    // face.
    const Rgb hands = look.dirty ? paint::darkWord : skin;
    const Pose pose = look.pose;
    const double turn = look.turn;
    // the way a moving pose goes: where the person faces, or to the right when facing out
    const double dir = turn != 0 ? turn : 1;

    // A sitting person is lower by the length of the thighs, which point the way it faces.
    const bool sitting = pose == Pose::Sitting || look.seated;
    // Sitting lowers the head, shoulders and hips by 16 but not the feet, which stay at 46.
    const double drop = sitting ? 16 : 0;
    const double headR = adult ? 11.5 : 15.5;
    // The top of the head sits at -49: an adult head of radius 11.5 centres at -37.5 and a child's
    // of 15.5 at -33.5, plus any drop.
    const double headY = -50 + headR + 1 + drop;
    // Standing, an adult's shoulders come at -23 and a child's at -17.
    const double shoulderY = headY + headR + (adult ? 3 : 1);
    const double hipY = (adult ? 10 : 14) + drop;
    const double footY = 46;
    const double bodyHalf = adult ? 14 : 13;

    if (longHair) {
        // Long hair is a rounded box drawn before anything else, reaching 1.7 head radii below the
        // head's centre for a woman and 1.1 for a girl.
        const double hairBottom = headY + headR * (adult ? 1.7 : 1.1);
        f.roundBox(-headR - 3, headY - headR - 1, headR + 3, hairBottom, headR, hair);
    }

    // legs and shoes: each leg is hip, knee, foot
    const Rgb legColour = dress                                                  ? skin
                          : clothes == paint::blue || clothes == paint::trousers ? paint::brown
                                                                                 : paint::trousers;
    // Under a dress the legs are thinner and skin-coloured; otherwise blue or trouser-coloured
    // clothes get brown legs and any other colour gets trouser-coloured legs, so the legs always
    // differ from the top.
    const double legWidth = dress ? 6.5 : 9;
    struct Leg
    {
        PointF knee, foot;
    };
    // Knee and foot for the leg on one side, -1 or +1; its hip is at side * 6 on hipY, the same
    // point the stroke below starts from. front marks the leg on the side of dir.
    auto legOf = [&](double side) -> Leg {
        const double hx = side * 6;
        const bool front = side == dir; // the leg on the side the person goes
        // A seated look takes the sitting legs whatever its pose, while the arms still follow the
        // pose.
        switch (sitting ? Pose::Sitting : pose) {
        case Pose::Sitting:
            // Turned, both knees and feet move turn * 18 and turn * 20 toward the side it faces;
            // facing out they sit 9 either side, straight down.
            if (turn != 0)
                return {{side * 3 + turn * 18, hipY + 2}, {side * 3 + turn * 20, footY - 3}};
            return {{side * 9, hipY + 2}, {side * 9, footY - 3}};
        case Pose::Walking:
            return {{hx + (front ? 6 : -5), (hipY + footY) / 2},
                    {hx + (front ? 12 : -12), footY - 3}};
        case Pose::Running:
            // Running: the front leg lifts forward, with its foot 10 above the ground line, and
            // the back leg kicks out behind, 16 up.
            return front ? Leg{{hx + dir * 16, hipY + 12}, {hx + dir * 20, footY - 10}}
                         : Leg{{hx - dir * 4, hipY + 18}, {hx - dir * 22, footY - 16}};
        case Pose::Climbing:
            // Climbing raises the front foot to 22 below the hip, as if on a step, while the back
            // leg stands straight.
            return front ? Leg{{hx + dir * 10, hipY + 6}, {hx + dir * 6, hipY + 22}}
                         : Leg{{hx, (hipY + footY) / 2}, {hx, footY - 3}};
        case Pose::Kicking:
            // Kicking swings the front foot out 30 in front, only 14 below the hip.
            return front ? Leg{{hx + dir * 14, hipY + 10}, {hx + dir * 30, hipY + 14}}
                         : Leg{{hx - dir * 2, (hipY + footY) / 2}, {hx - dir * 4, footY - 3}};
        // Standing and every other pose: the knee is halfway between hip and foot; facing out, the
        // feet are straight below the hips.
        default: {
            const double stride = turn != 0 ? 5 : 0;
            const PointF foot{hx + side * turn * stride, footY - 3};
            return {{(hx + foot.x) / 2, (hipY + foot.y) / 2}, foot};
        }
        }
    };
    for (double side : {-1.0, 1.0}) {
        // Riding draws neither legs nor shoes.
        if (pose == Pose::Riding)
            break;
        const Leg leg = legOf(side);
        f.stroke({{side * 6, hipY}, leg.knee, leg.foot}, legWidth, legColour);
    }
    for (double side : {-1.0, 1.0}) {
        if (pose == Pose::Riding)
            break;
        const Leg leg = legOf(side);
        // Shoes are pushed 3 toward dir, except for a person standing face-on.
        const double toe = pose == Pose::Standing && turn == 0 ? 0 : dir * 3;
        f.blob(leg.foot.x + toe, leg.foot.y + 3, 7, 4, paint::shoe);
    }

    // Only a scared person standing still puts the hands to the face; a scared person in any other
    // pose keeps that pose's arms.
    const bool handsToFace = look.mood == Figure::Mood::Scared && pose == Pose::Standing;
    // the arms: shoulder, elbow, hand
    struct Arm
    {
        PointF elbow, hand;
    };
    // Elbow and hand for the arm on one side; the shoulder is the same point drawArm recomputes,
    // and straight puts the elbow halfway between shoulder and hand.
    auto armOf = [&](double side) -> Arm {
        const PointF shoulder{side * (bodyHalf - 2), shoulderY + 3};
        const bool front = side == dir;
        auto straight = [&](PointF hand) {
            return Arm{{(shoulder.x + hand.x) / 2, (shoulder.y + hand.y) / 2}, hand};
        };
        switch (pose) {
        case Pose::Walking:
            // Walking, the front hand swings forward and the other back: a child facing right has
            // hands at x = 21 and x = -19, both at y = 8.
            return straight({dir * (front ? bodyHalf + 8 : -(bodyHalf + 6)), hipY - 6});
        case Pose::Running:
            return front ? Arm{{dir * (bodyHalf + 8), shoulderY + 13},
                               {dir * (bodyHalf + 15), shoulderY + 2}}
                         : Arm{{-dir * (bodyHalf + 6), shoulderY + 12},
                               {-dir * (bodyHalf + 14), shoulderY + 18}};
        case Pose::Hugging: // a grown-up reaches down round a child
            if (adult)
                return straight({dir * (bodyHalf + (front ? 18 : 14)), hipY + (front ? -4 : 4)});
            return straight({dir * (bodyHalf + (front ? 24 : 20)), shoulderY + (front ? 7 : 15)});
        case Pose::Climbing:
            // Climbing lifts both hands above the head, the front one 6 higher, and leans them 4
            // toward dir.
            return straight({side * (bodyHalf + 1) + dir * 4, headY - headR - (front ? 8 : 2)});
        case Pose::Kicking:
            // Kicking spreads both arms straight out to the sides, just below shoulder height.
            return straight({side * (bodyHalf + 15), shoulderY + 2});
        case Pose::Digging:
            // Digging: the front hand lower, at the spade's grip near the hip, and the back hand
            // higher, both on the dir side.
            return straight({dir * (bodyHalf + (front ? 10 : 6)), front ? hipY + 2 : shoulderY + 9});
        case Pose::Holding:
            // Holding while facing out brings both hands together in front of the chest, 7 either
            // side of the middle.
            if (turn == 0)
                return {{side * (bodyHalf + 4), shoulderY + 14}, {side * 7, shoulderY + 16}};
            return straight({dir * (bodyHalf + (front ? 11 : 9)), shoulderY + (front ? 13 : 15)});
        case Pose::Washing:
            // Washing raises the hands to either side of the head, one radius plus one out from
            // the middle, just above its centre.
            return {{side * (bodyHalf + 7), shoulderY + 2}, {side * (headR + 1), headY - 2}};
        case Pose::Standing:
            if (handsToFace) // "Oh no!": hands to the cheeks
                return {{side * (bodyHalf + 6), shoulderY + 8}, {side * headR * 0.85, headY + headR * 0.5}};
            [[fallthrough]];
        default:
            // Turned and in no other pose, the front arm reaches out; every other arm hangs down
            // to just above the hip.
            if (turn != 0 && front)
                return straight({side * (bodyHalf + 11), shoulderY + 14}); // reaching out a little
            return straight({side * (bodyHalf + 7), hipY - 4});
        }
    };
    // In a hug or at work both arms reach the same way: the far one goes behind the body.
    const bool armsTogether = turn != 0 && (pose == Pose::Hugging || pose == Pose::Digging ||
                                            pose == Pose::Holding || pose == Pose::Running ||
                                            pose == Pose::Walking);
    // Sleeve of width 7 in the clothes colour from shoulder to elbow to hand, then the hand.
    auto drawArm = [&](double side) {
        const Arm arm = armOf(side);
        const PointF shoulder{side * (bodyHalf - 2), shoulderY + 3};
        f.stroke({shoulder, arm.elbow, arm.hand}, 7, clothes);
        f.blob(arm.hand.x, arm.hand.y + 1, 4, 4, hands);
    };
    // With arms together the far arm, side -dir, is drawn here before the body, and the near one
    // only after the body and spade.
    if (armsTogether)
        drawArm(-dir);

    // body
    if (dress) {
        // The hem sits just below the hip when seated or riding, and otherwise at 32 for a woman
        // and 24 for a girl.
        const double hem = sitting || pose == Pose::Riding ? hipY + 8 : adult ? 32 : 24;
        const double flare = adult ? 22 : 21;
        // The dress outline: the two shoulder corners, then arcPoints round (0, hem - 3) with
        // radii flare and 4 over 0 to 180 degrees.
        Points d{{-bodyHalf + 2, shoulderY}, {bodyHalf - 2, shoulderY}};
        for (const PointF& p : arcPoints(0, hem - 3, flare, 4, 0, 180, 10))
            d.push_back(p);
        f.shape(d, clothes);
    } else {
        f.roundBox(-bodyHalf, shoulderY - 1, bodyHalf, hipY + 2, 6, clothes);
        if (adult)
            f.flat({{-4, shoulderY - 1}, {4, shoulderY - 1}, {0, shoulderY + 6}},
                   paint::white); // open collar
    }
    if (look.dirty) {
        // Four smudges on the body, placed by a Scatter seeded with the look's hash.
        Scatter scatter(look.hash);
        for (int i = 0; i < 4; ++i)
            f.spot((scatter.next() - 0.5) * bodyHalf * 1.4,
                   shoulderY + 4 + scatter.next() * (hipY - shoulderY - 6), 3, 2.2,
                   paint::darkWord, 0.7);
    }

    if (pose == Pose::Digging) { // a spade held in both hands, its blade in the ground
        const PointF top{dir * (bodyHalf + 4), shoulderY + 4};
        // The spade runs from near the shoulder on the dir side to a blade 22 out and 6 above the
        // ground line; the blade is a five-point shape hanging below that end.
        const PointF bottom{dir * (bodyHalf + 22), footY - 6};
        f.stroke({top, bottom}, 3, paint::wood);
        f.shape({{bottom.x - 6, bottom.y - 2}, {bottom.x + 6, bottom.y - 2},
                 {bottom.x + 5, bottom.y + 8}, {bottom.x, bottom.y + 11},
                 {bottom.x - 5, bottom.y + 8}},
                paint::stone);
    }

    // Otherwise both arms are drawn here, after the body, left first.
    if (armsTogether)
        drawArm(dir);
    else
        for (double side : {-1.0, 1.0})
            drawArm(side);

    // head, ears, hair, face
    for (double side : {-1.0, 1.0})
        f.blob(side * (headR - 0.5) - turn * 1.5, headY + 2, 3.5, 4, skin);
    // The ears, pushed by turn * 1.5 against the way the face turns, come before the head blob.
    f.blob(0, headY, headR, headR * 1.02, skin);
    Points cap = arcPoints(0, headY, headR + 1, headR + 1, 180, 360, 16);
    const double fringe = headY - headR * 0.38;
    const int teeth = 5;
    // Fringe: six points running right to left across the head, even ones 0.1 radius above the
    // fringe line and odd ones 0.12 below, moved by turn * 2; with the upper arc they close the
    // hair cap.
    for (int i = 0; i <= teeth; ++i) {
        const double x = headR + 1 - (2 * headR + 2) * i / teeth;
        cap.push_back({x + turn * 2, fringe + (i % 2 == 0 ? -headR * 0.1 : headR * 0.12)});
    }
    f.shape(cap, hair);
    // A girl also gets a bunch of hair on each side with a bow in a light tone of her clothes.
    if (kind == "girl") {
        for (double side : {-1.0, 1.0}) {
            f.blob(side * (headR + 5), headY + 4, 5, 7, hair);
            f.blob(side * (headR + 3), headY - 3, 3.5, 2.5, light(clothes));
        }
    }
    f.face(0, headY + 1, headR, turn, true, look.mood);
    if (look.dirty) {
        f.spot(-headR * 0.45, headY + headR * 0.55, 2.6, 1.8, paint::darkWord, 0.6);
        f.spot(headR * 0.5, headY - headR * 0.5, 2, 1.5, paint::darkWord, 0.6);
    }
    // Only the hands are redrawn here, at the points armOf gives, after the face.
    if (pose == Pose::Washing || handsToFace) { // the hands in front of the head
        for (double side : {-1.0, 1.0}) {
            const Arm arm = armOf(side);
            f.blob(arm.hand.x, arm.hand.y + 1, 4, 4, hands);
        }
    }
    if (pose == Pose::Washing) {
        // Two clusters of suds, one over the head and one at the waist, seeded with hash and hash
        // + 7.
        suds(f, 0, headY - headR * 1.05, headR * 1.4, look.hash);
        suds(f, 0, hipY - 6, bodyHalf * 1.1, look.hash + 7);
    }
}

// The baby's legs, body, arms and head have fixed positions; turn moves only the legs, the feet
// and the face.
void drawBaby(Figure& f, const Look& look)
{
    const Rgb clothes = look.colourOr(paint::yellow);
    const auto [skin, hair] = skinAndHair(look.hash);
    const double turn = look.turn;
    for (double side : {-1.0, 1.0}) {
        f.blob(side * 17 + turn * 4, 40, 12, 8, clothes);
        f.blob(side * 25 + turn * 6, 42, 5, 5, skin);
    }
    f.blob(0, 20, 25, 24, clothes);
    f.spot(0, 26, 9, 8, light(clothes));
    for (double side : {-1.0, 1.0}) {
        f.stroke({{side * 18, 10}, {side * 30, 24}}, 8, clothes);
        f.blob(side * 31, 26, 5, 5, skin);
    }
    f.blob(0, -24, 24, 23, skin);
    // A single curl on top of the head, from arcPoints over 180 to 430 degrees, which runs past a
    // full turn.
    f.stroke(arcPoints(2, -48, 6, 5, 180, 430, 10), 2.5, hair);
    f.face(0, -20, 24, turn);
}

// ---------------------------------------------------------------- animals

void drawDog(Figure& f, const Look& look)
{
    // A white dog gets brown patches and ears; any other fur gets light and deep tones of itself.
    const Rgb fur = look.colourOr(paint::brown);
    const Rgb patch = fur == paint::whiteWord ? paint::brown : light(fur);
    const Rgb ear = fur == paint::whiteWord ? paint::brown : deep(fur);
    f.stroke(arcPoints(-30, -18, 14, 20, 100, 200, 8), 6, fur); // tail
    // The far legs, in a shade of the fur, before the body; the near legs come after it.
    for (double x : {-28.0, 10.0})
        f.roundBox(x, 12, x + 9, 47, 4, shade(fur)); // far legs
    f.blob(-6, 8, 33, 18, fur);
    f.spot(-14, 2, 10, 7, patch);
    for (double x : {-20.0, 18.0})
        f.roundBox(x, 14, x + 9, 48, 4, fur);
    f.blob(27, -16, 18, 17, fur);
    f.blob(40, -8, 11, 8, patch);
    f.blob(49, -12, 4, 3.5, paint::black);
    f.shape(ellipsePoints(17, -18, 7, 15, 18), ear);
    f.spot(28, -21, 2.6, 3, ink);
    f.spot(28.8, -22, 1, 1, paint::white);
    f.pen(arcPoints(42, -5, 5, 4, 10, 150, 8), 1.4, ink);
    // A red collar across the neck with a gold tag below it.
    f.box(8, -6, 12, 2, paint::red); // collar
    f.blob(12, 4, 2.6, 2.6, paint::gold);
}

// A cat asleep: curled round, its tail over its paws, eyes shut.
void drawSleepingCat(Figure& f, Rgb fur)
{
    // Curled body, two ears with one pink inside, the head on the right with closed eyes and a
    // pink nose, then the tail over the front.
    f.blob(-4, 22, 40, 26, fur);
    f.shape({{8, -6}, {10, -22}, {20, -10}}, fur);
    f.shape({{22, -10}, {32, -22}, {32, -4}}, fur);
    f.flat({{11, -9}, {12, -17}, {17, -11}}, paint::pinkSkin);
    f.blob(22, 8, 16, 15, fur);
    for (double x : {16.0, 27.0})
        f.pen(arcPoints(x, 5, 3.2, 2.4, 20, 160, 6), 1.3, ink);
    f.flat({{26, 12}, {31, 12}, {28.5, 14.5}}, paint::pink);
    f.stroke(arcPoints(-4, 30, 34, 16, 20, 150, 12), 6, shade(fur));
    // Three z marks rising to the upper right, each 8 right of and 9 above the one before, each a
    // four-point pen stroke.
    for (int i = 0; i < 3; ++i) {
        const double x = 44 + i * 8, y = -20 - i * 9;
        f.pen({{x, y}, {x + 6, y}, {x, y + 6}, {x + 6, y + 6}}, 1.4, ink); // z
    }
}

void drawCat(Figure& f, const Look& look)
{
    const Rgb fur = look.colourOr(paint::orange);
    // Lying switches to the sleeping cat in the same fur; every other pose draws the cat standing.
    if (look.pose == Pose::Lying) {
        drawSleepingCat(f, fur);
        return;
    }
    f.stroke(arcPoints(-30, -10, 14, 20, 90, 210, 10), 5.5, fur);
    for (double x : {-24.0, 8.0})
        f.roundBox(x, 14, x + 7, 47, 3.5, shade(fur));
    f.blob(-6, 12, 28, 16, fur);
    // Two translucent stripes of shade on the back, 10 apart.
    for (double side : {0.0, 1.0})
        f.flat({{-22 + side * 10, 2}, {-18 + side * 10, -2}, {-18 + side * 10, 10}}, shade(fur),
               0.6);
    for (double x : {-16.0, 14.0})
        f.roundBox(x, 16, x + 7, 48, 3.5, fur);
    f.shape({{13, -22}, {15, -44}, {27, -30}}, fur);
    f.shape({{29, -31}, {40, -44}, {40, -22}}, fur);
    f.flat({{16, -26}, {17, -38}, {24, -30}}, paint::pinkSkin);
    f.flat({{31, -30}, {38, -38}, {38, -26}}, paint::pinkSkin);
    f.blob(27, -15, 16, 15, fur);
    for (double x : {22.0, 33.0}) {
        f.spot(x, -18, 2.8, 3.4, paint::green);
        f.spot(x, -18, 1.2, 3, ink);
    }
    f.flat({{34, -10}, {40, -10}, {37, -7}}, paint::pink);
    f.pen(arcPoints(35, -5, 3, 2.5, 0, 160, 6), 1.2, ink);
    // Two whiskers on each side of the nose, spreading 4 apart at their tips.
    for (double dy : {-2.0, 1.0}) {
        f.pen({{40, -8}, {52, -8 + dy * 2}}, 0.8, ink);
        f.pen({{32, -8}, {20, -8 + dy * 2}}, 0.8, ink);
    }
}

void drawDuck(Figure& f, const Look& look)
{
    const Rgb feathers = look.colourOr(paint::yellow);
    for (double x : {-6.0, 8.0}) {
        f.stroke({{x, 28}, {x, 42}}, 3, paint::beak);
        f.shape({{x - 2, 40}, {x + 10, 44}, {x - 2, 47}}, paint::beak);
    }
    f.shape({{-32, 2}, {-48, -12}, {-40, 14}}, feathers);
    f.blob(-6, 14, 34, 20, feathers);
    // The wing is cream when the feathers are very light, a channel sum over 660 (230, 230, 210
    // gives 670); otherwise a shade of the feathers.
    f.shape(ellipsePoints(-8, 12, 18, 9, -12), feathers.r + feathers.g + feathers.b > 660
                                                   ? paint::cream
                                                   : shade(feathers)); // the wing
    f.blob(20, -20, 16, 16, feathers);
    f.shape({{31, -21}, {50, -18}, {47, -12}, {31, -12}}, paint::beak);
    f.spot(23, -25, 2.6, 3, ink);
    f.spot(23.8, -26, 1, 1, paint::white);
    f.spot(18, -15, 3.5, 2.2, paint::cheek, 0.6);
}

void drawBird(Figure& f, const Look& look)
{
    const Rgb feathers = look.colourOr(paint::blue);
    f.pen({{-6, 20}, {-8, 46}}, 2, paint::beak);
    f.pen({{6, 20}, {6, 46}}, 2, paint::beak);
    // The tail behind the body and the wing over it are both in a shade of the feathers.
    f.shape({{-22, 2}, {-50, -6}, {-46, 14}}, shade(feathers));
    f.blob(0, 4, 26, 22, feathers);
    f.spot(4, 12, 16, 12, pale(feathers));
    f.blob(20, -16, 16, 15, feathers);
    f.shape({{33, -20}, {48, -14}, {33, -9}}, paint::beak);
    f.spot(24, -20, 2.6, 3, ink);
    f.spot(24.8, -21, 1, 1, paint::white);
    f.shape({{-18, -4}, {8, -8}, {0, 10}, {-14, 14}}, shade(feathers));
}

void drawFish(Figure& f, const Look& look)
{
    const Rgb scales = look.colourOr(paint::orange);
    // A forked tail and a top fin in a shade of the scales, behind the body.
    f.shape({{-28, 0}, {-52, -26}, {-46, 0}, {-52, 26}}, shade(scales));
    f.shape({{-10, -26}, {6, -44}, {14, -26}}, shade(scales));
    f.blob(4, 0, 38, 28, scales);
    for (double x : {-8.0, 6.0})
        f.pen(arcPoints(x, 0, 10, 22, -70, 70, 8), 2.2, light(scales));
    f.spot(26, -7, 6, 6, paint::white);
    f.spot(27.5, -7, 3, 3.5, ink);
    f.pen(arcPoints(32, 8, 5, 4, 20, 140, 6), 1.6, ink);
}

void drawBee(Figure& f, const Look& look)
{
    const Rgb body = look.colourOr(paint::yellow);
    f.spot(-8, -24, 14, 20, paint::glass, 0.8);
    f.spot(8, -28, 13, 19, paint::glass, 0.8);
    f.pen(arcPoints(-8, -24, 14, 20, 0, 360, 20), 1.2, ink);
    f.pen(arcPoints(8, -28, 13, 19, 0, 360, 20), 1.2, ink);
    f.shape({{-30, 8}, {-44, 12}, {-30, 16}}, ink);
    f.blob(-2, 10, 30, 22, body);
    for (double x : {-14.0, 2.0}) {
        // Each stripe is as tall as the body blob at that x, using its centre (-2, 10) and sizes
        // 30 and 22: at x = -14, 22 * sqrt(1 - 0.16) ≈ 20.2. The 1.5 trimmed from each end keeps
        // the stripe inside.
        const double reach = 22 * std::sqrt(std::max(0.0, 1 - std::pow((x + 2) / 30, 2)));
        f.pen({{x, 10 - reach + 1.5}, {x, 10 + reach - 1.5}}, 7, ink);
    }
    f.blob(30, 4, 13, 13, body);
    f.pen({{32, -8}, {30, -22}, {26, -26}}, 1.5, ink);
    f.pen({{36, -7}, {40, -20}, {44, -23}}, 1.5, ink);
    f.spot(34, 1, 2.4, 2.8, ink);
    f.pen(arcPoints(35, 7, 4, 3, 20, 150, 6), 1.3, ink);
}

void drawMouse(Figure& f, const Look& look)
{
    const Rgb fur = look.colourOr(paint::grey);
    f.pen(arcPoints(-44, 18, 14, 22, 90, 250, 12), 2.5, paint::pinkSkin);
    for (double x : {-18.0, 14.0})
        f.blob(x, 44, 7, 4, paint::pinkSkin);
    // an egg shape, pointed at the nose
    Points body;
    // 36 points round an ellipse 32 by 22 about (-4, 22); on the front half the point is pushed
    // forward by 14 cos^4 t and drawn in vertically by 1 - 0.65 cos^2 t, so at t = 0 the nose
    // point lies at (42, 22), beside the pink nose blob at (42, 20).
    for (int i = 0; i < 36; ++i) {
        const double t = 2 * std::numbers::pi * i / 36;
        const double front = std::max(0.0, std::cos(t));
        body.push_back({-4 + 32 * std::cos(t) + 14 * std::pow(front, 4),
                        22 + 22 * std::sin(t) * (1 - 0.65 * front * front)});
    }
    f.shape(body, fur);
    f.blob(10, -2, 13, 14, fur);
    f.spot(10, -2, 8, 9, paint::pinkSkin);
    f.blob(42, 20, 3.5, 3.5, paint::pinkSkin);
    f.spot(26, 14, 2.5, 3, ink);
    f.spot(26.8, 13, 1, 1, paint::white);
    for (double dy : {-3.0, 3.0})
        f.pen({{38, 22}, {52, 22 + dy * 2}}, 0.8, ink);
}

void drawHen(Figure& f, const Look& look)
{
    const Rgb feathers = look.colourOr(paint::whiteWord);
    for (double x : {-6.0, 8.0}) {
        f.pen({{x, 26}, {x, 45}}, 3, paint::beak);
        f.pen({{x - 5, 47}, {x, 44}, {x + 6, 47}}, 2.5, paint::beak);
    }
    // A five-point tail in a shade of the feathers, behind the body.
    f.shape({{-26, 0}, {-46, -28}, {-38, -4}, {-50, -14}, {-34, 12}}, shade(feathers));
    f.blob(-2, 8, 32, 24, feathers);
    f.shape({{-18, 2}, {6, 0}, {4, 14}, {-14, 18}}, shade(feathers));
    // Three red lobes of comb on top of the head.
    for (double x : {14.0, 20.0, 26.0})
        f.blob(x, -38, 4, 5, paint::red);
    f.blob(20, -24, 12, 12, feathers);
    f.shape({{30, -26}, {42, -22}, {30, -18}}, paint::beak);
    f.blob(30, -13, 3, 5, paint::red);
    f.spot(23, -27, 2.2, 2.6, ink);
}

void drawCow(Figure& f, const Look& look)
{
    const Rgb hide = look.colourOr(paint::whiteWord);
    // The patches take whichever of white and dark the hide is not.
    const Rgb patches = hide == paint::whiteWord ? paint::darkWord : paint::whiteWord;
    f.pen({{-40, -2}, {-48, 14}, {-48, 26}}, 2, ink);
    f.blob(-48, 28, 3, 4, patches);
    for (double x : {-34.0, 12.0})
        f.roundBox(x, 10, x + 9, 48, 3, shade(hide));
    // The body is one rounded box, with far legs shaded before it and near legs drawn after.
    f.roundBox(-42, -16, 30, 24, 14, hide);
    f.spot(-22, -4, 10, 8, patches);
    f.spot(4, 8, 8, 7, patches);
    f.spot(-30, 14, 5, 4, patches);
    for (double x : {-26.0, 20.0})
        f.roundBox(x, 12, x + 9, 49, 3, hide);
    f.blob(-2, 25, 8, 5, paint::pinkSkin);
    // Two ears tilted 25 degrees, the left one one way and the right the other.
    for (double side : {-1.0, 1.0})
        f.shape(ellipsePoints(36 + side * 11, -24, 7, 4, side * 25), hide);
    f.shape({{31, -30}, {28, -44}, {35, -32}}, paint::cream);
    f.shape({{41, -30}, {44, -44}, {38, -32}}, paint::cream);
    f.blob(36, -16, 13, 16, hide);
    f.blob(36, -3, 11, 8, paint::pinkSkin);
    f.spot(32, -3, 1.6, 2, ink);
    f.spot(40, -3, 1.6, 2, ink);
    for (double x : {31.0, 41.0})
        f.spot(x, -18, 2.2, 2.6, ink);
}

void drawFrog(Figure& f, const Look& look)
{
    const Rgb skin = look.colourOr(paint::green);
    for (double side : {-1.0, 1.0})
        f.blob(side * 30, 32, 16, 12, shade(skin));
    f.blob(0, 16, 38, 28, skin);
    f.spot(0, 24, 24, 16, light(skin));
    for (double side : {-1.0, 1.0}) {
        f.blob(side * 14, 44, 10, 5, skin);
        f.blob(side * 18, -18, 13, 13, skin);
        f.spot(side * 18, -19, 8, 8, paint::white);
        // The pupils move turn * 2 toward the side the frog faces.
        f.spot(side * 18 + look.turn * 2, -18, 4, 5, ink);
    }
    f.pen(arcPoints(0, 6, 22, 10, 15, 165, 14), 2.2, ink);
    for (double side : {-1.0, 1.0})
        f.spot(side * 25, 8, 4, 3, paint::cheek, 0.6);
}

} // namespace tandle::scene
