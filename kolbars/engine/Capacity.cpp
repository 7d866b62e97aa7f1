// Capacity of the stiffener with its plate flange (ch 7), the interaction
// sets (ch 7.7) and the z* scan.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/core/ScanTie.h"
#include "common/core/ValueText.h"
#include "common/core/CheckedMath.h"
#include "common/core/Pi.h"
#include "kolbars/engine/RowText.h"
#include "kolbars/engine/StiffenerChecks.h"

namespace kolbars {

using common::Div;
using common::kNotComputed;
using common::kPiSingle;
using common::Sqrt;

namespace {

const char* const kNsdAboveNe =
    "Error:  Nsd >= Ne, the stiffener buckles as a column (Eq 7.72). Decrease Sigx-stress. ";

// Moment term of an interaction equation.
enum class Moment { MinusNz, PlusNz, NzMinus };

struct Equation {
    int slot;  // 0 UF1s, 1 UF1p, 2 UF2s, 3 UF2p
    const char* label;
    const char* reference;
    double NkRd;
    double NRd;  // 0 for the form with one axial term
    double MSd;
    Moment form;
    double MRd;
};

double* Slot(UsageFactors& uf, int slot) {
    switch (slot) {
    case 0: return &uf.UF1s;
    case 1: return &uf.UF1p;
    case 2: return &uf.UF2s;
    default: return &uf.UF2p;
    }
}

// The two or four equations of a set, held in place.
struct EquationSet {
    std::array<Equation, 4> equations;
    std::size_t count;
    const Equation* begin() const { return equations.data(); }
    const Equation* end() const { return equations.data() + count; }
    std::size_t size() const { return count; }
    const Equation& operator[](std::size_t i) const { return equations[i]; }
};

ResultRow& RowOf(ResultRows& rows, int slot) {
    switch (slot) {
    case 0: return rows.InteractionRowUF1s;
    case 1: return rows.InteractionRowUF1p;
    case 2: return rows.InteractionRowUF2s;
    default: return rows.InteractionRowUF2p;
    }
}

EquationSet SetEq750(const StiffenerCheckValues& v) {
    return {{{
                {0, "UF1s=Nsd/Nks1Rd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne))+u = ", " (Eq 7.50)", v.NksRd1, 0, v.M1Sdmax,
                 Moment::MinusNz, v.Ms1Rd},
                {1, "UF1p=Nsd/Nkp1Rd-2*NSd/N1Rd+(M1Sd-Nsd*z*)/(Mp1Rd*(1-Nsd/Ne))+u = ", " (Eq 7.51)", v.NkpRd1, v.NRd1,
                 v.M1Sdmax, Moment::MinusNz, v.Mp1Rd},
                {2, "UF2s=Nsd/Nks2Rd-2*NSd/NRd+(M2Sd+NSd*z)/(Mst2Rd*(1-Nsd/Ne))+u = ", " (Eq 7.52)", v.NksRd2, v.NRd2,
                 v.M2Sdmax, Moment::PlusNz, v.Mst2Rd},
                {3, "UF2p=Nsd/Nkp2Rd+(M2Sd+NSd*z)/(Mp2Rd*(1-Nsd/Ne))+u = ", " (Eq 7.53)", v.NkpRd2, 0, v.M2Sdmax,
                 Moment::PlusNz, v.Mp2Rd},
            }},
            4};
}

EquationSet SetEq754(const StiffenerCheckValues& v) {
    return {{{
                {0, "UF1s=Nsd/Nks1Rd-2*NSd/N1Rd+(M1Sd+NSd*z)/(Mst1Rd*(1-Nsd/Ne))+u = ", " (Eq 7.54)", v.NksRd1, v.NRd1,
                 v.M1Sdmin, Moment::PlusNz, v.Mst1Rd},
                {1, "UF1p=Nsd/Nkp1Rd+(M1Sd+NSd*z)/(Mp1Rd*(1-Nsd/Ne))+u = ", " (Eq 7.55)", v.NkpRd1, 0, v.M1Sdmin,
                 Moment::PlusNz, v.Mp1Rd},
                {2, "UF2s=Nsd/Nks2Rd+(M2Sd-NSd*z)/(Ms2Rd*(1-Nsd/Ne))+u = ", " (Eq 7.56)", v.NksRd2, 0, v.M2Sdmin,
                 Moment::MinusNz, v.Ms2Rd},
                {3, "UF2p=Nsd/Nkp2Rd-2*NSd/NRd+(M2Sd-NSd*z)/(Mp2Rd*(1-Nsd/Ne))+u = ", " (Eq 7.57)", v.NkpRd2, v.NRd2,
                 v.M2Sdmin, Moment::MinusNz, v.Mp2Rd},
            }},
            4};
}

EquationSet SetEq759(const StiffenerCheckValues& v) {
    return {{{
                {2, "UF2s=Nsd/NksRd-2*NSd/NRd+(MSd+NSd*z)/(MstRd*(1-Nsd/Ne))+u = ", " (Eq 7.59)", v.NksRd2, v.NRd2,
                 v.M2Sdmax, Moment::PlusNz, v.Mst2Rd},
                {3, "UF2p=Nsd/NkpRd+(MSd+NSd*z)/(MpRd*(1-Nsd/Ne))+u = ", " (Eq 7.60)", v.NkpRd2, 0, v.M2Sdmax,
                 Moment::PlusNz, v.Mp2Rd},
            }},
            2};
}

EquationSet SetEq761(const StiffenerCheckValues& v, float z) {
    if (double(v.M2Sdmin) >= v.Nsd * z)
        return {{{
                    {2, "UF2s=Nsd/NksRd+(MSd-NSd*z)/(Ms2Rd*(1-Nsd/Ne))+u = ", " (Eq 7.61)", v.NksRd2, 0, v.M2Sdmin,
                     Moment::MinusNz, v.Ms2Rd},
                    {3, "UF2p=Nsd/NkpRd-2*NSd/NRd+(MSd-NSd*z)/(MpRd*(1-Nsd/Ne))+u = ", " (Eq 7.62)", v.NkpRd2, v.NRd2,
                     v.M2Sdmin, Moment::MinusNz, v.Mp2Rd},
                }},
                2};
    return {{{
                {2, "UF2s=Nsd/NksRd-2*NSd/NRd+(NSd*z-MSd)/(MstRd*(1-Nsd/Ne))+u = ", " (Eq 7.63)", v.NksRd2, v.NRd2,
                 v.M2Sdmin, Moment::NzMinus, v.Mst2Rd},
                {3, "UF2p=Nsd/NkpRd+(NSd*z-MSd)/(MpRd*(1-Nsd/Ne))+u = ", " (Eq 7.64)", v.NkpRd2, 0, v.M2Sdmin,
                 Moment::NzMinus, v.Mp2Rd},
            }},
            2};
}

// The amplification 1 - Nsd/Ne of the bending part; at or below 0 the
// stiffener has passed its Euler force and no interaction value exists (the
// bending part would change sign and give a low usage factor).
bool AmplificationDefined(const StiffenerCheckValues& v) { return v.Ne > 0 && 1 - v.Nsd / v.Ne > 0; }

// The parts of an equation that do not depend on z (a scan works them out
// once per set, not at every z).
struct FixedTerms {
    double axial;        // Nsd/NkRd (- 2 Nsd/NRd)
    double denominator;  // MRd (1 - Nsd/Ne)
};

FixedTerms TermsOf(const StiffenerCheckValues& v, const Equation& e) {
    const double Nsd = v.Nsd;
    double axial = Div(Nsd, e.NkRd, "axial buckling resistance");
    if (e.NRd != 0) axial -= 2 * Div(Nsd, e.NRd, "axial resistance");
    return {axial, e.MRd * (1 - Nsd / double(v.Ne))};
}

[[gnu::always_inline]] inline double EvaluateAt(const StiffenerCheckValues& v, const Equation& e, const FixedTerms& t,
                                                double z) {
    const double Nsd = v.Nsd;
    double T;
    switch (e.form) {
    case Moment::MinusNz: T = e.MSd - Nsd * z; break;
    case Moment::PlusNz: T = e.MSd + Nsd * z; break;
    default: T = Nsd * z - e.MSd; break;
    }
    const double bending = Div(T, t.denominator, "bending resistance");
    return common::Finite(t.axial + bending + double(v.u), "interaction usage factor");
}

double Evaluate(const StiffenerCheckValues& v, const Equation& e, double z) {
    return EvaluateAt(v, e, TermsOf(v, e), z);
}

float RunSet(StiffenerState& state, const EquationSet& set) {
    const char sep = state.DecimalSeparator;
    const StiffenerCheckValues& v = state.Values;
    const double UF = state.Input.UF;
    if (!AmplificationDefined(v)) {
        for (const Equation& e : set) {
            *Slot(state.UFs, e.slot) = kNotComputed;
            MarkNotEvaluated(sep, RowOf(state.Results, e.slot), e.label, "  < ", common::Val(state.Input.UF, "0.00"),
                             e.reference);
        }
        state.Status.Fail(kNsdAboveNe);
        return static_cast<float>(kNotComputed);
    }
    const float z = state.Section.ZStar;
    const bool texts = state.WriteRowTexts;
    // Nsd, z*, Ne, u and the allowed value stand in every row: written once
    // (short texts, held in place).
    std::string nsd, zs, ne, u, limit;
    if (texts) {
        Write(sep, nsd, Num(v.Nsd, "0.0"));
        Write(sep, zs, Num(z, "0.000"));
        Write(sep, ne, Num(v.Ne, "0.0"));
        Write(sep, u, Num(v.u, "0.000"));
        Write(sep, limit, "  < ", common::Val(state.Input.UF, "0.00"));
    }
    double largest = 0;
    bool first = true;
    for (const Equation& e : set) {
        const double value = Evaluate(v, e, z);
        *Slot(state.UFs, e.slot) = value;
        if (first || value > largest) largest = value;
        first = false;
        if (!texts) continue;
        ResultRow& r = RowOf(state.Results, e.slot);
        r.Label.assign(e.label);
        std::string& text = r.Values;
        Write(sep, text, nsd, '/', Num(e.NkRd, "0.0"));
        if (e.NRd != 0) common::AppendText(text, sep, "-2*", nsd, '/', Num(e.NRd, "0.0"));
        switch (e.form) {
        case Moment::MinusNz: common::AppendText(text, sep, "+(", Num(e.MSd, "0.0"), '-', nsd, '*', zs); break;
        case Moment::PlusNz: common::AppendText(text, sep, "+(", Num(e.MSd, "0.0"), '+', nsd, '*', zs); break;
        default: common::AppendText(text, sep, "+(", nsd, '*', zs, '-', Num(e.MSd, "0.0")); break;
        }
        common::AppendText(text, sep, ")/(", Num(e.MRd, "0.0"), "*(1-", nsd, '/', ne, "))+", u, " = ");
        Write(sep, r.Ratio, Num(value, "0.00"));
        Write(sep, r.Reference, limit, e.reference);
        common::SetVerdict(r, value, UF);
    }
    return static_cast<float>(largest);
}

// Torsional buckling strength for the length lT (Eq 7.27-7.34); fET is 0
// for the closed profiles, which do not buckle torsionally.
double TorsionalStrength(const StiffenerState& state, double lT, float* fETout) {
    const StiffenerInput& in = state.Input;
    const StiffenerSection& st = state.CurrentStiffener;
    const double E = in.E, fys = in.fys, G = E / 2.6, beta = state.Values.Beta;
    const double H = st.H, tw = st.tw, tf = st.tf, Aw = st.Aw, Af = st.Af;
    const int kind = in.ProfileType;
    double fET;
    switch (kind) {
    case kRHS:
    case kTrapezoid:
        if (fETout) *fETout = 0;
        return fys;
    case kRolledFlatBar:
    case kBuiltUpFlatBar:
        fET = (beta + 2 * std::pow(Div(H, lT, "torsional buckling length"), 2)) * G *
              std::pow(Div(tw, H, "profile height"), 2);
        break;
    default: {
        const double webHeight = kind == kBuiltUpI ? H - 2 * tf : H - tf;
        fET = beta * Div(Aw + std::pow(Div(tf, tw, "web thickness"), 2) * Af, Aw + 3 * Af, "profile areas") * G *
                  std::pow(Div(tw, webHeight, "web height"), 2) +
              Div(double(kPiSingle) * kPiSingle * E * st.Iz, (Aw / 3 + Af) * lT * lT, "torsional buckling length");
        break;
    }
    }
    // fET is a single-precision value: lamT is formed from the stored one.
    const float fETs = common::ToSingle(fET, "torsional buckling strength");
    if (fETout) *fETout = fETs;
    const double lamT = Sqrt(Div(fys, double(fETs), "torsional buckling strength"));
    if (lamT <= 0.6) return fys;
    const double mu = 0.35 * (lamT - 0.6);
    const double phi = 1 + mu + lamT * lamT;
    return fys * (phi - Sqrt(phi * phi - 4 * lamT * lamT)) / (2 * lamT * lamT);
}

// Column curve of Eq 7.21-7.23.
double ColumnStrength(double f, double lambda, double eta) {
    const double mu = (0.34 + 0.08 * eta) * (lambda - 0.2);
    const double phi = 1 + mu + lambda * lambda;
    return f * (phi - Sqrt(phi * phi - 4 * lambda * lambda)) / (2 * lambda * lambda);
}

// The z* steps of a scan, from .. to (none when to < from). The curves hold
// z* from -3000 to 3000 mm: a taller section is scanned over the part of its
// range that they hold.
struct ScanRange {
    int from, to;
};
ScanRange RangeOf(const EffectiveStiffenerSection& sec) {
    return {std::max(-int(sec.zhi), UsageFactorCurves::kLow),
            static_cast<int>(
                std::clamp(sec.zlo - 1, double(UsageFactorCurves::kLow - 1), double(UsageFactorCurves::kHigh)))};
}

// Scan of one continuous set over the z* range.
double ScanSet(StiffenerState& state, bool plateSide) {
    UsageFactors& uf = state.UFs;
    UsageFactorCurves& c = state.Curves;
    EffectiveStiffenerSection& sec = state.Section;
    const StiffenerCheckValues& v = state.Values;
    uf.InteractionUF = 2;
    c.InteractionUFAtZ = 0;
    const auto [from, to] = RangeOf(sec);
    if (!AmplificationDefined(v)) {
        // No value exists anywhere in the range: the chart must not show the
        // curves of an earlier run as current.
        for (int i = from; i <= to; ++i) {
            const std::size_t k = UsageFactorCurves::Slot(i);
            c.UF1sCurve[k] = c.UF1pCurve[k] = c.UF2sCurve[k] = c.UF2pCurve[k] = static_cast<float>(kNotComputed);
        }
        return 2;
    }
    const EquationSet set = plateSide ? SetEq750(v) : SetEq754(v);
    if (from > to) return uf.InteractionUF;
    float* const curve[4] = {c.UF1sCurve.data(), c.UF1pCurve.data(), c.UF2sCurve.data(), c.UF2pCurve.data()};
    // One step: the four values stored, the governing one kept where it is
    // the smallest so far.
    const auto record = [&](int i, float z, const float(&values)[4]) {
        const std::size_t k = UsageFactorCurves::Slot(i);
        for (int j = 0; j < 4; ++j) curve[j][k] = values[j];
        float g = values[0];
        for (int j = 1; j < 4; ++j)
            if (values[j] > g) g = values[j];
        c.InteractionUFAtZ = g;
        if (g < uf.InteractionUF) {
            uf.InteractionUF = g;
            sec.ZStar = z;
        }
    };
    // The fixed terms are worked out at the first z, each just before the
    // equation's first value, in the order a failure is reported in.
    FixedTerms terms[4] = {};
    float values[4];
    {
        const float z = static_cast<float>(from * 0.001 + 0.001);
        for (std::size_t n = 0; n < 4; ++n) {
            terms[n] = TermsOf(v, set[n]);
            values[set[n].slot] = static_cast<float>(EvaluateAt(v, set[n], terms[n], z));
        }
        record(from, z, values);
    }
    // The other steps do the same arithmetic without a test per operation:
    // the moment term M +- Nsd z is written as p + q Nsd z with q = +-1
    // (exact), and a step whose four values are all finite had every
    // operation finite (a failed one leaves a value that is not). A step that
    // is not finite is worked out again with the tests, which report it.
    // The sets scanned hold their equations in slot order (UF1s, UF1p, UF2s,
    // UF2p), so value n goes to curve n.
    const auto p = [&](std::size_t n) { return set[n].form == Moment::NzMinus ? -set[n].MSd : set[n].MSd; };
    const auto q = [&](std::size_t n) { return set[n].form == Moment::MinusNz ? -1.0 : 1.0; };
    const double p0 = p(0), p1 = p(1), p2 = p(2), p3 = p(3), q0 = q(0), q1 = q(1), q2 = q(2), q3 = q(3);
    const double a0 = terms[0].axial, a1 = terms[1].axial, a2 = terms[2].axial, a3 = terms[3].axial;
    const double d0 = terms[0].denominator, d1 = terms[1].denominator, d2 = terms[2].denominator,
                 d3 = terms[3].denominator;
    const double Nsd = v.Nsd, u = double(v.u);
    float* const c0 = curve[0];
    float* const c1 = curve[1];
    float* const c2 = curve[2];
    float* const c3 = curve[3];
    double least = uf.InteractionUF;
    float zAtLeast = sec.ZStar;
    float g = 0;
    for (int i = from + 1; i <= to; ++i) {
        const float z = static_cast<float>(i * 0.001 + 0.001);
        const double nz = Nsd * double(z);
        double w0 = a0 + (p0 + q0 * nz) / d0 + u;
        double w1 = a1 + (p1 + q1 * nz) / d1 + u;
        double w2 = a2 + (p2 + q2 * nz) / d2 + u;
        double w3 = a3 + (p3 + q3 * nz) / d3 + u;
        if (!(std::isfinite(w0) && std::isfinite(w1) && std::isfinite(w2) && std::isfinite(w3))) [[unlikely]] {
            // The scan's results so far stand where the tests stop it.
            if (i > from + 1) c.InteractionUFAtZ = g;
            uf.InteractionUF = least;
            sec.ZStar = zAtLeast;
            w0 = EvaluateAt(v, set[0], terms[0], z);
            w1 = EvaluateAt(v, set[1], terms[1], z);
            w2 = EvaluateAt(v, set[2], terms[2], z);
            w3 = EvaluateAt(v, set[3], terms[3], z);
        }
        const float f0 = static_cast<float>(w0), f1 = static_cast<float>(w1), f2 = static_cast<float>(w2),
                    f3 = static_cast<float>(w3);
        const std::size_t k = UsageFactorCurves::Slot(i);
        c0[k] = f0;
        c1[k] = f1;
        c2[k] = f2;
        c3[k] = f3;
        g = f0;
        if (f1 > g) g = f1;
        if (f2 > g) g = f2;
        if (f3 > g) g = f3;
        if (g < least) {
            least = g;
            zAtLeast = z;
        }
    }
    if (to > from) {
        c.InteractionUFAtZ = g;
        uf.InteractionUF = least;
        sec.ZStar = zAtLeast;
    }
    return uf.InteractionUF;
}

}  // namespace

float CheckInteractionEq750(StiffenerState& state) { return RunSet(state, SetEq750(state.Values)); }
float CheckInteractionEq754(StiffenerState& state) { return RunSet(state, SetEq754(state.Values)); }
float CheckInteractionEq759(StiffenerState& state) { return RunSet(state, SetEq759(state.Values)); }
float CheckInteractionEq761(StiffenerState& state) {
    return RunSet(state, SetEq761(state.Values, state.Section.ZStar));
}

namespace {

// The shear row (ch 7.8): the web's shear ratio from the stiffener section,
// which needs no effective plate. It stands with the capacity check and
// without it (a field without a root of Eq 7.16 leaves the shear ratio as
// the batch file writes it); a section that could not be evaluated leaves
// the row not evaluated.
void WriteShearRow(StiffenerState& state) {
    const char sep = state.DecimalSeparator;
    const StiffenerInput& in = state.Input;
    const EffectiveStiffenerSection& sec = state.Section;
    const UsageFactors& uf = state.UFs;
    ResultRows& rows = state.Results;
    ClearTexts(rows.ShearRow);
    rows.WebReductionNote.clear();
    // Without a lateral pressure there is no shear force, and no row.
    if (uf.UFv == 0 || double(in.psd) == 0 || !state.WriteRowTexts) return;
    // The web may carry more than half its shear resistance only where the
    // ratio is above 0.5, where the box that asks for it is enabled: a tick
    // left from another case does not lift the limit of this one.
    const bool considered = in.ConsiderShear != 0 && uf.UFv > 0.5;
    // Half the single UF is a single exactly, and named with its digits: a UF
    // of 0.955 compares the ratio with 0.4775, not with "0.48".
    const float allowed = considered ? in.UF : 0.5f * in.UF;
    ResultRow& r = rows.ShearRow;
    if (uf.UFv == kNotComputed) {
        MarkNotEvaluated(sep, r, "Shear check:  Vsd/Vrd = ", "  < ", common::Val(allowed, "0.00"), "  (Ch 7.8)");
        return;
    }
    r.Label.assign("Shear check:  Vsd/Vrd = ");
    Write(sep, r.Values, Num(sec.Vsd, "0.0"), '/', Num(sec.Vrd, "0.0"), " = ");
    Write(sep, r.Ratio, Num(uf.UFv, "0.00"));
    Write(sep, r.Reference, "  < ", common::Val(allowed, "0.00"), "  (Ch 7.8)");
    common::SetVerdict(r, uf.UFv, allowed);
    if (uf.UFv > 0.5 && in.ConsiderShear == 1 && in.SnipedStiffener != 1)
        Write(sep, rows.WebReductionNote, " (Webarea reduced by ", Num(sec.WebReduction, "0.0"), " %)");
}

// The capacity check; `interactionTexts` false leaves the texts of the
// interaction rows out (the z* optimisation writes them afterwards).
void CapacityCheck(StiffenerState& state, bool interactionTexts) {
    const char sep = state.DecimalSeparator;
    StiffenerInput& in = state.Input;
    const StiffenerSection& st = state.CurrentStiffener;
    const DesignStresses& d = state.Stresses;
    const EffectiveStiffenerSection& sec = state.Section;
    StiffenerCheckValues& v = state.Values;
    UsageFactors& uf = state.UFs;
    ResultRows& rows = state.Results;
    const bool sniped = in.SnipedStiffener == 1;
    const double E = in.E, gm = in.gm, fyp = in.fyp, fys = in.fys, t = in.t, l = in.l;
    const double psd = in.psd, tau = in.Tau, absTau = std::fabs(tau);
    const double s = d.MeanSpacing, s1 = in.s1, s2 = in.s2;
    const double H = st.H, tw = st.tw, tf = st.tf, Ax = st.Ax;
    const double se = sec.se, ie = sec.ie;

    // 1.
    ClearTexts(rows.InteractionRowUF1s);
    ClearTexts(rows.InteractionRowUF1p);
    ClearTexts(rows.InteractionRowUF2s);
    ClearTexts(rows.InteractionRowUF2p);
    ClearTexts(rows.ShearRow);
    rows.WebReductionNote.clear();
    ClearTexts(rows.DeformationRow);
    uf.UF1s = uf.UF1p = uf.UF2s = uf.UF2p = kNotComputed;
    uf.InteractionUF = uf.GoverningBucklingUF = kNotComputed;

    // 2. Recommended values and buckling length.
    const double W = sec.Wep2 < sec.Wes2 ? sec.Wep2 : sec.Wes2;
    v.pf = static_cast<float>(Div(12 * W * fys, gm * l * l * s, "Eq 7.75"));
    double lkRec = l * (1 - 0.5 * std::fabs(Div(psd, double(v.pf), "Eq 7.75")));
    if (lkRec < 0.5 * l) lkRec = 0.5 * l;
    v.RecommendedLkContinuous = static_cast<float>(lkRec);
    ApplyRecommendedValues(state);
    v.lk = sniped ? double(in.lks) : double(in.lkc);

    // 3. Torsional parameters.
    v.n = (v.nPL1 + v.nPL2) / 2;
    if (v.n > 1.0) v.n = 1.0;
    const double hw = (in.ProfileType == kRolledFlatBar || in.ProfileType == kBuiltUpFlatBar) ? H : H - tf;
    v.C = v.n < 1.0 ? (hw / s) * std::pow(Div(t, tw, "web thickness"), 3) * std::sqrt(1 - v.n) : 0;
    v.Beta = (3 * v.C + 0.2) / (v.C + 0.2);

    // 4.
    v.fe = Div(double(kPiSingle) * kPiSingle * E * ie * ie, v.lk * v.lk, "buckling length");

    // 5.
    const double Lt = in.lt;
    v.fT = TorsionalStrength(state, Lt, &v.fET);
    v.frSupport = TorsionalStrength(state, Lt < 0.4 * l ? Lt : 0.4 * l, nullptr);
    v.frField = TorsionalStrength(state, Lt < 0.8 * l ? Lt : 0.8 * l, nullptr);

    // 6. Characteristic buckling strengths.
    v.lamdast = Sqrt(Div(v.fT, v.fe, "Euler stress"));
    v.fks = v.lamdast > 0.2 ? ColumnStrength(v.fT, v.lamdast, Div(sec.zt, ie, "radius of gyration")) : v.fT;
    const double fr = Div(fyp * t * se + fys * Ax, Ax + t * se, "area with effective plate");
    v.lamdapl = static_cast<float>(Sqrt(Div(fr, v.fe, "Euler stress")));
    v.fkp = v.lamdapl > 0.2f ? ColumnStrength(fr, v.lamdapl, Div(sec.zp, ie, "radius of gyration")) : fyp;

    // 7. Forces (ch 7.2).
    const bool tensionField = absTau > v.Taucrl / gm;
    v.Tautf = tensionField ? absTau - v.Taucrg : 0;
    const double N0 = -(double(in.SigxA) / 4 + d.Sigxsd / 2 + double(in.SigxB) / 4) * s * t;
    v.Nsd = sniped ? (N0 + v.Tautf * s * t) / 1000 : (N0 - d.Sigxsd * Ax + v.Tautf * s * t) / 1000;
    v.kc1 = 2 * (1 + Sqrt(1 + 10.9 * Div(double(v.Is), t * t * t * s1, "Eq 7.12")));
    v.kc2 = 2 * (1 + Sqrt(1 + 10.9 * Div(double(v.Is), t * t * t * s2, "Eq 7.12")));
    const double mc = sniped ? 8.9 : 13.3;
    v.c01 = Div(sec.Wes2 * fyp * mc, v.kc1 * E * t * t * s1, "Eq 7.11");
    v.c02 = static_cast<float>(Div(sec.Wes2 * fyp * mc, v.kc2 * E * t * t * s2, "Eq 7.11"));
    double p0k[2] = {0, 0};
    const double sigy1 = d.Sigy1, sigy2 = d.Sigy2;
    if (sigy1 != 0) {
        const double psi = sigy2 / sigy1;
        if (!(psi <= -1.5) && !(sigy1 > 0 && sigy2 > 0)) {
            p0k[0] = -(0.6 + 0.4 * psi) * v.c01 * sigy1;
            p0k[1] = -(0.6 + 0.4 * psi) * double(v.c02) * sigy1;
        }
    }
    v.p0 = Div(p0k[0] * s1 / 2 + p0k[1] * s2 / 2, s, "mean spacing");
    v.psdPlusP0 = psd + v.p0;
    v.psdMinusP0 = static_cast<float>(psd - v.p0);

    // 8. Design moments.
    const double km = sniped ? double(in.Km2Sniped) : double(in.Km2Continuous);
    const double km1 = in.Km1Continuous;
    // A factor below 0 has the size of a sound one, and the moments below
    // take sizes: where a moment acts, -12 would be checked as 12, a case the
    // input does not describe. A sniped stiffener's support factor takes no
    // part.
    const bool moment = v.psdPlusP0 != 0 || double(v.psdMinusP0) != 0;
    if (moment && (!(km > 0) || (!sniped && !(km1 > 0))))
        throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, "moment factor: not above 0");
    // A sniped stiffener has no support moment; its factor may be 0 there.
    if (km1 != 0 || !sniped) {
        v.M1Sdmax = std::fabs(Div(v.psdPlusP0 * s * l * l, km1, "support moment factor")) / 1e6;
        v.M1Sdmin = std::fabs(Div(double(v.psdMinusP0) * s * l * l, km1, "support moment factor")) / 1e6;
    } else {
        v.M1Sdmax = v.M1Sdmin = 0;
    }
    v.M2Sdmax = std::fabs(Div(v.psdPlusP0 * s * l * l, km, "field moment factor")) / 1e6;
    v.M2Sdmin = static_cast<float>(std::fabs(Div(double(v.psdMinusP0) * s * l * l, km, "field moment factor")) / 1e6);

