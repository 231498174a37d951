// Saves of the program's own files where schools run it: a full disk, a failure at any step,
// many PCs at once on one folder, the children's account that may write the log but not the
// folder, and a save killed half-way. Child processes are this program started again with
// "--child".

#include "core/common/SharedFile.h"
#include "core/session/GlobalSettings.h"
#include "core/session/TrackingLog.h"
#include "core/settings/ExerciseSettings.h"
#include "fakes/DiskFull.h"
#include "fakes/FakeMessages.h"
#include "SessionTestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>
#include <ctime>

using namespace tandle;

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

std::string pathOf(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QStringList tempFilesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.tandle-*")}, QDir::Files | QDir::Hidden);
}

SaveStep stepNamed(const QString& name)
{
    static const QMap<QString, SaveStep> steps = {
        {QStringLiteral("open"), SaveStep::Open},   {QStringLiteral("lock"), SaveStep::Lock},
        {QStringLiteral("read"), SaveStep::Read},   {QStringLiteral("write"), SaveStep::Write},
        {QStringLiteral("sync"), SaveStep::Sync},   {QStringLiteral("replace"), SaveStep::Replace},
    };
    return steps.value(name);
}

// A change that keeps the old contents and adds to them, as every save of a settings file does.
UpdateResult appendTo(const std::string& path, const std::string& more,
                      const SharedFileOptions& options = {})
{
    return updateSharedFile(
        path, [&](const OldFile& old) { return std::optional(old.bytes + more); }, options);
}

QByteArray emptyLog()
{
    return QByteArray(2, '\0');
}

// The entries of a log text, as (name, first line) pairs in file order.
QList<QPair<QString, QString>> logEntries(const std::string& text)
{
    QList<QPair<QString, QString>> entries;
    QString name;
    const QStringList lines = QString::fromLatin1(text.data(), qsizetype(text.size()))
                                  .split(QStringLiteral("\r\n"));
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("Log for ")))
            name = line.mid(8);
        else if (line.contains(QStringLiteral("Session time: ")))
            entries.append({name, line});
    }
    return entries;
}

// What a child process does, by its first argument after "--child".
int runChild(const QStringList& args)
{
    const QString mode = args.value(0);
    const std::string target = pathOf(args.value(1));
    if (mode == QStringLiteral("append-log")) {
        FakeMessages messages;
        const std::string name = args.value(2).toStdString();
        const std::string entry = "1:00 pm, 1 March 2027.  Session time: " + name +
                                  " minutes.\r\n   Tandle                                       " +
                                  "1 min  \r\n";
        return WriteTrackingLog(target, entry, name, messages) == LogWrite::Written ? 0 : 1;
    }
    if (mode == QStringLiteral("problem")) {
        // The refusal's kind as the exit status.
        return static_cast<int>(replaceSharedFile(target, args.value(2).toStdString()).problem);
    }
    if (mode == QStringLiteral("replace")) {
        const UpdateResult result = replaceSharedFile(target, args.value(2).toStdString());
        return result.status == UpdateStatus::Written ? 0 : 1;
    }
    if (mode == QStringLiteral("die-at")) {
        SharedFileOptions options;
        const SaveStep step = stepNamed(args.value(2));
        options.failAt = [step](SaveStep now) {
            if (now == step)
                std::raise(SIGKILL);
            return false;
        };
        appendTo(target, " and more", options);
        return 0;
    }
    return 2;
}

// Starts this program as a child; as root, under the unprivileged account when asked.
QProcess* startChild(QObject* parent, const QStringList& args, bool unprivileged = false)
{
    auto* process = new QProcess(parent);
    if (unprivileged && ::geteuid() == 0) {
        process->setChildProcessModifier([] {
            const gid_t groups[] = {kNogroup};
            if (::setgroups(1, groups) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0)
                ::_exit(3);
        });
    }
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(),
                   QStringList{QStringLiteral("--child")} + args);
    return process;
}

int runChildToEnd(const QStringList& args, bool unprivileged = false)
{
    QObject owner;
    QProcess* process = startChild(&owner, args, unprivileged);
    if (!process->waitForFinished(60000))
        return -1;
    return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -2;
}

// Backdates the file by an hour, as a save that died long ago would have left it.
bool makeOld(const QString& path)
{
    const struct timespec times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    return ::utimensat(AT_FDCWD, pathOf(path).c_str(), times, 0) == 0;
}

// Holds a lock on a range of the file, as another program's reader or writer does.
struct HeldLock
{
    HeldLock(const QString& path, short type, off_t start, off_t length)
        : fd(::open(pathOf(path).c_str(), type == F_RDLCK ? O_RDONLY : O_RDWR))
    {
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        lock.l_start = start;
        lock.l_len = length;
        held = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
    }
    ~HeldLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd;
    bool held = false;
};

} // namespace

