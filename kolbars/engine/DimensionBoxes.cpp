/*
 * Gives each built-up profile kind its ordered list of box rules, and reads the field behind a
 * dimension through WithBuiltUpField, either as a number or as text formatted by
 * common::NamedValue.
 */
#include "kolbars/engine/DimensionBoxes.h"

#include "common/core/NumberBoxTable.h"

namespace kolbars {

namespace {

// The range rules of the dimension boxes.
const BoxRule kH{"isth", "H =", Dimension::H, "##0", 5, " H >= 5 ", std::nullopt};
const BoxRule kB{"istb", "B =", Dimension::B, "##0", 5, " B >= 5 ", std::nullopt};
// A tw or tf typed below 0.1 is stored as 0.1.
const BoxRule kTw{"isttw", "tw =", Dimension::tw, "##0.0", 0.1, " tw >= 0.1 ", 0.1f};
const BoxRule kTf{"isttf", "tf =", Dimension::tf, "##0.0", 0.1, " tf >= 0.1 ", 0.1f};
// The built-up L's a is set to 0 below its limit, the trapezoid's stays as typed.
const BoxRule kAaL{"istaa", "a =", Dimension::a, "##0.0", 0, " a >= 0 ", 0.0f};
// No replacement, so a value below 0 stays as typed; the "##0" pattern shows no decimals.
const BoxRule kATrapezoid{"ista", "a =", Dimension::a, "##0", 0, " a >= 0 ", std::nullopt};

}  // namespace

const std::vector<BoxRule>& DimensionBoxes(int kind) {
    // Static, so the returned reference stays valid for the life of the program.
    static const std::vector<BoxRule> none;
    static const std::vector<BoxRule> l{kH, kB, kTw, kTf, kAaL}, t{kH, kB, kTw, kTf}, flatBar{kH, kTw},
        rhs{kH, kB, kTw}, trapezoid{kH, kB, kATrapezoid, kTw};
    switch (kind) {
    case kBuiltUpL: return l;
    case kBuiltUpT:
    case kBuiltUpI: return t;
    case kBuiltUpFlatBar: return flatBar;
    case kRHS: return rhs;
    case kTrapezoid: return trapezoid;
    default: return none;
    }
}

double BuiltUpValue(const StiffenerInput& in, int kind, Dimension d) {
    double value = 0;
    // A dimension the kind lacks, such as tf for a flat bar, leaves the value at 0.
    WithBuiltUpField(in, kind, d, [&value](const auto& field) { value = double(field); });
    return value;
}

std::string NamedBuiltUpValue(const StiffenerInput& in, int kind, Dimension d, const char* pattern, char sep) {
    std::string text;
    // A missing dimension leaves the text empty.
    WithBuiltUpField(in, kind, d, [&](const auto& field) { text = common::NamedValue(field, pattern, sep); });
    return text;
}

}  // namespace kolbars
