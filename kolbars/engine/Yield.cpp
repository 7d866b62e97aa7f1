// Yield and section-modulus checks of the stiffener, and the stiffness check
// of a sniped stiffener as a web stiffener.
#include <cmath>

#include "common/core/CheckedMath.h"
#include "common/core/ValueText.h"
#include "kolbars/engine/RowText.h"
#include "kolbars/engine/StiffenerChecks.h"

namespace kolbars {

using common::Div;
using common::kNotComputed;
using common::Sqrt;

namespace {

// The required section modulus (step 4) is raised to this floor before it is divided by the
// present modulus, so a bounded UFzp or UFzs is never below 15000/W.
constexpr double kMinimumZs = 15000;  // mm3

}  // namespace

// Reads the input, design stresses and effective section from state. It fills the four yield and
// section-modulus usage factors and their maximum, and writes the four result rows when
// WriteRowTexts is set. It throws CalcFailure for a moment factor not above 0 under lateral
// pressure, and it fails the status when no section modulus can suffice.
void CheckStiffenerYield(StiffenerState& state) {
    const char sep = state.DecimalSeparator;
    const StiffenerInput& in = state.Input;
    const DesignStresses& d = state.Stresses;
    const EffectiveStiffenerSection& sec = state.Section;
    UsageFactors& uf = state.UFs;
    ResultRows& rows = state.Results;
    const bool sniped = in.SnipedStiffener == 1;
    const bool wsd = in.SafetyFormat != 0;
    const double fyp = in.fyp, fys = in.fys, gm = in.gm, UF = in.UF, l = in.l, psd = in.psd, tau = in.Tau;
    const double s = d.MeanSpacing, sigxsd = d.Sigxsd;
    const double sigyA = in.SigyA, sigyC = in.SigyC;
    // km2 is the field moment factor of whichever end condition applies; km1, the support factor,
    // is read only for a continuous stiffener.
    const double km1 = in.Km1Continuous, km2 = sniped ? double(in.Km2Sniped) : double(in.Km2Continuous);

    // 1.
    ClearTexts(rows.StiffenerYieldRowS);
    ClearTexts(rows.StiffenerYieldRowP);
    ClearTexts(rows.SectionModulusRowP);
    ClearTexts(rows.SectionModulusRowS);
    // Every factor starts as the not-computed marker, so a throw below or an unbounded modulus
    // check leaves the marker and not an older value.
    uf.UFys = uf.UFyp = uf.UFzp = uf.UFzs = kNotComputed;
    uf.StiffenerCurveUF = kNotComputed;

    // Bending stresses in the check points.
    const double q = psd * s * l * l;
    // A moment factor below 0 turns the bending stresses and the required
    // section modulus around (a negative Zs that the floor would make a low,
    // passing value): with a lateral pressure the check is not evaluated.
    if (q != 0 && (!(km2 > 0) || (!sniped && !(km1 > 0))))
        throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, "moment factor: not above 0");
    // Index 0 is unused so indices match check points 1 to 3; point 2 takes the mean transverse
    // stress.
    const double sy[4] = {0, sigyA, (sigyA + sigyC) / 2, sigyC};  // by point 1..3
    double plate[4] = {0, 0, 0, 0}, stiff[4] = {0, 0, 0, 0};
    // Pressure bending q/(km·W) is subtracted on the plate side and added on the stiffener side at
    // the field point, and the reverse at the support. Example: psd 0.05, s 600, l 3000 give q
    // 2.7e8; km2 24 and WpField 1e6 give 11.25, so Sigxsd 100 gives plate 88.75 and stiffener
    // 111.25.
    plate[2] = sigxsd - Div(q, km2 * sec.WpField, "field moment factor");
    stiff[2] = sigxsd + Div(q, km2 * sec.WsField, "field moment factor");
    if (!sniped) {
        plate[1] = sigxsd + Div(q, km1 * sec.WpSupport, "support moment factor");
        stiff[1] = sigxsd - Div(q, km1 * sec.WsSupport, "support moment factor");
    }

