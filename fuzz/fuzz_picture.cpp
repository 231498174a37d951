// A picture's bytes as the reader loads them: loadPicture's caps (file size, pixels from the
// header and after decoding) around Qt's image reader, by content and as a bitmap, then made a
// pixmap for the page, on the offscreen platform. Qt itself is not instrumented, so beyond the
// caps this target finds crashes and sanitizer reports by mutation alone.

#include "FuzzCheck.h"

#include "platform/PictureFile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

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
        const auto loaded = tandle::loadPictureBytes(bytes, format);
        if (const auto* image = std::get_if<QImage>(&loaded)) {
            FUZZ_CHECK(!image->isNull());
            FUZZ_CHECK(std::int64_t{image->width()} * image->height() <= tandle::kMaxPicturePixels);
            (void)QPixmap::fromImage(*image);
        }
    }
    return 0;
}
