// tandle-admin log: reading, exporting, charting and looking after the tracking log.

#include "AdminTool.h"
#include "LogReport.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/session/LogBook.h"
#include "core/session/TrackingLog.h"
#include "core/settings/RecordFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <map>
#include <optional>
#include <ostream>
#include <set>

namespace tandle {

namespace {

// The options each log action accepts; an action missing from the table is refused, and log()
// checks every given option against its row.
const std::map<std::string, std::set<std::string>>& logActionOptions()
{
    static const std::map<std::string, std::set<std::string>> table = {
        {"show", {"--user", "--since", "--until"}},
        {"export", {"--csv", "--user", "--since", "--until"}},
        {"report", {"--html", "--user", "--since", "--until"}},
        {"trim", {"--before"}},
        {"reset", {}},
        {"check", {}},
        {"repair", {}},
    };
    return table;
}

std::optional<QDate> isoDate(const std::string& text)
{
    const QDate date = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    // Besides being a valid ISO date, the text must be exactly ten characters long, as
    // "2026-12-01" is; any other length gives nothing.
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return date;
}

// The raw bytes are kept beside the inspection, since backups copy them and a replace checks the
// file still holds them.
struct LogFile
{
    std::string path;
    std::string bytes;
    LogInspection inspection;
};

// A line of the log for the terminal: bytes that are not text shown by their value, so they
// cannot act on the terminal.
std::string shownLine(const std::string& cp1252)
{
    static const char* const digits = "0123456789ABCDEF";
    std::string text;
    for (char c : cp1252) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes, DEL, and bytes 0x80 to 0x9F that cp1252ToUnicode maps below 0xA0 are
        // written as their value; the high nibble gives the first digit, so byte 0x1B becomes
        // "<0x1B>".
        if (byte < 0x20 || byte == 0x7F ||
            (byte >= 0x80 && byte < 0xA0 && cp1252ToUnicode(byte) < 0xA0))
            text += std::string("<0x") + digits[byte >> 4] + digits[byte & 0xF] + ">";
        else
            text += c;
    }
    // The escapes are plain ASCII, so turning the cp1252 text into UTF-8 only at the end leaves
    // them as they are.
    return cp1252ToUtf8(text);
}

std::string lineNote(const LogLineNote& note)
{
    return "line " + std::to_string(note.line) + " not read (" + note.reason +
           "): " + shownLine(note.text);
}

// What a finding means for the teacher: how it is mended, if it is.
std::string findingText(const LogFinding& f)
{
    std::string text = f.line > 0 ? "line " + std::to_string(f.line) + ": " : std::string();
    text += f.detail;
    // A repairable finding gets only the repair hint; the hints below are for findings that repair
    // leaves.
    if (f.repairable)
        return text + " (\"log repair\" mends this)";
    switch (f.fault) {
    case LogFault::NotText:
    case LogFault::Unheaded:
        return text + " (harmless to the program; \"log trim\" removes it with its entry)";
    case LogFault::Empty:
        return text + " (\"log reset\" makes an empty log)";
    // Other faults get no hint.
    default:
        return text;
    }
}

} // namespace

int AdminTool::log(const CommandLine& o)
{
    const char* const actions = "log needs show, export, report, trim, reset, check or repair";
    // Everything is checked before any file is read: a known action, no second positional word and
    // only that action's options, so "log trim --user x" is refused with a usage message.
    if (o.positional.empty())
        return usage(actions);
    const std::string& action = o.positional.front();
    const auto allowed = logActionOptions().find(action);
    if (allowed == logActionOptions().end())
        return usage(actions);
    if (o.positional.size() > 1)
        return usage("log " + action + " takes no " + o.positional[1]);
    for (const auto& [name, values] : o.values) {
        if (allowed->second.count(name) == 0)
            return usage(name + " does not go with log " + action);
    }
    if (action == "check" || action == "repair")
        return logCheck(action == "repair");
    if (action == "trim" || action == "reset")
        return logTrimOrReset(action, o);
    return logRead(action, o);
}

namespace {

// Reads LOG.QO as it is, whatever its state; nothing and a message when there is no file.
std::optional<LogFile> readLog(const std::string& dir, std::ostream& err)
{
    LogFile log;
    log.path = programFilePath(dir, kLogFile);
    FileBytes file = readWholeProgramFile(log.path);
    // Missing and unreadable files each get their own message; any other read is inspected as it
    // is, however damaged.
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
    log.inspection = inspectLogFile(log.bytes);
    return log;
}

bool damaged(const LogInspection& inspection)
{
    // Notes alone leave a log usable; only a damage fault makes this true.
    for (const LogFinding& f : inspection.findings) {
        if (isLogDamage(f.fault))
            return true;
    }
    return false;
}

} // namespace

