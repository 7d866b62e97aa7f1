#pragma once
// Small helpers the checks share to write their result rows. The rows are
// written in place (common::WriteText with common::Num parts): a row's strings
// keep their storage from one check to the next.
#include <string>
#include <string_view>

#include "common/core/NumberFormat.h"
#include "common/core/ResultRow.h"

namespace kolbars {

using common::Num;

// The checks write their texts with the decimal point.
inline constexpr char kPoint = '.';

// A row's text from parts (texts, characters, Num(value, "0.0")), replacing
// what it held.
template <typename... Parts>
void Write(std::string& out, const Parts&... parts) {
    common::WriteText(out, kPoint, parts...);
}

// The row of a check that could not be evaluated: no number is shown as
// current, and the verdict is red. The reference is written from its parts.
template <typename... ReferenceParts>
void MarkNotEvaluated(common::ResultRow& row, std::string_view label, const ReferenceParts&... reference) {
    row.Label.assign(label);
    row.Values.assign("not evaluated = ");
    row.Ratio.assign("n/a");
    Write(row.Reference, reference...);
    common::SetNotEvaluated(row);
}

}  // namespace kolbars
