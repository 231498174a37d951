/*
 * Turns the bytes of a RIFF/WAVE file into a playable WaveSound, or names the reason it cannot be
 * played. readWaveFile checks the size cap, reads the file and hands the bytes to readWaveSound.
 * readWaveSound walks the chunks for the first "fmt " and "data", decodes the header with
 * readFormat and maps encoding and width to a kind with sampleKind. It then passes the whole
 * frames through nativeSamples into the machine's byte order. waveErrorText gives each error the
 * wording the library check reports.
 */
#include "platform/WaveSound.h"

#include "core/common/AtomicFile.h"
#include "core/common/FileLookup.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace tandle {

namespace {
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMinRate = 1000;
constexpr std::uint32_t kMaxRate = 384000;

// Reads width bytes from offset at as an unsigned little-endian number, building from the last
// byte down: bytes 0x34 0x12 with width 2 give 0x1234. Every caller here first checks that at +
// width stays within bytes, because string_view indexing does not check.
std::uint32_t le(std::string_view bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The header fields the reader uses. After readFormat, encoding holds the plain encoding number,
// never the extensible tag.
struct Format
{
    std::uint16_t encoding = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    int bits = 0;
};

// Reads the 16-byte core of the chunk: encoding at offset 0, channels at 2, rate at 4 and bits per
// sample at 14. The byte rate and block align at 8 and 12 are not read. A chunk shorter than 16
// bytes is refused, which the caller reports as NoFormat.
std::optional<Format> readFormat(std::string_view chunk)
{
    if (chunk.size() < 16)
        return std::nullopt;
    Format f;
    f.encoding = static_cast<std::uint16_t>(le(chunk, 0, 2));
    f.channels = static_cast<int>(le(chunk, 2, 2));
    f.rate = le(chunk, 4, 4);
    f.bits = static_cast<int>(le(chunk, 14, 2));
    // The extensible header needs 40 bytes and an extension size of at least 22 at offset 16, or
    // it is refused. The sub-format that names the encoding starts at offset 24.
    if (f.encoding == kFormatExtensible) {
        // The sub-format GUID's first two bytes carry the plain encoding number.
        if (chunk.size() < 40 || le(chunk, 16, 2) < 22)
            return std::nullopt;
        f.encoding = static_cast<std::uint16_t>(le(chunk, 24, 2));
    }
    return f;
}

// Only PCM of 8, 16, 24 or 32 bits and 32-bit float get a kind. Every other encoding or width
// gives nullopt, which becomes Unsupported. 24- and 32-bit PCM share Int32 because nativeSamples
// widens 24 bits to 32.
std::optional<WaveSound::SampleKind> sampleKind(const Format& f)
{
    using Kind = WaveSound::SampleKind;
    if (f.encoding == kFormatFloat)
        return f.bits == 32 ? std::optional(Kind::Float) : std::nullopt;
    if (f.encoding != kFormatPcm)
        return std::nullopt;
    switch (f.bits) {
    case 8:
        return Kind::UInt8;
    case 16:
        return Kind::Int16;
    case 24:
    case 32:
        return Kind::Int32;
    default:
        return std::nullopt;
    }
}

// Little-endian samples of the file into the machine's order, 24 bits widened to 32.
std::string nativeSamples(std::string_view data, int fileBytes)
{
    // Bytes, and 16- or 32-bit samples on a little-endian machine, are already in its order.
    if (fileBytes == 1 || (fileBytes != 3 && std::endian::native == std::endian::little))
        return std::string(data);
    // Trailing bytes too few for a whole sample are dropped, though the caller already passes
    // whole frames only.
    const std::size_t count = data.size() / static_cast<std::size_t>(fileBytes);
    std::string out;
    // Reached for 3-byte samples on any machine, and for 2- or 4-byte samples only on a big-endian
    // one. Each sample is rebuilt from its bytes and stored with memcpy in native order.
    if (fileBytes == 2) {
        out.resize(count * 2);
        for (std::size_t i = 0; i < count; ++i) {
            const auto v = static_cast<std::uint16_t>(le(data, i * 2, 2));
            std::memcpy(out.data() + i * 2, &v, 2);
        }
    } else {
        out.resize(count * 4);
        for (std::size_t i = 0; i < count; ++i) {
            std::uint32_t v = le(data, i * static_cast<std::size_t>(fileBytes), fileBytes);
            // Shifting puts a 24-bit sample's sign bit at the top of an Int32, so 0x00ABCDEF
            // becomes 0xABCDEF00 and full scale matches a 32-bit file.
            if (fileBytes == 3)
                v <<= 8;
            std::memcpy(out.data() + i * 4, &v, 4);
        }
    }
    return out;
}
} // namespace

const char* waveErrorText(WaveError error)
{
    switch (error) {
    case WaveError::NotWave:
        return "not a wave file";
    case WaveError::NoFormat:
        return "no usable sound format";
    case WaveError::Unsupported:
        return "a sound format the reader does not play";
    case WaveError::NoData:
        return "no sound in the file";
    case WaveError::Unreadable:
        return "cannot be read";
    case WaveError::TooLarge:
        return "is larger than any word sound";
    }
    // Reached only for a value outside the enumeration, such as one cast from an integer.
    return "unknown error";
}

// Frames divided by the rate: 88200 bytes of 16-bit stereo are 22050 four-byte frames, which is
// half a second at 44100 Hz. A sound without rate or channels reads as 0 rather than dividing by
// zero.
double WaveSound::seconds() const
{
    if (sampleRate <= 0 || channels <= 0)
        return 0.0;
    const auto frameCount =
        static_cast<double>(frames.size() / static_cast<std::size_t>(bytesPerFrame()));
    return frameCount / sampleRate;
}

std::variant<WaveSound, WaveError> readWaveSound(std::string_view bytes)
{
    // Needs the 12-byte header with RIFF at offset 0 and WAVE at 8. The RIFF size at offset 4 is
    // never read, so a wrong or 0xFFFFFFFF value there does no harm.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return WaveError::NotWave;

    std::optional<Format> format;
    std::optional<std::string_view> data;
    std::size_t at = 12;
    // Each chunk is an 8-byte header (a four-letter id and a little-endian size) followed by its
    // body. The walk stops once both chunks are found or no full header remains.
    while (at + 8 <= bytes.size() && !(format && data)) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t declared = le(bytes, at + 4, 4);
        at += 8;
        // A declared size that runs past the end is cut to what is left: a data chunk declared
        // 0xFFFFFFFF with 1000 bytes remaining keeps those 1000.
        const std::size_t size = std::min(declared, bytes.size() - at);
        const std::string_view body = bytes.substr(at, size);
        // Only the first fmt and data chunks count, and later ones are skipped. A malformed first
        // fmt ends the read at once.
        if (id == "fmt " && !format) {
            format = readFormat(body);
            if (!format)
                return WaveError::NoFormat;
        } else if (id == "data" && !data) {
            data = body;
        }
        // A chunk cut short reaches the end of the bytes, so nothing after it can be read.
        if (size < declared)
            break;
        at += size + (size & 1); // chunks are padded to an even length
    }

