#include "kolbar2/engine/StripCheck.h"

#include <cmath>
#include <string>

#include "common/core/CheckedMath.h"
#include "common/core/ValueText.h"
#include "common/core/NumberFormat.h"
#include "kolbar2/engine/InputBoxes.h"

namespace kolbar2 {

namespace {

using common::CalcFailure;

void RequirePositive(double v, const char* rule) {
    if (!(v > 0)) throw CalcFailure(CalcFailure::Kind::OutOfRange, rule);
}

}  // namespace

std::int16_t StressCase(double sigxA, double sigxB) {
    if (sigxA >= 0 && sigxB >= 0) return 5;
    if (sigxA <= 0 && sigxB <= 0) return sigxB <= sigxA ? 1 : 3;
    if (sigxA >= 0 && sigxB < 0) return 2;
    if (sigxA < 0 && sigxB >= 0) return 4;
    return 5;
}

double BucklingFactor(std::int16_t stressCase, double psi) {
    if (stressCase == 1 || stressCase == 2) {
        // Maximum compression at the free edge. psi = -3 itself takes 1.
        if (psi > -3 && psi <= 1) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
        return 1;
    }
    // Maximum compression at the supported edge; no lower limit on psi.
    if (psi >= 0) return common::Div(0.578, psi + 0.34, "k");
    return 1.7 - 5 * psi + 17.1 * psi * psi;
}

float ReductionFactor(float lambdap) {
    // The threshold is 0.749 in single precision, so rho does not jump there.
    if (lambdap <= 0.749f) return 1;
    const double l = lambdap;
    return common::ToSingle((l - 0.188) / (l * l), "rho");
}

std::int16_t UsageColour(double usage, float allowed) {
    if (std::isfinite(usage) && usage >= 0 && usage <= static_cast<double>(allowed)) return common::kColourGreen;
    return common::kColourRed;
}

void RunPlateChecks(Plate2State& state) {
    const Plate2Input& in = state.Input;
    // Everything is worked out in local values first; state.Values is written
    // only once nothing can fail any more, so a failed check leaves it as it
    // was. The row keeps its strings' storage from one check to the next.
    PlateCheckValues& out = state.Values;

    RequirePositive(in.fyk, "fyk must be greater than 0");
    const double sigxA = common::Finite(in.SigxA.Value(), "SigxA");
    const double sigxB = common::Finite(static_cast<double>(in.SigxB), "SigxB");

    const float eps = common::ToSingle(common::Sqrt(common::Div(235.0, in.fyk, "235 / fyk"), "eps"), "eps");

    // The more compressive edge and the stress ratio (not limited).
    double psi;
    float sigx1;
    if (sigxA >= sigxB) {
        sigx1 = in.SigxB;
        psi = sigxB == 0 ? 1 : sigxA / sigxB;
    } else {
        sigx1 = in.SigxA.AsSingle();
        psi = sigxA == 0 ? 1 : sigxB / sigxA;
    }
    psi = common::Finite(psi, "psi");

    const std::int16_t bucklingCase = StressCase(sigxA, sigxB);
    common::ResultRow& row = out.BucklingRow;
    if (bucklingCase == 5) {
        out.eps = eps;
        out.Sigx1 = sigx1;
        out.BucklingCase = bucklingCase;
        row.Label.assign(kNoBuckling);
        row.Values.clear();
        row.Ratio.clear();
        row.Reference.clear();
        row.Colour = 0;
        return;
    }

    // Values that pass the arithmetic but give no meaningful strip check: a
    // negative thickness or breadth would give a negative slenderness and rho
    // 1, a negative material factor a negative resistance and a usage factor
    // that looks green. A strip without compression needs none of them.
    RequirePositive(in.gm, "gm must be greater than 0");
    RequirePositive(in.s, "s must be greater than 0");
    RequirePositive(in.t, "t must be greater than 0");
    common::Finite(in.UF, "UF");

    const double k = BucklingFactor(bucklingCase, psi);
    const double slenderness = static_cast<double>(in.s) / in.t / 28.4 / eps / common::Sqrt(k, "Sqr(k)");
    const float lambdap = common::ToSingle(slenderness, "lambdap");
    const float rho = ReductionFactor(lambdap);
    const float sigxRd = common::ToSingle(static_cast<double>(in.fyk) * rho / in.gm, "SigxRd");
    RequirePositive(sigxRd, "SigxRd must be greater than 0");
    sigx1 = std::fabs(sigx1);
    const double ufBuck = common::Div(sigx1, sigxRd, "UFbuck");

    // Effective widths. With psi <= 0 only the part bc is compressed: at edge B
    // in cases 1 and 2 (the tension part next to edge A counts as effective),
    // at edge A in cases 3 and 4. bc is written only there.
    float beff, beffFromA, bcFromA, bc = out.bc;
    if (psi > 0) {
        beff = common::ToSingle(static_cast<double>(rho) * in.s, "beff");
        beffFromA = beff;
        bcFromA = in.s;
    } else {
        bc = common::ToSingle(in.s / (1 - psi), "bc");
        beff = common::ToSingle(static_cast<double>(rho) * bc, "beff");
        if (bucklingCase <= 2) {
            beffFromA = common::ToSingle(static_cast<double>(in.s) - bc + beff, "beffFromA");
            bcFromA = in.s;
        } else {
            beffFromA = beff;
            bcFromA = bc;
        }
    }

    out.BucklingCase = bucklingCase;
    out.eps = eps;
    out.Sigx1 = sigx1;
    out.lambdap = lambdap;
    out.rho = rho;
    out.SigxRd = sigxRd;
    out.UFbuck = ufBuck;
    out.beff = beff;
    out.beffFromA = beffFromA;
    out.bcFromA = bcFromA;
    out.bc = bc;

    const char sep = state.DecimalSeparator;
    row.Colour = UsageColour(ufBuck, in.UF);
    row.Label.assign("UF = Sigx/SigxRd = ");
    common::WriteText(row.Values, sep, common::Num(sigx1, "0.0"), '/', common::Num(sigxRd, "0.0"), " = ");
    common::WriteText(row.Ratio, sep, common::Num(ufBuck, "0.00"));
    common::WriteText(row.Reference, sep, " < ", common::Val(in.UF, "0.00"), "  (Ch 6.7)");
    common::WriteComparison(row, ufBuck, in.UF);
}

void Recalculate(Plate2State& state, common::Notifier& notifier) {
    if (state.Materials.grades.empty()) {
        // The table could not be read at start-up, whose box said why: no
        // grade has a yield stress, and no box of the check follows that one.
        state.Status.Clear();
        state.Status.Fail("Buckling check not possible: the material table \"DNVmat.dat\" could not be read ");
        state.Values.BucklingRow = common::ResultRow{};
        return;
    }
    // A value its box would refuse, however it came (a case file), is taken
    // as a typed one: no check runs on it, and it is refused as a failing
    // step is.
    std::string failure;
    if (!RangesHold(state.Input)) failure = BoxRefusals(state);
    if (failure.empty()) {
        try {
            PlateYield(state);
            RunPlateChecks(state);
            state.Status.Pass();
            // The sketch draws the strip twice as long as it is broad.
            state.Input.L = 2 * state.Input.s;
            return;
        } catch (const common::CalcFailure& e) {
            failure = e.what();
        }
    }
    const std::string text = "Buckling check not possible: " + failure + " ";
    const bool repeated = state.Status.NotEvaluated() && state.Status.Reason() == text;
    state.Status.Clear();  // this run's reason, not an earlier case's
    state.Status.Fail(text);
    state.Values.BucklingRow = common::ResultRow{};
    if (!repeated) notifier.Warning(text);
}

}  // namespace kolbar2
