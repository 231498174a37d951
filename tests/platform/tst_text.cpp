/*
 * Tests the platform layer's text helpers: twip-to-pixel conversion at a given resolution, the
 * sixteen console colours, code page 1252 conversion in both directions, font lookup, and
 * QtTextMeasure's widths and heights. Measurements are compared with Qt's own font metrics and are
 * expected in twips. They should therefore not change with the device resolution beyond pixel
 * rounding. The measuring tests request Arial and accept whichever of three families the font
 * system resolves it to.
 */
#include "platform/ConsoleColour.h"
#include "platform/QtText.h"
#include "platform/QtTextMeasure.h"
#include "platform/Twips.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace tandle;

namespace {
// Builds a FontSpec with bold and italic off unless asked for.
FontSpec fontOf(const char* name, double size, bool bold = false, bool italic = false)
{
    return FontSpec{name, size, bold, italic};
}

// Arial and two families the font system may hand back for it; the family checks pass with any of
// them.
const QStringList kArialFamilies{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arimo")};
} // namespace

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void twips_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("pixels");
        // clang-format off
        QTest::newRow("inch at 96")     << 96.0  << 1440.0 << 96.0;
        QTest::newRow("inch at 120")    << 120.0 << 1440.0 << 120.0;
        QTest::newRow("pixel at 96")    << 96.0  << 15.0   << 1.0;
        QTest::newRow("pixel at 120")   << 120.0 << 12.0   << 1.0;
        QTest::newRow("design width")   << 96.0  << 9600.0 << 640.0;
        // Pixels are twips times dpi over 1440 and are not rounded: 705 × 120 / 1440 = 58.75.
        QTest::newRow("unrounded")      << 120.0 << 705.0  << 58.75;
        QTest::newRow("zero")           << 120.0 << 0.0    << 0.0;
        // A zero or negative dpi falls back to 96, so 1440 twips is 96 pixels and 15 twips is one.
        QTest::newRow("no dpi: 96")     << 0.0   << 1440.0 << 96.0;
        QTest::newRow("negative: 96")   << -5.0  << 15.0   << 1.0;
        // clang-format on
    }
    void twips()
    {
        QFETCH(double, dpi);
        QFETCH(double, twips);
        QFETCH(double, pixels);
        const Twips t(dpi);
        // Each row is checked both ways, so fromPixels must exactly invert toPixels.
        QCOMPARE(t.toPixels(twips), pixels);
        QCOMPARE(t.fromPixels(pixels), twips);
    }

    void twipsForScreen()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QCOMPARE(Twips::forScreen(screen).dpi(), screen->logicalDotsPerInch());
        // Without a screen the resolution defaults to 96.
        QCOMPARE(Twips::forScreen(nullptr).dpi(), 96.0);
    }

    void consoleColour_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QColor>("colour");
        // clang-format off
        QTest::newRow("0 black")          << 0  << QColor(0, 0, 0);
        QTest::newRow("1 blue")           << 1  << QColor(0, 0, 128);
        QTest::newRow("2 green")          << 2  << QColor(0, 128, 0);
        QTest::newRow("3 cyan")           << 3  << QColor(0, 128, 128);
        QTest::newRow("4 red")            << 4  << QColor(128, 0, 0);
        QTest::newRow("5 magenta")        << 5  << QColor(128, 0, 128);
        QTest::newRow("6 yellow")         << 6  << QColor(128, 128, 0);
        QTest::newRow("7 light grey")     << 7  << QColor(192, 192, 192);
        QTest::newRow("8 grey")           << 8  << QColor(128, 128, 128);
        QTest::newRow("9 light blue")     << 9  << QColor(0, 0, 255);
        QTest::newRow("10 light green")   << 10 << QColor(0, 255, 0);
        QTest::newRow("11 light cyan")    << 11 << QColor(0, 255, 255);
        QTest::newRow("12 light red")     << 12 << QColor(255, 0, 0);
        QTest::newRow("13 light magenta") << 13 << QColor(255, 0, 255);
        QTest::newRow("14 light yellow")  << 14 << QColor(255, 255, 0);
        QTest::newRow("15 white")         << 15 << QColor(255, 255, 255);
        // Numbers outside 0 to 15 give black.
        QTest::newRow("16 out of range")  << 16 << QColor(0, 0, 0);
        QTest::newRow("-1 out of range")  << -1 << QColor(0, 0, 0);
        // clang-format on
    }
    void consoleColour()
    {
        QFETCH(int, number);
        QFETCH(QColor, colour);
        QCOMPARE(tandle::consoleColour(number), colour);
    }

    void qtText_data()
    {
        QTest::addColumn<QByteArray>("cp1252");
        QTest::addColumn<QString>("unicode");
        // clang-format off
        QTest::newRow("ascii")          << QByteArray("ZR_VK_DINNU") << QStringLiteral("ZR_VK_DINNU");
        QTest::newRow("euro and quote") << QByteArray("\x80 \x93Hi\x94") << QStringLiteral(u"\u20AC \u201CHi\u201D");
        QTest::newRow("latin letters")  << QByteArray("caf\xe9 \xdf") << QStringLiteral(u"caf\u00E9 \u00DF");
        // The embedded NUL survives both ways because the byte array's length, not a terminator,
        // sets the size.
        QTest::newRow("nul kept")       << QByteArray("a\0b", 3) << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
        QTest::newRow("empty")          << QByteArray() << QString();
        // clang-format on
    }
    void qtText()
    {
        QFETCH(QByteArray, cp1252);
        QFETCH(QString, unicode);
        QCOMPARE(toQString(cp1252.toStdString()), unicode);
        QCOMPARE(QByteArray::fromStdString(toCp1252(unicode)), cp1252);
    }

    void qtTextWithoutCp1252()
    {
        // Characters with no code page 1252 byte become '?' by default or the given character. The
        // character outside the Basic Multilingual Plane is two UTF-16 units yet becomes a single
        // '?', giving a?b?c.
        QCOMPARE(toCp1252(QStringLiteral(u"a\u4E2Db\U0001F600c")), std::string("a?b?c"));
        QCOMPARE(toCp1252(QStringLiteral(u"\u4E2D"), '_'), std::string("_"));
    }

    void arialResolves()
    {
        // Lookup ignores surrounding blanks and letter case; empty and blank names are never
        // available.
        QVERIFY(fontIsAvailable("Arial"));
        QVERIFY(fontIsAvailable("  arial  ")); // as stored in a padded settings field
        QVERIFY(kArialFamilies.contains(QFontInfo(qFontFor(fontOf("Arial", 12))).family()));
        QVERIFY(!fontIsAvailable("No Such Font Anywhere"));
        QVERIFY(!fontIsAvailable(""));
        QVERIFY(!fontIsAvailable("   "));
    }

    void widerTextMeasuresWider_data()
    {
        QTest::addColumn<QByteArray>("narrow");
        QTest::addColumn<QByteArray>("wide");
        // clang-format off
        QTest::newRow("letters")         << QByteArray("i") << QByteArray("W");
        QTest::newRow("longer word")     << QByteArray("cat") << QByteArray("cats");
        // Trailing blanks count toward the width.
        QTest::newRow("trailing blank")  << QByteArray("cat") << QByteArray("cat ");
        // The bytes are code page 1252, so one byte can be a visible character that adds width.
        QTest::newRow("leading quote")   << QByteArray("Duck") << QByteArray("\x93" "Duck");
        QTest::newRow("empty")           << QByteArray() << QByteArray(".");
        // Text with several lines measures as its widest line.
        QTest::newRow("widest line")     << QByteArray("cat\r\ndog") << QByteArray("cat\r\nelephant");
        // clang-format on
    }
    void widerTextMeasuresWider()
    {
        QFETCH(QByteArray, narrow);
        QFETCH(QByteArray, wide);
        QtTextMeasure measure(96, 96);
        measure.setFont(fontOf("Arial", 12));
        QVERIFY(measure.textWidth(narrow.toStdString()) < measure.textWidth(wide.toStdString()));
    }

    void widthAndHeight()
    {
        QtTextMeasure measure(96, 96);
        measure.setFont(fontOf("Arial", 12));
        // Empty text has no width; lines may end in CRLF or a bare LF, and the widest line sets
        // the width either way.
        QCOMPARE(measure.textWidth(""), 0.0);
        QCOMPARE(measure.textWidth("elephant\r\ncat"), measure.textWidth("elephant"));
        QCOMPARE(measure.textWidth("cat\nelephant"), measure.textWidth("elephant"));

        // One line of 12 points is about 1.15 em of Arial: 276 twips. A height in pixels
        // or in points would be far off.
        const double line = measure.textHeight("cat");
        QVERIFY2(line > 250 && line < 300, QByteArray::number(line));
        // Height depends only on the number of lines, not on the glyphs, and empty text is still
        // one line high.
        QCOMPARE(measure.textHeight("W"), line);
        QCOMPARE(measure.textHeight(""), line);
        QCOMPARE(measure.textHeight("cat\r\ndog"), 2 * line);
        // A trailing CRLF starts a second, empty line that adds a full line of height.
        QCOMPARE(measure.textHeight("cat\r\n"), 2 * line);

        // A font twice the size measures twice as wide, give or take hinting.
        const double small = measure.textWidth("The little red hen");
        measure.setFont(fontOf("Arial", 24));
        const double big = measure.textWidth("The little red hen");
        // Example: if the 12-point text measures 1000 twips, the 24-point text must lie between
        // 1900 and 2100.
        QVERIFY2(qAbs(big / small - 2.0) < 0.1, QByteArray::number(big / small));

        measure.setFont(fontOf("Arial", 24, true));
        // Bold at the same size must measure wider.
        QVERIFY(measure.textWidth("The little red hen") > big);
    }

    // Twips are the same length at any resolution; only rounding to pixels differs.
    void twipsAtAnyResolution_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("96") << 96;
        QTest::newRow("120") << 120;
        QTest::newRow("144") << 144;
    }
    void twipsAtAnyResolution()
    {
        QFETCH(int, dpi);
        QtTextMeasure reference(96, 96);
        QtTextMeasure measure(dpi, dpi);
        reference.setFont(fontOf("Arial", 14));
        measure.setFont(fontOf("Arial", 14));
        const char* text = "Where is my little red hen?";
        // At each resolution, width and height must stay within 4% of the 96 dpi measure.
        QVERIFY(qAbs(measure.textWidth(text) / reference.textWidth(text) - 1.0) < 0.04);
        QVERIFY(qAbs(measure.textHeight(text) / reference.textHeight(text) - 1.0) < 0.04);
    }

    // Exactly Qt's pixels at the device's resolution, turned into twips; the text's bytes
    // are code page 1252 (the euro sign is one character, not a replacement for a bad byte).
    void measuresAtTheDevicesResolution_data()
    {
        QTest::addColumn<int>("dotsPerMeter");
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("unicode");
        // clang-format off
        QTest::newRow("96 dpi")         << 3780 << 15.0 << QByteArray("hen") << QStringLiteral("hen");
        QTest::newRow("120 dpi")        << 4724 << 12.0 << QByteArray("hen") << QStringLiteral("hen");
        QTest::newRow("code page 1252") << 3780 << 15.0 << QByteArray("\x80\xe9") << QStringLiteral(u"\u20AC\u00E9");
        // clang-format on
    }
    void measuresAtTheDevicesResolution()
    {
        QFETCH(int, dotsPerMeter);
        QFETCH(double, twipsPerPixel);
        QFETCH(QByteArray, text);
        QFETCH(QString, unicode);
        QImage image(10, 10, QImage::Format_RGB32);
        // 3780 dots per metre is about 96 dpi and 4724 about 120, so a pixel is 1440/96 = 15 or
        // 1440/120 = 12 twips.
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        QtTextMeasure measure(image);
        measure.setFont(fontOf("Arial", 12));
        // The reference metrics are taken on the same image so that Qt applies the image's
        // resolution to them too.
        const QFontMetricsF pixels(measure.qFont(), &image);
        QCOMPARE(measure.textWidth(text.toStdString()),
                 pixels.horizontalAdvance(unicode) * twipsPerPixel);
        // Height is ascent plus descent, without Qt's leading.
        QCOMPARE(measure.textHeight(text.toStdString()),
                 (pixels.ascent() + pixels.descent()) * twipsPerPixel);
    }

    void unavailableFontKeepsTheFamily()
    {
        QtTextMeasure measure(96, 96);
        measure.setFont(fontOf("Arial", 12));
        const double arial = measure.textWidth("The little red hen");
        const QString family = QFontInfo(measure.qFont()).family();

        // An unavailable family keeps the requested name and style in font(), while qFont() falls
        // back to the family Arial resolved to and stays italic.
        measure.setFont(fontOf("No Such Font Anywhere", 12, false, true));
        QCOMPARE(measure.font().name, std::string("No Such Font Anywhere"));
        QVERIFY(measure.font().italic);
        QCOMPARE(QFontInfo(measure.qFont()).family(), family);
        QVERIFY(measure.qFont().italic());

        measure.setFont(fontOf("No Such Font Anywhere", 12));
        // With that fallback, the width matches the Arial width measured above.
        QCOMPARE(measure.textWidth("The little red hen"), arial);
    }
};

QTEST_MAIN(TestText)
#include "tst_text.moc"
