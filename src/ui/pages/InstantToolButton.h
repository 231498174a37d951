#pragma once

// A margin button whose Alt key acts at once. A mnemonic normally runs an animated click: the
// button shows pressed for a tenth of a second and only then fires, so every page turned from
// the keyboard came late. Here the key fires the button straight away and the button then
// shows pressed for that tenth of a second, as a picture only. Pressed and released with the
// mouse, it shows so at the next painting rather than at once, so a click is not held up by it.

#include <QToolButton>

namespace tandle {

class InstantToolButton final : public QToolButton
{
    Q_OBJECT

public:
    explicit InstantToolButton(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tandle
