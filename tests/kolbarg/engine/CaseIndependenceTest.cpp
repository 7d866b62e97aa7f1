// A result depends only on the case: a case B checked right after a case A
// shows exactly what B checked in a fresh state shows. Many random pairs of
// cases that differ in every input that matters (profile kinds and table
// rows, refused built-up dimensions, thickness bands of the grades, the
// user-defined grade, options, loads of both signs, failing checks) are run
// A then B on one state and B alone, and every value a window, a report,
// More Results, the chart or a batch line reads from the state is compared.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/kolbarg/engine/EngineFixture.h"
#include "kolbarg/engine/EngineText.h"
#include "tests/common/FieldSnapshot.h"

namespace kolbarg {
namespace {

// ---------------------------------------------------------------- cases

using fieldsnapshot::Fields;

// The seeded choices of the shared picker, with whole numbers and table rows.
class Draw : public fieldsnapshot::Picker {
public:
    using Picker::Picker;
    int Int(int lo, int hi) { return std::min(hi, lo + static_cast<int>(std::floor(Between(0, hi - lo + 1)))); }
    // A row index: mostly a listed row, sometimes one after the last listed
    // row (a zero row inside the table's bounds) or outside the bounds.
    std::int16_t Row(int lastRow, int bound) {
        if (Chance(0.85)) return static_cast<std::int16_t>(Int(0, lastRow));
        return static_cast<std::int16_t>(Pick({-1, lastRow + 1, bound - 1, bound}));
    }
};

// A thickness: mostly a plain one, sometimes in a higher band of the grades
// (over 40 and over 63 mm) or one that is refused.
double Thickness(Draw& d) {
    if (d.Chance(0.08)) return d.Pick({0.0, -3.0});
    return d.Pick({6.0, 8.0, 10.0, 12.0, 14.5, 16.0, 20.0, 25.0, 45.0, 70.0});
}

// The typed part of a random case; the fields the check derives (profile
// dimensions, table yield stresses, recommended lengths and factors) are
// whatever the draw left and are not typed by `Type`.
GirderInput RandomCase(Draw& d, const GirderState& proto) {
    GirderInput in;
    const int grades = proto.Materials.LastGrade();  // the last is user-defined
    in.PlateGrade = static_cast<std::int16_t>(d.Int(0, grades));
    in.GirderGrade = static_cast<std::int16_t>(d.Int(0, grades));
    in.fyp = d.Pick({235.0f, 355.0f, 390.5f, 460.0f});
    in.fyg = d.Pick({235.0f, 315.0f, 355.0f, 420.0f});
    in.SnipedGirder = d.Chance(0.35);
    in.StiffenerContinuous = d.Chance(0.5);
    in.OwnValuesContinuous = d.Chance(0.35);
    in.OwnValuesSniped = d.Chance(0.35);
    in.OptimiseZStar = d.Chance(0.5);
    in.SafetyFormat = d.Chance(0.4);
    in.ConsiderShear = d.Chance(0.5);
    in.OnlyPoint2 = d.Chance(0.25);
    in.WebClass4Option = d.Chance(0.4);
    in.EffectiveWidthMethod = d.Chance(0.5);
    in.GirderType = static_cast<std::int16_t>(d.Int(kTableL, kTrapezoid));
    in.StiffenerType = static_cast<std::int16_t>(d.Int(kTableL, kBuiltUpI));
    const common::ProfileTables& tab = proto.Profiles;
    for (auto* rows : {&in.GirderRows, &in.StiffenerRows}) {
        (*rows)[kRowBulbFlat] = d.Row(tab.bulb.LastRow, common::BulbFlatTable::kRows);
        (*rows)[kRowL] = d.Row(tab.l.LastRow, common::LTable::kRows);
        (*rows)[kRowT] = d.Row(tab.t.LastRow, common::TTable::kRows);
        (*rows)[kRowFlatBar] = d.Row(tab.flat.LastRow, common::FlatBarTable::kRows);
    }

    in.E = d.Chance(0.02) ? 0.0f : d.Pick({210000.0f, 206000.0f});
    in.gm = in.SafetyFormat == 1 ? 1.0f : d.Pick({1.15f, 1.0f, 1.15f});
    in.UF = d.Pick({1.0, 0.9, 0.8, 0.7, 0.6});
    in.Sigx1 = d.Pick({-250.0, -150.0, -100.0, -30.0, 0.0, 50.0, 120.0});
    in.Sigx3 = d.Pick({-250.0f, -100.0f, -60.0f, 0.0f, 80.0f});
    in.Sigy = d.Pick({-300.0, -150.0, -60.0, -30.0, 0.0, 20.0, 80.0});
    in.Tau = d.Pick({0.0f, 20.0f, 40.0f, -60.0f, 100.0f, 210.0f});
    in.psd = d.Pick({0.0, 0.02, 0.05, 0.12, 0.3, -0.05, -0.2});
    if (d.Chance(0.1))
        in.LegacyLocalForces = {d.Pick({0.0, 150.0, -80.0}), d.Pick({0.0, 90.0}), d.Pick({0.0f, 300.0f})};

    in.t = d.Chance(0.05) ? d.Pick({0.0, -5.0}) : d.Pick({8.0, 12.0, 20.0, 25.0, 45.0, 70.0});
    in.s = d.Pick({400.0, 600.0, 800.0, 1200.0});
    in.L1 = d.Chance(0.03) ? -3000.0 : d.Pick({1500.0, 3000.0, 4000.0});
    in.L2 = d.Pick({1000.0, 2000.0, 3500.0});
    in.Lg = d.Pick({800.0, 3000.0, 6000.0, 12000.0});
    in.Lp = d.Pick({1000.0, 6000.0, 12000.0, 20000.0});
    in.Lt = d.Pick({1000.0, 3000.0, 6000.0});
    in.LkContinuous = d.Pick({3000.0, 6000.0, 60000.0, 0.0});
    in.Km1Continuous = d.Pick({12.0, 10.0, 0.0, -5.0});
    in.Km2Continuous = d.Pick({24.0f, 12.0f, 8.0f});
    in.LkSniped = d.Pick({4000.0, 6000.0, 60000.0});
    in.Km2Sniped = d.Pick({8.0f, 10.0f, -8.0f});

    // Built-up records: ordinary, deep (past the range of the z* curves) and
    // refused ones (no thickness, a flange as thick as the girder is high).
    auto H = [&] { return d.Chance(0.05) ? 20.0 : d.Pick({250.0, 400.0, 600.0, 900.0, 1200.0, 3500.0, 5000.0}); };
    auto B = [&] { return d.Chance(0.04) ? d.Pick({0.0, -200.0}) : d.Pick({100.0, 150.0, 200.0, 400.0}); };
    GirderBuiltUpRecords& g = in.GirderBuiltUp;
    g.L = {H(), B(), Thickness(d), Thickness(d), d.Pick({0.0, 10.0, 20.0})};
    g.T = {H(), B(), Thickness(d), Thickness(d)};
    g.FlatBar = {H(), Thickness(d)};
    g.Rhs = {H(), B(), Thickness(d)};
    g.Trapezoid = {H(), B(), d.Pick({0.0, 30.0, 50.0, 120.0}), Thickness(d)};
    auto h = [&] { return d.Chance(0.05) ? 12.0 : d.Pick({100.0, 150.0, 200.0, 300.0}); };
    auto b = [&] { return d.Pick({50.0, 90.0, 120.0}); };
    auto f = [&] { return static_cast<float>(Thickness(d)); };
    StiffenerBuiltUpRecords& s = in.StiffenerBuiltUp;
    s.L = {h(), b(), Thickness(d), f()};
    s.T = {h(), b(), Thickness(d), f()};
    s.FlatBar = {h(), f()};
    s.Rhs = {h(), b(), f()};
    s.Trapezoid = {h(), b(), d.Pick({0.0, 30.0}), f()};
    s.I = {h(), b(), Thickness(d), f()};
    return in;
}

// Puts a case into a state as a user types it: every typed field takes the
// case's value; what the check derives stays as the state holds it (the
// profile dimensions, the looked-up yield stresses of a table grade, the
// recommended buckling lengths and moment factors).
void Type(const GirderInput& c, GirderState& st) {
    GirderInput typed = c;
    const GirderInput& held = st.Input;
    typed.GirderDims = held.GirderDims;
    typed.StiffenerDims = held.StiffenerDims;
    if (!st.Materials.IsUserDefined(c.PlateGrade)) typed.fyp = held.fyp;
    if (!st.MemberMaterials.IsUserDefined(c.GirderGrade)) typed.fyg = held.fyg;
    if (c.OwnValuesContinuous == 0) {
        typed.LkContinuous = held.LkContinuous;
        typed.Km1Continuous = held.Km1Continuous;
        typed.Km2Continuous = held.Km2Continuous;
    }
    if (c.OwnValuesSniped == 0) {
        typed.LkSniped = held.LkSniped;
        typed.Km2Sniped = held.Km2Sniped;
    }
    st.Input = typed;
}

std::string Describe(const GirderInput& in) {
    std::ostringstream o;
    o << "girder " << in.GirderType << " rows " << in.GirderRows[0] << '/' << in.GirderRows[1] << '/'
      << in.GirderRows[2] << '/' << in.GirderRows[3] << ", stiffener " << in.StiffenerType << " rows "
      << in.StiffenerRows[0] << '/' << in.StiffenerRows[1] << '/' << in.StiffenerRows[2] << '/' << in.StiffenerRows[3]
      << ", grades " << in.PlateGrade << '/' << in.GirderGrade << " (typed " << in.fyp << '/' << in.fyg << "), sniped "
      << in.SnipedGirder << ", own " << in.OwnValuesContinuous << '/' << in.OwnValuesSniped << ", z* "
      << in.OptimiseZStar << ", WSD " << in.SafetyFormat << ", shear " << in.ConsiderShear << ", only 2 "
      << in.OnlyPoint2 << ", class-4 option " << in.WebClass4Option << ", method " << in.EffectiveWidthMethod
      << ", cont. stiffeners " << in.StiffenerContinuous << ", E " << in.E << ", gm " << in.gm << ", UF " << in.UF
      << ", Sigx1 " << in.Sigx1 << ", Sigx3 " << in.Sigx3 << ", Sigy " << in.Sigy << ", Tau " << in.Tau << ", psd "
      << in.psd << ", t " << in.t << ", s " << in.s << ", L1 " << in.L1 << ", L2 " << in.L2 << ", Lg " << in.Lg
      << ", Lp " << in.Lp << ", Lt " << in.Lt << ", Lk " << in.LkContinuous << '/' << in.LkSniped << ", km "
      << in.Km1Continuous << '/' << in.Km2Continuous << '/' << in.Km2Sniped;
    const auto& g = in.GirderBuiltUp;
    o << ", built-up L " << g.L.H << 'x' << g.L.B << 'x' << g.L.tw << 'x' << g.L.tf << 'x' << g.L.aa << " T " << g.T.H
      << 'x' << g.T.B << 'x' << g.T.tw << 'x' << g.T.tf << " Fb " << g.FlatBar.H << 'x' << g.FlatBar.tw << " RHS "
      << g.Rhs.H << 'x' << g.Rhs.B << 'x' << g.Rhs.tw << " Trapez " << g.Trapezoid.H << 'x' << g.Trapezoid.B << 'x'
      << g.Trapezoid.a << 'x' << g.Trapezoid.tw;
    const auto& s = in.StiffenerBuiltUp;
    o << ", stiffener built-up L " << s.L.H << 'x' << s.L.B << 'x' << s.L.tw << 'x' << s.L.tf << " T " << s.T.H << 'x'
      << s.T.B << 'x' << s.T.tw << 'x' << s.T.tf << " Fb " << s.FlatBar.H << 'x' << s.FlatBar.tw << " RHS " << s.Rhs.H
      << 'x' << s.Rhs.B << 'x' << s.Rhs.tw << " Trapez " << s.Trapezoid.H << 'x' << s.Trapezoid.B << 'x'
      << s.Trapezoid.a << 'x' << s.Trapezoid.tw << " I " << s.I.H << 'x' << s.I.B << 'x' << s.I.tw << 'x' << s.I.tf;
    return o.str();
}

// ---------------------------------------------------------------- what is read

// Every value a reader takes from a state after a check, by name, in the
// shared list of named values. Whether a reader takes a value at all is
// decided on `gate`, the fresh run of the same case, so that both lists have
// the same layout.
struct Reader {
    Fields fields;
    void operator()(const std::string& name, double v) { fields.Add(name, v); }
    void operator()(const std::string& name, float v) { fields.Add(name, v); }
    void operator()(const std::string& name, int v) { fields.Add(name, v); }
    void operator()(const std::string& name, std::int16_t v) { fields.Add(name, v); }
    void operator()(const std::string& name, bool v) { fields.Add(name, v); }
    void operator()(const std::string& name, const std::string& v) { fields.Add(name, v); }
    void operator()(const std::string& name, FocusRequest v) { fields.Add(name, static_cast<int>(v)); }
    // The batch comment reads the values and ratio of every row; a row
    // without a label is neither listed nor printed, so its colour (which a
    // clearing leaves as it was) is not read.
    void Row(const std::string& name, const common::ResultRow& row, const common::ResultRow& gate) {
        (*this)(name + ".Label", row.Label);
        (*this)(name + ".Values", row.Values);
        (*this)(name + ".Ratio", row.Ratio);
        (*this)(name + ".Reference", row.Reference);
        if (gate.Shown()) (*this)(name + ".Colour", row.Colour);
    }
};

// A state after its check with the messages the check gave.
struct Checked {
    GirderState st;
    std::vector<std::string> messages;
};

// A table row that fails before anything changes: one outside the table's
// bounds, or a bulb-flat row after the last row read (it holds no section).
// The profile in force then stays the one before, on purpose, with the
// strength of its thickness; the check reports the refusal.
bool KeepsProfileBefore(const GirderState& st, int kind, const std::array<std::int16_t, 4>& rows) {
    const common::ProfileTables& tab = st.Profiles;
    switch (kind) {
    case kTableL: return !common::LTable::InBounds(rows[kRowL]);
    case kTableT: return !common::TTable::InBounds(rows[kRowT]);
    case kTableFlatBar: return !common::FlatBarTable::InBounds(rows[kRowFlatBar]);
    case kBulbFlat: return !tab.bulb.HasRow(rows[kRowBulbFlat]);
    default: return false;
    }
}

// What the readers take, each under the condition they take it.
Fields Read(const Checked& run, const Checked& gateRun) {
    Reader f;
    const GirderState& st = run.st;
    const GirderState& gate = gateRun.st;
    const GirderInput& in = st.Input;  // typed alike in both runs
    const GirderResults& res = st.Results;
    const GirderResults& gres = gate.Results;
    const bool failed = gate.Status.NotEvaluated();
    // The report, the profile dialogs and the bracket window take the
    // section and its drawing once the yield check ran (it follows the
    // section).
    const bool sectionCurrent = !failed || gate.UFs.UFyg != common::kNotComputed;

    f("messages", static_cast<int>(run.messages.size()));
    for (std::size_t i = 0; i < gateRun.messages.size(); ++i)
        f("message " + std::to_string(i), i < run.messages.size() ? run.messages[i] : std::string());

    // The result list, the report and the batch comment: every row, the
    // error text, the scan note, the tripping line.
    f.Row("BucklingRow1", res.BucklingRow1, gres.BucklingRow1);
    f.Row("BucklingRow2", res.BucklingRow2, gres.BucklingRow2);
    f.Row("BucklingRow3", res.BucklingRow3, gres.BucklingRow3);
    f.Row("BucklingRow4", res.BucklingRow4, gres.BucklingRow4);
    f.Row("ShearRow", res.ShearRow, gres.ShearRow);
    f("ShearRow.Extra", res.ShearRow.Extra);
    f("TrippingLine.Label", res.TrippingLine.Label);
    f("TrippingLine.Values", res.TrippingLine.Values);
    f("TrippingLine.Reference", res.TrippingLine.Reference);
    f.Row("YieldRow1", res.YieldRow1, gres.YieldRow1);
    f.Row("YieldRow2", res.YieldRow2, gres.YieldRow2);
    f.Row("ModulusRow1", res.ModulusRow1, gres.ModulusRow1);
    f.Row("ModulusRow2", res.ModulusRow2, gres.ModulusRow2);
    f.Row("WebAreaRow", res.WebAreaRow, gres.WebAreaRow);
    f("ZsMax", res.ZsMax);
    f("Status.NotEvaluated", st.Status.NotEvaluated());
    f("Status.Reason", st.Status.Reason());
    f("EffectivePlateStatus.NotEvaluated", st.EffectivePlateStatus.NotEvaluated());
    f("EffectivePlateStatus.Reason", st.EffectivePlateStatus.Reason());
    f("ProfilesBuilt", res.ProfilesBuilt);
    f("ScanNote", res.ScanNote);

    // Usage factors (batch line, report).
    const UsageFactors& u = st.UFs;
    f("UF1g", u.UF1g), f("UF1p", u.UF1p), f("UF2p", u.UF2p), f("UF2g", u.UF2g), f("UFlv", u.UFlv);
    f("UFyg", u.UFyg), f("UFyp", u.UFyp), f("UFzg", u.UFzg), f("UFzp", u.UFzp), f("UFaw", u.UFaw);

    // The main window's boxes: yield stresses always, the recommended values
    // and the corrected lengths where the check wrote them.
    const bool girderKept = KeepsProfileBefore(st, in.GirderType, in.GirderRows);
    const bool stiffenerKept = KeepsProfileBefore(st, in.StiffenerType, in.StiffenerRows);
    const bool girderStrengthKept = girderKept && !st.MemberMaterials.IsUserDefined(in.GirderGrade);
    const BoxValues& bx = st.Hints;
    const BoxValues& gbx = gate.Hints;
    f("Hints.ifyp", bx.ifyp);
    if (!girderStrengthKept) f("Hints.ifys", bx.ifys), f("fyg", in.fyg);
    f("Hints.ContinuousWritten", bx.ContinuousWritten), f("Hints.SnipedWritten", bx.SnipedWritten);
    if (gbx.ContinuousWritten) f("Hints.ilkc", bx.ilkc), f("Hints.imcf", bx.imcf), f("Hints.imcs", bx.imcs);
    if (gbx.SnipedWritten) f("Hints.ilks", bx.ilks), f("Hints.imsf", bx.imsf);
    f("Hints.ShearCheckEnabled", bx.ShearCheckEnabled);
    f("Hints.Focus", bx.Focus);
    f("Hints.Corrected.Lp", bx.Corrected.Lp), f("Hints.Corrected.Lg", bx.Corrected.Lg);
    if (!girderKept) f("Hints.GirderPicture", bx.GirderPicture);
    if (!stiffenerKept) f("Hints.StiffenerPicture", bx.StiffenerPicture);
    // The bracket window's girder text is the girder in force, of every kind.
    if (!girderKept) f("Hints.BracketGirderLabel", bx.BracketGirderLabel);
    const int gk = in.GirderType;

    // The input the check wrote or derived (boxes, report input block, batch
    // input cells, profile dialogs).
    f("fyp", in.fyp), f("Lp", in.Lp), f("Lg", in.Lg);
    f("LkContinuous", in.LkContinuous), f("Km1Continuous", in.Km1Continuous);
    f("Km2Continuous", in.Km2Continuous), f("LkSniped", in.LkSniped), f("Km2Sniped", in.Km2Sniped);
    f("LkInUse", st.Values.LkInUse);

    // The profiles in force (main window labels and pictures, profile
    // dialogs, report profile block, bracket window, batch profile cells),
    // unless a table row kept the profile before. Each kind reads only the dimensions and properties it has: a flat bar
    // has no flange (B, tf, flange ratio), only a built-up L has aa, only a
    // bulb flat c and r, only a trapezoid a, and the RHS and the trapezoid
    // have no Iz or flange area; what a kind does not set keeps the value of
    // the kind before it and is read by nobody.
    const bool gFlatBar = gk == kTableFlatBar || gk == kBuiltUpFlatBar;
    const bool gClosed = gk == kRhs || gk == kTrapezoid;
    const GirderDimensions& gd = in.GirderDims;
    const GirderSection& g = st.CurrentGirder;
    if (!girderKept) {
        f("Girder.Label", g.Label);
        f("GirderDims.H", gd.H), f("GirderDims.tw", gd.tw);
        if (!gFlatBar) f("GirderDims.B", gd.B), f("GirderDims.tf", gd.tf), f("Girder.FlangeRatio", g.FlangeRatio);
        if (gk == kBuiltUpL) f("GirderDims.aa", gd.aa);
        if (gk == kBulbFlat) f("Girder.c", g.c), f("Girder.r", g.r);
        if (gk == kTrapezoid) f("Girder.a", g.a);
        if (!gClosed) f("Girder.Iz", g.Iz), f("Girder.Af", g.Af);
        f("Girder.hw", g.hw), f("Girder.A", g.A), f("Girder.Aw", g.Aw), f("Girder.g", g.g);
        f("Girder.zg", g.zg), f("Girder.Iy", g.Iy), f("Girder.WebRatio", g.WebRatio), f("Girder.tg", g.tg);
    }

    const int sk = in.StiffenerType;
    const bool sFlatBar = sk == kTableFlatBar || sk == kBuiltUpFlatBar;
    const StiffenerDimensions& sd = in.StiffenerDims;
    const StiffenerSection& sf = st.CurrentStiffener;
    if (!stiffenerKept) {
        f("Stiffener.Label", sf.Label);
        f("StiffenerDims.H", sd.H), f("StiffenerDims.tw", sd.tw);
        if (!sFlatBar) f("StiffenerDims.B", sd.B);
        if (!sFlatBar && sk != kRhs) f("StiffenerDims.tf", sd.tf);
        if (sk == kBulbFlat) f("Stiffener.c", sf.c), f("Stiffener.r", sf.r);
        if (sk == kTrapezoid) f("Stiffener.a", sf.a);
        f("Stiffener.As", sf.As), f("Stiffener.Is", sf.Is);
    }

    // The effective section and its drawing, once current.
    if (sectionCurrent) {
        const EffectiveGirderSection& e = st.Section;
        f("le_yield", e.le_yield), f("Ae_yield", e.Ae_yield), f("Iy_yield", e.Iy_yield);
        f("WypField", e.WypField), f("WygField", e.WygField), f("Wyp_yield", e.Wyp_yield);
        f("Wyg_yield", e.Wyg_yield), f("AeGross", e.AeGross), f("Ae", e.Ae), f("Ae1", e.Ae1), f("zp", e.zp);
        f("zt", e.zt), f("Ie", e.Ie), f("zStar", e.zStar);
        // The z* scan range; a sniped girder is not scanned and has none.
        if (in.SnipedGirder == 0) f("zhi", e.zhi), f("zlo", e.zlo);
        f("Wep1", e.Wep1), f("WeG1", e.WeG1), f("Wep2", e.Wep2), f("WeG2", e.WeG2), f("zpl", e.zpl);
        f("WebClassCompression", e.WebClassCompression), f("WebClassTension", e.WebClassTension);
        f("WebClassAxial", e.WebClassAxial), f("FlangeClass", e.FlangeClass);
        // The web-area reduction is read through the shear row's note only,
        // which is written when this check reduced the web.
        f("Vsd", e.Vsd), f("Vrd", e.Vrd);
        // The drawing reads the points of its form: 1 to 2 x OutlineBoxes for
        // the kinds drawn as boxes, 1 to OutlinePolyline + 2 for those drawn
        // as a line (L, bulb flat, trapezoid).
        const SectionOutline& o = st.Outline;
        const bool line = gk == kTableL || gk == kBulbFlat || gk == kTrapezoid;
        const SectionOutline& go = gate.Outline;
        const int last = line ? go.OutlinePolyline + 2 : 2 * go.OutlineBoxes;
        if (line) f("OutlinePolyline", o.OutlinePolyline);
        else f("OutlineBoxes", o.OutlineBoxes);
        for (int k = 1; k <= last && k < static_cast<int>(o.OutlinePoints.size()); ++k) {
            const auto& pt = o.OutlinePoints[static_cast<std::size_t>(k)];
            f("Outline " + std::to_string(k) + ".x", pt[0]), f("Outline " + std::to_string(k) + ".y", pt[1]);
        }
        f("OutlineHeight", o.OutlineHeight), f("OutlineWidth", o.OutlineWidth);
        f("OutlineNeutralAxis", o.OutlineNeutralAxis), f("OutlineLabelX", o.OutlineLabelX);
    }

    // The check values (More Results, the batch line, the report summary)
    // and the chart, after a check that ran through.
    if (!failed) {
        const GirderCheckValues& v = st.Values;
        f("Sigxsd", v.Sigxsd), f("SigySd", v.SigySd), f("CxG", v.CxG), f("CtG", v.CtG), f("CyG1", v.CyG1);
        f("CyG2", v.CyG2), f("Le", v.Le), f("LeBending", v.LeBending), f("LMean", v.LMean), f("L1Net", v.L1Net);
        f("L2Net", v.L2Net), f("sNet", v.sNet), f("iGe", v.iGe), f("fe", v.fe), f("fETG", v.fETG);
        f("fTG", v.fTG), f("lamdast", v.lamdast), f("fks", v.fks), f("lamdapl", v.lamdapl), f("fkp", v.fkp);
        f("Q", v.Q), f("C", v.C), f("Taucrl", v.Taucrl), f("Taucrg", v.Taucrg), f("p0Side1", v.p0Side1);
        f("p0Side2", v.p0Side2), f("p0", v.p0), f("psdPlusP0", v.psdPlusP0), f("psdMinusP0", v.psdMinusP0);
        f("Lgt0", v.Lgt0), f("Lgt0Recommended", v.Lgt0Recommended), f("NSd", v.NSd), f("NRd1", v.NRd1),
            f("NRd2", v.NRd2), f("NksRd1", v.NksRd1);
        f("NksRd2", v.NksRd2), f("NkpRd1", v.NkpRd1), f("NkpRd2", v.NkpRd2), f("Ne", v.Ne);
        f("M1Sdmax", v.M1Sdmax), f("M1Sdmin", v.M1Sdmin), f("M2Sdmax", v.M2Sdmax), f("M2Sdmin", v.M2Sdmin);
        f("Ms1Rd", v.Ms1Rd), f("Ms2Rd", v.Ms2Rd), f("Mst1Rd", v.Mst1Rd), f("Mst2Rd", v.Mst2Rd);
        f("Mp1Rd", v.Mp1Rd), f("Mp2Rd", v.Mp2Rd), f("u", v.u);
        const UsageFactorCurves& c = st.Curves;
        f("ScanFirst", c.ScanFirst), f("ScanLast", c.ScanLast);
        for (int i = gate.Curves.ScanFirst; i <= gate.Curves.ScanLast; ++i) {
            const auto k = static_cast<std::size_t>(i + UsageFactorCurves::kOffset);
            const std::string at = " at " + std::to_string(i);
            f("CurveUF1g" + at, c.CurveUF1g[k]), f("CurveUF1p" + at, c.CurveUF1p[k]);
            f("CurveUF2g" + at, c.CurveUF2g[k]), f("CurveUF2p" + at, c.CurveUF2p[k]);
        }
    }
    return f.fields;
}

// ---------------------------------------------------------------- the property

// One case as it is entered: its typed input, the decimal separator it is
// shown with and whether its check writes row texts (a batch run checks
// every row but the last without).
struct Entry {
    GirderInput input;
    char sep;
    bool texts;
};

TEST(CaseIndependenceTest, CaseAfterAnotherShowsWhatItShowsAlone) {
    Checked started{*fixture::NewState(), {}};
    Draw draw(20261212);
    constexpr int kPairs = 2000;
    // How often B alone reached each outcome: the draw must keep reaching them.
    std::map<std::string, int> reached;
    fieldsnapshot::PairRun<Checked, Entry> r;
    r.make = [&] { return Entry{RandomCase(draw, started.st), draw.Pick({'.', ','}), draw.Chance(0.7)}; };
    r.enter = [](Checked& run, const Entry& e) {
        Type(e.input, run.st);
        run.st.DecimalSeparator = e.sep;
        run.st.WriteRowTexts = e.texts;
    };
    r.run = [](Checked& run) {
        common::RecordingNotifier notifier;
        Recalculate(run.st, notifier);
        run.messages = notifier.texts;
    };
    r.snapshot = [&](const Checked& run, const Checked& gate) {
        if (&run == &gate) {  // B alone, read once a pair
            const GirderResults& res = gate.st.Results;
            reached["profile refused"] += !res.ProfilesBuilt;
            const common::Evaluation& status = gate.st.Status;
            reached["check failed"] += status.NotEvaluated();
            reached["check ran through"] += !status.NotEvaluated();
            reached["Eq 7.16 without a real root"] +=
                !status.NotEvaluated() && gate.st.EffectivePlateStatus.NotEvaluated();
            reached["NSd >= Ne"] += res.BucklingRow2.Values.rfind(kAtOrAboveNe, 0) == 0;
            reached["geometry corrected"] += gate.st.Hints.Focus != FocusRequest::None;
            reached["z* scanned"] += !status.NotEvaluated() && gate.st.Curves.ScanLast >= gate.st.Curves.ScanFirst;
            reached["z* scan limited"] += !res.ScanNote.empty();
            reached["web reduced for shear"] += !res.ShearRow.Extra.empty();
        }
        return Read(run, gate);
    };
    r.describe = [](const Entry& e) {
        return Describe(e.input) + ", separator '" + e.sep + "', row texts " + (e.texts ? "on" : "off");
    };
    fieldsnapshot::ExpectPairsHistoryFree(started, kPairs, r);
    for (const auto& [outcome, n] : reached) {
        EXPECT_GT(n, 0) << outcome;
        std::printf("  %-30s %d of %d\n", outcome.c_str(), n, kPairs);
    }
    EXPECT_GT(reached["check ran through"], kPairs / 3);
}

}  // namespace
}  // namespace kolbarg
