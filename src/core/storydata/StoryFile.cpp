/*
 * Reads story data files into StoryDocument and StoryModel, and writes a StoryDocument back as
 * file bytes. Reading unscrambles record 1, then the header, then one record per frame, carrying a
 * single running sum across all of them in file order. Each number is checked against 16 bits and
 * against the header's limits. storyModelFrom then turns the document's text into the numbers and
 * fixed-size slots of the model. RecordScrambler goes the other way: it starts the sum from the
 * magic line and scrambles the header and frames in the same order the reader takes them.
 */
#include "core/storydata/StoryFile.h"

#include "core/common/ByteText.h"
#include "core/common/NumericPrefix.h"
#include "core/storydata/StoryRecords.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace tandle {

namespace {

// The path is left empty here; readStoryDocumentAt fills it in for errors about a file.
StoryError fault(FatalKind kind, std::string reason)
{
    return StoryError{kind, {}, std::move(reason)};
}

std::string frameName(int frame)
{
    return "frame " + std::to_string(frame);
}

// A field's text for a message, cut short: a damaged file can hold anything there.
std::string shown(std::string_view text)
{
    // For example, a 30-character field shows its first 24 characters, then "...".
    constexpr std::size_t kLongest = 24;
    // Built by appending: GCC 12 warns falsely about a literal joined to a string here.
    std::string out(1, '"');
    out.append(text.substr(0, kLongest));
    out += text.size() > kLongest ? "...\"" : "\"";
    return out;
}

// Takes the frames apart field by field in the fixed reading order, checking every number and
// count as it comes.
class FrameReader
{
public:
    // frame is 1-based and is used only in error messages.
    FrameReader(std::string_view record, int frame) : m_fields(record), m_frame(frame) {}

    // Fields are taken in a fixed order: marker, line count and six fields per line, a skipped
    // field, picture count and five fields per picture, a skipped field, mark count and marks, a
    // skipped field, then the look-ahead. Each list loop also stops once the cursor is exhausted,
    // so a list can come out shorter than its count.
    std::optional<StoryError> read(DocumentFrame& out, int maxLines, int maxPictures, int maxMarks)
    {
        out.marker = m_fields.next();
        // The marker is kept whole, beyond the checked prefix, so the writer can repeat it.
        if (!out.marker.starts_with(kFrameMarker))
            return fault(FatalKind::BadFrame, frameName(m_frame) + ": no frame marker");

        std::int16_t count = 0;
        if (!takeCount(count, maxLines, "lines", "MaxLines"))
            return m_error;
        // A negative count is not refused; it simply yields no lines.
        for (int i = 0; i < count && !m_fields.exhausted(); ++i) {
            DocumentLine& line = out.lines.emplace_back();
            if (!takeNumber(line.boxLeft) || !takeNumber(line.top) || !takeNumber(line.boxWidth) ||
                !takeNumber(line.height) || !takeNumber(line.left))
                return m_error;
            line.text = m_fields.next();
        }

        out.skipped[0] = m_fields.next();
        if (!takeCount(count, maxPictures, "pictures", "MaxPictures"))
            return m_error;
        for (int i = 0; i < count && !m_fields.exhausted(); ++i) {
            DocumentPicture& picture = out.pictures.emplace_back();
            if (!takeNumber(picture.left) || !takeNumber(picture.top) ||
                !takeNumber(picture.width) || !takeNumber(picture.height))
                return m_error;
            picture.name = m_fields.next();
        }

        out.skipped[1] = m_fields.next();
        if (!takeCount(count, maxMarks, "marks", "MaxMarks"))
            return m_error;
        for (int i = 0; i < count && !m_fields.exhausted(); ++i) {
            // A mark is stored as its text, but it must still read as a 16-bit number.
            if (!takeNumber(out.marks.emplace_back()))
                return m_error;
        }

        out.skipped[2] = m_fields.next();
        // The look-ahead is always taken. Whether it starts with "NEXT" is decided later, in
        // storyModelFrom.
        out.next = m_fields.next();
        return std::nullopt;
    }

private:
    bool takeNumber(std::string& out)
    {
        std::int16_t value = 0;
        return takeNumber(out, value);
    }

    // Any field readInt16 refuses stops the frame. m_error holds the message until read returns
    // it.
    bool takeNumber(std::string& out, std::int16_t& value)
    {
        out = m_fields.next();
        const auto number = readInt16(out);
        if (!number) {
            m_error = fault(FatalKind::BadFrame, frameName(m_frame) + ": the number " + shown(out) +
                                                     " does not fit 16 bits");
            return false;
        }
        value = *number;
        return true;
    }

