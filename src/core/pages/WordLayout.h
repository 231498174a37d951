#pragma once

// Measuring the words of a page: where each word of the visible lines stands, so that the
// rhyme word can be boxed and a clicked word found; and the page font made smaller until
// every line fits its label.

#include "core/common/TextMeasure.h"

#include <string>
#include <vector>

namespace tandle {

// One laid-out word of the page, in present twips: its text with the blank after it, the box
// a click finds it in, and the letters and digits alone (where the rhyme box and the saying
// bar go).
struct PageWord
{
    std::string text;
    int left = 0;
    int width = 0;
    int top = 0;
    int height = 0;
    int inkLeft = 0;
    int inkWidth = 0;
};

// The page's words in reading order; at most the story's MaxMarks.
using PageWords = std::vector<PageWord>;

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
bool LayoutWords(const std::vector<LineLabel>& labels, TextMeasure& measure, int maxMarks,
                 PageWords& words);

// Passes until every line fits (or the smallest font is reached); the font left in the
// measurer is the page font to give every label.
void LayoutPage(const std::vector<LineLabel>& labels, TextMeasure& measure, int maxMarks,
                PageWords& words);

// A letter or digit: a character whose capital is A to Z, or 0 to 9.
bool isLetterOrDigit(char c);

} // namespace tandle
