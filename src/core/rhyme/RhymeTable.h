#pragma once

// The built-in rhyme questions of the blue-level books and the lookup that sets up the
// question of the frame shown.

#include "core/common/Random.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tandle {

struct RhymeRow
{
    int book;
    int frame; // the story's frame number, from 1
    const char* word;
    std::array<const char*, 3> starts; // the word's own start first; "" when only two
};

// The current question, shared by the page display, the Choices window and Hear.
struct RhymeQuestion
{
    std::string RhymeWord = "*NONE*";
    std::array<std::string, 3> ChoiceStarts;
    std::string ChoiceEnd;
    int RightChoice = 0; // the index of the word's own start in ChoiceStarts

    bool hasQuestion() const { return RhymeWord != "*NONE*"; }
    // Two starts or three: an empty third start is not shown.
    int choiceCount() const { return ChoiceStarts[2].empty() ? 2 : 3; }
};

// All 206 questions, book by book, frame by frame.
std::span<const RhymeRow> rhymeRows();

// The number of frames a blue-level book's questions cover (its frame count), or 0.
int rhymeFrameCount(int bookNumber);

// Looks up the question of storyCode's frame currentFrame into question. With shuffle the
// starts are put in random order and RightChoice set; without, they stay in table order and
// RightChoice is left as it was.
void SetRhymeQuestion(RhymeQuestion& question, std::string_view storyCode, int currentFrame,
                      bool shuffle, RandomSource& random);

} // namespace tandle
