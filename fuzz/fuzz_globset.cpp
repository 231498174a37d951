// GLOBSET.QO: every byte of the record is kept, so decoding and encoding again gives the
// record's bytes back, and decoding those gives the same fields.

#include "FuzzCheck.h"

#include "core/session/GlobalSettings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto settings = tandle::decodeGlobalSettings(bytes);
    FUZZ_CHECK(settings.has_value() == (size >= tandle::kGlobalSettingsSize));
    if (!settings)
        return 0;
    const std::string encoded = tandle::encodeGlobalSettings(*settings);
    FUZZ_CHECK(encoded == bytes.substr(0, tandle::kGlobalSettingsSize));
    const auto again = tandle::decodeGlobalSettings(encoded);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(tandle::encodeGlobalSettings(*again) == encoded);
    FUZZ_CHECK(again->DataFolder == settings->DataFolder && again->Password == settings->Password &&
               again->colourWarning == settings->colourWarning &&
               again->omitFontWarning == settings->omitFontWarning &&
               again->namesMode == settings->namesMode && again->tracking == settings->tracking);
    (void)tandle::dataFolder(*settings);
    (void)tandle::settingsFileFor(*settings, "Ann", true);
    return 0;
}
