// The settings form from the keyboard and its traps: Escape asks before changes are lost
// (each control counts as a change, the Hear options too), a child chosen in File, Open
// without a settings file of his or her own is told about and offered one instead of ending
// the program, the name list can be left with Escape, and the heading keeps the child's name.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/settings/ExerciseSettings.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/pages/RectShape.h"
#include "ui/session/NameWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

using namespace tandle;

namespace {

// Presses the reader's settingsAction and returns nullptr when triggerEnabled reports that it
// could not be triggered. Otherwise it returns the SettingsWindow that is now a child of the
// shell.
SettingsWindow* openForm(ReaderFixture& f)
{
    if (!triggerEnabled(widgetNamed<QAction>(f.app->reader(), QStringLiteral("settingsAction"))))
        return nullptr;
    // findChild returns nullptr when the shell holds no SettingsWindow, so callers check the
    // result with QVERIFY(form).
    return f.app->shell()->findChild<SettingsWindow*>();
}

void chooseName(NameWindow* w, const QString& name)
{
    // MatchExactly needs the whole item text to equal the name, so "Amy" picks only the row that
    // reads exactly "Amy".
    const auto found =
        widgetNamed<QListWidget>(w, QStringLiteral("nameList"))->findItems(name, Qt::MatchExactly);
    // An empty result means the name list does not offer this child. The helper then records a
    // failure instead of clicking OK with nothing chosen.
    QVERIFY(!found.isEmpty());
    widgetNamed<QListWidget>(w, QStringLiteral("nameList"))->setCurrentItem(found.front());
    widgetNamed<QPushButton>(w, QStringLiteral("okButton"))->click();
}

} // namespace

