#pragma once

// A rectangle drawn on the page: the margin band, the rhyme box and the bar under a word
// being said. Its border is always drawn; its inside only when it is filled.

#include <QColor>
#include <QWidget>

namespace tandle {

class RectShape final : public QWidget
{
    Q_OBJECT

public:
    explicit RectShape(QWidget* parent = nullptr);

    void setBorderColour(const QColor& colour);
    void setFillColour(const QColor& colour); // an invalid colour leaves the inside clear
    void setBorderWidth(int pixels);
    QColor borderColour() const { return m_border; }
    QColor fillColour() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_border = Qt::black;
    QColor m_fill;
    int m_borderWidth = 1;
};

} // namespace tandle
