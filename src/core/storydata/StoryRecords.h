#pragma once

// The record layer of the story data file: how records are cut from the file (the sequential
// string read), how a scrambled record is turned back into plain text with the running sum,
// and how a plain record is taken apart into its fields. All text is code page 1252 bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandle {

// Record 1 of every story data file, compared after trimming blanks.
inline constexpr std::string_view kStoryMagic = "VANTREL DATA FILE.";

// The first field of every frame record begins with this; the rest of the field is free.
inline constexpr std::string_view kFrameMarker = "==========FRAME";

// K, the fixed offset by which a scrambled code c from 0 to 33 selects LF, CR, blank or "!":
// m = (c + K - (ScrambleSum mod 4)) mod 4. At 3, c + K - (ScrambleSum mod 4) is never
// negative, so no reader can differ on the sign of the remainder.
inline constexpr int kScrambleOffset = 3;

// Cuts records off the front of a file's bytes, one per call, by the sequential string read:
// leading blanks are skipped; a value that starts with a double quote runs to the next double
// quote (both dropped; without a closing quote it runs to the end of the data) and reading
// then moves past the next comma or line end; any other value runs up to the next comma or
// line end (CR, LF or CR LF), which is passed over. Blanks left at the end of the data are no
// record.
class RecordReader
{
public:
    explicit RecordReader(std::string_view bytes) : m_bytes(bytes) {}

    // The next record (a view into the bytes given), or nothing at the end of the data.
    std::optional<std::string_view> next();

    // True when at least count more records can be read; the reader does not move.
    bool hasRecords(std::size_t count) const;

private:
    void passDelimiter();

    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

// Turns one record as read into plain text, in place, and carries the running sum on.
// With ScrambleSum 0 the record is plain (only record 1, the magic line, arrives so): the sum
// becomes the sum of its codes. Otherwise each code c gives one character: 0 to 33 give LF, CR,
// blank or "!" by K above, 34 a double quote (neither changes the sum), 35 to 255 the code
// d = (c - 35 - ScrambleSum) mod 221, which is then added to the sum.
// False when the sum would no longer fit its signed 32 bits (a file far longer than any story);
// record and sum are then of no further use.
bool UnscrambleRecord(std::string& record, std::int32_t& ScrambleSum);

// Walks the fields of a plain record, which are separated by CR LF. Once no CR LF is left the
// rest of the record is the last field, and every field asked for after it is empty.
class FieldCursor
{
public:
    explicit FieldCursor(std::string_view record) : m_rest(record) {}

    std::string_view next();

    // True once the last field has been taken: every further field is empty.
    bool exhausted() const { return m_exhausted; }

    // What is left of the record after the fields taken so far.
    std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
    bool m_exhausted = false;
};

// Takes the next field off the front of DataRecord and returns it; DataRecord loses the field
// and the CR LF after it.
std::string NextField(std::string& DataRecord);

// Replaces each "@" of a line of story text by a quotation mark: insideQuote flips with each
// one, and a mark that makes it true opens, one that makes it false closes. The caller sets
// insideQuote to false at the start of each frame. Curly marks are the code page's 147 and 148;
// otherwise both are the straight double quote.
std::string ConvertQuoteMarks(std::string_view text, bool& insideQuote, bool curlyMarks);

} // namespace tandle
