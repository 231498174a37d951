#include "core/storydata/StorySource.h"

#include "core/common/Cp1252.h"
#include "core/common/NumericPrefix.h"
#include "core/storydata/StoryFile.h"
#include "core/storydata/StoryRecords.h"

#include <array>
#include <optional>

namespace tandle {

namespace {

// storyText compares each converted byte, taken as unsigned, against this.
constexpr int kLargestCharacter = 220; // the substitution carries codes 0 to 220 only

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isLetterOrDigit(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A number as a source writes it: the whole token is a decimal number, with optional sign,
// decimal point and exponent.
bool isNumberToken(std::string_view token)
{
    // Example: "-1.5e+3" takes the sign, then one digit, the point and one more digit (digits 2),
    // then 'e', '+' and "3", leaving i at the end, so it is true; "1e" is false because its
    // exponent has no digits.
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < token.size() && isDigit(token[i]); ++i)
        ++digits;
    if (i < token.size() && token[i] == '.') {
        for (++i; i < token.size() && isDigit(token[i]); ++i)
            ++digits;
    }
    // Digits on either side of the point count, so ".5" and "5." pass while "." and "+" alone
    // fail.
    if (digits == 0)
        return false;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < token.size() && (token[j] == '+' || token[j] == '-'))
            ++j;
        std::size_t exponentDigits = 0;
        for (; j < token.size() && isDigit(token[j]); ++j)
            ++exponentDigits;
        if (exponentDigits == 0)
            return false;
        i = j;
    }
    return i == token.size();
}

// A picture base name that needs no quotes: letters and digits, at most 8 of them.
bool isPlainName(std::string_view name)
{
    // An empty name always needs quotes.
    if (name.empty() || name.size() > 8)
        return false;
    for (const char c : name) {
        if (!isLetterOrDigit(c))
            return false;
    }
    return true;
}

// Thrown inside the compiler, caught once with the line it happened on.
struct Fault
{
    std::string message;
};

// One argument as written: its text (quotes and escapes resolved, still UTF-8) and whether it
// stood between double quotes.
struct Argument
{
    std::string text;
    bool quoted = false;
};

// Takes the arguments of a statement off the front of the rest of its line.
class Arguments
{
public:
    // Only a view is held, so the line's text must outlive this reader; compileStorySource's input
    // does.
    explicit Arguments(std::string_view rest) : m_rest(rest) {}

    bool atEnd()
    {
        skipBlanks();
        return m_rest.empty();
    }

    // The next blank-separated argument, or nothing at the end of the line.
    std::optional<Argument> token()
    {
        skipBlanks();
        if (m_rest.empty())
            return std::nullopt;
        // A quoted token must end at a blank or at the end of the line, which quoted() enforces;
        // an unquoted token runs to the next blank and keeps any quotes inside it as text.
        if (m_rest.front() == '"')
            return Argument{quoted(), true};
        std::size_t end = 0;
        while (end < m_rest.size() && !isBlank(m_rest[end]))
            ++end;
        Argument arg{std::string(m_rest.substr(0, end)), false};
        m_rest.remove_prefix(end);
        return arg;
    }

    // The rest of the line as one text: between double quotes, or as it stands without its
    // leading and trailing blanks. Nothing when the line has ended.
    std::optional<Argument> text()
    {
        skipBlanks();
        if (m_rest.empty())
            return std::nullopt;
        // Unlike token(), a quoted text must be all that is left on the line.
        if (m_rest.front() == '"') {
            Argument arg{quoted(), true};
            if (!atEnd())
                throw Fault{"text after the closing double quote"};
            return arg;
        }
        // Inner blanks stay: "  Hello  world  " gives "Hello  world".
        std::size_t end = m_rest.size();
        while (end > 0 && isBlank(m_rest[end - 1]))
            --end;
        Argument arg{std::string(m_rest.substr(0, end)), false};
        // Emptied so atEnd() is true afterwards and noMore would pass.
        m_rest = {};
        return arg;
    }

    // What is left, for the look-ahead test of the long picture form.
    std::string_view rest() const { return m_rest; }

private:
    void skipBlanks()
    {
        while (!m_rest.empty() && isBlank(m_rest.front()))
            m_rest.remove_prefix(1);
    }

