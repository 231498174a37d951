/*
 * Tests checkLibrary, the data-folder check, on a folder built from a short book 33 source.
 * buildFolder compiles the source into DATA/33duck.DAT and writes every picture, the palette
 * picture and a sound for each word and candidate. Each check row then edits the source or spoils
 * one file and expects exactly one problem, or none. check also reruns with the files read ahead
 * on another thread and demands the same report. agreesWithTheReader compares the check's verdict
 * on unusual pictures and sounds with the reader's own loaders. strayStoryFiles covers extra DATA
 * files numbered 33 to 48.
 */
#include "FixtureBytes.h"
#include "authoring/BmpWriter.h"
#include "authoring/LibraryCheck.h"
#include "authoring/WaveWriter.h"
#include "core/rhyme/WaveFileName.h"
#include "core/storydata/StoryFile.h"
#include "core/storydata/StorySource.h"
#include "fakes/FakeTextMeasure.h"
#include "platform/PictureFile.h"
#include "platform/WaveSound.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <variant>

using namespace tandle;

namespace {

// Book 33 as short as its rhyme questions allow: frame 2 asks "get", 3 "will", 4 "Not",
// 5 "milk", 6 "Duck", 7 "me", 8 "will", 9 "made". With the fake font every character is 240
// twips wide at 24 points, so a line of 32 characters no longer fits its 7800-twip label.
const char* const kSource = "title Duck and the Milk\n"
                            "fontsize 24\n"
                            "maxmarks 40\n"
                            "frame\n"
                            "  line 1200 360 7800 600 1200 Duck and the Milk\n"
                            "  picture p01\n"
                            "  next p02\n"
                            "frame\n  picture p02\n  text Duck wants to get milk.\n"
                            "frame\n  picture p03\n  text Will Cow give me milk?\n"
                            "frame\n  picture p04\n  text Not now, said Cow.\n"
                            "frame\n  picture p05\n  text Duck saw the milk.\n"
                            "frame\n  picture p06\n  text Kate saw Duck.\n"
                            "frame\n  picture p07\n  text Give it to me!\n"
                            "frame\n  picture p08\n  text I will, said Kate.\n"
                            "frame\n  picture p09\n  text The milk made Duck so glad.\n";

// The candidate words of book 33's questions.
const char* const kCandidates[] = {"get",  "wet",  "will", "fill", "Not",  "Pot", "milk",
                                   "silk", "Duck", "Luck", "Tuck", "me",   "be",  "he",
                                   "bill", "hill", "made", "fade", "shade"};

// The parent path is created first, so nested paths such as BMPS/33duck/p01.BMP can be written
// into a fresh temporary folder.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A 2 by 2 picture made by the library's own 8-bit writer, with four different pixel indices.
QByteArray tinyPicture()
{
    IndexedImage image;
    image.width = 2;
    image.height = 2;
    image.pixels = {0, 1, 2, 3};
    return QByteArray::fromStdString(encodeBmp8(image));
}

// Four 16-bit mono samples at 22050 Hz, written by the library's own wave writer.
QByteArray tinySound()
{
    return QByteArray::fromStdString(encodeMono16({0, 900, -900, 0}, 22050));
}

// A data folder with the story built from source, every picture of p01 to p09 and the
// palette picture, and a sound for every word of the source's lines, every candidate word,
// "a" both ways and the click.
void buildFolder(const QString& dir, const QString& source, int maxMarks)
{
    // A source that does not compile fails the test with the compiler's line number and message.
    auto compiled = compileStorySource(source.toStdString());
    if (const auto* error = std::get_if<SourceError>(&compiled))
        QFAIL(
            qPrintable(QStringLiteral("line %1: %2").arg(error->line).arg(error->message.c_str())));
    StoryDocument document = std::get<StoryDocument>(compiled);
    // A positive maxMarks overrides the header value the source gives. The "too many words" row
    // uses this.
    if (maxMarks > 0)
        document.maxMarks = std::to_string(maxMarks);
    const auto bytes = writeStoryDocument(document);
    QVERIFY(std::holds_alternative<std::string>(bytes));
    writeFile(dir + "/DATA/33duck.DAT", QByteArray::fromStdString(std::get<std::string>(bytes)));

    // The %1 argument is zero-padded to two digits, giving p01.BMP to p09.BMP.
    for (int i = 1; i <= 9; ++i)
        writeFile(dir + QStringLiteral("/BMPS/33duck/p%1.BMP").arg(i, 2, 10, QLatin1Char('0')),
                  tinyPicture());
    writeFile(dir + "/BMPS/33duck/33duck.DIB", tinyPicture());

    QStringList words;
    for (const QString& line : source.split('\n')) {
        const QString t = line.trimmed();
        if (t.startsWith(QStringLiteral("text ")))
            words << t.mid(5).split(' ', Qt::SkipEmptyParts);
        else if (t.startsWith(QStringLiteral("line ")))
            words << t.section(' ', 6).split(' ', Qt::SkipEmptyParts);
    }
    for (const char* c : kCandidates)
        words << QString::fromLatin1(c);
    // The word "a" gets a sound under both names, AY and a.
    words << QStringLiteral("AY") << QStringLiteral("a");
    for (const QString& word : words) {
        // WaveFileName gives the file name for each word. The rows expect, for example,
        // WAVS/TANDLE/GLAD.WAV for "glad".
        const std::string name = WaveFileName(word.toStdString(), 0);
        writeFile(dir + "/WAVS/TANDLE/" + QString::fromStdString(name) + ".WAV", tinySound());
    }
    writeFile(dir + "/WAVS/CLICK.WAV", tinySound());
}

} // namespace

