#include "kolbar1/engine/PlateCheck.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "common/core/ResultRow.h"
#include "common/core/ValueText.h"
#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "kolbar1/engine/NumberBoxes.h"

namespace kolbar1 {

using common::CalcFailure;
using common::Div;
using common::DivF;
using common::Sqrt;
using common::ToSingle;

namespace {

bool Passes(double uf, float allowed) { return uf >= 0 && uf <= static_cast<double>(allowed); }
std::int16_t VerdictColour(double uf, float allowed) {
    return Passes(uf, allowed) ? common::kColourGreen : common::kColourRed;
}

using common::kNotEvaluated;

using common::Num;
using common::WriteText;

// Empties a row; its strings keep their storage for the next check.
void ClearRow(common::ResultRow& row) {
    row.Label.clear();
    row.Values.clear();
    row.Ratio.clear();
    row.Reference.clear();
    row.Colour = 0;
}

void ClearResults(Plate1State& state) {
    PlateCheckValues& c = state.Values;
    ClearRow(c.YieldRow);
    ClearRow(c.BucklingRow);
    ClearRow(c.LateralRow);
    c.SigjText.clear();
    c.UFyield.reset();
    c.UFbuck.reset();
    c.UFlat.reset();
    c.EffectiveWidthsCurrent = false;
    state.Status.Clear();
    state.LateralStatus.Clear();
    state.BucklingStatus.Clear();
}

// Inputs that no check can work with. The input boxes keep typed values in
// their own ranges, but a rejected value stays stored, and files and batch
// rows are not limited by the boxes: refuse what makes no physical sense
// rather than let it pass as a result.
void ValidateInput(const Plate1Input& in) {
    auto need = [](bool ok, const char* text) {
        if (!ok) throw CalcFailure(CalcFailure::Kind::OutOfRange, text);
    };
    const float values[] = {in.gm, in.UF, in.L, in.s, in.t, in.SigxA, in.SigxB, in.SigyA, in.SigyC, in.Tau, in.p};
    for (float v : values) common::Finite(v, "input value");
    need(in.fyk > 0, "fyk must be above 0");
    need(in.E > 0, "E must be above 0");
    need(in.gm > 0, "gm must be above 0");
    need(in.UF > 0, "UF must be above 0");
    need(in.L > 0, "L must be above 0");
    need(in.s > 0, "s must be above 0");
    need(in.t > 0, "t must be above 0");
}

// Eq 6.8 design transverse stress and the distance at which it is taken.
void DesignTransverseStress(const Plate1Input& in, PlateCheckValues& c) {
    const double L = in.L;
    double d = 0.5 * in.s;
    if (0.25 * L < d) d = 0.25 * L;
    double sigySd;
    if (in.SigyA != in.SigyC) {
        const double end = in.SigyA < in.SigyC ? in.SigyA : in.SigyC;
        const double far = in.SigyA < in.SigyC ? in.SigyC : in.SigyA;
        const double yd = end + d * Div(far - end, L, "SigySd");
        if (yd > 0.75 * end) {
            sigySd = 0.75 * end;
            d = std::fabs(Div(L * (end - sigySd), end - far, "SigySd distance"));
        } else {
            sigySd = yd;
        }
    } else {
        sigySd = in.SigyA;
    }
    if (in.SigyA > 0 && in.SigyC > 0) sigySd = (static_cast<double>(in.SigyA) + in.SigyC) / 2;
    c.SigySd = ToSingle(sigySd, "SigySd");
    c.SigySdDistance = ToSingle(d, "SigySd distance");
}

// Why a lateral check has no capacity to compare with: eq 5.2 and 5.3 have no
// real value, or leave no capacity, once the in-plane stresses reach fy.
inline constexpr const char* kStressesReachYield = "the in-plane stresses alone reach the yield stress";

// Eq 5.1 to 5.3. Sets SigjLateral and pRd; throws when they have no value.
void LateralCapacity(const Plate1Input& in, PlateCheckValues& c) {
    const double fy = in.fyk;
    const double sx = c.SigxMax, sy = c.SigyMax, tau = in.Tau;
    c.SigjLateral = std::numeric_limits<double>::quiet_NaN();
    c.SigjLateral = Sqrt(sx * sx + sy * sy - sx * sy + 3 * tau * tau, "Sigj");
    const double q = 1 - std::pow(Div(c.SigjLateral, fy, "pRd"), 2);
    const double rootY = 1 - 0.75 * std::pow(sx / fy, 2) - 3 * std::pow(tau / fy, 2);
    const double rootX = 1 - 0.75 * std::pow(sy / fy, 2) - 3 * std::pow(tau / fy, 2);
    if (!(rootY > 0 && rootX > 0)) throw CalcFailure(CalcFailure::Kind::NegativeRoot, kStressesReachYield);
    const double psiY = Div(q, Sqrt(rootY, "pRd (psi_y)"), "pRd");
    const double psiX = Div(q, Sqrt(rootX, "pRd (psi_x)"), "pRd");
    const std::int16_t fourFy = common::ToInt16(4.0 * in.fyk, "4 fyk");
    const double ts = Div(in.t, in.s, "t/s"), sl = Div(in.s, in.L, "s/L");
    c.pRd = ToSingle(ts * ts * Div(fourFy, in.gm, "pRd") * (psiY + sl * sl * psiX), "pRd");
}

// The plate resists a lateral pressure the same from either face: the check
// takes the magnitude of p, the case keeps p as typed.
void LateralCheck(const Plate1Input& in, PlateCheckValues& c, common::Evaluation& status, std::string_view limit,
                  char sep) {
    std::string failure;
    bool capacity = false;
    try {
        LateralCapacity(in, c);
        capacity = true;
    } catch (const CalcFailure& e) {
        failure = e.what();
    }
    const float p = std::fabs(in.p);
    if (!(p > 0)) {
        // No lateral pressure: no lateral check, whatever the capacity.
        c.UFlat = 0.0;
        status.Pass();
        return;
    }
    auto& row = c.LateralRow;
    WriteText(row.Label, sep, "UF = p/pRd = ");
    WriteText(row.Reference, sep, limit, "  (Ch 5)");
    // Sigj of the in-plane stresses has a value whenever they are finite.
    if (std::isfinite(c.SigjLateral)) WriteText(c.SigjText, sep, "Sigj = ", Num(c.SigjLateral, "0.0"), " MPa");
    if (capacity && c.pRd > 0) {
        WriteText(row.Values, sep, common::Val(p, "0.000"), '/', Num(c.pRd, "0.000"), " = ");
        try {
            const float uf = DivF(p, c.pRd, "UFlat");
            c.UFlat = uf;
            status.Pass();
            WriteText(row.Ratio, sep, Num(uf, "0.00"));
            row.Colour = VerdictColour(uf, in.UF);
            common::WriteComparison(row, uf, in.UF);
            return;
        } catch (const CalcFailure& e) {
            failure = e.what();
        }
    } else if (capacity) {
        failure = kStressesReachYield;  // pRd <= 0: Sigj at or above fy
    }
    // No capacity, or none with a value: the row fails and says why; it
    // never shows a passing ratio.
    row.Values.clear();
    row.Ratio = kNotEvaluated;
    WriteText(row.Reference, sep, " (", failure, ")  (Ch 5)");
    status.Fail("lateral pressure: " + failure);
    common::SetNotEvaluated(row);
}

void YieldCheck(const Plate1Input& in, PlateCheckValues& c, std::string_view limit, char sep) {
    const double tau = in.Tau;
    const float sxMid = (in.SigxA + in.SigxB) / 2, syMid = (in.SigyA + in.SigyC) / 2;
    struct Point {
        std::string_view name;
        double sx, sy;
    };
    const Point points[] = {{"A", in.SigxA, in.SigyA},
                            {"B", in.SigxB, in.SigyA},
                            {"C", in.SigxA, in.SigyC},
                            {"D", in.SigxB, in.SigyC},
                            {"Mid", sxMid, syMid}};
    bool first = true;
    std::string_view governing;
    for (const auto& pt : points) {
        const double sj = Sqrt(pt.sx * pt.sx + pt.sy * pt.sy - pt.sx * pt.sy + 3 * tau * tau, "Sigj");
        if (first || sj > c.Sigj) {
            c.Sigj = sj;
            governing = pt.name;
            first = false;
        }
    }
    WriteText(c.SigjPoint, sep, governing);
    const double uf = Div(c.Sigj, in.fyk, "UFyield") * in.gm;
    c.UFyield = uf;
    auto& row = c.YieldRow;
    WriteText(row.Label, sep, "UF = Sigj/SigRd = ");
    WriteText(row.Values, sep, Num(c.Sigj, "0.0"), '/', Num(DivF(static_cast<float>(in.fyk), in.gm, "fyk/gm"), "0.0"),
              " = ");
    WriteText(row.Ratio, sep, Num(uf, "0.00"));
    WriteText(row.Reference, sep, limit, "  (Point ", c.SigjPoint, ')');
    row.Colour = VerdictColour(uf, in.UF);
    common::WriteComparison(row, uf, in.UF);
}

struct CaseText {
    std::string_view label, reference;
};
CaseText CaseTexts(int bucklingCase) {
    switch (bucklingCase) {
    case 1: return {"UF = Sigx/SigxRd = ", "  (Ch 6.2)"};
    case 5: return {"UF = Sigx/SigxRd = ", "  (Ch 6.6)"};
    case 2: return {"UF = Sigy/SigyRd = ", "  (Ch 6.3)"};
    case 6: return {"UF = SigySd/SigyRd = ", "  (Ch 6.3/6.8)"};
    case 3: return {"UF = Tau/TauRd = ", "  (Ch 6.4)"};
    default:
        return {"UF = (Sigx/SigxRd)^2+(Sigy/SigyRd)^2-ci(Sigx/SigxRd)(Sigy/SigyRd)+(Tau/TauRd)^2 = ", "  (Ch 6.5)"};
    }
}

// Eq 6.8 with kp = 0: a lateral pressure this high leaves no resistance to
// transverse compression, and the usage factor has no value.
void RequireTransverseResistance(double sigyRd) {
    if (!(sigyRd > 0))
        throw CalcFailure(CalcFailure::Kind::DivisionByZero,
                          "the lateral pressure leaves no transverse resistance (SigyRd = 0)");
}

double TauRdOf(float ctau, float gm, double fy) { return Div(ctau, gm, "TauRd") * fy / std::sqrt(3.0); }

// The governing buckling case and its check (ch 6.2 to 6.6, 6.8).
void BucklingCheck(const Plate1Input& in, PlateCheckValues& c, std::string_view limit, char sep) {
    const double fy = in.fyk, E = in.E;
    const float gm = in.gm;
    c.BucklingCase = buckling::SelectCase(in.SigxA, in.SigxB, in.SigyA, in.SigyC, in.Tau);
    const CaseText text = CaseTexts(c.BucklingCase);
    auto& row = c.BucklingRow;
    WriteText(row.Label, sep, text.label);
    WriteText(row.Reference, sep, limit, text.reference);
    // The stresses and resistances of the row show in double precision; Tau
    // is the case's own, named with its digits.
    auto F = [](double v) { return Num(v, "0.0"); };
    auto V = [](float v) { return common::Val(v, "0.0"); };
    double uf = 0;
    switch (c.BucklingCase) {
    case 1:
    case 5:
        c.StLimit = 42;
        c.Cx = c.BucklingCase == 1 ? buckling::CxUniform(in.s, in.t, fy, E)
                                   : buckling::CxVarying(in.s, in.t, c.eps, c.psi);
        c.SigxRd = Div(fy * c.Cx, gm, "SigxRd");
        c.Sigx1 = std::fabs(c.Sigx1);
        uf = Div(c.Sigx1, c.SigxRd, "UFbuck");
        WriteText(row.Values, sep, F(c.Sigx1), '/', F(c.SigxRd), " = ");
        break;
    case 2:
    case 6:
        c.StLimit = 5.4f;
        c.SigyRd = buckling::SigyRd(in.s, in.t, in.L, fy, E, gm, std::fabs(in.p));
        RequireTransverseResistance(c.SigyRd);
        c.SigySd = std::fabs(c.SigySd);
        uf = Div(c.SigySd, c.SigyRd, "UFbuck");
        WriteText(row.Values, sep, F(c.SigySd), '/', F(c.SigyRd), " = ");
        break;
    case 3: {
        c.StLimit = 70;
        c.Ctau = buckling::CtauShear(buckling::LambdaW(in.s, in.t, in.L, fy, E));
        c.TauRd = ToSingle(TauRdOf(c.Ctau, gm, fy), "TauRd");
        const float absTau = std::fabs(in.Tau);
        uf = DivF(absTau, c.TauRd, "UFbuck");
        WriteText(row.Values, sep, V(absTau), '/', F(c.TauRd), " = ");
        break;
    }
    default: {  // cases 4 and 7: interaction of ch 6.5
        c.StLimit = 5.4f;
        if (c.BucklingCase == 4) {
            c.Cx = buckling::CxUniform(in.s, in.t, fy, E);
            if (c.Sigx1 >= 0) c.Cx = 1;
        } else {
            c.Cx = buckling::CxVarying(in.s, in.t, c.eps, c.psi);
            if (in.SigxA >= 0 && in.SigxB >= 0) c.Cx = 1;
        }
        c.SigxRd = Div(fy * c.Cx, gm, "SigxRd");
        c.SigyRd = buckling::SigyRd(in.s, in.t, in.L, fy, E, gm, std::fabs(in.p));
        const bool noTransverseCompression = c.BucklingCase == 4 ? c.SigySd >= 0 : (in.SigyA >= 0 && in.SigyC >= 0);
        if (noTransverseCompression) c.SigyRd = Div(fy, gm, "SigyRd");
        RequireTransverseResistance(c.SigyRd);
        c.Ctau = buckling::CtauInteraction(buckling::LambdaW(in.s, in.t, in.L, fy, E), c.SigySd);
        c.TauRd = ToSingle(TauRdOf(c.Ctau, gm, fy), "TauRd");
        c.ci = buckling::Ci(c.Sigx1, c.SigySd, in.s, in.t);
        c.Sigx1 = -c.Sigx1;
        c.SigySd = -c.SigySd;
        const double rx = Div(c.Sigx1, c.SigxRd, "UFbuck"), ry = Div(c.SigySd, c.SigyRd, "UFbuck");
        const double rt = Div(in.Tau, c.TauRd, "UFbuck");
        uf = rx * rx + ry * ry - c.ci * rx * ry + rt * rt;
        // "(x)^2+(y)^2-ci(x)(y)+(t)^2 = ": (x) and (y) are written once
        // and copied where they come again.
        std::string& v = row.Values;
        WriteText(v, sep, '(', F(c.Sigx1), '/', F(c.SigxRd), ')');
        const std::size_t sxLength = v.size();
        common::AppendText(v, sep, "^2+");
        const std::size_t syStart = v.size();
        common::AppendText(v, sep, '(', F(c.SigySd), '/', F(c.SigyRd), ')');
        const std::size_t syLength = v.size() - syStart;
        common::AppendText(v, sep, "^2-", Num(c.ci, "0.00"));
        v.append(v, 0, sxLength);
        v.append(v, syStart, syLength);
        common::AppendText(v, sep, "+(", V(in.Tau), '/', F(c.TauRd), ")^2 = ");
        break;
    }
    }
    common::Finite(uf, "UFbuck");
    c.UFbuck = uf;
    WriteText(row.Ratio, sep, Num(uf, "0.00"));
    row.Colour = VerdictColour(uf, in.UF);
    common::WriteComparison(row, uf, in.UF);
}

// Effective widths under longitudinal compression, for the sketch.
void EffectiveWidths(const Plate1Input& in, PlateCheckValues& c) {
    if (in.SigxA >= 0 && in.SigxB >= 0) {
        c.Cx = 1;  // no longitudinal compression: the widths are not rewritten
        return;
    }
    const float s = in.s, psi = c.psi;
    const bool edgeACompressed = in.SigxA < in.SigxB;
    if (psi >= 0) {
        c.beff = c.Cx * s;
        c.be1 = ToSingle(2.0 / (5.0 - psi) * c.beff, "be1");
        c.be2 = c.beff - c.be1;
        c.bc = s;
        c.bt = 0;
        c.bEndA = edgeACompressed ? c.be1 : c.be2;
        c.bStartB = edgeACompressed ? s - c.be2 : s - c.be1;
    } else {
        c.bc = ToSingle(s / (1.0 - psi), "bc");
        c.beff = c.Cx * c.bc;
        c.be1 = 0.4f * c.beff;
        c.be2 = 0.6f * c.beff;
        c.bt = s - c.bc;
        c.bEndA = edgeACompressed ? c.be1 : c.bt + c.be2;
        c.bStartB = edgeACompressed ? c.bc - c.be2 : s - c.be1;
    }
    c.EffectiveWidthsCurrent = true;
}

}  // namespace

namespace buckling {

std::int16_t SelectCase(float SigxA, float SigxB, float SigyA, float SigyC, float Tau) {
    if ((SigxA < 0 || SigxB < 0) && SigyA == 0 && SigyC == 0 && Tau == 0) return SigxA == SigxB ? 1 : 5;
    if ((SigyA < 0 || SigyC < 0) && SigxA == 0 && SigxB == 0 && Tau == 0) return SigyA == SigyC ? 2 : 6;
    if (SigxA == 0 && SigxB == 0 && SigyA == 0 && SigyC == 0 && Tau != 0) return 3;
    if (SigxA == SigxB && SigyA == SigyC) return 4;
    return 7;
}

float CxUniform(float s, float t, double fy, double E) {
    const float lambdaP = ToSingle(0.525 * Div(s, t, "s/t") * Sqrt(Div(fy, E, "fy/E")), "lambda_p");
    if (lambdaP <= 0.673f) return 1;
    const double lp = lambdaP;
    const float cx = ToSingle((lp - 0.22) / (lp * lp), "Cx");
    return cx > 1 ? 1 : cx;
}

double KVarying(float psi) {
    const double p = psi;
    if (p > 0) return 8.2 / (p + 1.05);
    if (p > -1) return 7.81 - 6.29 * p + 9.78 * p * p;
    return 5.98 * (1 - p) * (1 - p);
}

float CxVarying(float s, float t, double eps, float psi) {
    const double k = KVarying(psi);
    const float lambdaP =
        ToSingle(Div(Div(Div(s, t, "s/t"), 28.4 * eps, "lambda_p"), Sqrt(k, "lambda_p"), "lambda_p"), "lambda_p");
    if (lambdaP <= 0.673f) return 1;
    const double lp = lambdaP;
    const float cx = ToSingle((lp - 0.055 * (3.0 + psi)) / (lp * lp), "Cx");
    return cx > 1 ? 1 : cx;
}

double SigyRd(float s, float t, float L, double fy, double E, float gm, float p) {
    const double st = Div(s, t, "s/t"), ts = Div(t, s, "t/s");
    double h = 0.05 * st - 0.75;
    if (h < 0) h = 0;
    double kp = 1;
    if (!(p == 0 || p <= 2 * ts * ts * fy)) {
        kp = 1 - h * (Div(p, fy, "kp") - 2 * ts * ts);
        if (kp < 0) kp = 0;
    }
    const float lambdaC = ToSingle(1.1 * st * Sqrt(Div(fy, E, "fy/E")), "lambda_c");
    const double lc = lambdaC;
    double kappa;
    if (lambdaC <= 0.2f) {
        kappa = 1;
    } else if (lambdaC < 2.0f) {
        const double mu = 0.21 * (lc - 0.2);
        const double b = 1 + mu + lc * lc;
        kappa = (b - Sqrt(b * b - 4 * lc * lc, "kappa")) / (2 * lc * lc);
    } else {
        kappa = 1 / (2 * lc * lc) + 0.07;
    }
    const double a = 1.3 * Div(t, L, "t/L") * Sqrt(Div(E, fy, "E/fy"));
    return Div((a + kappa * (1 - a)) * fy * kp, gm, "SigyRd");
}

float LambdaW(float s, float t, float L, double fy, double E) {
    const double sl = Div(s, L, "s/L");
    const double kl = 5.34 + 4 * sl * sl;
    return ToSingle(0.795 * Div(s, t, "s/t") * Sqrt(Div(fy, E * kl, "lambda_w")), "lambda_w");
}

float CtauShear(float lambdaW) {
    const double lw = lambdaW;
    if (lambdaW <= 0.8f) return 1;
    if (lambdaW <= 1.2f) return static_cast<float>(1 - 0.625 * (lw - 0.8));
    return ToSingle(Div(0.9, lw, "Ctau"), "Ctau");
}

float CtauInteraction(float lambdaW, float SigySd) {
    if (!(SigySd < 0)) return CtauShear(lambdaW);
    const double lw = lambdaW;
    if (lambdaW <= 0.8f) return 1;
    if (lambdaW <= 1.2f) return static_cast<float>(1 - 0.8 * (lw - 0.8));
    return ToSingle(Div(1.0, lw * lw, "Ctau"), "Ctau");
}

double Ci(float Sigx1, float SigySd, float s, float t) {
    if (!(Sigx1 < 0 && SigySd < 0)) return 1;
    const float st = DivF(s, t, "s/t");
    if (st <= 120.0f) return 1 - Div(s, 120.0 * t, "ci");
    return 0;
}

}  // namespace buckling

void SetDefaultInput(Plate1State& state) {
    const std::int16_t fyk = state.Input.fyk;
    state.Input = Plate1Input{};
    state.Input.fyk = fyk;
    state.CurrentFontSize = 11;
    state.PrintLineWidth = 4;
    state.Format = FileFormat::Current;
}

void PlateYield(Plate1State& state, int materialIndex) {
    if (materialIndex < 0 || materialIndex >= common::MaterialTable::kCapacity)
        throw CalcFailure(CalcFailure::Kind::OutOfRange, "material index out of range");
    // The user's own grade (the last row and beyond) keeps the typed fyk.
    state.Input.fyk = common::LookupYieldInt16(state.Materials, materialIndex, state.Input.t, state.Input.fyk);
}

void RunPlateChecks(Plate1State& state) {
    const Plate1Input& in = state.Input;
    PlateCheckValues& c = state.Values;
    const char sep = state.DecimalSeparator;
    ClearResults(state);
    ValidateInput(in);

    c.eps = Sqrt(Div(235.0, in.fyk, "eps"), "eps");
    c.SigxMax = std::fabs(in.SigxA) > std::fabs(in.SigxB) ? in.SigxA : in.SigxB;
    c.SigyMax = std::fabs(in.SigyA) > std::fabs(in.SigyC) ? in.SigyA : in.SigyC;
    if (in.SigxA >= in.SigxB) {
        c.Sigx1 = in.SigxB;
        c.psi = in.SigxB == 0 ? 1.0f : DivF(in.SigxA, in.SigxB, "psi");
    } else {
        c.Sigx1 = in.SigxA;
        c.psi = in.SigxA == 0 ? 1.0f : DivF(in.SigxB, in.SigxA, "psi");
    }
    if (c.psi > 2) c.psi = 2;
    DesignTransverseStress(in, c);

    // The comparison every row writes before its reference (" < 1.00").
    std::string limit;
    WriteText(limit, sep, " < ", common::Val(in.UF, "0.00"));
    LateralCheck(in, c, state.LateralStatus, limit, sep);
    YieldCheck(in, c, limit, sep);
    state.Status.Pass();

    try {
        BucklingCheck(in, c, limit, sep);
        state.BucklingStatus.Pass();
        EffectiveWidths(in, c);
    } catch (const CalcFailure& e) {
        c.UFbuck.reset();
        c.BucklingRow.Values.clear();
        c.BucklingRow.Ratio = kNotEvaluated;
        // The row says why, as the lateral row does, in place of a limit it
        // was never compared with; the reasons of the case (the batch
        // comment) name the check, whichever of its steps stopped.
        WriteText(c.BucklingRow.Reference, sep, " (", e.what(), ')', CaseTexts(c.BucklingCase).reference);
        common::SetNotEvaluated(c.BucklingRow);
        c.EffectiveWidthsCurrent = false;
        state.BucklingStatus.Fail(std::string("buckling: ") + e.what());
    }
}

namespace {

// A panel as a new one is (its headings are fixed), its strings keeping
// their storage.
void ClearPanel(ResultPanel& panel) {
    panel.Written = false;
    ClearRow(panel.Yield);
    panel.CheckBoxShown = false;
    panel.NotNecessaryLine.clear();
    panel.BucklingLineShown = false;
    panel.BucklingRowShown = false;
    ClearRow(panel.Buckling);
    panel.LateralShown = false;
    panel.SigjText.clear();
    ClearRow(panel.Lateral);
}

// Fills a cleared panel from state.Values (BuildResultPanel).
void FillResultPanel(Plate1State& state);

}  // namespace

void Recalculate(Plate1State& state, common::Notifier& notifier) {
    Plate1Input& in = state.Input;
    ClearPanel(state.Results);
    state.SketchCurrent = false;
    state.BreadthCorrected = false;
    // A value its box would refuse, however it came (a case file, a batch
    // row), is taken as a typed one: no check runs on it.
    if (!RangesHold(in)) {
        if (std::string why = BoxRefusals(state); !why.empty()) {
            ShowNotEvaluated(state, std::move(why));
            return;
        }
    }
    if (in.s > in.L) {
        notifier.Warning(" l >= s ");
        in.s = in.L;
        state.BreadthCorrected = true;
    }
    try {
        PlateYield(state, in.MaterialIndex);
        RunPlateChecks(state);
    } catch (const CalcFailure& e) {
        ClearResults(state);
        state.Status.Fail(e.what());
        FillResultPanel(state);
        return;
    }
    FillResultPanel(state);  // the panel was cleared above and nothing wrote it since
    const float limit = static_cast<float>(0.65 * in.L);
    state.SketchOffset = (limit < in.s || in.SigyA != 0 || in.SigyC != 0) ? -6 : 0;
    state.SketchCurrent = true;
}

void BuildResultPanel(Plate1State& state) {
    ClearPanel(state.Results);
    FillResultPanel(state);
}

void ShowNotEvaluated(Plate1State& state, std::string why) {
    state.Values = PlateCheckValues{};
    state.LateralStatus.Clear();
    state.BucklingStatus.Clear();
    state.Status.Clear();  // this reason alone, not an earlier run's
    state.Status.Fail(std::move(why));
    state.SketchCurrent = false;
    BuildResultPanel(state);
}

std::string NotEvaluatedReasons(const Plate1State& state) {
    std::string text;
    for (const common::Evaluation* e : {&state.Status, &state.LateralStatus, &state.BucklingStatus}) {
        if (e->NotEvaluated()) common::AppendRefusal(text, e->Reason());
    }
    return text;
}

namespace {

void FillResultPanel(Plate1State& state) {
    const Plate1Input& in = state.Input;
    const PlateCheckValues& c = state.Values;
    ResultPanel& panel = state.Results;
    const char sep = state.DecimalSeparator;
    panel.Written = true;
    state.CurrentFontSize = 10;
    if (!state.Status.Evaluated()) return;  // the panel shows Status.Message() alone
    panel.Yield = c.YieldRow;

    const float slenderness = in.s / in.t;
    const double limit = static_cast<double>(c.StLimit) * c.eps;
    if (static_cast<double>(slenderness) < limit) {
        panel.CheckBoxShown = true;
        panel.NotNecessaryLine.resize(2);
        PanelText& condition = panel.NotNecessaryLine[0];
        WriteText(condition.Text, sep, "Buckling check is not necessary if: s/t <= ", Num(c.StLimit, "#.0"),
                  "  epsilon ==> ", Num(slenderness, "#.00"), " <= ", Num(limit, "#.00 "));
        condition.Bold = false;
        condition.Colour = 0;
        PanelText& verdict = panel.NotNecessaryLine[1];
        verdict.Text = " OK";
        verdict.Bold = true;
        verdict.Colour = common::kColourGreen;
    }
    // A plate too slender for the check to be skipped shows it whatever the
    // box says; the box is the user's choice for a plate that may skip it,
    // and the check never writes it, so that the case decides the page and
    // not the plates checked before it.
    panel.BucklingLineShown = !panel.CheckBoxShown || in.BucklingCheck == 1.0f;
    panel.BucklingRowShown = panel.BucklingLineShown && c.BucklingRow.Shown();
    if (panel.BucklingRowShown) panel.Buckling = c.BucklingRow;

    panel.LateralShown = c.LateralRow.Shown();
    if (panel.LateralShown) {
        panel.SigjText = c.SigjText;
        panel.Lateral = c.LateralRow;
    }
}

}  // namespace

}  // namespace kolbar1
