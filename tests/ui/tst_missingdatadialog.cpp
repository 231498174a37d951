// The missing-data dialog as the program shows it: the start-up finding no pictures' folder,
// a story's palette picture gone, the texts and buttons of each form, the clipboard, and
// what GLOBSET.QO holds afterwards.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/common/ByteText.h"
#include "core/session/GlobalSettings.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/PictureBox.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/storydata/MissingDataDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tandle;

namespace {

QString clipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

} // namespace

// Each test builds its own ReaderFixture, so its folders, GLOBSET.QO snapshot and clipboard checks
// do not depend on another test's run.
class TestMissingDataDialog : public QObject
{
    Q_OBJECT

private slots:
    // The data folder holds the stories but no BMPS: the start-up asks for the CD at once,
    // before any story is loaded. Try again in the same folder (the pictures put back), in a
    // new folder kept or not, or Quit.
    void startupWithoutPictures_data()
    {
        // The answer column picks which path the dialog handler takes: Try again in the same
        // folder, Details with a new folder answered Yes or No, or Quit.
        QTest::addColumn<QString>("answer");
        QTest::newRow("try again, same folder") << QStringLiteral("same");
        QTest::newRow("new folder, kept") << QStringLiteral("yes");
        QTest::newRow("new folder, this session only") << QStringLiteral("no");
        QTest::newRow("quit") << QStringLiteral("quit");
    }
    void startupWithoutPictures()
    {
        QFETCH(QString, answer);
        ReaderFixture f;
        // With the service cleared, start-up shows a real MissingDataDialog, which the handler
        // registered with whenShown below then drives by clicking its buttons.
        f.services.missingDataDialog = nullptr; // the program's own dialog
        QDir root(f.dir.path());
        // Moving BMPS under elsewhere leaves the data folder without pictures; the QVERIFY stops
        // the test if the folder or the move fails.
        QVERIFY(root.mkdir(QStringLiteral("elsewhere")));
        QVERIFY(root.rename(QStringLiteral("BMPS"), QStringLiteral("elsewhere/BMPS")));
        // Linking DATA and WAVS into elsewhere makes it a complete data folder, so when the dialog
        // is pointed there every file is found.
        for (const QString& sub : {QStringLiteral("DATA"), QStringLiteral("WAVS")})
            QVERIFY(QFile::link(f.path(sub), f.path(QStringLiteral("elsewhere/") + sub)));
        const std::string elsewhere = f.appDir() + "/elsewhere";

        // One entry per form as first shown: [0] the first form, [1] its Details form, [2] the
        // keep question. So "same" ends with one entry and "yes" or "no" with three.
        QStringList texts; // each form's text as first shown
        // A snapshot of GLOBSET.QO taken while the dialog is up; the quit, same and no cases later
        // require the file to be byte-identical to it.
        QByteArray globalsAtDialog;
        // Set inside the nested handler and checked in the test body after start returns.
        bool keepFormRight = false;
        // Registered before f.start() below, because start-up is what shows the dialog.
        whenShown<MissingDataDialog>([&](MissingDataDialog* dialog) {
            texts << widgetNamed<QLabel>(dialog, QStringLiteral("instructionLabel"))->text();
            // Any other question first (a picture asked for later): the pictures back, and on
            // to the checks below, which then fail.
            if (!texts[0].startsWith(QStringLiteral("QO BLUE CD not found!"))) {
                root.rename(QStringLiteral("elsewhere/BMPS"), QStringLiteral("BMPS"));
                widgetNamed<QPushButton>(dialog, QStringLiteral("tryAgainButton"))->click();
                return;
            }
            // While the first form shows, the clipboard holds this fixed text; after start returns
            // it must be empty again (the same check follows in missingFile).
            QCOMPARE(clipboardText(), QStringLiteral("ZR_VK_DINNU"));
            // The first form has no folder field; it appears only after Details.
            QVERIFY(!widgetNamed<QLineEdit>(dialog, QStringLiteral("folderEdit"))->isVisible());
            QCOMPARE(widgetNamed<QPushButton>(dialog, QStringLiteral("tryAgainButton"))->text(),
                     QStringLiteral("&Try again"));
            QCOMPARE(widgetNamed<QPushButton>(dialog, QStringLiteral("detailsButton"))->text(),
                     QStringLiteral("&Details..."));
            QVERIFY(widgetNamed<QPushButton>(dialog, QStringLiteral("quitButton"))->isVisible());
            globalsAtDialog = f.readFile(QStringLiteral("GLOBSET.QO"));
            if (answer == QStringLiteral("quit")) {
                widgetNamed<QPushButton>(dialog, QStringLiteral("quitButton"))->click();
                return;
            }
            // The pictures go back where they were before Try again, so no further form appears
            // and texts keeps a single entry.
            if (answer == QStringLiteral("same")) {
                QVERIFY(root.rename(QStringLiteral("elsewhere/BMPS"), QStringLiteral("BMPS")));
                widgetNamed<QPushButton>(dialog, QStringLiteral("tryAgainButton"))->click();
                return;
            }
            // Details turns the same dialog into its second form: the label changes, the folder
            // field appears holding the current data folder, and Details itself hides.
            widgetNamed<QPushButton>(dialog, QStringLiteral("detailsButton"))->click();
            texts << widgetNamed<QLabel>(dialog, QStringLiteral("instructionLabel"))->text();
            QVERIFY(widgetNamed<QLineEdit>(dialog, QStringLiteral("folderEdit"))->isVisible());
            QVERIFY(
                !widgetNamed<QPushButton>(dialog, QStringLiteral("detailsButton"))->isVisible());
            QCOMPARE(widgetNamed<QLineEdit>(dialog, QStringLiteral("folderEdit"))->text(),
                     f.dir.path());
            // The two leading spaces check that the typed folder is trimmed before use; the
            // session's dataDir is later compared with elsewhere without them.
            widgetNamed<QLineEdit>(dialog, QStringLiteral("folderEdit"))
                ->setText(QStringLiteral("  ") + f.path(QStringLiteral("elsewhere")));
            // The question whether to keep the folder follows once the data is found there.
            whenShown<MissingDataDialog>([&](MissingDataDialog* keep) {
                texts << widgetNamed<QLabel>(keep, QStringLiteral("instructionLabel"))->text();
                // The keep question reuses the same buttons: tryAgainButton reads Yes,
                // detailsButton reads No, and Quit is hidden.
                keepFormRight =
                    widgetNamed<QPushButton>(keep, QStringLiteral("tryAgainButton"))->text() ==
                        QStringLiteral("&Yes") &&
                    widgetNamed<QPushButton>(keep, QStringLiteral("detailsButton"))->text() ==
                        QStringLiteral("&No") &&
                    !widgetNamed<QPushButton>(keep, QStringLiteral("quitButton"))->isVisible();
                (answer == QStringLiteral("yes")
                     ? widgetNamed<QPushButton>(keep, QStringLiteral("tryAgainButton"))
                     : widgetNamed<QPushButton>(keep, QStringLiteral("detailsButton")))
                    ->click();
            });
            widgetNamed<QPushButton>(dialog, QStringLiteral("tryAgainButton"))->click();
        });

        // Quit makes start fail without the ended counter moving, leaves GLOBSET.QO as it was when
        // the dialog showed, and clears the clipboard.
        if (answer == QStringLiteral("quit")) {
            QVERIFY(!f.start());
            QCOMPARE(f.ended, 0);
            QCOMPARE(f.readFile(QStringLiteral("GLOBSET.QO")), globalsAtDialog);
            QVERIFY(clipboardText().isEmpty());
            return;
        }
        QVERIFY(f.start());
        QVERIFY(clipboardText().isEmpty());
        QVERIFY(!texts.isEmpty());
        QVERIFY2(texts[0].startsWith(QStringLiteral("QO BLUE CD not found!\r\n\r\nIf you are "
                                                    "running from CD, please insert the QO BLUE CD "
                                                    "now, then click on 'Try again'.")),
                 qPrintable(texts[0]));
        AppState& st = f.app->state();
        QCOMPARE(st.story.StoryCode, std::string("33duck"));
        QCOMPARE(int(st.story.CurrentFrame), 1);
        QVERIFY(widgetNamed<PictureBox>(f.app->reader(), QStringLiteral("picture1"))->isVisible());
        // Loaded here but compared only in the yes case, where the stored data folder must resolve
        // to elsewhere.
        auto globals = LoadGlobalSettings(f.appDir());
        QVERIFY(globals.ok());
        if (answer == QStringLiteral("same")) {
            QCOMPARE(texts.size(), 1);
            QCOMPARE(st.session.dataDir, f.appDir());
            QCOMPARE(f.readFile(QStringLiteral("GLOBSET.QO")), globalsAtDialog);
            return;
        }
        QCOMPARE(texts.size(), 3);
        // Folders in the dialog's texts are shown upper-cased, so the expected text uses toUpper
        // of the fixture folder.
        const QString upperDir = QString::fromStdString(toUpper(f.appDir()));
        QVERIFY2(texts[1].startsWith(QStringLiteral("Various data files are missing.\r\n\r\nThe "
                                                    "expected location is\r\n") +
                                     upperDir + QStringLiteral("\r\n")),
                 qPrintable(texts[1]));
        // The details text must also hold this fixed path on a line of its own.
        QVERIFY(texts[1].contains(QStringLiteral("\r\nE:\\ZEB\r\n")));
        QVERIFY2(texts[2].startsWith(QStringLiteral("SUCCESS!\r\n\r\nThe file was found at the "
                                                    "new data directory which you gave, "
                                                    "namely\r\n\r\n") +
                                     QString::fromStdString(elsewhere) + QStringLiteral("\r\n")),
                 qPrintable(texts[2]));
        QVERIFY(keepFormRight);
        QCOMPARE(st.session.dataDir, elsewhere); // trimmed, as typed
        if (answer == QStringLiteral("yes")) {
            // Yes: the new folder is written to GLOBSET.QO and reads back through dataFolderPath.
            QCOMPARE(dataFolderPath(globals.value(), f.appDir()), elsewhere);
        } else {
            // No: the folder is used for this session only, so the settings file stays
            // byte-identical to the snapshot.
            QCOMPARE(f.readFile(QStringLiteral("GLOBSET.QO")), globalsAtDialog);
        }
    }

