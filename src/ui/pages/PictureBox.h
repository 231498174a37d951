#pragma once

// A picture of the page, stretched to its box as it is drawn (smoothly, at drawing time, so a
// page comes up without scaling the picture first).

#include <QPixmap>
#include <QWidget>

namespace tandle {

class PictureBox final : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
};

} // namespace tandle
