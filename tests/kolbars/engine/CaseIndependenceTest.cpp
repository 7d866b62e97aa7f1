// A result depends only on the case: for many seeded pairs of cases (A, B)
// that differ in everything that matters, B run after A on one state leaves
// exactly what B leaves on a fresh state, in every field a window, a report,
// More Results, the charts, the capacity curves or a batch line reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "kolbars/engine/CapacityCurves.h"
#include "tests/common/FieldSnapshot.h"
#include "tests/kolbars/engine/CaseMaker.h"
#include "tests/kolbars/engine/EngineFixture.h"

namespace kolbars {
namespace {

using fieldsnapshot::Fields;
using pairs::CaseMaker;
using pairs::Describe;
using pairs::Enter;

void AddCapacityCurves(Fields& f, const StiffenerState& s) {
    for (auto [n, c] :
         {std::pair{"Capacity.Stiffener", &s.Capacity.Stiffener}, {"Capacity.Plate", &s.Capacity.Plate}}) {
        const std::string name = n;
        f.Add(name + ".Computed", c->Computed);
        f.Add(name + ".Complete", c->Complete);
        f.Add(name + ".Message", c->Message);
        f.Add(name + ".SigxLimit", c->SigxLimit);
        f.Add(name + ".SigyLimit", c->SigyLimit);
        f.Add(name + ".Points", int(c->Points.size()));
        for (std::size_t i = 0; i < c->Points.size(); ++i) {
            f.Add(name + ".Point[" + std::to_string(i) + "].x", c->Points[i][0]);
            f.Add(name + ".Point[" + std::to_string(i) + "].y", c->Points[i][1]);
        }
    }
}

void AddInput(Fields& f, const StiffenerInput& in) {
    // The boxes show the input after the run (the geometry correction and
    // the recommended values write into it).
    f.Add("Input.fyp", in.fyp);
    f.Add("Input.s1", double(in.s1));
    f.Add("Input.s2", double(in.s2));
    f.Add("Input.Lg", in.Lg);
    f.Add("Input.lkc", double(in.lkc));
    f.Add("Input.lks", double(in.lks));
    f.Add("Input.Km1Continuous", double(in.Km1Continuous));
    f.Add("Input.Km2Continuous", in.Km2Continuous);
    f.Add("Input.Km2Sniped", in.Km2Sniped);
}

// A result row as the list and the report read it: a row without a label
// is not shown, whatever its other texts and colour hold.
void AddRow(Fields& f, const std::string& name, const common::ResultRow& r) {
    if (r.Shown()) f.Add(name, r);
    else f.Add(name, common::ResultRow{});
}

// Everything of the state that a view of the results reads. `gate` is the
// fresh run of the same case: the views read the intermediate values only
// when the check ran through (More Results, the section drawing, the chart
// say "not evaluated" or stay empty otherwise), so after a failed step the
// values of the steps that did not run are left out of the comparison.
Fields Snapshot(const StiffenerState& s, const StiffenerState& gate, bool withCurves) {
    Fields f;
    AddInput(f, s.Input);
    f.Add("Status.NotEvaluated", s.Status.NotEvaluated());
    f.Add("Status.Reason", s.Status.Reason());
    f.Add("CapacityStatus.NotEvaluated", s.CapacityStatus.NotEvaluated());
    const StiffenerSection& st = s.CurrentStiffener;
    // A refused profile (a table row outside its table, an unknown kind, a
    // built-up section without area) is refused before anything changes:
    // the stiffener in force, its label and picture stay, and the refusal is
    // named in the error text. Its yield strength is that of its own
    // thickness once the dimensions are known; a row outside its table or an
    // unknown kind has none, and the strength of the stiffener in force stays.
    const bool profileRefused = gate.Status.Reason().find("the stiffener profile could not") != std::string::npos;
    const bool noDimensions = gate.Status.Reason().find(" is not in the ") != std::string::npos ||
                              gate.Status.Reason().find("unknown stiffener profile kind") != std::string::npos;
    if (!profileRefused) {
        f.Add("CurrentStiffener.Label", st.Label);
        f.Add("CurrentStiffener.Picture", int(st.Picture));
    }
    if (!noDimensions) f.Add("Input.fys", s.Input.fys);

    const UsageFactors& u = s.UFs;
    // clang-format off
    for (auto [n, x] : {std::pair{"UF1s", u.UF1s}, {"UF1p", u.UF1p}, {"UF2s", u.UF2s}, {"UF2p", u.UF2p},
                        {"InteractionUF", u.InteractionUF}, {"GoverningBucklingUF", u.GoverningBucklingUF},
                        {"UFv", u.UFv}, {"UFpyield", u.UFpyield}, {"UFplat", u.UFplat}, {"UFplat1", u.UFplat1},
                        {"UFplat2", u.UFplat2}, {"UFt", double(u.UFt)}, {"PlateCurveUF", double(u.PlateCurveUF)},
                        {"UFp1", u.UFp1}, {"UFp2", u.UFp2}, {"UFyp", u.UFyp}, {"UFys", u.UFys}, {"UFzp", u.UFzp},
                        {"UFzs", u.UFzs}, {"StiffenerCurveUF", u.StiffenerCurveUF}})
        // clang-format on
        f.Add(std::string("UFs.") + n, x);

    const ResultRows& r = s.Results;
    AddRow(f, "Results.PlateYieldRow", r.PlateYieldRow);
    AddRow(f, "Results.LateralPressureRow", r.LateralPressureRow);
    AddRow(f, "Results.PlateBucklingRow1", r.PlateBucklingRow1);
    AddRow(f, "Results.PlateBucklingRow2", r.PlateBucklingRow2);
    AddRow(f, "Results.InteractionRowUF1s", r.InteractionRowUF1s);
    AddRow(f, "Results.InteractionRowUF1p", r.InteractionRowUF1p);
    AddRow(f, "Results.InteractionRowUF2s", r.InteractionRowUF2s);
    AddRow(f, "Results.InteractionRowUF2p", r.InteractionRowUF2p);
    AddRow(f, "Results.ShearRow", r.ShearRow);
    f.Add("Results.WebReductionNote", r.WebReductionNote);
    AddRow(f, "Results.ThicknessRow", r.ThicknessRow);
    f.Add("Results.ThicknessNote", r.ThicknessNote);
    AddRow(f, "Results.StiffenerYieldRowS", r.StiffenerYieldRowS);
    AddRow(f, "Results.StiffenerYieldRowP", r.StiffenerYieldRowP);
    AddRow(f, "Results.SectionModulusRowP", r.SectionModulusRowP);
    AddRow(f, "Results.SectionModulusRowS", r.SectionModulusRowS);
    AddRow(f, "Results.DeformationRow", r.DeformationRow);
    // The stiffness group is listed and printed for a sniped stiffener with
    // the stiffness check asked for only; otherwise its row is not read.
    if (gate.Input.SnipedStiffener == 1 && gate.Input.StiffnessControl == 1) {
        AddRow(f, "Results.StiffnessRow", r.StiffnessRow);
        f.Add("UFs.UFstiffness", u.UFstiffness);
    }

    f.Add("Hints.ShearBoxEnabled", s.Hints.ShearBoxEnabled);
    f.Add("Hints.CorrectedBox", int(s.Hints.CorrectedBox));
    f.Add("Hints.CorrectedBoxes", int(s.Hints.CorrectedBoxes));
    // The deformation box is left as it is by the combined view (2): a
    // control's visibility kept from the view before, no result.
    if (gate.Input.ResultView != 2) f.Add("Hints.DeformationBoxVisible", s.Hints.DeformationBoxVisible);

    // The buckling summary line and the report's buckling length read these
    // whenever the capacity was evaluated.
    if (!gate.CapacityStatus.NotEvaluated()) {
        f.Add("summary.se", s.Section.se);
        f.Add("summary.Sigxsd", s.Stresses.Sigxsd);
        f.Add("summary.SigySd1", s.Stresses.SigySd1);
        f.Add("summary.SigySd2", s.Stresses.SigySd2);
        f.Add("summary.p0", s.Values.p0);
        f.Add("summary.ZStar", s.Section.ZStar);
        f.Add("summary.RecommendedLkContinuous", s.Values.RecommendedLkContinuous);
        f.Add("summary.lk", s.Values.lk);
    }
    if (withCurves) AddCapacityCurves(f, s);
    if (gate.Status.NotEvaluated()) return f;
    // The working dimensions a kind does not use keep what the kind before
    // left (the bulb's c and r behind an L, the flange behind a flat bar):
    // nothing reads them for this kind, and the next build sets them.
    const int kind = gate.Input.ProfileType;
    const bool flanged = kind == kRolledL || kind == kBuiltUpL || kind == kRolledT || kind == kBuiltUpT ||
                         kind == kBulbFlat || kind == kBuiltUpI;
    // clang-format off
    for (auto [n, v] : {std::pair{"H", double(st.H)}, {"tw", double(st.tw)}, {"Ax", double(st.Ax)},
                        {"StiffenerYieldThickness", double(st.StiffenerYieldThickness)}, {"hw", st.hw}, {"Aw", st.Aw},
                        {"g", st.g}, {"ez", st.ez}, {"Iy", st.Iy}})
        // clang-format on
        f.Add(std::string("CurrentStiffener.") + n, v);
    if (flanged || kind == kRHS || kind == kTrapezoid) {
        f.Add("CurrentStiffener.B", double(st.B));
        f.Add("CurrentStiffener.tf", double(st.tf));
    }
    if (flanged) {
        f.Add("CurrentStiffener.Af", st.Af);
        f.Add("CurrentStiffener.Iz", st.Iz);
    }
    if (kind == kBulbFlat || kind == kTrapezoid) f.Add("CurrentStiffener.c", double(st.c));
    if (kind == kBulbFlat) f.Add("CurrentStiffener.r", double(st.r));
    if (kind == kBuiltUpL) f.Add("CurrentStiffener.a", double(st.a));

    const DesignStresses& d = s.Stresses;
    // clang-format off
    for (auto [n, v] : {std::pair{"SpacingSum", d.SpacingSum}, {"MeanSpacing", d.MeanSpacing}, {"Sigxsd", d.Sigxsd},
                        {"SigxPlate1", d.SigxPlate1}, {"SigxPlate2", d.SigxPlate2}, {"SigyMax", double(d.SigyMax)},
                        {"Sigy1", d.Sigy1}, {"Sigy2", double(d.Sigy2)}, {"SigxMin1", d.SigxMin1},
                        {"SigxMin2", double(d.SigxMin2)}, {"SigySd1", d.SigySd1}, {"SigySd2", double(d.SigySd2)}})
        // clang-format on
        f.Add(std::string("Stresses.") + n, v);

    const PlateFields& p = s.Plates;
    for (auto [n, v] : {
             std::pair{"FieldWidth1", p.FieldWidth1},
             {"FieldWidth2", p.FieldWidth2},
             {"MeanFieldWidth", double(p.MeanFieldWidth)},
             {"LambdaP1", p.LambdaP1},
             {"LambdaP2", p.LambdaP2},
             {"SigyR1", p.SigyR1},
             {"SigyR2", p.SigyR2},
         })
        f.Add(std::string("Plates.") + n, v);
    // The plating under a trapezoid exists for that kind only.
    if (kind == kTrapezoid) {
        f.Add("Plates.FieldWidth3", p.FieldWidth3);
        f.Add("Plates.SigyR3", p.SigyR3);
    }
    f.Add("Plates.NoEffectivePlate", p.NoEffectivePlate);

    const EffectiveStiffenerSection& e = s.Section;
    // clang-format off
    for (auto [n, v] : {std::pair{"se", double(e.se)}, {"Ae", e.Ae}, {"zp", e.zp}, {"zt", e.zt}, {"Ie", e.Ie},
                        {"ie", e.ie}, {"Wep2", e.Wep2}, {"Wes2", e.Wes2}, {"Wep1", e.Wep1}, {"Wes1", e.Wes1},
                        {"AeSupport", double(e.AeSupport)}, {"AxSupport", e.AxSupport},
                        {"WebReduction", double(e.WebReduction)}, {"PlateFlangeWidth", e.PlateFlangeWidth},
                        {"Iyeff", e.Iyeff}, {"WpField", double(e.WpField)}, {"WsField", double(e.WsField)},
                        {"WpSupport", e.WpSupport}, {"WsSupport", e.WsSupport}, {"Vsd", e.Vsd}, {"Vrd", double(e.Vrd)},
                        // clang-format on
                        {"ZStar", double(e.ZStar)}})
        f.Add(std::string("Section.") + n, v);
    // The z* range bounds the chart's rows, compared with the chart below;
    // the local-buckling numbers are read beside their texts only (" ":
    // no such check for the kind).
    f.Add("Section.LocalWebText", e.LocalWebText);
    f.Add("Section.LocalFlangeText", e.LocalFlangeText);
    if (e.LocalWebText != " ") {
        f.Add("Section.LocalWebHeight", e.LocalWebHeight);
        f.Add("Section.LocalWebLimit", e.LocalWebLimit);
    }
    if (e.LocalFlangeText != " ") {
        f.Add("Section.LocalFlangeOutstand", e.LocalFlangeOutstand);
        f.Add("Section.LocalFlangeLimit", e.LocalFlangeLimit);
    }

    const SectionOutline& o = s.Outline;
    f.Add("Outline.RectangleCount", o.RectangleCount);
    f.Add("Outline.PolygonCount", o.PolygonCount);
    f.Add("Outline.OutlineHeight", o.OutlineHeight);
    f.Add("Outline.OutlineWidth", o.OutlineWidth);
    f.Add("Outline.NeutralAxisHeight", o.NeutralAxisHeight);
    f.Add("Outline.LabelX", o.LabelX);
    // The drawing reads the points up to its count (both forms).
    const int lastPoint = std::max(2 * gate.Outline.RectangleCount, gate.Outline.PolygonCount + 2);
    for (std::size_t i = 1; i <= std::size_t(lastPoint) && i < o.OutlinePoints.size(); ++i) {
        f.Add("Outline.Point[" + std::to_string(i) + "].x", o.OutlinePoints[i].x);
        f.Add("Outline.Point[" + std::to_string(i) + "].y", o.OutlinePoints[i].y);
    }

    const StiffenerCheckValues& v = s.Values;
    // clang-format off
    for (auto [n, x] : {std::pair{"Nsd", v.Nsd}, {"Tautf", v.Tautf}, {"Taucrg", double(v.Taucrg)}, {"kg", v.kg},
                        {"Taucrl", v.Taucrl}, {"kl", v.kl}, {"p0", v.p0}, {"c01", v.c01}, {"c02", double(v.c02)},
                        {"kc1", v.kc1}, {"kc2", v.kc2}, {"Is", double(v.Is)}, {"Cx1", v.Cx1}, {"Cy1", v.Cy1},
                        {"Cx2", v.Cx2}, {"Cy2", v.Cy2}, {"fe", v.fe}, {"lamdast", v.lamdast}, {"fks", v.fks},
                        {"lamdapl", double(v.lamdapl)}, {"fkp", v.fkp}, {"lamdae1", v.lamdae1}, {"lamdae2", v.lamdae2},
                        {"fep1", double(v.fep1)}, {"fep2", double(v.fep2)}, {"nPL1", v.nPL1}, {"nPL2", v.nPL2},
                        {"n", v.n}, {"C", v.C}, {"Beta", v.Beta}, {"fET", double(v.fET)}, {"fT", v.fT},
                        {"Ne", double(v.Ne)}, {"lk", v.lk}, {"pf", double(v.pf)},
                        {"RecommendedLkContinuous", double(v.RecommendedLkContinuous)}, {"frSupport", v.frSupport},
                        {"frField", v.frField}, {"psdPlusP0", v.psdPlusP0}, {"psdMinusP0", double(v.psdMinusP0)},
                        {"M1Sdmax", v.M1Sdmax}, {"M1Sdmin", v.M1Sdmin}, {"M2Sdmax", v.M2Sdmax},
                        {"M2Sdmin", double(v.M2Sdmin)}, {"NRd1", double(v.NRd1)}, {"NRd2", v.NRd2},
                        {"NksRd1", v.NksRd1}, {"NksRd2", v.NksRd2}, {"NkpRd1", v.NkpRd1}, {"NkpRd2", v.NkpRd2},
                        {"Ms1Rd", v.Ms1Rd}, {"Ms2Rd", v.Ms2Rd}, {"Mst1Rd", v.Mst1Rd}, {"Mst2Rd", v.Mst2Rd},
                        {"Mp1Rd", v.Mp1Rd}, {"Mp2Rd", v.Mp2Rd}, {"u", double(v.u)}, {"SigyRd1", v.SigyRd1},
                        {"SigyRd2", v.SigyRd2}, {"TauRdy", v.TauRdy}, {"TauRd", v.TauRd}})
        // clang-format on
        f.Add(std::string("Values.") + n, x);

    // The usage-factor chart: the scanned z* range of a continuous
    // stiffener with z* optimised.
    if (gate.Input.SnipedStiffener == 0 && gate.Input.OptimiseZStar == 1 && !gate.CapacityStatus.NotEvaluated()) {
        const int first = std::max(-int(gate.Section.zhi), UsageFactorCurves::kLow);
        const double last = std::min(gate.Section.zlo - 1, double(UsageFactorCurves::kHigh));
        for (int i = first; i <= last; ++i) {
            const std::size_t k = UsageFactorCurves::Slot(i);
            const std::string at = "[" + std::to_string(i) + "]";
            f.Add("Curves.UF1s" + at, s.Curves.UF1sCurve[k]);
            f.Add("Curves.UF1p" + at, s.Curves.UF1pCurve[k]);
            f.Add("Curves.UF2s" + at, s.Curves.UF2sCurve[k]);
            f.Add("Curves.UF2p" + at, s.Curves.UF2pCurve[k]);
        }
        f.Add("Curves.InteractionUFAtZ", s.Curves.InteractionUFAtZ);
    }

    // The full-flange section of the stiffness check, for that check only.
    if (gate.Input.SnipedStiffener == 1 && gate.Input.StiffnessControl == 1) {
        f.Add("Stiffness.zp", s.Stiffness.zp);
        f.Add("Stiffness.Ie", s.Stiffness.Ie);
        f.Add("Stiffness.IsR", s.Stiffness.IsR);
    }

    return f;
}

using Driver = void (*)(StiffenerState&);

void Window(StiffenerState& s) {
    common::SilentNotifier quiet;
    Recalculate(s, quiet);
}
void Batch(StiffenerState& s) { RunBatchCheckChain(s); }
void WindowAndCurves(StiffenerState& s) {
    Window(s);
    const CurveBounds small{40, 80};
    ComputeStiffenerCapacityCurve(s, small);
    ComputePlateCapacityCurve(s, small);
}

// Runs `pairs` pairs through `run`; every pair's B after A must leave what
// B leaves fresh.
void ExpectHistoryFree(unsigned seed, int pairs, Driver run, bool withCurves) {
    auto maker = std::make_shared<CaseMaker>(seed);
    fieldsnapshot::PairRun<StiffenerState, StiffenerInput> r;
    r.make = [maker] { return maker->Case(); };
    r.enter = Enter;
    r.run = run;
    r.snapshot = [withCurves](const StiffenerState& s, const StiffenerState& gate) {
        return Snapshot(s, gate, withCurves);
    };
    r.describe = Describe;
    fieldsnapshot::ExpectPairsHistoryFree(fixture::StartedState(), pairs, r);
}

// A case that cannot be evaluated takes nothing from the case before it.
TEST(CaseIndependenceTest, FailedCaseShowsNothingOfTheCaseBefore) {
    const StiffenerState started = fixture::StartedState();
    StiffenerInput good = started.Input;
    // psd s l / 2 = 0.2 * 650 * 3000 / 2 = 195 kN against about 300 kN of
    // the default L's web: Vsd/Vrd above 0.5 enables the shear box; with a
    // pressure a plate capacity curve can be drawn.
    good.psd = 0.2;
    StiffenerInput refused = good;
    refused.LRow = 3;  // outside the fixture's L table
    StiffenerInput noRoot = good;
    noRoot.SigyA = -250;  // Eq 7.16 has no real root for these plate fields
    noRoot.SigyC = -250;

    StiffenerState s = started;
    Enter(s, good);
    Window(s);
    ASSERT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
    ASSERT_TRUE(s.Hints.ShearBoxEnabled);
    // The recommended length of this case by hand: l (1 - 0.5 |psd / pf|),
    // not below l / 2; the box shows it.
    const double lkRec = std::max(1500.0, 3000 * (1 - 0.5 * std::fabs(0.2 / double(s.Values.pf))));
    EXPECT_NEAR(double(s.Input.lkc), lkRec, 0.01);

    // Eq 7.16 without a root: no capacity, no recommended length (0, as in a
    // fresh window), and no shear box from the case before.
    Enter(s, noRoot);
    Window(s);
    ASSERT_TRUE(s.CapacityStatus.NotEvaluated());
    EXPECT_EQ(double(s.Input.lkc), 0.0) << "the recommended length of the case before stayed in the box";

    // A refused profile: no shear ratio, so the box is disabled, and no plate
    // capacity curve drawn on the plate fields of the case before.
    Enter(s, good);
    Window(s);
    Enter(s, refused);
    Window(s);
    ASSERT_NE(s.Status.Reason().find("the stiffener profile could not"), std::string::npos) << s.Status.Reason();
    EXPECT_FALSE(s.Hints.ShearBoxEnabled);
    ComputePlateCapacityCurve(s, CurveBounds{40, 80});
    EXPECT_FALSE(s.Capacity.Plate.Computed);
    EXPECT_EQ(s.Capacity.Plate.Message,
              "The plate capacity curve needs the plate check of the case, which could not be evaluated.");
}

// A built-up L of 50 mm plates with no web (H = tf) is refused; its yield
// strength is that of 50 mm of NV-36, 345 MPa (band 40 to 63 mm), after any
// stiffener and in a fresh state alike, not the 355 MPa of the 12 mm
// flange of the rolled L checked before it.
TEST(CaseIndependenceTest, RefusedBuiltUpStiffenerHasTheYieldOfItsOwnThickness) {
    const StiffenerState started = fixture::StartedState();
    StiffenerInput refused = started.Input;
    refused.ProfileType = kBuiltUpL;
    refused.StiffenerGrade = 2;
    refused.BuiltUpL = {50, 90, 50, 50, 0};
    for (const bool afterRolledL : {true, false}) {
        StiffenerState s = started;
        if (afterRolledL) {
            Window(s);
            ASSERT_EQ(s.Input.fys, 355.0f);
        }
        Enter(s, refused);
        Window(s);
        ASSERT_NE(s.Status.Reason().find("the stiffener profile could not"), std::string::npos) << s.Status.Reason();
        EXPECT_EQ(s.Input.fys, 345.0f) << (afterRolledL ? "after the rolled L" : "fresh");
    }
}

TEST(CaseIndependenceTest, WindowRunDependsOnlyOnTheCase) { ExpectHistoryFree(20261212, 800, Window, false); }

TEST(CaseIndependenceTest, BatchChainDependsOnlyOnTheCase) { ExpectHistoryFree(7, 800, Batch, false); }

TEST(CaseIndependenceTest, CapacityCurvesDependOnlyOnTheCase) { ExpectHistoryFree(99, 120, WindowAndCurves, true); }

}  // namespace
}  // namespace kolbars
