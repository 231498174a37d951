#pragma once

// Where the Choices window goes: just above the rhyme word when the bottom of its rows clears
// the page's text lines, else just below the word; centred on the rhyme box; always inside
// the screen. Everything in pixels of the screen, page places relative to the reader's
// top-left corner.

#include <vector>

namespace tandle {

struct ChoicesGeometry
{
    // The rhyme box on the page.
    int boxLeft = 0;
    int boxTop = 0;
    int boxWidth = 0;
    int boxHeight = 0;
    // The reader's top-left corner on the screen.
    int readerLeft = 0;
    int readerTop = 0;
    // The window from its outer edges, and where its rows lie inside it.
    int windowWidth = 0;
    int windowHeight = 0;
    int rowsTop = 0;    // from the window's outer top to the top of the first row
    int rowsHeight = 0; // all rows
    // The shown text lines of the page: top and bottom, margin included.
    struct Band
    {
        int top;
        int bottom;
    };
    std::vector<Band> lines;
    int gap = 4;  // between the word's box and the window
    int step = 6; // how far each try moves the window
    int screenWidth = 0;
    int screenHeight = 0;
};

struct ChoicesPlace
{
    int left = 0;
    int top = 0;
    bool above = true;
};

ChoicesPlace placeChoices(const ChoicesGeometry& g);

} // namespace tandle
