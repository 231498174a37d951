#pragma once

// What the sound generator does to a spoken word before it is installed: the quiet before and
// after it cut, so a clicked word starts the moment it is clicked, and every word brought to
// the same loudness, so no word is softer than its neighbours in the Choices window.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandle::soundgen {

// Where the word lies in a spoken sound, judged on 10 ms windows (5 ms apart) against the
// word's own loudest window: from the first to the last window within 45 dB of it. A level
// judged against the word itself keeps the soft hiss of an f, h or s at its start, which a
// fixed level cut ("fish" was heard as "dish"). A faint sound far ahead of the word (more
// than 35 dB below its loudest, then 60 ms of quiet) is left out: a voice's blip before the
// first vowel of "and" kept the word waiting behind 0.15 s of silence. The bounds are sample
// indices, the end one past the last sample of the last window.
struct WordBounds
{
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Nothing when no window is above the voices' background noise.
std::optional<WordBounds> findWord(const std::vector<std::int16_t>& samples, int sampleRate);

// The word from a few milliseconds before its first loud window to a few hundredths of a
// second after its last, with a short fade at either cut so neither clicks. A sound with
// nothing above the noise comes back whole.
std::vector<std::int16_t> trimQuiet(const std::vector<std::int16_t>& samples, int sampleRate);

// The loudness of the word, in dB of full scale: the root mean square of the windows that
// findWord counts as the word, so the quiet margins and a long tail do not make a short word
// seem softer. Nothing for a sound with nothing above the noise.
std::optional<double> wordLoudness(const std::vector<std::int16_t>& samples, int sampleRate);

// The loudness every word is brought to, that of ordinary speech. Speech peaks some 12 to
// 20 dB above its mean, so at -20 dB even flite's most peaked word stays below the ceiling.
inline constexpr double kWordLoudnessDb = -20.0;

// The samples scaled so the word's loudness is targetDb, unless that would bring its loudest
// sample above peakCeiling (a share of full scale): then it stays just below it. Silence stays
// silence.
std::vector<std::int16_t> matchLoudness(const std::vector<std::int16_t>& samples, int sampleRate,
                                        double targetDb = kWordLoudnessDb,
                                        double peakCeiling = 0.95);

// A phone of a spoken word and where it lies, in seconds from the sound's start.
struct Phone
{
    std::string name; // flite's phone name: "s", "eh", "pau"
    double begin = 0;
    double end = 0;
};

// The phones flite prints with -psdur ("pau:0.136 s:0.299 eh:0.476 ..."), each with the time
// it ends; nothing when the text is not that.
std::vector<Phone> fliteSegments(std::string_view printed);

// The sound with the hiss of each s made sharp: within the s only what lies above some 4 kHz
// is kept. flite's rms voice gives its s as much sound between 2 and 4 kHz as above, which is
// the sound of sh, and a listener hears "said" and "sat" as "shed". The filter eases in and out
// over a few milliseconds at the edges of the s, so the joins do not click.
std::vector<std::int16_t> sharpenHiss(const std::vector<std::int16_t>& samples, int sampleRate,
                                      const std::vector<Phone>& phones);

} // namespace tandle::soundgen