    // 9. Resistances (ch 7.7.3).
    v.NksRd2 = Div(sec.Ae * v.fks, gm, "material factor") / 1000;
    v.NkpRd2 = sec.Ae * v.fkp / gm / 1000;
    v.NksRd1 = double(sec.AeSupport) * v.fks / gm / 1000;
    v.NkpRd1 = double(sec.AeSupport) * v.fkp / gm / 1000;
    v.NRd2 = (Ax * fys + se * t * fyp) / gm / 1000;
    v.NRd1 = static_cast<float>((sec.AxSupport * fys + se * t * fyp) / gm / 1000);
    v.Ne = static_cast<float>(double(kPiSingle) * kPiSingle * E * sec.Ae /
                              std::pow(Div(v.lk, ie, "radius of gyration"), 2) / 1000);
    v.Mst1Rd = sec.Wes1 * fys / gm / 1e6;
    v.Mst2Rd = sec.Wes2 * fys / gm / 1e6;
    v.Mp1Rd = sec.Wep1 * fyp / gm / 1e6;
    v.Mp2Rd = sec.Wep2 * fyp / gm / 1e6;
    v.Ms1Rd = sec.Wes1 * v.frSupport / gm / 1e6;
    v.Ms2Rd = sec.Wes1 * v.frField / gm / 1e6;

