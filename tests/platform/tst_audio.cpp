#include "platform/LazyWavePlayer.h"
#include "platform/QtWavePlayer.h"
#include "platform/SoundOutput.h"
#include "platform/WaveSound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cstring>

using namespace tandle;

namespace {
QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// A chunk with its declared size (the body's unless given) and the pad byte after an odd body.
QByteArray chunk(const char* id, const QByteArray& body, qint64 declared = -1)
{
    QByteArray c(id, 4);
    c += le32(static_cast<quint32>(declared < 0 ? body.size() : declared));
    c += body;
    if (body.size() % 2 && declared < 0)
        c += '\0';
    return c;
}

QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 align = static_cast<quint16>(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

QByteArray extensibleBody(quint16 subTag, quint16 channels, quint32 rate, quint16 bits)
{
    QByteArray guidRest(14, '\x01');
    return fmtBody(0xFFFE, channels, rate, bits) + le16(22) + le16(bits) + le32(0) + le16(subTag) +
           guidRest;
}

QByteArray riff(const QByteArray& chunks)
{
    return QByteArray("RIFF") + le32(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray wave(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray& data)
{
    return riff(chunk("fmt ", fmtBody(tag, channels, rate, bits)) + chunk("data", data));
}

// Silent 16-bit mono at 22050 Hz, so a run on a desktop with speakers plays nothing audible.
QByteArray silentWave(int milliseconds)
{
    return wave(1, 1, 22050, 16, QByteArray(22050 * milliseconds / 1000 * 2, '\0'));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

constexpr int kSoundMs = 300;
// Long enough for the sound, the end slack and a sluggish server.
constexpr int kEndTimeoutMs = kSoundMs + QtWavePlayer::kEndSlackMs + 4000;

void openSound(WavePlayer& player, const QString& path)
{
    player.command(WaveCommand::Close);
    player.setDeviceType("WaveAudio");
    player.setFileName(QFile::encodeName(path).toStdString());
    player.command(WaveCommand::Open);
}

// Outputs that play nothing, note where in the sound each start began, and fail or stop when
// told, as a sound server's broken stream does: once failed, an output stays stopped however
// often it is started.
class FakeOutput final : public SoundOutput
{
public:
    FakeOutput(std::vector<qint64>& startedFrom, bool refuses, bool goesIdle)
        : refusesStart(refuses), m_startedFrom(startedFrom), m_goesIdle(goesIdle)
    {
    }

    void start(QIODevice* source) override
    {
        m_startedFrom.push_back(source->pos());
        if (refusesStart || m_error != QAudio::NoError) {
            setState(QAudio::StoppedState);
            return;
        }
        source->read(64); // the output takes samples from where it stands
        setState(m_goesIdle ? QAudio::IdleState : QAudio::ActiveState);
    }
    void stop() override { setState(QAudio::StoppedState); }
    QAudio::State state() const override { return m_state; }
    QAudio::Error error() const override { return m_error; }

    void fail(QAudio::Error error)
    {
        m_error = error;
        setState(QAudio::StoppedState);
    }

    bool refusesStart = false;

private:
    void setState(QAudio::State state)
    {
        if (state == m_state)
            return;
        m_state = state;
        emit stateChanged();
    }

    std::vector<qint64>& m_startedFrom;
    bool m_goesIdle = false;
    QAudio::State m_state = QAudio::StoppedState;
    QAudio::Error m_error = QAudio::NoError;
};

class FakeOutputs final : public SoundOutputs
{
public:
    QByteArray deviceFor(const QAudioFormat&) override { return QByteArrayLiteral("fake"); }
    std::unique_ptr<SoundOutput> open(const QByteArray&, const QAudioFormat&) override
    {
        auto output = std::make_unique<FakeOutput>(startedFrom, newOnesRefuse, goIdle);
        opened.push_back(output.get());
        return output;
    }

    FakeOutput* live() const { return opened.empty() ? nullptr : opened.back().data(); }

    std::vector<QPointer<FakeOutput>> opened;
    std::vector<qint64> startedFrom; // every start of every output, in order
    bool newOnesRefuse = false;
    bool goIdle = false; // outputs go idle at once, as one that took all the samples
};
} // namespace

Q_DECLARE_METATYPE(WaveSound::SampleKind)

class TestAudio : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_sound; // kSoundMs of silence
    QProcess m_server;
    QString m_program;
    bool m_withOutput = false;

    // The private sound server with a null output, at the same socket each time.
    void startServer()
    {
        const QString home = m_dir.filePath(QStringLiteral("server"));
        const QString socket = home + QStringLiteral("/native");
        QVERIFY(QDir().mkpath(home));
        QFile::remove(socket);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(m_program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                   QStringLiteral("--log-level=error"),
                                   QStringLiteral("--exit-idle-time=-1"),
                                   QStringLiteral("--use-pid-file=no"),
                                   QStringLiteral("--load=module-null-sink"),
                                   QStringLiteral("--load=module-native-protocol-unix socket=") +
                                       socket + QStringLiteral(" auth-anonymous=1")});
        QVERIFY(m_server.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);
        qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(socket));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_sound = m_dir.filePath(QStringLiteral("word.wav"));
        QVERIFY(writeFile(m_sound, silentWave(kSoundMs)));

        // The second run of these tests plays through a private sound server with a null
        // output, started before anything asks Qt for audio devices.
        if (qEnvironmentVariableIsSet("TANDLE_TEST_SOUND_SERVER")) {
            const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
            if (program.isEmpty())
                QSKIP("no sound server program here; the run without audio output covers the rest");
            m_program = program;
            startServer();
            QVERIFY2(QtWavePlayer::outputAvailable(), "the private sound server gave no output");
        }
        m_withOutput = QtWavePlayer::outputAvailable();
        qInfo() << (m_withOutput ? "playing through an audio output" : "no audio output: silent");
    }

    void cleanupTestCase()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }

