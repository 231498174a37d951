#pragma once

// The words of a story that the reader can say: every word of every page, as the word layout
// cuts the visible lines at blanks, and every candidate word of the story's rhyme questions
// (each start joined to the rhyme word's end). Each needs the sound file named after it.

#include "core/storydata/StoryModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace tandle {

// The words of frame f (from 1) in reading order, each as cut from its line without the blank
// after it. Words of punctuation only are words too: they count against MaxMarks.
std::vector<std::string> pageWords(const StoryModel& model, int frame);

struct SoundWord
{
    std::string sound;  // WaveFileName of the word, "a" as "UH"
    std::string spoken; // what to say: the word without leading and trailing punctuation
    int frame = 0;
    bool candidate = false; // a candidate word of a rhyme question rather than a page word
};

// Page words with at least one letter, then the candidate words of the questions whose book
// code is storyCode (compared in lower case); each sound once, in that order.
std::vector<SoundWord> storySoundWords(const StoryModel& model, std::string_view storyCode);

// The letters of a word with leading and trailing punctuation cut off, inner apostrophes and
// hyphens kept ("@Look!" gives Look, can't stays can't); empty when it has no letter.
std::string spokenForm(std::string_view word);

} // namespace tandle
