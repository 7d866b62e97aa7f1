#pragma once
// Small helpers the check steps share for writing their result rows.
#include <string>
#include <string_view>

#include "common/core/NumberFormat.h"
#include "common/core/ResultRow.h"

namespace kolbarg {

// A usage factor that cannot pass because the check has no capacity to
// compare with (NSd at or above Ne, no strength left for bending, ...). It
// is far above any allowed usage factor, so it governs wherever a reader
// takes the largest.
inline constexpr double kUsageExceeded = 999;
inline constexpr const char* kNoStrengthLeft = "stresses alone exceed the design strength = ";
inline constexpr const char* kNegativeRatio = "negative ratio: no valid result for this input = ";
inline constexpr const char* kAtOrAboveNe = "NSd >= Ne: elastic buckling load reached = ";
inline constexpr const char* kNoRootEq716 = "Eq 7.16 has no real root: Sigy-stress too high for the plate = ";

// The ratio and reference of a section-modulus row whose label and values are
// written: ratio "0.00", red above the limit.
inline void ModulusRow(common::ResultRow& r, double uf, double limit, std::string_view reference, char sep) {
    common::WriteText(r.Ratio, sep, common::Num(uf, "0.00"));
    r.Reference = reference;
    common::SetVerdict(r, uf, limit);
}

// Marks a row whose check cannot pass: the values say why, the ratio is
// "N/A", the row is red, its comparison reads " > " and the usage factor is
// kUsageExceeded.
template <class T>
void MarkExceeded(common::ResultRow& r, T& uf, const char* why) {
    r.Values = why;
    r.Ratio = "N/A";
    uf = static_cast<T>(kUsageExceeded);
    common::SetNotEvaluated(r);
}

}  // namespace kolbarg
