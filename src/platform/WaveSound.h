#pragma once

// A wave file's sound, read from the file's bytes for playing: plain PCM of 8, 16, 24 or 32
// bits and 32-bit floating point, in the plain or the extensible format header. Compressed
// waves (ADPCM and the like) are not read; such a word is simply not heard. The one reader of
// the format: the wave player plays what it returns, and the library check refuses what it
// refuses, with the same reason.

#include <cstdint>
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
    Unreadable,  // not a regular file, or it cannot be read
    TooLarge,    // larger than kMaxWaveFileBytes
};

// Why a sound is not played, as the library check reports it.
const char* waveErrorText(WaveError error);

// Sound files larger than this are not read. A spoken word or the click is a few tens of
// kilobytes; 32 MB is over three minutes of CD-quality stereo, far above any word, and keeps
// a stray large file (or a name that leads to a device) from filling the reader's memory.
inline constexpr std::uintmax_t kMaxWaveFileBytes = 32u * 1024u * 1024u;

// A data chunk cut short by the end of the file keeps what is there: old tools wrote wrong
// sizes, and streaming writers leave the RIFF and data sizes at 0xFFFFFFFF, meaning "to the
// end of the file". Chunks other than "fmt " and "data" are skipped.
std::variant<WaveSound, WaveError> readWaveSound(std::string_view bytes);

// The sound of the regular file at path (letter case as given), refused above the size cap.
std::variant<WaveSound, WaveError> readWaveFile(const std::string& path);

} // namespace tandle
