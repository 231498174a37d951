/*
 * Implements the record layer. RecordReader cuts raw records from the file bytes, and
 * UnscrambleRecord turns each one into plain text while carrying the running sum on to the next.
 * FieldCursor or NextField then split the plain record into fields separated by CR LF. The sum
 * must pass through every record in file order, starting at 0 for the magic line.
 */
#include "core/storydata/StoryRecords.h"

#include <array>
#include <limits>

namespace tandle {

namespace {
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Indexed by m in UnscrambleRecord: 0 is LF, 1 is CR, 2 is a blank and 3 is "!".
constexpr std::array<char, 4> kLowCodeChars = {'\n', '\r', ' ', '!'};
// Sums are kept in 64 bits and refused above this limit, so the cast back to 32 bits cannot
// overflow.
constexpr std::int64_t kSumLimit = std::numeric_limits<std::int32_t>::max();
} // namespace

void RecordReader::passDelimiter()
{
    if (m_pos >= m_bytes.size())
        return;
    const char c = m_bytes[m_pos++];
    // CR LF counts as one delimiter, but LF followed by CR does not: the CR is left and the next
    // call reads an empty record before it.
    if (c == '\r' && m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
        ++m_pos;
}

std::optional<std::string_view> RecordReader::next()
{
    while (m_pos < m_bytes.size() && m_bytes[m_pos] == ' ')
        ++m_pos;
    if (m_pos >= m_bytes.size())
        return std::nullopt;

    // A quoted value may hold commas and line ends, because it ends only at the next double quote.
    if (m_bytes[m_pos] == '"') {
        const std::size_t start = m_pos + 1;
        const std::size_t close = m_bytes.find('"', start);
        if (close == std::string_view::npos) {
            m_pos = m_bytes.size();
            return m_bytes.substr(start);
        }
        // Whatever stands between the closing quote and the next delimiter is dropped.
        m_pos = close + 1;
        while (m_pos < m_bytes.size() && m_bytes[m_pos] != ',' && !isLineEnd(m_bytes[m_pos]))
            ++m_pos;
        passDelimiter();
        return m_bytes.substr(start, close - start);
    }

    const std::size_t start = m_pos;
    while (m_pos < m_bytes.size() && m_bytes[m_pos] != ',' && !isLineEnd(m_bytes[m_pos]))
        ++m_pos;
    // Only leading blanks are skipped, so blanks after an unquoted value stay in it, and two
    // adjacent commas give an empty record rather than the end of the data.
    const std::string_view value = m_bytes.substr(start, m_pos - start);
    passDelimiter();
    return value;
}

bool RecordReader::hasRecords(std::size_t count) const
{
    // Works on a copy, so scanning count records leaves this reader where it was.
    RecordReader probe = *this;
    for (std::size_t i = 0; i < count; ++i) {
        if (!probe.next())
            return false;
    }
    return true;
}

bool UnscrambleRecord(std::string& record, std::int32_t& ScrambleSum)
{
    std::int64_t sum = ScrambleSum;
    if (sum == 0) {
        for (const char ch : record)
            sum += static_cast<unsigned char>(ch);
        if (sum > kSumLimit)
            return false;
        ScrambleSum = static_cast<std::int32_t>(sum);
        return true;
    }

    for (char& ch : record) {
        const int c = static_cast<unsigned char>(ch);
        if (c <= 33) {
            // Example: code 10 with sum 6 gives m = (10 + 3 - 2) % 4 = 3, which is "!". The sum is
            // never negative, so sum % 4 is not either.
            const auto m = static_cast<std::size_t>((c + kScrambleOffset - sum % 4) % 4);
            ch = kLowCodeChars[m];
        } else if (c == 34) {
            ch = '"';
        } else {
            std::int64_t d = (c - 35 - sum) % 221;
            // The C++ remainder keeps the sign of c - 35 - sum. For code 40 with sum 300 it is
            // -74, which becomes 147, and the sum becomes 447.
            if (d < 0)
                d += 221;
            ch = static_cast<char>(static_cast<unsigned char>(d));
            sum += d;
            // Checked after each addition, so the sum never exceeds the 32-bit limit before the
            // store below.
            if (sum > kSumLimit)
                return false;
        }
    }
    ScrambleSum = static_cast<std::int32_t>(sum);
    return true;
}

std::string_view FieldCursor::next()
{
    if (m_exhausted)
        return {};
    // Example: "a\r\n" gives "a", then an empty last field, which sets m_exhausted.
    const std::size_t crlf = m_rest.find("\r\n");
    if (crlf == std::string_view::npos) {
        const std::string_view field = m_rest;
        m_rest = {};
        m_exhausted = true;
        return field;
    }
    const std::string_view field = m_rest.substr(0, crlf);
    m_rest.remove_prefix(crlf + 2);
    return field;
}

std::string NextField(std::string& DataRecord)
{
    FieldCursor cursor(DataRecord);
    // The field is copied before DataRecord is reassigned, because the cursor's views point into
    // DataRecord.
    std::string field(cursor.next());
    DataRecord = std::string(cursor.rest());
    return field;
}

std::string ConvertQuoteMarks(std::string_view text, bool& insideQuote, bool curlyMarks)
{
    const char opening = curlyMarks ? static_cast<char>(147) : '"';
    const char closing = curlyMarks ? static_cast<char>(148) : '"';
    std::string out(text);
    for (char& ch : out) {
        if (ch != '@')
            continue;
        // The flag carries across calls, so a quote opened on one line closes on a later one:
        // "@Hi" then "there@" give an opening mark and then a closing mark.
        insideQuote = !insideQuote;
        ch = insideQuote ? opening : closing;
    }
    return out;
}

} // namespace tandle
