#include "AdminTool.h"

#include "ClassFolder.h"
#include "core/common/AtomicFile.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/common/Version.h"
#include "core/common/NumericPrefix.h"
#include "core/session/GlobalSettings.h"
#include "core/session/LogBook.h"
#include "core/session/Password.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <charconv>
#include <grp.h>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>

namespace tandle {

namespace {

const char* const kUsage =
    "Usage: tandle-admin [--dir FOLDER] COMMAND\n"
    "\n"
    "Looks after the files in a Tandle program folder (default: the current folder).\n"
    "\n"
    "Commands:\n"
    "  init [--data-folder FOLDER] [--start-story CODE] [--font NAME]\n"
    "       [--names-mode 0-3] [--tracking-mode 0|1] [--user NAME]...\n"
    "       [--password WORD | --password-stdin]\n"
    "      Creates GLOBSET.QO, TEACHER.QO, USERS.QO and LOG.QO where they are missing.\n"
    "      Existing files are never changed. With names mode 3 each --user also gets\n"
    "      a settings file of his or her own, a copy of TEACHER.QO.\n"
    "  show [--json]\n"
    "      Prints every setting (never the password itself).\n"
    "  set [--names-mode 0-3] [--tracking-mode 0|1] [--data-folder FOLDER]\n"
    "      [--omit-colour-warning yes|no] [--omit-font-warning yes|no]\n"
    "      [--password WORD | --password-stdin | --no-password] [--copy-settings]\n"
    "      Changes GLOBSET.QO. A password is up to 8 letters and digits. With names\n"
    "      mode 3 it names the users who have no settings file of their own (the\n"
    "      program can't start for them); --copy-settings gives each one a copy of\n"
    "      TEACHER.QO.\n"
    "  users list\n"
    "  users add NAME [--copy-settings]\n"
    "  users remove NAME\n"
    "  users import FILE [--copy-settings]\n"
    "      Edits USERS.QO. A name has at most 16 characters. --copy-settings gives each\n"
    "      new user a settings file of his or her own, a copy of TEACHER.QO. import adds\n"
    "      one name per line of FILE (UTF-8 or Windows text), all of them or none.\n"
    "  check-password [WORD]\n"
    "      Exit status 0 when WORD (or a line read from standard input) is the password.\n"
    "  log show [--user NAME]... [--since DATE] [--until DATE]\n"
    "      The sessions in LOG.QO as a table.\n"
    "  log export --csv FILE|- [--user NAME]... [--since DATE] [--until DATE]\n"
    "      One row per session for a spreadsheet (\"-\": standard output).\n"
    "  log report --html FILE [--user NAME]... [--since DATE] [--until DATE]\n"
    "      A page with each child's sessions and minutes per week, chart and table.\n"
    "  log trim --before DATE\n"
    "      Removes the sessions that started before DATE.\n"
    "  log reset\n"
    "      Empties the log.\n"
    "  log check\n"
    "  log repair\n"
    "      Finds what is wrong with LOG.QO; repair mends what can be mended.\n"
    "      trim, reset and repair first copy LOG.QO to LOG.QO.DATE.bak beside it.\n"
    "  permissions --group GROUP\n"
    "      Lays the folder out for a class on a shared folder: staff keep the program,\n"
    "      the settings, the names and the password; GROUP (the children's accounts)\n"
    "      may write LOG.QO and, with names mode 3, the children's settings files.\n"
    "  DATE is written yyyy-mm-dd, e.g. 2026-12-01; --since and --until include the day.\n"
    "\n"
    "  --help      prints this text\n"
    "  --version   prints the version\n"
    "\n"
    "Exit status: 0 done, 1 password does not match or none is set, 2 refused (bad\n"
    "command line or value), 3 a file is missing, damaged or could not be written.\n";


// The defaults of a new installation.
constexpr std::int16_t kDefaultNamesMode = 0;    // no names asked
constexpr std::int16_t kDefaultTrackingMode = 1; // sessions logged
const char* const kDefaultStartStory = "33duck";
const char* const kDefaultFont = "Arial";

// The options each command takes; every command also takes --dir and --help.
struct CommandOptions
{
    const char* command;
    std::vector<const char*> withValue;
    std::vector<const char*> flags;
};

const std::vector<CommandOptions>& commandOptions()
{
    static const std::vector<CommandOptions> table = {
        {"init",
         {"data-folder", "start-story", "font", "names-mode", "tracking-mode", "user", "password"},
         {"password-stdin"}},
        {"show", {}, {"json"}},
        {"set",
         {"names-mode", "tracking-mode", "data-folder", "omit-colour-warning", "omit-font-warning",
          "password"},
         {"password-stdin", "no-password", "copy-settings"}},
        {"users", {}, {"copy-settings"}},
        {"check-password", {}, {}},
        {"log", {"user", "since", "until", "csv", "html", "before"}, {}},
        {"permissions", {"group"}, {}},
    };
    return table;
}

QString qtext(const char* ascii)
{
    return QString::fromLatin1(ascii);
}

// Checks that turn outside text into what the files can hold. Each returns the problem, or
// an empty string.
std::string toFileText(const std::string& utf8, const std::string& what, std::string& bytes)
{
    const auto converted = utf8ToCp1252(utf8);
    if (!converted)
        return what + " holds a character the files cannot store";
    for (char c : *converted) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127)
            return what + " holds a control character";
    }
    bytes = *converted;
    return {};
}

