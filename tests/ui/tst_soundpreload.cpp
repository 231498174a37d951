// The sound players are made ready once the first page has been painted, never before it and
// only once a run, so the first word said does not wait for the sound module.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <QAction>

using namespace tandle;

class TestSoundPreload : public QObject
{
    Q_OBJECT

private slots:
    void readiedAfterTheFirstPage()
    {
        ReaderFixture f;
        QVERIFY(f.start());
        // The first page is laid out but not yet painted: nothing is loaded in its way.
        QCOMPARE(f.words.prepared, 0);
        QCOMPARE(f.click.prepared, 0);
        QTRY_COMPARE(f.words.prepared, 1);
        QCOMPARE(f.click.prepared, 1);
        QVERIFY(f.words.played.empty()); // readied, not played

        // The reader opened again after the settings: still once a run.
        QVERIFY(triggerEnabled(
            widgetNamed<QAction>(f.app->reader(), QStringLiteral("settingsAction"))));
        SettingsWindow* settings = f.app->shell()->findChild<SettingsWindow*>();
        QVERIFY(settings);
        settings->onCancelClicked();
        QVERIFY(f.app->reader());
        QCoreApplication::processEvents();
        QCOMPARE(f.words.prepared, 1);
        QCOMPARE(f.click.prepared, 1);
    }
};

QTEST_MAIN(TestSoundPreload)
#include "tst_soundpreload.moc"
