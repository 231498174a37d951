/*
 * Tests the story loader and the data-file search against files made in a temporary folder.
 * fitFontSize and LoadStory use a TextMeasure whose text height is the point size times a fixed
 * number of twips per point, so fitted sizes can be worked out by hand. LoadStory is checked for a
 * case-blind lookup of the story under the data folder, the model fields it fills or keeps and the
 * measuring font it leaves. On each fault it is checked for the path it reports and the state it
 * leaves untouched. FindDataFile is driven through a scripted missing-data dialog that records
 * each question, each wait and each folder it is asked to keep.
 */
#include "StoryBytes.h"
#include "core/common/PathJoin.h"
#include "core/storydata/DataFileLocator.h"
#include "core/storydata/StoryLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace tandle;

Q_DECLARE_METATYPE(tandle::FatalKind)

namespace {

// Text heights proportional to the point size; widths are not needed here.
class FakeTextMeasure final : public TextMeasure
{
public:
    explicit FakeTextMeasure(double twipsPerPoint) : m_twipsPerPoint(twipsPerPoint) {}

    void setFont(const FontSpec& font) override { m_font = font; }
    FontSpec font() const override { return m_font; }
    double textWidth(std::string_view text) const override
    {
        return static_cast<double>(text.size()) * m_font.pointSize * 10.0;
    }
    double textHeight(std::string_view) const override
    {
        // The text itself is ignored: 24 points at 23 twips per point is 552 twips whatever is
        // measured.
        return m_font.pointSize * m_twipsPerPoint;
    }

private:
    double m_twipsPerPoint;
    // On the first load LoadStory sees this name as the font left by a previous load.
    FontSpec m_font{"MS Sans Serif", 8.25, false, false}; // the reader window's first font
};

// Answers the missing-data dialog from a list, each answer written "ANSWER[>FOLDER][+FILE]":
// the answer returned, the folder (under the test root) Try again leaves as the data folder,
// and a file put in place while the dialog was open.
class FakeMissingData final : public MissingDataHandler
{
public:
    FakeMissingData(QString root, QStringList answers)
        : m_root(std::move(root)), m_answers(std::move(answers))
    {
    }

    // Written down as the dialog used to be spoken to: the missing file, or "AGAIN" for the
    // question whether to keep the new folder; answers "AGAIN" (Try again), "YES" (keep),
    // "no" (this run only), anything else (closed).
    NoDataAnswer showNoData(NoDataQuestion question, const std::string& missingFile,
                            std::string& dataDir) override
    {
        requests.append(question == NoDataQuestion::KeepNewFolder
                            ? QStringLiteral("AGAIN")
                            : QString::fromStdString(missingFile));
        if (m_answers.isEmpty())
            throw std::runtime_error("the dialog was shown more often than expected");
        // Each showing uses up one answer; running out throws, so one showing too many fails the
        // test.
        QString answer = m_answers.takeFirst();
        // The "+FILE" part is cut first because it comes after ">FOLDER", as in
        // "AGAIN>data2+app/BMPS/X.BMP". The file is made before the answer returns, as if it were
        // put back while the dialog was open.
        if (const qsizetype plus = answer.indexOf(QLatin1Char('+')); plus >= 0) {
            const QString file = m_root + QLatin1Char('/') + answer.mid(plus + 1);
            QDir().mkpath(QFileInfo(file).path());
            QFile(file).open(QIODevice::WriteOnly);
            answer.truncate(plus);
        }
        // The folder replaces the caller's data folder through the reference, as a folder picked
        // in the dialog would.
        if (const qsizetype arrow = answer.indexOf(QLatin1Char('>')); arrow >= 0) {
            dataDir = (m_root + QLatin1Char('/') + answer.mid(arrow + 1)).toStdString();
            answer.truncate(arrow);
        }
        if (answer == QLatin1String("AGAIN"))
            return NoDataAnswer::TryAgain;
        if (answer == QLatin1String("YES"))
            return NoDataAnswer::KeepFolder;
        if (answer == QLatin1String("no"))
            return NoDataAnswer::ThisRunOnly;
        return NoDataAnswer::Closed;
    }
    // Counted so each row can state how many pauses Try again caused.
    void waitAboutASecond() override { ++waits; }
    void keepDataFolder(const std::string& dataDir) override
    {
        // Stored relative to the test root, so rows can name the kept folder as "data2".
        kept = QDir(m_root).relativeFilePath(QString::fromStdString(dataDir));
    }

