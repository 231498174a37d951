/*
 * Runs one tandle-admin command line in two passes of Qt's parser. A first parser knows only
 * --dir, --help and --version, and it stops at the first positional word, which names the command.
 * That command is looked up in allCommands, and a second parser built from the command's own
 * options parses the remaining words. The options found are copied into a CommandLine keyed by
 * their double-dash name, the folder is checked, and the command runs against the shared
 * AdminContext. The context carries the output, error and input streams and the folder.
 */
#include "AdminTool.h"

#include "AdminText.h"
#include "Commands.h"
#include "core/common/Version.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <ostream>

namespace tandle {

namespace {

// Printed to standard output for help, and to standard error when no command is given; keep its
// option names in step with each command's withValue and flags lists.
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
    "      [--reading-record on|off]\n"
    "      Changes GLOBSET.QO. A password is up to 8 letters and digits. With names\n"
    "      mode 3 it names the users who have no settings file of their own (the\n"
    "      program can't start for them); --copy-settings gives each one a copy of\n"
    "      TEACHER.QO.\n"
    "      --reading-record on|off keeps (or stops) the reading record: each session's\n"
    "      books, pages, words heard and first choices, in READING.REC (READING.INI).\n"
    "  users list\n"
    "  users add NAME [--copy-settings]\n"
    "  users remove NAME\n"
    "  users import FILE [--copy-settings]\n"
    "      Edits USERS.QO. A name has at most 16 characters, and its settings file may\n"
    "      not be one of the program's own or another user's. --copy-settings gives each\n"
    "      new user a settings file of his or her own, a copy of TEACHER.QO. import adds\n"
    "      one name per line of FILE (UTF-8 or Windows text), all of them or none.\n"
    "  check-password [WORD]\n"
    "      Exit status 0 when WORD (or a line read from standard input) is the password.\n"
    "  log show [--user NAME]... [--since DATE] [--until DATE]\n"
    "      The sessions in LOG.QO and its archives as a table; show, export and report\n"
    "      also list each child in USERS.QO who has no sessions, with 0 minutes.\n"
    "  log export --csv FILE|- [--user NAME]... [--since DATE] [--until DATE]\n"
    "      One row per session for a spreadsheet (\"-\": standard output).\n"
    "  log report --html FILE [--user NAME]... [--since DATE] [--until DATE]\n"
    "      A page with each child's sessions and minutes per week, chart and table.\n"
    "  log words [--user NAME]... [--since DATE] [--until DATE]\n"
    "      The words each child clicked to hear, most often first (reading record).\n"
    "  log archive [--before DATE]\n"
    "      Moves the sessions that started before DATE (or today) out of LOG.QO into\n"
    "      LOG.QO.DATE.archive beside it, which show, export and report go on reading.\n"
    "  log trim --before DATE\n"
    "      Removes the sessions that started before DATE.\n"
    "  log reset\n"
    "      Empties the log.\n"
    "  log check [--add-pending]\n"
    "  log repair\n"
    "      Finds what is wrong with LOG.QO; repair mends what can be mended.\n"
    "      --add-pending first adds the sessions this account could not log, which\n"
    "      wait in its own pending file.\n"
    "      archive, trim, reset and repair first copy LOG.QO to LOG.QO.DATE.bak beside it.\n"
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

} // namespace

// The context is built once and reused by each run call, so a dir set by one run stays for the
// next.
AdminTool::AdminTool(std::ostream& out, std::ostream& err, std::istream& in) : m_ctx(out, err, in)
{
}

int AdminTool::run(std::vector<std::string> args)
{
    AdminContext& ctx = m_ctx;
    // QCommandLineParser takes the first word as the program name and skips it, so a name is put
    // in front of the given arguments.
    QStringList arguments{QStringLiteral("tandle-admin")};
    for (const std::string& arg : args)
        arguments << QString::fromStdString(arg);

    const QCommandLineOption dirOption(QStringLiteral("dir"), {}, QStringLiteral("FOLDER"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringLiteral("version"));

    // The command first; its own options are parsed once it is known.
    QCommandLineParser front;
    // Everything from the first positional word on is kept as positional, so command options such
    // as --user are not refused here as unknown.
    front.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    front.addOptions({dirOption, helpOption, versionOption});
    // A parse failure, such as --dir with no folder, goes to usage with Qt's message.
    if (!front.parse(arguments))
        return ctx.usage(front.errorText().toStdString());
    if (front.isSet(versionOption)) {
        ctx.out << "tandle-admin " << kVersion << "\n";
        return kOk;
    }
    QStringList rest = front.positionalArguments();
    // help given as a command word works like --help.
    if (front.isSet(helpOption) || (!rest.isEmpty() && rest.front() == QLatin1String("help"))) {
        ctx.out << kUsage;
        return kOk;
    }
    // --dir may come before the command or among its options; the second parser's value is read
    // later, so it wins.
    if (front.isSet(dirOption))
        ctx.dir = front.value(dirOption).toStdString();
    if (rest.isEmpty()) {
        ctx.err << kUsage;
        return kRefused;
    }

    // Command names are matched exactly, case included.
    const std::string name = rest.takeFirst().toStdString();
    Command* command = nullptr;
    for (const auto& known : allCommands()) {
        if (known->name() == name)
            command = known.get();
    }
    if (!command)
        return ctx.usage("unknown command " + name);

    // The second parser knows --dir and --help again, plus the command's options: each withValue
    // option takes a value and each flag takes none. QCommandLineParser refuses unknown options by
    // default, so a stray one fails the parse.
    QCommandLineParser parser;
    parser.addOptions({dirOption, helpOption});
    for (const std::string& option : command->withValue())
        parser.addOption(
            QCommandLineOption(QString::fromStdString(option), {}, QStringLiteral("VALUE")));
    for (const std::string& option : command->flags())
        parser.addOption(QCommandLineOption(QString::fromStdString(option)));
    // rest holds only the words after the command, so the program name is put back in front.
    if (!parser.parse(QStringList{arguments.front()} + rest))
        return ctx.usage(parser.errorText().toStdString());
    if (parser.isSet(helpOption)) {
        ctx.out << kUsage;
        return kOk;
    }
    if (parser.isSet(dirOption))
        ctx.dir = parser.value(dirOption).toStdString();
    // --dir "" leaves an empty folder, which is refused before any command sees it.
    if (ctx.dir.empty())
        return ctx.usage("--dir needs a folder");

    CommandLine line;
    for (const QString& word : parser.positionalArguments())
        line.positional.push_back(word.toStdString());
    // Keys gain their double dash here, so commands ask for "--user". A repeated option keeps
    // every value in order, so --user A --user B gives two values.
    for (const auto* options : {&command->withValue(), &command->flags()}) {
        for (const std::string& option : *options) {
            const QString qoption = QString::fromStdString(option);
            if (!parser.isSet(qoption))
                continue;
            auto& values = line.values["--" + option];
            for (const QString& value : parser.values(qoption))
                values.push_back(value.toStdString());
            // A flag has no values, so one empty string is stored to mark that it was given.
            if (values.empty())
                values.emplace_back(); // a flag
        }
    }

    // Every command but init needs the folder to exist already, and a missing one is a file error
    // rather than a usage error. QFile::decodeName turns the bytes into a QString path read in the
    // local encoding.
    if (name != "init" && !QFileInfo(QFile::decodeName(ctx.dir.c_str())).isDir()) {
        ctx.err << "tandle-admin: no folder " << ctx.dir << "\n";
        return kFileError;
    }
    return command->execute(ctx, line);
}

const std::vector<std::unique_ptr<Command>>& allCommands()
{
    // Built once, on the first call, in a thread-safe way, and kept for the program's life; run
    // holds plain pointers into it. The order listed is the search order.
    static const auto commands = [] {
        std::vector<std::unique_ptr<Command>> list;
        list.push_back(makeInit());
        list.push_back(makeShow());
        list.push_back(makeSet());
        list.push_back(makeUsers());
        list.push_back(makeCheckPassword());
        list.push_back(makeLog());
        list.push_back(makePermissions());
        return list;
    }();
    return commands;
}

} // namespace tandle
