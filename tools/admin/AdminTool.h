#pragma once

// tandle-admin: the installer's and teacher's tool for a program folder's own files
// (GLOBSET.QO, TEACHER.QO, USERS.QO, LOG.QO). Arguments and output are UTF-8; the files hold
// code page 1252. Every write goes through replaceFile; the password is never printed.

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tandle {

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

    // The one way the tool changes a file: the whole file is replaced, or left as it was.
    static bool replaceFile(const std::string& path, std::string_view bytes);

private:
    int init(const CommandLine& o);
    int show(const CommandLine& o);
    int set(const CommandLine& o);
    int users(const CommandLine& o);
    int usersImport(const CommandLine& o);
    int checkPassword(const CommandLine& o);
    int log(const CommandLine& o);
    int logRead(const std::string& action, const CommandLine& o);
    int logTrimOrReset(const std::string& action, const CommandLine& o);
    int logCheck(bool repair);
    int usage(const std::string& problem);

    // A copy of the log's present bytes beside it, never over an older copy; its path, or
    // empty when it could not be written (the tool then changes nothing).
    std::string backUpLog(const std::string& logPath, const std::string& bytes);
    // The path to write an export or report to, or empty (and a message) when refused.
    std::string outputPath(const std::string& target, const std::string& logPath);

    std::ostream& m_out;
    std::ostream& m_err;
    std::istream& m_in;
    std::string m_dir = ".";
};

} // namespace tandle