    // 10. Shear term.
    v.u = tensionField ? 0.0f : static_cast<float>(std::pow(Div(tau, v.TauRd, "shear resistance"), 2));

    // 11. Interaction sets.
    // The governing set's usage factors and rows are written last. A set's
    // rows stay as its own run left them, so it is run again only where the
    // other set ran after it. Where both sets run, their first runs only
    // decide which governs: they leave their texts out, and the governing
    // set runs again with them.
    double A = 0, B = 0;
    const bool firstRan = v.psdPlusP0 > 0;
    const bool secondRan = v.psdMinusP0 < 0;
    float (*const first)(StiffenerState&) = sniped ? CheckInteractionEq759 : CheckInteractionEq750;
    float (*const second)(StiffenerState&) = sniped ? CheckInteractionEq761 : CheckInteractionEq754;
    {
        std::optional<RowTextsOff> quiet;
        if (!interactionTexts || (firstRan && secondRan)) quiet.emplace(state);
        if (firstRan) A = first(state);
        if (secondRan) B = second(state);
    }
    {
        std::optional<RowTextsOff> quiet;
        if (!interactionTexts) quiet.emplace(state);
        if (common::Eq750SetGoverns(A, B)) {
            if (secondRan) first(state);
        } else if (!secondRan) {
            second(state);
        } else if (firstRan) {
            second(state);
        }
    }

