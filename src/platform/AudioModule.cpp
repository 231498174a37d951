// The audio module's entry point: the player over Qt's audio output.

#include "platform/LazyWavePlayer.h"
#include "platform/QtWavePlayer.h"

extern "C" Q_DECL_EXPORT tandle::WavePlayer* tandle_create_wave_player()
{
    return new tandle::QtWavePlayer();
}
