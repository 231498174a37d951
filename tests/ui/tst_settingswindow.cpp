// The teacher's settings: the password gate of the reader's Settings command, the window's
// choices saved to the right file, Cancel, and the reader starting afresh afterwards.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/settings/ExerciseSettings.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/session/NameWindow.h"
#include "ui/session/PasswordWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace tandle;

namespace {

// Returns nullptr when the shell holds no SettingsWindow, for example after a refused password.
SettingsWindow* settingsWindow(ReaderFixture& f)
{
    return f.app->shell()->findChild<SettingsWindow*>();
}

} // namespace

class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    // The stored password is "CAT7" and "cat7" opens the settings, so the gate is expected to
    // ignore letter case. An empty entry counts as cancelling and shows no "Wrong password"
    // message.
    void passwordGate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("wrongSaid");
        QTest::newRow("right") << "cat7" << true << false;
        QTest::newRow("wrong") << "dog" << false << true;
        QTest::newRow("empty: cancelled") << "" << false << false;
    }
    void passwordGate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        QFETCH(bool, wrongSaid);
        ReaderFixture f;
        // Names mode 0 with the password "CAT7", so the Settings command first shows the password
        // window.
        setGlobals(f, 0, "CAT7");
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        // Registered before the trigger, so the password window that the trigger shows gets the
        // typed text and Return.
        whenShown<PasswordWindow>([typed](PasswordWindow* p) {
            QTest::keyClicks(widgetNamed<QLineEdit>(p, QStringLiteral("passwordEdit")), typed);
            QTest::keyClick(widgetNamed<QLineEdit>(p, QStringLiteral("passwordEdit")),
                            Qt::Key_Return);
        });
        // triggerEnabled must succeed in every row. The gate's answer is read only from the checks
        // that follow.
        QVERIFY(triggerEnabled(widgetNamed<QAction>(reader, QStringLiteral("settingsAction"))));
        QCOMPARE(settingsWindow(f) != nullptr, opens);
        QCOMPARE(f.app->state().session.settingsOpen, opens);
        // When the settings open, the reader window is gone, so reader() returns nullptr exactly
        // when opens is true.
        QCOMPARE(f.app->reader() == nullptr, opens);
        // The check for an empty list comes first, so back() is never called on it in the rows
        // that show no message.
        QCOMPARE(!f.messages.shown.empty() && f.messages.shown.back().text == "Wrong password",
                 wrongSaid);
    }

    // OK saves the choices for everyone and the reader starts again with them; Cancel drops
    // the changes.
    void okAndCancel_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void okAndCancel()
    {
        QFETCH(bool, ok);
        ReaderFixture f;
        QVERIFY(f.start());
        // The file's bytes are kept so the Cancel row can prove that TEACHER.QO was not rewritten.
        const QByteArray before = f.readFile(QStringLiteral("TEACHER.QO"));
        // No password set: straight in.
        QVERIFY(triggerEnabled(
            widgetNamed<QAction>(f.app->reader(), QStringLiteral("settingsAction"))));
        SettingsWindow* window = settingsWindow(f);
        QVERIFY(window);
        QCOMPARE(widgetNamed<QLabel>(window, QStringLiteral("ownerLabel"))->text(),
                 QStringLiteral("Settings for Teacher"));
        // Without names mode 3 there are no children's files, so Open and Save As are disabled.
        QVERIFY(!widgetNamed<QAction>(window, QStringLiteral("openAction"))->isEnabled());
        QVERIFY(!widgetNamed<QAction>(window, QStringLiteral("saveAsAction"))->isEnabled());
        QCOMPARE(widgetNamed<QComboBox>(window, QStringLiteral("storyCombo"))->count(), 16);
        QCOMPARE(widgetNamed<QComboBox>(window, QStringLiteral("storyCombo"))->currentText(),
                 QStringLiteral("33 Duck and the Milk"));
        QVERIFY(widgetNamed<QRadioButton>(window, QStringLiteral("hearOption0"))->isChecked());

        // Index 7 of the 16 stories is "40 Kate and the Cat", which becomes "40kate" once saved.
        widgetNamed<QComboBox>(window, QStringLiteral("storyCombo"))
            ->setCurrentIndex(7); // 40 Kate and the Cat
        widgetNamed<QRadioButton>(window, QStringLiteral("hearOption2"))->click(); // Never
        widgetNamed<QCheckBox>(window, QStringLiteral("otherStoriesCheck"))
            ->click(); // no other stories
        if (ok)
            window->onOkClicked();
        else
            window->onCancelClicked();

        auto saved = LoadSettings(f.appDir(), "TEACHER.QO");
        QVERIFY(saved.ok());
        AppState& st = f.app->state();
        QVERIFY(!st.session.settingsOpen);
        QVERIFY(f.app->reader());
        if (ok) {
            QCOMPARE(saved.value().Options,
                     ExerciseOption::NoOtherStories | ExerciseOption::HearNever);
            // StartStory is stored padded with spaces to a fixed width: "40kate" plus two spaces.
            // The story code in the state has no padding.
            QCOMPARE(saved.value().StartStory, std::string("40kate  "));
            QCOMPARE(st.story.StoryCode, std::string("40kate"));
            // With NoOtherStories saved, the restarted reader hides bookButton and disables its
            // openAction.
            QVERIFY(!widgetNamed<QToolButton>(f.app->reader(), QStringLiteral("bookButton"))
                         ->isVisible());
            QVERIFY(
                !widgetNamed<QAction>(f.app->reader(), QStringLiteral("openAction"))->isEnabled());
        } else {
            // Cancel leaves the file byte-for-byte as it was, and the reader goes back to
            // "33duck".
            QCOMPARE(f.readFile(QStringLiteral("TEACHER.QO")), before);
            QCOMPARE(st.story.StoryCode, std::string("33duck"));
            QVERIFY(widgetNamed<QToolButton>(f.app->reader(), QStringLiteral("bookButton"))
                        ->isVisible());
        }
        // Both OK and Cancel start the reader afresh at frame 1.
        QCOMPARE(int(st.story.CurrentFrame), 1);
    }

    // With each child's own settings the teacher can open another child's file; changes not
    // yet saved are asked about first.
    void otherChildrensSettings()
    {
        ReaderFixture f;
        setGlobals(f, 3, nullptr);
        for (const char* file : {"AMY.QO", "BEN.QO"})
            QVERIFY(QFile::copy(f.path(QStringLiteral("TEACHER.QO")), f.path(QLatin1String(file))));
        auto ben = LoadSettings(f.appDir(), "BEN.QO");
        QVERIFY(ben.ok());
        ben.value().Options = ExerciseOption::HearOnDemand;
        // FailureReport::Quiet keeps a failure from showing a message, so f.messages stays empty
        // for the checks that follow.
        QVERIFY(SaveSettings(f.appDir(), "BEN.QO", ben.value(), FailureReport::Quiet, f.messages));
        whenShown<NameWindow>([](NameWindow* w) {
            // Row 0 of the name list is Amy.
            widgetNamed<QListWidget>(w, QStringLiteral("nameList"))->setCurrentRow(0); // Amy
            widgetNamed<QPushButton>(w, QStringLiteral("okButton"))->click();
        });
        QVERIFY(f.start());
        QVERIFY(triggerEnabled(
            widgetNamed<QAction>(f.app->reader(), QStringLiteral("settingsAction"))));
        SettingsWindow* window = settingsWindow(f);
        QVERIFY(window);
        QCOMPARE(widgetNamed<QLabel>(window, QStringLiteral("ownerLabel"))->text(),
                 QStringLiteral("Settings for Amy"));
        // In names mode 3 the Open action is enabled, unlike in the teacher-only case above.
        QVERIFY(widgetNamed<QAction>(window, QStringLiteral("openAction"))->isEnabled());

        widgetNamed<QCheckBox>(window, QStringLiteral("otherStoriesCheck"))->click(); // a change
        // No means the form stays on Amy's settings.
        f.messages.answers = {false};
        window->onOpen(); // "No": stays
        QCOMPARE(f.messages.shown.back().title, std::string("Changes not saved"));
        QCOMPARE(widgetNamed<QLabel>(window, QStringLiteral("ownerLabel"))->text(),
                 QStringLiteral("Settings for Amy"));

        // Yes means the next Open goes ahead despite the change to the check box.
        f.messages.answers = {true};
        whenShown<NameWindow>([](NameWindow* w) {
            // No exit keys here.
            QVERIFY(!widgetNamed<QLabel>(w, QStringLiteral("exitHint"))->isVisible());
            widgetNamed<QListWidget>(w, QStringLiteral("nameList"))->setCurrentRow(1); // Ben
            widgetNamed<QPushButton>(w, QStringLiteral("okButton"))->click();
        });
        window->onOpen();
        QCOMPARE(widgetNamed<QLabel>(window, QStringLiteral("ownerLabel"))->text(),
                 QStringLiteral("Settings for Ben"));
        // hearOption1 checked reflects Ben's HearOnDemand, so the form now shows Ben's file.
        QVERIFY(widgetNamed<QRadioButton>(window, QStringLiteral("hearOption1"))->isChecked());
        // Opening another child's file changes what the form shows, but not who is reading.
        QCOMPARE(f.app->state().session.userName, std::string("Amy"));

        // After OK the program goes on with Amy's own settings.
        window->onOkClicked();
        // Amy's file, the untouched copy of TEACHER.QO, compares equal to ExerciseOptions(). So
        // Ben's HearOnDemand did not carry over to the reader.
        QCOMPARE(f.app->state().settings.Options, ExerciseOptions());
    }
};

// QTEST_MAIN creates the application object and runs every private slot of TestSettingsWindow.
QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
