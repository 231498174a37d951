#pragma once

// tandle-admin: the installer's and teacher's tool for a program folder's own files
// (GLOBSET.QO, TEACHER.QO, USERS.QO, LOG.QO). Arguments and output are UTF-8; the files hold
// code page 1252. Every write goes through replaceFile; the password is never printed.

#include "core/common/SharedFile.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tandle {

struct ExerciseSettings;

// A command's options and words after the command line has been parsed.
struct CommandLine
{
    std::map<std::string, std::vector<std::string>> values; // "--name": every value given
    std::vector<std::string> positional;

    bool has(const std::string& name) const { return values.count(name) != 0; }
    const std::string& last(const std::string& name) const { return values.at(name).back(); }
};

class AdminTool
{
public:
    // Exit statuses.
    static constexpr int kOk = 0;
    static constexpr int kNoMatch = 1;   // check-password: wrong or no password
    static constexpr int kRefused = 2;   // bad command line or a value the files cannot take
    static constexpr int kFileError = 3; // a file is missing, damaged or cannot be written

    AdminTool(std::ostream& out, std::ostream& err, std::istream& in);

    int run(std::vector<std::string> args);

    // Files of the tool's own (exports, reports, backups): the whole file is replaced, or left
    // as it was.
    static bool replaceFile(const std::string& path, std::string_view bytes);

    // The program folder's files, which other PCs may change at the same moment. A file is
    // created only where none is there yet, and replaced only if it still holds what the
    // command read and checked: otherwise it is left alone (Unchanged) and the command reads
    // it again, so no change made meanwhile is lost.
    static UpdateResult createFile(const std::string& path, const std::string& bytes);
    static UpdateResult replaceIfUnchanged(const std::string& path, const FileBytes& seen,
                                           const std::string& bytes);

private:
    int init(const CommandLine& o);
    int show(const CommandLine& o);
    int set(const CommandLine& o);
    int users(const CommandLine& o);
    int usersImport(const CommandLine& o);
    int checkPassword(const CommandLine& o);
    int permissions(const CommandLine& o);
    int log(const CommandLine& o);
    int logRead(const std::string& action, const CommandLine& o);
    int logTrimOrReset(const std::string& action, const CommandLine& o);
    int logCheck(bool repair);
    int usage(const std::string& problem);

    // A copy of the log's present bytes beside it, never over an older copy; its path, or
    // empty when it could not be written (the tool then changes nothing).
    std::string backUpLog(const std::string& logPath, const std::string& bytes);
    // Settings files made for children before the list or the mode names them: what to say
    // once the change is done, and what to take away if it can't be.
    struct NewSettingsFiles
    {
        std::vector<std::string> created; // paths
        std::vector<std::string> report;  // "created" or "kept" lines
    };
    // A settings file of each child's own, a copy of settings, unless one is there already.
    // On a failure every file made here is removed again, and false.
    bool makeSettingsFiles(const std::vector<std::string>& names,
                           const ExerciseSettings& settings, NewSettingsFiles& made);
    void removeSettingsFiles(NewSettingsFiles& made);
    // SayAAsAy of everyone's settings, which the settings files' names follow.
    std::int16_t everyoneSayAAsAy() const;
    // Puts the mended or trimmed log in place if no session was added since it was read.
    bool replaceLog(const std::string& path, const std::string& seen, const std::string& bytes);
    // The path to write an export or report to, or empty (and a message) when refused.
    std::string outputPath(const std::string& target, const std::string& logPath);

    // Copies of the log on one day before the tool stops looking for a free name.
    static constexpr int kMostBackupsADay = 1000;
    // Rereads of a file another PC changed while a command ran, before the command gives up.
    static constexpr int kMostRereads = 20;
    int m_rereads = 0;

    std::ostream& m_out;
    std::ostream& m_err;
    std::istream& m_in;
    std::string m_dir = ".";
};

} // namespace tandle
