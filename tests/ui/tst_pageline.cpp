// A page line draws its large letters from masks; what comes out must be what the label itself
// draws, letter for letter in the same places, at the sizes of the page's text and at a pixel
// ratio of 2.

#include "ui/pages/PageLine.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

using namespace tandle;

namespace {

QImage drawn(QLabel& label, qreal ratio)
{
    QImage image(label.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    label.render(&painter, {}, {}, QWidget::DrawChildren);
    return image;
}

void fill(QLabel& label, const QString& text, const QFont& font)
{
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setFont(font);
    label.setText(text);
    QPalette black = label.palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(black);
    label.resize(label.sizeHint() + QSize(8, 8));
}

// Pixels whose grey differs by more than a quarter; antialiased edges may differ a little,
// since a mask is made for a quarter pixel's position.
int differing(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64 ? 1 : 0;
    return count;
}

int inked(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

} // namespace

class TestPageLine : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsTheLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("page size")
            << QStringLiteral("\"I want to get some milk,\"") << 54.0 << false << 1.0;
        QTest::newRow("small, Qt's own")
            << QStringLiteral("Drip, drip, drip!") << 12.0 << false << 1.0;
        QTest::newRow("bold, ratio 2") << QStringLiteral("said Duck.") << 40.0 << true << 2.0;
        QTest::newRow("Western letters")
            << QString::fromUtf8("Zoë’s café — naïve") << 60.0 << false << 1.0;
    }
    void drawsAsTheLabel()
    {
        QFETCH(QString, text);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(qreal, ratio);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(points);
        font.setBold(bold);
        GlyphMasks masks;
        PageLine line(masks, nullptr);
        QLabel label;
        fill(line, text, font);
        fill(label, text, font);
        const QImage expected = drawn(label, ratio);
        const QImage got = drawn(line, ratio);
        QCOMPARE(masks.bytes() > 0, QFontInfo(font).pixelSize() * ratio > 64);
        QVERIFY(inked(expected) > 0);
        // nearly every inked pixel agrees
        QVERIFY2(
            differing(expected, got) * 50 < inked(expected),
            qPrintable(
                QStringLiteral("%1 of %2").arg(differing(expected, got)).arg(inked(expected))));
        // and again from the masks kept
        const std::size_t kept = masks.bytes();
        QCOMPARE(drawn(line, ratio), got);
        QCOMPARE(masks.bytes(), kept);
    }

    // Masks made ahead of the paint are the ones the paint takes.
    void preparedAhead()
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(54);
        GlyphMasks masks;
        PageLine line(masks, nullptr);
        fill(line, QStringLiteral("Duck got out of the pond."), font);
        masks.prepare(line.text(), font, line);
        const std::size_t prepared = masks.bytes();
        QVERIFY(prepared > 0);
        drawn(line, 1.0);
        QCOMPARE(masks.bytes(), prepared);
    }
};

QTEST_MAIN(TestPageLine)
#include "tst_pageline.moc"
