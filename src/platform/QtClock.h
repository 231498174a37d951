#pragma once

// The clock and calendar of the system. Seconds since midnight are read from the system
// once and then carried on by a steady timer, so a clock set forward or back while the
// program runs cannot stretch or cut a wait or a session's length; the date and time for
// the tracking log are always the system's own.

#include "core/common/Clock.h"

#include <QElapsedTimer>

namespace tandle {

class QtClock final : public Clock
{
public:
    QtClock();

    double secondsSinceMidnight() const override;
    LocalDateTime now() const override;
    // Sleeps in short naps; no events are processed.
    void waitWithoutEvents(double seconds) override;

private:
    double m_startSeconds = 0.0;
    QElapsedTimer m_sinceStart;
};

} // namespace tandle
