#pragma once

// Windows device-independent bitmaps, the picture format of the data folder. The writer makes
// the 8-bit palettised pictures the picture generator draws; the reader takes what a data
// folder may hold (1, 4, 8 or 24 bits per pixel, uncompressed) and trusts none of the sizes a
// file states: a short or malformed file gives an error, never a read past its end or an
// allocation larger than its pixels.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

enum class BmpError {
    None,
    Truncated,        // the file ends inside a header, the palette or the pixels
    NotBitmap,        // no "BM" signature
    BadHeader,        // an info header size no version of the format has
    BadSize,          // width not positive or height zero
    TooLarge,         // larger than any picture a page can show
    BadPlanes,        // planes other than 1
    UnsupportedDepth, // bits per pixel other than 1, 4, 8 or 24
    Compressed,       // any compression (run-length, bit fields, embedded JPEG or PNG)
    BadPalette,       // more palette entries than the depth can address
    BadPixelOffset,   // the pixels start inside the headers or the palette
    BadPixel,         // a pixel names a palette entry the file does not have
};

const char* bmpErrorText(BmpError error);

// A decoded picture, top row first, whatever the file's row order.
struct BmpImage
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<Rgb> palette; // empty for 24 bits
    std::vector<Rgb> pixels;  // width * height

    Rgb at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The largest side accepted; a page is 640 by 442 pixels at its design size.
constexpr int kMaxBmpSide = 8192;

std::optional<BmpImage> decodeBmp(std::string_view bytes, BmpError* error = nullptr);

} // namespace tandle
