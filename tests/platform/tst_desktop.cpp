#include "platform/QtClipboard.h"
#include "platform/QtHelpViewer.h"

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

    // The page is handed on as a file address that names exactly that file, whatever
    // characters the program folder holds.
    void helpOpensThePage_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << QStringLiteral("tandle");
        QTest::newRow("blank") << QStringLiteral("Story Books");
        QTest::newRow("hash") << QStringLiteral("disc#2");
        QTest::newRow("question mark") << QStringLiteral("why?");
        QTest::newRow("percent") << QStringLiteral("100%25");
        QTest::newRow("accented") << QStringLiteral(u"\u00E9cole");
    }
    void helpOpensThePage()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString program = dir.filePath(folder);
        QVERIFY(QDir().mkpath(program + QStringLiteral("/help")));
        const QString page = program + QStringLiteral("/help/index.html");
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QList<QUrl> opened;
        QtHelpViewer help(program, [&](const QUrl& url) {
            opened << url;
            return true;
        });
        QVERIFY(help.showContents());
        QVERIFY(help.showSearch());
        help.quit();
        QCOMPARE(opened.size(), 2);
        for (const QUrl& url : opened) {
            QVERIFY(url.isLocalFile());
            QCOMPARE(url.toLocalFile(), QFileInfo(page).absoluteFilePath());
        }
        QVERIFY(!opened[0].hasFragment());
        QCOMPARE(opened[1].fragment(), QStringLiteral("search"));
    }

    void helpWithoutThePage_data()
    {
        QTest::addColumn<QString>("made"); // what the program folder holds under help
        QTest::newRow("no help folder") << QString();
        QTest::newRow("empty help folder") << QStringLiteral("help");
        QTest::newRow("a folder by the page's name") << QStringLiteral("help/index.html");
    }
    void helpWithoutThePage()
    {
        QFETCH(QString, made);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (!made.isEmpty())
            QVERIFY(QDir(dir.path()).mkpath(made));
        int opened = 0;
        QtHelpViewer help(dir.path(), [&](const QUrl&) { return ++opened > 0; });
        QVERIFY(!help.showContents());
        QVERIFY(!help.showSearch());
        help.quit();
        QCOMPARE(opened, 0);

        QtHelpViewer nowhere(QString(), [&](const QUrl&) { return ++opened > 0; });
        QVERIFY(!nowhere.showContents());
        QCOMPARE(opened, 0);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
