/*
 * Runs tandle-admin end to end through admin() against throwaway program folders. Each test fills
 * a temporary folder, either with fixtures from TANDLE_TEST_DATA or with the tool's own init, then
 * runs one or more commands. It checks exit codes, output text and the exact bytes left on disk,
 * decoding them with the core session and settings readers where fields matter. The tests hold
 * these codes: 0 for success, 1 for a wrong password, 2 for refused arguments, and 3 for a missing
 * or damaged installation or a failed write. Tests needing root either mount a small tmpfs or hand
 * files to a group; they skip without root.
 */
#include "AdminRun.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"
#include "fakes/DiskFull.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tandle;

namespace {

// A missing fixture stops the whole test run through qFatal, not just the current test.
QByteArray fixtureBytes(const QString& name)
{
    QFile file(qEnvironmentVariable("TANDLE_TEST_DATA") + QStringLiteral("/session/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// non-empty expectation.
QByteArray fileBytes(const QDir& dir, const QString& name)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened and every byte was written; WriteOnly truncates an existing file
// first.
bool writeBytes(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A program folder holding the distinctive fixtures.
void installFixtures(const QDir& dir)
{
    // Results are not checked here; a failed write shows up later as a byte comparison failing.
    writeBytes(dir, QStringLiteral("GLOBSET.QO"),
               fixtureBytes(QStringLiteral("GLOBSET-distinct.QO")));
    writeBytes(dir, QStringLiteral("TEACHER.QO"),
               fixtureBytes(QStringLiteral("TEACHER-distinct.QO")));
    // Three counted names, Ann, Anne and Teacher, plus a record past the count (see users()).
    writeBytes(dir, QStringLiteral("USERS.QO"), fixtureBytes(QStringLiteral("USERS-three.QO")));
    writeBytes(dir, QStringLiteral("LOG.QO"), fixtureBytes(QStringLiteral("LOG-two-users.QO")));
}

// Lists hidden entries too, sorted by name, so a leftover temporary file or .filler shows up when
// lists are compared.
QStringList entries(const QDir& dir)
{
    return dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
}

// USERS.QO is a run of 16-byte records, padded with spaces and cut when longer. The first record
// holds the count as text, so userRecord("2") + userRecord("Ann") + … builds a whole file.
QByteArray userRecord(const QByteArray& text)
{
    return text.leftJustified(16, ' ', true);
}

// The core decoders take std::string, so file bytes are converted before decoding.
std::string bytes(const QByteArray& b)
{
    return b.toStdString();
}
// Names that make twelve settings files of their own (CHILDA.QO, CHILDB.QO, ...).
QString childName(int i)
{
    // i from 0 to 11 gives "Child A" to "Child L".
    return QStringLiteral("Child ") + QChar(u'A' + i);
}
// A small file system of its own for the test, as full as asked; root only.
class SmallDisk
{
public:
    // Mounts a 1 MiB tmpfs over its own temporary folder only when running as root and the folder
    // exists. Otherwise mounted() stays false and the test skips.
    SmallDisk()
    {
        if (::geteuid() != 0 || !m_temp.isValid())
            return;
        const QByteArray at = QFile::encodeName(m_temp.path());
        m_mounted = ::mount("tandle-test", at.constData(), "tmpfs", 0, "size=1m") == 0;
    }
    // Unmounts with MNT_DETACH before QTemporaryDir's destructor runs, since members are destroyed
    // after this body. The folder is removed from the underlying disk, not the tmpfs.
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_temp.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QDir dir() const { return QDir(m_temp.path()); }
    // Fills the disk, then frees pages pages of it.
    bool fillLeaving(int pages)
    {
        // Unbuffered, so each page reaches the file system at once and the loop ends at the first
        // short or failed write.
        QFile filler(m_temp.filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        // Rounds down to whole pages, then gives back pages of them. For example, 1,040,000 bytes
        // becomes 253 pages, 1,036,288 bytes; with pages = 1 the filler is cut to 1,032,192. A
        // filler smaller than the pages asked for is cut to zero.
        const qint64 size = filler.size() / 4096 * 4096;
        return filler.resize(std::max<qint64>(0, size - 4096 * pages));
    }

private:
    QTemporaryDir m_temp;
    bool m_mounted = false;
};

} // namespace

// Every slot builds its own folder, in a QTemporaryDir or a SmallDisk, so no test sees another's
// files.
class TestAdmin : public QObject
{
    Q_OBJECT

private slots:
    void initMakesADefaultInstallation()
    {
        QTemporaryDir temp;
        // The Tandle subfolder does not exist yet: init must create it.
        const QDir dir(temp.path() + QStringLiteral("/Tandle"));
        const Run run = admin(dir.path(), {QStringLiteral("init")});
        QCOMPARE(run.code, 0);
        // Exactly these four files, nothing else.
        QCOMPARE(entries(dir),
                 (QStringList{QStringLiteral("GLOBSET.QO"), QStringLiteral("LOG.QO"),
                              QStringLiteral("TEACHER.QO"), QStringLiteral("USERS.QO")}));

        const auto global =
            decodeGlobalSettings(bytes(fileBytes(dir, QStringLiteral("GLOBSET.QO"))));
        QVERIFY(global);
        // 313 bytes, the same size the reader's start test requires of GLOBSET.QO.
        QCOMPARE(fileBytes(dir, QStringLiteral("GLOBSET.QO")).size(), 313);
        const std::string globset = bytes(fileBytes(dir, QStringLiteral("GLOBSET.QO")));
        // Defaults: names mode 0, tracking 1, and both warnings not omitted (0).
        QCOMPARE(readLe16(globset, GlobalLayout::NamesMode), std::int16_t(0));
        QCOMPARE(readLe16(globset, GlobalLayout::TrackingMode), std::int16_t(1));
        QCOMPARE(readLe16(globset, GlobalLayout::OmitColourWarning), std::int16_t(0));
        QCOMPARE(readLe16(globset, GlobalLayout::OmitFontWarning), std::int16_t(0));
        QVERIFY(storedPassword(*global).empty());
        QVERIFY(dataFolder(*global).empty());

        const QByteArray teacherBytes = fileBytes(dir, QStringLiteral("TEACHER.QO"));
        QCOMPARE(teacherBytes.size(), 214);
        const auto teacher = decodeSettings(bytes(teacherBytes));
        // The font name field is 50 bytes: "Arial" followed by 45 spaces.
        QCOMPARE(teacher->FontName, std::string("Arial").append(45, ' '));
        QCOMPARE(teacher->StartStory, std::string("33duck  "));
        QCOMPARE(teacher->Options, ExerciseOptions()); // other stories allowed, Hear always

        // A new USERS.QO holds only the count record "0"; LOG.QO holds two zero bytes.
        QCOMPARE(fileBytes(dir, QStringLiteral("USERS.QO")), userRecord("0"));
        QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), QByteArray("\x00\x00", 2));
    }

    void initTakesTheSampleSettings()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        // "données" and "Zoë Smith" test the encoding of non-ASCII text in stored fields and file
        // names.
        const Run run =
            admin(dir.path(),
                  {QStringLiteral("init"), QStringLiteral("--data-folder"),
                   QStringLiteral("/srv/données"), QStringLiteral("--start-story"),
                   QStringLiteral("35frog"), QStringLiteral("--names-mode"), QStringLiteral("3"),
                   QStringLiteral("--tracking-mode"), QStringLiteral("0"), QStringLiteral("--user"),
                   QStringLiteral("Ann"), QStringLiteral("--user"), QStringLiteral("Zoë Smith"),
                   QStringLiteral("--password"), QStringLiteral("cat42")});
        QCOMPARE(run.code, 0);
        const auto global =
            decodeGlobalSettings(bytes(fileBytes(dir, QStringLiteral("GLOBSET.QO"))));
        // The folder is stored in a one-byte encoding: "é" becomes the single byte 0xE9.
        QCOMPARE(dataFolder(*global), std::string("/srv/donn\xe9"
                                                  "es"));
        const std::string globset = bytes(fileBytes(dir, QStringLiteral("GLOBSET.QO")));
        QCOMPARE(readLe16(globset, GlobalLayout::NamesMode), std::int16_t(3));
        QCOMPARE(readLe16(globset, GlobalLayout::TrackingMode), std::int16_t(0));
        // The password is stored upper-cased, so "cat42" becomes "CAT42".
        QCOMPARE(storedPassword(*global), std::string("CAT42"));
        QCOMPARE(fileBytes(dir, QStringLiteral("USERS.QO")),
                 userRecord("2") + userRecord("Ann") + userRecord("Zo\xeb Smith"));
        // Individual settings: each child starts with a copy of the settings for everyone.
        const QByteArray teacher = fileBytes(dir, QStringLiteral("TEACHER.QO"));
        // The start story sits at bytes 194 to 201 of TEACHER.QO, padded with spaces to 8.
        QCOMPARE(teacher.mid(194, 8), QByteArray("35frog  "));
        QCOMPARE(fileBytes(dir, QStringLiteral("ANN.QO")), teacher);
        // "Zoë Smith" gives ZOSMITH.QO: upper case, with the space and the "ë" left out.
        QCOMPARE(fileBytes(dir, QStringLiteral("ZOSMITH.QO")), teacher);
        // The chosen password must not appear on standard output in either case.
        QVERIFY(!run.out.contains("CAT42") && !run.out.contains("cat42"));
    }

    void initNeverOverwrites()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        // With LOG.QO gone, init must create only that file and leave the three existing ones byte
        // for byte.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("LOG.QO"))));
        const Run run = admin(dir.path(), {QStringLiteral("init"), QStringLiteral("--names-mode"),
                                           QStringLiteral("0"), QStringLiteral("--user"),
                                           QStringLiteral("Bob")});
        QCOMPARE(run.code, 0);
        QCOMPARE(fileBytes(dir, QStringLiteral("GLOBSET.QO")),
                 fixtureBytes(QStringLiteral("GLOBSET-distinct.QO")));
        QCOMPARE(fileBytes(dir, QStringLiteral("TEACHER.QO")),
                 fixtureBytes(QStringLiteral("TEACHER-distinct.QO")));
        QCOMPARE(fileBytes(dir, QStringLiteral("USERS.QO")),
                 fixtureBytes(QStringLiteral("USERS-three.QO")));
        QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), QByteArray("\x00\x00", 2));
        // Standard error must report the kept files as unchanged.
        QVERIFY(run.err.contains("unchanged"));
    }

    // Every value is checked before anything is written.
    void initRefuses_data()
    {
        QTest::addColumn<QStringList>("args");
        // clang-format off
        QTest::newRow("story code as a path") << QStringList{QStringLiteral("--start-story"), QStringLiteral("../x")};
        // Nine characters, refused as too long.
        QTest::newRow("story code too long")  << QStringList{QStringLiteral("--start-story"), QStringLiteral("123456789")};
        QTest::newRow("long user name")       << QStringList{QStringLiteral("--user"), QStringLiteral("Seventeen letters")};
        // " Ann " counts as a second "Ann", so names are compared after trimming spaces.
        QTest::newRow("user twice")           << QStringList{QStringLiteral("--user"), QStringLiteral("Ann"), QStringLiteral("--user"), QStringLiteral(" Ann ")};
        QTest::newRow("name not in the code page") << QStringList{QStringLiteral("--user"), QStringLiteral("Ан")};
        QTest::newRow("password with a space") << QStringList{QStringLiteral("--password"), QStringLiteral("ab cd")};
        QTest::newRow("names mode 4")         << QStringList{QStringLiteral("--names-mode"), QStringLiteral("4")};
        QTest::newRow("unknown option")       << QStringList{QStringLiteral("--colour")};
        // clang-format on
    }
    // Every refusal exits 2 with a message and leaves the folder empty, so no file is written
    // before every value has passed.
    void initRefuses()
    {
        QFETCH(QStringList, args);
        QTemporaryDir temp;
        const Run run = admin(temp.path(), QStringList{QStringLiteral("init")} + args);
        QCOMPARE(run.code, 2);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(entries(QDir(temp.path())).isEmpty());
    }

    void showPrintsEveryFieldButNeverThePassword()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        // The fixture's unusual values (-1, 0x1234) show that flags are printed as stored numbers,
        // not turned into true or false.
        const Run json = admin(dir.path(), {QStringLiteral("show"), QStringLiteral("--json")});
        QCOMPARE(json.code, 0);
        const QJsonObject root = QJsonDocument::fromJson(json.out).object();
        const QJsonObject global = root[QStringLiteral("GlobalSettings")].toObject();
        QCOMPARE(global[QStringLiteral("OmitColourWarning")].toInt(), -1);
        QCOMPARE(global[QStringLiteral("OmitFontWarning")].toInt(), 0x1234);
        // Only whether a password is set is printed, never the password itself.
        QCOMPARE(global[QStringLiteral("PasswordSet")].toBool(), true);
        QCOMPARE(global[QStringLiteral("NamesMode")].toInt(), 3);
        QCOMPARE(global[QStringLiteral("TrackingMode")].toInt(), -1);
        QCOMPARE(global[QStringLiteral("DataFolder")].toString(),
                 QStringLiteral("/srv/tandle/données"));
        const QJsonObject teacher = root[QStringLiteral("TeacherSettings")].toObject();
        QCOMPARE(teacher[QStringLiteral("FontName")].toString(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(teacher[QStringLiteral("FontBold")].toInt(), -1);
        QCOMPARE(teacher[QStringLiteral("FontItalic")].toInt(), 0);
        QCOMPARE(teacher[QStringLiteral("SayAAsAy")].toInt(), -1);
        QCOMPARE(teacher[QStringLiteral("Options")].toInt(), 5);
        QCOMPARE(teacher[QStringLiteral("StartStory")].toString(), QStringLiteral("35frog"));
        QCOMPARE(
            root[QStringLiteral("UserNames")].toArray(),
            (QJsonArray{QStringLiteral("Ann"), QStringLiteral("Anne"), QStringLiteral("Teacher")}));
        // Characters is the log file's size minus its first two bytes.
        QCOMPARE(root[QStringLiteral("Log")].toObject()[QStringLiteral("Characters")].toInt(),
                 fixtureBytes(QStringLiteral("LOG-two-users.QO")).size() - 2);

        const Run text = admin(dir.path(), {QStringLiteral("show")});
        QCOMPARE(text.code, 0);
        for (const char* field : {"OmitColourWarning", "OmitFontWarning", "Password:", "NamesMode",
                                  "TrackingMode", "DataFolder", "FontName", "StartStory", "Anne"})
            QVERIFY2(text.out.contains(field), field);
        // The stored password must not appear in either stream of either format.
        for (const Run& run : {json, text})
            QVERIFY(!run.out.contains("CAT42") && !run.err.contains("CAT42"));
        // Looking changes nothing.
        QCOMPARE(fileBytes(dir, QStringLiteral("GLOBSET.QO")),
                 fixtureBytes(QStringLiteral("GLOBSET-distinct.QO")));
    }

    void showReportsDamagedFiles()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        // 100 bytes of 'x' in place of GLOBSET.QO: the tool exits 3, reports one problem and
        // prints GlobalSettings as null.
        writeBytes(dir, QStringLiteral("GLOBSET.QO"), QByteArray(100, 'x'));
        const Run run = admin(dir.path(), {QStringLiteral("show"), QStringLiteral("--json")});
        QCOMPARE(run.code, 3);
        const QJsonObject root = QJsonDocument::fromJson(run.out).object();
        QVERIFY(root[QStringLiteral("GlobalSettings")].isNull());
        QCOMPARE(root[QStringLiteral("Problems")].toArray().size(), 1);
    }

    // Each change touches its own field only; reserved bytes and the bytes after the record stay.
    void set_data()
    {
        // Each row names the option, an offset in GLOBSET.QO and the bytes expected there. set()
        // patches the fixture at that offset and expects the whole file to match.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("expected");
        // clang-format off
        QTest::newRow("names mode")    << QStringList{QStringLiteral("--names-mode"), QStringLiteral("1")} << 54 << QByteArray("\x01\x00", 2);
        QTest::newRow("tracking off")  << QStringList{QStringLiteral("--tracking-mode"), QStringLiteral("0")} << 56 << QByteArray("\x00\x00", 2);
        // For the omit-warning options, "yes" is stored as FF FF and "no" as 00 00.
        QTest::newRow("colour warning") << QStringList{QStringLiteral("--omit-colour-warning"), QStringLiteral("no")} << 0 << QByteArray("\x00\x00", 2);
        QTest::newRow("font warning")  << QStringList{QStringLiteral("--omit-font-warning"), QStringLiteral("yes")} << 4 << QByteArray("\xff\xff", 2);
        QTest::newRow("data folder")   << QStringList{QStringLiteral("--data-folder"), QStringLiteral("/media/cdrom")} << 58 << QByteArray("/media/cdrom").leftJustified(255, ' ');
        QTest::newRow("accented folder") << QStringList{QStringLiteral("--data-folder"), QStringLiteral("/srv/\u00e9cole/tandle")} << 58 << QByteArray("/srv/\xe9" "cole/tandle").leftJustified(255, ' ');
        // "." is stored as given, not resolved to a full path.
        QTest::newRow("program folder") << QStringList{QStringLiteral("--data-folder"), QStringLiteral(".")} << 58 << QByteArray(".").leftJustified(255, ' ');
        // An empty value blanks all 255 bytes of the field.
        QTest::newRow("folder cleared") << QStringList{QStringLiteral("--data-folder"), QString()} << 58 << QByteArray(255, ' ');
        // Expected bytes come from the core's own field encoders, so the rows do not depend on how
        // the password is encoded.
        QTest::newRow("password")      << QStringList{QStringLiteral("--password"), QStringLiteral("dog7")} << 6 << QByteArray(passwordField("DOG7")->c_str(), 8);
        QTest::newRow("no password")   << QStringList{QStringLiteral("--no-password")} << 6 << QByteArray(noPasswordField().c_str(), 8);
        // clang-format on
    }
    void set()
    {
        QFETCH(QStringList, args);
        QFETCH(int, offset);
        QFETCH(QByteArray, expected);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        const Run run = admin(dir.path(), QStringList{QStringLiteral("set")} + args);
        QCOMPARE(run.code, 0);
        QByteArray wanted = fixtureBytes(QStringLiteral("GLOBSET-distinct.QO"));
        wanted.replace(offset, expected.size(), expected);
        QCOMPARE(fileBytes(dir, QStringLiteral("GLOBSET.QO")), wanted);
        // Still four entries: no temporary file is left beside the rewritten one.
        QCOMPARE(entries(dir).size(), 4);
    }

    void setRefuses_data()
    {
        QTest::addColumn<QStringList>("args");
        // clang-format off
        QTest::newRow("nine characters")  << QStringList{QStringLiteral("--password"), QStringLiteral("abcd12345")};
        QTest::newRow("punctuation")      << QStringList{QStringLiteral("--password"), QStringLiteral("ab-cd")};
        QTest::newRow("empty password")   << QStringList{QStringLiteral("--password"), QString()};
        // --password and --no-password together are refused.
        QTest::newRow("two passwords")    << QStringList{QStringLiteral("--password"), QStringLiteral("ab"), QStringLiteral("--no-password")};
        QTest::newRow("tracking -1")      << QStringList{QStringLiteral("--tracking-mode"), QStringLiteral("-1")};
        QTest::newRow("yes or no")        << QStringList{QStringLiteral("--omit-font-warning"), QStringLiteral("1")};
        // 256 characters, one more than the 255-byte field.
        QTest::newRow("folder too long")  << QStringList{QStringLiteral("--data-folder"), QString(256, QLatin1Char('d'))};
        // Greek letters have no form in the field's one-byte encoding.
        QTest::newRow("folder in Greek")  << QStringList{QStringLiteral("--data-folder"), QStringLiteral("/srv/\u03b1\u03b2")};
        // set with no option at all is refused too.
        QTest::newRow("nothing to change") << QStringList{};
        // clang-format on
    }
    void setRefuses()
    {
        QFETCH(QStringList, args);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        const Run run = admin(dir.path(), QStringList{QStringLiteral("set")} + args);
        // Exit 2, and GLOBSET.QO is byte-identical to the fixture.
        QCOMPARE(run.code, 2);
        QCOMPARE(fileBytes(dir, QStringLiteral("GLOBSET.QO")),
                 fixtureBytes(QStringLiteral("GLOBSET-distinct.QO")));
    }

    void setNeedsAnInstallation()
    {
        QTemporaryDir temp;
        const Run run = admin(temp.path(), {QStringLiteral("set"), QStringLiteral("--names-mode"),
                                            QStringLiteral("1")});
        // Exit 3 on a folder with no installation, and nothing is created.
        QCOMPARE(run.code, 3);
        QVERIFY(entries(QDir(temp.path())).isEmpty());
    }

    // A write that fails part-way leaves the old file as it was.
    void failedWriteKeepsTheFile()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        // Padded with 20000 bytes so rewriting the file needs far more than the 4096 passed to
        // DiskFull. The padding is part of what must survive.
        const QByteArray original =
            fixtureBytes(QStringLiteral("GLOBSET-distinct.QO")) + QByteArray(20000, '\x33');
        writeBytes(dir, QStringLiteral("GLOBSET.QO"), original);
        Run run;
        {
            // The inner scope ends DiskFull before the checks read the file.
            const DiskFull full(4096); // inherited by the tool
            run = admin(dir.path(), {QStringLiteral("set"), QStringLiteral("--data-folder"),
                                     QStringLiteral("/x")});
        }
        QCOMPARE(run.code, 3);
        QCOMPARE(fileBytes(dir, QStringLiteral("GLOBSET.QO")), original);
        // Only GLOBSET.QO remains, so no partial temporary file is left behind.
        QCOMPARE(entries(dir), QStringList{QStringLiteral("GLOBSET.QO")});
    }

    void checkPassword_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("code");
        // clang-format off
        QTest::newRow("right")             << QStringList{QStringLiteral("CAT42")} << QByteArray() << 0;
        // The lower-case form matches the stored upper-case password.
        QTest::newRow("lower case")        << QStringList{QStringLiteral("cat42")} << QByteArray() << 0;
        QTest::newRow("wrong")             << QStringList{QStringLiteral("CAT4")}  << QByteArray() << 1;
        QTest::newRow("empty")             << QStringList{QString()}               << QByteArray() << 1;
        // No argument: the password is read from standard input, trailing newline included.
        QTest::newRow("from input")        << QStringList{}                        << QByteArray("Cat42\n") << 0;
        QTest::newRow("wrong from input")  << QStringList{}                        << QByteArray("dog\n") << 1;
        // clang-format on
    }
    void checkPassword()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, code);
        QTemporaryDir temp;
        installFixtures(QDir(temp.path()));
        const Run run =
            admin(temp.path(), QStringList{QStringLiteral("check-password")} + args, input);
        QCOMPARE(run.code, code);
        // The stored password is never echoed, whatever the outcome.
        QVERIFY(!run.out.contains("CAT42") && !run.err.contains("CAT42"));
    }

    void passwordFromInput()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        QCOMPARE(admin(dir.path(), {QStringLiteral("init")}).code, 0);
        // A fresh init has no password, so any word is wrong and the exit code is 1.
        QCOMPARE(admin(dir.path(), {QStringLiteral("check-password"), QStringLiteral("X")}).code,
                 1);
        // --password-stdin takes "fish\n", drops the newline and stores the word upper-cased.
        QCOMPARE(
            admin(dir.path(), {QStringLiteral("set"), QStringLiteral("--password-stdin")}, "fish\n")
                .code,
            0);
        QCOMPARE(admin(dir.path(), {QStringLiteral("check-password"), QStringLiteral("FISH")}).code,
                 0);
        const auto global =
            decodeGlobalSettings(bytes(fileBytes(dir, QStringLiteral("GLOBSET.QO"))));
        QCOMPARE(storedPassword(*global), std::string("FISH"));
        // The stored field does not hold the word as plain text.
        QVERIFY(!fileBytes(dir, QStringLiteral("GLOBSET.QO")).contains("FISH"));
    }

    // Names are added and removed in place; the records the count leaves out stay after them.
    void users()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        // The fixture counts three names but holds a fourth record, Ghost, past the count.
        const QByteArray ghost = userRecord("Ghost");

        // add writes the new name right after the counted records, so Ghost moves one place down
        // and stays after them.
        Run run = admin(dir.path(),
                        {QStringLiteral("users"), QStringLiteral("add"), QStringLiteral("Zoë")});
        QCOMPARE(run.code, 0);
        QCOMPARE(fileBytes(dir, QStringLiteral("USERS.QO")),
                 userRecord("4") + userRecord("Ann") + userRecord("Anne") + userRecord("Teacher") +
                     userRecord("Zo\xeb") + ghost);

        // remove shifts the later counted names up and lowers the count. Ghost stays last.
        run = admin(dir.path(),
                    {QStringLiteral("users"), QStringLiteral("remove"), QStringLiteral("Anne")});
        QCOMPARE(run.code, 0);
        QCOMPARE(fileBytes(dir, QStringLiteral("USERS.QO")), userRecord("3") + userRecord("Ann") +
                                                                 userRecord("Teacher") +
                                                                 userRecord("Zo\xeb") + ghost);

        run = admin(dir.path(), {QStringLiteral("users"), QStringLiteral("list")});
        QCOMPARE(run.code, 0);
        // list prints only counted names, one per line, in UTF-8.
        QCOMPARE(run.out, QByteArray("Ann\nTeacher\nZoë\n"));
    }

    void usersRefuse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("code");
        // clang-format off
        QTest::newRow("duplicate")       << QStringList{QStringLiteral("add"), QStringLiteral("Ann")} << "USERS-three.QO" << 2;
        QTest::newRow("17 characters")   << QStringList{QStringLiteral("add"), QStringLiteral("Abcdefghijklmnopq")} << "USERS-three.QO" << 2;
        QTest::newRow("control character") << QStringList{QStringLiteral("add"), QStringLiteral("A\tB")} << "USERS-three.QO" << 2;
        QTest::newRow("no such user")    << QStringList{QStringLiteral("remove"), QStringLiteral("Bob")} << "USERS-three.QO" << 2;
        // remove matches case exactly: "ann" does not find "Ann".
        QTest::newRow("case matters")    << QStringList{QStringLiteral("remove"), QStringLiteral("ann")} << "USERS-three.QO" << 2;
        // A damaged count is an installation problem (3), not a refused argument (2).
        QTest::newRow("damaged count")   << QStringList{QStringLiteral("add"), QStringLiteral("Bob")} << "USERS-overflow.QO" << 3;
        // clang-format on
    }
    void usersRefuse()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, fixture);
        QFETCH(int, code);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        writeBytes(dir, QStringLiteral("USERS.QO"), fixtureBytes(fixture));
        const Run run = admin(dir.path(), QStringList{QStringLiteral("users")} + args);
        QCOMPARE(run.code, code);
        QVERIFY(!run.err.isEmpty());
        // Every refusal leaves USERS.QO byte-identical.
        QCOMPARE(fileBytes(dir, QStringLiteral("USERS.QO")), fixtureBytes(fixture));
    }

    // A count past the records in the file is put right on the next change.
    void usersMendsTheCount()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        // USERS-short counts more names than it holds. After adding Bob the count is 4: the three
        // records present plus Bob.
        writeBytes(dir, QStringLiteral("USERS.QO"), fixtureBytes(QStringLiteral("USERS-short.QO")));
        const Run run = admin(
            dir.path(), {QStringLiteral("users"), QStringLiteral("add"), QStringLiteral("Bob")});
        QCOMPARE(run.code, 0);
        QCOMPARE(fileBytes(dir, QStringLiteral("USERS.QO")),
                 userRecord("4") + userRecord("Zo\xeb") + userRecord("Sam") + userRecord("Bo") +
                     userRecord("Bob"));
    }

    void copySettingsForANewUser()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        // "Class 2B" gives CLASSB.QO: the digit and the space are left out.
        const Run run =
            admin(dir.path(), {QStringLiteral("users"), QStringLiteral("add"),
                               QStringLiteral("Class 2B"), QStringLiteral("--copy-settings")});
        QCOMPARE(run.code, 0);
        // The record, as the settings window's Save As would write it.
        QCOMPARE(fileBytes(dir, QStringLiteral("CLASSB.QO")),
                 fixtureBytes(QStringLiteral("TEACHER-distinct.QO")).left(214));
    }

    // Teachers adding names on two PCs at the same moment: every name is kept.
    void concurrentUsersAdd()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        // Twelve tool processes start without waiting for each other. owner deletes them when the
        // test ends.
        QList<QProcess*> runs;
        QObject owner;
        for (int i = 0; i < 12; ++i) {
            auto* process = new QProcess(&owner);
            process->start(QStringLiteral(TANDLE_ADMIN),
                           {QStringLiteral("--dir"), dir.path(), QStringLiteral("users"),
                            QStringLiteral("add"), childName(i)});
            runs.append(process);
        }
        for (QProcess* process : runs) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitCode(), 0);
        }
        const auto names = decodeUserNames(bytes(fileBytes(dir, QStringLiteral("USERS.QO"))));
        QVERIFY(names);
        // 15 names, each child exactly once, so no add overwrote another's.
        QCOMPARE(names->size(), size_t(3 + 12)); // the fixture's three, the new
        for (int i = 0; i < 12; ++i)
            QVERIFY(std::count(names->begin(), names->end(),
                               childName(i).toStdString()) == 1);
    }

    // The folder laid out for a class: the children's group writes the log, nothing else.
    void permissionsForAClass()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to give files to a group");
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        // GLOBSET.QO is made writable by others first, so the permissions command has a staff file
        // to tighten.
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("GLOBSET.QO")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::WriteOther | QFileDevice::ReadOther));
        // The reading record switched on: the children write the record, not its switch.
        QCOMPARE(admin(dir.path(), {QStringLiteral("set"), QStringLiteral("--reading-record"),
                                    QStringLiteral("on")})
                     .code,
                 0);
        const Run run = admin(dir.path(), {QStringLiteral("permissions"), QStringLiteral("--group"),
                                           QStringLiteral("nogroup")});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.contains("LOG.QO: group nogroup, rw-rw----"));
        // Returns the group id and the low twelve mode bits of a path in the folder; the stat
        // result is not checked.
        auto modeOf = [&](const QString& name) {
            struct stat st {};
            ::stat(QFile::encodeName(dir.filePath(name)).constData(), &st);
            return std::make_pair(st.st_gid, st.st_mode & 07777);
        };
        // LOG.QO and READING.REC must belong to the group with rw-rw----; 65534 is the group id
        // the test expects nogroup to have.
        QCOMPARE(modeOf(QStringLiteral("LOG.QO")), std::make_pair(gid_t(65534), mode_t(0660)));
        QCOMPARE(modeOf(QStringLiteral("GLOBSET.QO")).second, mode_t(0644));
        QCOMPARE(modeOf(QStringLiteral("READING.REC")),
                 std::make_pair(gid_t(65534), mode_t(0660)));
        // READING.INI stays out of the group, and neither it nor the folder is writable by group
        // or others.
        QVERIFY(modeOf(QStringLiteral("READING.INI")).first != gid_t(65534));
        QCOMPARE(modeOf(QStringLiteral("READING.INI")).second & mode_t(022), mode_t(0));
        QCOMPARE(modeOf(QStringLiteral(".")).second & mode_t(022), mode_t(0));

        // Run again: nothing left to change.
        const Run again = admin(dir.path(), {QStringLiteral("permissions"), QStringLiteral("--group"),
                                             QStringLiteral("nogroup")});
        QCOMPARE(again.code, 0);
        // A second run reports nothing to change.
        QVERIFY(again.out.contains("nothing to change"));
        // An unknown group is refused with exit 2.
        QCOMPARE(admin(dir.path(), {QStringLiteral("permissions"), QStringLiteral("--group"),
                                    QStringLiteral("no such group here")})
                     .code,
                 2);
    }

    void noSuchFolder()
    {
        QTemporaryDir temp;
        const Run run = admin(temp.path() + QStringLiteral("/missing"), {QStringLiteral("show")});
        QCOMPARE(run.code, 3);
        // show on a missing folder exits 3 and does not create it.
        QVERIFY(!QDir(temp.path() + QStringLiteral("/missing")).exists());
    }

    // A name whose settings file would be a file of the program's own, or another child's,
    // is refused by add and by import, and nothing changes.
    void namesThatAreFileNames_data()
    {
        // Each row gives a name and the fragment its refusal message must contain.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("Glob Set") << QStringLiteral("Glob Set") << QByteArray("GLOBSET.QO, which is one of the program's own files");
        QTest::newRow("Users") << QStringLiteral("Users") << QByteArray("USERS.QO, which is one of the program's own files");
        QTest::newRow("Log") << QStringLiteral("Log") << QByteArray("LOG.QO, which is one of the program's own files");
        // Names are upper-cased for the file name, so "log" collides with LOG.QO just as "Log"
        // does.
        QTest::newRow("lower case") << QStringLiteral("log") << QByteArray("LOG.QO, which is one of the program's own files");
        QTest::newRow("Tea Cher") << QStringLiteral("Tea Cher") << QByteArray("TEACHER.QO, which is one of the program's own files");
        // "Ann 2" gives ANN.QO, the file Ann already has.
        QTest::newRow("another child's") << QStringLiteral("Ann 2") << QByteArray("would share the settings file ANN.QO");
        // "..." leaves no characters to make a file name.
        QTest::newRow("only dots") << QStringLiteral("...") << QByteArray("gives no usable settings file name");
    }
    void namesThatAreFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, why);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        const QStringList before = entries(dir);
        const QByteArray users = fileBytes(dir, QStringLiteral("USERS.QO"));

        Run run = admin(dir.path(), {QStringLiteral("users"), QStringLiteral("add"), name,
                                     QStringLiteral("--copy-settings")});
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(why), run.err.constData());

        writeBytes(QDir(temp.path()), QStringLiteral("class.txt"), "Bob\n" + name.toUtf8() + "\n");
        run = admin(dir.path(), {QStringLiteral("users"), QStringLiteral("import"),
                                 dir.filePath(QStringLiteral("class.txt")),
                                 QStringLiteral("--copy-settings")});
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains("line 2: ") && run.err.contains(why), run.err.constData());
        // class.txt is removed so the folder listing can be compared with the one taken before.
        QVERIFY(::unlink(QFile::encodeName(dir.filePath(QStringLiteral("class.txt")))) == 0);

        QCOMPARE(fileBytes(dir, QStringLiteral("USERS.QO")), users);
        QCOMPARE(entries(dir), before);
    }

    // "Teacher" itself stays a name: the teacher's own settings are everyone's.
    void teacherKeepsEveryonesSettings()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        // Its result is not checked; Teacher may or may not be present when add runs.
        admin(dir.path(), {QStringLiteral("users"), QStringLiteral("remove"), QStringLiteral("Teacher")});
        const Run run = admin(dir.path(), {QStringLiteral("users"), QStringLiteral("add"),
                                           QStringLiteral("Teacher"), QStringLiteral("--copy-settings")});
        QCOMPARE(run.code, 0);
        // Adding Teacher with --copy-settings must report "kept".
        QVERIFY(run.out.contains("kept"));
    }

    // With one page left on the disk, a class import and the change to individual settings
    // each stop at the second settings file: the installation is left exactly as it was.
    void fullDiskLeavesTheInstallation_data()
    {
        QTest::addColumn<QStringList>("args");
        // "CLASS" is replaced in the test by the path of a class file kept off the small disk.
        QTest::newRow("users import") << QStringList{QStringLiteral("users"), QStringLiteral("import"), QStringLiteral("CLASS"), QStringLiteral("--copy-settings")};
        QTest::newRow("names mode 3") << QStringList{QStringLiteral("set"), QStringLiteral("--names-mode"), QStringLiteral("3"), QStringLiteral("--copy-settings")};
    }
    void fullDiskLeavesTheInstallation()
    {
        QFETCH(QStringList, args);
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP("needs root to mount a small file system");
        const QDir dir = disk.dir();
        installFixtures(dir);
        QTemporaryDir elsewhere;
        const QString classFile = elsewhere.filePath(QStringLiteral("class.txt"));
        writeBytes(QDir(elsewhere.path()), QStringLiteral("class.txt"), "Zoe\nBen\nClass 2B\n");
        args.replaceInStrings(QStringLiteral("CLASS"), classFile);
        // One page left free, as the comment above the data function needs.
        QVERIFY(disk.fillLeaving(1));
        // The snapshot includes .filler, so the tool must not touch it either.
        QStringList before = entries(dir);
        QMap<QString, QByteArray> contents;
        for (const QString& name : before)
            contents[name] = fileBytes(dir, name);

        const Run run = admin(dir.path(), args);
        QCOMPARE(run.code, 3);
        // The error must say that nothing was changed, and the names and contents must match the
        // snapshot.
        QVERIFY2(run.err.contains("nothing was"), run.err.constData());
        QCOMPARE(entries(dir), before);
        for (const QString& name : before)
            QVERIFY2(fileBytes(dir, name) == contents[name], qPrintable(name));
    }

    // A staff file the children's group could change is put right, and the tool says so.
    void permissionsCorrectAStaffFile()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to give files to a group");
        QTemporaryDir temp;
        const QDir dir(temp.path());
        installFixtures(dir);
        // As an earlier version left it for a child called "Glob Set" in names mode 3.
        const QByteArray globset = QFile::encodeName(dir.filePath(QStringLiteral("GLOBSET.QO")));
        // GLOBSET.QO is owned by root and group 65534, mode 0660, so the group can write it.
        QVERIFY(::chown(globset.constData(), 0, 65534) == 0);
        QVERIFY(::chmod(globset.constData(), 0660) == 0);
        // The user "Glob Set" would map to GLOBSET.QO.
        writeBytes(dir, QStringLiteral("USERS.QO"), userRecord("2") + userRecord("Glob Set") + userRecord("Ann"));
        QVERIFY(admin(dir.path(), {QStringLiteral("set"), QStringLiteral("--names-mode"), QStringLiteral("3")}).code == 0);

        const Run run = admin(dir.path(), {QStringLiteral("permissions"), QStringLiteral("--group"),
                                           QStringLiteral("nogroup")});
        QCOMPARE(run.code, 0);
        // The output line names the new mode and says why it changed.
        QVERIFY2(run.out.contains("GLOBSET.QO: group nogroup, rw-r--r-- (group nogroup could change it; now only its owner can)"),
                 run.out.constData());
        // Standard error also warns about the user whose settings file would be GLOBSET.QO.
        QVERIFY2(run.err.contains("\"Glob Set\" would have the settings file GLOBSET.QO"), run.err.constData());
        struct stat st {};
        QVERIFY(::stat(globset.constData(), &st) == 0);
        // The file is left readable by all and writable only by its owner.
        QCOMPARE(st.st_mode & 07777, mode_t(0644));
    }
};

// The test process needs no GUI; everything runs through the command-line tool.
QTEST_GUILESS_MAIN(TestAdmin)
#include "tst_admin.moc"
