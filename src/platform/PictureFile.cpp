/*
 * Every load takes one path: a byte cap on the file or buffer, then readCapped, which checks the
 * pixel count from the header before decoding and again on the decoded image. Refusals come back
 * as a PictureError in the variant, and pictureOrNull turns them into a null image.
 */
#include "platform/PictureFile.h"

#include "core/common/FileLookup.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace tandle {

namespace {
bool tooManyPixels(const QSize& size)
{
    // The product is taken in 64 bits, so 65536 by 65536 cannot overflow int; an invalid size, as
    // from a header the reader cannot give, is not counted as too many.
    return size.isValid() &&
           std::int64_t{size.width()} * std::int64_t{size.height()} > kMaxPicturePixels;
}

// The decoding under the pixel cap, from a file or from memory alike.
std::variant<QImage, PictureError> readCapped(QImageReader& reader)
{
    // the size from the header, before any pixel is decoded
    if (tooManyPixels(reader.size()))
        return PictureError::TooManyPixels;
    QImage image = reader.read();
    // A null image is Unreadable only when the reader could not find the file; every other failure
    // is NotPicture.
    if (image.isNull())
        return reader.error() == QImageReader::FileNotFoundError ? PictureError::Unreadable
                                                                 : PictureError::NotPicture;
    if (tooManyPixels(image.size()))
        return PictureError::TooManyPixels;
    return image;
}

} // namespace

const char* pictureErrorText(PictureError error)
{
    switch (error) {
    case PictureError::Unreadable:
        return "cannot be read";
    case PictureError::TooLarge:
        return "is a larger file than any page picture";
    case PictureError::TooManyPixels:
        return "has more pixels than any page picture";
    case PictureError::NotPicture:
        return "is not a picture the reader can show";
    }
    return "unknown error";
}

std::variant<QImage, PictureError> loadPicture(const std::string& path, const char* format)
{
    const auto length = fileLength(path);
    // No length from fileLength means Unreadable, and the byte cap applies before any reader opens
    // the file.
    if (!length)
        return PictureError::Unreadable;
    if (*length > kMaxPictureFileBytes)
        return PictureError::TooLarge;
    QImageReader reader(QFile::decodeName(path.c_str()), format);
    return readCapped(reader);
}

std::variant<QImage, PictureError> loadPictureBytes(const QByteArray& bytes, const char* format)
{
    if (static_cast<std::uintmax_t>(bytes.size()) > kMaxPictureFileBytes)
        return PictureError::TooLarge;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return readCapped(reader);
}

QImage pictureOrNull(const std::string& path, const char* format)
{
    auto loaded = loadPicture(path, format);
    if (auto* image = std::get_if<QImage>(&loaded))
        return std::move(*image);
    return {};
}

} // namespace tandle
