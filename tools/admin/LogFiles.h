#pragma once

// What tandle-admin's log commands share: the log as read, how its lines and findings are
// told, and the copy each change makes first.

#include "Command.h"
#include "core/session/LogArchives.h"
#include "core/session/LogBook.h"

#include <QDate>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tandle {

// The options each log action takes.
const std::map<std::string, std::set<std::string>>& logActionOptions();

// A day written yyyy-mm-dd, or nothing.
std::optional<QDate> isoDate(const std::string& text);

struct LogFile
{
    std::string path;
    std::string bytes;
    LogInspection inspection;
};

// A line of the log for the terminal: bytes that are not text shown by their value, so they
// cannot act on the terminal.
std::string shownLine(const std::string& cp1252);
std::string lineNote(const LogLineNote& note);
// What a finding means for the teacher: how it is mended, if it is.
std::string findingText(const LogFinding& f);

// Reads LOG.QO as it is, whatever its state; nothing and a message when there is no file.
std::optional<LogFile> readLog(const std::string& dir, std::ostream& err);
bool damaged(const LogInspection& inspection);

// A new file beside the log named after it and today ("LOG.QO.2026-12-13.bak", then
// "LOG.QO.2026-12-13-2.bak"), never over another; its path, or empty and the problem.
std::string createDatedFile(const std::string& logPath, const char* extension,
                            const std::string& bytes, std::string& problem);
// A copy of the log's present bytes beside it, never over an older copy; its path, or
// empty when it could not be written (the tool then changes nothing).
std::string backUpLog(AdminContext& ctx, const std::string& logPath, const std::string& bytes);

// Archives (core/session/LogArchives.h): sessions moved out of the log by "log archive",
// code page 1252, without the log's size limit.
inline constexpr const char* kArchiveExtension = kLogArchiveExtension;
struct LogArchive
{
    std::string path;
    LogBook book;
};
// Every archive of the log, oldest first; a problem for each one that can't be read.
std::vector<LogArchive> readLogArchives(const std::string& logPath,
                                        std::vector<std::string>& problems);
// Puts the mended or trimmed log in place if no session was added since it was read.
bool replaceLog(AdminContext& ctx, const std::string& path, const std::string& seen,
                const std::string& bytes);

} // namespace tandle
