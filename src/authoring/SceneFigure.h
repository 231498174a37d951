#pragma once

// What the scene painter's drawings share: each item's own drawing space (Figure), the look an
// item is given (Look), the pseudo-random scatter of small details, point helpers, and the
// drawing of every kind. Used only by the painter's own sources.

#include "authoring/Canvas.h"
#include "authoring/SceneDescription.h"
#include "authoring/StoryPalette.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tandle::scene {

using Points = std::vector<PointF>;
using paint::ink;

constexpr double kDefaultHorizon = 0.6; // ground and water cover the lower 40% unless sized

// A small, fixed pseudo-random sequence, so scattered details land in the same places on
// every run.
class Scatter
{
public:
    explicit Scatter(std::uint32_t seed) : m_state(seed * 2654435761u + 12345u) {}
    double next() // [0, 1)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return (m_state % 100000u) / 100000.0;
    }

private:
    std::uint32_t m_state;
};

// FNV-1a over a kind and its colour: the same character gets the same looks in every picture.
std::uint32_t hashOf(std::string_view text, std::optional<Rgb> colour);

Points ellipsePoints(double x, double y, double rx, double ry, double degrees = 0, int n = 28);
// Points along an elliptical arc; angles in degrees, 0 to the right, 90 downwards.
Points arcPoints(double x, double y, double rx, double ry, double from, double to, int n = 12);
Points starPoints(double x, double y, double outer, double inner, int tips = 5);

// One item's drawing space: 100 units from the top of the item to its bottom, x = 0 at its
// centre and growing in the direction the item faces. Shapes get a dark outline unless the
// call says otherwise.
class Figure
{
public:
    // A laid-down figure is turned a quarter: its top points against the way it faces, its
    // bottom the way it faces (a person lying with the head on the left faces right), and its
    // 100 units run across the picture.
    Figure(Canvas& canvas, PointF centre, double height, bool mirrored, bool laidDown = false)
        : m_canvas(canvas), m_centre(centre), m_unit(height / 100.0),
          m_mirror(mirrored ? -1.0 : 1.0), m_outline(std::clamp(height / 100.0 * 1.5, 0.9, 2.4)),
          m_laidDown(laidDown)
    {
    }

    double unit() const { return m_unit; }
    PointF at(double x, double y) const
    {
        if (m_laidDown)
            return {m_centre.x + m_mirror * y * m_unit, m_centre.y - x * m_unit};
        return {m_centre.x + m_mirror * x * m_unit, m_centre.y + y * m_unit};
    }
    Points map(const Points& local) const
    {
        Points out;
        out.reserve(local.size());
        for (const PointF& p : local)
            out.push_back(at(p.x, p.y));
        return out;
    }

    void blob(double x, double y, double rx, double ry, Rgb fill)
    {
        const auto [sx, sy] = radii(rx, ry);
        m_canvas.ellipse(at(x, y), sx + m_outline, sy + m_outline, ink);
        spot(x, y, rx, ry, fill);
    }
    void spot(double x, double y, double rx, double ry, Rgb fill, double alpha = 1.0)
    {
        const auto [sx, sy] = radii(rx, ry);
        m_canvas.ellipse(at(x, y), sx, sy, fill, alpha);
    }
    void box(double l, double t, double r, double b, Rgb fill)
    {
        const Rect s = rect(l, t, r, b);
        m_canvas.rectangle(s.left - m_outline, s.top - m_outline, s.right + m_outline,
                           s.bottom + m_outline, ink);
        m_canvas.rectangle(s.left, s.top, s.right, s.bottom, fill);
    }
    void flatBox(double l, double t, double r, double b, Rgb fill, double alpha = 1.0)
    {
        const Rect s = rect(l, t, r, b);
        m_canvas.rectangle(s.left, s.top, s.right, s.bottom, fill, alpha);
    }
    void roundBox(double l, double t, double r, double b, double radius, Rgb fill)
    {
        const Rect s = rect(l, t, r, b);
        m_canvas.roundedRectangle(s.left - m_outline, s.top - m_outline, s.right + m_outline,
                                  s.bottom + m_outline, radius * m_unit + m_outline, ink);
        m_canvas.roundedRectangle(s.left, s.top, s.right, s.bottom, radius * m_unit, fill);
    }
    void shape(const Points& local, Rgb fill)
    {
        Points ring = map(local);
        ring.push_back(ring.front());
        m_canvas.polyline(ring, 2 * m_outline, ink);
        ring.pop_back();
        m_canvas.polygon(ring, fill);
    }
    void flat(const Points& local, Rgb fill, double alpha = 1.0)
    {
        m_canvas.polygon(map(local), fill, alpha);
    }
    // A thick line with an outline round it.
    void stroke(const Points& local, double width, Rgb colour)
    {
        const Points line = map(local);
        m_canvas.polyline(line, width * m_unit + 2 * m_outline, ink);
        m_canvas.polyline(line, width * m_unit, colour);
    }
    // A plain line, at least a pixel wide.
    void pen(const Points& local, double width, Rgb colour)
    {
        m_canvas.polyline(map(local), std::max(width * m_unit, 1.0), colour);
    }

