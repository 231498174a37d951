/*
 * Holds the fixed rhyme questions of books 33 to 48 and the frame count of each of those books,
 * and sets up the question of a story's frame from them. SetRhymeQuestion scans the rows for the
 * one whose book's code matches the lower-cased story code and whose frame matches, copies its
 * word and starts into the shared RhymeQuestion, and derives the ending the starts are joined to.
 * With shuffle it then moves the word's own start to a random place and records that place in
 * RightChoice; the empty third start of a two-choice row never moves.
 */
#include "core/rhyme/RhymeTable.h"

#include "core/common/ByteText.h"
#include "core/storydata/BookCatalogue.h"

#include <algorithm>
#include <utility>

namespace tandle {

namespace {
// Each row is book, frame, rhyme word, and three starts. The word's own start comes first, and an
// empty third start makes it a two-choice question. Rows run book by book and frame by frame, with
// no row for a frame without a question. The lookup stops at the first match, so a second row for
// the same book and frame would never be used.
constexpr RhymeRow kRows[] = {
// clang-format off
// Book 33: frames 1 to 9; no question on 1.
    {33,  2, "get", {"g", "w", ""}},
    {33,  3, "will", {"w", "f", ""}},
    {33,  4, "Not", {"N", "P", ""}},
    {33,  5, "milk", {"m", "s", ""}},
    {33,  6, "Duck", {"D", "L", "T"}},
    {33,  7, "me", {"m", "b", "h"}},
    {33,  8, "will", {"w", "b", "h"}},
    {33,  9, "made", {"m", "f", "sh"}},
// Book 34: frames 1 to 11; no question on 1.
    {34,  2, "get", {"g", "s", ""}},
    {34,  3, "got", {"g", "r", ""}},
    {34,  4, "big", {"b", "r", ""}},
    {34,  5, "let", {"l", "m", "w"}},
    {34,  6, "went", {"w", "d", "s"}},
    {34,  7, "went", {"w", "b", "t"}},
    {34,  8, "ran", {"r", "f", "m"}},
    {34,  9, "back", {"b", "s", "tr"}},
    {34, 10, "My", {"M", "B", ""}},
    {34, 11, "stay", {"st", "pl", "d"}},
// Book 35: frames 1 to 12; no question on 1, 11.
    {35,  2, "went", {"w", "s", ""}},
    {35,  3, "Will", {"W", "H", ""}},
    {35,  4, "cars", {"c", "b", ""}},
    {35,  5, "make", {"m", "b", "c"}},
    {35,  6, "fun", {"f", "s", "b"}},
    {35,  7, "down", {"d", "t", "g"}},
    {35,  8, "go", {"g", "n", "s"}},
    {35,  9, "fun", {"f", "s", "r"}},
    {35, 10, "play", {"pl", "s", "d"}},
    {35, 12, "play", {"pl", "w", "tr"}},
// Book 36: frames 1 to 16; no question on 1.
    {36,  2, "like", {"l", "b", ""}},
    {36,  3, "make", {"m", "l", ""}},
    {36,  4, "Bees", {"B", "F", ""}},
    {36,  5, "look", {"l", "t", ""}},
    {36,  6, "see", {"s", "b", ""}},
    {36,  7, "went", {"w", "t", "s"}},
    {36,  8, "honey", {"h", "m", ""}},
    {36,  9, "Where", {"Wh", "Th", ""}},
    {36, 10, "tree", {"tr", "s", "f"}},
    {36, 11, "can", {"c", "r", "v"}},
    {36, 12, "looked", {"l", "c", ""}},
    {36, 13, "Stay", {"St", "D", "M"}},
    {36, 14, "me", {"m", "b", "h"}},
    {36, 15, "big", {"b", "f", "w"}},
    {36, 16, "had", {"h", "p", "m"}},
// Book 37: frames 1 to 16; no question on 1.
    {37,  2, "toy", {"t", "b", ""}},
    {37,  3, "me", {"m", "b", ""}},
    {37,  4, "car", {"c", "b", "f"}},
    {37,  5, "too", {"t", "m", "b"}},
    {37,  6, "went", {"w", "t", "s"}},
    {37,  7, "ride", {"r", "s", "w"}},
    {37,  8, "makes", {"m", "r", "t"}},
    {37,  9, "get", {"g", "w", "s"}},
    {37, 10, "can", {"c", "b", "r"}},
    {37, 11, "let", {"l", "m", "w"}},
    {37, 12, "train", {"tr", "r", "m"}},
    {37, 13, "not", {"n", "sp", "pl"}},
    {37, 14, "me", {"m", "b", "h"}},
    {37, 15, "blue", {"bl", "tr", "gl"}},
    {37, 16, "Look", {"L", "B", "T"}},
// Book 38: frames 1 to 13; no question on 1.
    {38,  2, "make", {"m", "l", ""}},
    {38,  3, "big", {"b", "w", ""}},
    {38,  4, "top", {"t", "m", ""}},
    {38,  5, "car", {"c", "f", "b"}},
    {38,  6, "cake", {"c", "t", "m"}},
    {38,  7, "red", {"r", "f", "b"}},
    {38,  8, "get", {"g", "w", "s"}},
    {38,  9, "Ben", {"B", "T", "H"}},
    {38, 10, "went", {"w", "b", "t"}},
    {38, 11, "box", {"b", "f", ""}},
    {38, 12, "best", {"b", "t", "r"}},
    {38, 13, "Mum", {"M", "Dr", "Pl"}},
// Book 39: frames 1 to 11; no question on 1.
    {39,  2, "car", {"c", "f", ""}},
    {39,  3, "go", {"g", "s", ""}},
    {39,  4, "get", {"g", "s", ""}},
    {39,  5, "not", {"n", "l", "r"}},
    {39,  6, "can", {"c", "v", "b"}},
    {39,  7, "came", {"c", "n", "t"}},
    {39,  8, "road", {"r", "l", "t"}},
    {39,  9, "Down", {"D", "T", "Br"}},
    {39, 10, "new", {"n", "f", "d"}},
    {39, 11, "did", {"d", "r", "h"}},
// Book 40: frames 1 to 16; no question on 1.
    {40,  2, "cat", {"c", "f", ""}},
    {40,  3, "ran", {"r", "m", ""}},
    {40,  4, "dog", {"d", "f", ""}},
    {40,  5, "top", {"t", "h", "m"}},
    {40,  6, "dog", {"d", "l", "c"}},
    {40,  7, "went", {"w", "s", "d"}},
    {40,  8, "down", {"d", "t", "fr"}},
    {40,  9, "tree", {"tr", "s", "b"}},
    {40, 10, "get", {"g", "s", "m"}},
    {40, 11, "top", {"t", "sh", "dr"}},
    {40, 12, "fish", {"f", "w", "d"}},
    {40, 13, "smell", {"sm", "t", "b"}},
    {40, 14, "Kate", {"K", "D", "L"}},
    {40, 15, "did", {"d", "r", "h"}},
    {40, 16, "came", {"c", "s", "t"}},
// Book 41: frames 1 to 16; no question on 1.
    {41,  2, "house", {"h", "m", ""}},
    {41,  3, "tree", {"tr", "s", ""}},
    {41,  4, "down", {"d", "t", ""}},
    {41,  5, "saw", {"s", "p", ""}},
    {41,  6, "big", {"b", "w", "f"}},
    {41,  7, "he", {"h", "w", "b"}},
    {41,  8, "came", {"c", "s", "n"}},
    {41,  9, "get", {"g", "s", "m"}},
    {41, 10, "tree", {"tr", "b", "fr"}},
    {41, 11, "cake", {"c", "l", "m"}},
    {41, 12, "went", {"w", "b", "t"}},
    {41, 13, "shop", {"sh", "m", "t"}},
    {41, 14, "saw", {"s", "dr", "r"}},
    {41, 15, "rope", {"r", "h", "sl"}},
    {41, 16, "can", {"c", "m", "pl"}},
// Book 42: frames 1 to 17; no question on 1, 2, 17.
    {42,  3, "got", {"g", "h", ""}},
    {42,  4, "tree", {"tr", "s", ""}},
    {42,  5, "not", {"n", "p", ""}},
    {42,  6, "look", {"l", "b", ""}},
    {42,  7, "can", {"c", "r", "f"}},
    {42,  8, "red", {"r", "b", "f"}},
    {42,  9, "green", {"gr", "s", ""}},
    {42, 10, "made", {"m", "f", "tr"}},
    {42, 11, "some", {"s", "c", ""}},
    {42, 12, "hats", {"h", "m", "r"}},
    {42, 13, "star", {"st", "c", "f"}},
    {42, 14, "Look", {"L", "H", "B"}},
    {42, 15, "red", {"r", "b", "f"}},
    {42, 16, "now", {"n", "c", "h"}},
// Book 43: frames 1 to 14; no question on 1.
    {43,  2, "not", {"n", "p", ""}},
    {43,  3, "get", {"g", "p", ""}},
    {43,  4, "went", {"w", "s", ""}},
    {43,  5, "he", {"h", "m", ""}},
    {43,  6, "see", {"s", "tr", "b"}},
    {43,  7, "ran", {"r", "c", "pl"}},
    {43,  8, "find", {"f", "k", "m"}},
    {43,  9, "tree", {"tr", "b", "s"}},
    {43, 10, "ring", {"r", "w", "s"}},
    {43, 11, "get", {"g", "w", "l"}},
    {43, 12, "Look", {"L", "B", "T"}},
    {43, 13, "clever", {"cl", "n", ""}},
    {43, 14, "had", {"h", "s", "m"}},
// Book 44: frames 1 to 16; no question on 1.
    {44,  2, "fort", {"f", "p", ""}},
    {44,  3, "came", {"c", "g", ""}},
    {44,  4, "saw", {"s", "p", ""}},
    {44,  5, "top", {"t", "p", "h"}},
    {44,  6, "went", {"w", "s", "t"}},
    {44,  7, "can", {"c", "r", "m"}},
    {44,  8, "playing", {"pl", "s", ""}},
    {44,  9, "down", {"d", "t", "g"}},
    {44, 10, "go", {"g", "n", "s"}},
    {44, 11, "stay", {"st", "d", "p"}},
    {44, 12, "Come", {"C", "S", ""}},
    {44, 13, "can", {"c", "r", "f"}},
    {44, 14, "pole", {"p", "h", "m"}},
    {44, 15, "he", {"h", "m", "sh"}},
    {44, 16, "did", {"d", "r", "h"}},
// Book 45: frames 1 to 14; no question on 1.
    {45,  2, "looked", {"l", "c", ""}},
    {45,  3, "my", {"m", "b", ""}},
    {45,  4, "let", {"l", "n", ""}},
    {45,  5, "got", {"g", "h", "n"}},
    {45,  6, "Dad", {"D", "S", "H"}},
    {45,  7, "get", {"g", "w", "n"}},
    {45,  8, "will", {"w", "p", "b"}},
    {45,  9, "can", {"c", "pl", "r"}},
    {45, 10, "fixed", {"f", "m", ""}},
    {45, 11, "clean", {"cl", "b", "m"}},
    {45, 12, "that", {"th", "r", "s"}},
    {45, 13, "big", {"b", "f", "w"}},
    {45, 14, "not", {"n", "tr", "pl"}},
// Book 46: frames 1 to 15; no question on 1.
    {46,  2, "woke", {"w", "p", ""}},
    {46,  3, "dad", {"d", "m", ""}},
    {46,  4, "Tim", {"T", "D", ""}},
    {46,  5, "late", {"l", "d", "r"}},
    {46,  6, "bed", {"b", "r", "f"}},
    {46,  7, "my", {"m", "b", ""}},
    {46,  8, "find", {"f", "k", "m"}},
    {46,  9, "Mum", {"M", "G", "H"}},
    {46, 10, "boots", {"b", "h", ""}},
    {46, 11, "week", {"w", "s", "p"}},
    {46, 12, "ball", {"b", "t", "sm"}},
    {46, 13, "car", {"c", "j", "f"}},
    {46, 14, "ran", {"r", "m", "pl"}},
    {46, 15, "dad", {"d", "gl", "s"}},
// Book 47: frames 1 to 14; no question on 1.
    {47,  2, "bag", {"b", "w", ""}},
    {47,  3, "not", {"n", "r", ""}},
    {47,  4, "shut", {"sh", "b", ""}},
    {47,  5, "day", {"d", "s", "m"}},
    {47,  6, "hid", {"h", "b", "l"}},
    {47,  7, "me", {"m", "b", "h"}},
    {47,  8, "shed", {"sh", "r", "f"}},
    {47,  9, "place", {"pl", "r", "f"}},
    {47, 10, "box", {"b", "f", ""}},
    {47, 11, "pots", {"p", "c", "r"}},
    {47, 12, "find", {"f", "m", "k"}},
    {47, 13, "brown", {"br", "t", "d"}},
    {47, 14, "go", {"g", "n", "s"}},
// Book 48: frames 1 to 15; no question on 1.
    {48,  2, "mouse", {"m", "h", ""}},
    {48,  3, "Got", {"G", "H", ""}},
    {48,  4, "may", {"m", "r", ""}},
    {48,  5, "big", {"b", "w", "f"}},
    {48,  6, "ran", {"r", "f", "m"}},
    {48,  7, "He", {"H", "B", "M"}},
    {48,  8, "net", {"n", "g", "w"}},
    {48,  9, "will", {"w", "b", "f"}},
    {48, 10, "day", {"d", "m", "pl"}},
    {48, 11, "came", {"c", "s", "n"}},
    {48, 12, "make", {"m", "b", "l"}},
    {48, 13, "did", {"d", "r", "h"}},
    {48, 14, "Thank", {"Th", "R", "B"}},
    {48, 15, "So", {"S", "N", "G"}},
// clang-format on
};

// A book number paired with how many frames the book has.
struct BookFrames
{
    int book;
    int frames;
};
// One entry per book of kRows. The count is the book's last frame, which may have no question:
// book 42 has 17 frames, but its last row is frame 16.
constexpr BookFrames kFrames[] = {{33, 9}, {34, 11}, {35, 12}, {36, 16}, {37, 16}, {38, 13}, {39, 11}, {40, 16}, {41, 16}, {42, 17}, {43, 14}, {44, 16}, {45, 14}, {46, 15}, {47, 14}, {48, 15}};
} // namespace

// A view of the whole table. The array has static storage, so the view stays valid.
std::span<const RhymeRow> rhymeRows() { return kRows; }

// A linear scan of kFrames. Any book not listed, such as one outside 33 to 48, gives 0.
int rhymeFrameCount(int bookNumber)
{
    for (const BookFrames& b : kFrames) {
        if (b.book == bookNumber)
            return b.frames;
    }
    return 0;
}

void SetRhymeQuestion(RhymeQuestion& question, std::string_view storyCode, int currentFrame,
                      bool shuffle, RandomSource& random)
{
    // Reset first, so a frame without a row leaves hasQuestion false. ChoiceStarts, ChoiceEnd and
    // RightChoice then keep whatever the previous question left in them.
    question.RhymeWord = "*NONE*";
    // Lowered once, so any case of storyCode matches; it is compared with bookCode's text exactly
    // as given.
    const std::string code = toLower(storyCode);
    // The first row matching both frame and book wins. All three starts are copied, the empty
    // third included.
    for (const RhymeRow& row : kRows) {
        if (row.frame != currentFrame || bookCode(row.book) != code)
            continue;
        question.RhymeWord = row.word;
        for (std::size_t i = 0; i < 3; ++i)
            question.ChoiceStarts[i] = row.starts[i];
        break;
    }
    // No row for this frame: the question stays at "*NONE*" and nothing else is touched.
    if (!question.hasQuestion())
        return;

    // The word with its own start cut off: "stay" with "st" gives "ay", and "Look" with "L" gives
    // "ook". The min keeps the cut inside the word, so a start longer than the word gives an empty
    // ending rather than an out-of-range substr.
    question.ChoiceEnd = question.RhymeWord.substr(
        std::min(question.ChoiceStarts[0].size(), question.RhymeWord.size()));

    // Unshuffled, the own start stays at index 0 in table order, and RightChoice keeps its earlier
    // value.
    if (!shuffle)
        return;
    const int count = question.choiceCount();
    // The random number is scaled by the choice count and truncated to pick the own start's place.
    // For example, 0.7 with three choices gives 2. The min on the next line keeps the index at
    // count − 1 or below, even if the scaled value reaches count.
    const auto right = static_cast<int>(random.next() * count);
    question.RightChoice = std::min(right, count - 1);
    // Moves the own start from index 0 to its chosen place, and the start that was there to index
    // 0. When RightChoice is 0 this changes nothing. With two choices RightChoice is 0 or 1, so
    // the empty third start stays at index 2 and choiceCount is unchanged.
    std::swap(question.ChoiceStarts[static_cast<std::size_t>(question.RightChoice)],
              question.ChoiceStarts[0]);
    // A second number is drawn for every shuffled question, because it is evaluated before the
    // count test. With three starts, (R+1)%3 and (R+2)%3 are the two places other than
    // RightChoice. Swapping them half the time varies the order of the wrong starts without moving
    // the right one. For example, R = 1 swaps places 2 and 0.
    if (random.next() < 0.5 && count == 3) {
        std::swap(question.ChoiceStarts[static_cast<std::size_t>((question.RightChoice + 1) % 3)],
                  question.ChoiceStarts[static_cast<std::size_t>((question.RightChoice + 2) % 3)]);
    }
}

} // namespace tandle
