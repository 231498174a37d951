/*
 * Reads the text of the tracking log into its sections and the sessions under them, and checks and
 * mends the log file itself, whose text follows a signed 16-bit little-endian length. layOut is
 * the one parser: beside the LogBook it keeps each line's byte range and where each session and
 * section lies. readLogBook returns just the book, while trimLogBefore uses those places to cut
 * whole lines out of the original bytes. inspectLogFile strips the length bytes and any zero
 * padding, then reports faults. repairLogFile runs the inspection again and rebuilds the file from
 * the cleaned text.
 */
#include "core/session/LogBook.h"

#include "core/common/Cp1252.h"
#include "core/settings/RecordFile.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>

namespace tandle {

namespace {

constexpr std::string_view kSeparator = "=====";
constexpr std::string_view kHeadingStart = "Log for ";

// One line of the text as byte offsets into it, so that trimming can copy lines out unchanged,
// line ends included.
struct Line
{
    std::size_t begin = 0;
    std::size_t end = 0;   // after its line end
    std::string_view text; // without its line end and trailing blanks
};

// Only '\n' ends a line, so a lone '\r' stays inside one. A last line without a line end runs to
// the end of the text, and empty text gives no lines. Trimming lets a separator followed by spaces
// and "\r" still compare equal.
std::vector<Line> splitLines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t newline = text.find('\n', at);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        std::string_view content = text.substr(at, end - at);
        while (!content.empty() &&
               (content.back() == '\n' || content.back() == '\r' || content.back() == ' '))
            content.remove_suffix(1);
        lines.push_back({at, end, content});
        at = end;
    }
    return lines;
}

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// Latin-1 keeps one character per byte, so the patterns see the code page 1252 bytes as they
// are; everything they match is ASCII.
QString patternText(std::string_view line)
{
    return QString::fromLatin1(line.data(), qsizetype(line.size()));
}

// Captures the hour, minute, a or p, day, month name, four-digit year and session minutes. The
// dots in a.m. or p.m., the comma after it and the dot after the year are optional, and nothing
// after "min" is looked at.
const QRegularExpression& firstLinePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,2})\s*:\s*(\d{2})\s*([ap])\.?\s*m\.?\s*,?\s*(\d{1,2})\s+)"
                       R"(([a-z]+)\.?\s+(\d{4})\s*\.?\s*session\s+time\s*:\s*(\d+)\s*min)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// A line starting with blanks, then the program's name (blanks inside it allowed, none at either
// end), then its minutes and "min" or "mins" at the very end. The end match works because the
// line's trailing blanks are already cut.
const QRegularExpression& secondLinePattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s+(\S(?:.*\S)?)\s+(\d+)\s*mins?$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Only the time of day that opens every entry, so a line that starts like an entry but fails the
// full pattern can be told apart from text that is no entry at all.
const QRegularExpression& anyEntryStart()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*\d{1,2}\s*:\s*\d{2}\s*[ap]\.?\s*m)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// January to December from a full name or its first three letters, in any case.
int monthNumber(const QString& name)
{
    static const std::array<const char*, 12> months = {
        "january", "february", "march",     "april",   "may",      "june",
        "july",    "august",   "september", "october", "november", "december"};
    const QString lower = name.toLower();
    for (std::size_t i = 0; i < months.size(); ++i) {
        const QString full = QString::fromLatin1(months[i]);
        // Only an exact three-letter prefix counts: "Sept" or "Ja" give 0, which readFirstLine
        // reports as no such month.
        if (lower == full || (lower.size() == 3 && full.startsWith(lower)))
            return int(i) + 1;
    }
    return 0;
}

struct EntryStart
{
    QDate date;
    QTime start;
    int minutes = 0;
};

