/*
 * Helpers shared by the log commands: the table of options each log action accepts, strict date
 * parsing, the turning of code page 1252 log text into printable UTF-8 for messages, and the
 * reading of the log and its archives. readLog attaches the log's inspection and writes its own
 * error message, so callers only return kFileError when it gives nothing. damaged() decides from
 * that inspection whether the program can safely add to the log; the check, trim, archive and
 * repair commands use it for their final status or note.
 */
#include "LogFiles.h"

#include "core/common/Cp1252.h"
#include "core/session/TrackingLog.h"
#include "core/settings/RecordFile.h"

#include <algorithm>
#include <ostream>

namespace tandle {

const std::map<std::string, std::set<std::string>>& logActionOptions()
{
    // The table is built on the first call and shared after that.
    static const std::map<std::string, std::set<std::string>> table = {
        {"show", {"--user", "--since", "--until"}},
        {"export", {"--csv", "--user", "--since", "--until"}},
        {"report", {"--html", "--user", "--since", "--until"}},
        {"trim", {"--before"}},
        {"archive", {"--before"}},
        {"words", {"--user", "--since", "--until"}},
        {"reset", {}},
        {"check", {"--add-pending"}},
        {"repair", {}},
    };
    return table;
}

std::optional<QDate> isoDate(const std::string& text)
{
    const QDate date = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    // Only the ten-character form is taken, for example "2026-12-01".
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return date;
}

std::string shownLine(const std::string& cp1252)
{
    static const char* const digits = "0123456789ABCDEF";
    std::string text;
    for (char c : cp1252) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes, DEL, and bytes from 0x80 to 0x9F that do not map to a printable character
        // are shown as "<0xHH>". Example: a tab, 0x09, gives "<0x09>", while 0x80 maps to the euro
        // sign U+20AC and is kept.
        if (byte < 0x20 || byte == 0x7F ||
            (byte >= 0x80 && byte < 0xA0 && cp1252ToUnicode(byte) < 0xA0))
            text += std::string("<0x") + digits[byte >> 4] + digits[byte & 0xF] + ">";
        else
            text += c;
    }
    // The hex tags are plain ASCII, so converting to UTF-8 afterwards leaves them as they are.
    return cp1252ToUtf8(text);
}

std::string lineNote(const LogLineNote& note)
{
    return "line " + std::to_string(note.line) + " not read (" + note.reason +
           "): " + shownLine(note.text);
}

std::string findingText(const LogFinding& f)
{
    std::string text = f.line > 0 ? "line " + std::to_string(f.line) + ": " : std::string();
    text += shownLine(f.detail);
    // A finding that can be repaired only gets the repair hint, so the trim or reset hints below
    // apply only to faults repair cannot mend.
    if (f.repairable)
        return text + " (\"log repair\" mends this)";
    switch (f.fault) {
    case LogFault::NotText:
    case LogFault::Unheaded:
        return text + " (harmless to the program; \"log trim\" removes it with its entry)";
    case LogFault::Empty:
        return text + " (\"log reset\" makes an empty log)";
    default:
        return text;
    }
}

std::optional<LogFile> readLog(const std::string& dir, std::ostream& err)
{
    LogFile log;
    log.path = programFilePath(dir, kLogFile);
    FileBytes file = readWholeProgramFile(log.path);
    // A missing log and an unreadable log get different messages. Only the missing case points to
    // init.
    if (file.status == ReadStatus::Missing) {
        err << "tandle-admin: " << log.path
            << " is missing (\"tandle-admin init\" makes an empty one)\n";
        return std::nullopt;
    }
    if (file.status == ReadStatus::Unreadable) {
        err << "tandle-admin: " << log.path << " cannot be read\n";
        return std::nullopt;
    }
    log.bytes = std::move(file.bytes);
    // The log is inspected once here; callers use this inspection and do not inspect the file
    // again.
    log.inspection = inspectLogFile(log.bytes);
    return log;
}

std::vector<LogArchive> readLogArchives(const std::string& logPath,
                                        std::vector<std::string>& problems)
{
    std::vector<LogArchive> archives;
    for (const std::string& path : logArchivePaths(logPath)) {
        const FileBytes bytes = readWholeProgramFile(path);
        // An archive that cannot be read is left out and noted in problems, and the remaining
        // archives are still read.
        if (bytes.status != ReadStatus::Ok) {
            problems.push_back(path + " cannot be read; its sessions are left out");
            continue;
        }
        archives.push_back({path, readLogBook(bytes.bytes)});
    }
    return archives;
}

bool damaged(const LogInspection& inspection)
{
    // Only findings that are damage count. Notes, or no findings at all, give false.
    for (const LogFinding& f : inspection.findings) {
        if (isLogDamage(f.fault))
            return true;
    }
    return false;
}

} // namespace tandle
