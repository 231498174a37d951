#pragma once

// Small picture and sound files made in the tests, field by field, for the unusual files a
// data folder may hold.

#include <QByteArray>
#include <cstdint>

namespace fixture {

inline void putU16(QByteArray& b, int at, unsigned v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

inline void putU32(QByteArray& b, int at, std::uint32_t v)
{
    putU16(b, at, v & 0xFFFF);
    putU16(b, at + 2, v >> 16);
}

// A bitmap with an info header: the given depth, 2 by 2 pixels, a palette of paletteSize
// entries (none for 24 bits) and the rows as given, bottom row first, each padded to 4 bytes;
// compression 0 (none) or 1 (run-length, 8 bits).
inline QByteArray bitmap(int bits, int paletteSize, const QByteArray& rows, int compression = 0)
{
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    const int offset = 54 + 4 * paletteSize;
    putU32(b, 10, static_cast<std::uint32_t>(offset));
    putU32(b, 14, 40);
    putU32(b, 18, 2);
    putU32(b, 22, 2);
    putU16(b, 26, 1);
    putU16(b, 28, static_cast<unsigned>(bits));
    putU32(b, 30, static_cast<std::uint32_t>(compression));
    putU32(b, 34, static_cast<std::uint32_t>(rows.size()));
    putU32(b, 46, static_cast<std::uint32_t>(bits <= 8 ? paletteSize : 0));
    for (int i = 0; i < paletteSize; ++i) {
        QByteArray entry("\x00\x20\x30\x00", 4); // blue, green, red, unused
        entry[0] = static_cast<char>(i);         // blue = index, so each entry is told apart
        b.append(entry);
    }
    b.append(rows);
    putU32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
}

struct WaveFormat
{
    int tag = 1; // 1 PCM, 2 ADPCM, 3 floating point
    int channels = 1;
    std::uint32_t rate = 22050;
    int bits = 16;
};

// A canonical wave file around the sample bytes given; the RIFF and data sizes as the bytes
// say unless given (0xFFFFFFFF is what streaming writers leave).
inline QByteArray wave(const WaveFormat& f, const QByteArray& data, std::uint32_t riffSize = 0,
                       std::uint32_t dataSize = 0)
{
    QByteArray b(44, '\0');
    b.replace(0, 4, "RIFF");
    putU32(b, 4, riffSize ? riffSize : static_cast<std::uint32_t>(36 + data.size()));
    b.replace(8, 8, "WAVEfmt ");
    putU32(b, 16, 16);
    putU16(b, 20, static_cast<unsigned>(f.tag));
    putU16(b, 22, static_cast<unsigned>(f.channels));
    putU32(b, 24, f.rate);
    const int frameBytes = f.channels * f.bits / 8;
    putU32(b, 28, f.rate * static_cast<std::uint32_t>(frameBytes));
    putU16(b, 32, static_cast<unsigned>(frameBytes));
    putU16(b, 34, static_cast<unsigned>(f.bits));
    b.replace(36, 4, "data");
    putU32(b, 40, dataSize ? dataSize : static_cast<std::uint32_t>(data.size()));
    return b + data;
}

} // namespace fixture
