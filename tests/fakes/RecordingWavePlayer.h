#pragma once

#include "platform/WavePlayer.h"

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

// Records every command given to it, in order, as text ("Close", "Type WaveAudio",
// "File /path", "Open", "Play", "Prev"). After Play of an opened file it plays for playMs
// milliseconds of the event loop's time, or until finish() when playMs is kUntilFinished, then
// sends finished; with playMs 0 nothing plays. Close, Open and Prev cut a sound off (and send
// finished at once, as a real player may).
class RecordingWavePlayer final : public tandle::WavePlayer
{
public:
    static constexpr int kUntilFinished = -1;

    RecordingWavePlayer()
    {
        m_end.setSingleShot(true);
        QObject::connect(&m_end, &QTimer::timeout, this, [this] { finish(); });
    }

    void setDeviceType(const std::string& type) override { log.push_back("Type " + type); }
    void setFileName(const std::string& path) override
    {
        m_file = path;
        log.push_back("File " + path);
    }
    void command(tandle::WaveCommand command) override
    {
        switch (command) {
        case tandle::WaveCommand::Close:
            log.push_back("Close");
            finish();
            m_open = false;
            break;
        case tandle::WaveCommand::Open:
            log.push_back("Open");
            finish();
            m_open = !m_file.empty();
            break;
        case tandle::WaveCommand::Play:
            log.push_back("Play");
            if (m_open && !m_playing) {
                played.push_back(m_file);
                if (playMs != 0) {
                    m_playing = true;
                    if (playMs > 0)
                        m_end.start(playMs);
                }
                if (onPlay)
                    onPlay();
            }
            break;
        case tandle::WaveCommand::Prev:
            log.push_back("Prev");
            finish();
            break;
        }
    }
    void prepare() override { ++prepared; }
    int mode() const override
    {
        if (m_playing)
            return kModePlaying;
        return m_open ? kModeStopped : kModeNotOpen;
    }

    // The sound playing now ends.
    void finish()
    {
        m_end.stop();
        if (!m_playing)
            return;
        m_playing = false;
        emit finished();
    }

    std::vector<std::string> log;
    std::vector<std::string> played; // the files that started playing
    int playMs = 0;
    int prepared = 0;             // times it was asked to get ready to play (not in the log)
    std::function<void()> onPlay; // runs as each sound starts

private:
    std::string m_file;
    bool m_open = false;
    bool m_playing = false;
    QTimer m_end;
};
