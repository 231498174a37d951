// The rhyme exercise on the sample books: choosing wrong and right on every page of a book,
// the Choices window's rows, place and keys, Hear and its options, and clicked page words.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/rhyme/WaveFileName.h"
#include "core/session/ReadingRecord.h"
#include "core/settings/ExerciseSettings.h"
#include "platform/ConsoleColour.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/pages/RectShape.h"
#include "ui/rhyme/ChoicesWindow.h"
#include "ui/rhyme/RhymeExercise.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

using namespace tandle;

namespace {

std::string soundOf(const ReaderFixture& f, const std::string& word)
{
    return f.appDir() + "/WAVS/TANDLE/" + WaveFileName(word, 0) + ".WAV";
}

QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestRhymeExercise : public QObject
{
    Q_OBJECT

private slots:
    // Book 33 from its first page to its last: one wrong start, then the right one, each time.
    void readAWholeBook()
    {
        ReaderFixture f;
        f.random = FixedRandom({0.0, 0.9, 0.6, 0.2, 0.99, 0.7, 0.4, 0.1});
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        RhymeExercise* rhyme = f.app->rhyme();
        const auto* next = widgetNamed<QToolButton>(reader, QStringLiteral("nextButton"));
        const auto* box = widgetNamed<RectShape>(reader, QStringLiteral("rhymeBox"));
        AppState& st = f.app->state();
        const int frames = st.story.FrameCount;
        QCOMPARE(frames, 9);
        for (int frame = 1; frame <= frames; ++frame) {
            QCOMPARE(int(st.story.CurrentFrame), frame);
            const RhymeQuestion& q = st.page.question;
            if (!q.hasQuestion()) {
                QVERIFY(!rhyme->choices()->isVisible());
                QVERIFY(next->isVisible());
                reader->onNextClicked();
                continue;
            }
            ChoicesWindow* choices = rhyme->choices();
            QVERIFY(choices->isVisible());
            QVERIFY(!next->isVisible());
            QVERIFY(box->isVisible());
            // Hear said every candidate word in the order shown, as soon as the page came.
            std::vector<std::string> heard;
            for (int i = 0; i < q.ChoiceCount; ++i)
                heard.push_back(soundOf(f, q.ChoiceStarts[std::size_t(i)] + q.ChoiceEnd));
            QCOMPARE(f.words.played, heard);
            f.words.played.clear();

            const int wrong = (q.RightChoice + 1) % q.ChoiceCount;
            f.click.log.clear();
            rhyme->onRowChosen(wrong);
            const std::vector<std::string> clicked{"Prev", "Play"};
            QCOMPARE(f.click.log, clicked);
            QCOMPARE(textColour(widgetNamed<QLabel>(choices, QStringLiteral("start%1").arg(wrong))),
                     consoleColour(7));
            QCOMPARE(textColour(widgetNamed<QLabel>(choices, QStringLiteral("end%1").arg(wrong))),
                     consoleColour(7));
            QCOMPARE(textColour(widgetNamed<QLabel>(choices,
                                                    QStringLiteral("start%1").arg(q.RightChoice))),
                     QColor(Qt::black));
            QVERIFY(choices->isVisible());
            QVERIFY(!next->isVisible());
            QVERIFY(f.words.played.empty());

            rhyme->onRowChosen(q.RightChoice);
            const std::vector<std::string> said{soundOf(f, q.RhymeWord)};
            QCOMPARE(f.words.played, said);
            f.words.played.clear();
            QVERIFY(!choices->isVisible());
            QCOMPARE(box->fillColour(), consoleColour(11));
            QVERIFY(!widgetNamed<QToolButton>(reader, QStringLiteral("hearButton"))->isVisible());
            if (frame < frames) {
                QVERIFY(next->isVisible());
                reader->onNextClicked();
            } else {
                QVERIFY(!next->isVisible());
                QVERIFY(
                    widgetNamed<QToolButton>(reader, QStringLiteral("startButton"))->isVisible());
                QVERIFY(
                    widgetNamed<QToolButton>(reader, QStringLiteral("bookButton"))->isVisible());
            }
        }
        reader->onStartClicked();
        QCOMPARE(int(st.story.CurrentFrame), 1);
    }

    void rowsOfTheWindow_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("rows");
        QTest::newRow("two starts: get, wet") << 2 << 2;
        QTest::newRow("three starts: Duck, Luck, Tuck") << 6 << 3;
    }
    void rowsOfTheWindow()
    {
        QFETCH(int, frame);
        QFETCH(int, rows);
        ReaderFixture f;
        f.setTeacherOptions(2);
        QVERIFY(f.start());
        f.app->state().story.CurrentFrame = std::int16_t(frame);
        f.app->reader()->showFrame();
        ChoicesWindow* choices = f.app->rhyme()->choices();
        QTRY_VERIFY(choices->isVisible()); // once the page is drawn
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(widgetNamed<QLabel>(choices, QStringLiteral("start%1").arg(i))->isVisible(),
                     i < rows);
            QCOMPARE(widgetNamed<QLabel>(choices, QStringLiteral("end%1").arg(i))->isVisible(),
                     i < rows);
        }
        const int rowHeight =
            widgetNamed<QLabel>(choices, QStringLiteral("start%1").arg(0))->height();
        const int pad = widgetNamed<QLabel>(choices, QStringLiteral("start%1").arg(0))->y();
        QCOMPARE(choices->height(), rows * rowHeight + 2 * pad);
        // The rows read as whole words: start beside the common end.
        QCOMPARE(
            widgetNamed<QLabel>(choices, QStringLiteral("end%1").arg(0))->x(),
            widgetNamed<QLabel>(choices, QStringLiteral("start%1").arg(0))->geometry().right() + 1);

