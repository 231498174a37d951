// The reader program itself, started as a technician or a desktop would start it: what it
// answers before it opens a window, and that such a start touches none of its files.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Builds the reader's path from TANDLE_BINARY_DIR; if the variable is unset the result is
// "/bin/tandle" at the file system root.
QString readerProgram()
{
    return QString::fromLocal8Bit(qgetenv("TANDLE_BINARY_DIR")) + QStringLiteral("/bin/tandle");
}

// Sample installation whose .QO files initTestCase copies into the temporary program folder.
// Several rows also pass it as the words after the options.
QString sampleInstallation()
{
    return QString::fromLocal8Bit(qgetenv("TANDLE_BINARY_DIR")) + QStringLiteral("/Tandle");
}

// An X display number nobody serves.
QString silentXDisplay()
{
    // Tries :99 to :199 and returns the first number with neither a socket under /tmp/.X11-unix
    // nor a lock file. For example, a lock at /tmp/.X99-lock moves the choice on to :100.
    for (int number = 99; number < 200; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    // Empty only when every number in the range is taken; callers then put "DISPLAY=" with no
    // value into the environment.
    return {};
}

// Looks only for the generic Wayland platform plugin under Qt's plugins path. waylandWithoutPlugin
// skips when the file is there, since its expected answer names the missing plugin.
bool waylandPluginInstalled()
{
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms/libqwayland-generic.so"));
}

// A socket that accepts connections, as a compositor's does; closed with the object.
class ListeningSocket
{
public:
    // Binds and listens on a Unix stream socket at path. A name that does not fit sun_path, or any
    // failing call, leaves listening() false.
    explicit ListeningSocket(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Short-circuits, so bind is skipped when socket failed and listen is skipped when bind
        // failed. It is true only when all three calls succeed.
        m_listening =
            m_socket >= 0 &&
            ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(m_socket, 4) == 0;
    }
    // Closes only the descriptor; the socket file stays until the temporary folder holding it is
    // removed.
    ~ListeningSocket()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    // No copies, so no two objects ever close the same descriptor.
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;
    bool listening() const { return m_listening; }

private:
    int m_socket = -1;
    bool m_listening = false;
};

// Outcome of one reader start: its exit status and both output streams as text.
struct Run
{
    // Stays -1 when the reader timed out or did not exit normally, so no row expecting 0 or 1 can
    // pass then.
    int status = -1;
    QString out;
    QString err;
};

} // namespace

