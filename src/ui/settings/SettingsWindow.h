#pragma once

// The settings window: the teacher chooses the start-up story, whether the child may load other
// stories, and whether the rhyming words are said always, on demand or never; for everyone,
// or (with each child's own settings) for one child at a time.

#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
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
class WindowHost;

class SettingsWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsWindow(WindowHost& app, QWidget* parent = nullptr);

    QList<QMenu*> menus() const { return m_menus; }

    // The settings of the user being edited (the teacher's for everyone, else the current
    // user's own) and the blue-level stories to choose from.
    void load(const std::optional<QStringList>& readerStories = std::nullopt);
    // The settings in force shown in the controls, and taken back from them.
    void showSettings();
    void takeSettings();
    void layOutControls();
    // The keyboard on the form's first control, so Escape and the Alt keys work at once.
    void takeKeyboard();

    // File, Open: another child's settings; Save; Save As: for another child.
    void onOpen();
    void onSave();
    void onSaveAs();
    // OK saves and Cancel drops the changes; both go back to the reader.
    void onOkClicked();
    void onCancelClicked();
    // Escape: Cancel, asking first when changes would be lost.
    void onEscape();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void buildMenus();
    std::string editedFile() const;
    void loadInto(const std::string& file);
    // A child chosen in File, Open or Save As who has no settings file: says so and offers
    // one made from the settings shown. True when the child has a file now.
    bool settingsFileFor(const std::string& user);
    void showOwner();
    void finish();

    QLabel* m_ownerLabel = nullptr;
    QLabel* m_scopeLabel = nullptr;
    QLabel* m_introLabel = nullptr;
    QLabel* m_storyLabel = nullptr;
    QComboBox* m_storyCombo = nullptr;
    QLabel* m_hearLabel = nullptr;
    std::array<QRadioButton*, 3> m_hearOptions{};
    QCheckBox* m_otherStoriesCheck = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okHint = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_cancelHint = nullptr;
    RectShape* m_frameShape = nullptr;
    RectShape* m_ownerShape = nullptr;

    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_exitAction = nullptr;

    WindowHost& m_app;
    std::string m_editedUser;
    std::vector<std::string> m_storyFiles; // parallel to the story list's items
    bool m_altered = false;                // a control changed since loading
    bool m_loading = false;
    QList<QMenu*> m_menus;
};

} // namespace tandle
