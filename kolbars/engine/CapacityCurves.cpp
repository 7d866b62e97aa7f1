#include "kolbars/engine/CapacityCurves.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "common/core/CheckedMath.h"
#include "common/core/Notifier.h"
#include "common/core/Rounding.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/engine/StiffenerChecks.h"

namespace kolbars {

namespace {

// One trial: runs the check on the trial state and gives the governing value.
using Trial = std::function<double(StiffenerState&)>;

void SetStresses(StiffenerInput& in, double sigx, double sigy) {
    in.SigxA = sigx;
    in.SigxB = static_cast<float>(sigx);
    in.SigyA = sigy;
    in.SigyC = static_cast<float>(sigy);
}

// A trial whose arithmetic fails counts as one that could not be evaluated.
double RunTrial(StiffenerState& trial, const Trial& run) {
    try {
        return run(trial);
    } catch (const common::CalcFailure& e) {
        trial.Status.Fail(std::string("Error:  ") + e.what() + " ");
        return common::kNotComputed;
    }
}

// The curve of a case whose check fails at the first trial: no point, and
// the reason in words.
CapacityCurve NotComputed(std::string reason) {
    if (reason.rfind("Error:", 0) == 0) reason.erase(0, 6);
    while (!reason.empty() && reason.front() == ' ') reason.erase(0, 1);
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '.')) reason.pop_back();
    CapacityCurve curve;
    curve.Message = "The capacity curve could not be computed: the check could not be evaluated at Sigx = -10 MPa";
    curve.Message += reason.empty() ? "." : " (" + reason + ").";
    return curve;
}

CapacityCurve Search(StiffenerState trial, const Trial& run, double limit, bool clearErrorEachTrial,
                     CurveBounds bounds) {
    CapacityCurve curve;
    curve.Computed = true;
    curve.Complete = true;
    StiffenerInput& in = trial.Input;
    // Only the trials' usage factors are read: their rows are not written.
    const RowTextsOff quiet(trial);

    // Sigx search with Sigy = 0.
    int k = 1;
    bool reached = false;
    for (; k <= bounds.sigxSteps; ++k) {
        SetStresses(in, -10.0 * k, 0);
        trial.Status.Clear();
        const double value = RunTrial(trial, run);
        // A trial that cannot be evaluated lies beyond the capacity.
        const bool failed = trial.Status.NotEvaluated() || value == common::kNotComputed;
        // Not even the lightest load could be checked (a plate of no
        // thickness, a stiffener that cannot be built): the curve would rest
        // on nothing but that failure.
        if (failed && k == 1) return NotComputed(trial.Status.Reason());
        if (failed || value >= limit) {
            reached = true;
            break;
        }
    }
    if (!reached) {
        curve.Complete = false;
        curve.SigxLimit = 0;
        curve.SigyLimit = -0.1f;
        curve.Points.assign(1, {0.0f, 0.0f});
        curve.Message =
            "The capacity curve could not be completed: the usage factor stays below the allowed value down to Sigx = " +
            std::to_string(-10 * bounds.sigxSteps) + " MPa.";
        return curve;
    }
    curve.SigxLimit = -10.0 * k;
    curve.SigyLimit = 0;
    const int n = common::ToInt32(std::fabs(curve.SigxLimit) / 10, "capacity curve size");
    curve.Points.assign(static_cast<std::size_t>(n) + 1, {0.0f, 0.0f});

    int unfinished = 0;
    for (int i = 0; - 0.5 - 10.0 * i > curve.SigxLimit; ++i) {
        double sigy = 5;
        int steps = 0;
        for (;;) {
            sigy -= 5;
            SetStresses(in, -0.5 - 10.0 * i, sigy);
            if (clearErrorEachTrial) trial.Status.Clear();
            const double value = RunTrial(trial, run);
            if (trial.Status.NotEvaluated()) break;
            if (value == common::kNotComputed || value >= limit) break;
            // The last trial runs at Sigy = -5 * sigySteps.
            if (++steps > bounds.sigySteps) {
                ++unfinished;
                break;
            }
        }
        if (sigy < curve.SigyLimit) curve.SigyLimit = static_cast<float>(sigy);
        curve.Points[static_cast<std::size_t>(i)] = {static_cast<float>(10 * i), static_cast<float>(-sigy)};
    }
    if (curve.SigyLimit == 0) curve.SigyLimit = -0.1f;
    if (unfinished > 0) {
        curve.Complete = false;
        curve.Message = "The capacity curve could not be completed: at " + std::to_string(unfinished) +
                        " point(s) the usage factor stays below the allowed value down to Sigy = " +
                        std::to_string(-5 * bounds.sigySteps) + " MPa.";
    }
    return curve;
}

}  // namespace

void ComputeStiffenerCapacityCurve(StiffenerState& state, CurveBounds bounds) {
    common::SilentNotifier silent;
    const Trial run = [&silent](StiffenerState& s) {
        RecalculateQuiet(s, silent);
        switch (s.Input.ResultView) {
        case 0: return s.UFs.GoverningBucklingUF;
        case 1: return s.UFs.StiffenerCurveUF;
        default: return std::max(s.UFs.GoverningBucklingUF, s.UFs.StiffenerCurveUF);
        }
    };
    // The trial state is a copy: the user's case and its results stay.
    auto trial = std::make_unique<StiffenerState>(state);
    state.Capacity.Stiffener = Search(std::move(*trial), run, state.Input.UF, false, bounds);
}

void ComputePlateCapacityCurve(StiffenerState& state, CurveBounds bounds) {
    if (double(state.Input.psd) == 0) {
        CapacityCurve refused;
        refused.Message = "The plate capacity curve needs a lateral pressure psd different from 0.";
        state.Capacity.Plate = refused;
        return;
    }
    // The trials rerun the design stresses and the plate check only: they
    // stand on the plate fields of the case's own effective-width step. When
    // the case's plate check could not be evaluated those fields are not
    // this case's (they may be a case checked before), and no curve is drawn.
    if (state.UFs.PlateCurveUF == static_cast<float>(common::kNotComputed)) {
        CapacityCurve refused;
        refused.Message = "The plate capacity curve needs the plate check of the case, which could not be evaluated.";
        state.Capacity.Plate = refused;
        return;
    }
    // The trial's plate check reads the design stresses of the trial.
    const Trial run = [](StiffenerState& s) {
        ComputeDesignStresses(s);
        CheckPlates(s);
        return double(s.UFs.PlateCurveUF);
    };
    const double limit = state.Input.SafetyFormat == 0 ? double(state.Input.UF) : 1.0;
    auto trial = std::make_unique<StiffenerState>(state);
    state.Capacity.Plate = Search(std::move(*trial), run, limit, true, bounds);
}

}  // namespace kolbars