class TestLibraryCheck : public QObject
{
    Q_OBJECT

private slots:
    // Each row changes at most one thing: a source edit, a MaxMarks override, or one spoiled file.
    // The action column names how the file is spoiled, and withFont switches width checks on.
    void check_data()
    {
        QTest::addColumn<QString>("from"); // a change to the source, if any
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("maxMarks"); // the header's MaxMarks written over, if not 0
        QTest::addColumn<QString>("file"); // a file of the folder to spoil, if any
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("withFont");
        QTest::addColumn<QString>("problem"); // the one problem expected; empty for none

        const QString title = QStringLiteral("1200 Duck and the Milk");
        const QString frame7 = QStringLiteral("Give it to me!");
        const QString wide = QStringLiteral("Give it to me, give it to me, Kate!");
        const QString frame9 =
            QStringLiteral("frame\n  picture p09\n  text The milk made Duck so glad.\n");
        // clang-format off
        QTest::newRow("ready")                   << "" << "" << 0 << "" << "" << true << "";
        // With no font, the untouched folder must still give no problems.
        QTest::newRow("ready, no font")          << "" << "" << 0 << "" << "" << false << "";
        QTest::newRow("story missing")           << "" << "" << 0 << "DATA/33duck.DAT" << "remove" << true
            << "33duck: story file DATA/33duck.DAT is missing";
        // Only the start of the message is compared, so the reader's reason after "(badfile" may
        // vary.
        QTest::newRow("story damaged")           << "" << "" << 0 << "DATA/33duck.DAT" << "garbage" << true
            << "33duck: the reader refuses DATA/33duck.DAT (badfile";
        QTest::newRow("picture missing")         << "" << "" << 0 << "BMPS/33duck/p05.BMP" << "remove" << true
            << "33duck frame 5: picture BMPS/33duck/p05.BMP is missing";
        QTest::newRow("picture broken")          << "" << "" << 0 << "BMPS/33duck/p03.BMP" << "cut" << true
            << "33duck frame 3: picture BMPS/33duck/p03.BMP is not a picture the reader can show";
        // Changing "next p02" to p99 leaves frame 1 with a look-ahead picture that no frame shows.
        QTest::newRow("look-ahead missing")      << "next p02" << "next p99" << 0 << "" << "" << true
            << "33duck frame 1: look-ahead picture BMPS/33duck/p99.BMP is missing";
        // With p02 removed, a single problem is expected. It is reported at frame 2, where the
        // picture is shown, and not also as frame 1's look-ahead.
        QTest::newRow("look-ahead shown later")  << "" << "" << 0 << "BMPS/33duck/p02.BMP" << "remove" << true
            << "33duck frame 2: picture BMPS/33duck/p02.BMP is missing";
        QTest::newRow("palette missing")         << "" << "" << 0 << "BMPS/33duck/33duck.DIB" << "remove" << true
            << "33duck: palette picture BMPS/33duck/33duck.DIB is missing";
        QTest::newRow("page word sound missing") << "" << "" << 0 << "WAVS/TANDLE/GLAD.WAV" << "remove" << true
            << "33duck frame 9: sound WAVS/TANDLE/GLAD.WAV for \"glad\" is missing";
        // A missing candidate's sound is expected to be reported at frame 9.
        QTest::newRow("candidate sound missing") << "" << "" << 0 << "WAVS/TANDLE/SHADE.WAV" << "remove" << true
            << "33duck frame 9: sound WAVS/TANDLE/SHADE.WAV for \"shade\" is missing";
        QTest::newRow("sound not PCM")           << "" << "" << 0 << "WAVS/TANDLE/MILK.WAV" << "float" << true
            << "33duck frame 1: sound WAVS/TANDLE/MILK.WAV for \"Milk\" is not a sound the reader can play: a sound format the reader does not play";
        QTest::newRow("sound not a wave")        << "" << "" << 0 << "WAVS/TANDLE/MILK.WAV" << "garbage" << true
            << "33duck frame 1: sound WAVS/TANDLE/MILK.WAV for \"Milk\" is not a sound the reader can play: not a wave file";
        // A sound moved into WAVS/WDS is expected to be found there, so no problem is reported.
        QTest::newRow("sound in the WDS folder") << "" << "" << 0 << "WAVS/TANDLE/MILK.WAV" << "towds" << true << "";
        // The file is renamed to P04.bmp, and finding it despite the different case gives no
        // problem.
        QTest::newRow("names in other case")     << "" << "" << 0 << "BMPS/33duck/p04.BMP" << "upper" << true << "";
        QTest::newRow("a said both ways")        << frame7 << "Give a cup to me!" << 0 << "" << "" << true << "";
        QTest::newRow("a as ay missing")         << frame7 << "Give a cup to me!" << 0 << "WAVS/TANDLE/AY.WAV" << "remove" << true
            << "33duck: sound WAVS/TANDLE/AY.WAV for \"a\" is missing";
        QTest::newRow("click missing")           << "" << "" << 0 << "WAVS/CLICK.WAV" << "remove" << true
            << "click sound WAVS/CLICK.WAV is missing";
        // Frame 9, "The milk made Duck so glad.", has 6 words, one more than the MaxMarks of 5.
        QTest::newRow("too many words")          << "" << "" << 5 << "" << "" << true
            << "33duck frame 9: 6 words, more than MaxMarks (5)";
        // With Duck changed to Luck on frame 6, that frame's rhyme question names a word the page
        // no longer has.
        QTest::newRow("rhyme word not on page")  << "Kate saw Duck." << "Kate saw Luck." << 0 << "" << "" << true
            << "33duck frame 6: rhyme word \"Duck\" is not a word of the page";
        // Dropping frame 9 leaves 8 frames, so the last rhyme question, "made", falls past the end
        // of the story.
        QTest::newRow("story too short")         << frame9 << "" << 0 << "" << "" << true
            << "33duck frame 9: rhyme question \"made\" but the story has only 8 frames";
        QTest::newRow("line too wide")           << frame7 << wide << 0 << "" << "" << true
            << "33duck frame 7 line 1: \"Give it to me, give it to me, Kate!\" is 8160 twips wide at 24 points, its label 7800";
        // Without a font, line widths are not checked, so the same wide line passes.
        QTest::newRow("line too wide, no font")  << frame7 << wide << 0 << "" << "" << false << "";
        QTest::newRow("line fits")               << frame7 << "Give it to me, give it to me!" << 0 << "" << "" << true << "";
        // 7680 twips: measured as the reader measures, no allowance either way
        QTest::newRow("line just fits")          << frame7 << "Give it to me, give it to me, Kat" << 0 << "" << "" << true << "";
        // The fake measure's 7920 twips exceeds the 7800-twip label, while the row above measures
        // 7680 and fits.
        QTest::newRow("line just too wide")      << frame7 << "Give it to me, give it to me, Kate" << 0 << "" << "" << true
            << "33duck frame 7 line 1: \"Give it to me, give it to me, Kate\" is 7920 twips wide at 24 points, its label 7800";
        // The centred title line is checked against 8880 twips, not against its own label width.
        QTest::newRow("title too wide")          << title << title + " and the Cow and Kate" << 0 << "" << "" << true
            << "33duck frame 1 line 1: \"Duck and the Milk and the Cow and Kate\" is 9120 twips wide at 24 points, more than the 8880 the centred title has";
        // clang-format on
    }
    // Builds the folder, applies the row's source edit and file action, runs the check, and
    // compares the result with the expected problem.
    void check()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, maxMarks);
        QFETCH(QString, file);
        QFETCH(QString, action);
        QFETCH(bool, withFont);
        QFETCH(QString, problem);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString source = QString::fromLatin1(kSource);
        // Verifying that the text is present stops a mistyped row from running an unchanged source
        // and passing by accident.
        if (!from.isEmpty()) {
            QVERIFY(source.contains(from));
            source.replace(from, to);
        }
        buildFolder(dir.path(), source, maxMarks);

        const QString path = dir.filePath(file);
        if (action == QStringLiteral("remove")) {
            QVERIFY(QFile::remove(path));
        } else if (action == QStringLiteral("garbage")) {
            writeFile(path, "NOT A STORY OR PICTURE\r\nOR SOUND\r\n");
        } else if (action == QStringLiteral("cut")) {
            // The picture is cut to its first 100 bytes.
            QVERIFY(QFile(path).resize(100));
        } else if (action == QStringLiteral("float")) {
            QByteArray bytes = tinySound();
            // The wave fixture's layout puts the format tag at byte 20, and 3 marks floating
            // point, a format the check refuses.
            bytes[20] = 3; // format tag: floating point
            writeFile(path, bytes);
        } else if (action == QStringLiteral("towds")) {
            QDir().mkpath(dir.filePath("WAVS/WDS"));
            QVERIFY(QFile::rename(path, dir.filePath("WAVS/WDS/") + QFileInfo(path).fileName()));
        } else if (action == QStringLiteral("upper")) {
            // The base name is upper-cased and the extension written as .bmp, so p04.BMP becomes
            // P04.bmp.
            QVERIFY(QFile::rename(path, QFileInfo(path).path() + "/" +
                                            QFileInfo(path).baseName().toUpper() + ".bmp"));
        }

        FakeTextMeasure font;
        LibraryCheckOptions options;
        options.storyCodes = {"33duck"};
        options.font = withFont ? &font : nullptr;
        // A null font turns off the line-width checks.
        const std::vector<std::string> problems = checkLibrary(dir.path().toStdString(), options);

        // The files read ahead on another thread, as the command does, give the same report.
        options.files = std::async(std::launch::async, [&] {
                            return checkLibraryFiles(dir.path().toStdString(), options.storyCodes);
                        }).share();
        QCOMPARE(checkLibrary(dir.path().toStdString(), options), problems);

        QStringList got;
        for (const std::string& p : problems)
            got << QString::fromStdString(p);
        // The expected text is a prefix, and exactly one problem line must start with it.
        if (problem.isEmpty()) {
            QCOMPARE(got, QStringList{});
        } else {
            QCOMPARE(got.size(), 1);
            QVERIFY2(got[0].startsWith(problem), qPrintable(got[0]));
        }
    }

    // The check and the reader's own loaders (the picture loader the reader window calls, the
    // wave reader the player opens sounds with) given the same unusual files: what the reader
    // shows or plays, the check accepts; what it cannot, the check refuses, naming the file and
    // the reason.
    void agreesWithTheReader_data()
    {
        using fixture::bitmap;
        using fixture::wave;
        using fixture::WaveFormat;
        // Each row replaces one file with the given bytes and may stretch it to a given length.
        QTest::addColumn<QString>("file"); // the folder's file replaced
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("length");   // the file made this long, if not 0
        QTest::addColumn<QString>("refusal"); // the reason the check gives; empty: usable

        const QString picture = QStringLiteral("BMPS/33duck/p03.BMP");
        const QString sound = QStringLiteral("WAVS/TANDLE/MILK.WAV");
        const QByteArray eight = tinyPicture();
        QByteArray badPalette = eight;
        // The colours-used field is set to 300, more than an 8-bit index can address.
        fixture::putU32(badPalette, 46, 300); // more colours than 8 bits address
        QByteArray huge = bitmap(8, 2, QByteArray(8, '\0'));
        // The header claims 5000 by 5000 pixels, while the rows hold only 8 bytes.
        fixture::putU32(huge, 18, 5000);
        fixture::putU32(huge, 22, 5000);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A PNG is saved under a .BMP name. The row expects the reader and the check to accept it.
        QImage(2, 2, QImage::Format_RGB32).save(&buffer, "PNG");
        const QByteArray topDown = [] {
            QByteArray b = bitmap(8, 3, QByteArray("\x00\x01\0\0\x01\x00\0\0", 8));
            // A negative height, here -2, marks a bitmap whose rows are stored top row first.
            fixture::putU32(b, 22, static_cast<std::uint32_t>(-2));
            return b;
        }();
        // two rows of two pixels as runs, then end of line and end of picture
        const QByteArray rle8 = bitmap(8, 2, QByteArray("\x02\x01\x00\x00\x02\x00\x00\x01", 8), 1);

        const QByteArray samples(400, '\x10');
        const QByteArray mono16 = wave({}, samples);
        // The caps come from the library's own constants. A file exactly at the cap is usable, and
        // one byte more is refused.
        const auto maxPicture = static_cast<qint64>(kMaxPictureFileBytes);
        const auto maxSound = static_cast<qint64>(kMaxWaveFileBytes);
        const QString notShown = QStringLiteral("is not a picture the reader can show");
        const QString notPlayed = QStringLiteral("is not a sound the reader can play: ");
        // clang-format off
        QTest::newRow("8-bit picture")        << picture << eight << 0LL << "";
        QTest::newRow("1-bit picture")        << picture << bitmap(1, 2, QByteArray("\x80\0\0\0\x40\0\0\0", 8)) << 0LL << "";
        QTest::newRow("4-bit picture")        << picture << bitmap(4, 16, QByteArray("\x10\0\0\0\x01\0\0\0", 8)) << 0LL << "";
        QTest::newRow("24-bit picture")       << picture << bitmap(24, 0, QByteArray("\x01\0\0\x00\0\0\0\0\x00\0\0\x01\0\0\0\0", 16)) << 0LL << "";
        QTest::newRow("top-down picture")     << picture << topDown << 0LL << "";
        QTest::newRow("run-length picture")   << picture << rle8 << 0LL << "";
        QTest::newRow("PNG named .BMP")       << picture << png << 0LL << "";
        QTest::newRow("bad palette count")    << picture << badPalette << 0LL << notShown;
        QTest::newRow("picture header cut")   << picture << eight.left(30) << 0LL << notShown;
        QTest::newRow("not a picture")        << picture << QByteArray("GIF87a but not really") << 0LL << notShown;
        QTest::newRow("too many pixels")      << picture << huge << 0LL << "has more pixels than any page picture";
        QTest::newRow("picture at the cap")   << picture << eight << maxPicture << "";
        QTest::newRow("picture past the cap") << picture << eight << maxPicture + 1 << "is a larger file than any page picture";
        QTest::newRow("16-bit mono sound")    << sound << mono16 << 0LL << "";
        QTest::newRow("8-bit stereo sound")   << sound << wave({1, 2, 11025, 8}, samples) << 0LL << "";
        QTest::newRow("24-bit sound")         << sound << wave({1, 1, 44100, 24}, samples.left(300)) << 0LL << "";
        // RIFF and data sizes of 0xFFFFFFFF must still be accepted.
        QTest::newRow("stream-style sizes")   << sound << wave({}, samples, 0xFFFFFFFFu, 0xFFFFFFFFu) << 0LL << "";
        // Cutting into the samples, at 200 bytes, still plays. Cutting inside the format chunk, at
        // 30 bytes, is refused.
        QTest::newRow("sound cut short")      << sound << mono16.left(200) << 0LL << "";
        QTest::newRow("sound cut in format")  << sound << mono16.left(30) << 0LL << notPlayed + "no usable sound format";
        QTest::newRow("compressed sound")     << sound << wave({2, 1, 22050, 4}, samples) << 0LL << notPlayed + "a sound format the reader does not play";
        QTest::newRow("sound at the cap")     << sound << mono16 << maxSound << "";
        QTest::newRow("sound past the cap")   << sound << mono16 << maxSound + 1 << "is larger than any word sound";
        // clang-format on
    }
    void agreesWithTheReader()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, length);
        QFETCH(QString, refusal);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        buildFolder(dir.path(), QString::fromLatin1(kSource), 0);
        const QString path = dir.filePath(file);
        writeFile(path, bytes);
        if (length > 0)
            QVERIFY(QFile(path).resize(length)); // the tail is a hole, not written

        const std::string native = QFile::encodeName(path).toStdString();
        // The reader's own loader is picked by extension: the wave reader for .WAV files and the
        // picture loader for everything else.
        const bool readerTakes = file.endsWith(QStringLiteral(".WAV"))
                                     ? std::holds_alternative<WaveSound>(readWaveFile(native))
                                     : !pictureOrNull(native).isNull();

        LibraryCheckOptions options;
        options.storyCodes = {"33duck"};
        const std::vector<std::string> problems = checkLibrary(dir.path().toStdString(), options);

        // The check must refuse exactly when the reader cannot use the file, and every refused row
        // must give a reason.
        QCOMPARE(problems.empty(), readerTakes);
        QCOMPARE(readerTakes, refusal.isEmpty());
        if (!readerTakes) {
            QCOMPARE(problems.size(), std::size_t{1});
            const QString line = QString::fromStdString(problems[0]);
            // The problem line must name the file followed by a space and end with the row's
            // reason.
            QVERIFY2(line.contains(file + " ") && line.endsWith(" " + refusal), qPrintable(line));
        }
    }

    // The reader's start-up, missing its start-up story, takes the first story file of DATA
    // numbered 33 to 48; one the catalogue doesn't know then stops every start. The check
    // names every such file, however complete the books beside it are.
    void strayStoryFiles_data()
    {
        // A file is written into DATA beside the complete book 33, and at most one problem naming
        // it is expected.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem"); // empty: not a stray story file
        // clang-format off
        QTest::newRow("unknown code")          << "33abc.DAT"  << "DATA/33abc.DAT: a story file numbered 33 to 48 that is not a book of the catalogue";
        QTest::newRow("lower-case extension")  << "48zzz.dat"  << "DATA/48zzz.dat: a story file numbered 33 to 48";
        QTest::newRow("number only")           << "40.DAT"     << "DATA/40.DAT: a story file numbered 33 to 48";
        // The row expects a catalogue book whose name differs only in letter case not to count as
        // a stray.
        QTest::newRow("a book in other case")  << "40KATE.DAT" << "";
        QTest::newRow("another level")         << "49kite.DAT" << "";
        // According to its row name this is a level group file, and it is not treated as a stray.
        QTest::newRow("a level group")         << "_01_48.DAT" << "";
        QTest::newRow("not a story file")      << "33abc.TXT"  << "";
        // clang-format on
    }
    void strayStoryFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        buildFolder(dir.path(), QString::fromLatin1(kSource), 0);
        writeFile(dir.filePath("DATA/" + name), "not read");

        LibraryCheckOptions options;
        options.storyCodes = {"33duck"};
        const std::vector<std::string> problems = checkLibrary(dir.path().toStdString(), options);
        QStringList got;
        for (const std::string& p : problems)
            got << QString::fromStdString(p);
        if (problem.isEmpty()) {
            QCOMPARE(got, QStringList{});
        } else {
            QCOMPARE(got.size(), 1);
            QVERIFY2(got[0].startsWith(problem), qPrintable(got[0]));
        }
    }

    void blueLevel()
    {
        const std::vector<std::string> codes = blueLevelCodes();
        // The blue level is expected to hold 16 codes, running from 33duck to 48mouse.
        QCOMPARE(codes.size(), std::size_t{16});
        QCOMPARE(codes.front(), std::string("33duck"));
        QCOMPARE(codes.back(), std::string("48mouse"));
    }

    void emptyFolder()
    {
        QTemporaryDir dir;
        LibraryCheckOptions options;
        options.storyCodes = blueLevelCodes();
        // In an empty folder, each of the 16 stories is reported missing, followed by the click,
        // giving 17 problems. Index 15 is the last story, 48mouse.
        const auto problems = checkLibrary(dir.path().toStdString(), options);
        // each story missing, then the click
        QCOMPARE(problems.size(), std::size_t{17});
        QCOMPARE(problems[15], std::string("48mouse: story file DATA/48mouse.DAT is missing"));
    }
};

QTEST_GUILESS_MAIN(TestLibraryCheck)
#include "tst_librarycheck.moc"