    // Only the upper bound is checked. For example, a count of 6 with MaxLines 5 in frame 3 gives
    // "frame 3: 6 lines, more than MaxLines 5".
    bool takeCount(std::int16_t& count, int maximum, const char* what, const char* maximumName)
    {
        std::string text;
        if (!takeNumber(text, count))
            return false;
        if (count > maximum) {
            m_error = fault(FatalKind::BadFrame, frameName(m_frame) + ": " + std::to_string(count) +
                                                     " " + what + ", more than " + maximumName +
                                                     " " + std::to_string(maximum));
            return false;
        }
        return true;
    }

    FieldCursor m_fields;
    int m_frame = 0;
    StoryError m_error;
};

StoryError tooLarge(std::uint64_t size)
{
    return fault(FatalKind::BadFile, std::to_string(size) + " bytes, more than a story file's " +
                                         std::to_string(kMaxStoryFileSize));
}

// The file's bytes, refused from its size before any of them is read when it is larger than a
// story file may be. The read itself stops past the bound too, for a file that grows meanwhile
// or has no size (a pipe).
std::optional<StoryError> readBounded(const std::string& path, std::string& bytes)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return fault(FatalKind::File, "cannot be opened");
    // A file that reports a size over the limit is refused without reading.
    if (file.size() > static_cast<qint64>(kMaxStoryFileSize))
        return tooLarge(static_cast<std::uint64_t>(file.size()));
    // The bound is one byte past the limit, so a file that grows during the read is caught by the
    // check after the loop. Reads come in parts of at most 64 KiB.
    const auto bound = static_cast<qint64>(kMaxStoryFileSize) + 1;
    QByteArray data;
    while (data.size() < bound) {
        const QByteArray part = file.read(std::min<qint64>(bound - data.size(), 64 * 1024));
        // The error is checked after every part, so a failed read is reported even when some data
        // had already arrived.
        if (file.error() != QFileDevice::NoError)
            return fault(FatalKind::File, "cannot be read");
        // An empty part means the end of the file.
        if (part.isEmpty())
            break;
        data += part;
    }
    if (data.size() > static_cast<qint64>(kMaxStoryFileSize))
        return tooLarge(static_cast<std::uint64_t>(data.size()));
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return std::nullopt;
}

std::int16_t numberOf(const std::string& text)
{
    // Text that readInt16 refuses becomes 0, so building the model never fails on a field.
    return readInt16(text).value_or(0);
}

} // namespace

std::variant<StoryDocument, StoryError> readStoryDocument(std::string_view bytes)
{
    // The size check applies to bytes given in memory as well as to those read from a file.
    if (bytes.size() > kMaxStoryFileSize)
        return tooLarge(bytes.size());
    RecordReader records(bytes);
    const auto first = records.next();
    // The second record is asked for only when there is a first.
    const auto second = first ? records.next() : std::nullopt;
    if (!second)
        return fault(FatalKind::File, "fewer than two records");

    std::string magic(*first);
    std::string header(*second);
    // One sum runs through every record, so records must be unscrambled in file order. Each
    // record's result depends on all the records before it.
    std::int32_t sum = 0;
    if (!UnscrambleRecord(magic, sum) || !UnscrambleRecord(header, sum))
        return fault(FatalKind::File, "the running sum overflows");
    if (trimBlanks(magic) != kStoryMagic)
        return fault(FatalKind::BadFile, "record 1 is not the magic line");

    StoryDocument document;
    FieldCursor fields(header);
    document.title = fields.next();
    // values[i] pairs with texts[i]. Index 0 is header field 2, the frame count, which is why the
    // error message numbers fields as i + 2.
    std::array<std::int16_t, 9> values = {};
    std::string frameCountText;
    const std::array<std::string*, 9> texts = {
        &frameCountText,    &document.maxPictures, &document.maxLines,
        &document.maxMarks, &document.fontSize,    &document.extra[0],
        &document.extra[1], &document.extra[2],    &document.extra[3]};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        *texts[i] = fields.next();
        const auto number = readInt16(*texts[i]);
        if (!number)
            return fault(FatalKind::BadFrame, "header field " + std::to_string(i + 2) + " " +
                                                  shown(*texts[i]) + " does not fit 16 bits");
        values[i] = *number;
    }
    // The frame count is not kept in the document. frames.size() stands for it, and the writer
    // writes it from there.
    const int frameCount = values[0];
    const int maxPictures = values[1];
    const int maxLines = values[2];
    const int maxMarks = values[3];
    // fontSize and the four extra fields need only fit 16 bits.
    if (frameCount < 1 || maxPictures < 1 || maxLines < 1 || maxMarks < 1)
        return fault(FatalKind::BadFrame, "FrameCount, MaxPictures, MaxLines and MaxMarks must "
                                          "be at least 1");
    // MaxMarks has a lower bound but no upper bound here.
    if (frameCount > kMaxStoryFrames || maxLines > kMaxLineSlots || maxPictures > kMaxPictureSlots)
        return fault(FatalKind::BadFrame, "more than " + std::to_string(kMaxStoryFrames) +
                                              " frames or more than " +
                                              std::to_string(kMaxLineSlots) + " line or " +
                                              std::to_string(kMaxPictureSlots) + " picture slots");
    // Counted before anything is made for the frames, so a short file costs nothing.
    if (!records.hasRecords(static_cast<std::size_t>(frameCount)))
        return fault(FatalKind::BadFrame,
                     "the file holds fewer than " + std::to_string(frameCount) + " frame records");

    // hasRecords has already confirmed one record per frame, so records.next() is dereferenced
    // below without a check.
    document.frames.reserve(static_cast<std::size_t>(frameCount));
    for (int f = 1; f <= frameCount; ++f) {
        std::string record(*records.next());
        if (!UnscrambleRecord(record, sum))
            return fault(FatalKind::BadFrame, "the running sum overflows");
        // A frame's failure returns at once, and the frames already read are dropped along with
        // the document.
        FrameReader reader(record, f);
        if (auto error =
                reader.read(document.frames.emplace_back(), maxLines, maxPictures, maxMarks))
            return *error;
    }
    return document;
}