    // 12. Governing interaction value.
    if (!AmplificationDefined(v)) {
        uf.InteractionUF = kNotComputed;
    } else {
        uf.InteractionUF = uf.UF1s;
        if (uf.UF1p > uf.InteractionUF) uf.InteractionUF = uf.UF1p;
        if (uf.UF2s > uf.InteractionUF) uf.InteractionUF = uf.UF2s;
        if (uf.UF2p > uf.InteractionUF) uf.InteractionUF = uf.UF2p;
    }
    uf.GoverningBucklingUF = uf.InteractionUF;

    // 13.
    state.Hints.ShearBoxEnabled = uf.UFv > 0.5;

    // 14. Shear row (ch 7.8).
    WriteShearRow(state);

    // 15. Deformation row.
    double y = Div(std::fabs(psd) * s * std::pow(l, 4), 384 * E * sec.Iyeff, "Iyeff");
    if (sniped) y *= 5;
    if (y != 0 && state.WriteRowTexts) {
        ResultRow& r = rows.DeformationRow;
        r.Label.assign(sniped ? "Deformation y = 5*psd*(s1+s2)/2*l^4/(384*E*Iyeff) = "
                              : "Deformation y = psd*(s1+s2)/2*l^4/(384*E*Iyeff) = ");
        // psd, s1, s2 and l are the case's: named with their digits.
        using common::Val;
        Write(sep, r.Values, sniped ? "5*" : "", Val(std::fabs(psd), "0.00"), "*(", Val(s1, "00"), '+', Val(s2, "00"),
              ")/2*", Val(l, "00"), "^4/(384*E*", Num(sec.Iyeff, "00.0E+0"), ") = ");
        Write(sep, r.Ratio, Num(y, "0.0"), " mm ");
        Write(sep, r.Reference, " ==> l/", Num(l / y, "00"));
        r.Colour = 0;
    }
}

}  // namespace

