// Drawing helpers of the controls: colours, fonts and the two pictures the
// controls show (the green four-segment block, the white to grey-beige fill).
#pragma once

#include "controls/font_spec.h"
#include "controls/hex_value.h"

#include <QColor>
#include <QFont>
#include <QImage>

namespace sonette {

inline QColor to_qcolor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QFont to_qfont(const FontSpec& spec);

// The progress block: 37 × 13 pixels, four green segments from pale on the
// left to deep on the right, the rightmost column part of the deepest one.
const QImage& progress_block_picture();

// The value fill: 205 × 18 pixels, white on the left to a light grey-beige on the right.
const QImage& value_fill_picture();

// The ends of the value fill's gradient.
inline constexpr QRgb kFillLeftColour = 0xFFFFFFFF;
inline constexpr QRgb kFillRightColour = 0xFFD6D0C4;

} // namespace sonette
