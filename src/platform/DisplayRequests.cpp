#include "platform/DisplayRequests.h"

#include <QGuiApplication>

#ifdef TANDLE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tandle {

void sendDisplayRequests()
{
#ifdef TANDLE_HAVE_XCB
    // An X11 connection keeps requests until the event loop next turns; only X11 is sent ahead.
    if (const auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (xcb_connection_t* connection = x11->connection())
            xcb_flush(connection);
    }
#endif
}

} // namespace tandle
