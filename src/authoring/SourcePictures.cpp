/*
 * Reads a story source line by line and keeps only what the picture generator needs: picture
 * statements with their boxes, scene descriptions, and notes about statements it could not use.
 * Blank lines, lines starting with '#' and any other keyword are passed over. The box in force
 * comes from two pieces of state: a picturebox outside a frame sets the header box, each frame
 * statement restarts its frame box from the header box, and a picturebox inside a frame changes
 * only that frame's box. Every note carries the source line number it came from.
 */
#include "authoring/SourcePictures.h"

#include "core/common/ByteText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace tandle {

namespace {

std::string_view trim(std::string_view text)
{
    // Only blanks, tabs and carriage returns are cut; a line of nothing else gives an empty view.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<int> integer(std::string_view word)
{
    int value = 0;
    // The whole word must be the number: "12x", an empty word or a value too big for int all give
    // nothing; a leading '-' is accepted, a leading '+' is not.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

using Box = std::array<int, 4>;

std::optional<Box> box(const std::vector<std::string_view>& w, std::size_t from)
{
    Box b{};
    for (std::size_t i = 0; i < 4; ++i) {
        // Running past the end of the words counts as a bad number, so fewer than four words give
        // nothing.
        const auto v = from + i < w.size() ? integer(w[from + i]) : std::nullopt;
        if (!v)
            return std::nullopt;
        b[i] = *v;
    }
    return b;
}

} // namespace

bool isPictureName(std::string_view name)
{
    return !name.empty() && name.size() <= 8 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

int twipsToPixels(int twips)
{
    // Adding 7 before dividing by 15 rounds to the nearest pixel: 7200 twips gives 7207 / 15 =
    // 480, and 22 gives 1. Zero, negative or tiny sides are raised to 1.
    return std::max(1, (twips + 7) / 15);
}

SourcePictures readSourcePictures(std::string_view source)
{
    SourcePictures out;
    const Box fallback{kDefaultPictureBox[0], kDefaultPictureBox[1], kDefaultPictureBox[2],
                       kDefaultPictureBox[3]};
    Box headerBox = fallback;
    Box frameBox = fallback;
    bool inFrame = false;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos)
            end = source.size();
        const std::string_view line = trim(source.substr(start, end - start));
        // Step past the newline; after the last line this goes beyond the end and the loop stops.
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        auto note = [&](std::string text) { out.notes.push_back({lineNumber, std::move(text)}); };
        const std::vector<std::string_view> w = splitWords(line);
        const std::string_view keyword = w.front();

        if (keyword == "frame") {
            inFrame = true;
            // A new frame starts from the header box, dropping any picturebox of the previous
            // frame.
            frameBox = headerBox;
        } else if (keyword == "picturebox") {
            // Exactly four numbers after the keyword; extra or missing words give a note.
            const auto b = w.size() == 5 ? box(w, 1) : std::nullopt;
            if (!b) {
                note("picturebox needs four whole numbers");
                continue;
            }
            (inFrame ? frameBox : headerBox) = *b;
            // Outside a frame the frame box follows too, so pictures before the first frame use
            // the new box.
            if (!inFrame)
                frameBox = *b;
        } else if (keyword == "picture") {
            SourcePicture picture;
            picture.line = lineNumber;
            Box b = frameBox;
            if (w.size() == 2) {
                picture.name = std::string(w[1]);
            } else if (w.size() == 6 && box(w, 1)) {
                b = *box(w, 1);
                picture.name = std::string(w[5]);
            } else {
                note("picture needs a name, or four whole numbers and a name");
                continue;
            }
            if (!isPictureName(picture.name)) {
                note("picture name \"" + picture.name +
                     "\" is not 1 to 8 letters and digits; not drawn");
                continue;
            }
            picture.left = b[0];
            picture.top = b[1];
            picture.width = b[2];
            picture.height = b[3];
            // Only width and height are checked; left and top may be any number.
            if (picture.width <= 0 || picture.height <= 0) {
                note("picture " + picture.name + " has an empty box; not drawn");
                continue;
            }
            const auto same =
                std::find_if(out.pictures.begin(), out.pictures.end(),
                             [&](const SourcePicture& p) { return p.name == picture.name; });
            // A repeated name keeps the first statement; a repeat of the same size is dropped
            // silently, one of another size adds a note.
            if (same == out.pictures.end()) {
                out.pictures.push_back(picture);
            } else if (same->width != picture.width || same->height != picture.height) {
                note("picture " + picture.name +
                     " appears again with another size; drawn at "
                     "the size of line " +
                     std::to_string(same->line));
            }
        } else if (keyword == "scene") {
            // Skip the five letters of the keyword; the name ends at the first colon, so the
            // description may hold more colons, and an empty name is kept as it is.
            const std::string_view rest = trim(line.substr(5));
            const std::size_t colon = rest.find(':');
            if (colon == std::string_view::npos) {
                note("scene needs a picture name and a colon before its description");
                continue;
            }
            SourceScene scene;
            scene.name = std::string(trim(rest.substr(0, colon)));
            scene.description = std::string(trim(rest.substr(colon + 1)));
            scene.line = lineNumber;
            out.scenes.push_back(std::move(scene));
        }
    }
    return out;
}

} // namespace tandle
