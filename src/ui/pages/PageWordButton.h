#pragma once

// The keyboard's place on the page: one word at a time, outlined while the keyboard moves
// through the words, and named by its word for screen readers. Enter or Space says the word,
// as a click on it does. Mouse clicks pass through to the line under it.

#include <QAbstractButton>

namespace tandle {

class PageWordButton final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PageWordButton(QWidget* parent = nullptr);

    // The outline shows once the keyboard has moved here, and stays while it has the focus.
    void setOutlineShown(bool shown);
    bool outlineShown() const { return m_outlineShown; }
    void setOutlineWidth(int pixels);

signals:
    // An arrow key: the word before (-1) or after (+1).
    void stepWanted(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_outlineShown = false;
    int m_outlineWidth = 3;
};

} // namespace tandle
