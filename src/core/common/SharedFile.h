#pragma once

// The program's own files (settings, names, log) may lie in one program folder on a network
// share that many classroom PCs use at once, under accounts that may write a file but not the
// folder that holds it. Every change to such a file goes through updateSharedFile:
//
// - The file is locked (a byte-range lock on the file itself, which network file systems
//   honour across machines) while it is read, changed and written, so two PCs never both
//   change the text they read and lose each other's change. A lock held by another PC is
//   waited for a short, bounded time; a crashed PC's lock goes with its connection.
// - Where the folder can be written and the file's owner, group and mode can be kept, the new
//   contents go to a temporary file that replaces the old one in one rename: a crash at any
//   moment leaves the old file or the new one. Otherwise (a folder the children's account
//   may not change, a file owned by staff) the file is rewritten in place under the lock,
//   growing it first so that a full disk fails before a byte of the old contents is touched.
// - Every step is checked (open, write, flush to disk, rename). A failure leaves the old file
//   as it was and is reported: never an empty or shortened file. A share that moved the old
//   file aside before a rename that then failed gets the old file back.
// - A temporary file left by a save that died is removed by a later save only once it is old
//   and nobody holds its lock: on a share whose locks don't reach other PCs, a younger one may
//   be another PC's save in flight.
//
// Writers lock one byte far beyond the file's end; readers take a shared lock on everything
// before it, so they never see a file half rewritten in place, and a writer that replaces the
// file by rename never waits for them. A lock held past the wait is reported by the file's
// name.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tandle {

// Far above any file the program keeps (the log's limit is 32767 bytes); a larger file is not
// one of ours and is refused rather than read into memory.
inline constexpr std::size_t kLargestSharedFile = 1024 * 1024;

enum class UpdateStatus {
    Written,   // the new contents are in place
    Unchanged, // the change asked for no write
    Failed,    // the file is as it was: it could not be read, locked, written or replaced
};

// Why a save failed, in the terms of what the user can do about it.
enum class SaveProblem {
    None,
    NotAllowed,   // this account may not change the file or its folder
    DiskFull,     // no room left (or the account's quota is used up)
    ReadOnlyDisk, // a CD, or a share mounted for reading only
    InUse,        // another computer held the file for longer than the wait
    Other,
};

struct UpdateResult
{
    UpdateStatus status = UpdateStatus::Failed;
    std::string error; // what failed, in words, for a tool's message or standard error
    SaveProblem problem = SaveProblem::None;
};

// For a message box after a failed save of something (e.g. "the settings"): why it failed and
// what to do, as two lines of code page 1252 text joined by CR LF.
std::string saveFailureAdvice(const UpdateResult& result, std::string_view what);

// The file as the change sees it.
struct OldFile
{
    bool exists = false;
    std::string bytes; // the whole file, or nothing when the options ask for no read
};

// Returns the new contents, or nothing to leave the file alone. Runs while the file is
// locked, so it must not wait for anyone (no message boxes).
using FileChange = std::function<std::optional<std::string>(const OldFile&)>;

// The steps of a save, so tests can make each one fail (or the process die) as a full disk,
// a lost share or a power cut would.
enum class SaveStep { Open, Lock, Read, Write, Sync, Replace };

struct SharedFileOptions
{
    // A file longer than this is refused without calling the change.
    std::size_t readLimit = kLargestSharedFile;
    // False for files that are only ever replaced whole (story files, pictures).
    bool readOld = true;
    // How long to wait for another PC's lock before giving up for this attempt.
    std::chrono::milliseconds lockWait{5000};
    // Tests: true makes the step fail as the system would.
    std::function<bool(SaveStep)> failAt;
};

UpdateResult updateSharedFile(const std::string& path, const FileChange& change,
                              const SharedFileOptions& options = {});

// Replaces the whole file with bytes by the same rules.
UpdateResult replaceSharedFile(const std::string& path, const std::string& bytes,
                               const SharedFileOptions& options = {});

enum class ReadStatus { Ok, Missing, Unreadable };

struct FileBytes
{
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
};

// Reads at most maxBytes from the start of the file under a shared lock (waited for briefly,
// then read anyway: a reader never blocks a session). A folder or a file that cannot be
// opened or read is Unreadable; no file at all is Missing.
FileBytes readSharedFile(const std::string& path, std::size_t maxBytes);

// The size of the file, or nothing when it cannot be asked.
std::optional<std::size_t> sharedFileSize(const std::string& path);

} // namespace tandle
