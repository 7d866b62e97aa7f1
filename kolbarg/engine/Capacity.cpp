// Girder capacity (DNV-RP-C201 ch 8: girder forces, resistances, torsional
// buckling) and the ch 7 interaction equation sets.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/core/CheckedMath.h"
#include "common/core/ValueText.h"
#include "common/core/Pi.h"
#include "common/core/ScanTie.h"
#include "kolbarg/engine/EngineText.h"
#include "kolbarg/engine/GirderEngine.h"

namespace kolbarg {

using common::Div;
using common::kPi;
using common::Sqrt;

namespace {

bool HasFlange(int kind) { return kind <= 3 || kind == kBulbFlat; }

// Elastic torsional buckling stress over a length LT (Eq 8.30).
double TorsionalElastic(const GirderState& st, double LT) {
    const GirderInput& in = st.Input;
    const GirderSection& g = st.CurrentGirder;
    if (HasFlange(in.GirderType))
        return Div(kPi * kPi * in.E * g.Iz, (g.Af + g.Aw / 3) * LT * LT, "torsional buckling stress");
    const double G = in.E / 2.6;
    const double r = Div(in.GirderDims.tw, in.GirderDims.H);
    const double h = Div(in.GirderDims.H, LT);
    return G * r * r * (1 + 2 * h * h);
}

// Column strength from a slenderness (the ch 8 reduction curve).
double ColumnCurve(double f, double lambda, double mu) {
    const double q = 1 + mu + lambda * lambda;
    return f * (q - Sqrt(q * q - 4 * lambda * lambda, "column curve")) / (2 * lambda * lambda);
}

// Torsional buckling strength over LT (Eq 8.27).
double TorsionalStrength(const GirderState& st, double LT) {
    const GirderInput& in = st.Input;
    if (in.GirderType == kRhs || in.GirderType == kTrapezoid) return in.fyg;
    const double lambda = Sqrt(Div(in.fyg, TorsionalElastic(st, LT), "fyg/fET"));
    if (lambda > 0.6) return ColumnCurve(in.fyg, lambda, 0.35 * (lambda - 0.6));
    return in.fyg;
}

double Positive(double v, const char* what) {
    if (!(v > 0)) throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, what);
    return v;
}

// One usage factor of an interaction set:
//   NSd/Nk [- 2 NSd/NR] + (moment part)/(MRd (1 - NSd/Ne))
enum class MomentPart { MinusNz, PlusNz, NzMinus };  // M - NSd z, M + NSd z, NSd z - M

// A value of the check with its precision: a single-precision field is shown
// from its single-precision form. It takes part in a row text as "0.0".
struct Val {
    double v;
    bool single;
    Val(double d) : v(d), single(false) {}
    Val(float x) : v(x), single(true) {}
};

template <class Out>  // a string, or the text AppendText gathers
void AppendTextPart(Out& out, char sep, const Val& x) {
    if (x.single) common::AppendTextPart(out, sep, common::Num(static_cast<float>(x.v), "0.0"));
    else common::AppendTextPart(out, sep, common::Num(x.v, "0.0"));
}

struct Term {
    Val Nk;
    std::optional<Val> NR;  // the "-2*NSd/NRd" term, when the equation has one
    Val M;
    MomentPart part;
    Val MRd;
    const char* label;
    const char* reference;
};

// The texts every row of a set shares, formatted once.
struct SetText {
    bool write;  // false: numbers only (a set tried for the governing choice)
    bool texts;  // false: the governing set's rows are cleared and marked only
    std::string NSd, Ne, z, limit;
};

SetText MakeSetText(const GirderState& st, bool write) {
    if (!write || !st.WriteRowTexts) return SetText{write, false, {}, {}, {}, {}};
    const char sep = st.DecimalSeparator;
    SetText text{true, true, {}, {}, {}, {}};
    common::WriteText(text.NSd, sep, common::Num(st.Values.NSd, "0.0"));
    common::WriteText(text.Ne, sep, common::Num(st.Values.Ne, "0.0"));
    common::WriteText(text.z, sep, common::Num(st.Section.zStar, "0.000"));
    common::WriteText(text.limit, sep, "  < ", common::Val(st.Input.UF, "0.00"));
    return text;
}

template <class T>
void Evaluate(GirderState& st, const SetText& text, const Term& t, common::ResultRow& row, T& uf) {
    const GirderCheckValues& v = st.Values;
    const char sep = st.DecimalSeparator;
    const double NSd = v.NSd, z = st.Section.zStar;
    if (text.write) ClearTexts(row);
    if (text.texts) {
        using common::AppendText;
        row.Label = t.label;
        std::string& out = row.Values;
        AppendText(out, sep, text.NSd, '/', t.Nk);
        if (t.NR) AppendText(out, sep, "-2*", text.NSd, '/', *t.NR);
        switch (t.part) {
        case MomentPart::MinusNz: AppendText(out, sep, "+(", t.M, '-', text.NSd, '*', text.z); break;
        case MomentPart::PlusNz: AppendText(out, sep, "+(", t.M, '+', text.NSd, '*', text.z); break;
        case MomentPart::NzMinus: AppendText(out, sep, "+(", text.NSd, '*', text.z, '-', t.M); break;
        }
        AppendText(out, sep, ")/(", t.MRd, "*(1-", text.NSd, '/', text.Ne, ")) = ");
        AppendText(row.Reference, sep, text.limit, t.reference);
    }

    const double A = 1 - Div(NSd, v.Ne, "NSd/Ne");
    if (!(A > 0)) {
        // At or above the elastic buckling load the amplified moment has no
        // meaning: the girder fails, whatever sign the formula would give.
        if (text.write) MarkExceeded(row, uf, kAtOrAboveNe);
        else uf = static_cast<T>(kUsageExceeded);
        return;
    }
    double mom = 0;
    switch (t.part) {
    case MomentPart::MinusNz: mom = t.M.v - NSd * z; break;
    case MomentPart::PlusNz: mom = t.M.v + NSd * z; break;
    case MomentPart::NzMinus: mom = NSd * z - t.M.v; break;
    }
    double value = Div(NSd, t.Nk.v, "axial resistance");
    if (t.NR) value -= 2 * Div(NSd, t.NR->v, "axial resistance");
    value += Div(mom, t.MRd.v * A, "bending resistance");
    uf = static_cast<T>(common::Finite(value, "usage factor"));
    if (text.texts) {
        common::WriteText(row.Ratio, sep, common::Num(uf, "0.00"));
        common::SetVerdict(row, uf, st.Input.UF);
    }
}

float Largest(std::initializer_list<double> ufs) {
    double m = *ufs.begin();
    for (double u : ufs)
        if (u > m) m = u;
    return static_cast<float>(m);
}

void HidePoint1(GirderState& st) {
    if (st.Input.OnlyPoint2 == 1) {
        st.Results.BucklingRow1.Label.clear();
        st.Results.BucklingRow3.Label.clear();
    }
}

float Eq750(GirderState& st, bool write) {
    const SetText text = MakeSetText(st, write);
    const GirderCheckValues& v = st.Values;
    GirderResults& r = st.Results;
    UsageFactors& u = st.UFs;
    Evaluate(st, text,
             {v.NksRd1, std::nullopt, v.M1Sdmax, MomentPart::MinusNz, v.Ms1Rd,
              "UF1g=Nsd/NksRd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne)) = ", " (Eq 7.50)"},
             r.BucklingRow1, u.UF1g);
    Evaluate(st, text,
             {v.NkpRd1, v.NRd1, v.M1Sdmax, MomentPart::MinusNz, v.Mp1Rd,
              "UF1p=Nsd/NkpRd-2*NSd/NRd+(M1Sd-NSd*z)/(Mp1Rd*(1-Nsd/Ne)) = ", " (Eq 7.51)"},
             r.BucklingRow3, u.UF1p);
    Evaluate(st, text,
             {v.NksRd2, v.NRd2, v.M2Sdmax, MomentPart::PlusNz, v.Mst2Rd,
              "UF2g=Nsd/NksRd-2*NSd/NRd+(M2Sd+NSd*z)/(Mst2Rd*(1-Nsd/Ne)) = ", " (Eq 7.52)"},
             r.BucklingRow2, u.UF2g);
    Evaluate(st, text,
             {v.NkpRd2, std::nullopt, v.M2Sdmax, MomentPart::PlusNz, v.Mp2Rd,
              "UF2p=Nsd/NkpRd+(M2Sd+NSd*z)/(Mp2Rd*(1-Nsd/Ne)) = ", " (Eq 7.53)"},
             r.BucklingRow4, u.UF2p);
    const float m = Largest({u.UF1g, u.UF1p, u.UF2g, u.UF2p});
    HidePoint1(st);
    return m;
}

float Eq754(GirderState& st, bool write) {
    const SetText text = MakeSetText(st, write);
    const GirderCheckValues& v = st.Values;
    GirderResults& r = st.Results;
    UsageFactors& u = st.UFs;
    Evaluate(st, text,
             {v.NksRd1, v.NRd1, v.M1Sdmin, MomentPart::PlusNz, v.Mst1Rd,
              "UF1g=Nsd/NksRd-2*NSd/NRd+(M1Sd+NSd*z)/(Mst1Rd*(1-Nsd/Ne)) = ", " (Eq 7.54)"},
             r.BucklingRow1, u.UF1g);
    Evaluate(st, text,
             {v.NkpRd1, std::nullopt, v.M1Sdmin, MomentPart::PlusNz, v.Mp1Rd,
              "UF1p=Nsd/NkpRd+(M1Sd+NSd*z)/(Mp1Rd*(1-Nsd/Ne))= ", " (Eq 7.55)"},
             r.BucklingRow3, u.UF1p);
    Evaluate(st, text,
             {v.NksRd2, std::nullopt, v.M2Sdmin, MomentPart::MinusNz, v.Ms2Rd,
              "UF2g=Nsd/NksRd+(M2Sd-NSd*z)/(Ms2Rd*(1-Nsd/Ne)) = ", " (Eq 7.56)"},
             r.BucklingRow2, u.UF2g);
    Evaluate(st, text,
             {v.NkpRd2, v.NRd2, v.M2Sdmin, MomentPart::MinusNz, v.Mp2Rd,
              "UF2p=Nsd/NkpRd-2*NSd/NRd+(M2Sd-NSd*z)/(Mp2Rd*(1-Nsd/Ne)) = ", " (Eq 7.57)"},
             r.BucklingRow4, u.UF2p);
    const float m = Largest({u.UF1g, u.UF1p, u.UF2g, u.UF2p});
    HidePoint1(st);
    return m;
}

float Eq759(GirderState& st, bool write) {
    const SetText text = MakeSetText(st, write);
    const GirderCheckValues& v = st.Values;
    GirderResults& r = st.Results;
    UsageFactors& u = st.UFs;
    Evaluate(st, text,
             {v.NksRd2, v.NRd2, v.M2Sdmax, MomentPart::PlusNz, v.Mst2Rd,
              "UF2g=Nsd/NksRd-2*NSd/NRd+(MSd+NSd*z)/(MstRd*(1-Nsd/Ne)) = ", " (Eq 7.59)"},
             r.BucklingRow2, u.UF2g);
    Evaluate(st, text,
             {v.NkpRd2, std::nullopt, v.M2Sdmax, MomentPart::PlusNz, v.Mp2Rd,
              "UF2p=Nsd/NkpRd+(MSd+NSd*z)/(MpRd*(1-Nsd/Ne))  = ", " (Eq 7.60)"},
             r.BucklingRow4, u.UF2p);
    return Largest({u.UF2g, u.UF2p});
}

float Eq761(GirderState& st, bool write) {
    const SetText text = MakeSetText(st, write);
    const GirderCheckValues& v = st.Values;
    GirderResults& r = st.Results;
    UsageFactors& u = st.UFs;
    if (v.M2Sdmin >= v.NSd * st.Section.zStar) {
        Evaluate(st, text,
                 {v.NksRd2,
                  {},
                  v.M2Sdmin,
                  MomentPart::MinusNz,
                  v.Ms2Rd,
                  "UF2g=Nsd/NksRd+(MSd-NSd*z)/(Ms2Rd*(1-Nsd/Ne))  = ",
                  " (Eq 7.61)"},
                 r.BucklingRow2, u.UF2g);
        Evaluate(st, text,
                 {v.NkpRd2, v.NRd2, v.M2Sdmin, MomentPart::MinusNz, v.Mp2Rd,
                  "UF2p=Nsd/NkpRd-2*NSd/NRd+(MSd-NSd*z)/(MpRd*(1-Nsd/Ne))  = ", " (Eq 7.62)"},
                 r.BucklingRow4, u.UF2p);
    } else {
        Evaluate(st, text,
                 {v.NksRd2, v.NRd2, v.M2Sdmin, MomentPart::NzMinus, v.Mst2Rd,
                  "UF2g=Nsd/NksRd-2*NSd/NRd+(NSd*z-MSd)/(MstRd*(1-Nsd/Ne)) = ", " (Eq 7.63)"},
                 r.BucklingRow2, u.UF2g);
        Evaluate(st, text,
                 {v.NkpRd2,
                  {},
                  v.M2Sdmin,
                  MomentPart::NzMinus,
                  v.Mp2Rd,
                  "UF2p=Nsd/NkpRd+(NSd*z-MSd)/(MpRd*(1-Nsd/Ne)) = ",
                  " (Eq 7.64)"},
                 r.BucklingRow4, u.UF2p);
    }
    return Largest({u.UF2g, u.UF2p});
}

}  // namespace

