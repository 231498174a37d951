#include "AdminTool.h"

#include "core/common/AtomicFile.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/common/NumericPrefix.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <iostream>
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
    "      [--password WORD | --password-stdin | --no-password]\n"
    "      Changes GLOBSET.QO. A password is up to 8 letters and digits.\n"
    "  users list\n"
    "  users add NAME [--copy-settings]\n"
    "  users remove NAME\n"
    "      Edits USERS.QO. A name has at most 16 characters. --copy-settings gives the\n"
    "      new user a settings file of his or her own, a copy of TEACHER.QO.\n"
    "  check-password [WORD]\n"
    "      Exit status 0 when WORD (or a line read from standard input) is the password.\n"
    "\n"
    "Exit status: 0 done, 1 password does not match or none is set, 2 refused (bad\n"
    "command line or value), 3 a file is missing, damaged or could not be written.\n";

// The defaults of a new installation.
constexpr std::int16_t kDefaultNamesMode = 0;    // no names asked
constexpr std::int16_t kDefaultTrackingMode = 1; // sessions logged
const char* const kDefaultStartStory = "33duck";
const char* const kDefaultFont = "Arial";

// Message boxes have no place in a command-line tool: texts go to standard error, questions
// are answered No.
class ConsoleMessages final : public UserMessages
{
public:
    explicit ConsoleMessages(std::ostream& err) : m_err(err) {}
    void showMessage(const std::string& title, const std::string& text, MessageIcon) override
    {
        m_err << cp1252ToUtf8(title) << ": " << cp1252ToUtf8(text) << "\n";
    }
    bool askYesNo(const std::string& title, const std::string& text, MessageIcon icon) override
    {
        showMessage(title, text, icon);
        return false;
    }

private:
    std::ostream& m_err;
};

// Options after a command: "--name value", "--name=value" or a bare flag.
struct Options
{
    std::map<std::string, std::vector<std::string>> values;
    std::vector<std::string> positional;
    std::string problem;

    bool has(const std::string& name) const { return values.count(name) != 0; }
    const std::string& last(const std::string& name) const { return values.at(name).back(); }
};

Options parseOptions(const std::vector<std::string>& args,
                     const std::vector<std::string>& withValue,
                     const std::vector<std::string>& flags)
{
    Options options;
    auto listed = [](const std::vector<std::string>& list, const std::string& name) {
        for (const std::string& item : list) {
            if (item == name)
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            options.positional.push_back(arg);
            continue;
        }
        std::optional<std::string> inlineValue;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        if (listed(withValue, arg)) {
            if (inlineValue) {
                options.values[arg].push_back(*inlineValue);
            } else if (i + 1 < args.size()) {
                options.values[arg].push_back(args[++i]);
            } else {
                options.problem = arg + " needs a value";
                return options;
            }
        } else if (listed(flags, arg) && !inlineValue) {
            options.values[arg].push_back({});
        } else {
            options.problem = "unknown option " + args[i];
            return options;
        }
    }
    return options;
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
std::string applyGlobalOptions(const Options& o, GlobalSettings& g, std::istream& in)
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
        std::string folder;
        if (auto problem = toFileText(o.last("--data-folder"), "the data folder", folder);
            !problem.empty())
            return problem;
        if (folder.size() > GlobalLayout::DataFolderSize)
            return "the data folder is longer than 255 characters";
        g.DataFolder = folder;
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
        const std::string word = o.has("--password") ? o.last("--password") : readLine(in);
        const auto field = passwordField(word);
        if (!field || word.empty())
            return "a password is 1 to 8 letters and digits";
        g.Password = *field;
    }
    if (o.has("--no-password"))
        g.Password = noPasswordField();
    return {};
}

bool exists(const std::string& path)
{
    return QFileInfo::exists(QFile::decodeName(path.c_str()));
}

// The users file as names and whatever follows the records the count names.
struct UsersFile
{
    std::vector<std::string> names;
    std::string rest;
};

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

