/*
 * Tests the password helpers: scrambling a password into its fixed-length stored field and back,
 * normalising what is typed, judging an entry against the stored field, and deciding where a user
 * must give the password. checkRoundTrip checks one word. The round-trip tests feed it every word
 * of up to four characters, then a seeded sample of five to eight. withPassword builds the
 * settings that the data-driven answer and gates tests read.
 */
#include "SessionTestFiles.h"
#include "core/session/Password.h"

#include <random>

using namespace tandle;

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Must equal the count of letters and digits in kAlphabet; the array itself is one longer for its
// terminator.
constexpr int kAlphabetSize = 36;

// The field a password is stored as must unscramble to exactly the password, and be plain bytes.
void checkRoundTrip(const std::string& word)
{
    const auto field = ScrambleText(word, kPasswordLength);
    QVERIFY2(field, word.c_str());
    // The field has this one length whatever the word's length, the empty word included.
    QCOMPARE(field->size(), size_t(kPasswordLength));
    for (char c : *field)
        QVERIFY(static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) <= 127);
    QCOMPARE(UnscrambleText(*field, kPasswordLength), word);
}

GlobalSettings withPassword(const char* word)
{
    GlobalSettings s;
    // The row's word goes through passwordField, so each table's stored column holds plain text,
    // not a field.
    s.Password = *passwordField(word);
    return s;
}
} // namespace

class TestPassword : public QObject
{
    Q_OBJECT

private slots:
    // Every password of up to four characters, then a wide sample of five to eight.
    void everyShortPasswordRoundTrips()
    {
        std::string word;
        for (int length = 0; length <= 4; ++length) {
            // total is 36 to the power length: 1 for the empty word, 36, 1296, 46656, then 1679616
            // words of four characters.
            int total = 1;
            for (int i = 0; i < length; ++i)
                total *= kAlphabetSize;
            for (int n = 0; n < total; ++n) {
                word.clear();
                // Writes n in base 36, lowest digit first: for length 2, n = 38 gives kAlphabet[2]
                // then kAlphabet[1], so "CB".
                for (int i = 0, rest = n; i < length; ++i, rest /= kAlphabetSize)
                    word += kAlphabet[rest % kAlphabetSize];
                const auto field = ScrambleText(word, kPasswordLength);
                // Stops at the first failing word and names it in the message.
                if (!field || UnscrambleText(*field, kPasswordLength) != word)
                    QFAIL(("no round trip for " + word).c_str());
            }
        }
    }

