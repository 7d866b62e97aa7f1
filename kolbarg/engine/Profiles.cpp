// Material look-ups and the girder and stiffener profile builders.
#include <cmath>
#include <string>
#include <string_view>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/core/SectionShapes.h"
#include "kolbarg/engine/GirderEngine.h"

namespace kolbarg {

using common::Div;

void PlateYield(GirderState& st, int grade) {
    GirderInput& in = st.Input;
    in.fyp = common::LookupYield(st.Materials, grade, in.t, in.fyp);
    common::WriteText(st.Hints.ifyp, st.DecimalSeparator, common::BoxVal(in.fyp, "#000"));
}

void MemberYield(GirderState& st, int grade) {
    GirderInput& in = st.Input;
    in.fyg = common::LookupYield(st.MemberMaterials, grade, st.CurrentGirder.tg, in.fyg);
    common::WriteText(st.Hints.ifys, st.DecimalSeparator, common::BoxVal(in.fyg, "#000"));
}

float GirderYieldThickness(int kind, double tw, double tf) {
    if (kind >= 0 && kind <= 3) return static_cast<float>(tf < tw ? tw : tf);
    return static_cast<float>(tw);
}

namespace {

template <class Table>
const auto& TableRow(const Table& table, int row, const char* what) {
    // A table refused at start holds no row: the profile names it, its file
    // and line, never the zeros it holds.
    if (table.LastRow < 0) {
        const std::string name(what, std::string_view(what).find(" table"));
        throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange,
                                  common::TableNotReadText(name.c_str(), table.refusal));
    }
    if (!Table::InBounds(row)) {
        throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange,
                                  std::string(what) + " row " + std::to_string(row) + " outside the table");
    }
    return table.rows[static_cast<std::size_t>(row)];
}

void NeedPositive(double value, const char* what) {
    if (!(value > 0)) throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, what);
}

// Refuses a section whose parts overlap or do not meet; `owner` begins the
// reason ("stiffener ") as the stiffener's other refusals do.
void NeedBuildable(int kind, const common::SectionSizes& d, const char* owner = "") {
    using common::SectionShape;
    const SectionShape shape = kind == kTableL || kind == kBuiltUpL   ? SectionShape::L
                               : kind == kTableT || kind == kBuiltUpT ? SectionShape::T
                               : kind == kBuiltUpI                    ? SectionShape::I
                               : kind == kRhs                         ? SectionShape::Rhs
                               : kind == kTrapezoid                   ? SectionShape::Trapezoid
                                                                      : SectionShape::FlatBar;
    if (const char* why = common::SectionCannotBeBuilt(shape, d))
        throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, std::string(owner) + why);
}

// Refuses a profile that stands on the plate wider than the spacing to its
// neighbour (RHS and I their flange B, a trapezoid B + 2 a, the others their
// web): the two would overlap and leave no plate field between them. A
// spacing that is not positive is its box's own refusal.
void NeedRoomOnThePlate(int kind, double B, double tw, double a, double spacing, const char* why) {
    const double foot = kind == kTrapezoid ? B + 2 * a : kind == kRhs || kind == kBuiltUpI ? B : tw;
    if (spacing > 0 && !(foot < spacing)) throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, why);
}

// Writes the profile text: the kind's prefix, then "H x B x tw x tf",
// "H x tw" or "H x B x tw" with the display patterns of the profile texts,
// each dimension named as the case holds it (common::Val: "0.05", not the
// "0.1" of the pattern).
void WriteProfileText(std::string& out, const char* prefix, int kind, double H, double B, double tw, double tf,
                      char sep) {
    using common::Val;
    if (kind <= 3 || kind == kBuiltUpI) {
        common::WriteText(out, sep, prefix, Val(H, "00"), 'x', Val(B, "00"), 'x', Val(tw, "0.0"), 'x', Val(tf, "#0.0"));
    } else if (kind <= 6) {
        common::WriteText(out, sep, prefix, Val(H, "00"), 'x', Val(tw, "0.0"));
    } else {
        common::WriteText(out, sep, prefix, Val(H, "00"), 'x', Val(B, "00"), 'x', Val(tw, "0.0"));
    }
}