    enum class Mood { Happy, Sad, Cross, EyesShut, Surprised, Scared };

    // Two eyes with a glint, a smile and rosy cheeks, centred on (x, y) for a head of radius r.
    // A sad face turns its mouth and brows down, a cross one draws its brows together; shut
    // eyes are two lids, with the smile. A surprised face raises its brows and opens its mouth
    // round; a scared one shows the whites of its eyes, brows up in the middle, a wide mouth.
    void face(double x, double y, double r, double turn, bool cheeks = true,
              Mood mood = Mood::Happy)
    {
        const double gap = r * 0.36;
        const double mx = x + turn * r * 0.22;
        for (double side : {-1.0, 1.0}) {
            const double ex = x + side * gap + turn * r * 0.22;
            if (mood == Mood::EyesShut) {
                pen(arcPoints(ex, y - r * 0.1, r * 0.13, r * 0.09, 20, 160, 6), r * 0.07, ink);
            } else if (mood == Mood::Scared || mood == Mood::Surprised) {
                spot(ex, y - r * 0.07, r * 0.16, r * 0.2, paint::white);
                pen(arcPoints(ex, y - r * 0.07, r * 0.16, r * 0.2, 0, 360, 14), r * 0.05, ink);
                spot(ex + turn * r * 0.05, y - r * 0.05, r * 0.08, r * 0.1, ink);
            } else {
                spot(ex, y - r * 0.05, r * 0.12, r * 0.15, ink);
                spot(ex + r * 0.04, y - r * 0.1, r * 0.05, r * 0.05, paint::white);
            }
            if (mood == Mood::Sad || mood == Mood::Scared) // brows high in the middle
                pen({{ex - side * r * 0.16, y - r * 0.38}, {ex + side * r * 0.14, y - r * 0.3}},
                    r * 0.07, ink);
            if (mood == Mood::Surprised) // brows raised high
                pen(arcPoints(ex, y - r * 0.36, r * 0.15, r * 0.08, 200, 340, 6), r * 0.07, ink);
            if (mood == Mood::Cross) // brows low in the middle
                pen({{ex - side * r * 0.16, y - r * 0.22}, {ex + side * r * 0.14, y - r * 0.36}},
                    r * 0.08, ink);
            if (cheeks && mood != Mood::Cross && mood != Mood::Scared)
                spot(x + side * r * 0.56 + turn * r * 0.2, y + r * 0.3, r * 0.15, r * 0.11,
                     paint::cheek, 0.7);
        }
        if (mood == Mood::Sad) {
            pen(arcPoints(mx, y + r * 0.56, r * 0.26, r * 0.2, 205, 335), r * 0.09, ink);
        } else if (mood == Mood::Cross) {
            pen({{mx - r * 0.22, y + r * 0.42}, {mx + r * 0.22, y + r * 0.42}}, r * 0.09, ink);
        } else if (mood == Mood::Surprised) {
            spot(mx, y + r * 0.42, r * 0.12, r * 0.15, ink);
        } else if (mood == Mood::Scared) {
            spot(mx, y + r * 0.44, r * 0.22, r * 0.13, ink);
            spot(mx, y + r * 0.4, r * 0.16, r * 0.04, paint::white);
        } else {
            pen(arcPoints(mx, y + r * 0.18, r * 0.32, r * 0.26, 25, 155), r * 0.09, ink);
        }
    }

private:
    struct Rect
    {
        double left, top, right, bottom;
    };
    Rect rect(double l, double t, double r, double b) const
    {
        const PointF p = at(l, t);
        const PointF q = at(r, b);
        return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
    }
    std::pair<double, double> radii(double rx, double ry) const
    {
        return m_laidDown ? std::pair{ry * m_unit, rx * m_unit} : std::pair{rx * m_unit, ry * m_unit};
    }

    Canvas& m_canvas;
    PointF m_centre;
    double m_unit;
    double m_mirror;
    double m_outline;
    bool m_laidDown;
};

// What a person (or an animal, where it can) is doing.
enum class Pose {
    Standing,
    Walking,
    Running,
    Sitting,
    Lying,
    Hugging,
    Climbing,
    Kicking,
    Digging,
    Holding,
    Washing,
    Riding, // in a car: only what shows above the door
};

// The picture on a shop's sign, so each shop can be told apart.
enum class ShopSign { Plain, Toys, Food, Stars };

