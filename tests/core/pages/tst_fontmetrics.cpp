#include "core/pages/FontMetrics.h"

#include <QFile>
#include <QTest>

using namespace tandle;

Q_DECLARE_METATYPE(tandle::FontError)

namespace {

class Writer
{
public:
    QByteArray bytes;
    void u16(int v)
    {
        bytes.append(static_cast<char>((v >> 8) & 0xFF));
        bytes.append(static_cast<char>(v & 0xFF));
    }
    void u32(std::uint32_t v)
    {
        u16(static_cast<int>(v >> 16));
        u16(static_cast<int>(v & 0xFFFF));
    }
};

// A font small enough to reason about: 1000 units to the em, ascender 800, descender 200,
// advances 500, 600, 700, 800 for glyphs 0 to 3 (later glyphs take the last one), and a
// character map that reaches glyphs each way format 4 allows:
//   "A" and "B" by a delta (glyphs 1, 2); "a" and "b" through the glyph array (glyph 3, and 0
//   for the missing glyph); the euro sign (byte 0x80 of code page 1252) by a delta to glyph 6.
QByteArray smallFont(int longMetrics = 4, std::uint32_t version = 0x00010000, bool withMap = true)
{
    Writer head;
    head.bytes = QByteArray(54, '\0');
    head.bytes[18] = static_cast<char>(1000 >> 8);
    head.bytes[19] = static_cast<char>(1000 & 0xFF);

    Writer hhea;
    hhea.bytes = QByteArray(36, '\0');
    hhea.bytes[4] = static_cast<char>(800 >> 8);
    hhea.bytes[5] = static_cast<char>(800 & 0xFF);
    hhea.bytes[6] = static_cast<char>(0xFF); // -200
    hhea.bytes[7] = static_cast<char>(0x38);
    hhea.bytes[35] = static_cast<char>(longMetrics);

    Writer hmtx;
    for (int advance : {500, 600, 700, 800}) {
        hmtx.u16(advance);
        hmtx.u16(0);
    }
    for (int i = 0; i < 3; ++i)
        hmtx.u16(0); // left side bearings of glyphs 4 to 6

    Writer cmap;
    cmap.u16(0);
    cmap.u16(1);
    cmap.u16(3);
    cmap.u16(1);
    cmap.u32(12);
    const int ends[] = {0x42, 0x62, 0x20AC, 0xFFFF};
    const int starts[] = {0x41, 0x61, 0x20AC, 0xFFFF};
    const int deltas[] = {1 - 0x41, 0, 6 - 0x20AC, 1};
    const int ranges[] = {0, 6, 0, 0}; // segment 1: from its own entry to the glyph array
    cmap.u16(4);
    cmap.u16(16 + 4 * 8 + 4);
    cmap.u16(0);
    cmap.u16(8);
    cmap.u16(8);
    cmap.u16(2);
    cmap.u16(0);
    for (int v : ends)
        cmap.u16(v);
    cmap.u16(0);
    for (int v : starts)
        cmap.u16(v);
    for (int v : deltas)
        cmap.u16(v & 0xFFFF);
    for (int v : ranges)
        cmap.u16(v);
    cmap.u16(3); // glyph array: "a"
    cmap.u16(0); // "b" has no glyph

    QList<std::pair<QByteArray, QByteArray>> tables{
        {"head", head.bytes}, {"hhea", hhea.bytes}, {"hmtx", hmtx.bytes}};
    if (withMap)
        tables.append({"cmap", cmap.bytes});
    Writer font;
    font.u32(version);
    font.u16(static_cast<int>(tables.size()));
    font.u16(0);
    font.u16(0);
    font.u16(0);
    std::uint32_t offset = 12 + 16 * static_cast<std::uint32_t>(tables.size());
    for (const auto& [tag, data] : tables) {
        font.bytes.append(tag);
        font.u32(0);
        font.u32(offset);
        font.u32(static_cast<std::uint32_t>(data.size()));
        offset += static_cast<std::uint32_t>(data.size());
    }
    for (const auto& table : tables)
        font.bytes.append(table.second);
    return font.bytes;
}

} // namespace

