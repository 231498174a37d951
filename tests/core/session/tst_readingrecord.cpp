// The reading record: what a session's events make of it, the switch, many sessions ending at
// once, and a file that is not what it should be.

#include "SessionTestFiles.h"
#include "core/session/ReadingRecord.h"

#include <thread>
#include <vector>

using namespace tandle;

namespace {

const LocalDateTime kNineFive{2026, 12, 3, 9, 5, 0};

// Ann reads two pages: she hears "duck" twice (once as the page's "Duck") and "pond" once (as
// "pond." with its full stop), answers the first question wrong then right and the second right
// at once.
ReadingRecorder scriptedSession(const std::string& name = "Ann")
{
    ReadingRecorder recorder;
    recorder.start(name, kNineFive);
    recorder.pageShown("33duck", 1);
    recorder.wordHeard("33duck", 1, "Duck");
    recorder.wordHeard("33duck", 1, "pond.");
    recorder.rhymeChoice("33duck", 1, "duck", false);
    recorder.pageShown("33duck", 1); // redrawn: still the same question
    recorder.wordHeard("33duck", 1, "duck");
    recorder.rhymeChoice("33duck", 1, "duck", true);
    recorder.pageShown("33duck", 2);
    recorder.rhymeChoice("33duck", 2, "wet", true);
    recorder.pageShown("33duck", 3); // no question answered here
    return recorder;
}

const std::string kScriptedLines = "S\tAnn\t2026-12-03\t09:05\r\n"
                                   "P\t33duck\t1\r\n"
                                   "P\t33duck\t2\r\n"
                                   "P\t33duck\t3\r\n"
                                   "W\t33duck\t1\tduck\t2\r\n"
                                   "W\t33duck\t1\tpond\t1\r\n"
                                   "Q\t33duck\t1\tduck\twrong\r\n"
                                   "Q\t33duck\t2\twet\tright\r\n"
                                   "E\r\n";

void switchOn(const QTemporaryDir& dir, bool on)
{
    QVERIFY(writeBytes(dir.filePath(QLatin1String(kReadingRecordSettingsFile)),
                       bytesOf(encodeReadingRecordSetting(on))));
}

QString recordPath(const QTemporaryDir& dir)
{
    return dir.filePath(QLatin1String(kReadingRecordFile));
}

} // namespace

class TestReadingRecord : public QObject
{
    Q_OBJECT

private slots:
    void scriptedSessionGivesItsRecord()
    {
        const ReadingRecorder recorder = scriptedSession();
        QCOMPARE(recorder.lines(), kScriptedLines);

        QTemporaryDir dir;
        switchOn(dir, true);
        const ReadingRecordWrite written = writeReadingRecord(dirOf(dir), recorder);
        QVERIFY2(written.written, written.note.c_str());
        QVERIFY(written.note.empty());
        QCOMPARE(fileBytes(recordPath(dir)),
                 bytesOf(std::string(kReadingRecordHeader) + "\r\n" + kScriptedLines));

        const ReadingRecordBook book = readReadingRecord(fileBytes(recordPath(dir)).toStdString());
        QVERIFY(book.notes.empty());
        QCOMPARE(book.sessions.size(), std::size_t(1));
        const RecordedSession& s = book.sessions.front();
        QCOMPARE(s.name, std::string("Ann"));
        QCOMPARE(s.date, QDate(2026, 12, 3));
        QCOMPARE(s.pages.size(), std::size_t(3));
        QCOMPARE(s.wordsHeard, (std::map<std::string, int>{{"duck", 2}, {"pond", 1}}));
        QCOMPARE(s.questions.size(), std::size_t(2));
        QVERIFY(!s.questions[0].firstTry && s.questions[1].firstTry);
        QVERIFY(s.ended);
    }

    // Off unless switched on: no file is made, whatever the session did.
    void offWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("setting"); // empty: no settings file
        QTest::newRow("no settings file") << QByteArray();
        QTest::newRow("off") << bytesOf(encodeReadingRecordSetting(false));
        QTest::newRow("something else") << QByteArray("reading-record=yes please\r\n");
    }
    void offWritesNothing()
    {
        QFETCH(QByteArray, setting);
        QTemporaryDir dir;
        if (!setting.isEmpty())
            QVERIFY(writeBytes(dir.filePath(QLatin1String(kReadingRecordSettingsFile)), setting));
        QVERIFY(!readingRecordEnabled(dirOf(dir)));
        const ReadingRecordWrite written = writeReadingRecord(dirOf(dir), scriptedSession());
        QVERIFY(!written.written);
        QVERIFY(!QFile::exists(recordPath(dir)));
    }

    // Twenty sessions ending at once each add their lines; none is lost or mixed.
    void twentyWritersLoseNothing()
    {
        QTemporaryDir dir;
        switchOn(dir, true);
        std::vector<std::thread> writers;
        std::vector<ReadingRecordWrite> results(20);
        for (int i = 0; i < 20; ++i)
            writers.emplace_back([&, i] {
                results[std::size_t(i)] =
                    writeReadingRecord(dirOf(dir), scriptedSession("Child " + std::to_string(i)));
            });
        for (std::thread& writer : writers)
            writer.join();
        for (const ReadingRecordWrite& r : results)
            QVERIFY2(r.written, r.note.c_str());
        const ReadingRecordBook book = readReadingRecord(fileBytes(recordPath(dir)).toStdString());
        QVERIFY(book.notes.empty());
        QStringList names;
        for (const RecordedSession& s : book.sessions) {
            names << QString::fromStdString(s.name);
            QVERIFY(s.ended);
            QCOMPARE(s.wordsHeard.at("duck"), 2);
        }
        names.sort();
        QStringList expected;
        for (int i = 0; i < 20; ++i)
            expected << QStringLiteral("Child %1").arg(i);
        expected.sort();
        QCOMPARE(names, expected);
    }

    // A damaged record gives a note; the session's lines are still added and read back, and
    // one that can't be written at all only gives a note.
    void damagedRecordGivesANote()
    {
        QTemporaryDir dir;
        switchOn(dir, true);
        QVERIFY(writeBytes(recordPath(dir),
                           QByteArray("\x01\x02garbage\r\nS\tBen\t2026-12-02\t10:00\r\n"
                                      "P\t33duck\tseven\r\n")));
        const ReadingRecordWrite written = writeReadingRecord(dirOf(dir), scriptedSession());
        QVERIFY(written.written);
        QVERIFY(!written.note.empty());
        const ReadingRecordBook book = readReadingRecord(fileBytes(recordPath(dir)).toStdString());
        QCOMPARE(book.sessions.size(), std::size_t(2));
        QCOMPARE(book.sessions.back().name, std::string("Ann"));
        QVERIFY(book.sessions.back().ended);
        QVERIFY(!book.sessions.front().ended);
        QCOMPARE(book.notes.size(), std::size_t(3)); // garbage, the bad page, Ben's lost end

        // A folder where the record should be: nothing can be written, and nothing throws.
        QTemporaryDir other;
        switchOn(other, true);
        QVERIFY(QDir(other.path()).mkdir(QLatin1String(kReadingRecordFile)));
        const ReadingRecordWrite failed = writeReadingRecord(dirOf(other), scriptedSession());
        QVERIFY(!failed.written);
        QVERIFY(!failed.note.empty());
    }
};

QTEST_GUILESS_MAIN(TestReadingRecord)
#include "tst_readingrecord.moc"