        // The window goes just above the word when its rows then clear the lines of text.
        const QRect box(
            f.app->reader()->mapToGlobal(
                widgetNamed<RectShape>(f.app->reader(), QStringLiteral("rhymeBox"))->pos()),
            widgetNamed<RectShape>(f.app->reader(), QStringLiteral("rhymeBox"))->size());
        QVERIFY(choices->frameGeometry().bottom() < box.top() ||
                choices->frameGeometry().top() > box.bottom());
    }

    // A new question's window shows at the event loop's next turn, after the page's drawing
    // was asked for (on a display, after the page is on screen). Leaving the page first (Start,
    // the settings) leaves it hidden; a row's key typed before it shows still answers.
    void windowAfterThePage_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("the page stays") << QStringLiteral("stay");
        QTest::newRow("the page is left at once") << QStringLiteral("leave");
        QTest::newRow("the right row's key at once") << QStringLiteral("key");
    }
    void windowAfterThePage()
    {
        QFETCH(QString, then);
        ReaderFixture f;
        f.setTeacherOptions(2);
        QVERIFY(f.start());
        QTest::qWait(50); // the start's own layout done
        ReaderWindow* reader = f.app->reader();
        ChoicesWindow* choices = f.app->rhyme()->choices();
        reader->onNextClicked();
        const RhymeQuestion& q = f.app->state().page.question;
        QVERIFY(q.hasQuestion());
        QVERIFY(!choices->isVisible());
        if (then == QStringLiteral("leave")) {
            f.app->rhyme()->hideChoices();
            QTest::qWait(50);
            QVERIFY(!choices->isVisible());
        } else if (then == QStringLiteral("key")) {
            QTest::keyClick(reader, Qt::Key(Qt::Key_1 + q.RightChoice), Qt::AltModifier);
            QVERIFY(!f.app->rhyme()->questionOpen());
            QTest::qWait(50);
            QVERIFY(!choices->isVisible());
            QVERIFY(widgetNamed<QToolButton>(reader, QStringLiteral("nextButton"))->isVisible());
        } else {
            QTRY_VERIFY(choices->isVisible());
            QTRY_VERIFY(choices->isActiveWindow());
        }
    }

    // A page laid out again (the shell resized) keeps its state: an open question keeps its
    // window and the same order of starts, an answered one stays answered.
    void relayoutKeepsTheQuestion_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("open") << false;
        QTest::newRow("answered") << true;
    }
    void relayoutKeepsTheQuestion()
    {
        QFETCH(bool, answered);
        ReaderFixture f;
        f.setTeacherOptions(2);
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        ChoicesWindow* choices = f.app->rhyme()->choices();
        reader->onNextClicked();
        QTRY_VERIFY(choices->isVisible());
        AppState& st = f.app->state();
        const std::vector<std::string> starts(std::begin(st.page.question.ChoiceStarts),
                                              std::end(st.page.question.ChoiceStarts));
        if (answered)
            f.app->rhyme()->onRowChosen(st.page.question.RightChoice);

        st.layout.resizing = true; // as a resize lays the page out again
        reader->showFrame();
        st.layout.resizing = false;
        QTest::qWait(50);

        QCOMPARE(std::vector<std::string>(std::begin(st.page.question.ChoiceStarts),
                                          std::end(st.page.question.ChoiceStarts)),
                 starts);
        QCOMPARE(choices->isVisible(), !answered);
        QCOMPARE(widgetNamed<QToolButton>(reader, QStringLiteral("nextButton"))->isVisible(),
                 answered);
        QCOMPARE(widgetNamed<QToolButton>(reader, QStringLiteral("hearButton"))->isVisible(),
                 !answered);
        QVERIFY(widgetNamed<RectShape>(reader, QStringLiteral("rhymeBox"))->isVisible());
        QCOMPARE(widgetNamed<RectShape>(reader, QStringLiteral("rhymeBox"))->fillColour(),
                 answered ? consoleColour(11) : QColor());
    }

    void keyboardChoice_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::newRow("Alt+1: first row") << int(Qt::Key_1) << 0;
        QTest::newRow("Alt+2: second row") << int(Qt::Key_2) << 1;
        QTest::newRow("Alt+3: third row") << int(Qt::Key_3) << 2;
    }
    void keyboardChoice()
    {
        QFETCH(int, key);
        QFETCH(int, row);
        ReaderFixture f;
        f.setTeacherOptions(2);
        f.random = FixedRandom({double(row) / 3 + 0.01, 0.9});
        QVERIFY(f.start());
        f.app->state().story.CurrentFrame = 6; // three starts
        f.app->reader()->showFrame();
        QCOMPARE(int(f.app->state().page.question.RightChoice), row);
        ChoicesWindow* choices = f.app->rhyme()->choices();
        QTRY_VERIFY(choices->isVisible());
        QTest::keyClick(choices, Qt::Key(key), Qt::AltModifier);
        QVERIFY(!choices->isVisible());
        QVERIFY(
            widgetNamed<QToolButton>(f.app->reader(), QStringLiteral("nextButton"))->isVisible());
    }

    void hearOptions_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("hearShown");
        QTest::addColumn<bool>("saidAtOnce");
        QTest::newRow("always") << 0 << true << true;
        QTest::newRow("only on demand") << 2 << true << false;
        QTest::newRow("never") << 4 << false << false;
    }
    void hearOptions()
    {
        QFETCH(int, options);
        QFETCH(bool, hearShown);
        QFETCH(bool, saidAtOnce);
        ReaderFixture f;
        f.setTeacherOptions(options);
        QVERIFY(f.start());
        f.app->reader()->onNextClicked();
        QCOMPARE(
            widgetNamed<QToolButton>(f.app->reader(), QStringLiteral("hearButton"))->isVisible(),
            hearShown);
        QCOMPARE(!f.words.played.empty(), saidAtOnce);
        // Page words are said whatever the option.
        f.words.played.clear();
        const WordTables& w = f.app->state().page.words;
        QVERIFY(w.WordCount > 0);
        const Twips& t = f.app->reader()->twips();
        f.app->rhyme()->onLinePressed(int(t.toPixels(w.WordLeft[1] + 30)),
                                      int(t.toPixels(w.WordTop[1] + 30)));
        const std::vector<std::string> said{soundOf(f, w.WordText[1])};
        QCOMPARE(f.words.played, said);
    }

    // Hear says the rows in the order shown, lights each while it is said, and a second Hear
    // while one runs does nothing.
    void hearOrderAndBusyGuard()
    {
        ReaderFixture f;
        f.setTeacherOptions(2);
        f.random = FixedRandom({0.5, 0.1});
        QVERIFY(f.start());
        f.app->state().story.CurrentFrame = 6;
        f.app->reader()->showFrame();
        QVERIFY(f.words.played.empty());
        const RhymeQuestion q = f.app->state().page.question;
        RhymeExercise* rhyme = f.app->rhyme();
        f.words.playReadings = 5;
        std::vector<QColor> litWhileSaid;
        f.words.onPlay = [&] {
            litWhileSaid.push_back(
                widgetNamed<QLabel>(rhyme->choices(),
                                    QStringLiteral("start%1").arg(litWhileSaid.size()))
                    ->palette()
                    .color(QPalette::Window));
            QVERIFY(rhyme->hearBusy());
            rhyme->hearChoices(); // ignored while one runs
        };
        f.app->reader()->onHearClicked();
        QVERIFY(!rhyme->hearBusy());
        std::vector<std::string> heard;
        for (int i = 0; i < 3; ++i)
            heard.push_back(soundOf(f, q.ChoiceStarts[std::size_t(i)] + q.ChoiceEnd));
        QCOMPARE(f.words.played, heard);
        QCOMPARE(litWhileSaid, std::vector<QColor>(3, consoleColour(10)));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(widgetNamed<QLabel>(rhyme->choices(), QStringLiteral("start%1").arg(i))
                         ->palette()
                         .color(QPalette::Window),
                     consoleColour(14));
    }

    // A resize draws the page again with the same order of starts, and says nothing.
    void resizeKeepsTheQuestion()
    {
        ReaderFixture f;
        f.random = FixedRandom({0.7, 0.1, 0.2, 0.9});
        QVERIFY(f.start());
        f.app->state().story.CurrentFrame = 6;
        f.app->reader()->showFrame();
        const RhymeQuestion before = f.app->state().page.question;
        f.words.played.clear();
        f.app->reader()->rescale();
        const RhymeQuestion& after = f.app->state().page.question;
        QCOMPARE(after.ChoiceStarts, before.ChoiceStarts);
        QCOMPARE(after.RightChoice, before.RightChoice);
        QVERIFY(f.words.played.empty());
        QVERIFY(f.app->rhyme()->choices()->isVisible());
    }

    // A click beside the words says nothing; a click on a word shows the bar under it while
    // the word is said.
    void clickingPageWords()
    {
        ReaderFixture f;
        f.setTeacherOptions(2);
        QVERIFY(f.start());
        f.app->reader()->onNextClicked();
        ReaderWindow* reader = f.app->reader();
        QLabel* line = widgetNamed<QLabel>(reader, QStringLiteral("line1"));
        f.words.played.clear();
        f.app->rhyme()->onLinePressed(line->x() + line->width() - 2,
                                      line->y() + line->height() / 2);
        QVERIFY(f.words.played.empty());

        const WordTables& w = f.app->state().page.words;
        const Twips& t = reader->twips();
        f.words.playReadings = 3;
        bool barShown = false;
        QTimer::singleShot(0, reader, [&] {
            barShown = widgetNamed<RectShape>(reader, QStringLiteral("sayingBar"))->isVisible();
        });
        f.app->rhyme()->onLinePressed(int(t.toPixels(w.WordLeft[2] + 20)),
                                      int(t.toPixels(w.WordTop[2] + 20)));
        const std::vector<std::string> said{soundOf(f, w.WordText[2])};
        QCOMPARE(f.words.played, said);
        QVERIFY(barShown);
        QVERIFY(!widgetNamed<RectShape>(reader, QStringLiteral("sayingBar"))->isVisible());
    }

    // With the reading record switched on, a session's page, the page word clicked and the
    // question's first choice (a wrong one) reach the record when the reader ends.
    void readingRecordOfASession()
    {
        ReaderFixture f;
        f.setTeacherOptions(2);
        f.endThrows = false;
        f.writeFile(QStringLiteral("READING.INI"),
                    QByteArray::fromStdString(encodeReadingRecordSetting(true)));
        QVERIFY(f.start());
        AppState& st = f.app->state();
        st.story.CurrentFrame = 6;
        f.app->reader()->showFrame();
        const RhymeQuestion q = st.page.question;
        QVERIFY(q.hasQuestion());
        const WordTables& w = st.page.words;
        QVERIFY(w.WordCount > 0);
        const std::string clicked = w.WordText[1];
        f.app->rhyme()->sayWord(1);
        QTRY_VERIFY(f.app->rhyme()->choices()->isVisible());
        f.app->rhyme()->onRowChosen((q.RightChoice + 1) % q.ChoiceCount);
        f.app->rhyme()->onRowChosen(q.RightChoice);
        f.app->shell()->close();

        const QByteArray bytes = f.readFile(QStringLiteral("READING.REC"));
        const ReadingRecordBook book = readReadingRecord(bytes.toStdString());
        QVERIFY(book.notes.empty());
        QCOMPARE(book.sessions.size(), std::size_t(1));
        const RecordedSession& s = book.sessions.front();
        QVERIFY(s.ended);
        QCOMPARE(s.name, std::string("Unknown"));
        QVERIFY(std::find(s.pages.begin(), s.pages.end(), std::make_pair(st.story.StoryCode, 6)) !=
                s.pages.end());
        QCOMPARE(s.wordsHeard.size(), std::size_t(1));
        QCOMPARE(s.wordsHeard.begin()->second, 1);
        QVERIFY(QString::fromLatin1(clicked.c_str())
                    .contains(QString::fromLatin1(s.wordsHeard.begin()->first.c_str()),
                              Qt::CaseInsensitive));
        QCOMPARE(s.questions.size(), std::size_t(1));
        QCOMPARE(s.questions.front().word, q.RhymeWord);
        QVERIFY(!s.questions.front().firstTry);
    }
};

QTEST_MAIN(TestRhymeExercise)
#include "tst_rhymeexercise.moc"
