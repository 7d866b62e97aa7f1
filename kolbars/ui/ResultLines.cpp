/*
 * Builds the stiffener check's result list as plain lines, one builder for each view. Every
 * builder only reads the finished check held in StiffenerState and never changes it.
 * ResultsForView picks the builder from Input.ResultView. Each builder appends headings and rows
 * to a ResultListing through the common Add helpers in a fixed order, and the buckling builders
 * also record the z* box and chart button states through ZControls. The combined view lists only
 * the governing row of each group, chosen by usage factor, and a row that could not be evaluated
 * governs. The separator is only handed on to the summary and flange texts.
 */
#include "kolbars/ui/ResultLines.h"

#include "common/core/NumberFormat.h"
#include "kolbars/report/ResultData.h"

namespace kolbars {

namespace {

using common::AddHeading;
using common::AddPlain;
using common::AddRow;
using common::AddRowIfShown;

// Any nonzero SnipedStiffener counts as sniped here, while ZBoxesOf and StiffnessGroup test for
// exactly 1.
bool Sniped(const StiffenerState& st) { return st.Input.SnipedStiffener != 0; }
// A SafetyFormat of 0 selects the C101 heading in ModulusHeading; every other value selects C201.
bool Lrfd(const StiffenerState& st) { return st.Input.SafetyFormat == 0; }

// A sniped stiffener has no support point, so its legend names the field point only.
std::string Legend(const StiffenerState& st) {
    return Sniped(st) ? " (2 = field; s = stiffener, p = plate)"
                      : " (1 = Support, 2 = field; s = stiffener, p = plate)";
}

// Only the buckling builders call this, so bucklingPart is true exactly when a buckling part was
// listed. The box and chart states are copied from ZBoxesOf, so the list and the window cannot
// disagree.
void ZControls(ResultListing& out, const StiffenerState& st) {
    out.bucklingPart = true;
    const ZBoxes z = ZBoxesOf(st);
    out.zBoxEnabled = z.enabled;
    out.zBoxTicked = z.ticked;
    out.chartEnabled = z.chart;
}

// A hidden shear row adds nothing. With ConsiderShear nonzero, the web reduction note follows the
// row after five spaces.
void ShearLine(ResultListing& out, const StiffenerState& st) {
    const common::ResultRow& shear = st.Results.ShearRow;
    if (!shear.Shown()) return;
    if (st.Input.ConsiderShear != 0) AddRow(out.lines, shear, "     " + st.Results.WebReductionNote);
    else AddRow(out.lines, shear);
}

// Applies only when SnipedStiffener and StiffnessControl are both exactly 1. The heading names the
// transverse web stiffener when WebStiffenerTransverse is 1 and the longitudinal one otherwise.
void StiffnessGroup(ResultListing& out, const StiffenerState& st) {
    if (st.Input.SnipedStiffener != 1 || st.Input.StiffnessControl != 1) return;
    AddHeading(out.lines, std::string("STIFFENER STIFFNESS:") + (st.Input.WebStiffenerTransverse == 1
                                                                     ? " (Transverse web stiffener) "
                                                                     : " (Longitudinal web stiffener) "));
    AddRowIfShown(out.lines, st.Results.StiffnessRow);
}

// A nonzero lateral pressure psd adds the lateral check to the heading, because LateralPressureRow
// then belongs to the same group.
std::string PlateYieldHeading(const StiffenerState& st) {
    return double(st.Input.psd) != 0 ? "PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:"
                                     : "PLATE YIELD CHECK (Points A-D):";
}

// The heading is written only together with a shown row, so no empty group appears.
void ThicknessGroup(ResultListing& out, const StiffenerState& st) {
    if (!st.Results.ThicknessRow.Shown()) return;
    AddHeading(out.lines, ThicknessHeading(st));
    AddRow(out.lines, st.Results.ThicknessRow);
}

std::string YieldLegend(const StiffenerState& st) {
    return Sniped(st) ? " (check at point 2, plate(p) and stiffener(s)). "
                      : " (check at points 1-3, plate(p) and stiffener(s)). ";
}

std::string ModulusHeading(const StiffenerState& st) {
    return Lrfd(st) ? "STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):"
                    : "STIFFENER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, B 400):";
}

// A row the check wrote although it could not evaluate it: it reads "n/a"
// and its usage factor holds the "not computed" marker.
bool NotEvaluated(double uf, const common::ResultRow& row) { return row.Shown() && uf == common::kNotComputed; }

// The governing one of two rows: the first when its usage factor is
// strictly greater, else the second. A row that could not be evaluated
// governs its group, since the group's verdict is then unknown.
const common::ResultRow& Governing(double ufA, const common::ResultRow& a, double ufB, const common::ResultRow& b) {
    if (NotEvaluated(ufB, b)) return b;
    if (NotEvaluated(ufA, a)) return a;
    return ufA > ufB ? a : b;
}

}  // namespace

// The box is enabled only when SnipedStiffener is not 1, and the chart only when the box is also
// ticked. Example: SnipedStiffener 1 and OptimiseZStar 1 give {false, true, false}: the box is
// greyed but ticked, and the chart is disabled.
ZBoxes ZBoxesOf(const StiffenerState& st) {
    const bool continuous = st.Input.SnipedStiffener != 1;
    const bool optimised = st.Input.OptimiseZStar == 1;
    return {continuous, optimised, continuous && optimised};
}

// Lists every shown interaction row in the order 1s, 1p, 2s, 2p, without picking one. The
// deformation group needs both IncludeDeformation 1 and a nonzero psd.
ResultListing BucklingResults(const StiffenerState& st, char sep) {
    ResultListing out;
    const ResultRows& r = st.Results;
    if (r.PlateBucklingRow1.Shown() || r.PlateBucklingRow2.Shown()) {
        AddHeading(out.lines, "PLATE BUCKLING CHECK (DNV-RP-C201):");
        AddRowIfShown(out.lines, r.PlateBucklingRow1);
        AddRowIfShown(out.lines, r.PlateBucklingRow2);
    }
    AddHeading(out.lines, "STIFFENER BUCKLING CHECK (DNV-RP-C201):" + Legend(st));
    ZControls(out, st);
    AddPlain(out.lines, BucklingSummaryLine(st, sep).text);
    AddRowIfShown(out.lines, r.InteractionRowUF1s);
    AddRowIfShown(out.lines, r.InteractionRowUF1p);
    AddRowIfShown(out.lines, r.InteractionRowUF2s);
    AddRowIfShown(out.lines, r.InteractionRowUF2p);
    ShearLine(out, st);
    if (st.Input.IncludeDeformation == 1 && double(st.Input.psd) != 0) {
        AddHeading(out.lines, std::string("STIFFENER DEFORMATION CHECK:") + kDeformationBasis);
        AddRowIfShown(out.lines, r.DeformationRow);
    }
    StiffnessGroup(out, st);
    return out;
}

// Both stiffener yield rows use AddRow, so they are listed whether or not Shown holds. The section
// modulus group appears only when psd is nonzero.
ResultListing YieldResults(const StiffenerState& st, char sep) {
    ResultListing out;
    const ResultRows& r = st.Results;
    AddHeading(out.lines, PlateYieldHeading(st));
    AddRowIfShown(out.lines, r.PlateYieldRow);
    AddRowIfShown(out.lines, r.LateralPressureRow);
    ThicknessGroup(out, st);
    AddHeading(out.lines, "STIFFENER YIELD CHECK:" + YieldLegend(st) + " Plate flange " + PlateFlangeText(st, sep));
    AddRow(out.lines, r.StiffenerYieldRowP);
    AddRow(out.lines, r.StiffenerYieldRowS);
    if (double(st.Input.psd) != 0) {
        AddHeading(out.lines, ModulusHeading(st));
        AddPlain(out.lines, std::string(Sniped(st) ? " (check at point 2, plate(p) and stiffener(s)) "
                                                   : " (check at points 1-3, plate(p) and stiffener(s)) ") +
                                ModulusFlangeText(st, sep));
        AddRowIfShown(out.lines, r.SectionModulusRowP);
        AddRowIfShown(out.lines, r.SectionModulusRowS);
    }
    return out;
}

ResultListing BucklingYieldResults(const StiffenerState& st, char sep) {
    ResultListing out;
    const ResultRows& r = st.Results;
    const UsageFactors& uf = st.UFs;
    if (r.PlateBucklingRow1.Shown() || r.PlateBucklingRow2.Shown()) {
        AddHeading(out.lines, "PLATE BUCKLING CHECK (DNV-RP-C201): ");
        // Row 1 is listed when its usage factor is strictly larger, or when s1 equals s2 whatever
        // the factors are. Example: UFp1 0.6, UFp2 0.6 and s1 different from s2 list row 2.
        const bool first = uf.UFp1 > uf.UFp2 || double(st.Input.s1) == double(st.Input.s2);
        // The not-evaluated tests run before the comparison and row 1 is tested first, so an
        // unevaluated row 1 wins even over an unevaluated row 2.
        if (NotEvaluated(uf.UFp1, r.PlateBucklingRow1)) AddRow(out.lines, r.PlateBucklingRow1);
        else if (NotEvaluated(uf.UFp2, r.PlateBucklingRow2)) AddRow(out.lines, r.PlateBucklingRow2);
        else AddRow(out.lines, first ? r.PlateBucklingRow1 : r.PlateBucklingRow2);
    }
    ZControls(out, st);
    AddHeading(out.lines, "STIFFENER BUCKLING CHECK (DNV-RP-C201): " + Legend(st));
    // The governing interaction equation: the one strictly above the other
    // three. A shared largest value lists the first of the tied rows, so
    // that the governing usage factor is never left out, and an equation
    // that could not be evaluated governs. Only rows the check wrote take
    // part: the support rows of a sniped stiffener hold the same "not
    // computed" marker as a failed equation.
    const double ufs[4] = {uf.UF1s, uf.UF1p, uf.UF2s, uf.UF2p};
    const common::ResultRow* rows[4] = {&r.InteractionRowUF1s, &r.InteractionRowUF1p, &r.InteractionRowUF2s,
                                        &r.InteractionRowUF2p};
    int pick = -1;
    // Trace: shown factors {0.8, 0.9, 0.9, 0.5} pick index 1, because 0.9 is not strictly above
    // 0.9. If index 2 were not evaluated, the loop would stop there with pick 2.
    for (int i = 0; i < 4; ++i) {
        if (!rows[i]->Shown()) continue;
        if (NotEvaluated(ufs[i], *rows[i])) {
            pick = i;
            break;
        }
        if (pick < 0 || ufs[i] > ufs[pick]) pick = i;
    }
    // pick stays -1 only when none of the four rows is shown; then no interaction row is listed.
    if (pick >= 0) AddRow(out.lines, *rows[pick]);
    ShearLine(out, st);
    AddHeading(out.lines, PlateYieldHeading(st));
    AddRowIfShown(out.lines, Governing(uf.UFpyield, r.PlateYieldRow, uf.UFplat, r.LateralPressureRow));
    ThicknessGroup(out, st);
    AddHeading(out.lines, "STIFFENER YIELD CHECK:" + YieldLegend(st) + "Plate flange " + PlateFlangeText(st, sep));
    AddRow(out.lines, Governing(uf.UFyp, r.StiffenerYieldRowP, uf.UFys, r.StiffenerYieldRowS));
    if (double(st.Input.psd) != 0) {
        AddHeading(out.lines, ModulusHeading(st) + (Sniped(st) ? " (check at point 2, plate(p) and stiffener(s))"
                                                               : " (check at points 1-3, plate(p) and stiffener(s))"));
        AddPlain(out.lines, ModulusFlangeText(st, sep));
        AddRowIfShown(out.lines, Governing(uf.UFzp, r.SectionModulusRowP, uf.UFzs, r.SectionModulusRowS));
    }
    StiffnessGroup(out, st);
    return out;
}

// Any value other than kBucklingView or kYieldView falls to the combined view.
ResultListing ResultsForView(const StiffenerState& st, char sep) {
    switch (st.Input.ResultView) {
    case kBucklingView: return BucklingResults(st, sep);
    case kYieldView: return YieldResults(st, sep);
    default: return BucklingYieldResults(st, sep);
    }
}

}  // namespace kolbars
