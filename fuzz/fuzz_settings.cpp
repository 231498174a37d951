// Exercise settings (TEACHER.QO and each child's file): every byte of the record is kept, so
// decoding and encoding again gives the record's bytes back, and decoding those gives the
// same fields; a save puts the record over the file's first bytes and keeps the rest.

#include "FuzzCheck.h"

#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto settings = tandle::decodeSettings(bytes);
    FUZZ_CHECK(settings.has_value() == (size >= tandle::kSettingsRecordSize));
    // A save over a file of these bytes: the record first, whatever followed it kept.
    const std::string saved = tandle::withRecord(std::string(bytes), tandle::encodeSettings({}));
    FUZZ_CHECK(saved.size() == std::max(size, tandle::kSettingsRecordSize));
    if (size > tandle::kSettingsRecordSize)
        FUZZ_CHECK(saved.substr(tandle::kSettingsRecordSize) ==
                   bytes.substr(tandle::kSettingsRecordSize));
    FUZZ_CHECK(tandle::decodeSettings(saved).has_value());
    if (!settings)
        return 0;
    const std::string encoded = tandle::encodeSettings(*settings);
    FUZZ_CHECK(encoded == bytes.substr(0, tandle::kSettingsRecordSize));
    const auto again = tandle::decodeSettings(encoded);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(tandle::encodeSettings(*again) == encoded);
    FUZZ_CHECK(again->FontName == settings->FontName && again->FontBold == settings->FontBold &&
               again->FontItalic == settings->FontItalic &&
               again->SayAAsAy == settings->SayAAsAy && again->Options == settings->Options &&
               again->StartStory == settings->StartStory);
    return 0;
}
