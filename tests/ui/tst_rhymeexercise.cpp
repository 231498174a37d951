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

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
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
            QTRY_VERIFY(choices->isVisible()); // once the page is drawn
            QVERIFY(!next->isVisible());
            QVERIFY(box->isVisible());
            // Hear says every candidate word in the order shown, by itself once the page came.
            QVERIFY(rhyme->hearBusy());
            std::vector<std::string> heard;
            for (int i = 0; i < q.ChoiceCount; ++i)
                heard.push_back(soundOf(f, q.ChoiceStarts[std::size_t(i)] + q.ChoiceEnd));
            QTRY_VERIFY(!rhyme->hearBusy());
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
        QCOMPARE(f.app->rhyme()->hearBusy(), saidAtOnce);
        QTRY_VERIFY(!f.app->rhyme()->hearBusy());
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

    // Hear says the rows in the order shown, lights each while it is said, says each only after
    // a pause of 0.4 s and once the word before has ended, and a second Hear while one runs
    // does nothing. The event loop runs on throughout: a timer keeps ticking.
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
        constexpr int kWordMs = 150;
        f.words.playMs = kWordMs;
        const auto rowColour = [&](int row) {
            return widgetNamed<QLabel>(rhyme->choices(), QStringLiteral("start%1").arg(row))
                ->palette()
                .color(QPalette::Window);
        };
        std::vector<QColor> litWhileSaid;
        std::vector<qint64> startedAt;
        QElapsedTimer clock;
        f.words.onPlay = [&] {
            startedAt.push_back(clock.elapsed());
            const int row = int(litWhileSaid.size());
            litWhileSaid.push_back(rowColour(row));
            if (row > 0)
                QCOMPARE(rowColour(row - 1), consoleColour(14)); // the one before put out
            QVERIFY(rhyme->hearBusy());
            rhyme->hearChoices(); // ignored while one runs
        };
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(20);
        clock.start();
        f.app->reader()->onHearClicked();
        QVERIFY(rhyme->hearBusy());
        QVERIFY(f.words.played.empty()); // the pause comes first
        QTRY_VERIFY(!rhyme->hearBusy());
        std::vector<std::string> heard;
        for (int i = 0; i < 3; ++i)
            heard.push_back(soundOf(f, q.ChoiceStarts[std::size_t(i)] + q.ChoiceEnd));
        QCOMPARE(f.words.played, heard);
        QCOMPARE(litWhileSaid, std::vector<QColor>(3, consoleColour(10)));
        // Timers may come a little early (a twentieth at most).
        QVERIFY2(startedAt[0] >= 360, QByteArray::number(startedAt[0]));
        for (std::size_t i = 1; i < startedAt.size(); ++i)
            QVERIFY2(startedAt[i] - startedAt[i - 1] >= 360 + kWordMs * 9 / 10,
                     QByteArray::number(startedAt[i] - startedAt[i - 1]));
        QVERIFY(ticks > 20);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rowColour(i), consoleColour(14));
    }

    // Hear cut short or overtaken: whatever comes while a word is said or during a pause, no
    // row stays lit, Hear ends (a later Hear runs again), the rows after it are said from the
    // page's question as it then stands (none on the title page), and nothing more is said
    // once the shell has closed.
    void hearInterrupted_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("duringTheWord"); // else during the pause before the second
        // clang-format off
        QTest::newRow("shell closed, word")    << "close"    << true;
        QTest::newRow("shell closed, pause")   << "close"    << false;
        QTest::newRow("window closed, word")   << "window"   << true;
        QTest::newRow("right answer, word")    << "answer"   << true;
        QTest::newRow("next page, word")       << "next"     << true;
        QTest::newRow("next page, pause")      << "next"     << false;
        QTest::newRow("title page, word")      << "start"    << true;
        QTest::newRow("title page, pause")     << "start"    << false;
        QTest::newRow("page word said, word")  << "pageword" << true;
        // clang-format on
    }
    void hearInterrupted()
    {
        QFETCH(QString, what);
        QFETCH(bool, duringTheWord);
        ReaderFixture f;
        f.setTeacherOptions(2);
        f.endThrows = false;
        f.random = FixedRandom({0.5, 0.1});
        QVERIFY(f.start());
        f.app->state().story.CurrentFrame = 6;
        f.app->reader()->showFrame();
        QPointer<RhymeExercise> rhyme = f.app->rhyme();
        QPointer<ChoicesWindow> choices = rhyme->choices();
        QTRY_VERIFY(choices->isVisible());
        const RhymeQuestion q = f.app->state().page.question;
        f.words.playMs = RecordingWavePlayer::kUntilFinished;
        f.app->reader()->onHearClicked();
        QTRY_COMPARE(f.words.played.size(), std::size_t(1));
        if (!duringTheWord) {
            f.words.finish();
            QTRY_COMPARE(widgetNamed<QLabel>(choices, QStringLiteral("start0"))
                             ->palette()
                             .color(QPalette::Window),
                         consoleColour(14));
        }
        f.words.played.clear();
        if (what == QStringLiteral("close")) {
            f.app->shell()->close();
        } else if (what == QStringLiteral("window")) {
            choices->close();
        } else if (what == QStringLiteral("answer")) {
            rhyme->onRowChosen(q.RightChoice);
        } else if (what == QStringLiteral("next")) {
            rhyme->onRowChosen(q.RightChoice);
            f.app->reader()->onNextClicked();
        } else if (what == QStringLiteral("start")) {
            f.app->reader()->onStartClicked();
        } else if (what == QStringLiteral("pageword")) {
            rhyme->sayWord(1);
            QVERIFY(f.app->reader()->sayingBarShown());
            // Hear waits for the page word's end before it goes on.
            QTest::qWait(600);
            QCOMPARE(f.words.played.size(), std::size_t(1));
            QCOMPARE(widgetNamed<QLabel>(choices, QStringLiteral("start0"))
                         ->palette()
                         .color(QPalette::Window),
                     consoleColour(10));
        }
        // The words go on ending by themselves from here.
        f.words.playMs = 30;
        f.words.finish();
        if (rhyme)
            QTRY_VERIFY(!rhyme->hearBusy());
        QTest::qWait(500); // more than a pause: anything left to say has been said
        if (!rhyme || !choices)
            return; // taken down with the shell
        if (what == QStringLiteral("pageword"))
            QVERIFY(!f.app->reader()->sayingBarShown());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(widgetNamed<QLabel>(choices, QStringLiteral("start%1").arg(i))
                         ->palette()
                         .color(QPalette::Window),
                     consoleColour(14));
        // The right word or the page word, then the rows after the first.
        const bool closed = what == QStringLiteral("close");
        std::size_t expected =
            what == QStringLiteral("window") || what == QStringLiteral("start") || closed ? 0 : 1;
        const RhymeQuestion& now = f.app->state().page.question;
        for (std::size_t i = 1; i < 3 && now.hasQuestion() && !closed; ++i)
            expected += now.ChoiceStarts[i].empty() ? 0 : 1;
        QCOMPARE(f.words.played.size(), expected);
        // A later Hear runs again where a question waits.
        if (rhyme->questionOpen() && !closed) {
            f.words.played.clear();
            rhyme->hearChoices();
            QTRY_VERIFY(!rhyme->hearBusy());
            QCOMPARE(f.words.played.size(), std::size_t(3));
        }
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
        QTRY_VERIFY(f.app->rhyme()->choices()->isVisible());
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
        f.words.playMs = RecordingWavePlayer::kUntilFinished;
        const auto press = [&](int word) {
            f.app->rhyme()->onLinePressed(int(t.toPixels(w.WordLeft[std::size_t(word)] + 20)),
                                          int(t.toPixels(w.WordTop[std::size_t(word)] + 20)));
        };
        const RectShape* bar = widgetNamed<RectShape>(reader, QStringLiteral("sayingBar"));
        press(2);
        const std::vector<std::string> said{soundOf(f, w.WordText[2])};
        QCOMPARE(f.words.played, said);
        QVERIFY(bar->isVisible());
        // Another word while this one is said: nothing.
        QTest::qWait(50);
        press(1);
        f.app->rhyme()->sayWord(1);
        QCOMPARE(f.words.played, said);
        QVERIFY(bar->isVisible());
        f.words.finish();
        QTRY_VERIFY(!bar->isVisible());

        // Once it has ended, a word is said again.
        f.words.played.clear();
        press(1);
        QCOMPARE(f.words.played, std::vector<std::string>{soundOf(f, w.WordText[1])});
        QVERIFY(bar->isVisible());
        f.words.finish();
        QTRY_VERIFY(!bar->isVisible());

        // A word with no sound shows no bar that stays.
        f.words.playMs = 0;
        press(2);
        QVERIFY(!bar->isVisible());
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