    // A text between double quotes, m_rest standing on the opening one.
    std::string quoted()
    {
        std::string out;
        // Starts at 1 to step over the opening quote.
        std::size_t i = 1;
        for (;; ++i) {
            if (i >= m_rest.size())
                throw Fault{"no closing double quote"};
            const char c = m_rest[i];
            if (c == '"')
                break;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character counts as an unclosed quote.
            if (++i >= m_rest.size())
                throw Fault{"no closing double quote"};
            switch (m_rest[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            default:
                throw Fault{std::string("unknown escape \\") + m_rest[i] + " in quotes"};
            }
        }
        // i stands on the closing quote, so i + 1 drops the whole quoted span: from "a\"b" x the
        // text is a"b and " x" is left.
        m_rest.remove_prefix(i + 1);
        // So "a"b is refused rather than read as two arguments.
        if (!m_rest.empty() && !isBlank(m_rest.front()))
            throw Fault{"a blank must follow the closing double quote"};
        return out;
    }

    std::string_view m_rest;
};

// Story text in code page 1252, as the data file will carry it.
std::string storyText(const std::string& utf8)
{
    std::size_t bad = 0;
    // bad receives the offset of the byte that failed; the message reports it counted from 1.
    const auto bytes = utf8ToCp1252(utf8, &bad);
    if (!bytes)
        throw Fault{"the text \"" + utf8 + "\" has a character that code page 1252 lacks (byte " +
                    std::to_string(bad + 1) + ")"};
    // Conversion can succeed and still yield bytes 221 to 255, so each byte is checked separately;
    // the cast avoids a signed char reading as negative.
    for (const char c : *bytes) {
        if (static_cast<unsigned char>(c) > kLargestCharacter)
            throw Fault{"the text \"" + utf8 + "\" has the character " +
                        cp1252ToUtf8(std::string(1, c)) + " (code " +
                        std::to_string(static_cast<unsigned char>(c)) +
                        "), above 220, which a story data file cannot carry"};
    }
    // Only the CR LF pair is refused; a lone CR or LF, which the quote escapes can produce,
    // passes.
    if (bytes->find("\r\n") != std::string::npos)
        throw Fault{"CR LF inside a text"};
    return *bytes;
}

std::int16_t numberValue(const std::string& token)
{
    // Gives 0 when the text does not read as 16 bits; callers pass texts that numberArgument
    // accepted or the built-in defaults.
    return readInt16(token).value_or(0);
}

// Returns the number as written, not normalised, so "+07" stays "+07"; it must pass both the
// source syntax and readInt16.
std::string numberArgument(const std::optional<Argument>& arg, const char* what)
{
    if (!arg)
        throw Fault{std::string("missing ") + what};
    if (arg->quoted || !isNumberToken(arg->text))
        throw Fault{std::string(what) + " \"" + arg->text + "\" is not a number"};
    if (!readInt16(arg->text))
        throw Fault{std::string(what) + " " + arg->text +
                    " does not fit 16 bits (-32768 to 32767)"};
    return arg->text;
}

// The four numbers are kept as their source text.
struct Box
{
    std::string left;
    std::string top;
    std::string width;
    std::string height;
};

// Read in the order left, top, width, height; the first missing or bad one is named in the fault.
Box boxArguments(Arguments& args)
{
    Box box;
    box.left = numberArgument(args.token(), "left");
    box.top = numberArgument(args.token(), "top");
    box.width = numberArgument(args.token(), "width");
    box.height = numberArgument(args.token(), "height");
    return box;
}

// Only a space separates words; a tab counts as part of a word. Example: "a  b c" gives 3.
int countWords(std::string_view text)
{
    int words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool blank = c == ' ';
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    }
    return words;
}

class Compiler
{
public:
    void statement(std::string_view keyword, Arguments& args)
    {
        // Its arguments are left unchecked.
        if (keyword == "scene")
            return; // the picture generator's
        if (keyword == "frame")
            return startFrame(args);
        if (keyword == "layout" || keyword == "picturebox") {
            const Box box = boxArguments(args);
            noMore(args);
            // Before the first frame these set the header defaults that startFrame copies into
            // each frame; inside a frame they change only the current frame's box.
            Box& target = keyword == "layout" ? (m_frame ? m_layout : m_headerLayout)
                                              : (m_frame ? m_pictureBox : m_headerPictureBox);
            target = box;
            if (keyword == "layout")
                m_textIndex = 0;
            return;
        }
        if (headerStatement(keyword, args))
            return;
        if (frameStatement(keyword, args))
            return;
        throw Fault{"unknown statement \"" + std::string(keyword) + "\""};
    }