// An entry's first line, or the reason it is not one.
std::optional<EntryStart> readFirstLine(std::string_view line, std::string& reason)
{
    const QRegularExpressionMatch m = firstLinePattern().match(patternText(line));
    if (!m.hasMatch()) {
        reason = anyEntryStart().match(patternText(line)).hasMatch()
                     ? "the date or session time cannot be read"
                     : "not an entry";
        return std::nullopt;
    }
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const bool pm = m.captured(3).toLower() == QLatin1String("p");
    const int day = m.captured(4).toInt();
    const int month = monthNumber(m.captured(5));
    const int year = m.captured(6).toInt();
    // Checked before the month and date, so an hour of 13 or 0 is refused even on a real date; the
    // pattern itself lets the hour be anything from 0 to 99.
    if (hour < 1 || hour > 12 || minute > 59) {
        reason = "no such time of day";
        return std::nullopt;
    }
    if (month == 0) {
        reason = "no such month";
        return std::nullopt;
    }
    // QDate refuses day 0 and any day the month does not have, such as 30 February.
    const QDate date(year, month, day);
    if (!date.isValid()) {
        reason = "no such date";
        return std::nullopt;
    }
    // 12 a.m. becomes 0, 12 p.m. stays 12 and 1 p.m. becomes 13.
    hour = hour % 12 + (pm ? 12 : 0);
    bool fits = false;
    // The minutes pattern has no digit limit, so a number beyond int's range sets fits to false
    // instead of wrapping round.
    const int minutes = m.captured(7).toInt(&fits);
    if (!fits) {
        reason = "the session time is too large";
        return std::nullopt;
    }
    return EntryStart{date, QTime(hour, minute), minutes};
}

// Where each part of the log lies, as line indexes, for reading and for trimming.
struct SessionPlace
{
    std::size_t first = 0;
    std::size_t last = 0; // inclusive: the second line and the empty line after, when there
};

// A section runs from its separator, or from a heading that stands alone, up to the next section's
// first line or the end of the text. Its blank lines and notes go with it.
struct SectionPlace
{
    std::size_t first = 0;
    std::size_t end = 0;               // exclusive
    std::vector<std::size_t> sessions; // indexes into LogBook::sessions
    // Set when a line in the section could not be read. Trimming then keeps the section so that
    // the line is not lost.
    bool hasUnread = false;
};

// sectionPlaces runs parallel to book.sections and sessionPlaces to book.sessions: each pair is
// pushed together, so index k in one is index k in the other.
struct Layout
{
    LogBook book;
    std::vector<Line> lines;
    std::vector<SessionPlace> sessionPlaces;
    std::vector<SectionPlace> sectionPlaces;
};

Layout layOut(std::string_view text)
{
    Layout layout;
    layout.lines = splitLines(text);
    const std::vector<Line>& lines = layout.lines;
    LogBook& book = layout.book;

    // Closes the previous section at this line and opens a new one. The new section runs to the
    // end of the text until another starts, and its line number is 1-based.
    auto startSection = [&](std::size_t index, std::string name, bool headed) {
        if (!layout.sectionPlaces.empty())
            layout.sectionPlaces.back().end = index;
        book.sections.push_back({std::move(name), int(index) + 1, headed, 0});
        layout.sectionPlaces.push_back({index, lines.size(), {}, false});
    };

    std::size_t i = 0;
    while (i < lines.size()) {
        const std::string_view line = lines[i].text;
        const int number = int(i) + 1;
        // The separator must stand alone with nothing before it. A heading after it names the
        // section; a separator without one opens an unnamed, unheaded section.
        if (line == kSeparator) {
            // The heading follows its separator; blank lines between are tolerated.
            std::size_t next = i + 1;
            while (next < lines.size() && lines[next].text.empty())
                ++next;
            if (next < lines.size() && startsWith(lines[next].text, kHeadingStart)) {
                startSection(i, std::string(lines[next].text.substr(kHeadingStart.size())), true);
                i = next + 1;
            } else {
                startSection(i, {}, false);
                ++i;
            }
            continue;
        }
        // A heading with no separator above it still opens a named, headed section, which starts
        // at the heading itself.
        if (startsWith(line, kHeadingStart)) {
            startSection(i, std::string(line.substr(kHeadingStart.size())), true);
            ++i;
            continue;
        }
        if (line.empty()) {
            ++i;
            continue;
        }
        const bool inSection = !book.sections.empty();
        std::string reason;
        const auto entry = readFirstLine(line, reason);
        // Whatever stands before the first section is the teacher's own; only entries there are
        // out of place.
        if (!inSection && !entry) {
            ++i;
            continue;
        }
        // Inside a section, an unreadable line is kept as unread and marks its section. It gets a
        // sharper reason when it looks like a second line whose first line is missing.
        if (!entry) {
            if (secondLinePattern().match(patternText(line)).hasMatch())
                reason = "a second line without its first";
            book.unread.push_back({number, std::string(line), reason});
            layout.sectionPlaces.back().hasUnread = true;
            ++i;
            continue;
        }
        // An entry before any section, or in a section without a heading, is still read as a
        // session and is also noted as out of place. Before the first section its section name is
        // empty. Only sessions that belong to a section are counted in it.
        LogSection* section = inSection ? &book.sections.back() : nullptr;
        if (!section)
            book.unheaded.push_back(
                {number, std::string(line), "an entry before the first section"});
        else if (!section->headed)
            book.unheaded.push_back(
                {number, std::string(line), "an entry in a section without a \"Log for\" heading"});
        LogSession session{section ? section->name : std::string(),
                           entry->date,
                           entry->start,
                           entry->minutes,
                           {},
                           number};
        SessionPlace place{i, i};
        // The program line is optional. Without it the session is its first line alone and the
        // program name stays empty.
        if (i + 1 < lines.size()) {
            const QRegularExpressionMatch m =
                secondLinePattern().match(patternText(lines[i + 1].text));
            if (m.hasMatch()) {
                session.program = m.captured(1).toLatin1().toStdString();
                place.last = i + 1;
            }
        }
        // One blank line after the entry belongs to it, so removing the session does not leave a
        // double gap.
        if (place.last + 1 < lines.size() && lines[place.last + 1].text.empty())
            ++place.last;
        if (section) {
            ++section->sessionCount;
            layout.sectionPlaces.back().sessions.push_back(book.sessions.size());
        }
        book.sessions.push_back(std::move(session));
        layout.sessionPlaces.push_back(place);
        // Carries on after everything the session took, so its second line is never read again as
        // an unread line.
        i = place.last + 1;
    }
    return layout;
}