    // 2. Plate side.
    int pGov = 2;
    double sigjMax;
    if (sniped) {
        sigjMax = EquivalentStress(plate[2], sy[2], tau);
    } else {
        // Point 3 reuses the support bending stress of point 1 together with SigyC.
        const double sj[4] = {0, EquivalentStress(plate[1], sy[1], tau), EquivalentStress(plate[2], sy[2], tau),
                              EquivalentStress(plate[1], sy[3], tau)};
        // The comparison is strict, so on equal equivalent stresses the lower point number
        // governs.
        pGov = 1;
        for (int p = 2; p <= 3; ++p)
            if (sj[p] > sj[pGov]) pGov = p;
        sigjMax = sj[pGov];
    }
    // Example: Sigj 200, fyp 355, gm 1.15 give UFyp 0.648.
    uf.UFyp = Div(sigjMax, fyp, "plate yield stress") * gm;

    // 3. Stiffener side.
    int sGov = 2;
    double stressMax = std::fabs(stiff[2]);
    if (!sniped) {
        // The larger absolute stress governs, and a tie goes to support point 1.
        sGov = std::fabs(stiff[2]) > std::fabs(stiff[1]) ? 2 : 1;
        stressMax = std::fabs(stiff[sGov]);
    }
    uf.UFys = Div(stressMax, fys, "stiffener yield stress") * gm;

    // 4. Required section modulus.
    const double kps = sniped ? 0.9 : 1.0;
    // WSD allows UF·fy and LRFD fy/gm (355/1.15 = 308.7).
    const double fydP = wsd ? UF * fyp : fyp / gm;
    const double fydS = wsd ? UF * fys : fys / gm;
    const double demand = l * l * s * std::fabs(psd);
    // With a lateral pressure and a stress at or above the design yield
    // stress no section modulus is sufficient: the check cannot be passed,
    // and a floor value must not stand for it.
    auto required = [&](double km, double margin, bool* unbounded) {
        if (demand == 0) return 0.0;
        if (margin <= 0) {
            *unbounded = true;
            return 0.0;
        }
        return Div(demand, km * margin * kps, "moment factor");
    };
    bool pUnbounded = false, sUnbounded = false;
    int zpGov, zsGov;
    double ZsP, ZsS, sigjZ;
    {
        // These equivalent stresses leave out the bending stress; the yield margin left after them
        // is what bending may use.
        const double sj1 = EquivalentStress(sigxsd, sy[1], tau), sj2 = EquivalentStress(sigxsd, sy[2], tau),
                     sj3 = EquivalentStress(sigxsd, sy[3], tau);
        if (sniped) {
            zpGov = 2;
            ZsP = required(km2, fydP - sj2, &pUnbounded);
            sigjZ = sj2;
        } else {
            const int sup = sj3 > sj1 ? 3 : 1;
            const double sjSup = sup == 3 ? sj3 : sj1;
            bool supUnb = false, fieldUnb = false;
            const double zSup = required(km1, fydP - sjSup, &supUnb);
            const double zField = required(km2, fydP - sj2, &fieldUnb);
            pUnbounded = supUnb || fieldUnb;
            // An unbounded field requirement always governs; otherwise the field governs only if
            // its modulus is strictly larger.
            const bool field = fieldUnb || (!supUnb && zField > zSup);
            zpGov = field ? 2 : sup;
            ZsP = field ? zField : zSup;
            sigjZ = field ? sj2 : sjSup;
        }
    }
    {
        // A margin of exactly 0 becomes 0.01, which gives a very large finite requirement; a
        // negative margin still marks the check unbounded.
        double sigpd = fydS - std::fabs(sigxsd);
        if (sigpd == 0) sigpd = 0.01;
        if (sniped) {
            zsGov = 2;
            ZsS = required(km2, sigpd, &sUnbounded);
        } else {
            // Both calls use the same margin, so they set the shared flag alike.
            const double z1 = required(km1, sigpd, &sUnbounded);
            const double z2 = required(km2, sigpd, &sUnbounded);
            zsGov = z2 > z1 ? 2 : 1;
            ZsS = zsGov == 2 ? z2 : z1;
        }
    }
    // The governing point is chosen on the required moduli as computed; the
    // floor applies to the one that governs.
    if (ZsP < kMinimumZs) ZsP = kMinimumZs;
    if (ZsS < kMinimumZs) ZsS = kMinimumZs;
    // The present modulus is taken at the governing point, field or support, so the ratio compares
    // like with like.
    const double WpUsed = zpGov == 2 ? double(sec.WpField) : sec.WpSupport;
    const double WsUsed = zsGov == 2 ? double(sec.WsField) : sec.WsSupport;
    if (!pUnbounded) uf.UFzp = Div(ZsP, WpUsed, "plate-side section modulus");
    if (!sUnbounded) uf.UFzs = Div(ZsS, WsUsed, "stiffener-side section modulus");
    // The usage factors of an unbounded side stay at the not-computed marker.
    if (pUnbounded || sUnbounded)
        state.Status.Fail("Error:  Stress above the design yield stress, no section modulus is sufficient (Zs). ");

