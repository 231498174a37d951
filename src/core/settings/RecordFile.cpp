/*
 * Helpers shared by the record files kept in the program folder. They find a file there in any
 * letter case, check that a name is a bare file name, read bounded prefixes through
 * readSharedFile, and read and write little-endian integers, flags and padded text at fixed
 * offsets. The integer and flag helpers index the string directly, so callers must pass bytes at
 * least offset plus width long. The settings code meets this by always working on full 214-byte
 * records.
 */
#include "core/settings/RecordFile.h"

#include "core/common/ByteText.h"
#include "core/common/FileLookup.h"
#include "core/common/PathJoin.h"

namespace tandle {

std::string programFilePath(const std::string& appDir, std::string_view fileName)
{
    // resolvePath gives the spelling found on disk. When nothing matches, the joined name is
    // returned as given, so a file about to be created takes that name.
    const std::string joined = PathJoin(appDir, std::string(fileName).c_str());
    if (const auto existing = resolvePath(joined))
        return *existing;
    return joined;
}

bool isPlainFileName(std::string_view fileName)
{
    // "." and ".." name folders, and a separator or colon would lead outside the folder. A NUL
    // would cut the name short when it passes through c_str into PathJoin.
    if (fileName.empty() || fileName == "." || fileName == "..")
        return false;
    return fileName.find_first_of("/\\:") == std::string_view::npos &&
           fileName.find('\0') == std::string_view::npos;
}

std::string withRecord(std::string fileBytes, std::string_view record)
{
    // For example, a 100-byte file gets zeros up to 214 before the record covers bytes 0 to 213,
    // while a 300-byte file keeps its bytes 214 to 299.
    if (fileBytes.size() < record.size())
        fileBytes.resize(record.size(), '\0');
    fileBytes.replace(0, record.size(), record);
    return fileBytes;
}

SharedFileOptions settingsFileOptions()
{
    SharedFileOptions options;
    options.readLimit = kLargestSettingsFile;
    return options;
}

bool oversizedSettingsFile(const std::string& path)
{
    const auto size = sharedFileSize(path);
    // A file whose size cannot be found is not counted as oversized, and the read that follows
    // decides.
    return size && *size > kLargestSettingsFile;
}

FileBytes readFilePrefix(const std::string& path, std::size_t maxBytes)
{
    return readSharedFile(path, maxBytes);
}

FileBytes readWholeProgramFile(const std::string& path)
{
    return readSharedFile(path, kLargestSharedFile);
}

std::int16_t readLe16(std::string_view bytes, std::size_t offset)
{
    const auto lo = static_cast<unsigned char>(bytes[offset]);
    const auto hi = static_cast<unsigned char>(bytes[offset + 1]);
    // Bytes FF FF give 0xFFFF, which is -1 as a signed value; bytes 01 00 give 1.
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

bool readFlag16(std::string_view bytes, std::size_t offset)
{
    return readLe16(bytes, offset) != 0;
}

void writeFlag16(std::string& bytes, std::size_t offset, bool value)
{
    // A stored nonzero value such as 1 stays 1 when true is written, instead of becoming -1.
    if (bytes.size() >= offset + 2 && readFlag16(bytes, offset) == value)
        return;
    writeLe16(bytes, offset, value ? -1 : 0);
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
