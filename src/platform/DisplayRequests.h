#pragma once

namespace tandle {

// Sends the display server what the program has asked of it so far (window making, drawing
// memory), without handling any event: work queued before a wait is then done during it.
void sendDisplayRequests();

} // namespace tandle
