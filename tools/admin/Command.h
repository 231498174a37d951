#pragma once

// tandle-admin's commands: one class per command, each in a file of its own (Init.cpp,
// Show.cpp, Set.cpp, Users.cpp, CheckPassword.cpp, Permissions.cpp, Log.cpp), behind this
// interface. The tool parses the command line once, by each command's own options, and hands
// the command what it found with the streams and the program folder. Arguments and output
// are UTF-8; the files hold code page 1252. The password is never printed.

#include "core/common/SharedFile.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tandle {

struct ExerciseSettings;

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kNoMatch = 1;   // check-password: wrong or no password
inline constexpr int kRefused = 2;   // bad command line or a value the files cannot take
inline constexpr int kFileError = 3; // a file is missing, damaged or cannot be written

// A command's options and words after the command line has been parsed.
struct CommandLine
{
    std::map<std::string, std::vector<std::string>> values; // "--name": every value given
    std::vector<std::string> positional;

    bool has(const std::string& name) const { return values.count(name) != 0; }
    const std::string& last(const std::string& name) const { return values.at(name).back(); }
};

// What every command shares: the streams, the program folder, and the careful writes.
class AdminContext
{
public:
    AdminContext(std::ostream& out, std::ostream& err, std::istream& in);

    std::ostream& out;
    std::ostream& err;
    std::istream& in;
    std::string dir = ".";

    // Rereads of a file another PC changed while a command ran, before the command gives up.
    static constexpr int kMostRereads = 20;
    int rereads = 0;
    // Copies of the log on one day before the tool stops looking for a free name.
    static constexpr int kMostBackupsADay = 1000;

    // Tells the problem with the command line; the exit status for it.
    int usage(const std::string& problem);

    // Files of the tool's own (exports, reports): the whole file is replaced, or left as it
    // was.
    static bool replaceFile(const std::string& path, std::string_view bytes);

    // The program folder's files, which other PCs may change at the same moment. A file is
    // created only where none is there yet, and replaced only if it still holds what the
    // command read and checked: otherwise it is left alone (Unchanged) and the command reads
    // it again, so no change made meanwhile is lost.
    static UpdateResult createFile(const std::string& path, const std::string& bytes);
    static UpdateResult replaceIfUnchanged(const std::string& path, const FileBytes& seen,
                                           const std::string& bytes);

    // Settings files made for children before the list or the mode names them: what to say
    // once the change is done, and what to take away if it can't be.
    struct NewSettingsFiles
    {
        std::vector<std::string> created; // paths
        std::vector<std::string> report;  // "created" or "kept" lines
    };
    // A settings file of each child's own, a copy of settings, unless one is there already.
    // On a failure every file made here is removed again, and false.
    bool makeSettingsFiles(const std::vector<std::string>& names, const ExerciseSettings& settings,
                           NewSettingsFiles& made);
    void removeSettingsFiles(NewSettingsFiles& made);
    // A change to a file of the program folder, made only if the file still holds what was
    // read: written; to be made again from a fresh read (another PC changed the file
    // meanwhile); or failed, which is told. Unless written, the settings files made for the
    // change are taken away again.
    enum class Change { Written, ReadAgain, Failed };
    Change replaceUnchangedFile(const std::string& path, const FileBytes& seen,
                                const std::string& bytes, NewSettingsFiles& made);
    // SayAAsAy of everyone's settings, which the settings files' names follow.
    bool everyoneSayAAsAy() const;
};

class Command
{
public:
    Command(std::string name, std::vector<std::string> withValue, std::vector<std::string> flags)
        : m_name(std::move(name)), m_withValue(std::move(withValue)), m_flags(std::move(flags))
    {
    }
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    const std::string& name() const { return m_name; }
    // Its options without the leading "--": those that take a value, and flags.
    const std::vector<std::string>& withValue() const { return m_withValue; }
    const std::vector<std::string>& flags() const { return m_flags; }

    virtual int execute(AdminContext& ctx, const CommandLine& o) = 0;

private:
    std::string m_name;
    std::vector<std::string> m_withValue;
    std::vector<std::string> m_flags;
};

// Every command, in the order of the help text.
const std::vector<std::unique_ptr<Command>>& allCommands();

} // namespace tandle
