#pragma once

// The clock and calendar as the program reads them: seconds since midnight for session
// lengths and the short waits, the local date and time for the tracking log. Tests use a fake
// that moves only when told.

namespace tandle {

struct LocalDateTime
{
    int year = 2000;
    int month = 1; // 1 to 12
    int day = 1;
    int hour = 0; // 0 to 23
    int minute = 0;
    int second = 0;
};

class Clock
{
public:
    static constexpr double kSecondsPerDay = 86400.0;

    virtual ~Clock() = default;

    // Seconds since local midnight, with fractions; wraps to 0 at midnight.
    virtual double secondsSinceMidnight() const = 0;

    virtual LocalDateTime now() const = 0;

    // Returns once clockWaitOver holds, processing no events meanwhile: the one way the
    // program waits on its user-interface thread, kept for the waits during which nothing
    // else may happen (the splash's second, the pause before the data is looked for again,
    // the pauses between tracking log attempts). Every other wait continues from a timer or
    // a signal.
    virtual void waitWithoutEvents(double seconds) = 0;
};

// The rule every short wait follows: over when the clock has moved on by more than seconds
// since startReading, or as soon as it reads below 10 (it has passed midnight).
inline bool clockWaitOver(double startReading, double reading, double seconds)
{
    return reading > startReading + seconds || reading < 10.0;
}

} // namespace tandle
