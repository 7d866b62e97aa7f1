#include "kolbars/engine/StiffenerProfile.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/core/SectionShapes.h"
#include "kolbars/engine/NumberText.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

using common::CalcFailure;
using common::Div;

namespace {

LabelDimensionPart D(const StoredNumber& n, common::FixedPattern pattern) { return LabelDimension(n, pattern); }

// The caption of the profile from its dimensions as the table row or the
// built-up record gave them.
void WriteLabel(std::string& label, int kind, const StoredNumber& H, const StoredNumber& B, const StoredNumber& tw,
                const StoredNumber& tf, const StiffenerInput& in, char sep) {
    const auto write = [&label, sep](const auto&... parts) { common::WriteText(label, sep, parts...); };
    switch (kind) {
    case kRolledL: write("L ", D(H, "00"), 'x', D(B, "00"), 'x', D(tw, "0.0"), 'x', D(tf, "#0.0")); break;
    case kBuiltUpL: write("Built-up: L ", D(H, "00"), 'x', D(B, "00"), 'x', D(tw, "0.0"), 'x', D(tf, "#0.0")); break;
    case kRolledT: write("T ", D(H, "00"), 'x', D(B, "00"), 'x', D(tw, "0.0"), 'x', D(tf, "#0.0")); break;
    case kBuiltUpT: write("Built-up: T ", D(H, "00"), 'x', D(B, "00"), 'x', D(tw, "0.0"), 'x', D(tf, "#0.0")); break;
    case kRolledFlatBar:
    case kBuiltUpFlatBar: write("Fb ", D(H, "00"), 'x', D(tw, "0.0")); break;
    case kBulbFlat: write("BF ", D(H, "00"), 'x', D(tw, "0.0")); break;
    case kRHS: write("RHS ", D(H, "00"), 'x', D(B, "00"), 'x', D(tw, "0.0")); break;
    case kTrapezoid: {
        const StoredNumber& a = in.BuiltUpTrapezoid.a;
        if (double(a) == 0) write("Trapez ", D(H, "00"), 'x', D(B, "00"), 'x', D(tw, "0.0"));
        else write("Trapez ", D(H, "00"), 'x', D(B, "00"), '/', D(a, "00"), 'x', D(tw, "0.0"));
        break;
    }
    case kBuiltUpI: write("I ", D(H, "00"), 'x', D(B, "00"), 'x', D(tw, "0.0"), 'x', D(tf, "0.0")); break;
    default: break;
    }
}

template <class Table>
const auto& TableRow(const Table& table, int row, const char* name) {
    // A table refused at start holds no row: the profile names it, its file
    // and line.
    if (table.LastRow < 0)
        throw CalcFailure(CalcFailure::Kind::OutOfRange, common::TableNotReadText(name, table.refusal));
    if (!table.HasRow(row))
        throw CalcFailure(CalcFailure::Kind::OutOfRange,
                          std::string("row ") + std::to_string(row) + " is not in the " + name + " table");
    return table.rows[static_cast<std::size_t>(row)];
}

// The thickness that sets the stiffener's yield stress: the thicker of web
// and flange of an L or T, the flange of an I, the web of the others (the
// bulb's equivalent flange is not a plate of its own).
double YieldThickness(int kind, const StiffenerSection& st) {
    switch (kind) {
    case kRolledL:
    case kBuiltUpL:
    case kRolledT:
    case kBuiltUpT: return std::max(double(st.tw), double(st.tf));
    case kBuiltUpI: return st.tf;
    default: return st.tw;
    }
}

common::SectionShape ShapeOf(int kind) {
    using common::SectionShape;
    switch (kind) {
    case kRolledL:
    case kBuiltUpL: return SectionShape::L;
    case kRolledT:
    case kBuiltUpT: return SectionShape::T;
    case kRHS: return SectionShape::Rhs;
    case kTrapezoid: return SectionShape::Trapezoid;
    case kBuiltUpI: return SectionShape::I;
    default: return SectionShape::FlatBar;
    }
}

}  // namespace

void PlateYield(StiffenerState& state) {
    StiffenerInput& in = state.Input;
    in.fyp = common::LookupYield(state.Materials, in.PlateGrade, double(in.t), in.fyp);
}

void MemberYield(StiffenerState& state) {
    StiffenerInput& in = state.Input;
    in.fys = common::LookupYield(state.MemberMaterials, in.StiffenerGrade,
                                 state.CurrentStiffener.StiffenerYieldThickness, in.fys);
}

bool StiffenerYieldCurrent(const StiffenerState& state) {
    return state.StiffenerCurrent || state.MemberMaterials.IsUserDefined(state.Input.StiffenerGrade);
}

std::string StiffenerYieldText(const StiffenerState& state) {
    return StiffenerYieldCurrent(state) ? common::YieldText(state.Input.fys, state.DecimalSeparator) : std::string();
}

