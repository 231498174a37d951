/*
 * Holds what the reading windows show: the view, the story, the frame, the question state, the
 * exercise options and the shell's minimised flag. From these it derives the caption, the margin
 * buttons and whether choices are wanted. Every change to this state goes through update(), which
 * emits changed() only when a derived value, the question, the view or the frame really differs.
 * Reading events go to the record without any signal.
 */
#include "ui/common/ReadingSession.h"

#include "platform/QtText.h"

#include <functional>

namespace tandle {

ReadingSession::ReadingSession(QObject* parent) : QObject(parent) {}

void ReadingSession::update(const std::function<void()>& change)
{
    // Snapshots the derived values before the change. A change that leaves all of them alike, such
    // as reopening a story with the same title at frame 0, emits nothing.
    const QString caption = this->caption();
    const MarginButtons buttons = this->buttons();
    const bool choices = choicesWanted();
    const Question question = m_question;
    const View view = m_view;
    const int frame = m_frame;
    change();
    if (caption != this->caption() || !(buttons == this->buttons()) || choices != choicesWanted() ||
        question != m_question || view != m_view || frame != m_frame)
        emit changed();
}

void ReadingSession::setUserName(const std::string& name)
{
    // No signal is emitted here; startRecord reads this name, so it must be set first.
    m_userName = name;
}

void ReadingSession::setOptions(ExerciseOptions options)
{
    // Other bits are kept in the file, not used here.
    const ExerciseOptions known =
        ExerciseOption::NoOtherStories | ExerciseOption::HearOnDemand | ExerciseOption::HearNever;
    update([&] { m_options = options & known; });
}

void ReadingSession::openStory(const std::string& code, const std::string& title, int frameCount)
{
    update([&] {
        m_storyCode = code;
        m_storyTitle = title;
        m_frameCount = frameCount;
        m_frame = 0;
        m_question = Question::None;
    });
}

void ReadingSession::showPage(int frame, bool hasQuestion)
{
    // The page is logged under the current story before the view switches to it.
    m_record.pageShown(m_storyCode, frame);
    update([&] {
        m_view = View::Page;
        m_frame = frame;
        m_question = hasQuestion ? Question::Open : Question::None;
    });
}

void ReadingSession::startRecord(const LocalDateTime& when)
{
    m_record.start(m_userName, when);
}

void ReadingSession::hearWord(const std::string& word)
{
    m_record.wordHeard(m_storyCode, m_frame, word);
}

void ReadingSession::chooseRhyme(const std::string& word, bool right)
{
    m_record.rhymeChoice(m_storyCode, m_frame, word, right);
}

void ReadingSession::answer()
{
    update([&] {
        // Only an open question becomes answered; otherwise nothing changes and nothing is
        // emitted.
        if (m_question == Question::Open)
            m_question = Question::Answered;
    });
}

void ReadingSession::openSettings()
{
    update([&] { m_view = View::Settings; });
}

void ReadingSession::closeSettings()
{
    // The reader starts afresh: nothing of the page before is shown until its first page.
    update([&] {
        m_view = View::Starting;
        m_frame = 0;
        m_question = Question::None;
    });
}

void ReadingSession::setShellMinimised(bool minimised)
{
    update([&] { m_shellMinimised = minimised; });
}

QString ReadingSession::caption() const
{
    if (m_view == View::Settings)
        return QStringLiteral("Tandle - [Settings]");
    if (m_storyTitle.empty())
        return QStringLiteral("Tandle");
    return QStringLiteral("Tandle - [%1]").arg(toQString(m_storyTitle));
}

MarginButtons ReadingSession::buttons() const
{
    MarginButtons b;
    // No buttons show before the first page or outside the page view.
    if (m_view != View::Page || m_frame < 1)
        return b;
    const bool others = mayOpenOtherStories();
    b.book = m_frame == 1 && others;
    // An open question hides Next and Start until it is answered. Only Hear (unless HearNever is
    // set) and the first page's Book show.
    if (m_question == Question::Open) {
        b.hear = !m_options.testFlag(ExerciseOption::HearNever);
        return b;
    }
    // With 5 frames, frame 1 shows Next and Book, frames 2 to 4 show Next, and frame 5 shows Start
    // and Book. Book shows only when other stories may be opened.
    if (m_frame >= m_frameCount) {
        b.start = true;
        b.book = others;
    } else {
        b.next = true;
    }
    return b;
}

bool ReadingSession::choicesWanted() const
{
    return m_view == View::Page && m_question == Question::Open && !m_shellMinimised;
}

} // namespace tandle