Q_DECLARE_METATYPE(tandle::SaveProblem)

class SharedFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failedStepLeavesOldFile_data();
    void failedStepLeavesOldFile();
    void fullDisk_data();
    void fullDisk();
    void killedSaveLeavesOldOrNew_data();
    void killedSaveLeavesOldOrNew();
    void manyProcessesAppendToOneLog();
    void keepsOwnerGroupAndMode();
    void unprivilegedAccount_data();
    void unprivilegedAccount();
    void refusalSaysWhy_data();
    void refusalSaysWhy();
    void linkIsFollowed();
    void oversizedFileIsLeftAlone();
    void tempFileOfAnotherSave_data();
    void tempFileOfAnotherSave();
    void writerDoesNotWaitForReaders();
    void lockHeldTooLongNamesTheFile();
    void targetMovedAsideByFailedReplaceComesBack();

private:
    bool m_privateMounts = false;
};

void SharedFileTest::initTestCase()
{
    // Root may mount a small file system of its own to fill, seen by this process alone.
    m_privateMounts = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                      ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

void SharedFileTest::failedStepLeavesOldFile_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("inPlace");
    for (const char* step : {"open", "lock", "read", "write", "sync", "replace"}) {
        QTest::addRow("%s, replaced", step) << QString::fromLatin1(step) << false;
        // A second name for the file makes the save write it in place.
        if (QByteArray(step) != "replace")
            QTest::addRow("%s, in place", step) << QString::fromLatin1(step) << true;
    }
}

void SharedFileTest::failedStepLeavesOldFile()
{
    QFETCH(QString, step);
    QFETCH(bool, inPlace);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("GLOBSET.QO"));
    const QByteArray old("the old contents, which must survive");
    QVERIFY(writeBytes(file, old));
    if (inPlace)
        QVERIFY(::link(pathOf(file).c_str(), pathOf(dir.filePath(QStringLiteral("second"))).c_str()) == 0);

    SharedFileOptions options;
    const SaveStep failing = stepNamed(step);
    options.failAt = [failing](SaveStep now) { return now == failing; };
    const UpdateResult result = appendTo(pathOf(file), ", and more besides", options);

    QCOMPARE(result.status, UpdateStatus::Failed);
    QVERIFY(!result.error.empty());
    QCOMPARE(fileBytes(file), old);
    QVERIFY(tempFilesIn(dir.path()).isEmpty());
}

void SharedFileTest::fullDisk_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addRow("GLOBSET.QO") << QStringLiteral("GLOBSET.QO");
    QTest::addRow("TEACHER.QO") << QStringLiteral("TEACHER.QO");
    QTest::addRow("a child's file") << QStringLiteral("ANN.QO");
    QTest::addRow("USERS.QO") << QStringLiteral("USERS.QO");
    QTest::addRow("LOG.QO") << QStringLiteral("LOG.QO");
}