void SetStiffenerProfile(StiffenerState& state, int kind) {
    const StiffenerInput& in = state.Input;
    const common::ProfileTables& tb = state.Profiles;
    // Written back only when the whole build succeeds. The label stays aside
    // while the copy is taken (so nothing is allocated for it) and is written
    // in place at the end.
    std::string labelAside = std::move(state.CurrentStiffener.Label);
    StiffenerSection st = state.CurrentStiffener;
    state.CurrentStiffener.Label = std::move(labelAside);
    double flangeShift = 0;  // aa of the built-up L; a rolled L has none

    // Stage 1: dimensions and picture.
    switch (kind) {
    case kRolledL: {
        const auto& row = TableRow(tb.l, in.LRow, "L");
        st.H = row.H;
        st.B = row.B;
        st.tw = row.tw;
        st.tf = row.tf;
        st.Picture = ProfilePicture::L;
        break;
    }
    case kBuiltUpL: {
        const BuiltUpLProfile& p = in.BuiltUpL;
        st.H = p.H;
        st.B = p.B;
        st.tw = p.tw;
        st.tf = p.tf;
        st.a = p.a;
        flangeShift = p.a;
        st.Picture = ProfilePicture::L;
        break;
    }
    case kRolledT: {
        const auto& row = TableRow(tb.t, in.TRow, "T");
        st.H = row.H;
        st.B = row.B;
        st.tw = row.tw;
        st.tf = row.tf;
        st.Picture = ProfilePicture::T;
        break;
    }
    case kBuiltUpT: {
        const BuiltUpTProfile& p = in.BuiltUpT;
        st.H = p.H;
        st.B = p.B;
        st.tw = p.tw;
        st.tf = p.tf;
        st.Picture = ProfilePicture::T;
        break;
    }
    case kRolledFlatBar: {
        const auto& row = TableRow(tb.flat, in.FlatBarRow, "flat-bar");
        st.H = row.H;
        st.tw = row.tw;
        st.Picture = ProfilePicture::FlatBar;
        break;
    }
    case kBuiltUpFlatBar: {
        st.H = in.BuiltUpFlatBar.H;
        st.tw = in.BuiltUpFlatBar.tw;
        st.Picture = ProfilePicture::FlatBar;
        break;
    }
    case kBulbFlat: {
        const auto& row = TableRow(tb.bulb, in.BulbFlatRow, "bulb-flat");
        st.H = row.H;
        st.tw = row.tw;
        st.c = row.c;
        st.r = row.r;
        st.Ax = row.As;
        st.Picture = ProfilePicture::BulbFlat;
        break;
    }
    case kRHS: {
        const BuiltUpRHSProfile& p = in.BuiltUpRHS;
        st.H = p.H;
        st.B = p.B;
        st.tw = p.tw;
        st.Picture = ProfilePicture::RHS;
        break;
    }
    case kTrapezoid: {
        const BuiltUpTrapezoidProfile& p = in.BuiltUpTrapezoid;
        st.H = p.H;
        st.B = p.B;
        st.c = p.a;
        st.tw = p.tw;
        st.Picture = ProfilePicture::Trapezoid;
        break;
    }
    case kBuiltUpI: {
        const BuiltUpIProfile& p = in.BuiltUpI;
        st.H = p.H;
        st.B = p.B;
        st.tw = p.tw;
        st.tf = p.tf;
        st.Picture = ProfilePicture::I;
        break;
    }
    default: throw CalcFailure(CalcFailure::Kind::OutOfRange, "unknown stiffener profile kind " + std::to_string(kind));
    }

    // The dimensions the label shows (stage 2 derives some of them again).
    const StoredNumber labelH = st.H, labelB = st.B, labelTw = st.tw, labelTf = st.tf;

    // The thickness the stiffener's yield stress is looked up with, and the
    // stress itself, before stage 2 can refuse the section: a refused
    // built-up stiffener shows the strength of its own thickness, not that
    // of the stiffener built before it.
    st.StiffenerYieldThickness = static_cast<float>(YieldThickness(kind, st));
    state.CurrentStiffener.StiffenerYieldThickness = st.StiffenerYieldThickness;
    MemberYield(state);
    // The profile button's picture and the label beside it, likewise: they
    // show the stiffener of the case, the button opening that kind's dialog.
    state.CurrentStiffener.Picture = st.Picture;
    WriteLabel(state.CurrentStiffener.Label, kind, labelH, labelB, labelTw, labelTf, in, state.DecimalSeparator);

    // Stage 2: gross section.
    const double H = st.H, tw = st.tw;
    // A web of no height or thickness, or a flange of negative width or
    // thickness (the dialogs' boxes only warn of them), gives no stiffener:
    // its area and inertia would be worked out from a negative web. The
    // bulb flat's dimensions are a table row's.
    if (kind != kBulbFlat) {
        const bool flatBar = kind == kRolledFlatBar || kind == kBuiltUpFlatBar;
        const bool walls = kind == kRHS || kind == kTrapezoid;
        const double tf = st.tf;
        const double webHeight = flatBar ? H : walls ? H - tw : kind == kBuiltUpI ? H - 2 * tf : H - tf;
        const char* refusal = !(tw > 0)                          ? "web thickness tw not positive"
                              : !(webHeight > 0)                 ? "web height hw not positive"
                              : !flatBar && !(double(st.B) >= 0) ? "flange width B negative"
                              : !flatBar && !walls && !(tf >= 0) ? "flange thickness tf negative"
                                                                 : nullptr;
        if (refusal) throw CalcFailure(CalcFailure::Kind::OutOfRange, refusal);
        // Parts that overlap or do not meet (RHS walls, trapezoid webs, a
        // flange beside its web) give no section either.
        if (const char* overlap = common::SectionCannotBeBuilt(
                ShapeOf(kind), {H, double(st.B), tw, tf, kind == kTrapezoid ? double(st.c) : flangeShift}))
            throw CalcFailure(CalcFailure::Kind::OutOfRange, overlap);
    }
    switch (kind) {
    case kRolledL:
    case kBuiltUpL:
    case kRolledT:
    case kBuiltUpT:
    case kBulbFlat: {
        if (kind == kBulbFlat) {
            const double B = tw + double(st.c) - 0.45 * double(st.r);
            st.B = B;
            st.tf = Div(double(st.Ax) - H * tw, B - tw, "equivalent flange of the bulb flat");
        }
        const double B = st.B, tf = st.tf;
        const double hw = H - tf;
        st.hw = hw;
        st.Aw = hw * tw;
        st.Af = B * tf;
        const double Ax = st.Aw + st.Af;
        if (kind != kBulbFlat) st.Ax = Ax;  // the bulb flat keeps the table area (equal by construction)
        st.ez = Div(tw * hw * hw / 2 + B * tf * (H - tf / 2), Ax, "centroid of the profile");
        const double ez = st.ez;
        st.Iy = (tw * hw * hw * hw + B * tf * tf * tf) / 12 + B * tf * std::pow(H - tf / 2 - ez, 2) +
                tw * hw * std::pow(hw / 2 - ez, 2);
        double ef = 0;
        if (kind == kRolledL || kind == kBuiltUpL) ef = (B - tw) / 2 - flangeShift;
        if (kind == kBulbFlat) ef = (B - tw) / 2;
        st.Iz = st.Af * B * B / 12 + Div(st.Af * ef * ef, 1 + Div(st.Af, st.Aw, "web area"), "Iz");
        break;
    }
    case kRolledFlatBar:
    case kBuiltUpFlatBar:
        st.hw = H;
        st.Aw = H * tw;
        st.Af = 0;
        st.Ax = st.Aw;
        st.ez = H / 2;
        st.Iy = tw * H * H * H / 12;
        st.Iz = H * tw * tw * tw / 12;
        break;
    case kRHS: {
        const double B = st.B;
        st.tf = tw;
        st.hw = H - tw;
        st.Aw = 2 * tw * (H - 2 * tw);
        st.Ax = H * B - (H - 2 * tw) * (B - 2 * tw);
        st.ez = H / 2;
        st.Iy = (B * H * H * H - (B - 2 * tw) * std::pow(H - 2 * tw, 3)) / 12;
        break;
    }
    case kTrapezoid: {
        const double B = st.B, a = st.c;
        st.tf = tw;
        const double tf = tw;
        const double hw = H - tw;
        st.hw = hw;
        const double cosTheta = std::cos(std::atan(Div(a, H, "slope of the trapezoid's webs")));
        const double Ax = B * tw + 2 * hw * tw / cosTheta;
        st.Ax = Ax;
        st.Aw = 2 * tw * (H - tw) * cosTheta;
        st.ez = Div(B * tf * (H - tf / 2) + hw * hw * tw / cosTheta, Ax, "centroid of the profile");
        const double ez = st.ez;
        st.Iy = (B * tf * tf * tf + (2 * tw / cosTheta) * hw * hw * hw) / 12 + B * tf * std::pow(H - tf / 2 - ez, 2) +
                (2 * hw * tw / cosTheta) * std::pow(hw / 2 - ez, 2);
        break;
    }
    case kBuiltUpI: {
        const double B = st.B, tf = st.tf;
        const double hw = H - 2 * tf;
        st.hw = hw;
        st.Aw = tw * hw;
        st.Af = B * tf;
        st.Ax = st.Aw + 2 * st.Af;
        st.ez = H / 2;
        const double ez = st.ez;
        st.Iy = (2 * B * tf * tf * tf + tw * hw * hw * hw) / 12 + B * tf * std::pow(H - tf / 2 - ez, 2) +
                tw * hw * std::pow(hw / 2 + tf - ez, 2) + B * tf * std::pow(tf / 2 - ez, 2);
        st.Iz = st.Af * B * B / 12;
        break;
    }
    }
    st.g = 7850 * double(st.Ax) / 1000000;
    common::Finite(st.Iy, "moment of inertia of the profile");
    common::Finite(st.Iz, "moment of inertia of the profile");

    // The label written above stays: st holds none.
    std::string label = std::move(state.CurrentStiffener.Label);
    state.CurrentStiffener = st;
    state.CurrentStiffener.Label = std::move(label);
}

}  // namespace kolbars