    void readWaveSound_data()
    {
        using Kind = WaveSound::SampleKind;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("error"); // -1: read
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("frameBytes");

        const QByteArray second16(22050 * 2, '\0');
        const QByteArray fmt16 = chunk("fmt ", fmtBody(1, 1, 22050, 16));
        const int ok = -1;
        const auto err = [](WaveError e) { return static_cast<int>(e); };
        // clang-format off
        QTest::newRow("16-bit mono")    << wave(1, 1, 22050, 16, second16) << ok << 22050 << 1 << Kind::Int16 << 44100;
        QTest::newRow("8-bit")          << wave(1, 1, 11025, 8, QByteArray(11025, '\x80')) << ok << 11025 << 1 << Kind::UInt8 << 11025;
        QTest::newRow("24-bit stereo")  << wave(1, 2, 44100, 24, QByteArray(60, '\0')) << ok << 44100 << 2 << Kind::Int32 << 80;
        QTest::newRow("32-bit")         << wave(1, 1, 8000, 32, QByteArray(16, '\0')) << ok << 8000 << 1 << Kind::Int32 << 16;
        QTest::newRow("float")          << wave(3, 1, 48000, 32, QByteArray(16, '\0')) << ok << 48000 << 1 << Kind::Float << 16;
        QTest::newRow("extensible pcm") << riff(chunk("fmt ", extensibleBody(1, 2, 22050, 16)) + chunk("data", QByteArray(8, '\0'))) << ok << 22050 << 2 << Kind::Int16 << 8;
        QTest::newRow("other chunks")   << riff(chunk("LIST", QByteArray(5, 'x')) + fmt16 + chunk("fact", le32(4)) + chunk("data", QByteArray(8, '\0'))) << ok << 22050 << 1 << Kind::Int16 << 8;
        QTest::newRow("data first")     << riff(chunk("data", QByteArray(8, '\0')) + fmt16) << ok << 22050 << 1 << Kind::Int16 << 8;
        QTest::newRow("data cut short") << riff(fmt16 + chunk("data", QByteArray(100, '\0'), 44100)) << ok << 22050 << 1 << Kind::Int16 << 100;
        QTest::newRow("half a frame")   << wave(1, 2, 22050, 16, QByteArray(11, '\0')) << ok << 22050 << 2 << Kind::Int16 << 8;
        QTest::newRow("empty data")     << wave(1, 1, 22050, 16, QByteArray()) << ok << 22050 << 1 << Kind::Int16 << 0;
        QTest::newRow("stream sizes")   << QByteArray("RIFF\xFF\xFF\xFF\xFFWAVE", 12) + fmt16 + chunk("data", QByteArray(100, '\0'), 0xFFFFFFFF) << ok << 22050 << 1 << Kind::Int16 << 100;
        QTest::newRow("chunk past end") << riff(fmt16 + chunk("LIST", "x", 0xFFFFFFF0u) + chunk("data", QByteArray(8, '\0'))) << err(WaveError::NoData) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("cut in header")  << QByteArray("RIFF\x10\0", 6) << err(WaveError::NotWave) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("empty file")     << QByteArray() << err(WaveError::NotWave) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("not riff")       << QByteArray("RIFX\0\0\0\0WAVE", 12) << err(WaveError::NotWave) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("not wave")       << QByteArray("RIFF\4\0\0\0AVI ", 12) << err(WaveError::NotWave) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("no fmt")         << riff(chunk("data", second16)) << err(WaveError::NoFormat) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("short fmt")      << riff(chunk("fmt ", QByteArray(10, '\1')) + chunk("data", second16)) << err(WaveError::NoFormat) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("no data")        << riff(fmt16) << err(WaveError::NoData) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("adpcm")          << wave(2, 1, 22050, 4, second16) << err(WaveError::Unsupported) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("12-bit")         << wave(1, 1, 22050, 12, second16) << err(WaveError::Unsupported) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("64-bit float")   << wave(3, 1, 22050, 64, second16) << err(WaveError::Unsupported) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("no channels")    << wave(1, 0, 22050, 16, second16) << err(WaveError::Unsupported) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("rate zero")      << wave(1, 1, 0, 16, second16) << err(WaveError::Unsupported) << 0 << 0 << Kind::Int16 << 0;
        QTest::newRow("extensible adpcm") << riff(chunk("fmt ", extensibleBody(2, 1, 22050, 16)) + chunk("data", second16)) << err(WaveError::Unsupported) << 0 << 0 << Kind::Int16 << 0;
        // clang-format on
    }
    void readWaveSound()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, error);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(WaveSound::SampleKind, kind);
        QFETCH(int, frameBytes);

        const auto read = tandle::readWaveSound(file.toStdString());
        if (error >= 0) {
            QVERIFY(std::holds_alternative<WaveError>(read));
            QCOMPARE(static_cast<int>(std::get<WaveError>(read)), error);
            return;
        }
        QVERIFY(std::holds_alternative<WaveSound>(read));
        const WaveSound& sound = std::get<WaveSound>(read);
        QCOMPARE(sound.sampleRate, rate);
        QCOMPARE(sound.channels, channels);
        QCOMPARE(sound.kind, kind);
        QCOMPARE(static_cast<int>(sound.frames.size()), frameBytes);
        QCOMPARE(sound.seconds(), double(frameBytes / sound.bytesPerFrame()) / rate);
    }

    // Samples come out in the machine's own order, 24-bit ones as the top of 32 bits.
    void samplesInMachineOrder_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("sample");
        QTest::addColumn<double>("value");
        // clang-format off
        QTest::newRow("8-bit")  << 1 << 8  << QByteArray("\xC0", 1)                 << 192.0;
        QTest::newRow("16-bit") << 1 << 16 << QByteArray("\x34\x92", 2)             << double(qint16(-28108));
        QTest::newRow("24-bit") << 1 << 24 << QByteArray("\x56\x34\x12", 3)         << double(0x12345600);
        QTest::newRow("32-bit") << 1 << 32 << QByteArray("\x78\x56\x34\x12", 4)     << double(0x12345678);
        QTest::newRow("float")  << 3 << 32 << QByteArray("\x00\x00\x40\xBF", 4)     << -0.75;
        // clang-format on
    }
    void samplesInMachineOrder()
    {
        QFETCH(int, tag);
        QFETCH(int, bits);
        QFETCH(QByteArray, sample);
        QFETCH(double, value);

        const auto read = tandle::readWaveSound(
            wave(static_cast<quint16>(tag), 1, 8000, static_cast<quint16>(bits), sample)
                .toStdString());
        const auto* sound = std::get_if<WaveSound>(&read);
        QVERIFY(sound);
        const char* p = sound->frames.data();
        double got = 0;
        switch (sound->kind) {
        case WaveSound::SampleKind::UInt8:
            got = static_cast<unsigned char>(*p);
            break;
        case WaveSound::SampleKind::Int16: {
            qint16 v;
            std::memcpy(&v, p, 2);
            got = v;
            break;
        }
        case WaveSound::SampleKind::Int32: {
            qint32 v;
            std::memcpy(&v, p, 4);
            got = v;
            break;
        }
        case WaveSound::SampleKind::Float: {
            float v;
            std::memcpy(&v, p, 4);
            got = v;
            break;
        }
        }
        QCOMPARE(got, value);
    }

    // Whatever is named, nothing opens, nothing plays, nothing is raised, and the commands
    // around it are harmless.
    void opensNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QByteArray>("contents"); // written to the named file when not empty

        const QString garbage = QStringLiteral("garbage.wav");
        // clang-format off
        QTest::newRow("empty name")   << QString() << "WaveAudio" << QByteArray();
        QTest::newRow("missing file") << "nosuch.wav" << "WaveAudio" << QByteArray();
        QTest::newRow("a folder")     << "." << "WaveAudio" << QByteArray();
        QTest::newRow("not a wave")   << garbage << "WaveAudio" << QByteArray("just text, no sound");
        QTest::newRow("adpcm")        << "adpcm.wav" << "WaveAudio" << wave(2, 1, 22050, 4, QByteArray(100, '\0'));
        QTest::newRow("other device") << "word.wav" << "CDAudio" << QByteArray();
        QTest::newRow("no device")    << "word.wav" << QString() << QByteArray();
        // clang-format on
    }
    void opensNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, deviceType);
        QFETCH(QByteArray, contents);

        QString path;
        if (!name.isEmpty()) {
            path = QDir(m_dir.path()).absoluteFilePath(name);
            if (!contents.isEmpty())
                QVERIFY(writeFile(path, contents));
        }
        QtWavePlayer player;
        player.command(WaveCommand::Close);
        player.setDeviceType(deviceType.toStdString());
        player.setFileName(QFile::encodeName(path).toStdString());
        player.command(WaveCommand::Open);
        QCOMPARE(player.mode(), WavePlayer::kModeNotOpen);
        player.command(WaveCommand::Prev);
        player.command(WaveCommand::Play);
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.mode(), WavePlayer::kModeNotOpen);
        player.command(WaveCommand::Close);
        QCOMPARE(player.mode(), WavePlayer::kModeNotOpen);
    }

    // Sounds copied from CDs come in any letter case, the device type likewise.
    void opensInAnyCase()
    {
        QtWavePlayer player;
        player.setDeviceType("waveaudio");
        player.setFileName(
            QFile::encodeName(m_dir.filePath(QStringLiteral("WORD.WAV"))).toStdString());
        player.command(WaveCommand::Open);
        QCOMPARE(player.mode(), WavePlayer::kModeStopped);
    }

    // The program's players load the sound module at the first Play and hand it the sound
    // named before; without the module they stay silent.
    void lazyPlayerLoadsAtFirstPlay_data()
    {
        QTest::addColumn<bool>("moduleThere");
        QTest::newRow("module") << true;
        QTest::newRow("no module") << false;
    }
    void lazyPlayerLoadsAtFirstPlay()
    {
        QFETCH(bool, moduleThere);
        LazyWavePlayer player(moduleThere ? QStringLiteral(TANDLE_AUDIO_MODULE)
                                          : m_dir.filePath(QStringLiteral("libmissing.so")));
        QSignalSpy finished(&player, &WavePlayer::finished);
        openSound(player, m_sound);
        QCOMPARE(player.mode(), WavePlayer::kModeNotOpen); // nothing loaded yet
        player.command(WaveCommand::Prev);
        player.command(WaveCommand::Play);
        if (moduleThere && m_withOutput) {
            QCOMPARE(player.mode(), WavePlayer::kModePlaying);
            // The module's player says when the sound has ended, through this one.
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kEndTimeoutMs);
            QVERIFY(!player.isPlaying());
        } else {
            QVERIFY(!player.isPlaying());
            QCOMPARE(finished.count(), 0);
        }
        // Once loaded, the sound it was given is open: it stops, not "not open".
        QCOMPARE(player.mode(), moduleThere ? WavePlayer::kModeStopped : WavePlayer::kModeNotOpen);
        player.command(WaveCommand::Close);
        QVERIFY(!player.isPlaying());
    }

    void playsToTheEnd()
    {
        QtWavePlayer player;
        openSound(player, m_sound);
        QCOMPARE(player.mode(), WavePlayer::kModeStopped);
        player.command(WaveCommand::Play);
        if (m_withOutput) {
            QCOMPARE(player.mode(), WavePlayer::kModePlaying);
            QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), kEndTimeoutMs);
        }
        QCOMPARE(player.mode(), WavePlayer::kModeStopped);

        // At the end, Play alone has nothing left to play.
        player.command(WaveCommand::Play);
        QVERIFY(!player.isPlaying());
    }

    void closeCutsOff()
    {
        QtWavePlayer player;
        openSound(player, m_sound);
        player.command(WaveCommand::Play);
        QCOMPARE(player.isPlaying(), m_withOutput);
        player.command(WaveCommand::Close);
        QCOMPARE(player.mode(), WavePlayer::kModeNotOpen);
        player.command(WaveCommand::Play);
        QVERIFY(!player.isPlaying());
    }

    // The click: Prev then Play sounds it from the start each time, also over itself.
    void prevPlayRepeats()
    {
        QtWavePlayer player;
        openSound(player, m_sound);
        for (int round = 0; round < 2; ++round) {
            player.command(WaveCommand::Prev);
            player.command(WaveCommand::Play);
            QCOMPARE(player.isPlaying(), m_withOutput);
            player.command(WaveCommand::Prev);
            QCOMPARE(player.mode(), WavePlayer::kModeStopped);
            player.command(WaveCommand::Play);
            QCOMPARE(player.isPlaying(), m_withOutput);
            QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), kEndTimeoutMs);
        }
        QCOMPARE(player.mode(), WavePlayer::kModeStopped);
    }

    // The sound server goes away and comes back (restarted, or the user's session moved to
    // another output): the output that failed is replaced, and the click is heard again.
    void clickAfterTheServerCameBack()
    {
        if (!qEnvironmentVariableIsSet("TANDLE_TEST_SOUND_SERVER") || !m_withOutput)
            QSKIP("needs the private sound server");
        QtWavePlayer player;
        openSound(player, m_sound);
        player.command(WaveCommand::Play);
        QVERIFY(player.isPlaying());
        m_server.kill();
        m_server.waitForFinished();
        QTest::qWait(200);
        player.command(WaveCommand::Prev);
        player.command(WaveCommand::Play);
        QVERIFY(!player.isPlaying()); // no server: silence
        startServer();
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                player.command(WaveCommand::Prev);
                player.command(WaveCommand::Play);
                return player.isPlaying();
            }(),
            15000);
    }

    // The click stays audible whatever becomes of the output under it: after a burst of six
    // clicks with no pause in which the output fails or stops for good, the next click plays,
    // from the start of the sound, through a new output. Where no output will start, it is
    // silent, with one new output tried per click.
    void clickAfterTheOutputFailed_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("heard");
        QTest::newRow("failed in the burst") << QStringLiteral("fail") << true;
        QTest::newRow("underrun in the burst") << QStringLiteral("underrun") << true;
        QTest::newRow("stopped for good") << QStringLiteral("stop") << true;
        QTest::newRow("no output starts") << QStringLiteral("none") << false;
    }
    void clickAfterTheOutputFailed()
    {
        QFETCH(QString, what);
        QFETCH(bool, heard);
        auto outputs = std::make_unique<FakeOutputs>();
        FakeOutputs& fake = *outputs;
        QtWavePlayer click(std::move(outputs));
        openSound(click, m_sound);
        for (int i = 0; i < 6; ++i) {
            click.command(WaveCommand::Prev);
            click.command(WaveCommand::Play);
            QCOMPARE(click.isPlaying(), i <= 3 || heard);
            if (i == 3) {
                if (what == QStringLiteral("fail")) {
                    fake.live()->fail(QAudio::IOError);
                } else if (what == QStringLiteral("underrun")) {
                    fake.live()->fail(QAudio::UnderrunError);
                } else {
                    fake.live()->refusesStart = true;
                    fake.live()->stop();
                    fake.newOnesRefuse = what == QStringLiteral("none");
                }
                QVERIFY(!click.isPlaying());
            }
        }
        const std::size_t outputsBefore = fake.opened.size();
        fake.startedFrom.clear();
        click.command(WaveCommand::Prev);
        click.command(WaveCommand::Play);
        QCOMPARE(click.isPlaying(), heard);
        QVERIFY(fake.opened.size() <= outputsBefore + 1);
        QVERIFY(!fake.startedFrom.empty());
        for (const qint64 from : fake.startedFrom)
            QCOMPARE(from, qint64(0));
        if (heard) {
            QCOMPARE(fake.live()->state(), QAudio::ActiveState);
            QCOMPARE(fake.live()->error(), QAudio::NoError);
        }
        // Old outputs are let go once the click has returned.
        QTRY_VERIFY(std::count_if(fake.opened.begin(), fake.opened.end(),
                                  [](const QPointer<FakeOutput>& o) { return !o.isNull(); }) <= 1);
    }

    // finished comes once for each sound that started: at its end, or when it is cut off or
    // its output fails; never for a Play that started nothing.
    void finishedOncePerSound_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("atOnce"); // finished comes within the command itself
        QTest::newRow("plays to its end") << QStringLiteral("end") << false;
        QTest::newRow("closed") << QStringLiteral("close") << true;
        QTest::newRow("back to the start") << QStringLiteral("prev") << true;
        QTest::newRow("another opened") << QStringLiteral("open") << true;
        QTest::newRow("output failed") << QStringLiteral("fail") << true;
    }
    void finishedOncePerSound()
    {
        QFETCH(QString, then);
        QFETCH(bool, atOnce);
        auto outputs = std::make_unique<FakeOutputs>();
        FakeOutputs& fake = *outputs;
        fake.goIdle = true;
        QtWavePlayer player(std::move(outputs));
        QSignalSpy finished(&player, &WavePlayer::finished);
        openSound(player, m_sound);
        QElapsedTimer since;
        since.start();
        player.command(WaveCommand::Play);
        QVERIFY(player.isPlaying()); // the sound's length is the floor, idle or not
        QCOMPARE(finished.count(), 0);
        if (then == QStringLiteral("close"))
            player.command(WaveCommand::Close);
        else if (then == QStringLiteral("prev"))
            player.command(WaveCommand::Prev);
        else if (then == QStringLiteral("open"))
            openSound(player, m_sound);
        else if (then == QStringLiteral("fail"))
            fake.live()->fail(QAudio::IOError);
        if (atOnce) {
            QCOMPARE(finished.count(), 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kEndTimeoutMs);
            QVERIFY2(since.elapsed() >= kSoundMs, QByteArray::number(since.elapsed()));
        }
        QVERIFY(!player.isPlaying());
        QTest::qWait(50);
        player.command(WaveCommand::Close);
        player.command(WaveCommand::Play); // nothing open: nothing starts, nothing ends
        QCOMPARE(finished.count(), 1);
    }

    // Words one after another play to the end each, through the output the last one used when
    // they are of its kind, and through a new one when not (another rate, channels, sample size).
    void wordAfterWord()
    {
        const QString other = m_dir.filePath(QStringLiteral("other.wav"));
        QVERIFY(writeFile(other, wave(1, 2, 44100, 8, QByteArray(44100 * kSoundMs / 1000 * 2,
                                                                  char(0x80)))));
        QtWavePlayer player;
        for (const QString& sound : {m_sound, m_sound, other, m_sound}) {
            openSound(player, sound);
            player.command(WaveCommand::Play);
            QCOMPARE(player.isPlaying(), m_withOutput);
            QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), kEndTimeoutMs);
        }
    }

    // A word said over another replaces it; the click player is left alone meanwhile.
    void instancesAndReopen()
    {
        QtWavePlayer words;
        QtWavePlayer click;
        openSound(click, m_sound);
        click.command(WaveCommand::Play);
        openSound(words, m_sound);
        words.command(WaveCommand::Play);
        openSound(words, m_sound);
        QCOMPARE(words.mode(), WavePlayer::kModeStopped);
        words.command(WaveCommand::Play);
        QCOMPARE(words.isPlaying(), m_withOutput);
        words.command(WaveCommand::Close);
        QCOMPARE(click.isPlaying(), m_withOutput);
        QTRY_VERIFY_WITH_TIMEOUT(!click.isPlaying(), kEndTimeoutMs);
    }
};

QTEST_MAIN(TestAudio)
#include "tst_audio.moc"
