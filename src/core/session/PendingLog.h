#pragma once

// Sessions that could not be added to the tracking log (the log locked for too long, the share
// gone, the disk or the log full, the teacher answered No) are kept in a file of the account's
// own, outside the program folder (which a child's account may not write, and which may be
// the share that went away). The next session of the same account that writes the log adds
// them, as does "tandle-admin log check --add-pending"; the log never takes one twice.
//
// One file per program folder: "pending-" and a digest of the folder's path, in the account's
// state folder. Text in code page 1252: a first line naming the program folder, then per
// session a line "Log for " and the name, the entry's two lines, and an empty line.

#include <string>
#include <string_view>
#include <vector>

namespace tandle {

// $XDG_STATE_HOME/tandle, else ~/.local/state/tandle.
std::string defaultPendingFolder();

// The pending file for the program folder, in the given folder.
std::string pendingLogPath(const std::string& appDir, const std::string& pendingFolder);

struct PendingSession
{
    std::string name;
    std::string entry; // both lines, each ending in CR LF, as trackingEntry makes them
};

// The sessions kept in the file; none when there is no file. Text that is not a session is
// skipped.
std::vector<PendingSession> readPendingSessions(const std::string& pendingPath);

// Keeps the session for later, unless it is kept already. False when it could not be written
// either.
bool keepPendingSession(const std::string& pendingPath, const std::string& appDir,
                        const PendingSession& session);

struct PendingAdded
{
    int added = 0; // now in the log (also those found there already)
    int left = 0;  // still pending: the log could not take them
};

// Adds every pending session to the log of the program folder and drops from the file those
// that are now in it; the file goes when none is left.
PendingAdded addPendingSessions(const std::string& appDir, const std::string& pendingPath);

} // namespace tandle
