// tandle-story run as a program on the small story fixture: what it builds, prints and refuses.

#include "core/common/Version.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The outcome of one run of a program. status stays -1 and both outputs stay empty when the
// program did not end normally in time, so a test's comparison of status with 0, 1 or 2 then
// fails.
struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program and waits up to 30 seconds for it to finish. An empty working directory
// leaves the child in the test's own current directory, which is QProcess's rule for an empty
// path. Both outputs are read only after a normal finish.
Run runProgram(const QString& program, const QStringList& arguments,
               const QString& workingDirectory = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    Run run;
    // A timeout or a crash returns the untouched Run, so nothing half-read is compared.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

Run runTool(const QStringList& arguments, const QString& workingDirectory = {})
{
    // TANDLE_STORY_TOOL is a string macro holding the path of the tool under test.
    return runProgram(QStringLiteral(TANDLE_STORY_TOOL), arguments, workingDirectory);
}

// The JSON's content, whatever its spacing and key order.
QJsonDocument json(const QByteArray& text)
{
    QJsonParseError error;
    // A parse failure only warns. fromJson then gives a null document, so the comparison that
    // follows fails instead of the test stopping here.
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "not JSON:" << error.errorString();
    return document;
}

QString fixturePath(const char* name)
{
    // Fixture files live in storydata under the folder named by TANDLE_TEST_DATA.
    return qEnvironmentVariable("TANDLE_TEST_DATA") + QStringLiteral("/storydata/") +
           QLatin1String(name);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so comparing it with a real fixture
    // fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncates or creates the file. A failure to open is recorded as a test failure, and nothing
    // is written.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestStoryTool : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a command line the tool must refuse with its usage text.
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"show", "x.DAT"};
        QTest::newRow("dump without file") << QStringList{"dump"};
        QTest::newRow("build without output") << QStringList{"build", "x.story"};
        QTest::newRow("decompile two files") << QStringList{"decompile", "a", "b"};
        QTest::newRow("unknown option") << QStringList{"--frobnicate", "dump", "x.DAT"};
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        const Run run = runTool(arguments);
        // Usage mistakes give status 1, which keeps them apart from the status 2 that badFiles
        // expects for a data file the reader refuses.
        QCOMPARE(run.status, 1);
        QVERIFY(run.err.contains("usage: tandle-story"));
        QVERIFY(run.out.isEmpty());
    }

    // Help and version on standard output with status 0, for both authoring tools.
    void helpAndVersion_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::newRow("tandle-story") << QStringLiteral(TANDLE_STORY_TOOL) << "tandle-story";
        QTest::newRow("tandle-picgen") << QStringLiteral(TANDLE_PICGEN_TOOL) << "tandle-picgen";
    }
    void helpAndVersion()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        const Run version = runProgram(program, {"--version"});
        QCOMPARE(version.status, 0);
        // The version line is exactly the name, a space, tandle::kVersion and one newline, with
        // nothing else on standard output.
        QCOMPARE(version.out, (name + " " + QLatin1String(tandle::kVersion) + "\n").toUtf8());
        const Run help = runProgram(program, {"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("--version"));
        QVERIFY(help.err.isEmpty());
    }

    // The fixture's data file and dump are kept beside its source, so a change in what is
    // written or read shows here.
    void buildDumpDecompile()
    {
        QTemporaryDir dir;
        const QString built = dir.filePath(QStringLiteral("SMALL.DAT"));
        Run run = runTool({"build", fixturePath("small.story"), built});
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        // The built file must match the kept data file byte for byte.
        QCOMPARE(readAll(built), readAll(fixturePath("small.DAT")));

        run = runTool({"dump", fixturePath("small.DAT")});
        QCOMPARE(run.status, 0);
        const QJsonDocument dumped = json(run.out);
        QVERIFY(dumped.isObject());
        // Comparing parsed documents lets small.json differ from the printed dump in spacing and
        // key order.
        QCOMPARE(dumped, json(readAll(fixturePath("small.json"))));

        // The source printed from the data file is written out and built again. It must give the
        // same bytes, so the printed source keeps everything the data file holds.
        run = runTool({"decompile", fixturePath("small.DAT")});
        QCOMPARE(run.status, 0);
        const QString source = dir.filePath(QStringLiteral("again.story"));
        writeAll(source, run.out);
        const QString rebuilt = dir.filePath(QStringLiteral("AGAIN.DAT"));
        QCOMPARE(runTool({"build", source, rebuilt}).status, 0);
        QCOMPARE(readAll(rebuilt), readAll(fixturePath("small.DAT")));
    }

    // A file the reader refuses: its fatal message, with the full path, and status 2.
    void badFiles_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<qint64>("padTo"); // bytes; 0: the file as given
        // Every bad file below is cut or changed from the good fixture.
        const QByteArray good = readAll(fixturePath("small.DAT"));
        QByteArray badMagic = good;
        // Only the first byte changes, which is enough for the header to be refused.
        badMagic[0] = 'W';
        const QByteArray missing = "This file is missing or unavailable:";
        const QByteArray badFile = "This data file is corrupt (bad header information):";
        const QByteArray badFrame = "This data file is corrupt (bad frame header):";
        QTest::newRow("no file") << "dump" << QByteArray() << missing << 0LL;
        QTest::newRow("magic line only")
            << "dump" << good.left(good.indexOf('\n') + 1) << missing << 0LL;
        QTest::newRow("wrong magic") << "dump" << badMagic << badFile << 0LL;
        QTest::newRow("last frame cut off")
            << "dump" << good.left(good.lastIndexOf("\"\r\n\"") + 3) << badFrame << 0LL;
        QTest::newRow("decompile") << "decompile" << badMagic << badFile << 0LL;
        // A good story followed by 700 MiB of nothing (a sparse file): refused from its size.
        QTest::newRow("700 MiB padded") << "dump" << good << badFile << (700LL << 20);
    }
    void badFiles()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, message);
        QFETCH(qint64, padTo);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("33DUCK.DAT"));
        // An empty bytes value leaves no file at all, for the "no file" row.
        if (!bytes.isEmpty())
            writeAll(path, bytes);
        if (padTo > 0)
            QVERIFY(QFile(path).resize(padTo));
        // The tool gets only the bare name, with the temporary folder as its working directory,
        // yet the message must carry the full path.
        const Run run = runTool({command, QStringLiteral("33DUCK.DAT")}, dir.path());
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        // Only the missing-file message ends with the plain re-install advice. Every corrupt-file
        // message asks for the file to be deleted first.
        const QByteArray last = message == "This file is missing or unavailable:"
                                    ? "If necessary, re-install the software.\n"
                                    : "Delete it, and then if necessary re-install the software.\n";
        QCOMPARE(run.err,
                 "Fatal error.\n\n" + message + "\n\n" + QFile::encodeName(path) + "\n\n" + last);
    }

    // A faulty source names its line, and nothing is written over the output.
    void buildErrors()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("bad.story"));
        // The fourth line holds the unknown keyword, so the error must begin with the source path
        // followed by ":4: ".
        writeAll(source, "title Bad\nframe\n  text fine\n  txet oops\n");
        const QString out = dir.filePath(QStringLiteral("OUT.DAT"));
        // Existing output that a failed build must leave as it was.
        writeAll(out, "old");
        const Run run = runTool({"build", source, out});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith(QFile::encodeName(source) + ":4: "), run.err.constData());
        QCOMPARE(readAll(out), QByteArray("old"));

        const Run noFolder = runTool(
            {"build", fixturePath("small.story"), dir.filePath(QStringLiteral("none/OUT.DAT"))});
        QCOMPARE(noFolder.status, 1);
        QVERIFY(!noFolder.err.isEmpty());
    }

    void checkIsDispatched()
    {
        // The temporary folder is not an installation, so the result may be any failure. The test
        // only demands that "check" is not treated as an unknown command, which would print the
        // usage text with status 1.
        const Run run = runTool({"check", QDir::tempPath()});
        QVERIFY(run.status != 1 || !run.err.contains("usage: tandle-story build"));
    }

    // A story file the catalogue doesn't know, numbered as a blue-level book, is an error of
    // its own, beside whatever else is missing.
    void checkNamesAStrayStory()
    {
        QTemporaryDir dir;
        // An installation holding only a DATA folder with one unreadable file, so check reports
        // the stray file beside everything else that is missing.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("DATA")));
        QFile stray(dir.filePath(QStringLiteral("DATA/33abc.DAT")));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write("not read");
        stray.close();
        const Run run = runTool({"check", dir.path()});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.contains("\nDATA/33abc.DAT: a story file numbered 33 to 48 that is not a "
                                  "book of the catalogue"),
                 run.out.constData());
    }
};

// Runs without a GUI application, since the tests only start processes and read files.
QTEST_GUILESS_MAIN(TestStoryTool)
#include "tst_storytool.moc"
