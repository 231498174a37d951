/*
 * Drives readStory with files that the storybytes encoder builds from plain records, so each test
 * can change one field or one encoding choice against a known small two-frame story. The tests
 * cover the model's accessors and padded tables, a file from another writer, how number and
 * look-ahead fields are read, which broken inputs stop with which FatalKind, and which edge values
 * are still accepted. writeStoryDocument is checked by writing a document and reading it back with
 * readStoryDocument. A sweep over every byte checks that no damaged file yields anything but a
 * full model or one of three faults.
 */
#include "StoryBytes.h"
#include "core/storydata/StoryFile.h"
#include "core/storydata/StoryRecords.h"

#include <QTest>

using namespace tandle;
using storybytes::encode;
using storybytes::encodeFields;
using storybytes::Encoding;

// Registered so FatalKind can be a column of the data-driven tests.
Q_DECLARE_METATYPE(tandle::FatalKind)

namespace {

// Two frames: the first with two of three lines, one of two pictures, two marks and a
// look-ahead; the second with one line, two pictures and none.
constexpr std::string_view kHeader = "Small|2|2|3|12|24|0|0|0|0";
// The header fields, in order, are the title, FrameCount, MaxPictures, MaxLines, MaxMarks,
// TextFontSize and four more numbers. A frame record holds the marker and a line count, then six
// fields per line (box left, top, box width, height, left, text) and a skipped field. Then come
// the picture count, five fields per picture (left, top, width, height, name), a skipped field,
// the mark count and marks, a skipped field and the look-ahead. Each "@" in a text stands for a
// quotation mark.
constexpr std::string_view kFrame1 = "==========FRAME 1|2|1200|360|7800|600|1200|@Hi,@ said Dot."
                                     "|1200|960|7800|600|1200|@Look!||1|2160|1200|6000|4440|p01"
                                     "||2|5|7||NEXT p02";
constexpr std::string_view kFrame2 = "==========FRAME 2|1|1200|4320|7800|570|1200|Oh @no@."
                                     "||2|1500|240|7200|3900|p02|800|300|2000|1500|p03||0|||";

QByteArray qbytes(const std::string& s)
{
    // The explicit size keeps any NUL bytes in s instead of stopping at the first one.
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out(text);
    // Only the first match is replaced, so each pattern below is picked to hit one field, for
    // example "|360|" for the top of frame 1's first line.
    const std::size_t at = out.find(from);
    Q_ASSERT(at != std::string::npos);
    out.replace(at, from.size(), to);
    return out;
}

QByteArray smallFile(std::string_view header = kHeader, std::string_view frame1 = kFrame1,
                     std::string_view frame2 = kFrame2, const Encoding& e = {})
{
    return qbytes(encodeFields({header, frame1, frame2}, e));
}

StoryModel readOk(const QByteArray& file, bool curly = false)
{
    auto result = readStory(file.toStdString(), curly);
    // On a fault it warns with the kind and the reason and returns an empty model. The comparisons
    // that follow then fail, instead of std::get throwing.
    if (const auto* error = std::get_if<StoryError>(&result)) {
        qWarning("unexpected %s: %s", fatalKindName(error->kind), error->reason.c_str());
        return {};
    }
    return std::get<StoryModel>(result);
}

} // namespace

