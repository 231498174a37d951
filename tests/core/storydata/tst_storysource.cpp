#include "StoryBytes.h"
#include "core/storydata/StoryFile.h"
#include "core/storydata/StorySource.h"

#include <QFile>
#include <QTest>

using namespace tandle;

namespace {

// Copies by size so zero bytes in written files are kept.
QByteArray qbytes(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// On a compile error it logs the line and message and returns an empty document, so the checks
// that follow fail visibly instead of std::get throwing.
StoryDocument compiled(const QByteArray& source)
{
    auto result = compileStorySource(source.toStdString());
    if (const auto* error = std::get_if<SourceError>(&result)) {
        qWarning("line %d: %s", error->line, error->message.c_str());
        return {};
    }
    return std::get<StoryDocument>(result);
}

// Returns an empty string when writing fails, which the round-trip tests check for.
std::string written(const StoryDocument& document)
{
    const auto bytes = writeStoryDocument(document);
    return std::holds_alternative<std::string>(bytes) ? std::get<std::string>(bytes)
                                                      : std::string();
}

QByteArray fixture(const char* name)
{
    QFile file(qEnvironmentVariable("TANDLE_TEST_DATA") + QStringLiteral("/storydata/") +
               QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestStorySource : public QObject
{
    Q_OBJECT

private slots:
    // Only a frame with one text is given, so every other setting shows its default value.
    void defaults()
    {
        const StoryDocument d = compiled("frame\n  text Hi\n");
        QCOMPARE(d.title, std::string());
        QCOMPARE(d.fontSize, std::string("24"));
        QCOMPARE(d.maxLines, std::string("1"));
        QCOMPARE(d.maxPictures, std::string("1"));
        QCOMPARE(d.maxMarks, std::string("40"));
        QVERIFY((d.extra == std::array<std::string, 4>{"0", "0", "0", "0"}));
        QCOMPARE(d.frames.size(), std::size_t(1));
        const DocumentFrame& f = d.frames[0];
        // An unnamed first frame gets a marker ending in a blank and 1.
        QCOMPARE(f.marker, std::string("==========FRAME 1"));
        // A text line with no layout statement takes the default values, the fifth equal to the
        // first.
        QVERIFY((f.lines[0] == DocumentLine{"1200", "4320", "7800", "570", "1200", "Hi"}));
        QVERIFY(f.pictures.empty());
        QVERIFY(f.marks.empty());
        QVERIFY((f.skipped == std::array<std::string, 3>{}));
        QCOMPARE(f.next, std::string());
    }

    // Lines and pictures placed by the layout and picture box in force: a frame's own layout
    // counts its text lines from its top again and ends with the frame.
    void placing()
    {
        // Tabs and blanks both indent statements, and a picturebox inside the frame affects only
        // pictures placed after it.
        const StoryDocument d = compiled("maxlines 5\n"
                                         "maxpictures 3\n"
                                         "layout 1000 4000 8000 500\n"
                                         "picturebox 10 20 30 40\n"
                                         "frame\n"
                                         "\ttext a\n"
                                         "  text b\n"
                                         "  line 1 2 3 4 5 c\n"
                                         "  layout 900 5200 8100 -450\n"
                                         "  text d\n"
                                         "  text e\n"
                                         "  picture p1\n"
                                         "  picturebox 50 60 70 80\n"
                                         "  picture p2\n"
                                         "  picture +1 2.5 3e1 -4 p3\n"
                                         "frame x\n"
                                         "  text f\n"
                                         "  picture p4\n");
        const auto& l = d.frames[0].lines;
        QCOMPARE(l.size(), std::size_t(5));
        QVERIFY((l[0] == DocumentLine{"1000", "4000", "8000", "500", "1000", "a"}));
        // Each text line adds the layout's fourth value to the second: 4000 + 500 = 4500.
        QVERIFY((l[1] == DocumentLine{"1000", "4500", "8000", "500", "1000", "b"}));
        // A line statement takes all five values as written.
        QVERIFY((l[2] == DocumentLine{"1", "2", "3", "4", "5", "c"}));
        // The frame's own layout restarts at its second value, 5200, and a negative step lowers
        // it: 5200 - 450 = 4750 for the next text.
        QVERIFY((l[3] == DocumentLine{"900", "5200", "8100", "-450", "900", "d"}));
        QVERIFY((l[4] == DocumentLine{"900", "4750", "8100", "-450", "900", "e"}));
        const auto& p = d.frames[0].pictures;
        QVERIFY((p[0] == DocumentPicture{"10", "20", "30", "40", "p1"}));
        QVERIFY((p[1] == DocumentPicture{"50", "60", "70", "80", "p2"}));
        // Picture numbers keep their spelling, sign, decimals and exponent as written.
        QVERIFY((p[2] == DocumentPicture{"+1", "2.5", "3e1", "-4", "p3"}));
        // A named frame's marker is FRAME followed directly by the name, with no blank.
        QCOMPARE(d.frames[1].marker, std::string("==========FRAMEx"));
        // The second frame uses the document layout and picture box again, since the first frame's
        // own ones ended with it.
        QVERIFY((d.frames[1].lines[0] == DocumentLine{"1000", "4000", "8000", "500", "1000", "f"}));
        QVERIFY((d.frames[1].pictures[0] == DocumentPicture{"10", "20", "30", "40", "p4"}));
    }

    void texts_data()
    {
        QTest::addColumn<QByteArray>("statement");
        QTest::addColumn<QByteArray>("text");
        // clang-format off
        QTest::newRow("as it stands")        << QByteArray("text Ted ran.") << QByteArray("Ted ran.");
        // Blanks and tabs around unquoted text are dropped, while blanks between words stay.
        QTest::newRow("blanks around")       << QByteArray("text \t  Ted  ran. \t ") << QByteArray("Ted  ran.");
        QTest::newRow("quoted blanks")       << QByteArray("text \"  two blanks \"") << QByteArray("  two blanks ");
        // Inside quotes a backslash escapes a quote or another backslash.
        QTest::newRow("escapes")             << QByteArray("text \"a \\\"b\\\" c\\\\d\"") << QByteArray("a \"b\" c\\d");
        // Escapes give CR and LF singly or as LF CR; only CR LF together is refused, as an errors
        // row shows.
        QTest::newRow("CR and LF apart")     << QByteArray("text \"a\\rb\\nc\\n\\r\"") << QByteArray("a\rb\nc\n\r");
        QTest::newRow("quote inside")        << QByteArray("text He said \"hi\".") << QByteArray("He said \"hi\".");
        QTest::newRow("marks unconverted")   << QByteArray("text @Hi,@ said Dot.") << QByteArray("@Hi,@ said Dot.");
        // Source is UTF-8, and texts are stored in code page 1252, one byte per character.
        QTest::newRow("code page 1252")      << QByteArray("text \xc3\x96l \xc2\xa3" "5 \xe2\x80\x9c") << QByteArray("\xd6l \xa3" "5 \x93");
        // A # after the statement name is text, not a comment.
        QTest::newRow("hash is text")        << QByteArray("text # 1") << QByteArray("# 1");
        QTest::newRow("nothing")             << QByteArray("text") << QByteArray("");
        QTest::newRow("empty quotes")        << QByteArray("text \"\"") << QByteArray("");
        // The text of a line statement comes after its five numbers and follows the same quoting
        // rules.
        QTest::newRow("line text")           << QByteArray("line 1 2 3 4 5   \"x \" ") << QByteArray("x ");
        // clang-format on
    }
    void texts()
    {
        QFETCH(QByteArray, statement);
        QFETCH(QByteArray, text);
        // The statement ends in CR LF, so the compiler must accept that as a line end.
        const StoryDocument d = compiled("frame\n" + statement + "\r\n");
        QCOMPARE(d.frames.size(), std::size_t(1));
        QCOMPARE(qbytes(d.frames[0].lines[0].text), text);
    }

    void errors_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("unknown statement")  << QByteArray("frame\n  txet Hi\n") << 2 << "unknown statement";
        QTest::newRow("text before frame")  << QByteArray("# x\ntext Hi\nframe\n") << 2 << "before the first frame";
        QTest::newRow("title in a frame")   << QByteArray("frame\ntitle X\n") << 2 << "before the first frame";
        QTest::newRow("title twice")        << QByteArray("title A\ntitle B\nframe\n") << 2 << "twice";
        // A missing frame is reported on the line after the last one, here 3 for two lines.
        QTest::newRow("no frame")           << QByteArray("title A\n\n") << 3 << "no frame";
        QTest::newRow("not a number")       << QByteArray("fontsize big\nframe\n") << 1 << "not a number";
        QTest::newRow("number with unit")   << QByteArray("frame\nline 1 2 3 4cm 5 x\n") << 2 << "not a number";
        QTest::newRow("quoted number")      << QByteArray("frame\nmarks \"1\"\n") << 2 << "not a number";
        QTest::newRow("beyond 16 bits")     << QByteArray("frame\nline 1 2 40000 4 5 x\n") << 2 << "16 bits";
        QTest::newRow("top beyond 16 bits") << QByteArray("layout 1 32500 3 500\nframe\ntext a\ntext b\n") << 4 << "16 bits";
        QTest::newRow("missing number")     << QByteArray("frame\nline 1 2 3\n") << 2 << "missing";
        QTest::newRow("extra needs four")   << QByteArray("extra 1 2 3\nframe\n") << 1 << "missing";
        QTest::newRow("too many arguments") << QByteArray("maxlines 3 4\nframe\n") << 1 << "too many";
        QTest::newRow("maxlines 0")         << QByteArray("maxlines 0\nframe\n") << 1 << "1 to 200";
        QTest::newRow("maxlines 201")       << QByteArray("maxlines 201\nframe\n") << 1 << "1 to 200";
        QTest::newRow("maxmarks 0")         << QByteArray("maxmarks 0\nframe\n") << 1 << "1 to 32767";
        QTest::newRow("lines above max")    << QByteArray("maxlines 1\nframe\ntext a\n\ntext b\n") << 5 << "maxlines 1";
        QTest::newRow("pictures above max") << QByteArray("maxpictures 1\nframe\npicture a\npicture b\n") << 4 << "maxpictures 1";
        QTest::newRow("marks above max")    << QByteArray("maxmarks 2\nframe\nmarks 1 2\nmarks 3\n") << 4 << "maxmarks 2";
        // Each word of a text counts against maxmarks: "a b" and "c  d" make 4 words, one more
        // than 3.
        QTest::newRow("words above max")    << QByteArray("maxmarks 3\nframe\ntext a b\ntext c  d\n") << 4 << "4 words";
        QTest::newRow("no code page form")  << QByteArray("frame\ntext a \xe2\x86\x92 b\n") << 2 << "code page 1252";
        QTest::newRow("above 220")          << QByteArray("frame\ntext caf\xc3\xa9\n") << 2 << "above 220";
        QTest::newRow("bad UTF-8")          << QByteArray("title \xff\nframe\n") << 1 << "code page 1252";
        QTest::newRow("CR LF in a text")    << QByteArray("frame\ntext \"a\\r\\nb\"\n") << 2 << "CR LF";
        QTest::newRow("no closing quote")   << QByteArray("frame\ntext \"abc\n") << 2 << "closing";
        QTest::newRow("after the quote")    << QByteArray("frame\ntext \"a\" b\n") << 2 << "after the closing";
        QTest::newRow("unknown escape")     << QByteArray("frame\ntext \"a\\tb\"\n") << 2 << "escape";
        // Picture names are checked: the rejected cases are a name with a blank, a nine-character
        // name, and a picture given only four numbers.
        QTest::newRow("picture name")       << QByteArray("frame\npicture p 02\n") << 2 << "picture name";
        QTest::newRow("long picture name")  << QByteArray("frame\npicture picture01\n") << 2 << "picture name";
        QTest::newRow("four numbers only")  << QByteArray("frame\npicture 1 2 3 4\n") << 2 << "picture name";
        QTest::newRow("next needs a name")  << QByteArray("frame\nnext\n") << 2 << "missing picture name";
        QTest::newRow("next twice")         << QByteArray("frame\nnext a\nnext b\n") << 3 << "twice";
        QTest::newRow("skip has three")     << QByteArray("frame\nskip a b c d\n") << 2 << "too many";
        // clang-format on
    }
    void errors()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, line);
        QFETCH(QString, message);
        const auto result = compileStorySource(source.toStdString());
        const auto* error = std::get_if<SourceError>(&result);
        QVERIFY(error);
        QCOMPARE(error->line, line);
        // Messages are matched by substring, so rows give only a telling fragment, and the full
        // message is shown on failure.
        QVERIFY2(QString::fromStdString(error->message).contains(message), error->message.c_str());
    }

    // Built, decompiled and built again: the same bytes.
    void decompileOwnFiles_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("small fixture") << fixture("small.story");
        QTest::newRow("odd texts") << QByteArray("title \"  spaced title \"\n"
                                                 "extra +1 2.50 1e2 -0\n"
                                                 "frame \"\"\n"
                                                 "  text \"\\\"quoted\\\" start\"\n"
                                                 "  text #not a comment\n"
                                                 "  text \"lone\\r CR and \\n LF \\\\ \"\n"
                                                 "  text \"\"\n"
                                                 "  picture \"\"\n"
                                                 "  next \"\"\n"
                                                 "  skip \"a b\" \"\" \"\\\"\"\n"
                                                 "frame \" 1\"\n"
                                                 "  text \"\t tab\"\n"
                                                 "  picture \"odd name!\"\n"
                                                 "  marks 0 -1 +2 3.5\n"
                                                 "  next \" padded \"\n");
    }
    void decompileOwnFiles()
    {
        QFETCH(QByteArray, source);
        QVERIFY(!source.isEmpty());
        const std::string bytes = written(compiled(source));
        QVERIFY(!bytes.empty());
        const auto document = readStoryDocument(bytes);
        QVERIFY(std::holds_alternative<StoryDocument>(document));
        const std::string again =
            written(compiled(qbytes(decompileStory(std::get<StoryDocument>(document)))));
        QCOMPARE(qbytes(again), qbytes(bytes));
    }

