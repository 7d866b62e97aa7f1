#include "kolbars/engine/Recalculate.h"

#include <cmath>
#include <optional>

#include "common/core/CheckedMath.h"
#include "common/core/ValueText.h"
#include "common/core/NumberFormat.h"
#include "kolbars/engine/NumberBoxes.h"
#include "kolbars/engine/RowText.h"
#include "kolbars/engine/StiffenerChecks.h"

namespace kolbars {

using common::kNotComputed;

namespace {

enum Step : unsigned {
    kProfile = 1u << 0,
    kStresses = 1u << 1,
    kWidth = 1u << 2,
    kShearLag = 1u << 3,
    kTransverse = 1u << 4,
    kSection = 1u << 5,
    kCapacity = 1u << 6,
    kZStar = 1u << 7,
    kStiffness = 1u << 8,
    kPlates = 1u << 9,
    kYield = 1u << 10,
    kEffectivePlate = 1u << 11,  // Eq 7.16 gave the plate fields an effective width
    kInput = 1u << 12,           // every box holds a value it takes (BoxRefusals)
};

void MarkTransverseNotEvaluated(StiffenerState& s) {
    const char sep = s.DecimalSeparator;
    const auto uf = common::Val(s.Input.UF, "0.00");
    s.UFs.UFp1 = s.UFs.UFp2 = kNotComputed;
    MarkNotEvaluated(sep, s.Results.PlateBucklingRow1, "PL1: Buckling - UF = Sigy/(ksp*SigyRd) = ", " < ", uf,
                     "  (Ch 7.4)");
    MarkNotEvaluated(sep, s.Results.PlateBucklingRow2, "PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ", " < ", uf,
                     "  (Ch 7.4)");
}

void MarkPlatesNotEvaluated(StiffenerState& s) {
    const char sep = s.DecimalSeparator;
    const auto uf = common::Val(s.Input.UF, "0.00");
    s.UFs.UFpyield = s.UFs.UFplat = s.UFs.UFplat1 = s.UFs.UFplat2 = kNotComputed;
    s.UFs.UFt = s.UFs.PlateCurveUF = static_cast<float>(kNotComputed);
    MarkNotEvaluated(sep, s.Results.PlateYieldRow, "Yield, max in point: ", " < ", uf);
    if (double(s.Input.psd) != 0) MarkNotEvaluated(sep, s.Results.LateralPressureRow, "Lateral: UF = ", " < ", uf);
    else ClearTexts(s.Results.LateralPressureRow);
    s.Results.ThicknessNote.assign("  Check in points A-D (see figure)");
    MarkNotEvaluated(sep, s.Results.ThicknessRow, "UF = tmin/t = ", " < ", uf);
}

void MarkYieldNotEvaluated(StiffenerState& s) {
    const char sep = s.DecimalSeparator;
    const auto uf = common::Val(s.Input.UF, "0.00");
    s.UFs.UFyp = s.UFs.UFys = s.UFs.UFzp = s.UFs.UFzs = kNotComputed;
    s.UFs.StiffenerCurveUF = kNotComputed;
    // Which point governs is not known: the rows name the points the check
    // covers (a sniped stiffener is checked in point 2 only), in the words of
    // the safety format as the evaluated rows.
    const bool sniped = s.Input.SnipedStiffener == 1;
    const bool wsd = s.Input.SafetyFormat == 1;
    const std::string_view plate = sniped ? "Point 2p: " : "Point 1-3p: ";
    const std::string_view stiffener = sniped ? "Point 2s: " : "Point 1-2s: ";
    // The section modulus rows compare with 1.00 in WSD.
    const auto zLimit = common::Val(wsd ? 1.0f : s.Input.UF, "0.00");
    std::string label;
    Write(sep, label, stiffener, wsd ? "UF = Sigx/fy  = " : "UF = Sigx/fyd  = ");
    MarkNotEvaluated(sep, s.Results.StiffenerYieldRowS, label, " < ", uf);
    Write(sep, label, plate, wsd ? "UF = Sigj/fy  = " : "UF = Sigjd/fyd  = ");
    MarkNotEvaluated(sep, s.Results.StiffenerYieldRowP, label, " < ", uf);
    Write(sep, label, plate, "UF = Zs/Wp  = ");
    MarkNotEvaluated(sep, s.Results.SectionModulusRowP, label, " < ", zLimit);
    Write(sep, label, stiffener, "UF = Zs/Ws  = ");
    MarkNotEvaluated(sep, s.Results.SectionModulusRowS, label, " < ", zLimit);
}

void MarkStiffnessNotEvaluated(StiffenerState& s) {
    const char sep = s.DecimalSeparator;
    s.UFs.UFstiffness = static_cast<float>(kNotComputed);
    MarkNotEvaluated(sep, s.Results.StiffnessRow, "IsR/Is = ", " < ", common::Val(s.Input.UF, "0.00"));
}

void MarkSectionNotEvaluated(StiffenerState& s) { s.UFs.UFv = kNotComputed; }

void Nothing(StiffenerState&) {}

// No usage factor may leave a step as NaN or infinity.
void CheckUsageFactorsFinite(const UsageFactors& u) {
    for (double v :
         {u.UF1s,     u.UF1p,   u.UF2s,    u.UF2p,    u.InteractionUF, u.GoverningBucklingUF,  u.UFv,
          u.UFpyield, u.UFplat, u.UFplat1, u.UFplat2, double(u.UFt),   double(u.PlateCurveUF), u.UFp1,
          u.UFp2,     u.UFyp,   u.UFys,    u.UFzp,    u.UFzs,          u.StiffenerCurveUF,     double(u.UFstiffness)})
        common::Finite(v, "usage factor");
}

// Runs the steps of one recalculation; remembers which failed so that a step
// needing their results is marked as not evaluated instead of running on
// stale or partial values.
class Chain {
public:
    explicit Chain(StiffenerState& s) : s_(s) {}

