/*
 * Tests one exercise settings file such as TEACHER.QO. decodeSettings and encodeSettings map a
 * record of kSettingsRecordSize bytes, holding little-endian numbers and space-padded text at
 * fixed offsets, to an ExerciseSettings value and back. LoadSettings and SaveSettings move that
 * record between the program folder and memory. The tests pin where each field lives, check that
 * bytes the code does not change come back unchanged, and check how flags keep their stored
 * numbers. They also cover how loads and saves fail and what each save failure tells the user.
 * Messages go to a FakeMessages sink so their text and icon can be checked, and each test works in
 * its own temporary folder.
 */
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"
#include "fakes/DiskFull.h"
#include "fakes/FakeMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace tandle;

namespace {
// The fixture most tests use; its field values are pinned below, and it is longer than one record.
const QString kFixture = QStringLiteral("TEACHER-distinct.QO");

QByteArray fixtureBytes(const QString& name)
{
    // Fixtures are read from the session folder under TANDLE_TEST_DATA, and qFatal stops the whole
    // run if one is missing.
    QFile file(qEnvironmentVariable("TANDLE_TEST_DATA") + QStringLiteral("/session/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return file.readAll();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // Returns an empty array when the file cannot be opened, so a missing file never equals a
    // non-empty expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

std::string dirOf(const QTemporaryDir& dir)
{
    // encodeName gives the local 8-bit form of the path that the std::string interfaces take.
    return QFile::encodeName(dir.path()).toStdString();
}

QByteArray bytesOf(const std::string& s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAreReadFromTheirOffsets()
    {
        const auto settings = decodeSettings(fixtureBytes(kFixture).toStdString());
        QVERIFY(settings);
        // FontName keeps its full stored width with trailing spaces: 13 letters plus 37 spaces
        // makes the 50-byte field.
        QCOMPARE(settings->FontName, std::string("Comic Sans MS") + std::string(37, ' '));
        QCOMPARE(settings->FontBold, true);    // -1
        QCOMPARE(settings->FontItalic, false); // 0
        QCOMPARE(settings->SayAAsAy, true);    // -1
        QCOMPARE(settings->Options, ExerciseOption::NoOtherStories | ExerciseOption::HearNever);
        // StartStory likewise keeps the padding of its 8-byte field.
        QCOMPARE(settings->StartStory, std::string("35frog  "));
    }

    // Changing one field changes its bytes and nothing else, in the record or after it.
    void fieldOffsets_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // clang-format off
        QTest::newRow("FontName")   << "FontName"   << 8   << QByteArray("Arial").append(45, ' ');
        QTest::newRow("FontBold")   << "FontBold"   << 58  << QByteArray("\x00\x00", 2);
        QTest::newRow("FontItalic") << "FontItalic" << 60  << QByteArray("\xff\xff", 2);
        QTest::newRow("SayAAsAy")   << "SayAAsAy"   << 106 << QByteArray("\x00\x00", 2);
        // Options is stored little-endian, so 0x81020304 becomes the bytes 04 03 02 81 at offset
        // 190.
        QTest::newRow("Options")    << "Options"    << 190 << QByteArray("\x04\x03\x02\x81", 4);
        // "33duck" is padded with spaces to the 8-byte StartStory field.
        QTest::newRow("StartStory") << "StartStory" << 194 << QByteArray("33duck  ");
        // clang-format on
    }
    void fieldOffsets()
    {
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);

        QTemporaryDir dir;
        const QByteArray original = fixtureBytes(kFixture);
        writeBytes(dir.filePath(QStringLiteral("TEACHER.QO")), original);
        auto loaded = LoadSettings(dirOf(dir), kTeacherSettingsFile);
        QVERIFY(loaded);
        ExerciseSettings& s = loaded.value();
        if (field == QLatin1String("FontName"))
            s.FontName = "Arial";
        else if (field == QLatin1String("FontBold"))
            s.FontBold = false;
        else if (field == QLatin1String("FontItalic"))
            s.FontItalic = true;
        else if (field == QLatin1String("SayAAsAy"))
            s.SayAAsAy = false;
        else if (field == QLatin1String("Options"))
            s.Options = ExerciseOptions::fromInt(std::int32_t(0x81020304u));
        else
            s.StartStory = "33duck";

        FakeMessages messages;
        QVERIFY(SaveSettings(dirOf(dir), kTeacherSettingsFile, s, FailureReport::TellUser, messages));
        QByteArray expected = original;
        // Expected bytes are the original with only this field's bytes replaced; every other byte,
        // including those after the record, must match.
        expected.replace(offset, bytes.size(), bytes);
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("TEACHER.QO"))), expected);
        // A successful save shows no message.
        QVERIFY(messages.shown.empty());
    }

    // A flag keeps the file's own number while its value stays; a changed flag is written as
    // True (-1) or 0. "a" is said AY for True itself only.
    void flagsKeptWhileTheirValueStays_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("read");
        // A value of -1 means the flag is left as read; otherwise 1 sets the flag true and 0 sets
        // it false.
        QTest::addColumn<int>("set"); // -1: left as read, else the new value
        QTest::addColumn<int>("after");
        // clang-format off
        QTest::newRow("bold 1 kept")        << 58  << 1  << true  << -1 << 1;
        QTest::newRow("bold 1 set again")   << 58  << 1  << true  << 1  << 1;
        QTest::newRow("bold 1 cleared")     << 58  << 1  << true  << 0  << 0;
        QTest::newRow("bold 0 set")         << 58  << 0  << false << 1  << -1;
        QTest::newRow("italic 9 kept")      << 60  << 9  << true  << -1 << 9;
        // SayAAsAy reads true only for -1, so a stored 1 reads false and stays 1 while untouched.
        QTest::newRow("AY for -1 only")     << 106 << 1  << false << -1 << 1;
        QTest::newRow("UH 1 set to AY")     << 106 << 1  << false << 1  << -1;
        QTest::newRow("AY set to UH")       << 106 << -1 << true  << 0  << 0;
        // clang-format on
    }
    void flagsKeptWhileTheirValueStays()
    {
        QFETCH(int, offset);
        QFETCH(int, before);
        QFETCH(bool, read);
        QFETCH(int, set);
        QFETCH(int, after);
        // Starts from the default record so that the patched flag is the only non-default byte
        // pair.
        std::string record = encodeSettings(ExerciseSettings());
        writeLe16(record, std::size_t(offset), std::int16_t(before));
        ExerciseSettings s = *decodeSettings(record);
        // Offset 58 selects FontBold, offset 60 selects FontItalic, and any other offset selects
        // SayAAsAy.
        bool& flag = offset == 58 ? s.FontBold : offset == 60 ? s.FontItalic : s.SayAAsAy;
        QCOMPARE(flag, read);
        if (set >= 0)
            flag = set == 1;
        const std::string bytes = encodeSettings(s);
        QCOMPARE(int(readLe16(bytes, std::size_t(offset))), after);
        // Patching the input record with the expected number and comparing the whole output proves
        // that no other byte moved.
        writeLe16(record, std::size_t(offset), std::int16_t(after));
        QCOMPARE(bytesOf(bytes), bytesOf(record));
    }

    void loadAndSaveKeepEveryByte()
    {
        QTemporaryDir dir;
        const QByteArray original = fixtureBytes(kFixture);
        // The fixture must be longer than one record so the bytes after the record are exercised.
        QVERIFY(original.size() > int(kSettingsRecordSize));
        writeBytes(dir.filePath(QStringLiteral("TEACHER.QO")), original);
        const auto loaded = LoadSettings(dirOf(dir), kTeacherSettingsFile);
        QVERIFY(loaded);

        FakeMessages messages;
        QVERIFY(SaveSettings(dirOf(dir), kTeacherSettingsFile, loaded.value(), FailureReport::TellUser, messages));
        // Saving an unchanged value back to the same file reproduces the original exactly,
        // including the bytes after the record.
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("TEACHER.QO"))), original);

        // Saved under another name the record carries its unused bytes along, and only them.
        QVERIFY(SaveSettings(dirOf(dir), "ANN.QO", loaded.value(), FailureReport::TellUser, messages));
        // Under a new name, only the first kSettingsRecordSize bytes are written, and the tail
        // stays behind.
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("ANN.QO"))),
                 original.left(int(kSettingsRecordSize)));
    }

    void newRecordMakesA214ByteFile()
    {
        QTemporaryDir dir;
        ExerciseSettings s;
        s.FontName = "Arial";
        s.StartStory = "33duck";
        s.Options = ExerciseOption::HearOnDemand;
        FakeMessages messages;
        QVERIFY(SaveSettings(dirOf(dir), kTeacherSettingsFile, s, FailureReport::TellUser, messages));
        const QByteArray bytes = fileBytes(dir.filePath(QStringLiteral("TEACHER.QO")));
        // With no existing file, a save writes exactly one record and nothing more.
        QCOMPARE(bytes.size(), qsizetype(kSettingsRecordSize));
        QCOMPARE(bytes.mid(194, 8), QByteArray("33duck  "));
        // HearOnDemand is stored as 2 in the four-byte Options field.
        QCOMPARE(bytes.mid(190, 4), QByteArray("\x02\x00\x00\x00", 4));
        QCOMPARE(bytes.mid(122, 8), QByteArray(8, ' ')); // slot 1's story: blank text

        const auto back = LoadSettings(dirOf(dir), kTeacherSettingsFile);
        QVERIFY(back);
        // Reloading and re-encoding must reproduce the file exactly, so the round trip loses
        // nothing.
        QCOMPARE(encodeSettings(back.value()),
                 std::string(bytes.constData(), size_t(bytes.size())));
    }

    void loadFailures_data()
    {
        // A null array means no file is created, and "<dir>" means a folder is made in place of
        // the file.
        QTest::addColumn<QByteArray>("content"); // null: no file; "<dir>": a folder
        QTest::addColumn<QString>("fileName");
        // clang-format off
        QTest::newRow("missing")        << QByteArray()                 << "TEACHER.QO";
        QTest::newRow("empty")          << QByteArray("")               << "TEACHER.QO";
        // 213 bytes, one short of a full record, is refused.
        QTest::newRow("one byte short") << QByteArray(213, 'x')         << "TEACHER.QO";
        QTest::newRow("a folder")       << QByteArray("<dir>")          << "TEACHER.QO";
        QTest::newRow("not a name")     << fixtureBytes(kFixture)       << "../TEACHER.QO";
        // clang-format on
    }
    void loadFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("TEACHER.QO"));
        if (content == "<dir>")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("TEACHER.QO")));
        else if (!content.isNull())
            writeBytes(path, content);

        const auto loaded = LoadSettings(dirOf(dir), fileName.toStdString());
        QVERIFY(!loaded);
        // Every load failure is reported as SettingLoad, with a path ending in the file name that
        // was asked for.
        QCOMPARE(loaded.failure().kind, FatalKind::SettingLoad);
        QVERIFY(QString::fromStdString(loaded.failure().path).endsWith(fileName));
        // Loading never leaves a file behind.
        QCOMPARE(QFile::exists(path), !content.isNull());
        // Only the row's own entry may exist, so a failed load creates nothing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(),
                 content.isNull() ? 0 : 1);
    }

    void saveFailures_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<FailureReport>("report");
        QTest::addColumn<bool>("told");
        // clang-format off
        QTest::newRow("folder in the way, report") << "folder" << FailureReport::TellUser << true;
        QTest::newRow("folder in the way, quiet")  << "folder" << FailureReport::Quiet << false;
        QTest::newRow("no program folder")         << "nodir"  << FailureReport::TellUser << true;
        QTest::newRow("no program folder, quiet")  << "nodir"  << FailureReport::Quiet << false;
        // clang-format on
    }
    void saveFailures()
    {
        QFETCH(QString, obstacle);
        QFETCH(FailureReport, report);
        QFETCH(bool, told);
        QTemporaryDir dir;
        std::string appDir = dirOf(dir);
        if (obstacle == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ANN.QO")));
        else
            appDir += "/not-there";

        FakeMessages messages;
        QVERIFY(
            !SaveSettings(appDir, "ANN.QO", ExerciseSettings(), report, messages));
        QCOMPARE(messages.shown.size(), size_t(told ? 1 : 0));
        if (told) {
            // The file's path, then why and what to do.
            const std::string& text = messages.shown[0].text;
            // The message puts the full path on its own line, using CRLF line ends, then a blank
            // line and a line starting "Why: ".
            const std::string start =
                "It was not possible to save the settings file\r\n" + appDir + "/ANN.QO\r\n\r\nWhy: ";
            QVERIFY2(text.starts_with(start), text.c_str());
            QVERIFY2(text.find("\r\nWhat to do: save the settings again") != std::string::npos,
                     text.c_str());
            QCOMPARE(messages.shown[0].icon, MessageIcon::Exclamation);
        }
    }

    void readOnlyFileIsNotReplaced()
    {
        // The superuser ignores permission bits, so the test could not fail to write.
        if (geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("TEACHER.QO"));
        const QByteArray original = fixtureBytes(kFixture);
        writeBytes(path, original);
        // Owner read-only permission makes writing the file fail.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        FakeMessages messages;
        QVERIFY(!SaveSettings(dirOf(dir), kTeacherSettingsFile, ExerciseSettings(), FailureReport::TellUser, messages));
        QCOMPARE(messages.shown.size(), size_t(1));
        // After the refused save, the file keeps every original byte.
        QCOMPARE(fileBytes(path), original);
    }

    // A write that fails part-way (here: the disk fills) leaves the old file whole.
    void interruptedSaveKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("TEACHER.QO"));
        // Adds 20000 bytes after the fixture; since saving keeps bytes past the record, the
        // rewrite is long.
        const QByteArray original = fixtureBytes(kFixture) + QByteArray(20000, '\x5a');
        writeBytes(path, original);
        auto loaded = LoadSettings(dirOf(dir), kTeacherSettingsFile);
        QVERIFY(loaded);
        loaded.value().StartStory = "40pig";

        FakeMessages messages;
        bool saved = true;
        {
            // DiskFull acts only inside this block, so the reads and listing below run on a normal
            // disk.
            const DiskFull full(4096);
            saved = SaveSettings(dirOf(dir), kTeacherSettingsFile, loaded.value(), FailureReport::TellUser, messages);
        }
        QVERIFY(!saved);
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(fileBytes(path), original);
        // Hidden entries are listed too, so a leftover dot-named file would be counted; exactly
        // one entry means only the original remains.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Settings copied from a CD may arrive in lower case; they are read and replaced, not doubled.
    void lowerCaseFileIsTheSameFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("teacher.qo"));
        writeBytes(path, fixtureBytes(kFixture));
        // Loading kTeacherSettingsFile finds the lower-case teacher.qo.
        auto loaded = LoadSettings(dirOf(dir), kTeacherSettingsFile);
        QVERIFY(loaded);
        loaded.value().StartStory = "40pig";
        FakeMessages messages;
        QVERIFY(SaveSettings(dirOf(dir), kTeacherSettingsFile, loaded.value(), FailureReport::TellUser, messages));
        // The save rewrote the lower-case file instead of adding a separate TEACHER.QO.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("teacher.qo")});
        // "40pig" is padded with spaces to the 8-byte field.
        QCOMPARE(fileBytes(path).mid(194, 8), QByteArray("40pig   "));
    }

    void userFileName_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<bool>("sayAAsAy");
        QTest::addColumn<QByteArray>("fileName");
        // clang-format off
        QTest::newRow("class")        << QByteArray("Class 2B")    << false << QByteArray("CLASSB.QO");
        QTest::newRow("teacher")      << QByteArray("Teacher")     << false << QByteArray("TEACHER.QO");
        QTest::newRow("long name")    << QByteArray("Christopher") << false << QByteArray("CHRIST43.QO");
        QTest::newRow("accent")       << QByteArray("Zo\xeb")      << false << QByteArray("ZO.QO");
        QTest::newRow("path letters") << QByteArray("../etc/x")    << false << QByteArray("ETCX.QO");
        QTest::newRow("no letters")   << QByteArray("1/../2")      << false << QByteArray("1..2.QO");
        // With sayAAsAy true, the single letter "A" maps to AY.QO.
        QTest::newRow("A as AY")      << QByteArray("A")           << true  << QByteArray("AY.QO");
        // clang-format on
    }
    void userFileName()
    {
        QFETCH(QByteArray, user);
        QFETCH(bool, sayAAsAy);
        QFETCH(QByteArray, fileName);
        const std::string name = userSettingsFileName(user.toStdString(), sayAAsAy);
        QCOMPARE(bytesOf(name), fileName);
        // Whatever the user name, the file name never contains either path separator.
        QVERIFY(name.find('/') == std::string::npos && name.find('\\') == std::string::npos);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
