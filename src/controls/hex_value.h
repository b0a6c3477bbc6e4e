// Hexadecimal digit texts and the colour-text rules of the controls.
#pragma once

#include "controls/snctrlib_global.h"

#include <QString>

namespace sonette {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The value of a text of hexadecimal digits, the first digit the highest.
// Only "0"-"9" and upper-case "A"-"F" are digits; any other character (lower
// case included) adds nothing but still holds its place: "E7" is 231, "ff" is
// 0, "Ff" is 15 × 16 = 240, and the empty text is 0.
SNCTRLIB_EXPORT double hex_value(QStringView text);

// A colour text as the colour writers keep it: "0" put in front up to six
// characters, then cut to the first six ("F" gives "00000F").
SNCTRLIB_EXPORT QString normalised_colour_text(QString text);

// The colour of a text as it stands, without normalising: red from characters
// 1-2, green from 3-4, blue from the last two. A text shorter than six
// characters gives what those pieces hold ("" is black; "F" is red 15 and
// blue 15, since it is both the first and the last piece).
SNCTRLIB_EXPORT Rgb colour_from_text(QStringView text);

// The colour of a text read as three pairs: red 1-2, green 3-4, blue 5-6.
SNCTRLIB_EXPORT Rgb colour_from_pairs(QStringView text);

// A colour number in upper-case hexadecimal, "0" put in front until it has six
// digits or more (255 gives "0000FF"). Negative numbers count as 0.
SNCTRLIB_EXPORT QString colour_number_text(qint64 number);

// hex_value of a text as a colour number, saturated to what an integer holds.
SNCTRLIB_EXPORT qint64 colour_number(QStringView text);

} // namespace sonette
