#include "WordShaping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tandle::soundgen {

namespace {

// A sample counts as part of the word above 1/500 of its peak (about -54 dB): an h before a
// loud vowel starts near 1/300. Below 16 it is the voices' own background noise.
constexpr int kPeakFraction = 500;
constexpr int kNoiseFloor = 16;

int peakOf(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

} // namespace

std::vector<std::int16_t> trimQuiet(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const int threshold = std::max(peakOf(samples) / kPeakFraction, kNoiseFloor);
    auto loud = [threshold](std::int16_t s) { return std::abs(static_cast<int>(s)) > threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return samples;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const auto lead = static_cast<std::ptrdiff_t>(sampleRate / 50); // 20 ms
    const auto tail = static_cast<std::ptrdiff_t>(sampleRate / 16); // about 60 ms
    const auto from = first - std::min(lead, first - samples.begin());
    const auto to = last + std::min(tail, samples.end() - last);
    return std::vector<std::int16_t>(from, to);
}

std::vector<std::int16_t> normalisePeak(const std::vector<std::int16_t>& samples, double share)
{
    const int peak = peakOf(samples);
    if (peak == 0)
        return samples;
    const double gain = share * 32767.0 / peak;
    std::vector<std::int16_t> out;
    out.reserve(samples.size());
    for (std::int16_t s : samples) {
        const long v = std::lround(s * gain);
        out.push_back(static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L)));
    }
    return out;
}

} // namespace tandle::soundgen
