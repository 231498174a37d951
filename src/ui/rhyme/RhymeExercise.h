#pragma once

// The rhyme exercise around the reader: the Choices window and the judging of a choice, the
// spoken words (the right word, a clicked page word, Hear) and the click for a wrong choice.

#include <QObject>
#include <QPointer>

#include <string>

namespace tandle {

class TandleApp;
class ReaderWindow;
class ChoicesWindow;
class EventWait;

class RhymeExercise final : public QObject
{
    Q_OBJECT

public:
    RhymeExercise(TandleApp& app, ReaderWindow& reader, EventWait& waits);
    ~RhymeExercise() override;

    ChoicesWindow* choices() const;

    void ShowChoices();
    void hideChoices();
    void lblstart_MouseDown(int index);
    void HearChoices();
    void Label_MouseDown(int index, int x, int y);

    // Sound names through the data-file locator, without asking for missing files.
    std::string wavePath(const std::string& word);
    void PlayWord(const std::string& word);
    void PlayClick();

    bool hearBusy() const { return m_hearBusy; }
    bool choicesShown() const { return m_choicesShown; }

private:
    TandleApp& m_app;
    ReaderWindow& m_reader;
    EventWait& m_waits;
    QPointer<ChoicesWindow> m_choices;
    bool m_hearBusy = false;
    bool m_choicesShown = false;
};

} // namespace tandle