// Every save into a file system with no room left: the old bytes stay and the save says so.
void SharedFileTest::fullDisk()
{
    QFETCH(QString, fileName);
    if (!m_privateMounts)
        QSKIP("needs root to mount a small file system");
    QTemporaryDir dir;
    const std::string folder = pathOf(dir.path());
    QVERIFY(::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0);
    const auto unmount = qScopeGuard([&] { ::umount2(folder.c_str(), MNT_DETACH); });

    const QString file = dir.filePath(fileName);
    QByteArray old;
    if (fileName == QStringLiteral("GLOBSET.QO"))
        old = bytesOf(encodeGlobalSettings(GlobalSettings()));
    else if (fileName == QStringLiteral("LOG.QO"))
        old = bytesOf(encodeLogRecord("=====\r\nLog for Ann\r\n\r\n"));
    else if (fileName == QStringLiteral("USERS.QO"))
        old = QByteArray("2               Ann             Ben             ");
    else
        old = bytesOf(encodeSettings(ExerciseSettings()));
    QVERIFY(writeBytes(file, old));
    // Fill what is left.
    QFile filler(dir.filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    filler.close();

    FakeMessages messages;
    bool saved = false;
    if (fileName == QStringLiteral("GLOBSET.QO")) {
        GlobalSettings settings;
        settings.omitFontWarning = true;
        saved = SaveGlobalSettings(folder, settings, FailureReport::Quiet, messages);
    } else if (fileName == QStringLiteral("LOG.QO")) {
        saved = WriteTrackingLog(folder, "an entry\r\nits second line\r\n", "Ann", messages) ==
                LogWrite::Written;
    } else if (fileName == QStringLiteral("USERS.QO")) {
        saved = replaceSharedFile(pathOf(file), std::string(old.constData(), size_t(old.size())) +
                                                    "Cara            ")
                    .status == UpdateStatus::Written;
    } else {
        ExerciseSettings settings;
        settings.StartStory = "35frog  ";
        saved = SaveSettings(folder, fileName.toStdString(), settings, FailureReport::TellUser, messages);
        QCOMPARE(messages.shown.size(), size_t(1)); // reported to the teacher, with the reason
        QVERIFY2(messages.shown[0].text.find("Why: the disk that holds the file is full.") !=
                     std::string::npos,
                 messages.shown[0].text.c_str());
    }
    QVERIFY(!saved);
    QCOMPARE(fileBytes(file), old);
    QVERIFY(tempFilesIn(dir.path()).isEmpty());
}

void SharedFileTest::killedSaveLeavesOldOrNew_data()
{
    QTest::addColumn<QString>("step");
    for (const char* step : {"open", "lock", "read", "write", "sync", "replace"})
        QTest::addRow("%s", step) << QString::fromLatin1(step);
}

// A save killed at any step leaves the old file whole; the next save clears what it left.
void SharedFileTest::killedSaveLeavesOldOrNew()
{
    QFETCH(QString, step);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("GLOBSET.QO"));
    QVERIFY(writeBytes(file, "the old contents"));

    QCOMPARE(runChildToEnd({QStringLiteral("die-at"), file, step}), -2);
    QCOMPARE(fileBytes(file), QByteArray("the old contents"));
    // What it left goes once it is old enough to be sure no save is still writing it.
    for (const QString& left : tempFilesIn(dir.path()))
        QVERIFY(makeOld(dir.filePath(left)));

    QCOMPARE(appendTo(pathOf(file), ", then the next save").status, UpdateStatus::Written);
    QCOMPARE(fileBytes(file), QByteArray("the old contents, then the next save"));
    QVERIFY(tempFilesIn(dir.path()).isEmpty());
}

// Twenty readers closing at the same moment on one program folder: twenty whole entries.
void SharedFileTest::manyProcessesAppendToOneLog()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("LOG.QO")), emptyLog()));
    QObject owner;
    QList<QProcess*> children;
    for (int i = 0; i < 20; ++i)
        children.append(startChild(&owner, {QStringLiteral("append-log"), dir.path(),
                                            QStringLiteral("Child %1").arg(i % 5)}));
    for (QProcess* child : children) {
        QVERIFY(child->waitForFinished(60000));
        QCOMPARE(child->exitCode(), 0);
    }

    const QByteArray bytes = fileBytes(dir.filePath(QStringLiteral("LOG.QO")));
    const auto text = decodeLogRecord(std::string(bytes.constData(), size_t(bytes.size())));
    QVERIFY(text);
    QCOMPARE(text->size() + 2, size_t(bytes.size())); // the length prefix is right
    const auto entries = logEntries(*text);
    QCOMPARE(entries.size(), 20);
    for (const auto& [name, line] : entries)
        QVERIFY2(line.contains(QStringLiteral("Session time: %1 minutes.").arg(name)),
                 qPrintable(name + QStringLiteral(": ") + line));
    QCOMPARE(QString::fromLatin1(text->c_str()).count(QStringLiteral("=====")), 5);
}

// A save by another account (here root) keeps the file's owner, group and mode, so the
// children's account can still write it afterwards.
void SharedFileTest::keepsOwnerGroupAndMode()
{
    if (::geteuid() != 0)
        QSKIP("needs root to give the file another owner");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LOG.QO"));
    QVERIFY(writeBytes(file, emptyLog()));
    QVERIFY(::chown(pathOf(file).c_str(), kNobody, kNogroup) == 0);
    QVERIFY(::chmod(pathOf(file).c_str(), 0664) == 0);

    FakeMessages messages;
    QCOMPARE(WriteTrackingLog(pathOf(dir.path()), "an entry\r\n", "Ann", messages),
             LogWrite::Written);

    struct stat st {};
    QVERIFY(::stat(pathOf(file).c_str(), &st) == 0);
    QCOMPARE(st.st_uid, kNobody);
    QCOMPARE(st.st_gid, kNogroup);
    QCOMPARE(st.st_mode & 07777, mode_t(0664));
}

void SharedFileTest::unprivilegedAccount_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("saved");
    QTest::addRow("read-only folder, writable file") << false << true << true;
    QTest::addRow("writable folder, read-only file") << true << false << false;
    QTest::addRow("read-only folder and file") << false << false << false;
}

