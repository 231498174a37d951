// The reader as a child meets it: start-up, the title page, the buttons of each kind of page,
// pictures and lines placed by the window's scales, the shell's shape, every fatal message,
// the missing-data questions and the log entry at the end.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/pages/ReaderLayout.h"
#include "core/session/GlobalSettings.h"
#include "core/session/TrackingLog.h"
#include "core/settings/ExerciseSettings.h"
#include "ui/app/WarningWindow.h"
#include "ui/common/ShellWindow.h"
#include "ui/pages/PictureBox.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/pages/RectShape.h"
#include "ui/storydata/MissingDataDialog.h"
#include "ui/storydata/StoryChooser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <csignal>

using namespace tandle;

namespace {

// Converts each of the four twip fields on its own and rounds it to the nearest pixel with lround,
// so the width is not derived from a rounded right edge; a left of 10.4 px and a width of 20.6 px
// give 10 and 21.
QRect toPixels(const ReaderWindow& reader, const TwipRect& r)
{
    // Uses the reader's own converter, so the expected rectangle follows whatever pixel scale the
    // window has at the moment of the check.
    const Twips& t = reader.twips();
    return QRect(int(std::lround(t.toPixels(r.left))), int(std::lround(t.toPixels(r.top))),
                 int(std::lround(t.toPixels(r.width))), int(std::lround(t.toPixels(r.height))));
}

// Rewrites the start story and options in the settings file that start() reads, so it must be
// called before f.start(); a QVERIFY failing here returns only from this helper, but the failure
// is still recorded against the running test.
void setTeacherSettings(ReaderFixture& f, const std::string& story, int options)
{
    auto loaded = LoadSettings(f.appDir(), "TEACHER.QO");
    QVERIFY(loaded.ok());
    ExerciseSettings s = loaded.value();
    s.StartStory = story;
    // Pads or cuts the story code to exactly eight characters, so "33duck" is stored as "33duck
    // ", the form missingStartStoryIsReplaced reads back.
    s.StartStory.resize(8, ' ');
    // The bits are used as the buttons table expects: 1 disables the open action and hides Book, 4
    // hides Hear on a question page, and 2 leaves Hear shown.
    s.Options = ExerciseOptions::fromInt(options);
    // A failed save fails the test here, so later checks never run against stale settings.
    QVERIFY(SaveSettings(f.appDir(), "TEACHER.QO", s, FailureReport::Quiet, f.messages));
}

} // namespace

// Each slot builds its own ReaderFixture, so no state is carried from one test to the next; every
// slot named with _data feeds rows to the slot of the same name without the suffix.
class TestReader : public QObject
{
    Q_OBJECT

private slots:
    void titlePage()
    {
        // A fixture with no changes starts on the first story its settings name.
        ReaderFixture f;
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        QVERIFY(reader);
        const AppState& st = f.app->state();
        // Frames are counted from 1, so the title page is frame 1.
        QCOMPARE(st.story.CurrentFrame, 1);
        QCOMPARE(reader->windowTitle(), QStringLiteral("33 Duck and the Milk"));
        QVERIFY(st.session.readerStarted);

        // The title is centred on 5160 design twips, whatever its stored place says.
        QLabel* title = widgetNamed<QLabel>(reader, QStringLiteral("line1"));
        QVERIFY(title->isVisible());
        QCOMPARE(title->text(), QStringLiteral("Duck and the Milk"));
        // The expected centre is 5160 twips stretched by ScaleX and then converted to pixels; at
        // ScaleX 2 it would sit at 10320 twips.
        const double centre = reader->twips().toPixels(5160.0 * st.layout.scales.ScaleX);
        // Allows 1.5 pixels because QRect::center() uses left + (width - 1) / 2, half a pixel
        // short of the true centre for an even width, and the label's place is itself rounded.
        QVERIFY2(std::abs(title->geometry().center().x() - centre) <= 1.5,
                 qPrintable(QString::number(title->geometry().center().x())));
        QVERIFY(widgetNamed<QLabel>(reader, QStringLiteral("creditsLabel"))->isVisible());
        QCOMPARE(widgetNamed<QLabel>(reader, QStringLiteral("creditsLabel"))->text(),
                 QStringLiteral("Tandle"));
        QVERIFY(widgetNamed<PictureBox>(reader, QStringLiteral("picture1"))->isVisible());
        // A null pixmap would mean the picture file was never read, even if the box is visible.
        QVERIFY(!widgetNamed<PictureBox>(reader, QStringLiteral("picture1"))->pixmap().isNull());

        // The click sound is opened for the whole run.
        const std::vector<std::string> expected{"Close", "Type WaveAudio",
                                                "File " + f.appDir() + "/WAVS/CLICK.WAV", "Open"};
        // The whole vector is compared, so an extra, missing or reordered command fails the test.
        QCOMPARE(f.click.log, expected);
        // A clean start shows no message box at all.
        QVERIFY(f.messages.shown.empty());
    }

