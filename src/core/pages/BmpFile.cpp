/*
 * Writes 8-bit palettised bitmap files and reads uncompressed 1-, 4-, 8- and 24-bit ones into RGB
 * pixels. The writer builds the whole file in one string with putU16 and putU32, little-endian,
 * and writes the rows bottom row first. The reader goes through the file header, the info header,
 * the palette and then the rows through Bytes, and checks each length against the data before it
 * reads from it. Both use rowStride for the padding that ends each row on a 4-byte boundary. Each
 * reader failure goes through fail, which records the kind in the optional error pointer and
 * returns nothing.
 */
#include "core/pages/BmpFile.h"

namespace tandle {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780; // 96 dots per inch

// Appends the low 16 bits of value, low byte first; higher bits are dropped, which is why putU32
// can pass value >> 16 unmasked.
void putU16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void putU32(std::string& out, std::uint32_t value)
{
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

// Bytes per row, rounded up to a whole 32-bit word: width 3 at 8 bits gives (24 + 31) / 32 * 4 =
// 4, and width 5 at 1 bit gives (5 + 31) / 32 * 4 = 4. The 64-bit parameters keep width * bits
// from overflowing before the result is narrowed.
std::uint32_t rowStride(std::uint64_t width, std::uint64_t bits)
{
    return static_cast<std::uint32_t>((width * bits + 31) / 32 * 4);
}

// Little-endian fields at explicit offsets; the caller has checked the length.
class Bytes
{
public:
    // Keeps a string_view, so the decoded bytes must outlive this object.
    explicit Bytes(std::string_view bytes) : m_bytes(bytes) {}

    std::uint8_t u8(std::size_t at) const { return static_cast<std::uint8_t>(m_bytes[at]); }
    std::uint16_t u16(std::size_t at) const
    {
        return static_cast<std::uint16_t>(u8(at) | (u8(at + 1) << 8));
    }
    std::uint32_t u32(std::size_t at) const
    {
        return static_cast<std::uint32_t>(u16(at)) |
               (static_cast<std::uint32_t>(u16(at + 2)) << 16);
    }
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::string_view m_bytes;
};

// Writes the kind only when the caller passed an error pointer. Returning nullopt lets each check
// in decodeBmp end the decode in one statement.
std::optional<BmpImage> fail(BmpError* error, BmpError kind)
{
    if (error)
        *error = kind;
    return std::nullopt;
}

// Any size not listed here makes decodeBmp report BadHeader.
bool knownHeaderSize(std::uint32_t size)
{
    // core (12), info (40), info with masks (52, 56), version 4 (108), version 5 (124)
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

} // namespace

// Always writes a full 256-entry palette, so the pixels start at 14 + 40 + 1024 = 1078 bytes. For
// a 10 by 2 picture the stride is 12, and the size field is 1078 + 24 = 1102.
std::string encodeBmp8(const IndexedImage& image)
{
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const std::uint32_t stride = rowStride(width, 8);
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 256 * 4;
    const std::uint32_t imageSize = stride * height;

    std::string out;
    // Reserving the final size up front means appending the rows never reallocates.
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

    // Each palette entry is stored blue, green, red and then a zero byte, the reverse of Rgb's
    // field order.
    for (const Rgb& c : image.palette) {
        out += static_cast<char>(c.b);
        out += static_cast<char>(c.g);
        out += static_cast<char>(c.r);
        out += '\0';
    }

    // At 8 bits, stride - width is 0 to 3 pad bytes, the same for every row.
    const std::string padding(stride - width, '\0');
    // row-- > 0 counts from height - 1 down to 0, so the top-first rows of IndexedImage come out
    // bottom row first, as the positive height promises. A height of 0 writes no rows. Each row
    // reads width bytes from pixels, so pixels must hold width * height entries.
    for (std::uint32_t row = height; row-- > 0;) {
        const auto* first = image.pixels.data() + static_cast<std::size_t>(row) * width;
        out.append(reinterpret_cast<const char*>(first), width);
        out += padding;
    }
    return out;
}

// Returns a fixed phrase for each kind; a value outside the enumeration falls through to "unknown
// error".
const char* bmpErrorText(BmpError error)
{
    switch (error) {
    case BmpError::None:
        return "no error";
    case BmpError::Truncated:
        return "the file is cut short";
    case BmpError::NotBitmap:
        return "not a bitmap file";
    case BmpError::BadHeader:
        return "unknown bitmap header size";
    case BmpError::BadSize:
        return "width or height is not positive";
    case BmpError::TooLarge:
        return "picture too large";
    case BmpError::BadPlanes:
        return "planes other than 1";
    case BmpError::UnsupportedDepth:
        return "bits per pixel other than 1, 4, 8 or 24";
    case BmpError::Compressed:
        return "compressed bitmap";
    case BmpError::BadPalette:
        return "more palette entries than the depth allows";
    case BmpError::BadPixelOffset:
        return "pixel data overlaps the headers or palette";
    case BmpError::BadPixel:
        return "a pixel uses a colour the palette lacks";
    }
    return "unknown error";
}

// Clears error first so that a successful call leaves None. The length checks come in file order
// and each one comes before the read it protects: 2 bytes for the signature, then 18 so that the
// header size at offset 14 can be read.
std::optional<BmpImage> decodeBmp(std::string_view data, BmpError* error)
{
    if (error)
        *error = BmpError::None;
    const Bytes bytes(data);
    if (bytes.size() < 2)
        return fail(error, BmpError::Truncated);
    if (data[0] != 'B' || data[1] != 'M')
        return fail(error, BmpError::NotBitmap);
    if (bytes.size() < kFileHeaderSize + 4)
        return fail(error, BmpError::Truncated);

    // The pixel offset is read now but checked only once the end of the palette is known.
    const std::uint32_t pixelOffset = bytes.u32(10);
    const std::uint32_t headerSize = bytes.u32(kFileHeaderSize);
    if (!knownHeaderSize(headerSize))
        return fail(error, BmpError::BadHeader);
    // The whole info header must be present before any of its fields is read.
    if (bytes.size() < std::uint64_t{kFileHeaderSize} + headerSize)
        return fail(error, BmpError::Truncated);

    const std::size_t h = kFileHeaderSize;
    const bool core = headerSize == 12;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint64_t coloursUsed = 0;
    // The 12-byte core header holds 16-bit unsigned width and height and has no compression or
    // colour count, so both of those stay 0 and the full palette is assumed.
    if (core) {
        width = bytes.u16(h + 4);
        height = bytes.u16(h + 6);
        planes = bytes.u16(h + 8);
        bits = bytes.u16(h + 10);
    } else {
        width = bytes.i32(h + 4);
        height = bytes.i32(h + 8);
        planes = bytes.u16(h + 12);
        bits = bytes.u16(h + 14);
        compression = bytes.u32(h + 16);
        coloursUsed = bytes.u32(h + 32);
    }

    // Width must be positive. A negative height is allowed and means the rows run top row first:
    // -100 sets topDown and makes the height 100.
    if (width <= 0 || height == 0)
        return fail(error, BmpError::BadSize);
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    // The side limit is checked before anything is allocated.
    if (width > kMaxBmpSide || height > kMaxBmpSide)
        return fail(error, BmpError::TooLarge);
    if (planes != 1)
        return fail(error, BmpError::BadPlanes);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
        return fail(error, BmpError::UnsupportedDepth);
    if (compression != 0)
        return fail(error, BmpError::Compressed);

    const std::uint64_t paletteStart = std::uint64_t{kFileHeaderSize} + headerSize;
    std::uint64_t paletteEnd = paletteStart;
    BmpImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.bitsPerPixel = static_cast<int>(bits);
    // Depths up to 8 need a palette of at most 2^bits entries, and a stated count of 0 means all
    // of them. A core header stores 3 bytes per entry and the others store 4, so an 8-bit info
    // file with count 0 needs 256 * 4 = 1024 bytes of palette.
    if (bits <= 8) {
        const std::uint64_t most = std::uint64_t{1} << bits;
        if (coloursUsed > most)
            return fail(error, BmpError::BadPalette);
        const std::uint64_t count = coloursUsed == 0 ? most : coloursUsed;
        const std::uint64_t entrySize = core ? 3 : 4;
        paletteEnd = paletteStart + count * entrySize;
        if (paletteEnd > bytes.size())
            return fail(error, BmpError::Truncated);
        image.palette.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::size_t at = paletteStart + i * entrySize;
            // Entries are stored blue first, so the bytes are reversed into Rgb.
            image.palette.push_back(Rgb{bytes.u8(at + 2), bytes.u8(at + 1), bytes.u8(at)});
        }
    }
    // For 24 bits paletteEnd is still the end of the headers, so only overlap with the headers is
    // checked.
    if (pixelOffset < paletteEnd)
        return fail(error, BmpError::BadPixelOffset);

    // Every row must be present in full, padding included, before the pixel vector is sized. A
    // 24-bit row 3 pixels wide takes (72 + 31) / 32 * 4 = 12 bytes.
    const std::uint64_t stride = rowStride(static_cast<std::uint64_t>(width), bits);
    if (std::uint64_t{pixelOffset} + stride * static_cast<std::uint64_t>(height) > bytes.size())
        return fail(error, BmpError::Truncated);

    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::int64_t row = 0; row < height; ++row) {
        // File row 0 is the bottom row unless topDown, so in a bottom-up file of height 4 it lands
        // at y = 3.
        const std::int64_t y = topDown ? row : height - 1 - row;
        const std::size_t rowStart = pixelOffset + static_cast<std::size_t>(row * stride);
        Rgb* out = image.pixels.data() + y * width;
        for (std::int64_t x = 0; x < width; ++x) {
            // A 24-bit pixel is three bytes, blue first, with no palette lookup.
            if (bits == 24) {
                const std::size_t at = rowStart + static_cast<std::size_t>(x) * 3;
                out[x] = Rgb{bytes.u8(at + 2), bytes.u8(at + 1), bytes.u8(at)};
                continue;
            }
            // Packed depths put the leftmost pixel in the high bits of each byte. At 4 bits, x = 3
            // gives bitPos 12, byte 1 and shift 8 - 4 - 4 = 0, which is the low nibble; at 1 bit,
            // x = 0 gives shift 7.
            const std::uint64_t bitPos = static_cast<std::uint64_t>(x) * bits;
            const std::uint8_t byte = bytes.u8(rowStart + bitPos / 8);
            const unsigned shift = 8 - bits - static_cast<unsigned>(bitPos % 8);
            const unsigned index = (byte >> shift) & ((1u << bits) - 1);
            // A palette shorter than 2^bits leaves some indexes without a colour, and one such
            // pixel fails the whole decode.
            if (index >= image.palette.size())
                return fail(error, BmpError::BadPixel);
            out[x] = image.palette[index];
        }
    }
    return image;
}

} // namespace tandle
