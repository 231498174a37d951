// One program folder on a share whose locks don't reach other PCs: the folder is mounted twice
// through sshfs (two "PCs") from an sshd on the loopback address that the test starts, and
// readers on both end their sessions together, round after round. The log must always be
// there and sound, and every session must be in it or waiting in its account's pending file,
// none twice. Child processes are this program started again with "--child".
//
// Needs sshfs, sshd and /dev/fuse; skipped with a message where they are missing.

#include "core/session/PendingLog.h"
#include "core/session/SessionLogging.h"
#include "core/session/TrackingLog.h"
#include "fakes/FakeMessages.h"
#include "SessionTestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <ctime>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tandle;

namespace {

constexpr int kWriters = 8;
constexpr int kRounds = 4;

std::string pathOf(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The real clock: the pause after each write is a real one, as on a PC.
class SteadyClock final : public Clock
{
public:
    double secondsSinceMidnight() const override
    {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::fmod(std::chrono::duration<double>(now).count(), kSecondsPerDay);
    }
    LocalDateTime now() const override { return {}; }
    void waitWithoutEvents(double seconds) override
    {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

// Each session's entry is its own: the writer's name and the round make the minutes.
std::string entryFor(int writer, int round)
{
    return "9:00 am, 1 March 2027.  Session time: " + std::to_string(round * 100 + writer) +
           " minutes.\r\n   Tandle                                     1 min  \r\n";
}

std::string nameFor(int writer)
{
    return "Child " + std::to_string(writer % 4); // two writers share each name
}

int runChild(const QStringList& args)
{
    // record FOLDER PENDING WRITER ROUND START: waits for the start time, then ends a session.
    const std::string folder = pathOf(args.value(1));
    const std::string pending = pathOf(args.value(2));
    const int writer = args.value(3).toInt();
    const int round = args.value(4).toInt();
    const qint64 start = args.value(5).toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < start)
        QThread::msleep(1);
    FakeMessages messages;
    messages.answers = {false}; // the teacher answers No: the session goes to the pending file
    SteadyClock clock;
    StandardRandom random(static_cast<unsigned>(writer * 7919 + round));
    const bool written = recordSession(folder, pending, entryFor(writer, round), nameFor(writer),
                                       messages, clock, random);
    return written ? 0 : 1;
}

bool run(const QString& program, const QStringList& args, QByteArray* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(30000))
        return false;
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A port nobody listens on at the moment, as the system hands one out.
quint16 freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    quint16 port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

} // namespace

class ShareTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readersOnTwoPcsEndTogether();

private:
    bool mount(const QString& at);

    QTemporaryDir m_work;
    QString m_share; // the folder both PCs see
    QStringList m_mounts;
    QProcess m_sshd;
    quint16 m_port = 0;
    QString m_fusermount;
};

bool ShareTest::mount(const QString& at)
{
    QDir().mkpath(at);
    QByteArray output;
    const QStringList options = {
        QStringLiteral("-p"), QString::number(m_port),
        QStringLiteral("-o"), QStringLiteral("IdentityFile=") + m_work.filePath(QStringLiteral("client")),
        QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=no"),
        QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=/dev/null"),
        QStringLiteral("-o"), QStringLiteral("BatchMode=yes"),
        QStringLiteral("-o"), QStringLiteral("LogLevel=ERROR"),
    };
    if (!run(QStringLiteral("sshfs"),
             QStringList{QStringLiteral("127.0.0.1:") + m_share, at} + options, &output)) {
        qWarning("sshfs: %s", output.constData());
        return false;
    }
    m_mounts.append(at);
    return true;
}

void ShareTest::initTestCase()
{
    const QString sshfs = QStandardPaths::findExecutable(QStringLiteral("sshfs"));
    const QString sshd = QFileInfo::exists(QStringLiteral("/usr/sbin/sshd"))
                             ? QStringLiteral("/usr/sbin/sshd")
                             : QString();
    m_fusermount = QStandardPaths::findExecutable(QStringLiteral("fusermount3"));
    if (m_fusermount.isEmpty())
        m_fusermount = QStandardPaths::findExecutable(QStringLiteral("fusermount"));
    if (sshfs.isEmpty() || sshd.isEmpty() || m_fusermount.isEmpty())
        QSKIP("sshfs, sshd or fusermount is not installed (scripts/setup.sh --test installs "
              "sshfs and openssh-server): the share test needs them");
    if (!QFileInfo(QStringLiteral("/dev/fuse")).isWritable())
        QSKIP("/dev/fuse is missing or not usable here (a container without FUSE): the share "
              "test needs it");
    QVERIFY(m_work.isValid());

    // Keys and a configuration of the test's own; the system's sshd is left alone.
    const QString host = m_work.filePath(QStringLiteral("host"));
    const QString client = m_work.filePath(QStringLiteral("client"));
    for (const QString& key : {host, client})
        QVERIFY(run(QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"),
                                                   QStringLiteral("ed25519"), QStringLiteral("-N"),
                                                   QString(), QStringLiteral("-f"), key}));
    QFile::copy(client + QStringLiteral(".pub"), m_work.filePath(QStringLiteral("authorized")));
    m_port = freePort();
    const QString config = m_work.filePath(QStringLiteral("sshd_config"));
    QVERIFY(writeBytes(config, QStringLiteral("ListenAddress 127.0.0.1\n"
                                              "Port %1\n"
                                              "HostKey %2\n"
                                              "AuthorizedKeysFile %3\n"
                                              "PidFile %4\n"
                                              "StrictModes no\n"
                                              "UsePAM no\n"
                                              "PasswordAuthentication no\n"
                                              "PermitRootLogin prohibit-password\n"
                                              "Subsystem sftp internal-sftp\n")
                                   .arg(m_port)
                                   .arg(host, m_work.filePath(QStringLiteral("authorized")),
                                        m_work.filePath(QStringLiteral("sshd.pid")))
                                   .toUtf8()));
    QDir().mkpath(QStringLiteral("/run/sshd")); // its privilege separation folder, as root
    m_sshd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_sshd.start(sshd, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config});
    QVERIFY(m_sshd.waitForStarted());

    m_share = m_work.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(m_share));
    // sshd takes a moment to listen.
    bool mounted = false;
    for (int attempt = 0; attempt < 50 && !mounted; ++attempt) {
        mounted = mount(m_work.filePath(QStringLiteral("pc1")));
        if (!mounted)
            QThread::msleep(100);
    }
    if (!mounted)
        QSKIP("sshfs could not mount the loopback share here (see the message above)");
    QVERIFY(mount(m_work.filePath(QStringLiteral("pc2"))));
}

