// tandle-admin log trim, reset, check and repair: the commands that look after the log, each
// after a copy of it.

#include "Commands.h"
#include "LogFiles.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/session/GlobalSettings.h"
#include "core/session/LogBook.h"
#include "core/session/Password.h"
#include "core/session/PendingLog.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <ostream>
#include <sys/stat.h>

namespace tandle {

bool replaceLog(AdminContext& ctx, const std::string& path, const std::string& seen,
                const std::string& bytes)
{
    // What the command read is wrapped as an Ok read, so the log is replaced only if it still
    // holds exactly those bytes. A session ending meanwhile makes it Unchanged, and nothing is
    // written.
    const UpdateResult written =
        AdminContext::replaceIfUnchanged(path, FileBytes{ReadStatus::Ok, seen}, bytes);
    if (written.status == UpdateStatus::Unchanged) {
        ctx.err << "tandle-admin: " << path
                << " changed while this command ran (a session ended); it is as the program left "
                   "it, so run the command again\n";
        return false;
    }
    // Any result other than Written is a failure. Only Written gives true.
    if (written.status != UpdateStatus::Written) {
        ctx.err << "tandle-admin: could not write " << path << "; it is unchanged ("
                << written.error << ")\n";
        return false;
    }
    return true;
}

// Makes a new file next to the log, named "<log>.yyyy-mm-dd.<extension>" for today, then
// "<log>.yyyy-mm-dd-2.<extension>" and so on. Returns its path, or an empty string with problem
// set.
std::string createDatedFile(const std::string& logPath, const char* extension,
                            const std::string& bytes, std::string& problem)
{
    const QFileInfo log(QFile::decodeName(logPath.c_str()));
    const QString stem =
        log.fileName() + QLatin1Char('.') + QDate::currentDate().toString(Qt::ISODate);
    const QString dotted = QLatin1Char('.') + QLatin1String(extension);
    // Each name is taken only if nobody has it yet, in one step, so two commands at once never
    // write over each other's file.
    for (int n = 1; n <= AdminContext::kMostBackupsADay; ++n) {
        const QString name =
            n == 1 ? stem + dotted : stem + QLatin1Char('-') + QString::number(n) + dotted;
        const std::string path = QFile::encodeName(log.dir().filePath(name)).toStdString();
        // Whether the name existed is looked at before the create, so the cleanup below can only
        // remove an empty file this call left, never someone else's.
        const bool wasThere = QFileInfo::exists(QFile::decodeName(path.c_str()));
        const UpdateResult created = AdminContext::createFile(path, bytes);
        // From createFile, Unchanged means a file of that name already exists, so the next number
        // is tried.
        if (created.status == UpdateStatus::Unchanged)
            continue; // that name is taken
        if (created.status != UpdateStatus::Written) {
            // A file begun here and left empty by a full disk goes again.
            const QFileInfo left(QFile::decodeName(path.c_str()));
            if (!wasThere && left.exists() && left.size() == 0)
                QFile::remove(left.filePath());
            problem = "could not write " + path + " (" + created.error + ")";
            return {};
        }
        // The children's sessions are for the staff: a copy is readable by its owner and
        // group only, however open the log itself is.
        struct stat logStat
        {
        };
        // The log's owner-read, owner-write and group-read bits are kept and owner read and write
        // are always added. Example: a log at 0666 gives 0640, and one at 0600 gives 0600. If the
        // log cannot be stat'ed, 0600 is used.
        const mode_t mode =
            ::stat(logPath.c_str(), &logStat) == 0 ? ((logStat.st_mode & 0640) | 0600) : 0600;
        ::chmod(path.c_str(), mode);
        return path;
    }
    // This is reached only when all kMostBackupsADay names for today are taken.
    problem = "there are " + std::to_string(AdminContext::kMostBackupsADay) + " files like " +
              QFile::encodeName(log.dir().filePath(stem + dotted)).toStdString() +
              " from today already";
    return {};
}

// Copies the bytes as the command read them, not as the file now stands. The path is empty on
// failure, after the message has been written.
std::string backUpLog(AdminContext& ctx, const std::string& logPath, const std::string& bytes)
{
    std::string problem;
    const std::string path = createDatedFile(logPath, "bak", bytes, problem);
    if (path.empty()) {
        ctx.err << "tandle-admin: a copy of the log: " << problem << "; " << logPath
                << " is unchanged\n";
        return {};
    }
    ctx.out << "copied   " << logPath << " to " << path << "\n";
    return path;
}

int logTrimOrReset(AdminContext& ctx, const std::string& action, const CommandLine& o)
{
    QDate before;
    if (action == "trim") {
        // Trim has no default date, unlike archive, which defaults to today.
        if (!o.has("--before"))
            return ctx.usage("log trim needs --before DATE (yyyy-mm-dd)");
        // isoDate takes only the ten-character yyyy-mm-dd form.
        const auto date = isoDate(o.last("--before"));
        if (!date)
            return ctx.usage("--before takes a date written yyyy-mm-dd (2026-12-01), not \"" +
                             o.last("--before") + "\"");
        before = *date;
    }
    // readLog has already told why the log could not be read.
    const auto log = readLog(ctx.dir, ctx.err);
    if (!log)
        return kFileError;

    std::string text;
    std::string done;
    if (action == "reset") {
        // An already empty log gets no backup and no write.
        if (log->bytes == encodeLogRecord("")) {
            ctx.out << log->path << " is already empty; it is unchanged\n";
            return kOk;
        }
        // The text stays empty for reset, so an encoded empty record is written below.
        done = "emptied  " + log->path + "\n";
    } else {
        // Trimming works on the inspected text, not on the raw bytes.
        const LogTrim trim = trimLogBefore(log->inspection.text, before);
        if (trim.removedSessions == 0) {
            ctx.out << "no sessions before " << o.last("--before") << "; " << log->path
                    << " is unchanged\n";
            return kOk;
        }
        // This refusal comes before any copy is made, so the folder is left exactly as it was.
        if (trim.text.size() > kLargestLogText) {
            ctx.err << "tandle-admin: the log would still hold " << trim.text.size()
                    << " characters, more than " << kLargestLogText << "; trim with a later date. "
                    << log->path << " is unchanged\n";
            return kRefused;
        }
        text = trim.text;
        done = "removed  " + std::to_string(trim.removedSessions) + " sessions before " +
               o.last("--before");
        if (trim.removedSections > 0)
            done += " and " + std::to_string(trim.removedSections) + " sections they left empty";
        // The session count comes from reading the new text again, not from the count before minus
        // the removed sessions.
        done += "\n" + log->path + " now holds " +
                std::to_string(readLogBook(text).sessions.size()) + " sessions, " +
                std::to_string(text.size()) + " characters\n";
    }

    const std::string bytes = encodeLogRecord(text);
    // The backup comes first: if it fails, the log is untouched. If the replace then fails, the
    // backup stays.
    if (backUpLog(ctx, log->path, log->bytes).empty())
        return kFileError;
    if (!replaceLog(ctx, log->path, log->bytes, bytes))
        return kFileError;
    ctx.out << done;
    // The length is written afresh; a fault in the text that trimming kept is still there.
    if (damaged(inspectLogFile(bytes)))
        ctx.out << "The log still has a problem; \"tandle-admin log check\" tells more.\n";
    return kOk;
}

int logArchive(AdminContext& ctx, const CommandLine& o)
{
    // Without --before, the archive takes every session before today.
    QDate before = QDate::currentDate();
    if (o.has("--before")) {
        const auto date = isoDate(o.last("--before"));
        if (!date)
            return ctx.usage("--before takes a date written yyyy-mm-dd (2026-12-01), not \"" +
                             o.last("--before") + "\"");
        before = *date;
    }
    const std::string beforeText = before.toString(Qt::ISODate).toStdString();
    const auto log = readLog(ctx.dir, ctx.err);
    if (!log)
        return kFileError;

    const LogTrim trim = trimLogBefore(log->inspection.text, before);
    if (trim.removedSessions == 0) {
        ctx.out << "no sessions before " << beforeText << "; " << log->path << " is unchanged\n";
        return kOk;
    }
    if (trim.text.size() > kLargestLogText) {
        ctx.err << "tandle-admin: the log would still hold " << trim.text.size()
                << " characters, more than " << kLargestLogText << "; archive with a later date. "
                << log->path << " is unchanged\n";
        return kRefused;
    }
    // A header line and a blank line, with CRLF endings, followed by the removed sessions. This
    // text is written as it stands, not through encodeLogRecord.
    const std::string archive =
        "Sessions before " + beforeText + " moved out of " + std::string(kLogFile) + " on " +
        QDate::currentDate().toString(Qt::ISODate).toStdString() +
        " by tandle-admin log archive. tandle-admin log show, export and report read them with "
        "the log.\r\n\r\n" +
        trim.removedText;

    // The copy first, then the archive, then the log: a step that fails leaves the log as it
    // was, and an archive made for it goes again, so no session is ever in both or in neither.
    const std::string bytes = encodeLogRecord(trim.text);
    if (backUpLog(ctx, log->path, log->bytes).empty())
        return kFileError;
    std::string problem;
    const std::string archivePath = createDatedFile(log->path, kArchiveExtension, archive, problem);
    if (archivePath.empty()) {
        ctx.err << "tandle-admin: the archive: " << problem << "; " << log->path
                << " is unchanged\n";
        return kFileError;
    }
    if (!replaceLog(ctx, log->path, log->bytes, bytes)) {
        // If the log could not be replaced, the archive's sessions are still in the log, so the
        // archive is removed to keep each session in one place only.
        if (!QFile::remove(QFile::decodeName(archivePath.c_str())))
            ctx.err << "tandle-admin: could not remove " << archivePath
                    << ", made for this change; its sessions are still in the log, so remove it "
                       "before the next archive\n";
        return kFileError;
    }
    ctx.out << "archived " << trim.removedSessions << " sessions before " << beforeText << " in "
            << archivePath << "\n"
            << log->path << " now holds " << readLogBook(trim.text).sessions.size() << " sessions, "
            << trim.text.size() << " characters\n";
    if (damaged(inspectLogFile(bytes)))
        ctx.out << "The log still has a problem; \"tandle-admin log check\" tells more.\n";
    return kOk;
}

// The sessions that waited for the log in this account's pending file go in first, so the
// check sees the log with them.
int addWaitingSessions(AdminContext& ctx)
{
    const std::string pending = pendingLogPath(ctx.dir, defaultPendingFolder());
    // The waiting sessions are counted before adding, so the report can give added against
    // waiting.
    const std::size_t waiting = readPendingSessions(pending).size();
    if (waiting == 0) {
        ctx.out << "no sessions waiting in " << pending << "\n";
        return kOk;
    }
    const PendingAdded added = addPendingSessions(ctx.dir, pending);
    ctx.out << "added    " << added.added << " of " << waiting << " waiting sessions from "
            << pending << "\n";
    // A session left over is an error, so logCheck stops before checking the log.
    if (added.left == 0)
        return kOk;
    ctx.err << "tandle-admin: " << added.left << " sessions could not be added to the log; they "
            << "still wait in " << pending << "\n";
    return kFileError;
}

// Without repair this only reports. With repair it backs up and rewrites the log from
// repairLogFile, then lists what is left. Either way, remaining damage gives kFileError.
int logCheck(AdminContext& ctx, bool repair, bool addPending)
{
    if (addPending) {
        if (const int status = addWaitingSessions(ctx); status != kOk)
            return status;
    }
    const auto log = readLog(ctx.dir, ctx.err);
    if (!log)
        return kFileError;
    const LogInspection& inspection = log->inspection;
    // The sections and sessions are parsed from the inspected text, the same text the findings
    // describe.
    const LogBook book = readLogBook(inspection.text);

    if (!repair) {
        ctx.out << log->path << ": " << log->bytes.size() << " bytes, " << inspection.text.size()
                << " characters of text, " << book.sections.size() << " sections, "
                << book.sessions.size() << " sessions\n";
        // Findings that are damage are shown as problems; all others are shown as notes.
        for (const LogFinding& f : inspection.findings)
            ctx.out << (isLogDamage(f.fault) ? "problem: " : "note:    ") << findingText(f) << "\n";
        for (const LogLineNote& note : book.unread)
            ctx.out << "note:    " << lineNote(note) << "\n";
        for (const LogSection& section : book.sections) {
            // Only a section with a heading and no sessions is noted.
            if (section.headed && section.sessionCount == 0)
                ctx.out << "note:    line " << section.line << ": \"Log for "
                        << cp1252ToUtf8(section.name) << "\" has no entries yet\n";
        }
        // The nearly-full note appears only between the warning length and the largest size; above
        // that, the text is not called nearly full.
        if (inspection.text.size() > kLogWarningLength && inspection.text.size() <= kLargestLogText)
            ctx.out << "note:    the log is nearly full (over " << kLogWarningLength
                    << " characters); \"log archive\" moves the older sessions out\n";
        // A damaged log gives kFileError even though nothing was changed, so a script can test the
        // exit status.
        if (damaged(inspection)) {
            ctx.out << "The program cannot add to this log safely; \"tandle-admin log repair\" "
                       "mends what it can.\n";
            return kFileError;
        }
        ctx.out << "The program can add to this log.\n";
        return kOk;
    }

    // Repair works on the raw bytes and returns the new bytes, one line per change, and the
    // findings it could not mend.
    const LogRepair mended = repairLogFile(log->bytes);
    // With nothing changed, no backup is made, but the remaining findings are still listed below.
    if (mended.changes.empty()) {
        ctx.out << "nothing to repair; " << log->path << " is unchanged\n";
    } else {
        if (backUpLog(ctx, log->path, log->bytes).empty())
            return kFileError;
        if (!replaceLog(ctx, log->path, log->bytes, mended.bytes))
            return kFileError;
        for (const std::string& change : mended.changes)
            ctx.out << "changed: " << shownLine(change) << "\n";
    }
    bool damageLeft = false;
    for (const LogFinding& f : mended.remaining) {
        ctx.out << (isLogDamage(f.fault) ? "left:    " : "note:    ") << findingText(f) << "\n";
        damageLeft = damageLeft || isLogDamage(f.fault);
    }
    // Only findings that are damage affect the status; notes alone give kOk.
    return damageLeft ? kFileError : kOk;
}

} // namespace tandle
