/*
 * Gathers the words a story's reader can say, each with the sound file named after it. The page
 * words of every frame come first, cut from the visible lines at blanks and line breaks. After
 * them come the candidate words of the rhyme rows whose book code matches the story code. A set of
 * sound names keeps only the first word for each sound, with its frame.
 */
#include "authoring/StoryWords.h"

#include "core/common/ByteText.h"
#include "core/rhyme/RhymeTable.h"
#include "core/rhyme/WaveFileName.h"
#include "core/storydata/BookCatalogue.h"

#include <algorithm>
#include <set>

namespace tandle {

namespace {
bool isLetter(char c)
{
    const char u = upperChar(c);
    // Any byte of 0xC0 or above counts as a letter as well as A to Z.
    return (u >= 'A' && u <= 'Z') || static_cast<unsigned char>(c) >= 0xC0;
}
} // namespace

std::vector<std::string> pageWords(const StoryModel& model, int frame)
{
    std::vector<std::string> words;
    for (int slot = 1; slot <= model.MaxLines; ++slot) {
        // A line slot whose box left is not positive is not shown, so its text gives no words.
        if (model.LineBoxLeft(frame, slot) <= 0)
            continue;
        const std::string& text = model.LineText(frame, slot);
        std::size_t i = 0;
        while (i < text.size()) {
            // Runs of blanks and line breaks are skipped together, so no empty word is ever
            // pushed.
            while (i < text.size() && (text[i] == ' ' || text[i] == '\r' || text[i] == '\n'))
                ++i;
            const std::size_t start = i;
            while (i < text.size() && text[i] != ' ' && text[i] != '\r' && text[i] != '\n')
                ++i;
            if (i > start)
                words.push_back(text.substr(start, i - start));
        }
    }
    return words;
}

std::string spokenForm(std::string_view word)
{
    std::size_t first = 0;
    // A word with no letter leaves first at the end, giving an empty result.
    while (first < word.size() && !isLetter(word[first]))
        ++first;
    std::size_t last = word.size();
    while (last > first && !isLetter(word[last - 1]))
        --last;
    return std::string(word.substr(first, last - first));
}

std::vector<SoundWord> storySoundWords(const StoryModel& model, std::string_view storyCode)
{
    std::vector<SoundWord> out;
    std::set<std::string> seen;
    auto add = [&](const std::string& word, int frame, bool candidate) {
        // a word without a letter A to Z has no sound of its own
        if (std::none_of(word.begin(), word.end(), [](char c) {
                const char u = upperChar(c);
                return u >= 'A' && u <= 'Z';
            }))
            return;
        const std::string spoken = spokenForm(word);
        const std::string sound = WaveFileName(word, 0);
        // No sound name, or one already taken by an earlier word, drops the word.
        if (sound.empty() || !seen.insert(sound).second)
            return;
        out.push_back({sound, spoken, frame, candidate});
    };
    for (int frame = 1; frame <= model.FrameCount; ++frame) {
        for (const std::string& word : pageWords(model, frame))
            add(word, frame, false);
    }
    const std::string code = toLower(trimBlanks(storyCode));
    for (const RhymeRow& row : rhymeRows()) {
        if (bookCode(row.book) != code)
            continue;
        // The rhyme end is the row word without the length of its first start. For example, "cat"
        // with first start "c" gives "at", and a start "h" then adds "hat".
        const std::string end =
            std::string(row.word).substr(std::string_view(row.starts[0]).size());
        for (const char* start : row.starts) {
            // Empty starts are skipped.
            if (*start)
                add(start + end, row.frame, true);
        }
    }
    return out;
}

} // namespace tandle
