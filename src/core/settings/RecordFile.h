#pragma once

// Reading the small files the program keeps in its own folder (settings, users, log), and the
// byte order of their records. Reads never create a file; writes go through updateSharedFile,
// which serialises them across PCs and leaves the old file whole when a write fails.

#include "core/common/SharedFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tandle {

// A settings file is one record of a few hundred bytes, and the bytes after it in a longer
// file are kept. A file larger than this is not a settings file: it is refused as damaged and
// left alone, rather than read and rewritten whole.
inline constexpr std::size_t kLargestSettingsFile = 64 * 1024;

// A file's bytes with its first record replaced: a shorter file is padded first, and a longer
// file keeps its bytes after the record.
std::string withRecord(std::string fileBytes, std::string_view record);

// The options for saving a settings file.
SharedFileOptions settingsFileOptions();

// True when the file is there and larger than any settings file.
bool oversizedSettingsFile(const std::string& path);

// The path of a file in the program folder: the file as it exists there in any letter case
// (files copied from a CD may be in lower case), else the name joined to the folder.
std::string programFilePath(const std::string& appDir, std::string_view fileName);

// True when fileName names a file inside a folder rather than a path: no separators, no
// drive colon, not empty, not "." or "..".
bool isPlainFileName(std::string_view fileName);

// Reads at most maxBytes from the start of the file (see readSharedFile).
FileBytes readFilePrefix(const std::string& path, std::size_t maxBytes);

// The whole file.
FileBytes readWholeProgramFile(const std::string& path);

// Little-endian integers at a byte offset, as every record of the program stores them.
std::int16_t readLe16(std::string_view bytes, std::size_t offset);
std::int32_t readLe32(std::string_view bytes, std::size_t offset);
void writeLe16(std::string& bytes, std::size_t offset, std::int16_t value);
void writeLe32(std::string& bytes, std::size_t offset, std::int32_t value);

// A 16-bit flag of a record: 0 is false, anything else true (the program writes True as -1).
bool readFlag16(std::string_view bytes, std::size_t offset);
// Writes the flag as -1 or 0, unless the bytes there already say the same: a record saved
// without changing the flag keeps the file's own form of true.
void writeFlag16(std::string& bytes, std::size_t offset, bool value);

// A left-aligned, space-padded text field of width bytes written at offset.
void writeText(std::string& bytes, std::size_t offset, std::size_t width, std::string_view text);

} // namespace tandle
