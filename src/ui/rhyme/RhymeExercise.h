#pragma once

// The rhyme exercise around the reader: the Choices window and the judging of a choice, the
// spoken words (the right word, a clicked page word, Hear) and the click for a wrong choice.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <string>

namespace tandle {

class WindowHost;
class ReaderWindow;
class ChoicesWindow;

class RhymeExercise final : public QObject
{
    Q_OBJECT

public:
    RhymeExercise(WindowHost& app, ReaderWindow& reader);
    ~RhymeExercise() override;

    ChoicesWindow* choices() const;

    // Readies the Choices window while the child looks at the first page: its style worked out,
    // its window made and the font of its rows loaded, so the first question shows it at once.
    void prepare();

    // The Choices window filled with the page's question and placed by the rhyme box. A new
    // page's window takes the keyboard unless a teacher's window has it, and shows once the
    // page under it has been drawn (the page turn waits for no window of its own).
    void showChoices();
    // The page has no question waiting any more (the title page, the settings, the end).
    void hideChoices();
    // The window again, with the keyboard, while the page's question waits for its answer:
    // after a restore of the shell, a closed window, Hear, the boxed word, a cancelled chooser.
    void restoreChoices();
    // True from the showing of a page's question to its right answer.
    bool questionOpen() const;
    // A row of the Choices window chosen: the right start says the word and lets the child
    // on; a wrong one clicks and greys the row.
    void onRowChosen(int index);
    // Says the candidate words one after another, lighting each row: a pause before each, and
    // the next only once the word before has ended. Returns at once; the rest follows from the
    // pause's timer and the word player's end. Nothing while one runs.
    void hearChoices();
    // A press on a text line (at x, y pixels on the page): the word under it is underlined
    // and said.
    void onLinePressed(int x, int y);
    // A word of the page (its index in the page's words, from 0) said, with the bar under it
    // until the word has ended; the boxed word also brings the Choices window back.
    void sayWord(int index);
    // Hear and the bar under a said word end here, with no row left lit (the shell closes).
    void stopSpeaking();

    // Sound names through the data-file locator, without asking for missing files.
    std::string wavePath(const std::string& word);
    void playWord(const std::string& word);
    void playClick();

    bool hearBusy() const { return m_hearBusy; }
    bool choicesShown() const { return m_choicesShown; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChoicesNow(bool takeKeyboard);
    // A minimise of the window undone, and a restore of it brings the shell back.
    void keepChoicesUp();
    double rowPointSize() const; // the rows' bold text is the size of the page's
    void takeKeyboard();
    void giveKeyboardToReader();
    // Hear's steps: the pause before the next row from row on that has a start (or the end),
    // the row lit and its word said once the pause is over, the row put out once it has been
    // said.
    void hearFrom(int row);
    void sayHeardRow();
    void heardRowSaid();
    void endHear();
    void unlightRow(); // the lit row back to the Choices window's yellow
    // The word player has stopped a sound: whoever waited for the word said goes on.
    void onWordFinished();

    WindowHost& m_app;
    ReaderWindow& m_reader;
    QPointer<ChoicesWindow> m_choices;
    const QObject* m_choicesWindow = nullptr; // compared, never used
    bool m_hearBusy = false;
    QTimer m_hearPause;
    int m_hearRow = 0;               // the row Hear pauses before or says
    std::optional<int> m_litRow;     // the row lit while its word is said
    bool m_hearWaitsForWord = false; // Hear goes on when the word player's sound ends
    bool m_barWaitsForWord = false;  // the bar goes when the word player's sound ends
    bool m_choicesShown = false;
    bool m_shellWasMinimised = false;
    // A new question's window waits for the page's drawing (see showChoices).
    bool m_showPending = false;
};

} // namespace tandle