bool isTextByte(unsigned char byte)
{
    if (byte == '\r' || byte == '\n' || byte == '\t')
        return true;
    if (byte < 0x20 || byte == 0x7F)
        return false;
    // The five bytes code page 1252 leaves undefined.
    return byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D;
}

// Two upper-case hex digits after "0x"; for example, byte 7 gives "0x07".
std::string byteName(unsigned char byte)
{
    static const char* const digits = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 0xF];
}

// A line without its line end and trailing blanks, for a message.
std::string trimRightText(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.remove_suffix(1);
    return std::string(line);
}

// Leaves out CR, LF and tab, which isTextByte allows, so only visible characters and the space
// count.
bool isPrintable(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && isTextByte(byte);
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A line that a text editor saved as UTF-8: it holds at least one multi-byte sequence and no
// byte above 0x7F outside one. Code page 1252 text practically never looks like that ("Zoë" is
// the lone byte 0xEB, which UTF-8 cannot have there).
struct Utf8Line
{
    bool utf8 = false;
    std::optional<std::string> cp1252; // the line converted back, when every letter fits
    std::string missing;               // otherwise the first letter that does not, as U+XXXX
};

// Decides from the raw line, line end included. A byte-order mark on the first line counts as
// UTF-8 by itself and is dropped before converting. A lead byte outside the listed ranges, a
// sequence cut short by the line's end, or a bad continuation byte leaves utf8 false. A line of
// ASCII alone is not UTF-8 here either, since it reads the same both ways.
Utf8Line readUtf8Line(std::string_view line, bool first)
{
    Utf8Line result;
    bool multiByte = false;
    if (first && startsWith(line, kUtf8Mark)) {
        line.remove_prefix(kUtf8Mark.size());
        multiByte = true;
    }
    for (std::size_t at = 0; at < line.size();) {
        const auto lead = static_cast<unsigned char>(line[at]);
        const std::size_t length = lead < 0x80                    ? 1
                                   : lead >= 0xC2 && lead <= 0xDF ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0 || at + length > line.size())
            return result;
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(line[at + i]) & 0xC0) != 0x80)
                return result;
        }
        multiByte = multiByte || length > 1;
        at += length;
    }
    if (!multiByte)
        return result;
    result.utf8 = true;
    std::size_t bad = 0;
    // bad is the offset utf8ToCp1252 reports, counted after any mark. Up to four bytes from there
    // are decoded to name the letter; for example, code 0x101 is shown as "U+0101".
    result.cp1252 = utf8ToCp1252(line, &bad);
    if (!result.cp1252) {
        const QString letter = QString::fromUtf8(
            line.substr(bad).data(), qsizetype(std::min<std::size_t>(4, line.size() - bad)));
        const char32_t code = letter.isEmpty() ? 0 : letter.toUcs4().front();
        result.missing =
            QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper().toStdString();
    }
    return result;
}

} // namespace

