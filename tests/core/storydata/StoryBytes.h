#pragma once

// Story data files built field by field in the tests, scrambled here rather than by the
// program's writer, so broken files and files from other writers can be made at will.

#include "core/storydata/StoryRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace storybytes {

// A plain record written with "|" for the CR LF between fields.
inline std::string fields(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '|')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

struct Encoding
{
    std::string magic = "VANTREL DATA FILE."; // record 1 as it stands in the file
    std::string lineEnd = "\r\n";
    bool lowCodes = false;   // LF, CR, blank and "!" through codes 0 to 33, as other writers may
    bool quoteAlways = true; // otherwise a record is quoted only when it must be
};

// The file: the magic line, then each plain record scrambled with the running sum. The sum
// starts from record 1 as the sequential read returns it (leading blanks skipped).
inline std::string encode(const std::vector<std::string>& plainRecords, const Encoding& e = {})
{
    std::string out = e.magic + e.lineEnd;
    std::int64_t sum = 0;
    std::size_t start = e.magic.find_first_not_of(' ');
    for (std::size_t i = start == std::string::npos ? e.magic.size() : start; i < e.magic.size();
         ++i)
        sum += static_cast<unsigned char>(e.magic[i]);

    for (const std::string& plain : plainRecords) {
        std::string scrambled;
        for (const char ch : plain) {
            const int d = static_cast<unsigned char>(ch);
            const std::string_view low = "\n\r !";
            const std::size_t m = low.find(ch);
            if (e.lowCodes && m != std::string_view::npos) {
                // A code from 14 up, clear of the line ends, whose m selects the character.
                int c = 14;
                while ((c + tandle::kScrambleOffset - sum % 4) % 4 != static_cast<std::int64_t>(m))
                    ++c;
                scrambled += static_cast<char>(c);
                continue;
            }
            scrambled += static_cast<char>((d + sum) % 221 + 35);
            sum += d;
        }
        const bool quote = e.quoteAlways || scrambled.find(',') != std::string::npos;
        out += quote ? "\"" + scrambled + "\"" : scrambled;
        out += e.lineEnd;
    }
    return out;
}

inline std::string encodeFields(const std::vector<std::string_view>& records,
                                const Encoding& e = {})
{
    std::vector<std::string> plain;
    for (const std::string_view record : records)
        plain.push_back(fields(record));
    return encode(plain, e);
}

} // namespace storybytes