    void buttons_data()
    {
        // The story code is the data file's base name under DATA.
        QTest::addColumn<QString>("story");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("options");
        // An empty string means that no button is shown.
        QTest::addColumn<QString>("shown"); // N next, S start, B book, H hear
        // clang-format off
        QTest::newRow("title")                    << "33duck" << 1  << 0 << "NB";
        // With option bit 1 set, the title page loses Book and keeps only Next.
        QTest::newRow("title, no other stories")  << "33duck" << 1  << 1 << "N";
        QTest::newRow("middle, question")         << "33duck" << 2  << 0 << "H";
        // Option 4 hides Hear even on a page with a question, so nothing is shown there.
        QTest::newRow("middle, question, never")  << "33duck" << 2  << 4 << "";
        QTest::newRow("middle, question, demand") << "33duck" << 2  << 2 << "H";
        QTest::newRow("last, question")           << "33duck" << 9  << 0 << "H";
        QTest::newRow("middle, no question")      << "35cars" << 11 << 0 << "N";
        // The last page of a story with no question offers Start and Book rather than Next.
        QTest::newRow("last, no question")        << "42hats" << 17 << 0 << "SB";
        QTest::newRow("last, no other stories")   << "42hats" << 17 << 1 << "S";
        // clang-format on
    }
    void buttons()
    {
        QFETCH(QString, story);
        QFETCH(int, frame);
        QFETCH(int, options);
        QFETCH(QString, shown);
        ReaderFixture f;
        // The settings are written before start(), which is when the fixture reads them.
        setTeacherSettings(f, story.toStdString(), options);
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        // The open action is enabled exactly when option bit 1 is clear, whatever the page.
        QCOMPARE(widgetNamed<QAction>(reader, QStringLiteral("openAction"))->isEnabled(),
                 (options & 1) == 0);
        // Jumps straight to the frame by writing it into the state and redrawing, with no
        // navigation; this is how later pages are reached without clicking through.
        f.app->state().story.CurrentFrame = frame;
        reader->showFrame();
        // Each button's visibility must match whether its letter appears in the row's string.
        QCOMPARE(widgetNamed<QToolButton>(reader, QStringLiteral("nextButton"))->isVisible(),
                 shown.contains(QLatin1Char('N')));
        QCOMPARE(widgetNamed<QToolButton>(reader, QStringLiteral("startButton"))->isVisible(),
                 shown.contains(QLatin1Char('S')));
        QCOMPARE(widgetNamed<QToolButton>(reader, QStringLiteral("bookButton"))->isVisible(),
                 shown.contains(QLatin1Char('B')));
        QCOMPARE(widgetNamed<QToolButton>(reader, QStringLiteral("hearButton"))->isVisible(),
                 shown.contains(QLatin1Char('H')));
    }

