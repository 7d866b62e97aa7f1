// Yield check of the girder with its shear-lag plate flange, section-modulus
// check against the lateral pressure and web area at the support
// (DNV-OS-C101 for LRFD, DNV-OS-C201 for WSD).
#include <cmath>
#include <string>

#include "common/core/CheckedMath.h"
#include "common/core/ValueText.h"
#include "common/core/NumberFormat.h"
#include "kolbarg/engine/EngineText.h"
#include "kolbarg/engine/GirderEngine.h"

namespace kolbarg {

using common::Div;

namespace {

double Vm(double s, double x, double tau) {
    return common::Sqrt(s * s + x * x - s * x + 3 * tau * tau, "equivalent stress");
}

double Positive(double w, const char* what) {
    if (!(w > 0)) throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, what);
    return w;
}

// "stress/fyd = " of a yield row. With gm 1 the design yield stress is the
// grade's fy itself, a value of the case, named with its digits; else it is
// the check's fy/gm, in its pattern.
void WriteStressRatio(std::string& out, char sep, double stress, float fy, float gm) {
    if (gm == 1) common::WriteText(out, sep, common::Num(stress, "0.0"), '/', common::Val(fy, "0.0"), " = ");
    else common::WriteText(out, sep, common::Num(stress, "0.0"), '/', common::Num(fy / gm, "0.0"), " = ");
}

}  // namespace

