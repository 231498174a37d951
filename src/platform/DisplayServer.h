#pragma once

namespace tandle {

// Sends the display server what the program has asked of it so far (window making, drawing
// memory), without handling any event: work queued before a wait is then done during it.
void sendDisplayRequests();

// True when a window manager runs that maximises a window asked to be maximised (one that
// follows the desktops' common standard, or any on Wayland); false where none does, as on a
// kiosk or a virtual display, where a window fills the screen only by its own geometry.
bool windowManagerMaximises();

// Asks the window manager to offer no minimise for a small window that belongs to another
// (on X11 it is typed a toolbar, then a utility window: a manager that honours no other
// request keeps its title and close box but drops minimise). Nothing elsewhere.
void offerNoMinimise(unsigned long long nativeWindow);

} // namespace tandle
