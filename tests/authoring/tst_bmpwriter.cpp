#include "authoring/BmpWriter.h"

#include <QImage>
#include <QTest>

using namespace tandle;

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

QByteArray validEight()
{
    return QByteArray::fromStdString(encodeBmp8(stripes()));
}

} // namespace

class TestBmpWriter : public QObject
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

    // Read back by Qt's image reader, the reader's own.
    void roundTrip()
    {
        const IndexedImage image = stripes();
        const QImage decoded = QImage::fromData(validEight(), "BMP");
        QVERIFY(!decoded.isNull());
        QCOMPARE(decoded.width(), 5);
        QCOMPARE(decoded.height(), 3);
        QCOMPARE(decoded.format(), QImage::Format_Indexed8);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const Rgb want = image.palette[image.at(x, y)];
                QCOMPARE(decoded.pixel(x, y), qRgb(want.r, want.g, want.b));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestBmpWriter)
#include "tst_bmpwriter.moc"
