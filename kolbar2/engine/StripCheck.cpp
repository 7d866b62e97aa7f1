#include "StripCheck.h"

#include <cmath>
#include <string>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"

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
    PlateCheckValues c = state.Check;  // written back only when the check ran to its end
    c.BucklingRow = common::ResultRow{};

    RequirePositive(in.fyk, "fyk must be greater than 0");
    const double sigxA = common::Finite(in.SigxA.AsDouble(), "SigxA");
    const double sigxB = common::Finite(static_cast<double>(in.SigxB), "SigxB");

    c.eps = common::ToSingle(common::Sqrt(common::Div(235.0, in.fyk, "235 / fyk"), "eps"), "eps");

    // The more compressive edge and the stress ratio (not limited).
    double psi;
    if (sigxA >= sigxB) {
        c.Sigx1 = in.SigxB;
        psi = sigxB == 0 ? 1 : sigxA / sigxB;
    } else {
        c.Sigx1 = in.SigxA.AsSingle();
        psi = sigxA == 0 ? 1 : sigxB / sigxA;
    }
    psi = common::Finite(psi, "psi");

    c.BucklingCase = StressCase(sigxA, sigxB);
    if (c.BucklingCase == 5) {
        c.BucklingRow.Label = kNoBuckling;
        state.Check = c;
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

    const double k = BucklingFactor(c.BucklingCase, psi);
    const double slenderness =
        static_cast<double>(in.s) / in.t / 28.4 / c.eps / common::Sqrt(k, "Sqr(k)");
    c.lambdap = common::ToSingle(slenderness, "lambdap");
    c.rho = ReductionFactor(c.lambdap);
    c.SigxRd = common::ToSingle(static_cast<double>(in.fyk) * c.rho / in.gm, "SigxRd");
    RequirePositive(c.SigxRd, "SigxRd must be greater than 0");
    c.Sigx1 = std::fabs(c.Sigx1);
    c.UFbuck = common::Div(c.Sigx1, c.SigxRd, "UFbuck");

    const char sep = state.DecimalSeparator;
    c.BucklingRow.Colour = UsageColour(c.UFbuck, in.UF);
    c.BucklingRow.Label = "UF = Sigx/SigxRd = ";
    c.BucklingRow.Values =
        common::FormatNumber(c.Sigx1, "0.0", sep) + "/" + common::FormatNumber(c.SigxRd, "0.0", sep) + " = ";
    c.BucklingRow.Ratio = common::FormatNumber(c.UFbuck, "0.00", sep);
    c.BucklingRow.Reference = " < " + common::FormatNumber(in.UF, "0.00", sep) + "  (Ch 6.7)";
    common::WriteComparison(c.BucklingRow, c.UFbuck, in.UF);

    // Effective widths. With psi <= 0 only the part bc is compressed: at edge B
    // in cases 1 and 2 (the tension part next to edge A counts as effective),
    // at edge A in cases 3 and 4.
    if (psi > 0) {
        c.beff = common::ToSingle(static_cast<double>(c.rho) * in.s, "beff");
        c.beffFromA = c.beff;
        c.bcFromA = in.s;
    } else {
        c.bc = common::ToSingle(in.s / (1 - psi), "bc");
        c.beff = common::ToSingle(static_cast<double>(c.rho) * c.bc, "beff");
        if (c.BucklingCase <= 2) {
            c.beffFromA = common::ToSingle(static_cast<double>(in.s) - c.bc + c.beff, "beffFromA");
            c.bcFromA = in.s;
        } else {
            c.beffFromA = c.beff;
            c.bcFromA = c.bc;
        }
    }
    state.Check = c;
}

void Recalculate(Plate2State& state, common::Notifier& notifier) {
    try {
        PlateYield(state);
        RunPlateChecks(state);
        state.Status = CheckStatus::Done;
        state.FailureText.clear();
        // The sketch draws the strip twice as long as it is broad.
        state.Input.L = 2 * state.Input.s;
    } catch (const common::CalcFailure& e) {
        const std::string text = std::string("Buckling check not possible: ") + e.what() + " ";
        const bool repeated = state.Status == CheckStatus::Failed && state.FailureText == text;
        state.Status = CheckStatus::Failed;
        state.FailureText = text;
        state.Check.BucklingRow = common::ResultRow{};
        if (!repeated) notifier.Warning(text);
    }
}

}  // namespace kolbar2
