#pragma once

// Twips (1440 to the inch), the unit of every position and size the program keeps, and
// pixels at a screen's logical resolution. Unrounded both ways; the caller rounds.

class QScreen;

namespace tandle {

class Twips
{
public:
    static constexpr double kPerInch = 1440.0;

    // dpi: logical dots per inch; 96 when not positive.
    explicit Twips(double dpi);

    // The screen's logical resolution; 96 when there is no screen.
    static Twips forScreen(const QScreen* screen);

    double dpi() const { return m_dpi; }
    double toPixels(double twips) const { return twips * m_dpi / kPerInch; }
    double fromPixels(double pixels) const { return pixels * kPerInch / m_dpi; }

private:
    double m_dpi;
};

} // namespace tandle
