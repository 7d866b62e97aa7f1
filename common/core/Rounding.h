#pragma once
// Rounding rules of the suite. Layout integers and whole-number inputs round
// half to even; displayed values round half away from zero (that is the
// formatter's business, see NumberFormat.h).
#include <cmath>
#include <limits>
#include <optional>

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

// `v` rounded half to even, when the whole-number type `Whole` (a 16- or
// 32-bit field) holds it; nothing for a value beyond it, an infinity or NaN.
template <class Whole>
std::optional<Whole> WholeOf(double v) {
    const double r = RoundHalfEven(v);
    if (!(r >= static_cast<double>(std::numeric_limits<Whole>::min()) &&
          r <= static_cast<double>(std::numeric_limits<Whole>::max())))
        return std::nullopt;
    return static_cast<Whole>(r);
}

// `v` as a single-precision field holds it (the nearest single); nothing for
// a value beyond the single range, an infinity or NaN.
inline std::optional<float> SingleOf(double v) {
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(v);
}

}  // namespace common
