// The settings window's files: Save As for a child and for "Teacher", Save in each names mode,
// and a start-up story that the list does not offer.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/common/ByteText.h"
#include "core/session/GlobalSettings.h"
#include "core/settings/ExerciseSettings.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/session/NameWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace tandle;

namespace {

// The sample users file lists Amy, Ben, Chloe, Dev and Teacher, in that order.
void pickName(NameWindow* window, int row)
{
    widgetNamed<QListWidget>(window, QStringLiteral("nameList"))->setCurrentRow(row);
    widgetNamed<QPushButton>(window, QStringLiteral("okButton"))->click();
}

// Starts the program in the names mode, as Amy when names are asked, and opens the settings.
SettingsWindow* openSettings(ReaderFixture& f, int namesMode)
{
    setGlobals(f, namesMode, nullptr);
    if (namesMode == 3)
        QFile::copy(f.path(QStringLiteral("TEACHER.QO")), f.path(QStringLiteral("AMY.QO")));
    if (namesMode & 1)
        whenShown<NameWindow>([](NameWindow* w) { pickName(w, 0); });
    if (!f.start())
        return nullptr;
    // No password set: straight in.
    if (!triggerEnabled(widgetNamed<QAction>(f.app->reader(), QStringLiteral("settingsAction"))))
        return nullptr;
    return f.app->shell()->findChild<SettingsWindow*>();
}

ExerciseSettings settingsIn(const ReaderFixture& f, const char* file)
{
    auto loaded = LoadSettings(f.appDir(), file);
    return loaded.ok() ? loaded.value() : ExerciseSettings{};
}

} // namespace

class TestSettingsWindowSave : public QObject
{
    Q_OBJECT

private slots:
    // Save writes the file of the settings being edited: TEACHER.QO whoever reads, unless
    // each child has settings of their own.
    void saveByNamesMode_data()
    {
        QTest::addColumn<int>("namesMode");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("owner");
        // clang-format off
        QTest::newRow("names asked, one file")  << 1 << "Amy"     << "TEACHER.QO" << "Settings for Teacher";
        QTest::newRow("names not asked")        << 2 << "Unknown" << "TEACHER.QO" << "Settings for Teacher";
        QTest::newRow("each child's own")       << 3 << "Amy"     << "AMY.QO"     << "Settings for Amy";
        // Another program may leave more bits set: asked, and the settings for everyone.
        QTest::newRow("names asked, bit 2 too") << 5 << "Amy"     << "TEACHER.QO" << "Settings for Teacher";
        // clang-format on
    }
    void saveByNamesMode()
    {
        QFETCH(int, namesMode);
        QFETCH(QString, user);
        QFETCH(QString, written);
        QFETCH(QString, owner);
        ReaderFixture f;
        SettingsWindow* window = openSettings(f, namesMode);
        QVERIFY(window);
        QCOMPARE(QString::fromStdString(f.app->state().session.userName), user);
        QCOMPARE(widgetNamed<QLabel>(window, QStringLiteral("ownerLabel"))->text(), owner);
        QCOMPARE(widgetNamed<QAction>(window, QStringLiteral("openAction"))->isEnabled(),
                 namesMode == 3);
        QCOMPARE(widgetNamed<QAction>(window, QStringLiteral("saveAsAction"))->isEnabled(),
                 namesMode == 3);
        const QByteArray teacherBefore = f.readFile(QStringLiteral("TEACHER.QO"));

        widgetNamed<QComboBox>(window, QStringLiteral("storyCombo"))
            ->setCurrentIndex(15); // 48 The Little Mouse
        widgetNamed<QRadioButton>(window, QStringLiteral("hearOption1"))->click(); // Only on demand
        QVERIFY(widgetNamed<QAction>(window, QStringLiteral("saveAction"))->isEnabled());
        widgetNamed<QAction>(window, QStringLiteral("saveAction"))->trigger();

        const ExerciseSettings saved = settingsIn(f, written.toLatin1().constData());
        QCOMPARE(saved.StartStory, std::string("48mouse "));
        QCOMPARE(saved.Options, ExerciseOptions(ExerciseOption::HearOnDemand));
        if (written != QStringLiteral("TEACHER.QO"))
            QCOMPARE(f.readFile(QStringLiteral("TEACHER.QO")), teacherBefore);
        if (namesMode != 3) { // no file of the reader's own appears
            QVERIFY(!QFile::exists(f.path(QStringLiteral("AMY.QO"))));
            QVERIFY(!QFile::exists(f.path(QStringLiteral("UNKNOWN.QO"))));
        }
        QVERIFY(window->isVisible()); // Save keeps the window open
        QVERIFY(f.messages.shown.empty());
    }

