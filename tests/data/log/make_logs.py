#!/usr/bin/env python3
"""Writes the tracking-log fixtures of the log tests: LOG.QO files as the program writes them
(a 16-bit little-endian length, then code page 1252 text), and damaged copies of them."""

import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent
CRLF = "\r\n"
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]


def entry(hour, minute, day, month, year, minutes):
    h12 = hour % 12 or 12
    stamp = f"{h12}:{minute:02d} {'am' if hour < 12 else 'pm'}, {day} {MONTHS[month - 1]} {year}.  "
    long_form = f"{minutes} minute" + ("" if minutes == 1 else "s")
    short = f"{minutes} min" + ("" if minutes == 1 else "s")
    if minutes < 9:
        short += " "
    if minutes < 99:
        short += " "
    return (stamp + "Session time: " + long_form + "." + CRLF +
            "   Tandle  " + " " * 35 + short + CRLF)


def section(name, entries):
    return "=====" + CRLF + "Log for " + name + CRLF + CRLF + "".join(e + CRLF for e in entries)


def record(text, length=None):
    data = text.encode("cp1252")
    return struct.pack("<h", len(data) if length is None else length) + data


# A class over three weeks (Monday 30 November to Friday 18 December 2026): a child whose name
# has a space and digits, one with a letter beyond ASCII, a session across midnight and a heading
# with no entries yet.
CLASS = ("Class 2B, autumn term" + CRLF +
         section("Ann", [entry(9, 0, 30, 11, 2026, 12), entry(9, 5, 2, 12, 2026, 8),
                         entry(14, 30, 9, 12, 2026, 15), entry(10, 0, 16, 12, 2026, 20)]) +
         section("Zo\u00eb Smith", [entry(23, 58, 1, 12, 2026, 4), entry(8, 45, 10, 12, 2026, 1),
                                   entry(12, 0, 18, 12, 2026, 30)]) +
         section("Class 2B", [entry(13, 15, 7, 12, 2026, 0), entry(13, 20, 7, 12, 2026, 125)]) +
         section("Bob", []))


def write(name, data):
    (HERE / name).write_bytes(data)


def main():
    write("LOG-class.QO", record(CLASS))
    # The same log after a text editor turned some line ends into a lone LF.
    lines = CLASS.split(CRLF)
    mixed = "".join(line + ("\n" if i % 3 == 0 else CRLF) for i, line in enumerate(lines[:-1]))
    write("LOG-lone-lf.QO", record(mixed))
    # Bob's section deleted by hand without mending the length: the program refuses it.
    write("LOG-bad-length.QO", record(CLASS.replace(section("Bob", []), ""), len(CLASS)))
    # An entry typed in by hand after the length: the program would drop it.
    extra = section("Dee", [entry(11, 0, 3, 12, 2026, 5)])
    write("LOG-short-length.QO", record(CLASS + extra, len(CLASS)))
    # A separator without its heading, a line that is no entry, a byte that is not text and no
    # line end at the close.
    broken = (section("Ann", [entry(9, 0, 30, 11, 2026, 12)]) +
              "Ann was away this week" + CRLF + CRLF +
              "=====" + CRLF + CRLF + entry(10, 0, 1, 12, 2026, 6) + CRLF +
              section("Eve", [entry(10, 30, 31, 2, 2026, 3)]) +
              "Note\x07" + CRLF + "9:00 am, 4 Dec 2026.  Session time: 7 minutes.")
    write("LOG-broken.QO", record(broken))
    # Near the limit: a class of 30 reading twice a week from Monday 5 January 2026, until the
    # next entry would pass 32767 bytes.
    names = ["Ann", "Ben", "Chlo\u00e9", "Dan 2", "Eve", "Finn", "Gr\u00e1inne", "Harry",
             "Isla", "Jack", "Kai", "Lily", "Mia", "Noah", "Olivia", "Priya", "Quinn", "Ruby",
             "Se\u00e1n", "Tom", "Uma", "Vic", "Will", "Xander", "Yusuf", "Zo\u00eb", "Amy B",
             "Amy C", "Bj\u00f6rn", "Cara O'Neill"]
    text = "Class 1, spring term" + CRLF
    bodies = {name: [] for name in names}
    counted = 0
    full = False
    for week in range(20):
        for weekday in range(5):
            for i, name in enumerate(names):
                if weekday not in (i % 5, (i + 2) % 5):
                    continue
                start = 9 * 60 + 10 * (i % 12) + 7 * weekday
                day = 5 + 7 * week + weekday
                month, mday = (1, day) if day <= 31 else ((2, day - 31) if day <= 59 else (3, day - 59))
                e = entry(start // 60, start % 60, mday, month, 2026, 5 + (i * 7 + week * 3 + weekday) % 21)
                trial = text + "".join(section(n, bodies[n] + ([e] if n == name else [])) for n in names)
                if len(trial.encode("cp1252")) + 2 > 32767:
                    full = True
                    break
                bodies[name].append(e)
            if full:
                break
        if full:
            break
    write("LOG-near-full.QO", record(text + "".join(section(n, bodies[n]) for n in names)))

if __name__ == "__main__":
    main()
