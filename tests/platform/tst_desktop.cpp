#include "platform/QtClipboard.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace tandle;

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    // The missing-data dialog's order: its text while open, then "OK", then nothing.
    void clipboard()
    {
        QClipboard* system = QGuiApplication::clipboard();
        QtClipboard clipboard;
        clipboard.setText("ZR_VK_DINNU");
        QCOMPARE(system->text(), QStringLiteral("ZR_VK_DINNU"));
        clipboard.setText("OK \x80");
        QCOMPARE(system->text(), QStringLiteral(u"OK \u20AC"));
        clipboard.clear();
        QVERIFY(system->text().isEmpty());
        clipboard.clear(); // clearing an empty clipboard is harmless
        QVERIFY(system->text().isEmpty());
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
