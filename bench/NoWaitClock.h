#pragma once

// The clock the reader's benchmarks give the program.

#include "platform/QtClock.h"

// The real clock, except that the splash's deliberate wait is left out.
class NoWaitClock final : public tandle::Clock
{
public:
    double secondsSinceMidnight() const override { return m_clock.secondsSinceMidnight(); }
    tandle::LocalDateTime now() const override { return m_clock.now(); }
    void waitWithoutEvents(double) override {}

private:
    tandle::QtClock m_clock;
};