int AdminTool::logRead(const std::string& action, const CommandLine& o)
{
    QDate since, until;
    // Both dates are parsed the same way; the conditional picks which one to set.
    for (const char* option : {"--since", "--until"}) {
        if (!o.has(option))
            continue;
        const auto date = isoDate(o.last(option));
        if (!date)
            return usage(std::string(option) +
                         " takes a date written yyyy-mm-dd (2026-12-01), not \"" + o.last(option) +
                         "\"");
        (std::string(option) == "--since" ? since : until) = *date;
    }
    // Until before since is refused; equal dates select a single day.
    if (since.isValid() && until.isValid() && until < since)
        return usage("--until is before --since");
    std::set<std::string> names;
    if (o.has("--user")) {
        // Each --user name is turned into cp1252 and trimmed, the form it is compared in against
        // the log; a name that cannot be turned into cp1252 is refused.
        for (const std::string& utf8 : o.values.at("--user")) {
            const auto name = utf8ToCp1252(utf8);
            if (!name)
                return usage("the name \"" + utf8 + "\" holds a character the log cannot store");
            names.insert(trimBlanks(*name));
        }
    }
    std::string target;
    // For export "-" means standard output; report refuses it and needs a real file.
    if (action == "export") {
        if (!o.has("--csv"))
            return usage("log export needs --csv FILE (or --csv - for standard output)");
        target = o.last("--csv");
    } else if (action == "report") {
        if (!o.has("--html"))
            return usage("log report needs --html FILE");
        target = o.last("--html");
        if (target == "-")
            return usage("log report writes to a file; name one with --html FILE");
    }

    // The log is read only after all options check out, so a usage error never touches it.
    const auto log = readLog(m_dir, m_err);
    if (!log)
        return kFileError;
    if (!target.empty() && target != "-") {
        // outputPath has already printed why it refused, so only the status is returned here.
        target = outputPath(target, log->path);
        if (target.empty())
            return kRefused;
    }

    const LogBook book = readLogBook(log->inspection.text);
    std::vector<LogSession> sessions;
    // A session is kept when the name filter is empty or names it, and its date falls within
    // whichever bounds were given; a missing bound leaves that side open.
    for (const LogSession& s : book.sessions) {
        if (!names.empty() && names.count(s.name) == 0)
            continue;
        if ((since.isValid() && s.date < since) || (until.isValid() && s.date > until))
            continue;
        sessions.push_back(s);
    }
    std::vector<std::string> notes;
    // A requested name with no section is a note and not an error, so the command still writes
    // what it has.
    for (const std::string& name : names) {
        bool found = false;
        for (const LogSection& section : book.sections)
            found = found || section.name == name;
        if (!found)
            notes.push_back("There is no section for \"" + cp1252ToUtf8(name) + "\" in the log.");
    }
    for (const LogLineNote& note : book.unread)
        notes.push_back(lineNote(note));

    int status = kOk;
    if (action == "show") {
        m_out << sessionTable(sessions);
    } else if (action == "export") {
        const std::string csv = sessionCsv(sessions);
        if (target == "-") {
            m_out << csv;
        } else if (!replaceFile(target, "\xEF\xBB\xBF" + csv)) {
            m_err << "tandle-admin: could not write " << target << "\n";
            return kFileError;
        } else {
            m_out << "wrote    " << target << " (" << sessions.size() << " sessions)\n";
        }
    } else {
        std::vector<std::string> pageNotes;
        if (!names.empty()) {
            std::string only = "Only ";
            for (const std::string& name : names)
                only += (only.size() > 5 ? ", " : "") + cp1252ToUtf8(name);
            pageNotes.push_back(only + ".");
        }
        if (!book.unread.empty())
            pageNotes.push_back(std::to_string(book.unread.size()) +
                                " lines of the log could not be read (\"tandle-admin log show\" "
                                "lists them).");
        const ReportPeriod period = reportPeriod(sessions, since, until);
        const std::string page = weeklyReportHtml(sessions, period, pageNotes, log->path);
        if (!replaceFile(target, page)) {
            m_err << "tandle-admin: could not write " << target << "\n";
            return kFileError;
        }
        m_out << "wrote    " << target << " (" << sessions.size() << " sessions)\n";
    }

    // Notes and damage go to standard error after the output, so they never mix into a CSV written
    // to standard output.
    for (const std::string& note : notes)
        m_err << "note: " << note << "\n";
    for (const LogFinding& f : log->inspection.findings) {
        if (isLogDamage(f.fault))
            m_err << "problem: " << log->path << ": " << findingText(f) << "\n";
    }
    // Damage makes the status a file error even though the output was written.
    if (damaged(log->inspection))
        status = kFileError;
    return status;
}

