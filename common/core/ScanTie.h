#pragma once
// Which of the two interaction sets governs, with or without a z*
// optimisation: the one whose largest usage factor (over the scan, its
// least) is larger, the Eq 7.54 set on a tie. The sniped sets follow the
// same rule: the Eq 7.59 set in place of Eq 7.50, Eq 7.61 of Eq 7.54.
#include <cmath>
#include <limits>

namespace common {

// Whether the Eq 7.50 set's value `a` governs over the Eq 7.54 set's `b`.
// Both are usage factors held as floats, reached along different paths (the
// support's and the field's resistances are worked out apart), so two
// values that are equal in exact arithmetic can come out one float step
// apart: that is a tie too, and a tie goes to the Eq 7.54 set.
inline bool Eq750SetGoverns(double a, double b) {
    return a > std::nextafter(static_cast<float>(b), std::numeric_limits<float>::infinity());
}

}  // namespace common