    QStringList requests;
    int waits = 0;
    QString kept;

private:
    QString m_root;
    QStringList m_answers;
};

void makeFile(const QString& path, const std::string& bytes = {})
{
    // Parent folders are made first. With no bytes the file is empty, which FindDataFile still
    // counts as found.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Frame 1's first line is 600 twips high.
std::string storyBytes(std::string_view marker = "==========FRAME 1")
{
    // The marker is a parameter so loadFaults can store a story whose only marker is damaged. The
    // header gives one frame, MaxMarks 10 and font size 24.
    const std::string frame =
        std::string(marker) + "|1|1200|360|7800|600|1200|@Duck@ @ran||1|1|2|3|4|p01||0||";
    return storybytes::encodeFields({"t|1|1|1|10|24|0|0|0|0", frame});
}

} // namespace

class TestStoryLoader : public QObject
{
    Q_OBJECT

private slots:
    // The fitted size is the largest size not above the start whose height, rounded half to even,
    // fits the limit, with 1 as the lowest; a start of 1 or less comes back unchanged. For
    // example, 24 points at 23 twips each is 552, which fits 552 but not 551, where 23 points
    // (529) fits. With a limit of 500, 22 points gives 506 and 21 gives 483.
    void fontFit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<double>("twipsPerPoint");
        QTest::addColumn<int>("fitted");
        // clang-format off
        QTest::newRow("line tall enough")     << 24 << 600 << 23.0 << 24;
        QTest::newRow("exactly the height")   << 24 << 552 << 23.0 << 24;
        QTest::newRow("one twip short")       << 24 << 551 << 23.0 << 23;
        QTest::newRow("several points down")  << 24 << 500 << 23.0 << 21;
        QTest::newRow("stops at 1 point")     << 24 << 0   << 23.0 << 1;
        QTest::newRow("1 point kept")         << 1  << 0   << 23.0 << 1;
        QTest::newRow("below 1 kept")         << -3 << 0   << 23.0 << -3;
        QTest::newRow("half to even, down")   << 21 << 472 << 22.5 << 21; // 472.5 reads 472
        QTest::newRow("half to even, up")     << 23 << 517 << 22.5 << 22; // 517.5 reads 518
        // clang-format on
    }
    void fontFit()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(double, twipsPerPoint);
        QFETCH(int, fitted);
        FakeTextMeasure measure(twipsPerPoint);
        QCOMPARE(fitFontSize(measure, size, limit), fitted);
        // The measure is left set to the fitted size, not the size asked for.
        QCOMPARE(measure.font().pointSize, double(fitted));
    }

    // Letter case of the folders and the file does not matter; the load fills the model, keeps
    // what the caller set, gives the measuring font the settings' font at the fitted size, and
    // the quotation marks follow the font the previous load left.
    void loadStory()
    {
        QTemporaryDir dir;
        const std::string dataDir = dir.path().toStdString();
        // The folder and file are stored as "data" and "33DUCK.dat" while the code is "33duck", so
        // the lookup must ignore case.
        makeFile(dir.path() + QStringLiteral("/data/33DUCK.dat"), storyBytes());

        FakeTextMeasure measure(30.0); // 24 points would be 720 twips, above the 600 line
        StoryModel model;
        model.StoryTitle = "33 Duck and the Milk";
        model.CurrentFrame = 7;
        model.ShownNextPic = "p09";
        const StoryFont arial{"  Arial ", true, false};

        QVERIFY(!LoadStory(model, dataDir, "33duck", arial, measure));
        QCOMPARE(model.StoryCode, std::string("33duck"));
        QCOMPARE(model.StoryTitle, std::string("33 Duck and the Milk"));
        QCOMPARE(model.CurrentFrame, 7);
        QCOMPARE(model.ShownNextPic, std::string("p09"));
        QCOMPARE(model.FrameCount, 1);
        QCOMPARE(model.MaxMarks, 10);
        QCOMPARE(model.PicName(1, 1), std::string("p01"));
        // Fitted down from 24: at 30 twips per point, 20 points is exactly the 600-twip line.
        QCOMPARE(model.TextFontSize, 20);
        QCOMPARE(measure.font().name, std::string("Arial"));
        QVERIFY(measure.font().bold);
        QVERIFY(!measure.font().italic);
        QCOMPARE(measure.font().pointSize, 20.0);
        // The reader's first font is not Arial: straight marks the first time.
        QCOMPARE(model.LineText(1, 1), std::string("\"Duck\" \"ran"));

        // The previous load left Arial, so this load gives 0x93 and 0x94 marks, whatever font it
        // sets itself.
        QVERIFY(!LoadStory(model, dataDir, "33DUCK", {"Times New Roman", false, true}, measure));
        QCOMPARE(model.LineText(1, 1), std::string("\x93"
                                                   "Duck\x94 \x93ran"));
        QCOMPARE(measure.font().name, std::string("Times New Roman"));
        QVERIFY(measure.font().italic);

        // This time the previous font is the italic one, so the marks are straight again.
        QVERIFY(!LoadStory(model, dataDir, "33duck", arial, measure));
        QCOMPARE(model.LineText(1, 1), std::string("\"Duck\" \"ran"));
    }

    void loadFaults_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<FatalKind>("kind");
        QTest::addColumn<QString>("path"); // below the data folder
        // clang-format off
        QTest::newRow("no such story")      << "34pip"      << FatalKind::File     << "DATA/34pip.DAT";
        QTest::newRow("a folder, no file")  << "36honey"    << FatalKind::File     << "DATA/36HONEY.DAT";
        QTest::newRow("damaged frame")      << "35cars"     << FatalKind::BadFrame << "DATA/35cars.DAT";
        QTest::newRow("damaged header")     << "37train"    << FatalKind::BadFile  << "DATA/37train.DAT";
        // Codes that climb out of DATA or name a subfolder are refused as File faults, and so are
        // empty and dot-dot codes, even though files exist at those places. A backslash shows as
        // "/" in the reported path.
        QTest::newRow("code climbs out")    << "../33duck"  << FatalKind::File     << "DATA/../33duck.DAT";
        QTest::newRow("backslash climbs")   << "..\\33duck" << FatalKind::File     << "DATA/../33duck.DAT";
        QTest::newRow("code with a folder") << "x/33duck"   << FatalKind::File     << "DATA/x/33duck.DAT";
        QTest::newRow("empty code")         << ""           << FatalKind::File     << "DATA/.DAT";
        QTest::newRow("dot dot")            << ".."         << FatalKind::File     << "DATA/...DAT";
        QTest::newRow("700 MiB padded")     << "39road"     << FatalKind::BadFile  << "DATA/39road.DAT";
        // clang-format on
    }
    void loadFaults()
    {
        QFETCH(QString, code);
        QFETCH(FatalKind, kind);
        QFETCH(QString, path);
        QTemporaryDir dir;
        const QString data = dir.path();
        makeFile(data + QStringLiteral("/DATA/33duck.DAT"), storyBytes());
        makeFile(data + QStringLiteral("/33duck.DAT"), storyBytes()); // outside DATA: never read
        makeFile(data + QStringLiteral("/DATA/x/33duck.DAT"), storyBytes());
        makeFile(data + QStringLiteral("/DATA/.DAT"), storyBytes());
        // The marker lacks its last letter, so the only frame is refused.
        makeFile(data + QStringLiteral("/DATA/35cars.DAT"), storyBytes("==========FRAM"));
        // The magic line lacks its final dot, so the header check fails.
        makeFile(data + QStringLiteral("/DATA/37train.DAT"), "VANTREL DATA FILE\r\nx\r\n");
        QDir().mkpath(data + QStringLiteral("/DATA/36HONEY.DAT"));
        // A good story followed by 700 MiB of nothing: refused from its size, never read.
        makeFile(data + QStringLiteral("/DATA/39road.DAT"), storyBytes());
        // resize extends the file to 700 MiB, so only its size can cause the refusal.
        QVERIFY(QFile(data + QStringLiteral("/DATA/39road.DAT")).resize(700LL << 20));

        FakeTextMeasure measure(20.0);
        StoryModel model;
        // A good load first, so the failing load below has a model and a font to leave alone.
        QVERIFY(!LoadStory(model, data.toStdString(), "33duck", {"Arial", false, false}, measure));
        const StoryModel before = model;
        const FontSpec fontBefore = measure.font();

        const auto error = LoadStory(model, data.toStdString(), code.toStdString(),
                                     {"Courier", true, true}, measure);
        QVERIFY(error);
        QCOMPARE(fatalKindName(error->kind), fatalKindName(kind));
        QCOMPARE(QString::fromStdString(error->path), data + QLatin1Char('/') + path);
        // A failed load must change neither the model nor the name and size of the measuring font.
        QVERIFY(model == before);
        QCOMPARE(measure.font().name, fontBefore.name);
        QCOMPARE(measure.font().pointSize, fontBefore.pointSize);
    }

    void findDataFile_data()
    {
        // Each row sets up the files, the relative path and whether to prompt, plus the dialog's
        // answers. It then expects the path found (empty if none), the questions asked, the waits,
        // the folder kept and the relative path as it is left.
        QTest::addColumn<QStringList>("files"); // under the test root: app/, data/, data2/
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<int>("waits");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("relativeAfter");
        using S = QStringList;
        const QString pic = QStringLiteral("BMPS\\33DUCK\\P01.BMP");
        // Every file made here is empty: an empty file counts as there.
        // clang-format off
        QTest::newRow("program folder first")
            << S{"app/BMPS/33DUCK/P01.BMP", "data/BMPS/33DUCK/P01.BMP"} << pic << true << S{}
            << "app/BMPS/33DUCK/P01.BMP" << S{} << 0 << "" << pic;
        QTest::newRow("data folder, any case")
            << S{"data/BMPS/33DUCK/P01.BMP"} << "bmps\\33duck\\p01.bmp" << true << S{}
            << "data/BMPS/33DUCK/P01.BMP" << S{} << 0 << "" << "bmps\\33duck\\p01.bmp";
        QTest::newRow("folder levels in mixed case")
            << S{"data/Bmps/33Duck/p01.Bmp"} << pic << false << S{}
            << "data/Bmps/33Duck/p01.Bmp" << S{} << 0 << "" << pic;
        // A path under TANDLE falls back to the WDS folder, but only in the data folder, and the
        // relative path is left naming TANDLE in capitals.
        QTest::newRow("WDS beside TANDLE")
            << S{"data/WAVS/WDS/CAT.WAV"} << "wavs\\tandle\\cat.wav" << false << S{}
            << "data/WAVS/WDS/CAT.WAV" << S{} << 0 << "" << "WAVS\\TANDLE\\CAT.WAV";
        QTest::newRow("TANDLE before WDS")
            << S{"data/WAVS/TANDLE/CAT.WAV", "data/WAVS/WDS/CAT.WAV"} << "WAVS\\TANDLE\\CAT.WAV" << false << S{}
            << "data/WAVS/TANDLE/CAT.WAV" << S{} << 0 << "" << "WAVS\\TANDLE\\CAT.WAV";
        QTest::newRow("WDS not in the program folder")
            << S{"app/WAVS/WDS/CAT.WAV"} << "WAVS\\TANDLE\\CAT.WAV" << false << S{}
            << "" << S{} << 0 << "" << "WAVS\\TANDLE\\CAT.WAV";
        // Once the search under the given name fails, the relative path is left in capitals;
        // without a prompt no dialog is shown.
        QTest::newRow("no prompt, nowhere")
            << S{} << "bmps\\x.bmp" << false << S{}
            << "" << S{} << 0 << "" << "BMPS\\X.BMP";
        QTest::newRow("leading separators dropped")
            << S{"app/BMPS/X.BMP"} << "\\\\BMPS\\X.BMP" << false << S{}
            << "app/BMPS/X.BMP" << S{} << 0 << "" << "BMPS\\X.BMP";
        // A path with dot dot is neither searched nor changed and brings up no dialog, even with
        // prompting on.
        QTest::newRow("dot dot is never looked for")
            << S{"secret.BMP", "app/x"} << "..\\secret.BMP" << true << S{}
            << "" << S{} << 0 << "" << "..\\secret.BMP";
        // Try again with a new folder that holds the file leads to a second question, whether to
        // keep that folder. YES passes it to keepDataFolder, while "no" keeps nothing.
        QTest::newRow("new folder kept")
            << S{"data2/BMPS/X.BMP"} << "BMPS\\X.BMP" << true << S{"AGAIN>data2", "YES"}
            << "data2/BMPS/X.BMP" << S{"BMPS\\X.BMP", "AGAIN"} << 1 << "data2" << "BMPS\\X.BMP";
        QTest::newRow("new folder for this run")
            << S{"data2/BMPS/X.BMP"} << "BMPS\\X.BMP" << true << S{"AGAIN>data2", "no"}
            << "data2/BMPS/X.BMP" << S{"BMPS\\X.BMP", "AGAIN"} << 1 << "" << "BMPS\\X.BMP";
        // Try again with the same folder asks nothing more once the file is found there.
        QTest::newRow("same folder, file put back")
            << S{} << "bmps\\x.bmp" << true << S{"AGAIN+data/BMPS/X.BMP"}
            << "data/BMPS/X.BMP" << S{"BMPS\\X.BMP"} << 1 << "" << "BMPS\\X.BMP";
        // Each Try again waits once before searching again.
        QTest::newRow("asked twice")
            << S{"data2/BMPS/X.BMP"} << "BMPS\\X.BMP" << true << S{"AGAIN", "AGAIN>data2", "YES"}
            << "data2/BMPS/X.BMP" << S{"BMPS\\X.BMP", "BMPS\\X.BMP", "AGAIN"} << 2 << "data2" << "BMPS\\X.BMP";
        // When the file turns up in the program folder after Try again, the new data folder is not
        // offered for keeping.
        QTest::newRow("program folder after the dialog asks nothing more")
            << S{} << "BMPS\\X.BMP" << true << S{"AGAIN>data2+app/BMPS/X.BMP"}
            << "app/BMPS/X.BMP" << S{"BMPS\\X.BMP"} << 1 << "" << "BMPS\\X.BMP";
        // clang-format on
    }
    void findDataFile()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, relative);
        QFETCH(bool, prompt);
        QFETCH(QStringList, answers);
        QFETCH(QString, found);
        QFETCH(QStringList, requests);
        QFETCH(int, waits);
        QFETCH(QString, kept);
        QFETCH(QString, relativeAfter);

        // app, data and data2 always exist, so only the files decide what is found.
        QTemporaryDir root;
        for (const QString& name : QStringList{"app", "data", "data2"})
            QDir(root.path()).mkpath(name);
        for (const QString& file : files)
            makeFile(root.path() + QLatin1Char('/') + file);

        FakeMissingData dialog(root.path(), answers);
        std::string relativePath = relative.toStdString();
        std::string dataDir = (root.path() + QStringLiteral("/data")).toStdString();
        std::string result;
        // A runtime_error here means the dialog ran out of scripted answers.
        try {
            result =
                FindDataFile(relativePath, prompt,
                             (root.path() + QStringLiteral("/app")).toStdString(), dataDir, dialog);
        } catch (const std::runtime_error& e) {
            QFAIL(e.what());
        }
        QCOMPARE(QString::fromStdString(result),
                 found.isEmpty() ? QString() : root.path() + QLatin1Char('/') + found);
        QCOMPARE(dialog.requests, requests);
        QCOMPARE(dialog.waits, waits);
        QCOMPARE(dialog.kept, kept);
        // FindDataFile rewrites the relative path through its reference.
        QCOMPARE(QString::fromStdString(relativePath), relativeAfter);
    }
};

QTEST_GUILESS_MAIN(TestStoryLoader)
#include "tst_storyloader.moc"
