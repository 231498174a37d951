/*
 * Tests the global settings record: decoding its fields from fixed offsets, saving loaded bytes
 * unchanged, writing each changed field at its own offset, keeping a stored number while its
 * meaning stays, and how load and save fail. Most tests copy a fixture or a fresh record into a
 * QTemporaryDir as GLOBSET.QO, call LoadGlobalSettings or SaveGlobalSettings on that folder and
 * compare the file's bytes. FakeMessages records what would be shown to the user and the busy
 * state, and DiskFull is held only around a save. The data-folder tests cover storing a name,
 * reading it back and resolving it against the program folder.
 */
#include "SessionTestFiles.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/settings/RecordFile.h"
#include "fakes/DiskFull.h"
#include "fakes/FakeMessages.h"

using namespace tandle;

namespace {
// kFixture is copied into each temporary folder under the name kFile, the only name the load and
// save code uses there.
const QString kFixture = QStringLiteral("GLOBSET-distinct.QO");
const QString kFile = QStringLiteral("GLOBSET.QO");

// A new record with one 16-bit field as another program may have written it.
GlobalSettings withFileValue(std::size_t offset, int value)
{
    std::string record = encodeGlobalSettings(GlobalSettings());
    // Patching the encoded bytes and decoding again gives a record whose stored number may differ
    // from what the program writes for the same setting, such as 5 in the names field or 7 in the
    // font field.
    writeLe16(record, offset, std::int16_t(value));
    // The dereference relies on a full-size record always decoding.
    return *decodeGlobalSettings(record);
}
} // namespace

