#pragma once

// Colours by their number in the 16-colour console palette, the way the windows name them
// (7 light grey, 10 light green, 14 light yellow, ...).

#include <QColor>

namespace tandle {

// Numbers outside 0 to 15 give black, colour 0.
QColor consoleColour(int number);

} // namespace tandle
