#include "ui/rhyme/ChoicesWindow.h"

#include "platform/ConsoleColour.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

namespace tandle {

// A tool window of the shell: above the shell, not above other programs, and hidden with the
// shell when it is minimised.
ChoicesWindow::ChoicesWindow(QWidget* shell) : QWidget(shell, Qt::Tool)
{
    setObjectName(QStringLiteral("ChoicesWindow"));
    setWindowTitle(QStringLiteral("Choices"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, consoleColour(14));
    setPalette(yellow);

    for (int i = 0; i < 3; ++i) {
        auto* start = new QLabel(QStringLiteral("Start%1").arg(i), this);
        start->setObjectName(QStringLiteral("start%1").arg(i));
        auto* end = new QLabel(QStringLiteral("End%1").arg(i), this);
        end->setObjectName(QStringLiteral("end%1").arg(i));
        for (QLabel* label : {start, end}) {
            label->setAutoFillBackground(true);
            label->setTextFormat(Qt::PlainText);
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
        }
        start->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        end->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        starts[static_cast<std::size_t>(i)] = start;
        ends[static_cast<std::size_t>(i)] = end;
        setRowBackground(i, consoleColour(14));
        setRowTextColours(i, Qt::black, consoleColour(9));
    }
}

void ChoicesWindow::setRowTextColours(int row, const QColor& start, const QColor& end)
{
    auto paint = [](QLabel* label, const QColor& colour) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, colour);
        label->setPalette(p);
    };
    paint(starts[static_cast<std::size_t>(row)], start);
    paint(ends[static_cast<std::size_t>(row)], end);
}

void ChoicesWindow::setRowBackground(int row, const QColor& background)
{
    for (QLabel* label :
         {starts[static_cast<std::size_t>(row)], ends[static_cast<std::size_t>(row)]}) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, background);
        label->setPalette(p);
        label->repaint();
    }
}

bool ChoicesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 3; ++i) {
            // The end of a row counts the same as its start.
            if (watched == starts[static_cast<std::size_t>(i)] ||
                watched == ends[static_cast<std::size_t>(i)]) {
                emit rowChosen(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChoicesWindow::keyPressEvent(QKeyEvent* event)
{
    // Alt with 1, 2 or 3 chooses the first, second or third row.
    if (event->modifiers() & Qt::AltModifier) {
        const int row = event->key() - Qt::Key_1;
        if (row >= 0 && row < 3 && starts[static_cast<std::size_t>(row)]->isVisible()) {
            emit rowChosen(row);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace tandle
