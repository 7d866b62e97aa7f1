#include "kolbarg/ui/ResultLines.h"

#include "common/core/NumberFormat.h"
#include "kolbarg/report/Drawings.h"
#include "kolbarg/report/ResultData.h"

namespace kolbarg {

namespace {

std::string F(const GirderState& st, double x, const char* pattern) {
    return common::FormatNumber(x, pattern, st.DecimalSeparator);
}

using common::AddHeading;
using common::AddPlain;
using common::AddRow;
using common::AddRowIfShown;

bool Sniped(const GirderState& st) { return st.Input.SnipedGirder != 0; }
bool Lrfd(const GirderState& st) { return st.Input.SafetyFormat == 0; }

std::string BucklingHeading(const GirderState& st) {
    return std::string("GIRDER BUCKLING CONTROL: ") +
           (Sniped(st) ? " (2 = field  g = girder, p = plate)" : " (1 = Support, 2 = field  g = girder, p = plate)");
}

std::string CheckPointText(const GirderState& st) {
    return Sniped(st) ? "(check at point 2, plate(p) and girder(g)). "
                      : "(check at points 1-2, plate(p) and girder(g)). ";
}

std::string YieldReference(const GirderState& st) {
    return Lrfd(st) ? " , ref DNV OS C101, sec 5, G400" : " , ref DNV OS C201, sec 6, C400";
}

std::string ModulusHeading(const GirderState& st) {
    return Lrfd(st) ? "GIRDER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, G 600):"
                    : "GIRDER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, C 600):";
}

std::string WebAreaHeading(const GirderState& st) {
    return Lrfd(st) ? "GIRDER WEB AREA: (DNV-OS-C101, sec 5, G 603):" : "GIRDER WEB AREA: (DNV-OS-C201, sec 6, C 603):";
}

void ShearLine(ResultListing& out, const GirderState& st) {
    const ShearResultRow& shear = st.Results.ShearRow;
    if (!shear.Shown()) return;
    if (st.Input.ConsiderShear != 0) AddRow(out.lines, shear, "     " + shear.Extra);
    else AddRow(out.lines, shear);
}

void WebArea(ResultListing& out, const GirderState& st) {
    if (!st.Results.WebAreaRow.Shown()) return;
    AddHeading(out.lines, WebAreaHeading(st));
    AddRow(out.lines, st.Results.WebAreaRow);
}

// A check that stopped part-way may leave values of an earlier case behind:
// none of them is shown as if it belonged to this one.
using common::kNotEvaluated;

std::string YieldWidth(const GirderState& st) {
    // The shear-lag width of the yield check stands once its section step ran.
    return SectionIsCurrent(st) ? F(st, st.Section.le_yield, "#0.0") : std::string(kNotEvaluated);
}

std::string YieldWidthText(const GirderState& st) { return "Effective width Le = " + YieldWidth(st); }

}  // namespace

ResultListing BucklingResults(const GirderState& st) {
    ResultListing out;
    out.ratioWidth = 0.10;
    out.bucklingPart = true;
    AddHeading(out.lines, BucklingHeading(st));
    if (!SectionIsCurrent(st)) {
        AddPlain(out.lines, std::string("Le, Sigxsd, p0, z*: ") + kNotEvaluated + " (" + st.Status.Reason() + ")");
    } else {
        AddPlain(out.lines, BucklingSummaryText(st));
    }
    const GirderResults& r = st.Results;
    AddRowIfShown(out.lines, r.BucklingRow1);
    AddRowIfShown(out.lines, r.BucklingRow3);
    AddRowIfShown(out.lines, r.BucklingRow2);
    AddRowIfShown(out.lines, r.BucklingRow4);
    ShearLine(out, st);
    const TextLine& trip = r.TrippingLine;
    if (!(st.Status.NotEvaluated() && trip.Label.empty())) {
        AddPlain(out.lines, trip.Label + " =  " + trip.Values + "  " + trip.Reference);
    }
    if (!r.ScanNote.empty()) AddPlain(out.lines, r.ScanNote);
    return out;
}

ResultListing YieldResults(const GirderState& st) {
    ResultListing out;
    out.ratioWidth = 0.08;
    const GirderResults& r = st.Results;
    AddHeading(out.lines, "GIRDER YIELD CHECK:");
    AddPlain(out.lines, CheckPointText(st) + YieldWidthText(st) + YieldReference(st));
    AddRow(out.lines, r.YieldRow2);
    AddRow(out.lines, r.YieldRow1);
    if (st.Input.psd != 0) {
        AddHeading(out.lines, ModulusHeading(st));
        AddPlain(out.lines, std::string(Sniped(st) ? " (check at point 2, plate(p) and girder(g)) "
                                                   : " (check at points 1-3, plate(p) and girder(g)) ") +
                                "Effective width Le = " + common::WithUnit(YieldWidth(st), "mm") +
                                " calculated according to " +
                                (Lrfd(st) ? "DNV OS C101, sec 5, G400, Np>5" : "DNV OS C201, sec 6, C400, Np>5"));
        AddRowIfShown(out.lines, r.ModulusRow1);
        AddRowIfShown(out.lines, r.ModulusRow2);
    }
    WebArea(out, st);
    return out;
}

ResultListing BucklingYieldResults(const GirderState& st) {
    ResultListing out;
    out.ratioWidth = 0.08;
    out.bucklingPart = true;
    const GirderResults& r = st.Results;
    const UsageFactors& uf = st.UFs;
    AddHeading(out.lines, BucklingHeading(st));

    const common::ResultRow* governing = nullptr;
    if (st.Input.OnlyPoint2 == 1) {
        governing = uf.UF2g > uf.UF2p ? &r.BucklingRow2 : &r.BucklingRow4;
    } else {
        // The greatest usage factor governs. A tie for the greatest lists the
        // first of the tied rows: leaving them all out would hide a failing
        // check (NSd >= Ne marks all four as exceeded). Nothing computed
        // (all at the -2 marker) lists none.
        const double candidates[4] = {uf.UF1g, uf.UF1p, uf.UF2g, uf.UF2p};
        const common::ResultRow* rows[4] = {&r.BucklingRow1, &r.BucklingRow3, &r.BucklingRow2, &r.BucklingRow4};
        int best = -1;
        for (int i = 0; i < 4; ++i) {
            if (candidates[i] == common::kNotComputed) continue;
            if (best < 0 || candidates[i] > candidates[best]) best = i;
        }
        if (best >= 0) governing = rows[best];
    }
    if (governing) AddRowIfShown(out.lines, *governing);
    ShearLine(out, st);
    if (!r.ScanNote.empty()) AddPlain(out.lines, r.ScanNote);

    AddHeading(out.lines, "GIRDER YIELD CHECK:" + CheckPointText(st) + YieldWidthText(st) + YieldReference(st));
    AddRow(out.lines, uf.UFyp > uf.UFyg ? r.YieldRow2 : r.YieldRow1);
    if (st.Input.psd != 0) {
        AddHeading(out.lines, ModulusHeading(st) + (Sniped(st) ? " (check at point 2, plate(p) and girder(g))"
                                                               : " (check at points 1-3, plate(p) and girder(g))"));
        if (uf.UFzp > uf.UFzg) AddRowIfShown(out.lines, r.ModulusRow1);
        else AddRowIfShown(out.lines, r.ModulusRow2);
    }
    WebArea(out, st);
    return out;
}

ResultListing ResultsForView(const GirderState& st) {
    switch (st.Input.ResultView) {
    case kBucklingView: return BucklingResults(st);
    case kYieldView: return YieldResults(st);
    default: return BucklingYieldResults(st);
    }
}

}  // namespace kolbarg
