/*
 * Marks wave files as made by the sound generator and later finds that mark to remove only those
 * files. markedAsGenerated inserts a RIFF LIST chunk holding an INFO/ISFT entry between a
 * canonical header's format and data chunks and fixes the RIFF size. isGenerated walks the chunk
 * headers from offset 12 and looks for that exact chunk before any data chunk. removeStaleSounds
 * reads the first 512 bytes of each unwanted .WAV file and deletes it only when isGenerated finds
 * the mark.
 */
#include "SoundFiles.h"

#include <QFile>
#include <algorithm>
#include <cstdint>

namespace tandle::soundgen {

namespace {

constexpr std::string_view kSoftware = "tandle-soundgen"; // the mark, as the INFO list's ISFT
// RIFF, size and WAVE (12 bytes), "fmt " with its 16-byte format (24 bytes), then the data id and
// size (8 bytes).
constexpr std::size_t kCanonicalHeader = 44;
constexpr std::size_t kFormatEnd = 36; // "RIFF" size "WAVE", then "fmt " of 16 bytes
constexpr std::size_t kHeadRead = 512; // the mark lies in the first chunks

void putLe32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// Reads four bytes at at as little-endian; callers ensure at + 4 lies within bytes.
std::uint32_t le32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// "tandle-soundgen" plus its NUL is 16 bytes, already even, so ISFT's size is 16, the INFO list 28
// bytes and the whole LIST chunk 36.
std::string infoList()
{
    std::string text(kSoftware);
    text += '\0';
    if (text.size() % 2 != 0)
        text += '\0';
    std::string list = "INFO";
    list += "ISFT";
    putLe32(list, static_cast<std::uint32_t>(text.size()));
    list += text;
    std::string chunk = "LIST";
    putLe32(chunk, static_cast<std::uint32_t>(list.size()));
    return chunk + list;
}

// Only ASCII a to z change; other bytes stay as they are.
std::string capitals(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    return text;
}

} // namespace

std::string markedAsGenerated(std::string waveBytes)
{
    // Any layout but the canonical one comes back unmarked, so only such headers get the mark.
    if (waveBytes.size() < kCanonicalHeader || waveBytes.compare(0, 4, "RIFF") != 0 ||
        waveBytes.compare(8, 8, "WAVEfmt ") != 0 || le32(waveBytes, 16) != 16 ||
        waveBytes.compare(kFormatEnd, 4, "data") != 0)
        return waveBytes;
    const std::string list = infoList();
    waveBytes.insert(kFormatEnd, list);
    std::string size;
    // The RIFF size counts everything after its own 8 bytes: a 44-byte header with N sample bytes
    // grows to 80 + N, so it becomes 72 + N.
    putLe32(size, static_cast<std::uint32_t>(waveBytes.size() - 8));
    waveBytes.replace(4, 4, size);
    return waveBytes;
}

bool isGenerated(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return false;
    const std::string list = infoList();
    std::size_t at = 12;
    // Each chunk is an 8-byte header plus its size, padded to an even length.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        if (id == "data")
            return false; // the mark comes before the samples
        // Only the first LIST chunk counts, and it must equal infoList byte for byte; one cut
        // short by the 512-byte read compares shorter and fails.
        if (id == "LIST")
            return bytes.substr(at, list.size()) == list;
        at += 8 + le32(bytes, at + 4);
        at += at % 2;
    }
    return false;
}

void removeStaleSounds(const std::filesystem::path& folder, const std::set<std::string>& keep,
                       std::vector<std::string>& removed, std::vector<std::string>& failed)
{
    namespace fs = std::filesystem;
    // file names are matched without regard to letter case, as the reader finds them
    std::set<std::string> keepCapitals;
    for (const std::string& sound : keep)
        keepCapitals.insert(capitals(sound));
    std::error_code ec;
    // An error opening or stepping through the folder ends the walk quietly, leaving the remaining
    // files.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        std::string name = path.filename().string();
        // A name of four bytes or fewer cannot hold anything before ".WAV".
        if (name.size() <= 4 || it->is_symlink(ec) || !it->is_regular_file(ec))
            continue;
        const std::string upper = capitals(name);
        if (upper.compare(upper.size() - 4, 4, ".WAV") != 0 ||
            keepCapitals.count(upper.substr(0, upper.size() - 4)) != 0)
            continue;
        QFile file(QString::fromStdString(path.string()));
        // A file that cannot be opened stays and is not listed as failed.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray head = file.read(kHeadRead);
        file.close();
        if (!isGenerated(std::string_view(head.constData(), static_cast<std::size_t>(head.size()))))
            continue;
        std::error_code removeError;
        // remove returning false without an error means the file was already gone, so it goes to
        // neither list.
        if (fs::remove(path, removeError))
            removed.push_back(name);
        else if (removeError)
            failed.push_back(name);
    }
}

} // namespace tandle::soundgen