// The faults in this list mark the stored log itself as damaged; TrailingZeros, NotText and
// Unheaded are not among them.
bool isLogDamage(LogFault fault)
{
    return fault == LogFault::Empty || fault == LogFault::NoLength ||
           fault == LogFault::LengthMismatch || fault == LogFault::TooLong ||
           fault == LogFault::NoFinalLineEnd || fault == LogFault::Utf8Text;
}

LogBook readLogBook(std::string_view text)
{
    return layOut(text).book;
}

// A session dated on `before` itself is kept; only earlier ones go. Kept lines are copied byte for
// byte, so their line ends and spacing stay as they were.
LogTrim trimLogBefore(std::string_view text, const QDate& before)
{
    const Layout layout = layOut(text);
    std::vector<bool> removed(layout.lines.size(), false);
    LogTrim trim;
    for (std::size_t s = 0; s < layout.book.sessions.size(); ++s) {
        if (layout.book.sessions[s].date >= before)
            continue;
        const SessionPlace& place = layout.sessionPlaces[s];
        for (std::size_t i = place.first; i <= place.last; ++i)
            removed[i] = true;
        ++trim.removedSessions;
    }
    // A section goes whole, with its separator, heading and blank lines, only when it had
    // sessions, every one of them was removed, and none of its lines was unread. A section with no
    // sessions is kept. Entries before the first section are removed without any heading lines.
    for (const SectionPlace& section : layout.sectionPlaces) {
        if (section.sessions.empty() || section.hasUnread)
            continue;
        bool emptied = true;
        // A session's first line stands for the whole session, because all its lines are marked
        // together.
        for (std::size_t s : section.sessions)
            emptied = emptied && removed[layout.sessionPlaces[s].first];
        if (!emptied)
            continue;
        for (std::size_t i = section.first; i < section.end; ++i)
            removed[i] = true;
        ++trim.removedSections;
    }
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (!removed[i])
            trim.text +=
                text.substr(layout.lines[i].begin, layout.lines[i].end - layout.lines[i].begin);
    }

    // The removed entries as a log of their own: those under no heading first, as they stood,
    // then each section's under a copy of its heading.
    auto removedEntry = [&](std::size_t s) {
        const SessionPlace& place = layout.sessionPlaces[s];
        std::string entry(
            text.substr(layout.lines[place.first].begin,
                        layout.lines[place.last].end - layout.lines[place.first].begin));
        // An entry at the end of the file without a line end gets one. An entry without its own
        // blank line also gets one, so that entries in the removed log stay apart.
        if (entry.empty() || entry.back() != '\n')
            entry += "\r\n";
        if (!layout.lines[place.last].text.empty())
            entry += "\r\n";
        return entry;
    };
    // Marks the sessions of headed sections. Sessions before the first section or in a section
    // without a heading go first in the removed log, with no heading above them.
    std::vector<bool> headed(layout.book.sessions.size(), false);
    for (std::size_t k = 0; k < layout.sectionPlaces.size(); ++k) {
        if (!layout.book.sections[k].headed)
            continue;
        for (std::size_t s : layout.sectionPlaces[k].sessions)
            headed[s] = true;
    }
    for (std::size_t s = 0; s < layout.book.sessions.size(); ++s) {
        if (!headed[s] && layout.book.sessions[s].date < before)
            trim.removedText += removedEntry(s);
    }
    for (std::size_t k = 0; k < layout.sectionPlaces.size(); ++k) {
        if (!layout.book.sections[k].headed)
            continue;
        bool first = true;
        for (std::size_t s : layout.sectionPlaces[k].sessions) {
            if (layout.book.sessions[s].date >= before)
                continue;
            // A heading is written only for a section that lost at least one session, and only
            // once.
            if (first)
                trim.removedText += std::string(kSeparator) + "\r\n" + std::string(kHeadingStart) +
                                    layout.book.sections[k].name + "\r\n\r\n";
            first = false;
            trim.removedText += removedEntry(s);
        }
    }
    return trim;
}

