/*
 * Checks the shared byte-text helpers with Qt Test: number prefixes read from text, rounding to 16
 * bits, joining a folder with a backslash-separated relative path, trimming, case and padding,
 * code page 1252 to UTF-8 and back, and case-insensitive file lookup on disk. Each data-driven
 * slot pairs a *_data function, which adds named columns and rows, with a slot of the same name
 * that reads those columns by QFETCH, so the names and types must match exactly. The lookup slot
 * builds its own tree in a temporary folder, so it needs no fixture files.
 */
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/common/FileLookup.h"
#include "core/common/NumericPrefix.h"
#include "core/common/PathJoin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tandle;

// QTEST_GUILESS_MAIN runs each private slot as a test, and a slot named X_data runs first to feed
// X once per row.
class TestCommon : public QObject
{
    Q_OBJECT

private slots:
    void numericPrefix_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("value");
        // clang-format off
        QTest::newRow("integer")            << QByteArray("1200") << 1200.0;
        // Blanks, tabs and newlines are skipped even between digits, so the digits 1, 2, 0, 0 make
        // 1200.
        QTest::newRow("blanks anywhere")    << QByteArray(" 1 2\t0\n0 ") << 1200.0;
        QTest::newRow("sign")               << QByteArray("-45") << -45.0;
        QTest::newRow("plus")               << QByteArray("+7") << 7.0;
        QTest::newRow("decimal")            << QByteArray("2.5") << 2.5;
        QTest::newRow("leading point")      << QByteArray(".5") << 0.5;
        QTest::newRow("exponent")           << QByteArray("1.5e2") << 150.0;
        // An exponent mark with no digits after it is not part of the number, so reading stops at
        // 12; the same holds for a sign with no digits in the next row.
        QTest::newRow("bare exponent mark") << QByteArray("12e") << 12.0;
        QTest::newRow("exponent sign only") << QByteArray("12e+x") << 12.0;
        // Reading stops at the first byte that cannot continue the number, and the rest is ignored
        // rather than rejected.
        QTest::newRow("trailing text")      << QByteArray("33duck.DAT") << 33.0;
        // Text with no digits gives 0 rather than an error, so a caller cannot tell "0" from
        // "duck" by the value alone.
        QTest::newRow("no number")          << QByteArray("duck") << 0.0;
        QTest::newRow("sign alone")         << QByteArray("-") << 0.0;
        QTest::newRow("point alone")        << QByteArray(".") << 0.0;
        QTest::newRow("empty")              << QByteArray("") << 0.0;
        // Unlike blanks, tabs and newlines, a carriage return ends the number, so "1\r2" reads as
        // 1, not 12.
        QTest::newRow("carriage return stops") << QByteArray("1\r2") << 1.0;
        // clang-format on
    }
    void numericPrefix()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, value);
        QCOMPARE(tandle::numericPrefix(text.toStdString()), value);
    }

    void int16Rounding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("value");
        // clang-format off
        QTest::newRow("half down to even") << QByteArray("2.5") << true << 2;
        QTest::newRow("half up to even")   << QByteArray("3.5") << true << 4;
        QTest::newRow("negative half")     << QByteArray("-2.5") << true << -2;
        QTest::newRow("above half")        << QByteArray("2.51") << true << 3;
        QTest::newRow("largest")           << QByteArray("32767") << true << 32767;
        // The range check comes after rounding: 32767.4 rounds to 32767 and fits, while 32767.5
        // rounds to the even 32768 and is refused.
        QTest::newRow("rounds to largest") << QByteArray("32767.4") << true << 32767;
        QTest::newRow("too large")         << QByteArray("32767.5") << false << 0;
        QTest::newRow("smallest")          << QByteArray("-32768") << true << -32768;
        QTest::newRow("too small")         << QByteArray("-32769") << false << 0;
        // A value beyond the range of a double must give an empty result as well.
        QTest::newRow("huge exponent")     << QByteArray("1e400") << false << 0;
        // clang-format on
    }
    void int16Rounding()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, fits);
        QFETCH(int, value);
        // An empty optional means the rounded text does not fit the signed 16-bit range, so the
        // value is read only when there is one.
        const auto result = readInt16(text.toStdString());
        QCOMPARE(result.has_value(), fits);
        if (fits)
            QCOMPARE(int(*result), value);
    }

    void pathJoin_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("relativeAfter");
        // clang-format off
        QTest::newRow("plain")             << "/data" << "DATA\\33duck.DAT" << "/data/DATA/33duck.DAT" << "DATA\\33duck.DAT";
        // The literal holds two backslashes; both are stripped from the relative argument itself,
        // and the joined path uses slashes.
        QTest::newRow("leading separator") << "/data" << "\\\\BMPS" << "/data/BMPS" << "BMPS";
        // A folder that already ends in a slash gets no second slash, and the relative argument
        // keeps its backslashes, because only the joined copy is converted.
        QTest::newRow("folder with slash") << "/data/" << "WAVS\\CLICK.WAV" << "/data/WAVS/CLICK.WAV" << "WAVS\\CLICK.WAV";
        // A folder made of only a drive letter and colon is joined with no separator, which gives
        // E:ZEB.
        QTest::newRow("drive folder")      << "E:" << "ZEB" << "E:ZEB" << "ZEB";
        QTest::newRow("backslash folder")  << "E:\\ZEB" << "DATA" << "E:/ZEB/DATA" << "DATA";
        // An empty folder still yields a leading slash.
        QTest::newRow("empty folder")      << "" << "LOG.QO" << "/LOG.QO" << "LOG.QO";
        // clang-format on
    }
    void pathJoin()
    {
        QFETCH(QString, folder);
        QFETCH(QString, relative);
        QFETCH(QString, joined);
        QFETCH(QString, relativeAfter);
        // The relative part is kept in a named variable because PathJoin writes back into it, and
        // the test checks it after the call.
        std::string rel = relative.toStdString();
        QCOMPARE(QString::fromStdString(PathJoin(folder.toStdString(), rel)), joined);
        QCOMPARE(QString::fromStdString(rel), relativeAfter);
    }

    void byteText()
    {
        QCOMPARE(trimBlanks("  a b  "), std::string("a b"));
        // Only spaces are trimmed, so the leading tab survives while the trailing space goes.
        QCOMPARE(trimBlanks("\ta "), std::string("\ta")); // only blanks are trimmed
        // Case changes reach bytes above 127 as well as ASCII, so byte 0xE9 upper-cases to 0xC9.
        QCOMPARE(toUpper("can't \xe9"), std::string("CAN'T \xc9"));
        QCOMPARE(toLower("33DUCK.DAT"), std::string("33duck.dat"));
        // padRight fills with spaces up to the width and also cuts longer text to it, so both
        // results here are exactly 8 bytes.
        QCOMPARE(padRight("33duck", 8), std::string("33duck  "));
        QCOMPARE(padRight("toolongcode", 8), std::string("toolongc"));
    }

    void cp1252RoundTrip()
    {
        std::string all;
        // Byte 0 is left out, so the round trip covers bytes 1 to 255.
        for (int c = 1; c < 256; ++c)
            all += static_cast<char>(c);
        const std::string utf8 = cp1252ToUtf8(all);
        // The bytes must come back unchanged, so each of the 255 bytes must map to a distinct
        // character that maps back to it.
        QCOMPARE(utf8ToCp1252(utf8), std::optional<std::string>(all));
        // Bytes 0x93 and 0x94 become U+201C and U+201D, each three bytes long in UTF-8.
        QCOMPARE(cp1252ToUtf8("\x93hi\x94"), std::string("\u201chi\u201d"));
        std::size_t bad = 0;
        // A character with no code page 1252 byte makes the conversion fail, and the optional
        // pointer receives the byte offset where that character starts: "ok " is 3 bytes, so 3.
        QVERIFY(!utf8ToCp1252("ok \u4e00", &bad));
        QCOMPARE(bad, std::size_t(3));
        // Input that is not valid UTF-8 also fails, here with no offset pointer given.
        QVERIFY(!utf8ToCp1252("\xff"));
    }

    void caseInsensitiveLookup()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The tree is made in mixed case, so the lookups below, spelled in other cases, can
        // succeed only by matching without regard to case.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Data/bmps")));
        QFile f(dir.filePath(QStringLiteral("Data/bmps/Pic1.bmp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const std::string root = dir.path().toStdString();

        // resolvePath returns the path as it is spelled on disk, matching each component
        // regardless of case.
        const auto found = resolvePath(root + "/DATA/BMPS/PIC1.BMP");
        QVERIFY(found);
        QCOMPARE(QString::fromStdString(*found), dir.filePath(QStringLiteral("Data/bmps/Pic1.bmp")));
        QVERIFY(fileExists(root + "/data/Bmps/pic1.BMP"));
        // The file was opened for writing and closed with no data, so its length is 0.
        QCOMPARE(fileLength(root + "/DATA/BMPS/PIC1.BMP"), std::optional<std::uintmax_t>(0));
        QVERIFY(!fileExists(root + "/DATA/BMPS")); // a folder is not a file
        QCOMPARE(resolveFile(root + "/data/BMPS/pic1.bmp"), found);
        // Resolving a path that is already spelled exactly gives the same path back.
        QCOMPARE(resolveFile(*found), found);
        // fileExists and resolveFile refuse a folder even when its path resolves.
        QVERIFY(!resolveFile(root + "/Data/bmps"));
        // A single missing component, here the PICS folder, makes the whole lookup fail.
        QVERIFY(!resolvePath(root + "/DATA/PICS/PIC1.BMP"));
        QVERIFY(!resolvePath(""));
    }
};

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
