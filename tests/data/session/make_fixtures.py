#!/usr/bin/env python3
"""Writes the session and settings fixtures beside this script. Run it again only to remake
them; the tests compare against the committed bytes.

Every field the program does not interpret holds distinctive bytes (NUL, high code-page bytes,
no spaces) so that a load and save that disturbs any of them shows up."""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def text(value, width):
    data = value.encode("cp1252")
    assert len(data) <= width
    return data + b" " * (width - len(data))


def le16(v):
    return struct.pack("<h", v)


def le32(v):
    return struct.pack("<i", v)


def scramble(plain, length, carry=37, step=11):
    """The password writer, written apart from the program's own to cross-check it."""
    out = bytearray()
    s = plain.ljust(length)
    for i in range(1, length + 1):
        key = step * i + carry
        p = ord(s[i - 1])
        c = 32 + (p + key) % 96
        carry = key + c
        out.append(c)
    return bytes(out)


def distinct(count, start):
    return bytes((start + 37 * i) % 256 for i in range(count))


# Exercise settings: 214 bytes, then ten bytes after the record that a save must keep.
teacher = bytearray()
teacher += b"\x01Q\xe9\x00zz\xff\x07"  # 0: unused text
teacher += text("Comic Sans MS", 50)  # 8: FontName
teacher += le16(-1)  # 58: FontBold
teacher += le16(0)  # 60: FontItalic
teacher += b"".join(le16(0x0101 * (i + 1) - 3000) for i in range(22))  # 62: unused integers
teacher += le16(-1)  # 106: SayAAsAy
teacher += b"\x7b\xfa"  # 108: unused integer
teacher += b"\x80\x81\x00OV\xfe\xfd\x1f"  # 110: unused text
for k in range(1, 9):
    if k == 7:
        teacher += le32(5)  # 190: Options
        teacher += text("35frog", 8)  # 194: StartStory
    else:
        teacher += le32(0x11223344 * k % 0x7FFFFFFF)
        teacher += distinct(8, 16 * k)
assert len(teacher) == 214
write("TEACHER-distinct.QO", bytes(teacher) + b"AFTER\x00\xff\x80\r\n")

# Global settings: 313 bytes, then seven bytes after the record that a save must keep.
globset = bytearray()
globset += le16(-1)  # 0: OmitColourWarning
globset += b"\x9c\x00"  # 2: reserved
globset += le16(0x1234)  # 4: OmitFontWarning
globset += scramble("CAT42", 8)  # 6: Password
globset += distinct(40, 200)  # 14: reserved
globset += le16(3)  # 54: NamesMode
globset += le16(-1)  # 56: TrackingMode
globset += text("/srv/tandle/donn\u00e9es", 255)  # 58: DataFolder
assert len(globset) == 313
write("GLOBSET-distinct.QO", bytes(globset) + b"\x00TAIL\xff\x01")

# Users: three names, then a record the count leaves out.
write("USERS-three.QO", text("3", 16) + text("Ann", 16) + text("  Anne", 16)
      + text("Teacher", 16) + text("Ghost", 16))
# A count of five over two names and a cut-off third record.
write("USERS-short.QO", text("5", 16) + text("Zo\u00eb", 16) + text("Sam", 16) + b"Bo")
# A count that does not fit a 16-bit integer.
write("USERS-overflow.QO", text("99999", 16) + text("Ann", 16))

# Tracking log: two users; a session of Ann's added to it.
CRLF = "\r\n"
ENTRY = ("3:05 pm, 4 December 2026.  Session time: 12 minutes." + CRLF
         + "   Tandle  " + " " * 35 + "12 mins " + CRLF)
OLD_ANN = ("9:00 am, 1 December 2026.  Session time: 1 minute." + CRLF
           + "   Tandle  " + " " * 35 + "1 min  " + CRLF + CRLF)
OLD_BOB = ("9:30 am, 1 December 2026.  Session time: 0 minutes." + CRLF
           + "   Tandle  " + " " * 35 + "0 mins  " + CRLF + CRLF)
before = ("Class 2B, autumn term" + CRLF
          + "=====" + CRLF + "Log for Ann" + CRLF + CRLF + OLD_ANN
          + "=====" + CRLF + "Log for Bob" + CRLF + CRLF + OLD_BOB)
after = ("Class 2B, autumn term" + CRLF
         + "=====" + CRLF + "Log for Ann" + CRLF + CRLF + OLD_ANN + ENTRY + CRLF
         + "=====" + CRLF + "Log for Bob" + CRLF + CRLF + OLD_BOB)


def log(t):
    data = t.encode("cp1252")
    return le16(len(data)) + data


write("LOG-two-users.QO", log(before))
write("LOG-two-users-ann.QO", log(after))
