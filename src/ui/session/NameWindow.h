#pragma once

// The name window: the child picks his or her name from the users file before the reader
// opens. "Teacher" asks the teacher password when one is set. F3 or Escape ends the program.

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace tandle {

class TandleApp;

class NameWindow final : public QDialog
{
    Q_OBJECT

public:
    NameWindow(TandleApp& app, QWidget* parent = nullptr);

    // Shows the window modally for the prompt in DialogMessage; UserName holds the choice.
    static void ask(TandleApp& app);

    // The start-up prompt, which also shows "F3 to exit".
    static std::string startupPrompt();

    void Form_Load();
    void CmdOK_Click();

    QLabel* Label1 = nullptr;
    QListWidget* listnames = nullptr;
    QPushButton* CmdOK = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool exitKey(int key);

    TandleApp& m_app;
    std::vector<std::string> m_names; // UserNames: element 0 the count, then the names
};

} // namespace tandle
