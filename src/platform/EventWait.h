#pragma once

// The waits that let other events run: while a word is said and the pauses between spoken
// choices (their callers guard against re-entry). They end at once when the program is
// quitting, so closing the shell never hangs on a wait. The waits that process no events are
// the clock's own (Clock::waitSeconds).

#include <functional>
#include <limits>

namespace tandle {

class Clock;

enum class WaitEnd {
    Condition, // the condition no longer held
    Deadline,  // the time was up by the common wait rule (clockWaitOver)
    Aborted,   // the program is quitting
};

class EventWait
{
public:
    static constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    // How often a wait looks at its condition and the clock.
    static constexpr int kPollMs = 15;

    explicit EventWait(const Clock& clock);

    // Lets other events run while condition() holds and, when a limit is given, until the
    // clock says maxSeconds are over (which includes its passing midnight). The condition is
    // tested before any event runs, so a wait on something already over returns at once.
    WaitEnd waitWhile(const std::function<bool()>& condition, double maxSeconds = kNoLimit);

    // Lets other events run until the clock says the seconds are over.
    WaitEnd pause(double seconds);

    // Raised when the shell closes: running waits end at their next look, later ones at once.
    void abort() { m_aborted = true; }
    bool aborted() const { return m_aborted; }

private:
    bool quitting() const;

    const Clock& m_clock;
    bool m_aborted = false;
};

} // namespace tandle