// The children's account: staff own the folder, the class's group may write the log.
void SharedFileTest::unprivilegedAccount()
{
    QFETCH(bool, folderWritable);
    QFETCH(bool, fileWritable);
    QFETCH(bool, saved);
    if (::geteuid() != 0)
        QSKIP("needs root to act as staff and as a child's account");
    QTemporaryDir dir;
    const std::string folder = pathOf(dir.path());
    const QString file = dir.filePath(QStringLiteral("LOG.QO"));
    QVERIFY(writeBytes(file, emptyLog()));
    QVERIFY(::chown(pathOf(file).c_str(), 0, kNogroup) == 0);
    QVERIFY(::chmod(pathOf(file).c_str(), fileWritable ? 0664 : 0644) == 0);
    QVERIFY(::chown(folder.c_str(), 0, kNogroup) == 0);
    QVERIFY(::chmod(folder.c_str(), folderWritable ? 0777 : 0755) == 0);
    struct stat before {};
    QVERIFY(::stat(pathOf(file).c_str(), &before) == 0);

    QCOMPARE(runChildToEnd({QStringLiteral("append-log"), dir.path(), QStringLiteral("Ann")},
                           true),
             saved ? 0 : 1);

    struct stat after {};
    QVERIFY(::stat(pathOf(file).c_str(), &after) == 0);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    const QByteArray bytes = fileBytes(file);
    QCOMPARE(bytes == emptyLog(), !saved);
    if (saved)
        QCOMPARE(logEntries(*decodeLogRecord(bytes.toStdString())).size(), 1);
    QVERIFY(tempFilesIn(dir.path()).isEmpty());
}

void SharedFileTest::refusalSaysWhy_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<SaveProblem>("problem");
    QTest::addColumn<QString>("advice");
    QTest::addRow("another PC holds the lock")
        << "lock" << SaveProblem::InUse << "another computer is saving the file";
    QTest::addRow("no room to grow")
        << "full" << SaveProblem::DiskFull << "the disk that holds the file is full";
    QTest::addRow("staff's file, a child's account")
        << "account" << SaveProblem::NotAllowed << "staff account";
    QTest::addRow("a folder where the file should be") << "folder" << SaveProblem::Other
                                                       << "Is a directory";
}

// A refused save says why, in the terms of what the teacher can do about it.
void SharedFileTest::refusalSaysWhy()
{
    QFETCH(QString, obstacle);
    QFETCH(SaveProblem, problem);
    QFETCH(QString, advice);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("TEACHER.QO"));
    const QByteArray old = bytesOf(encodeSettings(ExerciseSettings()));
    const std::string bigger(4096, 'x');
    UpdateResult result;
    if (obstacle == QLatin1String("lock")) {
        QVERIFY(writeBytes(file, old));
        SharedFileOptions options;
        options.failAt = [](SaveStep step) { return step == SaveStep::Lock; };
        result = replaceSharedFile(pathOf(file), bigger, options);
    } else if (obstacle == QLatin1String("full")) {
        QVERIFY(writeBytes(file, old));
        const DiskFull full(1024);
        result = replaceSharedFile(pathOf(file), bigger);
    } else if (obstacle == QLatin1String("account")) {
        if (::geteuid() != 0)
            QSKIP("needs root to act as staff and as a child's account");
        QVERIFY(writeBytes(file, old));
        QVERIFY(::chmod(pathOf(file).c_str(), 0644) == 0);
        QVERIFY(::chmod(pathOf(dir.path()).c_str(), 0755) == 0);
        const int status = runChildToEnd(
            {QStringLiteral("problem"), file, QString::fromStdString(bigger)}, true);
        result = {UpdateStatus::Failed, {}, static_cast<SaveProblem>(status)};
    } else {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("TEACHER.QO")));
        result = replaceSharedFile(pathOf(file), bigger);
    }
    QCOMPARE(result.problem, problem);
    const std::string words = saveFailureAdvice(result, "the settings");
    QVERIFY2(words.find(advice.toStdString()) != std::string::npos, words.c_str());
    QVERIFY2(words.find("\r\nWhat to do: ") != std::string::npos, words.c_str());
    if (obstacle != QLatin1String("folder"))
        QCOMPARE(fileBytes(file), old);
}

// A program folder whose settings are links to a shared copy: the copy changes, the link stays.
void SharedFileTest::linkIsFollowed()
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("shared.QO"));
    const QString link = dir.filePath(QStringLiteral("TEACHER.QO"));
    QVERIFY(writeBytes(real, "old"));
    QVERIFY(QFile::link(real, link));
    QCOMPARE(replaceSharedFile(pathOf(link), "new").status, UpdateStatus::Written);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(real), QByteArray("new"));
}