    // A window twice as wide as designed: places spread across, sizes keep their shape.
    void placesFollowTheScales()
    {
        ReaderFixture f;
        setTeacherSettings(f, "33duck", 2); // no Hear, which would let a pending resize in
        QVERIFY(f.start());
        // Runs the events queued during start-up now, so that none of them lays the page out again
        // after the scales are replaced below.
        QCoreApplication::processEvents();
        ReaderWindow* reader = f.app->reader();
        AppState& st = f.app->state();
        // By the compares that follow, this size gives ScaleX 2 while ScaleMin stays 1, so places
        // double across the page and sizes keep their design size.
        st.layout.scales = computeScales(19200, 6630);
        const Scales& s = st.layout.scales;
        // QCOMPARE on floats uses a fuzzy compare, so a snapped scale of 2 matches.
        QCOMPARE(s.ScaleX, 2.0f);
        QCOMPARE(s.ScaleMin, 1.0f);
        const StoryModel& story = st.story;

        st.story.CurrentFrame = 2;
        reader->showFrame();
        // The expected rectangle comes from the same layout function, applied to the story's
        // stored twip values, so the test checks that the widget follows the layout rule rather
        // than fixed numbers.
        QCOMPARE(
            widgetNamed<PictureBox>(reader, QStringLiteral("picture1"))->geometry(),
            toPixels(*reader, pictureRect(story.PicLeft(2, 1), story.PicTop(2, 1),
                                          story.PicWidth(2, 1), story.PicHeight(2, 1), s, false)));
        // Lines run from 1 to MaxLines inclusive.
        for (int i = 1; i <= story.MaxLines; ++i) {
            // A line whose box left is zero or less is not checked, since it has no place on this
            // page.
            if (story.LineBoxLeft(2, i) <= 0)
                continue;
            QCOMPARE(
                widgetNamed<QLabel>(reader, QStringLiteral("line%1").arg(i))->geometry(),
                toPixels(*reader, lineLabelRect(story.LineBoxLeft(2, i), story.LineTop(2, i),
                                                story.LineBoxWidth(2, i), story.LineHeight(2, i),
                                                story.LineLeft(2, i), s)));
        }
        // The page font is the story's size at ScaleMin, here the design size.
        QCOMPARE(widgetNamed<QLabel>(reader, QStringLiteral("line1"))->font().pointSizeF(),
                 double(story.TextFontSize));

        // The cover picture keeps its centre where a picture stretched by ScaleX would have it.
        st.story.CurrentFrame = 1;
        // Frame 1 is the title page, where the cover picture is placed by a rule of its own.
        reader->showFrame();
        const QRect cover = widgetNamed<PictureBox>(reader, QStringLiteral("picture1"))->geometry();
        // The wanted centre is the stored centre doubled by ScaleX; a picture stored at left 1000
        // and width 3000 twips would have its centre at 2500, which becomes 5000 twips.
        const double wantCentre =
            reader->twips().toPixels((story.PicLeft(1, 1) + story.PicWidth(1, 1) / 2.0) * 2.0);
        // Two pixels of slack cover rounding both in the layout and in QRect::center().
        QVERIFY2(std::abs(cover.center().x() - wantCentre) <= 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(cover.center().x()).arg(wantCentre)));
    }

    void shellShape_data()
    {
        // The outer size, frame included, that the user drags the window to.
        QTest::addColumn<QSize>("dragged");
        // The outer size the shell is expected to settle on after its rule is applied.
        QTest::addColumn<QSize>("kept");
        // Each kept size is four by three: 500 × 4 / 3 = 666.7, kept as 666; and 600 × 3 / 4 = 450
        // in the next row.
        QTest::newRow("too wide") << QSize(800, 500) << QSize(666, 500);
        QTest::newRow("too tall") << QSize(600, 600) << QSize(600, 450);
        // A drag far below the smallest size is pushed back up to 320 by 240.
        QTest::newRow("tiny") << QSize(1, 1) << QSize(320, 240);
    }
    void shellShape()
    {
        QFETCH(QSize, dragged);
        QFETCH(QSize, kept);
        ReaderFixture f;
        QVERIFY(f.start());
        ShellWindow* shell = f.app->shell();
        // A maximised window would ignore the resize, so the shell is shown at its normal size
        // first.
        shell->showNormal();
        // Lets the window show first, so that frameGeometry() includes the real frame.
        QCoreApplication::processEvents();
        // The user drags the outer edges: the frame is part of the size the rule sees.
        const QSize frame = shell->frameGeometry().size() - shell->size();
        shell->resize(dragged - frame);
        // QTRY_COMPARE keeps running the event loop until the values match or its timeout passes,
        // since the shell corrects its size asynchronously.
        QTRY_COMPARE(shell->frameGeometry().size(), kept);
        // The page is laid out again at the kept size: the scales follow the reader.
        ReaderWindow* reader = f.app->reader();
        // The scale is recomputed from the reader's width in twips over the design width and then
        // snapped, so a reader 1.5 design widths across should end with snapScale(1.5).
        QTRY_COMPARE(f.app->state().layout.scales.ScaleX,
                     snapScale(float(reader->twips().fromPixels(reader->width()) / kDesignWidth)));
        QVERIFY(widgetNamed<QLabel>(reader, QStringLiteral("line1"))->isVisible());
    }

    void fatalMessages_data()
    {
        // The damage takes the form "action path", for example "cut2 DATA/33duck.DAT".
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstLines");
        QTest::addColumn<QString>("detail");
        // clang-format off
        QTest::newRow("no global settings") << "rm GLOBSET.QO" << "Tandle"
            << "Fatal error.\r\n\r\nThe settings file is missing, corrupt or unavailable:" << "GLOBSET.QO";
        QTest::newRow("empty settings")     << "empty TEACHER.QO" << "Tandle"
            << "Fatal error.\r\n\r\nThe settings file is missing, corrupt or unavailable:" << "TEACHER.QO";
        QTest::newRow("bad header")         << "badmagic DATA/33duck.DAT" << "Tandle"
            << "Fatal error.\r\n\r\nThis data file is corrupt (bad header information):" << "DATA/33duck.DAT";
        QTest::newRow("frames missing")     << "cut2 DATA/33duck.DAT" << "Tandle"
            << "Fatal error.\r\n\r\nThis data file is corrupt (bad frame header):" << "DATA/33duck.DAT";
        QTest::newRow("one record only")    << "cut1 DATA/33duck.DAT" << "Tandle"
            << "Fatal error.\r\n\r\nThis file is missing or unavailable:" << "DATA/33duck.DAT";
        QTest::newRow("unknown start story") << "unknown 33xyz" << "Unable to start"
            << "Fatal error.  Unable to open a suitable story.\r\n\r\nPlease ensure that the directory" << "/DATA";
        QTest::newRow("bad picture")        << "garbage BMPS/33duck/p01.BMP" << "Tandle"
            << "Fatal error.\r\n\r\nThis file is missing or unavailable:" << "BMPS/33duck/p01.BMP";
        // clang-format on
    }
    // Damages one file of the fixture's copy as the row says, then expects start-up to fail with
    // exactly one exclamation box.
    void fatalMessages()
    {
        QFETCH(QString, damage);
        QFETCH(QString, title);
        QFETCH(QString, firstLines);
        QFETCH(QString, detail);
        ReaderFixture f;
        // section(' ', 1) takes everything after the first space, so a path that contains spaces
        // stays whole.
        const QString what = damage.section(QLatin1Char(' '), 0, 0);
        const QString file = damage.section(QLatin1Char(' '), 1);
        if (what == QStringLiteral("rm")) {
            QVERIFY(QFile::remove(f.path(file)));
        } else if (what == QStringLiteral("empty")) {
            // Leaves the file present but with no bytes in it.
            f.writeFile(file, {});
        } else if (what == QStringLiteral("badmagic")) {
            QByteArray bytes = f.readFile(file);
            // Overwrites only the first seven bytes, so the length of the file stays the same
            // while its header no longer matches.
            bytes.replace(0, 7, "XANTREL");
            f.writeFile(file, bytes);
        } else if (what.startsWith(QStringLiteral("cut"))) {
            const QList<QByteArray> lines = f.readFile(file).split('\n');
            QByteArray kept;
            for (int i = 0; i < what.mid(3).toInt(); ++i)
                kept += lines[i] + '\n';
            f.writeFile(file, kept);
        } else if (what == QStringLiteral("unknown")) {
            // A good data file is copied under the row's code, so the file exists with valid
            // contents, yet the row still expects start-up to give up.
            QVERIFY(QFile::copy(f.path(QStringLiteral("DATA/33duck.DAT")),
                                f.path(QStringLiteral("DATA/") + file + QStringLiteral(".DAT"))));
            // Points the start story at the copied code.
            setTeacherSettings(f, file.toStdString(), 0);
        } else if (what == QStringLiteral("garbage")) {
            f.ownPictures(QStringLiteral("33duck"));
            f.writeFile(file, "BM this is no picture");
        }
        // start() reports the fatal error by returning false.
        QVERIFY(!f.start());
        // The program is ended once, not once for each error it meets.
        QCOMPARE(f.ended, 1);
        QCOMPARE(f.messages.shown.size(), std::size_t(1));
        const auto& shown = f.messages.shown.front();
        QCOMPARE(QString::fromStdString(shown.title), title);
        QCOMPARE(shown.icon, MessageIcon::Exclamation);
        const QString text = QString::fromStdString(shown.text);
        // Only the beginning of the text is compared, because the rest depends on the fixture's
        // directory.
        QVERIFY2(text.startsWith(firstLines), qPrintable(text));
        // The detail may appear joined to the app directory or as it stands.
        QVERIFY2(text.contains(QString::fromStdString(f.appDir()) + QLatin1Char('/') + detail) ||
                     text.contains(detail),
                 qPrintable(text));
    }

    // The start-up story's file is empty: the first blue-level story replaces it, for good.
    void missingStartStoryIsReplaced()
    {
        ReaderFixture f;
        // Makes the start story one whose file is emptied just below.
        setTeacherSettings(f, "47hide", 0);
        f.writeFile(QStringLiteral("DATA/47hide.DAT"), {});
        QVERIFY(f.start());
        // Start-up falls back to 33duck instead of failing.
        QCOMPARE(f.app->state().story.StoryCode, std::string("33duck"));
        auto saved = LoadSettings(f.appDir(), "TEACHER.QO");
        QVERIFY(saved.ok());
        // The replacement is saved back to the settings file, padded to eight characters like
        // every stored start story.
        QCOMPARE(saved.value().StartStory, std::string("33duck  "));
    }

    // No data where the settings say: the dialog asks, the user names another folder, the
    // story is found there and the new folder is kept.
    void dataFoundInAnotherFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain name") << QStringLiteral("elsewhere") << QByteArray("elsewhere");
        // The stored field is expected to hold the name in single-byte Latin-1, with é as the byte
        // 0xE9, not as UTF-8.
        QTest::newRow("accented name")
            << QStringLiteral("\u00e9cole donn\u00e9es") << QByteArray("\xe9" "cole donn\xe9" "es");
    }
    void dataFoundInAnotherFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, field);
        ReaderFixture f;
        // Moves DATA and BMPS into the new folder, so the folder the settings name has no data in
        // it.
        QDir root(f.dir.path());
        QVERIFY(root.mkdir(folder));
        QVERIFY(root.rename(QStringLiteral("DATA"), folder + QStringLiteral("/DATA")));
        QVERIFY(root.rename(QStringLiteral("BMPS"), folder + QStringLiteral("/BMPS")));
        // QFile::encodeName gives the bytes the file system uses for the name, so the path matches
        // dataDir exactly.
        const std::string elsewhere = f.appDir() + "/" + QFile::encodeName(folder).toStdString();
        // Every question other than KeepNewFolder is answered with Try Again and the new folder;
        // the folder it offers to keep is then kept.
        f.missingDataAnswer = [&](const MissingDataRequest& request) {
            if (request.question == MissingDataQuestion::KeepNewFolder)
                return MissingDataAnswer{MissingDataChoice::KeepFolder, request.dataDir};
            return MissingDataAnswer{MissingDataChoice::TryAgain, elsewhere};
        };
        QVERIFY(f.start());
        // The exact questions, in order: one about the start-up stories, then whether to keep the
        // folder.
        const std::vector<MissingDataQuestion> asked{MissingDataQuestion::StartupStories,
                                                     MissingDataQuestion::KeepNewFolder};
        QVERIFY(f.missingDataQuestions == asked);
        QCOMPARE(f.app->state().session.dataDir, elsewhere);
        auto globals = LoadGlobalSettings(f.appDir());
        QVERIFY(globals.ok());
        // The stored field ends with the row's bytes, while dataFolderPath resolves it back to the
        // encoded path.
        QVERIFY(dataFolder(globals.value()).ends_with("/" + field.toStdString()));
        QCOMPARE(dataFolderPath(globals.value(), f.appDir()), elsewhere);
        QVERIFY(widgetNamed<PictureBox>(f.app->reader(), QStringLiteral("picture1"))->isVisible());
    }

    // A story's pictures are missing where the data folder was: the dialog names the file, the user
    // names the folder it is in, and the answer to the question that follows decides whether
    // that folder is kept for good.
    void pictureFoundInAnotherFolder_data()
    {
        QTest::addColumn<int>("keepAnswer");
        QTest::addColumn<bool>("kept");
        // The data table holds the choice as an int; it is cast back where the answer is built.
        QTest::newRow("kept") << int(MissingDataChoice::KeepFolder) << true;
        QTest::newRow("this session only") << int(MissingDataChoice::ThisSessionOnly) << false;
        QTest::newRow("closed") << int(MissingDataChoice::Closed) << false;
    }
    void pictureFoundInAnotherFolder()
    {
        QFETCH(int, keepAnswer);
        QFETCH(bool, kept);
        ReaderFixture f;
        QDir root(f.dir.path());
        QVERIFY(root.mkpath(QStringLiteral("elsewhere/BMPS")));
        // Only this story's picture folder moves, so DATA is still found where it was and only a
        // picture is missing.
        QVERIFY(root.rename(QStringLiteral("BMPS/33duck"), QStringLiteral("elsewhere/BMPS/33duck")));
        const std::string elsewhere = f.appDir() + "/elsewhere";
        std::vector<std::string> missing;
        f.missingDataAnswer = [&](const MissingDataRequest& request) {
            if (request.question == MissingDataQuestion::KeepNewFolder)
                return MissingDataAnswer{MissingDataChoice(keepAnswer), request.dataDir};
            // Records the file named by each question except the keep question.
            missing.push_back(request.missingFile);
            return MissingDataAnswer{MissingDataChoice::TryAgain, elsewhere};
        };
        QVERIFY(f.start());
        const std::vector<MissingDataQuestion> asked{MissingDataQuestion::MissingFile,
                                                     MissingDataQuestion::KeepNewFolder};
        QVERIFY(f.missingDataQuestions == asked);
        QCOMPARE(missing.size(), std::size_t(1));
        // The missing file is named with backslashes and the story folder in upper case, whatever
        // case it has on disk.
        QVERIFY2(missing[0].starts_with("BMPS\\33DUCK\\"), missing[0].c_str());
        // In all three rows the session uses the new folder; only what is written to the global
        // file differs.
        QCOMPARE(f.app->state().session.dataDir, elsewhere);
        QVERIFY(widgetNamed<PictureBox>(f.app->reader(), QStringLiteral("picture1"))->isVisible());
        auto globals = LoadGlobalSettings(f.appDir());
        QVERIFY(globals.ok());
        // The global file names the new folder only when KeepFolder was the answer; Closed counts
        // as not kept.
        QCOMPARE(dataFolderPath(globals.value(), f.appDir()) == elsewhere, kept);
    }

    // The missing-data dialog's buttons and what each answers.
    void missingDataDialogAnswers_data()
    {
        QTest::addColumn<int>("question");
        // The typed text keeps its surrounding spaces, and the answer is expected trimmed.
        QTest::addColumn<QString>("typed"); // after Details; empty: the folder is not shown
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("folder");
        // The enum values are stored as ints because the table's column is int.
        const int file = int(MissingDataQuestion::MissingFile);
        const int startup = int(MissingDataQuestion::StartupStories);
        const int keep = int(MissingDataQuestion::KeepNewFolder);
        // clang-format off
        QTest::newRow("try again where it was") << startup << "" << "tryAgainButton" << int(MissingDataChoice::TryAgain) << "/media/cd";
        QTest::newRow("try again, folder typed") << file << "  /mnt/zeb " << "tryAgainButton" << int(MissingDataChoice::TryAgain) << "/mnt/zeb";
        QTest::newRow("try again, accented folder") << file << "  /srv/\u00e9cole " << "tryAgainButton" << int(MissingDataChoice::TryAgain) << "/srv/\u00e9cole";
        QTest::newRow("quit")                   << file << "" << "quitButton" << int(MissingDataChoice::Quit) << "/media/cd";
        // For the keep question the same two buttons change their meaning: Try Again answers Keep
        // Folder and Details answers This Session Only.
        QTest::newRow("keep: yes")              << keep << "" << "tryAgainButton" << int(MissingDataChoice::KeepFolder) << "/media/cd";
        QTest::newRow("keep: no")               << keep << "" << "detailsButton" << int(MissingDataChoice::ThisSessionOnly) << "/media/cd";
        // clang-format on
    }
    void missingDataDialogAnswers()
    {
        QFETCH(int, question);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(int, choice);
        QFETCH(QString, folder);
        ReaderFixture f;
        QVERIFY(f.start());
        MissingDataRequest request;
        request.question = MissingDataQuestion(question);
        request.missingFile = "BMPS\\33DUCK\\P01.BMP";
        request.dataDir = "/media/cd";
        // Built directly rather than through the app, so its buttons can be clicked without a
        // modal loop.
        MissingDataDialog dialog(*f.app, request);
        // Until a button is pressed, the answer stands as Closed.
        QCOMPARE(int(dialog.answer().choice), int(MissingDataChoice::Closed));
        // The folder field is filled only after Details, and the instruction it shows must name
        // the missing file.
        if (!typed.isEmpty()) {
            widgetNamed<QPushButton>(&dialog, QStringLiteral("detailsButton"))->click();
            QVERIFY(widgetNamed<QLabel>(&dialog, QStringLiteral("instructionLabel"))
                        ->text()
                        .contains(QStringLiteral("BMPS\\33DUCK\\P01.BMP")));
            widgetNamed<QLineEdit>(&dialog, QStringLiteral("folderEdit"))->setText(typed);
        }
        // Looks up the button by its object name from the row.
        dialog.findChild<QPushButton*>(button)->click();
        QCOMPARE(int(dialog.answer().choice), choice);
        QCOMPARE(QString::fromStdString(dialog.answer().dataDir), folder);
    }

    // The chooser lists only catalogued blue-level books, under their titles, with the story
    // being read picked out.
    void storyChooserList()
    {
        ReaderFixture f;
        // Each extra file is either outside books 33 to 48 or not a story file named in the
        // catalogue, so none of them may be listed.
        for (const char* other :
             {"01sam.DAT", "_01_48.DAT", "33xyz.DAT", "49kite.DAT", "notes.txt"})
            f.writeFile(QStringLiteral("DATA/") + QLatin1String(other), "x");
        QVERIFY(f.start());
        StoryChooserRequest request;
        request.folder = f.appDir() + "/DATA";
        request.firstBook = 33;
        request.lastBook = 48;
        StoryChooser chooser(*f.app, request);
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Choose a story"));
        // 16 rows, one for each book from 33 to 48 inclusive.
        QCOMPARE(widgetNamed<QListWidget>(&chooser, QStringLiteral("storyList"))->count(), 16);
        QCOMPARE(widgetNamed<QListWidget>(&chooser, QStringLiteral("storyList"))->item(0)->text(),
                 QStringLiteral("33 Duck and the Milk"));
        QCOMPARE(widgetNamed<QListWidget>(&chooser, QStringLiteral("storyList"))->item(15)->text(),
                 QStringLiteral("48 The Little Mouse"));
        // The story being read, 33duck, is the one picked out at first.
        QCOMPARE(widgetNamed<QListWidget>(&chooser, QStringLiteral("storyList"))->currentRow(), 0);
        // Row 7 is book 40, since the rows run in book order from 33.
        widgetNamed<QListWidget>(&chooser, QStringLiteral("storyList"))->setCurrentRow(7);
        QCOMPARE(
            widgetNamed<QListWidget>(&chooser, QStringLiteral("storyList"))->currentItem()->text(),
            QStringLiteral("40 Kate and the Cat"));
        // Pressing OK turns the chosen title back into its file name, code plus ".DAT".
        chooser.onOkClicked();
        QCOMPARE(chooser.pickedFile().value_or(std::string()), std::string("40kate.DAT"));
    }

    // Once a page is on the screen, the next page's pictures are read and made ready to draw:
    // Next shows them without reading a file, and as their files hold them.
    void nextPageMadeReady()
    {
        ReaderFixture f;
        setTeacherSettings(f, "33duck", 2); // no Hear
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        const AppState& st = f.app->state();
        // Polls, because the next page is readied only after the current one is on the screen.
        QTRY_VERIFY(reader->nextPageReady());
        // A snapshot of the read count, so that Next can be shown to add no reads.
        const int reads = reader->pictureReads();
        reader->onNextClicked();
        QCOMPARE(reader->pictureReads(), reads);
        // The expected image is read from the picture file that the story names for frame 2's
        // first picture.
        const QString file = f.path(QStringLiteral("BMPS/33duck/%1.BMP")
                                        .arg(QString::fromStdString(st.story.PicName(2, 1))));
        // Both sides are converted to RGB32, so a difference of format alone cannot fail the
        // compare.
        QCOMPARE(widgetNamed<PictureBox>(reader, QStringLiteral("picture1"))
                     ->pixmap()
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32),
                 QImage(file).convertToFormat(QImage::Format_RGB32));
    }

    // Next by the mouse: a release on the button turns the page, one dragged off it doesn't;
    // either way the button paints again afterwards.
    void nextByTheMouse_data()
    {
        QTest::addColumn<bool>("releasedOnTheButton");
        QTest::newRow("click") << true;
        QTest::newRow("dragged off") << false;
    }
    void nextByTheMouse()
    {
        QFETCH(bool, releasedOnTheButton);
        ReaderFixture f;
        setTeacherSettings(f, "33duck", 2); // no Hear
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        QToolButton* next = widgetNamed<QToolButton>(reader, QStringLiteral("nextButton"));
        // After the press alone the button must be down, and the page must not have turned yet.
        QTest::mousePress(next, Qt::LeftButton);
        QVERIFY(next->isDown());
        // (-40, -40) lies outside the button, so it stands for a release after the mouse is
        // dragged off.
        const QPoint at = releasedOnTheButton ? next->rect().center() : QPoint(-40, -40);
        QTest::mouseRelease(next, Qt::LeftButton, {}, at);
        // Only a release on the button turns from frame 1 to frame 2.
        QCOMPARE(int(f.app->state().story.CurrentFrame), releasedOnTheButton ? 2 : 1);
        QVERIFY(!next->isDown());
        // The button must not be left with updates switched off after either path.
        QVERIFY(next->updatesEnabled());
    }

    void bookButtonOpensAnotherStory()
    {
        ReaderFixture f;
        QVERIFY(f.start());
        ReaderWindow* reader = f.app->reader();
        AppState& st = f.app->state();
        // Moves to page 2 first, so that a cancelled choice can be seen to leave the page as it
        // was.
        reader->onNextClicked();
        // Cancelled: the story and the page stay.
        reader->onBookClicked();
        QCOMPARE(st.story.StoryCode, std::string("33duck"));
        QCOMPARE(int(st.story.CurrentFrame), 2);
        // From now on the fixture's chooser answers with this file instead of cancelling.
        f.chooserAnswer = "40kate.DAT";
        reader->onBookClicked();
        // Both clicks asked for a chooser, each with the same book range and extension.
        QCOMPARE(f.chooserRequests.size(), std::size_t(2));
        for (const StoryChooserRequest& request : f.chooserRequests) {
            QCOMPARE(request.firstBook, 33);
            QCOMPARE(request.lastBook, 48);
            QCOMPARE(request.extension, std::string(".DAT"));
        }
        // The new story opens on its first page with its own title and text.
        QCOMPARE(st.story.StoryCode, std::string("40kate"));
        QCOMPARE(int(st.story.CurrentFrame), 1);
        QCOMPARE(reader->windowTitle(), QStringLiteral("40 Kate and the Cat"));
        QCOMPARE(widgetNamed<QLabel>(reader, QStringLiteral("line1"))->text(),
                 QStringLiteral("Kate and the Cat"));
    }

    // With no data folder stored yet, the command-line argument names it, and it is kept.
    void dataFolderFromTheCommandLine_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain name") << QStringLiteral("cd") << QByteArray("cd");
        QTest::newRow("accented name")
            << QStringLiteral("gr\u00fc\u00dfe") << QByteArray("gr\xfc\xdf" "e");
    }
    void dataFolderFromTheCommandLine()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, field);
        ReaderFixture f;
        QDir root(f.dir.path());
        QVERIFY(root.mkdir(folder));
        // All three folders move, so nothing is left in the default place to be found.
        for (const char* sub : {"DATA", "BMPS", "WAVS"})
            QVERIFY(root.rename(QLatin1String(sub), folder + QLatin1Char('/') + QLatin1String(sub)));
        const std::string cd = f.appDir() + "/" + QFile::encodeName(folder).toStdString();
        // Spaces around the argument are expected to be trimmed away.
        f.commandLine = "  " + cd + " ";
        QVERIFY(f.start());
        QCOMPARE(f.app->state().session.dataDir, cd);
        // With a usable folder named on the command line, no missing-data question is asked.
        QVERIFY(f.missingDataQuestions.empty());
        auto globals = LoadGlobalSettings(f.appDir());
        QVERIFY(globals.ok());
        QVERIFY(dataFolder(globals.value()).ends_with("/" + field.toStdString()));
        QCOMPARE(dataFolderPath(globals.value(), f.appDir()), cd);
    }

    // A display of fewer than 256 colours is warned about; ticking "Omit" keeps the warning
    // away next time. With enough colours, a flag of -1 is cleared so the warning can return.
    void colourWarning_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("omitBefore");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("omitAfter");
        // 4 bits give 16 colours; the warning is shown, and ticking Omit stores -1.
        QTest::newRow("16 colours: warned, omitted from now on") << 4 << 0 << true << -1;
        QTest::newRow("16 colours, omitted") << 4 << -1 << false << -1;
        // 8 bits give 256 colours, enough for the stored -1 to be reset to 0.
        QTest::newRow("256 colours: flag cleared") << 8 << -1 << false << 0;
        // A flag value other than -1 or 0 is left as it is, even with enough colours.
        QTest::newRow("other flag values are left") << 24 << 1 << false << 1;
    }
    void colourWarning()
    {
        QFETCH(int, bits);
        QFETCH(int, omitBefore);
        QFETCH(bool, warned);
        QFETCH(int, omitAfter);
        ReaderFixture f;
        // The flag is written into the global file before start-up reads it.
        setGlobalFileValue(f, GlobalLayout::OmitColourWarning, omitBefore);
        f.services.colourBits = bits;
        QString shownText;
        // A zero-delay timer fires inside the warning's modal loop and clicks Omit and Proceed;
        // with no warning open it does nothing, leaving shownText empty.
        QTimer::singleShot(0, [&] {
            auto* warning = qobject_cast<WarningWindow*>(QApplication::activeModalWidget());
            if (!warning)
                return;
            shownText = widgetNamed<QLabel>(warning, QStringLiteral("messageLabel"))->text();
            widgetNamed<QCheckBox>(warning, QStringLiteral("omitCheck"))->click();
            widgetNamed<QPushButton>(warning, QStringLiteral("proceedButton"))->click();
        });
        QVERIFY(f.start());
        // Warned exactly when the message text was captured.
        QCOMPARE(!shownText.isEmpty(), warned);
        if (warned)
            QVERIFY2(shownText.contains(QStringLiteral("allows only 16 colours.")),
                     qPrintable(shownText));
        // The flag is read back from the file, not from memory.
        QCOMPARE(globalFileValue(f, GlobalLayout::OmitColourWarning), omitAfter);
    }

    void logEntryAtExit_data()
    {
        QTest::addColumn<int>("trackingMode");
        QTest::addColumn<bool>("logged");
        // Mode 1 writes a log entry at exit, and mode -1 writes none.
        QTest::newRow("tracking on") << 1 << true;
        QTest::newRow("tracking off") << -1 << false;
    }
    void logEntryAtExit()
    {
        QFETCH(int, trackingMode);
        QFETCH(bool, logged);
        ReaderFixture f;
        setGlobalFileValue(f, GlobalLayout::TrackingMode, trackingMode);
        // A fixed clock makes the header of the log entry predictable.
        f.clock.date = {2026, 12, 4, 15, 5, 0};
        QVERIFY(f.start());
        // Taken after start-up, so that only what the exit writes is compared.
        const QByteArray before = f.readFile(QStringLiteral("LOG.QO"));
        // The expected log line below reports this advance as 2 minutes.
        f.clock.advance(70);
        // Closing the shell is what ends the session and writes the log.
        f.app->shell()->close();
        const QByteArray log = f.readFile(QStringLiteral("LOG.QO"));
        if (!logged) {
            QCOMPARE(log, before);
            return;
        }
        // Compares the exact header, CRLF line ends included.
        QVERIFY2(log.contains("=====\r\nLog for Unknown\r\n\r\n3:05 pm, 4 December 2026.  Session "
                              "time: 2 minutes.\r\n"),
                 log.constData());
        QVERIFY(log.contains("   Tandle  "));
        // The players are closed at the end.
        QCOMPARE(f.click.log.back(), std::string("Close"));
        QCOMPARE(f.words.log.back(), std::string("Close"));
    }

    // A shutdown or logout signals the program instead of closing its window: the session is
    // still logged, once, even if the window is closed afterwards.
    void signalEndsWithOneEntry_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalEndsWithOneEntry()
    {
        QFETCH(int, signalNumber);
        ReaderFixture f;
        f.endThrows = false;
        f.clock.date = {2026, 12, 4, 15, 5, 0};
        QVERIFY(f.start());
        f.clock.advance(70);
        ::raise(signalNumber);
        // Waits in the event loop until the signal has turned into one end of the program.
        QTRY_COMPARE(f.endings.size(), size_t(1));
        // The exit code is 128 plus the signal number, so SIGTERM, 15, ends with 143.
        QCOMPARE(f.endings.front(), 128 + signalNumber);
        // A close and a second end after the signal must not log the session again.
        f.app->shell()->close();
        f.app->endQuietly("the display went away");
        const QByteArray log = f.readFile(QStringLiteral("LOG.QO"));
        // Exactly one entry: the later close and end added none.
        QCOMPARE(log.count("Session time: 2 minutes."), 1);
        QVERIFY(f.messages.shown.empty()); // nobody is asked anything
        QCOMPARE(f.words.log.back(), std::string("Close"));
    }

    // The log is nearly full: the teacher is told so once the session is in it. An end that
    // comes while that box is up (a signal, the display gone) leaves the one entry there is.
    void endWhileLogNearlyFullBoxIsUp_data()
    {
        QTest::addColumn<int>("signalNumber"); // 0: the display goes away
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("display lost") << 0;
    }
    void endWhileLogNearlyFullBoxIsUp()
    {
        QFETCH(int, signalNumber);
        ReaderFixture f;
        f.endThrows = false;
        f.clock.date = {2026, 12, 4, 15, 5, 0};
        // One old record of long filler, enough to bring the log near its limit before this
        // session is added.
        const std::string old = "=====\r\nLog for Ann\r\n\r\n" + std::string(26100, 'x') + "\r\n";
        // Written through encodeLogRecord, the encoding in which the log stores its records.
        f.writeFile(QStringLiteral("LOG.QO"), QByteArray::fromStdString(encodeLogRecord(old)));
        QVERIFY(f.start());
        f.clock.advance(70);
        bool boxUp = false;
        // Called while each message box is up; the title check and boxUp make it act only once,
        // and only on the log box.
        f.messages.whileShown = [&] {
            if (f.messages.shown.back().title != "Log too long" || boxUp)
                return;
            boxUp = true;
            if (signalNumber != 0) {
                ::raise(signalNumber);
                // Waits inside the box for the signal's end, so the end happens while the box is
                // still shown.
                QTRY_COMPARE(f.endings.size(), size_t(1));
            } else {
                f.app->endQuietly("the display went away");
            }
        };
        // Closing writes the session's entry first and then raises the nearly-full box.
        f.app->shell()->close();
        QVERIFY(boxUp);
        // The entry written before the box stays, and it is not written a second time.
        QCOMPARE(f.readFile(QStringLiteral("LOG.QO")).count("Session time: 2 minutes."), 1);
    }

    // The display gone while the shutdown asks whether to try the log again: one more try.
    void lostDisplayDuringTheQuestion()
    {
        ReaderFixture f;
        f.endThrows = false;
        QVERIFY(f.start());
        // Keeps the valid log so it can be put back once the question is showing.
        const QByteArray good = f.readFile(QStringLiteral("LOG.QO"));
        f.writeFile(QStringLiteral("LOG.QO"), QByteArray()); // an empty log is never written
        // Runs before the retry question is answered: it restores a good log and then loses the
        // display.
        f.messages.beforeAnswer = [&] {
            f.writeFile(QStringLiteral("LOG.QO"), good);
            f.app->endQuietly("the display went away");
        };
        f.app->shell()->close();
        // The log gains exactly one entry over the good copy, from the one more try.
        QCOMPARE(f.readFile(QStringLiteral("LOG.QO")).count("Session time:"),
                 good.count("Session time:") + 1);
    }
};

// QTEST_MAIN creates the application object and runs every private slot of TestReader in order.
QTEST_MAIN(TestReader)
#include "tst_reader.moc"
