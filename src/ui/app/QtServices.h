#pragma once

// The program's own services: message boxes, the clock, the random source seeded from the
// clock, the two sound players, the help viewer and the font check, on Qt.

#include "core/common/Random.h"
#include "platform/LazyWavePlayer.h"
#include "platform/QtClock.h"
#include "ui/app/QtHelpViewer.h"
#include "ui/app/QtUserMessages.h"
#include "ui/app/TandleApp.h"

#include <memory>

namespace tandle {

class QtServices
{
public:
    // audioModule: the sound module's file; clock: a clock to use in place of the system's;
    // helpFolder: the folder of the help pages.
    explicit QtServices(const QString& audioModule, Clock* clock = nullptr,
                        const QString& helpFolder = {});

    // Pointers into this object: it must outlive the application that uses them.
    Services services();

private:
    QtUserMessages m_messages;
    QtClock m_clock;
    Clock* m_clockInUse;
    StandardRandom m_random;
    LazyWavePlayer m_click;
    LazyWavePlayer m_words;
    QtHelpViewer m_help;
};

} // namespace tandle
