/*
 * Turns sound samples into the mono 16-bit PCM files the data folder holds. mono16Samples takes
 * the samples out of a sound read by the wave reader, trimSilence shortens its quiet ends, and
 * clickSamples builds a click. encodeMono16 wraps any such sample vector in a 44-byte RIFF header.
 * Nothing here keeps state; each function takes and returns whole vectors.
 */
#include "authoring/WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace tandle {

namespace {

// Writes the low byte first, since RIFF files are little-endian; only the low 16 bits of v are
// used.
void putU16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void putU32(std::string& out, std::uint32_t v)
{
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

} // namespace

std::optional<std::vector<std::int16_t>> mono16Samples(const WaveSound& sound)
{
    if (sound.channels != 1 || sound.kind != WaveSound::SampleKind::Int16)
        return std::nullopt;
    // the frames are already in the machine's order
    std::vector<std::int16_t> samples(sound.frames.size() / 2);
    std::memcpy(samples.data(), sound.frames.data(), samples.size() * 2);
    return samples;
}

std::string encodeMono16(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size counts everything after these 8 bytes: 36 header bytes plus the data, so 1000
    // samples give 2036 here and a 2044-byte file.
    putU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    putU32(out, 16);
    putU16(out, 1); // PCM
    putU16(out, 1); // mono
    putU32(out, rate);
    putU32(out, rate * 2); // bytes per second
    putU16(out, 2);        // bytes per sample frame
    putU16(out, 16);
    out += "data";
    putU32(out, dataBytes);
    for (std::int16_t s : samples)
        putU16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::vector<std::int16_t> trimSilence(const std::vector<std::int16_t>& samples, int sampleRate)
{
    constexpr int kQuiet = 300; // about 1% of full scale
    auto loud = [](std::int16_t s) { return std::abs(static_cast<int>(s)) > kQuiet; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    // A sound with no sample above the threshold comes back whole, not empty.
    if (first == samples.end())
        return samples;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const auto lead = static_cast<std::ptrdiff_t>(sampleRate / 100); // 10 ms
    const auto tail = static_cast<std::ptrdiff_t>(sampleRate / 16);  // about 60 ms
    // Backs off by up to the lead-in without passing the start; at 22050 Hz the lead is 220
    // samples and the tail 1378.
    const auto from = first - std::min(lead, first - samples.begin());
    const auto to = last + std::min(tail, samples.end() - last);
    return std::vector<std::int16_t>(from, to);
}

std::vector<std::int16_t> clickSamples(int sampleRate)
{
    // A bright knock over a softer, lower body, both dying away within some 40 ms.
    const int count = sampleRate * 45 / 1000;
    std::vector<std::int16_t> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double knock = std::sin(2 * std::numbers::pi * 1900 * t) * std::exp(-t / 0.004);
        const double body = std::sin(2 * std::numbers::pi * 650 * t) * std::exp(-t / 0.011);
        const double attack = std::min(1.0, t / 0.0005);
        // The mix never exceeds 0.7 of full scale (0.55 plus 0.45, times 0.7), so the scaled value
        // always fits an int16; at 22050 Hz count is 992 samples.
        const double v = attack * (0.55 * knock + 0.45 * body) * 0.7;
        out[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(v * 32767));
    }
    return out;
}

} // namespace tandle
