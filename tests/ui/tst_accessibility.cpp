// What a screen reader finds in each window: every control shown that can be acted on has a
// name and a role, hidden slots are not there, the Choices rows are buttons named by their
// whole words, and the pictures of the page are named from its text.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/settings/ExerciseSettings.h"
#include "ui/app/HelpWindow.h"
#include "ui/app/SplashWindow.h"
#include "ui/app/WarningWindow.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/PageWordButton.h"
#include "ui/pages/PictureBox.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/rhyme/ChoicesWindow.h"
#include "ui/rhyme/RhymeExercise.h"
#include "ui/session/NameWindow.h"
#include "ui/session/PasswordWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/storydata/MissingDataDialog.h"
#include "ui/storydata/StoryChooser.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <memory>

using namespace tandle;

namespace {

bool actionable(QAccessibleInterface* iface)
{
    // These roles count as controls a user can act on whatever actions they report. Any other role
    // counts only if it offers at least one accessible action.
    switch (iface->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
        return true;
    default:
        break;
    }
    const QAccessibleActionInterface* actions = iface->actionInterface();
    return actions && !actions->actionNames().isEmpty();
}

// Walks the tree under iface; each problem found is one line.
void walk(QAccessibleInterface* iface, QStringList& problems, QSet<QObject*>& seen)
{
    if (!iface || !iface->isValid())
        return;
    // The hidden and zero-size checks below apply only to children of the program's own tandle::
    // classes, so the inner parts of Qt's composite widgets are not judged.
    const bool ours = iface->object() &&
                      QByteArray(iface->object()->metaObject()->className()).startsWith("tandle::");
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || !child->isValid())
            continue;
        QObject* object = child->object();
        // Each object is judged once, even when the tree reaches it twice.
        if (object && seen.contains(object))
            continue;
        seen.insert(object);
        const auto* widget = qobject_cast<QWidget*>(object);
        const QString what = object ? QString::fromLatin1(object->metaObject()->className()) +
                                          QLatin1Char(' ') + object->objectName()
                                    : QStringLiteral("?");
        // A child that is not visible while its window is shown should not reach a screen reader.
        // When the window itself is hidden, all its children are invisible, so they are let pass.
        if (ours && widget && !widget->isVisible() && !widget->window()->isHidden())
            problems << QStringLiteral("hidden but exposed: ") + what;
        if (ours && widget && widget->isVisible() && widget->size().isEmpty())
            problems << QStringLiteral("no size but exposed: ") + what;
        // Name and role are demanded only of visible controls that can be acted on. Labels and
        // containers may stay unnamed.
        if (widget && widget->isVisible() && actionable(child)) {
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                problems << QStringLiteral("no name: ") + what;
            // NoRole and Client say nothing about what the control is.
            if (child->role() == QAccessible::NoRole || child->role() == QAccessible::Client)
                problems << QStringLiteral("no role: ") + what;
        }
        // The walk goes on into every child, hidden ones too, so problems deeper down are still
        // found.
        walk(child, problems, seen);
    }
}

