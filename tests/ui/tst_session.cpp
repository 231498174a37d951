// Who is reading: the name window at start-up, the teacher password, each child's own
// settings, and the log entry under the chosen name.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "ui/common/ShellWindow.h"
#include "ui/session/NameWindow.h"
#include "ui/session/PasswordWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace tandle;

namespace {

// Needs exactly one list row whose text equals the name; it makes that row current and selected,
// checks that OK is now shown, and clicks OK. A failed check returns only from this helper, so the
// calling test goes on and is still reported as failed.
void choose(NameWindow* window, const QString& name)
{
    const auto found = widgetNamed<QListWidget>(window, QStringLiteral("nameList"))
                           ->findItems(name, Qt::MatchExactly);
    // A missing or duplicated name fails here, before anything is clicked.
    QCOMPARE(found.size(), 1);
    widgetNamed<QListWidget>(window, QStringLiteral("nameList"))->setCurrentItem(found.front());
    // Making the row current is not enough on its own: the OK button is checked right after the
    // row is selected.
    found.front()->setSelected(true);
    QVERIFY(widgetNamed<QPushButton>(window, QStringLiteral("okButton"))->isVisible());
    widgetNamed<QPushButton>(window, QStringLiteral("okButton"))->click();
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    // The handler runs while the name window is shown, so the list, the hint and the OK button are
    // read there and only compared once start has returned.
    void aChildChoosesAName()
    {
        ReaderFixture f;
        setGlobals(f, 1, nullptr);
        QStringList listed;
        bool exitHint = false;
        // Starts true so that the check below also fails if the handler never runs.
        bool okBeforeChoosing = true;
        whenShown<NameWindow>([&](NameWindow* w) {
            for (int i = 0; i < widgetNamed<QListWidget>(w, QStringLiteral("nameList"))->count();
                 ++i)
                listed << widgetNamed<QListWidget>(w, QStringLiteral("nameList"))->item(i)->text();
            exitHint = widgetNamed<QLabel>(w, QStringLiteral("exitHint"))->isVisible();
            widgetNamed<QListWidget>(w, QStringLiteral("nameList"))
                ->setFocus(); // focus alone selects nothing
            okBeforeChoosing = widgetNamed<QPushButton>(w, QStringLiteral("okButton"))->isVisible();
            // Return with no row chosen must leave the window open.
            QTest::keyClick(widgetNamed<QListWidget>(w, QStringLiteral("nameList")),
                            Qt::Key_Return); // nothing chosen yet: stays
            QVERIFY(w->isVisible());
            choose(w, QStringLiteral("Ben"));
        });
        QVERIFY(f.start());
        // The names come in this order, with Teacher last.
        QCOMPARE(listed,
                 QStringList({QStringLiteral("Amy"), QStringLiteral("Ben"), QStringLiteral("Chloe"),
                              QStringLiteral("Dev"), QStringLiteral("Teacher")}));
        QVERIFY(exitHint);
        QVERIFY(!okBeforeChoosing);
        QCOMPARE(f.app->state().session.userName, std::string("Ben"));
        f.app->shell()->close();
        // The log is read after the shell has closed, and the entry ends in CR LF.
        QVERIFY(f.readFile(QStringLiteral("LOG.QO")).contains("Log for Ben\r\n"));
    }

    // "Teacher" asks the password: a wrong one says so and the list stays; the right one,
    // typed in small letters, gets in.
    void theTeacherGivesThePassword()
    {
        ReaderFixture f;
        setGlobals(f, 1, "CAT7");
        int asked = 0;
        // One handler serves both password windows, and asked tells them apart. "dog!" shows as
        // "DOG", in capitals and without the '!', and is refused. "cat7" shows as "CAT7", which
        // matches the password set above.
        std::function<void(PasswordWindow*)> answer = [&](PasswordWindow* p) {
            ++asked;
            QTest::keyClicks(widgetNamed<QLineEdit>(p, QStringLiteral("passwordEdit")),
                             asked == 1 ? QStringLiteral("dog!") : QStringLiteral("cat7"));
            QCOMPARE(widgetNamed<QLineEdit>(p, QStringLiteral("passwordEdit"))->text(),
                     asked == 1 ? QStringLiteral("DOG") : QStringLiteral("CAT7"));
            QTest::keyClick(widgetNamed<QLineEdit>(p, QStringLiteral("passwordEdit")),
                            Qt::Key_Return);
        };
        whenShown<NameWindow>([&](NameWindow* w) {
            // A handler is set before each choice of Teacher, one for each password window the
            // test expects.
            whenShown<PasswordWindow>(answer);
            choose(w, QStringLiteral("Teacher"));
            QVERIFY(w->isVisible()); // wrong: still choosing
            whenShown<PasswordWindow>(answer);
            choose(w, QStringLiteral("Teacher"));
        });
        QVERIFY(f.start());
        QCOMPARE(asked, 2);
        // Only the refusal of the first password brings up a message.
        QCOMPARE(f.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.messages.shown[0].title, std::string("Password"));
        QCOMPARE(f.messages.shown[0].text, std::string("Wrong password"));
        QCOMPARE(f.app->state().session.userName, std::string("Teacher"));
    }

    // With each child's own settings, a child without a settings file cannot start.
    void ownSettingsFile()
    {
        ReaderFixture f;
        setGlobals(f, 3, nullptr);
        // Amy's file starts as a copy of the teacher's and is then saved with HearNever. Finding
        // that option after start therefore shows that Amy's own file was loaded.
        QVERIFY(
            QFile::copy(f.path(QStringLiteral("TEACHER.QO")), f.path(QStringLiteral("AMY.QO"))));
        auto amy = LoadSettings(f.appDir(), "AMY.QO");
        QVERIFY(amy.ok());
        amy.value().Options = ExerciseOption::HearNever;
        QVERIFY(SaveSettings(f.appDir(), "AMY.QO", amy.value(), FailureReport::Quiet, f.messages));
        whenShown<NameWindow>([](NameWindow* w) { choose(w, QStringLiteral("Amy")); });
        QVERIFY(f.start());
        QCOMPARE(f.app->state().settings.Options, ExerciseOptions(ExerciseOption::HearNever));

        // A second fixture with the same setting but no CHLOE.QO. Start must fail, and the last
        // message must name the missing file.
        ReaderFixture g;
        setGlobals(g, 3, nullptr);
        whenShown<NameWindow>([](NameWindow* w) { choose(w, QStringLiteral("Chloe")); });
        QVERIFY(!g.start());
        QVERIFY2(g.lastMessage().find("CHLOE.QO") != std::string::npos, g.lastMessage().c_str());
        QVERIFY(g.lastMessage().starts_with("Fatal error.\r\n\r\nThe settings file is missing"));
    }

    // With each child's own settings, a name whose file would be one of the program's own
    // (an older list's "Glob Set") is refused with the reason, and the child picks another.
    void aNameThatIsAProgramFileIsRefused()
    {
        ReaderFixture f;
        setGlobals(f, 3, nullptr);
        // USERS.QO is overwritten so the list holds only these two names.
        QFile users(f.path(QStringLiteral("USERS.QO")));
        QVERIFY(users.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const std::string names = encodeUserNames({"Glob Set", "Amy"});
        users.write(names.data(), qint64(names.size()));
        users.close();
        QVERIFY(
            QFile::copy(f.path(QStringLiteral("TEACHER.QO")), f.path(QStringLiteral("AMY.QO"))));
        whenShown<NameWindow>([](NameWindow* w) {
            choose(w, QStringLiteral("Glob Set"));
            QVERIFY(w->isVisible()); // refused: still choosing
            choose(w, QStringLiteral("Amy"));
        });
        QVERIFY(f.start());
        // The single message is the refusal of "Glob Set". Amy's file exists, so her choice starts
        // with nothing more shown.
        QCOMPARE(f.messages.shown.size(), std::size_t(1));
        QVERIFY2(f.messages.shown[0].text.find("GLOBSET.QO, which is one of the program's own "
                                               "files") != std::string::npos,
                 f.messages.shown[0].text.c_str());
        QCOMPARE(f.app->state().session.userName, std::string("Amy"));
    }

    void exitKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("F3") << int(Qt::Key_F3);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void exitKeys()
    {
        QFETCH(int, key);
        ReaderFixture f;
        setGlobals(f, 1, nullptr);
        // The result of start is not checked here; only the recorded endings are.
        f.endThrows = false;
        whenShown<NameWindow>([key](NameWindow* w) {
            QTest::keyClick(widgetNamed<QListWidget>(w, QStringLiteral("nameList")), Qt::Key(key));
        });
        f.start();
        // -1 stands for no recorded ending, so an empty list fails the comparison rather than
        // being read. The first ending must be 0.
        QCOMPARE(f.endings.empty() ? -1 : f.endings.front(), 0);
    }
};

// Runs each private slot as a test, and each _data slot supplies the rows for the slot of the same
// name without the suffix.
QTEST_MAIN(TestSession)
#include "tst_session.moc"
