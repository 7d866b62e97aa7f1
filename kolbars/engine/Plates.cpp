// Plate checks: yield in the corner points, lateral pressure, minimum
// thickness, and transverse and shear buckling of the plate fields.
#include <algorithm>
#include <cmath>

#include "common/core/CheckedMath.h"
#include "common/core/ValueText.h"
#include "kolbars/engine/RowText.h"
#include "kolbars/engine/StiffenerChecks.h"

namespace kolbars {

using common::Div;
using common::kNotComputed;
using common::Sqrt;

double EquivalentStress(double sx, double sy, double tau) {
    return Sqrt(sx * sx + sy * sy - sx * sy + 3 * tau * tau, "equivalent stress");
}

void ApplyRecommendedValues(StiffenerState& state) {
    StiffenerInput& in = state.Input;
    if (in.OwnValuesContinuous == 0) {
        in.lkc = state.Values.RecommendedLkContinuous;
        in.Km1Continuous = 12;
        in.Km2Continuous = 24;
    }
    if (in.OwnValuesSniped == 0) {
        in.lks = in.l;
        in.Km2Sniped = 8;
    }
}

void CheckPlates(StiffenerState& state) {
    const char sep = state.DecimalSeparator;
    StiffenerInput& in = state.Input;
    const DesignStresses& d = state.Stresses;
    UsageFactors& uf = state.UFs;
    ResultRows& rows = state.Results;
    const bool wsd = in.SafetyFormat != 0;
    const double fyp = in.fyp, gm = in.gm, UF = in.UF, t = in.t, l = in.l, psd = in.psd, tau = in.Tau;
    // " < UF", the reference of the rows here (short: held in place).
    std::string ufLimit;
    if (state.WriteRowTexts) Write(sep, ufLimit, " < ", common::Val(in.UF, "0.00"));

    // 1.
    ClearTexts(rows.PlateYieldRow);
    ClearTexts(rows.LateralPressureRow);
    ClearTexts(rows.ThicknessRow);
    rows.ThicknessNote.clear();
    uf.UFpyield = 0;
    uf.UFplat = 0;
    uf.UFplat1 = 0;
    uf.UFplat2 = 0;
    uf.UFt = 0;

    // 2. Equivalent stress in the corner points A, B, C, D.
    const double sx[4] = {double(in.SigxA), in.SigxB, double(in.SigxA), in.SigxB};
    const double sy[4] = {double(in.SigyA), double(in.SigyA), in.SigyC, in.SigyC};
    double sigj[4];
    int gov = 0;
    for (int i = 0; i < 4; ++i) {
        sigj[i] = EquivalentStress(sx[i], sy[i], tau);
        if (sigj[i] > sigj[gov]) gov = i;
    }
    const char* letters = "ABCD";
    const double fydYield = Div(fyp, gm, "material factor");
    uf.UFpyield = Div(sigj[gov], fydYield, "plate yield stress");
    if (uf.UFpyield != 0 && state.WriteRowTexts) {
        ResultRow& r = rows.PlateYieldRow;
        Write(sep, r.Label, "Yield, max in point: ", letters[gov], ":  ",
              wsd ? "UF = Sigj/fy = " : "UF = Sigjd/fyd = ");
        Write(sep, r.Values, Num(sigj[gov], "0.0"), '/', Num(fydYield, "0.0"), " = ");
        Write(sep, r.Ratio, Num(uf.UFpyield, "0.00"));
        r.Reference.assign(ufLimit);
        common::SetVerdict(r, uf.UFpyield, UF);
    }

    // 3. Lateral-pressure capacity (ch 5).
    if (psd != 0) {
        const double sxField[2] = {d.SigxPlate1, d.SigxPlate2};
        const double wField[2] = {state.Plates.FieldWidth1, state.Plates.FieldWidth2};
        double pRd[2] = {0, 0};
        double ufField[2] = {0, 0};
        bool failed[2] = {false, false};
        for (int k = 0; k < 2; ++k) {
            const double Sx = sxField[k], Sy = d.SigyMax, w = wField[k];
            const double sj = EquivalentStress(Sx, Sy, tau);
            const double K = 1 - std::pow(Div(sj, fyp, "plate yield stress"), 2);
            const double a = 0.75 * std::pow(Sx / fyp, 2) + 3 * std::pow(tau / fyp, 2);
            const double b = 0.75 * std::pow(Sy / fyp, 2) + 3 * std::pow(tau / fyp, 2);
            double psiA = 0, psiB = 0;
            const std::string field = k == 0 ? "1" : "2";
            if (a < 1) {
                psiA = K / std::sqrt(1 - a);
            } else {
                state.Status.Fail("Error:  Neg root for plate " + field + " , ref eq 5.2 ");
                failed[k] = true;
            }
            if (b < 1) {
                psiB = K / std::sqrt(1 - b);
            } else {
                state.Status.Fail("Error:  Neg root for plate " + field + " , ref eq 5.3 ");
                failed[k] = true;
            }
            pRd[k] =
                4 * fydYield * std::pow(Div(t, w, "plate breadth"), 2) * (psiA + std::pow(Div(w, l, "span"), 2) * psiB);
            // No capacity left (the equivalent stress at or above fyp makes
            // pRd negative): |psd/pRd| would read as a small, passing value.
            // The field's usage factor is not computed; a reason of its own
            // stands unless the run already has one.
            if (!failed[k] && pRd[k] <= 0) {
                failed[k] = true;
                state.Status.Fail("Error:  No lateral capacity left for plate " + field + " , pRd <= 0 ");
            }
            ufField[k] = failed[k] ? kNotComputed : std::fabs(psd / pRd[k]);
        }
        uf.UFplat1 = ufField[0];
        uf.UFplat2 = ufField[1];
        const int shown = failed[1] && !failed[0] ? 1 : (failed[0] ? 0 : (uf.UFplat2 > uf.UFplat1 ? 1 : 0));
        ResultRow& r = rows.LateralPressureRow;
        const auto label = [&](std::string& out) {
            Write(sep, out, shown == 1 ? "Lateral: PL2 - UF = " : "Lateral: PL1 - UF = ", wsd ? "p/pR = " : "p/pRd = ");
        };
        if (failed[0] || failed[1]) {
            uf.UFplat = kNotComputed;
            MarkNotEvaluated(sep, r, "", " < ", common::Val(in.UF, "0.00"));
            label(r.Label);
        } else {
            uf.UFplat = uf.UFplat1 > uf.UFplat2 ? uf.UFplat1 : uf.UFplat2;
        }
        if (!failed[0] && !failed[1] && state.WriteRowTexts) {
            label(r.Label);
            Write(sep, r.Values, common::Val(psd, "0.000"), '/', Num(pRd[shown], "0.000"), " = ");
            Write(sep, r.Ratio, Num(ufField[shown], "0.00"));
            r.Reference.assign(ufLimit);
            common::SetVerdict(r, ufField[shown], UF);
        }
    }

    // 4., 5.
    ApplyRecommendedValues(state);
    in.kpp = in.PlateFixation == 0.0f ? 1.0f : 0.5f;

    // 6. Minimum thickness.
    double tmin;
    int tGov = 0;
    if (psd != 0) {
        const double fyd = wsd ? UF * fyp : fydYield;
        double tP[4];
        for (int i = 0; i < 4; ++i) {
            const double s = (i == 0 || i == 2) ? double(in.s1) : double(in.s2);
            double sigpd1 = 1.3 * (fyd - sigj[i]);
            if (sigpd1 > fyd) sigpd1 = fyd;
            // No bending capacity left (a stress at or above the design yield
            // stress): the smallest stress makes the thickness demand large.
            if (sigpd1 <= 0) sigpd1 = 0.001;
            double ka = std::pow(1.1 - 0.25 * Div(s, l, "span"), 2);
            ka = std::clamp(ka, 0.72, 1.0);
            tP[i] = 15.8 * ka * (s * 0.001) * std::sqrt(1000 * std::fabs(psd)) /
                    Sqrt(sigpd1 * in.kpp, "plate bending stress");
            if (tP[i] > tP[tGov]) tGov = i;
        }
        tmin = tP[tGov];
    } else {
        tmin = wsd ? 107.1 / Sqrt(fyp, "plate yield stress") : 100.1 / Sqrt(fydYield, "plate yield stress");
    }
    uf.UFt = common::ToSingle(Div(tmin, t, "plate thickness"), "tmin/t");
    uf.PlateCurveUF = uf.UFt;

    // 7.
    if (!state.WriteRowTexts) return;
    rows.ThicknessNote.assign("  Check in points A-D (see figure)");
    ResultRow& r = rows.ThicknessRow;
    if (psd != 0)
        Write(sep, r.Label, "Point: ", letters[tGov], wsd ? ":  Sigj = " : ":  Sigjd = ", Num(sigj[tGov], "0.0"),
              " MPa  UF = tmin/t = ");
    else r.Label.assign("Primary structure: UF = tmin/t = ");
    Write(sep, r.Values, Num(tmin, "0.00"), '/', common::Val(t, "0.00"), " = ");
    Write(sep, r.Ratio, Num(uf.UFt, "0.00"));
    const double limit = wsd ? 1.0 : UF;
    if (wsd) Write(sep, r.Reference, " < ", Num(1.0, "0.00"));
    else r.Reference.assign(ufLimit);
    common::SetVerdict(r, uf.UFt, limit);
}

void CheckTransverseBuckling(StiffenerState& state) {
    const char sep = state.DecimalSeparator;
    const StiffenerInput& in = state.Input;
    const DesignStresses& d = state.Stresses;
    const PlateFields& p = state.Plates;
    const StiffenerSection& st = state.CurrentStiffener;
    StiffenerCheckValues& v = state.Values;
    UsageFactors& uf = state.UFs;
    ResultRows& rows = state.Results;
    const double E = in.E, fyp = in.fyp, gm = in.gm, UF = in.UF, t = in.t, l = in.l, Lg = in.Lg, tau = in.Tau;
    const double absTau = std::fabs(tau);

    // 1.
    ClearTexts(rows.PlateBucklingRow1);
    ClearTexts(rows.PlateBucklingRow2);
    uf.UFp1 = 0;
    uf.UFp2 = 0;

    // 2. Plate-field parameters.
    const double kspArg = 1 - 3 * std::pow(Div(absTau, fyp, "plate yield stress"), 2);
    const bool kspDefined = kspArg > 0;
    const double ksp = kspDefined ? std::sqrt(kspArg) : 0;
    double sySd[2] = {d.SigySd1, d.SigySd2};
    double sigyRd[2];
    double ufp[2];
    bool failed[2] = {false, false};
    for (int k = 0; k < 2; ++k) {
        const double w = k == 0 ? p.FieldWidth1 : p.FieldWidth2;
        const double sxMin = k == 0 ? d.SigxMin1 : double(d.SigxMin2);
        const double Sx = sxMin > 0 ? 0 : -sxMin;
        const double Sy = sySd[k] > 0 ? 0 : -sySd[k];
        const float sigj = static_cast<float>(Sqrt(Sx * Sx + Sy * Sy - Sx * Sy + 3 * tau * tau, "equivalent stress"));
        const double tw2 = std::pow(Div(t, w, "plate breadth"), 2);
        const double fEpx = 3.62 * E * tw2, fEpy = 0.9 * E * tw2, fEptau = 5.0 * E * tw2;
        double c = 2 - Div(w, l, "span");
        if (c <= 0) c = 0.01;
        const double S = common::Pow(Div(Sx, fEpx, "Eq 7.40"), c) + common::Pow(Div(Sy, fEpy, "Eq 7.40"), c) +
                         common::Pow(Div(absTau, fEptau, "Eq 7.40"), c);
        const double lamdae = sigj != 0 ? Sqrt((fyp / sigj) * common::Pow(S, 1 / c), "Eq 7.40") : 0.0;
        const float fep = static_cast<float>(fyp / std::sqrt(1 + std::pow(lamdae, 4)));
        const double n = Div(double(sigj), double(fep), "Eq 7.38");
        if (k == 0) {
            v.lamdae1 = lamdae;
            v.fep1 = fep;
            v.nPL1 = n;
        } else {
            v.lamdae2 = lamdae;
            v.fep2 = fep;
            v.nPL2 = n;
        }
        sigyRd[k] = Div(k == 0 ? p.SigyR1 : p.SigyR2, gm, "material factor");
        if (sySd[k] > 0) {
            ufp[k] = 0;
        } else if (!kspDefined) {
            ufp[k] = kNotComputed;
            failed[k] = true;
        } else {
            ufp[k] = Div(-sySd[k], sigyRd[k] * ksp, "transverse buckling resistance");
        }
    }
    v.SigyRd1 = sigyRd[0];
    v.SigyRd2 = sigyRd[1];
    uf.UFp1 = ufp[0];
    uf.UFp2 = ufp[1];
    if (failed[0] || failed[1])
        state.Status.Fail("Error:  ksp has no value, Tau >= fyp/sqrt(3), ref ch 7.4. Decrease Tau-stress. ");

    // 3. Rows.
    const bool equal = double(in.s1) == double(in.s2);
    const bool texts = state.WriteRowTexts;
    auto write = [&](ResultRow& r, int k, const char* label) {
        if (!texts) return;
        if (failed[k]) {
            MarkNotEvaluated(sep, r, label, " < ", common::Val(in.UF, "0.00"), "  (Ch 7.4)");
            return;
        }
        r.Label.assign(label);
        Write(sep, r.Values, Num(sySd[k], "0.0"), "/(", Num(ksp, "0.00"), '*', Num(sigyRd[k], "0.0"), ") = ");
        Write(sep, r.Ratio, Num(ufp[k], "0.00"));
        Write(sep, r.Reference, " < ", common::Val(in.UF, "0.00"), "  (Ch 7.4)");
        common::SetVerdict(r, ufp[k], UF);
    };
    if (uf.UFp1 != 0)
        write(rows.PlateBucklingRow1, 0,
              equal ? "PL1/PL2: Buckling - UF = Sigy/(ksp*SigyRd) = " : "PL1: Buckling - UF = Sigy/(ksp*SigyRd) = ");
    if (uf.UFp2 != 0 && !equal) write(rows.PlateBucklingRow2, 1, "PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ");

    // 4. Shear buckling between girders (Eq 7.4, 7.5).
    const double lLg = Div(l, Lg, "girder length");
    v.kg = l > Lg ? 5.34 * lLg * lLg + 4 : 5.34 + 4 * lLg * lLg;
    v.Taucrg = static_cast<float>(0.904 * v.kg * E * std::pow(t / l, 2));
    // 5. Local shear buckling (Eq 7.6, 7.7).
    const double sm = p.MeanFieldWidth;
    const double sml = sm / l;
    v.kl = l < sm ? 5.34 * sml * sml + 4 : 5.34 + 4 * sml * sml;
    v.Taucrl = 0.904 * v.kl * E * std::pow(Div(t, sm, "plate breadth"), 2);
    // 6. Stiffener with full plate flange.
    const double s = d.MeanSpacing, Ax = st.Ax, ez = st.ez;
    const float zps = static_cast<float>(Div(Ax * (ez + t / 2), Ax + s * t, "section with full plate flange"));
    v.Is =
        static_cast<float>(s * t * t * t / 12 + st.Iy + Ax * std::pow(ez + t / 2 - zps, 2) + s * t * double(zps) * zps);
    const double Ip = t * t * t * s / 10.9;
    const float taucrs = static_cast<float>(Div(36 * E, s * t * l * l, "span") *
                                            common::Pow(Ip * std::pow(double(v.Is), 3), 0.25, "Taucrs"));
    // 7. Shear resistance.
    v.TauRdy = fyp / std::sqrt(3.0) / gm;
    v.TauRd = v.TauRdy;
    if (v.Taucrl / gm < v.TauRd) v.TauRd = v.Taucrl / gm;
    if (taucrs / gm < v.TauRd) v.TauRd = taucrs / gm;
}

}  // namespace kolbars
