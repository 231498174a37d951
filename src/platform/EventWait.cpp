/*
 * Waits by running a nested QEventLoop that a 15 ms timer checks, so other events are handled
 * meanwhile. One look, run once before the loop and then on each tick, decides how the wait ends.
 */
#include "platform/EventWait.h"

#include "core/common/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <optional>

namespace tandle {

EventWait::EventWait(const Clock& clock) : m_clock(clock) {}

bool EventWait::quitting() const
{
    return m_aborted || !QCoreApplication::instance() || QCoreApplication::closingDown();
}

WaitEnd EventWait::waitWhile(const std::function<bool()>& condition, double maxSeconds)
{
    const bool limited = std::isfinite(maxSeconds);
    const double start = m_clock.secondsSinceMidnight();
    // The order is the precedence: quitting beats a finished condition, which beats the deadline;
    // an infinite limit never reads the clock.
    const auto look = [&]() -> std::optional<WaitEnd> {
        if (quitting())
            return WaitEnd::Aborted;
        if (!condition())
            return WaitEnd::Condition;
        if (limited && clockWaitOver(start, m_clock.secondsSinceMidnight(), maxSeconds))
            return WaitEnd::Deadline;
        return std::nullopt;
    };
    if (const auto end = look())
        return *end;

    QEventLoop loop;
    QTimer poll;
    std::optional<WaitEnd> end;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        end = look();
        if (end)
            loop.quit();
    });
    poll.start(kPollMs);
    loop.exec();
    // The loop also ends, without our look, when the application is told to exit.
    return end.value_or(WaitEnd::Aborted);
}

WaitEnd EventWait::pause(double seconds)
{
    // The condition always holds, so only the deadline or quitting ends it.
    return waitWhile([] { return true; }, seconds);
}

} // namespace tandle
