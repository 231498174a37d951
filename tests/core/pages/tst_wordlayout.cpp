/*
 * Tests LayoutWords and LayoutPage against a fake measure with fixed widths. LayoutWords fills
 * PageWords from line labels, giving each word a box that includes its trailing blanks and a
 * narrower ink box that leaves out edge punctuation and blanks. It returns false when a label's
 * text does not fit, so the caller can retry, and the font size left in the measure shows how far
 * the text shrank. Its numeric argument caps how many words are kept.
 */
#include "core/pages/WordLayout.h"
#include "fakes/FakeTextMeasure.h"

#include <QTest>

using namespace tandle;

// The fake measures 120 twips a character at 12 points (60 for quote marks and commas) and
// 240 twips of height.
class TestWordLayout : public QObject
{
    Q_OBJECT

    struct Word
    {
        const char* text;
        // The outer box is given by left and width, trailing blanks included, and the ink box by
        // inkLeft and inkWidth, all in twips.
        int left, width, inkLeft, inkWidth;
    };

    // Compares the laid-out words in order with the expected ones, after first checking that the
    // counts agree.
    static void expectWords(const PageWords& t, std::initializer_list<Word> expected)
    {
        QCOMPARE(t.size(), expected.size());
        std::size_t i = 0;
        for (const Word& w : expected) {
            QCOMPARE(QByteArray::fromStdString(t[i].text), QByteArray(w.text));
            QCOMPARE(t[i].left, w.left);
            QCOMPARE(t[i].width, w.width);
            QCOMPARE(t[i].inkLeft, w.inkLeft);
            QCOMPARE(t[i].inkWidth, w.inkWidth);
            ++i;
        }
    }

private slots:
    void punctuationAndBlanks()
    {
        FakeTextMeasure m;
        PageWords t;
        // A label holds its text, then its left and top in twips, then its width.
        const std::vector<LineLabel> labels{{"\"Ted, a  red - kite.", 1000, 500, 10000}};
        // 40 is the most words kept, and true means the text fit its label at the current size.
        QVERIFY(LayoutWords(labels, m, 40, t));
        // The first word traces as 60 + 3 x 120 + 60 + 120 = 600 wide, and its ink starts after
        // the quote at 1000 + 60 and spans Ted, 360.
        expectWords(t, {
                           {"\"Ted, ", 1000, 600, 1060, 360}, // quote and comma outside the ink
                           {"a ", 1600, 240, 1600, 120},
                           // the second blank is a word of blanks: it moves x and records nothing
                           {"red ", 1960, 480, 1960, 360},
                           {"- ", 2440, 240, 2440, 120}, // punctuation only: ink is the word
                           {"kite.", 2680, 600, 2680, 480},
                       });
        QCOMPARE(t[0].top, 500);
        QCOMPARE(t[0].height, 240);
    }

    void msFontsOverlapWords()
    {
        FakeTextMeasure m;
        m.setFont({"MS Sans Serif", 12, false, false});
        PageWords t;
        QVERIFY(LayoutWords({{"ab cd ef", 0, 0, 10000}}, m, 40, t));
        // With this font each word after the first starts a further 30 twips to the left: the
        // second at 360 - 30 and the third at 720 - 60.
        QCOMPARE(t[1].left, 360 - 30);
        QCOMPARE(t[2].left, 720 - 60);
    }

    void linesOfALabelAndReadingOrder()
    {
        FakeTextMeasure m;
        PageWords t;
        // Two CRLF breaks make three lines in one label, and the middle line of blanks records no
        // word.
        const std::vector<LineLabel> labels{{"one\r\n   \r\ntwo", 0, 100, 5000},
                                            {"three", 0, 2000, 5000}};
        QVERIFY(LayoutWords(labels, m, 40, t));
        QCOMPARE(int(t.size()), 3);
        QCOMPARE(t[0].top, 100);
        QCOMPARE(t[1].top, 100 + 240 + 240); // the blank line still moves down
        QCOMPARE(QByteArray::fromStdString(t[2].text), QByteArray("three"));
        // A new label starts at its own top, not below the lines of the label before it.
        QCOMPARE(t[2].top, 2000);
    }

    void wordsBeyondTheTablesAreCut()
    {
        FakeTextMeasure m;
        PageWords t;
        // Five words fit, but only three are kept, and the dropped words do not make the call
        // fail.
        QVERIFY(LayoutWords({{"a b c d e", 0, 0, 10000}}, m, 3, t));
        QCOMPARE(t.size(), std::size_t(3));
        QCOMPARE(QByteArray::fromStdString(t.back().text), QByteArray("c "));
    }

    void shrink_data()
    {
        QTest::addColumn<double>("labelWidth");
        QTest::addColumn<double>("finalSize");
        QTest::addColumn<int>("passes");
        // clang-format off
        QTest::newRow("fits")             << 1200.0 << 12.0 << 1;
        // In every row one failed pass is enough, and the sizes reached are 10, 8 and 6 points.
        QTest::newRow("one twip short")   << 1199.0 << 10.0 << 2;
        QTest::newRow("two steps")        << 900.0  << 8.0  << 2;
        // Even a width that nothing fits ends at 6 points, the smallest size, and that pass counts
        // as a fit.
        QTest::newRow("stops at smallest")<< 10.0   << 6.0  << 2;
        // clang-format on
    }
    void shrink()
    {
        QFETCH(double, labelWidth);
        QFETCH(double, finalSize);
        QFETCH(int, passes);
        FakeTextMeasure m;
        PageWords t;
        const std::vector<LineLabel> labels{{"abcdefghij", 0, 0, labelWidth}};
        int count = 1;
        // The fake keeps the shrunk size between calls, so each retry lays out at the smaller
        // size.
        while (!LayoutWords(labels, m, 40, t))
            ++count;
        QCOMPARE(count, passes);
        QCOMPARE(m.font().pointSize, finalSize);
        QCOMPARE(int(t.size()), 1); // laid out at the final size, even if it never fits

        FakeTextMeasure again;
        // LayoutPage does the retrying itself and must reach the same size on a fresh measure.
        LayoutPage(labels, again, 40, t);
        QCOMPARE(again.font().pointSize, finalSize);
    }
};

QTEST_GUILESS_MAIN(TestWordLayout)
#include "tst_wordlayout.moc"
