// The reader from the keyboard alone: whole books read with keys typed into the shell, the
// Alt keys of the margin buttons acting at once and before the menus of the same letter, the
// page's words reached and said with Tab, the arrows and Enter, and a question that stays
// answerable whatever happens to the Choices window (a minimised shell, its close box).

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/rhyme/WaveFileName.h"
#include "core/settings/ExerciseSettings.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/PageWordButton.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/pages/RectShape.h"
#include "ui/rhyme/ChoicesWindow.h"
#include "ui/rhyme/RhymeExercise.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolButton>
#include <QWindow>

using namespace tandle;

namespace {

void setTeacherSettings(ReaderFixture& f, const std::string& story, int options)
{
    auto loaded = LoadSettings(f.appDir(), "TEACHER.QO");
    QVERIFY(loaded.ok());
    ExerciseSettings s = loaded.value();
    s.StartStory = story;
    s.StartStory.resize(8, ' ');
    s.Options = ExerciseOptions::fromInt(options);
    QVERIFY(SaveSettings(f.appDir(), "TEACHER.QO", s, FailureReport::Quiet, f.messages));
}

// A key typed while the shell is in front: it goes where the keyboard is, through the
// shortcuts first, as a real key does.
void type(ReaderFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(f.app->shell()->windowHandle(), key, modifiers);
}

std::string soundOf(const ReaderFixture& f, const std::string& word)
{
    return f.appDir() + "/WAVS/TANDLE/" + WaveFileName(word, 0) + ".WAV";
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Every question answered and every page left with keys only, the Choices window taking
    // the keyboard on each question and giving it back to the page after the right answer.
    void readABookByKeys_data()
    {
        QTest::addColumn<QString>("story");
        QTest::addColumn<int>("options");
        for (const char* story : {"33duck", "36honey", "40kate", "44fort", "48mouse"})
            QTest::newRow(story) << QString::fromLatin1(story) << 2;
        QTest::newRow("33duck, choices said at once") << QStringLiteral("33duck") << 0;
        QTest::newRow("33duck, no other stories") << QStringLiteral("33duck") << 3;
    }
    void readABookByKeys()
    {
        QFETCH(QString, story);
        QFETCH(int, options);
        ReaderFixture f;
        setTeacherSettings(f, story.toStdString(), options);
        QVERIFY(f.start());
        ShellWindow* shell = f.app->shell();
        ReaderWindow* reader = f.app->reader();
        ChoicesWindow* choices = f.app->rhyme()->choices();
        AppState& st = f.app->state();
        QCOMPARE(QString::fromStdString(st.story.StoryCode), story);
        const int frames = st.story.FrameCount;
        QVERIFY(frames > 1);
        QTRY_VERIFY(shell->isActiveWindow());
        for (int frame = 1; frame <= frames; ++frame) {
            QCOMPARE(int(st.story.CurrentFrame), frame);
            if (st.page.question.hasQuestion()) {
                QTRY_VERIFY(choices->isVisible()); // once the page is drawn
                QTRY_VERIFY(choices->isActiveWindow());
                QVERIFY(
                    !widgetNamed<QToolButton>(reader, QStringLiteral("nextButton"))->isVisible());
                // Row by row until the right one; a wrong row leaves the question open.
                for (int row = 0; row < st.page.question.choiceCount(); ++row) {
                    type(f, Qt::Key(Qt::Key_1 + row), Qt::AltModifier);
                    if (!choices->isVisible())
                        break;
                }
                QVERIFY(!choices->isVisible());
                QTRY_VERIFY(shell->isActiveWindow());
            }
            if (frame < frames) {
                QVERIFY(
                    widgetNamed<QToolButton>(reader, QStringLiteral("nextButton"))->isVisible());
                type(f, Qt::Key_N, Qt::AltModifier);
                // At once: no animated click between the key and the page.
                QCOMPARE(int(st.story.CurrentFrame), frame + 1);
            }
        }
        // The last page: Start goes back to the first; Book shows when other stories may load.
        QVERIFY(widgetNamed<QToolButton>(reader, QStringLiteral("startButton"))->isVisible());
        QCOMPARE(widgetNamed<QToolButton>(reader, QStringLiteral("bookButton"))->isVisible(),
                 (options & 1) == 0);
        if (widgetNamed<QToolButton>(reader, QStringLiteral("bookButton"))->isVisible()) {
            type(f, Qt::Key_B, Qt::AltModifier);
            QCOMPARE(f.chooserRequests.size(), std::size_t(1)); // cancelled: the page stays
            QCOMPARE(int(st.story.CurrentFrame), frames);
        }
        type(f, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(int(st.story.CurrentFrame), 1);
        QVERIFY(!QApplication::activePopupWidget()); // not the Settings menu
    }

    // Alt+H says the choices while Hear shows, and opens no menu; once Hear has gone Alt+H
    // is the Help menu's again, and F10 still reaches the menus.
    void hearKeyBeforeTheHelpMenu()
    {
        ReaderFixture f;
        setTeacherSettings(f, "33duck", 2);
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        reader->onNextClicked();
        const RhymeQuestion& q = f.app->state().page.question;
        QVERIFY(q.hasQuestion());
        QVERIFY(widgetNamed<QToolButton>(reader, QStringLiteral("hearButton"))->isVisible());
        QTRY_VERIFY(f.app->rhyme()->choices()->isActiveWindow());
        f.app->shell()->activateWindow();
        QTRY_VERIFY(f.app->shell()->isActiveWindow());
        f.words.played.clear();
        type(f, Qt::Key_H, Qt::AltModifier);
        QVERIFY(!QApplication::activePopupWidget());
        QTRY_VERIFY(!f.app->rhyme()->hearBusy());
        QCOMPARE(f.words.played.size(), std::size_t(q.choiceCount()));
        QCOMPARE(f.words.played.front(), soundOf(f, q.ChoiceStarts[0] + q.ChoiceEnd));

        const QList<QMenu*> menus = reader->menus();
        QCOMPARE(menus.at(1)->title(), QStringLiteral("&Settings")); // no Start here
        QCOMPARE(menus.at(2)->title(), QStringLiteral("Help"));
        f.app->rhyme()->onRowChosen(q.RightChoice); // Hear goes with the answer
        QCOMPARE(menus.at(2)->title(), QStringLiteral("&Help"));
    }

    // The menus stay reachable from the keyboard while the buttons hold their letters: F10,
    // and Alt pressed and let go alone.
    void menusByKeys_data()
    {
        QTest::addColumn<bool>("f10");
        QTest::newRow("F10") << true;
        QTest::newRow("Alt alone") << false;
    }
    void menusByKeys()
    {
        QFETCH(bool, f10);
        ReaderFixture f;
        setTeacherSettings(f, "33duck", 2);
        QVERIFY(f.start());
        f.app->reader()->onNextClicked(); // Hear shows: Alt+H is its key
        QTRY_VERIFY(f.app->rhyme()->choices()->isActiveWindow());
        f.app->shell()->activateWindow();
        QTRY_VERIFY(f.app->shell()->isActiveWindow());
        if (f10) {
            type(f, Qt::Key_F10);
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        } else {
            QTest::keyPress(f.app->shell()->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(f.app->shell()->windowHandle(), Qt::Key_Alt);
            QVERIFY(f.app->shell()->menuBar()->activeAction());
        }
    }

    // Tab and the arrows go from word to word (and on to the margin buttons); Enter and Space
    // say the word the keyboard is on, through the same path as a click.
    void wordsByKeys_data()
    {
        QTest::addColumn<int>("sayKey");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void wordsByKeys()
    {
        QFETCH(int, sayKey);
        ReaderFixture f;
        setTeacherSettings(f, "33duck", 2);
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        reader->onNextClicked();
        QTRY_VERIFY(f.app->rhyme()->choices()->isActiveWindow());
        f.app->shell()->activateWindow();
        QTRY_VERIFY(f.app->shell()->isActiveWindow());
        const PageWords& w = f.app->state().page.words;
        QVERIFY(w.size() >= 3);
        auto* word = widgetNamed<PageWordButton>(reader, QStringLiteral("pageWordButton"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(word));
        QVERIFY(!word->outlineShown());

        type(f, Qt::Key_Tab); // shows where the keyboard is: the first word
        QVERIFY(word->outlineShown());
        QCOMPARE(reader->focusedWord(), std::optional<int>(0));
        type(f, Qt::Key_Tab);
        type(f, Qt::Key_Right);
        QCOMPARE(reader->focusedWord(), std::optional<int>(2));
        type(f, Qt::Key_Left);
        QCOMPARE(reader->focusedWord(), std::optional<int>(1));
        QCOMPARE(word->accessibleName(), QString::fromLatin1(w[1].text.c_str()));
        // A listener counts the words from 1.
        const QString second = f.app->state().page.rhymeWordIndex == 1
                                   ? QStringLiteral("The boxed word, 2 of %1")
                                   : QStringLiteral("Word 2 of %1");
        QCOMPARE(word->accessibleDescription(), second.arg(w.size()));
        // The frame sits round the word's ink.
        const Twips& t = reader->twips();
        QVERIFY(word->geometry().contains(QPoint(int(t.toPixels(w[1].inkLeft + w[1].inkWidth / 2)),
                                                 int(t.toPixels(w[1].top + w[1].height / 2)))));

        f.words.played.clear();
        type(f, Qt::Key(sayKey));
        const std::vector<std::string> said{soundOf(f, w[1].text)};
        QCOMPARE(f.words.played, said);

        // Back from the first word: the margin buttons that show, last first.
        type(f, Qt::Key_Left);
        type(f, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(widgetNamed<QToolButton>(
                                                  reader, QStringLiteral("hearButton"))));
    }

    // A minimised shell hides the Choices window; restored, the window is back and the
    // question can be answered (here with the mouse; the keys are the other tests').
    void questionSurvivesMinimising()
    {
        ReaderFixture f;
        setTeacherSettings(f, "33duck", 2);
        QVERIFY(f.start());
        ShellWindow* shell = f.app->shell();
        ReaderWindow* reader = f.app->reader();
        ChoicesWindow* choices = f.app->rhyme()->choices();
        reader->onNextClicked();
        QTRY_VERIFY(choices->isVisible());
        QTRY_VERIFY(choices->isActiveWindow());
        shell->showMinimized();
        QTRY_VERIFY(!choices->isVisible());
        shell->showMaximized();
        QTRY_VERIFY(choices->isVisible());
        const int right = f.app->state().page.question.RightChoice;
        QTest::mouseClick(widgetNamed<QLabel>(choices, QStringLiteral("end%1").arg(right)),
                          Qt::LeftButton);
        QVERIFY(!choices->isVisible());
        QVERIFY(widgetNamed<QToolButton>(reader, QStringLiteral("nextButton"))->isVisible());
    }

    // Closing the Choices window only sets it aside: Hear, a click on the boxed word and a
    // cancelled File, Open each bring it back, and the question can still be answered.
    void closedChoicesComeBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Hear") << QStringLiteral("hear");
        QTest::newRow("Alt+H") << QStringLiteral("alt-h");
        QTest::newRow("the boxed word") << QStringLiteral("box");
        QTest::newRow("File, Open, Cancel") << QStringLiteral("open");
        QTest::newRow("Alt with a wrong row's digit") << QStringLiteral("alt-wrong");
    }
    void closedChoicesComeBack()
    {
        QFETCH(QString, how);
        ReaderFixture f;
        setTeacherSettings(f, "33duck", 2);
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        ChoicesWindow* choices = f.app->rhyme()->choices();
        reader->onNextClicked();
        QTRY_VERIFY(choices->isVisible());
        QTRY_VERIFY(choices->isActiveWindow());
        QVERIFY(choices->close());
        QVERIFY(!choices->isVisible());
        QVERIFY(f.app->rhyme()->questionOpen());
        f.app->shell()->activateWindow();
        QTRY_VERIFY(f.app->shell()->isActiveWindow());

        if (how == QStringLiteral("hear")) {
            QTest::mouseClick(widgetNamed<QToolButton>(reader, QStringLiteral("hearButton")),
                              Qt::LeftButton);
        } else if (how == QStringLiteral("alt-h")) {
            type(f, Qt::Key_H, Qt::AltModifier);
        } else if (how == QStringLiteral("box")) {
            const QRect box =
                widgetNamed<RectShape>(reader, QStringLiteral("rhymeBox"))->geometry();
            QLabel* line = nullptr;
            for (QLabel* shown :
                 reader->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^line\\d+$")))) {
                if (shown->isVisible() && shown->geometry().contains(box.center()))
                    line = shown;
            }
            QVERIFY(line);
            QTest::mouseClick(line, Qt::LeftButton, {}, line->mapFrom(reader, box.center()));
        } else if (how == QStringLiteral("alt-wrong")) {
            const int wrong = f.app->state().page.question.RightChoice == 0 ? 1 : 0;
            type(f, Qt::Key(Qt::Key_1 + wrong), Qt::AltModifier);
            QCOMPARE(f.click.log.back(), std::string("Play")); // judged: the click
        } else {
            QVERIFY(triggerEnabled(widgetNamed<QAction>(reader, QStringLiteral("openAction"))));
            QCOMPARE(f.chooserRequests.size(), std::size_t(1));
        }
        QVERIFY(choices->isVisible());
        const int right = f.app->state().page.question.RightChoice;
        type(f, Qt::Key(Qt::Key_1 + right), Qt::AltModifier);
        QVERIFY(!choices->isVisible());
        QVERIFY(widgetNamed<QToolButton>(reader, QStringLiteral("nextButton"))->isVisible());
    }

    // The rows of the Choices window are buttons: arrows move between them, Enter chooses.
    void rowsByKeys()
    {
        ReaderFixture f;
        setTeacherSettings(f, "33duck", 2);
        QVERIFY(f.start());
        f.app->state().story.CurrentFrame = 6; // three starts
        f.app->reader()->showFrame();
        ChoicesWindow* choices = f.app->rhyme()->choices();
        QTRY_VERIFY(choices->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(widgetNamed<QAbstractButton>(
                                                  choices, QStringLiteral("row%1").arg(0))));
        const int right = f.app->state().page.question.RightChoice;
        for (int i = 0; i < right; ++i)
            QTest::keyClick(choices->windowHandle(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(widgetNamed<QAbstractButton>(
                                                  choices, QStringLiteral("row%1").arg(right))));
        QTest::keyClick(choices->windowHandle(), Qt::Key_Return);
        QVERIFY(!choices->isVisible());
        QVERIFY(
            widgetNamed<QToolButton>(f.app->reader(), QStringLiteral("nextButton"))->isVisible());
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
