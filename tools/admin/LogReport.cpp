/*
 * Turns the sessions gathered from the log and its archives into a terminal table, CSV text and an
 * HTML page with an SVG chart and a weekly table, and condenses reading-record sessions into
 * books, pages, words and first-try shares per child. Names and program titles arrive in code page
 * 1252 and become UTF-8 only as each output is built; text placed in HTML passes through
 * xmlEscaped and CSV cells through csvField. reportPeriod fixes the from and to dates that
 * weeklyReportHtml and readingRecordHtml both split into weeks starting on Monday, so the two
 * sections get the same week columns when given the same period. Both the page rows and the
 * reading summaries are ordered by case-folded name.
 */
#include "LogReport.h"

#include "core/common/Cp1252.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <map>
#include <string_view>

namespace tandle {

namespace {

// Shown in place of an empty name in the table, the page rows and the chart, so such a row still
// has a visible label.
constexpr const char* kNoName = "(no name)";

std::string shownName(const LogSession& s)
{
    return s.name.empty() ? std::string(kNoName) : cp1252ToUtf8(s.name);
}

std::string isoDate(const QDate& date)
{
    return date.toString(Qt::ISODate).toStdString();
}

std::string startText(const QTime& time)
{
    return time.toString(QStringLiteral("hh:mm")).toStdString();
}

// Pads by characters, not bytes: names are padded in code page 1252, one byte a character.
std::string padded(const std::string& cp1252, std::size_t width)
{
    std::string text = cp1252;
    // A name already as wide as width or wider is kept whole, so one long name widens its own line
    // instead of being cut.
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return cp1252ToUtf8(text);
}

std::string rightAligned(const std::string& text, std::size_t width)
{
    // Text at least width long comes back unchanged; "12" at width 7 gets five leading spaces.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string csvField(const std::string& utf8)
{
    // A spreadsheet runs a cell that starts like a formula; the apostrophe makes it text, and
    // the spreadsheet shows the cell without it.
    const std::string cell =
        !utf8.empty() && std::string_view("=+-@\t\r").find(utf8.front()) != std::string_view::npos
            ? "'" + utf8
            : utf8;
    // Quoting is needed only for a comma, a double quote or a line break; inside quotes each quote
    // is doubled, so He said "hi" becomes "He said ""hi""". The apostrophe is added first, so it
    // ends up inside the quotes.
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string xmlEscaped(const std::string& utf8)
{
    std::string text;
    // Works byte by byte; the bytes of a multibyte UTF-8 character never equal these ASCII signs,
    // so they pass through unchanged.
    for (char c : utf8) {
        switch (c) {
        case '&':
            text += "&amp;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '"':
            text += "&quot;";
            break;
        case '\'':
            text += "&#39;";
            break;
        default:
            text += c;
        }
    }
    return text;
}

std::string longDate(const QDate& date)
{
    // The C locale gives English day and month names whatever the system locale is, matching the
    // page's lang attribute.
    return QLocale::c().toString(date, QStringLiteral("dddd d MMMM yyyy")).toStdString();
}

std::string shortDate(const QDate& date)
{
    return QLocale::c().toString(date, QStringLiteral("d MMM")).toStdString();
}

std::string plural(long long n, const char* one, const char* many)
{
    // Only exactly 1 takes the singular, so 0 reads "0 sessions".
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string hoursText(long long minutes)
{
    // Under an hour adds nothing; 135 minutes adds " (2 h 15 min)".
    if (minutes < 60)
        return {};
    return " (" + std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min)";
}

QDate mondayOf(const QDate& date)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Sunday steps back 6 days and a Monday
    // stays put.
    return date.addDays(1 - date.dayOfWeek());
}

// Sessions and minutes added up for one child or the class over one week or the whole period.
struct Tally
{
    long long sessions = 0;
    long long minutes = 0;
    void add(const LogSession& s)
    {
        ++sessions;
        minutes += s.minutes;
    }
};

std::string tallyText(const Tally& t)
{
    // Printed as sessions then minutes, for example "3 / 45", in the chart and in the table cells.
    return std::to_string(t.sessions) + " / " + std::to_string(t.minutes);
}

// weeks is indexed like the week list in weeklyReportHtml; total also counts sessions that fall in
// no listed week.
struct ChildRow
{
    std::string name; // UTF-8
    std::vector<Tally> weeks;
    Tally total;
};

} // namespace

// Lays out one line per session in the given order, then one line per idle child with 0 minutes
// and no date, start or program, then a summary line. The child count adds the distinct session
// names and the idle names; logRead lists as idle only names without sessions, so the two never
// overlap.
std::string sessionTable(const std::vector<LogSession>& sessions,
                         const std::vector<std::string>& idle)
{
    // The width starts at 4 for the "Name" header and is measured in code page 1252 bytes, the
    // same unit padded uses.
    std::size_t nameWidth = 4;
    for (const LogSession& s : sessions)
        nameWidth =
            std::max(nameWidth, s.name.empty() ? std::string(kNoName).size() : s.name.size());
    for (const std::string& name : idle)
        nameWidth = std::max(nameWidth, name.size());
    std::string table = padded("Name", nameWidth) + "  Date        Start  Minutes  Program\n";
    long long minutes = 0;
    std::map<std::string, int> children;
    for (const LogSession& s : sessions) {
        table += padded(s.name.empty() ? std::string(kNoName) : s.name, nameWidth) + "  " +
                 isoDate(s.date) + "  " + startText(s.start) + "  " +
                 rightAligned(std::to_string(s.minutes), 7) + "  " + cp1252ToUtf8(s.program) + "\n";
        minutes += s.minutes;
        ++children[s.name];
    }
    for (const std::string& name : idle)
        table += padded(name, nameWidth) + "  " + std::string(10 + 2 + 5, ' ') + "  " +
                 rightAligned("0", 7) + "\n";
    table += plural(static_cast<long long>(sessions.size()), "session", "sessions") + ", " +
             plural(minutes, "minute", "minutes") + hoursText(minutes) + ", " +
             plural(static_cast<long long>(children.size() + idle.size()), "child", "children");
    if (!idle.empty())
        table += " (" + std::to_string(idle.size()) + " with no sessions)";
    return table + "\n";
}

std::string sessionCsv(const std::vector<LogSession>& sessions,
                       const std::vector<std::string>& idle)
{
    // CRLF line ends throughout, as the CSV format asks. Idle children get empty Date, Start and
    // Program fields and 0 minutes.
    std::string csv = "Name,Date,Start,Minutes,Program\r\n";
    for (const LogSession& s : sessions) {
        csv += csvField(cp1252ToUtf8(s.name)) + "," + isoDate(s.date) + "," + startText(s.start) +
               "," + std::to_string(s.minutes) + "," + csvField(cp1252ToUtf8(s.program)) + "\r\n";
    }
    for (const std::string& name : idle)
        csv += csvField(cp1252ToUtf8(name)) + ",,,0,\r\n";
    return csv;
}

ReportPeriod reportPeriod(const std::vector<LogSession>& sessions, const QDate& since,
                          const QDate& until)
{
    // The earliest and latest session dates, each then replaced on its own by --since or --until
    // when given. With no sessions and neither option both stay invalid, which the page shows as
    // no sessions.
    ReportPeriod period;
    for (const LogSession& s : sessions) {
        if (!period.from.isValid() || s.date < period.from)
            period.from = s.date;
        if (!period.to.isValid() || s.date > period.to)
            period.to = s.date;
    }
    if (since.isValid())
        period.from = since;
    if (until.isValid())
        period.to = until;
    return period;
}

std::string weeklyReportHtml(const std::vector<LogSession>& sessions,
                             const std::vector<std::string>& idle, const ReportPeriod& period,
                             const std::vector<std::string>& notes, const std::string& source,
                             const std::string& section)
{
    // The weeks, Monday to Sunday, that the period touches.
    std::vector<QDate> weeks;
    // An invalid or reversed period leaves weeks empty, which both the summary and the chart below
    // check before drawing anything.
    if (period.from.isValid() && period.to.isValid() && period.from <= period.to) {
        for (QDate monday = mondayOf(period.from); monday <= period.to; monday = monday.addDays(7))
            weeks.push_back(monday);
    }
    auto weekIndex = [&](const QDate& date) -> std::size_t {
        // A date before the first Monday gives a negative day count that turns into a huge size_t,
        // and a date after the period gives an index past the end; the range check below leaves
        // both out of the week cells while they still count in the totals.
        return weeks.empty() ? 0 : std::size_t(weeks.front().daysTo(mondayOf(date)) / 7);
    };

    std::map<QString, ChildRow> rows; // sorted by name, ignoring case
    auto rowOf = [&](const std::string& name) -> ChildRow& {
        // The key is the case-folded name, a NUL, then the name itself, so "anna" and "Anna" sort
        // next to each other yet stay separate rows.
        ChildRow& row = rows[QString::fromStdString(name).toCaseFolded() + QChar(0) +
                             QString::fromStdString(name)];
        // An empty name marks a row made by this access; callers never pass an empty name, thanks
        // to kNoName, so this setup runs once per row.
        if (row.name.empty()) {
            row.name = name;
            row.weeks.resize(weeks.size());
        }
        return row;
    };
    // Idle children get rows first, so they appear with zero cells among the others in name order.
    for (const std::string& name : idle)
        rowOf(name.empty() ? std::string(kNoName) : cp1252ToUtf8(name));
    ChildRow classRow{"Class total", std::vector<Tally>(weeks.size()), {}};
    for (const LogSession& s : sessions) {
        ChildRow& row = rowOf(shownName(s));
        const std::size_t w = weekIndex(s.date);
        if (w < weeks.size()) {
            row.weeks[w].add(s);
            classRow.weeks[w].add(s);
        }
        row.total.add(s);
        classRow.total.add(s);
    }

    std::string page;
    page += "<!DOCTYPE html>\n<html lang=\"en\" xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
            "<meta charset=\"utf-8\"/>\n<title>Reading sessions</title>\n<style>\n"
            "body { font-family: Arial, Helvetica, sans-serif; margin: 2em; color: #222; }\n"
            "h1 { font-size: 1.6em; margin-bottom: 0.2em; }\n"
            "p.period { font-size: 1.15em; margin-top: 0; }\n"
            "p.note { color: #8a4b00; }\n"
            ".scroll { overflow-x: auto; }\n"
            "table { border-collapse: collapse; margin-top: 1em; }\n"
            "th, td { border: 1px solid #bbb; padding: 0.25em 0.6em; text-align: right; "
            "white-space: nowrap; }\n"
            "th.name, td.name { text-align: left; }\n"
            "thead th { background: #e8eef7; }\n"
            "tfoot td { font-weight: bold; background: #fdf0e2; }\n"
            "tbody tr:nth-child(even) { background: #f6f6f6; }\n"
            "svg text { font-family: Arial, Helvetica, sans-serif; }\n"
            "@media print { .scroll { overflow: visible; } }\n"
            "</style>\n</head>\n<body>\n";
    page += "<h1>Reading sessions</h1>\n";
    // With sessions filtered by --since and --until but none left, weeks is still non-empty and
    // the page shows the period with zero counts; only an empty period gives this sentence.
    if (weeks.empty()) {
        page += "<p class=\"period\">No sessions in this period.</p>\n";
    } else {
        page += "<p class=\"period\">From <b>" + longDate(period.from) + "</b> to <b>" +
                longDate(period.to) + "</b> (" +
                plural(static_cast<long long>(weeks.size()), "week", "weeks") + ").</p>\n";
        page += "<p>" + plural(static_cast<long long>(rows.size()), "child", "children") +
                ". Class total: <b>" + plural(classRow.total.sessions, "session", "sessions") +
                ", " + plural(classRow.total.minutes, "minute", "minutes") +
                hoursText(classRow.total.minutes) + "</b>.</p>\n";
    }
    for (const std::string& note : notes)
        page += "<p class=\"note\">" + xmlEscaped(note) + "</p>\n";

    if (!weeks.empty()) {
        // The chart: a row of weekly bars per child, all on one scale, then the class total on
        // its own scale. Under each bar: sessions / minutes.
        constexpr int nameWidth = 180, cell = 64, barHeight = 26, rowHeight = 48, top = 34;
        constexpr int totalWidth = 110;
        const int width = nameWidth + int(weeks.size()) * cell + totalWidth;
        // One row per child plus the class total row, and a small bottom margin.
        const int height = top + int(rows.size() + 1) * rowHeight + 8;
        // Both maxima start at 1 so scaling never divides by zero when every week is empty.
        long long childMax = 1, classMax = 1;
        for (const auto& entry : rows) {
            for (const Tally& t : entry.second.weeks)
                childMax = std::max(childMax, t.minutes);
        }
        for (const Tally& t : classRow.weeks)
            classMax = std::max(classMax, t.minutes);

        page += "<h2>Minutes per week</h2>\n<p>Each bar is the minutes a child read in the "
                "week starting on the Monday above it; under it, sessions / minutes. The last "
                "row is the whole class, on its own scale.</p>\n";
        page += "<div class=\"scroll\"><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                std::to_string(width) + "\" height=\"" + std::to_string(height) +
                "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
                "\" role=\"img\" aria-label=\"Minutes per week for each child\">\n";
        for (std::size_t w = 0; w < weeks.size(); ++w) {
            page += "<text x=\"" + std::to_string(nameWidth + int(w) * cell + cell / 2) +
                    "\" y=\"20\" font-size=\"12\" text-anchor=\"middle\" fill=\"#555\">" +
                    shortDate(weeks[w]) + "</text>\n";
        }
        page += "<text x=\"" + std::to_string(nameWidth + int(weeks.size()) * cell + 10) +
                "\" y=\"20\" font-size=\"12\" fill=\"#555\">Total</text>\n";

        auto drawRow = [&](const ChildRow& row, int y, long long scale, const char* colour,
                           bool shaded) {
            if (shaded)
                page += "<rect x=\"0\" y=\"" + std::to_string(y) + "\" width=\"" +
                        std::to_string(width) + "\" height=\"" + std::to_string(rowHeight) +
                        "\" fill=\"#f3f3f3\"/>\n";
            // The name sits level with the bar baseline, in the left column.
            page += "<text x=\"6\" y=\"" + std::to_string(y + barHeight + 2) +
                    "\" font-size=\"15\">" + xmlEscaped(row.name) + "</text>\n";
            for (std::size_t w = 0; w < row.weeks.size(); ++w) {
                const Tally& t = row.weeks[w];
                const int x = nameWidth + int(w) * cell;
                // Bar height is minutes in proportion to the row's scale: 30 minutes on a
                // 120-minute scale gives 30*26/120 = 6 pixels. Any non-zero week gets at least 2
                // pixels so it stays visible; a zero week draws no bar.
                const int h = t.minutes > 0 ? std::max(2, int(t.minutes * barHeight / scale)) : 0;
                // The baseline is drawn for every week, even an empty one, and the bar rectangle
                // grows upward from it.
                page += "<line x1=\"" + std::to_string(x + 8) + "\" y1=\"" +
                        std::to_string(y + 6 + barHeight) + "\" x2=\"" +
                        std::to_string(x + cell - 8) + "\" y2=\"" +
                        std::to_string(y + 6 + barHeight) + "\" stroke=\"#999\"/>\n";
                if (h > 0)
                    page += "<rect x=\"" + std::to_string(x + 14) + "\" y=\"" +
                            std::to_string(y + 6 + barHeight - h) + "\" width=\"" +
                            std::to_string(cell - 28) + "\" height=\"" + std::to_string(h) +
                            "\" fill=\"" + colour + "\"><title>" + xmlEscaped(row.name) +
                            ", week of " + shortDate(weeks[w]) + ": " +
                            plural(t.sessions, "session", "sessions") + ", " +
                            plural(t.minutes, "minute", "minutes") + "</title></rect>\n";
                // Zero-session labels are greyed so weeks without reading stand out less than
                // weeks with it.
                page += "<text x=\"" + std::to_string(x + cell / 2) + "\" y=\"" +
                        std::to_string(y + barHeight + 19) + "\" font-size=\"11\"" +
                        (t.sessions == 0 ? " fill=\"#999\"" : "") + " text-anchor=\"middle\">" +
                        tallyText(t) + "</text>\n";
            }
            // The row's whole-period tally goes in the column right of the last week.
            page += "<text x=\"" + std::to_string(nameWidth + int(row.weeks.size()) * cell + 10) +
                    "\" y=\"" + std::to_string(y + barHeight + 2) +
                    "\" font-size=\"13\" font-weight=\"bold\">" + tallyText(row.total) +
                    "</text>\n";
        };
        int y = top;
        bool shaded = false;
        // Child rows alternate plain and shaded, starting plain, in the same name order as the
        // table below.
        for (const auto& entry : rows) {
            drawRow(entry.second, y, childMax, "#3f78c0", shaded);
            shaded = !shaded;
            y += rowHeight;
        }
        page += "<line x1=\"0\" y1=\"" + std::to_string(y) + "\" x2=\"" + std::to_string(width) +
                "\" y2=\"" + std::to_string(y) + "\" stroke=\"#666\"/>\n";
        // The class row uses classMax, so its bars are not drawn against the largest single
        // child's week.
        drawRow(classRow, y, classMax, "#e0862a", false);
        page += "</svg></div>\n";

        page += "<h2>Sessions / minutes per week</h2>\n<div class=\"scroll\"><table>\n<thead><tr>"
                "<th class=\"name\">Child</th>";
        for (const QDate& monday : weeks)
            page += "<th>" + shortDate(monday) + "</th>";
        page += "<th>Total</th></tr></thead>\n<tbody>\n";
        for (const auto& entry : rows) {
            const ChildRow& row = entry.second;
            page += "<tr><td class=\"name\">" + xmlEscaped(row.name) + "</td>";
            for (const Tally& t : row.weeks)
                page += "<td>" + tallyText(t) + "</td>";
            page += "<td><b>" + tallyText(row.total) + "</b></td></tr>\n";
        }
        page += "</tbody>\n<tfoot><tr><td class=\"name\">Class total</td>";
        for (const Tally& t : classRow.weeks)
            page += "<td>" + tallyText(t) + "</td>";
        page += "<td>" + tallyText(classRow.total) + "</td></tr></tfoot>\n</table></div>\n";
    }
    // section is inserted as ready-made HTML, without escaping; logRead passes readingRecordHtml's
    // output or an empty string.
    page += section;
    page += "<p style=\"color:#777; font-size: 0.85em; margin-top: 2em\">Made by tandle-admin "
            "from " +
            xmlEscaped(source) + ".</p>\n</body>\n</html>\n";
    return page;
}

namespace {

// How many of a child's most-heard words the HTML shows; wordsList shows them all.
constexpr std::size_t kWordsToPractise = 10;

// Pages as ranges: "1-4, 7".
std::string pageRanges(const std::set<int>& pages)
{
    std::string text;
    // The set is in ascending order, so each run of consecutive pages is found in one pass: {1, 2,
    // 3, 4, 7} gives a range for 1 to 4, then 7.
    for (auto it = pages.begin(); it != pages.end();) {
        const int first = *it;
        int last = first;
        for (++it; it != pages.end() && *it == last + 1; ++it)
            last = *it;
        text += (text.empty() ? "" : ", ") + std::to_string(first) +
                (last > first ? "\xE2\x80\x93" + std::to_string(last) : std::string());
    }
    return text;
}

// Takes words in the order already stored, which summariseReading sorts by count, highest first,
// and stops after most entries.
std::string wordsText(const ReadingSummary& child, std::size_t most)
{
    std::string text;
    for (std::size_t i = 0; i < child.words.size() && i < most; ++i)
        text += (i ? ", " : "") + cp1252ToUtf8(child.words[i].first) + " (" +
                std::to_string(child.words[i].second) + ")";
    return text;
}

} // namespace

// Groups the sessions by child under the same case-folded key as the page rows, so the summaries
// come out in name order. Pages are kept per book as sets, so a page read twice counts once; word
// counts are summed over every session before being sorted.
std::vector<ReadingSummary> summariseReading(const std::vector<RecordedSession>& sessions)
{
    std::map<QString, ReadingSummary> children;
    std::map<QString, std::map<std::string, int>> heard;
    for (const RecordedSession& s : sessions) {
        const QString utf8 = QString::fromStdString(cp1252ToUtf8(s.name));
        const QString key = utf8.toCaseFolded() + QChar(0) + utf8;
        ReadingSummary& child = children[key];
        child.name = s.name;
        for (const auto& [book, page] : s.pages)
            child.pages[book].insert(page);
        for (const auto& [word, times] : s.wordsHeard)
            heard[key][word] += times;
        // The week is the Monday of the session date; pair.first counts questions right at the
        // first try and pair.second all questions. A session without questions still makes an
        // entry for its week, at 0 of 0.
        std::pair<int, int>& week = child.firstTry[mondayOf(s.date)];
        for (const ReadingQuestion& q : s.questions) {
            week.first += q.firstTry ? 1 : 0;
            ++week.second;
        }
    }
    std::vector<ReadingSummary> list;
    for (auto& [key, child] : children) {
        for (const auto& word : heard[key])
            child.words.push_back(word);
        // Highest count first; stable_sort keeps words with equal counts in the map's byte order
        // of the words.
        std::stable_sort(child.words.begin(), child.words.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        list.push_back(std::move(child));
    }
    return list;
}

std::string wordsList(const std::vector<ReadingSummary>& children)
{
    // Width is in code page 1252 bytes with a minimum of 4, as in sessionTable.
    std::size_t width = 4;
    for (const ReadingSummary& child : children)
        width = std::max(width, child.name.size());
    std::string text;
    for (const ReadingSummary& child : children) {
        // Passing words.size() shows every word, unlike the page's limit.
        const std::string words = wordsText(child, child.words.size());
        text += padded(child.name, width) + "  " +
                (words.empty() ? "(no words asked for)" : words) + "\n";
    }
    return text;
}

std::string readingRecordHtml(const std::vector<ReadingSummary>& children,
                              const ReportPeriod& period)
{
    std::vector<QDate> weeks;
    if (period.from.isValid() && period.to.isValid() && period.from <= period.to) {
        for (QDate monday = mondayOf(period.from); monday <= period.to; monday = monday.addDays(7))
            weeks.push_back(monday);
    }
    std::string page = "<h2>Reading record</h2>\n<p>Books and pages read, the words each child "
                       "clicked to hear most often (words to practise, with how often), and the "
                       "share of rhyme questions answered right at the first try in each "
                       "week.</p>\n";
    // The heading and explanation stay even when empty, so the report always shows the
    // reading-record part once logRead has a record to pass.
    if (children.empty())
        return page + "<p>No sessions in the reading record for this period.</p>\n";
    page += "<div class=\"scroll\"><table>\n<thead><tr><th class=\"name\">Child</th>"
            "<th class=\"name\">Books and pages</th><th class=\"name\">Words to practise</th>";
    for (const QDate& monday : weeks)
        page += "<th>" + shortDate(monday) + "</th>";
    page += "</tr></thead>\n<tbody>\n";
    for (const ReadingSummary& child : children) {
        std::string books;
        for (const auto& [book, pages] : child.pages)
            books += (books.empty() ? "" : "<br/>") + xmlEscaped(cp1252ToUtf8(book)) + ": " +
                     plural(static_cast<long long>(pages.size()), "page", "pages") + " (" +
                     pageRanges(pages) + ")";
        page += "<tr><td class=\"name\">" + xmlEscaped(cp1252ToUtf8(child.name)) +
                "</td><td class=\"name\">" + books + "</td><td class=\"name\">" +
                xmlEscaped(wordsText(child, kWordsToPractise)) + "</td>";
        for (const QDate& monday : weeks) {
            const auto it = child.firstTry.find(monday);
            // A week with no entry, or with an entry but no questions, reads "0 questions" instead
            // of dividing by zero.
            if (it == child.firstTry.end() || it->second.second == 0)
                page += "<td>0 questions</td>";
            else
                page += "<td>" + std::to_string(it->second.first * 100 / it->second.second) +
                        "% (" + std::to_string(it->second.first) + " of " +
                        std::to_string(it->second.second) + ")</td>";
        }
        page += "</tr>\n";
    }
    return page + "</tbody>\n</table></div>\n";
}

} // namespace tandle
