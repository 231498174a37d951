#include "core/pages/WordLayout.h"

#include "core/common/ByteText.h"
#include "core/common/NumericPrefix.h"

namespace tandle {

namespace {

std::int16_t measured(double value)
{
    return toInt16(value).value_or(value < 0 ? INT16_MIN : INT16_MAX);
}

bool blanksOnly(const std::string& text) { return trimBlanks(text).empty(); }

// Lays out one label's words; false when the font had to shrink. At the smallest size a
// line that still does not fit is laid out as it is.
bool LayoutLineWords(const LineLabel& label, TextMeasure& measure, std::int16_t maxMarks,
                     WordTables& words)
{
    std::string text = label.caption;
    long top = measured(label.top);
    const FontSpec font = measure.font();
    const int adj = font.name.starts_with("MS") ? 30 : 0;

    while (!blanksOnly(text)) {
        std::string line;
        if (const auto cr = text.find('\r'); cr != std::string::npos) {
            line = text.substr(0, cr);
            text = cr + 2 <= text.size() ? text.substr(cr + 2) : std::string();
        } else {
            line = text;
            text.clear();
        }
        const std::int16_t h = measured(measure.textHeight(line));
        const std::int16_t w = measured(measure.textWidth(trimBlanks(line)));
        if (w > label.width && font.pointSize - 2 >= kSmallestPageFont) {
            // Shrink: 2 points at a time until the whole line fits, or the smallest size.
            FontSpec smaller = font;
            while (measure.textWidth(line) > label.width && smaller.pointSize - 2 >= kSmallestPageFont) {
                smaller.pointSize -= 2;
                measure.setFont(smaller);
            }
            return false;
        }
        long x = measured(label.left);
        while (!blanksOnly(line)) {
            std::string word;
            if (const auto blank = line.find(' '); blank != std::string::npos) {
                word = line.substr(0, blank + 1);
                line.erase(0, blank + 1);
            } else {
                word = line;
                line.clear();
            }
            if (blanksOnly(word)) {
                x = static_cast<long>(roundHalfEven(static_cast<double>(x) + measure.textWidth(word)));
                continue;
            }
            if (words.WordCount >= maxMarks) // the tables do not grow: further words are cut
                continue;
            const auto n = static_cast<std::size_t>(++words.WordCount);
            words.WordText[n] = word;
            words.WordLeft[n] = static_cast<std::int16_t>(x);
            words.WordWidth[n] = measured(measure.textWidth(word));
            words.WordTop[n] = static_cast<std::int16_t>(top);
            words.WordHeight[n] = h;
            words.WordInkLeft[n] = static_cast<std::int16_t>(x);
            x = x + words.WordWidth[n] - adj;

            std::string s = word;
            long inkLeft = words.WordInkLeft[n];
            while (!s.empty() && !isLetterOrDigit(s.front())) {
                inkLeft += measured(measure.textWidth(s.substr(0, 1)));
                s.erase(0, 1);
            }
            if (s.empty()) {
                words.WordInkLeft[n] = words.WordLeft[n];
                words.WordInkWidth[n] = measured(measure.textWidth(trimBlanks(word)));
                continue;
            }
            words.WordInkLeft[n] = measured(static_cast<double>(inkLeft));
            while (!s.empty() && !isLetterOrDigit(s.back()))
                s.pop_back();
            words.WordInkWidth[n] = measured(measure.textWidth(s));
        }
        top += h;
    }
    return true;
}

} // namespace

void WordTables::reset(std::int16_t maxMarks)
{
    const auto size = static_cast<std::size_t>(maxMarks > 0 ? maxMarks : 0) + 1;
    WordCount = 0;
    WordText.assign(size, {});
    WordLeft.assign(size, 0);
    WordWidth.assign(size, 0);
    WordTop.assign(size, 0);
    WordHeight.assign(size, 0);
    WordInkLeft.assign(size, 0);
    WordInkWidth.assign(size, 0);
}

bool isLetterOrDigit(char c)
{
    const char u = upperChar(c);
    return (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

bool LayoutWords(const std::vector<LineLabel>& labels, TextMeasure& measure, std::int16_t maxMarks,
                 WordTables& words)
{
    bool result = true;
    words.reset(maxMarks);
    for (const LineLabel& label : labels) {
        if (!LayoutLineWords(label, measure, maxMarks, words))
            result = false;
    }
    return result;
}

void LayoutPage(const std::vector<LineLabel>& labels, TextMeasure& measure, std::int16_t maxMarks,
                WordTables& words)
{
    // Every false pass made the font at least 2 points smaller, so this ends.
    while (!LayoutWords(labels, measure, maxMarks, words)) {
    }
}

} // namespace tandle