RecommendedBuckling RecommendedValues(bool sniped, double Lg) {
    if (sniped) return {Lg, 8, 0};
    return {Lg, 24, 12};
}

void SetRecommendedValues(GirderState& st) {
    GirderInput& in = st.Input;
    const char sep = st.DecimalSeparator;
    st.Hints.ContinuousWritten = st.Hints.SnipedWritten = false;
    if (in.OwnValuesContinuous == 0) {
        const RecommendedBuckling continuous = RecommendedValues(false, in.Lg);
        in.LkContinuous = continuous.Lk;
        in.Km2Continuous = continuous.Km2;
        in.Km1Continuous = continuous.Km1;
        st.Hints.ContinuousWritten = true;
        common::WriteText(st.Hints.ilkc, sep, common::BoxVal(in.LkContinuous, "#00"));
        common::WriteText(st.Hints.imcf, sep, common::BoxVal(in.Km2Continuous, "#0.0"));
        common::WriteText(st.Hints.imcs, sep, common::BoxVal(in.Km1Continuous, "#0.0"));
    }
    if (in.OwnValuesSniped == 0) {
        const RecommendedBuckling sniped = RecommendedValues(true, in.Lg);
        in.LkSniped = sniped.Lk;
        in.Km2Sniped = sniped.Km2;
        st.Hints.SnipedWritten = true;
        common::WriteText(st.Hints.ilks, sep, common::BoxVal(in.LkSniped, "#0"));
        common::WriteText(st.Hints.imsf, sep, common::BoxVal(in.Km2Sniped, "#0.0"));
    }
    st.Values.LkInUse = in.SnipedGirder == 1 ? in.LkSniped : in.LkContinuous;
}