struct Look
{
    std::optional<Rgb> colour;
    double turn = 0; // -1 left, 0 front, 1 right, for the drawing's own x
    std::uint32_t hash = 0;
    Figure::Mood mood = Figure::Mood::Happy;
    Pose pose = Pose::Standing;
    bool seated = false;     // sitting while doing something else: hugging, holding, washing
    bool dirty = false;      // black hands and smudges, after a dirty job
    bool broken = false;     // a bike with its front wheel off
    bool open = false;       // a shed with its door open
    bool passengers = false; // a car with a head in each window
    ShopSign sign = ShopSign::Plain;

    Rgb colourOr(Rgb fallback) const { return colour.value_or(fallback); }
};

// The tones the palette holds for every colour the painter uses.
inline Rgb shade(Rgb c)
{
    return paint::shade(c);
}
inline Rgb deep(Rgb c)
{
    return paint::deep(c);
}
inline Rgb light(Rgb c)
{
    return paint::light(c);
}
inline Rgb pale(Rgb c)
{
    return paint::pale(c);
}

// People and animals (DrawCreatures.cpp)
void drawPerson(Figure& f, std::string_view kind, const Look& look);
void drawBaby(Figure& f, const Look& look);
void drawDog(Figure& f, const Look& look);
void drawCat(Figure& f, const Look& look);
void drawDuck(Figure& f, const Look& look);
void drawBird(Figure& f, const Look& look);
void drawFish(Figure& f, const Look& look);
void drawBee(Figure& f, const Look& look);
void drawMouse(Figure& f, const Look& look);
void drawHen(Figure& f, const Look& look);
void drawCow(Figure& f, const Look& look);
void drawFrog(Figure& f, const Look& look);

// Nature (DrawNature.cpp)
void drawSun(Figure& f, const Look& look);
void drawMoon(Figure& f, const Look& look);
void drawCloud(Figure& f, const Look& look);
void drawStar(Figure& f, const Look& look);
void drawTree(Figure& f, const Look& look);
void drawBush(Figure& f, const Look& look);
void drawFlower(Figure& f, const Look& look);
void drawHill(Figure& f, const Look& look);
void drawRock(Figure& f, const Look& look);
void drawPond(Figure& f, const Look& look);

// Buildings and things (DrawThings.cpp)
void drawHouse(Figure& f, const Look& look);
void drawShop(Figure& f, const Look& look);
void drawShed(Figure& f, const Look& look);
void drawFort(Figure& f, const Look& look);
void drawDoor(Figure& f, const Look& look);
void drawWindow(Figure& f, const Look& look);
void drawBed(Figure& f, const Look& look);
void drawTable(Figure& f, const Look& look);
void drawChair(Figure& f, const Look& look);
void drawBox(Figure& f, const Look& look);
void drawBag(Figure& f, const Look& look);
void drawPot(Figure& f, const Look& look);
void drawCake(Figure& f, const Look& look);
void drawBall(Figure& f, const Look& look);
void drawKite(Figure& f, const Look& look);
void drawHat(Figure& f, const Look& look);
void drawBoot(Figure& f, const Look& look);
void drawNet(Figure& f, const Look& look);
void drawRope(Figure& f, const Look& look);
void drawPole(Figure& f, const Look& look);
void drawRing(Figure& f, const Look& look);
void drawCup(Figure& f, const Look& look);
void drawHoney(Figure& f, const Look& look);
void drawMilk(Figure& f, const Look& look);
void drawToy(Figure& f, const Look& look);
void drawSign(Figure& f, const Look& look);
void drawFlag(Figure& f, const Look& look);
void drawWheel(Figure& f, const Look& look);
void drawHole(Figure& f, const Look& look);
void drawBread(Figure& f, const Look& look);
void drawBone(Figure& f, const Look& look);
void drawSaw(Figure& f, const Look& look);
void drawWood(Figure& f, const Look& look);
void drawOven(Figure& f, const Look& look);
void drawSlope(Figure& f, const Look& look);
void drawBarrier(Figure& f, const Look& look);
void drawToolbox(Figure& f, const Look& look);
void drawBath(Figure& f, const Look& look);
void drawNest(Figure& f, const Look& look);
void drawBlanket(Figure& f, const Look& look);

// Vehicles (DrawVehicles.cpp)
void drawCar(Figure& f, const Look& look);
void drawBus(Figure& f, const Look& look);
void drawTrain(Figure& f, const Look& look);
void drawBoat(Figure& f, const Look& look);
void drawBike(Figure& f, const Look& look);

// Backgrounds (DrawBackgrounds.cpp): they cover the whole picture and set the horizon.
struct Stage
{
    double horizon = -1; // pixel row where the ground begins, once there is ground
};

void drawSky(Canvas& c, const SceneItem& item);
void drawGround(Canvas& c, const SceneItem& item, Stage& stage);
void drawWater(Canvas& c, const SceneItem& item, Stage& stage);
void drawWall(Canvas& c, const SceneItem& item, Stage& stage);

} // namespace tandle::scene
