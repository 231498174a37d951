/*
 * Records what a child did during one reading session, appends it to a tab-separated record file
 * in the program folder, and reads such a file back. ReadingRecorder collects events once start is
 * called: pages shown, words heard (counted per book, page and word), and the first answer to each
 * page's rhyme question. lines renders these as an S line, then P, W and Q lines, then a closing E
 * line. writeReadingRecord appends those lines under the shared-file lock, but only when the
 * settings file turns the record on. readReadingRecord parses the file and notes lines it cannot
 * place instead of failing.
 */
#include "core/session/ReadingRecord.h"

#include "core/common/ByteText.h"
#include "core/settings/RecordFile.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <exception>

namespace tandle {

namespace {

// A term of a class reading daily is some 2000 sessions of a few hundred bytes; the record
// is read whole at each addition, so a file far beyond that is refused rather than rewritten.
constexpr std::size_t kLargestRecordFile = 32 * 1024 * 1024;

// Names and words never hold tabs or line ends; one that did would split its line.
std::string field(std::string_view text)
{
    // Each tab, CR and LF becomes a space, so "Tom\tSmith" is stored as "Tom Smith".
    std::string clean(text);
    for (char& c : clean) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return clean;
}

std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    // Always yields at least one part, so f[0] exists even for a line without tabs; "a\t" gives
    // "a" and an empty part.
    while (true) {
        const std::size_t tab = line.find('\t', at);
        parts.push_back(line.substr(at, tab == std::string_view::npos ? line.npos : tab - at));
        if (tab == std::string_view::npos)
            return parts;
        at = tab + 1;
    }
}

bool readNumber(std::string_view text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects trailing text, negative values and values that overflow an int: "12x", "-3" and ""
    // all fail.
    return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

std::string twoDigits(int n)
{
    char text[8];
    // Pads to two digits, so hour 9 and minute 5 give "09" and "05".
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

} // namespace

bool readingRecordEnabled(const std::string& appDir)
{
    // Only the first 4096 bytes of the settings file are searched.
    const FileBytes file =
        readFilePrefix(programFilePath(appDir, kReadingRecordSettingsFile), 4096);
    if (file.status != ReadStatus::Ok)
        return false;
    std::size_t at = 0;
    while (at < file.bytes.size()) {
        std::size_t end = file.bytes.find('\n', at);
        if (end == std::string::npos)
            end = file.bytes.size();
        std::string_view raw = std::string_view(file.bytes).substr(at, end - at);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        const std::string line = trimBlanks(raw);
        at = end + 1;
        // The first line starting with "reading-record" decides, and later lines are never
        // reached. Blanks around the value and its case do not matter, so "reading-record = ON"
        // means on.
        if (line.rfind("reading-record", 0) != 0)
            continue;
        const std::size_t equals = line.find('=');
        return equals != std::string::npos && toLower(trimBlanks(line.substr(equals + 1))) == "on";
    }
    // With no such line, or no readable file, the record is off.
    return false;
}

std::string encodeReadingRecordSetting(bool on)
{
    return std::string("# Tandle: whether each session's books, pages, words heard and first "
                       "choices are recorded (tandle-admin set --reading-record on|off)\r\n") +
           "reading-record=" + (on ? "on" : "off") + "\r\n";
}

void ReadingRecorder::start(std::string name, const LocalDateTime& when)
{
    *this = ReadingRecorder();
    m_started = true;
    m_session.name = field(name);
    m_session.date = QDate(when.year, when.month, when.day);
    m_session.start = twoDigits(when.hour) + ":" + twoDigits(when.minute);
}

void ReadingRecorder::pageShown(const std::string& book, int page)
{
    // The same page drawn again (a resize, the settings closed) is no new page and no new
    // question.
    if (!m_started ||
        (!m_session.pages.empty() && m_session.pages.back() == std::make_pair(field(book), page)))
        return;
    m_session.pages.emplace_back(field(book), page);
    // A new page opens its question again, so the next rhymeChoice is recorded.
    m_answered = false;
}

namespace {
// A page word as a child hears it: the marks round it dropped ("milk." and "@Look!" are the
// words milk and look) and in small letters, so "The" and "the" are one word to practise.
std::string heardWord(std::string_view word)
{
    const auto isMark = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0xC0 up count as letters, so accented letters of code page 1252 at either end
        // of a word are kept, not stripped as marks.
        return !(std::isalnum(u) || u >= 0xC0);
    };
    while (!word.empty() && isMark(word.front()))
        word.remove_prefix(1);
    while (!word.empty() && isMark(word.back()))
        word.remove_suffix(1);
    return toLower(word);
}
} // namespace

void ReadingRecorder::wordHeard(const std::string& book, int page, const std::string& word)
{
    const std::string w = field(heardWord(word));
    if (!m_started || w.empty())
        return;
    const auto key = std::make_pair(std::make_pair(field(book), page), w);
    // The first hearing of a key records its place, so W lines come out in the order words were
    // first heard. m_heard counts per book and page, while wordsHeard sums the same word across
    // pages.
    if (m_heard[key]++ == 0)
        m_heardOrder.push_back(key);
    ++m_session.wordsHeard[w];
}

void ReadingRecorder::rhymeChoice(const std::string& book, int page, const std::string& word,
                                  bool right)
{
    // Only the first choice after each new page counts; later tries on the same page are ignored.
    if (!m_started || m_answered)
        return;
    m_answered = true;
    m_session.questions.push_back({field(book), page, field(word), right});
}

std::string ReadingRecorder::lines() const
{
    if (!m_started)
        return {};
    // The S line holds the name, the date in ISO form and the start as hh:mm, separated by tabs.
    std::string text = "S\t" + m_session.name + "\t" +
                       m_session.date.toString(Qt::ISODate).toStdString() + "\t" + m_session.start +
                       "\r\n";
    for (const auto& [book, page] : m_session.pages)
        text += "P\t" + book + "\t" + std::to_string(page) + "\r\n";
    for (const auto& key : m_heardOrder)
        text += "W\t" + key.first.first + "\t" + std::to_string(key.first.second) + "\t" +
                key.second + "\t" + std::to_string(m_heard.at(key)) + "\r\n";
    for (const ReadingQuestion& q : m_session.questions)
        text += "Q\t" + q.book + "\t" + std::to_string(q.page) + "\t" + q.word + "\t" +
                (q.firstTry ? "right" : "wrong") + "\r\n";
    // The E line marks a finished session; readReadingRecord reports a session without one as cut
    // short.
    return text + "E\r\n";
}

ReadingRecordWrite writeReadingRecord(const std::string& appDir, const ReadingRecorder& recorder)
{
    ReadingRecordWrite result;
    try {
        const std::string lines = recorder.lines();
        // Nothing is written before start has been called, or when the record is off.
        if (lines.empty() || !readingRecordEnabled(appDir))
            return result;
        const std::string path = programFilePath(appDir, kReadingRecordFile);
        bool damaged = false;
        SharedFileOptions options;
        options.readLimit = kLargestRecordFile;
        const UpdateResult written = updateSharedFile(
            path,
            [&](const OldFile& old) -> std::optional<std::string> {
                std::string bytes = old.bytes;
                // A new or empty file gets the header line first.
                if (bytes.empty())
                    bytes = std::string(kReadingRecordHeader) + "\r\n";
                else if (bytes.rfind(kReadingRecordHeader, 0) != 0)
                    damaged = true; // kept as it is: the tool notes what it can't read
                if (!bytes.empty() && bytes.back() != '\n')
                    bytes += "\r\n"; // a line cut short stays alone on its line
                return bytes + lines;
            },
            options);
        // Any status other than Written leaves this session out and sets a note giving the error.
        result.written = written.status == UpdateStatus::Written;
        if (!result.written)
            result.note = "the reading record " + path + " could not be written (" + written.error +
                          "); this session is not in it";
        else if (damaged)
            result.note = "the reading record " + path +
                          " does not start as one; this session was added after what it holds";
    } catch (const std::exception& e) {
        // An exception anywhere in the write ends as not written, with its message in the note.
        result = {false, std::string("the reading record could not be written (") + e.what() + ")"};
    }
    return result;
}

ReadingRecordBook readReadingRecord(std::string_view bytes)
{
    ReadingRecordBook book;
    RecordedSession* open = nullptr;
    std::size_t at = 0;
    int number = 0;
    // number is the 1-based line being read when the note is made.
    auto note = [&](const std::string& what) {
        book.notes.push_back("line " + std::to_string(number) + ": " + what);
    };
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The header is skipped only as the first line; anywhere else it is noted as not an event.
        if (line.empty() || (number == 1 && line == kReadingRecordHeader))
            continue;
        const std::vector<std::string_view> f = fields(line);
        int page = 0, times = 0;
        // An S line needs exactly four fields and a valid ISO date. One that fails falls through
        // to the tests below and ends up noted.
        if (f[0] == "S" && f.size() == 4 &&
            QDate::fromString(QString::fromLatin1(f[2].data(), qsizetype(f[2].size())), Qt::ISODate)
                .isValid()) {
            // A new S line while a session is still open marks that session as cut short; its
            // events so far are kept.
            if (open && !open->ended)
                book.notes.push_back("a session of " + open->name + " on " +
                                     open->date.toString(Qt::ISODate).toStdString() +
                                     " has no end (a save cut short); read as far as it goes");
            book.sessions.push_back({});
            // The pointer is taken from back() after push_back, since push_back may move the
            // elements it pointed to before.
            open = &book.sessions.back();
            open->name = std::string(f[1]);
            open->date = QDate::fromString(QString::fromLatin1(f[2].data(), qsizetype(f[2].size())),
                                           Qt::ISODate);
            open->start = std::string(f[3]);
        } else if (!open || open->ended) {
            note("not read (outside a session)");
        } else if (f[0] == "P" && f.size() == 3 && readNumber(f[2], page)) {
            open->pages.emplace_back(std::string(f[1]), page);
        } else if (f[0] == "W" && f.size() == 5 && readNumber(f[2], page) &&
                   readNumber(f[4], times) && !f[3].empty()) {
            // Counts for one word on different pages add up into a single total.
            open->wordsHeard[std::string(f[3])] += times;
        } else if (f[0] == "Q" && f.size() == 5 && readNumber(f[2], page) &&
                   (f[4] == "right" || f[4] == "wrong")) {
            open->questions.push_back(
                {std::string(f[1]), page, std::string(f[3]), f[4] == "right"});
        } else if (f[0] == "E" && f.size() == 1) {
            open->ended = true;
        } else {
            note("not read (not an event)");
        }
    }
    // The last session is checked the same way, since no later S line follows to report it.
    if (open && !open->ended)
        book.notes.push_back("a session of " + open->name + " on " +
                             open->date.toString(Qt::ISODate).toStdString() +
                             " has no end (a save cut short); read as far as it goes");
    return book;
}

} // namespace tandle
