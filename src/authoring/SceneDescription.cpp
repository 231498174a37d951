/*
 * Turns a scene description into SceneItems and warnings for the author. parseScene cuts the text
 * at each ';', lower-cases the ASCII letters of each piece and splits it into words, then checks
 * the first word against kKinds. It reads the remaining words left to right: each one fills one
 * field of the item, or gives a warning through the warn lambda when it is out of range, misplaced
 * or unknown.
 */
#include "authoring/SceneDescription.h"

#include "authoring/StoryPalette.h"
#include "core/common/ByteText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tandle {

namespace {

// These are the kinds an item may start with, the four backgrounds first. A kind accepted here but
// missing from the painter's kinds table still parses, and is then painted as nothing.
constexpr std::string_view kKinds[] = {
    "sky",   "ground", "water", "wall",                                                        //
    "sun",   "moon",   "cloud", "star",  "tree", "bush",   "flower", "hill",  "rock",  "pond", //
    "house", "shop",   "shed",  "fort",  "door", "window", "bed",    "table", "chair", "box",
    "bag",   "pot",    "cake",  "ball",  "kite", "hat",    "boot",   "net",   "rope",  "pole",
    "ring",  "cup",    "honey", "milk",  "toy",  "sign",   "flag",   "wheel", "hole",  "bread",
    "bone",  "saw",    "wood",  "oven",  "slope", "barrier", "toolbox", "bath", "nest",
    "blanket",                                                                                 //
    "car",   "bus",    "train", "boat",  "bike",                                               //
    "dog",   "cat",    "duck",  "bird",  "fish", "bee",    "mouse",  "hen",   "cow",   "frog", //
    "boy",   "girl",   "man",   "woman", "baby",
};

constexpr std::string_view kSkyWords[] = {"night", "sunset", "rain"};
constexpr std::string_view kGroundWords[] = {"grass", "sand", "road", "floor", "snow"};
constexpr std::string_view kDetailWords[] = {
    "sitting", "walking",  "running", "lying",    "hugging",    "climbing",   "kicking",
    "digging", "holding",  "washing", "riding", "sad",      "cross",      "eyes-shut",  "surprised",
    "scared",  "dirty",    "wet",   "broken",  "open",    "passengers", "toys",     "food",       "stars",
};

// Does a linear search of one fixed word table, comparing whole words.
template <std::size_t N> bool among(const std::string_view (&words)[N], std::string_view word)
{
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Reads a whole word as a double, or gives nothing. A partial read such as "5x", a word from_chars
// rejects, or a non-finite value such as inf or nan all give nullopt, so the caller treats the
// number as missing.
std::optional<double> number(std::string_view word)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

bool isSceneKind(std::string_view kind)
{
    return among(kKinds, kind);
}

ParsedScene parseScene(std::string_view description)
{
    ParsedScene scene;
    std::size_t start = 0;
    // The <= lets the piece after the last ';' be read, or the whole text when there is no ';'. An
    // empty text or a trailing ';' gives an empty piece, which is skipped below; start then passes
    // the size and the loop ends.
    while (start <= description.size()) {
        const std::size_t end = std::min(description.find(';', start), description.size());
        const std::string_view itemText = description.substr(start, end - start);
        start = end + 1;

        // words are matched without regard to case
        std::string lowered(itemText);
        std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        const std::vector<std::string_view> words = splitWords(lowered);
        if (words.empty())
            continue;
        // The warning quotes the item as written, in its original case, with the leading blanks
        // dropped.
        const std::string shown = quoted(itemText.substr(itemText.find_first_not_of(" \t")));
        auto warn = [&](const std::string& what, const char* outcome = "word skipped") {
            scene.warnings.push_back(what + " in " + shown + ": " + outcome);
        };
        if (!isSceneKind(words[0])) {
            warn("unknown kind " + quoted(words[0]), "item skipped");
            continue;
        }

        SceneItem item;
        item.kind = std::string(words[0]);
        const bool background = item.kind == "sky" || item.kind == "ground" ||
                                item.kind == "water" || item.kind == "wall";
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::string_view word = words[i];
            // The numbers are checked before i moves, so a failed "at" consumes nothing. For
            // example, "at 5" warns that two numbers are needed and then warns that "5" is an
            // unknown word.
            if (word == "at") {
                const auto x = i + 1 < words.size() ? number(words[i + 1]) : std::nullopt;
                const auto y = i + 2 < words.size() ? number(words[i + 2]) : std::nullopt;
                if (!x || !y) {
                    warn("\"at\" needs two numbers");
                    continue;
                }
                i += 2;
                if (background)
                    continue; // a background always covers the picture
                // Each coordinate may reach 50 beyond an edge, so an item can hang partly outside
                // the picture. When a value is out of range, both numbers are still consumed and
                // only the position is lost.
                if (*x < -50 || *x > 150 || *y < -50 || *y > 150) {
                    warn("\"at\" outside the picture");
                    continue;
                }
                item.at = PointF{*x, *y};
            } else if (word == "size") {
                const auto s = i + 1 < words.size() ? number(words[i + 1]) : std::nullopt;
                if (!s) {
                    warn("\"size\" needs a number");
                    continue;
                }
                ++i;
                // Zero or less, and anything above 300, is refused; the number is still consumed.
                if (*s <= 0 || *s > 300) {
                    warn("\"size\" must lie between 0 and 300");
                    continue;
                }
                item.size = *s;
            } else if (const auto colour = colourWord(word)) {
                item.colour = *colour;
            } else if (word == "left" || word == "right") {
                item.facing = word == "left" ? Facing::Left : Facing::Right;
            } else if (among(kSkyWords, word)) {
                if (item.kind != "sky")
                    warn(quoted(word) + " belongs to sky only");
                else
                    item.variant = std::string(word);
            } else if (among(kDetailWords, word)) {
                item.details.emplace_back(word);
            } else if (among(kGroundWords, word)) {
                if (item.kind != "ground")
                    warn(quoted(word) + " belongs to ground only");
                else
                    item.variant = std::string(word);
            } else {
                warn("unknown word " + quoted(word));
            }
        }
        // Repeated words overwrite the single fields, so the last position, size, colour, facing
        // or variant wins. Details pile up in order, duplicates kept.
        scene.items.push_back(std::move(item));
    }
    return scene;
}

} // namespace tandle
