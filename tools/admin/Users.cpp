// tandle-admin users list, add and remove; import is in UsersImport.cpp.

#include "Commands.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/common/NumericPrefix.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <limits>

namespace tandle {

namespace {

// Registers "users" with no options that take a value and one flag, copy-settings, which only add
// accepts.
class Users final : public Command
{
public:
    Users() : Command("users", {}, {"copy-settings"}) {}
    int execute(AdminContext& ctx, const CommandLine& o) override;
};

} // namespace

// Handles list, add and remove on USERS; import is passed on to usersImport with the same command
// line.
int Users::execute(AdminContext& ctx, const CommandLine& o)
{
    const std::vector<std::string>& words = o.positional;
    if (words.empty())
        return ctx.usage("users needs list, add NAME, remove NAME or import FILE");
    const std::string& action = words.front();
    // import is dispatched before the argument count is checked, so it applies its own rules to
    // the remaining words.
    if (action == "import")
        return usersImport(ctx, o);
    // list takes no further word, while every other action takes exactly one. An unknown action
    // with one name passes here and is refused only after the file has been read.
    if (action == "list" ? words.size() != 1 : words.size() != 2)
        return ctx.usage("users needs list, add NAME, remove NAME or import FILE");
    if (o.has("--copy-settings") && action != "add")
        return ctx.usage("--copy-settings goes with users add");

    const std::string path = programFilePath(ctx.dir, kUsersFile);
    const FileBytes file = readWholeProgramFile(path);
    UsersFile users;
    // For add and remove, a missing or empty file starts from an empty list and is written new.
    // list, and any file that can't be read, stop with kFileError.
    if (file.status == ReadStatus::Ok && !file.bytes.empty()) {
        const auto decoded = decodeUsersFile(file.bytes);
        if (!decoded) {
            ctx.err << "tandle-admin: " << path
                    << " is damaged (its count is not a number the program can hold)\n";
            return kFileError;
        }
        users = *decoded;
        // The count sits in the first record. If it claims more names than were decoded, only a
        // note is given, because encodeUserNames writes the real count.
        const auto count = readInt16(file.bytes.substr(0, kUserRecordSize));
        if (count && *count > 0 && std::size_t(*count) > users.names.size())
            ctx.err << "note: " << path << " counts " << *count << " names but holds "
                    << users.names.size() << "; the next change writes the right count\n";
    } else if (file.status == ReadStatus::Unreadable || action == "list") {
        ctx.err << "tandle-admin: " << path << " is missing, empty or unavailable\n";
        return kFileError;
    }

    if (action == "list") {
        for (const std::string& name : users.names)
            ctx.out << cp1252ToUtf8(name) << "\n";
        return kOk;
    }

    std::string name;
    // userNameProblem checks the word as typed and fills name with the form stored in the file;
    // messages below quote words[1] as the user typed it.
    if (auto problem = userNameProblem(words[1], name); !problem.empty()) {
        ctx.err << "tandle-admin: " << problem << "\n";
        return kRefused;
    }

    if (action == "add") {
        // Names are compared exactly as stored, and a name already on the list is refused before
        // any file is touched.
        for (const std::string& other : users.names) {
            if (other == name) {
                ctx.err << "tandle-admin: there is already a user called \"" << words[1] << "\"\n";
                return kRefused;
            }
        }
        // A name whose settings file would be a file of the program's own, or another
        // child's, would hand that file to the child.
        if (const auto refusal = settingsFileRefusal(name, users.names, ctx.everyoneSayAAsAy())) {
            ctx.err << "tandle-admin: " << cp1252ToUtf8(*refusal) << "; the name is not added\n";
            return kRefused;
        }
        users.names.push_back(name);
    } else if (action == "remove") {
        // Only the first matching entry is erased; any later entry with the same name stays.
        auto found = users.names.end();
        for (auto it = users.names.begin(); it != users.names.end(); ++it) {
            if (*it == name) {
                found = it;
                break;
            }
        }
        if (found == users.names.end()) {
            ctx.err << "tandle-admin: there is no user called \"" << words[1] << "\"\n";
            return kRefused;
        }
        users.names.erase(found);
    } else {
        return ctx.usage("users needs list, add NAME, remove NAME or import FILE");
    }

    // The count is stored as a signed 16-bit number, so a list of 32767 names is full; adding one
    // more is refused here, before anything is written.
    if (users.names.size() > std::size_t(std::numeric_limits<std::int16_t>::max()))
        return ctx.usage("the users file cannot hold more names");

    // The settings file comes first and the list after it, so a name on the list always
    // has its file; a list that can't be written takes the new file away again.
    AdminContext::NewSettingsFiles made;
    // The settings file is made before the list is written, so a name that reaches the list always
    // has its file.
    if (o.has("--copy-settings")) {
        auto loaded = LoadSettings(ctx.dir, kTeacherSettingsFile);
        if (!loaded) {
            ctx.err << "tandle-admin: " << loaded.failure().path
                    << " is missing, corrupt or unavailable\n";
            return kFileError;
        }
        if (!ctx.makeSettingsFiles({name}, loaded.value(), made)) {
            ctx.err << "tandle-admin: nothing was added; " << path << " is unchanged\n";
            return kFileError;
        }
    }
    // users.rest keeps the bytes after the names. ReadAgain means the file changed after it was
    // read, so the whole command runs again on the new contents; made lets the call remove a new
    // settings file if writing fails.
    switch (ctx.replaceUnchangedFile(path, file, encodeUserNames(users.names) + users.rest, made)) {
    case AdminContext::Change::ReadAgain:
        return execute(ctx, o);
    case AdminContext::Change::Failed:
        return kFileError;
    case AdminContext::Change::Written:
        break;
    }
    // The name is echoed as the user typed it, not in its stored form.
    ctx.out << (action == "add" ? "added    " : "removed  ") << words[1] << "\n";
    for (const std::string& line : made.report)
        ctx.out << line << "\n";
    return kOk;
}

std::unique_ptr<Command> makeUsers()
{
    return std::make_unique<Users>();
}

} // namespace tandle
