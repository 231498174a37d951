#pragma once

// A wave file's sound, read from the file's bytes for playing: plain PCM of 8, 16, 24 or 32
// bits and 32-bit floating point, in the plain or the extensible format header. Compressed
// waves (ADPCM and the like) are not read; such a word is simply not heard.

#include <string>
#include <string_view>
#include <variant>

namespace tandle {

struct WaveSound
{
    // How the samples in frames are held, in the machine's own byte order. 24-bit files are
    // widened to 32 bits, so the output need not know that width.
    enum class SampleKind { UInt8, Int16, Int32, Float };

    int sampleRate = 0;
    int channels = 0;
    SampleKind kind = SampleKind::Int16;
    std::string frames; // whole frames only, channels interleaved

    int bytesPerSample() const
    {
        return kind == SampleKind::UInt8 ? 1 : kind == SampleKind::Int16 ? 2 : 4;
    }
    int bytesPerFrame() const { return bytesPerSample() * channels; }
    // The playing time of frames.
    double seconds() const;
};

enum class WaveError {
    NotWave,     // no RIFF/WAVE header
    NoFormat,    // no usable "fmt " chunk
    Unsupported, // compressed, or an encoding, width, rate or channel count not played
    NoData,      // no "data" chunk
};

// A data chunk cut short by the end of the file keeps what is there (old tools wrote wrong
// sizes); chunks other than "fmt " and "data" are skipped.
std::variant<WaveSound, WaveError> readWaveSound(std::string_view bytes);

} // namespace tandle
