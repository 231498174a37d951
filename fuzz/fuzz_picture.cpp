// A picture's bytes as the reader loads them: Qt's image reader, by content and as a bitmap,
// then made a pixmap for the page, on the offscreen platform. Qt itself is not instrumented,
// so this target finds crashes and sanitizer reports by mutation alone, without coverage.

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The page's pictures are read by content; the story palette as a bitmap.
    for (const char* format : {static_cast<const char*>(nullptr), "BMP"}) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, format);
        const QImage image = reader.read();
        if (!image.isNull())
            (void)QPixmap::fromImage(image);
    }
    return 0;
}