    void longPasswordsRoundTrip()
    {
        // A fixed seed means every run checks the same 50000 words at each of the four lengths.
        std::mt19937 engine(20261204);
        std::uniform_int_distribution<int> pick(0, kAlphabetSize - 1);
        for (int length = 5; length <= 8; ++length) {
            for (int n = 0; n < 50000; ++n) {
                std::string word;
                for (int i = 0; i < length; ++i)
                    word += kAlphabet[pick(engine)];
                checkRoundTrip(word);
                // A failed check in checkRoundTrip returns only from that helper, so the loop must
                // stop here itself.
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // Full-length words of only the alphabet's first or last letter and digit.
        for (const char* word : {"ZZZZZZZZ", "99999999", "AAAAAAAA", "00000000", "Z9Z9Z9Z9"})
            checkRoundTrip(word);
    }

    // The constants are part of the file format: a field written by another installation of
    // this program (the fixture's, made apart from the code) must still read.
    void storedFieldsStillRead()
    {
        const QByteArray globset = fixtureBytes(QStringLiteral("GLOBSET-distinct.QO"));
        // Bytes 6 to 13 of the fixture are the stored field; a change to the scrambling breaks
        // this read.
        QCOMPARE(UnscrambleText(globset.mid(6, 8).toStdString(), kPasswordLength),
                 std::string("CAT42"));
    }

    void noPassword()
    {
        QVERIFY(UnscrambleText(noPasswordField(), kPasswordLength).empty());
        QVERIFY(storedPassword(GlobalSettings()).empty());
        // A zero-length field also reads as no password.
        QVERIFY(UnscrambleText("", 0).empty());
        // Blank bytes are not the blank password: the field is always written scrambled.
        QVERIFY(!UnscrambleText("        ", kPasswordLength).empty());
    }

    void normalise_data()
    {
        QTest::addColumn<QByteArray>("word");
        // QByteArray() is null, while QByteArray("") is empty but not null, so the "empty" row
        // expects a refusal.
        QTest::addColumn<QByteArray>("stored"); // null: refused
        // clang-format off
        QTest::newRow("capitals")      << QByteArray("CAT")       << QByteArray("CAT");
        QTest::newRow("lower case")    << QByteArray("cat42")     << QByteArray("CAT42");
        QTest::newRow("eight")         << QByteArray("abcd1234")  << QByteArray("ABCD1234");
        QTest::newRow("nine")          << QByteArray("abcd12345") << QByteArray();
        QTest::newRow("empty")         << QByteArray("")          << QByteArray();
        QTest::newRow("space")         << QByteArray("CAT DOG")   << QByteArray();
        QTest::newRow("punctuation")   << QByteArray("CAT!")      << QByteArray();
        QTest::newRow("accent")        << QByteArray("CAF\xc9")   << QByteArray();
        // clang-format on
    }
    void normalise()
    {
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, stored);
        const auto result = normalisePassword(word.toStdString());
        // A null stored column means normalisePassword must return no value.
        QCOMPARE(result.has_value(), !stored.isNull());
        if (result)
            QCOMPARE(bytesOf(*result), stored);
    }

    void scrambleRefuses()
    {
        // Nine characters are one too many for a field of 8, and the tab and the byte 0xC9 are
        // among the characters refused.
        QVERIFY(!ScrambleText("NINELONGX", 8));
        QVERIFY(!ScrambleText("TAB\t", 8));
        QVERIFY(!ScrambleText("CAF\xc9", 8));
    }

    void answer_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("answer");
        // clang-format off
        QTest::newRow("match")              << QByteArray("CAT42") << QByteArray("CAT42") << int(PasswordAnswer::Matched);
        QTest::newRow("either case")        << QByteArray("CAT42") << QByteArray("cat42") << int(PasswordAnswer::Matched);
        // Spaces round the entry are ignored, so an entry of only spaces counts as empty and
        // cancels.
        QTest::newRow("spaces round entry") << QByteArray("CAT42") << QByteArray(" CAT42 ") << int(PasswordAnswer::Matched);
        QTest::newRow("wrong")              << QByteArray("CAT42") << QByteArray("CAT4")  << int(PasswordAnswer::Wrong);
        QTest::newRow("empty cancels")      << QByteArray("CAT42") << QByteArray("")      << int(PasswordAnswer::Cancelled);
        QTest::newRow("blank cancels")      << QByteArray("CAT42") << QByteArray("   ")   << int(PasswordAnswer::Cancelled);
        // clang-format on
    }
    void answer()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, entry);
        QFETCH(int, answer);
        const GlobalSettings s = withPassword(stored.constData());
        // The answer column is an int, so the enum is compared as one.
        QCOMPARE(int(judgePassword(s.Password, entry.toStdString())), answer);
    }

    void gates_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<bool>("atName");
        QTest::addColumn<bool>("atSettings");
        // clang-format off
        QTest::newRow("teacher")              << QByteArray("CAT") << QByteArray("Teacher") << true  << false;
        // Only the exact name "Teacher" is asked at the name; every other name, in any case, is
        // asked at the settings, and with no password neither is asked.
        QTest::newRow("TEACHER is a child")   << QByteArray("CAT") << QByteArray("TEACHER") << false << true;
        QTest::newRow("teacher in lower case")<< QByteArray("CAT") << QByteArray("teacher") << false << true;
        QTest::newRow("child")                << QByteArray("CAT") << QByteArray("Ann")     << false << true;
        QTest::newRow("no password, teacher") << QByteArray("")    << QByteArray("Teacher") << false << false;
        QTest::newRow("no password, child")   << QByteArray("")    << QByteArray("Unknown") << false << false;
        // clang-format on
    }
    void gates()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, user);
        QFETCH(bool, atName);
        QFETCH(bool, atSettings);
        const GlobalSettings s = withPassword(password.constData());
        QCOMPARE(nameNeedsPassword(s, user.toStdString()), atName);
        QCOMPARE(settingsNeedPassword(s, user.toStdString()), atSettings);
    }
};

QTEST_GUILESS_MAIN(TestPassword)
#include "tst_password.moc"