// An empty list means the window passes. A window with no accessible interface gives a single
// problem.
QStringList problemsOf(QWidget* window)
{
    QStringList problems;
    QSet<QObject*> seen;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
    if (!top)
        return {QStringLiteral("no interface")};
    walk(top, problems, seen);
    return problems;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyWindow_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"reader", "choices", "settings", "name", "password", "chooser",
                                 "missing data", "missing data, details", "warning", "help",
                                 "help, search", "about"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyWindow()
    {
        QFETCH(QString, window);
        ReaderFixture f;
        // Hear on demand is saved before start, so the reader shows its Hear button and the button
        // is checked too.
        auto loaded = LoadSettings(f.appDir(), "TEACHER.QO");
        QVERIFY(loaded.ok());
        loaded.value().Options = ExerciseOption::HearOnDemand; // Hear shows
        QVERIFY(SaveSettings(f.appDir(), "TEACHER.QO", loaded.value(), FailureReport::Quiet, f.messages));
        QVERIFY(f.start());
        // The title page is checked before any page is turned, since later rows see only the
        // second page.
        if (window == QStringLiteral("reader")) {
            // The title page, once the next page is made ready: the line slots it leaves empty
            // are shown then, with no size.
            QTRY_VERIFY(f.app->reader()->nextPageReady());
            const QStringList problems = problemsOf(f.app->reader());
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        }
        // Every row then stands on the second page, which must hold a question so that the Choices
        // window exists.
        f.app->reader()->onNextClicked(); // a page with a question
        QVERIFY(f.app->state().page.question.hasQuestion());

        // Windows made just for this row are owned here and deleted when the row ends. The
        // program's own windows are only pointed at.
        std::unique_ptr<QWidget> own;
        QWidget* target = nullptr;
        if (window == QStringLiteral("reader")) {
            target = f.app->reader();
        } else if (window == QStringLiteral("choices")) {
            target = f.app->rhyme()->choices();
        } else if (window == QStringLiteral("settings")) {
            QVERIFY(triggerEnabled(
                widgetNamed<QAction>(f.app->reader(), QStringLiteral("settingsAction"))));
            target = f.app->shell()->findChild<SettingsWindow*>();
        } else if (window == QStringLiteral("name")) {
            auto* w = new NameWindow(*f.app, NameWindow::Purpose::OpenSettings);
            own.reset(w);
            // A name chosen: the tick shows.
            widgetNamed<QListWidget>(w, QStringLiteral("nameList"))->setCurrentRow(0);
            target = w;
        } else if (window == QStringLiteral("password")) {
            own = std::make_unique<PasswordWindow>(*f.app);
            target = own.get();
        } else if (window == QStringLiteral("chooser")) {
            StoryChooserRequest request;
            request.folder = f.appDir() + "/DATA";
            own = std::make_unique<StoryChooser>(*f.app, request);
            target = own.get();
        } else if (window.startsWith(QStringLiteral("missing data"))) {
            MissingDataRequest request;
            // The request names a picture file as the program would report it, with backslashes.
            request.missingFile = "BMPS\\33DUCK\\A.BMP";
            request.dataDir = f.appDir();
            auto* w = new MissingDataDialog(*f.app, request);
            own.reset(w);
            if (window.endsWith(QStringLiteral("details")))
                widgetNamed<QPushButton>(w, QStringLiteral("detailsButton"))->click();
            target = w;
        } else if (window.startsWith(QStringLiteral("help"))) {
            // Help pages come from the sample installation itself, not from the temporary copy.
            auto* w = new HelpWindow(ReaderFixture::sampleInstallation() + QStringLiteral("/help"));
            own.reset(w);
            if (window.endsWith(QStringLiteral("search"))) {
                // The search view is filled with a word, so its results list is also walked.
                w->showSearch();
                QTest::keyClicks(widgetNamed<QLineEdit>(w, QStringLiteral("helpSearchField")),
                                 QStringLiteral("password"));
            } else {
                w->showContents();
            }
            target = w;
        } else if (window == QStringLiteral("about")) {
            auto* w = new SplashWindow(*f.app, f.app->shell()); // start-up is done: the About box
            own.reset(w);
            // Placing the splash sets its position on screen, so it is checked where it would
            // appear.
            w->placeOnScreen();
            target = w;
        } else {
            own = std::make_unique<WarningWindow>(*f.app, WarningKind::Font);
            target = own.get();
        }
        QVERIFY(target);
        // Only the windows made here need showing. The program shows its own.
        if (own)
            own->show();
        QTRY_VERIFY(target->isVisible()); // the Choices window shows once the page is drawn
        // A window of its own is one to a screen reader, named by its title.
        if (target->isWindow()) {
            QAccessibleInterface* top = QAccessible::queryAccessibleInterface(target);
            // A top-level window must be a Window or Dialog with a non-empty name.
            QVERIFY(top->role() == QAccessible::Window || top->role() == QAccessible::Dialog);
            QVERIFY(!top->text(QAccessible::Name).isEmpty());
        }
        const QStringList problems = problemsOf(target);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // A row is one button named by its whole word, with its start and end as description.
    void choiceRowsAreWords()
    {
        ReaderFixture f;
        QVERIFY(f.start());
        f.app->reader()->onNextClicked();
        const RhymeQuestion& q = f.app->state().page.question;
        QVERIFY(q.hasQuestion());
        ChoicesWindow* choices = f.app->rhyme()->choices();
        QTRY_VERIFY(choices->isVisible()); // once the page is drawn
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(choices);
        QVERIFY(top);
        // The count of rows reached through accessibility must equal the count of choices.
        QCOMPARE(top->childCount(), q.choiceCount()); // the hidden row is not there
        for (int i = 0; i < q.choiceCount(); ++i) {
            QAccessibleInterface* row = top->child(i);
            QVERIFY(row);
            QCOMPARE(row->role(), QAccessible::Button);
            // A row's name is its start joined to the common end. A start of "qu" with the end
            // "ack" gives "quack", and the description must hold the start alone.
            const std::string start = q.ChoiceStarts[std::size_t(i)];
            QCOMPARE(row->text(QAccessible::Name),
                     QString::fromLatin1((start + q.ChoiceEnd).c_str()));
            QVERIFY(
                row->text(QAccessible::Description).contains(QString::fromLatin1(start.c_str())));
        }
        // Pressing a row through the screen reader judges it like a click.
        QAccessibleInterface* right = top->child(q.RightChoice);
        QVERIFY(right->actionInterface());
        // The press goes through the accessible action, not a mouse click. A right answer hides
        // Choices and shows the Next button, as a click would.
        right->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!choices->isVisible()); // a pressed button's click comes after its picture
        QVERIFY(
            widgetNamed<QToolButton>(f.app->reader(), QStringLiteral("nextButton"))->isVisible());
    }

    // The page's pictures are graphics named from its text; its words are each reachable.
    void pictureAndWordNames()
    {
        ReaderFixture f;
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        reader->onNextClicked();
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(
            widgetNamed<PictureBox>(reader, QStringLiteral("picture1")));
        QVERIFY(picture);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        // The picture's name must contain the trimmed text that LineText(2, 1) returns for the
        // page being shown.
        const std::string firstLine = f.app->state().story.LineText(2, 1);
        QVERIFY2(picture->text(QAccessible::Name)
                     .contains(QString::fromLatin1(firstLine.c_str()).trimmed()),
                 qPrintable(picture->text(QAccessible::Name)));
        QAccessibleInterface* word = QAccessible::queryAccessibleInterface(
            widgetNamed<PageWordButton>(reader, QStringLiteral("pageWordButton")));
        QVERIFY(word);
        QCOMPARE(word->role(), QAccessible::Button);
        QCOMPARE(word->text(QAccessible::Name),
                 QString::fromLatin1(f.app->state().page.words[0].text.c_str()));
    }
};

// A full QApplication, since these tests show real widgets.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
