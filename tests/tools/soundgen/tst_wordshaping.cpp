// The shaping of a spoken word before it is installed: the quiet around it cut without losing
// a soft first sound, and every word brought to the same peak.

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
        QTest::newRow("hiss far below a fixed 300")      << 5 << 60  << 20000;
        QTest::newRow("soft word, hiss under 300 too")   << 3 << 30  << 8000;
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

    void trimLeavesQuietAlone()
    {
        const std::vector<std::int16_t> quiet(kRate / 4, 6);
        QCOMPARE(trimQuiet(quiet, kRate), quiet);
        QVERIFY(trimQuiet({}, kRate).empty());
    }

    void normaliseBringsThePeakUp_data()
    {
        QTest::addColumn<int>("peak");
        QTest::newRow("soft") << 1000;
        QTest::newRow("nearly full") << 32000;
        QTest::newRow("negative peak at full scale") << 32768;
    }

    void normaliseBringsThePeakUp()
    {
        QFETCH(int, peak);
        const std::vector<std::int16_t> samples{0, static_cast<std::int16_t>(peak / 2),
                                                static_cast<std::int16_t>(-peak), 100};

        const auto out = normalisePeak(samples, 0.9);

        QCOMPARE(out.size(), samples.size());
        QCOMPARE(out[0], std::int16_t{0});
        QVERIFY(std::abs(out[2] + 29490) <= 1); // 0.9 of full scale, sign kept
        QVERIFY(std::abs(out[1] - 14745) <= 2); // shape kept
        QVERIFY(out[3] > 0);
    }

    void normaliseLeavesSilenceAlone()
    {
        const std::vector<std::int16_t> silence(100, 0);
        QCOMPARE(normalisePeak(silence), silence);
    }
};

QTEST_GUILESS_MAIN(TestWordShaping)
#include "tst_wordshaping.moc"
