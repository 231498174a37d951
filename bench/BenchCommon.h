#pragma once

// What both benchmark programs measure the same way: time since the script started the
// process, and the peak resident memory.

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <ctime>

// Milliseconds since the moment the script wrote to TANDLE_BENCH_T0 (nanoseconds since the
// epoch), so exec and library loading count too.
inline double millisecondsSinceLaunch()
{
    const QByteArray t0 = qgetenv("TANDLE_BENCH_T0");
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
    return t0.isEmpty() ? -1.0 : (nowNs - t0.toDouble()) / 1e6;
}

// Peak resident set size in kilobytes (VmHWM).
inline long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
