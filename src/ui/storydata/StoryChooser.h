#pragma once

// The story chooser: the blue-level stories found in the data folder, listed under their
// catalogue titles; the child picks one. Request and answer travel in DialogMessage,
// ChooserFolder and ChooserPattern.

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace tandle {

class TandleApp;

class StoryChooser final : public QDialog
{
    Q_OBJECT

public:
    StoryChooser(TandleApp& app, QWidget* parent = nullptr);

    // Shows the chooser modally for the request already set.
    static void ask(TandleApp& app);

    void Form_Load();
    void cmdYes_Click();
    void cmdNo_Click();

    QListWidget* list = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TandleApp& m_app;
    std::vector<std::string> m_fileNames; // parallel to the list's items
};

} // namespace tandle