// A settings file far larger than any real one is neither read whole nor rewritten.
void SharedFileTest::oversizedFileIsLeftAlone()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("GLOBSET.QO"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(bytesOf(encodeGlobalSettings(GlobalSettings()))) > 0);
        QVERIFY(f.resize(qint64(1) << 30)); // sparse: no real gigabyte written
    }
    FakeMessages messages;
    GlobalSettings settings;
    QVERIFY(!LoadGlobalSettings(pathOf(dir.path())));
    QVERIFY(!SaveGlobalSettings(pathOf(dir.path()), settings, FailureReport::Quiet, messages));
    QCOMPARE(QFileInfo(file).size(), qint64(1) << 30);
}



void SharedFileTest::tempFileOfAnotherSave_data()
{
    QTest::addColumn<bool>("old");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("removed");
    QTest::newRow("a save in flight") << false << false << false;
    QTest::newRow("old but still locked") << true << true << false;
    QTest::newRow("new and locked") << false << true << false;
    QTest::newRow("old and unlocked: abandoned") << true << false << true;
}

// On a share whose locks don't reach other PCs, another PC's temporary file may be in flight
// while this PC saves: only one clearly abandoned is removed.
void SharedFileTest::tempFileOfAnotherSave()
{
    QFETCH(bool, old);
    QFETCH(bool, locked);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LOG.QO"));
    const QString temp = file + QStringLiteral(".tandle-Ab3xYz");
    QVERIFY(writeBytes(file, "log"));
    QVERIFY(writeBytes(temp, "another PC's new log"));
    if (old)
        QVERIFY(makeOld(temp));
    std::optional<HeldLock> lock;
    if (locked) {
        lock.emplace(temp, F_WRLCK, 0, 0);
        QVERIFY(lock->held);
    }
    QCOMPARE(appendTo(pathOf(file), " and more").status, UpdateStatus::Written);
    QCOMPARE(QFile::exists(temp), !removed);
    QCOMPARE(fileBytes(file), QByteArray("log and more"));
}

// A reader's shared lock never holds up a save that replaces the file by rename (the reader
// keeps the old file); a save that must rewrite in place still waits for it.
void SharedFileTest::writerDoesNotWaitForReaders()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("GLOBSET.QO"));
    QVERIFY(writeBytes(file, "old"));
    HeldLock reader(file, F_RDLCK, 0, 0); // a whole-file shared lock, held for good
    QVERIFY(reader.held);
    SharedFileOptions options;
    options.lockWait = std::chrono::milliseconds(300);
    const UpdateResult result = appendTo(pathOf(file), " and new", options);
    QCOMPARE(result.status, UpdateStatus::Written);
    QCOMPARE(fileBytes(file), QByteArray("old and new"));
}

// Another program's writer holding the lock past the wait: the message names the file.
void SharedFileTest::lockHeldTooLongNamesTheFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LOG.QO"));
    QVERIFY(writeBytes(file, emptyLog()));
    HeldLock writer(file, F_WRLCK, 0, 0);
    QVERIFY(writer.held);
    FakeMessages messages;
    SharedFileOptions options;
    options.lockWait = std::chrono::milliseconds(200);
    const UpdateResult result = appendTo(pathOf(file), "x", options);
    QCOMPARE(result.status, UpdateStatus::Failed);
    QCOMPARE(QString::fromStdString(result.error),
             QStringLiteral("LOG.QO is in use on another computer (locked for more than 1 second)"));
    QCOMPARE(fileBytes(file), emptyLog());
}

// A share that moves an open target aside before the rename, and then fails the rename (the
// temporary file was removed by another PC): the old file is put back, never left missing.
void SharedFileTest::targetMovedAsideByFailedReplaceComesBack()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LOG.QO"));
    QVERIFY(writeBytes(file, "the whole log"));
    SharedFileOptions options;
    options.failAt = [&](SaveStep step) {
        if (step != SaveStep::Replace)
            return false;
        QFile::rename(file, dir.filePath(QStringLiteral(".fuse_hidden0001")));
        return true;
    };
    QCOMPARE(appendTo(pathOf(file), " and more", options).status, UpdateStatus::Failed);
    QCOMPARE(fileBytes(file), QByteArray("the whole log"));
    QVERIFY(tempFilesIn(dir.path()).isEmpty());
}

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--child") {
        QCoreApplication app(argc, argv);
        return runChild(QCoreApplication::arguments().mid(2));
    }
    QCoreApplication app(argc, argv);
    SharedFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedfile.moc"
