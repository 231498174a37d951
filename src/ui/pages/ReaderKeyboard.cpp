// The keyboard on the reader: the word it is on, Tab through the words and the margin
// buttons, Alt with a row's digit, and the menus' letters that give way to the buttons'.

#include "platform/QtText.h"
#include "ui/common/AppState.h"
#include "ui/common/WindowHost.h"
#include "ui/pages/PageWordButton.h"
#include "ui/pages/ReaderWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <cmath>

namespace tandle {

namespace {
int px(double value)
{
    return static_cast<int>(std::lround(value));
}
} // namespace

void ReaderWindow::placeWordButton(int index, bool withOutline)
{
    const AppState& st = m_app.state();
    const WordTables& w = st.page.words;
    if (index < 1 || index > w.WordCount)
        return;
    m_focusWord = index;
    const auto n = static_cast<std::size_t>(index);
    const double scaleMin = st.layout.scales.ScaleMin;
    const double margin = 45.0 * scaleMin;
    place(m_wordButton, {w.WordInkLeft[n] - margin, w.WordTop[n] - margin,
                         w.WordInkWidth[n] + 2 * margin, w.WordHeight[n] + 2 * margin});
    m_wordButton->setOutlineWidth(px(m_twips.toPixels(30.0 * scaleMin)));
    m_wordButton->setAccessibleName(toQString(w.WordText[n]));
    m_wordButton->setAccessibleDescription(
        index == st.page.rhymeWordIndex && rhymeBoxShown()
            ? QStringLiteral("The boxed word, %1 of %2").arg(index).arg(w.WordCount)
            : QStringLiteral("Word %1 of %2").arg(index).arg(w.WordCount));
    m_wordButton->show();
    m_wordButton->raise();
    if (withOutline) {
        m_wordButton->setOutlineShown(true);
        m_wordButton->setFocus(Qt::TabFocusReason);
    }
}

void ReaderWindow::takePageFocus()
{
    if (m_focusWord > 0 && m_wordButton->isVisibleTo(this)) {
        m_wordButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QToolButton* button : {m_nextButton, m_startButton, m_hearButton, m_bookButton}) {
        if (button->isVisibleTo(this)) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

bool ReaderWindow::focusNextPrevChild(bool next)
{
    // Tab goes through the page's words, then the margin buttons that show, and round again.
    const int words = m_app.state().page.words.WordCount;
    std::vector<QToolButton*> buttons;
    for (QToolButton* button : {m_startButton, m_nextButton, m_hearButton, m_bookButton}) {
        if (button->isVisibleTo(this))
            buttons.push_back(button);
    }
    const int total = words + static_cast<int>(buttons.size());
    if (total == 0)
        return QWidget::focusNextPrevChild(next);
    const QWidget* focus = focusWidget();
    int current = -1;
    if (focus == m_wordButton && m_focusWord >= 1) {
        if (!m_wordButton->outlineShown()) {
            m_wordButton->setOutlineShown(true); // first Tab: show where the keyboard is
            return true;
        }
        current = m_focusWord - 1;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (focus == buttons[i])
            current = words + static_cast<int>(i);
    }
    const int target =
        current < 0 ? (next ? 0 : total - 1) : (current + (next ? 1 : total - 1)) % total;
    if (target < words)
        placeWordButton(target + 1, true);
    else
        buttons[static_cast<std::size_t>(target - words)]->setFocus(next ? Qt::TabFocusReason
                                                                         : Qt::BacktabFocusReason);
    return true;
}

void ReaderWindow::keyPressEvent(QKeyEvent* event)
{
    // Reached when the Choices window has the keyboard's window but the key came to the page.
    if (event->modifiers() & Qt::AltModifier) {
        const int row = event->key() - Qt::Key_1;
        if (row >= 0 && row < 3) {
            emit choiceKey(row);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void ReaderWindow::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    takePageFocus(); // the page itself is no stop: its word or a button is
}

void ReaderWindow::updateMenuKeys()
{
    // A menu's letter gives way to the button of the same letter while it shows; F10 and Alt
    // alone still open the menus.
    if (m_settingsMenu)
        m_settingsMenu->setTitle(m_startButton->isVisibleTo(this) ? QStringLiteral("Settings")
                                                                  : QStringLiteral("&Settings"));
    if (m_helpMenu)
        m_helpMenu->setTitle(m_hearButton->isVisibleTo(this) ? QStringLiteral("Help")
                                                             : QStringLiteral("&Help"));
}

} // namespace tandle
