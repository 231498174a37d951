// A wave file's bytes through the reader the sound player uses.

#include "FuzzCheck.h"

#include "platform/WaveSound.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto read =
        tandle::readWaveSound(std::string_view(reinterpret_cast<const char*>(data), size));
    if (const auto* sound = std::get_if<tandle::WaveSound>(&read)) {
        FUZZ_CHECK(sound->sampleRate > 0 && sound->channels > 0);
        FUZZ_CHECK(sound->frames.size() % static_cast<std::size_t>(sound->bytesPerFrame()) == 0);
        // 24-bit samples are widened to 32 bits; nothing else grows.
        FUZZ_CHECK(sound->frames.size() <= size / 3 * 4 + 4);
    }
    return 0;
}
