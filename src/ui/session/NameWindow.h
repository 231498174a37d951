#pragma once

// The name window: the child picks his or her name from the users file before the reader
// opens. "Teacher" asks the teacher password when one is set. F3 or Escape ends the program.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace tandle {

class WindowHost;

class NameWindow final : public QDialog
{
    Q_OBJECT

public:
    // Start-up shows "F3 to exit", takes the exit keys and asks the teacher password; the
    // settings window's Open and Save As only want a name.
    enum class Purpose { Startup, OpenSettings, SaveSettingsAs };

    // Placed on the screen and listing the users file's names.
    NameWindow(WindowHost& app, Purpose purpose, QWidget* parent = nullptr);

    // Shows the window modally: the chosen name, or nothing when it closed without one.
    static std::optional<std::string> ask(WindowHost& app, Purpose purpose);

    const std::optional<std::string>& chosenName() const { return m_chosen; }

    void onOkClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeOnScreen();
    void listNames();
    bool exitKey(int key);

    QLabel* m_promptLabel = nullptr;
    QListWidget* m_nameList = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_exitHint = nullptr;

    WindowHost& m_app;
    Purpose m_purpose = Purpose::Startup;
    std::vector<std::string> m_names; // UserNames: element 0 the count, then the names
    std::optional<std::string> m_chosen;
};

} // namespace tandle
