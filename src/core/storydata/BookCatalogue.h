#pragma once

// The built-in catalogue of the 64-book series and its eight level groups.

#include <array>
#include <string>
#include <string_view>

namespace tandle {

struct CatalogueRow
{
    const char* code;
    const char* title;
};

// All 72 rows: books 1 to 64 in order, then the eight level groups.
const std::array<CatalogueRow, 72>& catalogueRows();

// The catalogue title of a story code, or empty when the catalogue does not know it. The code
// is compared lower-cased and trimmed, cut before its first "." ("33DUCK.DAT" finds "33duck").
std::string BookTitle(std::string_view code);

// The code of book 1 to 64, or empty.
std::string bookCode(int bookNumber);

// The blue level that this program reads.
constexpr int kFirstBlueBook = 33;
constexpr int kLastBlueBook = 48;

} // namespace tandle
