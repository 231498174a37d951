/*
 * Shows up to three choice rows, each made of a start label, an end label and an invisible button
 * over both, and reports the row the user picks. The constructor builds all three rows hidden. A
 * caller fills and places the labels, then calls fitRow to lay each button over its labels and
 * give it a name. A click on a label, Return or Enter on a button, or Alt with 1 to 3 all emit
 * rowChosen with the row's index. The window filters its children's events, maps each one to its
 * row with rowOf, and moves one FocusOutline to whichever button has focus.
 */
#include "ui/rhyme/ChoicesWindow.h"

#include "platform/ConsoleColour.h"
#include "platform/DisplayServer.h"
#include "ui/app/FocusOutline.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

namespace tandle {

namespace {
// A row as one control: its labels paint it, so it draws nothing of its own.
class ChoiceRow final : public QAbstractButton
{
public:
    explicit ChoiceRow(QWidget* parent) : QAbstractButton(parent)
    {
        // Strong focus lets both Tab and clicks focus the button, so the arrow keys and Return
        // reach eventFilter through it.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};
} // namespace

// A tool window of the shell: above the shell, not above other programs, and hidden with the
// shell when it is minimised. Its frame has a title and a close box, no minimise or maximise
// box: a window manager that minimised it would take the shell with it.
ChoicesWindow::ChoicesWindow(QWidget* shell)
    : QWidget(shell, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ChoicesWindow"));
    setWindowTitle(QStringLiteral("Choices"));
    setAccessibleName(QStringLiteral("Choices"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, consoleColour(14));
    setPalette(yellow);

    // There are three rows, matching the size of the arrays; i is captured by value so that each
    // clicked signal carries its own row.
    for (int i = 0; i < 3; ++i) {
        auto* row = new ChoiceRow(this);
        row->setObjectName(QStringLiteral("row%1").arg(i));
        // The row and both of its labels are filtered, and rowOf maps any of the three back to i.
        row->installEventFilter(this);
        // The button stays hidden until fitRow finds its start label shown.
        row->hide();
        connect(row, &QAbstractButton::clicked, this, [this, i] { emit rowChosen(i); });
        auto* start = new QLabel(QStringLiteral("Start%1").arg(i), this);
        start->setObjectName(QStringLiteral("start%1").arg(i));
        auto* end = new QLabel(QStringLiteral("End%1").arg(i), this);
        end->setObjectName(QStringLiteral("end%1").arg(i));
        for (QLabel* label : {start, end}) {
            label->setAutoFillBackground(true);
            label->setTextFormat(Qt::PlainText);
            label->setCursor(Qt::PointingHandCursor);
            label->setProperty("accessibleHidden", true); // the row speaks for them
            label->installEventFilter(this);
        }
        start->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        end->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        starts[static_cast<std::size_t>(i)] = start;
        ends[static_cast<std::size_t>(i)] = end;
        rows[static_cast<std::size_t>(i)] = row;
        // The colours are set only after the labels are stored, since both setters look them up by
        // row in starts and ends.
        setRowBackground(i, consoleColour(14));
        setRowTextColours(i, Qt::black, consoleColour(9));
    }
    m_outline = new FocusOutline(this);
}

void ChoicesWindow::showEvent(QShowEvent* event)
{
    // Before its window is mapped: the window manager reads its type then.
    offerNoMinimise(winId());
    QWidget::showEvent(event);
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
        // repaint() draws at once rather than queuing an update, so a colour change shows before
        // the call returns.
        label->repaint();
    }
}

void ChoicesWindow::fitRow(int row)
{
    const auto i = static_cast<std::size_t>(row);
    QAbstractButton* button = rows[i];
    // A row with a hidden start label keeps its button hidden, so focusFirstRow and moveFocus pass
    // over unfilled rows.
    if (starts[i]->isHidden()) {
        button->hide();
        return;
    }
    // The button covers both labels: a start at (4,4,100×20) and an end at (104,4,60×20) unite to
    // (4,4,160×20).
    button->setGeometry(starts[i]->geometry().united(ends[i]->geometry()));
    // The name joins the parts without a space to read as one word, so "c" and "at" give "cat";
    // the description keeps them apart with " + ".
    button->setAccessibleName(starts[i]->text() + ends[i]->text());
    button->setAccessibleDescription(starts[i]->text() + QStringLiteral(" + ") + ends[i]->text());
    button->show();
    // The outline is moved when a focused button moves; its thickness is one twelfth of the row
    // height, so a 24-pixel row gets 2 pixels.
    if (button->hasFocus())
        m_outline->surround(button->geometry(), button->height() / 12);
}

void ChoicesWindow::focusFirstRow()
{
    for (QAbstractButton* row : rows) {
        if (!row->isHidden()) {
            row->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

int ChoicesWindow::rowOf(const QObject* object) const
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (object == starts[i] || object == ends[i] || object == rows[i])
            return static_cast<int>(i);
    }
    return -1;
}

void ChoicesWindow::moveFocus(int step)
{
    int shown = 0;
    for (QAbstractButton* row : rows)
        shown += row->isHidden() ? 0 : 1;
    if (shown == 0)
        return;
    // rowOf gives -1 when focus is on no row, and that is counted as row 0.
    const int current = std::max(0, rowOf(focusWidget()));
    // The shown rows are taken as rows 0 to shown-1. Adding shown keeps the sum non-negative: with
    // 3 shown, row 0 and step -1 give (0-1+3)%3 = 2.
    rows[static_cast<std::size_t>((current + step + shown) % shown)]->setFocus(Qt::TabFocusReason);
}

bool ChoicesWindow::eventFilter(QObject* watched, QEvent* event)
{
    const int row = rowOf(watched);
    if (row >= 0) {
        const auto i = static_cast<std::size_t>(row);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The end of a row counts the same as its start.
            if (watched != rows[i]) {
                emit rowChosen(row);
                // The press on a label is consumed here; a press on the button goes on to its own
                // clicked signal.
                return true;
            }
            break;
        case QEvent::FocusIn:
            m_outline->surround(rows[i]->geometry(), rows[i]->height() / 12);
            break;
        case QEvent::FocusOut:
            m_outline->hide();
            break;
        case QEvent::KeyPress:
            if (watched == rows[i]) {
                const auto* key = static_cast<QKeyEvent*>(event);
                // Keys with Alt are not filtered, so when the row ignores them they can reach
                // keyPressEvent below.
                if (key->modifiers() & Qt::AltModifier)
                    break;
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    emit rowChosen(row);
                    return true;
                }
                if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) {
                    moveFocus(-1);
                    return true;
                }
                if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) {
                    moveFocus(1);
                    return true;
                }
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChoicesWindow::keyPressEvent(QKeyEvent* event)
{
    // Alt with 1, 2 or 3 chooses the first, second or third row, as it does on the reader.
    if (event->modifiers() & Qt::AltModifier) {
        // Key_1 to Key_3 are consecutive codes, so Alt+2 gives row 1; any other key falls outside
        // 0 to 2.
        const int row = event->key() - Qt::Key_1;
        if (row >= 0 && row < 3 && starts[static_cast<std::size_t>(row)]->isVisible()) {
            emit rowChosen(row);
            return;
        }
        if (event->key() == Qt::Key_H) {
            emit hearWanted();
            return;
        }
    }
    // Only a bare Escape counts; Escape with a modifier goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit keyboardLeft();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tandle
