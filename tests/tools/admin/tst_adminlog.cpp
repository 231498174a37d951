// tandle-admin's log commands, users import and command line, run as a teacher runs them.

#include "AdminRun.h"
#include "core/session/LogBook.h"
#include "core/session/PendingLog.h"
#include "core/session/ReadingRecord.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "fakes/DiskFull.h"
#include "fakes/FakeMessages.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace tandle;

namespace {

// Reads a fixture from the folder named by the TANDLE_TEST_DATA environment variable. qFatal ends
// the whole test run when the file cannot be opened, so a missing fixture cannot pass as an empty
// log.
QByteArray dataFile(const QString& path)
{
    QFile file(qEnvironmentVariable("TANDLE_TEST_DATA") + QLatin1Char('/') + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return file.readAll();
}

// Log fixtures live in the log subfolder and are returned with their two length bytes, which is
// why callers use mid(2) to reach the text.
QByteArray logFixture(const QString& name)
{
    return dataFile(QStringLiteral("log/") + name);
}

QByteArray fileBytes(const QDir& dir, const QString& name)
{
    QFile file(dir.filePath(name));
    // An absent or unreadable file gives an empty array, so comparing against an empty expectation
    // cannot tell a missing file from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    // True only when the file opened and every byte went out. WriteOnly truncates a file that is
    // already there.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray record(const QByteArray& text)
{
    // Builds a log record: a 16-bit little-endian byte count, low byte first, then the text. For
    // 300 bytes of text the prefix is 0x2C 0x01. The cast to quint16 keeps only the low 16 bits of
    // the size, so a text must stay at or below 65535 bytes for its count to be right.
    const auto length = quint16(text.size());
    return QByteArray(1, char(length & 0xFF)) + char(length >> 8) + text;
}

QStringList backups(const QDir& dir)
{
    // Backup copies of the log, sorted by name in plain character order, so the expected lists
    // below must be given in that order.
    return dir.entryList({QStringLiteral("LOG.QO.*.bak")}, QDir::Files, QDir::Name);
}

QString todaysBackup(int n = 1)
{
    // The name carries today's date in ISO form. The first copy of a day has no number, and the
    // nth gets "-n" before ".bak": n = 2 gives "LOG.QO.<date>-2.bak".
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    return n == 1 ? QStringLiteral("LOG.QO.%1.bak").arg(date)
                  : QStringLiteral("LOG.QO.%1-%2.bak").arg(date).arg(n);
}

// RFC 4180 as a spreadsheet reads it: quoted fields may hold commas, quotes and line ends.
QList<QStringList> readCsv(const QByteArray& bytes)
{
    // A leading U+FEFF, the byte order mark a file export writes, is dropped so that the first
    // header cell reads "Name".
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // A single pass with one flag. Inside quotes every character is data except a quote; outside
    // quotes a comma ends a field and CRLF ends a row.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Two quotes in a row inside a quoted field stand for one literal quote, and the index
            // skips the second. "O""Brien, Jo" reads as O"Brien, Jo, and the comma is kept because
            // quoted is still true when it comes.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                // A lone quote closes the quoted part. Characters after it, outside the quotes,
                // still join the same field.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                   text[i + 1] == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // A last row without a closing CRLF is still kept. After a closing CRLF both field and row are
    // empty, so no empty row is added.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

// The sessions of a log as "name|date|start|minutes", the way the tool is to list them.
QStringList sessionsOf(const QByteArray& logBytes)
{
    QStringList list;
    // Skips the two length bytes and parses the rest with readLogBook. The length value itself is
    // not checked here.
    const std::string text = logBytes.mid(2).toStdString();
    // Names are stored one byte per character, so fromLatin1 turns byte 0xEB into ë. The first arg
    // call fills %1 to %3, and the second fills %4 with the minutes.
    for (const LogSession& s : readLogBook(text).sessions)
        list << QStringLiteral("%1|%2|%3|%4")
                    .arg(QString::fromLatin1(s.name.c_str()), s.date.toString(Qt::ISODate),
                         s.start.toString(QStringLiteral("hh:mm")))
                    .arg(s.minutes);
    return list;
}

// The nine sessions of LOG-class.QO in the order the tool lists them: Ann at 0–3, Zoë Smith at 4–6
// and Class 2B at 7–8, each section by date. Totals used below: Ann 12+8+15+20 = 55, Zoë Smith
// 4+1+30 = 35, Class 2B 0+125 = 125, class 215 minutes in 9 sessions.
const QStringList kClassRows = {
    QStringLiteral("Ann|2026-11-30|09:00|12"),
    QStringLiteral("Ann|2026-12-02|09:05|8"),
    QStringLiteral("Ann|2026-12-09|14:30|15"),
    QStringLiteral("Ann|2026-12-16|10:00|20"),
    QStringLiteral("Zo\u00eb Smith|2026-12-01|23:58|4"),
    QStringLiteral("Zo\u00eb Smith|2026-12-10|08:45|1"),
    QStringLiteral("Zo\u00eb Smith|2026-12-18|12:00|30"),
    QStringLiteral("Class 2B|2026-12-07|13:15|0"),
    QStringLiteral("Class 2B|2026-12-07|13:20|125"),
};

// Every row of a report page's table, its cells joined by "|", and all the page's words.
struct ReportPage
{
    // One entry per tr in document order, header rows included, with the cell texts joined by "|".
    QStringList rows;
    // All character data of the page run together, including whitespace between tags, so checks on
    // it use contains rather than equality.
    QString words;
    // The reader's message when the page is not well-formed XML; empty when the page parsed to the
    // end.
    QString error;
};
ReportPage readReport(const QByteArray& page)
{
    ReportPage read;
    QXmlStreamReader xml(page);
    QStringList cells;
    QString cell;
    // Counts open td and th elements, so text in tags nested inside a cell, such as bold, still
    // joins that cell.
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() &&
            (xml.name() == QLatin1String("td") || xml.name() == QLatin1String("th"))) {
            ++depth;
            // Clearing at each cell start keeps text that lies between cells out of the next cell.
            cell.clear();
        } else if (xml.isEndElement() &&
                   (xml.name() == QLatin1String("td") || xml.name() == QLatin1String("th"))) {
            --depth;
            cells << cell;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("tr")) {
            // A row is recorded only at its closing tr, so cells that come before any tr closes
            // would join the next row.
            read.rows << cells.join(QLatin1Char('|'));
            cells.clear();
        } else if (xml.isCharacters()) {
            read.words += xml.text();
            if (depth > 0)
                cell += xml.text();
        }
    }
    // On a parse error atEnd turns true, so the loop stops and rows hold only what came before the
    // fault.
    if (xml.hasError())
        read.error = xml.errorString();
    return read;
}

QStringList archives(const QDir& dir)
{
    // Archive files the archive action leaves beside the log, sorted by name.
    return dir.entryList({QStringLiteral("LOG.QO.*.archive")}, QDir::Files, QDir::Name);
}

// What a teacher sees of the term: the table, the spreadsheet and the report's rows.
struct TermView
{
    // Standard output of "log show".
    QByteArray table;
    // Output of "log export --csv -", which goes to standard output and so carries no byte order
    // mark.
    QByteArray csv;
    // Table rows of the report page; left empty when the page could not be opened.
    QStringList reportRows;
};
TermView viewTerm(const QDir& dir)
{
    TermView view;
    // Runs the three read-only views one after another on the same folder. Comparing two TermViews
    // checks that an action changed nothing a teacher can see.
    view.table = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("show")}).out;
    view.csv = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("export"),
                                  QStringLiteral("--csv"), QStringLiteral("-")})
                   .out;
    admin(dir.path(), {QStringLiteral("log"), QStringLiteral("report"), QStringLiteral("--html"),
                       dir.filePath(QStringLiteral("term.html"))});
    // The report goes to term.html in the same folder and is overwritten on each call. Its name
    // matches neither the backup pattern nor the archive pattern, so it does not alter those
    // counts.
    QFile page(dir.filePath(QStringLiteral("term.html")));
    if (page.open(QIODevice::ReadOnly))
        view.reportRows = readReport(page.readAll()).rows;
    return view;
}