    StoryDocument finish()
    {
        if (m_document.frames.empty())
            throw Fault{"the source has no frame"};
        // Unset maxima become the largest count any frame used, at least 1: frames with 3 and 5
        // lines give "5".
        if (m_document.maxLines.empty())
            m_document.maxLines = std::to_string(std::max(1, m_mostLines));
        if (m_document.maxPictures.empty())
            m_document.maxPictures = std::to_string(std::max(1, m_mostPictures));
        return std::move(m_document);
    }

private:
    bool headerStatement(std::string_view keyword, Arguments& args)
    {
        if (keyword == "title") {
            onceInHeader(keyword, m_haveTitle);
            const auto text = args.text();
            // With nothing after the keyword the title is empty.
            m_document.title = text ? storyText(text->text) : std::string();
            return true;
        }
        if (keyword == "extra") {
            onceInHeader(keyword, m_haveExtra);
            // Needs exactly as many numbers as the extra array holds, four by the default below,
            // and nothing more.
            for (std::string& value : m_document.extra)
                value = numberArgument(args.token(), "extra number");
            noMore(args);
            return true;
        }

        // Member pointers let one loop serve four header keywords, each with its document field,
        // its once-only flag and the allowed range.
        struct Maximum
        {
            std::string_view keyword;
            std::string StoryDocument::*field;
            bool Compiler::*given;
            int least;
            int most;
        };
        static constexpr std::array<Maximum, 4> kMaxima = {{
            {"fontsize", &StoryDocument::fontSize, &Compiler::m_haveFontSize, -32768, 32767},
            {"maxlines", &StoryDocument::maxLines, &Compiler::m_haveMaxLines, 1, kMaxLineSlots},
            {"maxpictures", &StoryDocument::maxPictures, &Compiler::m_haveMaxPictures, 1,
             kMaxPictureSlots},
            {"maxmarks", &StoryDocument::maxMarks, &Compiler::m_haveMaxMarks, 1, 32767},
        }};
        for (const Maximum& maximum : kMaxima) {
            if (keyword != maximum.keyword)
                continue;
            onceInHeader(keyword, this->*maximum.given);
            const std::string name(keyword);
            std::string& field = m_document.*maximum.field;
            // The field is written before the range check; a Fault ends the whole compile, so the
            // out-of-range value is never returned.
            field = numberArgument(args.token(), name.c_str());
            noMore(args);
            const int value = numberValue(field);
            if (value < maximum.least || value > maximum.most)
                throw Fault{name + " must be " + std::to_string(maximum.least) + " to " +
                            std::to_string(maximum.most)};
            return true;
        }
        return false;
    }

    void onceInHeader(std::string_view keyword, bool& given)
    {
        if (m_frame)
            throw Fault{std::string(keyword) + " belongs before the first frame"};
        if (given)
            throw Fault{std::string(keyword) + " is given twice"};
        given = true;
    }

    void startFrame(Arguments& args)
    {
        if (m_document.frames.size() >= static_cast<std::size_t>(kMaxStoryFrames))
            throw Fault{"more than " + std::to_string(kMaxStoryFrames) + " frames"};
        // Taken right after emplace_back, which may move earlier frames; only the newest is
        // pointed at.
        m_frame = &m_document.frames.emplace_back();
        const auto suffix = args.text();
        m_frame->marker =
            std::string(kFrameMarker) +
            (suffix ? storyText(suffix->text) : " " + std::to_string(m_document.frames.size()));
        // Each frame starts from the header boxes, so box changes made inside one frame do not
        // carry to the next.
        m_layout = m_headerLayout;
        m_pictureBox = m_headerPictureBox;
        m_textIndex = 0;
        m_words = 0;
        m_haveNext = false;
        m_haveSkip = false;
    }

