// Geometry correction, design stress Sigxsd and the effective plate flange
// (ch 8.4.2 / 8.4.3 widths and the Table 8-1 shear-lag width).
#include <cmath>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "kolbarg/engine/GirderEngine.h"

namespace kolbarg {

using common::Div;
using common::Sqrt;

// Every rule the geometry breaks is corrected in the one check, each with its
// warning, every box corrected named (each shows the value the check goes on
// with) and the focus in the box corrected last: a check that left Lg below
// 2 s for the next one would run on a geometry it corrects itself, and a case
// saved after it would open again as another case.
void CorrectGeometry(GirderState& st, common::Notifier& notifier) {
    GirderInput& in = st.Input;
    st.Hints.Corrected = {};
    st.Hints.Focus = FocusRequest::None;
    if (in.Lp < in.L1 + in.L2) {
        notifier.Warning(" Lp >= (L1+L2),Program corrects the value  ");
        in.Lp = in.L1 + in.L2;
        st.Hints.Corrected.Lp = true;
        st.Hints.Focus = FocusRequest::Lp;
    }
    if (in.Lg < 2 * in.s) {
        notifier.Warning(" Lg >= 2*s, Program corrects the value  ");
        in.Lg = 2 * in.s;
        st.Hints.Corrected.Lg = true;
        st.Hints.Focus = FocusRequest::Lg;
    }
}

void ComputeDesignAxialStress(GirderState& st) {
    const GirderInput& in = st.Input;
    GirderCheckValues& v = st.Values;
    const double x1 = in.Sigx1, x3 = in.Sigx3, Lg = in.Lg;
    const double s25 = x1 + (x3 - x1) * Div(0.25 * Lg, Lg, "span");
    const double s75 = static_cast<float>(x1 + (x3 - x1) * Div(0.75 * Lg, Lg, "span"));
    v.Sigxsd = s25 < s75 ? s25 : s75;
    if (v.Sigxsd >= 0) v.Sigxsd = 0;
    v.SigySd = static_cast<float>(in.Sigy);
}

namespace {

// Net widths, the first step of both width methods.
void NetWidths(GirderState& st) {
    const GirderInput& in = st.Input;
    GirderCheckValues& v = st.Values;
    const StiffenerDimensions& sd = in.StiffenerDims;
    if (in.StiffenerType < 7) v.sNet = in.s;
    else if (in.StiffenerType == kTrapezoid) v.sNet = in.s - sd.B - 2 * st.CurrentStiffener.a;
    else v.sNet = in.s - sd.B;
    v.LMean = (in.L1 + in.L2) / 2;
    const double B = in.GirderDims.B;
    if (in.GirderType < 7) {
        v.L1Net = in.L1, v.L2Net = in.L2;
    } else if (in.GirderType == kTrapezoid) {
        const double a = st.CurrentGirder.a;
        v.L1Net = in.L1 - B - 2 * a, v.L2Net = in.L2 - B - 2 * a;
    } else {
        v.L1Net = in.L1 - B, v.L2Net = in.L2 - B;
    }
}

double ShearReduction(const GirderInput& in) {
    const double r = Div(in.Tau, in.fyp, "Tau/fyp");
    return Sqrt(1 - 3 * r * r, "shear reduction CtG");
}

}  // namespace

bool ComputeEffectiveWidthMethod1(GirderState& st, common::Notifier& notifier) {
    const GirderInput& in = st.Input;
    GirderCheckValues& v = st.Values;
    try {
        const char* noRoot = nullptr;  // the note of Eq 7.16 without a real root
        NetWidths(st);
        const double t = in.t, s = in.s, fyp = in.fyp, E = in.E;
        const double lp = 0.525 * Div(v.sNet, t) * Sqrt(Div(fyp, E));
        const double Cx = lp > 0.673 ? Div(lp - 0.22, lp * lp) : 1.0;
        const double Cxfyp = static_cast<float>(Cx * fyp);
        const double rx = Div(v.Sigxsd, Cxfyp, "Sigxsd/(Cx fyp)");
        v.CxG = Sqrt(1 - rx * rx, "CxG");
        if (v.SigySd >= 0) {
            v.CyG1 = v.CyG2 = 1;
        } else {
            double ha = 0.05 * s / t - 0.75;
            if (ha < 0) ha = 0;
            double kp = 1;
            const double ts2 = 2 * Div(t, s) * Div(t, s) * fyp;
            if (!(in.psd == 0 || in.psd <= ts2)) {
                kp = 1 - ha * (Div(in.psd, fyp) - 2 * Div(t, s) * Div(t, s));
                if (kp < 0) kp = 0;
            }
            const double lc = 1.1 * Div(s, t) * Sqrt(Div(fyp, E));
            const double mu = static_cast<float>(0.21 * (lc - 0.2));
            double kappa = 1;
            if (lc >= 2) {
                kappa = Div(1, 2 * lc * lc) + 0.07;
            } else if (lc > 0.2) {
                const double q = 1 + mu + lc * lc;
                kappa = Div(1, 2 * lc * lc) * (q - Sqrt(q * q - 4 * lc * lc));
            }
            const double ci = s / t <= 120 ? 1 - Div(s, 120 * t) : 0;
            const double sy = -static_cast<double>(v.SigySd), sx = -v.Sigxsd;
            const double L[2] = {in.L1, in.L2};
            double* factor[2] = {&v.CyG1, &v.CyG2};
            // Where both sides have no real root, the note names plate 2.
            for (int side = 0; side < 2; ++side) {
                const double k = 1.3 * Div(t, L[side]) * Sqrt(Div(E, fyp));
                const double syR = (k + kappa * (1 - k)) * fyp * kp;
                const double ratio = Div(sy, syR, "sigma_y/sigma_yR");
                const double dy = ratio * ratio - Div(ci * sx * sy, Cxfyp * syR, "Eq 7.16");
                *factor[side] = dy;
                if (dy >= 1) {
                    noRoot = side == 0 ? "Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress "
                                       : "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ";
                } else {
                    *factor[side] = Sqrt(1 - dy, "CyG");
                }
            }
        }
        v.CtG = ShearReduction(in);
        v.Le = common::Finite((v.CxG * v.CyG1 * v.CtG * in.L1 + v.CxG * v.CyG2 * v.CtG * in.L2) / 2, "Le");
        v.LeBending = v.Le;
        const double limit = (in.SnipedGirder == 0 ? 0.3 : 0.4) * in.Lg;
        if (v.Le > limit) v.LeBending = limit;
        // The width of this call decides whether there is a plate flange.
        st.EffectivePlateStatus.Pass();
        if (noRoot) st.EffectivePlateStatus.Fail(noRoot);
        return true;
    } catch (const common::CalcFailure&) {
        notifier.Message("Error in calculation");
        return false;
    }
}

void ComputeEffectiveWidthMethod2(GirderState& st) {
    const GirderInput& in = st.Input;
    GirderCheckValues& v = st.Values;
    NetWidths(st);
    const double fyp = in.fyp, E = in.E, t = in.t;
    const double rx = Div(v.Sigxsd, fyp, "Sigxsd/fyp");
    v.CxG = Sqrt(1 - rx * rx, "CxG");
    const double root = Sqrt(Div(fyp, E));
    const double lg1 = 0.525 * Div(v.L1Net, t) * root;
    v.CyG1 = lg1 > 0.673 ? Div(lg1 - 0.22, lg1 * lg1) : 1.0;
    // Side 2's slenderness and its limit are single precision.
    const float lg2 = static_cast<float>(0.525 * Div(v.L2Net, t) * root);
    v.CyG2 = lg2 > 0.673f ? Div(lg2 - 0.22, static_cast<double>(lg2) * lg2) : 1.0;
    v.CtG = ShearReduction(in);
    v.Le = common::Finite((in.L1 * v.CxG * v.CyG1 * v.CtG + in.L2 * v.CxG * v.CyG2 * v.CtG) / 2, "Le");
    v.LeBending = v.Le;
    st.EffectivePlateStatus.Pass();
}

double ShearLagFactor(double x) {
    static const double kCs[8] = {0, 0.38, 0.67, 0.84, 0.93, 0.97, 0.99, 1.0};
    if (!(x >= 0)) return 0;  // x is a ratio of positive lengths in practice
    if (x >= 7) return 1.0;
    const int k = static_cast<int>(std::floor(x));
    return kCs[k] + (kCs[k + 1] - kCs[k]) * (x - k);
}

void ComputeShearLagWidth(GirderState& st) {
    const GirderInput& in = st.Input;
    const double l = static_cast<float>(in.SnipedGirder == 0 ? 0.6 * in.Lg : in.Lg);
    double cs1 = ShearLagFactor(Div(l, in.L1, "l/L1"));
    double cs2 = ShearLagFactor(Div(l, in.L2, "l/L2"));
    if (in.psd == 0) cs1 = cs2 = 1;
    st.Section.le_yield = (cs1 * in.L1 + cs2 * in.L2) / 2;
}

}  // namespace kolbarg
