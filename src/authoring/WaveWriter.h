#pragma once

// Making the word sounds and the click of a data folder: the mono 16-bit PCM wave files the
// sound generator installs. Files are read with the reader's own wave reader
// (platform/WaveSound.h), so the generator keeps only what the reader plays.

#include "platform/WaveSound.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tandle {

// The samples of a mono 16-bit sound; nothing for any other format.
std::optional<std::vector<std::int16_t>> mono16Samples(const WaveSound& sound);

// A canonical 44-byte-header file: PCM, one channel, 16 bits.
std::string encodeMono16(const std::vector<std::int16_t>& samples, int sampleRate);

// The sound with the quiet before and after it cut down to a short lead-in and tail, so a
// clicked word is heard at once.
std::vector<std::int16_t> trimSilence(const std::vector<std::int16_t>& samples, int sampleRate);

// The short wooden click of a wrong choice.
std::vector<std::int16_t> clickSamples(int sampleRate);

} // namespace tandle
