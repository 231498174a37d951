#pragma once

// What tandle-admin makes of the tracking log's sessions for a teacher: a table for the
// terminal, a CSV file for a spreadsheet and a page with a chart for a browser. Names come in
// as code page 1252 and go out as UTF-8.

#include "core/session/LogBook.h"
#include "core/session/ReadingRecord.h"

#include <QDate>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tandle {

// idle: children on the list who read nothing in the sessions given (code page 1252); each
// gets a row of 0 minutes after the sessions, so the teacher sees who is missing.

// Name, date, start time, minutes and program, one session a line, then a total line.
std::string sessionTable(const std::vector<LogSession>& sessions,
                         const std::vector<std::string>& idle = {});

// RFC 4180: a header row, then one row per session, CR LF line ends, dates and times in
// ISO 8601 (2026-12-01, 09:05). A cell that a spreadsheet would take for a formula (starting
// with =, +, -, @, a tab or a carriage return) starts with an apostrophe.
std::string sessionCsv(const std::vector<LogSession>& sessions,
                       const std::vector<std::string>& idle = {});

struct ReportPeriod
{
    QDate from;
    QDate to;
};

// The period the sessions cover: from the first to the last, each end replaced by the one given.
ReportPeriod reportPeriod(const std::vector<LogSession>& sessions, const QDate& since,
                          const QDate& until);

// One self-contained page (XHTML-compatible HTML, inline SVG, no scripts): per child the
// sessions and minutes of each week from Monday to Sunday as a bar chart and as a table, with
// the class total; an idle child and a week without sessions show 0. notes are shown under
// the heading (lines that could not be read, filters).
// section: more of the page (the reading record's), put after the tables.
std::string weeklyReportHtml(const std::vector<LogSession>& sessions,
                             const std::vector<std::string>& idle, const ReportPeriod& period,
                             const std::vector<std::string>& notes, const std::string& source,
                             const std::string& section = {});

// What the reading record tells of one child (names and words in code page 1252).
struct ReadingSummary
{
    std::string name;
    std::map<std::string, std::set<int>> pages;     // book: the pages shown
    std::vector<std::pair<std::string, int>> words; // words heard, most often first
    std::map<QDate, std::pair<int, int>> firstTry;  // Monday: questions right at once, asked
};
// One summary per child, sorted by name ignoring case.
std::vector<ReadingSummary> summariseReading(const std::vector<RecordedSession>& sessions);
// "log words": per child a line with the words asked for, most often first.
std::string wordsList(const std::vector<ReadingSummary>& children);
// The report's section: per child the books and pages read, the words to practise and the
// share of questions right at the first try in each week of the period.
std::string readingRecordHtml(const std::vector<ReadingSummary>& children,
                              const ReportPeriod& period);

} // namespace tandle
