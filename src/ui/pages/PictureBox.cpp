/*
 * Holds one pixmap and paints it stretched over the whole widget, or fills the widget white when
 * none is set; setPixmap repaints.
 */
#include "ui/pages/PictureBox.h"

#include <QPainter>

namespace tandle {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // Every paint covers the full rectangle, so no background needs to be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_pixmap.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_pixmap);
}

} // namespace tandle
