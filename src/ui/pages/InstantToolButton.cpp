#include "ui/pages/InstantToolButton.h"

#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>

namespace tandle {

namespace {
constexpr int kPressedShowMs = 100;
}

InstantToolButton::InstantToolButton(QWidget* parent) : QToolButton(parent) {}

bool InstantToolButton::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        // An ambiguous key only moves the focus, as on any button.
        if (!shortcut->isAmbiguous() && isEnabled() && isVisible()) {
            QPointer<InstantToolButton> alive(this);
            click();
            if (alive) {
                setDown(true);
                QTimer::singleShot(kPressedShowMs, this, [this] { setDown(false); });
            }
            return true;
        }
    }
    return QToolButton::event(event);
}

void InstantToolButton::mousePressEvent(QMouseEvent* event)
{
    // The button's own press paints it at once (a large button, over the page); with updates
    // off for the moment, that painting is only asked for.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    QToolButton::mousePressEvent(event);
    setUpdatesEnabled(updates);
}

void InstantToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The release paints the button at once too, and only then clicks it: the click (a page
    // turn) would wait for that painting. Updates are off until the button says it is released.
    if (!updatesEnabled()) {
        QToolButton::mouseReleaseEvent(event);
        return;
    }
    setUpdatesEnabled(false);
    QPointer<InstantToolButton> alive(this);
    const QMetaObject::Connection released =
        connect(this, &QAbstractButton::released, this, [this] { setUpdatesEnabled(true); });
    QToolButton::mouseReleaseEvent(event);
    if (alive) {
        disconnect(released);
        if (!updatesEnabled())
            setUpdatesEnabled(true);
    }
}

} // namespace tandle
