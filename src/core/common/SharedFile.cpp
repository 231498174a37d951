#include "core/common/SharedFile.h"

#include "core/common/Cp1252.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace tandle {

namespace {

using Clock = std::chrono::steady_clock;

// How often a lock held by another PC is asked for again while waiting.
constexpr std::chrono::milliseconds kLockPoll{20};
// Readers wait less: a settings file read at start-up should not hold up a child for long.
constexpr std::chrono::milliseconds kReadLockWait{2000};
// Temporary files are "NAME.tandle-XXXXXX" beside the file: the marker keeps the clean-up of
// crashed saves away from anything a teacher put there.
constexpr std::string_view kTempMarker = ".tandle-";
constexpr std::size_t kTempRandomLength = 6;
// A temporary file is taken for a dead save's leftover only when it is this old and nobody
// holds its lock. On a share whose locks don't reach other PCs the lock can't be seen, and
// another PC's save in flight is never this old.
constexpr std::chrono::minutes kAbandonedAge{10};

// Writers lock one byte far beyond any file of ours; readers lock everything before it. So a
// writer never waits for a reader (a reader of the old file is safe from a replace by rename),
// and only a rewrite in place, which readers must not see half done, also takes the readers'
// range.
constexpr off_t kWriterByte = off_t{1} << 30;

class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now and says whether the close reported an error (a network file system may
    // report a failed write only here).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd = -1;
};

SaveProblem problemOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return SaveProblem::NotAllowed;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveProblem::DiskFull;
    case EROFS:
        return SaveProblem::ReadOnlyDisk;
    default:
        return SaveProblem::Other;
    }
}

UpdateResult failure(const std::string& what, int error)
{
    return {UpdateStatus::Failed, what + ": " + std::strerror(error), problemOf(error)};
}

UpdateResult failure(const std::string& what, SaveProblem problem = SaveProblem::Other)
{
    return {UpdateStatus::Failed, what, problem};
}

std::string nameOf(const std::string& path);

// A lock held past the wait, named by the file so the teacher knows which one.
UpdateResult inUse(const std::string& path, std::chrono::milliseconds wait)
{
    const auto seconds = std::max<long long>(1, (wait.count() + 999) / 1000);
    return failure(nameOf(path) + " is in use on another computer (locked for more than " +
                       std::to_string(seconds) + (seconds == 1 ? " second)" : " seconds)"),
                   SaveProblem::InUse);
}

bool injected(const SharedFileOptions& options, SaveStep step)
{
    return options.failAt && options.failAt(step);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A link is followed to the file it names, so the save changes that file and keeps the link.
std::string followLinks(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

enum class Locking { Locked, Unsupported, Busy, Failed };

// A lock on a range of the file. Open-file-description locks belong to this descriptor alone,
// so another open of the same file in this process can't drop them; where the kernel lacks
// them the classic process-wide lock serves.
Locking lockRange(int fd, short type, off_t start, off_t length, std::chrono::milliseconds wait)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    int command = F_OFD_SETLK;
    const auto deadline = Clock::now() + wait;
    for (;;) {
        if (::fcntl(fd, command, &lock) == 0)
            return Locking::Locked;
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error == EINVAL && command == F_OFD_SETLK) {
            command = F_SETLK;
            continue;
        }
        if (error == EACCES || error == EAGAIN) {
            if (Clock::now() >= deadline)
                return Locking::Busy;
            std::this_thread::sleep_for(kLockPoll);
            continue;
        }
        // A share without a lock service: go on unlocked rather than never save.
        if (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS)
            return Locking::Unsupported;
        errno = error;
        return Locking::Failed;
    }
}

// The writers' lock. Only another writer is waited for: when what holds the writers' byte is
// a shared lock (a reader that locked the whole file), a save that replaces the file by
// rename goes ahead under a shared lock of its own, since the reader keeps the old file.
Locking lockForWriting(int fd, std::chrono::milliseconds wait, bool byRename)
{
    const auto deadline = Clock::now() + wait;
    for (;;) {
        const Locking locking = lockRange(fd, F_WRLCK, kWriterByte, 1, std::chrono::milliseconds(0));
        if (locking != Locking::Busy)
            return locking;
        if (byRename && lockRange(fd, F_RDLCK, kWriterByte, 1, std::chrono::milliseconds(0)) ==
                            Locking::Locked)
            return Locking::Locked;
        if (Clock::now() >= deadline)
            return Locking::Busy;
        std::this_thread::sleep_for(kLockPoll);
    }
}

