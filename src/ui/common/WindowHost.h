#pragma once

// What the windows below the application object ask of the program as a whole: the shared
// state, the platform services, the reading session, the shell, and the steps that belong to
// the whole run (the help, the missing-data dialog, a fatal error). The application object
// answers it; the windows never see the application object itself.

#include "core/common/FatalError.h"
#include "ui/common/StoryDataRequests.h"

#include <functional>
#include <optional>
#include <string>

namespace tandle {

struct AppState;
class Clock;
class RandomSource;
class UserMessages;
class WavePlayer;
class HelpViewer;
class ReadingSession;
class ShellWindow;

// The services the program uses, so tests can give fakes. Owned by the caller.
struct Services
{
    UserMessages* messages = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    WavePlayer* clickPlayer = nullptr; // holds the click sound
    WavePlayer* wordPlayer = nullptr;  // says words
    HelpViewer* help = nullptr;        // may be missing: the Help menu then does nothing
    // Ends the process with the given status; the program exits, tests may throw instead.
    std::function<void(int)> endProgram;
    // Reports whether a font by this name (or a metric-compatible substitute) can be had.
    std::function<bool(const std::string&)> fontIsAvailable;
    // Stands in for the missing-data dialog; empty shows the program's own.
    std::function<MissingDataAnswer(const MissingDataRequest&)> missingDataDialog;
    // Stands in for the story chooser: the picked file's name, or nothing when cancelled;
    // empty shows the program's own.
    std::function<std::optional<std::string>(const StoryChooserRequest&)> storyChooser;
    // The display's colour depth in bits; 0 asks the screen.
    long colourBits = 0;
};

class WindowHost
{
public:
    virtual AppState& state() = 0;
    virtual Services& services() = 0;
    virtual ReadingSession& session() = 0;
    // Missing before the shell is made and after it is gone.
    virtual ShellWindow* shell() const = 0;

    // The Help menu of every window.
    virtual void showHelpContents() = 0;
    virtual void showHelpSearch() = 0;
    virtual void showAbout() = 0;

    // The missing-data dialog, modal. Quit ends the program here and does not return.
    virtual MissingDataAnswer askMissingData(const MissingDataRequest& request) = 0;
    // Keeps a data folder in GLOBSET.QO for later runs.
    virtual void keepDataFolder(const std::string& folder) = 0;
    // The story chooser, modal: the picked file's name, or nothing when cancelled.
    virtual std::optional<std::string> chooseStory(const StoryChooserRequest& request) = 0;
    // The settings window's OK and Cancel: the reader again, from the settings in force.
    virtual void closeSettings() = 0;

    // Shows the fatal message of the kind and ends the program; does not return.
    [[noreturn]] virtual void fatalError(const std::string& detail, FatalKind kind) = 0;

protected:
    WindowHost() = default;
    ~WindowHost() = default;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;
};

} // namespace tandle
