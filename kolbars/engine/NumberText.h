#pragma once
// A number of the input record as a part of a written text
// (common::AppendText / WriteText): shown in the precision it was stored
// with, so that a typed single shows the digits of the single.
#include <string>

#include "common/core/NumberFormat.h"
#include "common/core/StoredNumber.h"
#include "common/core/ValueText.h"

namespace kolbars {

using common::StoredNumber;

struct StoredNumberPart {
    const StoredNumber& n;
    common::FixedPattern pattern;
};

inline StoredNumberPart StoredNum(const StoredNumber& n, common::FixedPattern pattern) { return {n, pattern}; }

template <class Out>  // a string, or the text AppendText gathers
void AppendTextPart(Out& out, char sep, const StoredNumberPart& part) {
    common::OfStoredKind(part.n, [&](auto x) { common::AppendTextPart(out, sep, common::Num(x, part.pattern)); });
}

// A number of the input record named as common::ValueText names it, in the
// precision it was stored with: its pattern's digits where they read back as
// the value, else its own ("16.1" where "00" would write the 16 its box
// refuses).
struct NamedNumberPart {
    const StoredNumber& n;
    common::FixedPattern pattern;
};

inline NamedNumberPart NamedNum(const StoredNumber& n, common::FixedPattern pattern) { return {n, pattern}; }

template <class Out>
void AppendTextPart(Out& out, char sep, const NamedNumberPart& part) {
    common::OfStoredKind(part.n, [&](auto x) { common::AppendTextPart(out, sep, common::Val(x, part.pattern)); });
}

// A dimension of a profile's label: in its pattern where that names it,
// with no zero ahead of its whole part ("5" where "00" writes "05"), else
// with its own digits ("0.05" where "#0.0" would write 0.1, a thickness its
// box refuses), and a value below zero as typed ("-5"), so that a dimension
// the section cannot have reads as the user wrote it.
struct LabelDimensionPart {
    const StoredNumber& n;
    common::FixedPattern pattern;
};

inline LabelDimensionPart LabelDimension(const StoredNumber& n, common::FixedPattern pattern) { return {n, pattern}; }

template <class Out>
void AppendTextPart(Out& out, char sep, const LabelDimensionPart& part) {
    if (part.n.Value() < 0) {
        const std::string typed = common::OfStoredKind(part.n, [&](auto x) { return common::GeneralText(x, sep); });
        common::AppendTextPart(out, sep, std::string_view(typed));
    } else {
        AppendTextPart(out, sep, NamedNum(part.n, part.pattern));
    }
}

// The same as a text of its own.
inline std::string LabelDimensionText(const StoredNumber& value, common::FixedPattern pattern, char sep = '.') {
    std::string out;
    AppendTextPart(out, sep, LabelDimension(value, pattern));
    return out;
}

}  // namespace kolbars