    bool frameStatement(std::string_view keyword, Arguments& args)
    {
        if (keyword != "text" && keyword != "line" && keyword != "picture" && keyword != "next" &&
            keyword != "marks" && keyword != "skip")
            return false;
        if (!m_frame)
            throw Fault{std::string(keyword) + " stands before the first frame"};

        if (keyword == "text") {
            const auto text = args.text();
            // Texts stack down from the layout top: with the default top 4320 and height 570, the
            // third text (index 2) gets 4320 + 2 * 570 = 5460. The layout left serves both as
            // block left and line left.
            const int top = numberValue(m_layout.top) + m_textIndex * numberValue(m_layout.height);
            // The sum is computed in int and checked before it becomes a 16-bit field.
            if (top < -32768 || top > 32767)
                throw Fault{"the line's top " + std::to_string(top) + " does not fit 16 bits"};
            ++m_textIndex;
            addLine(DocumentLine{m_layout.left, std::to_string(top), m_layout.width,
                                 m_layout.height, m_layout.left,
                                 text ? storyText(text->text) : std::string()});
        } else if (keyword == "line") {
            DocumentLine line;
            line.boxLeft = numberArgument(args.token(), "block left");
            line.top = numberArgument(args.token(), "line top");
            line.boxWidth = numberArgument(args.token(), "block width");
            line.height = numberArgument(args.token(), "line height");
            line.left = numberArgument(args.token(), "line left");
            const auto text = args.text();
            line.text = text ? storyText(text->text) : std::string();
            addLine(std::move(line));
        } else if (keyword == "picture") {
            addPicture(args);
        } else if (keyword == "next") {
            if (m_haveNext)
                throw Fault{"next is given twice in this frame"};
            m_haveNext = true;
            m_frame->next = "NEXT " + nameArgument(args.text());
        } else if (keyword == "marks") {
            while (!args.atEnd()) {
                m_frame->marks.push_back(numberArgument(args.token(), "mark"));
                // The same maxmarks limit also caps the number of marks in a frame, checked after
                // each one is added.
                if (static_cast<int>(m_frame->marks.size()) > maxMarks())
                    throw Fault{"more marks than maxmarks " + std::to_string(maxMarks())};
            }
        } else if (keyword == "skip") {
            if (m_haveSkip)
                throw Fault{"skip is given twice in this frame"};
            m_haveSkip = true;
            // Fills the three fields in order; fields with no token keep their value, empty in a
            // new frame, and any extra token is refused by noMore.
            for (std::string& field : m_frame->skipped) {
                if (const auto arg = args.token())
                    field = storyText(arg->text);
            }
            noMore(args);
        }
        return true;
    }

    void addLine(DocumentLine line)
    {
        // Words are summed over every line of the frame, texts and lines alike.
        m_words += countWords(line.text);
        if (m_words > maxMarks())
            throw Fault{"this frame holds " + std::to_string(m_words) +
                        " words, more than maxmarks " + std::to_string(maxMarks()) +
                        " (the reader's word tables)"};
        m_frame->lines.push_back(std::move(line));
        const int count = static_cast<int>(m_frame->lines.size());
        // The header comes before any frame, so an empty maxlines here means none was given and
        // the slot limit applies.
        const int most =
            m_document.maxLines.empty() ? kMaxLineSlots : numberValue(m_document.maxLines);
        if (count > most)
            throw Fault{"more lines in this frame than maxlines " + std::to_string(most)};
        m_mostLines = std::max(m_mostLines, count);
    }

    void addPicture(Arguments& args)
    {
        DocumentPicture picture;
        // Four unquoted numbers followed by more text select the long form. "picture 12" takes the
        // short form with name 12; with exactly four numbers and nothing after, the whole rest
        // becomes the name and fails the plain-name rule.
        if (isLongPictureForm(args.rest())) {
            const Box box = boxArguments(args);
            picture = DocumentPicture{box.left, box.top, box.width, box.height, {}};
        } else {
            picture = DocumentPicture{
                m_pictureBox.left, m_pictureBox.top, m_pictureBox.width, m_pictureBox.height, {}};
        }
        picture.name = nameArgument(args.text());
        m_frame->pictures.push_back(std::move(picture));
        const int count = static_cast<int>(m_frame->pictures.size());
        const int most =
            m_document.maxPictures.empty() ? kMaxPictureSlots : numberValue(m_document.maxPictures);
        if (count > most)
            throw Fault{"more pictures in this frame than maxpictures " + std::to_string(most)};
        m_mostPictures = std::max(m_mostPictures, count);
    }