void CheckStiffenerCapacity(StiffenerState& state) { CapacityCheck(state, true); }
void CheckStiffenerCapacityBeforeZStar(StiffenerState& state) { CapacityCheck(state, false); }

void MarkCapacityNotEvaluated(StiffenerState& state) {
    const char sep = state.DecimalSeparator;
    const bool sniped = state.Input.SnipedStiffener == 1;
    WriteShearRow(state);
    ClearTexts(state.Results.DeformationRow);
    UsageFactors& uf = state.UFs;
    ResultRows& rows = state.Results;
    const auto ref = common::Val(state.Input.UF, "0.00");
    uf.UF1s = uf.UF1p = kNotComputed;
    if (!sniped) {
        MarkNotEvaluated(sep, rows.InteractionRowUF1s, "UF1s = ", "  < ", ref);
        MarkNotEvaluated(sep, rows.InteractionRowUF1p, "UF1p = ", "  < ", ref);
    } else {
        // A sniped stiffener has no support rows: none of an earlier
        // continuous run may stay on show.
        ClearTexts(rows.InteractionRowUF1s);
        ClearTexts(rows.InteractionRowUF1p);
    }
    uf.UF2s = uf.UF2p = kNotComputed;
    MarkNotEvaluated(sep, rows.InteractionRowUF2s, "UF2s = ", "  < ", ref);
    MarkNotEvaluated(sep, rows.InteractionRowUF2p, "UF2p = ", "  < ", ref);
    uf.InteractionUF = kNotComputed;
    uf.GoverningBucklingUF = kNotComputed;
    // The shear box follows this case's shear ratio (not computed: disabled),
    // not that of the case checked before.
    state.Hints.ShearBoxEnabled = uf.UFv > 0.5;
}

