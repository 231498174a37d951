/*
 * Builds the twip–pixel converter, using 96 dots per inch for a missing screen or a non-positive
 * resolution.
 */
#include "platform/Twips.h"

#include <QScreen>

namespace tandle {

namespace {
constexpr double kFallbackDpi = 96.0;
}

Twips::Twips(double dpi) : m_dpi(dpi > 0.0 ? dpi : kFallbackDpi) {}

Twips Twips::forScreen(const QScreen* screen)
{
    return Twips(screen ? screen->logicalDotsPerInch() : kFallbackDpi);
}

} // namespace tandle
