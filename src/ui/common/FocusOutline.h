#pragma once

// A frame drawn round whatever has the keyboard where the control itself can't show it (a word
// of the page, a row of the Choices window). It takes no clicks and is no control of its own
// for a screen reader.

#include <QColor>
#include <QWidget>

namespace tandle {

class FocusOutline final : public QWidget
{
    Q_OBJECT

public:
    explicit FocusOutline(QWidget* parent);

    // Puts the frame round the rectangle (in the parent's pixels), `width` pixels thick and
    // drawn outside it, then shows it in front of everything.
    void surround(const QRect& target, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_width = 2;
};

} // namespace tandle
