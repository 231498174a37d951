#pragma once

// The Choices window: one row per word start, each joined to the common end, so the rows
// read as whole candidate words. Kept above the shell (not above other programs) and hidden
// with it. Each row is one button for the keyboard and for screen readers, named by its whole
// word; its start and end are two labels drawn over it.

#include <QWidget>
#include <array>

class QAbstractButton;
class QLabel;

namespace tandle {

class FocusOutline;

class ChoicesWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit ChoicesWindow(QWidget* shell);

    std::array<QLabel*, 3> starts{};
    std::array<QLabel*, 3> ends{};
    std::array<QAbstractButton*, 3> rows{};

    // Colours of a row: text of start and end, and the background of both.
    void setRowTextColours(int row, const QColor& start, const QColor& end);
    void setRowBackground(int row, const QColor& background);
    // The row's button laid over its labels and named by their words; hidden with them.
    void fitRow(int row);
    // The keyboard on the first row that can still be chosen.
    void focusFirstRow();

signals:
    // A row was chosen with the mouse (any button), the keyboard or a screen reader.
    void rowChosen(int row);
    // Alt with Hear's letter, as on the reader.
    void hearWanted();
    // Escape: the keyboard goes back to the page; the window stays.
    void keyboardLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int rowOf(const QObject* object) const;
    void moveFocus(int step);

    FocusOutline* m_outline = nullptr;
};

} // namespace tandle
