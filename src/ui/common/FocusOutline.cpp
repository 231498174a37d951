/*
 * A hidden overlay that surround() moves, sizes and shows round a target. paintEvent draws it as a
 * dark frame with a thin white inner line.
 */
#include "ui/common/FocusOutline.h"

#include <QPainter>
#include <algorithm>

namespace tandle {

FocusOutline::FocusOutline(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("focusOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setProperty("accessibleHidden", true);
    hide();
}

void FocusOutline::surround(const QRect& target, int width)
{
    // The width is at least 2 pixels. The target grows by that width on each side, so the frame
    // lies outside it.
    m_width = std::max(2, width);
    setGeometry(target.adjusted(-m_width, -m_width, m_width, m_width));
    show();
    raise();
    update();
}

void FocusOutline::paintEvent(QPaintEvent*)
{
    // Dark on light pages and light rows alike, with a white inner edge for dark ones.
    QPainter p(this);
    // Qt centres a pen on the path, so an inset of half the width keeps the stroke inside the
    // widget. The white line, a third as wide and at least 1, sits just inside the dark one.
    const QRectF outer =
        QRectF(rect()).adjusted(m_width / 2.0, m_width / 2.0, -m_width / 2.0, -m_width / 2.0);
    p.setPen(QPen(QColor(0x10, 0x10, 0x80), m_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer);
    const double inner = std::max(1.0, m_width / 3.0);
    p.setPen(QPen(Qt::white, inner));
    p.drawRect(outer.adjusted(m_width / 2.0 + inner / 2, m_width / 2.0 + inner / 2,
                              -m_width / 2.0 - inner / 2, -m_width / 2.0 - inner / 2));
}

} // namespace tandle
