#pragma once

// Writing Windows device-independent bitmaps, the picture format of the data folder: the 8-bit
// palettised pictures the picture generator draws. Reading them is Qt's image reader's work,
// the same for the reader and the library check (platform/PictureFile.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tandle {

struct Rgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A picture of palette indexes, top row first.
struct IndexedImage
{
    int width = 0;
    int height = 0;
    std::array<Rgb, 256> palette{};
    std::vector<std::uint8_t> pixels; // width * height

    std::uint8_t at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The whole file: BITMAPFILEHEADER, BITMAPINFOHEADER, 256 palette entries, then the rows bottom
// row first, each padded to a multiple of 4 bytes. 96 dots per inch.
std::string encodeBmp8(const IndexedImage& image);

} // namespace tandle
