#include "WordShaping.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <numbers>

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

std::vector<Phone> fliteSegments(std::string_view printed)
{
    std::vector<Phone> phones;
    double previous = 0;
    std::size_t at = 0;
    while (at < printed.size()) {
        const std::size_t start = printed.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos)
            break;
        at = std::min(printed.find_first_of(" \t\r\n", start), printed.size());
        const std::string_view token = printed.substr(start, at - start);
        const std::size_t colon = token.rfind(':');
        double end = 0;
        if (colon == std::string_view::npos || colon == 0)
            return {};
        const auto [last, ec] =
            std::from_chars(token.data() + colon + 1, token.data() + token.size(), end);
        if (ec != std::errc() || last != token.data() + token.size() || end < previous)
            return {};
        phones.push_back({std::string(token.substr(0, colon)), previous, end});
        previous = end;
    }
    return phones;
}

namespace {

// The phones whose hiss is sharpened, and how: above 4 kHz an s has its hiss, below it is the
// sound of sh.
constexpr double kHissCutHz = 4000;
constexpr int kHissEaseMs = 5;

// One section of a Butterworth high-pass filter (the audio cookbook's form).
class HighPass
{
public:
    HighPass(double cutHz, double q, int sampleRate)
    {
        const double w = 2 * std::numbers::pi * cutHz / sampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        m_b0 = (1 + std::cos(w)) / 2 / a0;
        m_b1 = -(1 + std::cos(w)) / a0;
        m_b2 = m_b0;
        m_a1 = -2 * std::cos(w) / a0;
        m_a2 = (1 - alpha) / a0;
    }

    double operator()(double x)
    {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0, m_b1, m_b2, m_a1, m_a2;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

} // namespace

std::vector<std::int16_t> sharpenHiss(const std::vector<std::int16_t>& samples, int sampleRate,
                                      const std::vector<Phone>& phones)
{
    std::vector<std::int16_t> out = samples;
    if (sampleRate <= 2 * kHissCutHz)
        return out; // no room above the cut
    const auto at = [&](double seconds) {
        return std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, seconds) *
                                                                 sampleRate));
    };
    const std::size_t ease = msToSamples(kHissEaseMs, sampleRate);
    for (const Phone& phone : phones) {
        if (phone.name != "s")
            continue;
        const std::size_t begin = at(phone.begin);
        const std::size_t end = at(phone.end);
        if (end <= begin)
            continue;
        // eighth order, so the hiss between 2 and 3.5 kHz is gone and the s keeps its own
        std::vector<HighPass> filter;
        for (const double q : {0.5098, 0.6013, 0.9000, 2.5629})
            filter.emplace_back(kHissCutHz, q, sampleRate);
        // the filter settles on the sound before the s and runs on into what follows it
        const std::size_t from = begin > ease * 2 ? begin - ease * 2 : 0;
        const std::size_t to = std::min(samples.size(), end + ease);
        for (std::size_t i = from; i < to; ++i) {
            double y = samples[i];
            for (HighPass& section : filter)
                y = section(y);
            // 0 outside the s, 1 within it, a straight line over the ease at either edge
            double share = 1;
            if (i < begin)
                share = i + ease < begin ? 0 : 1.0 - static_cast<double>(begin - i) / ease;
            else if (i >= end)
                share = 1.0 - static_cast<double>(i - end + 1) / ease;
            share = std::clamp(share, 0.0, 1.0);
            const double mixed = share * y + (1 - share) * samples[i];
            out[i] = static_cast<std::int16_t>(std::clamp(std::lround(mixed), -32768L, 32767L));
        }
    }
    return out;
}

} // namespace tandle::soundgen