bool sameFile(int fd, const std::string& path)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Reads up to length bytes from offset 0; false on a read error.
bool readAll(int fd, std::string& bytes, std::size_t length)
{
    bytes.assign(length, '\0');
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, bytes.data() + done, length - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break; // the file is shorter than it was a moment ago
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
}

// Writes all of data at offset; returns how many bytes reached the file (all of them unless
// errno says why not).
std::size_t writeAll(int fd, const char* data, std::size_t length, std::size_t offset)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(fd, data + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return done;
        if (n == 0) {
            errno = ENOSPC;
            return done;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool inGroup(gid_t group)
{
    if (group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 &&
           std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// Whether a new file renamed over the old one can be given the old one's identity: the same
// owner, group and mode, and no other names that would go on showing the old contents.
bool canReplaceKeepingIdentity(const std::string& folder, const struct stat& st)
{
    if (st.st_nlink != 1)
        return false;
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    if (::geteuid() == 0)
        return true;
    return st.st_uid == ::geteuid() && inGroup(st.st_gid);
}

std::string randomSuffix()
{
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string suffix;
    for (std::size_t i = 0; i < kTempRandomLength; ++i)
        suffix += kLetters[pick(engine)];
    return suffix;
}

// Temporary files of earlier saves of this file that died before their rename. A save in
// flight on another PC may not be seen through the lock (a share without a lock service), so
// only files that are old and unlocked go.
bool lockedByAnyone(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_GETLK, &lock) != 0 && ::fcntl(fd, F_GETLK, &lock) != 0)
        return true; // can't tell: leave it
    return lock.l_type != F_UNLCK;
}

bool abandoned(const std::string& path)
{
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const auto age = std::chrono::system_clock::now() -
                     std::chrono::system_clock::from_time_t(st.st_mtime);
    return age >= kAbandonedAge && !lockedByAnyone(fd.get());
}

void removeOrphans(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const std::string prefix = name + std::string(kTempMarker);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName = entry->d_name;
        if (entryName.size() != prefix.size() + kTempRandomLength ||
            entryName.substr(0, prefix.size()) != prefix)
            continue;
        const std::string path = folder + "/" + std::string(entryName);
        if (abandoned(path))
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // best effort: some shares can't sync a folder
        ::close(fd);
    }
}

struct TempFile
{
    std::string path;
    Descriptor fd;
};

bool createTemp(const std::string& target, mode_t mode, TempFile& temp)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp.path = target + std::string(kTempMarker) + randomSuffix();
        const int fd = ::open(temp.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            temp.fd.reset(fd);
            // Marks it as in flight for other PCs' clean-up while it lives.
            lockRange(fd, F_WRLCK, 0, 0, std::chrono::milliseconds(0));
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

// Writes and flushes the temporary file; on failure removes it.
UpdateResult fillTemp(TempFile& temp, const std::string& bytes, const SharedFileOptions& options)
{
    auto fail = [&](const std::string& what, int error) {
        ::unlink(temp.path.c_str());
        return failure(what, error);
    };
    if (injected(options, SaveStep::Write) ||
        writeAll(temp.fd.get(), bytes.data(), bytes.size(), 0) != bytes.size())
        return fail("Could not write", injected(options, SaveStep::Write) ? ENOSPC : errno);
    if (injected(options, SaveStep::Sync) || ::fsync(temp.fd.get()) != 0)
        return fail("Could not write", injected(options, SaveStep::Sync) ? EIO : errno);
    if (!temp.fd.close())
        return fail("Could not write", errno);
    return {UpdateStatus::Written, {}};
}

enum class Replaced { Done, Failed, KeepInPlace };

// Writes the new contents beside the file and renames them over it, with the old file's
// owner, group and mode.
// Some file systems move an open target aside before a rename (a FUSE share hides it) and
// don't put it back when the rename then fails: the old contents, still open here, go back
// under the name, unless someone has put a file there meanwhile.
// True when the file had gone (whether or not it could be put back).
bool restoreIfGone(const std::string& path, int oldFd, const struct stat& st)
{
    struct stat now {};
    if (::lstat(path.c_str(), &now) == 0 || errno != ENOENT)
        return false;
    std::string bytes;
    if (!readAll(oldFd, bytes, static_cast<std::size_t>(st.st_size)))
        return true;
    TempFile temp;
    if (!createTemp(path, S_IRUSR | S_IWUSR, temp))
        return true;
    // The owner and mode are kept where the share lets us; the contents matter more.
    const bool kept = ::fchown(temp.fd.get(), st.st_uid, st.st_gid) == 0;
    if (!kept || ::fchmod(temp.fd.get(), st.st_mode & 07777) != 0)
        ::fchmod(temp.fd.get(), (st.st_mode & 0666) | S_IRUSR | S_IWUSR);
    if (fillTemp(temp, bytes, {}).status != UpdateStatus::Written)
        return true;
    // Never over a file someone else has put there meanwhile.
    if (::renameat2(AT_FDCWD, temp.path.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0 &&
        (errno == EINVAL || errno == ENOSYS)) {
        // A link that fails leaves things as a rename that found someone's file would.
        [[maybe_unused]] const int linked = ::link(temp.path.c_str(), path.c_str());
    }
    ::unlink(temp.path.c_str());
    return true;
}

Replaced replaceByRename(const std::string& path, int oldFd, const struct stat& st,
                         const std::string& bytes, const SharedFileOptions& options,
                         UpdateResult& result)
{
    TempFile temp;
    if (!createTemp(path, S_IRUSR | S_IWUSR, temp))
        return Replaced::KeepInPlace;
    if (::fchown(temp.fd.get(), st.st_uid, st.st_gid) != 0 ||
        ::fchmod(temp.fd.get(), st.st_mode & 07777) != 0) {
        ::unlink(temp.path.c_str());
        return Replaced::KeepInPlace;
    }
    result = fillTemp(temp, bytes, options);
    if (result.status != UpdateStatus::Written)
        return Replaced::Failed;
    if (injected(options, SaveStep::Replace) || ::rename(temp.path.c_str(), path.c_str()) != 0) {
        const int error = injected(options, SaveStep::Replace) ? EIO : errno;
        ::unlink(temp.path.c_str());
        // The descriptor no longer names the file once it was moved aside: no write in place.
        const bool wasGone = restoreIfGone(path, oldFd, st);
        // Some shares refuse a rename over a file they let us write: write it in place.
        if (!wasGone && (error == EACCES || error == EPERM || error == EBUSY))
            return Replaced::KeepInPlace;
        result = failure("Could not replace the file", error);
        return Replaced::Failed;
    }
    syncFolder(folderOf(path));
    result = {UpdateStatus::Written, {}};
    return Replaced::Done;
}

// Rewrites the file through the locked descriptor. The part beyond the old end is written
// first, so a full disk fails before any old byte is overwritten; whatever was overwritten
// when a later step fails is written back.
UpdateResult writeInPlace(int fd, const std::string& old, const std::string& bytes,
                          const SharedFileOptions& options)
{
    if (injected(options, SaveStep::Write))
        return failure("Could not write", ENOSPC);
    const std::size_t oldSize = old.size();
    const std::size_t newSize = bytes.size();
    auto restore = [&](std::size_t overwritten) {
        writeAll(fd, old.data(), overwritten, 0);
        while (::ftruncate(fd, static_cast<off_t>(oldSize)) != 0 && errno == EINTR) {
        }
        ::fsync(fd);
    };
    if (newSize > oldSize) {
        const std::size_t tail = newSize - oldSize;
        if (writeAll(fd, bytes.data() + oldSize, tail, oldSize) != tail) {
            const int error = errno;
            restore(0);
            return failure("Could not write", error);
        }
    }
    const std::size_t head = std::min(oldSize, newSize);
    const std::size_t written = writeAll(fd, bytes.data(), head, 0);
    if (written != head) {
        const int error = errno;
        restore(written);
        return failure("Could not write", error);
    }
    if (newSize < oldSize && ::ftruncate(fd, static_cast<off_t>(newSize)) != 0) {
        const int error = errno;
        restore(head);
        return failure("Could not write", error);
    }
    if (injected(options, SaveStep::Sync) || ::fsync(fd) != 0) {
        const int error = injected(options, SaveStep::Sync) ? EIO : errno;
        restore(head);
        return failure("Could not write", error);
    }
    return {UpdateStatus::Written, {}};
}

enum class Created { Done, Failed, Exists };

// A file that did not exist: written beside it and moved into place only if nobody created
// it meanwhile (their file is then updated instead).
Created createFile(const std::string& path, const std::string& bytes,
                   const SharedFileOptions& options, UpdateResult& result)
{
    TempFile temp;
    if (!createTemp(path, S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH, temp)) {
        result = failure("Could not create the file", errno);
        return Created::Failed;
    }
    result = fillTemp(temp, bytes, options);
    if (result.status != UpdateStatus::Written)
        return Created::Failed;
    if (injected(options, SaveStep::Replace)) {
        ::unlink(temp.path.c_str());
        result = failure("Could not create the file", EIO);
        return Created::Failed;
    }
    int error = 0;
    if (::renameat2(AT_FDCWD, temp.path.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        error = errno;
        if (error == EINVAL || error == ENOSYS) {
            // A file system without the no-replace rename: a hard link never replaces either.
            error = ::link(temp.path.c_str(), path.c_str()) == 0 ? 0 : errno;
            if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS)
                error = ::rename(temp.path.c_str(), path.c_str()) == 0 ? 0 : errno;
            ::unlink(temp.path.c_str());
        }
    }
    if (error == EEXIST || error == ENOENT) {
        // Someone created the file meanwhile (and may have cleared our temporary file).
        ::unlink(temp.path.c_str());
        return Created::Exists;
    }
    if (error != 0) {
        ::unlink(temp.path.c_str());
        result = failure("Could not create the file", error);
        return Created::Failed;
    }
    syncFolder(folderOf(path));
    result = {UpdateStatus::Written, {}};
    return Created::Done;
}

} // namespace

UpdateResult updateSharedFile(const std::string& requestedPath, const FileChange& change,
                              const SharedFileOptions& options)
{
    const std::string path = followLinks(requestedPath);
    // Each save by another PC replaces the file, and everyone waiting for it starts again on
    // the new one: the whole wait, over all those rounds, is bounded by the lock wait.
    const auto deadline = Clock::now() + options.lockWait;
    for (int round = 0;; ++round) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (round > 0 && left.count() <= 0)
            break;
        if (injected(options, SaveStep::Open))
            return failure("Could not open the file", EIO);
        Descriptor fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
        if (fd.get() < 0) {
            const int error = errno;
            if (error != ENOENT)
                return failure("Could not open the file for writing", error);
            const auto bytes = change(OldFile{});
            if (!bytes)
                return {UpdateStatus::Unchanged, {}};
            UpdateResult result;
            if (createFile(path, *bytes, options, result) == Created::Exists)
                continue;
            return result;
        }

        struct stat st {};
        if (::fstat(fd.get(), &st) != 0)
            return failure("Could not read the file", errno);
        if (!S_ISREG(st.st_mode))
            return failure("Not a file");
        if (injected(options, SaveStep::Lock))
            return inUse(path, options.lockWait);
        const Locking locking =
            lockForWriting(fd.get(), std::max(left, std::chrono::milliseconds(0)),
                           canReplaceKeepingIdentity(folderOf(path), st));
        if (locking == Locking::Busy)
            return inUse(path, options.lockWait);
        if (locking == Locking::Failed)
            return failure("Could not lock the file", errno);
        // Replaced by another save while we waited: start again with the new file.
        if (!sameFile(fd.get(), path))
            continue;
        if (::fstat(fd.get(), &st) != 0)
            return failure("Could not read the file", errno);
        const auto size = static_cast<std::size_t>(st.st_size);
        OldFile old;
        old.exists = true;
        auto readOld = [&]() -> std::optional<UpdateResult> {
            if (size > options.readLimit)
                return failure("The file is far larger than any the program writes, so it is "
                               "left alone");
            if (injected(options, SaveStep::Read))
                return failure("Could not read the file", EIO);
            if (!readAll(fd.get(), old.bytes, size))
                return failure("Could not read the file", errno);
            return std::nullopt;
        };
        if (options.readOld) {
            if (auto failed = readOld())
                return *failed;
        }
        const auto bytes = change(old);
        if (!bytes)
            return {UpdateStatus::Unchanged, {}};

        const std::string folder = folderOf(path);
        removeOrphans(folder, nameOf(path));
        if (canReplaceKeepingIdentity(folder, st)) {
            UpdateResult result;
            if (replaceByRename(path, fd.get(), st, *bytes, options, result) != Replaced::KeepInPlace)
                return result;
        }
        // Readers must not see the file half rewritten: wait for them too, for what is left
        // of the wait.
        const auto readersLeft = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - Clock::now());
        if (lockRange(fd.get(), F_WRLCK, 0, kWriterByte,
                      std::max(readersLeft, std::chrono::milliseconds(0))) == Locking::Busy)
            return inUse(path, options.lockWait);
        // Rewriting in place needs the old contents, to put back if a step fails.
        if (!options.readOld) {
            if (auto failed = readOld())
                return *failed;
        }
        return writeInPlace(fd.get(), old.bytes, *bytes, options);
    }
    return inUse(path, options.lockWait);
}

