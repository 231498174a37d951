#pragma once

// The reading session as the windows see it: who reads, which story and page, the state of
// the page's question, the options in force, and what the teacher or the window system has
// done to the windows (the settings open, the shell minimised). The windows observe it: the
// shell's caption, the reader's margin buttons and the Choices window follow from it here, in
// one place, so no restore, settings round trip or re-layout can leave them out of step.

#include "core/session/ReadingRecord.h"
#include "core/settings/ExerciseSettings.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

namespace tandle {

// Which of the reader's margin buttons show.
struct MarginButtons
{
    bool next = false;
    bool start = false;
    bool hear = false;
    bool book = false;
    bool operator==(const MarginButtons&) const = default;
};

class ReadingSession final : public QObject
{
    Q_OBJECT

public:
    enum class Question { None, Open, Answered };
    // Where the session is: the reader not yet on a page, a page, or the teacher's settings.
    enum class View { Starting, Page, Settings };

    explicit ReadingSession(QObject* parent = nullptr);

    void setUserName(const std::string& name);
    const std::string& userName() const { return m_userName; }
    void setOptions(ExerciseOptions options);
    ExerciseOptions options() const { return m_options; }

    // A story opened (its code, its title as the catalogue gives it, code page 1252) and its
    // length.
    void openStory(const std::string& code, const std::string& title, int frameCount);
    // A page shown afresh, with or without a question.
    void showPage(int frame, bool hasQuestion);
    // The page's question answered right.
    void answer();
    // The reader closed for the settings window, and opened again from the start.
    void openSettings();
    void closeSettings();
    void setShellMinimised(bool minimised);

    // The reading record of the session (kept only when the teacher has switched it on; the
    // record itself decides that when it is written): the session begins once the reader's
    // name is known, and the pages shown, the page words heard and the first choice of each
    // question are noted as they happen.
    void startRecord(const LocalDateTime& when);
    void hearWord(const std::string& word);
    void chooseRhyme(const std::string& word, bool right);
    const ReadingRecorder& record() const { return m_record; }

    View view() const { return m_view; }
    int frame() const { return m_frame; }
    int frameCount() const { return m_frameCount; }
    Question question() const { return m_question; }
    bool shellMinimised() const { return m_shellMinimised; }
    bool mayOpenOtherStories() const { return !m_options.testFlag(ExerciseOption::NoOtherStories); }
    // The choices said by themselves as a page with a question shows.
    bool sayChoicesAtOnce() const
    {
        return !(m_options & (ExerciseOption::HearOnDemand | ExerciseOption::HearNever));
    }

    // The shell's caption: the program's name and the story, or the settings window.
    QString caption() const;
    MarginButtons buttons() const;
    // The Choices window belongs on the screen: a question waits on a page that shows.
    bool choicesWanted() const;

signals:
    void changed();

private:
    void update(const std::function<void()>& change);

    std::string m_userName = "Unknown";
    std::string m_storyCode;
    std::string m_storyTitle;
    ExerciseOptions m_options;
    View m_view = View::Starting;
    int m_frame = 0;
    int m_frameCount = 0;
    Question m_question = Question::None;
    bool m_shellMinimised = false;
    ReadingRecorder m_record;
};

} // namespace tandle