    // A file from another writer, with numbers, names and look-aheads written as ours never
    // writes them and records that stop early, decompiles to a source that loads the same.
    void decompileOtherFiles()
    {
        // The encoding options differ from the defaults, with lowCodes turned on.
        storybytes::Encoding other;
        other.lowCodes = true;
        const std::string file = storybytes::encodeFields(
            {" Title | 3 |2.4|3abc|1e1|  20|x|||",
             "==========FRAMEone|1| 12|1 3|+7|-0.5|9.5|@a@ \"b\"\r c|x|1|5|6|7|8|\\\\pic|y|1|1 2|z"
             "|NEXTp03",
             "==========FRAME|1|1|2|3|4|5|@open|s1|1|1|1|1|1|my pic|s2|0|s3|next x|more|fields",
             "==========FRAME 3|3|1|2"},
            other);
        const auto original = readStoryDocument(file);
        QVERIFY(std::holds_alternative<StoryDocument>(original));
        const QByteArray source = qbytes(decompileStory(std::get<StoryDocument>(original)));
        const std::string rebuilt = written(compiled(source));
        // On failure the generated source is printed for inspection.
        QVERIFY2(!rebuilt.empty(), source.constData());
        // Both values of curly are compared, since readStory builds the model with each setting.
        for (const bool curly : {false, true}) {
            const auto before = readStory(file, curly);
            const auto after = readStory(rebuilt, curly);
            QVERIFY(std::holds_alternative<StoryModel>(before));
            QVERIFY(std::holds_alternative<StoryModel>(after));
            // Equal models rather than equal bytes: the rebuilt file may be encoded differently
            // but must read the same.
            QVERIFY(std::get<StoryModel>(before) == std::get<StoryModel>(after));
        }
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestStorySource)
#include "tst_storysource.moc"