class TestStoryFile : public QObject
{
    Q_OBJECT

private slots:
    void model()
    {
        const StoryModel m = readOk(smallFile());
        QCOMPARE(m.FrameCount, 2);
        QCOMPARE(m.MaxPictures, 2);
        QCOMPARE(m.MaxLines, 3);
        QCOMPARE(m.MaxMarks, 12);
        QCOMPARE(m.TextFontSize, 24);
        // Frame 1 fills two lines and one picture, and frame 2 fills one line and two pictures.
        // Even so, every frame's tables are padded to MaxLines 3 and MaxPictures 2, and indices
        // count from 1.
        for (const StoryFrame& frame : m.frames) {
            QCOMPARE(frame.lines.size(), std::size_t(3));
            QCOMPARE(frame.pictures.size(), std::size_t(2));
        }

        QCOMPARE(m.LineBoxLeft(1, 2), 1200);
        QCOMPARE(m.LineTop(1, 2), 960);
        QCOMPARE(m.LineBoxWidth(1, 2), 7800);
        QCOMPARE(m.LineHeight(1, 2), 600);
        QCOMPARE(m.LineLeft(1, 2), 1200);
        // Each @ becomes a straight quotation mark, opening and closing in turn: "@Hi,@" gives an
        // opening then a closing mark, and "@Look!" gives an opening one.
        QCOMPARE(m.LineText(1, 1), std::string("\"Hi,\" said Dot."));
        QCOMPARE(m.LineText(1, 2), std::string("\"Look!"));
        QCOMPARE(m.line(1, 3), LineSlot{});
        QCOMPARE(m.PicLeft(1, 1), 2160);
        QCOMPARE(m.PicTop(1, 1), 1200);
        QCOMPARE(m.PicWidth(1, 1), 6000);
        QCOMPARE(m.PicHeight(1, 1), 4440);
        QCOMPARE(m.PicName(1, 1), std::string("p01"));
        QCOMPARE(m.picture(1, 2), PictureSlot{});
        QCOMPARE(m.FrameNextPic(1), std::string("p02"));

        // Each frame starts again with an opening mark, whatever the frame before left open.
        QCOMPARE(m.LineText(2, 1), std::string("Oh \"no\"."));
        QCOMPARE(m.PicName(2, 2), std::string("p03"));
        QCOMPARE(m.PicLeft(2, 2), 800);
        QCOMPARE(m.FrameNextPic(2), std::string());

        // Outside the tables every slot reads as unused.
        QCOMPARE(m.line(3, 1), LineSlot{});
        QCOMPARE(m.line(1, 0), LineSlot{});
        QCOMPARE(m.picture(0, 1), PictureSlot{});
        QCOMPARE(m.FrameNextPic(9), std::string());

        // With curly set, the same alternation gives byte 0x93 for an opening mark and 0x94 for a
        // closing one.
        const StoryModel curly = readOk(smallFile(), true);
        QCOMPARE(curly.LineText(1, 1), std::string("\x93Hi,\x94 said Dot."));
        QCOMPARE(curly.LineText(1, 2), std::string("\x93Look!"));
        QCOMPARE(curly.LineText(2, 1), std::string("Oh \x93no\x94."));
    }

