#include "core/pages/WordLayout.h"

#include "core/common/ByteText.h"
#include "core/common/NumericPrefix.h"

namespace tandle {

namespace {

// A measure in whole twips, held to what a page can span.
int measured(double value)
{
    return toInt16(value).value_or(value < 0 ? INT16_MIN : INT16_MAX);
}

bool blanksOnly(const std::string& text) { return trimBlanks(text).empty(); }

// Lays out one label's words; false when the font had to shrink. At the smallest size a
// line that still does not fit is laid out as it is.
bool LayoutLineWords(const LineLabel& label, TextMeasure& measure, int maxMarks, PageWords& words)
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
        const int h = measured(measure.textHeight(line));
        const int w = measured(measure.textWidth(trimBlanks(line)));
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
            // A page holds at most the story's marks: further words are cut.
            if (static_cast<long>(words.size()) >= maxMarks)
                continue;
            PageWord& laid = words.emplace_back();
            laid.text = word;
            laid.left = static_cast<int>(x);
            laid.width = measured(measure.textWidth(word));
            laid.top = static_cast<int>(top);
            laid.height = h;
            laid.inkLeft = static_cast<int>(x);
            x = x + laid.width - adj;

            std::string s = word;
            long inkLeft = laid.inkLeft;
            while (!s.empty() && !isLetterOrDigit(s.front())) {
                inkLeft += measured(measure.textWidth(s.substr(0, 1)));
                s.erase(0, 1);
            }
            if (s.empty()) {
                laid.inkLeft = laid.left;
                laid.inkWidth = measured(measure.textWidth(trimBlanks(word)));
                continue;
            }
            laid.inkLeft = measured(static_cast<double>(inkLeft));
            while (!s.empty() && !isLetterOrDigit(s.back()))
                s.pop_back();
            laid.inkWidth = measured(measure.textWidth(s));
        }
        top += h;
    }
    return true;
}

} // namespace

bool isLetterOrDigit(char c)
{
    const char u = upperChar(c);
    return (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

bool LayoutWords(const std::vector<LineLabel>& labels, TextMeasure& measure, int maxMarks,
                 PageWords& words)
{
    bool result = true;
    words.clear();
    for (const LineLabel& label : labels) {
        if (!LayoutLineWords(label, measure, maxMarks, words))
            result = false;
    }
    return result;
}

void LayoutPage(const std::vector<LineLabel>& labels, TextMeasure& measure, int maxMarks,
                PageWords& words)
{
    // Every false pass made the font at least 2 points smaller, so this ends.
    while (!LayoutWords(labels, measure, maxMarks, words)) {
    }
}

} // namespace tandle
