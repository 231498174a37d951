#pragma once

// Whether a window system Qt can use is there, found out before Qt picks its platform: where
// none is, Qt ends the process with a core dump and advice to reinstall, so the reader says in
// one line what is missing instead. An X display counts when it answers (the server runs and
// lets us in); Wayland when its compositor's socket answers and Qt's Wayland plugin is
// installed. A platform named in QT_QPA_PLATFORM or by -platform is the only one looked at;
// one other than X11 or Wayland (offscreen, vnc, eglfs, ...) is left to Qt.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tandle {

struct DisplayProbes
{
    // The value of an environment variable; nothing when it is unset or empty.
    std::function<std::optional<std::string>(const char* name)> environment;
    // Whether the X display of this name (":0", "host:10.0") accepts a connection.
    std::function<bool(const std::string& display)> xDisplayAnswers;
    // Whether a Wayland compositor listens on this WAYLAND_DISPLAY (a name in XDG_RUNTIME_DIR,
    // or an absolute path).
    std::function<bool(const std::string& display)> waylandAnswers;
    // Whether Qt's platform plugin for this Wayland platform ("wayland", "wayland-egl") is
    // installed.
    std::function<bool(const std::string& platform)> waylandPluginInstalled;

    // What the probes keep open until the program's own connection is made: closing the only
    // client of a bare X server (a kiosk's, a virtual one) resets the server, and a connection
    // made while it resets is refused. Reset it once the application object exists.
    std::shared_ptr<void> held;

    // The running system's: the process's environment, libxcb, the socket, Qt's plugin folders.
    static DisplayProbes system();
};

struct DisplayCheck
{
    bool canStart = true;
    // The one line to print when nothing can start.
    std::string problem;
    // The platform to ask Qt for when only one of two can start (Qt would otherwise try the
    // other first and, on some versions, never come back to this one); empty to leave Qt its
    // own choice.
    std::string platform;
};

// commandLinePlatform: the value of -platform on the command line, empty when not given.
DisplayCheck checkDisplay(const DisplayProbes& probes, const std::string& commandLinePlatform);

} // namespace tandle
