/*
 * Tests the tracking log code: how session times and stamps are written, where an entry goes in
 * the log text, the two-byte length record the file holds, the size limits and warnings, and the
 * retry and pending flow of recordSession. The helpers build exact log bytes: section gives one
 * user's block, record adds the length prefix, and textOfLength pads text to an exact size. Each
 * test writes a file into a temporary folder, calls the code with fake messages, clock and random
 * source, then compares the file bytes and the messages shown. Fixture files and helpers such as
 * fileBytes, writeBytes and dirOf come from SessionTestFiles.h.
 */
#include "SessionTestFiles.h"
#include "core/session/PendingLog.h"
#include "core/session/TrackingLog.h"
#include "fakes/DiskFull.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeMessages.h"
#include "fakes/FixedRandom.h"

#include <functional>
#include <utility>

using namespace tandle;

namespace {
const QString kLog = QStringLiteral("LOG.QO");
const QByteArray kCrLf = "\r\n";
// A five-byte entry that carries its own CRLF; every write adds one more CRLF after an entry, so a
// write grows the text by 7 bytes.
const QByteArray kEntry = "NEW\r\n";
// The same text as the afternoon row of stamp_data, so entries can be built without a clock.
const std::string kStamp = "3:05 pm, 4 December 2026.  ";

// Builds one user's block: separator line, heading, blank line, then the entries as given, which
// must carry their own line ends. For example, section("Ann", "a\r\n") is "=====\r\nLog for
// Ann\r\n\r\na\r\n".
QByteArray section(const QByteArray& name, const QByteArray& entries)
{
    return "=====\r\nLog for " + name + "\r\n\r\n" + entries;
}

// Builds a log file's bytes: a two-byte length, low byte first, then the text. A 300-byte text
// gives the bytes 0x2C, 0x01 and then the text. The length is cut to 16 bits, so each caller keeps
// its text short enough to fit.
QByteArray record(const QByteArray& text)
{
    const auto length = quint16(text.size());
    return QByteArray(1, char(length & 0xFF)) + char(length >> 8) + text;
}

// Builds a text of exactly length bytes that ends in tail: 'x' padding, a CRLF, then tail. For
// example, length 10 with a 4-byte tail gives four x's, CRLF and the tail. length must be at least
// tail.size() + 2.
QByteArray textOfLength(qsizetype length, const QByteArray& tail)
{
    return QByteArray(length - tail.size() - 2, 'x') + kCrLf + tail;
}

// A log of text in a fresh program folder.
struct LogFolder
{
    // dir is built before this body runs, so path() already points into the fresh folder when the
    // bytes are written.
    explicit LogFolder(const QByteArray& bytes) { writeBytes(path(), bytes); }
    QString path() const { return dir.filePath(kLog); }
    // The folder in the form the log functions take.
    std::string appDir() const { return dirOf(dir); }
    QByteArray bytes() const { return fileBytes(path()); }
    // Removed with everything in it when the LogFolder goes out of scope.
    QTemporaryDir dir;
};

// Only names the pending file inside folder and never creates it. encodeName gives the local 8-bit
// file name bytes.
std::string pendingIn(const QTemporaryDir& folder)
{
    return QFile::encodeName(folder.filePath(QStringLiteral("pending.txt"))).toStdString();
}

// The message shown when a session cannot be added because the log is full; fullLog and
// fullLogAsksAtOnce both expect it.
const std::string kFullText =
    "Message for teacher.\r\n\r\nThe tracking log file is full, so this session could not be "
    "added to it.\r\n\r\nPlease delete some of it.";
} // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows for the test of the
// same name.
class TestTrackingLog : public QObject
{
    Q_OBJECT

private slots:
    // Times are seconds since midnight. By these rows a minute is counted from 10 s past each
    // minute mark: 9 s gives 0, 10 s gives 1, 69 s gives 1 and 70 s gives 2. An end earlier than
    // the start crosses midnight: 86370 to 120 is 30 + 120 = 150 s, which gives 3, and an end one
    // second before the start is 86399 s, which gives 1440.
    void minutes_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        QTest::addColumn<QByteArray>("longForm");
        QTest::addColumn<QByteArray>("shortForm");
        // clang-format off
        QTest::newRow("0 s")                  << 36000.f << 36000.f << QByteArray("0 minutes") << QByteArray("0 mins");
        QTest::newRow("9 s")                  << 36000.f << 36009.f << QByteArray("0 minutes") << QByteArray("0 mins");
        QTest::newRow("9.5 s, half to even")  << 36000.f << 36009.5f << QByteArray("1 minute") << QByteArray("1 min");
        QTest::newRow("10 s")                 << 36000.f << 36010.f << QByteArray("1 minute")  << QByteArray("1 min");
        QTest::newRow("69 s")                 << 36000.f << 36069.f << QByteArray("1 minute")  << QByteArray("1 min");
        QTest::newRow("70 s")                 << 36000.f << 36070.f << QByteArray("2 minutes") << QByteArray("2 mins");
        QTest::newRow("12 minutes")           << 0.f     << 720.f   << QByteArray("12 minutes") << QByteArray("12 mins");
        QTest::newRow("150 s in a day")       << 36000.f << 36150.f << QByteArray("3 minutes") << QByteArray("3 mins");
        QTest::newRow("150 s over midnight")  << 86370.f << 120.f   << QByteArray("3 minutes") << QByteArray("3 mins");
        QTest::newRow("10 s over midnight")   << 86395.f << 5.f     << QByteArray("1 minute")  << QByteArray("1 min");
        QTest::newRow("a day less a second")  << 36000.f << 35999.f << QByteArray("1440 minutes") << QByteArray("1440 mins");
        // clang-format on
    }
    // The third argument picks the form: 1 gives "minute(s)", 0 gives "min(s)". By the rows the
    // singular appears only for exactly one minute.
    void minutes()
    {
        QFETCH(float, start);
        QFETCH(float, end);
        QFETCH(QByteArray, longForm);
        QFETCH(QByteArray, shortForm);
        QCOMPARE(bytesOf(MinutesText(start, end, 1)), longForm);
        QCOMPARE(bytesOf(MinutesText(start, end, 0)), shortForm);
    }

    // Rows fix the format: a 12-hour clock with am and pm, midnight as 12:00 am and 12:30 as pm,
    // no leading zero on the hour but always two minute digits, the month by name, and a full stop
    // and two spaces at the end.
    void stamp_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QByteArray>("stamp");
        // clang-format off
        QTest::newRow("afternoon") << 15 << 5  << 4  << 12 << QByteArray("3:05 pm, 4 December 2026.  ");
        QTest::newRow("midnight")  << 0  << 0  << 1  << 1  << QByteArray("12:00 am, 1 January 2026.  ");
        QTest::newRow("noon")      << 12 << 30 << 30 << 6  << QByteArray("12:30 pm, 30 June 2026.  ");
        QTest::newRow("morning")   << 9  << 59 << 15 << 9  << QByteArray("9:59 am, 15 September 2026.  ");
        QTest::newRow("late")      << 23 << 59 << 31 << 5  << QByteArray("11:59 pm, 31 May 2026.  ");
        // clang-format on
    }
    void stamp()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QByteArray, stamp);
        // Only the fields the stamp text shows are set, and the year is fixed to match every row.
        LocalDateTime t;
        t.year = 2026;
        t.month = month;
        t.day = day;
        t.hour = hour;
        t.minute = minute;
        QCOMPARE(bytesOf(sessionStamp(t)), stamp);
    }

    // The short form ends on the same column for one, two and three digits.
    void entryLines_data()
    {
        // The rows give the exact spaces after each short form that trackingEntry must produce.
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QByteArray>("line1End");
        QTest::addColumn<QByteArray>("shortForm");
        // clang-format off
        QTest::newRow("0")   << 0   << QByteArray("0 minutes.")   << QByteArray("0 mins  ");
        QTest::newRow("1")   << 1   << QByteArray("1 minute.")    << QByteArray("1 min  ");
        QTest::newRow("8")   << 8   << QByteArray("8 minutes.")   << QByteArray("8 mins  ");
        QTest::newRow("9")   << 9   << QByteArray("9 minutes.")   << QByteArray("9 mins ");
        QTest::newRow("98")  << 98  << QByteArray("98 minutes.")  << QByteArray("98 mins ");
        QTest::newRow("99")  << 99  << QByteArray("99 minutes.")  << QByteArray("99 mins");
        QTest::newRow("100") << 100 << QByteArray("100 minutes.") << QByteArray("100 mins");
        // clang-format on
    }
    void entryLines()
    {
        QFETCH(int, minutes);
        QFETCH(QByteArray, line1End);
        QFETCH(QByteArray, shortForm);
        const float start = 3600.f;
        // Each duration is 60 * minutes - 50 seconds, which is 10 s past the mark below, and by
        // the minutes rows that counts up to the given number. For example, 1 gives 10 s. A count
        // of 0 makes start and end equal.
        const float end = start + float(minutes == 0 ? 0 : 60 * minutes - 50);
        // Expected layout: the stamp, "Session time: " with the long form and a full stop, CRLF,
        // then three spaces, a fixed label, two spaces plus 35 more, the padded short form, and
        // CRLF.
        const QByteArray expected = QByteArray(kStamp.c_str()) + "Session time: " + line1End +
                                    kCrLf + "   Tandle  " + QByteArray(35, ' ') + shortForm + kCrLf;
        // trackingEntry takes the stamp already formatted, so no clock is involved.
        QCOMPARE(bytesOf(trackingEntry(kStamp, start, end)), expected);
    }

    // A log shortened by hand down to its last heading, line end and all (found by fuzzing):
    // every later session of that user goes under the one heading.
    void entriesAfterHeadingOnLastLine()
    {
        LogFolder log(fixtureBytes(QStringLiteral("LOG-heading-last-line.QO")));
        FakeMessages messages;
        const std::string entry = trackingEntry(kStamp, 0.f, 720.f);
        // Both calls must succeed, and the second entry must land under the same heading instead
        // of starting a new section.
        QCOMPARE(WriteTrackingLog(log.appDir(), entry, "Ann", messages), LogWrite::Written);
        QCOMPARE(WriteTrackingLog(log.appDir(), entry, "Ann", messages), LogWrite::Written);
        const QByteArray twice = bytesOf(entry) + kCrLf + bytesOf(entry) + kCrLf;
        // No blank line is put after a heading that ended the file; each write adds only its entry
        // and one CRLF.
        QCOMPARE(log.bytes(), record("=====\r\nLog for Ann\r\n" + twice));
    }

    void firstEntryInEmptyLog()
    {
        // An empty log is a record whose two-byte length is zero and which has no text.
        LogFolder log(QByteArray("\x00\x00", 2));
        FakeMessages messages;
        const std::string entry = trackingEntry(kStamp, 0.f, 720.f);
        QCOMPARE(WriteTrackingLog(log.appDir(), entry, "Ann", messages), LogWrite::Written);
        // The first write makes a full section: separator, heading, blank line, the entry, and an
        // extra CRLF after it.
        QCOMPARE(log.bytes(), record("=====\r\nLog for Ann\r\n\r\n" + bytesOf(entry) + kCrLf));
        // A log this small shows no warning.
        QVERIFY(messages.shown.empty());
    }

    void secondEntryForFirstOfTwoUsers()
    {
        LogFolder log(fixtureBytes(QStringLiteral("LOG-two-users.QO")));
        FakeMessages messages;
        QCOMPARE(WriteTrackingLog(log.appDir(), trackingEntry(kStamp, 0.f, 720.f), "Ann", messages),
                 LogWrite::Written);
        // The expected result is a separate fixture, compared byte for byte, so the second user's
        // section must come through untouched.
        QCOMPARE(log.bytes(), fixtureBytes(QStringLiteral("LOG-two-users-ann.QO")));
    }

    // Headings are matched as whole lines, and a section ends at the next separator line.
    void sections_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("after");
        // What every row expects to be inserted: the entry followed by one CRLF.
        const QByteArray add = kEntry + kCrLf;
        // clang-format off
        QTest::newRow("Ann after Anne") << section("Anne", "a\r\n") + section("Ann", "b\r\n") << QByteArray("Ann")
            << section("Anne", "a\r\n") + section("Ann", "b\r\n" + add);
        QTest::newRow("Anne after Ann") << section("Ann", "a\r\n") + section("Anne", "b\r\n") << QByteArray("Anne")
            << section("Ann", "a\r\n") + section("Anne", "b\r\n" + add);
        QTest::newRow("Ann is not Anne") << section("Anne", "a\r\n") << QByteArray("Ann")
            << section("Anne", "a\r\n") + section("Ann", add);
        QTest::newRow("name with Log") << section("Logan", "a\r\n") + section("Bob", "b\r\n") << QByteArray("Logan")
            << section("Logan", "a\r\n" + add) + section("Bob", "b\r\n");
        QTest::newRow("name with ===") << section("A===B", "a\r\n") + section("Bob", "b\r\n") << QByteArray("A===B")
            << section("A===B", "a\r\n" + add) + section("Bob", "b\r\n");
        QTest::newRow("last section") << section("Bob", "b\r\n") + section("Ann", "a\r\n") << QByteArray("Ann")
            << section("Bob", "b\r\n") + section("Ann", "a\r\n" + add);
        // The entry goes before the bare "Log for Bob" line, so a heading with no separator above
        // it still ends Ann's section.
        QTest::newRow("heading with no separator") << section("Ann", "a\r\n") + "Log for Bob\r\n\r\nb\r\n" << QByteArray("Ann")
            << section("Ann", "a\r\n" + add) + "Log for Bob\r\n\r\nb\r\n";
        // Text with no line end gets a CRLF before the new section is added at the end.
        QTest::newRow("notes before the first section") << QByteArray("Class 2B") << QByteArray("Ann")
            << "Class 2B\r\n" + section("Ann", add);
        // A heading on an unended last line gets its CRLF, then the entry with no blank line
        // between them.
        QTest::newRow("heading is the last line, unended") << QByteArray("=====\r\nLog for Ann") << QByteArray("Ann")
            << "=====\r\nLog for Ann\r\n" + add;
        QTest::newRow("last entry line unended") << section("Ann", "a") << QByteArray("Ann")
            << section("Ann", "a\r\n" + add);
        // LF-only lines are kept as they are, the new entry still uses CRLF, and it goes before
        // the next separator.
        QTest::newRow("lines ending in LF only") << QByteArray("=====\nLog for Ann\n\na\n=====\nLog for Bob\n") << QByteArray("Ann")
            << "=====\nLog for Ann\n\na\n" + add + "=====\nLog for Bob\n";
        // clang-format on
    }
    void sections()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, after);
        // addLogEntry works on the text alone, without the length prefix.
        QCOMPARE(
            bytesOf(addLogEntry(before.toStdString(), kEntry.toStdString(), name.toStdString())),
            after);
    }

    // The rows put the warning boundary between a 26000-byte and a 26001-byte starting text.
    void nearlyFullWarning_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("warned");
        QTest::newRow("26000") << 26000 << false;
        QTest::newRow("26001") << 26001 << true;
    }
    void nearlyFullWarning()
    {
        QFETCH(int, length);
        QFETCH(bool, warned);
        // Padding followed by an empty Ann section makes the entry go at the very end, so the
        // expected bytes are just text + entry + CRLF.
        const QByteArray text = textOfLength(length, section("Ann", ""));
        LogFolder log(record(text));
        FakeMessages messages;
        QCOMPARE(WriteTrackingLog(log.appDir(), kEntry.toStdString(), "Ann", messages),
                 LogWrite::Written);
        // The entry is written even when the warning is shown.
        QCOMPARE(log.bytes(), record(text + kEntry + kCrLf));
        QCOMPARE(messages.shown.size(), size_t(warned ? 1 : 0));
        if (warned) {
            QCOMPARE(messages.shown[0].title, std::string("Log too long"));
            QCOMPARE(messages.shown[0].text,
                     std::string("Message for teacher.\r\n\r\nThe tracking log file is nearly "
                                 "full.\r\n\r\nPlease delete some of it."));
            QCOMPARE(messages.shown[0].icon, MessageIcon::Information);
        }
    }

    // The file can hold at most 32767 bytes: a log that cannot take the entry is kept whole.
    void fullLog_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("written");
        // 32767 file bytes minus 2 length bytes, the 5-byte entry and its CRLF leave 32758 bytes
        // of text. After the write the text is 32765 bytes and the file 32767. One more byte would
        // make the file 32768.
        const qsizetype fits = 32767 - 2 - kEntry.size() - 2;
        // clang-format off
        QTest::newRow("ends at 32767 bytes") << record(textOfLength(fits, section("Ann", ""))) << true;
        QTest::newRow("one byte more")       << record(textOfLength(fits + 1, section("Ann", ""))) << false;
        // The prefix claims 1 byte, but 32767 more bytes follow, so the file is 32770 bytes.
        QTest::newRow("file already over")   << record("x") + QByteArray(32767, 'y') << false;
        // clang-format on
    }
    void fullLog()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, written);
        LogFolder log(file);
        FakeMessages messages;
        const LogWrite result =
            WriteTrackingLog(log.appDir(), kEntry.toStdString(), "Ann", messages);
        QCOMPARE(result, written ? LogWrite::Written : LogWrite::Full);
        // Both cases show exactly one message. The written case starts from 32758 bytes, past the
        // nearly-full boundary, so its message is that warning.
        QCOMPARE(messages.shown.size(), size_t(1));
        if (written) {
            QCOMPARE(log.bytes().size(), 32767);
        } else {
            QCOMPARE(log.bytes(), file);
            QCOMPARE(messages.shown[0].text, kFullText);
            QCOMPARE(messages.shown[0].icon, MessageIcon::Exclamation);
        }
    }

    void unusableLog_data()
    {
        // Each row must return Failed with no message shown and leave the folder as it was.
        QTest::addColumn<QByteArray>("file"); // null: no file; "<dir>": a folder
        // clang-format off
        QTest::newRow("missing")             << QByteArray();
        QTest::newRow("empty")               << QByteArray("");
        QTest::newRow("a folder")            << QByteArray("<dir>");
        QTest::newRow("one byte")            << QByteArray("\x05");
        // The prefix reads 0x0010, low byte first, which is 16 bytes, but only 3 follow.
        QTest::newRow("length past the end") << QByteArray("\x10\x00" "abc", 5);
        // 0xFFFF read as a signed 16-bit length is -1.
        QTest::newRow("negative length")     << QByteArray("\xff\xff" "abc", 5);
        // clang-format on
    }
    void unusableLog()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(kLog);
        // The "<dir>" row makes a folder with the log's name in place of a file.
        if (file == "<dir>")
            QVERIFY(QDir(dir.path()).mkdir(kLog));
        else if (!file.isNull())
            QVERIFY(writeBytes(path, file));
        FakeMessages messages;
        QCOMPARE(WriteTrackingLog(dirOf(dir), kEntry.toStdString(), "Ann", messages),
                 LogWrite::Failed);
        QVERIFY(messages.shown.empty());
        // The folder still has only what the setup made: nothing for the missing row, one item
        // otherwise.
        QCOMPARE(entryCount(dir), file.isNull() ? 0 : 1);
        if (!file.isNull() && file != "<dir>")
            QCOMPARE(fileBytes(path), file);
    }

    // Every child's history is in this one file: a write that fails part-way must not touch it.
    void interruptedWriteKeepsLog()
    {
        const QByteArray file = record(textOfLength(20000, section("Ann", "")));
        LogFolder log(file);
        FakeMessages messages;
        LogWrite result = LogWrite::Written;
        {
            // DiskFull exists only inside this block, so its effect ends before the file is read
            // back.
            const DiskFull full(4096);
            result = WriteTrackingLog(log.appDir(), kEntry.toStdString(), "Ann", messages);
        }
        QCOMPARE(result, LogWrite::Failed);
        QCOMPARE(log.bytes(), file);
        // Besides keeping the old bytes, the failed write must leave nothing else beside the log.
        QCOMPARE(entryCount(log.dir), 1);
    }

    // Start and reading are seconds since midnight. Exactly the wait (0.5 of 0.5) is not over, a
    // little more is. A reading earlier than the start counts as over even though only 0.75 s
    // passed across midnight against a 1.3 s wait.
    void pauseRule_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("reading");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("over");
        // clang-format off
        QTest::newRow("not yet")          << 100.0   << 100.5   << 0.5 << false;
        QTest::newRow("more than")        << 100.0   << 100.625 << 0.5 << true;
        QTest::newRow("past midnight")    << 86399.5 << 0.25    << 1.3 << true;
        QTest::newRow("just after midnight") << 5.0  << 5.0     << 1.0 << true;
        // clang-format on
    }
    void pauseRule()
    {
        QFETCH(double, start);
        QFETCH(double, reading);
        QFETCH(double, seconds);
        QFETCH(bool, over);
        QCOMPARE(clockWaitOver(start, reading, seconds), over);
    }

    void sessionWrittenAtOnce()
    {
        LogFolder log(QByteArray("\x00\x00", 2));
        QTemporaryDir pending;
        FakeMessages messages;
        FakeClock clock;
        FixedRandom random({0.5});
        QVERIFY(recordSession(log.appDir(), pendingIn(pending), kEntry.toStdString(), "Ann", messages, clock, random));
        // A single wait, with no retry pause, shows the first attempt succeeded.
        QCOMPARE(clock.waits, std::vector<double>{kLogSettleSeconds}); // then read back
        QVERIFY(messages.shown.empty());
        // The busy state is set for the attempt and cleared after it.
        QCOMPARE(messages.busyChanges, (std::vector<bool>{true, false}));
        QCOMPARE(log.bytes(), record(section("Ann", kEntry + kCrLf)));
    }

    // Six attempts with a pause of 0.3 s plus a random fraction after each, then the question.
    void sessionNotWrittenWhenAnswerIsNo()
    {
        QTemporaryDir dir; // no log file
        QTemporaryDir pending;
        FakeMessages messages;
        FakeClock clock;
        // The values are used in order and then again: each wait is 0.3 plus one value, giving
        // 0.3, 0.8 and 1.29 twice over six attempts.
        FixedRandom random({0.0, 0.5, 0.99});
        QVERIFY(!recordSession(dirOf(dir), pendingIn(pending), kEntry.toStdString(), "Ann", messages, clock, random));
        // No settle wait appears, because no write ever succeeded.
        QCOMPARE(clock.waits, (std::vector<double>{0.3, 0.8, 1.29, 0.3, 0.8, 1.29}));
        QCOMPARE(messages.shown.size(), size_t(1));
        QVERIFY(messages.shown[0].question);
        QCOMPARE(messages.shown[0].title, std::string("Can't write to log"));
        QCOMPARE(messages.shown[0].text,
                 std::string("It was not possible to update the tracking log file with details of "
                             "this session.\r\n\r\nDo you want to try again?"));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(messages.busyChanges, (std::vector<bool>{true, false}));
        // No log file is created in the folder.
        QCOMPARE(entryCount(dir), 0);
    }

    // While the question is up the teacher puts the log back; Yes starts a new round.
    void sessionWrittenAfterYes()
    {
        QTemporaryDir dir;
        QTemporaryDir pending;
        FakeMessages messages;
        // The first answer is Yes. beforeAnswer runs while the question is up and puts an empty
        // log in place.
        messages.answers = {true};
        messages.beforeAnswer = [&] {
            QVERIFY(writeBytes(dir.filePath(kLog), QByteArray("\x00\x00", 2)));
        };
        FakeClock clock;
        FixedRandom random({0.25});
        QVERIFY(recordSession(dirOf(dir), pendingIn(pending), kEntry.toStdString(), "Ann", messages, clock, random));
        // The six pauses from the first round, plus one settle wait because the second round
        // succeeds at once.
        QCOMPARE(clock.waits.size(), size_t(7)); // six pauses, then the read back
        QCOMPARE(messages.shown.size(), size_t(1));
        // The busy state is set and cleared once per round.
        QCOMPARE(messages.busyChanges, (std::vector<bool>{true, false, true, false}));
        QCOMPARE(fileBytes(dir.filePath(kLog)), record(section("Ann", kEntry + kCrLf)));
    }

    // A full log is not tried six times over: the teacher is told, then asked.
    void fullLogAsksAtOnce()
    {
        const QByteArray file = record("x") + QByteArray(32767, 'y');
        LogFolder log(file);
        QTemporaryDir pending;
        FakeMessages messages;
        // Yes to the first question, No to the second, so two rounds run and the call returns
        // false.
        messages.answers = {true, false};
        FakeClock clock;
        FixedRandom random({0.5});
        QVERIFY(!recordSession(log.appDir(), pendingIn(pending), kEntry.toStdString(), "Ann", messages, clock, random));
        // A full log skips the retry pauses and never reaches a settle wait.
        QVERIFY(clock.waits.empty());
        // Each round shows the full message and then the question.
        QCOMPARE(messages.shown.size(), size_t(4)); // told, asked, told again, asked again
        QCOMPARE(messages.shown[0].text, kFullText);
        QVERIFY(messages.shown[1].question);
        QCOMPARE(log.bytes(), file);
    }

    // Answered No: the session waits in the account's pending file; the next session that
    // writes the log adds it, and the file goes. A pending session already in the log (the
    // program that added it died before clearing the file) is not added again.
    void sessionKeptAndAddedOnce()
    {
        QTemporaryDir dir; // no log yet
        QTemporaryDir pending;
        const std::string ann = trackingEntry(kStamp, 0.f, 720.f);
        {
            FakeMessages messages;
            FakeClock clock;
            FixedRandom random({0.5});
            // With no log file the session cannot be written, so it must go into the pending file.
            QVERIFY(!recordSession(dirOf(dir), pendingIn(pending), ann, "Ann", messages, clock,
                                   random));
        }
        const auto kept = readPendingSessions(pendingIn(pending));
        QCOMPARE(kept.size(), size_t(1));
        QCOMPARE(kept[0].name, std::string("Ann"));
        QCOMPARE(kept[0].entry, ann);

        // An empty log record is put in place so the next sessions can be written.
        QVERIFY(writeBytes(dir.filePath(kLog), QByteArray("\x00\x00", 2)));
        const std::string ben = trackingEntry(kStamp, 0.f, 60.f);
        for (int run = 0; run < 2; ++run) {
            // Puts Ann's session back in the pending file even though run 0 already added it to
            // the log.
            if (run == 1) // as if the first adder died before clearing the file
                QVERIFY(keepPendingSession(pendingIn(pending), dirOf(dir), {"Ann", ann}));
            FakeMessages messages;
            FakeClock clock;
            FixedRandom random({0.5});
            QVERIFY(recordSession(dirOf(dir), pendingIn(pending), ben, "Ben", messages, clock,
                                  random));
            // Each successful record removes the pending file.
            QVERIFY(!QFile::exists(QString::fromStdString(pendingIn(pending))));
        }
        // decodeLogRecord gives the text without its prefix, and the QVERIFY checks that the
        // record decoded.
        const auto text = decodeLogRecord(fileBytes(dir.filePath(kLog)).toStdString());
        QVERIFY(text);
        // Ann's entry, pending twice, is in the log once. Ben's two sessions give two entries.
        QCOMPARE(logEntryCopies(*text, ann, "Ann"), 1);
        QCOMPARE(logEntryCopies(*text, ben, "Ben"), 2); // two sessions, two entries
    }

    // On a share without working locks another PC's save, begun before ours, removes our
    // entry: it is found missing after the pause and written again, once.
    void entryRemovedByAnotherSaveIsWrittenAgain()
    {
        LogFolder log(QByteArray("\x00\x00", 2));
        QTemporaryDir pending;
        // Wraps a FakeClock and runs the callback at the first wait only: std::exchange clears it
        // before the call, so later waits just go to m_inner.
        class OtherPcClock final : public Clock
        {
        public:
            explicit OtherPcClock(std::function<void()> onWait) : m_onWait(std::move(onWait)) {}
            double secondsSinceMidnight() const override { return m_inner.secondsSinceMidnight(); }
            LocalDateTime now() const override { return m_inner.now(); }
            void waitWithoutEvents(double seconds) override
            {
                if (m_onWait)
                    std::exchange(m_onWait, nullptr)();
                m_inner.waitWithoutEvents(seconds);
            }
            // Public so the test can read its waits after the run.
            FakeClock m_inner;

        private:
            std::function<void()> m_onWait;
        };
        const QByteArray theirs = record(section("Zoe", kEntry + kCrLf));
        // Replaces the whole log during the first pause, so Ann's just-written entry is gone when
        // the code reads back.
        OtherPcClock clock([&] { QVERIFY(writeBytes(log.path(), theirs)); });
        FakeMessages messages;
        FixedRandom random({0.5});
        QVERIFY(recordSession(log.appDir(), pendingIn(pending), kEntry.toStdString(), "Ann",
                              messages, clock, random));
        // Ann's entry is written again after Zoe's section instead of replacing it.
        QCOMPARE(log.bytes(), record(section("Zoe", kEntry + kCrLf) + section("Ann", kEntry + kCrLf)));
        // One settle wait after each write. The rewrite needs no retry pause and its read-back
        // finds the entry.
        QCOMPARE(clock.m_inner.waits, (std::vector<double>{kLogSettleSeconds, kLogSettleSeconds}));
    }

    void entryCopies_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("copies");
        const QByteArray e = kEntry;
        QTest::newRow("none") << section("Ann", "") << 0;
        QTest::newRow("in her section") << section("Ann", e + kCrLf) << 1;
        QTest::newRow("twice") << section("Ann", e + kCrLf + e + kCrLf) << 2;
        QTest::newRow("in another's section") << section("Anne", e + kCrLf) << 0;
        // The entry lies in Ben's section, which follows Ann's, so it does not count for Ann.
        QTest::newRow("after her section") << section("Ann", "") + section("Ben", e) << 0;
        // "OLDNEW\r\n" holds the entry only inside a line, so it does not count; copies are
        // counted only as whole lines.
        QTest::newRow("inside a line") << section("Ann", "OLD" + e) << 0;
    }
    void entryCopies()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, copies);
        QCOMPARE(logEntryCopies(text.toStdString(), kEntry.toStdString(), "Ann"), copies);
    }
};

// Builds main, which runs every test slot under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestTrackingLog)
#include "tst_trackinglog.moc"
