#pragma once

// The shell: a multiple-document window in which the reader (and later the settings window)
// open maximised. The menu bar shown is that of the active child window, else the shell's own.

#include <QList>
#include <QMainWindow>
#include <optional>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace tandle {

class ReadingSession;

class ShellWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit ShellWindow(ReadingSession& session);
    ~ShellWindow() override;

    // The shell's normal place: the middle two thirds of the screen.
    void placeOnScreen();
    // Makes the window (hidden), its style and its menu bar's font ready, so that showing it
    // later is quick.
    void prepareToShow();

    // The size in pixels that a child window opened now gets.
    QSize childAreaSize() const;

    // Opens a child window maximised inside the shell; its menus replace the shell's while it
    // is active.
    QMdiSubWindow* addChild(QWidget* child, const QList<QMenu*>& menus);

    // The shell's own outer rectangle (with its frame) in pixels, and a move to a new outer
    // size at the same top-left corner.
    QRect outerRect() const;

    // Maximised, or filling the screen's work area: where no window manager maximises
    // windows (a kiosk, a virtual display) the shell fills the screen itself and counts as
    // maximised.
    bool filledScreen() const;
    // A shell of normal size is kept within one thirtieth of 4:3 and at least 320 by 240
    // pixels: true when it had to be moved to such a size (a new resize follows).
    bool keepShape();
    void maximise();
    void moveOuter(int width, int height);

signals:
    void shellStateChanged();
    // The Help menu's commands, for the program to answer.
    void helpContentsRequested();
    void helpSearchRequested();
    void aboutRequested();
    // Shortly after the shell's first showing, once its size is known.
    void firstShown();
    // The shell is closing: the program shuts down.
    void closing();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The caption is the session's: the story, or the settings window.
    void showCaption();
    // Tells the session whether the shell is minimised or up on the screen again.
    void noteShellUp(bool exposure);
    void showMenus(const QList<QMenu*>& menus);
    void onChildActivated(QMdiSubWindow* window);

    ReadingSession& m_session;
    QMdiArea* m_mdi = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_helpContentsAction = nullptr;
    QAction* m_helpSearchAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QList<QMenu*> m_ownMenus; // shown while no child window is active
    bool m_activated = false;
    bool m_settingCaption = false;
    bool m_watchingExposure = false;
    bool m_awaitingExposure = false; // minimised and hidden by the display
    std::optional<bool> m_managerMaximises;
};

} // namespace tandle
