/*
 * Checks the Qt-backed clock against Qt's own time. A blocking wait must satisfy the shared
 * wait-over rule without running queued events. Both the seconds-since-midnight reading and the
 * calendar reading must stay within a second of the system time.
 */
#include "fakes/FakeClock.h"
#include "platform/QtClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>
#include <QTime>
#include <QTimer>

using namespace tandle;

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    // The waits that process no events follow the common wait rule and run no events.
    void qtClockWaitRunsNoEvents()
    {
        QtClock clock;
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        const double start = clock.secondsSinceMidnight();
        clock.waitWithoutEvents(0.05);
        QVERIFY(clockWaitOver(start, clock.secondsSinceMidnight(), 0.05));
        QVERIFY(!ran);
        // QTRY_VERIFY spins the event loop, so the zero-delay timer queued before the wait fires
        // now and does not leak into the next test.
        QTRY_VERIFY(ran);
    }

    void qtClockFollowsTheTimeOfDay()
    {
        const QtClock clock;
        const double seconds = clock.secondsSinceMidnight();
        const double wall = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        QVERIFY(seconds >= 0.0 && seconds < FakeClock::kSecondsPerDay);
        // Example: a reading of 86399.8 against a wall time of 0.3 is 86399.5 apart, which the
        // next line folds to 0.5.
        double apart = qAbs(wall - seconds);
        apart = qMin(apart, FakeClock::kSecondsPerDay - apart); // either side of midnight
        QVERIFY2(apart < 1.0, QByteArray::number(apart));
        const double later = clock.secondsSinceMidnight();
        // A second reading may only be lower than the first if the clock has wrapped past
        // midnight.
        QVERIFY(later >= seconds || later < 1.0);

        const LocalDateTime now = clock.now();
        const QDateTime system = QDateTime::currentDateTime();
        const QDateTime read(QDate(now.year, now.month, now.day),
                             QTime(now.hour, now.minute, now.second));
        QVERIFY(read.isValid());
        QVERIFY(qAbs(read.secsTo(system)) <= 1);
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
