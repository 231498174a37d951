// The shaping of a spoken word before it is installed: the quiet around it cut without losing
// a soft first sound or the end, and every word brought to the same loudness.

#include "WordShaping.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

using namespace tandle::soundgen;

namespace {

constexpr int kRate = 16000;

// A made-up word: silence with a little noise, a soft hiss (an f or h), a loud vowel, silence.
struct MadeUpWord
{
    std::vector<std::int16_t> samples;
    int hissStart = 0; // first sample of the hiss
    int vowelEnd = 0;  // one past the vowel's last sample
};

MadeUpWord madeUpWord(int noise, int hiss, int vowel)
{
    MadeUpWord w;
    auto add = [&w](int count, auto value) {
        for (int i = 0; i < count; ++i)
            w.samples.push_back(static_cast<std::int16_t>(value(i)));
    };
    auto noiseAt = [noise](int i) { return i % 2 == 0 ? noise : -noise; };
    add(kRate / 2, noiseAt);
    w.hissStart = static_cast<int>(w.samples.size());
    add(kRate / 10, [hiss](int i) { return i % 3 == 0 ? hiss : -hiss; });
    add(kRate / 4, [vowel](int i) {
        return std::lround(vowel * std::sin(2 * std::numbers::pi * 220 * i / kRate));
    });
    w.vowelEnd = static_cast<int>(w.samples.size());
    add(kRate / 2, noiseAt);
    return w;
}

// A tone of the given amplitude and frequency at sample i.
std::int16_t tone(double amplitude, double frequency, int i)
{
    return static_cast<std::int16_t>(
        std::lround(amplitude * std::sin(2 * std::numbers::pi * frequency * i / kRate)));
}

// A hiss of the given amplitude: noise whose samples stay within it.
std::int16_t noiseSample(int amplitude, int i)
{
    const unsigned hash = static_cast<unsigned>(i) * 2654435761u;
    return static_cast<std::int16_t>(static_cast<int>(hash >> 16) % (2 * amplitude + 1) -
                                     amplitude);
}

template <typename Value>
void append(std::vector<std::int16_t>& samples, int count, Value value)
{
    for (int i = 0; i < count; ++i)
        samples.push_back(static_cast<std::int16_t>(value(i)));
}

} // namespace

class TestWordShaping : public QObject
{
    Q_OBJECT

private slots:
    void trimKeepsTheWord_data()
    {
        QTest::addColumn<int>("noise");
        QTest::addColumn<int>("hiss");
        QTest::addColumn<int>("vowel");

        // clang-format off
        QTest::newRow("digital silence, loud word")     << 0 << 120 << 20000;
        QTest::newRow("hiss far below a fixed 300")      << 5 << 100 << 20000;
        QTest::newRow("soft word, hiss under 300 too")   << 3 << 40  << 8000;
        QTest::newRow("loud hiss")                       << 8 << 3000 << 30000;
        // clang-format on
    }

    void trimKeepsTheWord()
    {
        QFETCH(int, noise);
        QFETCH(int, hiss);
        QFETCH(int, vowel);
        const MadeUpWord word = madeUpWord(noise, hiss, vowel);

        const auto trimmed = trimQuiet(word.samples, kRate);

        // the whole hiss and vowel are there...
        const int hissAndVowel = word.vowelEnd - word.hissStart;
        QVERIFY(static_cast<int>(trimmed.size()) >= hissAndVowel);
        const auto hissBegins =
            std::search(trimmed.begin(), trimmed.end(), word.samples.begin() + word.hissStart,
                        word.samples.begin() + word.vowelEnd);
        QVERIFY(hissBegins != trimmed.end());
        // ...behind a lead-in of a few hundredths of a second at most, and the half second of
        // quiet on either side is cut short
        const auto lead = hissBegins - trimmed.begin();
        QVERIFY(lead > 0);
        QVERIFY(lead <= kRate / 20);
        QVERIFY(static_cast<int>(trimmed.size()) <= hissAndVowel + kRate / 5);
    }

