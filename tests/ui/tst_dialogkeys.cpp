// The small windows from the keyboard: Enter on a focused picture button does what a click
// does, Escape cancels wherever the keyboard is, and Details puts the keyboard where the new
// folder is typed.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/session/Password.h"
#include "ui/session/PasswordWindow.h"
#include "ui/storydata/MissingDataDialog.h"
#include "ui/storydata/StoryChooser.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

using namespace tandle;

// Each slot builds its own ReaderFixture and shows one dialog, then waits until that dialog is the
// active window. It puts the focus on a chosen child, sends a single key to the dialog's window,
// and checks that the dialog closed with the expected answer.
class TestDialogKeys : public QObject
{
    Q_OBJECT

private slots:
    // The focus column names a child by a short word that the test maps to an object name. The key
    // column carries a Qt::Key as an int. The picked column says whether pickedFile() must hold a
    // value after the key.
    void storyChooser_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("picked");
        QTest::newRow("Enter on the list") << QStringLiteral("list") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on the tick") << QStringLiteral("ok") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on the cross")
            << QStringLiteral("cancel") << int(Qt::Key_Return) << false;
        QTest::newRow("Escape on the list")
            << QStringLiteral("list") << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape on the tick") << QStringLiteral("ok") << int(Qt::Key_Escape) << false;
    }
    void storyChooser()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, picked);
        ReaderFixture f;
        QVERIFY(f.start());
        StoryChooserRequest request;
        // The chooser lists the stories found in the DATA folder under the fixture's application
        // directory.
        request.folder = f.appDir() + "/DATA";
        StoryChooser chooser(*f.app, request);
        chooser.show();
        chooser.activateWindow();
        // Activation can arrive later than show(), so the check is retried until it holds; a key
        // sent earlier could reach another window.
        QTRY_VERIFY(chooser.isActiveWindow());
        // A current row is set first, so accepting has a story to pick; the cross and Escape must
        // still leave pickedFile() empty.
        widgetNamed<QListWidget>(&chooser, QStringLiteral("storyList"))->setCurrentRow(2);
        // "list" maps to storyList, "ok" to okButton and any other word to cancelButton; the cast
        // gives both branches of the conditional the common type QWidget*.
        QWidget* target = focus == QStringLiteral("list")
                              ? static_cast<QWidget*>(
                                    widgetNamed<QListWidget>(&chooser, QStringLiteral("storyList")))
                          : focus == QStringLiteral("ok")
                              ? widgetNamed<QPushButton>(&chooser, QStringLiteral("okButton"))
                              : widgetNamed<QPushButton>(&chooser, QStringLiteral("cancelButton"));
        target->setFocus();
        // The key goes to the window handle rather than to the widget, so Qt routes it to the
        // focus widget the way a real key press would be routed.
        QTest::keyClick(chooser.windowHandle(), Qt::Key(key));
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.pickedFile().has_value(), picked);
    }

    void passwordEscapeCancels_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("in the field") << QStringLiteral("edit");
        QTest::newRow("on the tick") << QStringLiteral("ok");
        QTest::newRow("on the cross") << QStringLiteral("cancel");
    }
    void passwordEscapeCancels()
    {
        QFETCH(QString, focus);
        ReaderFixture f;
        QVERIFY(f.start());
        // The same pattern as the chooser: wherever the focus is, Escape must close the window
        // with the Cancelled answer.
        PasswordWindow window(*f.app);
        window.show();
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
        QWidget* target = focus == QStringLiteral("edit")
                              ? static_cast<QWidget*>(
                                    widgetNamed<QLineEdit>(&window, QStringLiteral("passwordEdit")))
                          : focus == QStringLiteral("ok")
                              ? widgetNamed<QPushButton>(&window, QStringLiteral("okButton"))
                              : widgetNamed<QPushButton>(&window, QStringLiteral("cancelButton"));
        target->setFocus();
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.answer(), PasswordAnswer::Cancelled);
    }

    void detailsMovesTheKeyboardToTheFolder()
    {
        ReaderFixture f;
        QVERIFY(f.start());
        MissingDataRequest request;
        // The missing file is given as a backslash-separated path relative to the data directory.
        request.missingFile = "BMPS\\33DUCK\\A.BMP";
        request.dataDir = f.appDir();
        MissingDataDialog dialog(*f.app, request);
        dialog.show();
        dialog.activateWindow();
        QTRY_VERIFY(dialog.isActiveWindow());
        widgetNamed<QPushButton>(&dialog, QStringLiteral("detailsButton"))->setFocus();
        // Space presses the focused push button, which is how Details is pressed from the
        // keyboard.
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Space);
        QVERIFY(widgetNamed<QLineEdit>(&dialog, QStringLiteral("folderEdit"))->isVisible());
        // Pressing Details must both reveal the folder field and move the application's focus into
        // it, so typing can start at once.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(widgetNamed<QLineEdit>(
                                                  &dialog, QStringLiteral("folderEdit"))));
        // Escape from inside the line edit still closes the whole dialog, and its answer is
        // Closed.
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.answer().choice, MissingDataChoice::Closed);
    }
};

QTEST_MAIN(TestDialogKeys)
#include "tst_dialogkeys.moc"
