#pragma once

// The one 256-colour palette of every generated picture and of each story's palette picture.
// On a display of 256 colours the reader realises a story's palette picture first, so all its
// pictures must share it; elsewhere it simply fixes the colours the pictures can use.
//
// The palette holds the painter's own colours exactly (so flat areas keep their colour), tones
// of each colour word from outline-dark to pale (so smooth edges against the outline or a
// lighter part find a near colour), greys, the sky and ground ramps, and a wheel of hues.

#include "authoring/BmpWriter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace tandle {

const std::array<Rgb, 256>& storyPalette();

// Finds the nearest palette entry for a colour, remembering earlier answers.
class PaletteMapper
{
public:
    std::uint8_t index(Rgb colour);

private:
    std::unordered_map<std::uint32_t, std::uint8_t> m_known;
};

// The colours the scene painter draws with. Every one of them is in the palette.
namespace paint {

constexpr Rgb ink{52, 40, 56}; // outlines
constexpr Rgb white{255, 255, 255};
constexpr Rgb black{20, 20, 24};

// The colour words of the scene descriptions.
constexpr Rgb red{232, 48, 48};
constexpr Rgb orange{255, 144, 24};
constexpr Rgb yellow{255, 220, 48};
constexpr Rgb green{64, 184, 64};
constexpr Rgb blue{48, 112, 232};
constexpr Rgb purple{152, 72, 200};
constexpr Rgb pink{255, 136, 184};
constexpr Rgb brown{152, 92, 48};
constexpr Rgb darkWord{44, 44, 52}; // "black" clothes: a soft black that still shows the outline
constexpr Rgb whiteWord{248, 248, 248};
constexpr Rgb grey{152, 152, 160};
constexpr Rgb gold{240, 184, 32};

constexpr Rgb skins[] = {{255, 222, 190}, {244, 194, 152}, {204, 144, 104}, {146, 96, 64}};
constexpr Rgb cheek{255, 150, 150};
constexpr Rgb hairs[] = {{112, 64, 32}, {250, 210, 92}, {44, 32, 32}, {212, 112, 40}};
constexpr Rgb greyHair{208, 208, 212};
constexpr Rgb trousers{56, 72, 140};
constexpr Rgb shoe{72, 52, 44};

constexpr Rgb wood{184, 124, 64};
constexpr Rgb darkWood{132, 84, 44};
constexpr Rgb trunk{140, 90, 50};
constexpr Rgb leaf{72, 172, 56};
constexpr Rgb darkLeaf{44, 132, 48};
constexpr Rgb lightLeaf{132, 212, 88};
constexpr Rgb roof{204, 64, 52};
constexpr Rgb glass{176, 224, 255};
constexpr Rgb cream{255, 240, 200};
constexpr Rgb stone{176, 176, 184};
constexpr Rgb card{214, 168, 108};
constexpr Rgb terracotta{210, 110, 70};
constexpr Rgb honey{248, 176, 32};
constexpr Rgb flame{255, 200, 40};
constexpr Rgb beak{255, 160, 32};
constexpr Rgb pinkSkin{255, 184, 196};

// Backgrounds: top and bottom of each band, with the steps between them in the palette.
constexpr Rgb dayTop{84, 164, 240};
constexpr Rgb dayLow{204, 234, 255};
constexpr Rgb sunsetTop{118, 84, 176};
constexpr Rgb sunsetMid{244, 120, 120};
constexpr Rgb sunsetLow{255, 204, 112};
constexpr Rgb nightTop{12, 20, 64};
constexpr Rgb nightLow{48, 68, 132};
constexpr Rgb rainTop{112, 122, 142};
constexpr Rgb rainLow{178, 186, 198};
constexpr Rgb grassTop{120, 204, 84};
constexpr Rgb grassLow{64, 152, 52};
constexpr Rgb sandTop{246, 224, 160};
constexpr Rgb sandLow{222, 190, 120};
constexpr Rgb road{100, 100, 108};
constexpr Rgb floorTop{214, 164, 108};
constexpr Rgb floorLow{180, 126, 72};
constexpr Rgb snowTop{248, 252, 255};
constexpr Rgb snowLow{212, 228, 248};
constexpr Rgb waterTop{96, 176, 232};
constexpr Rgb waterLow{36, 104, 196};
constexpr Rgb wallColour{255, 236, 196};

// The tones of a colour the painter may use; the palette holds them for each colour above.
Rgb shade(Rgb c); // a little darker, for the far side of a thing
Rgb deep(Rgb c);  // much darker
Rgb light(Rgb c); // lighter, for highlights
Rgb pale(Rgb c);  // much lighter

} // namespace paint

// The colour of a colour word, or nothing.
std::optional<Rgb> colourWord(std::string_view word);

Rgb mix(Rgb a, Rgb b, double t); // t = 0 gives a, 1 gives b
Rgb darker(Rgb c, double factor);

} // namespace tandle