    // What a voice gives before a vowel: a faint blip, a long silence, then the word; the blip
    // as loud as -55 dB of full scale, the word's loudest part near -15 dB. A plosive's burst
    // a little ahead of its vowel looks alike, and is the word's own.
    void trimCutsAFaintBlipBeforeTheWord_data()
    {
        QTest::addColumn<int>("blip");
        QTest::addColumn<int>("silenceMs");
        QTest::addColumn<int>("vowel");
        QTest::addColumn<int>("hiss"); // a soft first sound (an h), 0 for none
        QTest::addColumn<bool>("blipKept");

        // clang-format off
        QTest::newRow("and: blip at -60 dB, vowel at once") << 33  << 140 << 8000 << 0   << false;
        QTest::newRow("and: blip at -55 dB")                 << 58  << 140 << 8000 << 0   << false;
        QTest::newRow("hat: blip, then a soft h")           << 58  << 140 << 8000 << 400 << false;
        QTest::newRow("soft word, blip 42 dB below it")     << 20  << 140 << 2500 << 0   << false;
        QTest::newRow("pill: burst 42 dB below, 40 ms ahead") << 58 << 40 << 8000 << 0   << true;
        QTest::newRow("loud sound ahead is no blip")         << 800 << 140 << 8000 << 0   << true;
        // clang-format on
    }

    void trimCutsAFaintBlipBeforeTheWord()
    {
        QFETCH(int, blip);
        QFETCH(int, silenceMs);
        QFETCH(int, vowel);
        QFETCH(int, hiss);
        QFETCH(bool, blipKept);
        std::vector<std::int16_t> samples;
        append(samples, kRate / 10, [](int) { return 0; });
        const int blipStart = static_cast<int>(samples.size());
        append(samples, kRate / 100, [blip](int i) { return tone(blip, 300, i); });
        append(samples, kRate * silenceMs / 1000, [](int) { return 0; });
        const int wordStart = static_cast<int>(samples.size());
        if (hiss > 0)
            append(samples, kRate / 20, [hiss](int i) { return noiseSample(hiss, i); });
        append(samples, kRate / 4, [vowel](int i) { return tone(vowel, 220, i); });
        append(samples, kRate / 5, [](int) { return 0; });

        const auto trimmed = trimQuiet(samples, kRate);

        // the sound starts within 20 ms of the file's start, with all of its first part
        const int start = blipKept ? blipStart : wordStart;
        const auto begins =
            std::search(trimmed.begin(), trimmed.end(), samples.begin() + start,
                        samples.begin() + wordStart + kRate / 20);
        QVERIFY(begins != trimmed.end());
        QVERIFY(begins - trimmed.begin() <= kRate / 50);
    }

    // A soft fricative before a loud vowel: f, h and s start 30 to 38 dB below the vowel.
    void trimKeepsASoftFirstSound_data()
    {
        QTest::addColumn<int>("fricative");
        QTest::newRow("f, 38 dB below") << 330;
        QTest::newRow("h, 35 dB below") << 460;
        QTest::newRow("s, 30 dB below") << 820;
    }

    void trimKeepsASoftFirstSound()
    {
        QFETCH(int, fricative);
        std::vector<std::int16_t> samples;
        append(samples, kRate / 5, [](int i) { return noiseSample(3, i); });
        const int wordStart = static_cast<int>(samples.size());
        // the fricative grows from nothing over its first 30 ms, as a voice's does
        const int rise = kRate * 3 / 100;
        append(samples, kRate / 10, [fricative, rise](int i) {
            return noiseSample(std::min(fricative, fricative * i / rise), i);
        });
        const int fricativeFull = wordStart + rise;
        append(samples, kRate / 4, [](int i) { return tone(20000, 220, i); });
        append(samples, kRate / 5, [](int i) { return noiseSample(3, i); });

        const auto trimmed = trimQuiet(samples, kRate);

        // all of the fricative at its full level is there, behind its rise and a few ms more
        const auto kept = std::search(trimmed.begin(), trimmed.end(),
                                      samples.begin() + fricativeFull,
                                      samples.begin() + fricativeFull + kRate / 20);
        QVERIFY(kept != trimmed.end());
        QVERIFY(kept - trimmed.begin() <= rise + kRate / 100);
        QVERIFY(static_cast<int>(trimmed.size()) < static_cast<int>(samples.size()) - kRate / 10);
    }

