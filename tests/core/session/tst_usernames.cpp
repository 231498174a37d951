/*
 * Tests the user list file USERS.QO, a run of 16-byte space-padded records whose first record
 * holds the name count. It checks that the file loads into a list of names and that unusable files
 * fail as file errors. It checks that names survive encodeUserNames followed by decodeUserNames,
 * and it checks the messages settingsFileRefusal gives for names it turns away. Each load test
 * writes its bytes into a fresh QTemporaryDir, so no two rows share a file. Fixtures, file writing
 * and byte conversion come from the helpers in SessionTestFiles.h.
 */
#include "SessionTestFiles.h"
#include "core/session/UserNames.h"

using namespace tandle;

namespace {
// Pads text with spaces to 16 bytes, and the truncate flag cuts anything longer. For example, "0"
// becomes "0" followed by 15 spaces, so the hand-built rows match the record width the loader
// reads.
QByteArray record(const QByteArray& text)
{
    return text.leftJustified(16, ' ', true);
}

// Converts decoded names to the QByteArrayList type of the data columns so QCOMPARE can compare
// them directly.
QByteArrayList listOf(const std::vector<std::string>& names)
{
    QByteArrayList list;
    for (const std::string& n : names)
        list << bytesOf(n);
    return list;
}
} // namespace

class TestUserNames : public QObject
{
    Q_OBJECT

private slots:
    void load_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArrayList>("names");
        // clang-format off
        QTest::newRow("three, one ignored") << fixtureBytes(QStringLiteral("USERS-three.QO"))
            << QByteArrayList{"Ann", "Anne", "Teacher"};
        // A count larger than the number of records present yields only the names that are there,
        // as the 32767 row below also shows.
        QTest::newRow("count past the end") << fixtureBytes(QStringLiteral("USERS-short.QO"))
            << QByteArrayList{"Zo\xeb", "Sam", "Bo"};
        // A count of zero, a count below zero or a record with no leading number all load
        // successfully as an empty list rather than failing.
        QTest::newRow("count 0")            << record("0") + record("Ann")
            << QByteArrayList{};
        QTest::newRow("negative count")     << record("-2") + record("Ann")
            << QByteArrayList{};
        QTest::newRow("no number")          << record("twelve") + record("Ann")
            << QByteArrayList{};
        // The leading space and trailing text around the 2 are accepted, and the two names after
        // the count record are read.
        QTest::newRow("count with text")    << record(" 2 names") + record("Ann") + record("Bob")
            << QByteArrayList{"Ann", "Bob"};
        QTest::newRow("largest count")      << record("32767") + record("Ann")
            << QByteArrayList{"Ann"};
        // A file shorter than one record still loads, giving no names.
        QTest::newRow("count record only")  << QByteArray("4")
            << QByteArrayList{};
        // clang-format on
    }
    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArrayList, names);
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("USERS.QO")), file));
        const auto loaded = LoadUserNames(dirOf(dir));
        QVERIFY(loaded);
        QCOMPARE(listOf(loaded.value()), names);
        // Loading must leave USERS.QO byte for byte as it was written.
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("USERS.QO"))), file);
    }

    void loadFailures_data()
    {
        // QByteArray() is null, so no file is written for that row, while QByteArray("") is
        // non-null and writes a zero-length file.
        QTest::addColumn<QByteArray>("file"); // null: no file; "<dir>": a folder
        // clang-format off
        QTest::newRow("missing")        << QByteArray();
        QTest::newRow("empty")          << QByteArray("");
        QTest::newRow("a folder")       << QByteArray("<dir>");
        // Unlike the 32767 row, this fixture's count is refused outright.
        QTest::newRow("count too big")  << fixtureBytes(QStringLiteral("USERS-overflow.QO"));
        // clang-format on
    }
    void loadFailures()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("USERS.QO"));
        if (file == "<dir>")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("USERS.QO")));
        else if (!file.isNull())
            QVERIFY(writeBytes(path, file));

        const auto loaded = LoadUserNames(dirOf(dir));
        QVERIFY(!loaded);
        // Every failure is a File failure naming the folder path plus "/USERS.QO".
        QCOMPARE(loaded.failure().kind, FatalKind::File);
        QCOMPARE(loaded.failure().path, dirOf(dir) + "/USERS.QO");
        // A failed load creates nothing: the folder holds only what the row put there.
        QCOMPARE(entryCount(dir), file.isNull() ? 0 : 1);
    }

    void encodeReadsBack()
    {
        // "Sixteen letters!" is exactly 16 bytes, so its record carries no padding.
        const std::vector<std::string> names{"Ann", "Zo\xeb", "Sixteen letters!"};
        const std::string bytes = encodeUserNames(names);
        QCOMPARE(bytesOf(bytes),
                 record("3") + record("Ann") + record("Zo\xeb") + record("Sixteen letters!"));
        // Decoding strips the record padding, so the names compare equal to the input.
        const auto back = decodeUserNames(bytes);
        QVERIFY(back);
        QCOMPARE(listOf(*back), (QByteArrayList{"Ann", "Zo\xeb", "Sixteen letters!"}));
    }

    // A name never gets a file of the program's own, or another child's, as its settings.
    void settingsFileRefusal_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArrayList>("others");
        QTest::addColumn<QByteArray>("refusal"); // empty: the name may have its file
        const QByteArray own = ", which is one of the program's own files";
        // clang-format off
        QTest::newRow("a child")          << QByteArray("Class 2B") << QByteArrayList{"Ann"} << QByteArray();
        QTest::newRow("Glob Set")         << QByteArray("Glob Set") << QByteArrayList{} << "\"Glob Set\" would have the settings file GLOBSET.QO" + own;
        QTest::newRow("Users")            << QByteArray("Users") << QByteArrayList{} << "\"Users\" would have the settings file USERS.QO" + own;
        QTest::newRow("lower-case log")   << QByteArray("log") << QByteArrayList{} << "\"log\" would have the settings file LOG.QO" + own;
        // "Teacher" itself is allowed, but "teacher" below is refused, so the match depends on the
        // exact spelling.
        QTest::newRow("Teacher itself")   << QByteArray("Teacher") << QByteArrayList{"Ann"} << QByteArray();
        QTest::newRow("another teacher")  << QByteArray("teacher") << QByteArrayList{} << "\"teacher\" would have the settings file TEACHER.QO" + own;
        // A clash with another entry on the list is refused, yet a list entry equal to the name
        // itself, as in the next row, does not count as a clash.
        QTest::newRow("another's file")   << QByteArray("Jo 2") << QByteArrayList{"Jo 1", "Jo 2"} << QByteArray("\"Jo 2\" would share the settings file JO.QO with \"Jo 1\"");
        QTest::newRow("itself on the list") << QByteArray("Jo") << QByteArrayList{"Jo"} << QByteArray();
        QTest::newRow("no usable file")   << QByteArray("...") << QByteArrayList{} << QByteArray("\"...\" gives no usable settings file name");
        // clang-format on
    }
    void settingsFileRefusal()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArrayList, others);
        QFETCH(QByteArray, refusal);
        std::vector<std::string> list;
        for (const QByteArray& other : others)
            list.push_back(other.toStdString());
        const auto refused = tandle::settingsFileRefusal(name.toStdString(), list, 0);
        // A refusal must be present exactly when the expected text is non-empty, and it must then
        // match byte for byte.
        QCOMPARE(refused.has_value(), !refusal.isEmpty());
        if (refused)
            QCOMPARE(bytesOf(*refused), refusal);
    }
};

QTEST_GUILESS_MAIN(TestUserNames)
#include "tst_usernames.moc"