QByteArray usersFile(const std::vector<std::string>& names)
{
    // Names are given as single-byte strings, such as "Zo\xeb Smith", and encodeUserNames turns
    // them into the contents of a USERS.QO file.
    return QByteArray::fromStdString(encodeUserNames(names));
}

// A log beyond the record's limit: the near-full class with one more child's long section.
QByteArray overfullLog()
{
    QByteArray text =
        logFixture(QStringLiteral("LOG-near-full.QO")).mid(2) + "=====\r\nLog for Late\r\n\r\n";
    // Adds two-line sessions dated 2 March 2026 until the text passes 32800 bytes, beyond the
    // 32767 the show row is named for. Every added session falls after 2026-01-19, so a trim
    // before that date keeps Late's section.
    while (text.size() <= 32800)
        text += "9:00 am, 2 March 2026.  Session time: 5 minutes.\r\n"
                "   Tandle                                     5 mins  \r\n\r\n";
    // The record's 16-bit count still holds this size, since quint16 reaches 65535.
    return record(text);
}

} // namespace

// Each test builds its own folder in a QTemporaryDir, so no files pass between tests. Most tests
// run the tool through admin and read its exit code and both outputs; the tests of overlapping
// runs start TANDLE_ADMIN with QProcess instead. Exit codes as the tests expect them: 0 done, 2 a
// refused command line, 3 a damaged log or work that could not be done.
class TestAdminLog : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        // The whole command line after the program name.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        // Only has to appear somewhere in standard output; an empty value matches any output.
        QTest::addColumn<QByteArray>("out");
        // clang-format off
        QTest::newRow("version")        << QStringList{QStringLiteral("--version")} << 0 << QByteArray("tandle-admin 3.10.0\n");
        // The general help must show the report form, and the log help must show trim's form.
        QTest::newRow("help")           << QStringList{QStringLiteral("--help")} << 0 << QByteArray("log report --html FILE");
        QTest::newRow("command help")   << QStringList{QStringLiteral("log"), QStringLiteral("--help")} << 0 << QByteArray("log trim --before DATE");
        QTest::newRow("no action")      << QStringList{QStringLiteral("log")} << 2 << QByteArray();
        QTest::newRow("unknown action") << QStringList{QStringLiteral("log"), QStringLiteral("print")} << 2 << QByteArray();
        // --before belongs to trim and archive, so show must refuse it rather than ignore it.
        QTest::newRow("option of another action") << QStringList{QStringLiteral("log"), QStringLiteral("show"), QStringLiteral("--before"), QStringLiteral("2026-12-01")} << 2 << QByteArray();
        // Dates must be real calendar dates: month 13 and 30 February are usage errors with code
        // 2, not empty results.
        QTest::newRow("no such month")  << QStringList{QStringLiteral("log"), QStringLiteral("show"), QStringLiteral("--since"), QStringLiteral("2026-13-01")} << 2 << QByteArray();
        QTest::newRow("no such day")    << QStringList{QStringLiteral("log"), QStringLiteral("trim"), QStringLiteral("--before"), QStringLiteral("2026-02-30")} << 2 << QByteArray();
        // Only ISO dates are accepted, so 1/12/2026 is refused whichever way it might be read.
        QTest::newRow("not ISO")        << QStringList{QStringLiteral("log"), QStringLiteral("show"), QStringLiteral("--until"), QStringLiteral("1/12/2026")} << 2 << QByteArray();
        // A range whose end comes before its start is refused instead of showing nothing.
        QTest::newRow("until before since") << QStringList{QStringLiteral("log"), QStringLiteral("show"), QStringLiteral("--since"), QStringLiteral("2026-12-02"), QStringLiteral("--until"), QStringLiteral("2026-12-01")} << 2 << QByteArray();
        QTest::newRow("trim without date") << QStringList{QStringLiteral("log"), QStringLiteral("trim")} << 2 << QByteArray();
        QTest::newRow("export without file") << QStringList{QStringLiteral("log"), QStringLiteral("export")} << 2 << QByteArray();
        // clang-format on
    }
    // A refusal changes nothing and says why.
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QByteArray, out);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        writeBytes(dir, QStringLiteral("LOG.QO"), logFixture(QStringLiteral("LOG-class.QO")));
        const Run run = admin(dir.path(), args);
        QCOMPARE(run.code, code);
        QVERIFY(run.out.contains(out));
        if (code != 0)
            QVERIFY(!run.err.isEmpty());
        // Help and version rows are held to the same check: the fixture's bytes stay and no backup
        // appears.
        QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")),
                 logFixture(QStringLiteral("LOG-class.QO")));
        QVERIFY(backups(dir).isEmpty());
    }

    void show_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QStringList>("args");
        // Code 3 means the log is damaged, yet the sessions that could be read are still listed.
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("rows"); // name, date, start and minutes of each row
        // A substring of standard error; an empty value accepts any error text.
        QTest::addColumn<QByteArray>("warning");
        const QByteArray classLog = logFixture(QStringLiteral("LOG-class.QO"));
        const QString user = QStringLiteral("--user");
        // clang-format off
        QTest::newRow("all")           << classLog << QStringList{} << 0 << kClassRows << QByteArray();
        QTest::newRow("lone LF")       << logFixture(QStringLiteral("LOG-lone-lf.QO")) << QStringList{} << 0 << kClassRows << QByteArray();
        // mid(4, 3) is the three Zoë Smith rows.
        QTest::newRow("one child")     << classLog << QStringList{user, QStringLiteral("Zoë Smith")} << 0 << kClassRows.mid(4, 3) << QByteArray();
        // Rows come in log order, Ann before Class 2B, though the options name Class 2B first.
        QTest::newRow("two children")  << classLog << QStringList{user, QStringLiteral("Class 2B"), user, QStringLiteral("Ann")} << 0 << (kClassRows.mid(0, 4) + kClassRows.mid(7)) << QByteArray();
        // A name matches only in full: "Anne" finds nothing although "Ann" exists. The code stays
        // 0 and the warning goes to standard error.
        QTest::newRow("no such child") << classLog << QStringList{user, QStringLiteral("Anne")} << 0 << QStringList{} << QByteArray("no section for \"Anne\"");
        // Both bounds are inclusive. The week of 7 to 13 December picks Ann's 9th (row 2), Zoë
        // Smith's 10th (row 5) and both Class 2B sessions on the 7th (rows 7 and 8).
        QTest::newRow("a week")        << classLog << QStringList{QStringLiteral("--since"), QStringLiteral("2026-12-07"), QStringLiteral("--until"), QStringLiteral("2026-12-13")} << 0 << QStringList{kClassRows[2], kClassRows[5], kClassRows[7], kClassRows[8]} << QByteArray();
        // The midnight session is dated by its start.
        QTest::newRow("across midnight") << classLog << QStringList{QStringLiteral("--since"), QStringLiteral("2026-12-01"), QStringLiteral("--until"), QStringLiteral("2026-12-01")} << 0 << QStringList{kClassRows[4]} << QByteArray();
        // A wrong length still shows all nine sessions. The code 3 and the hint to run log repair
        // tell the teacher the file needs mending.
        QTest::newRow("length too long") << logFixture(QStringLiteral("LOG-bad-length.QO")) << QStringList{} << 3 << kClassRows << QByteArray("log repair");
        QTest::newRow("text after the length") << logFixture(QStringLiteral("LOG-short-length.QO")) << QStringList{user, QStringLiteral("Dee")} << 3 << QStringList{QStringLiteral("Dee|2026-12-03|11:00|5")} << QByteArray("log repair");
        // Unreadable lines are skipped and named by number and reason, and the sessions around
        // them still count.
        QTest::newRow("unreadable lines") << logFixture(QStringLiteral("LOG-broken.QO")) << QStringList{user, QStringLiteral("Eve")} << 3 << QStringList{QStringLiteral("Eve|2026-12-04|09:00|7")} << QByteArray("line 17 not read (no such date)");
        // Two zero bytes are a valid empty log: code 0 and a summary of "0 sessions,".
        QTest::newRow("empty log")     << QByteArray(2, '\0') << QStringList{} << 0 << QStringList{} << QByteArray();
        // A file with no length bytes at all is damaged, unlike the two-zero-byte empty log.
        QTest::newRow("empty file")    << QByteArray() << QStringList{} << 3 << QStringList{} << QByteArray("log repair");
        // Past the limit the readable sessions are still shown, here those named exactly "Zoë".
        // The hint is trim, since repair cannot mend such a log.
        QTest::newRow("beyond 32767")  << overfullLog() << QStringList{user, QStringLiteral("Zoë")} << 3 << sessionsOf(logFixture(QStringLiteral("LOG-near-full.QO"))).filter(QRegularExpression(QStringLiteral("^Zo\u00eb\\|"))) << QByteArray("log trim");
        // clang-format on
    }
    // Reading never changes the log, whatever state it is in.
    void show()
    {
        QFETCH(QByteArray, log);
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, warning);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        writeBytes(dir, QStringLiteral("LOG.QO"), log);
        const Run run =
            admin(dir.path(), QStringList{QStringLiteral("log"), QStringLiteral("show")} + args);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(warning), run.err.constData());

        QStringList shown;
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        // A session line is a name ending in a non-space, an ISO date, an hh:mm start, the minutes
        // and an optional program column. The greedy name group backs off only to the date, so
        // names with spaces such as "Zoë Smith" are kept whole. Headings and the summary do not
        // match and are ignored.
        static const QRegularExpression row(QStringLiteral(
            R"(^(.*\S)\s+(\d{4}-\d\d-\d\d)\s+(\d\d:\d\d)\s+(\d+)(?:\s+Tandle)?\s*$)"));
        for (const QString& line : lines) {
            const auto m = row.match(line);
            if (m.hasMatch())
                shown << QStringList{m.captured(1), m.captured(2), m.captured(3), m.captured(4)}
                             .join(QLatin1Char('|'));
        }
        QCOMPARE(shown, rows);
        // The summary gives the count with the right plural: one row gives "1 session," and an
        // empty result "0 sessions,".
        QVERIFY(run.out.contains(QByteArray::number(rows.size()) +
                                 (rows.size() == 1 ? " session," : " sessions,")));
        QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), log);
        QVERIFY(backups(dir).isEmpty());
    }

    void exportCsv_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("rows");
        // The expected rows come from readLogBook through sessionsOf, so the export must agree
        // with the library's own reading of the fixture.
        const QByteArray nearFull = logFixture(QStringLiteral("LOG-near-full.QO"));
        // A name holding both a quote and a comma, so the CSV must quote the field and double the
        // quote.
        const QByteArray awkward =
            record("=====\r\nLog for O\"Brien, Jo\r\n\r\n"
                   "9:00 am, 1 December 2026.  Session time: 3 minutes.\r\n"
                   "   Tandle                                     3 mins  \r\n\r\n");
        // clang-format off
        QTest::newRow("to a file")      << logFixture(QStringLiteral("LOG-class.QO")) << "class.csv" << kClassRows;
        QTest::newRow("to standard output") << logFixture(QStringLiteral("LOG-lone-lf.QO")) << "-" << kClassRows;
        QTest::newRow("near the limit") << nearFull << "term.csv" << sessionsOf(nearFull);
        QTest::newRow("quote and comma") << awkward << "-" << QStringList{QStringLiteral("O\"Brien, Jo|2026-12-01|09:00|3")};
        // A spreadsheet would run these as formulas; the apostrophe makes them text.
        QByteArray formulas;
        // Only a leading =, +, - or @ marks a formula. "=1,2" also needs quoting for its comma,
        // and "A=B" stays as it is. All six sections share one record, so their rows come in this
        // order.
        for (const char* name : {"=SUM(A1)", "+1", "-Jo", "@Jo", "=1,2", "A=B"})
            formulas += QByteArray("=====\r\nLog for ") + name + "\r\n\r\n"
                        "9:00 am, 1 December 2026.  Session time: 3 minutes.\r\n"
                        "   Tandle                                     3 mins  \r\n\r\n";
        QTest::newRow("formula-like names") << record(formulas) << "f.csv"
            << QStringList{QStringLiteral("'=SUM(A1)|2026-12-01|09:00|3"), QStringLiteral("'+1|2026-12-01|09:00|3"),
                           QStringLiteral("'-Jo|2026-12-01|09:00|3"), QStringLiteral("'@Jo|2026-12-01|09:00|3"),
                           QStringLiteral("'=1,2|2026-12-01|09:00|3"), QStringLiteral("A=B|2026-12-01|09:00|3")};
        // clang-format on
    }
    void exportCsv()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, target);
        QFETCH(QStringList, rows);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        writeBytes(dir, QStringLiteral("LOG.QO"), log);
        // "-" is passed through as standard output; any other target is placed inside the
        // temporary folder.
        const QString path = target == QLatin1String("-") ? target : dir.filePath(target);
        const Run run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("export"),
                                           QStringLiteral("--csv"), path});
        QCOMPARE(run.code, 0);
        const QByteArray csv = target == QLatin1String("-") ? run.out : fileBytes(dir, target);
        // A file starts with the byte order mark that tells a spreadsheet it is UTF-8.
        QCOMPARE(csv.startsWith("\xEF\xBB\xBF"), target != QLatin1String("-"));
        // Lines end in CRLF, the only row end readCsv accepts, and the last row is ended too.
        QVERIFY(csv.endsWith("\r\n"));
        const QList<QStringList> table = readCsv(csv);
        // The header names five columns. The fifth, Program, must read Tandle on every session
        // row.
        QCOMPARE(table.front(), (QStringList{QStringLiteral("Name"), QStringLiteral("Date"),
                                             QStringLiteral("Start"), QStringLiteral("Minutes"),
                                             QStringLiteral("Program")}));
        QStringList read;
        for (const QStringList& row : table.mid(1)) {
            QCOMPARE(row.size(), 5);
            QCOMPARE(row[4], QStringLiteral("Tandle"));
            read << row.mid(0, 4).join(QLatin1Char('|'));
        }
        // Rows keep the log's order, and any apostrophe prefix is part of the cell text.
        QCOMPARE(read, rows);
        QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), log);
    }

    void exportRefuses_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("code");
        // A missing parent folder fails when the file is written, with 3. A folder as the target,
        // or the log itself, is refused as a usage error with 2.
        QTest::newRow("folder that is not there") << "missing/class.csv" << 3;
        QTest::newRow("a folder") << "." << 2;
        QTest::newRow("the log itself") << "LOG.QO" << 2;
    }
    void exportRefuses()
    {
        QFETCH(QString, target);
        QFETCH(int, code);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        const QByteArray log = logFixture(QStringLiteral("LOG-class.QO"));
        writeBytes(dir, QStringLiteral("LOG.QO"), log);
        // Export and report share the target checks: both must refuse the same targets with the
        // same code.
        for (const QString& kind : {QStringLiteral("export"), QStringLiteral("report")}) {
            const Run run =
                admin(dir.path(), {QStringLiteral("log"), kind,
                                   kind == QLatin1String("export") ? QStringLiteral("--csv")
                                                                   : QStringLiteral("--html"),
                                   dir.filePath(target)});
            QCOMPARE(run.code, code);
            QVERIFY(!run.err.isEmpty());
            QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), log);
        }
        // After both refusals the folder holds only LOG.QO: no partial output file and no backup.
        QCOMPARE(dir.entryList(QDir::Files), QStringList{QStringLiteral("LOG.QO")});
    }

    void report_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QStringList>("args");
        // Each entry must match either a table row cut to its first and last cells or a substring
        // of the page's words.
        QTest::addColumn<QStringList>("texts"); // cells and sentences the page must show
        // Words that must not appear anywhere on the page.
        QTest::addColumn<QStringList>("absent");
        const QByteArray classLog = logFixture(QStringLiteral("LOG-class.QO"));
        // clang-format off
        QTest::newRow("class") << classLog << QStringList{}
            << QStringList{QStringLiteral("Ann|4 / 55"), QStringLiteral("Zo\u00eb Smith|3 / 35"), QStringLiteral("Class 2B|2 / 125"),
                           QStringLiteral("Class total|9 / 215"), QStringLiteral("Monday 30 November 2026"), QStringLiteral("Friday 18 December 2026"),
                           QStringLiteral("3 weeks")}
            << QStringList{QStringLiteral("Bob")};
        // From 7 to 20 December: Ann 15+20 = 35, Zoë Smith 1+30 = 31, Class 2B 0+125 = 125, class
        // 6 / 191. No column for the week of 30 November may appear.
        QTest::newRow("lone LF, a fortnight") << logFixture(QStringLiteral("LOG-lone-lf.QO"))
            << QStringList{QStringLiteral("--since"), QStringLiteral("2026-12-07"), QStringLiteral("--until"), QStringLiteral("2026-12-20")}
            << QStringList{QStringLiteral("Ann|2 / 35"), QStringLiteral("Zo\u00eb Smith|2 / 31"), QStringLiteral("Class 2B|2 / 125"),
                           QStringLiteral("Class total|6 / 191"), QStringLiteral("Monday 7 December 2026"), QStringLiteral("Sunday 20 December 2026"),
                           QStringLiteral("2 weeks")}
            << QStringList{QStringLiteral("30 Nov")};
        // The name holds <, &, a double quote and a single quote. The page parses only if they are
        // escaped, and readReport gives back the raw name. The section has a session line but no
        // program line, and it still counts as 1 / 3.
        QTest::newRow("names to escape") << record("=====\r\nLog for <b>&Co\"'\r\n\r\n"
                                                   "9:00 am, 1 December 2026.  Session time: 3 minutes.\r\n")
            << QStringList{} << QStringList{QStringLiteral("<b>&Co\"'|1 / 3"), QStringLiteral("Class total|1 / 3")} << QStringList{};
        // A full term of 30 children with 285 sessions and 4288 minutes in all.
        QTest::newRow("a term near the limit") << logFixture(QStringLiteral("LOG-near-full.QO")) << QStringList{}
            << QStringList{QStringLiteral("Chlo\u00e9|9 / 119"), QStringLiteral("Cara O'Neill|9 / 114"), QStringLiteral("Class total|285 / 4288"), QStringLiteral("30 children")}
            << QStringList{};
        // clang-format on
    }
    // The page parses as XML; the table's rows give each child's and the class's totals.
    void report()
    {
        QFETCH(QByteArray, log);
        QFETCH(QStringList, args);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        writeBytes(dir, QStringLiteral("LOG.QO"), log);
        const Run run =
            admin(dir.path(),
                  QStringList{QStringLiteral("log"), QStringLiteral("report"),
                              QStringLiteral("--html"), dir.filePath(QStringLiteral("r.html"))} +
                      args);
        QCOMPARE(run.code, 0);
        const QByteArray page = fileBytes(dir, QStringLiteral("r.html"));
        // The page carries no script.
        QVERIFY(!page.contains("<script"));
        // Fails only when the page holds both http: and src=.
        QVERIFY(!page.contains("http:") || !page.contains("src="));
        // The page must contain an SVG element.
        QVERIFY(page.contains("<svg"));

        // Every table row as "first cell|last cell", and all the words of the page.
        const ReportPage read = readReport(page);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QStringList rows;
        // For instance, a class row holding Ann, three week cells and a total becomes "Ann|4 /
        // 55", and the header becomes "Child|Total".
        for (const QString& row : read.rows) {
            const QStringList cells = row.split(QLatin1Char('|'));
            rows << cells.front() + QLatin1Char('|') + cells.back();
        }
        const QString& words = read.words;
        for (const QString& text : texts)
            QVERIFY2(rows.contains(text) || words.contains(text), qPrintable(text));
        for (const QString& text : absent)
            QVERIFY2(!words.contains(text), qPrintable(text));
    }

    // A child on the list who read nothing is shown with 0, and so is every week without
    // sessions; "Teacher" is no child.
    void everyChildOnTheList()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        writeBytes(dir, QStringLiteral("LOG.QO"), logFixture(QStringLiteral("LOG-class.QO")));
        // The list holds Ben and Cy, who have no sessions, and Teacher. Class 2B is not on the
        // list but has sessions.
        writeBytes(dir, QStringLiteral("USERS.QO"),
                   usersFile({"Ann", "Ben", "Teacher", "Zo\xeb Smith", "Cy"}));

        Run run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("show")});
        QCOMPARE(run.code, 0);
        // The newline before each name checks that Ben and Cy each begin a line of their own.
        QVERIFY2(run.out.contains("\nBen ") && run.out.contains("\nCy "), run.out.constData());
        QVERIFY(!run.out.contains("Teacher"));
        // Five children: Ann, Zoë Smith and Class 2B with sessions, plus Ben and Cy with none. 215
        // minutes is shown as 3 h 35 min.
        QVERIFY2(run.out.contains("9 sessions, 215 minutes (3 h 35 min), 5 children (2 with no "
                                  "sessions)"),
                 run.out.constData());

        run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("export"),
                                 QStringLiteral("--csv"), QStringLiteral("-")});
        QCOMPARE(run.code, 0);
        const QList<QStringList> csv = readCsv(run.out);
        // One header, nine sessions, and one row for each listed child without sessions.
        QCOMPARE(csv.size(), 1 + 9 + 2);
        // A child without sessions gets 0 minutes and an empty date, start and program. These rows
        // follow all session rows, in list order.
        QCOMPARE(csv[10], (QStringList{QStringLiteral("Ben"), {}, {}, QStringLiteral("0"), {}}));
        QCOMPARE(csv[11], (QStringList{QStringLiteral("Cy"), {}, {}, QStringLiteral("0"), {}}));

        // Only the children asked for; one of them read nothing in the period.
        run = admin(dir.path(),
                    {QStringLiteral("log"), QStringLiteral("report"), QStringLiteral("--html"),
                     dir.filePath(QStringLiteral("r.html")), QStringLiteral("--user"),
                     QStringLiteral("Ben"), QStringLiteral("--user"), QStringLiteral("Class 2B"),
                     QStringLiteral("--since"), QStringLiteral("2026-11-30")});
        QCOMPARE(run.code, 0);
        ReportPage page = readReport(fileBytes(dir, QStringLiteral("r.html")));
        // Only two week columns appear, ending with the week of Class 2B's 7 December sessions,
        // although other children read later. Ben shows 0 / 0 in every cell, and the class total
        // sums only the chosen children.
        QCOMPARE(page.rows, (QStringList{QStringLiteral("Child|30 Nov|7 Dec|Total"),
                                         QStringLiteral("Ben|0 / 0|0 / 0|0 / 0"),
                                         QStringLiteral("Class 2B|0 / 0|2 / 125|2 / 125"),
                                         QStringLiteral("Class total|0 / 0|2 / 125|2 / 125")}));

        run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("report"),
                                 QStringLiteral("--html"), dir.filePath(QStringLiteral("r.html"))});
        QCOMPARE(run.code, 0);
        page = readReport(fileBytes(dir, QStringLiteral("r.html")));
        // Without filters the report has three weeks, so a child without sessions shows three week
        // cells and a total, all 0 / 0.
        QVERIFY(page.rows.contains(QStringLiteral("Cy|0 / 0|0 / 0|0 / 0|0 / 0")));
        // Zoë Smith's weeks: 4 minutes on 1 December, 1 on the 10th and 30 on the 18th, for a
        // total of 3 / 35.
        QVERIFY(page.rows.contains(QStringLiteral("Zo\u00eb Smith|1 / 4|1 / 1|1 / 30|3 / 35")));
        QVERIFY(!page.words.contains(QStringLiteral("Teacher")));
        // The five children are Ann, Zoë Smith, Class 2B, Ben and Cy; Teacher is not counted.
        QVERIFY(page.words.contains(QStringLiteral("5 children")));
    }

    // trim keeps a copy, drops the old entries and the sections they empty, and no more.
    void trim()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        const QByteArray original = logFixture(QStringLiteral("LOG-lone-lf.QO"));
        writeBytes(dir, QStringLiteral("LOG.QO"), original);
        // Trimming before 7 December keeps Ann's 9 and 16 December sessions and rows 5 to 8. The
        // Class 2B sessions on the 7th stay, so the date itself is not trimmed.
        Run run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("trim"),
                                     QStringLiteral("--before"), QStringLiteral("2026-12-07")});
        QCOMPARE(run.code, 0);
        QCOMPARE(backups(dir), QStringList{todaysBackup()});
        // The first copy of the day holds the log exactly as it was before the trim.
        QCOMPARE(fileBytes(dir, todaysBackup()), original);
        const QByteArray first = fileBytes(dir, QStringLiteral("LOG.QO"));
        QCOMPARE(sessionsOf(first), kClassRows.mid(2, 2) + kClassRows.mid(5));
        // The rewritten length bytes must equal the new text's size.
        QCOMPARE(readLe16(first), first.size() - 2);
        // Every section that still has sessions keeps its heading. Bob's section has no session
        // among these rows, and it stays too, because the trim did not empty it.
        for (const char* heading :
             {"Log for Ann", "Log for Zo\xeb Smith", "Log for Class 2B", "Log for Bob"})
            QVERIFY2(first.contains(heading), heading);

        // A second trim the same day keeps the first copy.
        run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("trim"),
                                 QStringLiteral("--before"), QStringLiteral("2026-12-17")});
        QCOMPARE(run.code, 0);
        // The second copy gets "-2" and holds the first trim's result. It sorts before the
        // unnumbered copy because '-' comes before '.'.
        QCOMPARE(backups(dir), (QStringList{todaysBackup(2), todaysBackup()}));
        QCOMPARE(fileBytes(dir, todaysBackup()), original);
        QCOMPARE(fileBytes(dir, todaysBackup(2)), first);
        const QByteArray second = fileBytes(dir, QStringLiteral("LOG.QO"));
        QCOMPARE(sessionsOf(second), kClassRows.mid(6, 1));
        QVERIFY(!second.contains("Log for Ann") && !second.contains("Log for Class 2B"));
        // The text before the first section, here beginning "Class 2B, autumn term", survives
        // although the Class 2B section was dropped.
        QVERIFY(second.mid(2).startsWith("Class 2B, autumn term"));

        // Nothing older: nothing changes, no copy.
        run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("trim"),
                                 QStringLiteral("--before"), QStringLiteral("2026-01-01")});
        QCOMPARE(run.code, 0);
        QCOMPARE(backups(dir).size(), 2);
        QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), second);
    }

    // Archived twice, the term reads as before: the same sessions, children and totals.
    void archiveKeepsTheTerm()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        const QByteArray original = logFixture(QStringLiteral("LOG-class.QO"));
        writeBytes(dir, QStringLiteral("LOG.QO"), original);
        writeBytes(dir, QStringLiteral("USERS.QO"),
                   usersFile({"Ann", "Ben", "Zo\xeb Smith", "Class 2B"}));
        const TermView before = viewTerm(dir);
        QVERIFY(before.table.contains("9 sessions, 215 minutes"));
        QCOMPARE(before.reportRows.size(), 1 + 4 + 1);

        // The first archive moves Ann's 30 November and 2 December sessions and Zoë Smith's of 1
        // December: 3 in all.
        Run run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("archive"),
                                     QStringLiteral("--before"), QStringLiteral("2026-12-07")});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains("archived 3 sessions before 2026-12-07"), run.out.constData());
        // The second archive moves the sessions of 7 to 13 December, leaving only Ann's 16th and
        // Zoë Smith's 18th in the log.
        run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("archive"),
                                 QStringLiteral("--before"), QStringLiteral("2026-12-14")});
        QCOMPARE(run.code, 0);
        QCOMPARE(archives(dir).size(), 2);
        // Each archive made one backup; the unnumbered one holds the log as the test wrote it.
        QCOMPARE(backups(dir).size(), 2);
        QCOMPARE(fileBytes(dir, todaysBackup()), original);
        QCOMPARE(sessionsOf(fileBytes(dir, QStringLiteral("LOG.QO"))),
                 (QStringList{kClassRows[3], kClassRows[6]}));
        // A log shortened by archiving still passes check.
        QCOMPARE(admin(dir.path(), {QStringLiteral("log"), QStringLiteral("check")}).code, 0);

        const TermView after = viewTerm(dir);
        // show, export and report must give byte for byte and row for row what they gave before
        // any archive, so they count archived sessions as well as those still in the log.
        QCOMPARE(after.table, before.table);
        QCOMPARE(after.csv, before.csv);
        QCOMPARE(after.reportRows, before.reportRows);

        // Nothing older left: nothing changes.
        run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("archive"),
                                 QStringLiteral("--before"), QStringLiteral("2026-12-14")});
        QCOMPARE(run.code, 0);
        // A third archive with the same date finds nothing and makes neither an archive nor a
        // backup.
        QVERIFY(run.out.contains("no sessions before"));
        QCOMPARE(archives(dir).size(), 2);
        QCOMPARE(backups(dir).size(), 2);
    }

    // Sessions that end while archives run are all kept, each once: in an archive or the log.
    void archiveKeepsSessionsThatCameIn()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        writeBytes(dir, QStringLiteral("LOG.QO"), logFixture(QStringLiteral("LOG-class.QO")));
        // Starts as the class log's nine rows and gains one row for each session written below.
        QStringList expected = kClassRows;
        FakeMessages messages;
        int minute = 0;
        // Each of the six rounds starts an archive of everything before 2027 in the background
        // and, while it runs, logs five two-minute sessions for Kit.
        for (int round = 0; round < 6; ++round) {
            QProcess archive;
            archive.start(QStringLiteral(TANDLE_ADMIN),
                          {QStringLiteral("--dir"), dir.path(), QStringLiteral("log"),
                           QStringLiteral("archive"), QStringLiteral("--before"),
                           QStringLiteral("2027-01-01")});
            for (int i = 0; i < 5; ++i, ++minute) {
                // Minutes 0 to 29 give start times 9:00 to 9:29. A minute under 10 gets a leading
                // zero, so 7 gives "9:07 am", expected as 09:07.
                const std::string entry =
                    "9:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) +
                    " am, 3 December 2026.  Session time: 2 minutes.\r\n"
                    "   Tandle                                     2 mins  \r\n";
                LogWrite written = LogWrite::Failed;
                // Each session is tried up to ten times and must be written in the end. Tries that
                // fail add no row to expected.
                for (int attempt = 0; attempt < 10 && written != LogWrite::Written; ++attempt)
                    written = WriteTrackingLog(dir.path().toStdString(), entry, "Kit", messages);
                QCOMPARE(written, LogWrite::Written);
                expected << QStringLiteral("Kit|2026-12-03|09:%1|2")
                                .arg(minute, 2, 10, QLatin1Char('0'));
            }
            // An archive that met a new session gives up and leaves everything as it was.
            QVERIFY(archive.waitForFinished(60000));
            // Each archive either finished with 0 or gave up with 3, and a 3 must come with the
            // message naming the change.
            QVERIFY(archive.exitCode() == 0 || archive.exitCode() == 3);
            if (archive.exitCode() == 3)
                QVERIFY(archive.readAllStandardError().contains("changed while this command ran"));
            // In rounds 1, 3 and 5 a further archive runs with no writer beside it and must
            // succeed, so archives of the new sessions build up.
            if (round % 2 == 1)
                QCOMPARE(
                    admin(dir.path(), {QStringLiteral("log"), QStringLiteral("archive"),
                                       QStringLiteral("--before"), QStringLiteral("2027-01-01")})
                        .code,
                    0);
        }
        QVERIFY(!archives(dir).isEmpty());
        // Export lists archived and current sessions together. Sorting both lists makes the check
        // about content, not order: the 9 class sessions and Kit's 30, each exactly once.
        const Run run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("export"),
                                           QStringLiteral("--csv"), QStringLiteral("-")});
        QCOMPARE(run.code, 0);
        QStringList read;
        for (const QStringList& row : readCsv(run.out).mid(1))
            read << row.mid(0, 4).join(QLatin1Char('|'));
        read.sort();
        expected.sort();
        QCOMPARE(read, expected);
    }

    // A disk too full for the copy or for the archive: the log and the archives stay as they
    // were.
    void archiveOnAFullDisk_data()
    {
        // false gives a limit of zero bytes, so not even the backup fits. true allows exactly the
        // log's size, enough for the copy but not for the archive.
        QTest::addColumn<bool>("roomForTheCopy");
        QTest::newRow("no room for the copy") << false;
        QTest::newRow("no room for the archive") << true;
    }
    void archiveOnAFullDisk()
    {
        QFETCH(bool, roomForTheCopy);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        writeBytes(dir, QStringLiteral("LOG.QO"), logFixture(QStringLiteral("LOG-class.QO")));
        // A first archive, made while there is room, gives an archive and a backup whose bytes are
        // checked afterwards.
        QCOMPARE(admin(dir.path(), {QStringLiteral("log"), QStringLiteral("archive"),
                                    QStringLiteral("--before"), QStringLiteral("2026-12-07")})
                     .code,
                 0);
        const QStringList archived = archives(dir);
        const QByteArray firstArchive = fileBytes(dir, archived.front());
        const QByteArray log = fileBytes(dir, QStringLiteral("LOG.QO"));
        const QStringList files = dir.entryList(QDir::Files);

        Run run;
        {
            // The copy is the log's size; the archive, with its first line, is larger.
            const DiskFull full(roomForTheCopy ? rlim_t(log.size()) : 0);
            run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("archive"),
                                     QStringLiteral("--before"), QStringLiteral("2027-01-01")});
        }
        // Both cases fail with 3, and the error says the log is unchanged.
        QCOMPARE(run.code, 3);
        QVERIFY2(run.err.contains("LOG.QO is unchanged"), run.err.constData());
        QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), log);
        QCOMPARE(archives(dir), archived);
        QCOMPARE(fileBytes(dir, archived.front()), firstArchive);
        // When the copy fit, it stays as one more file; with no room, nothing new is left.
        QCOMPARE(dir.entryList(QDir::Files).size(), files.size() + (roomForTheCopy ? 1 : 0));
    }

    // The reading record switched on, two children's sessions: the words each asked for and
    // the first tries of each week, in "log words" and in the report.
    void readingRecordInWordsAndReport()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        writeBytes(dir, QStringLiteral("LOG.QO"), logFixture(QStringLiteral("LOG-class.QO")));
        // With the reading record off, log words fails with 3.
        QCOMPARE(admin(dir.path(), {QStringLiteral("log"), QStringLiteral("words")}).code, 3);
        Run run = admin(dir.path(), {QStringLiteral("set"), QStringLiteral("--reading-record"),
                                     QStringLiteral("on")});
        QCOMPARE(run.code, 0);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("READING.REC"))));

        // Each session hears duck twice, café once and pond once across pages 1 and 2 of 33duck.
        // It answers the rhyme for duck twice: the first try right or wrong as asked, the second
        // right. Names and words are single-byte strings, such as "caf\xe9".
        auto session = [&](const std::string& name, int day, bool firstRight) {
            ReadingRecorder recorder;
            recorder.start(name, {2026, 12, day, 9, 0, 0});
            recorder.pageShown("33duck", 1);
            recorder.wordHeard("33duck", 1, "duck");
            recorder.wordHeard("33duck", 1, "duck");
            recorder.wordHeard("33duck", 1, "caf\xe9");
            recorder.rhymeChoice("33duck", 1, "duck", firstRight);
            recorder.rhymeChoice("33duck", 1, "duck", true);
            recorder.pageShown("33duck", 2);
            recorder.wordHeard("33duck", 2, "pond");
            QVERIFY(writeReadingRecord(dir.path().toStdString(), recorder).written);
        };
        // 1 December 2026 falls in the week of Monday 30 November, and 9 and 10 December in the
        // week of 7 December.
        session("Ann", 1, false); // week of 30 November
        session("Ann", 9, true);  // week of 7 December
        session("Ann", 10, true);
        session("Ben", 2, true);

        run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("words")});
        QCOMPARE(run.code, 0);
        // Ann's three sessions give duck 2×3 = 6, café 3 and pond 3. Ben's one session gives 2, 1
        // and 1.
        QCOMPARE(QString::fromUtf8(run.out),
                 QStringLiteral("Ann   duck (6), caf\u00e9 (3), pond (3)\n"
                                "Ben   duck (2), caf\u00e9 (1), pond (1)\n"));
        run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("words"),
                                 QStringLiteral("--user"), QStringLiteral("Ben")});
        QCOMPARE(QString::fromUtf8(run.out),
                 QStringLiteral("Ben   duck (2), caf\u00e9 (1), pond (1)\n"));

        run = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("report"),
                                 QStringLiteral("--html"), dir.filePath(QStringLiteral("r.html"))});
        QCOMPARE(run.code, 0);
        const ReportPage page = readReport(fileBytes(dir, QStringLiteral("r.html")));
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QVERIFY(page.words.contains(QStringLiteral("Reading record")));
        // Only a session's first try counts. In the week of 30 November Ann's one session began
        // wrong, so 0 of 1; in the week of 7 December both began right, so 2 of 2, even though
        // every session ends with a right answer.
        QVERIFY2(page.rows.contains(QStringLiteral(
                     "Ann|33duck: 2 pages (1\u20132)|duck (6), caf\u00e9 (3), pond (3)|0% (0 of 1)|"
                     "100% (2 of 2)|0 questions")),
                 qPrintable(page.rows.join(QLatin1Char('\n'))));
    }

    // A log past the limit cannot be mended, only shortened; trim makes it whole again.
    void trimShortensAnOverfullLog()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        const QByteArray overfull = overfullLog();
        writeBytes(dir, QStringLiteral("LOG.QO"), overfull);
        // Both check and repair give 3, and neither changes the file or makes a copy.
        QCOMPARE(admin(dir.path(), {QStringLiteral("log"), QStringLiteral("check")}).code, 3);
        QCOMPARE(admin(dir.path(), {QStringLiteral("log"), QStringLiteral("repair")}).code, 3);
        QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), overfull);
        QVERIFY(backups(dir).isEmpty());
        const Run run =
            admin(dir.path(), {QStringLiteral("log"), QStringLiteral("trim"),
                               QStringLiteral("--before"), QStringLiteral("2026-01-19")});
        QCOMPARE(run.code, 0);
        // The copy holds the overfull bytes as they were.
        QCOMPARE(fileBytes(dir, todaysBackup()), overfull);
        QCOMPARE(admin(dir.path(), {QStringLiteral("log"), QStringLiteral("check")}).code, 0);
        QVERIFY(fileBytes(dir, QStringLiteral("LOG.QO")).contains("Log for Late"));
    }

    void reset()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        // The log has a wrong length, and reset still takes it.
        const QByteArray original = logFixture(QStringLiteral("LOG-bad-length.QO"));
        writeBytes(dir, QStringLiteral("LOG.QO"), original);
        QCOMPARE(admin(dir.path(), {QStringLiteral("log"), QStringLiteral("reset")}).code, 0);
        // Reset leaves two zero bytes, the same empty record that record("") builds.
        QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), QByteArray(2, '\0'));
        QCOMPARE(fileBytes(dir, todaysBackup()), original);
        // An empty log stays as it is.
        QCOMPARE(admin(dir.path(), {QStringLiteral("log"), QStringLiteral("reset")}).code, 0);
        // The second reset makes no further copy.
        QCOMPARE(backups(dir).size(), 1);
        QCOMPARE(admin(dir.path(), {QStringLiteral("log"), QStringLiteral("check")}).code, 0);
    }

    void checkAndRepair_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("checkCode");
        QTest::addColumn<int>("repairCode");
        QTest::addColumn<QByteArray>("repaired"); // empty: left as it was, no copy
        QTest::addColumn<QByteArray>("said");
        const QByteArray classLog = logFixture(QStringLiteral("LOG-class.QO"));
        const QByteArray broken = logFixture(QStringLiteral("LOG-broken.QO"));
        const QByteArray shortLength = logFixture(QStringLiteral("LOG-short-length.QO"));
        const QByteArray badLength = logFixture(QStringLiteral("LOG-bad-length.QO"));
        // clang-format off
        QTest::newRow("as written")   << classLog << 0 << 0 << QByteArray() << QByteArray("nothing to repair");
        QTest::newRow("near the limit") << logFixture(QStringLiteral("LOG-near-full.QO")) << 0 << 0 << QByteArray() << QByteArray("nothing to repair");
        QTest::newRow("lone LF")      << logFixture(QStringLiteral("LOG-lone-lf.QO")) << 0 << 0 << QByteArray() << QByteArray("nothing to repair");
        // Repair keeps the text and rewrites only the length bytes, to 1110.
        QTest::newRow("length too long") << badLength << 3 << 0 << record(badLength.mid(2)) << QByteArray("set the length bytes to the text's 1110 characters");
        // Text runs past the stated length, 1266 bytes where the count said 1132. Repair keeps all
        // 1266.
        QTest::newRow("length too short") << shortLength << 3 << 0 << record(shortLength.mid(2)) << QByteArray("set the length bytes to the text's 1266 characters (they said 1132)");
        // The class text saved without its length bytes. Repair puts them back, giving exactly the
        // fixture.
        QTest::newRow("saved without length") << classLog.mid(2) << 3 << 0 << classLog << QByteArray("put the two length bytes");
        // The broken log's last line lacks a line end. Repair adds CRLF, and the length is set to
        // match.
        QTest::newRow("no last line end") << broken << 3 << 0 << record(broken.mid(2) + "\r\n") << QByteArray("ended line 21");
        // An empty file becomes the two-zero-byte empty log.
        QTest::newRow("empty file")   << QByteArray() << 3 << 0 << QByteArray(2, '\0') << QByteArray("empty log");
        // Saved by a text editor as UTF-8: "Zoë" reads "ZoÃ«" and would get a second section.
        const QByteArray utf8 = QString::fromLatin1(classLog.mid(2)).toUtf8();
        // Repair turns the UTF-8 text back into one byte per character, giving exactly the
        // fixture, and names the first line it changed.
        QTest::newRow("UTF-8, length mended") << record(utf8) << 3 << 0 << classLog << QByteArray("changed: line 18 from UTF-8: \"Log for Zo\xc3\xab Smith\"");
        // The UTF-8 mark sits where the length bytes belong. Repair drops it, converts the text
        // and adds the length.
        QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + utf8 << 3 << 0 << classLog << QByteArray("put the two length bytes");
        // Ł has no single-byte form, so repair converts the rest but keeps that heading's UTF-8
        // bytes and ends with 3. The file still changes and gets a copy, and a later check still
        // gives 3.
        QTest::newRow("UTF-8, a letter the log lacks") << record(utf8 + "=====\r\nLog for \xc5\x81ucja\r\n\r\n") << 3 << 3
            << record(classLog.mid(2) + "=====\r\nLog for \xc5\x81ucja\r\n\r\n") << QByteArray("holds U+0141, a letter the log cannot store");
        // clang-format on
    }
    void checkAndRepair()
    {
        QFETCH(QByteArray, log);
        QFETCH(int, checkCode);
        QFETCH(int, repairCode);
        QFETCH(QByteArray, repaired);
        QFETCH(QByteArray, said);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        writeBytes(dir, QStringLiteral("LOG.QO"), log);
        const Run check = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("check")});
        QCOMPARE(check.code, checkCode);
        // check must not touch the file, whatever it finds.
        QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), log);

        // The settings overview points to the mend.
        const Run show = admin(dir.path(), {QStringLiteral("show")});
        // The top-level show reports LOG.QO as damaged on standard error exactly when check
        // failed.
        QCOMPARE(show.err.contains("LOG.QO: damaged"), checkCode != 0);

        const Run repair = admin(dir.path(), {QStringLiteral("log"), QStringLiteral("repair")});
        QCOMPARE(repair.code, repairCode);
        QVERIFY2(repair.out.contains(said), repair.out.constData());
        if (repaired.isEmpty()) {
            QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), log);
            QVERIFY(backups(dir).isEmpty());
        } else {
            QCOMPARE(fileBytes(dir, QStringLiteral("LOG.QO")), repaired);
            // A changed log is copied first; today's copy holds the bytes from before the repair.
            QCOMPARE(fileBytes(dir, todaysBackup()), log);
            // After a repair, check gives the same code as repair did.
            QCOMPARE(admin(dir.path(), {QStringLiteral("log"), QStringLiteral("check")}).code,
                     repairCode);
        }
    }

    void importNames_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("added");
        // clang-format off
        QTest::newRow("UTF-8")          << QByteArray("Zo\xc3\xab\nBob\n\n  Class 2B  \r\n") << QStringList{QStringLiteral("Zo\u00eb"), QStringLiteral("Bob"), QStringLiteral("Class 2B")};
        QTest::newRow("UTF-8 with mark") << QByteArray("\xef\xbb\xbfSe\xc3\xa1n\n") << QStringList{QStringLiteral("Se\u00e1n")};
        // Bytes that are not valid UTF-8 are read as code page 1252, so 0xEB is ë and 0xF6 is ö.
        QTest::newRow("code page 1252") << QByteArray("Zo\xeb\r\nBj\xf6rn\r\n") << QStringList{QStringLiteral("Zo\u00eb"), QStringLiteral("Bj\u00f6rn")};
        // Sixteen characters are accepted, and a file without a final line end still counts.
        QTest::newRow("16 characters")  << QByteArray("Abcdefghijklmnop") << QStringList{QStringLiteral("Abcdefghijklmnop")};
        // clang-format on
    }
    void importNames()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, added);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        writeBytes(dir, QStringLiteral("USERS.QO"),
                   dataFile(QStringLiteral("session/USERS-three.QO")));
        writeBytes(dir, QStringLiteral("class.txt"), file);
        const Run run = admin(dir.path(), {QStringLiteral("users"), QStringLiteral("import"),
                                           dir.filePath(QStringLiteral("class.txt"))});
        QCOMPARE(run.code, 0);
        const auto names =
            decodeUserNames(fileBytes(dir, QStringLiteral("USERS.QO")).toStdString());
        QVERIFY(names);
        QStringList list;
        for (const std::string& name : *names)
            list << QString::fromLatin1(name.c_str());
        // New names follow the existing ones, in the file's order.
        QCOMPARE(list, QStringList({QStringLiteral("Ann"), QStringLiteral("Anne"),
                                    QStringLiteral("Teacher")}) +
                           added);
        // The record past the count stays after the names.
        QVERIFY(fileBytes(dir, QStringLiteral("USERS.QO"))
                    .endsWith(QByteArray("Ghost").leftJustified(16, ' ')));
    }

    void importIsAllOrNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("problems"); // one per line at fault, its number first
        // clang-format off
        QTest::newRow("too long")        << QByteArray("Bob\nSeventeen letters\n") << QStringList{QStringLiteral("line 2: the name \"Seventeen letters\" is longer")};
        QTest::newRow("on the list")     << QByteArray("Bob\nAnn\n") << QStringList{QStringLiteral("line 2: \"Ann\" is already on the list")};
        // A name twice in the file is reported on its later line, with the earlier line named.
        QTest::newRow("twice in the file") << QByteArray("Bob\nCal\nBob\n") << QStringList{QStringLiteral("line 3: \"Bob\" is already on line 1")};
        // The message names the first letter that cannot be stored, here А.
        QTest::newRow("not in the code page") << QByteArray("Bob\n\xd0\x90\xd0\xbd\n") << QStringList{QStringLiteral("line 2: the name \"\u0410\u043d\" holds \"\u0410\", which the files cannot store")};
        QTest::newRow("a letter the files lack") << QByteArray("Bob\n\xc5\x81ucja\n") << QStringList{QStringLiteral("line 2: the name \"\u0141ucja\" holds \"\u0141\", which the files cannot store")};
        // The expected names show the settings file keeping only the letters, upper-cased: "Jo 1"
        // and "Jo 2" both give JO.QO.
        QTest::newRow("one settings file") << QByteArray("Jo 1\nJo 2\n") << QStringList{QStringLiteral("line 2: \"Jo 2\" and \"Jo 1\" (line 1) would share the settings file JO.QO")};
        // Case does not separate settings files, so AnnE clashes with Anne on the list.
        QTest::newRow("shares with the list") << QByteArray("AnnE\n") << QStringList{QStringLiteral("line 1: \"AnnE\" and \"Anne\" (the list) would share the settings file ANNE.QO")};
        QTest::newRow("every problem")   << QByteArray("Ann\nBob\nA\tB\nSeventeen letters\n") << QStringList{QStringLiteral("line 1:"), QStringLiteral("line 3: the name holds a control character"), QStringLiteral("line 4:")};
        // A file of blank lines only has no line to blame, so its message carries no line number.
        QTest::newRow("no names")        << QByteArray("\n  \n") << QStringList{QStringLiteral("no names")};
        // clang-format on
    }
    void importIsAllOrNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, problems);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        const QByteArray users = dataFile(QStringLiteral("session/USERS-three.QO"));
        writeBytes(dir, QStringLiteral("USERS.QO"), users);
        writeBytes(dir, QStringLiteral("TEACHER.QO"),
                   dataFile(QStringLiteral("session/TEACHER-distinct.QO")));
        writeBytes(dir, QStringLiteral("class.txt"), file);
        const Run run = admin(dir.path(), {QStringLiteral("users"), QStringLiteral("import"),
                                           dir.filePath(QStringLiteral("class.txt")),
                                           QStringLiteral("--copy-settings")});
        QCOMPARE(run.code, 2);
        const QString err = QString::fromUtf8(run.err);
        for (const QString& problem : problems)
            QVERIFY2(err.contains(problem), qPrintable(err));
        // The number of ": line N:" matches must equal the number of line problems, so no extra
        // line is blamed. For "no names" it must be zero.
        QCOMPARE(err.count(QRegularExpression(QStringLiteral(": line \\d+:"))),
                 problems.front().startsWith(QLatin1String("line")) ? problems.size() : 0);
        // Nothing is imported: USERS.QO keeps its bytes and the folder holds only USERS.QO,
        // TEACHER.QO and class.txt.
        QCOMPARE(fileBytes(dir, QStringLiteral("USERS.QO")), users);
        QCOMPARE(dir.entryList(QDir::Files).size(), 3);
        // A refused import prints nothing on standard output.
        QVERIFY(run.out.isEmpty());
    }

    // Each new child gets a copy of the settings for everyone; a file already there stays.
    void importCopiesSettings()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        const QByteArray teacher = dataFile(QStringLiteral("session/TEACHER-distinct.QO"));
        writeBytes(dir, QStringLiteral("TEACHER.QO"), teacher);
        // BOB.QO is already there with other content, and it must stay.
        writeBytes(dir, QStringLiteral("BOB.QO"), "Bob's own");
        writeBytes(dir, QStringLiteral("class.txt"), "Bob\nClass 2B\n");
        const Run run = admin(dir.path(), {QStringLiteral("users"), QStringLiteral("import"),
                                           dir.filePath(QStringLiteral("class.txt")),
                                           QStringLiteral("--copy-settings")});
        QCOMPARE(run.code, 0);
        QCOMPARE(fileBytes(dir, QStringLiteral("BOB.QO")), QByteArray("Bob's own"));
        // Class 2B's settings file is CLASSB.QO, and it receives the first 214 bytes of
        // TEACHER.QO.
        QCOMPARE(fileBytes(dir, QStringLiteral("CLASSB.QO")), teacher.left(214));
        // With no USERS.QO at first, import writes a count record "2" and then each name, every
        // record 16 bytes padded with spaces.
        QCOMPARE(fileBytes(dir, QStringLiteral("USERS.QO")),
                 QByteArray("2").leftJustified(16, ' ') + QByteArray("Bob").leftJustified(16, ' ') +
                     QByteArray("Class 2B").leftJustified(16, ' '));
    }

    // Six trims at once: each copy the log gets has a name of its own, none overwritten.
    void concurrentTrimsKeepEveryCopy()
    {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        const QByteArray original = logFixture(QStringLiteral("LOG-lone-lf.QO"));
        writeBytes(dir, QStringLiteral("LOG.QO"), original);
        // The processes are children of owner, which deletes them when the test returns.
        QObject owner;
        QList<QProcess*> runs;
        // All six trims start before any is waited on, so their reads and copies can overlap.
        for (int i = 0; i < 6; ++i) {
            auto* process = new QProcess(&owner);
            process->start(QStringLiteral(TANDLE_ADMIN),
                           {QStringLiteral("--dir"), dir.path(), QStringLiteral("log"),
                            QStringLiteral("trim"), QStringLiteral("--before"),
                            QStringLiteral("2026-12-07")});
            runs.append(process);
        }
        QStringList copies;
        for (QProcess* process : runs) {
            QVERIFY(process->waitForFinished(60000));
            const QString out = QString::fromUtf8(process->readAllStandardOutput());
            // Each run reports a copy as "copied   <from> to <path>"; only the file name is kept,
            // for comparison with backups.
            const QRegularExpression copied(QStringLiteral("copied   .* to (.*)\n"));
            for (auto it = copied.globalMatch(out); it.hasNext();)
                copies << QFileInfo(it.next().captured(1)).fileName();
        }
        // Those that read the log before any had trimmed it each made a copy (a later one
        // finds nothing to trim): no two named the same file.
        QVERIFY(!copies.isEmpty());
        copies.sort();
        // removeDuplicates returns how many it removed. It runs on a temporary list, so copies
        // stays whole for the checks below.
        QCOMPARE(QStringList(copies).removeDuplicates(), qsizetype(0));
        // Every backup in the folder was reported by some run, and every reported copy exists.
        QCOMPARE(backups(dir), copies);
        // Each copy holds the untrimmed log, so none was made from another run's result.
        for (const QString& copy : copies)
            QCOMPARE(fileBytes(dir, copy), original);
    }

    // Sessions this account could not log wait in its pending file; log check --add-pending
    // adds them once, and the file goes.
    void checkAddsPendingSessions()
    {
        QTemporaryDir temp;
        QTemporaryDir state;
        const QDir dir(temp.path());
        // The log starts as the empty record, two zero bytes.
        writeBytes(dir, QStringLiteral("LOG.QO"), record(""));
        const std::string entry = "9:00 am, 1 March 2027.  Session time: 12 minutes.\r\n"
                                  "   Tandle                                     12 mins \r\n";
        const std::string pending =
            pendingLogPath(dir.path().toStdString(), state.path().toStdString() + "/tandle");
        // Ann's session is kept in the pending file, not in the log.
        QVERIFY(keepPendingSession(pending, dir.path().toStdString(), {"Ann", entry}));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state.path());

        Run run =
            admin(dir.path(),
                  {QStringLiteral("log"), QStringLiteral("check"), QStringLiteral("--add-pending")},
                  {}, environment);
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains("added    1 of 1 waiting sessions"), run.out.constData());
        QVERIFY(!QFile::exists(QString::fromStdString(pending)));
        // The session is added under a new section for Ann, followed by a blank line, and the
        // length bytes match the new text.
        QCOMPARE(
            fileBytes(dir, QStringLiteral("LOG.QO")),
            record("=====\r\nLog for Ann\r\n\r\n" + QByteArray::fromStdString(entry) + "\r\n"));

        run =
            admin(dir.path(),
                  {QStringLiteral("log"), QStringLiteral("check"), QStringLiteral("--add-pending")},
                  {}, environment);
        QCOMPARE(run.code, 0);
        // The first run removed the pending file, so the second run adds nothing and no session
        // appears twice.
        QVERIFY(run.out.contains("no sessions waiting"));
        // --add-pending belongs to check only, and show refuses it with 2.
        QCOMPARE(admin(dir.path(), {QStringLiteral("log"), QStringLiteral("show"),
                                    QStringLiteral("--add-pending")})
                     .code,
                 2);
    }

private:
    static qsizetype readLe16(const QByteArray& bytes)
    {
        // Reads the length bytes low byte first. The cast to quint8 keeps bytes of 0x80 and up
        // from turning negative. 0x2C 0x01 gives 44 + 256 = 300. The array must hold at least two
        // bytes.
        return qsizetype(quint8(bytes[0])) | (qsizetype(quint8(bytes[1])) << 8);
    }
};

// Runs the test slots without creating a GUI application. The moc include supplies the Q_OBJECT
// code for a class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAdminLog)
#include "tst_adminlog.moc"
