#include "platform/QtWavePlayer.h"

#include "core/common/AtomicFile.h"
#include "core/common/ByteText.h"
#include "core/common/FileLookup.h"
#include "platform/WaveSound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <variant>

namespace tandle {

namespace {
QAudioFormat::SampleFormat sampleFormat(WaveSound::SampleKind kind)
{
    switch (kind) {
    case WaveSound::SampleKind::UInt8:
        return QAudioFormat::UInt8;
    case WaveSound::SampleKind::Int16:
        return QAudioFormat::Int16;
    case WaveSound::SampleKind::Int32:
        return QAudioFormat::Int32;
    case WaveSound::SampleKind::Float:
        return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

class QtSoundOutput final : public SoundOutput
{
public:
    QtSoundOutput(const QAudioDevice& device, const QAudioFormat& format) : m_sink(device, format)
    {
        connect(&m_sink, &QAudioSink::stateChanged, this, &SoundOutput::stateChanged);
    }

    void start(QIODevice* source) override { m_sink.start(source); }
    void stop() override { m_sink.stop(); }
    QAudio::State state() const override { return m_sink.state(); }
    QAudio::Error error() const override { return m_sink.error(); }

private:
    QAudioSink m_sink;
};

class QtSoundOutputs final : public SoundOutputs
{
public:
    QByteArray deviceFor(const QAudioFormat& format) override
    {
        m_device = QMediaDevices::defaultAudioOutput();
        if (m_device.isNull() || !m_device.isFormatSupported(format))
            return {};
        return m_device.id();
    }
    std::unique_ptr<SoundOutput> open(const QByteArray& device, const QAudioFormat& format) override
    {
        if (m_device.id() != device)
            deviceFor(format);
        return std::make_unique<QtSoundOutput>(m_device, format);
    }

private:
    QAudioDevice m_device; // the one deviceFor found last
};
} // namespace

std::unique_ptr<SoundOutputs> systemSoundOutputs()
{
    return std::make_unique<QtSoundOutputs>();
}

QtWavePlayer::QtWavePlayer(std::unique_ptr<SoundOutputs> outputs)
    : m_outputs(outputs ? std::move(outputs) : systemSoundOutputs())
{
    m_endGuard.setSingleShot(true);
    connect(&m_endGuard, &QTimer::timeout, this, [this] {
        if (m_output && m_output->state() == QAudio::ActiveState)
            m_output->stop();
        watchEnd();
    });
    // Precise: a coarse timer may come a little early, and the end is looked for again then.
    m_endWatch.setSingleShot(true);
    m_endWatch.setTimerType(Qt::PreciseTimer);
    connect(&m_endWatch, &QTimer::timeout, this, &QtWavePlayer::watchEnd);
}

QtWavePlayer::~QtWavePlayer()
{
    close();
}

void QtWavePlayer::setDeviceType(const std::string& type)
{
    m_deviceType = type;
}

void QtWavePlayer::setFileName(const std::string& path)
{
    m_fileName = path;
}

void QtWavePlayer::command(WaveCommand command)
{
    switch (command) {
    case WaveCommand::Close:
        close();
        break;
    case WaveCommand::Open:
        open();
        break;
    case WaveCommand::Play:
        play();
        break;
    case WaveCommand::Prev:
        prev();
        break;
    }
}

int QtWavePlayer::mode() const
{
    if (!m_open)
        return kModeNotOpen;
    return playingNow() ? kModePlaying : kModeStopped;
}

void QtWavePlayer::prepare()
{
    // The first look at the devices connects to the sound server, which is most of what the
    // first Play would otherwise wait for.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    Q_UNUSED(device)
}

bool QtWavePlayer::outputAvailable()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void QtWavePlayer::close()
{
    // The output is stopped, not destroyed: the next sound of the same kind plays through it.
    // (Destroying one runs the event loop, and the next word would wait for whatever painting
    // was due, and the sound client grows with every output made.)
    stopOutput();
    m_source.close();
    m_frames.clear();
    m_open = false;
    m_atStart = false;
    m_lengthMs = 0;
}

void QtWavePlayer::open()
{
    close(); // the program always closes first; a second Open replaces the sound

    if (toUpper(m_deviceType) != "WAVEAUDIO" || m_fileName.empty())
        return;
    // Sounds copied from CDs may come in any letter case. Only a regular file below the size
    // cap is read, so a name that leads to a device or a pipe cannot hang the reader.
    const auto path = resolvePath(m_fileName);
    if (!path)
        return;
    auto read = readWaveFile(*path);
    auto* sound = std::get_if<WaveSound>(&read);
    if (!sound)
        return;

    m_format.setSampleRate(sound->sampleRate);
    m_format.setChannelCount(sound->channels);
    m_format.setSampleFormat(sampleFormat(sound->kind));
    m_lengthMs = static_cast<qint64>(sound->seconds() * 1000.0 + 0.5);
    m_frames = QByteArray(sound->frames.data(), static_cast<qsizetype>(sound->frames.size()));
    m_source.setBuffer(&m_frames);
    m_source.open(QIODevice::ReadOnly);
    m_open = true;
    m_atStart = true;
}

void QtWavePlayer::play()
{
    if (!m_open || !m_atStart)
        return;
    m_atStart = false;
    if (m_frames.isEmpty())
        return;

    const QByteArray device = m_outputs->deviceFor(m_format);
    if (device.isEmpty())
        return;
    // An output of another kind, for a device gone, or one that failed (a burst of plays can
    // leave the server's stream broken) is replaced; so is one that will not start, once.
    if (!m_output || device != m_outputDevice || m_outputFormat != m_format ||
        m_output->error() != QAudio::NoError)
        replaceOutput(device);
    if (!startOutput()) {
        replaceOutput(device);
        if (!startOutput())
            return; // no output can be opened: silence
    }
    m_started = true;
    m_sounding = true;
    m_sincePlay.start();
    m_endGuard.start(static_cast<int>(m_lengthMs) + kEndSlackMs);
    watchEnd();
}

void QtWavePlayer::replaceOutput(const QByteArray& device)
{
    // The old one is let go once this call has returned (destroying it runs the event loop).
    if (m_output) {
        m_output->disconnect(this);
        m_output.release()->deleteLater();
    }
    m_output = m_outputs->open(device, m_format);
    m_outputDevice = device;
    m_outputFormat = m_format;
    connect(m_output.get(), &SoundOutput::stateChanged, this, &QtWavePlayer::watchEnd);
}

bool QtWavePlayer::startOutput()
{
    if (!m_output)
        return false;
    // From the sound's start, every time.
    m_source.seek(0);
    m_output->start(&m_source);
    return m_output->state() != QAudio::StoppedState && m_output->error() == QAudio::NoError;
}

void QtWavePlayer::prev()
{
    if (!m_open)
        return;
    stopOutput();
    m_atStart = true;
}

void QtWavePlayer::stopOutput()
{
    m_endGuard.stop();
    m_started = false;
    if (m_output)
        m_output->stop();
    watchEnd();
}

void QtWavePlayer::watchEnd()
{
    if (!m_sounding)
        return;
    if (!playingNow()) {
        m_endWatch.stop();
        m_sounding = false;
        emit finished();
        return;
    }
    // Still playing: at the latest its length, then the slack, decides.
    const qint64 elapsed = m_sincePlay.elapsed();
    const qint64 next = elapsed < m_lengthMs ? m_lengthMs : m_lengthMs + kEndSlackMs;
    m_endWatch.start(static_cast<int>(next - elapsed) + 1);
}

bool QtWavePlayer::playingNow() const
{
    if (!m_started || !m_output)
        return false;
    const QAudio::State state = m_output->state();
    if (state == QAudio::StoppedState)
        return false;
    // The output goes idle once it has taken all the samples, which can be well before they
    // are heard; the sound's own length is the better floor. Past it, an output still busy
    // gets the slack, then counts as ended whatever it says.
    const qint64 elapsed = m_sincePlay.elapsed();
    if (elapsed < m_lengthMs)
        return true;
    if (elapsed >= m_lengthMs + kEndSlackMs)
        return false;
    return state == QAudio::ActiveState;
}

} // namespace tandle