    // A word's end dies away: a vowel fading over 150 ms, or an s after it.
    void trimKeepsTheTail_data()
    {
        QTest::addColumn<bool>("hissAtTheEnd");
        QTest::newRow("fading vowel (hill)") << false;
        QTest::newRow("soft s after the vowel (bus)") << true;
    }

    void trimKeepsTheTail()
    {
        QFETCH(bool, hissAtTheEnd);
        std::vector<std::int16_t> samples;
        append(samples, kRate / 4, [](int i) { return tone(20000, 220, i); });
        const int fade = kRate * 15 / 100;
        if (hissAtTheEnd) {
            append(samples, fade, [](int i) { return noiseSample(700, i); });
        } else {
            // from -15 dB down to -50 dB: the last 10 dB are below what a listener notices
            append(samples, fade, [fade](int i) {
                return tone(20000 * std::pow(10.0, -35.0 * i / fade / 20.0), 220, i);
            });
        }
        // down to the word's 40 dB below its loudest, the tail is kept
        const int tailKept = hissAtTheEnd ? kRate / 4 + fade : kRate / 4 + fade * 25 / 35;
        append(samples, kRate / 2, [](int) { return 0; });

        const auto trimmed = trimQuiet(samples, kRate);

        QVERIFY(static_cast<int>(trimmed.size()) >= tailKept);
        QVERIFY(std::equal(samples.begin(), samples.begin() + tailKept, trimmed.begin()));
        QVERIFY(static_cast<int>(trimmed.size()) <= kRate / 4 + fade + kRate / 20);
        // the cut does not click: the last sample is near silence
        QVERIFY(std::abs(trimmed.back()) < 100);
    }

    void trimLeavesQuietAlone()
    {
        const std::vector<std::int16_t> quiet(kRate / 4, 6);
        QCOMPARE(trimQuiet(quiet, kRate), quiet);
        QVERIFY(trimQuiet({}, kRate).empty());
        const std::vector<std::int16_t> click{0, 30000, -30000, 0};
        QCOMPARE(trimQuiet(click, kRate).size(), click.size());
    }

    // Two words as a voice gives them, one 12 dB softer than the other, and peaked words whose
    // loudness would take their peak past full scale.
    void matchLoudnessBringsWordsTogether_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("peakEvery"); // a peak 30 times the level every so many samples
        QTest::addColumn<double>("expectedDb");