    // 5.
    if (!pUnbounded && !sUnbounded) {
        // The curve usage factor is the largest of the four factors, and it is set only when both
        // modulus checks are bounded.
        uf.StiffenerCurveUF = uf.UFzp;
        if (uf.UFzs > uf.StiffenerCurveUF) uf.StiffenerCurveUF = uf.UFzs;
        if (uf.UFys > uf.StiffenerCurveUF) uf.StiffenerCurveUF = uf.UFys;
        if (uf.UFyp > uf.StiffenerCurveUF) uf.StiffenerCurveUF = uf.UFyp;
    }

    // 6. Rows.
    if (!state.WriteRowTexts) return;
    // The check points are 1 to 3: one digit.
    const auto point = [](int p) { return static_cast<char>('0' + p); };
    // " < UF" is built once and copied into each row's Reference.
    std::string limit;  // " < UF", the reference of every row here (short: held in place)
    Write(sep, limit, " < ", common::Val(in.UF, "0.00"));
    {
        ResultRow& r = rows.StiffenerYieldRowS;
        Write(sep, r.Label, "Point ", point(sGov), wsd ? "s: UF = Sigx/fy  = " : "s: UF = Sigx/fyd  = ");
        Write(sep, r.Values, Num(stressMax, "0.0"), '/', Num(fys / gm, "0.0"), " = ");
        Write(sep, r.Ratio, Num(uf.UFys, "0.00"));
        r.Reference.assign(limit);
        common::SetVerdict(r, uf.UFys, UF);
    }
    {
        ResultRow& r = rows.StiffenerYieldRowP;
        Write(sep, r.Label, "Point ", point(pGov), wsd ? "p: UF = Sigj/fy  = " : "p: UF = Sigjd/fyd  = ");
        Write(sep, r.Values, Num(sigjMax, "0.0"), '/', Num(fyp / gm, "0.0"), " = ");
        Write(sep, r.Ratio, Num(uf.UFyp, "0.00"));
        r.Reference.assign(limit);
        common::SetVerdict(r, uf.UFyp, UF);
    }
    // WSD compares modulus ratios with 1.0; LRFD compares them with the usage factor.
    const double zLimit = wsd ? 1.0 : UF;
    // The label is written first (its own parts); the rest of the row after it.
    auto writeModulus = [&](ResultRow& r, bool unbounded, double zs, double w, double ratio) {
        if (wsd) Write(sep, r.Reference, " < ", Num(1.0, "0.00"));
        else r.Reference.assign(limit);
        if (unbounded) {
            r.Values.assign("not evaluated = ");
            r.Ratio.assign("n/a");
            common::SetNotEvaluated(r);
            return;
        }
        Write(sep, r.Values, Num(zs, "0.000E+0"), '/', Num(w, "0.000E+0"), " = ");
        Write(sep, r.Ratio, Num(ratio, "0.00"));
        common::SetVerdict(r, ratio, zLimit);
    };
    Write(sep, rows.SectionModulusRowP.Label, "Point ", point(zpGov), "p: Sigjd = ", Num(sigjZ, "0.0"),
          " MPa  UF = Zs/Wp  = ");
    writeModulus(rows.SectionModulusRowP, pUnbounded, ZsP, WpUsed, uf.UFzp);
    Write(sep, rows.SectionModulusRowS.Label, "Point ", point(zsGov), "s: Sigxd = ", Num(std::fabs(sigxsd), "0.0"),
          " MPa  UF = Zs/Ws  = ");
    writeModulus(rows.SectionModulusRowS, sUnbounded, ZsS, WsUsed, uf.UFzs);
}

