#pragma once

// The application object: owns the shared state, the platform services and the windows, and
// runs start-up and shutdown in their fixed order. Windows call back into it for the steps
// that belong to the program as a whole.

#include "core/common/FatalError.h"
#include "ui/common/AppState.h"
#include "ui/common/WindowHost.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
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
class RhymeExercise;
class ReadingSession;

enum class WarningKind;

class TandleApp final : public QObject, public WindowHost
{
    Q_OBJECT

public:
    TandleApp(Services services, std::string appDir, std::string commandLine);
    ~TandleApp() override;

    AppState& state() override { return m_state; }
    Services& services() override { return m_services; }
    // The reading session the windows observe.
    ReadingSession& session() override { return *m_session; }
    ShellWindow* shell() const override;
    ReaderWindow* reader() const;
    RhymeExercise* rhyme() const;
    // The waits that let other events run; they end when the shell closes.

    // Start-up: the splash with the global settings and the data folder, then about a second
    // later the shell.
    void start();
    // The same steps without the timer and the event loop: the splash's steps, the wait, the
    // shell with its session and its first showing. For tests and for a start with no
    // visible splash.
    void startNow();

    // The splash's time is up: the wait, then the shell and the session.
    void onSplashTimeout();
    // The shell's first showing: the reader's scales from the shell's size, then the reader.
    void onShellShown();

    // The Help menu of every window: contents, search, and the About box (the splash again,
    // with its OK button).
    void showHelpContents() override;
    void showHelpSearch() override;
    void showAbout() override;

    // The missing-data dialog, modal. Quit ends the program here and does not return.
    MissingDataAnswer askMissingData(const MissingDataRequest& request) override;
    // Keeps a data folder in GLOBSET.QO for later runs (telling the user when its name can't
    // be kept or the file can't be written).
    void keepDataFolder(const std::string& folder) override;
    // The story chooser, modal: the picked file's name, or nothing when cancelled.
    std::optional<std::string> chooseStory(const StoryChooserRequest& request) override;

    // The reader inside the shell, starting afresh (its start-up runs).
    void openReader();
    // The reader's Settings command: the password gate, then the settings window in place of
    // the reader.
    void openSettings();
    // The settings window's OK and Cancel: the reader again, from the settings in force.
    void closeSettings() override;

    // Shutdown as the shell's close runs it: devices closed, the session logged (asking
    // whether to try again when the log can't be written).
    void shutdown();
    // The end of a run that was not asked for through the windows: a signal (shutdown,
    // logout, Ctrl+C), the event loop left by the desktop session, or the display gone. The
    // session is logged once, with no question (nobody may be there to answer it), and
    // standard error says how it went. Does nothing once the session is logged.
    void endQuietly(const std::string& why);

    // Shows the fatal message of the kind and ends the program; does not return.
    [[noreturn]] void fatalError(const std::string& detail, FatalKind kind) override;

private:
    void prepareSplash();
    // Colour and font warnings, the user's name, the session's start and its settings.
    void prepareSession();
    void loadSettingsFile();
    void showWarning(WarningKind kind);
    // Both sound players made ready to play at once (the sound module loaded).
    void prepareSound();
    void getReadyDuringTheWait();
    void closeDevices();
    // The session's log entry as it stands now.
    std::string sessionEntry() const;
    bool sessionToRecord() const;
    void writeReadingRecordOnce();
    void onTerminationSignal(int signalNumber);

    AppState m_state;
    Services m_services;
    ReadingSession* m_session = nullptr;
    QPointer<SplashWindow> m_splash;
    QPointer<ShellWindow> m_shell;
    QPointer<RhymeExercise> m_rhyme;
    QPointer<ReaderWindow> m_reader;
    QPointer<SettingsWindow> m_settingsWindow;
    // Running until a shutdown starts; Recording while the shutdown asks whether to try the
    // log again; Ended once the session is logged (or given up) or a fatal error ended the run.
    enum class Ending { Running, Recording, Ended };
    Ending m_ending = Ending::Running;
    bool m_readingRecordWritten = false;
};

} // namespace tandle
