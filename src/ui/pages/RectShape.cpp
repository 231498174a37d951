/*
 * Paints a plain rectangle widget: each setter stores its value and asks for a repaint, and
 * paintEvent fills the inside only for a valid fill colour, then strokes the border with mitred
 * corners, inset by half the pen so the stroke stays inside the widget.
 */
#include "ui/pages/RectShape.h"

#include <QPainter>

namespace tandle {

RectShape::RectShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setProperty("accessibleHidden", true); // a drawing, not a control
}

void RectShape::setBorderColour(const QColor& colour)
{
    m_border = colour;
    update();
}

void RectShape::setFillColour(const QColor& colour)
{
    m_fill = colour;
    update();
}

void RectShape::setBorderWidth(int pixels)
{
    // Zero and negative widths are raised to 1, so the border is at least one pixel wide.
    m_borderWidth = pixels < 1 ? 1 : pixels;
    update();
}

void RectShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_fill.isValid())
        p.fillRect(rect(), m_fill);
    QPen pen(m_border);
    pen.setWidth(m_borderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Keep the whole pen inside the widget.
    const double inset = m_borderWidth / 2.0;
    p.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace tandle
