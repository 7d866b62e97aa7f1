#pragma once
// Small helpers the checks share to write their result rows.
#include <string>

#include "common/core/NumberFormat.h"
#include "common/core/ResultRow.h"

namespace kolbars {

inline std::string Fmt(double v, const char* pattern) { return common::FormatNumber(v, pattern); }
inline std::string Fmt(float v, const char* pattern) { return common::FormatNumber(v, pattern); }

inline void ClearTexts(common::ResultRow& row) {
    row.Label.clear();
    row.Values.clear();
    row.Ratio.clear();
    row.Reference.clear();
}

// The row of a check that could not be evaluated: no number is shown as
// current, and the verdict is red.
inline void MarkNotEvaluated(common::ResultRow& row, const std::string& label, const std::string& reference) {
    row.Label = label;
    row.Values = "not evaluated = ";
    row.Ratio = "n/a";
    row.Reference = reference;
    row.Colour = common::kColourRed;
}

}  // namespace kolbars