        // clang-format off
        QTest::newRow("loud tone")              << 16000 << 0   << kWordLoudnessDb;
        QTest::newRow("tone 12 dB softer")      << 4000  << 0   << kWordLoudnessDb;
        QTest::newRow("quiet tone, -50 dB")     << 150   << 0   << kWordLoudnessDb;
        QTest::newRow("peaks 22 dB above the mean: held below full scale")
            << 1000 << 200 << 20 * std::log10(0.95 * 32767 / 30 * std::sqrt(0.4975 + 4.5) / 32768);
        // clang-format on
    }

    void matchLoudnessBringsWordsTogether()
    {
        QFETCH(int, level);
        QFETCH(int, peakEvery);
        QFETCH(double, expectedDb);
        std::vector<std::int16_t> samples;
        append(samples, kRate / 10, [](int) { return 0; });
        append(samples, kRate / 2, [level, peakEvery](int i) {
            return peakEvery > 0 && i % peakEvery == 0 ? 30 * level : tone(level, 250, i);
        });
        append(samples, kRate / 10, [](int) { return 0; });

        const auto out = matchLoudness(samples, kRate);

        QCOMPARE(out.size(), samples.size());
        const auto loudness = wordLoudness(out, kRate);
        QVERIFY(loudness);
        QVERIFY2(std::abs(*loudness - expectedDb) < 0.5, qPrintable(QString::number(*loudness)));
        const auto peak = *std::max_element(out.begin(), out.end());
        QVERIFY(peak <= 0.95 * 32767 + 1);
        QCOMPARE(out.front(), std::int16_t{0}); // silence stays silence
    }

    void fliteSegmentsAreRead_data()
    {
        QTest::addColumn<QByteArray>("printed");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<double>>("ends");

        // clang-format off
        QTest::newRow("said") << QByteArray("pau:0.136 s:0.299 eh:0.476 d:0.567 pau:0.721 \n")
            << QStringList{"pau", "s", "eh", "d", "pau"} << QList<double>{0.136, 0.299, 0.476, 0.567, 0.721};
        QTest::newRow("nothing printed") << QByteArray("") << QStringList{} << QList<double>{};
        QTest::newRow("not phones") << QByteArray("Segmentation fault") << QStringList{} << QList<double>{};
        QTest::newRow("time going back") << QByteArray("pau:0.2 s:0.1") << QStringList{} << QList<double>{};
        QTest::newRow("no time") << QByteArray("pau: s:0.1") << QStringList{} << QList<double>{};
        // clang-format on
    }

    void fliteSegmentsAreRead()
    {
        QFETCH(QByteArray, printed);
        QFETCH(QStringList, names);
        QFETCH(QList<double>, ends);

        const auto phones = fliteSegments(printed.toStdString());

        QCOMPARE(phones.size(), static_cast<std::size_t>(names.size()));
        double begin = 0;
        for (std::size_t i = 0; i < phones.size(); ++i) {
            QCOMPARE(QString::fromStdString(phones[i].name), names[static_cast<int>(i)]);
            QCOMPARE(phones[i].begin, begin);
            QCOMPARE(phones[i].end, ends[static_cast<int>(i)]);
            begin = phones[i].end;
        }
    }

    // An s as flite gives it: as much sound at 2.5 kHz (the sound of sh) as at 6 kHz. Within
    // the s only the 6 kHz is left; the phones around it are not touched.
    void sharpenHissKeepsOnlyTheHissOfAnS_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("sharpened");
        QTest::newRow("s") << "s" << true;
        QTest::newRow("sh stays") << "sh" << false;
        QTest::newRow("z stays") << "z" << false;
    }

    void sharpenHissKeepsOnlyTheHissOfAnS()
    {
        QFETCH(QString, phone);
        QFETCH(bool, sharpened);
        // 0.1 s of quiet, 0.2 s of the fricative, 0.2 s of a vowel
        std::vector<std::int16_t> samples;
        append(samples, kRate / 10, [](int) { return 0; });
        append(samples, kRate / 5,
               [](int i) { return tone(3000, 2500, i) + tone(3000, 6000, i); });
        append(samples, kRate / 5, [](int i) { return tone(8000, 220, i); });
        const std::vector<Phone> phones{
            {"pau", 0.0, 0.1}, {phone.toStdString(), 0.1, 0.3}, {"eh", 0.3, 0.5}};

        const auto out = sharpenHiss(samples, kRate, phones);

        QCOMPARE(out.size(), samples.size());
        // the level of a frequency in the middle of the s, by its correlation with a tone
        auto level = [&out](double frequency) {
            double c = 0, s = 0;
            const int from = kRate * 15 / 100, to = kRate * 25 / 100;
            for (int i = from; i < to; ++i) {
                const double phase = 2 * std::numbers::pi * frequency * i / kRate;
                c += out[static_cast<std::size_t>(i)] * std::cos(phase);
                s += out[static_cast<std::size_t>(i)] * std::sin(phase);
            }
            return 2 * std::hypot(c, s) / (to - from);
        };
        if (sharpened) {
            QVERIFY2(level(2500) < 3000 * 0.05, qPrintable(QString::number(level(2500))));
            QVERIFY2(std::abs(level(6000) - 3000) < 3000 * 0.15,
                     qPrintable(QString::number(level(6000))));
        } else {
            QCOMPARE(out, samples);
        }
        // the vowel, from a few milliseconds after the s, is as it was
        const auto vowel = static_cast<std::ptrdiff_t>(kRate * 31 / 100);
        QVERIFY(std::equal(out.begin() + vowel, out.end(), samples.begin() + vowel));
        // and the sound does not jump at the joins
        for (std::size_t i = 1; i < out.size(); ++i)
            QVERIFY2(std::abs(out[i] - out[i - 1]) < 12000, qPrintable(QString::number(i)));
    }

    void matchLoudnessLeavesSilenceAlone()
    {
        const std::vector<std::int16_t> silence(100, 0);
        QCOMPARE(matchLoudness(silence, kRate), silence);
    }
};

QTEST_GUILESS_MAIN(TestWordShaping)
#include "tst_wordshaping.moc"
