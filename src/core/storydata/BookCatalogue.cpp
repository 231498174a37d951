/*
 * Holds the fixed table of the 64 books followed by the eight level groups, and looks titles and
 * codes up in it. BookTitle brings its input to the table's lower-case form and searches the rows
 * in order. bookCode indexes the table by book number, so rows 0 to 63 must remain books 1 to 64
 * in order. The group rows come after them, at 64 to 71, and are reached only through BookTitle.
 */
#include "core/storydata/BookCatalogue.h"

#include "core/common/ByteText.h"

#include <cstdio>

namespace tandle {

namespace {
// clang-format off
constexpr std::array<CatalogueRow, 72> kRows = {{
    {"01sam",    "01 Sam"},
    {"02cat",    "02 A Cat"},
    {"03hop",    "03 Hop, Hop"},
    {"04sun",    "04 The Sun"},
    {"05pig",    "05 Big Pig"},
    {"06hat",    "06 My Hat"},
    {"07bus",    "07 On the Bus"},
    {"08nap",    "08 Nap Time"},
    {"09mud",    "09 Mud"},
    {"10jam",    "10 Jam on Toast"},
    {"11fox",    "11 Fox in a Box"},
    {"12nest",   "12 The Nest"},
    {"13rain",   "13 Rain, Rain"},
    {"14frog",   "14 Frog and Log"},
    {"15bath",   "15 Bath Time"},
    {"16snow",   "16 Snow Day"},
    {"17shop",   "17 At the Shop"},
    {"18farm",   "18 On the Farm"},
    {"19moon",   "19 Moon and Stars"},
    {"20pond",   "20 The Pond"},
    {"21bike",   "21 Meg's Bike"},
    {"22tent",   "22 The Tent"},
    {"23seed",   "23 A Little Seed"},
    {"24sock",   "24 The Odd Sock"},
    {"25zoo",    "25 A Day at the Zoo"},
    {"26boat",   "26 The Boat Race"},
    {"27hen",    "27 The Red Hen"},
    {"28wind",   "28 The Windy Day"},
    {"29drum",   "29 Dan's Drum"},
    {"30snail",  "30 Slow Snail"},
    {"31camp",   "31 Camp Out"},
    {"32party",  "32 The Party"},
    {"33duck",   "33 Duck and the Milk"},
    {"34pip",    "34 Pip Runs Away"},
    {"35cars",   "35 Toy Cars"},
    {"36honey",  "36 The Honey Tree"},
    {"37train",  "37 The Blue Train"},
    {"38cake",   "38 A Cake for Mum"},
    {"39road",   "39 The New Road"},
    {"40kate",   "40 Kate and the Cat"},
    {"41tree",   "41 The Tree House"},
    {"42hats",   "42 Hats and Stars"},
    {"43ring",   "43 The Lost Ring"},
    {"44fort",   "44 The Fort"},
    {"45fix",    "45 Dad Fixed It"},
    {"46late",   "46 Tim Is Late"},
    {"47hide",   "47 Hide and Seek"},
    {"48mouse",  "48 The Little Mouse"},
    {"49kite",   "49 The Lost Kite"},
    {"50robot",  "50 Robot Rex"},
    {"51beach",  "51 The Beach"},
    {"52fair",   "52 At the Fair"},
    {"53storm",  "53 The Storm"},
    {"54space",  "54 Off to Space"},
    {"55puppy",  "55 The New Puppy"},
    {"56map",    "56 The Old Map"},
    {"57band",   "57 The Band"},
    {"58lamb",   "58 Little Lamb"},
    {"59swim",   "59 Swim, Sam, Swim"},
    {"60castle", "60 The Sand Castle"},
    {"61giant",  "61 The Kind Giant"},
    {"62train",  "62 The Night Train"},
    {"63owl",    "63 Owl Can't Sleep"},
    {"64home",   "64 Home at Last"},
    {"_01_08",   "Up to book 8"},
    {"_01_16",   "Up to book 16"},
    {"_01_24",   "Up to book 24"},
    {"_01_32",   "Up to book 32"},
    {"_01_40",   "Up to book 40"},
    {"_01_48",   "Up to book 48"},
    {"_01_56",   "Up to book 56"},
    {"_01_64",   "All books 1 to 64"},
}};
// clang-format on
} // namespace

// The table has static storage, so the returned reference stays valid for the whole run.
const std::array<CatalogueRow, 72>& catalogueRows() { return kRows; }

std::string BookTitle(std::string_view code)
{
    // Blanks are trimmed before lower-casing: " 62Train " becomes "62train" and finds "62 The
    // Night Train". A code without a dot is kept whole.
    std::string key = toLower(trimBlanks(code));
    if (const auto dot = key.find('.'); dot != std::string::npos)
        key.erase(dot);
    // The search covers all 72 rows, so a group code finds its row too: "_01_64" gives "All books
    // 1 to 64". The first matching row wins.
    for (const CatalogueRow& row : kRows) {
        if (key == row.code)
            return row.title;
    }
    // Empty input ends here as well, because no row has an empty code.
    return {};
}

std::string bookCode(int bookNumber)
{
    // 1 gives "01sam" and 64 gives "64home". Zero, negative numbers and numbers above 64 give
    // empty, never a group row.
    if (bookNumber < 1 || bookNumber > 64)
        return {};
    return kRows[static_cast<std::size_t>(bookNumber - 1)].code;
}

} // namespace tandle
