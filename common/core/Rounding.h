#pragma once
// Rounding rules of the suite. Layout integers and whole-number inputs round
// half to even; displayed values round half away from zero (that is the
// formatter's business, see NumberFormat.h).
#include <cmath>

namespace common {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double v) {
    const double f = std::floor(v);
    const double d = v - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
// (std::round is exact; floor(v + 0.5) would turn 0.49999999999999994 into 1.)
inline double RoundHalfAway(double v) { return std::round(v); }

// The integer part towards minus infinity (Int(-2.5) = -3).
inline double IntFloor(double v) { return std::floor(v); }

}  // namespace common
