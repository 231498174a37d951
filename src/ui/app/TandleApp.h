#pragma once

// The application object: owns the shared state, the platform services and the windows, and
// runs start-up and shutdown in their fixed order. Windows call back into it for the steps
// that belong to the program as a whole.

#include "ui/app/AppState.h"

#include "core/common/FatalError.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

namespace tandle {

class Clock;
class RandomSource;
class UserMessages;
class WavePlayer;
class HelpViewer;
class TextMeasure;
class SplashWindow;
class ShellWindow;
class ReaderWindow;
class SettingsWindow;
class EventWait;
class RhymeExercise;

// The services the program uses, so tests can give fakes. Owned by the caller.
struct Services
{
    UserMessages* messages = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    WavePlayer* MM_No = nullptr;      // holds the click sound
    WavePlayer* MMControl2 = nullptr; // says words
    HelpViewer* help = nullptr;       // may be missing: the Help menu then does nothing
    // Ends the process with the given status; the program exits, tests may throw instead.
    std::function<void(int)> endProgram;
    // Reports whether a font by this name (or a metric-compatible substitute) can be had.
    std::function<bool(const std::string&)> fontIsAvailable;
    // Shows the missing-data dialog for the request in DialogMessage and leaves the answer
    // there; empty shows the program's own dialog.
    std::function<void()> showNoData;
    // Shows the story chooser for the request in DialogMessage, ChooserFolder and
    // ChooserPattern; empty shows the program's own.
    std::function<void()> showChooser;
    // The display's colour depth in bits; 0 asks the screen.
    long colourBits = 0;
};

class TandleApp final : public QObject
{
    Q_OBJECT

public:
    TandleApp(Services services, std::string appDir, std::string commandLine);
    ~TandleApp() override;

    AppState& state() { return m_state; }
    Services& services() { return m_services; }
    ShellWindow* shell() const;
    ReaderWindow* reader() const;
    RhymeExercise* rhyme() const;
    // The waits that let other events run; they end when the shell closes.
    EventWait& waits() { return *m_waits; }

    // Start-up: the splash's load, then its timer shows the shell about a second later.
    void start();
    // The same steps without the timer and the event loop: splash load, the wait, the shell's
    // load and its first activation. For tests and for a start with no visible splash.
    void startNow();

    // The splash timer's first tick: the wait, then the shell.
    void splashTimerTick();
    // The shell's load and first activation (called by the shell).
    void shellLoad();
    void shellFirstActivation();

    // The Help menu of every window: contents, search, and the About box (the splash again,
    // with its OK button).
    void mnuHelpContents_Click();
    void mnuHelpSearch_Click();
    void ShowAboutBox();

    // The missing-data dialog, modal, for the request in DialogMessage.
    void askNoData();
    // The story chooser, modal.
    void askChooser();

    // The reader inside the shell, starting afresh (its start-up runs).
    void openReader();
    // The reader's Settings command: the password gate, then the settings form in place of
    // the reader.
    void mnuSettings_Click();
    // The settings form's OK and Cancel: the reader again, from the settings in force.
    void closeSettings();

    // Shutdown as the shell's unload runs it: devices closed, the session logged.
    void shutdown();

    // Shows the fatal message of the kind and ends the program; does not return.
    [[noreturn]] void FatalError(const std::string& detail, FatalKind kind);

private:
    void splashLoad();
    void loadSettingsFile();
    void showWarning(const std::string& kind);

    AppState m_state;
    Services m_services;
    QPointer<SplashWindow> m_splash;
    QPointer<ShellWindow> m_shell;
    QPointer<RhymeExercise> m_rhyme;
    QPointer<ReaderWindow> m_reader;
    QPointer<SettingsWindow> m_settingsForm;
    std::unique_ptr<EventWait> m_waits;
    bool m_shutDown = false;
};

} // namespace tandle
