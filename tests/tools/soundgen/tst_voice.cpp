// How the sound generator tells festival what to say: every word a quoted string of festival's
// command language that no story text can end, so a word never becomes a command.

#include "Voice.h"

#include <QTest>

#include <string>

using namespace tandle::soundgen;

namespace {

// The text of the first quoted string in line, its escapes undone; empty when it is not closed.
std::string firstQuoted(const std::string& line, std::size_t& end)
{
    const std::size_t open = line.find('"');
    std::string text;
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            text += line[++i];
        } else if (line[i] == '"') {
            end = i + 1;
            return text;
        } else {
            text += line[i];
        }
    }
    end = std::string::npos;
    return {};
}

} // namespace

class TestVoice : public QObject
{
    Q_OBJECT

private slots:
    void festivalWordStaysAString_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("said"); // what festival is given to say

        // clang-format off
        QTest::newRow("plain word")        << QByteArray("can't")    << QByteArray("can't");
        QTest::newRow("quote ends nothing")
            << QByteArray("a\") (system \"touch x\") (\"") << QByteArray("a\") (system \"touch x\") (\"");
        QTest::newRow("backslash before a quote") << QByteArray("b\\\"") << QByteArray("b\\\"");
        QTest::newRow("line break is a blank")
            << QByteArray("c\n(system \"touch x\")") << QByteArray("c (system \"touch x\")");
        QTest::newRow("code page 1252 letter") << QByteArray("caf\xe9") << QByteArray("caf\xe9");
        // clang-format on
    }

    void festivalWordStaysAString()
    {
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, said);

        const std::string script = festivalScript(
            "kal_diphone", 22050, std::nullopt,
            {{word.toStdString(), QStringLiteral("/tmp/out \"1\".wav")}});

        // the last line says one word into one file, and nothing more
        const std::string body = script.substr(0, script.size() - 1);
        const std::string line = body.substr(body.rfind('\n') + 1);
        QVERIFY2(line.rfind("(tandle-say \"", 0) == 0, line.c_str());
        std::size_t end = 0;
        QCOMPARE(QByteArray::fromStdString(firstQuoted(line, end)), said);
        QVERIFY(end != std::string::npos);
        const std::string rest = line.substr(end);
        std::size_t fileEnd = 0;
        QCOMPARE(firstQuoted(rest, fileEnd), std::string("/tmp/out \"1\".wav"));
        QCOMPARE(rest.substr(fileEnd), std::string(")"));
        QCOMPARE(script.back(), '\n');
    }

    // The table holds a word's text for some engines only; the others say it as written.
    void textToSayFollowsTheTable_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("said");
        QTest::newRow("flite's bee") << "flite" << "BE" << "bee";
        QTest::newRow("festival's be") << "festival" << "BE" << "be";
        QTest::newRow("flite's own row, other engine") << "festival" << "HOW" << "how";
        QTest::newRow("flite's phones row, espeak-ng") << "espeak-ng" << "MAKE" << "make";
        QTest::newRow("a word not in the table") << "flite" << "DOG" << "dog";
    }

    void textToSayFollowsTheTable()
    {
        QFETCH(QString, engine);
        QFETCH(QString, sound);
        QFETCH(QString, said);
        const auto e = engineNamed(engine.toStdString());
        QVERIFY(e);
        QCOMPARE(QString::fromStdString(
                     textToSay(*e, sound.toStdString(), sound.toLower().toStdString())),
                 said);
    }

    // flite's pace: the word's own stretch times that of the speed asked for; its phones, when
    // the table has them, on the command line in place of the text.
    void fliteCommand_data()
    {
        QTest::addColumn<double>("stretch");
        QTest::addColumn<int>("speed"); // 0 for the voice's own
        QTest::addColumn<QString>("phones");
        QTest::addColumn<QString>("stretchArgument"); // empty for none
        QTest::newRow("own pace") << 1.0 << 0 << "" << "";
        QTest::newRow("slower word") << 1.2 << 0 << "" << "duration_stretch=1.20";
        QTest::newRow("slower word, slower speed") << 1.2 << 85 << "" << "duration_stretch=2.40";
        QTest::newRow("phones") << 1.0 << 0 << "pau m ey1 k pau" << "";
    }

    void fliteCommand()
    {
        QFETCH(double, stretch);
        QFETCH(int, speed);
        QFETCH(QString, phones);
        QFETCH(QString, stretchArgument);
        const FliteSaying saying{stretch, false, phones.toStdString()};

        const SpeakCommand command =
            speakCommand(Engine::Flite, "rms", speed ? std::optional(speed) : std::nullopt,
                         QStringLiteral("/tmp/w.wav"), saying);

        const QStringList& a = command.arguments;
        QCOMPARE(command.program, QStringLiteral("flite"));
        QVERIFY(a.contains(QStringLiteral("-psdur")));
        const auto setf = a.indexOf(QStringLiteral("--setf"));
        QCOMPARE(setf >= 0 ? a.value(setf + 1) : QString(), stretchArgument);
        const auto p = a.indexOf(QStringLiteral("-p"));
        QCOMPARE(p >= 0 ? a.value(p + 1) : QString(), phones);
    }

    // The table's ways were measured with rms; another flite voice says every word its own way.
    void fliteSayingIsForRmsOnly()
    {
        QVERIFY(!fliteSaying("rms", "MAKE").phones.empty());
        QVERIFY(fliteSaying("rms", "SAID").sharpS);
        QCOMPARE(fliteSaying("rms", "ON").stretch, 1.5);
        const FliteSaying slt = fliteSaying("slt", "MAKE");
        QVERIFY(slt.phones.empty() && !slt.sharpS && slt.stretch == 1.0);
        const FliteSaying dog = fliteSaying("rms", "DOG");
        QVERIFY(dog.phones.empty() && !dog.sharpS && dog.stretch == 1.0);
    }

    void voiceNames_data()
    {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("festival voice") << "cmu_us_slt_arctic_hts" << true;
        QTest::newRow("espeak-ng variant") << "en-gb+f3" << true;
        QTest::newRow("a command") << "kal_diphone)(system \"x\")" << false;
        QTest::newRow("an option") << "-eval" << false;
        QTest::newRow("a file") << "../voice.flitevox" << false;
        QTest::newRow("empty") << "" << false;
    }

    void voiceNames()
    {
        QFETCH(QString, voice);
        QFETCH(bool, accepted);
        QCOMPARE(isVoiceName(voice.toStdString()), accepted);
    }
};

QTEST_GUILESS_MAIN(TestVoice)
#include "tst_voice.moc"
