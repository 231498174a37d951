/*
 * Turns an IndexedImage into the bytes of an uncompressed 8-bit bitmap file. The helpers append
 * little-endian integers and work out the padded row length, and encodeBmp8 writes the file
 * header, the info header, the 256-entry palette and then the pixel rows into one string, in file
 * order.
 */
#include "authoring/BmpWriter.h"

namespace tandle {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780; // 96 dots per inch

void putU16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void putU32(std::string& out, std::uint32_t value)
{
    // The low 16 bits go first, so 0x12345678 is written as the bytes 78 56 34 12.
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

std::uint32_t rowStride(std::uint64_t width, std::uint64_t bits)
{
    // Rows are padded to whole 32-bit words: width 5 at 8 bits gives (40 + 31) / 32 * 4 = 8 bytes.
    return static_cast<std::uint32_t>((width * bits + 31) / 32 * 4);
}

} // namespace

std::string encodeBmp8(const IndexedImage& image)
{
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const std::uint32_t stride = rowStride(width, 8);
    // 14 + 40 + 256 * 4 = 1078, so the pixels start right after both headers and the palette.
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 256 * 4;
    const std::uint32_t imageSize = stride * height;

    std::string out;
    out.reserve(pixelOffset + imageSize);
    out += "BM";
    putU32(out, pixelOffset + imageSize);
    putU32(out, 0); // two reserved words
    putU32(out, pixelOffset);

    putU32(out, kInfoHeaderSize);
    putU32(out, width);
    putU32(out, height); // positive: bottom row first
    putU16(out, 1);      // planes
    putU16(out, 8);      // bits per pixel
    putU32(out, 0);      // no compression
    putU32(out, imageSize);
    putU32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    putU32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    putU32(out, 256); // colours used
    putU32(out, 0);   // all of them important

    // Each palette entry is written as blue, green, red and then a zero byte.
    for (const Rgb& c : image.palette) {
        out += static_cast<char>(c.b);
        out += static_cast<char>(c.g);
        out += static_cast<char>(c.r);
        out += '\0';
    }

    const std::string padding(stride - width, '\0');
    // Counts from height - 1 down to 0, so the bottom row is written first; testing row-- > 0
    // keeps the unsigned counter from wrapping and writes no rows when height is 0.
    for (std::uint32_t row = height; row-- > 0;) {
        const auto* first = image.pixels.data() + static_cast<std::size_t>(row) * width;
        out.append(reinterpret_cast<const char*>(first), width);
        out += padding;
    }
    return out;
}

} // namespace tandle
