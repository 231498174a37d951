#pragma once

// The tracking log "LOG.QO" in the program folder: when each session began and how long it
// lasted, in one section per user. The file is one length-prefixed record: the text's length
// as a 16-bit little-endian integer, then the text, so it never passes 32767 bytes. The
// program only adds entries; reading and trimming the log happen outside it.
//
// Text layout, lines joined with CR LF: whatever came before the first section, then per user
// a line "=====", a line "Log for " and the name, an empty line, and the user's entries, each
// two lines and an empty line.

#include "core/common/Clock.h"
#include "core/common/Random.h"
#include "core/common/UserMessages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandle {

inline constexpr const char* kLogFile = "LOG.QO";
inline constexpr std::size_t kLargestLogFile = 32767;
inline constexpr std::size_t kLogWarningLength = 26000; // characters before the addition
inline constexpr int kLogAttemptsPerRound = 6;

// A session's length from two readings of the seconds-since-midnight clock, counting up at
// 10 seconds past each full minute: "12 minutes" (long form) or "12 mins". An end before the
// start means the session crossed midnight.
std::string MinutesText(float start, float end, bool longForm);

// The start of an entry's first line, taken when the session starts (`SessionStamp`):
// "3:05 pm, 4 December 2026." and two spaces.
std::string sessionStamp(const LocalDateTime& start);

// The two lines of an entry, each ending in CR LF:
// "3:05 pm, 4 December 2026.  Session time: 12 minutes."
// "   Tandle  " + 35 spaces + "12 mins" padded to leave the column even.
std::string trackingEntry(std::string_view sessionStamp, float start, float end);

// The text of a log file's bytes; nothing when the length is negative or more than the file
// holds. Bytes after the text are not part of the log.
std::optional<std::string> decodeLogRecord(std::string_view bytes);
std::string encodeLogRecord(std::string_view text);

// The log text with the entry and an empty line added at the end of the user's section, or in
// a new section at the end. The section is the one under the heading line that is exactly
// "Log for " and the name; it ends before the next "=====" line or heading line.
std::string addLogEntry(std::string_view logText, std::string_view entry, std::string_view name);

enum class LogWrite {
    Written,
    Failed, // missing, empty, unreadable or damaged file, or the write failed: worth retrying
    Full,   // the entry would take the file past 32767 bytes: the log is left whole
};

// Adds one entry under the name and replaces the file. A missing or empty file is never
// written. Over 26000 characters before the addition, the teacher is told that the log is
// nearly full once the entry is written; a log that cannot take the entry is left as it was
// and the teacher is told so.
LogWrite WriteTrackingLog(const std::string& appDir, std::string_view entry, std::string_view name,
                          UserMessages& messages);

// How many times the entry stands, whole lines, in the user's section.
int logEntryCopies(std::string_view logText, std::string_view entry, std::string_view name);
// The same for the log file as it is now; -1 when it can't be read.
int logFileEntryCopies(const std::string& path, std::string_view entry, std::string_view name);

struct LogAddition
{
    LogWrite result = LogWrite::Failed;
    int copies = 0;    // how many times the entry stands in the section with ours, once known
    std::string error; // failed: why, in words
};

// WriteTrackingLog, saying how many copies of the entry the log held once it was written, so
// a later look can tell whether ours is still there. Two sessions may have the same entry (a
// class sharing one name, started and ended together on several PCs), so with copiesWanted 0
// the entry is added even when the same text is there already; otherwise it is added only
// while the log holds fewer than copiesWanted copies (a session that may be there already:
// written before, or pending).
LogAddition addToTrackingLog(const std::string& appDir, std::string_view entry,
                             std::string_view name, UserMessages& messages, int copiesWanted);
// The same, counting as kept the copies that archives of the log not in knownArchives took
// ("tandle-admin log archive" moving the session out while it was being written), so a
// session archived meanwhile is neither reported lost nor written a second time.
LogAddition addToTrackingLog(const std::string& appDir, std::string_view entry,
                             std::string_view name, UserMessages& messages, int copiesWanted,
                             const std::vector<std::string>& knownArchives);

// How long after a write the log is read again: a save by another PC that read the log before
// ours has landed by then (on a share whose locks don't reach other PCs).
inline constexpr double kLogSettleSeconds = 0.5;

} // namespace tandle