std::string userNameProblem(const std::string& utf8, std::string& name)
{
    std::string bytes;
    if (auto problem = toFileText(utf8, "the name", bytes); !problem.empty())
        return problem;
    name = trimBlanks(bytes);
    if (name.empty())
        return "the name is empty";
    if (name.size() > kUserRecordSize)
        return "the name \"" + utf8 + "\" is longer than 16 characters";
    return {};
}

std::string storyCodeProblem(const std::string& code)
{
    if (code.empty() || code.size() > 8)
        return "a start-up story code has 1 to 8 letters and digits";
    for (char c : code) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return "a start-up story code has 1 to 8 letters and digits";
    }
    return {};
}

std::optional<std::int16_t> smallNumber(const std::string& text, int lowest, int highest)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::string namesModeText(std::int16_t mode)
{
    if (mode == 3)
        return "names asked, each child's own settings";
    if (mode & 1)
        return "names asked, settings for everyone";
    return "no names asked";
}

std::string optionsText(std::int32_t options)
{
    std::string text =
        (options & kOptionNoOtherStories) ? "other stories locked" : "other stories allowed";
    if (options & kOptionHearNever)
        text += ", Hear never";
    else if (options & kOptionHearOnDemand)
        text += ", Hear on demand";
    else
        text += ", Hear always";
    return text;
}

