/*
 * Decides before Qt starts whether an X or Wayland display can take the program's windows, by
 * running the probes of a DisplayProbes and turning their answers into a DisplayCheck.
 * checkDisplay honours a platform named by -platform or QT_QPA_PLATFORM first, trying each entry
 * of its list in turn. Otherwise it probes both systems and, when only one can start, names that
 * one. DisplayProbes::system supplies the real probes: environment reads, libxcb connections kept
 * in the held object, Unix socket connects and a search of Qt's plugin folders.
 */
#include "platform/DisplayCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#ifdef TANDLE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tandle {

namespace {

std::string joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty())
            text += separator;
        text += part;
    }
    return text;
}

// Keeps empty pieces: "xcb;wayland" gives {"xcb","wayland"}, "a;" gives {"a",""}, and an empty
// text gives one empty piece, so the result is never empty.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// What keeps X from starting, or nothing.
std::optional<std::string> xProblem(const DisplayProbes& probes)
{
    const std::optional<std::string> display = probes.environment("DISPLAY");
    if (!display)
        return "DISPLAY is not set";
    if (!probes.xDisplayAnswers(*display))
        return "no X display answers at " + *display + " (DISPLAY)";
    return std::nullopt;
}

// What keeps this Wayland platform from starting, or nothing. Named explicitly, Wayland is
// tried on the compositor's default socket as Qt does; otherwise only where WAYLAND_DISPLAY
// names one.
std::optional<std::string> waylandProblem(const DisplayProbes& probes, const std::string& platform,
                                          bool named)
{
    const std::optional<std::string> display = probes.environment("WAYLAND_DISPLAY");
    // WAYLAND_SOCKET hands over a connection already made, so it counts as a display even without
    // WAYLAND_DISPLAY; a platform named explicitly goes on without either.
    const bool handedSocket = probes.environment("WAYLAND_SOCKET").has_value();
    if (!display && !handedSocket && !named)
        return "WAYLAND_DISPLAY is not set";
    // The plugin is looked for before any socket, so a missing plugin is reported even where a
    // compositor runs.
    if (!probes.waylandPluginInstalled(platform))
        return (display ? "WAYLAND_DISPLAY is set but " : std::string()) +
               "Qt's Wayland plugin is not installed (package qt6-wayland)";
    if (handedSocket)
        return std::nullopt;
    if (!display) {
        if (!probes.waylandAnswers("wayland-0"))
            return "no Wayland compositor answers at wayland-0 (WAYLAND_DISPLAY is not set)";
        return std::nullopt;
    }
    if (!probes.waylandAnswers(*display))
        return "no Wayland compositor answers at " + *display + " (WAYLAND_DISPLAY)";
    return std::nullopt;
}

// Connects and closes at once; a successful connect means something listens. A path that does not
// fit sun_path with its terminating zero counts as not answering rather than being cut short.
bool unixSocketAnswers(const std::string& path)
{
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

#ifdef TANDLE_HAVE_XCB
// Owns the X connections the probes opened and disconnects each one when destroyed; it cannot be
// copied, so no connection is disconnected twice.
struct HeldConnections
{
    std::vector<xcb_connection_t*> list;
    HeldConnections() = default;
    HeldConnections(const HeldConnections&) = delete;
    HeldConnections& operator=(const HeldConnections&) = delete;
    ~HeldConnections()
    {
        for (xcb_connection_t* connection : list)
            xcb_disconnect(connection);
    }
};
#endif

// An empty value is treated like an unset one, so DISPLAY="" counts as no display.
std::optional<std::string> systemEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

} // namespace

