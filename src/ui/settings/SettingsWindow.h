#pragma once

// The settings form: the teacher chooses the start-up story, whether the child may load other
// stories, and whether the rhyming words are said always, on demand or never; for everyone,
// or (with each child's own settings) for one child at a time.

#include <QList>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tandle {

class RectShape;
class TandleApp;

class SettingsWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsWindow(TandleApp& app, QWidget* parent = nullptr);

    QList<QMenu*> menus() const { return m_menus; }

    void Form_Load();
    void SettingsToForm();
    void FormToSettings();
    void LayoutSettingsForm();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    QLabel* lblOwner = nullptr;
    QLabel* lblapply = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* combo_file = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QRadioButton*, 3> Option3D1{};
    QCheckBox* Check3D1 = nullptr;
    QPushButton* cmdSave = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Label2 = nullptr;
    RectShape* Shape1 = nullptr;
    RectShape* Shape2 = nullptr;

    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuExit = nullptr;

    std::string EditedUser;
    std::vector<std::string> StoryFiles;
    bool Altered = false;
    bool Loading = false;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    std::string editedFile() const;
    void loadInto(const std::string& file);
    void closingSteps();

    TandleApp& m_app;
    QList<QMenu*> m_menus;
};

} // namespace tandle
