#pragma once

// The fatal faults that stop the program, and the one message each shows before it ends.
// Readers return a kind; the program shows the message and ends.

#include <string>

namespace tandle {

enum class FatalKind {
    SettingLoad, // a settings file is missing, corrupt or unavailable
    BadStart,    // no suitable start-up story
    File,        // a file is missing or unavailable
    BadFile,     // a story file's header is bad
    BadFrame,    // a story file's frame is bad
};

// The kind's name as the program's callers spell it: "settingload", "badstart", "file",
// "badfile", "badframe".
const char* fatalKindName(FatalKind kind);

// The message box title: "Unable to start" for BadStart, else the program's own title.
std::string fatalTitle(FatalKind kind);

// The message text, lines joined with CR LF. detail is the file's full path; dataDir is used
// by BadStart only.
std::string fatalMessage(FatalKind kind, const std::string& detail, const std::string& dataDir);

} // namespace tandle
