// The help window: Contents and Search from the Help menu of the shell, the reader and the
// settings window, F1 from each window, the search over every page, links that never leave the
// help, and a clear message when the pages are missing or damaged. It closes from the keyboard
// without a window manager, fits the screen at any scale, and shutdown closes it.
//
// fitsTheScreen runs again on screens of other sizes and scales (tests/ui/CMakeLists.txt).

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "ui/app/HelpWindow.h"
#include "ui/app/QtHelpViewer.h"
#include "ui/app/SplashWindow.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/rhyme/ChoicesWindow.h"
#include "ui/rhyme/RhymeExercise.h"
#include "ui/settings/SettingsWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace tandle;

namespace {

// Every test that needs real pages uses the help folder of the sample installation.
QString builtHelp()
{
    return ReaderFixture::sampleInstallation() + QStringLiteral("/help");
}

// The Help menu's item of the given caption in one of the program's windows.
QAction* helpItem(QWidget* window, const QString& caption)
{
    // An action matches only if its text, with the & mnemonic, equals the caption exactly and its
    // parent is a QMenu; this skips same-named actions that are not menu items. The first match is
    // returned, or null if there is none.
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == caption && qobject_cast<QMenu*>(action->parent()))
            return action;
    return nullptr;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // If the open fails, QVERIFY records the failure and returns from this helper only, without
    // writing.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray page(const char* title, const char* body)
{
    // Builds a minimal UTF-8 HTML page; the title and body are inserted exactly as given.
    return QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title
           + "</title></head><body>" + body + "</body></html>";
}

} // namespace

