#include "WordShaping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tandle::soundgen {

namespace {

// A window counts as part of the word within 45 dB of the loudest: the h of "hat" or the f of
// "fish" starts some 35 dB below the vowel, the burst of flite's p in "pill" 42 dB below it.
constexpr double kWordRangeDb = 45.0;
// A faint sound before the word, more than 35 dB below its loudest and followed by 60 ms of
// quiet, is not part of it: flite's rms voice puts a blip 45 to 50 dB below the vowel of
// "and" or "on" some 140 ms before it. A burst before a vowel comes at most some 50 ms
// before it, and an s before the closure of "stop" is far louder.
constexpr double kLeadInDb = 35.0;
constexpr int kLeadInGapMs = 60;
// Below a root mean square of 16 (-66 dB) it is the voices' own background noise.
constexpr double kNoiseFloor = 16.0;

// Kept before the first loud window and after the last, in milliseconds; the fades lie within
// them.
constexpr int kLeadMs = 5;
constexpr int kTailMs = 30;
constexpr int kFadeOutMs = 20;

struct Windows
{
    std::size_t length = 0; // samples in a window (10 ms)
    std::size_t hop = 0;    // samples from one window's start to the next (5 ms)
    std::vector<double> energy; // mean square of each window
};

Windows windowsOf(const std::vector<std::int16_t>& samples, int sampleRate)
{
    Windows w;
    w.length = std::max<std::size_t>(1, static_cast<std::size_t>(sampleRate / 100));
    w.hop = std::max<std::size_t>(1, w.length / 2);
    if (samples.empty())
        return w;
    w.length = std::min(w.length, samples.size());
    for (std::size_t start = 0; start + w.length <= samples.size(); start += w.hop) {
        double sum = 0;
        for (std::size_t i = start; i < start + w.length; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        w.energy.push_back(sum / static_cast<double>(w.length));
    }
    return w;
}

std::size_t msToSamples(int ms, int sampleRate)
{
    return static_cast<std::size_t>(static_cast<long long>(sampleRate) * ms / 1000);
}

} // namespace

std::optional<WordBounds> findWord(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const Windows w = windowsOf(samples, sampleRate);
    if (w.energy.empty())
        return std::nullopt;
    const double loudest = *std::max_element(w.energy.begin(), w.energy.end());
    if (loudest <= kNoiseFloor * kNoiseFloor)
        return std::nullopt;
    const double threshold =
        std::max(loudest * std::pow(10.0, -kWordRangeDb / 10.0), kNoiseFloor * kNoiseFloor);
    auto loud = [threshold](double e) { return e >= threshold; };
    auto first = std::find_if(w.energy.begin(), w.energy.end(), loud);
    const auto last = std::find_if(w.energy.rbegin(), w.energy.rend(), loud).base() - 1;

    // Skip faint lead-ins: a run of loud windows that stays far below the word's loudest and
    // is followed by a long quiet before the next.
    const double leadInLimit = loudest * std::pow(10.0, -kLeadInDb / 10.0);
    // windows that touch a louder part count as loud, so 60 ms of quiet holds 10 quiet ones
    const auto gapWindows = static_cast<std::ptrdiff_t>(
        (msToSamples(kLeadInGapMs, sampleRate) - w.length) / w.hop);
    while (first < last) {
        const auto runEnd = std::find_if_not(first, last + 1, loud);
        const auto next = std::find_if(runEnd, last + 1, loud);
        const double runLoudest = *std::max_element(first, runEnd);
        if (runLoudest >= leadInLimit || next - runEnd < gapWindows)
            break;
        first = next;
    }

    WordBounds bounds;
    bounds.begin = static_cast<std::size_t>(first - w.energy.begin()) * w.hop;
    bounds.end = static_cast<std::size_t>(last - w.energy.begin()) * w.hop + w.length;
    return bounds;
}

std::vector<std::int16_t> trimQuiet(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const auto word = findWord(samples, sampleRate);
    if (!word)
        return samples;
    const std::size_t lead = std::min(msToSamples(kLeadMs, sampleRate), word->begin);
    const std::size_t from = word->begin - lead;
    const std::size_t to =
        std::min(samples.size(), word->end + msToSamples(kTailMs, sampleRate));
    std::vector<std::int16_t> out(samples.begin() + static_cast<std::ptrdiff_t>(from),
                                  samples.begin() + static_cast<std::ptrdiff_t>(to));

    // Fade in over the lead and out over the end of the tail, so a cut in the middle of the
    // background noise does not click. The word's own samples are left as they are.
    auto scale = [](std::int16_t s, double gain) {
        return static_cast<std::int16_t>(std::lround(s * gain));
    };
    for (std::size_t i = 0; i < lead; ++i)
        out[i] = scale(out[i], static_cast<double>(i + 1) / static_cast<double>(lead + 1));
    const std::size_t wordEnd = word->end - from;
    const std::size_t fade = std::min(msToSamples(kFadeOutMs, sampleRate), out.size() - wordEnd);
    for (std::size_t i = 0; i < fade; ++i) {
        std::int16_t& s = out[out.size() - fade + i];
        s = scale(s, static_cast<double>(fade - i) / static_cast<double>(fade + 1));
    }
    return out;
}

std::optional<double> wordLoudness(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const auto word = findWord(samples, sampleRate);
    if (!word)
        return std::nullopt;
    double sum = 0;
    for (std::size_t i = word->begin; i < word->end; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    const double rms = std::sqrt(sum / static_cast<double>(word->end - word->begin));
    return 20.0 * std::log10(rms / 32768.0);
}

std::vector<std::int16_t> matchLoudness(const std::vector<std::int16_t>& samples, int sampleRate,
                                        double targetDb, double peakCeiling)
{
    const auto loudness = wordLoudness(samples, sampleRate);
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    if (!loudness || peak == 0)
        return samples;
    const double gain = std::min(std::pow(10.0, (targetDb - *loudness) / 20.0),
                                 peakCeiling * 32767.0 / peak);
    std::vector<std::int16_t> out;
    out.reserve(samples.size());
    for (std::int16_t s : samples) {
        const long v = std::lround(s * gain);
        out.push_back(static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L)));
    }
    return out;
}

} // namespace tandle::soundgen