float CheckInteractionEq750(GirderState& st) { return Eq750(st, true); }
float CheckInteractionEq754(GirderState& st) { return Eq754(st, true); }
float CheckInteractionEq759(GirderState& st) { return Eq759(st, true); }
float CheckInteractionEq761(GirderState& st) { return Eq761(st, true); }

void CheckGirderCapacity(GirderState& st, CapacityRun run) {
    GirderInput& in = st.Input;
    const GirderSection& g = st.CurrentGirder;
    const StiffenerSection& sf = st.CurrentStiffener;
    const EffectiveGirderSection& es = st.Section;
    GirderCheckValues& v = st.Values;
    GirderResults& res = st.Results;
    UsageFactors& uf = st.UFs;
    const char sep = st.DecimalSeparator;
    const bool sniped = in.SnipedGirder == 1;
    const int kind = in.GirderType;
    const double E = in.E, fyp = in.fyp, fyg = in.fyg, gm = in.gm, t = in.t, s = in.s;

    // 1.
    for (common::ResultRow* r : {&res.BucklingRow1, &res.BucklingRow2, &res.BucklingRow3, &res.BucklingRow4})
        ClearTexts(*r);
    ClearTexts(res.ShearRow);
    res.ShearRow.Extra.clear();
    uf.UF1g = uf.UF1p = uf.UF2p = common::kNotComputed;
    uf.UF2g = static_cast<float>(common::kNotComputed);

    // A material factor or yield stress that is not positive would turn the
    // resistances negative and the usage factors green.
    Positive(gm, "material factor not positive");
    Positive(fyp, "plate yield stress not positive");
    Positive(fyg, "girder yield stress not positive");

    // 2.
    v.iGe = Sqrt(Div(es.Ie, es.AeGross, "Ie/Ae"), "radius of gyration");

    // 3. Recommended buckling lengths and moment factors (already in place
    // when the driver runs; written for a caller that runs this alone).
    if (run.setRecommended) SetRecommendedValues(st);

    // 4.-6. Torsional buckling over Lt, tripping brackets.
    v.fETG = TorsionalElastic(st, in.Lt);
    res.TrippingLine.Label =
        "Recommended maximum distance between tripping brackets to avoid lateral torsional buckling";
    res.TrippingLine.Reference = "  (Eq 8.31)";
    v.Lgt0Recommended = HasFlange(kind);
    if (v.Lgt0Recommended) {
        const double C = (kind == kTableT || kind == kBuiltUpT) ? 0.55 : 1.1;
        v.Lgt0 = C * in.GirderDims.B * Sqrt(Div(E * g.Af, fyg * (g.Af + g.Aw / 3), "Eq 8.31"));
        common::WriteText(res.TrippingLine.Values, sep, common::Num(v.Lgt0, "#0"), " mm");
    } else {
        // Eq 8.31 needs a flange: no distance is recommended for this girder.
        v.Lgt0 = 0;
        res.TrippingLine.Values = "N/A";
    }
    v.fTG = TorsionalStrength(st, in.Lt);

    // 7. Girder-side column strength.
    v.fe = Div(kPi * kPi * E * v.iGe * v.iGe, v.LkInUse * v.LkInUse, "buckling length");
    v.lamdast = Sqrt(Div(v.fTG, v.fe));
    {
        const double mu = (0.34 + 0.08 * Div(es.zt, v.iGe)) * (v.lamdast - 0.2);
        v.fks = v.lamdast > 0.2 ? ColumnCurve(v.fTG, v.lamdast, mu) : v.fTG;
    }

    // 8.
    const double fT1 = TorsionalStrength(st, std::min(in.Lt, 0.4 * in.Lg));
    const double fT2 = TorsionalStrength(st, std::min(in.Lt, 0.8 * in.Lg));

    // 9. Plate-side column strength.
    {
        const double fyeq = Div(g.A * fyg + v.Le * t * fyp, g.A + v.Le * t, "equivalent yield");
        v.lamdapl = static_cast<float>(Sqrt(Div(fyeq, v.fe)));
        const double mu = (0.34 + 0.08 * Div(es.zp, v.iGe)) * (v.lamdapl - 0.2);
        if (v.lamdapl <= 0.2f) v.fkp = static_cast<float>(fyp);
        else v.fkp = static_cast<float>(ColumnCurve(fyeq, v.lamdapl, mu));
    }

    // 10. Equivalent lateral pressure of each side (Eq 8.3).
    const double L[2] = {in.L1, in.L2}, LNet[2] = {v.L1Net, v.L2Net};
    double p0side[2] = {0, 0};
    const double absTau = std::fabs(static_cast<double>(in.Tau));
    for (int i = 0; i < 2; ++i) {
        const double Lk = L[i], Ln = LNet[i];
        const double tauEl =
            Div(18 * E, t * Ln * Ln, "tau_el") * common::Pow(Div(t * sf.Is, v.sNet, "tau_el"), 0.75, "tau_el");
        const double tauG = Div(tauEl * Ln * Ln, in.Lp * in.Lp, "panel length");
        double lam = Sqrt(Div(0.6 * fyp, tauG, "tau_g"));
        v.Taucrg = static_cast<float>(lam < 1 ? 0.6 * fyp : 0.6 * fyp / (lam * lam));
        if (in.StiffenerContinuous == 0) v.Taucrg = 0;
        lam = Sqrt(Div(0.6 * fyp, tauEl, "tau_el"));
        v.Taucrl = lam < 1 ? 0.6 * fyp : 0.6 * fyp / (lam * lam);
        v.Q = static_cast<float>(std::sqrt(static_cast<float>(Div(fyp, v.fe)))) - 0.2;
        v.Q = std::clamp(v.Q, 0.0, 1.0);
        if (static_cast<float>(absTau) > v.Taucrg) {
            const double sl = Div(s, Lk);
            const double r = Div(absTau - v.Taucrg, v.Taucrl, "Taucrl");
            v.C = v.Q * (7 - 5 * sl * sl) * r * r;
        } else {
            v.C = 0;
        }
        const double S = std::fabs(v.Sigxsd) + v.C * absTau;
        const double teq = t + Div(static_cast<double>(sf.As), s);
        const double lr = Div(in.Lg, Lk);
        const double a = Div(0.4 * teq * fyp, g.hw * (1 - Div(s, in.Lg)) * E, "Eq 8.3") * lr * lr * S;
        const double b = Div(0.02 * teq, Lk) * S;
        p0side[i] = a > b ? a : b;
    }
    v.p0Side1 = p0side[0];
    v.p0Side2 = p0side[1];

    // 11.
    v.p0 = Div(in.L1 * v.p0Side1 / 2 + in.L2 * v.p0Side2 / 2, v.LMean, "mean girder spacing");
    v.psdPlusP0 = in.psd + v.p0;
    v.psdMinusP0 = static_cast<float>(in.psd - v.p0);

    // 12. Design moments.
    const double km2 = sniped ? in.Km2Sniped : in.Km2Continuous;
    // A moment factor that is not positive turns the moments round.
    if (!sniped) Positive(in.Km1Continuous, "moment factor km1 not positive");
    Positive(km2, "moment factor km2 not positive");
    const double span = v.LMean * in.Lg * in.Lg / 1e6;
    // A sniped girder has no support moment: its km1 is not checked and, where
    // it is not positive (a sniped batch row carries 0), the support moments are 0.
    const bool km1Used = !sniped || in.Km1Continuous > 0;
    v.M1Sdmax = km1Used ? Div(std::fabs(v.psdPlusP0) * span, in.Km1Continuous, "km1") : 0.0;
    v.M1Sdmin = km1Used ? Div(std::fabs(static_cast<double>(v.psdMinusP0)) * span, in.Km1Continuous, "km1") : 0.0;
    v.M2Sdmax = Div(std::fabs(v.psdPlusP0) * span, km2, "km2");
    v.M2Sdmin = static_cast<float>(Div(std::fabs(static_cast<double>(v.psdMinusP0)) * span, km2, "km2"));

    // 13.
    v.NSd = sniped ? -in.Sigy * t * v.LMean / 1000 : -in.Sigy * (g.A + t * v.LMean) / 1000;

    // 14. Resistances.
    Positive(es.Wep1, "plate-side section modulus at the support not positive");
    Positive(es.WeG1, "girder-side section modulus at the support not positive");
    Positive(es.Wep2, "plate-side section modulus in the field not positive");
    Positive(es.WeG2, "girder-side section modulus in the field not positive");
    // No effective area leaves no axial resistance: a negative one would turn
    // the axial terms into a relief.
    Positive(es.Ae, "effective area not positive");
    Positive(es.Ae1, "effective area at the support not positive");
    v.NksRd2 = v.fks * es.Ae / gm / 1000;
    v.NkpRd2 = v.fkp * es.Ae / gm / 1000;
    v.NksRd1 = v.fks * es.Ae1 / gm / 1000;
    // fkp and Ae1 are both singles: their product is taken in double, as for
    // the other resistances, so that the support and the field, and with them
    // the two interaction sets of the z* optimisation, stay equal where their
    // sections are.
    v.NkpRd1 = static_cast<double>(v.fkp) * es.Ae1 / gm / 1000;
    v.NRd2 = (fyp * t * v.Le + fyg * (g.A - (es.AeGross - es.Ae))) / gm / 1000;
    v.NRd1 = static_cast<float>((fyp * t * v.Le + fyg * (g.A - (es.AeGross - es.Ae1))) / gm / 1000);
    {
        const double r = Div(v.iGe, v.LkInUse);
        v.Ne = kPi * kPi * E * es.AeGross * r * r / 1000;
    }
    v.Ms1Rd = fT1 * es.WeG1 / gm / 1e6;
    v.Ms2Rd = fT2 * es.WeG2 / gm / 1e6;
    v.Mst1Rd = fyg * es.WeG1 / gm / 1e6;
    v.Mst2Rd = static_cast<float>(fyg * es.WeG2 / gm / 1e6);
    v.Mp1Rd = fyp * es.Wep1 / gm / 1e6;
    v.Mp2Rd = static_cast<float>(fyp * es.Wep2 / gm / 1e6);

    // 15. Shear term.
    {
        const double Ip = s * t * t * t / 10.9;
        const double tauU =
            Div(36 * E, s * t * v.LMean * v.LMean, "tau_u") * common::Pow(sf.Is * sf.Is * sf.Is * Ip, 0.25, "tau_u");
        const double tauRd = std::min({fyp / (std::sqrt(3.0) * gm), v.Taucrl / gm, tauU / gm});
        v.u = absTau > v.Taucrl / gm ? 0.0f : static_cast<float>(std::pow(Div(absTau, tauRd, "tauRd"), 2));
    }

    // 16. Interaction equations.
    double a = 0, b = 0;
    if (!sniped) {
        // The sets are tried for numbers only; the governing one writes its rows.
        if (v.psdPlusP0 > 0) a = Eq750(st, false);
        if (v.psdMinusP0 < 0) b = Eq754(st, false);
        std::optional<RowTextsOff> textsOff;
        if (!run.interactionTexts) textsOff.emplace(st);
        if (common::Eq750SetGoverns(a, b)) CheckInteractionEq750(st);
        else CheckInteractionEq754(st);
    } else {
        if (v.psdPlusP0 > 0) a = Eq759(st, false);
        if (v.psdMinusP0 < 0) b = Eq761(st, false);
        if (common::Eq750SetGoverns(a, b)) CheckInteractionEq759(st);
        else CheckInteractionEq761(st);
    }

    // 17.-20. Shear control of the web (Ch 7.8).
    if (uf.UFlv != 0 && st.WriteRowTexts) {
        ShearResultRow& r = res.ShearRow;
        // Only a ratio above 0.5 enables the box that lifts the limit: a
        // tick left from another case does not lift the limit of this one.
        const double limit = in.ConsiderShear == 1 && uf.UFlv > 0.5f ? in.UF : 0.5 * in.UF;
        r.Label = "Shear control  Vsd/Vrd = ";
        common::WriteText(r.Values, sep, common::Num(es.Vsd, "0.0"), '/', common::Num(es.Vrd, "0.0"), " = ");
        common::WriteText(r.Ratio, sep, common::Num(uf.UFlv, "0.00"));
        // The limit is half the UF or the UF itself, named with its digits: a
        // UF of 0.955 compares the ratio with 0.4775, not with "0.48".
        common::WriteText(r.Reference, sep, "  < ", common::Val(limit, "0.00"), "  (Ch 7.8)");
        common::SetVerdict(r, uf.UFlv, limit);
    }
    if (uf.UFlv > 0.5f && in.ConsiderShear == 1 && !sniped && st.WriteRowTexts)
        common::WriteText(res.ShearRow.Extra, sep, " (Webarea reduced by ", common::Num(es.WebAreaReduction, "0.0"),
                          " %)");
    if (in.OnlyPoint2 == 1) {
        res.ShearRow.Label.clear();
        uf.UFlv = 0;
    }
    st.Hints.ShearCheckEnabled = uf.UFlv > 0.5f;
}

}  // namespace kolbarg