class TestGlobalSettings : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAreReadFromTheirOffsets()
    {
        // The trailing comments give the raw 16-bit number the fixture stores; -1 reads as
        // tracking off while 0x1234 reads as the font warning omitted, so each field has its own
        // reading rule.
        const auto s = decodeGlobalSettings(fixtureBytes(kFixture).toStdString());
        QVERIFY(s);
        QCOMPARE(s->colourWarning, ColourWarning::OmittedWhileFewColours); // -1
        QCOMPARE(s->omitFontWarning, true);                                // 0x1234
        QCOMPARE(storedPassword(*s), std::string("CAT42"));
        QCOMPARE(s->namesMode, NamesMode::AskedWithOwnSettings); // 3
        QCOMPARE(s->tracking, false);                            // -1
        QCOMPARE(dataFolder(*s), std::string("/srv/tandle/donn\xe9"
                                             "es"));
        // DataFolder holds the whole 255-byte field with its space padding, while dataFolder gives
        // the name without it.
        QCOMPARE(s->DataFolder.size(), size_t(255));
    }

    // Load then save writes back the reserved fields, the password, the names mode and the
    // tracking mode as read, and keeps the bytes after the record.
    void loadAndSaveKeepEveryByte()
    {
        QTemporaryDir dir;
        const QByteArray original = fixtureBytes(kFixture);
        // The fixture runs past the record, so the final comparison also proves the bytes after
        // the record survive the save.
        QVERIFY(original.size() > int(kGlobalSettingsSize));
        QVERIFY(writeBytes(dir.filePath(kFile), original));
        auto loaded = LoadGlobalSettings(dirOf(dir));
        QVERIFY(loaded);
        FakeMessages messages;
        QVERIFY(SaveGlobalSettings(dirOf(dir), loaded.value(), FailureReport::TellUser, messages));
        QCOMPARE(fileBytes(dir.filePath(kFile)), original);
    }

    void fieldOffsets_data()
    {
        // Each row names a field to change and the bytes expected at its offset after saving;
        // every other byte must equal the fixture. The folder row expects five characters plus 250
        // spaces, filling the 255-byte field.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // clang-format off
        QTest::newRow("OmitColourWarning") << "colour"  << 0  << QByteArray("\x00\x00", 2);
        QTest::newRow("OmitFontWarning")   << "font"    << 4  << QByteArray("\x00\x00", 2);
        QTest::newRow("NamesMode")         << "names"   << 54 << QByteArray("\x01\x00", 2);
        QTest::newRow("TrackingMode")      << "track"   << 56 << QByteArray("\x01\x00", 2);
        QTest::newRow("DataFolder")        << "folder"  << 58 << QByteArray("D:\\QO").append(250, ' ');
        // clang-format on
    }
    void fieldOffsets()
    {
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QByteArray original = fixtureBytes(kFixture);
        QVERIFY(writeBytes(dir.filePath(kFile), original));
        auto loaded = LoadGlobalSettings(dirOf(dir));
        QVERIFY(loaded);
        GlobalSettings& s = loaded.value();
        // Each change moves the field away from the fixture's value, so the save must write the
        // program's own number: colour -1 becomes 0 when shown, names 3 becomes 1 when asked,
        // tracking -1 becomes 1 when on.
        if (field == QLatin1String("colour"))
            s.colourWarning = ColourWarning::Shown;
        else if (field == QLatin1String("font"))
            s.omitFontWarning = false;
        else if (field == QLatin1String("names"))
            s.namesMode = NamesMode::Asked;
        else if (field == QLatin1String("track"))
            s.tracking = true;
        else
            s.DataFolder = "D:\\QO";

        FakeMessages messages;
        // With Quiet a failure returns false and shows nothing, and the QVERIFY still catches it.
        QVERIFY(SaveGlobalSettings(dirOf(dir), s, FailureReport::Quiet, messages));
        QByteArray expected = original;
        // Splicing the expected bytes into a copy of the fixture checks that only this field's
        // span changed.
        expected.replace(offset, bytes.size(), bytes);
        QCOMPARE(fileBytes(dir.filePath(kFile)), expected);
    }

    // A setting keeps the file's own number while its meaning stays; a changed setting is
    // written in the program's form.
    void valuesKeptWhileTheirMeaningStays_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("change"); // empty: saved unchanged
        QTest::addColumn<int>("after");
        // clang-format off
        QTest::newRow("colour 1 kept")          << 0  << 1  << ""          << 1;
        QTest::newRow("colour 1 cleared")       << 0  << 1  << "shown"     << 0;
        QTest::newRow("colour 0 ticked")        << 0  << 0  << "omitted"   << -1;
        QTest::newRow("font 7 kept")            << 4  << 7  << ""          << 7;
        QTest::newRow("font 7 unticked")        << 4  << 7  << "fontOff"   << 0;
        QTest::newRow("font 0 ticked")          << 4  << 0  << "fontOn"    << -1;
        QTest::newRow("names 5 kept")           << 54 << 5  << ""          << 5;
        // Stored 5 already counts as asked, so asking again leaves 5, whereas asking with own
        // settings writes 3.
        QTest::newRow("names 5 still asked")    << 54 << 5  << "asked"     << 5;
        QTest::newRow("names 5 to own files")   << 54 << 5  << "own"       << 3;
        QTest::newRow("names 2 kept")           << 54 << 2  << ""          << 2;
        QTest::newRow("names 3 to none")        << 54 << 3  << "notAsked"  << 0;
        QTest::newRow("tracking -1 kept")       << 56 << -1 << ""          << -1;
        // -1 already reads as off, so switching off keeps -1; 1 reads as on, so switching it off
        // writes 0.
        QTest::newRow("tracking -1 still off")  << 56 << -1 << "trackOff"  << -1;
        // 2 reads as off (see the modes rows), so switching on writes the program's 1.
        QTest::newRow("tracking 2 switched on") << 56 << 2  << "trackOn"   << 1;
        QTest::newRow("tracking 1 switched off")<< 56 << 1  << "trackOff"  << 0;
        // clang-format on
    }
    void valuesKeptWhileTheirMeaningStays()
    {
        QFETCH(int, offset);
        QFETCH(int, before);
        QFETCH(QString, change);
        QFETCH(int, after);
        GlobalSettings s = withFileValue(std::size_t(offset), before);
        // An empty change matches no branch, so the record is encoded exactly as decoded.
        if (change == QLatin1String("shown"))
            s.colourWarning = ColourWarning::Shown;
        else if (change == QLatin1String("omitted"))
            s.colourWarning = ColourWarning::OmittedWhileFewColours;
        else if (change == QLatin1String("fontOff"))
            s.omitFontWarning = false;
        else if (change == QLatin1String("fontOn"))
            s.omitFontWarning = true;
        else if (change == QLatin1String("asked"))
            s.namesMode = NamesMode::Asked;
        else if (change == QLatin1String("own"))
            s.namesMode = NamesMode::AskedWithOwnSettings;
        else if (change == QLatin1String("notAsked"))
            s.namesMode = NamesMode::NotAsked;
        else if (change == QLatin1String("trackOn"))
            s.tracking = true;
        else if (change == QLatin1String("trackOff"))
            s.tracking = false;
        const std::string bytes = encodeGlobalSettings(s);
        QCOMPARE(int(readLe16(bytes, std::size_t(offset))), after);
        // Every other byte is as a new record has it.
        std::string expected = encodeGlobalSettings(GlobalSettings());
        // Patching a fresh record's bytes with the expected number makes the comparison below
        // cover every byte outside the field.
        writeLe16(expected, std::size_t(offset), std::int16_t(after));
        QCOMPARE(bytesOf(bytes), bytesOf(expected));
    }

    void loadFailures_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file; "<dir>": a folder
        // clang-format off
        QTest::newRow("missing")        << QByteArray();
        QTest::newRow("empty")          << QByteArray("");
        // A record is 58 + 255 = 313 bytes (newRecord checks the size and the 255 spaces from
        // offset 58), so the fixture's first 312 bytes are one byte short.
        QTest::newRow("one byte short") << fixtureBytes(kFixture).left(312);
        QTest::newRow("a folder")       << QByteArray("<dir>");
        // clang-format on
    }
    void loadFailures()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        // A folder bearing the file's name makes the open fail for a reason other than absence.
        if (content == "<dir>")
            QVERIFY(QDir(dir.path()).mkdir(kFile));
        else if (!content.isNull())
            QVERIFY(writeBytes(dir.filePath(kFile), content));

        const auto loaded = LoadGlobalSettings(dirOf(dir));
        QVERIFY(!loaded);
        // Every case fails the same way: kind SettingLoad and the full path of GLOBSET.QO inside
        // the folder.
        QCOMPARE(loaded.failure().kind, FatalKind::SettingLoad);
        QCOMPARE(loaded.failure().path, dirOf(dir) + "/GLOBSET.QO");
        // Loading must create and delete nothing: no entry when there was no file, one otherwise,
        // with its bytes untouched.
        QCOMPARE(entryCount(dir), content.isNull() ? 0 : 1);
        if (!content.isNull() && content != "<dir>")
            QCOMPARE(fileBytes(dir.filePath(kFile)), content);
    }

    // A failed save with report on tells the user and returns the record to what the file holds.
    void failedSaveWithReportCancelsTheChange()
    {
        QTemporaryDir dir;
        const QByteArray original = fixtureBytes(kFixture);
        const QString path = dir.filePath(kFile);
        // The 20000 filler bytes after the record must still be there after the failed save, not
        // only the record.
        QVERIFY(writeBytes(path, original + QByteArray(20000, '\x11')));
        auto loaded = LoadGlobalSettings(dirOf(dir));
        QVERIFY(loaded);
        GlobalSettings s = loaded.value();
        s.DataFolder = "/media/cdrom";

        FakeMessages messages;
        bool saved = true;
        {
            const DiskFull full(4096);
            saved = SaveGlobalSettings(dirOf(dir), s, FailureReport::TellUser, messages);
        }
        QVERIFY(!saved);
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].title, std::string("Can't write"));
        QCOMPARE(messages.shown[0].text,
                 std::string("It was not possible to save the details concerning tracking or "
                             "usernames or the password.\r\n\r\n"
                             "Any changes you have made have been be cancelled.\r\n\r\n"
                             "Why: the disk that holds the file is full.\r\n"
                             "What to do: make room on that disk (or ask the school's "
                             "technician to), then save the change again."));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Exclamation);
        // With TellUser the record in memory returns to the folder the file holds, cancelling the
        // change as the message says.
        QCOMPARE(dataFolder(s), std::string("/srv/tandle/donn\xe9"
                                            "es"));
        QCOMPARE(fileBytes(path), original + QByteArray(20000, '\x11'));
        // The busy state is switched on for the save and off again afterwards, even though the
        // save failed.
        QCOMPARE(messages.busyChanges, (std::vector<bool>{true, false}));
    }

    // With report off a failure is silent and the values in memory stay in force for the run.
    void failedQuietSaveKeepsTheChange()
    {
        QTemporaryDir dir;
        // A folder in the file's place makes the save fail without DiskFull.
        QVERIFY(QDir(dir.path()).mkdir(kFile));
        GlobalSettings s;
        s.DataFolder = "/media/cdrom";
        FakeMessages messages;
        QVERIFY(!SaveGlobalSettings(dirOf(dir), s, FailureReport::Quiet, messages));
        QVERIFY(messages.shown.empty());
        // Unlike the TellUser case, the new folder stays in the record for the rest of the run.
        QCOMPARE(dataFolder(s), std::string("/media/cdrom"));
    }

    void newRecord()
    {
        QTemporaryDir dir;
        GlobalSettings s;
        FakeMessages messages;
        QVERIFY(SaveGlobalSettings(dirOf(dir), s, FailureReport::TellUser, messages));
        const QByteArray bytes = fileBytes(dir.filePath(kFile));
        // A fresh record is exactly kGlobalSettingsSize bytes, and its data folder field, from
        // offset 58 to the end, is all spaces.
        QCOMPARE(bytes.size(), qsizetype(kGlobalSettingsSize));
        QCOMPARE(bytes.mid(58), QByteArray(255, ' '));
        const auto back = LoadGlobalSettings(dirOf(dir));
        QVERIFY(back);
        // Blank stored fields read back as an empty password and an empty folder.
        QVERIFY(storedPassword(back.value()).empty());
        QVERIFY(dataFolder(back.value()).empty());
    }

    void modes_data()
    {
        QTest::addColumn<int>("namesMode");
        QTest::addColumn<int>("trackingMode");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QByteArray>("settingsFile");
        QTest::addColumn<bool>("tracked");
        // clang-format off
        QTest::newRow("no names")          << 0 << 1  << false << QByteArray("TEACHER.QO") << true;
        QTest::newRow("names, one file")   << 1 << 0  << true  << QByteArray("TEACHER.QO") << false;
        QTest::newRow("mode 2 asks no name") << 2 << 1 << false << QByteArray("TEACHER.QO") << true;
        QTest::newRow("own settings")      << 3 << -1 << true  << QByteArray("CLASSB.QO")  << false;
        QTest::newRow("tracking 2 is off") << 3 << 2  << true  << QByteArray("CLASSB.QO")  << false;
        // clang-format on
    }
    void modes()
    {
        QFETCH(int, namesMode);
        QFETCH(int, trackingMode);
        QFETCH(bool, asked);
        QFETCH(QByteArray, settingsFile);
        QFETCH(bool, tracked);
        std::string record = encodeGlobalSettings(GlobalSettings());
        writeLe16(record, GlobalLayout::NamesMode, std::int16_t(namesMode));
        writeLe16(record, GlobalLayout::TrackingMode, std::int16_t(trackingMode));
        const GlobalSettings s = *decodeGlobalSettings(record);
        QCOMPARE(namesAsked(s), asked);
        QCOMPARE(bytesOf(settingsFileFor(s, "Class 2B", false)), settingsFile);
        QCOMPARE(trackingOn(s), tracked);
    }

    // Folder names in any Western letter: code page 1252 in the file, the file system's own
    // encoding in paths; relative folders are taken from the program folder.
    void dataFolderNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("path");
        const QString app = QStringLiteral("/srv/class 2/tandle");
        // Each row gives the folder chosen, the bytes expected in the field and the path it
        // resolves to; the program folder itself is stored as ".", and relative names resolve
        // against the program folder, so ".." gives its parent.
        QTest::addRow("accented letters")
            << QStringLiteral("/srv/\u00e9cole/gr\u00fc\u00dfe") << QByteArray("/srv/\xe9" "cole/gr\xfc\xdf" "e")
            << QStringLiteral("/srv/\u00e9cole/gr\u00fc\u00dfe");
        QTest::addRow("the program folder") << app << QByteArray(".") << app;
        QTest::addRow("its parent, relative") << QStringLiteral("..") << QByteArray("..")
                                              << QStringLiteral("/srv/class 2");
        QTest::addRow("a folder inside, relative")
            << QStringLiteral("data") << QByteArray("data") << app + QStringLiteral("/data");
    }
    void dataFolderNames()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, field);
        QFETCH(QString, path);
        // The program folder is passed in the file system's encoding, as the session code takes
        // paths.
        const std::string appDir = QFile::encodeName(QStringLiteral("/srv/class 2/tandle")).toStdString();
        GlobalSettings settings;
        QCOMPARE(storeDataFolder(settings, QFile::encodeName(folder).toStdString(), appDir),
                 FolderStored::Stored);
        QCOMPARE(QByteArray::fromStdString(dataFolder(settings)), field);
        // The field keeps its fixed size whatever the name's length.
        QCOMPARE(settings.DataFolder.size(), GlobalLayout::DataFolderSize);
        QCOMPARE(QFile::decodeName(dataFolderPath(settings, appDir).c_str()), path);
    }

    void dataFolderRefused_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("refusal");
        QTest::addRow("letters outside code page 1252")
            << QStringLiteral("/srv/\u65e5\u672c") << int(FolderStored::NotCp1252);
        // A slash and 255 letters make 256 bytes, one more than the 255-byte field holds.
        QTest::addRow("longer than the field")
            << QStringLiteral("/") + QString(255, QLatin1Char('a')) << int(FolderStored::TooLong);
    }
    void dataFolderRefused()
    {
        QFETCH(QString, folder);
        QFETCH(int, refusal);
        GlobalSettings settings;
        // Storing a folder first lets the final check show that a refused name leaves the previous
        // one in place.
        QVERIFY(storeDataFolder(settings, "/media/cdrom", "/opt/tandle") == FolderStored::Stored);
        QCOMPARE(int(storeDataFolder(settings, QFile::encodeName(folder).toStdString(),
                                     "/opt/tandle")),
                 refusal);
        QCOMPARE(dataFolder(settings), std::string("/media/cdrom")); // unchanged
    }
};

// Runs the slots without a GUI application; the moc include is needed because the Q_OBJECT class
// is defined in this .cpp.
QTEST_GUILESS_MAIN(TestGlobalSettings)
#include "tst_globalsettings.moc"
