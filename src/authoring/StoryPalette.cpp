/*
 * Builds the one fixed 256-colour palette and maps colours onto it. The palette is filled in a set
 * order: pure black and white, the painter's named colours with their tones, the sky and ground
 * ramps and a row of greys. Then a wheel of hues and further greys fill it to exactly 256 entries,
 * each colour kept only once. storyPalette builds it on first use; PaletteMapper finds the nearest
 * entry by an integer distance and remembers each answer.
 */
#include "authoring/StoryPalette.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tandle {

namespace {

std::uint8_t clampByte(double v)
{
    // lround rounds halves away from zero before the clamp, so 121.5 becomes 122 and any
    // out-of-range value is pinned to 0 or 255.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

Rgb fromHsv(double hue, double saturation, double value)
{
    const double c = value * saturation;
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    // The sector number h picks which channel gets the full chroma c. For example, hue 120,
    // saturation 0.5, value 0.95 gives c = 0.475, h = 2, x = 0 and m = 0.475. The result is green
    // 0.95 × 255 → 242 and red and blue 0.475 × 255 → 121.
    switch (static_cast<int>(h)) {
    case 0:
        r = c;
        g = x;
        break;
    case 1:
        r = x;
        g = c;
        break;
    case 2:
        g = c;
        b = x;
        break;
    case 3:
        g = x;
        b = c;
        break;
    case 4:
        r = x;
        b = c;
        break;
    default:
        r = c;
        b = x;
        break;
    }
    const double m = value - c;
    return Rgb{clampByte((r + m) * 255), clampByte((g + m) * 255), clampByte((b + m) * 255)};
}

struct Builder
{
    std::vector<Rgb> colours;

    void add(Rgb c)
    {
        // Exact duplicates are skipped, so a colour named twice or shared by two ramps takes one
        // slot.
        if (std::find(colours.begin(), colours.end(), c) == colours.end())
            colours.push_back(c);
    }
    void ramp(Rgb from, Rgb to, int steps)
    {
        for (int i = 0; i < steps; ++i)
            add(mix(from, to, static_cast<double>(i) / (steps - 1)));
    }
    void tones(Rgb c)
    {
        add(c);
        add(paint::shade(c));
        add(paint::deep(c));
        add(paint::light(c));
        add(paint::pale(c));
    }
};

std::array<Rgb, 256> buildPalette()
{
    using namespace paint;
    Builder b;
    // Added first, pure black and white take entries 0 and 1.
    b.add(Rgb{0, 0, 0});
    b.add(Rgb{255, 255, 255});
    b.add(ink);
    b.add(black);
    for (const Rgb c :
         {red, orange, yellow, green, blue, purple, pink, brown, darkWord, whiteWord, grey, gold})
        b.tones(c);
    for (const Rgb c : skins) {
        b.add(c);
        b.add(shade(c));
    }
    for (const Rgb c : hairs) {
        b.add(c);
        b.add(shade(c));
    }
    for (const Rgb c : {cheek, greyHair,   trousers,  shoe,  wood,  darkWood, trunk,
                        leaf,  darkLeaf,   lightLeaf, roof,  glass, cream,    stone,
                        card,  terracotta, honey,     flame, beak,  pinkSkin, wallColour}) {
        b.add(c);
        b.add(shade(c));
        b.add(light(c));
    }
    for (const Rgb c : {wood, darkWood, trunk, card, honey, stone})
        b.add(deep(c));

    b.ramp(dayTop, dayLow, 8);
    b.ramp(sunsetTop, sunsetMid, 5);
    b.ramp(sunsetMid, sunsetLow, 5);
    b.ramp(nightTop, nightLow, 6);
    b.ramp(rainTop, rainLow, 5);
    b.ramp(grassTop, grassLow, 5);
    b.ramp(sandTop, sandLow, 3);
    b.ramp(floorTop, floorLow, 3);
    b.ramp(snowTop, snowLow, 3);
    b.ramp(waterTop, waterLow, 5);
    b.add(road);
    b.add(shade(road));

    // Sixteen greys 0, 17, …, 255; the first and last equal black and white and are skipped by
    // add.
    for (int level = 0; level <= 255; level += 17)
        b.add(Rgb{static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(level),
                  static_cast<std::uint8_t>(level)});

    if (b.colours.size() > 256)
        b.colours.resize(256); // the tests keep this from happening
    // What is left: a wheel of hues, then greys between the others.
    for (double value : {0.7, 0.95}) {
        // Twelve hues 30 degrees apart, first darker and more saturated, then bright and soft,
        // stopping as soon as the palette is full.
        for (int hue = 0; hue < 360 && b.colours.size() < 256; hue += 30)
            b.add(fromHsv(hue, value > 0.9 ? 0.5 : 0.8, value));
    }
    // Because 17 and 256 share no factor, the level visits every value from 0 to 255 before
    // repeating. It runs 8, 25, …, 246, then 7, 24, …, so unused greys keep coming until the
    // palette is full.
    for (int level = 8; b.colours.size() < 256; level = (level + 17) % 256)
        b.add(Rgb{static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(level),
                  static_cast<std::uint8_t>(level)});

    std::array<Rgb, 256> palette{};
    // By now colours holds exactly 256 entries, so every slot is overwritten.
    std::copy(b.colours.begin(), b.colours.end(), palette.begin());
    return palette;
}

// Squared distance weighted for the eye ("red mean"), in integers so the choice is the same on
// every machine.
long distance(Rgb a, Rgb c)
{
    // Red differences weigh more for reddish pairs and blue differences more for bluish ones. For
    // example, black against {0, 0, 10} gives (767 × 100) >> 8 = 299.
    const long rmean = (a.r + c.r) / 2;
    const long dr = a.r - c.r;
    const long dg = a.g - c.g;
    const long db = a.b - c.b;
    return (((512 + rmean) * dr * dr) >> 8) + 4 * dg * dg + (((767 - rmean) * db * db) >> 8);
}

} // namespace

const std::array<Rgb, 256>& storyPalette()
{
    // Built once, on the first call; later calls return the same array.
    static const std::array<Rgb, 256> palette = buildPalette();
    return palette;
}

std::uint8_t PaletteMapper::index(Rgb colour)
{
    const std::uint32_t key =
        (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
    // Every distinct colour is searched only once per mapper; the cache is not shared between
    // mappers.
    if (const auto found = m_known.find(key); found != m_known.end())
        return found->second;
    const auto& palette = storyPalette();
    std::size_t best = 0;
    long bestDistance = distance(colour, palette[0]);
    // The search stops at an exact match; on a tie the lower index wins because only a strictly
    // smaller distance replaces the best.
    for (std::size_t i = 1; i < palette.size() && bestDistance > 0; ++i) {
        const long d = distance(colour, palette[i]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    const auto index = static_cast<std::uint8_t>(best);
    m_known.emplace(key, index);
    return index;
}

std::optional<Rgb> colourWord(std::string_view word)
{
    struct Named
    {
        std::string_view name;
        Rgb colour;
    };
    static constexpr Named kWords[] = {
        {"red", paint::red},         {"orange", paint::orange}, {"yellow", paint::yellow},
        {"green", paint::green},     {"blue", paint::blue},     {"purple", paint::purple},
        {"pink", paint::pink},       {"brown", paint::brown},   {"black", paint::darkWord},
        {"white", paint::whiteWord}, {"grey", paint::grey},     {"gold", paint::gold},
    };
    for (const Named& n : kWords) {
        // Matching is exact and case-sensitive; "black" gives the soft darkWord, not paint::black.
        if (n.name == word)
            return n.colour;
    }
    return std::nullopt;
}

namespace paint {
Rgb shade(Rgb c)
{
    return darker(c, 0.78);
}
Rgb deep(Rgb c)
{
    return darker(c, 0.55);
}
Rgb light(Rgb c)
{
    // Forty per cent of the way to white, so light(red) is {241, 131, 131}.
    return mix(c, white, 0.4);
}
Rgb pale(Rgb c)
{
    return mix(c, white, 0.7);
}
} // namespace paint

Rgb mix(Rgb a, Rgb b, double t)
{
    // t is not limited, but each channel is clamped to 0..255.
    return Rgb{clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t),
               clampByte(a.b + (b.b - a.b) * t)};
}

Rgb darker(Rgb c, double factor)
{
    return Rgb{clampByte(c.r * factor), clampByte(c.g * factor), clampByte(c.b * factor)};
}

} // namespace tandle