// Example: -platform empty, QT_QPA_PLATFORM="xcb" and DISPLAY unset give canStart false with
// "tandle: cannot show its windows on xcb (named by QT_QPA_PLATFORM): DISPLAY is not set".
DisplayCheck checkDisplay(const DisplayProbes& probes, const std::string& commandLinePlatform)
{
    DisplayCheck check;
    std::string named = commandLinePlatform;
    const char* namedBy = "-platform";
    if (named.empty()) {
        named = probes.environment("QT_QPA_PLATFORM").value_or(std::string());
        namedBy = "QT_QPA_PLATFORM";
    }

    if (!named.empty()) {
        // Qt tries the platforms of a list in turn and takes the first that starts.
        std::vector<std::string> problems;
        for (const std::string& entry : split(named, ';')) {
            // Options after ':' are dropped, so "wayland-egl:foo" is probed as wayland-egl. An
            // entry that is neither xcb nor a wayland platform, an empty one included, ends the
            // check as startable at once, even after earlier entries failed.
            const std::string platform = entry.substr(0, entry.find(':'));
            std::optional<std::string> problem;
            if (platform == "xcb")
                problem = xProblem(probes);
            else if (platform.starts_with("wayland"))
                problem = waylandProblem(probes, platform, true);
            else
                return check; // not a desktop's window system: Qt's to judge
            // The first entry that can start is enough; problems are only reported when every
            // entry failed.
            if (!problem)
                return check;
            problems.push_back(*problem);
        }
        check.canStart = false;
        check.problem = "tandle: cannot show its windows on " + named + " (named by " + namedBy +
                        "): " + joined(problems, ", and ");
        return check;
    }

    if (!probes.environment("DISPLAY") && !probes.environment("WAYLAND_DISPLAY") &&
        !probes.environment("WAYLAND_SOCKET")) {
        check.canStart = false;
        check.problem = "tandle: needs a desktop session to show its windows (DISPLAY or "
                        "WAYLAND_DISPLAY is not set); start it from the desktop's menu";
        return check;
    }
    const bool waylandSet =
        probes.environment("WAYLAND_DISPLAY") || probes.environment("WAYLAND_SOCKET");
    // Not named, so Wayland with neither WAYLAND_DISPLAY nor WAYLAND_SOCKET set is itself a
    // problem here.
    const std::optional<std::string> wayland = waylandProblem(probes, "wayland", false);
    const std::optional<std::string> x = xProblem(probes);
    if (!wayland && !x)
        return check;
    // X can start and Wayland cannot; with no Wayland variable set the choice is left to Qt.
    if (!x) {
        // Qt may try a Wayland that is set but can't start first, and not come back to X.
        if (waylandSet)
            check.platform = "xcb";
        return check;
    }
    if (!wayland) {
        check.platform = "wayland";
        return check;
    }
    // Only what the session set is worth naming.
    std::vector<std::string> problems;
    // Both failed; at least one variable was set to pass the check above, so the list holds one or
    // two problems.
    if (probes.environment("DISPLAY"))
        problems.push_back(*x);
    if (waylandSet)
        problems.push_back(*wayland);
    check.canStart = false;
    check.problem = "tandle: cannot show its windows: " + joined(problems, ", and ");
    return check;
}

DisplayProbes DisplayProbes::system()
{
    DisplayProbes probes;
    probes.environment = systemEnvironment;
#ifdef TANDLE_HAVE_XCB
    // The probe keeps only a weak reference: once held is reset, the connections close, and any
    // later probe disconnects its connection at once instead of keeping it.
    auto connections = std::make_shared<HeldConnections>();
    probes.held = connections;
    probes.xDisplayAnswers = [open = std::weak_ptr(connections)](const std::string& display) {
        // xcb_connect returns a connection object even on failure, and it must still be
        // disconnected; only an error-free one counts as an answer.
        xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection) != 0) {
            xcb_disconnect(connection);
            return false;
        }
        if (const auto held = open.lock())
            held->list.push_back(connection);
        else
            xcb_disconnect(connection);
        return true;
    };
#else
    probes.xDisplayAnswers = [](const std::string& display) {
        (void)display;
        return true; // left to Qt
    };
#endif
    probes.waylandAnswers = [](const std::string& display) {
        // An absolute WAYLAND_DISPLAY is the socket's path; a name is looked up in
        // XDG_RUNTIME_DIR, and without that variable nothing answers.
        if (display.starts_with('/'))
            return unixSocketAnswers(display);
        const std::optional<std::string> runtime = systemEnvironment("XDG_RUNTIME_DIR");
        return runtime && unixSocketAnswers(*runtime + '/' + display);
    };
    probes.waylandPluginInstalled = [](const std::string& platform) {
        // Qt's Wayland platforms are the plugins libqwayland-<kind>.so, "wayland" itself
        // being the generic one.
        const QString kind = platform == "wayland"
                                 ? QStringLiteral("generic")
                                 : QString::fromStdString(platform.substr(sizeof "wayland"));
        const QString file = QStringLiteral("libqwayland-%1.so").arg(kind);
        // Searched in this order: QT_QPA_PLATFORM_PLUGIN_PATH, each QT_PLUGIN_PATH entry plus
        // /platforms, then Qt's own plugins folder plus /platforms; the first folder holding the
        // file answers true.
        QStringList folders;
        if (const auto own = systemEnvironment("QT_QPA_PLATFORM_PLUGIN_PATH"))
            folders << QString::fromLocal8Bit(own->c_str());
        if (const auto extra = systemEnvironment("QT_PLUGIN_PATH")) {
            const QStringList paths = QString::fromLocal8Bit(extra->c_str())
                                          .split(QDir::listSeparator(), Qt::SkipEmptyParts);
            for (const QString& path : paths)
                folders << path + QStringLiteral("/platforms");
        }
        folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
        for (const QString& folder : folders) {
            if (QFileInfo(QDir(folder).filePath(file)).isFile())
                return true;
        }
        return false;
    };
    return probes;
}

} // namespace tandle