const char* kPrefix[] = {"L ",  "Built-up: L ", "T ",   "Built-up: T ", "Fb ",
                         "Fb ", "BF ",          "RHS ", "Trapez ",      "Built-up: I "};
const char* kGirderPicture[] = {"pic_gird_small_l",  "pic_gird_small_l",   "pic_gird_small_t",
                                "pic_gird_small_t",  "pic_gird_small_fb",  "pic_gird_small_fb",
                                "pic_gird_small_hp", "pic_gird_small_rhs", "pic_gird_small_u"};
const char* kStiffenerPicture[] = {"pic_small_l",  "pic_small_l",  "pic_small_t",   "pic_small_t", "pic_small_fb",
                                   "pic_small_fb", "pic_small_hp", "pic_small_rhs", "pic_small_u", "pic_small_i"};

}  // namespace

void SetGirderProfile(GirderState& st, int kind) {
    GirderInput& in = st.Input;
    GirderSection& g = st.CurrentGirder;
    GirderDimensions& d = in.GirderDims;
    const common::ProfileTables& tab = st.Profiles;

    // 1. Dimensions (a bad row index fails before anything changes).
    switch (kind) {
    case kTableL: {
        const auto& row = TableRow(tab.l, in.GirderRows[kRowL], "L table");
        d.H = row.H, d.B = row.B, d.tw = row.tw, d.tf = row.tf;
        break;
    }
    case kBuiltUpL: {
        const auto& r = in.GirderBuiltUp.L;
        d.H = r.H, d.B = r.B, d.tw = r.tw, d.tf = r.tf, d.aa = r.aa;
        break;
    }
    case kTableT: {
        const auto& row = TableRow(tab.t, in.GirderRows[kRowT], "T table");
        d.H = row.H, d.B = row.B, d.tw = row.tw, d.tf = row.tf;
        break;
    }
    case kBuiltUpT: {
        const auto& r = in.GirderBuiltUp.T;
        d.H = r.H, d.B = r.B, d.tw = r.tw, d.tf = r.tf;
        break;
    }
    case kTableFlatBar: {
        const auto& row = TableRow(tab.flat, in.GirderRows[kRowFlatBar], "flat bar table");
        d.H = row.H, d.tw = row.tw;
        break;
    }
    case kBuiltUpFlatBar: d.H = in.GirderBuiltUp.FlatBar.H, d.tw = in.GirderBuiltUp.FlatBar.tw; break;
    case kBulbFlat: {
        const auto& row = TableRow(tab.bulb, in.GirderRows[kRowBulbFlat], "bulb flat table");
        // Worked out before anything changes: a row of no section (after the
        // table's last row) fails like a row outside the table.
        const double rowH = row.H, rowTw = row.tw, rowB = rowTw + row.c - 0.45 * static_cast<double>(row.r);
        const double rowTf = Div(row.As - rowH * rowTw, rowB - rowTw, "bulb flat flange");
        g.c = row.c, g.r = row.r;
        d.H = rowH, d.tw = rowTw, d.B = rowB, d.tf = rowTf;
        g.A = row.As;
        break;
    }
    case kRhs:
        d.H = in.GirderBuiltUp.Rhs.H, d.B = in.GirderBuiltUp.Rhs.B, d.tw = in.GirderBuiltUp.Rhs.tw;
        d.tf = d.tw;
        break;
    case kTrapezoid:
        d.H = in.GirderBuiltUp.Trapezoid.H, d.B = in.GirderBuiltUp.Trapezoid.B;
        d.tw = in.GirderBuiltUp.Trapezoid.tw, d.tf = d.tw;
        g.a = in.GirderBuiltUp.Trapezoid.a;
        break;
    default: break;
    }
    const double H = d.H, B = d.B, tw = d.tw, tf = d.tf;
    // The section values of the girder built before never stand beside these
    // dimensions: a profile refused below keeps 0 (the kinds that do not set
    // a value, such as the Iz of an RHS, keep 0 too).
    if (kind >= 0 && kind <= 8) {
        g.Aw = g.Af = g.zg = g.Iy = g.WebRatio = g.g = 0;
        g.Iz = g.FlangeRatio = 0;
        if (kind != kBulbFlat) g.A = 0;
    }

    // 2. Web height, flange outstand, eccentricity, governing thickness.
    double outstand = 0, ef = 0;
    switch (kind) {
    case kTableL: g.hw = H - tf, outstand = B - tw, ef = (B - tw) / 2; break;
    case kBuiltUpL: g.hw = H - tf, outstand = B - tw - d.aa, ef = (B - tw) / 2 - d.aa; break;
    case kTableT:
    case kBuiltUpT: g.hw = H - tf, outstand = (B - tw) / 2, ef = 0; break;
    case kTableFlatBar:
    case kBuiltUpFlatBar: g.hw = H, ef = 0; break;
    case kBulbFlat: g.hw = H - tf, outstand = B - tw, ef = (B - tw) / 2; break;
    case kRhs: g.hw = H - 2 * tw, outstand = B - 2 * tw; break;
    case kTrapezoid: g.hw = H - tw, outstand = B - 2 * tw; break;
    default: break;
    }
    if (kind >= 0 && kind <= 8) g.tg = GirderYieldThickness(kind, tw, tf);
    // Yield stress of the girder steel for this governing thickness, before a
    // later step can refuse the profile: a refused girder still shows the
    // strength of its own thickness, not of the girder built before it.
    MemberYield(st, in.GirderGrade);

    // 3. Profile text and picture.
    if (kind >= 0 && kind <= 8) {
        WriteProfileText(g.Label, kPrefix[kind], kind, H, B, tw, tf, st.DecimalSeparator);
        st.Hints.GirderPicture = kGirderPicture[kind];
        // The bracket guideline names the girder whose web it uses, of every kind.
        st.Hints.BracketGirderLabel = g.Label;
    }

    // 4. Slenderness ratios. A web of no height (a flange as thick as the
    // girder is high) or a plate of no thickness (the boxes only warn) gives
    // no section to check: its areas and ratios would come out negative.
    if (kind >= 0 && kind <= 8) {
        NeedPositive(tw, "web thickness tw not positive");
        NeedPositive(g.hw, "web height hw not positive");
    }
    if (kind >= 0 && kind <= 3) {
        NeedPositive(B, "flange width B not positive");
        NeedPositive(tf, "flange thickness tf not positive");
    } else if (kind == kRhs || kind == kTrapezoid) {
        NeedPositive(B, "flange width B not positive");
    }
    // Parts that overlap or do not meet (RHS walls, trapezoid webs, a flange
    // beside its web) give no section either, nor a girder that leaves no
    // plate between it and the next.
    if (kind >= 0 && kind <= 8) {
        NeedBuildable(kind, {H, B, tw, tf, kind == kTrapezoid ? g.a : kind == kBuiltUpL ? d.aa : 0.0});
        NeedRoomOnThePlate(kind, B, tw, g.a, in.L1,
                           "girder foot not narrower than the girder spacing L1: it overlaps the next girder");
        NeedRoomOnThePlate(kind, B, tw, g.a, in.L2,
                           "girder foot not narrower than the girder spacing L2: it overlaps the next girder");
    }
    g.WebRatio = Div(g.hw, tw, "web ratio");
    // The bulb's equivalent flange is classed like the flange of an L: its
    // outstand past the web over its equivalent thickness (otherwise the class
    // would come from whatever girder was built before).
    if ((kind >= 0 && kind <= 3) || kind == kBulbFlat)
        g.FlangeRatio = common::ToSingle(Div(outstand, tf, "flange ratio"));
    else if (kind == kRhs || kind == kTrapezoid) g.FlangeRatio = common::ToSingle(Div(outstand, tw, "flange ratio"));

    // 6. Gross section of the profile alone (z from the web toe).
    const double hw = g.hw;
    if (kind < 4 || kind == kBulbFlat) {
        g.Aw = hw * tw;
        g.Af = B * tf;
        if (kind != kBulbFlat) g.A = g.Aw + g.Af;
        g.zg = Div(tw * hw * hw / 2 + B * tf * (H - tf / 2), g.A, "centroid");
        g.Iy = (tw * hw * hw * hw + B * tf * tf * tf) / 12 + B * tf * std::pow(H - tf / 2 - g.zg, 2) +
               tw * hw * std::pow(hw / 2 - g.zg, 2);
        g.Iz = common::ToSingle(g.Af * B * B / 12 + Div(g.Af * ef * ef, 1 + Div(g.Af, g.Aw, "Af/Aw"), "Iz"));
    } else if (kind == kTableFlatBar || kind == kBuiltUpFlatBar) {
        g.Aw = hw * tw;
        g.Af = 0;
        g.A = g.Aw;
        g.zg = hw / 2;
        g.Iy = tw * hw * hw * hw / 12;
        g.Iz = common::ToSingle(hw * tw * tw * tw / 12);
    } else if (kind == kRhs) {
        g.Aw = 2 * tw * (H - 2 * tw);
        g.A = B * H - (B - 2 * tw) * (H - 2 * tw);
        g.zg = H / 2;
        g.Iy = (B * H * H * H - (B - 2 * tw) * std::pow(H - 2 * tw, 3)) / 12;
    } else {
        const double theta = std::atan(Div(g.a, H, "trapezoid angle"));
        const double cs = std::cos(theta);
        g.A = 2 * tw * (H - tw) / cs + B * tw;
        g.Aw = 2 * tw * hw * cs;
        g.zg = Div(tw * hw * hw / cs + B * tw * (H - tw / 2), g.A, "centroid");
        g.Iy = (2 * tw * hw * hw * hw / cs + B * tw * tw * tw) / 12 + B * tw * std::pow(H - tw / 2 - g.zg, 2) +
               (2 * tw * hw / cs) * std::pow(hw / 2 - g.zg, 2);
    }
    g.g = 7850 * g.A / 1000000;
    common::Finite(g.Iy, "girder moment of inertia");
}