    // The question whether to keep a new folder offers only what will work: a name the
    // settings file can't hold (letters beyond its code page, or too long) is shown as it is,
    // said to be for this session only, with OK alone.
    void keepQuestionOffersWhatWorks_data()
    {
        // says is a fragment the instruction text must contain; keepable decides whether No shows
        // and whether the first button reads Yes or OK.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("keepable");
        QTest::addColumn<QString>("says");
        QTest::newRow("Western European letters")
            << QStringLiteral(u"/srv/école/tandle") << true << "PERMANENTLY";
        QTest::newRow("Ukrainian letters")
            << QStringLiteral(u"/srv/школа/tandle") << false
            << "letters that the settings file can't keep";
        // "/srv/" plus 300 x's gives a 305-character name, longer than the settings file can keep.
        QTest::newRow("too long") << QStringLiteral("/srv/") + QString(300, QLatin1Char('x'))
                                  << false << "longer than the settings file can keep";
    }
    void keepQuestionOffersWhatWorks()
    {
        QFETCH(QString, folder);
        QFETCH(bool, keepable);
        QFETCH(QString, says);
        ReaderFixture f;
        QVERIFY(f.start());
        // The request is built by hand and the dialog shown directly, without the start-up path,
        // to test the keep form alone.
        MissingDataRequest request;
        request.question = MissingDataQuestion::KeepNewFolder;
        // QFile::encodeName turns the folder into the local file-name encoding, the same kind of
        // bytes a dataDir string holds.
        request.dataDir = QFile::encodeName(folder).toStdString();
        MissingDataDialog dialog(*f.app, request);
        dialog.show();
        const QString text =
            widgetNamed<QLabel>(&dialog, QStringLiteral("instructionLabel"))->text();
        QVERIFY2(text.contains(says), qPrintable(text));
        // The folder must appear on a line of its own, exactly as given.
        QVERIFY2(text.contains(QStringLiteral("\r\n") + folder + QStringLiteral("\r\n")),
                 qPrintable(text));
        QVERIFY(!widgetNamed<QPushButton>(&dialog, QStringLiteral("quitButton"))->isVisible());
        QCOMPARE(widgetNamed<QPushButton>(&dialog, QStringLiteral("detailsButton"))->isVisible(),
                 keepable); // "No"
        QCOMPARE(widgetNamed<QPushButton>(&dialog, QStringLiteral("tryAgainButton"))->text(),
                 keepable ? QStringLiteral("&Yes") : QStringLiteral("&OK"));
        const QByteArray globals = f.readFile(QStringLiteral("GLOBSET.QO"));
        // Keepable: Yes is clicked; otherwise Return presses OK, the only button offered.
        if (keepable)
            widgetNamed<QPushButton>(&dialog, QStringLiteral("tryAgainButton"))->click();
        else
            QTest::keyClick(&dialog, Qt::Key_Return); // OK is the one answer
        // The answer reports the choice and echoes the requested folder unchanged.
        QCOMPARE(dialog.answer().choice, keepable ? MissingDataChoice::KeepFolder
                                                  : MissingDataChoice::ThisSessionOnly);
        QCOMPARE(dialog.answer().dataDir, request.dataDir);
        // The dialog itself writes nothing to GLOBSET.QO, and no message box is shown.
        QCOMPARE(f.readFile(QStringLiteral("GLOBSET.QO")), globals); // the caller keeps it
        QVERIFY(f.messages.shown.empty());
    }