void CheckGirderYield(GirderState& st) {
    const GirderInput& in = st.Input;
    const EffectiveGirderSection& es = st.Section;
    GirderResults& res = st.Results;
    UsageFactors& uf = st.UFs;
    const char sep = st.DecimalSeparator;
    const bool lrfd = in.SafetyFormat == 0;
    const bool sniped = in.SnipedGirder != 0;
    const bool only2 = in.OnlyPoint2 == 1;

    // 1.
    for (common::ResultRow* r : {&res.YieldRow1, &res.YieldRow2, &res.ModulusRow1, &res.ModulusRow2, &res.WebAreaRow})
        ClearTexts(*r);
    uf.UFaw = static_cast<float>(common::kNotComputed);

    // A material factor or yield stress that is not positive would turn every
    // usage factor negative, and so green.
    Positive(in.gm, "material factor not positive");
    Positive(in.fyp, "plate yield stress not positive");
    Positive(in.fyg, "girder yield stress not positive");
    // A section modulus that is not positive (a web reduced away by shear)
    // leaves nothing to check against.
    Positive(es.WypField, "plate-side section modulus not positive");
    Positive(es.WygField, "girder-side section modulus not positive");
    if (!sniped) {
        Positive(es.Wyp_yield, "plate-side section modulus at the support not positive");
        Positive(es.Wyg_yield, "girder-side section modulus at the support not positive");
    }

    const double q = in.psd * st.Values.LMean;
    const double Lg2 = in.Lg * in.Lg;
    // A moment factor that is not positive turns the moments round.
    if (!sniped) Positive(in.Km1Continuous, "moment factor km1 not positive");
    Positive(sniped ? in.Km2Sniped : in.Km2Continuous, "moment factor km2 not positive");
    // A sniped girder has no support moment: its km1 is never used (a batch row
    // of a sniped girder carries 0 there).
    const double M1 = sniped ? 0.0 : Div(q * Lg2, in.Km1Continuous, "km1");
    const double M2 = Div(q * Lg2, sniped ? in.Km2Sniped : in.Km2Continuous, "km2");
    const double ML1 = in.LegacyLocalForces.SupportMoment * 1e6;
    const double ML2 = in.LegacyLocalForces.FieldMoment * 1e6;
    const double sx2 = (in.Sigx1 + in.Sigx3) / 2;
    const double tau = in.Tau;

    // 2. Yield, plate side.
    char pp = '2';
    double e = Vm(in.Sigy + (-M2 + ML2) / es.WypField, sx2, tau);
    if (!sniped) {
        const double e1 = only2 ? 0 : Vm(in.Sigy + (M1 + ML1) / es.Wyp_yield, in.Sigx1, tau);
        if (e > e1) pp = '2';
        else pp = '1', e = e1;
    }
    uf.UFyp = Div(e, in.fyp, "fyp") * in.gm;

    // 3. Yield, girder side.
    char pg = '2';
    double sg = static_cast<float>(std::fabs(in.Sigy + (M2 - ML2) / es.WygField));
    if (!sniped) {
        const double s1 = only2 ? 0 : std::fabs(in.Sigy + (-M1 - ML1) / es.Wyg_yield);
        if (!(sg > s1)) pg = '1', sg = s1;
    }
    uf.UFyg = Div(sg, in.fyg, "fyg") * in.gm;

    // 4. Yield rows.
    const bool texts = st.WriteRowTexts;
    std::string limit;  // " < UF", a few characters: held without an allocation
    if (texts) {
        using common::Num;
        using common::WriteText;
        WriteText(limit, sep, " < ", common::Val(in.UF, "0.00"));
        WriteText(res.YieldRow2.Label, sep, "Point ", pp, lrfd ? "p: UF = Sigjd/fyd  = " : "p: UF = Sigj/fy  = ");
        WriteStressRatio(res.YieldRow2.Values, sep, e, in.fyp, in.gm);
        WriteText(res.YieldRow2.Ratio, sep, Num(uf.UFyp, "0.00"));
        res.YieldRow2.Reference = limit;
        common::SetVerdict(res.YieldRow2, uf.UFyp, in.UF);
        WriteText(res.YieldRow1.Label, sep, "Point ", pg, lrfd ? "g: UF = Sigy/fyd  = " : "g: UF = Sigy/fy  = ");
        WriteStressRatio(res.YieldRow1.Values, sep, sg, in.fyg, in.gm);
        WriteText(res.YieldRow1.Ratio, sep, Num(uf.UFyg, "0.00"));
        res.YieldRow1.Reference = limit;
        common::SetVerdict(res.YieldRow1, uf.UFyg, in.UF);
    }

    // 5. Stress available for bending.
    auto ap = [&](double x) {
        return static_cast<double>(static_cast<float>(lrfd ? in.fyp / in.gm - x : in.UF * in.fyp - x));
    };
    const double ag = lrfd ? in.fyg / in.gm - std::fabs(in.Sigy) : in.UF * in.fyg - std::fabs(in.Sigy);
    const double P = Lg2 * st.Values.LMean * std::fabs(in.psd);
    const double modLimit = lrfd ? in.UF : 1.0;

    // 6./7. Section modulus. Where the stresses alone use up the design
    // strength (available stress not positive) no section modulus suffices:
    // that point fails outright instead of giving a negative, passing ratio.
    struct Need {
        char point;
        double Z, W, j;
        bool exceeded;
    };
    auto need = [&](char point, double k, double avail, double W, double j, bool skipped) {
        if (skipped) return Need{point, 0, W, j, false};
        if (!(avail > 0)) return Need{point, 0, W, j, P > 0};
        return Need{point, Div(P / k, avail, "required section modulus"), W, j, false};
    };
    // The governing of two points: an exceeded point first, else the larger
    // requirement, the first point on a tie.
    auto govern = [](const Need& n1, const Need& n2) {
        if (n1.exceeded) return n1;
        if (n2.exceeded) return n2;
        return n2.Z > n1.Z ? n2 : n1;
    };
    Need p, g;
    const double j2 = Vm(in.Sigy, sx2, tau);
    if (!sniped) {
        double j1 = Vm(in.Sigy, in.Sigx1, tau);
        char p1 = '1';
        const double j3 = Vm(in.Sigy, in.Sigx3, tau);
        if (j3 > j1) j1 = j3, p1 = '3';
        Need n2 = need('2', in.Km2Continuous, ap(j2), es.WypField, j2, false);
        n2.Z = static_cast<float>(n2.Z);
        p = govern(need(p1, in.Km1Continuous, ap(j1), es.Wyp_yield, j1, only2), n2);
        g = govern(need('1', in.Km1Continuous, ag, es.Wyg_yield, 0, only2),
                   need('2', in.Km2Continuous, ag, es.WygField, 0, false));
    } else {
        p = need('2', in.Km2Sniped, ap(j2), es.WypField, j2, false);
        g = need('2', in.Km2Sniped, ag, es.WygField, 0, false);
    }
    const double Zs = p.Z, Zg = g.Z;
    uf.UFzp = Zs / p.W;
    uf.UFzg = Zg / g.W;

    // 8. Section-modulus rows.
    if (texts) {
        using common::Num;
        using common::WriteText;
        std::string one;  // " < 1.00" with the separator shown
        WriteText(one, sep, " < ", Num(1.0, "0.00"));
        const std::string_view modRef = lrfd ? std::string_view(limit) : std::string_view(one);
        WriteText(res.ModulusRow1.Label, sep, "Point ", p.point, "p: Sigjd = ", Num(p.j, "0.0"),
                  " MPa  UF = Zs/Wp  = ");
        WriteText(res.ModulusRow1.Values, sep, Num(Zs, "0.000E+0"), '/', Num(p.W, "0.000E+0"), " = ");
        ModulusRow(res.ModulusRow1, uf.UFzp, modLimit, modRef, sep);
        // Sigy is the user's: named with its digits.
        WriteText(res.ModulusRow2.Label, sep, "Point ", g.point, "g: Sigyd = ", common::Val(std::fabs(in.Sigy), "0.0"),
                  " MPa  UF = Zs/Ws  = ");
        WriteText(res.ModulusRow2.Values, sep, Num(Zg, "0.000E+0"), '/', Num(g.W, "0.000E+0"), " = ");
        ModulusRow(res.ModulusRow2, uf.UFzg, modLimit, modRef, sep);
    }
    if (p.exceeded) MarkExceeded(res.ModulusRow1, uf.UFzp, kNoStrengthLeft);
    if (g.exceeded) MarkExceeded(res.ModulusRow2, uf.UFzg, kNoStrengthLeft);

    // 9. Web area at the support.
    // The bands take UF as typed: a typed 0.70 held in single precision is
    // 0.699999988 and must not fall into the band below 0.7.
    const float ufTyped = static_cast<float>(in.UF);
    float tauD;
    if (lrfd) tauD = static_cast<float>(0.5 * in.fyg / in.gm);
    else if (ufTyped < 0.7f) tauD = static_cast<float>(0.39 * in.fyg);
    else if (ufTyped < 0.9f) tauD = static_cast<float>(0.46 * in.fyg);
    else tauD = static_cast<float>(0.5 * in.fyg);
    const double twReq =
        Div(Div(0.5 * in.Lg * st.Values.LMean * std::fabs(in.psd), tauD, "tau_d"), st.CurrentGirder.hw, "web height");
    uf.UFaw = common::ToSingle(Div(twReq, in.GirderDims.tw, "web thickness"));
    if (texts) {
        res.WebAreaRow.Label = "Web area at support: tw/t = ";
        // The required thickness is the check's; tw is the girder's, named.
        common::WriteText(res.WebAreaRow.Values, sep, common::Num(twReq, "0.00"), '/',
                          common::Val(in.GirderDims.tw, "0.0"), " = ");
        common::WriteText(res.WebAreaRow.Ratio, sep, common::Num(uf.UFaw, "0.00"));
        common::WriteText(res.WebAreaRow.Reference, sep, " < ", common::Num(1.0, "0.00"));
        common::SetVerdict(res.WebAreaRow, uf.UFaw, 1);
    }

    // 10.
    res.ZsMax = static_cast<float>(Zs > Zg ? Zs : Zg);
    // 11.
    if (only2) res.WebAreaRow.Label.clear();
}

}  // namespace kolbarg
