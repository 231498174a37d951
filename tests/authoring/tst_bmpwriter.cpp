#include "authoring/BmpWriter.h"

#include <QTest>
#include <cstring>

using namespace tandle;

Q_DECLARE_METATYPE(tandle::BmpError)

namespace {

// A picture whose every pixel differs from its neighbours, 5 wide so that each row is padded.
IndexedImage stripes()
{
    IndexedImage image;
    image.width = 5;
    image.height = 3;
    for (int i = 0; i < 256; ++i)
        image.palette[static_cast<std::size_t>(i)] =
            Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                static_cast<std::uint8_t>(i / 2)};
    for (int i = 0; i < 15; ++i)
        image.pixels.push_back(static_cast<std::uint8_t>(i * 17));
    return image;
}

void putU16(QByteArray& b, int at, unsigned v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void putU32(QByteArray& b, int at, std::uint32_t v)
{
    putU16(b, at, v & 0xFFFF);
    putU16(b, at + 2, v >> 16);
}

// A file with an info header: the given depth, 2 by 2 pixels, a palette of paletteSize
// entries (none for 24 bits) and the rows as given, bottom row first, each padded to 4 bytes.
QByteArray handMade(int bits, int paletteSize, const QByteArray& rows)
{
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    const int offset = 54 + 4 * paletteSize;
    putU32(b, 10, static_cast<std::uint32_t>(offset));
    putU32(b, 14, 40);
    putU32(b, 18, 2);
    putU32(b, 22, 2);
    putU16(b, 26, 1);
    putU16(b, 28, static_cast<unsigned>(bits));
    putU32(b, 46, static_cast<std::uint32_t>(bits <= 8 ? paletteSize : 0));
    for (int i = 0; i < paletteSize; ++i) {
        QByteArray entry("\x00\x20\x30\x00", 4); // blue, green, red, unused
        entry[0] = static_cast<char>(i);         // blue = index, so each entry is told apart
        b.append(entry);
    }
    b.append(rows);
    putU32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
}

QByteArray validEight()
{
    return QByteArray::fromStdString(encodeBmp8(stripes()));
}

} // namespace

class TestBmpFile : public QObject
{
    Q_OBJECT

private slots:
    void writesWhatTheReaderExpects()
    {
        const QByteArray bytes = validEight();
        // 14 + 40 header bytes, 256 palette entries, 3 rows of 5 pixels padded to 8
        QCOMPARE(bytes.size(), 14 + 40 + 1024 + 3 * 8);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(static_cast<unsigned char>(bytes[28]), 8u);    // bits per pixel
        QCOMPARE(static_cast<unsigned char>(bytes[10]), 0x36u); // pixels at 1078 = 0x436
        QCOMPARE(static_cast<unsigned char>(bytes[11]), 0x04u);
        // bottom row first: the file's first pixel is the picture's bottom-left one
        QCOMPARE(static_cast<unsigned char>(bytes[1078]), stripes().at(0, 2));
        QCOMPARE(bytes.mid(1078 + 5, 3), QByteArray(3, '\0'));
    }

