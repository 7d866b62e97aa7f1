#pragma once
// Which equation set of a z* optimisation governs: the one whose least
// largest usage factor over the scan is larger, the Eq 7.54 set on a tie.
#include <cmath>
#include <limits>

namespace common {

// Whether the Eq 7.50 set's optimum `a` governs over the Eq 7.54 set's `b`.
// Both are usage factors held as floats, reached along different paths (the
// support's and the field's resistances are worked out apart), so two
// optima that are equal in exact arithmetic can come out one float step
// apart: that is a tie too, and a tie goes to the Eq 7.54 set.
inline bool Eq750SetGoverns(double a, double b) {
    return a > std::nextafter(static_cast<float>(b), std::numeric_limits<float>::infinity());
}

}  // namespace common
