#pragma once

// Lays out a program folder for a class on a shared folder: staff own the program, the
// installation's settings, the names and the password; the children's accounts may write the
// tracking log (and, with individual settings, their own settings files) and nothing else, so
// a child can't replace the program, the settings or the password.

#include <string>
#include <sys/types.h>
#include <vector>

namespace tandle {

struct ClassFolderPlan
{
    std::string appDir;
    gid_t childrenGroup = 0;
    // The children's own settings files (names mode 3), which the settings form saves from a
    // child's session; empty when everyone shares TEACHER.QO.
    std::vector<std::string> childSettingsFiles;
};

struct ClassFolderReport
{
    std::vector<std::string> changes;  // one line per file changed, for the technician
    std::vector<std::string> problems; // what could not be done, with the reason
};

// Applies the plan. Nothing outside the program folder is touched, and links are not
// followed. Runs as root or as the staff account that owns the files.
ClassFolderReport layOutClassFolder(const ClassFolderPlan& plan);

} // namespace tandle