    // A file written by another writer: LF, CR, blanks and "!" through codes 0 to 33, records
    // quoted only where a comma forces it, CR line ends, blanks around the magic line (they
    // count in the starting sum as read) and records after the last frame.
    void otherWritersFile()
    {
        // Each setting differs from the defaults the other tests use, yet the model must come out
        // equal to the plain small file's.
        Encoding other;
        other.lowCodes = true;
        other.quoteAlways = false;
        other.lineEnd = "\r";
        other.magic = "   VANTREL DATA FILE.  ";
        const std::string file = encodeFields({kHeader, kFrame1, kFrame2, "never read"}, other);
        // Low codes are picked from 14 up and scrambled bytes are 35 or above, so none of the
        // bytes 0 to 3 may appear.
        QVERIFY(file.find_first_of(std::string("\0\1\2\3", 4)) == std::string::npos);
        QCOMPARE(readOk(qbytes(file)), readOk(smallFile()));
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        // clang-format off
        QTest::newRow("integer")          << QByteArray("570") << 570;
        QTest::newRow("half to even down") << QByteArray("12.5") << 12;
        QTest::newRow("half to even up")  << QByteArray("13.5") << 14;
        QTest::newRow("negative half")    << QByteArray("-2.5") << -2;
        QTest::newRow("blanks and tabs")  << QByteArray(" 2\t4 ") << 24;
        QTest::newRow("exponent")         << QByteArray("1e1") << 10;
        QTest::newRow("unit after")       << QByteArray("7cm") << 7;
        QTest::newRow("lone CR stops")    << QByteArray("1\r2") << 1;
        QTest::newRow("no number")        << QByteArray("abc") << 0;
        QTest::newRow("empty")            << QByteArray("") << 0;
        // The ends of the accepted range: -32768.5 rounds to the even -32768 and stays in range,
        // while 32768 is refused in faults_data.
        QTest::newRow("largest")          << QByteArray("32767.4") << 32767;
        QTest::newRow("smallest")         << QByteArray("-32768.5") << -32768;
        // clang-format on
    }
    void numbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        // The first "|24|" is the header's font size and the first "|360|" is frame 1's first line
        // top, so both number paths must read the same value.
        const std::string header = replaced(kHeader, "|24|", "|" + text.toStdString() + "|");
        const std::string frame1 = replaced(kFrame1, "|360|", "|" + text.toStdString() + "|");
        const StoryModel m = readOk(smallFile(header, frame1));
        QCOMPARE(m.TextFontSize, value);
        QCOMPARE(m.LineTop(1, 1), value);
    }

    void lookAhead_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("name");
        // clang-format off
        QTest::newRow("NEXT and a name")   << QByteArray("NEXT p02") << QByteArray("p02");
        QTest::newRow("no blank between")  << QByteArray("NEXTp02") << QByteArray("p02");
        QTest::newRow("blanks trimmed")    << QByteArray("NEXT   p02  ") << QByteArray("p02");
        QTest::newRow("lower case")        << QByteArray("next p02") << QByteArray("");
        QTest::newRow("mixed case")        << QByteArray("Next p02") << QByteArray("");
        QTest::newRow("NEXT alone")        << QByteArray("NEXT") << QByteArray("");
        QTest::newRow("other text")        << QByteArray("p02") << QByteArray("");
        // clang-format on
    }
    void lookAhead()
    {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, name);
        const std::string frame1 = replaced(kFrame1, "NEXT p02", field.toStdString());
        QCOMPARE(qbytes(readOk(smallFile(kHeader, frame1)).FrameNextPic(1)), name);
    }

    // A record that stops before its counts are used up reads as empty texts and zeros.
    void shortRecord()
    {
        const StoryModel m = readOk(smallFile(kHeader, "==========FRAME|2|1200|4320"));
        QCOMPARE(m.LineBoxLeft(1, 1), 1200);
        QCOMPARE(m.LineTop(1, 1), 4320);
        QCOMPARE(m.LineBoxWidth(1, 1), 0);
        QCOMPARE(m.LineText(1, 1), std::string());
        QCOMPARE(m.line(1, 2), LineSlot{});
        QCOMPARE(m.picture(1, 1), PictureSlot{});
        QCOMPARE(m.FrameNextPic(1), std::string());
        // Frame 2 is its own record, so a short frame 1 does not shift it.
        QCOMPARE(m.LineText(2, 1), std::string("Oh \"no\"."));
    }

    // One broken file per row, and the fault the program stops with.
    void faults_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<FatalKind>("kind");
        Encoding wrongMagic;
        wrongMagic.magic = "VANTREL DATA FILE!";
        Encoding lowerMagic;
        lowerMagic.magic = "vantrel data file.";
        const auto header = [](std::string_view from, std::string_view to) {
            return smallFile(replaced(kHeader, from, to));
        };
        const auto frame1 = [](std::string_view from, std::string_view to) {
            return smallFile(kHeader, replaced(kFrame1, from, to));
        };
        const auto frame2 = [](std::string_view from, std::string_view to) {
            return smallFile(kHeader, kFrame1, replaced(kFrame2, from, to));
        };
        const QByteArray whole = smallFile();
        // clang-format off
        QTest::newRow("empty file")            << QByteArray() << FatalKind::File;
        QTest::newRow("magic line only")       << QByteArray("VANTREL DATA FILE.\r\n") << FatalKind::File;
        QTest::newRow("magic and blanks")      << QByteArray("VANTREL DATA FILE.\r\n   ") << FatalKind::File;
        QTest::newRow("wrong magic")           << smallFile(kHeader, kFrame1, kFrame2, wrongMagic) << FatalKind::BadFile;
        QTest::newRow("magic in lower case")   << smallFile(kHeader, kFrame1, kFrame2, lowerMagic) << FatalKind::BadFile;
        // Frame records are counted against FrameCount 2, so a single missing frame is BadFrame.
        QTest::newRow("no frame record")       << qbytes(encodeFields({kHeader})) << FatalKind::BadFrame;
        QTest::newRow("one frame of two")      << qbytes(encodeFields({kHeader, kFrame1})) << FatalKind::BadFrame;
        // lastIndexOf finds the quote, CR LF and quote between the frame 1 and frame 2 records.
        // Keeping 3 more bytes ends the file after frame 1's CR LF, so frame 2 is gone.
        QTest::newRow("last line cut off")     << whole.left(whole.lastIndexOf("\"\r\n\"") + 3) << FatalKind::BadFrame;
        // A marker needs exactly ten "=" followed by "FRAME" in capitals at the very start of the
        // record; acceptedEdges shows that anything may follow it.
        QTest::newRow("marker one = short")    << frame2("==========FRAME", "=========FRAME") << FatalKind::BadFrame;
        QTest::newRow("marker lower case")     << frame2("==========FRAME", "==========Frame") << FatalKind::BadFrame;
        QTest::newRow("marker with blank")     << frame1("==========FRAME", " ==========FRAME") << FatalKind::BadFrame;
        // Frame 1 has 2 lines and 2 marks and frame 2 has 2 pictures, so lowering the matching
        // maximum to 1 makes a frame exceed it.
        QTest::newRow("lines above MaxLines")  << header("|3|12|", "|1|12|") << FatalKind::BadFrame;
        QTest::newRow("pictures above max")    << header("|2|2|3|", "|2|1|3|") << FatalKind::BadFrame;
        QTest::newRow("marks above MaxMarks")  << header("|12|", "|1|") << FatalKind::BadFrame;
        // Each header count must be at least 1, yet acceptedEdges accepts a font size of 0.
        QTest::newRow("FrameCount 0")          << header("Small|2|", "Small|0|") << FatalKind::BadFrame;
        QTest::newRow("MaxPictures 0")         << header("|2|2|3|", "|2|0|3|") << FatalKind::BadFrame;
        QTest::newRow("MaxLines 0")            << header("|2|2|3|", "|2|2|0|") << FatalKind::BadFrame;
        QTest::newRow("MaxMarks 0")            << header("|12|", "|0|") << FatalKind::BadFrame;
        QTest::newRow("MaxLines below 0")      << header("|2|2|3|", "|2|2|-3|") << FatalKind::BadFrame;
        // Any number outside -32768 to 32767 is refused, even in the last header fields, as the
        // 1e9 row shows.
        QTest::newRow("FrameCount 40000")      << header("Small|2|", "Small|40000|") << FatalKind::BadFrame;
        QTest::newRow("font size 32768")       << header("|24|", "|32768|") << FatalKind::BadFrame;
        QTest::newRow("unused number 1e9")     << header("|0|0|0|0", "|0|0|1e9|0") << FatalKind::BadFrame;
        QTest::newRow("line top 99999")        << frame1("|360|", "|99999|") << FatalKind::BadFrame;
        QTest::newRow("line count 1e5")        << frame1("FRAME 1|2|", "FRAME 1|1e5|") << FatalKind::BadFrame;
        QTest::newRow("mark -40000")           << frame1("|2|5|7|", "|2|-40000|7|") << FatalKind::BadFrame;
        // MaxLines and MaxPictures stop at 200 and FrameCount at 1000; 200 is accepted in
        // acceptedEdges.
        QTest::newRow("MaxLines 201")          << header("|2|2|3|", "|2|2|201|") << FatalKind::BadFrame;
        QTest::newRow("MaxPictures 201")       << header("|2|2|3|", "|2|201|3|") << FatalKind::BadFrame;
        QTest::newRow("FrameCount 1001")       << header("Small|2|", "Small|1001|") << FatalKind::BadFrame;
        // FrameCount 30000 is within range, but only two frame records follow it.
        QTest::newRow("far more frames than records") << header("Small|2|", "Small|30000|") << FatalKind::BadFrame;
        // One byte past kMaxStoryFileSize is BadFile even though the story inside is whole;
        // padding to exactly that size is accepted in acceptedEdges.
        QTest::newRow("story padded past 4 MiB") << whole + QByteArray(int(kMaxStoryFileSize) + 1 - whole.size(), '\0') << FatalKind::BadFile;
        // clang-format on
    }
    void faults()
    {
        QFETCH(QByteArray, file);
        QFETCH(FatalKind, kind);
        const auto result = readStory(file.toStdString(), false);
        const auto* error = std::get_if<StoryError>(&result);
        QVERIFY(error);
        // Kinds are compared by name, so a mismatch prints readable names. Every fault must also
        // carry a reason.
        QCOMPARE(fatalKindName(error->kind), fatalKindName(kind));
        QVERIFY(!error->reason.empty());
    }

    // The limits themselves, and counts that are not faults.
    void acceptedEdges_data()
    {
        QTest::addColumn<QByteArray>("file");
        const auto header = [](std::string_view from, std::string_view to) {
            return smallFile(replaced(kHeader, from, to));
        };
        // clang-format off
        QTest::newRow("counts equal the maxima") << header("|2|2|3|12|", "|2|2|2|2|");
        QTest::newRow("MaxLines 200")            << header("|2|2|3|", "|2|2|200|");
        QTest::newRow("MaxPictures 200")         << header("|2|2|3|", "|2|200|3|");
        QTest::newRow("MaxMarks 32767")          << header("|12|", "|32767|");
        QTest::newRow("font size 0")             << header("|24|", "|0|");
        // Negative counts are accepted with no entries after them, so the skipped fields follow
        // the counts directly.
        QTest::newRow("negative line count")     << smallFile(kHeader, "==========FRAME 1|-2||-1||0||NEXT p02");
        QTest::newRow("marker with a suffix")    << smallFile(kHeader, replaced(kFrame1, "FRAME 1", "FRAMEWORK"));
        // The header fields after MaxMarks may be missing, and a frame may be nothing but its
        // marker.
        QTest::newRow("header with few fields")  << qbytes(encodeFields({"x|1|1|1|1", "==========FRAME"}));
        // NUL padding after the last record is accepted up to kMaxStoryFileSize.
        QTest::newRow("padded to exactly 4 MiB") << smallFile() + QByteArray(int(kMaxStoryFileSize) - smallFile().size(), '\0');
        // clang-format on
    }
    void acceptedEdges()
    {
        QFETCH(QByteArray, file);
        const auto result = readStory(file.toStdString(), false);
        const auto* model = std::get_if<StoryModel>(&result);
        QVERIFY(model);
        // Whatever input was accepted, each frame's tables have MaxLines and MaxPictures slots.
        for (const StoryFrame& frame : model->frames) {
            QCOMPARE(frame.lines.size(), std::size_t(model->MaxLines));
            QCOMPARE(frame.pictures.size(), std::size_t(model->MaxPictures));
        }
    }

    // Whatever the writer is given (within its limits) reads back field for field, and the
    // bytes it writes are the magic line and quoted records with no code below 35 inside.
    void writerRoundTrip()
    {
        // The title's blanks, a fractional font size and a fractional mark stay as text, since the
        // document holds strings and must compare equal after reading back.
        StoryDocument document;
        document.title = "  All the codes ";
        document.maxPictures = "2";
        document.maxLines = "2";
        document.maxMarks = "3";
        document.fontSize = "24.5";
        document.extra = {"1", "-2", "", "x"};
        DocumentFrame& frame = document.frames.emplace_back();
        frame.marker = "==========FRAME, with a comma";
        std::string allCodes;
        // Every code from 0 to 220 goes into one line text; writerRefuses shows that bytes above
        // this are refused.
        for (int c = 0; c <= 220; ++c)
            allCodes += static_cast<char>(c);
        frame.lines.push_back({"1200", "4320", "7800", "570", "1200", allCodes});
        frame.lines.push_back({"1", "2", "3", "4", "5", "@x@ \"y\", z!"});
        frame.pictures.push_back({"1500", "240", "7200", "3900", "p01"});
        frame.marks = {"1", "2.5", "-3"};
        // Skipped fields carry text too, including an empty one and a lone CR, and must survive
        // the round trip.
        frame.skipped = {"a", "", "\r"};
        frame.next = "NEXT p02";
        // The copy becomes frame 2, with its own marker and a last line of LF followed by CR.
        document.frames.push_back(frame);
        document.frames.back().marker = "==========FRAME 2";
        document.frames.back().lines.back().text = "\n\r"; // LF CR is no field break

        const auto written = writeStoryDocument(document);
        QVERIFY(std::holds_alternative<std::string>(written));
        const std::string& bytes = std::get<std::string>(written);

        // Scrambled bytes are all 35 or above and the writer refuses CR LF in any text, so each CR
        // LF found here ends a record. Each record must be quoted, with nothing below 35 between
        // the quotes.
        QVERIFY(bytes.starts_with("VANTREL DATA FILE.\r\n"));
        std::size_t count = 0;
        std::size_t pos = std::string_view("VANTREL DATA FILE.\r\n").size();
        while (pos < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", pos);
            QVERIFY(end != std::string::npos);
            const std::string_view line(bytes.data() + pos, end - pos);
            QVERIFY(line.size() >= 2 && line.front() == '"' && line.back() == '"');
            for (const char c : line.substr(1, line.size() - 2))
                QVERIFY(static_cast<unsigned char>(c) >= 35);
            pos = end + 2;
            ++count;
        }
        QCOMPARE(count, std::size_t(3));

        const auto readBack = readStoryDocument(bytes);
        QVERIFY(std::holds_alternative<StoryDocument>(readBack));
        QVERIFY(std::get<StoryDocument>(readBack) == document);
    }

    void writerRefuses_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("lineText");
        // clang-format off
        QTest::newRow("221 in the title")   << QByteArray("caf\xe9") << QByteArray("ok");
        QTest::newRow("255 in a line")      << QByteArray("ok") << QByteArray("\xff");
        QTest::newRow("CR LF in a line")    << QByteArray("ok") << QByteArray("two\r\nlines");
        QTest::newRow("CR LF in the title") << QByteArray("a\r\n") << QByteArray("ok");
        // clang-format on
    }
    void writerRefuses()
    {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, lineText);
        StoryDocument document;
        document.title = title.toStdString();
        // The rest of the document stays minimal and valid, so the refusal can only come from the
        // title or the line text.
        document.maxPictures = document.maxLines = document.maxMarks = "1";
        document.fontSize = "24";
        document.extra = {"0", "0", "0", "0"};
        document.frames.emplace_back().lines.push_back(
            {"1", "1", "1", "1", "1", lineText.toStdString()});
        const auto written = writeStoryDocument(document);
        QVERIFY(std::holds_alternative<StoryWriteError>(written));
        QVERIFY(!std::get<StoryWriteError>(written).reason.empty());
    }

    // Every truncated prefix and every single-byte change of a small valid file reads as a
    // model or one of the three kinds; a model always has its full tables.
    void damagedFiles()
    {
        // Frame 1 has one line, one picture, one mark and a look-ahead, and frame 2 has two lines.
        // The file is kept small because the sweep below reads it 256 times per byte.
        const std::string valid =
            encodeFields({"t|2|1|2|3|24|0|0|0|0",
                          "==========FRAME|1|900|360|7800|600|900|@Hi@||1|1|2|3|4|p||1|5||NEXT q",
                          "==========FRAME|2|1|2|3|4|5|a|1|2|3|4|5|b||0||0||"});
        const auto check = [](const std::string& bytes) {
            const auto result = readStory(bytes, true);
            if (const auto* error = std::get_if<StoryError>(&result)) {
                // An error passes only if it is one of the three expected kinds.
                return error->kind == FatalKind::File || error->kind == FatalKind::BadFile ||
                       error->kind == FatalKind::BadFrame;
            }
            const StoryModel& m = std::get<StoryModel>(result);
            // A model passes only with at least one frame, one frame per FrameCount and full
            // tables in every frame.
            if (m.FrameCount < 1 || m.frames.size() != std::size_t(m.FrameCount))
                return false;
            for (const StoryFrame& frame : m.frames) {
                if (frame.lines.size() != std::size_t(m.MaxLines) ||
                    frame.pictures.size() != std::size_t(m.MaxPictures))
                    return false;
            }
            return true;
        };
        for (std::size_t length = 0; length < valid.size(); ++length)
            QVERIFY2(check(valid.substr(0, length)), qPrintable(QString::number(length)));
        std::string changed = valid;
        for (std::size_t at = 0; at < valid.size(); ++at) {
            // Each position is restored before the next one, so exactly one byte differs from the
            // valid file at a time.
            for (int value = 0; value < 256; ++value) {
                changed[at] = static_cast<char>(value);
                if (!check(changed))
                    QFAIL(qPrintable(QStringLiteral("byte %1 set to %2").arg(at).arg(value)));
            }
            changed[at] = valid[at];
        }
    }
};

QTEST_GUILESS_MAIN(TestStoryFile)
#include "tst_storyfile.moc"
