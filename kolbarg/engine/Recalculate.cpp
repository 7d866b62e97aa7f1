// The recalculation driver: the whole girder check in its fixed order.
#include <cmath>
#include <string>
#include <utility>

#include "common/core/CheckedMath.h"
#include "kolbarg/engine/EngineText.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/engine/NumberBoxes.h"

namespace kolbarg {

namespace {

enum Stage { kStart, kYieldDone, kCapacityDone };

// Empties the usage-factor curves (only the last scan's range can hold values).
void ClearCurves(UsageFactorCurves& c) {
    for (int i = c.ScanFirst; i <= c.ScanLast; ++i) {
        const auto k = static_cast<std::size_t>(i + UsageFactorCurves::kOffset);
        c.CurveUF1g[k] = c.CurveUF1p[k] = c.CurveUF2g[k] = c.CurveUF2p[k] = 0;
    }
    c.ScanFirst = 0;
    c.ScanLast = -1;
}

// Empties a text line and keeps its strings' storage.
void ClearLine(TextLine& line) {
    line.Label.clear();
    line.Values.clear();
    line.Reference.clear();
}

void Mark(common::ResultRow& row, const char* what, const std::string& why) {
    ClearTexts(row);
    common::AppendText(row.Label, '.', what, " not evaluated: ");
    row.Values = why;
    row.Ratio = "N/A";
    common::SetNotEvaluated(row);
}

// A run that stopped (`Status` says why): the rows of the checks that did
// not finish say so, in red, and carry no numbers of an earlier or partial run.
void MarkNotEvaluated(GirderState& st, Stage reached, const std::string& why) {
    GirderResults& r = st.Results;
    if (reached < kYieldDone) {
        Mark(r.YieldRow2, "Yield, plate side,", why);
        Mark(r.YieldRow1, "Yield, girder side,", why);
        Mark(r.ModulusRow1, "Section modulus, plate side,", why);
        Mark(r.ModulusRow2, "Section modulus, girder side,", why);
        Mark(r.WebAreaRow, "Web area at support", why);
        st.UFs.UFyp = st.UFs.UFyg = st.UFs.UFzp = st.UFs.UFzg = common::kNotComputed;
        st.UFs.UFaw = static_cast<float>(common::kNotComputed);
        r.ZsMax = 0;
    }
    if (reached < kCapacityDone) {
        if (st.Input.SnipedGirder == 0) {
            Mark(r.BucklingRow1, "UF1g", why);
            Mark(r.BucklingRow3, "UF1p", why);
        } else {
            ClearTexts(r.BucklingRow1);
            ClearTexts(r.BucklingRow3);
        }
        Mark(r.BucklingRow2, "UF2g", why);
        Mark(r.BucklingRow4, "UF2p", why);
        Mark(r.ShearRow, "Shear control", why);
        r.ShearRow.Extra.clear();
        ClearLine(r.TrippingLine);
        st.UFs.UF1g = st.UFs.UF1p = st.UFs.UF2p = common::kNotComputed;
        st.UFs.UF2g = static_cast<float>(common::kNotComputed);
        st.Hints.ShearCheckEnabled = false;
        ClearCurves(st.Curves);
    }
}

// Starts a run with nothing of the last one on show.
void ClearResults(GirderState& st) {
    GirderResults& r = st.Results;
    for (common::ResultRow* row : {&r.BucklingRow1, &r.BucklingRow2, &r.BucklingRow3, &r.BucklingRow4,
                                   static_cast<common::ResultRow*>(&r.ShearRow), &r.YieldRow1, &r.YieldRow2,
                                   &r.ModulusRow1, &r.ModulusRow2, &r.WebAreaRow}) {
        ClearTexts(*row);
    }
    r.ShearRow.Extra.clear();
    ClearLine(r.TrippingLine);
    st.Status.Clear();
    st.EffectivePlateStatus.Clear();
    r.ProfilesBuilt = false;
    r.ScanNote.clear();
    r.ZsMax = 0;
    UsageFactors& u = st.UFs;
    u.UF1g = u.UF1p = u.UF2p = u.UFyg = u.UFyp = u.UFzg = u.UFzp = common::kNotComputed;
    u.UF2g = u.UFaw = static_cast<float>(common::kNotComputed);
    u.UFlv = 0;
    ClearCurves(st.Curves);
    st.Hints.Focus = FocusRequest::None;
    st.Hints.Corrected = {};
    st.Hints.ContinuousWritten = st.Hints.SnipedWritten = false;
}

// A quotient of load over resistance (shear, yield, section modulus, web
// area) below 0 or not finite has a resistance or a length that came out
// negative: it is no result, so the row is red and says why, whatever the
// limit. (The interaction sums have terms of either sign; their resistances
// are checked where they are built.)
void RefuseNegativeRatios(GirderState& st) {
    GirderResults& r = st.Results;
    UsageFactors& u = st.UFs;
    // Without row texts, the rows that would be hidden or empty are known
    // from the input: every row is written but the shear row without a
    // shear usage factor and the rows of point 1, which only show point 2.
    const bool texts = st.WriteRowTexts;
    const bool only2 = st.Input.OnlyPoint2 == 1;
    auto refuse = [&](common::ResultRow& row, auto& uf, bool shown) {
        if (row.Ratio == "N/A") return;                                       // refused
        if (texts ? row.Label.empty() || row.Ratio.empty() : !shown) return;  // hidden
        if (std::isfinite(static_cast<double>(uf)) && uf >= 0) return;
        MarkExceeded(row, uf, kNegativeRatio);
    };
    refuse(r.ShearRow, u.UFlv, u.UFlv != 0 && !only2);
    refuse(r.YieldRow2, u.UFyp, true);
    refuse(r.YieldRow1, u.UFyg, true);
    refuse(r.ModulusRow1, u.UFzp, true);
    refuse(r.ModulusRow2, u.UFzg, true);
    refuse(r.WebAreaRow, u.UFaw, !only2);
}

// The whole check; `refusal` (the window's own, typed) or the case's own
// refusal of a value its box would refuse (BoxRefusals) stops it once the
// profiles and yield stresses are this case's, before any check.
void RunCheck(GirderState& st, common::Notifier& notifier, const std::string* refusal) {
    GirderInput& in = st.Input;
    const std::string refused = refusal ? *refusal : BoxRefusals(st);
    ClearResults(st);
    // A refused case is left as it stands: no length of it is corrected, and
    // no buckling length is in use until its recommended values are worked out.
    if (refused.empty()) CorrectGeometry(st, notifier);
    else st.Values.LkInUse = 0;
    Stage reached = kStart;
    const char* step = "input";
    try {
        // The recommended values of this run are in place before any check
        // reads them (the yield check reads the moment factors first).
        SetRecommendedValues(st);
        step = "material";
        PlateYield(st, in.PlateGrade);
        MemberYield(st, in.GirderGrade);
        step = "girder profile";
        try {
            SetGirderProfile(st, in.GirderType);
        } catch (const common::CalcFailure&) {
            // The stiffener shown beside a refused girder is this case's, not
            // the one of the case checked before (its own refusal keeps the
            // stiffener in force, as always).
            try {
                SetStiffenerProfile(st, in.StiffenerType);
            } catch (const common::CalcFailure&) {
            }
            throw;
        }
        step = "stiffener profile";
        SetStiffenerProfile(st, in.StiffenerType);
        st.Results.ProfilesBuilt = true;
        // A value its box would refuse, however it came (typed, a case file,
        // a batch row), or else a built-up dimension its dialog's box would
        // refuse (asked once the sections stand, so that one that cannot be
        // built names its own rule): no check runs on it.
        if (const std::string stop = refused.empty() ? DimensionRefusals(st) : refused; !stop.empty()) {
            st.Status.Fail(stop);
            MarkNotEvaluated(st, reached, stop);
            return;
        }
        // Lengths and the modulus that are not positive (the boxes only warn)
        // give usage factors of either sign: such a case is not checked. The
        // profiles are built first, so that what is shown of them is this case's.
        step = "input";
        const std::pair<double, const char*> needed[] = {{in.t, "t"},   {in.s, "s"},   {in.L1, "L1"},
                                                         {in.L2, "L2"}, {in.Lg, "Lg"}, {in.E, "E"}};
        for (const auto& [value, name] : needed) {
            if (!(value > 0))
                throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, std::string(name) + " not positive");
        }
        step = "design stress";
        ComputeDesignAxialStress(st);
        step = "effective width";
        if (in.EffectiveWidthMethod == 0) {
            if (!ComputeEffectiveWidthMethod1(st, notifier)) {
                st.Status.Fail(
                    "Error in calculation of the effective width (ch 8.4.2): check Sigx, Tau "
                    "and the plate geometry");
                MarkNotEvaluated(st, reached, "effective width could not be computed");
                return;
            }
        } else {
            ComputeEffectiveWidthMethod2(st);
        }
        step = "shear-lag width";
        ComputeShearLagWidth(st);
        step = "girder section";
        ComputeGirderSection(st);
        step = "yield check";
        CheckGirderYield(st);
        reached = kYieldDone;
        step = "girder capacity";
        const bool optimise = in.SnipedGirder == 0 && in.OptimiseZStar == 1;
        CheckGirderCapacity(st, {.setRecommended = false, .interactionTexts = !optimise});
        if (optimise) {
            step = "z* optimisation";
            OptimizeZStar(st);
        }
        reached = kCapacityDone;
        RefuseNegativeRatios(st);
    } catch (const common::CalcFailure& e) {
        if (!refused.empty()) {
            st.Status.Fail(refused);
            MarkNotEvaluated(st, reached, refused);
            return;
        }
        st.Status.Fail(std::string("Calculation failed in the ") + step + ": " + e.what() +
                       ". Check the input values.");
        MarkNotEvaluated(st, reached, std::string(step) + " failed");
        return;
    }
    // Eq 7.16 without a real root: the plate flange width rests on a factor
    // that is not a reduction, so no buckling result stands (a red "0.77 <
    // 1.00" still read as a pass on paper) and no z* curve is drawn from it.
    st.Status.Pass();
    if (st.EffectivePlateStatus.NotEvaluated()) {
        GirderResults& r = st.Results;
        UsageFactors& u = st.UFs;
        // Without row texts: a sniped girder checks point 2 only.
        const bool point1 = in.SnipedGirder == 0;
        auto refuse = [&](common::ResultRow& row, auto& uf, bool checked) {
            if (st.WriteRowTexts ? !row.Ratio.empty() : checked) MarkExceeded(row, uf, kNoRootEq716);
        };
        refuse(r.BucklingRow1, u.UF1g, point1);
        refuse(r.BucklingRow3, u.UF1p, point1);
        refuse(r.BucklingRow2, u.UF2g, true);
        refuse(r.BucklingRow4, u.UF2p, true);
        ClearCurves(st.Curves);
    }
}

}  // namespace

void Recalculate(GirderState& st, common::Notifier& notifier) { RunCheck(st, notifier, nullptr); }

void RefuseCase(GirderState& st, const std::string& why) {
    common::SilentNotifier quiet;
    RunCheck(st, quiet, &why);
}

void ShowNotEvaluated(GirderState& st, const std::string& why) {
    st.Status.Clear();
    st.Status.Fail(why);
    MarkNotEvaluated(st, kStart, why);
}

}  // namespace kolbarg