double ComputeUsageCurvesEq750(StiffenerState& state) { return ScanSet(state, true); }
double ComputeUsageCurvesEq754(StiffenerState& state) { return ScanSet(state, false); }

namespace {

// What a scan of the Eq 7.50 set leaves, held while the Eq 7.54 set is
// scanned after it: put back, it is what a second scan of the Eq 7.50 set
// would leave (the scan depends only on the check's values and the range).
class HeldScan {
public:
    explicit HeldScan(StiffenerState& state) : state_(state), range_(RangeOf(state.Section)) {
        const UsageFactorCurves& c = state.Curves;
        interactionUF_ = state.UFs.InteractionUF;
        atZ_ = c.InteractionUFAtZ;
        zStar_ = state.Section.ZStar;
        std::vector<float>& held = state_.Curves.HeldScan;
        held.clear();
        for (const std::vector<float>* curve : {&c.UF1sCurve, &c.UF1pCurve, &c.UF2sCurve, &c.UF2pCurve})
            if (range_.to >= range_.from)
                held.insert(held.end(), curve->begin() + UsageFactorCurves::Slot(range_.from),
                            curve->begin() + UsageFactorCurves::Slot(range_.to) + 1);
    }

    // Puts the held scan back; gives its optimum, as the scan gave it.
    double Restore() {
        UsageFactorCurves& c = state_.Curves;
        if (range_.to >= range_.from) {
            const std::size_t n = UsageFactorCurves::Slot(range_.to) + 1 - UsageFactorCurves::Slot(range_.from);
            auto held = c.HeldScan.cbegin();
            for (std::vector<float>* curve : {&c.UF1sCurve, &c.UF1pCurve, &c.UF2sCurve, &c.UF2pCurve}) {
                std::copy(held, held + static_cast<std::ptrdiff_t>(n),
                          curve->begin() + UsageFactorCurves::Slot(range_.from));
                held += static_cast<std::ptrdiff_t>(n);
            }
        }
        state_.UFs.InteractionUF = interactionUF_;
        c.InteractionUFAtZ = atZ_;
        // A scan moves z* only to a step below 2; without one, z* stays where
        // the scan before it left it.
        if (interactionUF_ < 2) state_.Section.ZStar = zStar_;
        return interactionUF_;
    }

private:
    StiffenerState& state_;
    ScanRange range_;
    double interactionUF_;
    float atZ_;
    float zStar_;
};

}  // namespace

