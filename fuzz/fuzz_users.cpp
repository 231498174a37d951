// USERS.QO: the names read, written again by the writer tandle-admin uses, read back the same.

#include "FuzzCheck.h"

#include "core/session/UserNames.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Checks, for any bytes the fuzzer supplies, the users file decoder: whatever it accepts holds no
// more names than whole records fit in the input and no name longer than one record, and encoding
// those names then decoding them again gives back the same list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto names = tandle::decodeUserNames(bytes);
    if (!names)
        return 0;
    FUZZ_CHECK(names->size() <= size / tandle::kUserRecordSize);
    const std::vector<std::string>& people = *names;
    for (const std::string& name : people)
        FUZZ_CHECK(name.size() <= tandle::kUserRecordSize);
    const auto again = tandle::decodeUserNames(tandle::encodeUserNames(people));
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == people);
    return 0;
}