LogInspection inspectLogFile(std::string_view bytes)
{
    LogInspection inspection;
    auto find = [&](LogFault fault, int line, std::string detail, bool repairable) {
        inspection.findings.push_back({fault, line, std::move(detail), repairable});
    };

    // A single zero byte can be repaired as the first half of an empty log's length; any other
    // single byte cannot.
    if (bytes.size() < 2) {
        find(LogFault::Empty, 0,
             bytes.empty() ? "the file is empty; an empty log is the two length bytes 0, 0"
                           : "the file holds one byte; an empty log is the two length bytes 0, 0",
             bytes.empty() || bytes[0] == '\0');
        return inspection;
    }

    // The length is signed, so a stored value above 0x7FFF reads as negative and can never match.
    const std::int16_t length = readLe16(bytes, 0);
    std::string_view text = bytes.substr(2);
    const bool lengthRight = length >= 0 && std::size_t(length) == text.size();
    // A file saved by a text editor without its length bytes starts straight with text. Two
    // printable bytes are also the length of a text of 8192 characters or more, so a longer file
    // counts as unprefixed only when it opens with a section.
    const bool startsWithText =
        !lengthRight && isPrintable(bytes[0]) && isPrintable(bytes[1]) &&
        (startsWith(bytes, kSeparator) || startsWith(bytes, kHeadingStart) ||
         (bytes.size() < 8192 && !startsWith(text, kSeparator) &&
          !startsWith(text, kHeadingStart)));
    // A short file still has its two bytes taken as a length, even a wrong one, when a section
    // begins right after them.
    if (!lengthRight && startsWithText) {
        text = bytes;
        find(LogFault::NoLength, 0, "the file starts with text: its two length bytes are missing",
             true);
    }

    // Zeros after the text are padding; a length that counts them makes them part of the text.
    if (!lengthRight) {
        std::size_t padding = 0;
        while (padding < text.size() && text[text.size() - 1 - padding] == '\0')
            ++padding;
        if (padding > 0) {
            text.remove_suffix(padding);
            find(LogFault::TrailingZeros, 0, std::to_string(padding) + " zero bytes after the text",
                 true);
        }
    }
    inspection.text = std::string(text);

    const bool tooLong = text.size() > kLargestLogText;
    if (tooLong)
        find(LogFault::TooLong, 0,
             "the text has " + std::to_string(text.size()) + " characters; a log holds at most " +
                 std::to_string(kLargestLogText) + " (\"log trim --before DATE\" shortens it)",
             false);
    // Checked again after the padding is cut. A length of 100 before 100 text bytes and 12 zeros
    // fails lengthRight, which sees 112, but fits here, so only TrailingZeros is reported.
    const bool lengthFits = length >= 0 && std::size_t(length) == text.size();
    // A file read as unprefixed has no length to compare. A mismatch is repairable only when the
    // text is not too long, because repairLogFile leaves a file that is too long untouched.
    if (!lengthFits && !startsWithText) {
        if (length < 0)
            find(LogFault::LengthMismatch, 0,
                 "the length bytes give a negative length (" + std::to_string(length) + ")",
                 !tooLong);
        else
            find(LogFault::LengthMismatch, 0,
                 "the length bytes say " + std::to_string(length) + " characters but " +
                     std::to_string(text.size()) + " follow" +
                     (std::size_t(length) < text.size()
                          ? "; the program would drop the rest at its next entry"
                          : "; the program cannot add to it"),
                 !tooLong);
    }

    const std::vector<Line> lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view raw = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
        for (std::size_t at = 0; at < raw.size(); ++at) {
            const auto byte = static_cast<unsigned char>(raw[at]);
            // A CR is allowed only as the second-to-last byte of a line that ends in LF. A lone CR
            // anywhere, or a CR ending the last line, is not text.
            const bool lineEnd =
                (byte == '\n') || (byte == '\r' && at + 2 == raw.size() && raw.back() == '\n');
            if (!isTextByte(byte) || (byte == '\r' && !lineEnd)) {
                find(LogFault::NotText, int(i) + 1,
                     "byte " + byteName(byte) + " at column " + std::to_string(at + 1) +
                         " is not text",
                     false);
                break; // one finding per line is enough to find it
            }
        }
    }

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view raw = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
        // The first line may carry a byte-order mark, which is left out of the line quoted in the
        // message.
        const Utf8Line utf8 = readUtf8Line(raw, i == 0);
        if (!utf8.utf8)
            continue;
        std::string shown(lines[i].text);
        if (i == 0 && startsWith(shown, kUtf8Mark))
            shown.erase(0, kUtf8Mark.size());
        if (utf8.cp1252)
            find(LogFault::Utf8Text, int(i) + 1,
                 "\"" + shown + "\" was saved as UTF-8 (a text editor); it reads \"" +
                     trimRightText(*utf8.cp1252) +
                     "\" in the log's own characters, and the program would take it for other "
                     "letters",
                 true);
        else
            find(LogFault::Utf8Text, int(i) + 1,
                 "\"" + shown + "\" was saved as UTF-8 (a text editor) and holds " + utf8.missing +
                     ", a letter the log cannot store; retype the line",
                 false);
    }

    // Parsed from the cleaned text, so the line numbers in these notes match those of the byte
    // checks.
    const LogBook book = readLogBook(text);
    for (const LogLineNote& note : book.unheaded)
        find(LogFault::Unheaded, note.line, note.reason, false);
    if (!text.empty() && text.back() != '\n')
        find(LogFault::NoFinalLineEnd, int(lines.size()),
             "the last line has no line end; the next entry would be joined to it", true);
    return inspection;
}

