#pragma once

// tandle-admin: the installer's tool for a program folder's own files (GLOBSET.QO,
// TEACHER.QO, USERS.QO, LOG.QO). Arguments and output are UTF-8; the files hold code page
// 1252. Every write replaces its file atomically; the password is never printed.

#include <iosfwd>
#include <string>
#include <vector>

namespace tandle {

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

private:
    int init(std::vector<std::string> args);
    int show(std::vector<std::string> args);
    int set(std::vector<std::string> args);
    int users(std::vector<std::string> args);
    int checkPassword(std::vector<std::string> args);
    int usage(const std::string& problem);

    std::ostream& m_out;
    std::ostream& m_err;
    std::istream& m_in;
    std::string m_dir = ".";
};

} // namespace tandle
