/*
 * Checks the sound tools with Qt Test: writing and reading back 16-bit mono wave data, trimming
 * quiet samples, the generated click, and the word lists drawn from a story's page lines. A small
 * helper builds a two-frame StoryModel from plain lines, which pageWords and storySoundWords then
 * read. Frames are numbered from 1 in both calls.
 */
#include "authoring/StoryWords.h"
#include "authoring/WaveWriter.h"

#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <variant>

using namespace tandle;

// Lets the sample kind enum be stored in a QTest data column.
Q_DECLARE_METATYPE(tandle::WaveSound::SampleKind)

namespace {

// A story of two frames with the given lines (empty text: slot not in use).
StoryModel story(const QByteArrayList& frame1, const QByteArrayList& frame2 = {})
{
    StoryModel model;
    // Each frame gets three line slots and one picture slot, so callers pass at most three lines
    // per frame.
    model.FrameCount = 2;
    model.MaxLines = 3;
    model.MaxPictures = 1;
    model.MaxMarks = 40;
    for (const QByteArrayList& lines : {frame1, frame2}) {
        StoryFrame frame;
        frame.lines.resize(3);
        frame.pictures.resize(1);
        for (int i = 0; i < lines.size(); ++i) {
            // A left edge of 0 marks the slot as unused, and 1200 marks it as in use; the "unused
            // slot" row depends on this.
            frame.lines[static_cast<std::size_t>(i)].LineBoxLeft = lines[i].isEmpty() ? 0 : 1200;
            frame.lines[static_cast<std::size_t>(i)].LineText = lines[i].toStdString();
        }
        model.frames.push_back(frame);
    }
    return model;
}

} // namespace

class TestSounds : public QObject
{
    Q_OBJECT

private slots:
    // What the writer makes, the reader's own wave reader reads back sample for sample.
    void waveRoundTrip()
    {
        const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
        // A 44-byte header plus 2 bytes for each of the 6 samples gives 56 bytes.
        const std::string bytes = encodeMono16(samples, 22050);
        QCOMPARE(bytes.size(), std::size_t{44 + 12});
        const auto read = readWaveSound(bytes);
        const auto* sound = std::get_if<WaveSound>(&read);
        QVERIFY(sound);
        QCOMPARE(sound->channels, 1);
        QCOMPARE(sound->sampleRate, 22050);
        QCOMPARE(sound->kind, WaveSound::SampleKind::Int16);
        // Both extremes, 32767 and -32768, must survive unchanged, which checks sign and byte
        // order.
        QVERIFY(mono16Samples(*sound) == samples);
    }

