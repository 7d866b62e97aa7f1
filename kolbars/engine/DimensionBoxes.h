#pragma once
// The dimension boxes of the built-up stiffener dialogs as plain data: the
// field each box writes and its range rule, kept beside the engine so that
// the dialogs and the engine can read one table.
#include <optional>
#include <vector>

#include "kolbars/engine/StiffenerInput.h"

namespace kolbars {

// A built-up dimension that a box edits.
enum class Dimension { H, B, tw, tf, a };

// One dimension box of a built-up dialog: its control name, caption, the
// pattern it shows its value with, and its range rule. A value below `limit`
// shows `message`; `replacement` is then stored instead of the typed value,
// or the typed value stays when there is none.
struct BoxRule {
    const char* box;
    const char* caption;
    Dimension dimension;
    const char* pattern;
    double limit;
    const char* message;
    std::optional<float> replacement;
};

// The dimension boxes of the built-up dialog of a profile kind, in their
// Enter order; none for a table kind.
const std::vector<BoxRule>& DimensionBoxes(int kind);

// Calls f with the field of the built-up record behind a dimension (a StoredNumber
// or a float); a dimension the kind does not have calls nothing.
template <class Input, class F>
void WithBuiltUpField(Input& in, int kind, Dimension d, F f) {
    switch (kind) {
    case kBuiltUpL:
        switch (d) {
        case Dimension::H: f(in.BuiltUpL.H); break;
        case Dimension::B: f(in.BuiltUpL.B); break;
        case Dimension::tw: f(in.BuiltUpL.tw); break;
        case Dimension::tf: f(in.BuiltUpL.tf); break;
        case Dimension::a: f(in.BuiltUpL.a); break;
        }
        break;
    case kBuiltUpT:
        if (d == Dimension::H) f(in.BuiltUpT.H);
        if (d == Dimension::B) f(in.BuiltUpT.B);
        if (d == Dimension::tw) f(in.BuiltUpT.tw);
        if (d == Dimension::tf) f(in.BuiltUpT.tf);
        break;
    case kBuiltUpFlatBar:
        if (d == Dimension::H) f(in.BuiltUpFlatBar.H);
        if (d == Dimension::tw) f(in.BuiltUpFlatBar.tw);
        break;
    case kRHS:
        if (d == Dimension::H) f(in.BuiltUpRHS.H);
        if (d == Dimension::B) f(in.BuiltUpRHS.B);
        if (d == Dimension::tw) f(in.BuiltUpRHS.tw);
        break;
    case kTrapezoid:
        if (d == Dimension::H) f(in.BuiltUpTrapezoid.H);
        if (d == Dimension::B) f(in.BuiltUpTrapezoid.B);
        if (d == Dimension::a) f(in.BuiltUpTrapezoid.a);
        if (d == Dimension::tw) f(in.BuiltUpTrapezoid.tw);
        break;
    case kBuiltUpI:
        if (d == Dimension::H) f(in.BuiltUpI.H);
        if (d == Dimension::B) f(in.BuiltUpI.B);
        if (d == Dimension::tw) f(in.BuiltUpI.tw);
        if (d == Dimension::tf) f(in.BuiltUpI.tf);
        break;
    default: break;
    }
}

// The built-up record field behind a dimension of a kind; 0 for a dimension
// the kind does not have.
double BuiltUpValue(const StiffenerInput& input, int kind, Dimension d);
// That value as a refusal names it (common::NamedValue with `pattern`), in the
// precision of its field.
std::string NamedBuiltUpValue(const StiffenerInput& input, int kind, Dimension d, const char* pattern, char sep);

}  // namespace kolbars
