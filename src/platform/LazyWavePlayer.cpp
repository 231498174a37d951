/*
 * Stands in for the real WavePlayer until the audio module is loaded. The setters, Open and Close
 * are stored, and load replays them onto the player the module creates and forwards its finished
 * signal as this object's own. Only Play or prepare triggers loading.
 */
#include "platform/LazyWavePlayer.h"

#include <QCoreApplication>

namespace tandle {

LazyWavePlayer::LazyWavePlayer(QString modulePath) : m_modulePath(std::move(modulePath)) {}

// The player goes first, saying nothing more; the module stays loaded for the rest of the run.
LazyWavePlayer::~LazyWavePlayer()
{
    if (m_player)
        m_player->disconnect(this);
}

QString LazyWavePlayer::modulePathBesideProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libtandle_audio.so");
}

bool LazyWavePlayer::load()
{
    if (m_player)
        return true;
    // Only one attempt per run: after a failed load, later calls stay silent without trying again.
    if (m_tried)
        return false;
    m_tried = true;
    QLibrary module(m_modulePath);
    // The player's code lives in the module, so the module must stay mapped after this QLibrary
    // object goes out of scope.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const auto create = reinterpret_cast<CreateWavePlayer>(module.resolve(kCreateWavePlayerSymbol));
    if (!create)
        return false;
    m_player.reset(create());
    if (!m_player)
        return false;
    connect(m_player.get(), &WavePlayer::finished, this, &WavePlayer::finished);
    // The sound as the program last named it.
    m_player->setDeviceType(m_deviceType);
    m_player->setFileName(m_fileName);
    if (m_opened)
        m_player->command(WaveCommand::Open);
    return true;
}

void LazyWavePlayer::setDeviceType(const std::string& type)
{
    m_deviceType = type;
    if (m_player)
        m_player->setDeviceType(type);
}

void LazyWavePlayer::setFileName(const std::string& path)
{
    m_fileName = path;
    if (m_player)
        m_player->setFileName(path);
}

void LazyWavePlayer::command(WaveCommand command)
{
    if (command == WaveCommand::Play)
        load();
    if (m_player) {
        m_player->command(command);
        return;
    }
    // Before loading, only Open and Close are kept, as whether the sound is open; other commands
    // are dropped.
    if (command == WaveCommand::Close)
        m_opened = false;
    else if (command == WaveCommand::Open)
        m_opened = true;
}

void LazyWavePlayer::prepare()
{
    if (load())
        m_player->prepare();
}

int LazyWavePlayer::mode() const
{
    return m_player ? m_player->mode() : kModeNotOpen;
}

} // namespace tandle