void OptimizeZStar(StiffenerState& state) {
    UsageFactors& uf = state.UFs;
    const StiffenerCheckValues& v = state.Values;
    double A = 0, B = 0;
    const bool scanned750 = v.psdPlusP0 >= 0;
    const bool scanned754 = v.psdMinusP0 <= 0;
    std::optional<HeldScan> held750;
    if (scanned750) A = ComputeUsageCurvesEq750(state);
    if (scanned750 && scanned754) held750.emplace(state);
    if (scanned754) B = ComputeUsageCurvesEq754(state);
    float written;
    double optimum;
    // The curves and z* of the scan run last are the ones a new scan of the
    // same set would give; where the other set was scanned after the Eq 7.50
    // set, the Eq 7.50 scan is put back as it was.
    if (common::Eq750SetGoverns(A, B)) {
        optimum = !scanned754 ? A : held750 ? held750->Restore() : ComputeUsageCurvesEq750(state);
        written = CheckInteractionEq750(state);
    } else {
        optimum = scanned754 ? B : ComputeUsageCurvesEq754(state);
        written = CheckInteractionEq754(state);
    }
    if (!AmplificationDefined(v)) {
        uf.InteractionUF = kNotComputed;
    } else if (optimum >= 2) {
        // No step of the scan came below 2 (or the range was empty): z* stays
        // where it was, and the governing value is the one of the rows just
        // written at that z*, not the scan's start value.
        uf.InteractionUF = written;
    }
    uf.GoverningBucklingUF = uf.InteractionUF;
}

}  // namespace kolbars
