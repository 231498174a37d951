/*
 * Draws the reader's margin buttons, and the tick and cross, in code onto transparent square
 * pixmaps. Each public function gets a blank square sized for the screen's pixel ratio and reads
 * back its logical side s. Every coordinate and pen width is then a fraction of s, so one drawing
 * fits every size. The private draw helpers take a painter already set to antialias, and they
 * leave their pen and brush changes on it.
 */
#include "ui/common/ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tandle {

namespace {

void drawNext(QPainter& p, double s)
{
    // A right-pointing arrow: a shaft from x 0.12 to 0.52 between y 0.38 and 0.62, and a head
    // whose tip is at x 0.90.
    QPainterPath arrow;
    arrow.moveTo(0.12 * s, 0.38 * s);
    arrow.lineTo(0.52 * s, 0.38 * s);
    arrow.lineTo(0.52 * s, 0.18 * s);
    arrow.lineTo(0.90 * s, 0.50 * s);
    arrow.lineTo(0.52 * s, 0.82 * s);
    arrow.lineTo(0.52 * s, 0.62 * s);
    arrow.lineTo(0.12 * s, 0.62 * s);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 110, 0), s * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(40, 200, 60));
    p.drawPath(arrow);
}

void drawStart(QPainter& p, double s)
{
    // An arrow curling back to the left: back to the first page.
    QPen band(QColor(240, 140, 20), s * 0.14, Qt::SolidLine, Qt::FlatCap);
    p.setPen(band);
    p.setBrush(Qt::NoBrush);
    // Qt angles are sixteenths of a degree, so the band starts at the top (90°) and sweeps 270°
    // clockwise to end at the left. The flat cap keeps the band's top end square under the head.
    p.drawArc(QRectF(0.22 * s, 0.22 * s, 0.58 * s, 0.58 * s), 90 * 16, -270 * 16);
    // The head is centred on the arc's top end (x 0.51, y 0.22) and points left, with its tip at x
    // 0.28.
    QPainterPath head;
    head.moveTo(0.51 * s, 0.06 * s);
    head.lineTo(0.51 * s, 0.38 * s);
    head.lineTo(0.28 * s, 0.22 * s);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 140, 20));
    p.drawPath(head);
}

void drawHear(QPainter& p, double s)
{
    QPainterPath speaker;
    speaker.moveTo(0.12 * s, 0.38 * s);
    speaker.lineTo(0.28 * s, 0.38 * s);
    speaker.lineTo(0.50 * s, 0.18 * s);
    speaker.lineTo(0.50 * s, 0.82 * s);
    speaker.lineTo(0.28 * s, 0.62 * s);
    speaker.lineTo(0.12 * s, 0.62 * s);
    speaker.closeSubpath();
    p.setPen(QPen(QColor(70, 20, 120), s * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 70, 210));
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 70, 210), s * 0.06, Qt::SolidLine, Qt::RoundCap));
    // Three arcs from -50° to +50°: the right-hand sides of ellipses that grow outwards from the
    // speaker's mouth.
    p.drawArc(QRectF(0.40 * s, 0.34 * s, 0.24 * s, 0.32 * s), -50 * 16, 100 * 16);
    p.drawArc(QRectF(0.36 * s, 0.22 * s, 0.42 * s, 0.56 * s), -50 * 16, 100 * 16);
    p.drawArc(QRectF(0.32 * s, 0.10 * s, 0.60 * s, 0.80 * s), -50 * 16, 100 * 16);
}

void drawBook(QPainter& p, double s)
{
    p.setPen(QPen(QColor(20, 50, 140), s * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Two pages meet at a spine along x 0.50, the left one darker. Three white lines on each page
    // stand for text, at y 0.40, 0.51 and 0.62.
    QPainterPath left;
    left.moveTo(0.50 * s, 0.30 * s);
    left.cubicTo(0.38 * s, 0.22 * s, 0.22 * s, 0.22 * s, 0.10 * s, 0.26 * s);
    left.lineTo(0.10 * s, 0.78 * s);
    left.cubicTo(0.22 * s, 0.74 * s, 0.38 * s, 0.74 * s, 0.50 * s, 0.82 * s);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(0.50 * s, 0.30 * s);
    right.cubicTo(0.62 * s, 0.22 * s, 0.78 * s, 0.22 * s, 0.90 * s, 0.26 * s);
    right.lineTo(0.90 * s, 0.78 * s);
    right.cubicTo(0.78 * s, 0.74 * s, 0.62 * s, 0.74 * s, 0.50 * s, 0.82 * s);
    right.closeSubpath();
    p.setBrush(QColor(70, 140, 240));
    p.drawPath(left);
    p.setBrush(QColor(110, 175, 255));
    p.drawPath(right);
    p.setPen(QPen(QColor(255, 255, 255), s * 0.025, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double y = (0.40 + 0.11 * i) * s;
        p.drawLine(QPointF(0.18 * s, y), QPointF(0.42 * s, y));
        p.drawLine(QPointF(0.58 * s, y), QPointF(0.82 * s, y));
    }
}

// A clear square of the given logical size, with as many device pixels as the screen shows
// there, so the picture is drawn at the screen's own resolution.
QPixmap blank(int sizePixels, qreal ratio)
{
    // Anything under 8 pixels is drawn at 8, and a ratio of 0 or below counts as 1.
    const int size = sizePixels < 8 ? 8 : sizePixels;
    const qreal r = ratio > 0 ? ratio : 1.0;
    // Rounded up so that no device pixel is lost: 32 logical pixels at ratio 1.5 give a 48-pixel
    // square.
    const int device = static_cast<int>(std::ceil(size * r));
    QPixmap pixmap(device, device);
    pixmap.setDevicePixelRatio(r);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

double logicalSide(const QPixmap& pixmap)
{
    // The side the drawing works in: 48 device pixels at 1.5 give 32. When the ceiling rounds up,
    // s is a little over the size asked for; 33 at 1.5 gives 50 device pixels and an s of about
    // 33.3.
    return pixmap.width() / pixmap.devicePixelRatio();
}

} // namespace

QPixmap tickPicture(int sizePixels, qreal devicePixelRatio)
{
    QPixmap pixmap = blank(sizePixels, devicePixelRatio);
    const double s = logicalSide(pixmap);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(0.16 * s, 0.52 * s);
    tick.lineTo(0.40 * s, 0.76 * s);
    tick.lineTo(0.84 * s, 0.24 * s);
    // The same stroke is drawn twice, dark and wide, then bright and narrower. This leaves a dark
    // edge of 0.04 s on each side.
    p.setPen(QPen(QColor(0, 110, 0), s * 0.20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(40, 200, 60), s * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return pixmap;
}

QPixmap crossPicture(int sizePixels, qreal devicePixelRatio)
{
    QPixmap pixmap = blank(sizePixels, devicePixelRatio);
    const double s = logicalSide(pixmap);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 40, 40), s * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
    p.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
    return pixmap;
}

QPixmap buttonPicture(ButtonCell cell, int sizePixels, qreal devicePixelRatio)
{
    QPixmap pixmap = blank(sizePixels, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = logicalSide(pixmap);
    // There is no default case, so a value outside the four cells returns the square blank.
    switch (cell) {
    case ButtonCell::Next:
        drawNext(p, s);
        break;
    case ButtonCell::Start:
        drawStart(p, s);
        break;
    case ButtonCell::Hear:
        drawHear(p, s);
        break;
    case ButtonCell::Book:
        drawBook(p, s);
        break;
    }
    return pixmap;
}

} // namespace tandle
