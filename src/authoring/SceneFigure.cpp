/*
 * Point and hash helpers for the scene painter. The helpers build polygons and lines as point
 * lists in the caller's coordinates, which Figure then maps into an item's drawing space.
 */
#include "authoring/SceneFigure.h"

#include <cmath>
#include <numbers>

namespace tandle::scene {

// Each byte is xored into h and then multiplied, the text first and then the colour's r, g and b.
// The same kind in two colours therefore hashes differently, and with no colour only the text
// counts.
std::uint32_t hashOf(std::string_view text, std::optional<Rgb> colour)
{
    std::uint32_t h = 2166136261u;
    auto add = [&h](std::uint8_t byte) {
        h ^= byte;
        h *= 16777619u;
    };
    for (char c : text)
        add(static_cast<std::uint8_t>(c));
    if (colour) {
        add(colour->r);
        add(colour->g);
        add(colour->b);
    }
    return h;
}

Points ellipsePoints(double x, double y, double rx, double ry, double degrees, int n)
{
    Points points;
    const double turn = degrees * std::numbers::pi / 180;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        const double px = rx * std::cos(a);
        const double py = ry * std::sin(a);
        points.push_back({x + px * std::cos(turn) - py * std::sin(turn),
                          y + px * std::sin(turn) + py * std::cos(turn)});
    }
    return points;
}

// Points along an elliptical arc; angles in degrees, 0 to the right, 90 downwards.
Points arcPoints(double x, double y, double rx, double ry, double from, double to, int n)
{
    Points points;
    // Gives n + 1 points with both ends included; from 25 to 155 with n = 12, they step about 10.8
    // degrees apart.
    for (int i = 0; i <= n; ++i) {
        const double a = (from + (to - from) * i / n) * std::numbers::pi / 180;
        points.push_back({x + rx * std::cos(a), y + ry * std::sin(a)});
    }
    return points;
}

Points starPoints(double x, double y, double outer, double inner, int tips)
{
    Points points;
    // Gives 2 × tips points, alternating outer and inner, starting straight up; five tips step 36
    // degrees apart.
    for (int i = 0; i < tips * 2; ++i) {
        const double a = -std::numbers::pi / 2 + std::numbers::pi * i / tips;
        const double r = i % 2 == 0 ? outer : inner;
        points.push_back({x + r * std::cos(a), y + r * std::sin(a)});
    }
    return points;
}

} // namespace tandle::scene