std::string AdminTool::outputPath(const std::string& target, const std::string& logPath)
{
    const QFileInfo out(QFile::decodeName(target.c_str()));
    const QFileInfo log(QFile::decodeName(logPath.c_str()));
    // Canonical paths are compared, so a link or a relative path to the log is caught; a target
    // that does not exist yet is never taken for the log.
    if (out.exists() && out.canonicalFilePath() == log.canonicalFilePath()) {
        m_err << "tandle-admin: " << target << " is the log itself; name another file\n";
        return {};
    }
    if (out.isDir()) {
        m_err << "tandle-admin: " << target << " is a folder; name a file\n";
        return {};
    }
    return target;
}

bool AdminTool::replaceLog(const std::string& path, const std::string& seen,
                           const std::string& bytes)
{
    // seen is the log as read, given as an Ok read, so the write happens only if the file still
    // holds it; Unchanged here means the file changed meanwhile.
    const UpdateResult written = replaceIfUnchanged(path, FileBytes{ReadStatus::Ok, seen}, bytes);
    if (written.status == UpdateStatus::Unchanged) {
        m_err << "tandle-admin: " << path
              << " changed while this command ran (a session ended); it is as the program left "
                 "it, so run the command again\n";
        return false;
    }
    if (written.status != UpdateStatus::Written) {
        m_err << "tandle-admin: could not write " << path << "; it is unchanged (" << written.error
              << ")\n";
        return false;
    }
    return true;
}

std::string AdminTool::backUpLog(const std::string& logPath, const std::string& bytes)
{
    const QFileInfo log(QFile::decodeName(logPath.c_str()));
    // Names are the log's name and today's ISO date, then ".bak" for the first copy and "-2.bak",
    // "-3.bak" and on up to kMostBackupsADay for later copies that day.
    const QString stem =
        log.fileName() + QLatin1Char('.') + QDate::currentDate().toString(Qt::ISODate);
    // Each name is taken only if nobody has it yet, in one step, so two commands at once never
    // write over each other's copy.
    for (int n = 1; n <= kMostBackupsADay; ++n) {
        const QString name = n == 1 ? stem + QStringLiteral(".bak")
                                    : stem + QLatin1Char('-') + QString::number(n) +
                                          QStringLiteral(".bak");
        const std::string path = QFile::encodeName(log.dir().filePath(name)).toStdString();
        const UpdateResult created = createFile(path, bytes);
        // From createFile, Unchanged means a file of that name already exists.
        if (created.status == UpdateStatus::Unchanged)
            continue; // that name is taken
        if (created.status != UpdateStatus::Written) {
            m_err << "tandle-admin: could not write the copy " << path << "; " << logPath
                  << " is unchanged (" << created.error << ")\n";
            // An empty path tells the caller no copy was made, so the log must not be touched.
            return {};
        }
        m_out << "copied   " << logPath << " to " << path << "\n";
        return path;
    }
    m_err << "tandle-admin: there are " << kMostBackupsADay << " copies of " << logPath
          << " from today already; " << logPath << " is unchanged\n";
    return {};
}

