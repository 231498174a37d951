#pragma once

// The wave-audio player, loaded on first use. The sound output and its libraries (the sound
// server's client, codecs) live in a module beside the program that is loaded only when a
// sound first plays, so the first page comes up without waiting for them. Until then the
// commands are only remembered; a module that cannot be loaded means silence, as a missing
// sound does.

#include "platform/WavePlayer.h"

#include <QLibrary>

#include <memory>
#include <string>

namespace tandle {

// The module's one entry point: a new player, owned by the caller.
extern "C" using CreateWavePlayer = WavePlayer* (*)();
inline constexpr const char* kCreateWavePlayerSymbol = "tandle_create_wave_player";

class LazyWavePlayer final : public WavePlayer
{
public:
    // modulePath: the audio module's file (a shared library).
    explicit LazyWavePlayer(QString modulePath);
    ~LazyWavePlayer() override;

    void setDeviceType(const std::string& type) override;
    void setFileName(const std::string& path) override;
    void command(WaveCommand command) override;
    int mode() const override;
    // Loads the module now rather than at the first Play.
    void prepare() override;

    // The module's file beside the running program.
    static QString modulePathBesideProgram();

private:
    bool load();

    QString m_modulePath;
    bool m_tried = false;
    std::unique_ptr<WavePlayer> m_player;
    std::string m_deviceType;
    std::string m_fileName;
    bool m_opened = false; // an Open was given since the last Close
};

} // namespace tandle
