// The windows together through a reading session: the shell's caption, the margin buttons
// and the Choices window in each state a child or a teacher can bring about, a page whose
// picture is missing, and the Choices window's own resize.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/settings/ExerciseSettings.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/pages/RectShape.h"
#include "ui/rhyme/ChoicesWindow.h"
#include "ui/rhyme/RhymeExercise.h"
#include "ui/settings/SettingsWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QToolButton>

using namespace tandle;

namespace {

// Keys are sent to the shell's window and not to a chosen widget, so they go wherever the shell's
// keyboard focus is, as a typed key would.
void type(ReaderFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(f.app->shell()->windowHandle(), key, modifiers);
}

// The caption expected while a story is up: the story title from the app state in brackets, so a
// title Duck gives "Tandle - [Duck]".
QString storyCaption(ReaderFixture& f)
{
    return QStringLiteral("Tandle - [%1]")
        .arg(QString::fromStdString(f.app->state().story.StoryTitle));
}

// Looked up afresh each time as a child of the shell; it is null when no settings window is open,
// which the steps catch with QVERIFY.
SettingsWindow* settingsWindow(ReaderFixture& f)
{
    return f.app->shell()->findChild<SettingsWindow*>();
}

} // namespace

// Each test builds its own local ReaderFixture, so nothing carries over from one row or test to
// the next.
class TestWindowState : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a path through the session, then what the child sees: the caption, the
    // margin buttons that show and whether the Choices window is up.
    void sessionStates_data()
    {
        // The steps are applied in order by sessionStates; each names an action it knows, and a
        // name it does not know does nothing but handle events.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("caption"); // "story" or the caption itself
        // The letters must come in the order N, S, H, B, since sessionStates builds its string in
        // that order and compares it whole.
        QTest::addColumn<QString>("buttons"); // N next, S start, H hear, B book
        QTest::addColumn<bool>("choices");

        using L = QStringList;
        QTest::newRow("title page") << L{} << "story" << "NB" << false;
        QTest::newRow("question open") << L{"question"} << "story" << "H" << true;
        QTest::newRow("answered") << L{"question", "right"} << "story" << "N" << false;
        // An empty button string also fits the case sessionStates checks when there is no reader
        // window; then only the caption is compared.
        QTest::newRow("settings open")
            << L{"question", "settings"} << "Tandle - [Settings]" << "" << false;
        QTest::newRow("settings cancelled")
            << L{"question", "settings", "cancel"} << "story" << "NB" << false;
        QTest::newRow("settings left by Escape")
            << L{"question", "settings", "escape"} << "story" << "NB" << false;
        QTest::newRow("settings OK") << L{"question", "settings", "ok"} << "story" << "NB" << false;
        // Minimising takes the Choices window down but keeps Hear among the reader's buttons; the
        // next rows show that restoring brings the window back only while the question is
        // unanswered.
        QTest::newRow("minimised") << L{"question", "minimise"} << "story" << "H" << false;
        QTest::newRow("minimised and restored")
            << L{"question", "minimise", "restore"} << "story" << "H" << true;
        QTest::newRow("answered, minimised and restored")
            << L{"question", "right", "minimise", "restore"} << "story" << "N" << false;
        QTest::newRow("title page, minimised and restored")
            << L{"minimise", "restore"} << "story" << "NB" << false;
        QTest::newRow("restored after settings")
            << L{"question", "settings", "cancel", "minimise", "restore"} << "story" << "NB"
            << false;
    }
    void sessionStates()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, caption);
        QFETCH(QString, buttons);
        QFETCH(bool, choices);
        ReaderFixture f;
        f.setTeacherOptions(2); // Hear on demand: nothing said by itself
        QVERIFY(f.start());
        ShellWindow* shell = f.app->shell();
        // The shell is shown and exposed before any step, so minimise and restore start from a
        // window on the screen.
        shell->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell));
        for (const QString& step : steps) {
            if (step == QLatin1String("question")) {
                goToQuestion(f);
            } else if (step == QLatin1String("right")) {
                // The right answer goes in as the signal a chosen row sends, with the page's own
                // RightChoice.
                const int right = f.app->state().page.question.RightChoice;
                emit f.app->rhyme()->choices()->rowChosen(right);
            } else if (step == QLatin1String("settings")) {
                // The step passes only if the action could be triggered and a settings window now
                // exists under the shell.
                QVERIFY(triggerEnabled(
                    widgetNamed<QAction>(f.app->reader(), QStringLiteral("settingsAction"))));
                QVERIFY(settingsWindow(f));
            } else if (step == QLatin1String("cancel")) {
                settingsWindow(f)->onCancelClicked();
            } else if (step == QLatin1String("ok")) {
                settingsWindow(f)->onOkClicked();
            } else if (step == QLatin1String("escape")) {
                // Escape is typed only once the shell is active, or it would not reach the
                // settings; the step then waits for the reader window to come back.
                QTRY_VERIFY(shell->isActiveWindow());
                type(f, Qt::Key_Escape);
                QTRY_VERIFY(f.app->reader());
            } else if (step == QLatin1String("minimise")) {
                shell->showMinimized();
                QTRY_VERIFY(shell->isMinimized());
            } else if (step == QLatin1String("restore")) {
                shell->showMaximized();
                QTRY_VERIFY(!shell->isMinimized());
            }
            // Events are handled after each step, so queued window changes land before the next
            // step reads the state.
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();

        // rhyme() is checked for null before its Choices window is taken; a missing window counts
        // as not shown.
        ChoicesWindow* window = f.app->rhyme() ? f.app->rhyme()->choices() : nullptr;
        // Showing is waited for, since it can come after queued events; being hidden is checked at
        // once.
        if (choices)
            QTRY_VERIFY(window && window->isVisible());
        else
            QVERIFY(!window || !window->isVisible());
        ReaderWindow* reader = f.app->reader();
        // With no reader window the buttons cannot be checked, so the row must expect none, and
        // its caption is compared as written: a "story" row would fail here.
        if (!reader) {
            QVERIFY(buttons.isEmpty());
            QCOMPARE(shell->windowTitle(), caption);
            return;
        }
        QString shown;
        // isVisibleTo(reader) asks whether each button would show if the reader did, so a
        // minimised shell does not blank the letters; this is why the minimised row still expects
        // H.
        if (widgetNamed<QToolButton>(reader, QStringLiteral("nextButton"))->isVisibleTo(reader))
            shown += QLatin1Char('N');
        if (widgetNamed<QToolButton>(reader, QStringLiteral("startButton"))->isVisibleTo(reader))
            shown += QLatin1Char('S');
        if (widgetNamed<QToolButton>(reader, QStringLiteral("hearButton"))->isVisibleTo(reader))
            shown += QLatin1Char('H');
        if (widgetNamed<QToolButton>(reader, QStringLiteral("bookButton"))->isVisibleTo(reader))
            shown += QLatin1Char('B');
        QCOMPARE(shown, buttons);
        // The Help menu keeps its letter while Hear is not there to take it.
        const bool hearShown = buttons.contains(QLatin1Char('H'));
        // Only a menu named helpMenu is checked; if the reader has none, the loop checks nothing.
        for (QMenu* menu : reader->menus()) {
            if (menu->objectName() == QLatin1String("helpMenu"))
                QCOMPARE(menu->title(), hearShown ? QStringLiteral("Help") : QStringLiteral("&Help"));
        }
        // "story" stands for the story caption worked out now, after the steps; any other text is
        // the caption itself.
        const QString expected = caption == QLatin1String("story") ? storyCaption(f) : caption;
        QCOMPARE(shell->windowTitle(), expected);
    }

    // The Choices window back in its normal state while the shell is minimised (a window
    // manager restoring it alone): the shell comes back with it.
    void choicesResizeRestoresShell()
    {
        ReaderFixture f;
        f.setTeacherOptions(2);
        QVERIFY(f.start());
        ShellWindow* shell = f.app->shell();
        shell->show();
        goToQuestion(f);
        shell->showMinimized();
        QTRY_VERIFY(shell->isMinimized());
        ChoicesWindow* choices = f.app->rhyme()->choices();
        // Minimising the shell took the Choices window down with it, which is confirmed before the
        // window is brought back alone.
        QVERIFY(!choices->isVisible());
        choices->show();
        // The resize is sent directly with equal old and new sizes, so the check rests on the
        // event reaching the window, not on its size changing.
        QResizeEvent resize(choices->size(), choices->size());
        QCoreApplication::sendEvent(choices, &resize);
        QTRY_VERIFY(!shell->isMinimized());
    }

    // A page whose picture is missing is cleared before the missing-data dialog asks for it:
    // none of the page before shows under the question.
    void missingPictureAskedOverAClearedPage()
    {
        ReaderFixture f;
        f.setTeacherOptions(2);
        f.ownPictures(QStringLiteral("33duck"));
        QVERIFY(f.start());
        f.app->shell()->show();
        goToQuestion(f);
        ReaderWindow* reader = f.app->reader();
        AppState& st = f.app->state();
        emit f.app->rhyme()->choices()->rowChosen(st.page.question.RightChoice);
        // The walk needs a next frame whose picture 1 has a positive PicLeft before it takes that
        // picture's file away.
        const int next = st.story.CurrentFrame + 1;
        QVERIFY(next <= st.story.FrameCount);
        QVERIFY(st.story.PicLeft(next, 1) > 0);
        const QString picture = QStringLiteral("BMPS/33duck/%1.BMP")
                                    .arg(QString::fromStdString(st.story.PicName(next, 1)));
        // The file must really be removed, or the dialog would never be asked for.
        QVERIFY(QFile::remove(f.path(picture)));

        QStringList linesShown;
        // Both flags start true, so they pass only if the dialog hook ran and found the box and
        // the window off.
        bool boxShown = true;
        bool choicesShown = true;
        // The hook records what the reader shows at the moment the dialog is asked, then throws
        // ProgramEnded to leave onNextClicked.
        f.missingDataAnswer = [&](const MissingDataRequest&) -> MissingDataAnswer {
            for (QLabel* label : reader->findChildren<QLabel*>(QRegularExpression("^line\\d+$"))) {
                // Only lines that show, have an area and hold text are counted, so a cleared or
                // zero-sized label is not reported.
                if (label->isVisible() && !label->geometry().isEmpty() && !label->text().isEmpty())
                    linesShown << label->text();
            }
            boxShown = reader->rhymeBoxShown();
            choicesShown = f.app->rhyme()->choices()->isVisible();
            throw ProgramEnded{0};
        };
        // Throwing from the hook is the only way out here; if onNextClicked returns normally, the
        // dialog was never asked and the test fails.
        try {
            reader->onNextClicked();
            QFAIL("the missing picture was not asked for");
        } catch (const ProgramEnded&) {
        }
        // The lines left showing are joined with '|' so a failure names them.
        QVERIFY2(linesShown.isEmpty(), qPrintable(linesShown.join(QLatin1Char('|'))));
        QVERIFY(!boxShown);
        QVERIFY(!choicesShown);
    }
};

QTEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"