UpdateResult replaceSharedFile(const std::string& path, const std::string& bytes,
                               const SharedFileOptions& options)
{
    SharedFileOptions whole = options;
    whole.readOld = false;
    return updateSharedFile(path, [&](const OldFile&) { return std::optional(bytes); }, whole);
}

FileBytes readSharedFile(const std::string& path, std::size_t maxBytes)
{
    FileBytes result;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        struct stat st {};
        // A link to nothing is there but unreadable; no name at all is missing.
        if (errno != ENOENT || ::lstat(path.c_str(), &st) == 0)
            result.status = ReadStatus::Unreadable;
        return result;
    }
    result.status = ReadStatus::Unreadable;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return result;
    lockRange(fd.get(), F_RDLCK, 0, kWriterByte, kReadLockWait);
    if (::fstat(fd.get(), &st) != 0)
        return result;
    const std::size_t wanted = std::min(static_cast<std::size_t>(st.st_size), maxBytes);
    if (!readAll(fd.get(), result.bytes, wanted))
        return result;
    result.status = ReadStatus::Ok;
    return result;
}

std::optional<std::size_t> sharedFileSize(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return static_cast<std::size_t>(st.st_size);
}

std::string saveFailureAdvice(const UpdateResult& result, std::string_view what)
{
    std::string why;
    std::string toDo;
    const std::string again = "save " + std::string(what) + " again";
    switch (result.problem) {
    case SaveProblem::NotAllowed:
        why = "this computer account may not change the file";
        toDo = again + " while logged in with a staff account that may change the program "
                       "folder, or ask the school's technician to make the change with "
                       "tandle-admin";
        break;
    case SaveProblem::DiskFull:
        why = "the disk that holds the file is full";
        toDo = "make room on that disk (or ask the school's technician to), then " + again;
        break;
    case SaveProblem::ReadOnlyDisk:
        why = "the disk that holds the file can only be read (a CD, or a share that is not "
              "open for writing)";
        toDo = "ask the school's technician to put the program folder where it can be written";
        break;
    case SaveProblem::InUse:
        why = "another computer is saving the file at this moment";
        toDo = "wait a moment, then " + again;
        break;
    case SaveProblem::None:
    case SaveProblem::Other: {
        // The system's words may be in the desktop's language; they are left out where the
        // code page can't show them.
        const std::optional<std::string> words = utf8ToCp1252(result.error);
        why = words && !words->empty() ? *words : "the system refused it";
        toDo = again + "; if it fails again, ask the school's technician, with these words";
        break;
    }
    }
    return "Why: " + why + ".\r\nWhat to do: " + toDo + ".";
}

} // namespace tandle