class TestSettingsForm : public QObject
{
    Q_OBJECT

private slots:
    // An empty change string means no control is touched, so Escape is expected to close the form
    // without asking. Each other row touches one kind of control and expects the question.
    void escapeAsksBeforeLosingChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing changed") << QString() << false;
        QTest::newRow("a Hear option") << QStringLiteral("hear") << true;
        QTest::newRow("the check box") << QStringLiteral("check") << true;
        QTest::newRow("the story list") << QStringLiteral("story") << true;
    }
    // With a change, the first Escape is answered No and the form must stay. The second Escape is
    // answered Yes and closes it. Without a change, one Escape closes the form and shows no
    // message. Either way Options must stay as they were.
    void escapeAsksBeforeLosingChanges()
    {
        QFETCH(QString, change);
        QFETCH(bool, asks);
        ReaderFixture f;
        QVERIFY(f.start());
        SettingsWindow* form = openForm(f);
        QVERIFY(form);
        // Taken before any click, so the last comparison shows that leaving by Escape saved none
        // of the changes.
        const std::int32_t before = f.app->state().settings.Options;
        if (change == QStringLiteral("hear")) {
            QTest::mouseClick(widgetNamed<QRadioButton>(form, QStringLiteral("hearOption2")),
                              Qt::LeftButton);
        } else if (change == QStringLiteral("check")) {
            QTest::mouseClick(widgetNamed<QCheckBox>(form, QStringLiteral("otherStoriesCheck")),
                              Qt::LeftButton);
        } else if (change == QStringLiteral("story")) {
            // The combo gets focus and then the Down key, so the story changes from the keyboard
            // rather than through setCurrentIndex.
            widgetNamed<QComboBox>(form, QStringLiteral("storyCombo"))->setFocus();
            QTest::keyClick(widgetNamed<QComboBox>(form, QStringLiteral("storyCombo")),
                            Qt::Key_Down);
        }
        if (asks) {
            // Answers are given to the message boxes in the order they appear. This single No
            // answers the "Changes not saved" question.
            f.messages.answers = {false}; // "No": the form stays
            // Escape goes to the shell's window handle rather than to the form, so it passes
            // through the same key handling as a real key press.
            QTest::keyClick(f.app->shell()->windowHandle(), Qt::Key_Escape);
            QCOMPARE(f.messages.shown.back().title, std::string("Changes not saved"));
            QVERIFY(f.app->shell()->findChild<SettingsWindow*>());
            QVERIFY(f.app->state().session.settingsOpen);
            // The next "Changes not saved" question is answered Yes, so the second Escape leaves
            // the form.
            f.messages.answers = {true};
        }
        // The message count is taken here so the next check counts only what the second Escape
        // shows.
        const std::size_t asked = f.messages.shown.size();
        QTest::keyClick(f.app->shell()->windowHandle(), Qt::Key_Escape);
        // With a change the second Escape asks once more. For example, 3 messages before it means
        // 4 after it; without a change the count stays at 3.
        QCOMPARE(f.messages.shown.size(), asked + (asks ? 1 : 0));
        QVERIFY(!f.app->state().session.settingsOpen);
        QVERIFY(f.app->reader());
        QCOMPARE(f.app->state().settings.Options, before); // nothing saved
    }

    // Each control of the form has its Alt key.
    void altKeys_data()
    {
        // Each row pairs an Alt letter with the objectName of the control that must hold focus
        // afterwards.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Alt+S: the story list") << int(Qt::Key_S) << QStringLiteral("storyCombo");
        QTest::newRow("Alt+D: only on demand") << int(Qt::Key_D) << QStringLiteral("hearOption1");
        QTest::newRow("Alt+N: never") << int(Qt::Key_N) << QStringLiteral("hearOption2");
        QTest::newRow("Alt+U: other stories")
            << int(Qt::Key_U) << QStringLiteral("otherStoriesCheck");
    }
    void altKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, focused);
        ReaderFixture f;
        QVERIFY(f.start());
        SettingsWindow* form = openForm(f);
        // Alt shortcuts reach only the active window, so the test activates the shell and waits
        // until it is active before sending keys.
        f.app->shell()->activateWindow();
        QTRY_VERIFY(f.app->shell()->isActiveWindow());
        QTest::keyClick(f.app->shell()->windowHandle(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        // QTRY_VERIFY polls until the condition holds or its timeout passes. The radio button
        // becomes checked only after the animated click ends.
        if (focused.startsWith(QStringLiteral("hearOption")))
            QTRY_VERIFY(form->findChild<QRadioButton*>(focused)->isChecked()); // animated click
        // Alt+C is Cancel: back to the reader, the change dropped as a click on it drops it.
        QTest::keyClick(f.app->shell()->windowHandle(), Qt::Key_C, Qt::AltModifier);
        // This is polled too, because leaving the form through Alt+C happens after the key press
        // has been handled.
        QTRY_VERIFY(!f.app->state().session.settingsOpen);
    }

    // The Hear option alone is a change that File, Open asks about.
    void hearOptionCountsForOpen()
    {
        ReaderFixture f;
        // Names mode 3, together with the copied AMY.QO, gives Amy a settings file of her own, the
        // case in which File, Open is offered.
        setGlobals(f, 3, nullptr);
        QVERIFY(
            QFile::copy(f.path(QStringLiteral("TEACHER.QO")), f.path(QStringLiteral("AMY.QO"))));
        // The handler is registered before start, so the name window shown at start-up chooses
        // Amy.
        whenShown<NameWindow>([](NameWindow* w) { chooseName(w, QStringLiteral("Amy")); });
        QVERIFY(f.start());
        SettingsWindow* form = openForm(f);
        QTest::mouseClick(widgetNamed<QRadioButton>(form, QStringLiteral("hearOption1")),
                          Qt::LeftButton);
        // The answer No means Open must give up and keep the unsaved Hear choice.
        f.messages.answers = {false};
        // onOpen is called directly, so the test needs no menu to reach File, Open.
        form->onOpen();
        QCOMPARE(f.messages.shown.back().title, std::string("Changes not saved"));
        // The option is still checked, so the unsaved choice survived the No answer.
        QVERIFY(widgetNamed<QRadioButton>(form, QStringLiteral("hearOption1"))->isChecked());
    }

    // File, Open of a child who has no settings file: said plainly, a file offered from the
    // settings shown, and the program goes on either way.
    void childWithoutSettingsFile_data()
    {
        QTest::addColumn<bool>("giveFile");
        QTest::newRow("given a file") << true;
        QTest::newRow("not given one") << false;
    }
    void childWithoutSettingsFile()
    {
        QFETCH(bool, giveFile);
        ReaderFixture f;
        setGlobals(f, 3, nullptr);
        QVERIFY(
            QFile::copy(f.path(QStringLiteral("TEACHER.QO")), f.path(QStringLiteral("AMY.QO"))));
        // This is a precondition: Ben must have no settings file for the "No settings file" path
        // to be taken.
        QVERIFY(!QFile::exists(f.path(QStringLiteral("BEN.QO"))));
        whenShown<NameWindow>([](NameWindow* w) { chooseName(w, QStringLiteral("Amy")); });
        QVERIFY(f.start());
        SettingsWindow* form = openForm(f);
        QTest::mouseClick(widgetNamed<QRadioButton>(form, QStringLiteral("hearOption2")),
                          Qt::LeftButton);     // shown, not saved
        // The first answer opens anyway despite the unsaved change. The second answers the offer
        // of a file for Ben.
        f.messages.answers = {true, giveFile}; // open anyway; the file?
        // This second handler chooses Ben in the name window that onOpen shows.
        whenShown<NameWindow>([](NameWindow* w) { chooseName(w, QStringLiteral("Ben")); });
        form->onOpen();
        // An empty endings list shows that the program did not end, whichever answer was given.
        QVERIFY(f.endings.empty());
        QCOMPARE(f.messages.shown.back().title, std::string("No settings file"));
        QVERIFY(f.messages.shown.back().text.find("Ben") != std::string::npos);
        // BEN.QO exists exactly when the offer was accepted.
        QCOMPARE(QFile::exists(f.path(QStringLiteral("BEN.QO"))), giveFile);
        // The heading moves to Ben only when he got a file. Otherwise the form stays on Amy's
        // settings.
        QCOMPARE(widgetNamed<QLabel>(form, QStringLiteral("ownerLabel"))->text(),
                 giveFile ? QStringLiteral("Settings for Ben")
                          : QStringLiteral("Settings for Amy"));
        if (giveFile) {
            auto ben = LoadSettings(f.appDir(), "BEN.QO");
            QVERIFY(ben.ok());
            // The mask 6 keeps the bits worth 2 and 4. Expecting 4 means only the bit worth 4 of
            // those two is set, which is what hearOption2 gave in the form.
            QCOMPARE(ben.value().Options & 6, 4); // the settings that were shown
        }
        // Both ways the form still shows the hearOption2 choice that was made before Open.
        QVERIFY(widgetNamed<QRadioButton>(form, QStringLiteral("hearOption2"))->isChecked());
    }

    // The name list of File, Open can be left with Escape, without choosing.
    void nameListLeftWithEscape()
    {
        ReaderFixture f;
        setGlobals(f, 3, nullptr);
        QVERIFY(
            QFile::copy(f.path(QStringLiteral("TEACHER.QO")), f.path(QStringLiteral("AMY.QO"))));
        whenShown<NameWindow>([](NameWindow* w) { chooseName(w, QStringLiteral("Amy")); });
        QVERIFY(f.start());
        SettingsWindow* form = openForm(f);
        bool left = false;
        // left is captured by reference, so the result of the check made inside the name window
        // can be read after onOpen returns.
        whenShown<NameWindow>([&left](NameWindow* w) {
            QTest::keyClick(widgetNamed<QListWidget>(w, QStringLiteral("nameList")),
                            Qt::Key_Escape);
            // This is checked inside the handler, right after Escape, while the name window object
            // still exists.
            left = !w->isVisible();
        });
        form->onOpen();
        QVERIFY(left);
        QVERIFY(f.endings.empty());
        // Leaving without choosing keeps Amy's settings on the form.
        QCOMPARE(widgetNamed<QLabel>(form, QStringLiteral("ownerLabel"))->text(),
                 QStringLiteral("Settings for Amy"));
    }

    // After Save As the heading holds "Settings for" and the name on two whole lines, above
    // the line that says whose settings apply, all inside the band.
    void headingKeepsTheName()
    {
        ReaderFixture f;
        setGlobals(f, 3, nullptr);
        QVERIFY(
            QFile::copy(f.path(QStringLiteral("TEACHER.QO")), f.path(QStringLiteral("AMY.QO"))));
        whenShown<NameWindow>([](NameWindow* w) { chooseName(w, QStringLiteral("Amy")); });
        QVERIFY(f.start());
        SettingsWindow* form = openForm(f);
        whenShown<NameWindow>([](NameWindow* w) { chooseName(w, QStringLiteral("Ben")); });
        // Save As with Ben chosen sets the heading to a two-line form: "Settings for", a newline,
        // then the name.
        form->onSaveAs();
        QVERIFY(widgetNamed<QLabel>(form, QStringLiteral("ownerLabel"))
                    ->text()
                    .contains(QLatin1Char('\n')));
        const QFontMetrics metrics(widgetNamed<QLabel>(form, QStringLiteral("ownerLabel"))->font());
        // Two lines need at least twice the font's line height; a line height of 16 pixels needs a
        // label at least 32 pixels high.
        QVERIFY(widgetNamed<QLabel>(form, QStringLiteral("ownerLabel"))->height() >=
                2 * metrics.height());
        // QRect::bottom() is top + height − 1, so a y above it means the scope label starts below
        // the owner label without overlapping it.
        QVERIFY(widgetNamed<QLabel>(form, QStringLiteral("scopeLabel"))->y() >
                widgetNamed<QLabel>(form, QStringLiteral("ownerLabel"))->geometry().bottom());
        // The scope label's bottom-left corner inside ownerShape shows that the band also covers
        // the scope line.
        QVERIFY(widgetNamed<RectShape>(form, QStringLiteral("ownerShape"))
                    ->geometry()
                    .contains(widgetNamed<QLabel>(form, QStringLiteral("scopeLabel"))
                                  ->geometry()
                                  .bottomLeft()));
    }

    // Controls are never lower than their text needs, whatever the window's size.
    void controlsFitTheirText()
    {
        ReaderFixture f;
        QVERIFY(f.start());
        SettingsWindow* form = openForm(f);
        // Each control's height is compared with its sizeHint. The failure message names the
        // control that is too low.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 widgetNamed<QComboBox>(form, QStringLiteral("storyCombo")),
                 widgetNamed<QCheckBox>(form, QStringLiteral("otherStoriesCheck")),
                 widgetNamed<QRadioButton>(form, QStringLiteral("hearOption0")),
                 widgetNamed<QRadioButton>(form, QStringLiteral("hearOption1")),
                 widgetNamed<QRadioButton>(form, QStringLiteral("hearOption2")),
                 widgetNamed<QPushButton>(form, QStringLiteral("okButton")),
                 widgetNamed<QPushButton>(form, QStringLiteral("cancelButton"))})
            QVERIFY2(w->height() >= w->sizeHint().height(), qPrintable(w->objectName()));
        // The combo must also be at least one line of its own font high.
        QVERIFY(widgetNamed<QComboBox>(form, QStringLiteral("storyCombo"))->height() >=
                QFontMetrics(widgetNamed<QComboBox>(form, QStringLiteral("storyCombo"))->font())
                    .height());
    }
};

// QTEST_MAIN creates the application object and runs every private slot of TestSettingsForm as a
// test.
QTEST_MAIN(TestSettingsForm)
#include "tst_settingsform.moc"