StoryModel storyModelFrom(const StoryDocument& document, bool curlyQuotes)
{
    StoryModel model;
    // The count is capped at 32767 so that it fits the model's 16-bit range.
    model.FrameCount = static_cast<int>(
        std::min<std::size_t>(document.frames.size(), std::numeric_limits<std::int16_t>::max()));
    model.MaxPictures = numberOf(document.maxPictures);
    model.MaxLines = numberOf(document.maxLines);
    model.MaxMarks = numberOf(document.maxMarks);
    model.TextFontSize = numberOf(document.fontSize);

    // A negative maximum gives no slots. Every frame gets exactly MaxLines line slots and
    // MaxPictures picture slots: with MaxLines 4 and two lines, slots 0 and 1 are filled and slots
    // 2 and 3 keep their defaults. Lines beyond the slots are dropped.
    const auto lineSlots = static_cast<std::size_t>(std::max<int>(model.MaxLines, 0));
    const auto pictureSlots = static_cast<std::size_t>(std::max<int>(model.MaxPictures, 0));
    model.frames.resize(static_cast<std::size_t>(model.FrameCount));
    for (std::size_t f = 0; f < model.frames.size(); ++f) {
        const DocumentFrame& source = document.frames[f];
        StoryFrame& frame = model.frames[f];
        frame.lines.resize(lineSlots);
        frame.pictures.resize(pictureSlots);

        // insideQuote carries from one line to the next within the frame, so a quotation opened on
        // one line and closed on a later one is converted as one.
        bool insideQuote = false; // each frame starts outside a quotation
        for (std::size_t i = 0; i < std::min(lineSlots, source.lines.size()); ++i) {
            const DocumentLine& from = source.lines[i];
            LineSlot& slot = frame.lines[i];
            slot.LineBoxLeft = numberOf(from.boxLeft);
            slot.LineTop = numberOf(from.top);
            slot.LineBoxWidth = numberOf(from.boxWidth);
            slot.LineHeight = numberOf(from.height);
            slot.LineLeft = numberOf(from.left);
            slot.LineText = ConvertQuoteMarks(from.text, insideQuote, curlyQuotes);
        }
        for (std::size_t i = 0; i < std::min(pictureSlots, source.pictures.size()); ++i) {
            const DocumentPicture& from = source.pictures[i];
            PictureSlot& slot = frame.pictures[i];
            slot.PicLeft = numberOf(from.left);
            slot.PicTop = numberOf(from.top);
            slot.PicWidth = numberOf(from.width);
            slot.PicHeight = numberOf(from.height);
            slot.PicName = from.name;
        }
        // The prefix test is case-sensitive, and the rest is trimmed: "NEXT  pic2 " gives "pic2".
        // Any other look-ahead leaves FrameNextPic at its default.
        if (source.next.starts_with("NEXT"))
            frame.FrameNextPic = trimBlanks(std::string_view(source.next).substr(4));
    }
    return model;
}

std::variant<StoryModel, StoryError> readStory(std::string_view bytes, bool curlyQuotes)
{
    auto document = readStoryDocument(bytes);
    if (auto* error = std::get_if<StoryError>(&document))
        return std::move(*error);
    // The error case has already returned, so the variant holds a StoryDocument here.
    return storyModelFrom(std::get<StoryDocument>(document), curlyQuotes);
}

