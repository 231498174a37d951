// LOG.QO: the log read, a session added under a name, the file's bytes made again. The result
// reads back as written and holds the entry in the name's section: adding a second entry for
// the same name adds no second section.

#include "FuzzCheck.h"

#include "core/session/TrackingLog.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto text = tandle::decodeLogRecord(bytes);
    if (!text)
        return 0;
    FUZZ_CHECK(text->size() + 2 <= size);

    static const std::string entry =
        tandle::trackingEntry(tandle::sessionStamp({2026, 12, 4, 15, 5, 0}), 100.0F, 820.0F);
    static constexpr std::array<std::string_view, 3> kNames = {"Ann", "Teacher", "Unknown"};
    const std::string_view name = kNames[size % kNames.size()];

    const std::string added = tandle::addLogEntry(*text, entry, name);
    FUZZ_CHECK(added.find(entry) != std::string::npos);
    FUZZ_CHECK(added.find("Log for " + std::string(name)) != std::string::npos);
    FUZZ_CHECK(added.size() >= text->size() + entry.size() + 2);

    const std::string twice = tandle::addLogEntry(added, entry, name);
    FUZZ_CHECK(twice.size() == added.size() + entry.size() + 2);

    if (added.size() + 2 > tandle::kLargestLogFile)
        return 0; // the program refuses to write a log this long
    const auto readBack = tandle::decodeLogRecord(tandle::encodeLogRecord(added));
    FUZZ_CHECK(readBack.has_value());
    FUZZ_CHECK(*readBack == added);
    return 0;
}
