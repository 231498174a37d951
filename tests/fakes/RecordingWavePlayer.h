#pragma once

#include "platform/WavePlayer.h"

#include <functional>
#include <string>
#include <vector>

// Records every command given to it, in order, as text ("Close", "Type WaveAudio",
// "File /path", "Open", "Play", "Prev"). After Play of an opened file it reads playing for
// the next playReadings readings of its mode.
class RecordingWavePlayer final : public tandle::WavePlayer
{
public:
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
            m_open = false;
            m_playingFor = 0;
            break;
        case tandle::WaveCommand::Open:
            log.push_back("Open");
            m_open = !m_file.empty();
            break;
        case tandle::WaveCommand::Play:
            log.push_back("Play");
            if (m_open) {
                m_playingFor = playReadings;
                played.push_back(m_file);
                if (onPlay)
                    onPlay();
            }
            break;
        case tandle::WaveCommand::Prev:
            log.push_back("Prev");
            break;
        }
    }
    void prepare() override { ++prepared; }
    int mode() const override
    {
        if (m_playingFor > 0) {
            --m_playingFor;
            return kModePlaying;
        }
        return kModeStopped;
    }

    std::vector<std::string> log;
    std::vector<std::string> played; // the files that started playing
    int playReadings = 0;
    int prepared = 0;             // times it was asked to get ready to play (not in the log)
    std::function<void()> onPlay; // runs as each sound starts

private:
    std::string m_file;
    bool m_open = false;
    mutable int m_playingFor = 0;
};
