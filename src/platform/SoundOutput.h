#pragma once

// The sound output the wave-audio player plays through, and where it gets a new one. The
// player's own are Qt's audio sinks on the system's default output (systemSoundOutputs);
// tests give it outputs that fail or stop when told, to show that it gets over them.

#include <QAudio>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <memory>

class QIODevice;

namespace tandle {

class SoundOutput : public QObject
{
    Q_OBJECT

public:
    // Plays source from where it stands, returning at once.
    virtual void start(QIODevice* source) = 0;
    virtual void stop() = 0;
    virtual QAudio::State state() const = 0;
    // Stays set once something went wrong (the server's stream broken, an underrun).
    virtual QAudio::Error error() const = 0;

signals:
    void stateChanged();
};

class SoundOutputs
{
public:
    virtual ~SoundOutputs() = default;
    // The output device that sounds of this format go to now, named so that a change of
    // device can be seen; empty when there is none or it can't play the format.
    virtual QByteArray deviceFor(const QAudioFormat& format) = 0;
    // A new output on that device for sounds of that format.
    virtual std::unique_ptr<SoundOutput> open(const QByteArray& device,
                                              const QAudioFormat& format) = 0;
};

// Qt's audio sinks on the system's default output device.
std::unique_ptr<SoundOutputs> systemSoundOutputs();

} // namespace tandle
