/*
 * Checks the book catalogue two ways: BookTitle turning a story code, as a user or a file might
 * give it, into its title, and the fixed rows behind that lookup. The first 64 rows are the books
 * in order and the next 8 are level groups.
 */
#include "core/common/NumericPrefix.h"
#include "core/storydata/BookCatalogue.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tandle;

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // BookTitle ignores letter case, a trailing extension and surrounding blanks. Any code that
    // matches no row gives an empty title, and so does a bare number.
    void bookTitle_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("exact")          << "33duck" << "33 Duck and the Milk";
        QTest::newRow("capitals")       << "48MOUSE" << "48 The Little Mouse";
        QTest::newRow("with extension") << "36Honey.DAT" << "36 The Honey Tree";
        QTest::newRow("blanks around")  << "  41tree  " << "41 The Tree House";
        QTest::newRow("level group")    << "_01_48" << "Up to book 48";
        QTest::newRow("unknown")        << "33dock" << "";
        QTest::newRow("prefix only")    << "33" << "";
        QTest::newRow("empty")          << "" << "";
        // clang-format on
    }
    void bookTitle()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QCOMPARE(QString::fromStdString(BookTitle(code.toStdString())), title);
    }

    // Every book row has the catalogue's form, and a level group never passes a range test.
    void rowsAreWellFormed()
    {
        const QRegularExpression codeForm(QStringLiteral("^(\\d\\d)[a-z]{3,6}$"));
        QSet<QString> codes;
        for (int book = 1; book <= 64; ++book) {
            // Row book - 1 must hold book number book, so the order of the table alone maps
            // numbers to codes.
            const auto& row = catalogueRows()[static_cast<std::size_t>(book - 1)];
            const QString code = QString::fromLatin1(row.code);
            const auto match = codeForm.match(code);
            QVERIFY2(match.hasMatch(), row.code);
            QCOMPARE(match.captured(1).toInt(), book);
            QVERIFY(QString::fromLatin1(row.title).startsWith(match.captured(1) + QLatin1Char(' ')));
            QCOMPARE(QString::fromStdString(bookCode(book)), code);
            codes.insert(code);
        }
        QCOMPARE(codes.size(), 64);
        // Rows 64 to 71 have titles that open with no number, so numericPrefix reads 0 for them
        // and no range of book numbers can take them in.
        for (std::size_t i = 64; i < 72; ++i)
            QCOMPARE(numericPrefix(catalogueRows()[i].title), 0.0);
        // bookCode answers only for 1 to 64.
        QVERIFY(bookCode(0).empty());
        QVERIFY(bookCode(65).empty());
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
