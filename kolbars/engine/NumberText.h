#pragma once
// A number of the input record as a part of a written text
// (common::AppendText / WriteText): shown in the precision it was stored
// with, so that a typed single shows the digits of the single.
#include <string>

#include "common/core/NumberFormat.h"
#include "common/core/StoredNumber.h"

namespace kolbars {

using common::StoredNumber;

struct StoredNumberPart {
    const StoredNumber& n;
    common::FixedPattern pattern;
};

inline StoredNumberPart StoredNum(const StoredNumber& n, common::FixedPattern pattern) { return {n, pattern}; }

inline void AppendTextPart(std::string& out, char sep, const StoredNumberPart& part) {
    if (part.n.StoredKind() == StoredNumber::Kind::Single) part.pattern.AppendTo(out, part.n.AsSingle(), sep);
    else part.pattern.AppendTo(out, part.n.Value(), sep);
}

}  // namespace kolbars
