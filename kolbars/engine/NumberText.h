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

// A dimension of a profile's label: in its pattern ("00" writes 5 as "05"),
// but a value below zero as typed ("-5" where the pattern gives "-05"), so
// that a dimension the section cannot have reads as the user wrote it.
struct LabelDimensionPart {
    const StoredNumber& n;
    common::FixedPattern pattern;
};

inline LabelDimensionPart LabelDimension(const StoredNumber& n, common::FixedPattern pattern) { return {n, pattern}; }

inline void AppendTextPart(std::string& out, char sep, const LabelDimensionPart& part) {
    const bool single = part.n.StoredKind() == StoredNumber::Kind::Single;
    if (part.n.Value() < 0)
        out += single ? common::GeneralText(part.n.AsSingle(), sep) : common::GeneralText(part.n.Value(), sep);
    else AppendTextPart(out, sep, StoredNumberPart{part.n, part.pattern});
}

// The same for a dimension held as a plain number.
inline std::string LabelDimensionText(double value, common::FixedPattern pattern, char sep = '.') {
    if (value < 0) return common::GeneralText(value, sep);
    std::string out;
    pattern.AppendTo(out, value, sep);
    return out;
}

}  // namespace kolbars
