#pragma once

// The word sounds and the click of a data folder: RIFF wave files of PCM samples. The reader
// checks a file's chunks without trusting their sizes; the writer makes the mono 16-bit files
// the sound generator installs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandle {

struct WaveSound
{
    int formatTag = 0; // 1 for PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::string_view data; // the sample bytes, inside the bytes given to readWave
};

enum class WaveError {
    None,
    Truncated, // a chunk runs past the end of the file
    NotWave,   // no RIFF WAVE header
    NoFormat,  // no fmt chunk before the data
    NoData,
    BadFormat, // a format no player takes (no channels, no rate, odd sample size)
};

const char* waveErrorText(WaveError error);

// The sound's data is a view of bytes, which must outlive it.
std::optional<WaveSound> readWave(std::string_view bytes, WaveError* error = nullptr);

// The samples of a mono 16-bit PCM sound; nothing for any other format.
std::optional<std::vector<std::int16_t>> mono16Samples(const WaveSound& sound);

// A canonical 44-byte-header file: PCM, one channel, 16 bits.
std::string encodeMono16(const std::vector<std::int16_t>& samples, int sampleRate);

// The sound with the quiet before and after it cut down to a short lead-in and tail, so a
// clicked word is heard at once.
std::vector<std::int16_t> trimSilence(const std::vector<std::int16_t>& samples, int sampleRate);

// The short wooden click of a wrong choice.
std::vector<std::int16_t> clickSamples(int sampleRate);

} // namespace tandle
