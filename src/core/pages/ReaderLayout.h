#pragma once

// The reader's geometry: scale factors from the window's size, the shell's 4:3 rule, the
// fixed controls of the margin and the places of a frame's lines and pictures. All in twips
// of the present window unless a name says "design".

#include <cstdint>
#include <optional>

namespace tandle {

constexpr int kDesignWidth = 9600;  // reader inner width at scale 1
constexpr int kDesignHeight = 6630; // reader inner height at scale 1
constexpr int kMinShellWidth = 320; // pixels
constexpr int kMinShellHeight = 240;

struct Scales
{
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
    float ScaleMin = 1.0f;
};

// A factor strictly between 0.99 and 1.01 counts as exactly 1.
float snapScale(float factor);

// The scales for a reader inner area of width by height twips.
Scales computeScales(double innerWidth, double innerHeight);

// The shell's outer size in pixels is kept within one thirtieth of 4:3 and at least 320 by
// 240. Nothing when w by h is accepted; otherwise the size to move the shell to.
struct PixelSize
{
    int w = 0;
    int h = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};
std::optional<PixelSize> shellSizeCorrection(int w, int h);

struct TwipRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The margin band, its edge line and the four buttons, placed by the scales.
enum class MarginControl { Margin, Start, Next, Hear, Book };
TwipRect marginControlRect(MarginControl control, const Scales& scales);
// x of the margin's edge line and its length.
double marginLineX(const Scales& scales);
double marginLineBottom(const Scales& scales);

// Big button pictures with captions above this smaller scale; small pictures alone below.
bool bigButtons(const Scales& scales);

// A text line's label: from the line's left to the right edge of its text block.
TwipRect lineLabelRect(int lineBoxLeft, int lineTop, int lineBoxWidth, int lineHeight, int lineLeft,
                       const Scales& scales);

// The title line of frame 1, centred on x = 5160 design twips at its measured width.
TwipRect titleLabelRect(int measuredWidth, int lineTop, int lineHeight, const Scales& scales);

// The credits label of the title page.
TwipRect creditsRect(const Scales& scales);

// A picture keeps its shape (both sides by ScaleMin) while its place follows the window.
// On the title page the first picture is shifted so that its centre stays where a picture
// stretched by ScaleX would have it.
TwipRect pictureRect(int picLeft, int picTop, int picWidth, int picHeight, const Scales& scales,
                     bool titleAdjust);

} // namespace tandle
