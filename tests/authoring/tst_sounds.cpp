#include "authoring/StoryWords.h"
#include "authoring/WaveWriter.h"

#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace tandle;

Q_DECLARE_METATYPE(tandle::WaveError)

namespace {

QByteArray chunk(const char* id, const QByteArray& body, std::uint32_t claimed = 0xFFFFFFFF)
{
    const std::uint32_t size =
        claimed == 0xFFFFFFFF ? static_cast<std::uint32_t>(body.size()) : claimed;
    QByteArray out(id, 4);
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((size >> (8 * i)) & 0xFF));
    out.append(body);
    if (body.size() % 2)
        out.append('\0');
    return out;
}

QByteArray format(int tag, int channels, int rate, int bits, int size = 16)
{
    QByteArray f(size, '\0');
    f[0] = static_cast<char>(tag);
    f[2] = static_cast<char>(channels);
    f[4] = static_cast<char>(rate & 0xFF);
    f[5] = static_cast<char>((rate >> 8) & 0xFF);
    if (size > 14)
        f[14] = static_cast<char>(bits);
    return f;
}

QByteArray riff(const QByteArray& chunks)
{
    return chunk("RIFF", QByteArray("WAVE") + chunks);
}

// A story of two frames with the given lines (empty text: slot not in use).
StoryModel story(const QByteArrayList& frame1, const QByteArrayList& frame2 = {})
{
    StoryModel model;
    model.FrameCount = 2;
    model.MaxLines = 3;
    model.MaxPictures = 1;
    model.MaxMarks = 40;
    for (const QByteArrayList& lines : {frame1, frame2}) {
        StoryFrame frame;
        frame.lines.resize(3);
        frame.pictures.resize(1);
        for (int i = 0; i < lines.size(); ++i) {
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
    void waveRoundTrip()
    {
        const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
        const std::string bytes = encodeMono16(samples, 22050);
        QCOMPARE(bytes.size(), std::size_t{44 + 12});
        const auto sound = readWave(bytes);
        QVERIFY(sound);
        QCOMPARE(sound->formatTag, 1);
        QCOMPARE(sound->channels, 1);
        QCOMPARE(sound->sampleRate, 22050);
        QCOMPARE(sound->bitsPerSample, 16);
        QVERIFY(mono16Samples(*sound) == samples);
    }

    void readsPastOtherChunks()
    {
        // an odd-sized chunk before the format is skipped with its pad byte
        const QByteArray bytes = riff(chunk("LIST", "odd") + chunk("fmt ", format(1, 1, 8000, 16)) +
                                      chunk("data", QByteArray("\x10\x00\x20\x00", 4)));
        const std::string raw = bytes.toStdString(); // the sound's samples are a view of it
        const auto sound = readWave(raw);
        QVERIFY(sound);
        QCOMPARE(sound->sampleRate, 8000);
        QCOMPARE(*mono16Samples(*sound), (std::vector<std::int16_t>{16, 32}));
    }

    void brokenWaves_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<WaveError>("expected");
        const QByteArray fmt = chunk("fmt ", format(1, 1, 22050, 16));
        const QByteArray data = chunk("data", QByteArray(8, '\0'));
        // clang-format off
        QTest::newRow("empty")          << QByteArray() << WaveError::NotWave;
        QTest::newRow("cut in header")  << QByteArray("RIFF\x10\0") << WaveError::Truncated;
        QTest::newRow("not wave")       << chunk("RIFF", "AVI " + fmt + data) << WaveError::NotWave;
        QTest::newRow("data first")     << riff(data + fmt) << WaveError::NoFormat;
        QTest::newRow("no chunks")      << riff({}) << WaveError::NoFormat;
        QTest::newRow("no data")        << riff(fmt) << WaveError::NoData;
        QTest::newRow("short format")   << riff(chunk("fmt ", format(1, 1, 22050, 16, 10)) + data) << WaveError::BadFormat;
        QTest::newRow("no channels")    << riff(chunk("fmt ", format(1, 0, 22050, 16)) + data) << WaveError::BadFormat;
        QTest::newRow("odd bits")       << riff(chunk("fmt ", format(1, 1, 22050, 12)) + data) << WaveError::BadFormat;
        QTest::newRow("data past end")  << riff(fmt + chunk("data", QByteArray(8, '\0'), 0x7FFFFFF0)) << WaveError::Truncated;
        QTest::newRow("chunk past end") << riff(chunk("LIST", "x", 0xFFFFFFF0u) + fmt + data) << WaveError::Truncated;
        // clang-format on
    }
    void brokenWaves()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(WaveError, expected);
        WaveError error = WaveError::None;
        QVERIFY(!readWave(bytes.toStdString(), &error));
        QCOMPARE(error, expected);
    }

    void onlyMono16HasSamples_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("taken");
        QTest::newRow("mono 16") << 1 << 1 << 16 << true;
        QTest::newRow("stereo") << 1 << 2 << 16 << false;
        QTest::newRow("8 bits") << 1 << 1 << 8 << false;
        QTest::newRow("float") << 3 << 1 << 32 << false;
    }
    void onlyMono16HasSamples()
    {
        QFETCH(int, tag);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(bool, taken);
        const QByteArray bytes = riff(chunk("fmt ", format(tag, channels, 22050, bits)) +
                                      chunk("data", QByteArray(8, '\0')));
        const std::string raw = bytes.toStdString(); // the sound's samples are a view of it
        const auto sound = readWave(raw);
        QVERIFY(sound);
        QCOMPARE(mono16Samples(*sound).has_value(), taken);
    }

    void trimsTheQuiet()
    {
        std::vector<std::int16_t> samples(2000, 0);
        samples.insert(samples.end(), 100, 1000);
        samples.insert(samples.end(), 5000, 20); // quiet: below 1% of full scale
        const auto trimmed = trimSilence(samples, 22050);
        // 10 ms before the sound, about 60 ms after it
        QCOMPARE(trimmed.size(), std::size_t{220 + 100 + 1378});
        QCOMPARE(trimmed[220], std::int16_t{1000});
        const std::vector<std::int16_t> quiet(500, 3);
        QVERIFY(trimSilence(quiet, 22050) == quiet);
    }

    void clickIsShortAndClean()
    {
        const auto click = clickSamples(22050);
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
        QTest::newRow("two lines")      << QByteArrayList{"Drip, drip!", "Quack!"} << QStringList{"Drip,", "drip!", "Quack!"};
        QTest::newRow("extra blanks")   << QByteArrayList{"  Not  now  "} << QStringList{"Not", "now"};
        QTest::newRow("dash is a word") << QByteArrayList{"Go - now"} << QStringList{"Go", "-", "now"};
        QTest::newRow("unused slot")    << QByteArrayList{"", "Yes"} << QStringList{"Yes"};
        QTest::newRow("blank line")     << QByteArrayList{"   "} << QStringList{};
        // clang-format on
    }
    void pageWords()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QStringList, words);
        QStringList got;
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
        QTest::newRow("long word")  << "49kite" << QByteArrayList{"grandmother"} << QStringList{"GRANDM27=grandmother"};
        QTest::newRow("candidates") << "33duck" << QByteArrayList{"Duck"}
            << QStringList{"DUCK=Duck", "GET=get", "WET=wet", "WILL=will", "FILL=fill", "NOT=Not",
                           "POT=Pot", "MILK=milk", "SILK=silk", "LUCK=Luck", "TUCK=Tuck", "ME=me",
                           "BE=be", "HE=he", "BILL=bill", "HILL=hill", "MADE=made", "FADE=fade",
                           "SHADE=shade"};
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
        const auto wet = std::find_if(words.begin(), words.end(),
                                      [](const SoundWord& w) { return w.sound == "WET"; });
        QVERIFY(wet != words.end());
        QVERIFY(wet->candidate);
        QCOMPARE(wet->frame, 2);
    }
};

QTEST_GUILESS_MAIN(TestSounds)
#include "tst_sounds.moc"
