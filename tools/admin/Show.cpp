// tandle-admin show: every setting, the names and the log's size; never the password.

#include "Commands.h"
#include "LogFiles.h"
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

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tandle {

// The files' numbers are shown as the files hold them.
namespace GL = GlobalLayout;
namespace SL = SettingsLayout;

namespace {

// Registers "show" with no options that take a value and a single flag, json.
class Show final : public Command
{
public:
    Show() : Command("show", {}, {"json"}) {}
    int execute(AdminContext& ctx, const CommandLine& o) override;
};

} // namespace

// Every file is loaded independently, so one that fails doesn't hide the others. The result is
// printed as JSON or as text, and any problem makes the exit status kFileError.
int Show::execute(AdminContext& ctx, const CommandLine& o)
{
    if (!o.positional.empty())
        return ctx.usage("show takes no " + o.positional.front());

    const auto global = LoadGlobalSettings(ctx.dir);
    const auto teacher = LoadSettings(ctx.dir, kTeacherSettingsFile);
    const auto names = LoadUserNames(ctx.dir);
    const std::string logPath = programFilePath(ctx.dir, kLogFile);
    const FileBytes logFile = readWholeProgramFile(logPath);
    std::optional<std::string> logText;
    std::string logProblem;
    std::size_t logSessions = 0;
    // A missing log and one that can't be read each give a problem without any inspection; only
    // readable bytes are inspected.
    if (logFile.status == ReadStatus::Missing) {
        logProblem = ": missing (\"tandle-admin init\" makes an empty one)";
    } else if (logFile.status == ReadStatus::Unreadable) {
        logProblem = ": unavailable (it cannot be read)";
    } else {
        const LogInspection inspection = inspectLogFile(logFile.bytes);
        // Only the first finding that counts as damage is reported; any other kind of finding, and
        // later damage, is skipped.
        for (const LogFinding& finding : inspection.findings) {
            if (!isLogDamage(finding.fault) || !logProblem.empty())
                continue;
            logProblem = ": damaged: " + shownLine(finding.detail) +
                         (finding.repairable ? " (\"tandle-admin log repair\" mends it)"
                                             : " (\"tandle-admin log check\" tells more)");
        }
        // The log is decoded and its sessions counted only when no damage was found, so a damaged
        // log shows no size or count, null in JSON.
        if (logProblem.empty()) {
            logText = decodeLogRecord(logFile.bytes);
            logSessions = readLogBook(*logText).sessions.size();
        }
    }

    std::vector<std::string> problems;
    if (!global)
        problems.push_back(global.failure().path + ": missing, corrupt or unavailable");
    if (!teacher)
        problems.push_back(teacher.failure().path + ": missing, corrupt or unavailable");
    if (!names)
        problems.push_back(names.failure().path + ": missing, corrupt or unavailable");
    if (!logProblem.empty())
        problems.push_back(logPath + logProblem);

    if (o.has("--json")) {
        QJsonObject root;
        root[QStringLiteral("ProgramFolder")] = QString::fromStdString(ctx.dir);
        if (global) {
            const GlobalSettings& g = global.value();
            // The settings are encoded back into file bytes and each field is read with readLe16
            // at its layout offset, so the numbers printed are the stored words, not the decoded
            // values.
            const std::string file = encodeGlobalSettings(g);
            root[QStringLiteral("GlobalSettings")] = QJsonObject{
                {QStringLiteral("OmitColourWarning"), readLe16(file, GL::OmitColourWarning)},
                {QStringLiteral("OmitFontWarning"), readLe16(file, GL::OmitFontWarning)},
                {QStringLiteral("PasswordSet"), !storedPassword(g).empty()},
                {QStringLiteral("NamesMode"), readLe16(file, GL::NamesMode)},
                {QStringLiteral("TrackingMode"), readLe16(file, GL::TrackingMode)},
                {QStringLiteral("DataFolder"), qs(dataFolder(g))}};
        } else {
            // A part that could not be loaded becomes JSON null rather than being left out, so
            // every key is always present.
            root[QStringLiteral("GlobalSettings")] = QJsonValue::Null;
        }
        if (teacher) {
            const ExerciseSettings& t = teacher.value();
            const std::string file = encodeSettings(t);
            root[QStringLiteral("TeacherSettings")] =
                QJsonObject{{QStringLiteral("FontName"), qs(trimBlanks(t.FontName))},
                            {QStringLiteral("FontBold"), readLe16(file, SL::FontBold)},
                            {QStringLiteral("FontItalic"), readLe16(file, SL::FontItalic)},
                            {QStringLiteral("SayAAsAy"), readLe16(file, SL::SayAAsAy)},
                            {QStringLiteral("Options"), t.Options.toInt()},
                            {QStringLiteral("StartStory"), qs(trimBlanks(t.StartStory))}};
        } else {
            root[QStringLiteral("TeacherSettings")] = QJsonValue::Null;
        }
        if (names) {
            QJsonArray list;
            for (const std::string& name : names.value())
                list.append(qs(name));
            root[QStringLiteral("UserNames")] = list;
        } else {
            root[QStringLiteral("UserNames")] = QJsonValue::Null;
        }
        if (logText) {
            root[QStringLiteral("Log")] =
                QJsonObject{{QStringLiteral("Characters"), qint64(logText->size())},
                            {QStringLiteral("Sessions"), qint64(logSessions)},
                            {QStringLiteral("NearlyFull"), logText->size() > kLogWarningLength}};
        } else {
            root[QStringLiteral("Log")] = QJsonValue::Null;
        }
        QJsonArray problemList;
        for (const std::string& p : problems)
            problemList.append(QString::fromStdString(p));
        root[QStringLiteral("Problems")] = problemList;
        // In JSON mode problems go only into the Problems array, not to err, while the exit status
        // follows the same rule as in text mode.
        ctx.out << QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
        return problems.empty() ? kOk : kFileError;
    }

    ctx.out << "Program folder: " << ctx.dir << "\n";
    if (global) {
        const GlobalSettings& g = global.value();
        const std::string file = encodeGlobalSettings(g);
        ctx.out << kGlobalSettingsFile << "\n"
                << "  OmitColourWarning: " << readLe16(file, GL::OmitColourWarning) << "\n"
                << "  OmitFontWarning:   " << readLe16(file, GL::OmitFontWarning) << "\n"
                << "  Password:          " << (storedPassword(g).empty() ? "not set" : "set")
                << "\n"
                << "  NamesMode:         " << readLe16(file, GL::NamesMode) << " ("
                << namesModeText(g.namesMode) << ")\n"
                << "  TrackingMode:      " << readLe16(file, GL::TrackingMode)
                << (trackingOn(g) ? " (sessions logged)" : " (no log)") << "\n"
                << "  DataFolder:        "
                << (dataFolder(g).empty() ? std::string("(not chosen yet)")
                                          : cp1252ToUtf8(dataFolder(g)))
                << "\n";
    }
    if (teacher) {
        const ExerciseSettings& t = teacher.value();
        const std::string file = encodeSettings(t);
        ctx.out << kTeacherSettingsFile << "\n"
                << "  FontName:   " << cp1252ToUtf8(trimBlanks(t.FontName)) << "\n"
                << "  FontBold:   " << readLe16(file, SL::FontBold) << "\n"
                << "  FontItalic: " << readLe16(file, SL::FontItalic) << "\n"
                << "  SayAAsAy:   " << readLe16(file, SL::SayAAsAy) << "\n"
                << "  Options:    " << t.Options.toInt() << " (" << optionsText(t.Options) << ")\n"
                << "  StartStory: " << cp1252ToUtf8(trimBlanks(t.StartStory)) << "\n";
    }
    if (names) {
        ctx.out << kUsersFile << " (" << names.value().size() << " names)\n";
        for (const std::string& name : names.value())
            ctx.out << "  " << cp1252ToUtf8(name) << "\n";
    }
    if (logText) {
        // Exactly one session is written in the singular; zero or several take the plural.
        ctx.out << kLogFile << ": " << logText->size() << " characters, " << logSessions
                << (logSessions == 1 ? " session" : " sessions")
                << (logText->size() > kLogWarningLength
                        ? " (nearly full: \"tandle-admin log archive\" moves the older "
                          "sessions out)"
                        : "")
                << "\n";
    }
    // The reading record's switch is read separately and never adds a problem, whatever its file
    // holds.
    ctx.out << "Reading record: "
            << (readingRecordEnabled(ctx.dir) ? "on (\"tandle-admin log words\" lists the words)"
                                              : "off")
            << "\n";
    // Problems are written to err after the whole report, so out keeps only the settings.
    for (const std::string& p : problems)
        ctx.err << "problem: " << p << "\n";
    return problems.empty() ? kOk : kFileError;
}

std::unique_ptr<Command> makeShow()
{
    return std::make_unique<Show>();
}

} // namespace tandle