    void roundTrip()
    {
        const IndexedImage image = stripes();
        BmpError error = BmpError::TooLarge;
        const auto decoded = decodeBmp(encodeBmp8(image), &error);
        QVERIFY(decoded);
        QCOMPARE(error, BmpError::None);
        QCOMPARE(decoded->width, 5);
        QCOMPARE(decoded->height, 3);
        QCOMPARE(decoded->bitsPerPixel, 8);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x)
                QCOMPARE(decoded->at(x, y), image.palette[image.at(x, y)]);
        }
    }

    void otherDepths_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("paletteSize");
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<bool>("topDown");
        // Expected, top row first: indexes 0 1 / 1 0 for the palettised rows (blue = index),
        // and for 24 bits the blue values given.
        // clang-format off
        QTest::newRow("1 bit")    << 1 << 2 << QByteArray("\x80\0\0\0\x40\0\0\0", 8) << false;
        QTest::newRow("4 bits")   << 4 << 16 << QByteArray("\x10\0\0\0\x01\0\0\0", 8) << false;
        QTest::newRow("8 bits")   << 8 << 3 << QByteArray("\x01\x00\0\0\x00\x01\0\0", 8) << false;
        QTest::newRow("top-down") << 8 << 3 << QByteArray("\x00\x01\0\0\x01\x00\0\0", 8) << true;
        QTest::newRow("24 bits")  << 24 << 0
            << QByteArray("\x01\0\0\x00\0\0\0\0\x00\0\0\x01\0\0\0\0", 16) << false;
        // clang-format on
    }
    void otherDepths()
    {
        QFETCH(int, bits);
        QFETCH(int, paletteSize);
        QFETCH(QByteArray, rows);
        QFETCH(bool, topDown);
        QByteArray bytes = handMade(bits, paletteSize, rows);
        if (topDown)
            putU32(bytes, 22, static_cast<std::uint32_t>(-2));
        BmpError error = BmpError::None;
        const auto image = decodeBmp(bytes.toStdString(), &error);
        QVERIFY2(image, bmpErrorText(error));
        QCOMPARE(image->bitsPerPixel, bits);
        QCOMPARE(image->at(0, 0).b, 0);
        QCOMPARE(image->at(1, 0).b, 1);
        QCOMPARE(image->at(0, 1).b, 1);
        QCOMPARE(image->at(1, 1).b, 0);
    }

    void brokenHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<BmpError>("expected");
        const QByteArray good = validEight();
        auto with = [&good](int at, std::uint32_t value, int size = 4) {
            QByteArray b = good;
            if (size == 2)
                putU16(b, at, value);
            else
                putU32(b, at, value);
            return b;
        };
        const QByteArray tiny = handMade(8, 2, QByteArray("\x00\x05\0\0\x00\x00\0\0", 8));
        // clang-format off
        QTest::newRow("empty")               << QByteArray() << BmpError::Truncated;
        QTest::newRow("signature only")      << QByteArray("BM") << BmpError::Truncated;
        QTest::newRow("not a bitmap")        << QByteArray("GIF89a").append(good.mid(6)) << BmpError::NotBitmap;
        QTest::newRow("header cut")          << good.left(30) << BmpError::Truncated;
        QTest::newRow("header size 0")       << with(14, 0) << BmpError::BadHeader;
        QTest::newRow("header size huge")    << with(14, 0xFFFFFFF0u) << BmpError::BadHeader;
        QTest::newRow("width 0")             << with(18, 0) << BmpError::BadSize;
        QTest::newRow("width negative")      << with(18, static_cast<std::uint32_t>(-5)) << BmpError::BadSize;
        QTest::newRow("height 0")            << with(22, 0) << BmpError::BadSize;
        QTest::newRow("width huge")          << with(18, 100000) << BmpError::TooLarge;
        QTest::newRow("height most negative") << with(22, 0x80000000u) << BmpError::TooLarge;
        QTest::newRow("planes 2")            << with(26, 2, 2) << BmpError::BadPlanes;
        QTest::newRow("16 bits")             << with(28, 16, 2) << BmpError::UnsupportedDepth;
        QTest::newRow("32 bits")             << with(28, 32, 2) << BmpError::UnsupportedDepth;
        QTest::newRow("run-length")          << with(30, 1) << BmpError::Compressed;
        QTest::newRow("bit fields")          << with(30, 3) << BmpError::Compressed;
        QTest::newRow("palette too big")     << with(46, 300) << BmpError::BadPalette;
        QTest::newRow("palette cut")         << good.left(500) << BmpError::Truncated;
        QTest::newRow("pixels in headers")   << with(10, 20) << BmpError::BadPixelOffset;
        QTest::newRow("pixels past end")     << with(10, 0x7FFFFFF0u) << BmpError::Truncated;
        QTest::newRow("last row cut")        << good.left(good.size() - 1) << BmpError::Truncated;
        QTest::newRow("large claim, no data") << with(22, 8000).left(1100) << BmpError::Truncated;
        QTest::newRow("index past palette")  << tiny << BmpError::BadPixel;
        // clang-format on
    }
    void brokenHeaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(BmpError, expected);
        BmpError error = BmpError::None;
        QVERIFY(!decodeBmp(bytes.toStdString(), &error));
        QCOMPARE(error, expected);
    }

    // Every shorter piece of a good file is refused, never read past its end.
    void everyCutIsRefused()
    {
        const std::string bytes = validEight().toStdString();
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            BmpError error = BmpError::None;
            QVERIFY2(!decodeBmp(std::string_view(bytes).substr(0, n), &error),
                     qPrintable(QString::number(n)));
            QVERIFY(error != BmpError::None);
        }
    }
};

QTEST_GUILESS_MAIN(TestBmpFile)
#include "tst_bmpfile.moc"
