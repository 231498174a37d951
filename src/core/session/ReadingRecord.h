#pragma once

// The reading record: an opt-in account of what each child did in a session (the books and
// pages read, the words clicked to hear and how often, and for each rhyme question whether
// the first choice was right), so a teacher can see which words a child keeps asking for.
// It is off unless the teacher turns it on ("tandle-admin set --reading-record on"); the
// switch lies in a settings file of its own beside GLOBSET.QO, and the record in a file of its
// own beside LOG.QO. Neither ends in ".QO", so no child's settings file can take their names.
// The tracking log is not touched. Nothing here is shown to the child, and no failure here
// stops a session: a missing, damaged or locked file gives a note and the session goes on.
//
// The record file is text in code page 1252, CR LF line ends, one event a line, its fields
// separated by tabs (a name or word never holds one):
//
//   Tandle reading record 1
//   S  <name>  <yyyy-mm-dd>  <hh:mm>          a session begins
//   P  <book>  <page>                          a page was shown
//   W  <book>  <page>  <word>  <times>         a word was clicked to hear, so many times
//   Q  <book>  <page>  <word>  right|wrong     a rhyme question: was the first choice right
//   E                                          the session ended
//
// Sessions are appended whole, under the same lock as the log. A session without its "E"
// line (a save cut short) is read as far as it goes and noted.

#include "core/common/Clock.h"

#include <QDate>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tandle {

inline constexpr const char* kReadingRecordSettingsFile = "READING.INI";
inline constexpr const char* kReadingRecordFile = "READING.REC";
inline constexpr std::string_view kReadingRecordHeader = "Tandle reading record 1";

// Whether the record is kept: false when the settings file is missing, unreadable or says
// anything but "on".
bool readingRecordEnabled(const std::string& appDir);
// The settings file's whole contents for the switch.
std::string encodeReadingRecordSetting(bool on);

struct ReadingQuestion
{
    std::string book;
    int page = 0;
    std::string word;
    bool firstTry = false;
};

struct RecordedSession
{
    std::string name;
    QDate date;
    std::string start;                              // hh:mm
    std::vector<std::pair<std::string, int>> pages; // book, page, in the order shown
    std::map<std::string, int> wordsHeard;          // word: times clicked
    std::vector<ReadingQuestion> questions;
    bool ended = false;
};

// Collects a session's events while it runs; the windows pass each event as it happens.
class ReadingRecorder
{
public:
    void start(std::string name, const LocalDateTime& when);
    // A page of a book was shown; a rhyme question on it starts afresh. The page shown again
    // at once (redrawn) counts once.
    void pageShown(const std::string& book, int page);
    // A word of the page was clicked to hear it.
    void wordHeard(const std::string& book, int page, const std::string& word);
    // A start was chosen in the Choices window; only the first choice of each question counts.
    void rhymeChoice(const std::string& book, int page, const std::string& word, bool right);

    const RecordedSession& session() const { return m_session; }
    // The session as lines of the record file, its end line included.
    std::string lines() const;

private:
    RecordedSession m_session;
    bool m_started = false;
    bool m_answered = true; // the question of the page shown last has had its first choice
    std::vector<std::pair<std::pair<std::string, int>, std::string>> m_heardOrder; // first heard
    std::map<std::pair<std::pair<std::string, int>, std::string>, int> m_heard;
};

struct ReadingRecordWrite
{
    bool written = false;
    std::string note; // why nothing was written, or what was odd about the file; may be empty
};

// Appends the recorder's session to the record file when the record is switched on; does
// nothing (and writes nothing) when it is off or no session was started. Never throws.
ReadingRecordWrite writeReadingRecord(const std::string& appDir, const ReadingRecorder& recorder);

struct ReadingRecordBook
{
    std::vector<RecordedSession> sessions;
    std::vector<std::string> notes; // lines that could not be read, with their numbers
};
ReadingRecordBook readReadingRecord(std::string_view bytes);

} // namespace tandle