QString qs(const std::string& cp1252)
{
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

std::string readLine(std::istream& in)
{
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// Applies the global-settings options given; the problem with the first bad value, or empty.
std::string applyGlobalOptions(const CommandLine& o, GlobalSettings& g,
                               const std::string& passwordLine, const std::string& appDir)
{
    if (o.has("--names-mode")) {
        const auto mode = smallNumber(o.last("--names-mode"), 0, 3);
        if (!mode)
            return "--names-mode is 0, 1, 2 or 3";
        g.NamesMode = *mode;
    }
    if (o.has("--tracking-mode")) {
        const auto mode = smallNumber(o.last("--tracking-mode"), 0, 1);
        if (!mode)
            return "--tracking-mode is 0 or 1";
        g.TrackingMode = *mode;
    }
    if (o.has("--data-folder")) {
        // Empty forgets the folder; "." is the program folder; a relative folder is taken
        // from the program folder, wherever the reader starts.
        const std::string& folder = o.last("--data-folder");
        if (trimBlanks(folder).empty()) {
            g.DataFolder.assign(GlobalLayout::DataFolderSize, ' ');
        } else if (const FolderStored stored = storeDataFolder(g, folder, appDir);
                   stored != FolderStored::Stored) {
            return "the data folder \"" + folder + "\" can't be kept: " + folderRefusal(stored);
        }
    }
    for (const char* flag : {"--omit-colour-warning", "--omit-font-warning"}) {
        if (!o.has(flag))
            continue;
        const std::string& value = o.last(flag);
        if (value != "yes" && value != "no")
            return std::string(flag) + " is yes or no";
        const std::int16_t truth = value == "yes" ? -1 : 0;
        (std::string(flag) == "--omit-colour-warning" ? g.OmitColourWarning : g.OmitFontWarning) =
            truth;
    }
    if (o.has("--password") || o.has("--password-stdin")) {
        const std::string word = o.has("--password") ? o.last("--password") : passwordLine;
        const auto field = passwordField(word);
        if (!field || word.empty())
            return "a password is 1 to 8 letters and digits";
        g.Password = *field;
    }
    if (o.has("--no-password"))
        g.Password = noPasswordField();
    return {};
}

// The users file as names and whatever follows the records the count names.
struct UsersFile
{
    std::vector<std::string> names;
    std::string rest;
};

// Nothing when the count is not a number the program can hold.
std::optional<UsersFile> decodeUsersFile(const std::string& bytes)
{
    const auto decoded = decodeUserNames(bytes);
    if (!decoded)
        return std::nullopt;
    UsersFile users;
    users.names.assign(decoded->begin() + 1, decoded->end());
    const std::size_t used = kUserRecordSize * (users.names.size() + 1);
    if (bytes.size() > used)
        users.rest = bytes.substr(used);
    return users;
}

} // namespace

AdminTool::AdminTool(std::ostream& out, std::ostream& err, std::istream& in)
    : m_out(out), m_err(err), m_in(in)
{
}

int AdminTool::usage(const std::string& problem)
{
    m_err << "tandle-admin: " << problem << "\n(\"tandle-admin help\" lists the commands)\n";
    return kRefused;
}

bool AdminTool::replaceFile(const std::string& path, std::string_view bytes)
{
    return writeFileAtomically(path, bytes);
}

std::int16_t AdminTool::everyoneSayAAsAy() const
{
    const auto everyone = LoadSettings(m_dir, kTeacherSettingsFile);
    return everyone ? everyone.value().SayAAsAy : 0;
}

bool AdminTool::makeSettingsFiles(const std::vector<std::string>& names,
                                  const ExerciseSettings& settings, NewSettingsFiles& made)
{
    for (const std::string& name : names) {
        const std::string path =
            programFilePath(m_dir, userSettingsFileName(name, settings.SayAAsAy));
        const UpdateResult created = createFile(path, encodeSettings(settings));
        if (created.status == UpdateStatus::Failed) {
            m_err << "tandle-admin: could not write " << path << " (" << created.error << ")\n";
            removeSettingsFiles(made);
            return false;
        }
        if (created.status == UpdateStatus::Unchanged) {
            made.report.push_back("kept     " + path);
        } else {
            made.created.push_back(path);
            made.report.push_back("created  " + path);
        }
    }
    return true;
}

void AdminTool::removeSettingsFiles(NewSettingsFiles& made)
{
    for (const std::string& path : made.created) {
        if (::unlink(path.c_str()) != 0)
            m_err << "tandle-admin: could not remove " << path << ", made for this change\n";
    }
    made = {};
}

UpdateResult AdminTool::createFile(const std::string& path, const std::string& bytes)
{
    return updateSharedFile(path, [&](const OldFile& old) -> std::optional<std::string> {
        if (old.exists)
            return std::nullopt;
        return bytes;
    });
}

UpdateResult AdminTool::replaceIfUnchanged(const std::string& path, const FileBytes& seen,
                                           const std::string& bytes)
{
    return updateSharedFile(path, [&](const OldFile& old) -> std::optional<std::string> {
        const bool existed = seen.status == ReadStatus::Ok;
        if (old.exists != existed || old.bytes != seen.bytes)
            return std::nullopt;
        return bytes;
    });
}

int AdminTool::run(std::vector<std::string> args)
{
    QStringList arguments{QStringLiteral("tandle-admin")};
    for (const std::string& arg : args)
        arguments << QString::fromStdString(arg);

    const QCommandLineOption dirOption(QStringLiteral("dir"), {}, QStringLiteral("FOLDER"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringLiteral("version"));

    // The command first; its own options are parsed once it is known.
    QCommandLineParser front;
    front.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    front.addOptions({dirOption, helpOption, versionOption});
    if (!front.parse(arguments))
        return usage(front.errorText().toStdString());
    if (front.isSet(versionOption)) {
        m_out << "tandle-admin " << kVersion << "\n";
        return kOk;
    }
    QStringList rest = front.positionalArguments();
    if (front.isSet(helpOption) || (!rest.isEmpty() && rest.front() == QLatin1String("help"))) {
        m_out << kUsage;
        return kOk;
    }
    if (front.isSet(dirOption))
        m_dir = front.value(dirOption).toStdString();
    if (rest.isEmpty()) {
        m_err << kUsage;
        return kRefused;
    }

    const std::string command = rest.takeFirst().toStdString();
    const CommandOptions* known = nullptr;
    for (const CommandOptions& c : commandOptions()) {
        if (command == c.command)
            known = &c;
    }
    if (!known)
        return usage("unknown command " + command);

    QCommandLineParser parser;
    parser.addOptions({dirOption, helpOption});
    for (const char* name : known->withValue)
        parser.addOption(QCommandLineOption(qtext(name), {}, QStringLiteral("VALUE")));
    for (const char* name : known->flags)
        parser.addOption(QCommandLineOption(qtext(name)));
    if (!parser.parse(QStringList{arguments.front()} + rest))
        return usage(parser.errorText().toStdString());
    if (parser.isSet(helpOption)) {
        m_out << kUsage;
        return kOk;
    }
    if (parser.isSet(dirOption))
        m_dir = parser.value(dirOption).toStdString();
    if (m_dir.empty())
        return usage("--dir needs a folder");

    CommandLine line;
    for (const QString& word : parser.positionalArguments())
        line.positional.push_back(word.toStdString());
    for (const auto* names : {&known->withValue, &known->flags}) {
        for (const char* name : *names) {
            if (!parser.isSet(qtext(name)))
                continue;
            auto& values = line.values[std::string("--") + name];
            for (const QString& value : parser.values(qtext(name)))
                values.push_back(value.toStdString());
            if (values.empty())
                values.emplace_back(); // a flag
        }
    }

    if (command != "init" && !QFileInfo(QFile::decodeName(m_dir.c_str())).isDir()) {
        m_err << "tandle-admin: no folder " << m_dir << "\n";
        return kFileError;
    }
    if (command == "init")
        return init(line);
    if (command == "show")
        return show(line);
    if (command == "set")
        return set(line);
    if (command == "users")
        return users(line);
    if (command == "check-password")
        return checkPassword(line);
    if (command == "permissions")
        return permissions(line);
    return log(line);
}

int AdminTool::init(const CommandLine& o)
{
    if (!o.positional.empty())
        return usage("init takes no " + o.positional.front());

    // Everything is checked before the first file is written.
    GlobalSettings global;
    global.NamesMode = kDefaultNamesMode;
    global.TrackingMode = kDefaultTrackingMode;
    const std::string passwordLine = o.has("--password-stdin") ? readLine(m_in) : std::string();
    if (auto problem = applyGlobalOptions(o, global, passwordLine, m_dir); !problem.empty())
        return usage(problem);

    ExerciseSettings teacher;
    teacher.FontName = kDefaultFont;
    teacher.StartStory = kDefaultStartStory;
    if (o.has("--font")) {
        std::string font;
        if (auto problem = toFileText(o.last("--font"), "the font name", font); !problem.empty())
            return usage(problem);
        if (trimBlanks(font).empty() || font.size() > SettingsLayout::FontNameSize)
            return usage("a font name has 1 to 50 characters");
        teacher.FontName = font;
    }
    if (o.has("--start-story")) {
        if (auto problem = storyCodeProblem(o.last("--start-story")); !problem.empty())
            return usage(problem);
        teacher.StartStory = o.last("--start-story");
    }

    std::vector<std::string> names;
    if (o.has("--user")) {
        for (const std::string& utf8 : o.values.at("--user")) {
            std::string name;
            if (auto problem = userNameProblem(utf8, name); !problem.empty())
                return usage(problem);
            for (const std::string& other : names) {
                if (other == name)
                    return usage("the name \"" + utf8 + "\" is given twice");
            }
            if (const auto refusal = settingsFileRefusal(name, names, teacher.SayAAsAy))
                return usage(cp1252ToUtf8(*refusal));
            names.push_back(name);
        }
    }

    const QString dir = QFile::decodeName(m_dir.c_str());
    if (!QDir().mkpath(dir)) {
        m_err << "tandle-admin: cannot make the folder " << m_dir << "\n";
        return kFileError;
    }

    int status = kOk;
    auto create = [&](const char* fileName, const std::string& bytes) {
        const std::string path = programFilePath(m_dir, fileName);
        const UpdateResult result = createFile(path, bytes);
        if (result.status == UpdateStatus::Unchanged) {
            m_out << "kept     " << path << "\n";
            return false;
        }
        if (result.status == UpdateStatus::Failed) {
            m_err << "tandle-admin: could not write " << path << " (" << result.error << ")\n";
            status = kFileError;
            return false;
        }
        m_out << "created  " << path << "\n";
        return true;
    };

    const bool newGlobal = create(kGlobalSettingsFile, encodeGlobalSettings(global));
    create(kTeacherSettingsFile, encodeSettings(teacher));
    const bool newUsers = create(kUsersFile, encodeUserNames(names));
    create(kLogFile, encodeLogRecord(""));

    if (!newGlobal && (o.has("--names-mode") || o.has("--tracking-mode") ||
                       o.has("--data-folder") || o.has("--password") || o.has("--password-stdin")))
        m_err << "note: GLOBSET.QO was already there and is unchanged; use \"set\" to change it\n";
    if (!newUsers && o.has("--user"))
        m_err << "note: USERS.QO was already there and is unchanged; use \"users add\"\n";

    // With individual settings every child needs a file of his or her own, or the program stops
    // at start-up; each starts as a copy of the settings for everyone.
    const auto current = LoadGlobalSettings(m_dir);
    if (newUsers && current && individualSettings(current.value())) {
        const auto everyone = LoadSettings(m_dir, kTeacherSettingsFile);
        for (const std::string& name : names) {
            const std::string fileName =
                userSettingsFileName(name, everyone ? everyone.value().SayAAsAy : 0);
            if (everyone && isPlainFileName(fileName))
                create(fileName.c_str(), encodeSettings(everyone.value()));
        }
    }
    return status;
}

int AdminTool::show(const CommandLine& o)
{
    if (!o.positional.empty())
        return usage("show takes no " + o.positional.front());

    const auto global = LoadGlobalSettings(m_dir);
    const auto teacher = LoadSettings(m_dir, kTeacherSettingsFile);
    const auto names = LoadUserNames(m_dir);
    const std::string logPath = programFilePath(m_dir, kLogFile);
    const FileBytes logFile = readWholeProgramFile(logPath);
    std::optional<std::string> logText;
    std::string logProblem;
    std::size_t logSessions = 0;
    if (logFile.status == ReadStatus::Missing) {
        logProblem = ": missing (\"tandle-admin init\" makes an empty one)";
    } else if (logFile.status == ReadStatus::Unreadable) {
        logProblem = ": unavailable (it cannot be read)";
    } else {
        const LogInspection inspection = inspectLogFile(logFile.bytes);
        for (const LogFinding& finding : inspection.findings) {
            if (!isLogDamage(finding.fault) || !logProblem.empty())
                continue;
            logProblem = ": damaged: " + finding.detail +
                         (finding.repairable ? " (\"tandle-admin log repair\" mends it)"
                                             : " (\"tandle-admin log check\" tells more)");
        }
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
        root[QStringLiteral("ProgramFolder")] = QString::fromStdString(m_dir);
        if (global) {
            const GlobalSettings& g = global.value();
            root[QStringLiteral("GlobalSettings")] =
                QJsonObject{{QStringLiteral("OmitColourWarning"), g.OmitColourWarning},
                            {QStringLiteral("OmitFontWarning"), g.OmitFontWarning},
                            {QStringLiteral("PasswordSet"), !storedPassword(g).empty()},
                            {QStringLiteral("NamesMode"), g.NamesMode},
                            {QStringLiteral("TrackingMode"), g.TrackingMode},
                            {QStringLiteral("DataFolder"), qs(dataFolder(g))}};
        } else {
            root[QStringLiteral("GlobalSettings")] = QJsonValue::Null;
        }
        if (teacher) {
            const ExerciseSettings& t = teacher.value();
            root[QStringLiteral("TeacherSettings")] =
                QJsonObject{{QStringLiteral("FontName"), qs(trimBlanks(t.FontName))},
                            {QStringLiteral("FontBold"), t.FontBold},
                            {QStringLiteral("FontItalic"), t.FontItalic},
                            {QStringLiteral("SayAAsAy"), t.SayAAsAy},
                            {QStringLiteral("Options"), t.Options},
                            {QStringLiteral("StartStory"), qs(trimBlanks(t.StartStory))}};
        } else {
            root[QStringLiteral("TeacherSettings")] = QJsonValue::Null;
        }
        if (names) {
            QJsonArray list;
            for (std::size_t i = 1; i < names.value().size(); ++i)
                list.append(qs(names.value()[i]));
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
        m_out << QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
        return problems.empty() ? kOk : kFileError;
    }

    m_out << "Program folder: " << m_dir << "\n";
    if (global) {
        const GlobalSettings& g = global.value();
        m_out << kGlobalSettingsFile << "\n"
              << "  OmitColourWarning: " << g.OmitColourWarning << "\n"
              << "  OmitFontWarning:   " << g.OmitFontWarning << "\n"
              << "  Password:          " << (storedPassword(g).empty() ? "not set" : "set") << "\n"
              << "  NamesMode:         " << g.NamesMode << " (" << namesModeText(g.NamesMode)
              << ")\n"
              << "  TrackingMode:      " << g.TrackingMode
              << (trackingOn(g) ? " (sessions logged)" : " (no log)") << "\n"
              << "  DataFolder:        "
              << (dataFolder(g).empty() ? std::string("(not chosen yet)")
                                        : cp1252ToUtf8(dataFolder(g)))
              << "\n";
    }
    if (teacher) {
        const ExerciseSettings& t = teacher.value();
        m_out << kTeacherSettingsFile << "\n"
              << "  FontName:   " << cp1252ToUtf8(trimBlanks(t.FontName)) << "\n"
              << "  FontBold:   " << t.FontBold << "\n"
              << "  FontItalic: " << t.FontItalic << "\n"
              << "  SayAAsAy:   " << t.SayAAsAy << "\n"
              << "  Options:    " << t.Options << " (" << optionsText(t.Options) << ")\n"
              << "  StartStory: " << cp1252ToUtf8(trimBlanks(t.StartStory)) << "\n";
    }
    if (names) {
        m_out << kUsersFile << " (" << names.value().size() - 1 << " names)\n";
        for (std::size_t i = 1; i < names.value().size(); ++i)
            m_out << "  " << cp1252ToUtf8(names.value()[i]) << "\n";
    }
    if (logText) {
        m_out << kLogFile << ": " << logText->size() << " characters, " << logSessions
              << (logSessions == 1 ? " session" : " sessions")
              << (logText->size() > kLogWarningLength
                      ? " (nearly full: \"tandle-admin log trim\" shortens it)"
                      : "")
              << "\n";
    }
    for (const std::string& p : problems)
        m_err << "problem: " << p << "\n";
    return problems.empty() ? kOk : kFileError;
}

int AdminTool::set(const CommandLine& o)
{
    if (!o.positional.empty())
        return usage("set takes no " + o.positional.front());
    if (o.values.empty())
        return usage("set needs something to change");
    if (int(o.has("--password")) + int(o.has("--password-stdin")) + int(o.has("--no-password")) > 1)
        return usage("give one of --password, --password-stdin and --no-password");

    auto loaded = LoadGlobalSettings(m_dir);
    if (!loaded) {
        m_err << "tandle-admin: " << loaded.failure().path
              << " is missing, corrupt or unavailable (\"init\" makes a new one)\n";
        return kFileError;
    }
    // Checked before the file is locked; applied again to the record as it is then.
    const std::string passwordLine = o.has("--password-stdin") ? readLine(m_in) : std::string();
    GlobalSettings checked = loaded.value();
    if (auto problem = applyGlobalOptions(o, checked, passwordLine, m_dir); !problem.empty())
        return usage(problem);

    // With individual settings a child without a file of his or her own can't start the
    // reader: with --copy-settings each gets a copy of TEACHER.QO before the mode is saved
    // (and loses it again if the mode can't be), otherwise each is named.
    const bool create = o.has("--copy-settings");
    std::vector<std::pair<std::string, std::string>> missing; // name, file
    std::vector<std::string> refused;
    const auto everyone = LoadSettings(m_dir, kTeacherSettingsFile);
    const auto names = LoadUserNames(m_dir);
    if (individualSettings(checked) && names) {
        const std::int16_t sayAAsAy = everyone ? everyone.value().SayAAsAy : 0;
        const std::vector<std::string> list(names.value().begin() + 1, names.value().end());
        for (const std::string& name : list) {
            if (const auto refusal = settingsFileRefusal(name, list, sayAAsAy)) {
                refused.push_back(cp1252ToUtf8(*refusal));
                continue;
            }
            const std::string file = userSettingsFileName(name, sayAAsAy);
            if (file == kTeacherSettingsFile)
                continue;
            if (!QFileInfo::exists(QFile::decodeName(programFilePath(m_dir, file).c_str())))
                missing.emplace_back(name, file);
        }
    }
    if (!refused.empty()) {
        // Such a child would be handed a file of the program's own or of another child.
        for (const std::string& line : refused)
            m_err << (create ? "tandle-admin: " : "warning: ") << line << "\n";
        if (create) {
            m_err << "tandle-admin: rename or remove these users first; nothing was changed\n";
            return kRefused;
        }
    }
    NewSettingsFiles made;
    if (create && !missing.empty()) {
        if (!everyone) {
            m_err << "tandle-admin: " << everyone.failure().path
                  << " is missing, corrupt or unavailable; nothing was changed\n";
            return kFileError;
        }
        std::vector<std::string> missingNames;
        for (const auto& entry : missing)
            missingNames.push_back(entry.first);
        if (!makeSettingsFiles(missingNames, everyone.value(), made)) {
            m_err << "tandle-admin: nothing was changed\n";
            return kFileError;
        }
    }

    // A longer file keeps its bytes after the record, as the program's own save does.
    const std::string globalPath = programFilePath(m_dir, kGlobalSettingsFile);
    const UpdateResult result = updateSharedFile(
        globalPath,
        [&](const OldFile& old) -> std::optional<std::string> {
            auto g = decodeGlobalSettings(old.bytes);
            if (!g || !applyGlobalOptions(o, *g, passwordLine, m_dir).empty())
                return std::nullopt;
            return withRecord(old.bytes, encodeGlobalSettings(*g));
        },
        settingsFileOptions());
    if (result.status != UpdateStatus::Written) {
        removeSettingsFiles(made);
        m_err << "tandle-admin: could not write " << globalPath << "; it is unchanged";
        if (!result.error.empty())
            m_err << " (" << result.error << ")";
        m_err << "\n";
        return kFileError;
    }
    m_out << "saved    " << programFilePath(m_dir, kGlobalSettingsFile) << "\n";
    for (const std::string& line : made.report)
        m_out << line << "\n";
    if (!create && !missing.empty()) {
        m_err << "warning: with names mode 3 every user needs a settings file of his or her "
                 "own; the program can't start for these users, who have none:\n";
        for (const auto& [name, file] : missing)
            m_err << "  " << cp1252ToUtf8(name) << " (" << file << ")\n";
        m_err << "\"set --names-mode 3 --copy-settings\" gives each a copy of "
              << kTeacherSettingsFile << "\n";
    }
    return kOk;
}

int AdminTool::users(const CommandLine& o)
{
    const std::vector<std::string>& words = o.positional;
    if (words.empty())
        return usage("users needs list, add NAME, remove NAME or import FILE");
    const std::string& action = words.front();
    if (action == "import")
        return usersImport(o);
    if (action == "list" ? words.size() != 1 : words.size() != 2)
        return usage("users needs list, add NAME, remove NAME or import FILE");
    if (o.has("--copy-settings") && action != "add")
        return usage("--copy-settings goes with users add");

    const std::string path = programFilePath(m_dir, kUsersFile);
    const FileBytes file = readWholeProgramFile(path);
    UsersFile users;
    if (file.status == ReadStatus::Ok && !file.bytes.empty()) {
        const auto decoded = decodeUsersFile(file.bytes);
        if (!decoded) {
            m_err << "tandle-admin: " << path
                  << " is damaged (its count is not a number the program can hold)\n";
            return kFileError;
        }
        users = *decoded;
        const auto count = readInt16(file.bytes.substr(0, kUserRecordSize));
        if (count && *count > 0 && std::size_t(*count) > users.names.size())
            m_err << "note: " << path << " counts " << *count << " names but holds "
                  << users.names.size() << "; the next change writes the right count\n";
    } else if (file.status == ReadStatus::Unreadable || action == "list") {
        m_err << "tandle-admin: " << path << " is missing, empty or unavailable\n";
        return kFileError;
    }

    if (action == "list") {
        for (const std::string& name : users.names)
            m_out << cp1252ToUtf8(name) << "\n";
        return kOk;
    }

    std::string name;
    if (auto problem = userNameProblem(words[1], name); !problem.empty()) {
        m_err << "tandle-admin: " << problem << "\n";
        return kRefused;
    }

    if (action == "add") {
        for (const std::string& other : users.names) {
            if (other == name) {
                m_err << "tandle-admin: there is already a user called \"" << words[1] << "\"\n";
                return kRefused;
            }
        }
        // A name whose settings file would be a file of the program's own, or another
        // child's, would hand that file to the child.
        if (const auto refusal = settingsFileRefusal(name, users.names, everyoneSayAAsAy())) {
            m_err << "tandle-admin: " << cp1252ToUtf8(*refusal) << "; the name is not added\n";
            return kRefused;
        }
        users.names.push_back(name);
    } else if (action == "remove") {
        auto found = users.names.end();
        for (auto it = users.names.begin(); it != users.names.end(); ++it) {
            if (*it == name) {
                found = it;
                break;
            }
        }
        if (found == users.names.end()) {
            m_err << "tandle-admin: there is no user called \"" << words[1] << "\"\n";
            return kRefused;
        }
        users.names.erase(found);
    } else {
        return usage("users needs list, add NAME, remove NAME or import FILE");
    }

    if (users.names.size() > std::size_t(std::numeric_limits<std::int16_t>::max()))
        return usage("the users file cannot hold more names");

    // The settings file comes first and the list after it, so a name on the list always
    // has its file; a list that can't be written takes the new file away again.
    NewSettingsFiles made;
    if (o.has("--copy-settings")) {
        auto loaded = LoadSettings(m_dir, kTeacherSettingsFile);
        if (!loaded) {
            m_err << "tandle-admin: " << loaded.failure().path
                  << " is missing, corrupt or unavailable\n";
            return kFileError;
        }
        if (!makeSettingsFiles({name}, loaded.value(), made)) {
            m_err << "tandle-admin: nothing was added; " << path << " is unchanged\n";
            return kFileError;
        }
    }
    const UpdateResult written =
        replaceIfUnchanged(path, file, encodeUserNames(users.names) + users.rest);
    if (written.status != UpdateStatus::Written)
        removeSettingsFiles(made);
    // Changed on another PC since it was read: read it again, so that change stays too.
    if (written.status == UpdateStatus::Unchanged && ++m_rereads < kMostRereads)
        return this->users(o);
    if (written.status != UpdateStatus::Written) {
        m_err << "tandle-admin: could not write " << path << "; it is unchanged";
        if (!written.error.empty())
            m_err << " (" << written.error << ")";
        m_err << "\n";
        return kFileError;
    }
    m_out << (action == "add" ? "added    " : "removed  ") << words[1] << "\n";
    for (const std::string& line : made.report)
        m_out << line << "\n";
    return kOk;
}

// A whole class at once: every line is checked against the list and the other lines before
// anything is written, and every problem is told with its line.
int AdminTool::usersImport(const CommandLine& o)
{
    if (o.positional.size() != 2)
        return usage("users import needs one FILE");
    const std::string& source = o.positional[1];
    std::string raw;
    if (source == "-") {
        raw.assign(std::istreambuf_iterator<char>(m_in), std::istreambuf_iterator<char>());
    } else if (!readWholeFile(source, raw)) {
        m_err << "tandle-admin: cannot read " << source << "\n";
        return kFileError;
    }
    if (raw.rfind("\xEF\xBB\xBF", 0) == 0)
        raw.erase(0, 3);
    // Valid UTF-8 is taken as UTF-8; anything else is a Windows (code page 1252) file.
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString asText = utf8(QByteArrayView(raw.data(), qsizetype(raw.size())));
    const bool isUtf8 = !utf8.hasError();

    const std::string path = programFilePath(m_dir, kUsersFile);
    const FileBytes file = readWholeProgramFile(path);
    UsersFile users;
    if (file.status == ReadStatus::Unreadable) {
        m_err << "tandle-admin: " << path << " is unavailable\n";
        return kFileError;
    }
    if (!file.bytes.empty()) {
        const auto decoded = decodeUsersFile(file.bytes);
        if (!decoded) {
            m_err << "tandle-admin: " << path
                  << " is damaged (its count is not a number the program can hold)\n";
            return kFileError;
        }
        users = *decoded;
    }
    std::optional<ExerciseSettings> everyone;
    if (o.has("--copy-settings")) {
        auto loaded = LoadSettings(m_dir, kTeacherSettingsFile);
        if (!loaded) {
            m_err << "tandle-admin: " << loaded.failure().path
                  << " is missing, corrupt or unavailable\n";
            return kFileError;
        }
        everyone = loaded.value();
    }
    const std::int16_t sayAAsAy = everyone ? everyone->SayAAsAy : 0;

    // Who already holds each name and each settings file: a line number, or 0 for the list.
    std::map<std::string, int> nameOwner;
    std::map<std::string, std::pair<int, std::string>> fileOwner;
    for (const std::string& name : users.names) {
        nameOwner.emplace(name, 0);
        fileOwner.emplace(userSettingsFileName(name, sayAAsAy), std::make_pair(0, name));
    }
    auto where = [](int line) {
        return line == 0 ? std::string("the list") : "line " + std::to_string(line);
    };

    std::vector<std::string> problems;
    std::vector<std::pair<std::string, std::string>> added; // file text, shown text
    std::size_t at = 0;
    for (int number = 1; at < raw.size(); ++number) {
        std::size_t end = raw.find('\n', at);
        if (end == std::string::npos)
            end = raw.size();
        std::string line = raw.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string name;
        const std::string utf8Line = isUtf8 ? line : cp1252ToUtf8(line);
        const std::string problem = userNameProblem(utf8Line, name);
        const std::string shown = cp1252ToUtf8(name);
        if (problem == "the name is empty")
            continue; // blank lines part the class
        if (!problem.empty()) {
            problems.push_back("line " + std::to_string(number) + ": " + problem);
            continue;
        }
        if (const auto it = nameOwner.find(name); it != nameOwner.end()) {
            problems.push_back("line " + std::to_string(number) + ": \"" + shown +
                               "\" is already on " + where(it->second));
            continue;
        }
        const std::string settingsFile = userSettingsFileName(name, sayAAsAy);
        if (const auto refusal = settingsFileRefusal(name, {}, sayAAsAy)) {
            problems.push_back("line " + std::to_string(number) + ": " + cp1252ToUtf8(*refusal));
            continue;
        }
        if (const auto it = fileOwner.find(settingsFile); it != fileOwner.end()) {
            problems.push_back("line " + std::to_string(number) + ": \"" + shown + "\" and \"" +
                               cp1252ToUtf8(it->second.second) + "\" (" + where(it->second.first) +
                               ") would share the settings file " + settingsFile);
            continue;
        }
        if (everyone && !isPlainFileName(settingsFile)) {
            problems.push_back("line " + std::to_string(number) + ": \"" + shown +
                               "\" gives no usable settings file name");
            continue;
        }
        nameOwner.emplace(name, number);
        fileOwner.emplace(settingsFile, std::make_pair(number, name));
        added.emplace_back(name, shown);
    }
    if (users.names.size() + added.size() > std::size_t(std::numeric_limits<std::int16_t>::max()))
        problems.push_back("the users file cannot hold so many names");
    if (!problems.empty()) {
        for (const std::string& p : problems)
            m_err << source << ": " << p << "\n";
        m_err << "tandle-admin: nothing was added; " << path << " is unchanged\n";
        return kRefused;
    }
    if (added.empty()) {
        m_err << "tandle-admin: " << source << " holds no names\n";
        return kRefused;
    }

    // Every settings file first, then the list: a failure on the way takes the new files
    // away again and leaves the list as it was.
    NewSettingsFiles made;
    if (everyone) {
        std::vector<std::string> newNames;
        for (const auto& name : added)
            newNames.push_back(name.first);
        if (!makeSettingsFiles(newNames, *everyone, made)) {
            m_err << "tandle-admin: nothing was added; " << path << " is unchanged\n";
            return kFileError;
        }
    }
    for (const auto& name : added)
        users.names.push_back(name.first);
    const UpdateResult written =
        replaceIfUnchanged(path, file, encodeUserNames(users.names) + users.rest);
    if (written.status != UpdateStatus::Written)
        removeSettingsFiles(made);
    // Changed on another PC since it was read: read it again, so that change stays too.
    if (written.status == UpdateStatus::Unchanged && ++m_rereads < kMostRereads)
        return usersImport(o);
    if (written.status != UpdateStatus::Written) {
        m_err << "tandle-admin: could not write " << path << "; it is unchanged";
        if (!written.error.empty())
            m_err << " (" << written.error << ")";
        m_err << "\n";
        return kFileError;
    }
    for (const auto& name : added)
        m_out << "added    " << name.second << "\n";
    for (const std::string& line : made.report)
        m_out << line << "\n";
    return kOk;
}

int AdminTool::permissions(const CommandLine& o)
{
    if (!o.positional.empty())
        return usage("permissions takes no " + o.positional.front());
    if (!o.has("--group") || o.last("--group").empty())
        return usage("permissions needs --group GROUP, the group of the children's accounts");
    const group* children = ::getgrnam(o.last("--group").c_str());
    if (children == nullptr) {
        m_err << "tandle-admin: there is no group called \"" << o.last("--group") << "\"\n";
        return kRefused;
    }

    ClassFolderPlan plan;
    plan.appDir = m_dir;
    plan.childrenGroup = children->gr_gid;
    // With individual settings the settings window saves a child's own file from the child's
    // session; otherwise every child's settings are TEACHER.QO, which staff keep.
    const auto globals = LoadGlobalSettings(m_dir);
    if (globals && individualSettings(globals.value())) {
        const auto names = LoadUserNames(m_dir);
        const auto everyone = LoadSettings(m_dir, kTeacherSettingsFile);
        const std::int16_t sayAAsAy = everyone ? everyone.value().SayAAsAy : 0;
        if (names) {
            const std::vector<std::string> list(names.value().begin() + 1, names.value().end());
            for (const std::string& name : list) {
                // A name whose file is the program's own or another child's gets no file.
                if (const auto refusal = settingsFileRefusal(name, list, sayAAsAy)) {
                    m_err << "warning: " << cp1252ToUtf8(*refusal)
                          << "; its settings file is left to staff\n";
                    continue;
                }
                const std::string file = userSettingsFileName(name, sayAAsAy);
                if (file != kTeacherSettingsFile)
                    plan.childSettingsFiles.push_back(file);
            }
        }
    }
    if (!QFileInfo::exists(QFile::decodeName(programFilePath(m_dir, kLogFile).c_str())))
        m_err << "note: there is no " << kLogFile << " yet (\"init\" makes one); run permissions "
                 "again after it\n";

    const ClassFolderReport report = layOutClassFolder(plan);
    for (const std::string& line : report.changes)
        m_out << line << "\n";
    if (report.changes.empty() && report.problems.empty())
        m_out << "nothing to change; the folder is already laid out for the class\n";
    for (const std::string& line : report.problems)
        m_err << "tandle-admin: " << line << "\n";
    return report.problems.empty() ? kOk : kFileError;
}

int AdminTool::checkPassword(const CommandLine& o)
{
    const std::vector<std::string>& args = o.positional;
    if (args.size() > 1)
        return usage("check-password takes one word");
    const std::string word = args.empty() ? readLine(m_in) : args.front();
    const auto loaded = LoadGlobalSettings(m_dir);
    if (!loaded) {
        m_err << "tandle-admin: " << loaded.failure().path
              << " is missing, corrupt or unavailable\n";
        return kFileError;
    }
    if (storedPassword(loaded.value()).empty()) {
        m_err << "No password is set.\n";
        return kNoMatch;
    }
    if (judgePassword(loaded.value().Password, word) == PasswordAnswer::Matched) {
        m_out << "The password matches.\n";
        return kOk;
    }
    m_out << "The password does not match.\n";
    return kNoMatch;
}

} // namespace tandle
