#pragma once

// The Choices window: one row per word start, each joined to the common end, so the rows
// read as whole candidate words. Kept above the shell (not above other programs) and hidden
// with it.

#include <QWidget>
#include <array>

class QLabel;

namespace tandle {

class ChoicesWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit ChoicesWindow(QWidget* shell);

    std::array<QLabel*, 3> starts{};
    std::array<QLabel*, 3> ends{};

    // Colours of a row: text of start and end, and the background of both.
    void setRowTextColours(int row, const QColor& start, const QColor& end);
    void setRowBackground(int row, const QColor& background);

signals:
    // A row was chosen with the mouse (any button) or the keyboard.
    void rowChosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tandle
