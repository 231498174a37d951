// tandle-admin log show, export and report: the sessions as a table, a spreadsheet and a page.

#include "Commands.h"
#include "LogFiles.h"
#include "LogReport.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/session/GlobalSettings.h"
#include "core/session/LogBook.h"
#include "core/session/Password.h"
#include "core/session/ReadingRecord.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>

namespace tandle {

namespace {

// Checks a file named for export or report: refuses one that resolves to the log itself, which the
// output would replace, and refuses a folder; otherwise returns the path unchanged. An empty
// result makes logRead stop with kRefused.
std::string outputPath(AdminContext& ctx, const std::string& target, const std::string& logPath)
{
    const QFileInfo out(QFile::decodeName(target.c_str()));
    const QFileInfo log(QFile::decodeName(logPath.c_str()));
    // Existence is tested first because canonicalFilePath gives an empty string for a file that is
    // not there, and a file not yet made cannot be the log.
    if (out.exists() && out.canonicalFilePath() == log.canonicalFilePath()) {
        ctx.err << "tandle-admin: " << target << " is the log itself; name another file\n";
        return {};
    }
    if (out.isDir()) {
        ctx.err << "tandle-admin: " << target << " is a folder; name a file\n";
        return {};
    }
    return target;
}

// The reading record's sessions for the children and days asked for; nothing (and no note)
// when there is no record.
std::optional<std::vector<RecordedSession>>
readRecordSessions(AdminContext& ctx, const std::set<std::string>& names, const QDate& since,
                   const QDate& until, std::vector<std::string>& notes)
{
    const std::string path = programFilePath(ctx.dir, kReadingRecordFile);
    const FileBytes file = readWholeProgramFile(path);
    if (file.status == ReadStatus::Missing)
        return std::nullopt;
    // Any status other than Missing and Ok means the file is there but unreadable; that is noted,
    // and the caller then treats it like an absent record.
    if (file.status != ReadStatus::Ok) {
        notes.push_back(path + " cannot be read");
        return std::nullopt;
    }
    const ReadingRecordBook book = readReadingRecord(file.bytes);
    // Notes may carry bytes from the file, so they go through shownLine before reaching the
    // terminal.
    for (const std::string& note : book.notes)
        notes.push_back(path + ": " + shownLine(note));
    std::vector<RecordedSession> sessions;
    // The same name and date filters logRead applies to the log, so the record covers the same
    // children and days as the sessions.
    for (const RecordedSession& s : book.sessions) {
        if (!names.empty() && names.count(s.name) == 0)
            continue;
        if ((since.isValid() && s.date < since) || (until.isValid() && s.date > until))
            continue;
        sessions.push_back(s);
    }
    return sessions;
}

} // namespace

// Runs log show, export, report and words: checks --since, --until and --user, then either
// summarises the reading record (words) or merges the archives and the log into one list of
// sessions and writes it as a table, CSV or HTML page. Usage errors return before any file is
// read; damage in the log is reported after the output is written and makes the status kFileError.
int logRead(AdminContext& ctx, const std::string& action, const CommandLine& o)
{
    QDate since, until;
    // Each option is read with last, so a repeated --since keeps its final value; a date that does
    // not parse stops with a usage message quoting it.
    for (const char* option : {"--since", "--until"}) {
        if (!o.has(option))
            continue;
        const auto date = isoDate(o.last(option));
        if (!date)
            return ctx.usage(std::string(option) +
                             " takes a date written yyyy-mm-dd (2026-12-01), not \"" +
                             o.last(option) + "\"");
        (std::string(option) == "--since" ? since : until) = *date;
    }
    // Either bound may be given alone; an invalid QDate means no bound in every filter below.
    if (since.isValid() && until.isValid() && until < since)
        return ctx.usage("--until is before --since");
    std::set<std::string> names;
    if (o.has("--user")) {
        for (const std::string& utf8 : o.values.at("--user")) {
            // Names are compared in code page 1252, the log's encoding, so each UTF-8 name is
            // converted and trimmed; one with a character outside that code page could never match
            // and is refused.
            const auto name = utf8ToCp1252(utf8);
            if (!name)
                return ctx.usage("the name \"" + utf8 +
                                 "\" holds a character the log cannot store");
            names.insert(trimBlanks(*name));
        }
    }
    // words reads only the reading record, never LOG.QO, so it runs even when there is no log.
    if (action == "words") {
        std::vector<std::string> notes;
        const auto sessions = readRecordSessions(ctx, names, since, until, notes);
        for (const std::string& note : notes)
            ctx.err << "note: " << note << "\n";
        // Any notes have already been printed, so an unreadable record shows its note before this
        // message.
        if (!sessions) {
            ctx.err << "tandle-admin: there is no reading record ("
                    << programFilePath(ctx.dir, kReadingRecordFile)
                    << "); \"tandle-admin set --reading-record on\" starts one\n";
            return kFileError;
        }
        ctx.out << wordsList(summariseReading(*sessions));
        return kOk;
    }
    std::string target;
    if (action == "export") {
        if (!o.has("--csv"))
            return ctx.usage("log export needs --csv FILE (or --csv - for standard output)");
        target = o.last("--csv");
    } else if (action == "report") {
        if (!o.has("--html"))
            return ctx.usage("log report needs --html FILE");
        target = o.last("--html");
        // Export may go to standard output with -, but a report is a page and must be written to a
        // file.
        if (target == "-")
            return ctx.usage("log report writes to a file; name one with --html FILE");
    }

    const auto log = readLog(ctx.dir, ctx.err);
    if (!log)
        return kFileError;
    // Standard output needs no check; any named file is checked against the log's own path.
    if (!target.empty() && target != "-") {
        target = outputPath(ctx, target, log->path);
        if (target.empty())
            return kRefused;
    }

    // The term: the archives, oldest first, then the log. Each child's sessions stay together,
    // in the order the children first appear.
    std::vector<std::string> notes;
    const std::vector<LogArchive> archives = readLogArchives(log->path, notes);
    const LogBook book = readLogBook(log->inspection.text);
    std::vector<const LogBook*> books;
    for (const LogArchive& archive : archives)
        books.push_back(&archive.book);
    books.push_back(&book);
    std::map<std::string, std::size_t> firstSeen;
    std::vector<LogSession> sessions;
    std::size_t unreadLines = 0;
    // The books run archives first and the log last, so books[b] is archives[b] for every b before
    // the last; the note prefix below relies on that.
    for (std::size_t b = 0; b < books.size(); ++b) {
        for (const LogSession& s : books[b]->sessions) {
            // emplace keeps a name's first index, taken before the filters, so the order follows
            // every session of the term: with Ann first in an archive and Ben first in the log,
            // Ann sorts before Ben even when only Ben's sessions fall in the period.
            firstSeen.emplace(s.name, firstSeen.size());
            if (!names.empty() && names.count(s.name) == 0)
                continue;
            if ((since.isValid() && s.date < since) || (until.isValid() && s.date > until))
                continue;
            sessions.push_back(s);
        }
        // Notes from the log itself get no prefix; those from an archive start with its path.
        const std::string where = b + 1 < books.size() ? archives[b].path + ": " : std::string();
        for (const LogLineNote& note : books[b]->unread)
            notes.push_back(where + lineNote(note));
        unreadLines += books[b]->unread.size();
    }
    // stable_sort groups the sessions by child while keeping each child's own sessions in book
    // order, archives first.
    std::stable_sort(sessions.begin(), sessions.end(),
                     [&](const LogSession& a, const LogSession& b) {
                         return firstSeen.at(a.name) < firstSeen.at(b.name);
                     });

    // The children on the list who read nothing in the period: the ones a teacher most needs
    // to see. "Teacher" is how the teacher gets in, not a child.
    std::vector<std::string> idle;
    const FileBytes usersFile = readWholeProgramFile(programFilePath(ctx.dir, kUsersFile));
    // A missing or unreadable users file just gives no idle children, without a note; only one
    // that reads but does not decode gets a note.
    if (usersFile.status == ReadStatus::Ok) {
        const auto listed = decodeUserNames(usersFile.bytes);
        if (!listed)
            notes.push_back(programFilePath(ctx.dir, kUsersFile) +
                            " cannot be read; children who read nothing are not listed");
        std::set<std::string> read;
        for (const LogSession& s : sessions)
            read.insert(s.name);
        // listed is tested in the loop condition, so an undecodable list runs it zero times.
        // Adding each idle name to read keeps a name listed twice from appearing twice.
        for (std::size_t i = 0; listed && i < listed->size(); ++i) {
            const std::string& name = (*listed)[i];
            if (name.empty() || name == "Teacher" || read.count(name) != 0 ||
                (!names.empty() && names.count(name) == 0))
                continue;
            read.insert(name);
            idle.push_back(name);
        }
    }
    // A --user name that is neither idle nor the name of a section in any book gets a note, so a
    // name matching nothing is not passed over silently.
    for (const std::string& name : names) {
        bool found = std::find(idle.begin(), idle.end(), name) != idle.end();
        for (const LogBook* b : books) {
            for (const LogSection& section : b->sections)
                found = found || section.name == name;
        }
        if (!found)
            notes.push_back("There is no section for \"" + cp1252ToUtf8(name) + "\" in the log.");
    }

    int status = kOk;
    if (action == "show") {
        ctx.out << sessionTable(sessions, idle);
    } else if (action == "export") {
        const std::string csv = sessionCsv(sessions, idle);
        if (target == "-") {
            ctx.out << csv;
        } else if (!AdminContext::replaceFile(target, "\xEF\xBB\xBF" + csv)) {
            ctx.err << "tandle-admin: could not write " << target << "\n";
            return kFileError;
        } else {
            ctx.out << "wrote    " << target << " (" << sessions.size() << " sessions"
                    << (idle.empty() ? ""
                                     : ", " + std::to_string(idle.size()) + " children with none")
                    << ")\n";
        }
    } else {
        std::vector<std::string> pageNotes;
        if (!names.empty()) {
            std::string only = "Only ";
            for (const std::string& name : names)
                only += (only.size() > 5 ? ", " : "") + cp1252ToUtf8(name);
            pageNotes.push_back(only + ".");
        }
        // The count covers the unread lines of every archive as well as the log.
        if (unreadLines > 0)
            pageNotes.push_back(std::to_string(unreadLines) +
                                " lines of the log could not be read (\"tandle-admin log show\" "
                                "lists them).");
        const ReportPeriod period = reportPeriod(sessions, since, until);
        std::string source = log->path;
        for (const LogArchive& archive : archives)
            source += ", " + archive.path;
        std::string section;
        std::vector<std::string> recordNotes;
        // A missing or unreadable reading record leaves section empty, so the page has no
        // reading-record part; its notes still join the printed notes.
        if (const auto read = readRecordSessions(ctx, names, since, until, recordNotes))
            section = readingRecordHtml(summariseReading(*read), period);
        notes.insert(notes.end(), recordNotes.begin(), recordNotes.end());
        const std::string page =
            weeklyReportHtml(sessions, idle, period, pageNotes, source, section);
        if (!AdminContext::replaceFile(target, page)) {
            ctx.err << "tandle-admin: could not write " << target << "\n";
            return kFileError;
        }
        ctx.out << "wrote    " << target << " (" << sessions.size() << " sessions)\n";
    }

    // Notes and problems go to err after the output, so with --csv - they stay out of the CSV
    // written to out.
    for (const std::string& note : notes)
        ctx.err << "note: " << note << "\n";
    for (const LogFinding& f : log->inspection.findings) {
        if (isLogDamage(f.fault))
            ctx.err << "problem: " << log->path << ": " << findingText(f) << "\n";
    }
    // The output has already been written for a damaged log; the status alone reports the damage.
    if (damaged(log->inspection))
        status = kFileError;
    return status;
}

} // namespace tandle
