#pragma once

// The built-in rhyme questions of the blue-level books and the lookup that sets up the
// question of the frame shown.

#include "core/common/Random.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tandle {

struct RhymeRow
{
    int book;
    std::int16_t frame;
    const char* word;
    std::array<const char*, 3> starts; // the word's own start first; "" when only two
};

// The current question, shared by the page display, the Choices window and Hear.
struct RhymeQuestion
{
    std::string RhymeWord = "*NONE*";
    std::array<std::string, 3> ChoiceStarts;
    std::string ChoiceEnd;
    std::int16_t ChoiceCount = 0;
    std::int16_t RightChoice = 0;

    bool hasQuestion() const { return RhymeWord != "*NONE*"; }
};

// All 206 questions, book by book, frame by frame.
std::span<const RhymeRow> rhymeRows();

// The number of frames a blue-level book's questions cover (its frame count), or 0.
int rhymeFrameCount(int bookNumber);

// Looks up the question of storyCode's frame currentFrame into question. With shuffle the
// starts are put in random order and RightChoice set; without, they stay in table order and
// RightChoice is left as it was.
void SetRhymeQuestion(RhymeQuestion& question, std::string_view storyCode,
                      std::int16_t currentFrame, bool shuffle, RandomSource& random);

} // namespace tandle