// Each test drives the built reader as a child process against m_dir, a private program folder
// holding copies of the sample .QO files. Most tests compare hashes of that folder taken before
// and after the start.
class TestReaderStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Every file of the program folder with its contents' hash.
    QMap<QString, QByteArray> programFolderState() const
    {
        // Hashes each regular file directly in m_dir with SHA-256, keyed by name. Comparing two
        // maps catches a file added, removed or changed. A file that cannot be opened is left out.
        QMap<QString, QByteArray> state;
        const QDir folder(m_dir.path());
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                state.insert(name,
                             QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        }
        return state;
    }

    // No data folder chosen yet, so that a start would store one.
    void forgetDataFolder()
    {
        // GLOBSET.QO must be 313 bytes. Bytes 58 to 312 hold the data folder, and blanking them
        // with spaces is what dataFolderWithSpaces later reads back and trims. A failing check
        // returns from this helper only.
        QFile globals(m_dir.filePath(QStringLiteral("GLOBSET.QO")));
        QVERIFY(globals.open(QIODevice::ReadWrite));
        QByteArray bytes = globals.readAll();
        QCOMPARE(bytes.size(), 313);
        // 58 + 255 = 313, so the spaces reach exactly the end of the file.
        bytes.replace(58, 255, QByteArray(255, ' '));
        // Writes back from the start; the length is unchanged, so nothing is left to truncate.
        QVERIFY(globals.seek(0));
        QCOMPARE(globals.write(bytes), bytes.size());
    }

    // Starts the reader as "--program-folder m_dir" followed by the row's arguments. The
    // environment is the test's own, minus every display variable, plus the row's NAME=value
    // pairs. After 20 s without an exit the reader is killed and the returned Run has status -1
    // and empty streams.
    Run run(const QStringList& arguments, const QStringList& environment)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removing these first makes a row without DISPLAY really display-less, whatever session
        // runs the tests; rows add back only what they name.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        // Splits at the first '=' only: "DISPLAY=:101" gives DISPLAY and ":101", and any later '='
        // stays in the value.
        for (const QString& variable : environment)
            env.insert(variable.section(QLatin1Char('='), 0, 0),
                       variable.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(env);
        process.start(readerProgram(),
                      QStringList{QStringLiteral("--program-folder"), m_dir.path()} + arguments);
        Run result;
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        // A crash leaves status at -1 rather than taking whatever exit code Qt reports for it.
        if (process.exitStatus() == QProcess::NormalExit)
            result.status = process.exitCode();
        // Both streams are read after exit, so only their contents are checked, not how they
        // interleave.
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

private slots:
    // Copies only the *.QO files, then blanks the stored data folder so the reader starts as if
    // none had been chosen.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QDir from(sampleInstallation());
        for (const QString& name : from.entryList({QStringLiteral("*.QO")}, QDir::Files))
            QVERIFY(QFile::copy(from.filePath(name), m_dir.filePath(name)));
        forgetDataFolder();
    }

    // Answered in one go, before any display is looked for, with the program folder untouched.
    void answersWithoutStarting_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("status");
        // The words are searched for as substrings, not matched whole.
        QTest::addColumn<QString>("stream"); // "out" or "err": where the answer goes
        QTest::addColumn<QStringList>("words");

        // Computed once so both rows that use it put the same number in DISPLAY and in the
        // expected message.
        const QString silent = silentXDisplay();
        // Passed as the words after the options, as a desktop start would pass a folder.
        const QStringList folder{sampleInstallation()};
        // clang-format off
        QTest::newRow("--help") << QStringList{"--help"} << QStringList{"QT_QPA_PLATFORM=offscreen"}
            << 0 << "out" << QStringList{"Usage: tandle", "--program-folder", "--version", "DATA FOLDER"};
        // No platform variable and no display: help must still come out, so options are answered
        // before any display is looked for.
        QTest::newRow("-h without a display") << QStringList{"-h"} << QStringList{} << 0 << "out"
            << QStringList{"Usage: tandle"};
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{"QT_QPA_PLATFORM=offscreen"}
            << 0 << "out" << QStringList{"tandle " TANDLE_VERSION "\n"};
        // Misspelled option: exit 1, and one error line naming the word and pointing to --help.
        QTest::newRow("unknown option") << QStringList{"--hepl"} << QStringList{"QT_QPA_PLATFORM=offscreen"}
            << 1 << "err" << QStringList{"hepl", "tandle --help"};
        QTest::newRow("no display at all") << folder << QStringList{} << 1 << "err"
            << QStringList{"DISPLAY or WAYLAND_DISPLAY is not set"};
        QTest::newRow("X display that doesn't answer") << folder << QStringList{"DISPLAY=" + silent}
            << 1 << "err" << QStringList{"no X display answers at " + silent};
        // Naming xcb explicitly must still give the one-line answer, now mentioning
        // QT_QPA_PLATFORM.
        QTest::newRow("xcb named, display silent") << folder
            << QStringList{"DISPLAY=" + silent, "QT_QPA_PLATFORM=xcb"} << 1 << "err"
            << QStringList{"QT_QPA_PLATFORM", "no X display answers"};
        // clang-format on
    }

    void answersWithoutStarting()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, status);
        QFETCH(QString, stream);
        QFETCH(QStringList, words);
        // Snapshot taken before the start, to show afterwards that answering wrote nothing.
        const auto before = programFolderState();

        const Run result = run(arguments, environment);
        QCOMPARE(result.status, status);
        // Any stream value other than "out" selects standard error as the answer.
        const QString& answer = stream == QLatin1String("out") ? result.out : result.err;
        const QString& other = stream == QLatin1String("out") ? result.err : result.out;
        for (const QString& word : words)
            QVERIFY2(answer.contains(word), qPrintable(answer));
        // Nothing may appear on the other stream, not even a Qt warning.
        QVERIFY2(other.isEmpty(), qPrintable(other));
        // Only failing rows must be exactly one line; help output runs to many lines.
        if (status != 0)
            QCOMPARE(answer.count(QLatin1Char('\n')), 1);
        // The QMap comparison covers file names and hashes together.
        QCOMPARE(programFolderState(), before);
    }

    // A Wayland compositor's socket that answers, without Qt's plugin to talk to it.
    void waylandWithoutPlugin()
    {
        if (waylandPluginInstalled())
            QSKIP("Qt's Wayland plugin is installed on this machine");
        // A private XDG_RUNTIME_DIR makes WAYLAND_DISPLAY=wayland-7 resolve to this socket and to
        // no real compositor.
        QTemporaryDir runtime;
        // runtime is declared first, so it is destroyed last: the descriptor closes before the
        // folder is removed.
        const ListeningSocket compositor(runtime.filePath(QStringLiteral("wayland-7")));
        QVERIFY(compositor.listening());
        const auto before = programFolderState();

        const Run result =
            run({sampleInstallation()}, {QStringLiteral("WAYLAND_DISPLAY=wayland-7"),
                                         QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path()});
        QCOMPARE(result.status, 1);
        // The single error line must name the qt6-wayland package and must be the only line.
        QVERIFY2(result.err.contains(QLatin1String("qt6-wayland")), qPrintable(result.err));
        QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
        QVERIFY(result.out.isEmpty());
        QCOMPARE(programFolderState(), before);
    }

    // A bare X server (a kiosk's, a virtual one) resets when its last client leaves, and
    // refuses connections meanwhile: asking whether it answers must not leave the reader
    // connecting into that reset. Started several times, it comes up every time.
    void startsOnBareXServer()
    {
        // Skips rather than fails on machines without Xvfb.
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (server.isEmpty())
            QSKIP("Xvfb is not installed");
        const QString display = silentXDisplay();
        QProcess xvfb;
        // Xvfb's error output goes straight to the test log; its standard output stays captured
        // and unread.
        xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        xvfb.start(server,
                   {display, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                    QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x600x24")});
        // Terminates and reaps Xvfb on every way out of this function, including the early return
        // of a failed QVERIFY.
        const auto stopServer = qScopeGuard([&xvfb] {
            xvfb.terminate();
            xvfb.waitForFinished();
        });
        // Waits up to 20 s for the server's socket. For example, ":101" gives
        // "/tmp/.X11-unix/X101" through mid(1).
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + display.mid(1)),
                                 20000);

        // Five separate starts, each after the previous reader has gone, so each one meets a
        // server whose last client just left.
        for (int attempt = 0; attempt < 5; ++attempt) {
            QProcess reader;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // DISPLAY is not removed here because the next line sets it to the test server.
            for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
                env.remove(QString::fromLatin1(name));
            env.insert(QStringLiteral("DISPLAY"), display);
            reader.setProcessEnvironment(env);
            reader.start(readerProgram(),
                         {QStringLiteral("--program-folder"), m_dir.path(), sampleInstallation()});
            QVERIFY(reader.waitForStarted());
            // Still running after a few seconds: it has its windows.
            const bool ended = reader.waitForFinished(3000);
            const QString said = QString::fromLocal8Bit(reader.readAllStandardError());
            QVERIFY2(!ended, qPrintable(QStringLiteral("attempt %1: ").arg(attempt) + said));
            ::kill(static_cast<pid_t>(reader.processId()), SIGTERM);
            QVERIFY(reader.waitForFinished(20000));
        }
    }

    // The words after the options name the data folder, spaces and all, on a first start.
    void dataFolderWithSpaces()
    {
        // Clears the field again so this start is a first start, whatever earlier tests stored.
        forgetDataFolder();
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Class 2 books"));
        // A symbolic link named with spaces, pointing at the sample installation, so the spaced
        // folder exists without copying.
        QVERIFY(QFile::link(sampleInstallation(), folder));
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        // The spaced path arrives as three words, "…/Class", "2" and "books". The reader must join
        // them with single spaces to get folder.
        process.start(readerProgram(), {QStringLiteral("--program-folder"), m_dir.path(),
                                        parent.path() + QStringLiteral("/Class"),
                                        QStringLiteral("2"), QStringLiteral("books")});
        QVERIFY(process.waitForStarted());
        // Takes everything from byte 58 and trims the space padding. It is empty when the file
        // cannot be opened.
        const auto storedDataFolder = [this] {
            QFile globals(m_dir.filePath(QStringLiteral("GLOBSET.QO")));
            return globals.open(QIODevice::ReadOnly) ? globals.readAll().mid(58).trimmed()
                                                     : QByteArray();
        };
        // Polls for up to 20 s until the stored bytes equal the path in its local 8-bit file name
        // encoding.
        QTRY_COMPARE_WITH_TIMEOUT(storedDataFolder(), QFile::encodeName(folder), 20000);
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        // The reader keeps running after storing the folder, so it is stopped here and must exit
        // within 20 s.
        QVERIFY(process.waitForFinished(20000));
    }
};

// The test process itself needs no GUI; only the reader it starts does.
QTEST_GUILESS_MAIN(TestReaderStart)
#include "tst_readerstart.moc"