class TestFontMetrics : public QObject
{
    Q_OBJECT

private slots:
    void readsTheTables()
    {
        FontError error = FontError::BadTable;
        const auto m = readFontMetrics(smallFont().toStdString(), &error);
        QVERIFY(m);
        QCOMPARE(error, FontError::None);
        QCOMPARE(m->unitsPerEm, 1000);
        QCOMPARE(m->ascender, 800);
        QCOMPARE(m->descender, 200);
        QCOMPARE(m->advance['A'], 600);
        QCOMPARE(m->advance['B'], 700);
        QCOMPARE(m->advance['a'], 800);  // through the glyph array
        QCOMPARE(m->advance['b'], 500);  // the array's 0: the missing glyph
        QCOMPARE(m->advance['z'], 500);  // in no segment
        QCOMPARE(m->advance[0x80], 800); // the euro sign, glyph 6, past the long metrics
        QCOMPARE(m->advance['\n'], 0);
    }

    void measuresInTwips()
    {
        FontFileMeasure measure(*readFontMetrics(smallFont().toStdString()));
        measure.setFont({"Arial", 10, false, false});
        // 1300 units at 10 points: a point is 20 twips, the em 1000 units
        QCOMPARE(measure.textWidth("AB"), 260.0);
        QCOMPARE(measure.textHeight("Ty"), 200.0);
        measure.setFont({"Arial", 24, false, false});
        QCOMPARE(measure.textWidth(""), 0.0);
        QCOMPARE(measure.textWidth("A"), 288.0);
    }

    void brokenFonts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FontError>("expected");
        QByteArray farTable = smallFont();
        farTable[12 + 8] = static_cast<char>(0x7F); // head's offset far past the end
        QByteArray manySegments = smallFont();
        const int mapAt = manySegments.size() - (16 + 4 * 8 + 4);
        manySegments[mapAt + 6] = static_cast<char>(0x7F); // segment count far too large
        // clang-format off
        QTest::newRow("empty")           << QByteArray() << FontError::Truncated;
        QTest::newRow("not a font")      << QByteArray("%PDF-1.4 and more text") << FontError::NotFont;
        QTest::newRow("outline font")    << smallFont(4, 0x4F54544F) << FontError::NotFont;
        QTest::newRow("table past end")  << farTable << FontError::Truncated;
        QTest::newRow("no character map") << smallFont(4, 0x00010000, false) << FontError::MissingTable;
        QTest::newRow("no long metrics") << smallFont(0) << FontError::BadTable;
        QTest::newRow("too many metrics") << smallFont(200) << FontError::BadTable;
        QTest::newRow("map past its table") << manySegments << FontError::BadTable;
        // clang-format on
    }
    void brokenFonts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(FontError, expected);
        FontError error = FontError::None;
        QVERIFY(!readFontMetrics(bytes.toStdString(), &error));
        QCOMPARE(error, expected);
    }

    void everyCutIsRefused()
    {
        const std::string font = smallFont().toStdString();
        for (std::size_t n = 0; n < font.size(); ++n)
            QVERIFY2(!readFontMetrics(std::string_view(font).substr(0, n)),
                     qPrintable(QString::number(n)));
    }

    // The reader's font on this system, when it is installed.
    void liberationSans()
    {
        QFile file(
            QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("fonts-liberation is not installed");
        const auto m = readFontMetrics(file.readAll().toStdString());
        QVERIFY(m);
        QCOMPARE(m->unitsPerEm, 2048);
        QCOMPARE(m->ascender, 1854);
        QCOMPARE(m->descender, 434);
        QCOMPARE(m->advance[' '], 569);
        QCOMPARE(m->advance['W'], 1933);
        QCOMPARE(m->advance[0x93], 682); // opening curly quote
        FontFileMeasure measure(*m);
        measure.setFont({"Arial", 24, false, false});
        // 4666 units: 72.9 pixels of a 32-pixel em at 96 dots per inch
        QCOMPARE(qRound(measure.textWidth("Duck")), 1094);
    }
};

QTEST_GUILESS_MAIN(TestFontMetrics)
#include "tst_fontmetrics.moc"
