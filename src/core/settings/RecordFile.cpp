#include "core/settings/RecordFile.h"

#include "core/common/ByteText.h"
#include "core/common/FileLookup.h"
#include "core/common/PathJoin.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

namespace tandle {

std::string programFilePath(const std::string& appDir, std::string_view fileName)
{
    const std::string joined = PathJoin(appDir, std::string(fileName).c_str());
    if (const auto existing = resolvePath(joined))
        return *existing;
    return joined;
}

bool isPlainFileName(std::string_view fileName)
{
    if (fileName.empty() || fileName == "." || fileName == "..")
        return false;
    return fileName.find_first_of("/\\:") == std::string_view::npos &&
           fileName.find('\0') == std::string_view::npos;
}

FileBytes readFilePrefix(const std::string& path, std::size_t maxBytes)
{
    FileBytes result;
    const QString name = QFile::decodeName(path.c_str());
    const QFileInfo info(name);
    if (!info.exists() && !info.isSymLink())
        return result;
    result.status = ReadStatus::Unreadable;
    if (!info.isFile())
        return result;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // Never ask for more than the file holds: a read allocates what it is asked for.
    const qint64 size = file.size();
    const qint64 wanted =
        static_cast<std::uint64_t>(size) > maxBytes ? static_cast<qint64>(maxBytes) : size;
    const QByteArray data = file.read(wanted);
    if (file.error() != QFileDevice::NoError)
        return result;
    result.bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    result.status = ReadStatus::Ok;
    return result;
}

FileBytes readWholeProgramFile(const std::string& path)
{
    return readFilePrefix(path, std::numeric_limits<std::size_t>::max());
}

std::int16_t readLe16(std::string_view bytes, std::size_t offset)
{
    const auto lo = static_cast<unsigned char>(bytes[offset]);
    const auto hi = static_cast<unsigned char>(bytes[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

std::int32_t readLe32(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i]))
                 << (8 * i);
    return static_cast<std::int32_t>(value);
}

void writeLe16(std::string& bytes, std::size_t offset, std::int16_t value)
{
    const auto u = static_cast<std::uint16_t>(value);
    bytes[offset] = static_cast<char>(u & 0xFF);
    bytes[offset + 1] = static_cast<char>(u >> 8);
}

void writeLe32(std::string& bytes, std::size_t offset, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

void writeText(std::string& bytes, std::size_t offset, std::size_t width, std::string_view text)
{
    bytes.replace(offset, width, padRight(text, width));
}

} // namespace tandle
