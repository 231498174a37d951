#pragma once

// What the sound generator does to a spoken word before it is installed: the quiet before and
// after it cut short, so a clicked word is heard at once, and its loudest sample brought to the
// same level for every word, so no word is softer than its neighbours in the Choices window.

#include <cstdint>
#include <vector>

namespace tandle::soundgen {

// The word with its lead-in and tail cut to a few hundredths of a second. Whether a sample is
// part of the word is judged against the word's own peak, not a fixed level: the hiss of an
// f, th or h at the start of a word lies far below a loud vowel, and a fixed level cut it
// ("fish" was heard as "dish"). A sound with no sample above the noise floor comes back whole.
std::vector<std::int16_t> trimQuiet(const std::vector<std::int16_t>& samples, int sampleRate);

// The samples scaled so the loudest reaches the given share of full scale; silence stays
// silence.
std::vector<std::int16_t> normalisePeak(const std::vector<std::int16_t>& samples,
                                        double share = 0.9);

} // namespace tandle::soundgen
