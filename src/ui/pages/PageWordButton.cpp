/*
 * Draws a dashed outline around the page's current word and turns keys into word steps or clicks,
 * while mouse presses pass through to the widget underneath. The outline is painted only while the
 * button has focus and setOutlineShown(true) has been called, so each setter and the loss of focus
 * schedule a repaint.
 */
#include "ui/pages/PageWordButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace tandle {

PageWordButton::PageWordButton(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("pageWordButton"));
    // Mouse input goes to whatever lies beneath, so only the keyboard and Tab focus reach this
    // button.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

void PageWordButton::setOutlineShown(bool shown)
{
    m_outlineShown = shown;
    update();
}

void PageWordButton::setOutlineWidth(int pixels)
{
    // A width below 2 is raised to 2, so 1 becomes 2 and 5 stays 5.
    m_outlineWidth = std::max(2, pixels);
    update();
}

void PageWordButton::paintEvent(QPaintEvent*)
{
    if (!hasFocus() || !m_outlineShown)
        return;
    QPainter p(this);
    const double half = m_outlineWidth / 2.0;
    // The frame is inset by half the pen width because the pen's stroke is centred on the
    // rectangle's edge; at width 3 it is inset by 1.5 px, so the whole stroke stays inside the
    // widget.
    const QRectF frame = QRectF(rect()).adjusted(half, half, -half, -half);
    p.setPen(
        QPen(QColor(0x10, 0x10, 0x80), m_outlineWidth, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

void PageWordButton::keyPressEvent(QKeyEvent* event)
{
    // Ctrl is passed on to the parent too, not only Alt.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
        event->ignore(); // Alt keys belong to the page
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        emit stepWanted(-1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit stepWanted(1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    default:
        // All other keys, Space among them, get QAbstractButton's own handling.
        QAbstractButton::keyPressEvent(event);
    }
}

void PageWordButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    // paintEvent checks hasFocus, so this repaint takes the outline away once the focus has gone.
    update();
}

} // namespace tandle
