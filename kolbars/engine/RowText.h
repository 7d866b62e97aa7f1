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

// A row's text from parts (texts, characters, Num(value, "0.0")), replacing
// what it held, its numbers written with `sep`: the state's
// DecimalSeparator, the one the program shows every number with.
template <typename... Parts>
void Write(char sep, std::string& out, const Parts&... parts) {
    common::WriteText(out, sep, parts...);
}

// The row of a check that could not be evaluated: no number is shown as
// current, and the verdict is red. The reference is written from its parts.
template <typename... ReferenceParts>
void MarkNotEvaluated(char sep, common::ResultRow& row, std::string_view label, const ReferenceParts&... reference) {
    row.Label.assign(label);
    row.Values.assign("not evaluated = ");
    row.Ratio.assign("n/a");
    Write(sep, row.Reference, reference...);
    common::SetNotEvaluated(row);
}

}  // namespace kolbars