int AdminTool::logTrimOrReset(const std::string& action, const CommandLine& o)
{
    // before stays invalid for reset, which does not use it.
    QDate before;
    if (action == "trim") {
        if (!o.has("--before"))
            return usage("log trim needs --before DATE (yyyy-mm-dd)");
        const auto date = isoDate(o.last("--before"));
        if (!date)
            return usage("--before takes a date written yyyy-mm-dd (2026-12-01), not \"" +
                         o.last("--before") + "\"");
        before = *date;
    }
    const auto log = readLog(m_dir, m_err);
    if (!log)
        return kFileError;

    std::string text;
    std::string done;
    if (action == "reset") {
        // Reset compares against the encoding of empty text, so an already empty log is left as it
        // is and not copied.
        if (log->bytes == encodeLogRecord("")) {
            m_out << log->path << " is already empty; it is unchanged\n";
            return kOk;
        }
        done = "emptied  " + log->path + "\n";
    } else {
        const LogTrim trim = trimLogBefore(log->inspection.text, before);
        // No session removed means no copy and no write.
        if (trim.removedSessions == 0) {
            m_out << "no sessions before " << o.last("--before") << "; " << log->path
                  << " is unchanged\n";
            return kOk;
        }
        // The trimmed text must still fit in kLargestLogText; otherwise nothing is written.
        if (trim.text.size() > kLargestLogText) {
            m_err << "tandle-admin: the log would still hold " << trim.text.size()
                  << " characters, more than " << kLargestLogText << "; trim with a later date. "
                  << log->path << " is unchanged\n";
            return kRefused;
        }
        text = trim.text;
        done = "removed  " + std::to_string(trim.removedSessions) + " sessions before " +
               o.last("--before");
        if (trim.removedSections > 0)
            done += " and " + std::to_string(trim.removedSections) + " sections they left empty";
        // The session count comes from reading the trimmed text again, so it is what the new log
        // holds.
        done += "\n" + log->path + " now holds " +
                std::to_string(readLogBook(text).sessions.size()) + " sessions, " +
                std::to_string(text.size()) + " characters\n";
    }

    const std::string bytes = encodeLogRecord(text);
    // The copy is made first; the replace then checks the log still holds the bytes read, so if a
    // session ends meanwhile the log keeps that session and the replace is refused.
    if (backUpLog(log->path, log->bytes).empty())
        return kFileError;
    if (!replaceLog(log->path, log->bytes, bytes))
        return kFileError;
    m_out << done;
    // The length is written afresh; a fault in the text that trimming kept is still there.
    if (damaged(inspectLogFile(bytes)))
        m_out << "The log still has a problem; \"tandle-admin log check\" tells more.\n";
    return kOk;
}

int AdminTool::logCheck(bool repair)
{
    const auto log = readLog(m_dir, m_err);
    if (!log)
        return kFileError;
    const LogInspection& inspection = log->inspection;
    const LogBook book = readLogBook(inspection.text);

    // check only reports; damage decides the status, notes never do.
    if (!repair) {
        m_out << log->path << ": " << log->bytes.size() << " bytes, " << inspection.text.size()
              << " characters of text, " << book.sections.size() << " sections, "
              << book.sessions.size() << " sessions\n";
        for (const LogFinding& f : inspection.findings)
            m_out << (isLogDamage(f.fault) ? "problem: " : "note:    ") << findingText(f) << "\n";
        for (const LogLineNote& note : book.unread)
            m_out << "note:    " << lineNote(note) << "\n";
        for (const LogSection& section : book.sections) {
            // A headed section with no sessions is only noted, not counted as damage.
            if (section.headed && section.sessionCount == 0)
                m_out << "note:    line " << section.line << ": \"Log for "
                      << cp1252ToUtf8(section.name) << "\" has no entries yet\n";
        }
        // The nearly-full note appears only between kLogWarningLength and kLargestLogText; text
        // over the largest size does not get it.
        if (inspection.text.size() > kLogWarningLength && inspection.text.size() <= kLargestLogText)
            m_out << "note:    the log is nearly full (over " << kLogWarningLength
                  << " characters); \"log trim --before DATE\" shortens it\n";
        if (damaged(inspection)) {
            m_out << "The program cannot add to this log safely; \"tandle-admin log repair\" "
                     "mends what it can.\n";
            return kFileError;
        }
        m_out << "The program can add to this log.\n";
        return kOk;
    }

    const LogRepair mended = repairLogFile(log->bytes);
    // The log is copied and written only when repairLogFile lists changes, and the copy comes
    // first as in trim and reset.
    if (mended.changes.empty()) {
        m_out << "nothing to repair; " << log->path << " is unchanged\n";
    } else {
        if (backUpLog(log->path, log->bytes).empty())
            return kFileError;
        if (!replaceLog(log->path, log->bytes, mended.bytes))
            return kFileError;
        for (const std::string& change : mended.changes)
            m_out << "changed: " << change << "\n";
    }
    bool damageLeft = false;
    // Whatever repair could not mend is listed; damage left makes the status a file error even
    // after a successful write.
    for (const LogFinding& f : mended.remaining) {
        m_out << (isLogDamage(f.fault) ? "left:    " : "note:    ") << findingText(f) << "\n";
        damageLeft = damageLeft || isLogDamage(f.fault);
    }
    return damageLeft ? kFileError : kOk;
}

} // namespace tandle