std::variant<StoryDocument, StoryError> readStoryDocumentAt(const std::string& path)
{
    std::string bytes;
    if (auto error = readBounded(path, bytes)) {
        // Errors from both the read and the parse carry the file's path.
        error->path = path;
        return *error;
    }
    auto document = readStoryDocument(bytes);
    if (auto* error = std::get_if<StoryError>(&document))
        error->path = path;
    return document;
}

std::variant<StoryModel, StoryError> readStoryFileAt(const std::string& path, bool curlyQuotes)
{
    auto document = readStoryDocumentAt(path);
    if (auto* error = std::get_if<StoryError>(&document))
        return std::move(*error);
    return storyModelFrom(std::get<StoryDocument>(document), curlyQuotes);
}

namespace {

// Scrambles records one after another, carrying the running sum as the reader will.
class RecordScrambler
{
public:
    // The magic line is written plain and followed by CR LF, and its bytes start the running sum.
    RecordScrambler()
    {
        m_bytes.assign(kStoryMagic);
        m_bytes += "\r\n";
        for (const char ch : kStoryMagic)
            m_sum += static_cast<unsigned char>(ch);
    }

    std::optional<StoryWriteError> add(const std::vector<std::string>& fields,
                                       const std::string& where)
    {
        std::string plain;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Fields within a record are joined by CR LF, so a CR LF inside a field would look the
            // same as a boundary between fields.
            if (fields[i].find("\r\n") != std::string::npos)
                return StoryWriteError{where + ", field " + std::to_string(i + 1) +
                                       ": CR LF inside a field"};
            if (i > 0)
                plain += "\r\n";
            plain += fields[i];
        }
        m_bytes += '"';
        // Each byte becomes (d + sum) mod 221 + 35, and then d is added to the sum. For example,
        // with a sum of 0, "A" (65) becomes 100 and the sum becomes 65. A second "A" then becomes
        // (65 + 65) mod 221 + 35, which is 165.
        for (const char ch : plain) {
            const int d = static_cast<unsigned char>(ch);
            if (d > 220)
                return StoryWriteError{where + ": the character " + std::to_string(d) +
                                       " is above 220 and cannot be scrambled"};
            m_bytes += static_cast<char>(static_cast<unsigned char>((d + m_sum) % 221 + 35));
            m_sum += d;
            // The sum is held in 64 bits, so going past the 32-bit limit that the reader's sum
            // works within is caught here rather than wrapping.
            if (m_sum > std::numeric_limits<std::int32_t>::max())
                return StoryWriteError{"the story is too long for the running sum"};
        }
        // Each record is enclosed in double quotes and ended with CR LF.
        m_bytes += "\"\r\n";
        return std::nullopt;
    }

    std::string& bytes() { return m_bytes; }

private:
    std::string m_bytes;
    std::int64_t m_sum = 0;
};

} // namespace

std::variant<std::string, StoryWriteError> writeStoryDocument(const StoryDocument& document)
{
    RecordScrambler scrambler;
    // The frame count is written from frames.size(), and the four extra fields follow as fields 7
    // to 10.
    std::vector<std::string> header = {document.title,       std::to_string(document.frames.size()),
                                       document.maxPictures, document.maxLines,
                                       document.maxMarks,    document.fontSize};
    header.insert(header.end(), document.extra.begin(), document.extra.end());
    if (auto error = scrambler.add(header, "header"))
        return *error;

    for (std::size_t f = 0; f < document.frames.size(); ++f) {
        const DocumentFrame& frame = document.frames[f];
        // Each count is written from the size of its list, so it always matches the entries
        // written after it.
        std::vector<std::string> fields = {frame.marker, std::to_string(frame.lines.size())};
        for (const DocumentLine& line : frame.lines)
            fields.insert(fields.end(), {line.boxLeft, line.top, line.boxWidth, line.height,
                                         line.left, line.text});
        fields.push_back(frame.skipped[0]);
        fields.push_back(std::to_string(frame.pictures.size()));
        for (const DocumentPicture& picture : frame.pictures)
            fields.insert(fields.end(),
                          {picture.left, picture.top, picture.width, picture.height, picture.name});
        fields.push_back(frame.skipped[1]);
        fields.push_back(std::to_string(frame.marks.size()));
        fields.insert(fields.end(), frame.marks.begin(), frame.marks.end());
        fields.push_back(frame.skipped[2]);
        fields.push_back(frame.next);
        if (auto error = scrambler.add(fields, frameName(static_cast<int>(f + 1))))
            return *error;
    }
    return std::move(scrambler.bytes());
}

} // namespace tandle
