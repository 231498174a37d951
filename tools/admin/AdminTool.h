#pragma once

// tandle-admin: the installer's and teacher's tool for a program folder's own files
// (GLOBSET.QO, TEACHER.QO, USERS.QO, LOG.QO). The commands are in Command.h.

#include "Command.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tandle {

class AdminTool
{
public:
    AdminTool(std::ostream& out, std::ostream& err, std::istream& in);

    // Parses the command line, runs the command; the exit status.
    int run(std::vector<std::string> args);

private:
    AdminContext m_ctx;
};

} // namespace tandle
