// The sound generator's own files: marked so the readers still play them, and when a word
// leaves the stories only its marked sound goes, never a school's recording or a word kept.

#include "SoundFiles.h"
#include "authoring/WaveWriter.h"
#include "platform/WaveSound.h"

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

using namespace tandle;
using namespace tandle::soundgen;
namespace fs = std::filesystem;

namespace {

const std::vector<std::int16_t> kSamples{0, 1200, -3400, 32767, -32768, 7};

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

class TestSoundFiles : public QObject
{
    Q_OBJECT

private slots:
    void markedFileStillPlays()
    {
        const std::string plain = encodeMono16(kSamples, 16000);
        const std::string marked = markedAsGenerated(plain);

        QVERIFY(marked.size() > plain.size());
        QVERIFY(isGenerated(marked));
        QVERIFY(!isGenerated(plain));
        const auto read = readWaveSound(marked);
        const auto* sound = std::get_if<WaveSound>(&read);
        QVERIFY(sound);
        QCOMPARE(sound->sampleRate, 16000);
        QCOMPARE(mono16Samples(*sound), std::optional(kSamples));
        // a file that is not the canonical form is left as it is, and not taken as ours
        QCOMPARE(markedAsGenerated("RIFF"), std::string("RIFF"));
        QVERIFY(!isGenerated("RIFF\x10\0\0\0WAVELIST"));
    }

    void staleSoundsGo_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("removed");

        // the stories' words are DOG and CAN'T
        // clang-format off
        QTest::newRow("word gone, our file")          << "FROG.WAV"  << true  << true;
        QTest::newRow("in small letters")             << "frog.wav"  << true  << true;
        QTest::newRow("word gone, a recording")       << "HELLO.WAV" << false << false;
        QTest::newRow("word kept")                    << "DOG.WAV"   << true  << false;
        QTest::newRow("word kept, other letter case") << "Dog.wav"   << true  << false;
        QTest::newRow("word with a quote kept")       << "CAN'T.WAV" << true  << false;
        QTest::newRow("not a sound")                  << "NOTES.TXT" << true  << false;
        // clang-format on
    }

    void staleSoundsGo()
    {
        QFETCH(QString, file);
        QFETCH(bool, marked);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path folder = dir.path().toStdString();
        const std::string plain = encodeMono16(kSamples, 16000);
        const fs::path path = folder / file.toStdString();
        writeFile(path, marked ? markedAsGenerated(plain) : plain);

        std::vector<std::string> gone, failed;
        removeStaleSounds(folder, {"DOG", "CAN'T"}, gone, failed);

        QCOMPARE(fs::exists(path), !removed);
        QCOMPARE(gone.size(), removed ? 1u : 0u);
        QVERIFY(failed.empty());
    }

    void staleSoundsLeaveLinksAndFolders()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path folder = dir.path().toStdString();
        const fs::path elsewhere = folder / "elsewhere";
        fs::create_directory(elsewhere);
        writeFile(elsewhere / "KEEP.WAV", markedAsGenerated(encodeMono16(kSamples, 16000)));
        fs::create_symlink(elsewhere / "KEEP.WAV", folder / "LINK.WAV");
        fs::create_directory(folder / "OLD.WAV");

        std::vector<std::string> gone, failed;
        removeStaleSounds(folder, {}, gone, failed);

        QVERIFY(gone.empty());
        QVERIFY(fs::is_symlink(folder / "LINK.WAV"));
        QVERIFY(fs::exists(elsewhere / "KEEP.WAV"));
        QVERIFY(fs::is_directory(folder / "OLD.WAV"));
        // a folder that is not there is nothing to tidy
        removeStaleSounds(folder / "missing", {}, gone, failed);
        QVERIFY(gone.empty() && failed.empty());
    }
};

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"
