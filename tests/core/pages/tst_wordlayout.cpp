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
        int left, width, inkLeft, inkWidth;
    };

    static void expectWords(const WordTables& t, std::initializer_list<Word> expected)
    {
        QCOMPARE(int(t.WordCount), int(expected.size()));
        std::size_t i = 1;
        for (const Word& w : expected) {
            QCOMPARE(QByteArray::fromStdString(t.WordText[i]), QByteArray(w.text));
            QCOMPARE(int(t.WordLeft[i]), w.left);
            QCOMPARE(int(t.WordWidth[i]), w.width);
            QCOMPARE(int(t.WordInkLeft[i]), w.inkLeft);
            QCOMPARE(int(t.WordInkWidth[i]), w.inkWidth);
            ++i;
        }
    }

private slots:
    void punctuationAndBlanks()
    {
        FakeTextMeasure m;
        WordTables t;
        const std::vector<LineLabel> labels{{"\"Ted, a  red - kite.", 1000, 500, 10000}};
        QVERIFY(LayoutWords(labels, m, 40, t));
        expectWords(t, {
                           {"\"Ted, ", 1000, 600, 1060, 360}, // quote and comma outside the ink
                           {"a ", 1600, 240, 1600, 120},
                           // the second blank is a word of blanks: it moves x and records nothing
                           {"red ", 1960, 480, 1960, 360},
                           {"- ", 2440, 240, 2440, 120}, // punctuation only: ink is the word
                           {"kite.", 2680, 600, 2680, 480},
                       });
        QCOMPARE(int(t.WordTop[1]), 500);
        QCOMPARE(int(t.WordHeight[1]), 240);
    }

    void msFontsOverlapWords()
    {
        FakeTextMeasure m;
        m.setFont({"MS Sans Serif", 12, false, false});
        WordTables t;
        QVERIFY(LayoutWords({{"ab cd ef", 0, 0, 10000}}, m, 40, t));
        QCOMPARE(int(t.WordLeft[2]), 360 - 30);
        QCOMPARE(int(t.WordLeft[3]), 720 - 60);
    }

    void linesOfALabelAndReadingOrder()
    {
        FakeTextMeasure m;
        WordTables t;
        const std::vector<LineLabel> labels{{"one\r\n   \r\ntwo", 0, 100, 5000},
                                            {"three", 0, 2000, 5000}};
        QVERIFY(LayoutWords(labels, m, 40, t));
        QCOMPARE(int(t.WordCount), 3);
        QCOMPARE(int(t.WordTop[1]), 100);
        QCOMPARE(int(t.WordTop[2]), 100 + 240 + 240); // the blank line still moves down
        QCOMPARE(QByteArray::fromStdString(t.WordText[3]), QByteArray("three"));
        QCOMPARE(int(t.WordTop[3]), 2000);
    }

    void wordsBeyondTheTablesAreCut()
    {
        FakeTextMeasure m;
        WordTables t;
        QVERIFY(LayoutWords({{"a b c d e", 0, 0, 10000}}, m, 3, t));
        QCOMPARE(int(t.WordCount), 3);
        QCOMPARE(t.WordText.size(), std::size_t(4));
    }

    void shrink_data()
    {
        QTest::addColumn<double>("labelWidth");
        QTest::addColumn<double>("finalSize");
        QTest::addColumn<int>("passes");
        // clang-format off
        QTest::newRow("fits")             << 1200.0 << 12.0 << 1;
        QTest::newRow("one twip short")   << 1199.0 << 10.0 << 2;
        QTest::newRow("two steps")        << 900.0  << 8.0  << 2;
        QTest::newRow("stops at smallest")<< 10.0   << 6.0  << 2;
        // clang-format on
    }
    void shrink()
    {
        QFETCH(double, labelWidth);
        QFETCH(double, finalSize);
        QFETCH(int, passes);
        FakeTextMeasure m;
        WordTables t;
        const std::vector<LineLabel> labels{{"abcdefghij", 0, 0, labelWidth}};
        int count = 1;
        while (!LayoutWords(labels, m, 40, t))
            ++count;
        QCOMPARE(count, passes);
        QCOMPARE(m.font().pointSize, finalSize);
        QCOMPARE(int(t.WordCount), 1); // laid out at the final size, even if it never fits

        FakeTextMeasure again;
        LayoutPage(labels, again, 40, t);
        QCOMPARE(again.font().pointSize, finalSize);
    }
};

QTEST_GUILESS_MAIN(TestWordLayout)
#include "tst_wordlayout.moc"
