#include "fakes/FakeClock.h"
#include "platform/EventWait.h"
#include "platform/QtClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>
#include <QTime>
#include <QTimer>

using namespace tandle;

Q_DECLARE_METATYPE(WaitEnd)

class TestEventWait : public QObject
{
    Q_OBJECT

private slots:
    // Other events run during the wait: here they are what ends it.
    void endsWhenTheConditionFails()
    {
        FakeClock clock(1000.0);
        EventWait wait(clock);
        bool playing = true;
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(1);
        QTimer::singleShot(60, [&] { playing = false; });
        QCOMPARE(wait.waitWhile([&] { return playing; }), WaitEnd::Condition);
        QVERIFY(!playing);
        QVERIFY(ticks > 1);
    }

    // A word whose sound never started: the wait ends before any event runs.
    void conditionAlreadyOver()
    {
        FakeClock clock(1000.0);
        EventWait wait(clock);
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        QCOMPARE(wait.waitWhile([] { return false; }), WaitEnd::Condition);
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    // The clock is moved by events during the wait; it ends by the common wait rule: more
    // than the time has passed, or the clock reads below 10 (it has passed midnight).
    void endsOnTheClock_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QList<double>>("readings"); // set one after the other, 20 ms apart
        QTest::addColumn<WaitEnd>("end");
        // clang-format off
        QTest::newRow("past the time")  << 1000.0   << 0.5 << QList<double>{1000.25, 1000.75} << WaitEnd::Deadline;
        QTest::newRow("exactly it")     << 1000.0   << 0.5 << QList<double>{1000.5} << WaitEnd::Condition;
        QTest::newRow("past midnight")  << 86399.75 << 0.5 << QList<double>{86399.875, 0.125} << WaitEnd::Deadline;
        QTest::newRow("at midnight")    << 86399.75 << 0.5 << QList<double>{0.0} << WaitEnd::Deadline;
        QTest::newRow("just after midnight") << 5.0 << 0.5 << QList<double>{} << WaitEnd::Deadline;
        QTest::newRow("no limit")       << 1000.0   << EventWait::kNoLimit << QList<double>{5000.0} << WaitEnd::Condition;
        // clang-format on
    }
    void endsOnTheClock()
    {
        QFETCH(double, start);
        QFETCH(double, seconds);
        QFETCH(QList<double>, readings);
        QFETCH(WaitEnd, end);
        FakeClock clock(start);
        EventWait wait(clock);
        int at = 20;
        for (double reading : readings) {
            QTimer::singleShot(at, [&clock, reading] { clock.set(reading); });
            at += 20;
        }
        // Ends the wait on its condition when the clock has not.
        bool holding = true;
        QTimer::singleShot(at + 100, [&] { holding = false; });
        QCOMPARE(wait.waitWhile([&] { return holding; }, seconds), end);
        QTRY_VERIFY(!holding); // no timer left behind for the next test
    }

    void pauseLetsEventsRun()
    {
        FakeClock clock(500.0);
        EventWait wait(clock);
        bool ran = false;
        QTimer::singleShot(10, [&] { ran = true; });
        QTimer::singleShot(60, [&] { clock.advance(0.5); });
        QCOMPARE(wait.pause(0.4), WaitEnd::Deadline);
        QVERIFY(ran);
    }

    // Closing the shell raises the abort: a running wait ends, and so does every later one.
    void abortEndsEveryWait()
    {
        FakeClock clock(1000.0);
        EventWait wait(clock);
        QTimer::singleShot(30, [&] { wait.abort(); });
        QCOMPARE(wait.waitWhile([] { return true; }), WaitEnd::Aborted);
        QVERIFY(wait.aborted());
        QCOMPARE(wait.pause(10.0), WaitEnd::Aborted);
        QCOMPARE(wait.waitWhile([] { return true; }), WaitEnd::Aborted);
    }

    // Nested waits (a word clicked during Hear) end together when the application exits.
    void applicationExitEndsTheWaits()
    {
        FakeClock clock(1000.0);
        EventWait wait(clock);
        QList<WaitEnd> ends;
        bool rescued = false;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] { ends << wait.waitWhile([] { return true; }); });
            ends << wait.waitWhile([] { return true; });
        });
        QTimer::singleShot(80, [] { QCoreApplication::exit(0); });
        QTimer::singleShot(5000, [&] {
            rescued = true;
            wait.abort();
        });
        QCoreApplication::exec();
        QVERIFY(!rescued);
        QCOMPARE(ends, (QList<WaitEnd>{WaitEnd::Aborted, WaitEnd::Aborted}));
        QVERIFY(!wait.aborted()); // the program's flag is its own to raise
    }

    // The plain wait runs no events and follows the common wait rule.
    void qtClockWaitRunsNoEvents()
    {
        QtClock clock;
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        const double start = clock.secondsSinceMidnight();
        clock.waitSeconds(0.05);
        QVERIFY(clockWaitOver(start, clock.secondsSinceMidnight(), 0.05));
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    void qtClockFollowsTheTimeOfDay()
    {
        const QtClock clock;
        const double seconds = clock.secondsSinceMidnight();
        const double wall = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        QVERIFY(seconds >= 0.0 && seconds < FakeClock::kSecondsPerDay);
        double apart = qAbs(wall - seconds);
        apart = qMin(apart, FakeClock::kSecondsPerDay - apart); // either side of midnight
        QVERIFY2(apart < 1.0, QByteArray::number(apart));
        const double later = clock.secondsSinceMidnight();
        QVERIFY(later >= seconds || later < 1.0);

        const LocalDateTime now = clock.now();
        const QDateTime system = QDateTime::currentDateTime();
        const QDateTime read(QDate(now.year, now.month, now.day),
                             QTime(now.hour, now.minute, now.second));
        QVERIFY(read.isValid());
        QVERIFY(qAbs(read.secsTo(system)) <= 1);
    }
};

QTEST_MAIN(TestEventWait)
#include "tst_eventwait.moc"
