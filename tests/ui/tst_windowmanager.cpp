// The windows on a real X display (Xvfb), with a window manager (openbox) and without one:
// what the offscreen platform can't show. Minimising the Choices window, the caption after
// the shell is minimised and restored, and where the keyboard goes when About closes.
// The display comes from the CTest fixture (xdisplay.sh); without Xvfb or openbox the tests
// are skipped with the fixture's reason.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/settings/ExerciseSettings.h"
#include "ui/app/SplashWindow.h"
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
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>

using namespace tandle;

namespace {

QString g_skipReason;
bool g_manager = false;

QString fixtureFile(const char* name)
{
    QFile file(QFile::decodeName(qgetenv("TANDLE_TEST_XDISPLAY")) + QLatin1Char('/') +
               QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).trimmed();
}

// An X property of a window as xprop prints it.
QString windowProperty(const QWidget* window, const char* property)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        return {};
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QString::fromLatin1(property)});
    xprop.waitForFinished(5000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

// Started as the program starts: the shell shown and up, then its first page.
bool startShown(ReaderFixture& f)
{
    f.app = std::make_unique<tandle::TandleApp>(f.services, f.appDir(), f.commandLine);
    f.app->start();
    QTest::qWait(50);
    if (!QTest::qWaitFor([&] { return f.app->reader() != nullptr; }, 10000))
        return false;
    return QTest::qWaitForWindowExposed(f.app->shell(), 10000);
}

// The first page with a question, its Choices window on the display.
void goToShownQuestion(ReaderFixture& f)
{
    goToQuestion(f);
    QVERIFY(QTest::qWaitForWindowExposed(f.app->rhyme()->choices(), 10000));
}

QString storyCaption(ReaderFixture& f)
{
    return QStringLiteral("Tandle - [%1]")
        .arg(QString::fromStdString(f.app->state().story.StoryTitle));
}

// Stays true for the whole of a while, checked as the events come.
bool staysTrue(const std::function<bool()>& check, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (!check())
            return false;
        QTest::qWait(20);
    }
    return check();
}

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!g_skipReason.isEmpty())
            QSKIP(qPrintable(g_skipReason));
    }

    // The window manager offers the Choices window no minimise, and a minimise asked for
    // all the same (a pager, a key of the manager) leaves it and the shell up; a restore of
    // the shell brings it back, every time.
    void choicesCannotBeMinimised_data()
    {
        QTest::addColumn<bool>("closedFirst");
        QTest::newRow("minimised") << false;
        QTest::newRow("closed, brought back by the boxed word, minimised") << true;
    }
    void choicesCannotBeMinimised()
    {
        if (!g_manager)
            QSKIP("needs a window manager");
        QFETCH(bool, closedFirst);
        ReaderFixture f;
        f.setTeacherOptions(2);
        QVERIFY(startShown(f));
        ShellWindow* shell = f.app->shell();
        goToShownQuestion(f);
        ChoicesWindow* choices = f.app->rhyme()->choices();
        ReaderWindow* reader = f.app->reader();

        if (closedFirst) {
            choices->close();
            QTRY_VERIFY(!choices->isVisible());
            const QRect box =
                widgetNamed<RectShape>(reader, QStringLiteral("rhymeBox"))->geometry();
            QLabel* line = nullptr;
            for (QLabel* label : reader->findChildren<QLabel*>(QRegularExpression("^line\\d+$"))) {
                if (label->isVisible() && label->geometry().contains(box.center()))
                    line = label;
            }
            QVERIFY(line);
            QTest::mouseClick(line, Qt::LeftButton, {}, line->mapFrom(reader, box.center()));
            QTRY_VERIFY(choices->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(choices, 5000));
        }
        // As the manager's minimise box asks it.
        choices->showMinimized();
        QVERIFY(staysTrue([&] { return !shell->isMinimized(); }, 1000));
        QTRY_VERIFY_WITH_TIMEOUT(choices->isVisible() && !choices->isMinimized(), 5000);

        // The shell minimised and restored again and again, as a user would (each step given
        // time for the window manager to carry it out): each restore holds and brings the
        // window back.
        for (int round = 0; round < 3; ++round) {
            shell->showMinimized();
            QTest::qWait(500);
            shell->showMaximized();
            shell->activateWindow();
            QTRY_VERIFY_WITH_TIMEOUT(shell->windowHandle()->isExposed() && !shell->isMinimized(),
                                     5000);
            QVERIFY2(staysTrue([&] { return !shell->isMinimized(); }, 800),
                     qPrintable(QStringLiteral("round %1").arg(round)));
            QTRY_VERIFY_WITH_TIMEOUT(choices->isVisible(), 5000);
            QVERIFY(QTest::qWaitForWindowExposed(choices, 5000));
        }
        // The manager offers no minimise box for it.
        QTRY_VERIFY_WITH_TIMEOUT(
            windowProperty(choices, "_NET_WM_ALLOWED_ACTIONS").contains(QLatin1String("CLOSE")),
            5000);
        const QString actions = windowProperty(choices, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")), qPrintable(actions));

        // And the question can still be answered.
        emit choices->rowChosen(f.app->state().page.question.RightChoice);
        QVERIFY(widgetNamed<QToolButton>(reader, QStringLiteral("nextButton"))->isVisible());
    }

    // The caption names the story after the shell is minimised and restored.
    void captionAfterRestore()
    {
        ReaderFixture f;
        f.setTeacherOptions(2);
        QVERIFY(startShown(f));
        ShellWindow* shell = f.app->shell();
        QTRY_COMPARE(shell->windowTitle(), storyCaption(f));
        for (int round = 0; round < 2; ++round) {
            shell->showMinimized();
            QTRY_VERIFY_WITH_TIMEOUT(shell->isMinimized() || !g_manager, 5000);
            QTest::qWait(200);
            shell->showMaximized();
            QTRY_VERIFY_WITH_TIMEOUT(!shell->isMinimized(), 5000);
            QTest::qWait(200);
            QCOMPARE(shell->windowTitle(), storyCaption(f));
        }
    }

    // About opened from the settings window and closed: the keyboard is back in the shell,
    // so its Alt keys work at once, with or without a window manager.
    void keyboardBackAfterAbout()
    {
        ReaderFixture f;
        QVERIFY(startShown(f));
        ShellWindow* shell = f.app->shell();
        QTRY_VERIFY_WITH_TIMEOUT(shell->isActiveWindow(), 5000);
        QVERIFY(triggerEnabled(
            widgetNamed<QAction>(f.app->reader(), QStringLiteral("settingsAction"))));
        auto* settings = shell->findChild<SettingsWindow*>();
        QVERIFY(settings);
        QTRY_VERIFY_WITH_TIMEOUT(shell->isActiveWindow(), 5000);
        auto* about = settings->findChild<QAction*>(QStringLiteral("aboutAction"));
        QVERIFY(about);
        bool aboutShown = false;
        whenShown<SplashWindow>([&](SplashWindow* window) {
            aboutShown = true;
            QTimer::singleShot(300, window, [window] {
                if (auto* ok = window->findChild<QPushButton*>())
                    ok->click();
                else
                    window->close();
            });
        });
        about->trigger();
        QVERIFY(aboutShown);
        QTRY_VERIFY_WITH_TIMEOUT(shell->isActiveWindow(), 5000);
        QVERIFY(staysTrue([&] { return shell->isActiveWindow(); }, 500));
    }
};

int main(int argc, char** argv)
{
    const QString display = fixtureFile("display");
    g_skipReason = fixtureFile("skip");
    if (display.isEmpty() && g_skipReason.isEmpty())
        g_skipReason = QStringLiteral("no virtual display was started for this test");
    g_manager = !fixtureFile("manager").isEmpty();
    if (g_skipReason.isEmpty()) {
        qputenv("DISPLAY", display.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    TestWindowManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