    // picture LEFT TOP WIDTH HEIGHT NAME: four numbers and something after them.
    static bool isLongPictureForm(std::string_view rest)
    {
        Arguments probe(rest);
        for (int i = 0; i < 4; ++i) {
            const auto arg = probe.token();
            if (!arg || arg->quoted || !isNumberToken(arg->text))
                return false;
        }
        return !probe.atEnd();
    }

    // A picture name: letters and digits, at most 8, unless written between double quotes.
    static std::string nameArgument(const std::optional<Argument>& arg)
    {
        if (!arg)
            throw Fault{"missing picture name"};
        if (!arg->quoted && !isPlainName(arg->text))
            throw Fault{"the picture name \"" + arg->text +
                        "\" is not letters and digits, at most 8"};
        // A quoted name skips the letter-and-digit rule but still has to convert to code page
        // 1252.
        return storyText(arg->text);
    }

    static void noMore(Arguments& args)
    {
        if (!args.atEnd())
            throw Fault{"too many arguments"};
    }

    int maxMarks() const
    {
        return m_document.maxMarks.empty() ? 40 : numberValue(m_document.maxMarks);
    }

    // Font size, maxmarks and extra start at their defaults; maxlines and maxpictures stay empty
    // until finish fills them.
    StoryDocument m_document = [] {
        StoryDocument document;
        document.fontSize = "24";
        document.maxMarks = "40";
        document.extra = {"0", "0", "0", "0"};
        return document;
    }();
    DocumentFrame* m_frame = nullptr;
    // Starting boxes for every frame until a header layout or picturebox replaces them.
    Box m_headerLayout{"1200", "4320", "7800", "570"};
    Box m_headerPictureBox{"1500", "240", "7200", "3900"};
    Box m_layout;
    Box m_pictureBox;
    int m_textIndex = 0;
    int m_words = 0;
    int m_mostLines = 0;
    int m_mostPictures = 0;
    bool m_haveTitle = false;
    bool m_haveExtra = false;
    bool m_haveFontSize = false;
    bool m_haveMaxLines = false;
    bool m_haveMaxPictures = false;
    bool m_haveMaxMarks = false;
    bool m_haveNext = false;
    bool m_haveSkip = false;
};

} // namespace

std::variant<StoryDocument, SourceError> compileStorySource(std::string_view utf8)
{
    // A leading UTF-8 byte order mark is skipped.
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    Compiler compiler;
    int lineNumber = 0;
    std::size_t start = 0;
    try {
        while (start < utf8.size()) {
            std::size_t end = utf8.find('\n', start);
            if (end == std::string_view::npos)
                end = utf8.size();
            std::string_view line = utf8.substr(start, end - start);
            // Past the '\n'; a last line without one ends the loop when start reaches the size.
            start = end + 1;
            ++lineNumber;
            // CR LF line ends read the same as LF.
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            while (!line.empty() && isBlank(line.front()))
                line.remove_prefix(1);
            // A '#' comment needs to start the line, though blanks may come before it.
            if (line.empty() || line.front() == '#')
                continue;
            std::size_t keywordEnd = 0;
            while (keywordEnd < line.size() && !isBlank(line[keywordEnd]))
                ++keywordEnd;
            // The blanks after the keyword stay; Arguments skips them itself.
            Arguments args(line.substr(keywordEnd));
            compiler.statement(line.substr(0, keywordEnd), args);
        }
        // Faults from finish then carry the line after the last, as SourceError describes.
        ++lineNumber;
        return compiler.finish();
    } catch (const Fault& fault) {
        return SourceError{lineNumber, fault.message};
    }
}

