#include "ui/pages/PictureBox.h"

#include <QPainter>

namespace tandle {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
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
    // A picture made for this box is copied as it is; any other is scaled as it is drawn.
    if (m_pixmap.deviceIndependentSize().toSize() == size()) {
        painter.drawPixmap(0, 0, m_pixmap);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_pixmap);
}

} // namespace tandle
