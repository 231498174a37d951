#pragma once

// Measuring the words of a page: where each word of the visible lines stands, so that the
// rhyme word can be boxed and a clicked word found; and the page font made smaller until
// every line fits its label.

#include "core/common/TextMeasure.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tandle {

// Word tables, indexed from 1 in reading order (index 0 unused); sized MaxMarks + 1.
struct WordTables
{
    std::int16_t WordCount = 0;
    std::vector<std::string> WordText;
    std::vector<std::int16_t> WordLeft;
    std::vector<std::int16_t> WordWidth;
    std::vector<std::int16_t> WordTop;
    std::vector<std::int16_t> WordHeight;
    std::vector<std::int16_t> WordInkLeft;
    std::vector<std::int16_t> WordInkWidth;

    void reset(std::int16_t maxMarks);
};

// One visible text-line label as placed on the page, in present twips.
struct LineLabel
{
    std::string caption; // code page 1252; may hold CR LF line breaks
    double left = 0;
    double top = 0;
    double width = 0;
};

// The smallest page font the shrink step goes down to: a line that cannot fit even then is
// laid out at this size, overlapping its label's end.
constexpr double kSmallestPageFont = 6.0;

// One pass over the visible labels at the measurer's present font. False when a line did
// not fit and the font was made 2 points smaller (the caller lays out again).
bool LayoutWords(const std::vector<LineLabel>& labels, TextMeasure& measure, std::int16_t maxMarks,
                 WordTables& words);

// Passes until every line fits (or the smallest font is reached); the font left in the
// measurer is the page font to give every label.
void LayoutPage(const std::vector<LineLabel>& labels, TextMeasure& measure, std::int16_t maxMarks,
                WordTables& words);

// A letter or digit: a character whose capital is A to Z, or 0 to 9.
bool isLetterOrDigit(char c);

} // namespace tandle