namespace {

// Escapes exactly the four characters quoted() understands, so the result reads back to the same
// text.
std::string quotedText(std::string_view utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// A text as a source writes it: as it stands when it reads back so, else between quotes.
// A token (one of several arguments) must not hold a blank either.
std::string sourceText(std::string_view bytes, bool token = false)
{
    const std::string utf8 = cp1252ToUtf8(bytes);
    // Plain only when text() would read it back unchanged: not empty, not opening with a quote, no
    // blank at either end (text trims them), no CR or LF. A token also may not hold a blank, so
    // "Hello world" is plain as a title but quoted in skip.
    const bool plain = !utf8.empty() && utf8.front() != '"' && !isBlank(utf8.front()) &&
                       !isBlank(utf8.back()) && utf8.find_first_of("\r\n") == std::string::npos &&
                       (!token || utf8.find_first_of(" \t") == std::string::npos);
    return plain ? utf8 : quotedText(utf8);
}

// A picture name needs quotes unless it is letters and digits, at most 8.
std::string sourceName(std::string_view bytes)
{
    // Plain names are ASCII letters and digits, so testing the code page 1252 bytes gives the same
    // answer as testing UTF-8.
    return isPlainName(bytes) ? std::string(bytes) : quotedText(cp1252ToUtf8(bytes));
}

// The number as written when it reads back so, else its value.
std::string sourceNumber(const std::string& field)
{
    // Keeps the written spelling when it compiles back; otherwise writes the value, 0 when the
    // field does not read at all.
    if (isNumberToken(field) && readInt16(field))
        return field;
    return std::to_string(readInt16(field).value_or(0));
}

} // namespace

std::string decompileStory(const StoryDocument& document)
{
    std::string out;
    auto line = [&out](std::string text) {
        out += text;
        out += '\n';
    };
    // Left out when empty, which compiles back to the same empty title.
    if (!document.title.empty())
        line("title " + sourceText(document.title));
    line("fontsize " + sourceNumber(document.fontSize));
    line("maxlines " + sourceNumber(document.maxLines));
    line("maxpictures " + sourceNumber(document.maxPictures));
    line("maxmarks " + sourceNumber(document.maxMarks));
    std::string extra = "extra";
    for (const std::string& value : document.extra)
        extra += " " + sourceNumber(value);
    // Left out when it is the default, all four zero.
    if (extra != "extra 0 0 0 0")
        line(extra);

    for (std::size_t f = 0; f < document.frames.size(); ++f) {
        const DocumentFrame& frame = document.frames[f];
        // A blank line before each frame, which the compiler skips.
        out += '\n';
        const std::string suffix =
            frame.marker.substr(std::min(frame.marker.size(), kFrameMarker.size()));
        if (suffix == " " + std::to_string(f + 1))
            line("frame");
        else
            line("frame " + sourceText(suffix));
        // Every line is written in the full five-number form, so the layout and text statements of
        // a source come back as explicit lines.
        for (const DocumentLine& l : frame.lines) {
            line("  line " + sourceNumber(l.boxLeft) + " " + sourceNumber(l.top) + " " +
                 sourceNumber(l.boxWidth) + " " + sourceNumber(l.height) + " " +
                 sourceNumber(l.left) + " " + sourceText(l.text));
        }
        // Pictures are always written in the long form with their own box.
        for (const DocumentPicture& p : frame.pictures) {
            line("  picture " + sourceNumber(p.left) + " " + sourceNumber(p.top) + " " +
                 sourceNumber(p.width) + " " + sourceNumber(p.height) + " " + sourceName(p.name));
        }
        if (!frame.marks.empty()) {
            std::string marks = "  marks";
            for (const std::string& mark : frame.marks)
                marks += " " + sourceNumber(mark);
            line(marks);
        }
        // Written only when some field is set; each field is written as a token, so an empty one
        // comes out as "".
        if (frame.skipped != std::array<std::string, 3>{}) {
            std::string skip = "  skip";
            for (const std::string& field : frame.skipped)
                skip += " " + sourceText(field, true);
            line(skip);
        }
        // The look-ahead as the writer spells it, "NEXT" and a blank before the name; any other
        // spelling that names a picture is written so, and one that names none is left out.
        if (frame.next.starts_with("NEXT ")) {
            // Everything after "NEXT " is taken as the name.
            line("  next " + sourceName(std::string_view(frame.next).substr(5)));
        } else if (frame.next.starts_with("NEXT")) {
            std::string_view name = std::string_view(frame.next).substr(4);
            while (!name.empty() && name.front() == ' ')
                name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ')
                name.remove_suffix(1);
            line("  next " + sourceName(name));
        }
    }
    return out;
}

} // namespace tandle
