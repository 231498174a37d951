#pragma once

// Loading the data folder's pictures: the frame pictures and the story palette picture. The
// one loader of pictures, used by the reader's windows and by the library check, so the check
// refuses exactly the files the reader cannot show. Decoding is Qt's image reader's; this
// adds the caps that keep a stray huge file from filling the reader's memory.

#include <QImage>
#include <cstdint>
#include <string>
#include <variant>

namespace tandle {

enum class PictureError {
    Unreadable,    // not a regular file, or it cannot be opened
    TooLarge,      // the file is larger than kMaxPictureFileBytes
    TooManyPixels, // the picture is larger than kMaxPicturePixels
    NotPicture,    // the image reader cannot decode it
};

// Why a picture is not shown, as the library check reports it.
const char* pictureErrorText(PictureError error);

// A page picture is at most 640 by 442 pixels at the reader's design size, under a megabyte
// even at 24 bits; 16 MB is twenty whole pages and still a moment's read from a CD.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 16u * 1024u * 1024u;

// 4096 by 4096 pixels, some sixty times a whole page: far above any page picture, and its
// decoded form (64 MB at 32 bits) stays well inside the reader's memory.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{4096} * 4096;

// The picture of the regular file at path (letter case as given). Without a format the reader
// decides from the file's name and content, as QImage::load does; the palette picture is
// always read as a bitmap ("BMP").
std::variant<QImage, PictureError> loadPicture(const std::string& path,
                                               const char* format = nullptr);

// The same from a file's bytes already in memory, with the same caps: for the library check's
// tests and fuzzing.
std::variant<QImage, PictureError> loadPictureBytes(const QByteArray& bytes,
                                                    const char* format = nullptr);

// The picture, or a null image when it is refused: what the reader's image controls take.
QImage pictureOrNull(const std::string& path, const char* format = nullptr);

} // namespace tandle
