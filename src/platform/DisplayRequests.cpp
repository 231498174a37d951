#include "platform/DisplayRequests.h"

#include <QGuiApplication>

#ifdef TANDLE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tandle {

void sendDisplayRequests()
{
#ifdef TANDLE_HAVE_XCB
    // X11 keeps requests until the event loop next runs; other window systems send at once.
    if (const auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (xcb_connection_t* connection = x11->connection())
            xcb_flush(connection);
    }
#endif
}

} // namespace tandle