    // The checks run in a fixed order: no format, then an unplayed format, then missing data. A
    // file with an unsupported format and no data chunk therefore reads as Unsupported.
    if (!format)
        return WaveError::NoFormat;
    const auto kind = sampleKind(*format);
    // Plays 1 to 8 channels at 1000 to 384000 Hz.
    if (!kind || format->channels < 1 || format->channels > kMaxChannels ||
        format->rate < kMinRate || format->rate > kMaxRate)
        return WaveError::Unsupported;
    if (!data)
        return WaveError::NoData;

    // fileBytes is the width in the file, 3 for 24-bit, even though the kept samples are 4 bytes
    // wide. It is never 0 here, because sampleKind accepted only 8, 16, 24 or 32 bits.
    const int fileBytes = format->bits / 8;
    const std::size_t frameBytes = static_cast<std::size_t>(fileBytes * format->channels);
    // Drops a trailing partial frame: 16-bit stereo frames are 4 bytes, so a 1003-byte data chunk
    // keeps 1000.
    const std::string_view whole = data->substr(0, data->size() - data->size() % frameBytes);

    WaveSound sound;
    sound.sampleRate = static_cast<int>(format->rate);
    sound.channels = format->channels;
    sound.kind = *kind;
    sound.frames = nativeSamples(whole, fileBytes);
    return sound;
}

// The length is checked before reading, so a file over the cap is never loaded. A failure of
// either fileLength or readWholeFile reads as Unreadable.
std::variant<WaveSound, WaveError> readWaveFile(const std::string& path)
{
    const auto length = fileLength(path);
    if (!length)
        return WaveError::Unreadable;
    if (*length > kMaxWaveFileBytes)
        return WaveError::TooLarge;
    std::string bytes;
    if (!readWholeFile(path, bytes))
        return WaveError::Unreadable;
    return readWaveSound(bytes);
}

} // namespace tandle