    // The story's palette picture is gone: the dialog names it (in its details, with the two
    // folders looked in); put back, Try again in the same folder goes on without asking more.
    void missingFile()
    {
        ReaderFixture f;
        f.services.missingDataDialog = nullptr;
        f.ownPictures(QStringLiteral("33duck"));
        // The palette is moved to the fixture root so that renaming it back restores the exact
        // file.
        const QString palette = f.path(QStringLiteral("BMPS/33duck/33duck.DIB"));
        const QString aside = f.path(QStringLiteral("33duck.DIB"));
        QVERIFY(QFile::rename(palette, aside));

        QStringList texts;
        // One dialog serves both forms: the first text, then the Details text, then the file is
        // put back and Try again is clicked.
        whenShown<MissingDataDialog>([&](MissingDataDialog* dialog) {
            texts << widgetNamed<QLabel>(dialog, QStringLiteral("instructionLabel"))->text();
            QCOMPARE(clipboardText(), QStringLiteral("ZR_VK_DINNU"));
            widgetNamed<QPushButton>(dialog, QStringLiteral("detailsButton"))->click();
            texts << widgetNamed<QLabel>(dialog, QStringLiteral("instructionLabel"))->text();
            QVERIFY(QFile::rename(aside, palette));
            widgetNamed<QPushButton>(dialog, QStringLiteral("tryAgainButton"))->click();
        });
        QVERIFY(f.start());

        // Two texts mean only one dialog appeared; Try again in the same folder with the file back
        // asks no keep question.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0],
                 QStringLiteral("Data files needed by this application cannot be found.\r\n\r\n"
                                "If you are using a CD version, ensure that the correct CD is in "
                                "the drive.\r\n\r\nCorrect the problem and click on \"Try again\", "
                                "or click on \"Details...\" for a full explanation."));
        const QString upperDir = QString::fromStdString(toUpper(f.appDir()));
        // The missing file is named relative to the data folder, upper-cased and with backslashes;
        // both folders named here are the fixture folder.
        QVERIFY2(texts[1].startsWith(QStringLiteral("The file that cannot be found is\r\n"
                                                    "BMPS\\33DUCK\\33DUCK.DIB\r\n\r\nThe expected "
                                                    "location is the data directory\r\n") +
                                     upperDir +
                                     QStringLiteral("\r\nor the installation "
                                                    "directory\r\n") +
                                     upperDir + QStringLiteral("\r\n(These may be the same.)")),
                 qPrintable(texts[1]));
        QVERIFY(clipboardText().isEmpty());
        // The data folder is unchanged, and the story loads with its first picture visible.
        QCOMPARE(f.app->state().session.dataDir, f.appDir());
        QCOMPARE(f.app->state().story.StoryCode, std::string("33duck"));
        QVERIFY(widgetNamed<PictureBox>(f.app->reader(), QStringLiteral("picture1"))->isVisible());
    }
};

QTEST_MAIN(TestMissingDataDialog)
#include "tst_missingdatadialog.moc"
