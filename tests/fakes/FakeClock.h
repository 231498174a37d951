#pragma once

#include "core/common/Clock.h"

#include <cmath>
#include <vector>

// A clock that moves only when told, or by a fixed step at every reading. A wait that
// processes no events steps it in tenths of a second until the common wait rule says the
// wait is over; every such wait is recorded.
class FakeClock final : public tandle::Clock
{
public:
    static constexpr double kSecondsPerDay = 86400.0;

    explicit FakeClock(double start = 36000.0, double stepPerReading = 0.0)
        : m_now(start), m_step(stepPerReading)
    {
    }

    double secondsSinceMidnight() const override
    {
        const double now = m_now;
        m_now = std::fmod(m_now + m_step, kSecondsPerDay);
        ++m_readings;
        return now;
    }

    tandle::LocalDateTime now() const override { return date; }

    void waitWithoutEvents(double seconds) override
    {
        waits.push_back(seconds);
        const double start = m_now;
        do
            advance(0.1);
        while (!tandle::clockWaitOver(start, m_now, seconds));
    }

    void set(double seconds) { m_now = seconds; }
    void advance(double seconds) { m_now = std::fmod(m_now + seconds, kSecondsPerDay); }
    int readings() const { return m_readings; }

    tandle::LocalDateTime date;
    std::vector<double> waits;

private:
    mutable double m_now;
    double m_step;
    mutable int m_readings = 0;
};
