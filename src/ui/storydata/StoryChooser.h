#pragma once

// The story chooser: the blue-level stories found in the data folder, listed under their
// catalogue titles; the child picks one.

#include "ui/common/StoryDataRequests.h"

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace tandle {

class WindowHost;

class StoryChooser final : public QDialog
{
    Q_OBJECT

public:
    // Placed beside the shell and listing the request's stories.
    StoryChooser(WindowHost& app, const StoryChooserRequest& request, QWidget* parent = nullptr);

    // Shows the chooser modally: the picked story's file name, or nothing when cancelled.
    static std::optional<std::string> ask(WindowHost& app, const StoryChooserRequest& request);

    const std::optional<std::string>& pickedFile() const { return m_picked; }

    void onOkClicked();
    void onCancelClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeOnScreen();
    void listStories(const StoryChooserRequest& request);

    QListWidget* m_storyList = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

    WindowHost& m_app;
    std::vector<std::string> m_fileNames; // parallel to the list's items
    std::optional<std::string> m_picked;
};

} // namespace tandle
