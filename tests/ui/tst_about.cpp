// The About box from the Help menu of the shell, the reader and the settings window: the same
// splash with its OK button, and afterwards the window that was active, as it was, with none
// of the start-up steps run again.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/common/ByteText.h"
#include "core/settings/ExerciseSettings.h"
#include "ui/app/SplashWindow.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

using namespace tandle;

namespace {

// The About item of a window's Help menu.
QAction* aboutItem(const QList<QMenu*>& menus)
{
    for (const QMenu* menu : menus) {
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QStringLiteral("&About QO Story Books")))
                return action;
        }
    }
    return nullptr;
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void aboutFromEachWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("shell") << QStringLiteral("shell");
        QTest::newRow("reader") << QStringLiteral("reader");
        QTest::newRow("settings") << QStringLiteral("settings");
    }
    void aboutFromEachWindow()
    {
        QFETCH(QString, window);
        ReaderFixture f;
        QVERIFY(f.start());
        AppState& st = f.app->state();
        ShellWindow* shell = f.app->shell();
        ReaderWindow* reader = f.app->reader();
        reader->onNextClicked(); // a page other than the first, to come back to

        QAction* about = nullptr;
        SettingsWindow* settings = nullptr;
        if (window == QStringLiteral("shell")) {
            // The shell's own menus, shown while no window inside it is active.
            about = aboutItem(shell->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
        } else if (window == QStringLiteral("reader")) {
            about = aboutItem(reader->menus());
        } else {
            // No password set: straight in.
            QVERIFY(triggerEnabled(widgetNamed<QAction>(reader, QStringLiteral("settingsAction"))));
            settings = shell->findChild<SettingsWindow*>();
            QVERIFY(settings);
            widgetNamed<QComboBox>(settings, QStringLiteral("storyCombo"))
                ->setCurrentIndex(7); // a change not saved
            about = aboutItem(settings->menus());
        }
        QVERIFY(about);
        QVERIFY(about->isEnabled());

        // What a second start-up would change: the settings files on disk, the players, the
        // clock's waits, the session's start.
        ExerciseSettings other = st.settings;
        other.Options = ExerciseOption::HearNever;
        other.StartStory = padRight("40kate", SettingsLayout::StartStorySize);
        QVERIFY(SaveSettings(f.appDir(), "TEACHER.QO", other, FailureReport::Quiet, f.messages));
        const ExerciseSettings settingsBefore = st.settings;
        const std::string stampBefore = st.session.sessionStamp;
        const std::size_t clicksBefore = f.click.log.size();
        const std::size_t wordsBefore = f.words.log.size();
        const std::size_t waitsBefore = f.clock.waits.size();
        const int frameBefore = st.story.CurrentFrame;
        QMdiSubWindow* activeBefore =
            widgetNamed<QMdiArea>(shell, QStringLiteral("childArea"))->activeSubWindow();

        bool shown = false;
        whenShown<SplashWindow>([&](SplashWindow* splash) {
            shown = true;
            QCOMPARE(widgetNamed<QLabel>(splash, QStringLiteral("titleLabel"))->text(),
                     QStringLiteral("QO Story Books"));
            QCOMPARE(widgetNamed<QLabel>(splash, QStringLiteral("versionLabel"))->text(),
                     QStringLiteral("Version 3.10 December 2010"));
            QVERIFY(widgetNamed<QPushButton>(splash, QStringLiteral("okButton"))->isVisible());
            widgetNamed<QPushButton>(splash, QStringLiteral("okButton"))->click();
        });
        about->trigger();

        QVERIFY(shown);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(shell->findChildren<SplashWindow*>().size(), qsizetype(0));
        QCOMPARE(f.app->shell(), shell);
        QCOMPARE(widgetNamed<QMdiArea>(shell, QStringLiteral("childArea"))->activeSubWindow(),
                 activeBefore);
        QCOMPARE(st.settings.Options, settingsBefore.Options);
        QCOMPARE(st.settings.StartStory, settingsBefore.StartStory);
        QCOMPARE(st.session.sessionStamp, stampBefore);
        QCOMPARE(f.click.log.size(), clicksBefore);
        QCOMPARE(f.words.log.size(), wordsBefore);
        QCOMPARE(f.clock.waits.size(), waitsBefore);
        if (settings) {
            QCOMPARE(f.app->reader(), nullptr);
            QVERIFY(st.session.settingsOpen);
            QCOMPARE(widgetNamed<QComboBox>(settings, QStringLiteral("storyCombo"))->currentIndex(),
                     7);
        } else {
            QCOMPARE(f.app->reader(), reader);
            QCOMPARE(int(st.story.CurrentFrame), frameBefore);
            QCOMPARE(st.story.StoryCode, std::string("33duck"));
        }
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