    void onlyMono16HasSamples_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<WaveSound::SampleKind>("kind");
        QTest::addColumn<bool>("taken");
        QTest::newRow("mono 16") << 1 << WaveSound::SampleKind::Int16 << true;
        QTest::newRow("stereo") << 2 << WaveSound::SampleKind::Int16 << false;
        QTest::newRow("8 bits") << 1 << WaveSound::SampleKind::UInt8 << false;
        QTest::newRow("float") << 1 << WaveSound::SampleKind::Float << false;
    }
    void onlyMono16HasSamples()
    {
        QFETCH(int, channels);
        QFETCH(WaveSound::SampleKind, kind);
        QFETCH(bool, taken);
        WaveSound sound;
        sound.sampleRate = 22050;
        sound.channels = channels;
        sound.kind = kind;
        // Eight zero bytes are enough; only the channel count and the sample kind decide the
        // result.
        sound.frames = std::string(8, '\0');
        QCOMPARE(mono16Samples(sound).has_value(), taken);
    }

    void trimsTheQuiet()
    {
        // 2000 silent samples, then 100 loud ones at 1000, then 5000 at 20.
        std::vector<std::int16_t> samples(2000, 0);
        samples.insert(samples.end(), 100, 1000);
        samples.insert(samples.end(), 5000, 20); // quiet: below 1% of full scale
        const auto trimmed = trimSilence(samples, 22050);
        // 10 ms before the sound, about 60 ms after it
        QCOMPARE(trimmed.size(), std::size_t{220 + 100 + 1378});
        // The first loud sample therefore lands at index 220.
        QCOMPARE(trimmed[220], std::int16_t{1000});
        const std::vector<std::int16_t> quiet(500, 3);
        // Input that is quiet all the way through comes back unchanged instead of empty.
        QVERIFY(trimSilence(quiet, 22050) == quiet);
    }

    void clickIsShortAndClean()
    {
        const auto click = clickSamples(22050);
        // Between 400 and 2205 samples at 22050 Hz.
        QVERIFY(click.size() > 400 && click.size() < 2205); // under a tenth of a second
        int peak = 0;
        for (std::int16_t s : click)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        QVERIFY(peak > 8000 && peak < 32767);                    // loud enough, never clipped
        QCOMPARE(click.front(), std::int16_t{0});                // no pop at the start
        QVERIFY(std::abs(static_cast<int>(click.back())) < 200); // died away
    }

    void pageWords_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QStringList>("words");
        // clang-format off
        QTest::newRow("plain")          << QByteArrayList{"Duck got out of the pond."} << QStringList{"Duck", "got", "out", "of", "the", "pond."};
        // Lines run on into one list, and punctuation stays attached to its word.
        QTest::newRow("two lines")      << QByteArrayList{"Drip, drip!", "Quack!"} << QStringList{"Drip,", "drip!", "Quack!"};
        QTest::newRow("extra blanks")   << QByteArrayList{"  Not  now  "} << QStringList{"Not", "now"};
        // A dash separated by spaces counts as a word of its own.
        QTest::newRow("dash is a word") << QByteArrayList{"Go - now"} << QStringList{"Go", "-", "now"};
        // An empty slot adds nothing, and the slot after it is still read.
        QTest::newRow("unused slot")    << QByteArrayList{"", "Yes"} << QStringList{"Yes"};
        QTest::newRow("blank line")     << QByteArrayList{"   "} << QStringList{};
        // clang-format on
    }
    void pageWords()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QStringList, words);
        QStringList got;
        // Frame 1 is the first frame, where the helper puts these lines.
        for (const std::string& w : tandle::pageWords(story(lines), 1))
            got << QString::fromStdString(w);
        QCOMPARE(got, words);
    }

    void soundWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QStringList>("expected"); // sound=spoken, in order
        // \x93 and \x94 are the curly quotes the loader makes of "@"
        // clang-format off
        QTest::newRow("page words") << "49kite" << QByteArrayList{"\x93Look!\x94 said a duck.", "It can't - 123 go. Look"}
            << QStringList{"LOOK=Look", "SAID=said", "UH=a", "DUCK=duck", "IT=It", "CANT=can't", "GO=go"};
        // The expected sound name is eight characters long.
        QTest::newRow("long word")  << "49kite" << QByteArrayList{"grandmother"} << QStringList{"GRANDM27=grandmother"};
        // For this story code, candidate words follow after the page words, in this order.
        QTest::newRow("candidates") << "33duck" << QByteArrayList{"Duck"}
            << QStringList{"DUCK=Duck", "GET=get", "WET=wet", "WILL=will", "FILL=fill", "NOT=Not",
                           "POT=Pot", "MILK=milk", "SILK=silk", "LUCK=Luck", "TUCK=Tuck", "ME=me",
                           "BE=be", "HE=he", "BILL=bill", "HILL=hill", "MADE=made", "FADE=fade",
                           "SHADE=shade"};
        // A code in capitals still finds the same candidate words.
        QTest::newRow("code in capitals") << "33DUCK" << QByteArrayList{} << QStringList{"GET=get", "WET=wet"};
        // clang-format on
    }
    void soundWords()
    {
        QFETCH(QString, code);
        QFETCH(QByteArrayList, lines);
        QFETCH(QStringList, expected);
        const auto words = storySoundWords(story(lines), code.toStdString());
        QStringList got;
        for (const SoundWord& w : words)
            got << QString::fromStdString(w.sound + "=" + w.spoken);
        if (code == QStringLiteral("33DUCK"))
            got = got.mid(0, expected.size()); // the first question is enough here
        QCOMPARE(got, expected);
    }

    void candidatesKnowTheirFrame()
    {
        const auto words = storySoundWords(story({}), "33duck");
        // Finds the first sound named WET among all words of an otherwise empty story.
        const auto wet = std::find_if(words.begin(), words.end(),
                                      [](const SoundWord& w) { return w.sound == "WET"; });
        QVERIFY(wet != words.end());
        QVERIFY(wet->candidate);
        // The candidate belongs to the second frame.
        QCOMPARE(wet->frame, 2);
    }
};

// Runs the suite with a core application and no GUI.
QTEST_GUILESS_MAIN(TestSounds)
#include "tst_sounds.moc"