// When nothing is repairable or the text is too long, nothing changes: the bytes come back as
// given and every finding remains. Otherwise every repairable fault is mended at once and the file
// is rebuilt as new length bytes plus the text. Findings that cannot be mended stay in remaining.
LogRepair repairLogFile(std::string_view bytes)
{
    const LogInspection inspection = inspectLogFile(bytes);
    LogRepair repair;
    const auto& findings = inspection.findings;
    const bool anyRepairable = std::any_of(findings.begin(), findings.end(),
                                           [](const LogFinding& f) { return f.repairable; });
    const bool tooLong = std::any_of(findings.begin(), findings.end(), [](const LogFinding& f) {
        return f.fault == LogFault::TooLong;
    });
    if (!anyRepairable || tooLong) {
        repair.bytes = std::string(bytes);
        repair.remaining = findings;
        return repair;
    }

    std::string text = inspection.text;
    bool lengthSaid = false;
    if (std::any_of(findings.begin(), findings.end(), [](const LogFinding& f) {
            return f.fault == LogFault::Utf8Text && f.repairable;
        })) {
        std::string converted;
        const std::vector<Line> lines = splitLines(text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view raw =
                std::string_view(text).substr(lines[i].begin, lines[i].end - lines[i].begin);
            const Utf8Line utf8 = readUtf8Line(raw, i == 0);
            // A line that is not UTF-8, or that holds a letter the log cannot store, is kept as
            // its raw bytes.
            if (!utf8.utf8 || !utf8.cp1252) {
                converted += raw;
                continue;
            }
            // The converted line carries its own line end, so the lines stay separated.
            converted += *utf8.cp1252;
            repair.changes.push_back("line " + std::to_string(i + 1) + " from UTF-8: \"" +
                                     trimRightText(*utf8.cp1252) + "\"");
        }
        text = std::move(converted);
    }
    for (const LogFinding& finding : findings) {
        if (finding.fault == LogFault::NoFinalLineEnd) {
            // The line end the rest of the text uses.
            const bool crLf =
                text.find("\r\n") != std::string::npos || text.find('\n') == std::string::npos;
            text += crLf ? "\r\n" : "\n";
            repair.changes.push_back("ended line " + std::to_string(finding.line) +
                                     ", the last, with a line end");
        }
    }
    const std::string characters = std::to_string(text.size()) + " characters";
    for (const LogFinding& finding : findings) {
        if (!finding.repairable) {
            repair.remaining.push_back(finding);
            continue;
        }
        switch (finding.fault) {
        // The text is empty here, so the two zero bytes written below make up the whole file.
        case LogFault::Empty:
            repair.changes.push_back("wrote the two length bytes of an empty log");
            lengthSaid = true;
            break;
        case LogFault::NoLength:
            repair.changes.push_back("put the two length bytes (" + characters +
                                     ") before the text");
            lengthSaid = true;
            break;
        case LogFault::LengthMismatch:
            repair.changes.push_back("set the length bytes to the text's " + characters +
                                     " (they said " + std::to_string(readLe16(bytes, 0)) + ")");
            lengthSaid = true;
            break;
        // Nothing more to do: inspection.text already lacks the zeros, and the length written
        // below leaves them out.
        case LogFault::TrailingZeros:
            repair.changes.push_back("removed the " + finding.detail);
            break;
        case LogFault::Utf8Text:
            break; // told line by line above
        default:
            break;
        }
    }
    // A text that grew or shrank, by conversion or an added line end, needs new length bytes even
    // when the old ones were right. For example, adding "\r\n" to a text of 40 characters makes
    // the length 42.
    if (!lengthSaid && text.size() != inspection.text.size())
        repair.changes.push_back("set the length bytes to the text's " + characters);
    repair.bytes = std::string(2, '\0');
    writeLe16(repair.bytes, 0, static_cast<std::int16_t>(text.size()));
    repair.bytes += text;
    return repair;
}

} // namespace tandle