void ShareTest::cleanupTestCase()
{
    for (const QString& at : std::as_const(m_mounts))
        run(m_fusermount, {QStringLiteral("-u"), QStringLiteral("-z"), at});
    if (m_sshd.state() != QProcess::NotRunning) {
        m_sshd.terminate();
        m_sshd.waitForFinished(5000);
    }
}

// Eight readers, four on each PC, end together; several rounds on the same log.
void ShareTest::readersOnTwoPcsEndTogether()
{
    const QString log = m_share + QStringLiteral("/LOG.QO");
    QVERIFY(writeBytes(log, QByteArray(2, '\0')));
    const QString pcs[2] = {m_work.filePath(QStringLiteral("pc1")),
                            m_work.filePath(QStringLiteral("pc2"))};
    // Each reader's account has its own pending file (on its own PC).
    QTemporaryDir accounts;
    auto pendingOf = [&](int writer) {
        return accounts.filePath(QStringLiteral("account%1/pending.txt").arg(writer));
    };

    for (int round = 0; round < kRounds; ++round) {
        QObject owner;
        QList<QProcess*> children;
        const qint64 start = QDateTime::currentMSecsSinceEpoch() + 500;
        for (int writer = 0; writer < kWriters; ++writer) {
            auto* child = new QProcess(&owner);
            child->setProcessChannelMode(QProcess::ForwardedChannels);
            child->start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--child"), QStringLiteral("record"), pcs[writer % 2],
                          pendingOf(writer), QString::number(writer), QString::number(round),
                          QString::number(start)});
            children.append(child);
        }
        for (QProcess* child : std::as_const(children))
            QVERIFY(child->waitForFinished(120000));

        // The log is there and sound after every round.
        const QByteArray bytes = fileBytes(log);
        QVERIFY2(QFileInfo::exists(log), qPrintable(QStringLiteral("LOG.QO gone in round %1").arg(round)));
        const auto text = decodeLogRecord(bytes.toStdString());
        QVERIFY2(text && text->size() + 2 == size_t(bytes.size()),
                 qPrintable(QStringLiteral("LOG.QO damaged in round %1").arg(round)));
    }

    // Every session is logged or pending, none twice.
    const auto text = decodeLogRecord(fileBytes(log).toStdString());
    QVERIFY(text);
    int logged = 0;
    int pendingCount = 0;
    for (int writer = 0; writer < kWriters; ++writer) {
        const auto pending = readPendingSessions(pathOf(pendingOf(writer)));
        for (int round = 0; round < kRounds; ++round) {
            const std::string entry = entryFor(writer, round);
            const int inLog = logEntryCopies(*text, entry, nameFor(writer));
            const auto waiting = std::count_if(pending.begin(), pending.end(), [&](const auto& s) {
                return s.entry == entry && s.name == nameFor(writer);
            });
            QVERIFY2(inLog + waiting == 1,
                     qPrintable(QStringLiteral("writer %1, round %2: %3 in the log, %4 pending")
                                    .arg(writer)
                                    .arg(round)
                                    .arg(inLog)
                                    .arg(waiting)));
            logged += inLog;
            pendingCount += int(waiting);
        }
    }
    qInfo("%d sessions logged, %d pending", logged, pendingCount);
    // The share loses nothing for lack of locks: nearly all get in at once.
    QVERIFY(logged >= kWriters * kRounds / 2);
    QVERIFY(QDir(m_share).entryList({QStringLiteral("*.tandle-*")}, QDir::Files | QDir::Hidden).isEmpty());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && args.at(1) == QStringLiteral("--child"))
        return runChild(args.mid(2));
    ShareTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_share.moc"
