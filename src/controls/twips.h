// Geometry of the controls in twips, and its conversion to pixels at the widget edge.
#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace sonette {

// 1440 twips to the inch: 15 to a logical pixel at 96 dots per inch.
inline constexpr double kControlTwipsPerPixel = 15.0;

struct SizeTwips {
    double width = 0;
    double height = 0;
    friend bool operator==(const SizeTwips&, const SizeTwips&) = default;
};

struct RectTwips {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    friend bool operator==(const RectTwips&, const RectTwips&) = default;
};

// Edges go to the nearest pixel, so that a 25-twip rule is 2 pixels high and a
// line at 20 twips lies on pixel row 1.
inline int pixels_from_twips(double twips) { return static_cast<int>(std::lround(twips / kControlTwipsPerPixel)); }
inline double twips_from_pixels(int pixels) { return pixels * kControlTwipsPerPixel; }

inline QSize pixel_size(SizeTwips size)
{
    return {pixels_from_twips(size.width), pixels_from_twips(size.height)};
}

// Each edge is rounded on its own, so that rectangles that meet in twips meet in pixels.
// A negative extent gives an empty rectangle.
inline QRect pixel_rect(RectTwips rect)
{
    const int left = pixels_from_twips(rect.left);
    const int top = pixels_from_twips(rect.top);
    const int right = pixels_from_twips(rect.right());
    const int bottom = pixels_from_twips(rect.bottom());
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

} // namespace sonette
