#pragma once

// The wave-audio player over Qt Multimedia's audio output. The whole sound is read at Open,
// so Play starts at once; it plays through the system's sound server, and where there is no
// audio output it stays silent and the mode never reads playing.

#include "platform/SoundOutput.h"
#include "platform/WavePlayer.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <memory>

namespace tandle {

class QtWavePlayer final : public WavePlayer
{
public:
    // A sound counts as ended at the latest this long after its own length has run, in case
    // an output never finishes (a stalled server); the rest of it is then cut off.
    static constexpr int kEndSlackMs = 1000;

    // outputs: where the sound outputs come from; the system's when none is given.
    explicit QtWavePlayer(std::unique_ptr<SoundOutputs> outputs = nullptr);
    ~QtWavePlayer() override;
    QtWavePlayer(const QtWavePlayer&) = delete;
    QtWavePlayer& operator=(const QtWavePlayer&) = delete;

    void setDeviceType(const std::string& type) override;
    void setFileName(const std::string& path) override;
    void command(WaveCommand command) override;
    int mode() const override;
    // Starts the sound system's client and finds the output device.
    void prepare() override;

    // Whether the system offers an audio output at all; without one every sound is silent.
    static bool outputAvailable();

private:
    void close();
    void open();
    void play();
    void prev();
    void stopOutput();
    // Sends finished once the sound that was started no longer plays, looking again when it
    // may have ended (its length run, the output's state changed, the slack over).
    void watchEnd();
    void replaceOutput(const QByteArray& device);
    bool startOutput(); // false when the output would not start
    bool playingNow() const;

    std::string m_deviceType;
    std::string m_fileName;

    bool m_open = false;
    QAudioFormat m_format;
    QByteArray m_frames;
    QBuffer m_source;
    qint64 m_lengthMs = 0;
    // With no pause or stop command the position is either the start (after Open or Prev),
    // somewhere while playing, or the end; Play therefore starts only from the start.
    bool m_atStart = false;

    std::unique_ptr<SoundOutputs> m_outputs;
    QByteArray m_outputDevice;
    QAudioFormat m_outputFormat;
    std::unique_ptr<SoundOutput> m_output; // declared after m_source, which it reads
    bool m_started = false;
    QElapsedTimer m_sincePlay;
    QTimer m_endGuard;
    QTimer m_endWatch;
    bool m_sounding = false; // a sound was started and finished not yet sent
};

} // namespace tandle
