/*
 * Tests the rhyme question: the wave file name for a spoken word, the shape of the rhyme table,
 * filling a RhymeQuestion for a story code and frame, ordering its choices from a random source,
 * and placing the choices window on screen. SetRhymeQuestion reads the table and, only when asked
 * to shuffle, draws from the random source. FixedRandom replays the draws it is given and counts
 * them, so the tests can check both the order and that a lookup without shuffling draws nothing.
 * placeChoices works only on a ChoicesGeometry filled in field by field.
 */
#include "core/rhyme/ChoicesPlacement.h"
#include "core/rhyme/RhymeTable.h"
#include "core/rhyme/WaveFileName.h"
#include "core/storydata/BookCatalogue.h"
#include "fakes/FixedRandom.h"

#include <QTest>

#include <algorithm>

using namespace tandle;

class TestRhyme : public QObject
{
    Q_OBJECT

private slots:
    void waveFileName_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<bool>("sayAAsAy");
        QTest::addColumn<QByteArray>("name");
        // clang-format off
        QTest::newRow("plain")          << QByteArray("Duck") << false << QByteArray("DUCK");
        // Punctuation and blanks are dropped and letters are upper-cased, so "Mum, " gives MUM.
        QTest::newRow("comma")          << QByteArray("Mum, ") << false << QByteArray("MUM");
        QTest::newRow("apostrophe")     << QByteArray("can't") << false << QByteArray("CANT");
        QTest::newRow("I'm")            << QByteArray("I'm") << false << QByteArray("IM");
        // Words longer than eight letters keep their first six letters and end with two digits.
        QTest::newRow("long")           << QByteArray("grandmother") << false << QByteArray("GRANDM27");
        QTest::newRow("eight letters")  << QByteArray("elephant") << false << QByteArray("ELEPHANT");
        QTest::newRow("nine letters")   << QByteArray("elephants") << false << QByteArray("ELEPHA76");
        // A lone "a" is named UH, or AY when sayAAsAy is set; a trailing blank does not change
        // this.
        QTest::newRow("a as uh")        << QByteArray("a") << false << QByteArray("UH");
        QTest::newRow("A as ay")        << QByteArray("A ") << true  << QByteArray("AY");
        QTest::newRow("digits")         << QByteArray("123") << false << QByteArray("123");
        // All-digit text keeps its digits but is cut to eight characters, like letters.
        QTest::newRow("digits cut")     << QByteArray(" 1234567890 ") << false << QByteArray("12345678");
        QTest::newRow("empty")          << QByteArray("") << false << QByteArray("");
        QTest::newRow("accent dropped") << QByteArray("caf\xe9") << false << QByteArray("CAF");
        // Digits inside mixed text are dropped, so Class 2B gives CLASSB.
        QTest::newRow("user name")      << QByteArray("Class 2B") << false << QByteArray("CLASSB");
        // Slashes are removed and dots are kept.
        QTest::newRow("no way out")     << QByteArray("1/../2") << false << QByteArray("1..2");
        // Dots alone give an empty name rather than "..".
        QTest::newRow("dots only")      << QByteArray("..") << false << QByteArray("");
        // clang-format on
    }
    void waveFileName()
    {
        QFETCH(QByteArray, word);
        QFETCH(bool, sayAAsAy);
        QFETCH(QByteArray, name);
        QCOMPARE(QByteArray::fromStdString(WaveFileName(word.toStdString(), sayAAsAy)), name);
    }

    void tableShape()
    {
        int two = 0;
        int three = 0;
        for (const RhymeRow& row : rhymeRows()) {
            // Every row must name a blue book, a frame from 2 up to that book's frame count, and a
            // word that begins with its first start; a row has three starts when the third one is
            // non-empty, and two otherwise.
            QVERIFY(row.book >= kFirstBlueBook && row.book <= kLastBlueBook);
            QVERIFY(row.frame >= 2 && row.frame <= rhymeFrameCount(row.book));
            // the word begins with its own start
            QVERIFY(std::string(row.word).starts_with(row.starts[0]));
            (*row.starts[2] ? three : two)++;
        }
        // 67 two-choice rows plus 139 three-choice rows make 206 in all, so any change to the
        // table must update these counts.
        QCOMPARE(two, 67);
        QCOMPARE(three, 139);
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("starts");
        // clang-format off
        QTest::newRow("33 get")        << "33duck" << 2 << "get" << "et" << QStringList{"g", "w", ""};
        QTest::newRow("36 Where")      << "36honey" << 9 << "Where" << "ere" << QStringList{"Wh", "Th", ""};
        QTest::newRow("48 So")         << "48mouse" << 15 << "So" << "o" << QStringList{"S", "N", "G"};
        // The story code is matched regardless of case.
        QTest::newRow("capital code")  << "33DUCK" << 6 << "Duck" << "uck" << QStringList{"D", "L", "T"};
        // Frame 1 has no question, and a frame with no row in the table sets the word to *NONE*.
        QTest::newRow("title page")    << "33duck" << 1 << "*NONE*" << "" << QStringList{};
        QTest::newRow("42 frame 2")    << "42hats" << 2 << "*NONE*" << "" << QStringList{};
        QTest::newRow("42 frame 17")   << "42hats" << 17 << "*NONE*" << "" << QStringList{};
        QTest::newRow("35 frame 11")   << "35cars" << 11 << "*NONE*" << "" << QStringList{};
        QTest::newRow("past the end")  << "33duck" << 10 << "*NONE*" << "" << QStringList{};
        QTest::newRow("frame 0")       << "33duck" << 0 << "*NONE*" << "" << QStringList{};
        // A story code that is not in the table also gives *NONE*.
        QTest::newRow("unknown story") << "32party" << 2 << "*NONE*" << "" << QStringList{};
        // clang-format on
    }
    void lookup()
    {
        QFETCH(QString, code);
        QFETCH(int, frame);
        QFETCH(QString, word);
        QFETCH(QString, end);
        QFETCH(QStringList, starts);
        // One draw is supplied, but none may be taken while shuffling is off.
        FixedRandom random({0.0});
        RhymeQuestion q;
        // The stale word shows that the call overwrites it even when there is no question.
        q.RhymeWord = "old";
        SetRhymeQuestion(q, code.toStdString(), frame, false, random);
        QCOMPARE(QString::fromStdString(q.RhymeWord), word);
        QCOMPARE(random.draws(), std::size_t(0));
        if (!q.hasQuestion())
            return;
        QCOMPARE(QString::fromStdString(q.ChoiceEnd), end);
        // An empty last start marks a question with two choices.
        QCOMPARE(q.choiceCount(), starts.last().isEmpty() ? 2 : 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QString::fromStdString(q.ChoiceStarts[std::size_t(i)]), starts[i]);
    }

    // Whatever the draws, the word's own start sits at RightChoice and every start stays once.
    void shuffle_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<int>("right");
        QTest::addColumn<QStringList>("order");
        // clang-format off
        QTest::newRow("3: first, no swap")  << 6 << 0.0  << 0.9 << 0 << QStringList{"D", "L", "T"};
        QTest::newRow("3: first, swap")     << 6 << 0.0  << 0.1 << 0 << QStringList{"D", "T", "L"};
        QTest::newRow("3: middle")          << 6 << 0.5  << 0.9 << 1 << QStringList{"L", "D", "T"};
        QTest::newRow("3: middle, swap")    << 6 << 0.5  << 0.1 << 1 << QStringList{"T", "D", "L"};
        QTest::newRow("3: last")            << 6 << 0.99 << 0.9 << 2 << QStringList{"T", "L", "D"};
        // With two choices the empty third start stays last, whatever the draws.
        QTest::newRow("2: first")           << 2 << 0.2  << 0.1 << 0 << QStringList{"g", "w", ""};
        QTest::newRow("2: second")          << 2 << 0.7  << 0.1 << 1 << QStringList{"w", "g", ""};
        // clang-format on
    }
    void shuffle()
    {
        QFETCH(int, frame);
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(int, right);
        QFETCH(QStringList, order);
        FixedRandom random({r1, r2});
        RhymeQuestion q;
        // Shuffling is on here, unlike in the lookup test.
        SetRhymeQuestion(q, "33duck", frame, true, random);
        QCOMPARE(int(q.RightChoice), right);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QString::fromStdString(q.ChoiceStarts[std::size_t(i)]), order[i]);
        QVERIFY(q.RhymeWord.starts_with(q.ChoiceStarts[std::size_t(q.RightChoice)]));
    }

    // The window's rows must not lie across a line of text: above the word when they can,
    // else below it; always inside the screen.
    void choicesPlacement_data()
    {
        QTest::addColumn<int>("boxTop");
        QTest::addColumn<int>("boxLeft");
        QTest::addColumn<bool>("above");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // Lines of text at 300-340, 340-380 and 380-420 on the page; the reader at (100, 50);
        // the window 100 by 80, its rows 60 high from 16 below its top; the box 40 by 30.
        // clang-format off
        QTest::newRow("clear above")      << 150 << 200 << true  << 270 << 116;
        // Lines are shifted by the reader's 50, so the box sits at 395, and the first try at top
        // 311 puts the rows at 327 to 387, across the line at 350; moving up 6 at a time reaches
        // 269, where the rows end at 345.
        QTest::newRow("above the lines")  << 345 << 200 << true  << 270 << 269;
        // Placing the window above would give a top of 70 - 4 - 80 = -14, off the screen, so it
        // goes the gap below the box: 70 + 30 + 4 = 104.
        QTest::newRow("too near the top") << 20  << 200 << false << 270 << 104;
        // Centring gives -20, so the left is held at 0; in the next row 950 is held at 800 - 100 =
        // 700.
        QTest::newRow("pulled from left") << 150 << -90 << true  << 0   << 116;
        QTest::newRow("pulled from right")<< 150 << 880 << true  << 700 << 116;
        // clang-format on
    }
    void choicesPlacement()
    {
        QFETCH(int, boxTop);
        QFETCH(int, boxLeft);
        QFETCH(bool, above);
        QFETCH(int, left);
        QFETCH(int, top);
        // The rows are the part of the window that must not cross a line, gap separates the window
        // from the box, and step is how far each retry moves the window.
        ChoicesGeometry g;
        g.readerLeft = 100;
        g.readerTop = 50;
        g.boxLeft = boxLeft;
        g.boxTop = boxTop;
        g.boxWidth = 40;
        g.boxHeight = 30;
        g.windowWidth = 100;
        g.windowHeight = 80;
        g.rowsTop = 16;
        g.rowsHeight = 60;
        g.lines = {{300, 340}, {340, 380}, {380, 420}};
        g.gap = 4;
        g.step = 6;
        g.screenWidth = 800;
        g.screenHeight = 600;
        const ChoicesPlace place = placeChoices(g);
        QCOMPARE(place.above, above);
        QCOMPARE(place.left, left);
        QCOMPARE(place.top, top);
    }
};

QTEST_GUILESS_MAIN(TestRhyme)
#include "tst_rhyme.moc"
