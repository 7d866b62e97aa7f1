#include "kolbarg/ui/ResultLines.h"

#include "common/core/NumberFormat.h"
#include "kolbarg/report/ResultData.h"

namespace kolbarg {

namespace {

using Kind = ResultLine::Kind;

std::string F(const GirderState& st, double x, const char* pattern) {
    return common::FormatNumber(x, pattern, st.DecimalSeparator);
}

void Heading(ResultListing& out, std::string text) {
    out.lines.push_back({Kind::Heading, std::move(text), {}, {}, 0});
}

void Plain(ResultListing& out, std::string text) {
    out.lines.push_back({Kind::Plain, std::move(text), {}, {}, 0});
}

void Row(ResultListing& out, const common::ResultRow& r, const std::string& suffix = {}) {
    out.lines.push_back({Kind::Row, r.Label + r.Values + suffix, r.Ratio, r.Reference, r.Colour});
}

void RowIfShown(ResultListing& out, const common::ResultRow& r) {
    if (r.Shown()) Row(out, r);
}

bool Sniped(const GirderState& st) { return st.Input.SnipedGirder != 0; }
bool Lrfd(const GirderState& st) { return st.Input.SafetyFormat == 0; }

std::string BucklingHeading(const GirderState& st) {
    return std::string("GIRDER BUCKLING CONTROL: ") +
           (Sniped(st) ? " (2 = field  g = girder, p = plate)"
                       : " (1 = Support, 2 = field  g = girder, p = plate)");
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
    return Lrfd(st) ? "GIRDER WEB AREA: (DNV-OS-C101, sec 5, G 603):"
                    : "GIRDER WEB AREA: (DNV-OS-C201, sec 6, C 603):";
}

void ShearLine(ResultListing& out, const GirderState& st) {
    const ShearResultRow& shear = st.Results.ShearRow;
    if (!shear.Shown()) return;
    if (st.Input.ConsiderShear != 0) Row(out, shear, "     " + shear.Extra);
    else Row(out, shear);
}

void WebArea(ResultListing& out, const GirderState& st) {
    if (!st.Results.WebAreaRow.Shown()) return;
    Heading(out, WebAreaHeading(st));
    Row(out, st.Results.WebAreaRow);
}

// A check that stopped part-way may leave values of an earlier case behind:
// none of them is shown as if it belonged to this one.
using common::kNotEvaluated;

std::string YieldWidthText(const GirderState& st) {
    return "Effective width Le = " +
           (st.Status.NotEvaluated() ? std::string(kNotEvaluated) : F(st, st.Section.le_yield, "#0.0"));
}

}  // namespace

ResultListing BucklingResults(const GirderState& st) {
    ResultListing out;
    out.ratioWidth = 0.10;
    out.bucklingPart = true;
    Heading(out, BucklingHeading(st));
    if (st.Status.NotEvaluated()) {
        Plain(out, std::string("Le, Sigxsd, p0, z*: ") + kNotEvaluated + " (" + st.Status.Reason() + ")");
    } else {
        Plain(out, BucklingSummaryText(st));
    }
    const GirderResults& r = st.Results;
    RowIfShown(out, r.BucklingRow1);
    RowIfShown(out, r.BucklingRow3);
    RowIfShown(out, r.BucklingRow2);
    RowIfShown(out, r.BucklingRow4);
    ShearLine(out, st);
    const TextLine& trip = r.TrippingLine;
    if (!(st.Status.NotEvaluated() && trip.Label.empty())) {
        Plain(out, trip.Label + " =  " + trip.Values + "  " + trip.Reference);
    }
    if (!r.ScanNote.empty()) Plain(out, r.ScanNote);
    return out;
}

ResultListing YieldResults(const GirderState& st) {
    ResultListing out;
    out.ratioWidth = 0.08;
    const GirderResults& r = st.Results;
    Heading(out, "GIRDER YIELD CHECK:");
    Plain(out, CheckPointText(st) + YieldWidthText(st) + YieldReference(st));
    Row(out, r.YieldRow2);
    Row(out, r.YieldRow1);
    if (st.Input.psd != 0) {
        Heading(out, ModulusHeading(st));
        Plain(out, std::string(Sniped(st) ? " (check at point 2, plate(p) and girder(g)) "
                                          : " (check at points 1-3, plate(p) and girder(g)) ") +
                       YieldWidthText(st) + " mm calculated according to " +
                       (Lrfd(st) ? "DNV OS C101, sec 5, G400, Np>5" : "DNV OS C201, sec 6, C400, Np>5"));
        RowIfShown(out, r.ModulusRow1);
        RowIfShown(out, r.ModulusRow2);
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
    Heading(out, BucklingHeading(st));

    const common::ResultRow* governing = nullptr;
    if (st.Input.OnlyPoint2 == 1) {
        governing = uf.UF2g > uf.UF2p ? &r.BucklingRow2 : &r.BucklingRow4;
    } else {
        // The greatest usage factor governs. A tie for the greatest lists the
        // first of the tied rows: leaving them all out would hide a failing
        // check (NSd >= Ne marks all four as exceeded). Nothing computed
        // (all at the -2 marker) lists none.
        const double candidates[4] = {uf.UF1g, uf.UF1p, uf.UF2g, uf.UF2p};
        const common::ResultRow* rows[4] = {&r.BucklingRow1, &r.BucklingRow3, &r.BucklingRow2,
                                            &r.BucklingRow4};
        int best = -1;
        for (int i = 0; i < 4; ++i) {
            if (candidates[i] == common::kNotComputed) continue;
            if (best < 0 || candidates[i] > candidates[best]) best = i;
        }
        if (best >= 0) governing = rows[best];
    }
    if (governing) RowIfShown(out, *governing);
    ShearLine(out, st);
    if (!r.ScanNote.empty()) Plain(out, r.ScanNote);

    Heading(out, "GIRDER YIELD CHECK:" + CheckPointText(st) + YieldWidthText(st) + YieldReference(st));
    Row(out, uf.UFyp > uf.UFyg ? r.YieldRow2 : r.YieldRow1);
    if (st.Input.psd != 0) {
        Heading(out, ModulusHeading(st) + (Sniped(st) ? " (check at point 2, plate(p) and girder(g))"
                                                      : " (check at points 1-3, plate(p) and girder(g))"));
        if (uf.UFzp > uf.UFzg) RowIfShown(out, r.ModulusRow1);
        else RowIfShown(out, r.ModulusRow2);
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
