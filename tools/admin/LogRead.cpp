// tandle-admin log show, export and report: the sessions as a table, a spreadsheet and a page.

#include "Commands.h"
#include "LogFiles.h"
#include "LogReport.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/session/GlobalSettings.h"
#include "core/session/LogBook.h"
#include "core/session/Password.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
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

std::string outputPath(AdminContext& ctx, const std::string& target, const std::string& logPath)
{
    const QFileInfo out(QFile::decodeName(target.c_str()));
    const QFileInfo log(QFile::decodeName(logPath.c_str()));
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

} // namespace

int logRead(AdminContext& ctx, const std::string& action, const CommandLine& o)
{
    QDate since, until;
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
    if (since.isValid() && until.isValid() && until < since)
        return ctx.usage("--until is before --since");
    std::set<std::string> names;
    if (o.has("--user")) {
        for (const std::string& utf8 : o.values.at("--user")) {
            const auto name = utf8ToCp1252(utf8);
            if (!name)
                return ctx.usage("the name \"" + utf8 +
                                 "\" holds a character the log cannot store");
            names.insert(trimBlanks(*name));
        }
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
        if (target == "-")
            return ctx.usage("log report writes to a file; name one with --html FILE");
    }

    const auto log = readLog(ctx.dir, ctx.err);
    if (!log)
        return kFileError;
    if (!target.empty() && target != "-") {
        target = outputPath(ctx, target, log->path);
        if (target.empty())
            return kRefused;
    }

    const LogBook book = readLogBook(log->inspection.text);
    std::vector<LogSession> sessions;
    for (const LogSession& s : book.sessions) {
        if (!names.empty() && names.count(s.name) == 0)
            continue;
        if ((since.isValid() && s.date < since) || (until.isValid() && s.date > until))
            continue;
        sessions.push_back(s);
    }
    std::vector<std::string> notes;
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
        ctx.out << sessionTable(sessions);
    } else if (action == "export") {
        const std::string csv = sessionCsv(sessions);
        if (target == "-") {
            ctx.out << csv;
        } else if (!AdminContext::replaceFile(target, "\xEF\xBB\xBF" + csv)) {
            ctx.err << "tandle-admin: could not write " << target << "\n";
            return kFileError;
        } else {
            ctx.out << "wrote    " << target << " (" << sessions.size() << " sessions)\n";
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
        if (!AdminContext::replaceFile(target, page)) {
            ctx.err << "tandle-admin: could not write " << target << "\n";
            return kFileError;
        }
        ctx.out << "wrote    " << target << " (" << sessions.size() << " sessions)\n";
    }

    for (const std::string& note : notes)
        ctx.err << "note: " << note << "\n";
    for (const LogFinding& f : log->inspection.findings) {
        if (isLogDamage(f.fault))
            ctx.err << "problem: " << log->path << ": " << findingText(f) << "\n";
    }
    if (damaged(log->inspection))
        status = kFileError;
    return status;
}

} // namespace tandle