    // Save As with each child's own settings: the name picked decides the file; "Teacher"
    // writes the settings for everyone. The program then goes on with Amy's own.
    void saveAs_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::newRow("another child") << 1 << "Ben"
                                       << "BEN.QO";
        QTest::newRow("Teacher") << 4 << "Teacher"
                                 << "TEACHER.QO";
    }
    void saveAs()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, written);
        ReaderFixture f;
        SettingsWindow* window = openSettings(f, 3);
        QVERIFY(window);
        const QByteArray amyBefore = f.readFile(QStringLiteral("AMY.QO"));
        widgetNamed<QComboBox>(window, QStringLiteral("storyCombo"))
            ->setCurrentIndex(7); // 40 Kate and the Cat
        widgetNamed<QRadioButton>(window, QStringLiteral("hearOption2"))->click(); // Never
        widgetNamed<QCheckBox>(window, QStringLiteral("otherStoriesCheck"))
            ->click(); // no other stories

        QString prompt;
        whenShown<NameWindow>([&](NameWindow* w) {
            prompt = widgetNamed<QLabel>(w, QStringLiteral("promptLabel"))->text();
            pickName(w, row);
        });
        QVERIFY(widgetNamed<QAction>(window, QStringLiteral("saveAsAction"))->isEnabled());
        widgetNamed<QAction>(window, QStringLiteral("saveAsAction"))->trigger();

        QCOMPARE(prompt, QStringLiteral("Save as settings for..."));
        const ExerciseSettings saved = settingsIn(f, written.toLatin1().constData());
        QCOMPARE(saved.StartStory, std::string("40kate  "));
        QCOMPARE(saved.Options, ExerciseOption::NoOtherStories | ExerciseOption::HearNever);
        QCOMPARE(widgetNamed<QLabel>(window, QStringLiteral("ownerLabel"))->text(),
                 QStringLiteral("Settings for \n") + name);
        QCOMPARE(f.readFile(QStringLiteral("AMY.QO")), amyBefore);
        QCOMPARE(f.app->state().session.userName, std::string("Amy"));

        // Saved, so Open asks nothing about unsaved changes.
        whenShown<NameWindow>([](NameWindow* w) { pickName(w, 0); });
        window->onOpen();
        QVERIFY(f.messages.shown.empty());
        QCOMPARE(widgetNamed<QLabel>(window, QStringLiteral("ownerLabel"))->text(),
                 QStringLiteral("Settings for Amy"));

        window->onCancelClicked();
        QCOMPARE(f.app->state().story.StoryCode, std::string("33duck"));
        QCOMPARE(f.app->state().settings.Options, ExerciseOptions());
    }

    // A start-up story the list does not offer shows the first book; saving then stores it.
    void startStoryNotListed_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("another level") << "49kite";
        QTest::newRow("not in the catalogue") << "33abc";
        QTest::newRow("empty") << "";
    }
    void startStoryNotListed()
    {
        QFETCH(QString, start);
        ReaderFixture f;
        QVERIFY(f.start());
        // Changed on disk after the reader started: the window reads the file afresh.
        ExerciseSettings teacher = settingsIn(f, "TEACHER.QO");
        teacher.StartStory = padRight(start.toStdString(), SettingsLayout::StartStorySize);
        teacher.Options = ExerciseOption::HearOnDemand;
        QVERIFY(SaveSettings(f.appDir(), "TEACHER.QO", teacher, FailureReport::Quiet, f.messages));

        QVERIFY(triggerEnabled(
            widgetNamed<QAction>(f.app->reader(), QStringLiteral("settingsAction"))));
        SettingsWindow* window = f.app->shell()->findChild<SettingsWindow*>();
        QVERIFY(window);
        QCOMPARE(widgetNamed<QComboBox>(window, QStringLiteral("storyCombo"))->count(), 16);
        QCOMPARE(widgetNamed<QComboBox>(window, QStringLiteral("storyCombo"))->currentIndex(), 0);
        QCOMPARE(widgetNamed<QComboBox>(window, QStringLiteral("storyCombo"))->currentText(),
                 QStringLiteral("33 Duck and the Milk"));
        QVERIFY(widgetNamed<QRadioButton>(window, QStringLiteral("hearOption1"))->isChecked());

        widgetNamed<QAction>(window, QStringLiteral("saveAction"))->trigger();
        const ExerciseSettings saved = settingsIn(f, "TEACHER.QO");
        QCOMPARE(saved.StartStory, std::string("33duck  "));
        QCOMPARE(saved.Options, ExerciseOptions(ExerciseOption::HearOnDemand));
    }
};

QTEST_MAIN(TestSettingsWindowSave)
#include "tst_settingswindow_save.moc"
