/*
 * The time of day is read once at construction and then advanced by the elapsed timer started
 * then, so readings do not follow later changes of the wall clock. now() alone reads the wall
 * clock.
 */
#include "platform/QtClock.h"

#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace tandle {

namespace {
constexpr double kSecondsPerDay = 86400.0;
constexpr double kLongestNap = 0.015;
} // namespace

QtClock::QtClock()
{
    m_startSeconds = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    m_sinceStart.start();
}

double QtClock::secondsSinceMidnight() const
{
    const double seconds = m_startSeconds + static_cast<double>(m_sinceStart.nsecsElapsed()) / 1e9;
    // Wraps at midnight: with a start at 86399.5 s, a reading one second later is 0.5.
    return std::fmod(seconds, kSecondsPerDay);
}

LocalDateTime QtClock::now() const
{
    const QDateTime current = QDateTime::currentDateTime();
    const QDate date = current.date();
    const QTime time = current.time();
    return LocalDateTime{date.year(), date.month(),  date.day(),
                         time.hour(), time.minute(), time.second()};
}

void QtClock::waitWithoutEvents(double seconds)
{
    const double start = secondsSinceMidnight();
    for (double reading = start; !clockWaitOver(start, reading, seconds);
         reading = secondsSinceMidnight()) {
        const double left = start + seconds - reading;
        // Naps of 1 to 15 ms, never longer than the time left above 1 ms, so the wait ends at most
        // about one nap late.
        std::this_thread::sleep_for(
            std::chrono::duration<double>(std::clamp(left, 0.001, kLongestNap)));
    }
}

} // namespace tandle
