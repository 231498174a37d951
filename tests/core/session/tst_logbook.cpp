/*
 * Tests reading, inspecting, repairing and trimming the class log. A log file is a two-byte
 * length, low byte first, followed by text: readLogBook and trimLogBefore take only the text,
 * which text() cuts out, while inspectLogFile and repairLogFile take the whole file. The helpers
 * load fixtures from the log folder under TANDLE_TEST_DATA, build length-prefixed records, and
 * flatten sessions and findings into lists that QCOMPARE can print. The trim tests read both the
 * kept and the removed text back and check that together they still hold every session.
 */
#include "core/session/LogBook.h"

#include <QFile>
#include <QTest>

using namespace tandle;

namespace {

QByteArray logFixture(const QString& name)
{
    // A missing log fixture aborts the whole run, as in the session helpers.
    QFile file(qEnvironmentVariable("TANDLE_TEST_DATA") + QStringLiteral("/log/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

std::string text(const QByteArray& fileBytes)
{
    // Drops the two length bytes without checking them against the text.
    return fileBytes.mid(2).toStdString();
}

std::string_view view(const QByteArray& bytes)
{
    // The view does not own the bytes, so the array must still exist while the view is read; a
    // temporary passed in lasts until the end of the calling expression.
    return {bytes.constData(), std::size_t(bytes.size())};
}

QByteArray record(const QByteArray& body)
{
    // The length goes low byte first: a 6-byte body gives 06 00. It is cut to 16 bits, so a body
    // over 32767 bytes sets the top bit.
    const auto length = quint16(body.size());
    return QByteArray(1, char(length & 0xFF)) + char(length >> 8) + body;
}

// One session as "name|yyyy-MM-dd|hh:mm|minutes|program|line".
QString describe(const LogSession& s)
{
    // fromLatin1 turns each byte of the name and program into one character, which is how the
    // expected strings spell an accented letter.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(QString::fromLatin1(s.name.c_str()), s.date.toString(Qt::ISODate),
             s.start.toString(QStringLiteral("hh:mm")))
        .arg(s.minutes)
        .arg(QString::fromLatin1(s.program.c_str()))
        .arg(s.line);
}

QStringList describe(const std::vector<LogSession>& sessions)
{
    QStringList list;
    for (const LogSession& s : sessions)
        list << describe(s).section(QLatin1Char('|'), 0, 4);
    return list;
}

QList<LogFault> faults(const std::vector<LogFinding>& findings)
{
    QList<LogFault> list;
    for (const LogFinding& f : findings)
        list << f.fault;
    return list;
}

// True when every line of part, line end included, is a line of whole, in the same order.
bool keepsWholeLines(const std::string& part, const std::string& whole)
{
    // Splits into lines that keep their '\n'; a last line without one stays as is, so it never
    // equals the same line with its end.
    auto lines = [](const std::string& t) {
        QList<QByteArray> list;
        std::size_t at = 0;
        while (at < t.size()) {
            const std::size_t nl = t.find('\n', at);
            const std::size_t end = nl == std::string::npos ? t.size() : nl + 1;
            list << QByteArray(t.data() + at, qsizetype(end - at));
            at = end;
        }
        return list;
    };
    const QList<QByteArray> kept = lines(part);
    const QList<QByteArray> all = lines(whole);
    // j only moves forward, so each kept line must be found after the previous match: part
    // "a\nc\n" fits whole "a\nb\nc\n", but "c\na\n" does not.
    qsizetype j = 0;
    for (const QByteArray& line : kept) {
        while (j < all.size() && all[j] != line)
            ++j;
        if (j == all.size())
            return false;
        ++j;
    }
    return true;
}

// The class log's sessions, in file order.
const QStringList kClassSessions = {
    QStringLiteral("Ann|2026-11-30|09:00|12|Tandle"),
    QStringLiteral("Ann|2026-12-02|09:05|8|Tandle"),
    QStringLiteral("Ann|2026-12-09|14:30|15|Tandle"),
    QStringLiteral("Ann|2026-12-16|10:00|20|Tandle"),
    // Across midnight: dated by its start.
    QStringLiteral("Zo\u00eb Smith|2026-12-01|23:58|4|Tandle"),
    QStringLiteral("Zo\u00eb Smith|2026-12-10|08:45|1|Tandle"),
    QStringLiteral("Zo\u00eb Smith|2026-12-18|12:00|30|Tandle"),
    QStringLiteral("Class 2B|2026-12-07|13:15|0|Tandle"),
    QStringLiteral("Class 2B|2026-12-07|13:20|125|Tandle"),
};

} // namespace

class TestLogBook : public QObject
{
    Q_OBJECT

private slots:
    // CR LF and lone LF line ends give the same sessions.
    void readsEverySession_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("as the program writes it") << QStringLiteral("LOG-class.QO");
        QTest::newRow("lone LF line ends") << QStringLiteral("LOG-lone-lf.QO");
    }
    void readsEverySession()
    {
        QFETCH(QString, fixture);
        const LogBook book = readLogBook(text(logFixture(fixture)));
        QCOMPARE(describe(book.sessions), kClassSessions);
        // Line numbers count from 1 in the text after the length bytes.
        QCOMPARE(book.sessions.front().line, 5); // after the title line and the heading
        QVERIFY(book.unread.empty());
        QVERIFY(book.unheaded.empty());
        // The count includes a section that has no sessions at all.
        QCOMPARE(book.sections.size(), std::size_t(4));
        QCOMPARE(book.sections.back().name, std::string("Bob"));
        QCOMPARE(book.sections.back().sessionCount, 0);
    }

    // Lines that are not entries come back with their numbers and why.
    void reportsWhatItCannotRead()
    {
        const LogBook book = readLogBook(text(logFixture(QStringLiteral("LOG-broken.QO"))));
        QStringList unread;
        for (const LogLineNote& note : book.unread)
            unread << QStringLiteral("%1 %2").arg(note.line).arg(
                QString::fromStdString(note.reason));
        // Each note is the line number followed by the reason the line was not read.
        QCOMPARE(unread,
                 (QStringList{QStringLiteral("7 not an entry"), QStringLiteral("17 no such date"),
                              QStringLiteral("18 a second line without its first"),
                              QStringLiteral("20 not an entry")}));
        QCOMPARE(book.unheaded.size(), std::size_t(1));
        QCOMPARE(book.unheaded.front().line, 11);
        // The entry with an abbreviated month and no line end is still read.
        QCOMPARE(describe(book.sessions),
                 (QStringList{QStringLiteral("Ann|2026-11-30|09:00|12|Tandle"),
                              QStringLiteral("|2026-12-01|10:00|6|Tandle"),
                              QStringLiteral("Eve|2026-12-04|09:00|7|")}));
    }

    void readsLenientLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("session");
        // clang-format off
        QTest::newRow("as written")      << QByteArray("3:05 pm, 4 December 2026.  Session time: 12 minutes.") << "A|2026-12-04|15:05|12|";
        QTest::newRow("12 am is midnight") << QByteArray("12:10 am, 4 December 2026.  Session time: 1 minute.") << "A|2026-12-04|00:10|1|";
        QTest::newRow("12 pm is noon")   << QByteArray("12:10 pm, 4 December 2026.  Session time: 1 minute.") << "A|2026-12-04|12:10|1|";
        // Capitals, extra blanks and "mins" are still read.
        QTest::newRow("capitals, blanks") << QByteArray("  3:05 PM,  4  DECEMBER 2026. Session Time: 2 mins") << "A|2026-12-04|15:05|2|";
        QTest::newRow("no such hour")    << QByteArray("13:05 pm, 4 December 2026.  Session time: 1 minute.") << "";
        QTest::newRow("no such month")   << QByteArray("3:05 pm, 4 Decembre 2026.  Session time: 1 minute.") << "";
        // A date without the session time is not an entry.
        QTest::newRow("no time")         << QByteArray("3:05 pm, 4 December 2026.") << "";
        // clang-format on
    }
    void readsLenientLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, session);
        // "=====", "Log for A" and a blank line head the section, giving the name A; no program
        // line follows, so the program column stays empty.
        const LogBook book = readLogBook(view("=====\r\nLog for A\r\n\r\n" + line + "\r\n"));
        QCOMPARE(describe(book.sessions), session.isEmpty() ? QStringList() : QStringList{session});
        QCOMPARE(book.unread.size(), std::size_t(session.isEmpty() ? 1 : 0));
    }

    void inspect_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<LogFault>>("expected");
        const QByteArray classLog = logFixture(QStringLiteral("LOG-class.QO"));
        const QByteArray tooLong = QByteArray(32800, 'x') + "\r\n";
        // clang-format off
        QTest::newRow("as written")     << classLog << QList<LogFault>{};
        // Two zero bytes are a zero length with no text, a sound empty log; a file with no bytes
        // at all is the Empty fault.
        QTest::newRow("empty log")      << QByteArray(2, '\0') << QList<LogFault>{};
        QTest::newRow("lone LF")        << logFixture(QStringLiteral("LOG-lone-lf.QO")) << QList<LogFault>{};
        QTest::newRow("near the limit") << logFixture(QStringLiteral("LOG-near-full.QO")) << QList<LogFault>{};
        QTest::newRow("length too long") << logFixture(QStringLiteral("LOG-bad-length.QO")) << QList<LogFault>{LogFault::LengthMismatch};
        QTest::newRow("length too short") << logFixture(QStringLiteral("LOG-short-length.QO")) << QList<LogFault>{LogFault::LengthMismatch};
        // ff ff read as a signed length is -1, which can match no text.
        QTest::newRow("negative length") << QByteArray("\xff\xff=====\r\n", 9) << QList<LogFault>{LogFault::LengthMismatch};
        // Text with its length bytes removed is reported as NoLength, not as a length mismatch.
        QTest::newRow("no length bytes") << classLog.mid(2) << QList<LogFault>{LogFault::NoLength};
        QTest::newRow("zero padding")   << classLog + QByteArray(6, '\0') << QList<LogFault>{LogFault::TrailingZeros};
        QTest::newRow("empty file")     << QByteArray() << QList<LogFault>{LogFault::Empty};
        // 32800 letters plus CR LF is 32802 bytes, more than 32767, so record() sets the length's
        // top bit and the length no longer matches: both TooLong and LengthMismatch are reported.
        QTest::newRow("beyond 32767")   << record(tooLong) << QList<LogFault>{LogFault::TooLong, LogFault::LengthMismatch};
        // Faults are compared as an ordered list, and this fixture has three at once.
        QTest::newRow("broken")         << logFixture(QStringLiteral("LOG-broken.QO")) << QList<LogFault>{LogFault::NotText, LogFault::Unheaded, LogFault::NoFinalLineEnd};
        // A zero byte or a CR without LF inside the text makes it NotText.
        QTest::newRow("zero inside")    << record(QByteArray("ab\0c\r\n", 6)) << QList<LogFault>{LogFault::NotText};
        QTest::newRow("lone CR")        << record("ab\rc\r\n") << QList<LogFault>{LogFault::NotText};
        // clang-format on
    }
    void inspect()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<LogFault>, expected);
        const LogInspection inspection = inspectLogFile(view(bytes));
        QCOMPARE(faults(inspection.findings), expected);
        // In each row sound() is true exactly when the list of faults is empty.
        QCOMPARE(inspection.sound(), expected.isEmpty());
    }

    // Repair mends the length, the padding and the last line end, and keeps every character.
    void repair_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("repaired");
        QTest::addColumn<int>("changes");
        QTest::addColumn<QList<LogFault>>("remaining");
        const QByteArray classLog = logFixture(QStringLiteral("LOG-class.QO"));
        const QByteArray shortLength = logFixture(QStringLiteral("LOG-short-length.QO"));
        const QByteArray badLength = logFixture(QStringLiteral("LOG-bad-length.QO"));
        const QByteArray broken = logFixture(QStringLiteral("LOG-broken.QO"));
        const QByteArray tooLong = record(QByteArray(32800, 'x') + "\r\n");
        // clang-format off
        QTest::newRow("sound")         << classLog << classLog << 0 << QList<LogFault>{};
        // The length is rewritten to fit the text, so the result equals record() over the same
        // text, in one change.
        QTest::newRow("too short")     << shortLength << record(shortLength.mid(2)) << 1 << QList<LogFault>{};
        QTest::newRow("too long")      << badLength << record(badLength.mid(2)) << 1 << QList<LogFault>{};
        QTest::newRow("no length")     << classLog.mid(2) << classLog << 1 << QList<LogFault>{};
        QTest::newRow("padding")       << classLog + QByteArray(6, '\0') << classLog << 1 << QList<LogFault>{};
        // An empty file becomes the two-byte empty log.
        QTest::newRow("empty file")    << QByteArray() << QByteArray(2, '\0') << 1 << QList<LogFault>{};
        // Only the missing final line end is added, as CR LF; NotText and Unheaded remain since
        // repair keeps every character. The second change is the length, which grows by the two
        // added bytes.
        QTest::newRow("no line end")   << broken << record(broken.mid(2) + "\r\n") << 2 << QList<LogFault>{LogFault::NotText, LogFault::Unheaded};
        // With lone LF ends the added end is a lone LF, and again the length is the second change.
        QTest::newRow("lone LF end")   << record("=====\nLog for A\n\nx") << record("=====\nLog for A\n\nx\n") << 2 << QList<LogFault>{};
        // Text over 32767 bytes is left as it is: no change is made and both faults remain.
        QTest::newRow("beyond 32767")  << tooLong << tooLong << 0 << QList<LogFault>{LogFault::TooLong, LogFault::LengthMismatch};
        // clang-format on
    }
    void repair()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, repaired);
        QFETCH(int, changes);
        QFETCH(QList<LogFault>, remaining);
        const LogRepair repair = repairLogFile(view(bytes));
        QCOMPARE(QByteArray::fromStdString(repair.bytes), repaired);
        QCOMPARE(int(repair.changes.size()), changes);
        QCOMPARE(faults(repair.remaining), remaining);
        // Inspecting the repaired bytes must report exactly the faults repair says remain.
        if (changes > 0)
            QCOMPARE(faults(inspectLogFile(repair.bytes).findings), remaining);
    }

    // Trimming drops whole entries and the sections they empty; everything else stays as it was.
    void trim_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QDate>("before");
        QTest::addColumn<int>("removedSessions");
        QTest::addColumn<QStringList>("sections");
        const QStringList all = {QStringLiteral("Ann"), QStringLiteral("Zo\u00eb Smith"),
                                 QStringLiteral("Class 2B"), QStringLiteral("Bob")};
        for (const QString& fixture :
             {QStringLiteral("LOG-class.QO"), QStringLiteral("LOG-lone-lf.QO")}) {
            const QByteArray name = fixture.toLatin1();
            // Both fixtures run the same four cut-offs; only sessions dated before the cut-off go.
            // In the first-week row the cut-off is the day of the two class sessions, which stay,
            // so three are removed. A section emptied by the trim goes, but one that had no
            // sessions to begin with stays in every row.
            QTest::addRow("%s, nothing older", name.constData())
                << fixture << QDate(2026, 11, 1) << 0 << all;
            QTest::addRow("%s, first week", name.constData())
                << fixture << QDate(2026, 12, 7) << 3 << all;
            QTest::addRow("%s, empties two", name.constData())
                << fixture << QDate(2026, 12, 17) << 8
                << QStringList{QStringLiteral("Zo\u00eb Smith"), QStringLiteral("Bob")};
            QTest::addRow("%s, everything", name.constData())
                << fixture << QDate(2027, 1, 1) << 9 << QStringList{QStringLiteral("Bob")};
        }
    }
    void trim()
    {
        QFETCH(QString, fixture);
        QFETCH(QDate, before);
        QFETCH(int, removedSessions);
        QFETCH(QStringList, sections);
        const std::string original = text(logFixture(fixture));
        const LogTrim trim = trimLogBefore(original, before);
        QCOMPARE(trim.removedSessions, removedSessions);
        QVERIFY(keepsWholeLines(trim.text, original));
        // The text's first line, above any section heading, is kept in every row.
        QVERIFY(trim.text.rfind("Class 2B, autumn term", 0) == 0);

        const LogBook book = readLogBook(trim.text);
        QStringList headings;
        for (const LogSection& s : book.sections) {
            // Every remaining section must still have its heading.
            QVERIFY(s.headed);
            headings << QString::fromLatin1(s.name.c_str());
        }
        QCOMPARE(headings, sections);
        QStringList kept;
        // The expected survivors are those dated on or after the cut-off, in file order.
        for (const QString& s : kClassSessions) {
            if (QDate::fromString(s.section(QLatin1Char('|'), 1, 1), Qt::ISODate) >= before)
                kept << s;
        }
        QCOMPARE(describe(book.sessions), kept);
        QVERIFY(book.unread.empty());
        // The trimmed text under a fresh length prefix must inspect as sound.
        QVERIFY(inspectLogFile(view(record(QByteArray::fromStdString(trim.text)))).sound());

        // What went is a log of its own: the removed sessions under their own names.
        const LogBook removed = readLogBook(trim.removedText);
        QStringList gone;
        for (const QString& s : kClassSessions) {
            if (QDate::fromString(s.section(QLatin1Char('|'), 1, 1), Qt::ISODate) < before)
                gone << s;
        }
        QCOMPARE(describe(removed.sessions), gone);
        QVERIFY(removed.unread.empty() && removed.unheaded.empty());
        // Removed text placed before the kept text reads back as all nine sessions, so none is
        // lost or doubled.
        QVERIFY(readLogBook(trim.removedText + trim.text).sessions.size() == 9);
    }

    // An entry above the first section is listed without a name and trimmed like any other.
    void entryBeforeTheFirstSection()
    {
        const std::string text = "Class 2B\r\n"
                                 "9:00 am, 1 December 2026.  Session time: 3 minutes.\r\n"
                                 "   Tandle                                     3 mins  \r\n\r\n"
                                 "=====\r\nLog for Ann\r\n\r\n";
        const LogBook book = readLogBook(text);
        QCOMPARE(describe(book.sessions),
                 QStringList{QStringLiteral("|2026-12-01|09:00|3|Tandle")});
        // The entry is reported once as unheaded, at its date line, the second line of the text,
        // and is not counted in the first headed section.
        QCOMPARE(book.unheaded.size(), std::size_t(1));
        QCOMPARE(book.unheaded.front().line, 2);
        QCOMPARE(book.sections.front().sessionCount, 0);
        const LogTrim trim = trimLogBefore(text, QDate(2026, 12, 2));
        // Trimming drops the entry's two lines and the blank line after it, but keeps the leading
        // line and the section.
        QCOMPARE(trim.text, std::string("Class 2B\r\n=====\r\nLog for Ann\r\n\r\n"));
        // removedText is exactly those dropped lines: from byte 10, just after the 10-byte first
        // line "Class 2B\r\n", up to the heading.
        QCOMPARE(trim.removedText, text.substr(10, text.find("=====") - 10));
    }

    // Lines the reader cannot place keep their section, so nothing unread is lost.
    void trimKeepsWhatItCannotRead()
    {
        const std::string original = text(logFixture(QStringLiteral("LOG-broken.QO")));
        const LogTrim trim = trimLogBefore(original, QDate(2027, 1, 1));
        // A cut-off after every date removes all three readable sessions.
        QCOMPARE(trim.removedSessions, 3);
        QCOMPARE(trim.removedSections, 1); // the headless one
        // These are found by content, not by position, so lines may shift as long as each survives
        // somewhere in the text.
        QVERIFY(trim.text.find("Ann was away this week") != std::string::npos);
        QVERIFY(trim.text.find("31 February") != std::string::npos);
        QVERIFY(trim.text.find("Log for Eve") != std::string::npos);
    }
};

// Runs without a GUI application; the moc include is needed because the Q_OBJECT class is defined
// in this .cpp.
QTEST_GUILESS_MAIN(TestLogBook)
#include "tst_logbook.moc"
