#pragma once

// Reading the tracking log "LOG.QO" back: the sessions its text records, what is wrong with
// its record, and the two changes a teacher needs (dropping old entries, mending the length).
// The program itself only adds entries (TrackingLog.h); this is for the tools around it.
//
// Reading is lenient: lines may end in CR LF or a lone LF, blanks may vary, month names and
// am/pm may be in any case. A line inside a section that is neither an entry nor empty is
// returned with its line number, never dropped silently. Text is code page 1252 throughout.

#include <QDate>
#include <QTime>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tandle {

// The longest text a record can hold: the file's 32767 bytes less the two length bytes.
inline constexpr std::size_t kLargestLogText = 32765;

struct LogSession
{
    std::string name; // the section's name; empty for an entry under no heading
    QDate date;       // the day the session started, also when it crossed midnight
    QTime start;
    int minutes = 0;
    std::string program; // the name on the entry's second line, empty when it has none
    int line = 0;        // 1-based line of the entry's first line
};

struct LogSection
{
    std::string name;
    int line = 0;       // 1-based line of its "=====" line, or of its heading when it has none
    bool headed = true; // false: a "=====" line with no "Log for" line after it
    int sessionCount = 0;
};

// A line that is not what its place in the log calls for.
struct LogLineNote
{
    int line = 0;
    std::string text; // the line as it stands, without its line end
    std::string reason;
};

struct LogBook
{
    std::vector<LogSection> sections;
    std::vector<LogSession> sessions;  // in file order
    std::vector<LogLineNote> unread;   // lines in a section that are not entries
    std::vector<LogLineNote> unheaded; // entries before the first section or in a headless one
};

LogBook readLogBook(std::string_view text);

// The same text without the entries that started before the day, and without the sections left
// with no entries by that; every other line stays exactly as it was, line ends included.
struct LogTrim
{
    std::string text;
    // The entries taken out, as a log text of their own: each under its section's separator and
    // heading, entries under no heading first. Read with readLogBook it gives the removed
    // sessions, names included.
    std::string removedText;
    int removedSessions = 0;
    int removedSections = 0;
};
LogTrim trimLogBefore(std::string_view text, const QDate& before);

// What is wrong with a log file's bytes, read as the program and a text editor see them.
enum class LogFault {
    Empty,          // fewer than the two length bytes
    NoLength,       // the file starts with text: the length bytes are missing
    LengthMismatch, // the length bytes do not give the text's length
    TooLong,        // the text does not fit a record of 32767 bytes
    TrailingZeros,  // zero bytes after the text (padding)
    NotText,        // a control byte or one code page 1252 leaves undefined
    Unheaded,       // an entry under no "Log for" heading
    NoFinalLineEnd, // the text does not end its last line
    Utf8Text,       // a line saved as UTF-8 by a text editor ("ZoÃ«" for "Zoë")
};

// Faults that stop the program adding entries, or make it lose or garble text when it does;
// the others are worth knowing but harm nothing.
bool isLogDamage(LogFault fault);

struct LogFinding
{
    LogFault fault = LogFault::Empty;
    int line = 0;       // 1-based line of the text, 0 for the file as a whole
    std::string detail; // code page 1252
    bool repairable = false;
};

struct LogInspection
{
    std::string text; // the text as leniently read: every byte after the length bytes
    std::vector<LogFinding> findings;

    // The program can add to the log without losing anything.
    bool sound() const { return findings.empty(); }
};

LogInspection inspectLogFile(std::string_view bytes);

// The file's bytes with every repairable fault fixed: the length from the text, a final line
// end, the zero padding gone, lines saved as UTF-8 back in code page 1252 where every letter
// fits. Faults that cannot be fixed are left as they are.
struct LogRepair
{
    std::string bytes;
    std::vector<std::string> changes;  // what was changed, one sentence each (code page 1252)
    std::vector<LogFinding> remaining; // what could not be fixed
};
LogRepair repairLogFile(std::string_view bytes);

} // namespace tandle