int AdminTool::run(std::vector<std::string> args)
{
    // --dir may stand anywhere.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dir" || args[i].rfind("--dir=", 0) == 0) {
            if (args[i] == "--dir") {
                if (i + 1 >= args.size())
                    return usage("--dir needs a folder");
                m_dir = args[i + 1];
                args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i) + 2);
            } else {
                m_dir = args[i].substr(6);
                args.erase(args.begin() + std::ptrdiff_t(i));
            }
            --i;
        }
    }
    if (m_dir.empty())
        return usage("--dir needs a folder");
    if (args.empty()) {
        m_err << kUsage;
        return kRefused;
    }

    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "help" || command == "--help" || command == "-h") {
        m_out << kUsage;
        return kOk;
    }
    if (command != "init" && !QFileInfo(QFile::decodeName(m_dir.c_str())).isDir()) {
        m_err << "tandle-admin: no folder " << m_dir << "\n";
        return kFileError;
    }
    if (command == "init")
        return init(args);
    if (command == "show")
        return show(args);
    if (command == "set")
        return set(args);
    if (command == "users")
        return users(args);
    if (command == "check-password")
        return checkPassword(args);
    return usage("unknown command " + command);
}

int AdminTool::init(std::vector<std::string> args)
{
    const Options o = parseOptions(args,
                                   {"--data-folder", "--start-story", "--font", "--names-mode",
                                    "--tracking-mode", "--user", "--password"},
                                   {"--password-stdin"});
    if (!o.problem.empty())
        return usage(o.problem);
    if (!o.positional.empty())
        return usage("init takes no " + o.positional.front());

    // Everything is checked before the first file is written.
    GlobalSettings global;
    global.NamesMode = kDefaultNamesMode;
    global.TrackingMode = kDefaultTrackingMode;
    if (auto problem = applyGlobalOptions(o, global, m_in); !problem.empty())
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
        if (exists(path)) {
            m_out << "kept     " << path << "\n";
            return false;
        }
        if (!writeFileAtomically(path, bytes)) {
            m_err << "tandle-admin: could not write " << path << "\n";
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

int AdminTool::show(std::vector<std::string> args)
{
    const Options o = parseOptions(args, {}, {"--json"});
    if (!o.problem.empty())
        return usage(o.problem);
    if (!o.positional.empty())
        return usage("show takes no " + o.positional.front());

    const auto global = LoadGlobalSettings(m_dir);
    const auto teacher = LoadSettings(m_dir, kTeacherSettingsFile);
    const auto names = LoadUserNames(m_dir);
    const std::string logPath = programFilePath(m_dir, kLogFile);
    const FileBytes logFile = readFilePrefix(logPath, kLargestLogFile + 1);
    std::optional<std::string> logText;
    if (logFile.status == ReadStatus::Ok)
        logText = decodeLogRecord(logFile.bytes);

    std::vector<std::string> problems;
    if (!global)
        problems.push_back(global.failure().path + ": missing, corrupt or unavailable");
    if (!teacher)
        problems.push_back(teacher.failure().path + ": missing, corrupt or unavailable");
    if (!names)
        problems.push_back(names.failure().path + ": missing, corrupt or unavailable");
    if (!logText)
        problems.push_back(logPath + ": missing, corrupt or unavailable");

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
        m_out << kLogFile << ": " << logText->size() << " characters"
              << (logText->size() > kLogWarningLength ? " (nearly full: please shorten it)" : "")
              << "\n";
    }
    for (const std::string& p : problems)
        m_err << "problem: " << p << "\n";
    return problems.empty() ? kOk : kFileError;
}

int AdminTool::set(std::vector<std::string> args)
{
    const Options o = parseOptions(args,
                                   {"--names-mode", "--tracking-mode", "--data-folder",
                                    "--omit-colour-warning", "--omit-font-warning", "--password"},
                                   {"--password-stdin", "--no-password"});
    if (!o.problem.empty())
        return usage(o.problem);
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
    GlobalSettings g = loaded.value();

    if (auto problem = applyGlobalOptions(o, g, m_in); !problem.empty())
        return usage(problem);

    ConsoleMessages messages(m_err);
    if (!SaveGlobalSettings(m_dir, g, 0, messages)) {
        m_err << "tandle-admin: could not write " << programFilePath(m_dir, kGlobalSettingsFile)
              << "; it is unchanged\n";
        return kFileError;
    }
    m_out << "saved    " << programFilePath(m_dir, kGlobalSettingsFile) << "\n";
    return kOk;
}

int AdminTool::users(std::vector<std::string> args)
{
    const Options o = parseOptions(args, {}, {"--copy-settings"});
    if (!o.problem.empty())
        return usage(o.problem);
    const std::vector<std::string>& words = o.positional;
    if (words.empty())
        return usage("users needs list, add NAME or remove NAME");
    const std::string& action = words.front();
    if (action == "list" ? words.size() != 1 : words.size() != 2)
        return usage("users needs list, add NAME or remove NAME");
    if (o.has("--copy-settings") && action != "add")
        return usage("--copy-settings goes with users add");

    const std::string path = programFilePath(m_dir, kUsersFile);
    const FileBytes file = readWholeProgramFile(path);
    UsersFile users;
    if (file.status == ReadStatus::Ok && !file.bytes.empty()) {
        const auto decoded = decodeUserNames(file.bytes);
        if (!decoded) {
            m_err << "tandle-admin: " << path
                  << " is damaged (its count is not a number the program can hold)\n";
            return kFileError;
        }
        users.names.assign(decoded->begin() + 1, decoded->end());
        const std::size_t used = kUserRecordSize * (users.names.size() + 1);
        if (file.bytes.size() > used)
            users.rest = file.bytes.substr(used);
        const auto count = readInt16(decoded->front());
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
        const std::string settingsName = userSettingsFileName(name, 0);
        for (const std::string& other : users.names) {
            if (other == name) {
                m_err << "tandle-admin: there is already a user called \"" << words[1] << "\"\n";
                return kRefused;
            }
            if (userSettingsFileName(other, 0) == settingsName)
                m_err << "note: \"" << cp1252ToUtf8(other) << "\" and \"" << words[1]
                      << "\" share the settings file " << settingsName << "\n";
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
        return usage("users needs list, add NAME or remove NAME");
    }

    if (users.names.size() > std::size_t(std::numeric_limits<std::int16_t>::max()))
        return usage("the users file cannot hold more names");

    // The copy's source is checked before the list changes, so a refusal changes nothing.
    std::optional<ExerciseSettings> everyone;
    if (o.has("--copy-settings")) {
        auto loaded = LoadSettings(m_dir, kTeacherSettingsFile);
        if (!loaded) {
            m_err << "tandle-admin: " << loaded.failure().path
                  << " is missing, corrupt or unavailable\n";
            return kFileError;
        }
        everyone = loaded.value();
        if (!isPlainFileName(userSettingsFileName(name, everyone->SayAAsAy))) {
            m_err << "tandle-admin: the name gives no usable settings file name\n";
            return kRefused;
        }
    }
    if (!writeFileAtomically(path, encodeUserNames(users.names) + users.rest)) {
        m_err << "tandle-admin: could not write " << path << "; it is unchanged\n";
        return kFileError;
    }
    m_out << (action == "add" ? "added    " : "removed  ") << words[1] << "\n";

    if (o.has("--copy-settings")) {
        const std::string fileName = userSettingsFileName(name, everyone->SayAAsAy);
        const std::string settingsPath = programFilePath(m_dir, fileName);
        if (exists(settingsPath)) {
            m_out << "kept     " << settingsPath << "\n";
        } else if (!writeFileAtomically(settingsPath, encodeSettings(*everyone))) {
            m_err << "tandle-admin: could not write " << settingsPath << "\n";
            return kFileError;
        } else {
            m_out << "created  " << settingsPath << "\n";
        }
    }
    return kOk;
}

int AdminTool::checkPassword(std::vector<std::string> args)
{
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