// Most slots drive a QtHelpViewer, which owns the HelpWindow and hands it out through window();
// the rest build a HelpWindow directly on a folder. A null window() after closing, quitting or
// shutdown is how the tests see that the help has gone.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    // Each window spells its search item differently: the reader has a space before the dots and
    // the settings window a capital H. Since helpItem compares text exactly, each row carries its
    // own window's caption.
    void fromEveryMenu_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("search");
        QTest::newRow("shell, contents") << "shell" << "&Contents" << false;
        QTest::newRow("shell, search") << "shell" << "&Search for help on..." << true;
        QTest::newRow("reader, contents") << "reader" << "&Contents" << false;
        QTest::newRow("reader, search") << "reader" << "&Search for help on ..." << true;
        QTest::newRow("settings, contents") << "settings" << "&Contents" << false;
        QTest::newRow("settings, search") << "settings" << "&Search for Help on..." << true;
    }
    void fromEveryMenu()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(bool, search);
        ReaderFixture f;
        QtHelpViewer viewer(builtHelp());
        f.services.help = &viewer;
        setGlobals(f, 0, nullptr);
        QVERIFY(f.start());

        QWidget* from = f.app->shell();
        if (window == QStringLiteral("reader")) {
            from = f.app->reader();
        } else if (window == QStringLiteral("settings")) {
            // The settings window is opened through the reader's settings action and then looked
            // up as a child of the shell.
            QVERIFY(triggerEnabled(
                widgetNamed<QAction>(f.app->reader(), QStringLiteral("settingsAction"))));
            from = f.app->shell()->findChild<SettingsWindow*>();
        }
        QVERIFY(from);
        QAction* item = helpItem(from, caption);
        QVERIFY2(item && item->isEnabled(), qPrintable(caption));
        item->trigger();

        HelpWindow* help = viewer.window();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(!help->windowIcon().isNull());
        QVERIFY(!f.app->shell()->windowIcon().isNull());
        QCOMPARE(help->problem(), QString());
        QCOMPARE(help->currentPage(), QStringLiteral("index.html"));
        auto* tabs = help->findChild<QTabWidget*>(QStringLiteral("helpTabs"));
        // Contents shows tab 0 and Search shows tab 1.
        QCOMPARE(tabs->currentIndex(), search ? 1 : 0);
        if (search)
            QTRY_VERIFY(
                widgetNamed<QLineEdit>(help, QStringLiteral("helpSearchField"))->hasFocus());

        // The same window again from the other item; shutdown closes it.
        helpItem(from, search ? QStringLiteral("&Contents") : caption)->trigger();
        QCOMPARE(viewer.window(), help);
        // Shutting the application down must also close the help and leave the viewer without a
        // window.
        f.app->shutdown();
        QVERIFY(viewer.window() == nullptr);
        QVERIFY(f.messages.shown.empty());
    }

    // Without a window manager there is no close box: the keys and the button close it.
    void closesWithoutWindowManager_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Ctrl+W") << "Ctrl+W";
        QTest::newRow("Alt+F4") << "Alt+F4";
        QTest::newRow("Close button") << "button";
        QTest::newRow("Escape in the search field") << "search Escape";
    }
    void closesWithoutWindowManager()
    {
        QFETCH(QString, how);
        // No fixture is needed here: the viewer stands alone on the built help.
        QtHelpViewer viewer(builtHelp());
        if (how.startsWith(QLatin1String("search")))
            viewer.showSearch();
        else
            viewer.showContents();
        HelpWindow* help = viewer.window();
        QVERIFY(help && help->isVisible());
        // The key goes to the search field in the search row and to the contents tree in the
        // others.
        QWidget* focus = how.startsWith(QLatin1String("search"))
                             ? static_cast<QWidget*>(
                                   widgetNamed<QLineEdit>(help, QStringLiteral("helpSearchField")))
                             : help->findChild<QTreeWidget*>(QStringLiteral("helpContents"));
        // endsWith("Escape") covers both the plain Escape row and the Escape-in-search row.
        if (how.endsWith(QLatin1String("Escape")))
            QTest::keyClick(focus, Qt::Key_Escape);
        else if (how == QLatin1String("Ctrl+W"))
            QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
        else if (how == QLatin1String("Alt+F4"))
            QTest::keyClick(focus, Qt::Key_F4, Qt::AltModifier);
        else {
            auto* close = help->findChild<QPushButton*>(QStringLiteral("helpCloseButton"));
            QVERIFY(close);
            close->click();
        }
        // Polled until the viewer has dropped the window, since the close need not finish inside
        // the key or click handler.
        QTRY_VERIFY(viewer.window() == nullptr);
        // And it opens again.
        QVERIFY(viewer.showContents());
        QVERIFY(viewer.window()->isVisible());
    }

    // Where the window goes on the free part of screens as they are seen at scale 1, 1.5 and 2,
    // and on a small netbook screen with a panel: inside it, and with room for its contents.
    void placedOnTheScreen_data()
    {
        // The sizes are the free area of a 1920x1080 screen with a 40-pixel panel, so 1920x1040,
        // divided by the scale. For example, at 1.5 that is 1280x693 and at 2 it is 960x520. The
        // second-screen row starts at x 1920, so the placement must not assume the origin.
        QTest::addColumn<QRect>("available");
        QTest::newRow("1920x1080, scale 1") << QRect(0, 0, 1920, 1040);
        QTest::newRow("1920x1080, scale 1.5") << QRect(0, 0, 1280, 693);
        QTest::newRow("1920x1080, scale 2") << QRect(0, 0, 960, 520);
        QTest::newRow("1024x600, panel on top") << QRect(0, 28, 1024, 572);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024);
    }
    void placedOnTheScreen()
    {
        QFETCH(QRect, available);
        // placeIn is static, so the placement is checked without a window on screen.
        const QRect place = HelpWindow::placeIn(available);
        QVERIFY2(available.contains(place), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(place.x())
                                                           .arg(place.y())
                                                           .arg(place.width())
                                                           .arg(place.height())));
        // The window must be centred. For the netbook row, QRect's centre is ((0+1023)/2,
        // (28+599)/2), which is (511, 313).
        QCOMPARE(place.center(), available.center());
        HelpWindow help(builtHelp());
        // The minimum comes from a real window built on the help folder, so the placement must
        // leave room for its actual contents.
        const QSize least = help.minimumSizeHint();
        QVERIFY(place.width() >= least.width() && place.height() >= least.height());
        // The width must be at least three quarters of the available width, capped at 900. Thus
        // 1920 needs 900, 960 needs 720 and 1024 needs 768.
        QVERIFY(place.width() >= std::min(available.width() * 3 / 4, 900));
    }

    // On the screen the test runs on (offscreen, or a configured screen at some scale): the
    // whole window, its Close button among it, lies in the screen's free part.
    void fitsTheScreen()
    {
        QtHelpViewer viewer(builtHelp());
        QVERIFY(viewer.showContents());
        HelpWindow* help = viewer.window();
        // The test waits until the window is exposed, so the geometry read below is the placed
        // one.
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect available = help->screen()->availableGeometry();
        // frameGeometry includes any window decoration, so the frame as a whole must lie inside
        // the free area.
        QVERIFY2(available.contains(help->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(help->frameGeometry().width())
                                .arg(help->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        auto* close = help->findChild<QPushButton*>(QStringLiteral("helpCloseButton"));
        QVERIFY(close->isVisible());
        // The Close button's rectangle in global coordinates is built from its mapped top-left
        // corner and its size.
        QVERIFY(available.contains(QRect(close->mapToGlobal(QPoint()), close->size())));
        QVERIFY(help->width() >= available.width() / 2);
    }

    // F1 opens the help on the page about the window that has the keyboard.
    void f1FromEachWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        // The Choices window opens the same page as the reader.
        QTest::newRow("reader") << "reader" << "reading.html";
        QTest::newRow("Choices window") << "choices" << "reading.html";
        QTest::newRow("settings window") << "settings" << "settings.html";
    }
    void f1FromEachWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, page);
        ReaderFixture f;
        QtHelpViewer viewer(builtHelp());
        f.services.help = &viewer;
        setGlobals(f, 0, nullptr);
        QVERIFY(f.start());
        QWidget* from = f.app->reader();
        if (window == QStringLiteral("choices")) {
            // Next in the reader brings up the rhyme's Choices window, and the test polls until
            // that window is visible.
            f.app->reader()->onNextClicked();
            QTRY_VERIFY(f.app->rhyme()->choices()->isVisible());
            from = f.app->rhyme()->choices();
        } else if (window == QStringLiteral("settings")) {
            QVERIFY(triggerEnabled(
                widgetNamed<QAction>(f.app->reader(), QStringLiteral("settingsAction"))));
            from = f.app->shell()->findChild<SettingsWindow*>();
        }
        QVERIFY(from);
        // F1 goes to the window's focus widget if it has one, otherwise to the window itself.
        QWidget* focus = from->focusWidget() ? from->focusWidget() : from;
        QTest::keyClick(focus, Qt::Key_F1);
        HelpWindow* help = viewer.window();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->currentPage(), page);
        // F1 in the help itself leaves it where it is.
        QTest::keyClick(widgetNamed<QLineEdit>(help, QStringLiteral("helpSearchField")),
                        Qt::Key_F1);
        QCOMPARE(viewer.window(), help);
        QCOMPARE(help->currentPage(), page);
        f.app->shutdown();
        QVERIFY(viewer.window() == nullptr);
    }

    // A search that finds nothing says so; one that finds something says nothing more.
    void searchWithoutHitsSaysSo()
    {
        HelpWindow help(builtHelp());
        help.showSearch();
        QCOMPARE(help.searchNote(), QString());
        // The text is typed one key at a time, and the note must name the word once typing ends,
        // so the search runs as the text changes.
        QTest::keyClicks(widgetNamed<QLineEdit>(&help, QStringLiteral("helpSearchField")),
                         QStringLiteral("xylophone"));
        QVERIFY2(help.searchNote().contains(QLatin1String("xylophone")), qPrintable(help.searchNote()));
        auto* results = help.findChild<QListWidget*>(QStringLiteral("helpSearchResults"));
        QCOMPARE(results->count(), 0);
        // setText triggers the search as well; words with hits must clear the note.
        widgetNamed<QLineEdit>(&help, QStringLiteral("helpSearchField"))
            ->setText(QStringLiteral("password"));
        QVERIFY(results->count() > 0);
        QCOMPARE(help.searchNote(), QString());
        widgetNamed<QLineEdit>(&help, QStringLiteral("helpSearchField"))
            ->clear(); // nothing asked: nothing to say
        QCOMPARE(help.searchNote(), QString());
    }

    // The About box shows the product's own version text and, under it, the build's.
    void aboutShowsBothVersions()
    {
        ReaderFixture f;
        QVERIFY(f.start());
        QStringList seen;
        // The callback reads both version labels and presses OK, so the About box does not wait
        // for a user.
        whenShown<SplashWindow>([&seen](SplashWindow* about) {
            seen << widgetNamed<QLabel>(about, QStringLiteral("versionLabel"))->text()
                 << widgetNamed<QLabel>(about, QStringLiteral("buildVersionLabel"))->text();
            widgetNamed<QPushButton>(about, QStringLiteral("okButton"))->click();
        });
        QVERIFY(
            triggerEnabled(widgetNamed<QAction>(f.app->reader(), QStringLiteral("aboutAction"))));
        // The first line is fixed product text; the second is "Tandle " followed by the
        // TANDLE_VERSION macro.
        QCOMPARE(seen, (QStringList{QStringLiteral("Version 3.10 December 2010"),
                                    QStringLiteral("Tandle ") + QStringLiteral(TANDLE_VERSION)}));
    }

    // Every page of the help is read; the search finds sections on the teacher's and the
    // children's pages, and opens the one picked with the word selected.
    void searchFindsEveryPage_data()
    {
        QTest::addColumn<QString>("query");
        // Each listed page must be among the hits, and other hits are allowed.
        QTest::addColumn<QStringList>("pages"); // pages that must be among the hits
        QTest::newRow("password") << "password"
                                  << QStringList{"teacher.html", "problems.html"};
        QTest::newRow("two words, any case") << "FORGOTTEN password" << QStringList{"problems.html"};
        QTest::newRow("keys of the Choices window") << "alt+3" << QStringList{"reading.html"};
        QTest::newRow("individual settings") << "Save As" << QStringList{"settings.html"};
        QTest::newRow("log warning") << "nearly full" << QStringList{"log.html"};
    }
    void searchFindsEveryPage()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, pages);
        HelpWindow help(builtHelp());
        help.showSearch();
        QTest::keyClicks(widgetNamed<QLineEdit>(&help, QStringLiteral("helpSearchField")), query);
        auto* results = help.findChild<QListWidget*>(QStringLiteral("helpSearchResults"));
        QVERIFY(results->count() > 0);
        QStringList found;
        for (const HelpWindow::Hit& hit : help.search(query))
            found << hit.page;
        for (const QString& expected : pages)
            QVERIFY2(found.contains(expected), qPrintable(found.join(QLatin1Char(' '))));

        // Return in the search field opens the first hit that search() reports.
        QTest::keyClick(widgetNamed<QLineEdit>(&help, QStringLiteral("helpSearchField")),
                        Qt::Key_Return);
        QCOMPARE(help.currentPage(), found.first());
        auto* browser = help.findChild<QTextBrowser*>(QStringLiteral("helpPage"));
        // The selection must match the first word of the query, lowercased, and of "alt+3" only
        // the part before '+'. So "FORGOTTEN password" gives "forgotten", "alt+3" gives "alt" and
        // "Save As" gives "save".
        QCOMPARE(browser->textCursor().selectedText().toLower(),
                 query.toLower().split(QLatin1Char(' ')).first().split(QLatin1Char('+')).first());
        QVERIFY(help.search(QStringLiteral("xylophone")).empty());
    }

    // The contents tree holds each chapter with its sections, in the contents page's order.
    void contentsTree()
    {
        HelpWindow help(builtHelp());
        help.showContents();
        auto* tree = help.findChild<QTreeWidget*>(QStringLiteral("helpContents"));
        // A single top-level item holds the chapters as its children.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* top = tree->topLevelItem(0);
        QStringList chapters;
        for (int i = 0; i < top->childCount(); ++i)
            chapters << top->child(i)->text(0);
        QCOMPARE(chapters, (QStringList{"Reading a book", "Starting Tandle", "The settings window",
                                        "The tracking log", "When something goes wrong"}));
        // Child 1 is "Starting Tandle", and its second section is "The password".
        QTreeWidgetItem* password = top->child(1)->child(1);
        QCOMPARE(password->text(0), QStringLiteral("The password"));
        // Emitting itemActivated stands in for a double-click or Enter on the item.
        tree->itemActivated(password, 0);
        QCOMPARE(help.currentPage(), QStringLiteral("teacher.html"));
    }

    // Links inside the folder are followed; anything else is named under the page and left.
    void linksStayInside_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opens"); // the page then shown: index.html when refused
        QTest::newRow("a page of the help") << "second.html" << "second.html";
        QTest::newRow("a section of a page") << "second.html#part" << "second.html";
        QTest::newRow("the web") << "https://example.org/" << "index.html";
        QTest::newRow("mail") << "mailto:someone@example.org" << "index.html";
        QTest::newRow("a file outside") << "../outside.html" << "index.html";
        QTest::newRow("a missing page") << "gone.html" << "index.html";
    }
    void linksStayInside()
    {
        QFETCH(QString, link);
        QFETCH(QString, opens);
        // The layout is help/index.html linking to second.html, second.html holding the anchor
        // "part", and outside.html beside the help folder, reached as ../outside.html.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("help"));
        writeFile(dir.filePath("help/index.html"),
                  page("Help", "<p><a href=\"second.html\">Second</a></p>"));
        writeFile(dir.filePath("help/second.html"),
                  page("Second", "<h2><a name=\"part\"></a>Part</h2><p>text</p>"));
        writeFile(dir.filePath("outside.html"), page("Outside", "<p>outside</p>"));
        HelpWindow help(dir.filePath("help"));
        help.showContents();
        auto* browser = help.findChild<QTextBrowser*>(QStringLiteral("helpPage"));
        auto* note = help.findChild<QLabel*>(QStringLiteral("helpNote"));
        // Emitting anchorClicked sends the link through the window's own link handling without a
        // mouse click.
        emit browser->anchorClicked(QUrl(link));
        QCOMPARE(help.currentPage(), opens);
        // A refused link leaves index.html showing and makes the note visible with the link's
        // display form. A followed link keeps the note hidden.
        const bool refused = opens == QStringLiteral("index.html");
        QCOMPARE(note->isHidden(), !refused);
        if (refused)
            QVERIFY(note->text().contains(QUrl(link).toDisplayString()));
    }

    // Missing or damaged pages give a message in the window, naming the file.
    void missingOrDamaged_data()
    {
        // A null array means no index.html is written. QByteArray("\0", 0) is empty but not null,
        // so that row writes an empty file. The chapter column is tested with isEmpty, so an empty
        // chapter means no one.html.
        QTest::addColumn<QByteArray>("index"); // empty: no index.html at all
        QTest::addColumn<QByteArray>("chapter");
        QTest::addColumn<QString>("named");    // the file the message names
        const QByteArray good = page("Help", "<p><a href=\"one.html\">One</a></p>");
        QTest::newRow("no help at all") << QByteArray() << QByteArray() << "index.html";
        QTest::newRow("empty contents page") << QByteArray("\0", 0) << QByteArray() << "index.html";
        QTest::newRow("not text") << QByteArray("\xff\xfe\x00<\x00h\x00", 7) << QByteArray()
                                  << "index.html";
        QTest::newRow("no body") << QByteArray("<html><head>") << QByteArray() << "index.html";
        QTest::newRow("chapter missing") << good << QByteArray() << "one.html";
        QTest::newRow("chapter damaged") << good << QByteArray("\xc3\x28 broken") << "one.html";
    }
    void missingOrDamaged()
    {
        QFETCH(QByteArray, index);
        QFETCH(QByteArray, chapter);
        QFETCH(QString, named);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (!index.isNull())
            writeFile(dir.filePath("index.html"), index);
        if (!chapter.isEmpty())
            writeFile(dir.filePath("one.html"), chapter);
        QtHelpViewer viewer(dir.path());
        // When the contents page itself is bad, showContents must return false. In the chapter
        // rows it succeeds, and the problem appears only once the first chapter is opened from the
        // tree.
        const bool shown = viewer.showContents();
        HelpWindow* help = viewer.window();
        QVERIFY(help && help->isVisible());
        if (named == QStringLiteral("index.html")) {
            QVERIFY(!shown);
        } else {
            QVERIFY(shown);
            auto* tree = help->findChild<QTreeWidget*>(QStringLiteral("helpContents"));
            tree->itemActivated(tree->topLevelItem(0)->child(0), 0);
        }
        // The file must be named both in problem() and in the text shown in the page browser.
        QVERIFY2(help->problem().contains(named), qPrintable(help->problem()));
        auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("helpPage"));
        QVERIFY(browser->toPlainText().contains(named));
        // With a bad contents page, showSearch must fail too; the chapter rows accept either
        // result.
        QVERIFY(!viewer.showSearch() || named != QStringLiteral("index.html"));
        // quit() must close the window and leave the viewer without one.
        viewer.quit();
        QVERIFY(viewer.window() == nullptr);
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
