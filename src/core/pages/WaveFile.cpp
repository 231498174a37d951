/*
 * Reads RIFF wave files into a WaveSound, converts mono 16-bit PCM to samples and back, trims
 * silence and synthesises a click. readWave steps through the chunks after the 12-byte RIFF
 * header, needs a fmt chunk before the data chunk and stops at the first data chunk.
 * mono16Samples, trimSilence and encodeMono16 can be chained: take samples from a file, cut its
 * quiet ends, then write a new file with a 44-byte header.
 */
#include "core/pages/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace tandle {

namespace {

// Little-endian reads with no bounds check; readWave checks the lengths before each call.
std::uint32_t u32(std::string_view b, std::size_t at)
{
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i]));
    };
    return byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24);
}

std::uint16_t u16(std::string_view b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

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

std::optional<WaveSound> fail(WaveError* error, WaveError kind)
{
    if (error)
        *error = kind;
    return std::nullopt;
}

} // namespace

const char* waveErrorText(WaveError error)
{
    switch (error) {
    case WaveError::None:
        return "no error";
    case WaveError::Truncated:
        return "the file is cut short";
    case WaveError::NotWave:
        return "not a wave file";
    case WaveError::NoFormat:
        return "no format before the sound";
    case WaveError::NoData:
        return "no sound in the file";
    case WaveError::BadFormat:
        return "a sound format no player takes";
    }
    return "unknown error";
}

std::optional<WaveSound> readWave(std::string_view bytes, WaveError* error)
{
    if (error)
        *error = WaveError::None;
    // A file under 12 bytes is Truncated if what it holds is a prefix of "RIFF", otherwise
    // NotWave: "RI" is Truncated, "RX" is NotWave.
    if (bytes.size() < 12) {
        const bool riffSoFar =
            !bytes.empty() && std::string_view("RIFF").starts_with(bytes.substr(0, 4));
        return fail(error, riffSoFar ? WaveError::Truncated : WaveError::NotWave);
    }
    if (bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return fail(error, WaveError::NotWave);

    WaveSound sound;
    bool haveFormat = false;
    std::size_t at = 12;
    while (true) {
        // at never exceeds the size here, so the subtraction cannot wrap. When the chunks run out,
        // the error names what is missing: NoData if a format was seen, otherwise NoFormat.
        if (bytes.size() - at < 8)
            return fail(error, haveFormat ? WaveError::NoData : WaveError::NoFormat);
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = u32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The size is compared with the bytes that remain rather than added to body, so a size
        // near 4 GB cannot wrap.
        if (size > bytes.size() - body)
            return fail(error, WaveError::Truncated);
        if (id == "fmt ") {
            if (size < 16)
                return fail(error, WaveError::BadFormat);
            sound.formatTag = u16(bytes, body);
            sound.channels = u16(bytes, body + 2);
            // The rate is capped at 2^30 so that it fits in an int.
            sound.sampleRate =
                static_cast<int>(std::min<std::uint32_t>(u32(bytes, body + 4), 1u << 30));
            sound.bitsPerSample = u16(bytes, body + 14);
            // Only these fields are checked; block align and byte rate are never read.
            if (sound.channels == 0 || sound.sampleRate == 0 || sound.bitsPerSample == 0 ||
                sound.bitsPerSample % 8 != 0)
                return fail(error, WaveError::BadFormat);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return fail(error, WaveError::NoFormat);
            sound.data = bytes.substr(body, static_cast<std::size_t>(size));
            return sound;
        }
        // An odd-sized chunk is followed by a pad byte: a 7-byte chunk at 12 moves at to 12 + 8 +
        // 7 + 1 = 28. If the pad is missing at the very end, at equals the size and the next pass
        // reports the missing chunk.
        at = body + static_cast<std::size_t>(size) + (size % 2); // chunks are word-aligned
        if (at > bytes.size())
            return fail(error, WaveError::Truncated);
    }
}

std::optional<std::vector<std::int16_t>> mono16Samples(const WaveSound& sound)
{
    // Any other format gives nothing instead of converted samples. An odd trailing byte of data is
    // dropped by the division.
    if (sound.formatTag != 1 || sound.channels != 1 || sound.bitsPerSample != 16)
        return std::nullopt;
    std::vector<std::int16_t> samples(sound.data.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(u16(sound.data, 2 * i));
    return samples;
}

// The RIFF size is 36 plus the data, which is the 44-byte header less the 8 bytes of the RIFF id
// and size. 100 samples give 200 data bytes and a RIFF size of 236.
std::string encodeMono16(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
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

// Keeps the span from the first to the last sample louder than 300, plus 10 ms before it and about
// 60 ms after it, clamped to the ends of the input. At 22050 Hz the margins are 220 and 1378
// samples. Input with no loud sample is returned unchanged.
std::vector<std::int16_t> trimSilence(const std::vector<std::int16_t>& samples, int sampleRate)
{
    constexpr int kQuiet = 300; // about 1% of full scale
    auto loud = [](std::int16_t s) { return std::abs(static_cast<int>(s)) > kQuiet; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return samples;
    // base() of the reverse iterator points one past the last loud sample, so last is an end
    // position.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const auto lead = static_cast<std::ptrdiff_t>(sampleRate / 100); // 10 ms
    const auto tail = static_cast<std::ptrdiff_t>(sampleRate / 16);  // about 60 ms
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
        // A 0.5 ms linear ramp starts the first sample at 0. The two weights add up to 1, so the
        // 0.7 factor keeps the peak below full scale.
        const double attack = std::min(1.0, t / 0.0005);
        const double v = attack * (0.55 * knock + 0.45 * body) * 0.7;
        out[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(v * 32767));
    }
    return out;
}

} // namespace tandle
