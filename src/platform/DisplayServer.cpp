/*
 * X11 queries and requests go through the connection Qt's xcb platform already holds. Where Qt
 * runs on another platform there is no such connection, and each function then does nothing or
 * answers false, except that a Wayland platform counts as maximising. The atom and property
 * helpers block on their replies; offerNoMinimise's change is only queued on the connection, which
 * sendDisplayRequests flushes.
 */
#include "platform/DisplayServer.h"

#include <QGuiApplication>

#ifdef TANDLE_HAVE_XCB
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace tandle {

namespace {
#ifdef TANDLE_HAVE_XCB
// Null before the application exists or when Qt is not on X11.
xcb_connection_t* x11Connection()
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The window a window's _NET_SUPPORTING_WM_CHECK property names, or 0.
xcb_window_t supportingWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t check)
{
    // Asks for one 32-bit item of type WINDOW; a missing property, another type or a failed reply
    // gives 0. xcb replies are allocated with malloc, hence free.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    xcb_window_t named = 0;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 &&
        xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
        std::memcpy(&named, xcb_get_property_value(reply), sizeof named);
    std::free(reply);
    return named;
}

// Creates the atom when the server has none by this name; XCB_ATOM_NONE when the reply fails.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}
#endif
} // namespace

void sendDisplayRequests()
{
#ifdef TANDLE_HAVE_XCB
    // An X11 connection keeps requests until the event loop next turns; only X11 is sent ahead.
    if (xcb_connection_t* connection = x11Connection())
        xcb_flush(connection);
#endif
}

bool windowManagerMaximises()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
#ifdef TANDLE_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    // Only the first screen's root window is looked at.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // only_if_exists is 1: if no client ever made the atom, no manager can have set it, so the
    // answer is false without creating it.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, sizeof name - 1, name);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t check = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return false;
    // The root names the manager's window, which names itself: a manager that has ended
    // leaves the root's property behind, but not its window.
    const xcb_window_t manager = supportingWindow(connection, screen->root, check);
    return manager != 0 && supportingWindow(connection, manager, check) == manager;
#else
    return false;
#endif
}

void offerNoMinimise(unsigned long long nativeWindow)
{
#ifdef TANDLE_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection || nativeWindow == 0)
        return;
    const xcb_atom_t type = atomNamed(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t types[] = {atomNamed(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                atomNamed(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
    if (type == XCB_ATOM_NONE || types[0] == XCB_ATOM_NONE || types[1] == XCB_ATOM_NONE)
        return;
    // Replaces the window's type with two atoms in order of preference, toolbar then utility.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(nativeWindow), type, XCB_ATOM_ATOM, 32, 2,
                        types);
#else
    static_cast<void>(nativeWindow);
#endif
}

} // namespace tandle
