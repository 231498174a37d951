#pragma once

// The sound files as the sound generator leaves them in a data folder: each marked as its own,
// so that when a word goes from the stories its sound can go too, and nothing else with it.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tandle::soundgen {

// A wave file of 44-byte canonical header (as encodeMono16 makes it) with the generator's
// mark: an INFO list naming the software, between the format and the samples, where every
// wave reader passes over it. Any other bytes come back as they are.
std::string markedAsGenerated(std::string waveBytes);

// Whether the wave file's first chunks carry the generator's mark.
bool isGenerated(std::string_view waveBytes);

// Removes from folder every .WAV file (any letter case) that the generator made and whose
// sound name (its name without .WAV, in capitals) is not among keep: a word no longer in the
// stories. A file without the mark (a school's own recording) and anything that is not a
// plain file stay. The names removed, or those that could not be, go to removed and failed.
void removeStaleSounds(const std::filesystem::path& folder, const std::set<std::string>& keep,
                       std::vector<std::string>& removed, std::vector<std::string>& failed);

} // namespace tandle::soundgen