// Builds a section with a full plate flange of width s. It then compares the required moment of
// inertia IsR with the present one Ie and stores the ratio as UFstiffness.
void CheckStiffness(StiffenerState& state) {
    const char sep = state.DecimalSeparator;
    const StiffenerInput& in = state.Input;
    const StiffenerSection& st = state.CurrentStiffener;
    StiffnessSection& k = state.Stiffness;
    ResultRow& r = state.Results.StiffnessRow;
    const double s = state.Stresses.MeanSpacing, t = in.t, l = in.l, E = in.E, fys = in.fys, UF = in.UF;
    const double Ax = st.Ax, ez = st.ez, tw = st.tw, se = state.Section.se;

    ClearTexts(r);
    // zp is the neutral axis measured from the plate mid-plane; the stiffener centroid lies at ez
    // + t/2. Example: Ax 2000, ez 100, t 10, s 600 give 210000/8000 = 26.25.
    k.zp = Div(Ax * (ez + t / 2), Ax + s * t, "section with full plate flange");
    // The parallel-axis sum uses the effective width se for the plate's own inertia and the full
    // width s for its offset term.
    k.Ie = se * t * t * t / 12 + st.Iy + Ax * std::pow(ez + t / 2 - k.zp, 2) + s * t * k.zp * k.zp;
    const bool transverse = in.WebStiffenerTransverse == 1;
    // The transverse form (Eq 9.3) depends on l/s and the web thickness; the longitudinal form (Eq
    // 9.4) depends on l² and the stiffener area with a web strip.
    if (transverse)
        k.IsR = static_cast<float>(0.3 * l * s * s * tw * (2.5 * Div(l, s, "spacing") - 2 * s / l) * Div(fys, E, "E"));
    else k.IsR = static_cast<float>(0.25 * l * l * (Ax + s * tw) * Div(fys, E, "E"));
    // A required or present moment of inertia below 0 (a yield stress below 0)
    // would read as a passing ratio.
    if (!(k.IsR >= 0) || !(k.Ie > 0))
        throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, "moment of inertia: below 0");
    // The ratio is stored as float and checked against UF like the other rows.
    state.UFs.UFstiffness = static_cast<float>(Div(double(k.IsR), k.Ie, "moment of inertia"));
    if (!state.WriteRowTexts) return;
    r.Label.assign("IsR/Is = ");
    Write(sep, r.Values, Num(k.IsR, "0.000E+0"), '/', Num(k.Ie, "0.000E+0"), " = ");
    Write(sep, r.Ratio, Num(state.UFs.UFstiffness, "0.00"));
    Write(sep, r.Reference, " < ", common::Val(in.UF, "0.00"), transverse ? "  (Eq 9.3)" : "  (Eq 9.4)");
    common::SetVerdict(r, state.UFs.UFstiffness, UF);
}

}  // namespace kolbars