void SetStiffenerProfile(GirderState& st, int kind) {
    GirderInput& in = st.Input;
    StiffenerSection& sf = st.CurrentStiffener;
    StiffenerDimensions& d = in.StiffenerDims;
    const common::ProfileTables& tab = st.Profiles;
    const auto& rec = in.StiffenerBuiltUp;

    double hw = 0;
    switch (kind) {
    case kTableL:
    case kTableT: {
        const auto& row = kind == kTableL ? TableRow(tab.l, in.StiffenerRows[kRowL], "L table")
                                          : TableRow(tab.t, in.StiffenerRows[kRowT], "T table");
        d.H = row.H, d.B = row.B, d.tw = row.tw, d.tf = row.tf;
        hw = d.H - d.tf;
        break;
    }
    case kBuiltUpL: d.H = rec.L.H, d.B = rec.L.B, d.tw = rec.L.tw, d.tf = rec.L.tf, hw = d.H - d.tf; break;
    case kBuiltUpT: d.H = rec.T.H, d.B = rec.T.B, d.tw = rec.T.tw, d.tf = rec.T.tf, hw = d.H - d.tf; break;
    case kTableFlatBar: {
        const auto& row = TableRow(tab.flat, in.StiffenerRows[kRowFlatBar], "flat bar table");
        d.H = row.H, d.tw = row.tw, hw = d.H;
        break;
    }
    case kBuiltUpFlatBar: d.H = rec.FlatBar.H, d.tw = rec.FlatBar.tw, hw = d.H; break;
    case kBulbFlat: {
        const auto& row = TableRow(tab.bulb, in.StiffenerRows[kRowBulbFlat], "bulb flat table");
        // Worked out before anything changes, as for the girder.
        const double rowH = row.H, rowTw = row.tw, rowB = rowTw + row.c - 0.45 * static_cast<double>(row.r);
        const double rowTf = Div(row.As - rowH * rowTw, rowB - rowTw, "bulb flat flange");
        sf.c = row.c, sf.r = row.r;
        d.H = rowH, d.tw = rowTw, d.B = rowB, d.tf = rowTf;
        hw = d.H - d.tf;
        break;
    }
    case kRhs: d.H = rec.Rhs.H, d.B = rec.Rhs.B, d.tw = rec.Rhs.tw, hw = d.H - 2 * d.tw; break;
    case kTrapezoid:
        d.H = rec.Trapezoid.H, d.B = rec.Trapezoid.B, d.tw = rec.Trapezoid.tw, d.tf = d.tw;
        sf.a = rec.Trapezoid.a, hw = d.H - d.tw;
        break;
    case kBuiltUpI: d.H = rec.I.H, d.B = rec.I.B, d.tw = rec.I.tw, d.tf = rec.I.tf, hw = d.H - 2 * d.tf; break;
    default: return;  // an unknown kind changes nothing
    }
    const double H = d.H, B = d.B, tw = d.tw, tf = d.tf;

    WriteProfileText(sf.Label, kPrefix[kind], kind, H, B, tw, tf, st.DecimalSeparator);
    st.Hints.StiffenerPicture = kStiffenerPicture[kind];
    // The area and inertia of the stiffener built before never stand beside
    // this text: a stiffener refused below keeps 0.
    sf.As = 0;
    sf.Is = 0;

    // A web of no height or thickness, or a flange of negative width or
    // thickness (the boxes only warn), gives no stiffener: its area would
    // come out negative or nil. A flange of none leaves a flat bar.
    NeedPositive(tw, "stiffener web thickness tw not positive");
    NeedPositive(hw, "stiffener web height hw not positive");
    const bool flanged = kind <= 3 || kind == kBuiltUpI || kind == kRhs || kind == kTrapezoid;
    if (flanged && B < 0)
        throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, "stiffener flange width B negative");
    if ((kind <= 3 || kind == kBuiltUpI) && tf < 0)
        throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, "stiffener flange thickness tf negative");
    NeedBuildable(kind, {H, B, tw, tf, kind == kTrapezoid ? double(sf.a) : 0.0}, "stiffener ");
    NeedRoomOnThePlate(kind, B, tw, sf.a, in.s,
                       "stiffener foot not narrower than the stiffener spacing s: it overlaps the next stiffener");

    double As = 0, zs = 0, I0 = 0;
    if (kind < 4 || kind == kBulbFlat) {
        As = B * tf + hw * tw;
        zs = Div(tw * hw * hw / 2 + B * tf * (H - tf / 2), As, "stiffener centroid");
        I0 = (tw * hw * hw * hw + B * tf * tf * tf) / 12 + B * tf * std::pow(H - tf / 2 - zs, 2) +
             tw * hw * std::pow(hw / 2 - zs, 2);
    } else if (kind == kTableFlatBar || kind == kBuiltUpFlatBar) {
        As = hw * tw;
        zs = hw / 2;
        I0 = tw * hw * hw * hw / 12;
    } else if (kind == kRhs) {
        As = B * H - (B - 2 * tw) * (H - 2 * tw);
        zs = H / 2;
        I0 = (B * H * H * H - (B - 2 * tw) * std::pow(H - 2 * tw, 3)) / 12;
    } else if (kind == kTrapezoid) {
        const double cs = std::cos(std::atan(Div(sf.a, H, "trapezoid angle")));
        As = 2 * tw * hw / cs + B * tw;
        zs = Div(tw * hw * hw / cs + B * tw * (H - tw / 2), As, "stiffener centroid");
        I0 = (2 * tw * hw * hw * hw / cs + B * tw * tw * tw) / 12 + B * tw * std::pow(H - tw / 2 - zs, 2) +
             (2 * tw * hw / cs) * std::pow(hw / 2 - zs, 2);
    } else {
        As = B * H - (B - tw) * (H - 2 * tf);
        zs = H / 2;
        I0 = (B * H * H * H - (B - tw) * std::pow(H - 2 * tf, 3)) / 12;
    }
    const double t = in.t, s = in.s;
    const double Atot = t * s + As;
    const double zc = Div(As * (t / 2 + zs), Atot, "stiffener neutral axis");
    sf.As = common::ToSingle(As, "stiffener area");
    sf.Is = common::Finite(I0 + t * t * t * s / 12 + As * std::pow(t / 2 + zs - zc, 2) + t * s * zc * zc,
                           "stiffener moment of inertia");
}

}  // namespace kolbarg
