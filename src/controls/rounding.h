// The rounding of stored and measured numbers to the integer types of the properties.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace sonette {

// Nearest integer, halves to the even neighbour (8.5 gives 8, 9.5 gives 10),
// the rule under which the stored designs were made.
inline double round_half_even(double value)
{
    const double floor_value = std::floor(value);
    const double fraction = value - floor_value;
    if (fraction > 0.5)
        return floor_value + 1;
    if (fraction < 0.5)
        return floor_value;
    return std::fmod(floor_value, 2.0) == 0 ? floor_value : floor_value + 1;
}

// The rounded value, or nothing when it is not a number or does not fit T.
// T is a signed integer type.
template <typename T>
std::optional<T> rounded_to(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = round_half_even(value);
    // 2^digits is exact in a double, unlike the largest value of a 64-bit type.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (rounded < -limit || rounded >= limit)
        return std::nullopt;
    return static_cast<T>(rounded);
}

// For reads of geometry: out-of-range values saturate instead of failing.
template <typename T>
T rounded_saturated(double value)
{
    if (std::isnan(value))
        return 0;
    if (const auto fitted = rounded_to<T>(value))
        return *fitted;
    return value < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

} // namespace sonette
