/*
 * Tests the low-level story record functions. RecordReader cuts a file's bytes into records.
 * UnscrambleRecord decodes one record in place and carries a running sum from record to record.
 * NextField and FieldCursor split a record into CR LF separated fields, and ConvertQuoteMarks
 * turns @ marks into quotes using a flag carried across a frame's lines. Each data function builds
 * rows of input and expected output that its slot replays; some unscramble rows start from the sum
 * an earlier row ends with, such as 1220 after the plain first record.
 */
#include "core/storydata/StoryRecords.h"

#include <QTest>

using namespace tandle;

namespace {
// Keeps every byte including zeros, since toStdString copies by size, so binary rows such as
// "bytes kept" survive the conversion.
std::string bytes(const QByteArray& a)
{
    return a.toStdString();
}
// Builds from pointer and length so zero bytes inside a record are kept instead of ending the
// array.
QByteArray qbytes(std::string_view s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

class TestStoryRecords : public QObject
{
    Q_OBJECT

private slots:
    // The sequential string read that cuts a file into records.
    void recordReader_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("records");
        using L = QList<QByteArray>;
        // clang-format off
        QTest::newRow("CR LF")                 << QByteArray("ab\r\ncd\r\n")     << L{"ab", "cd"};
        QTest::newRow("CR and LF alone")       << QByteArray("ab\rcd\nef")       << L{"ab", "cd", "ef"};
        // A record end is CR LF as one pair, or CR or LF alone; LF then CR counts as two ends with
        // an empty record between them.
        QTest::newRow("LF CR is two ends")     << QByteArray("ab\n\rcd")         << L{"ab", "", "cd"};
        QTest::newRow("empty line")            << QByteArray("ab\r\n\r\ncd")     << L{"ab", "", "cd"};
        QTest::newRow("comma")                 << QByteArray("ab,cd\r\nef")      << L{"ab", "cd", "ef"};
        QTest::newRow("comma first")           << QByteArray(",ab")              << L{"", "ab"};
        // A trailing comma ends the record without starting an empty one, while a leading comma
        // yields an empty first record.
        QTest::newRow("comma last")            << QByteArray("ab,")              << L{"ab"};
        // Blanks before a record are skipped, but blanks inside it or after it up to the line end
        // stay.
        QTest::newRow("leading blanks")        << QByteArray("   ab  \r\n cd")   << L{"ab  ", "cd"};
        QTest::newRow("quoted keeps all")      << QByteArray("\"a, b\r\nc\"\r\nd") << L{"a, b\r\nc", "d"};
        QTest::newRow("blanks before quote")   << QByteArray("  \"ab\"\r\ncd")   << L{"ab", "cd"};
        // After a closing quote everything up to the next comma or line end is dropped, here the
        // text xy z.
        QTest::newRow("text after quote")      << QByteArray("\"ab\"xy z,cd")    << L{"ab", "cd"};
        QTest::newRow("quoted then line end")  << QByteArray("\"ab\"  \rcd")     << L{"ab", "cd"};
        // Without a closing quote the rest of the file, line ends included, becomes one record.
        QTest::newRow("no closing quote")      << QByteArray("\"ab\r\ncd")       << L{"ab\r\ncd"};
        QTest::newRow("quote inside")          << QByteArray("a\"b\"c\r\nd")     << L{"a\"b\"c", "d"};
        QTest::newRow("empty quoted")          << QByteArray("\"\"\r\n\"\"")     << L{"", ""};
        // Blanks after the last line end give no record, just as an empty file gives none.
        QTest::newRow("trailing blanks")       << QByteArray("ab\r\n   ")        << L{"ab"};
        QTest::newRow("empty file")            << QByteArray("")                 << L{};
        QTest::newRow("bytes kept")            << QByteArray("\x00\xff\x01", 3)  << L{QByteArray("\x00\xff\x01", 3)};
        // clang-format on
    }
    void recordReader()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, records);
        const std::string data = bytes(file);
        RecordReader reader(data);
        // hasRecords holds for the exact count and fails for one more, so it tests that at least
        // that many records remain.
        QVERIFY(reader.hasRecords(static_cast<std::size_t>(records.size())));
        QVERIFY(!reader.hasRecords(static_cast<std::size_t>(records.size()) + 1));
        QList<QByteArray> read;
        // next yields an empty optional once the data is used up, and the check after the loop
        // shows it stays empty.
        while (const auto record = reader.next())
            read.append(qbytes(*record));
        QCOMPARE(read, records);
        QVERIFY(!reader.next());
    }

    // With K = 3: codes 0 to 33 select LF, CR, blank or "!" by (c + 3 - sum mod 4) mod 4;
    // 34 is a quote; 35 to 255 give (c - 35 - sum) mod 221 and add it to the sum.
    void unscramble_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("sumBefore");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("sumAfter");
        // clang-format off
        QTest::newRow("magic seeds the sum")    << QByteArray("VANTREL DATA FILE.") << 0 << QByteArray("VANTREL DATA FILE.") << 1220;
        QTest::newRow("trailing blanks count")  << QByteArray("VANTREL DATA FILE.  ") << 0 << QByteArray("VANTREL DATA FILE.  ") << 1284;
        QTest::newRow("empty plain record")     << QByteArray("") << 0 << QByteArray("") << 0;
        // Code 35 at sum 1220: (35 - 35 - 1220) mod 221 = 106, which is "j", and the sum becomes
        // 1220 + 106 = 1326.
        QTest::newRow("first after magic")      << QByteArray("\x23") << 1220 << QByteArray("j") << 1326;
        // The first code gives (0 - 100) mod 221 = 121, "y", raising the sum to 221; the second
        // then gives (0 - 221) mod 221 = 0, a zero byte, adding nothing.
        QTest::newRow("substitution")           << QByteArray("\x23\x23") << 100 << QByteArray("y\x00", 2) << 221;
        // Code 40 at sum 1000: 5 - 1000 = -995 is wrapped up by 5 × 221 to 110, "n", so a negative
        // difference never stays below zero.
        QTest::newRow("below zero wraps")       << QByteArray("\x28") << 1000 << QByteArray("n") << 1110;
        // Code 255 at sum 1 gives 220 - 1 = 219, so decoded bytes stay within 0 to 220.
        QTest::newRow("top code")               << QByteArray("\xff") << 1 << QByteArray("\xdb") << 220;
        QTest::newRow("34 keeps the sum")       << QByteArray("\x22\x23") << 100 << QByteArray("\"y") << 221;
        // With sum 100, 100 mod 4 is 0, so code 0 gives (0 + 3) mod 4 = 3, the fourth choice "!",
        // code 1 gives LF, and code 33 gives 36 mod 4 = 0, LF again.
        QTest::newRow("low codes, sum mod 4 0") << QByteArray("\x00\x01\x02\x03\x21", 5) << 100 << QByteArray("!\n\r \n") << 100;
        QTest::newRow("low codes, sum mod 4 1") << QByteArray("\x00\x01\x02\x03", 4) << 101 << QByteArray(" !\n\r") << 101;
        QTest::newRow("low codes, sum mod 4 3") << QByteArray("\x00\x01\x02\x03", 4) << 103 << QByteArray("\n\r !") << 103;
        // The low code decodes to a blank at sum 221 and leaves it there, so the second 35 decodes
        // to zero exactly as in the substitution row.
        QTest::newRow("low code keeps the sum") << QByteArray("\x23\x00\x23", 3) << 100 << QByteArray("y \x00", 3) << 221;
        // clang-format on
    }
    void unscramble()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, sumBefore);
        QFETCH(QByteArray, plain);
        QFETCH(int, sumAfter);
        std::string text = bytes(record);
        std::int32_t sum = sumBefore;
        // The string is rewritten in place and the sum updated through the reference; a true
        // result means the record was accepted.
        QVERIFY(UnscrambleRecord(text, sum));
        QCOMPARE(qbytes(text), plain);
        QCOMPARE(sum, sumAfter);
    }

    // A sum that would pass 32 bits is refused rather than wrapped.
    void unscrambleSumOverflow()
    {
        std::string text = "\x23";
        // Adding the decoded 141 would give 2147483741, past the 32-bit limit of 2147483647, so
        // the call must fail.
        std::int32_t sum = 2147483600; // the code gives 141
        QVERIFY(!UnscrambleRecord(text, sum));
        // A quote and a low code leave the sum untouched, so the same near-limit sum is accepted.
        text = "\x22\x00";
        sum = 2147483600;
        QVERIFY(UnscrambleRecord(text, sum));
    }

    void nextField_data()
    {
        QTest::addColumn<QByteArray>("record");
        // Each row lists the fields returned in turn, and its last two entries are the empty
        // strings asked for after the record is used up.
        QTest::addColumn<QList<QByteArray>>("fields"); // as taken, then two more
        using L = QList<QByteArray>;
        // clang-format off
        QTest::newRow("three fields")       << QByteArray("a\r\nb\r\nc")   << L{"a", "b", "c", "", ""};
        QTest::newRow("empty first")        << QByteArray("\r\nb")         << L{"", "b", "", ""};
        // The expected list holds "a", an empty last field after the CR LF, then the two extra
        // empties.
        QTest::newRow("ends in CR LF")      << QByteArray("a\r\n")         << L{"a", "", "", ""};
        // Only the CR LF pair separates fields; a lone CR, a lone LF and LF CR all stay inside the
        // field.
        QTest::newRow("lone CR and LF stay") << QByteArray("a\rb\nc\n\rd") << L{"a\rb\nc\n\rd", "", ""};
        // The separator is the first CR LF pair: in CR CR LF LF the first CR stays with "a" and
        // the last LF starts the next field.
        QTest::newRow("CR before CR LF")    << QByteArray("a\r\r\n\nb")    << L{"a\r", "\nb", "", ""};
        QTest::newRow("empty record")       << QByteArray("")              << L{"", ""};
        // clang-format on
    }
    void nextField()
    {
        QFETCH(QByteArray, record);
        QFETCH(QList<QByteArray>, fields);
        std::string DataRecord = bytes(record);
        QList<QByteArray> taken;
        for (qsizetype i = 0; i < fields.size(); ++i)
            taken.append(qbytes(NextField(DataRecord)));
        QCOMPARE(taken, fields);
        // NextField consumes the record from the front, so after the last field the string is
        // empty.
        QVERIFY(DataRecord.empty());

        // The cursor the reader uses takes the same fields and knows when the last is gone.
        const std::string whole = bytes(record);
        FieldCursor cursor(whole);
        QList<QByteArray> viaCursor;
        bool exhaustedEarly = false;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            // Fails the row if the cursor reports exhausted while a non-empty field is still due;
            // empty trailing fields may be taken after exhaustion.
            exhaustedEarly = exhaustedEarly || (cursor.exhausted() && !fields[i].isEmpty());
            viaCursor.append(qbytes(cursor.next()));
        }
        QCOMPARE(viaCursor, fields);
        QVERIFY(!exhaustedEarly);
        // After every expected field, the two extra ones included, the cursor must report
        // exhausted.
        QVERIFY(cursor.exhausted());
    }

    void nextFieldLeavesTheRest()
    {
        // Fields keep leading equals signs and inner blanks; only the CR LF after each one is
        // removed.
        std::string DataRecord = "==========FRAME 1\r\n2\r\n\r\nx";
        QCOMPARE(NextField(DataRecord), std::string("==========FRAME 1"));
        QCOMPARE(DataRecord, std::string("2\r\n\r\nx"));
        QCOMPARE(NextField(DataRecord), std::string("2"));
        // The empty field between two CR LF pairs comes back as an empty string and leaves only
        // "x".
        QCOMPARE(NextField(DataRecord), std::string(""));
        QCOMPARE(DataRecord, std::string("x"));
    }

    // The lines of one frame, converted in order with one QuoteState.
    void quoteMarks_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<bool>("curly");
        QTest::addColumn<QList<QByteArray>>("converted");
        using L = QList<QByteArray>;
        // The single bytes the curly mode writes for an opening and a closing mark.
        const QByteArray open("\x93");
        const QByteArray close("\x94");
        // clang-format off
        QTest::newRow("two in a line")        << L{"@Hi,@ said Dot."} << false << L{"\"Hi,\" said Dot."};
        // The first line ends outside a quote, so the @ starting the next line opens a new quote.
        QTest::newRow("third opens again")    << L{"@Hi,@ said Dot.", "@Look!"} << true
                                              << L{open + "Hi," + close + " said Dot.", open + "Look!"};
        // The flag carries across lines, so the @ on the second line closes the quote opened on
        // the first.
        QTest::newRow("closes on next line")  << L{"@Not", "now,@ he said."} << true << L{open + "Not", "now," + close + " he said."};
        // Without curly both kinds of mark become straight double quotes, and an unmatched @ still
        // gives one.
        QTest::newRow("straight for others")  << L{"@a@ @b"} << false << L{"\"a\" \"b"};
        // Quote characters already in the text are copied as they are and are not treated as
        // marks.
        QTest::newRow("quotes in text kept")  << L{"\"a\" \x93" "b\x94"} << false << L{"\"a\" \x93" "b\x94"};
        QTest::newRow("no marks")             << L{"Ted ran."} << true << L{"Ted ran."};
        // clang-format on
    }
    void quoteMarks()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(bool, curly);
        QFETCH(QList<QByteArray>, converted);
        // One flag is shared by all lines of the row, as one state would be for a frame.
        bool insideQuote = false;
        QList<QByteArray> out;
        for (const QByteArray& line : lines)
            out.append(qbytes(ConvertQuoteMarks(bytes(line), insideQuote, curly)));
        QCOMPARE(out, converted);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestStoryRecords)
#include "tst_storyrecords.moc"