    void Run(Step step, unsigned needs, const char* name, void (*body)(StiffenerState&),
             void (*markNotEvaluated)(StiffenerState&)) {
        if (failed_ & needs) {
            markNotEvaluated(s_);
            failed_ |= step;
            return;
        }
        try {
            body(s_);
            CheckUsageFactorsFinite(s_.UFs);
        } catch (const common::CalcFailure& e) {
            const std::string what = std::string(name) + " could not be evaluated (" + e.what() + ")";
            s_.Status.Fail("Error:  " + what + ". ");
            if (firstFailure_.empty()) firstFailure_ = what;
            markNotEvaluated(s_);
            failed_ |= step;
        }
    }
    // The first step that threw, in words ("the design stresses could not be
    // evaluated (...)"); empty when none did.
    const std::string& FirstFailure() const { return firstFailure_; }

    // A step that ran but left part of its results unknown.
    void Fail(Step step) { failed_ |= step; }
    // A case whose input is refused (`why`): nothing that rests on it runs.
    void Refuse(const std::string& why) {
        s_.Status.Fail(why);
        if (firstFailure_.empty()) firstFailure_ = why;
        failed_ |= kInput;
    }
    bool Failed(unsigned steps) const { return (failed_ & steps) != 0; }

private:
    StiffenerState& s_;
    unsigned failed_ = 0;
    std::string firstFailure_;
};

// What every run starts from: not run yet, and no recommended buckling
// length until this run's capacity check has worked it out (the
// recommended-value boxes would otherwise show the length of the case
// checked before).
void BeginRun(StiffenerState& state) {
    state.Status.Clear();
    state.SectionCurrent = false;
    state.Values.RecommendedLkContinuous = 0;
}

// A run that reached its end with no step failing was evaluated.
void EndRun(StiffenerState& state) {
    if (!state.Status.NotEvaluated()) state.Status.Pass();
}

// Why a value its box would refuse, however it came (typed, a case file, a
// batch row), is no input of a check: `refusal` where the window gave one,
// else the case's own (BoxRefusals); empty where there is none.
std::string InputRefusal(const StiffenerState& state, const std::string* refusal) {
    return refusal ? *refusal : BoxRefusals(state);
}

// Builds the stiffener profile, then refuses the input when `refused` (the
// boxes' refusal) or a built-up dimension its dialog's box would refuse says
// so. The profile is built all the same, so that what is shown of it is this
// case's, and a section that cannot be built names its own rule first;
// nothing that rests on the input runs.
void BuildProfileOrRefuse(Chain& chain, StiffenerState& state, const std::string& refused) {
    chain.Run(
        kProfile, 0, "the stiffener profile", [](StiffenerState& s) { SetStiffenerProfile(s, s.Input.ProfileType); },
        Nothing);
    state.StiffenerCurrent = !chain.Failed(kProfile);
    if (!refused.empty()) chain.Refuse(refused);
    else if (const std::string dimensions = DimensionRefusals(state); !dimensions.empty()) chain.Refuse(dimensions);
}

// The geometry correction of every check: a refused case is left as it
// stands, no length of it corrected.
void CorrectUnlessRefused(StiffenerState& state, common::Notifier& notifier, const std::string& refused) {
    if (refused.empty()) {
        CorrectGeometry(state, notifier);
        return;
    }
    state.Stresses.SpacingSum = double(state.Input.s1) + double(state.Input.s2);
    state.Hints.CorrectedBox = WindowHints::Box::None;
    state.Hints.CorrectedBoxes = 0;
}

// Steps 1 to 5 of both drivers.
void Head(Chain& chain, StiffenerState& state, common::Notifier& notifier, const std::string* refusal = nullptr) {
    BeginRun(state);
    // The plate's yield stress first: the rule of the Tau box rests on it.
    PlateYield(state);
    const std::string refused = InputRefusal(state, refusal);
    CorrectUnlessRefused(state, notifier, refused);
    BuildProfileOrRefuse(chain, state, refused);
    MemberYield(state);
    chain.Run(kStresses, kInput, "the design stresses", ComputeDesignStresses, Nothing);
}

constexpr unsigned kNeedsWidth = kProfile | kStresses;
constexpr unsigned kNeedsTransverse = kProfile | kStresses | kWidth;
constexpr unsigned kNeedsSection = kProfile | kStresses | kWidth | kShearLag;
constexpr unsigned kNeedsCapacity = kProfile | kStresses | kWidth | kEffectivePlate | kTransverse | kSection;
constexpr unsigned kNeedsStiffness = kProfile | kStresses | kWidth | kEffectivePlate;
constexpr unsigned kNeedsPlates = kStresses | kWidth;
constexpr unsigned kNeedsYield = kProfile | kStresses | kSection | kShearLag;

// The width step names a field without a root of Eq 7.16 itself; what
// stands on the effective plate (capacity, interaction, z*, stiffness) is
// then not evaluated.
void RunWidth(Chain& c, StiffenerState& s) {
    s.Plates.NoEffectivePlate = false;
    c.Run(kWidth, kNeedsWidth, "the effective width", ComputeEffectiveWidth, Nothing);
    if (s.Plates.NoEffectivePlate) c.Fail(kEffectivePlate);
}
void RunShearLag(Chain& c) { c.Run(kShearLag, kStresses, "the plate-flange width", ComputeShearLagWidth, Nothing); }
void RunTransverse(Chain& c) {
    c.Run(kTransverse, kNeedsTransverse, "the transverse buckling check", CheckTransverseBuckling,
          MarkTransverseNotEvaluated);
}
void RunSection(Chain& c, StiffenerState& s) {
    c.Run(kSection, kNeedsSection, "the stiffener section", ComputeStiffenerSection, MarkSectionNotEvaluated);
    s.SectionCurrent = !c.Failed(kSection);
}
void RunCapacity(Chain& c, StiffenerState& s) {
    const bool zStar = s.Input.SnipedStiffener == 0 && s.Input.OptimiseZStar == 1;
    c.Run(kCapacity, kNeedsCapacity, "the stiffener capacity check",
          zStar ? CheckStiffenerCapacityBeforeZStar : CheckStiffenerCapacity, MarkCapacityNotEvaluated);
    // The z* optimisation scans the values of that check and writes the
    // governing set's rows again at the optimum.
    if (zStar) c.Run(kZStar, kCapacity, "the z* optimisation", OptimizeZStar, MarkCapacityNotEvaluated);
    // Failed, it says why: the first cause of the run, which a failure of
    // its own or of a step it needs has noted.
    if (c.Failed(kCapacity | kZStar)) {
        s.CapacityStatus.Clear();
        s.CapacityStatus.Fail(s.Status.Reason());
    } else {
        s.CapacityStatus.Pass();
    }
}
void RunPlates(Chain& c) { c.Run(kPlates, kNeedsPlates, "the plate check", CheckPlates, MarkPlatesNotEvaluated); }
void RunYield(Chain& c) {
    c.Run(kYield, kNeedsYield, "the stiffener yield check", CheckStiffenerYield, MarkYieldNotEvaluated);
}

}  // namespace

// Every rule the geometry breaks is corrected in the one check, each with its
// warning, and the focus goes to the box corrected last: a check that left s2
// or Lg as it was for the next one would run on a geometry it corrects itself,
// and a case saved after it would open again as another case. The spacing sum
// is the corrected one.
void CorrectGeometry(StiffenerState& state, common::Notifier& notifier) {
    StiffenerInput& in = state.Input;
    state.Hints.CorrectedBox = WindowHints::Box::None;
    state.Hints.CorrectedBoxes = 0;
    auto corrected = [&](WindowHints::Box box) {
        state.Hints.CorrectedBox = box;
        state.Hints.CorrectedBoxes |= 1u << static_cast<unsigned>(box);
    };
    if (double(in.s1) > double(in.l)) {
        notifier.Warning(" s1 <= l, Program corrects the value  ");
        in.s1 = in.l;
        corrected(WindowHints::Box::S1);
    }
    if (double(in.s2) > double(in.l)) {
        notifier.Warning(" s2 <= l, Program corrects the value   ");
        in.s2 = in.l;
        corrected(WindowHints::Box::S2);
    }
    if (double(in.Lg) < double(in.s1) + double(in.s2)) {
        notifier.Warning(" Lg >= (s1 + s2), Program corrects the value ");
        in.Lg = static_cast<float>(double(in.s1) + double(in.s2));
        corrected(WindowHints::Box::Lg);
    }
    state.Stresses.SpacingSum = double(in.s1) + double(in.s2);
}

namespace {

void RunChecks(StiffenerState& state, common::Notifier& notifier, const std::string* refusal) {
    Chain chain(state);
    Head(chain, state, notifier, refusal);
    RunWidth(chain, state);
    RunShearLag(chain);
    RunTransverse(chain);
    RunSection(chain, state);
    RunCapacity(chain, state);
    if (state.Input.SnipedStiffener == 1 && state.Input.StiffnessControl == 1)
        chain.Run(kStiffness, kNeedsStiffness, "the stiffness check", CheckStiffness, MarkStiffnessNotEvaluated);
    RunPlates(chain);
    RunYield(chain);
    if (state.Input.ResultView == 0) state.Hints.DeformationBoxVisible = true;
    else if (state.Input.ResultView == 1) state.Hints.DeformationBoxVisible = false;
    EndRun(state);
}

}  // namespace

void RecalculateChecks(StiffenerState& state, common::Notifier& notifier) { RunChecks(state, notifier, nullptr); }

void RefuseCase(StiffenerState& state, const std::string& why) {
    common::SilentNotifier quiet;
    RunChecks(state, quiet, &why);
}

void ShowCalcError(const StiffenerState& state, common::Notifier& notifier) {
    // The yield view shows no error box.
    if (state.Input.ResultView != 1 && state.Status.NotEvaluated()) notifier.Warning(state.Status.Reason());
}

void MarkNoCheck(StiffenerState& state, const std::string& why) {
    state.Status.Clear();
    state.Status.Fail(why);
    state.CapacityStatus.Clear();
    state.CapacityStatus.Fail(why);
    state.SectionCurrent = false;
}

void Recalculate(StiffenerState& state, common::Notifier& notifier) {
    RecalculateChecks(state, notifier);
    ShowCalcError(state, notifier);
}

void RecalculateQuiet(StiffenerState& state, common::Notifier& notifier) {
    Chain chain(state);
    Head(chain, state, notifier);
    const int view = state.Input.ResultView;
    if (view == 0 || view == 2) {
        RunWidth(chain, state);
        RunSection(chain, state);
        RunPlates(chain);
        RunTransverse(chain);
        RunCapacity(chain, state);
    }
    if (view == 1 || view == 2) {
        RunShearLag(chain);
        RunSection(chain, state);
        RunYield(chain);
    }
    EndRun(state);
}

BatchChainOutcome RunBatchCheckChain(StiffenerState& state, common::Notifier& notifier) {
    Chain chain(state);
    const StiffenerInput& in = state.Input;
    // The status is cleared before the design stresses, not after them,
    // so that a failure there is not lost.
    BeginRun(state);
    // A row is checked on the geometry the window checks it on: an s1 or s2
    // above l, an Lg below s1 + s2 corrected as there, each with its warning.
    const std::string refused = InputRefusal(state, nullptr);
    CorrectUnlessRefused(state, notifier, refused);
    BuildProfileOrRefuse(chain, state, refused);
    chain.Run(kStresses, kInput, "the design stresses", ComputeDesignStresses, Nothing);
    RunWidth(chain, state);
    // The plate-flange width is set before the first section as well, so
    // that no row reads the width the row before it left.
    RunShearLag(chain);
    RunTransverse(chain);
    RunSection(chain, state);
    RunCapacity(chain, state);
    // The section is built again for the yield checks; the z* that the usage
    // factors were found at stays the z* of the row.
    const bool optimised = in.SnipedStiffener == 0 && in.OptimiseZStar == 1;
    const float zStar = state.Section.ZStar;
    RunShearLag(chain);
    RunSection(chain, state);
    if (optimised) state.Section.ZStar = zStar;
    RunPlates(chain);
    RunYield(chain);
    EndRun(state);
    BatchChainOutcome out;
    out.profileBuilt = !chain.Failed(kProfile);
    out.failure = chain.FirstFailure();
    return out;
}

BatchChainOutcome RunBatchCheckChain(StiffenerState& state) {
    common::SilentNotifier quiet;
    return RunBatchCheckChain(state, quiet);
}

std::optional<std::string> TauRangeWarning(const StiffenerInput& input) {
    const float a = std::fabs(input.Tau);
    const double gm = input.gm;
    if (gm == 0) return std::nullopt;
    // No yield stress (the material table was refused at start): there is
    // no TauRd to hold Tau to, and the start's box has said why.
    if (!(input.fyp > 0)) return std::nullopt;
    const float tauRdy = static_cast<float>(input.fyp / std::sqrt(3.0) / gm);
    if (!(tauRdy < a)) return std::nullopt;
    const double again = double(input.fyp) / std::sqrt(3.0) / double(input.gm);
    return " Tau < TauRd =" + common::FormatNumber(again, "0") + " MPa, ref ch 7.4 in DNV-RP-C201 ";
}

}  // namespace kolbars
