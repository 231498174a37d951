/*
 * Tests the geometry helpers that place a reader's page in a window of any size: scale factors
 * from a size in twips, the correction of a shell to a 4:3 shape, and the rectangles of margin
 * controls, line labels, titles and pictures. computeScales comes first, because every rectangle
 * helper takes its Scales, so each layout check starts by building one from a width and a height.
 */
#include "core/pages/ReaderLayout.h"

#include <QTest>

using namespace tandle;

class TestReaderLayout : public QObject
{
    Q_OBJECT

private slots:
    void scales_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("min");
        // clang-format off
        QTest::newRow("design size")        << 9600.0  << 6630.0  << 1.0f << 1.0f << 1.0f;
        // A size within one per cent of the design size keeps a scale of 1 on both axes.
        QTest::newRow("within 1 per cent")  << 9650.0  << 6600.0  << 1.0f << 1.0f << 1.0f;
        QTest::newRow("twice as wide")      << 19200.0 << 6630.0  << 2.0f << 1.0f << 1.0f;
        QTest::newRow("half size")          << 4800.0  << 3315.0  << 0.5f << 0.5f << 0.5f;
        // 9504 is exactly 0.99 of 9600 and is scaled rather than snapped to 1, so the snap applies
        // only strictly inside one per cent.
        QTest::newRow("exactly 0.99 stays") << 9504.0  << 6630.0  << 0.99f << 1.0f << 0.99f;
        // ScaleMin is the smaller of the two scales, here the 1 of the width while the height
        // gives 2.
        QTest::newRow("taller")             << 9600.0  << 13260.0 << 1.0f << 2.0f << 1.0f;
        // clang-format on
    }
    void scales()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, min);
        const Scales s = computeScales(width, height);
        QCOMPARE(s.ScaleX, x);
        QCOMPARE(s.ScaleY, y);
        QCOMPARE(s.ScaleMin, min);
    }

    void shellShape_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("newW");
        QTest::addColumn<int>("newH");
        // clang-format off
        QTest::newRow("too wide")        << 800 << 500 << false << 666 << 500;
        // A shape that is too tall keeps its width and takes 600 x 3 / 4 = 450 as its height.
        QTest::newRow("too tall")        << 600 << 600 << false << 600 << 450;
        // Sizes below 320 by 240 are raised to that minimum.
        QTest::newRow("under minimum")   << 300 << 200 << false << 320 << 240;
        // 640 by 481 is not exactly 4:3 but is still accepted, so the shape check allows some
        // slack.
        QTest::newRow("near 4:3")        << 640 << 481 << true  << 0   << 0;
        QTest::newRow("exact 4:3")       << 1024 << 768 << true << 0   << 0;
        QTest::newRow("1 by 1")          << 1 << 1 << false << 320 << 240;
        QTest::newRow("10000 by 10000")  << 10000 << 10000 << false << 10000 << 7500;
        // At the largest 16-bit value, 32767 x 3 / 4 = 24575.25 must come out as 24575.
        QTest::newRow("16-bit extremes") << 32767 << 32767 << false << 32767 << 24575;
        // clang-format on
    }
    void shellShape()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, accepted);
        QFETCH(int, newW);
        QFETCH(int, newH);
        const auto corrected = shellSizeCorrection(w, h);
        // An empty optional means the shape is accepted; otherwise it holds the corrected size.
        QCOMPARE(!corrected.has_value(), accepted);
        if (corrected) {
            QCOMPARE(corrected->w, newW);
            QCOMPARE(corrected->h, newH);
            // The corrected size must itself be accepted, so a second correction is not needed.
            QVERIFY(!shellSizeCorrection(corrected->w, corrected->h)); // the move then passes
        }
    }

    void marginAndButtons()
    {
        const Scales wide = computeScales(19200, 6630);
        const TwipRect hear = marginControlRect(MarginControl::Hear, wide);
        QCOMPARE(hear.left, 0.0);
        QCOMPARE(hear.top, 3330.0);
        QCOMPARE(hear.width, 1410.0);
        QCOMPARE(hear.height, 1665.0);
        // The margin line sits on the right edge of the Hear control, 0 + 1410.
        QCOMPARE(marginLineX(wide), 1410.0);
        // Big buttons start at three quarters of the design size: 0.75 passes and 0.74 does not.
        QVERIFY(bigButtons(computeScales(9600 * 0.75, 6630 * 0.75)));
        QVERIFY(!bigButtons(computeScales(9600 * 0.74, 6630 * 0.74)));
    }

    void pagePlaces()
    {
        const Scales wide = computeScales(19200, 6630); // ScaleX 2, ScaleY 1, ScaleMin 1
        const TwipRect line = lineLabelRect(1200, 4320, 7800, 570, 1500, wide);
        QCOMPARE(line.left, 3000.0);
        QCOMPARE(line.width, 15000.0); // to the right edge of the block: (1200 + 7800 - 1500) x 2
        QCOMPARE(line.top, 4320.0);

        // The title keeps its width unscaled, and its left is the scaled centre, 5160 x 2, less
        // half that width.
        const TwipRect title = titleLabelRect(3001, 360, 600, wide);
        QCOMPARE(title.left, 10320.0 - 1500); // centred on 5160 design twips
        QCOMPARE(title.width, 3001.0);

        // Pictures keep their shape; the title picture keeps its centre.
        const TwipRect pic = pictureRect(2000, 1000, 6000, 4000, wide, false);
        // The left is scaled by ScaleX, 2000 x 2, while width and height use ScaleMin, so the
        // picture keeps its shape at 6000 by 4000.
        QCOMPARE(pic.left, 4000.0);
        QCOMPARE(pic.width, 6000.0);
        QCOMPARE(pic.height, 4000.0);
        // With the title flag the box would be 12000 wide at ScaleX, and the 6000-wide picture is
        // moved right by half the difference to keep the centre.
        const TwipRect cover = pictureRect(2000, 1000, 6000, 4000, wide, true);
        QCOMPARE(cover.left, 4000.0 + 3000); // half of (12000 - 6000)
        // At the design size the title flag changes nothing, and the picture keeps its original
        // left.
        const TwipRect design = pictureRect(2000, 1000, 6000, 4000, computeScales(9600, 6630), true);
        QCOMPARE(design.left, 2000.0);
    }
};

QTEST_GUILESS_MAIN(TestReaderLayout)
#include "tst_readerlayout.moc"
