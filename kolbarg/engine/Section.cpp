// The girder with its effective plate flange: elastic and plastic neutral
// axes, Eurocode 3 / NS3472 section classes, class-4 web and shear
// reductions, and the outline for the section drawings.
#include <cmath>

#include "common/core/CheckedMath.h"
#include "kolbarg/engine/GirderEngine.h"

namespace kolbarg {

using common::Div;
using common::Sqrt;

bool WebClass4Considered(const GirderInput& in) { return in.GirderType > kBuiltUpT || in.WebClass4Option == 0; }

double ClassifyWeb(double et, double pt, double c, double tw, double eps) {
    const double ct = Div(c, tw, "web c/t");
    double alpha = Div(c - pt, c, "web plastic ratio");
    if (alpha > 1) alpha = 1;
    if (alpha < 0) return 1;  // the part is in tension
    const double psi = Div(-et, c - et, "web stress ratio");
    if (alpha > 0.5) {
        if (ct <= Div(396 * eps, 13 * alpha - 1)) return 1;
        if (ct <= Div(456 * eps, 13 * alpha - 1)) return 2;
    } else {
        if (ct <= Div(36 * eps, alpha, "web plastic ratio")) return 1;
        if (ct <= Div(41.5 * eps, alpha, "web plastic ratio")) return 2;
    }
    if (psi > -1) {
        if (ct <= Div(42 * eps, 0.67 + 0.33 * psi)) return 3;
    } else {
        if (ct <= 62 * eps * (1 - psi) * Sqrt(-psi)) return 3;
    }
    return 4;
}

namespace {

struct Elastic {
    double A, z, tb, I;
};

// The girder with a plate flange of width b.
Elastic WithPlate(const GirderState& st, double b) {
    const GirderSection& g = st.CurrentGirder;
    const double t = st.Input.t, H = st.Input.GirderDims.H;
    Elastic e;
    e.A = g.A + b * t;
    e.z = Div(g.A * (g.zg + t / 2), e.A, "neutral axis");
    e.tb = (H + t / 2) - e.z;
    e.I = b * t * t * t / 12 + g.Iy + g.A * std::pow(g.zg + t / 2 - e.z, 2) + b * t * e.z * e.z;
    return e;
}

int Classed(double ct, double eps, double l1, double l2, double l3) {
    if (ct <= l1 * eps) return 1;
    if (ct <= l2 * eps) return 2;
    if (ct <= l3 * eps) return 3;
    return 4;
}

double BucklingFactor(double psi) {
    if (psi > 0) return Div(8.2, 1.05 + psi);
    if (psi >= -1) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    return 5.98 * (1 - psi) * (1 - psi);
}

void SetPoint(SectionOutline& o, int k, double x, double y) {
    o.OutlinePoints[static_cast<std::size_t>(k)][0] = static_cast<float>(x);
    o.OutlinePoints[static_cast<std::size_t>(k)][1] = static_cast<float>(y);
}

void Outline(GirderState& st) {
    const GirderInput& in = st.Input;
    GirderSection& g = st.CurrentGirder;
    SectionOutline& o = st.Outline;
    const EffectiveGirderSection& es = st.Section;
    const double Le = st.Values.Le, t = in.t;
    const double H = in.GirderDims.H, B = in.GirderDims.B, tw = in.GirderDims.tw, tf = in.GirderDims.tf;
    const double x0 = Le / 2 - tw / 2;
    const int kind = in.GirderType;
    auto plate = [&](int first) {
        SetPoint(o, first, 0, 0);
        SetPoint(o, first + 1, Le, t);
    };
    if (kind == kTableL) {
        const double r = g.r;
        const double pts[9][2] = {{x0, t},
                                  {x0 + tw, t},
                                  {x0 + tw, t + H - tf - r},
                                  {x0 + tw + 0.3 * r, t + H - tf - 0.3 * r},
                                  {x0 + tw + r, t + H - tf},
                                  {x0 + B, t + H - tf},
                                  {x0 + B, t + H},
                                  {x0, t + H},
                                  {x0, t}};
        for (int k = 0; k < 9; ++k) SetPoint(o, k + 1, pts[k][0], pts[k][1]);
        plate(10);
        o.OutlinePolyline = 9, o.OutlineBoxes = 1;
    } else if (kind == kBulbFlat) {
        const double c = g.c, r = g.r;
        const double pts[9][2] = {{x0, t},
                                  {x0, t + H},
                                  {x0 + tw + c - r, t + H},
                                  {x0 + tw + c - 0.3 * r, t + H - 0.3 * r},
                                  {x0 + tw + c, t + H - r},
                                  {x0 + tw + c - 0.3 * r, t + H - 1.7 * r},
                                  {x0 + tw, t + H - 1.7 * r - 0.58 * (c - 0.3 * r)},
                                  {x0 + tw, t},
                                  {x0, t}};
        for (int k = 0; k < 9; ++k) SetPoint(o, k + 1, pts[k][0], pts[k][1]);
        plate(10);
        o.OutlinePolyline = 9, o.OutlineBoxes = 1;
    } else if (kind == kTrapezoid) {
        const double a = g.a, m = Le / 2;
        const double pts[8][2] = {{m - B / 2 - a, t},           {m - B / 2, t + H},      {m + B / 2, t + H},
                                  {m + B / 2 + a, t},           {m - B / 2 - a + tw, t}, {m - B / 2 + tw, t + H - tw},
                                  {m + B / 2 - tw, t + H - tw}, {m + B / 2 + a - tw, t}};
        for (int k = 0; k < 8; ++k) SetPoint(o, k + 1, pts[k][0], pts[k][1]);
        plate(9);
        o.OutlinePolyline = 8, o.OutlineBoxes = 1;
    } else {
        plate(1);
        const double m = Le / 2;
        switch (kind) {
        case kBuiltUpL:
            SetPoint(o, 3, x0, t), SetPoint(o, 4, m + tw / 2, H + t - tf);
            SetPoint(o, 5, x0 - in.GirderDims.aa, H + t - tf), SetPoint(o, 6, x0 - in.GirderDims.aa + B, H + t);
            o.OutlineBoxes = 3;
            break;
        case kTableT:
        case kBuiltUpT:
            SetPoint(o, 3, x0, t), SetPoint(o, 4, m + tw / 2, H + t - tf);
            SetPoint(o, 5, m - B / 2, H + t - tf), SetPoint(o, 6, m + B / 2, H + t);
            o.OutlineBoxes = 3;
            break;
        case kTableFlatBar:
        case kBuiltUpFlatBar:
            SetPoint(o, 3, x0, t), SetPoint(o, 4, m + tw / 2, H + t);
            o.OutlineBoxes = 2;
            break;
        default:  // RHS
            SetPoint(o, 3, m - B / 2, t), SetPoint(o, 4, m + B / 2, H + t);
            SetPoint(o, 5, m - B / 2 + tw, t + tw), SetPoint(o, 6, m + B / 2 - tw, H + t - tw);
            o.OutlineBoxes = 3;
            break;
        }
    }
    o.OutlineHeight = t + H;
    o.OutlineWidth = static_cast<float>(Le);
    o.OutlineNeutralAxis = es.zp + t / 2;
    o.OutlineLabelX = (kind == kTableL || kind == kBuiltUpL || kind == kBulbFlat) ? Le / 2 + 0.3 * B : Le / 2;
}

}  // namespace

void ComputeGirderSection(GirderState& st) {
    const GirderInput& in = st.Input;
    GirderSection& g = st.CurrentGirder;
    EffectiveGirderSection& es = st.Section;
    const GirderCheckValues& v = st.Values;
    const double t = in.t, H = in.GirderDims.H, B = in.GirderDims.B, tw = in.GirderDims.tw;
    const double hw = g.hw;
    const int kind = in.GirderType;
    const bool flatBar = kind == kTableFlatBar || kind == kBuiltUpFlatBar;
    // The RHS and the trapezoid carry their load on two webs.
    const int webs = kind == kRhs || kind == kTrapezoid ? 2 : 1;

    // Step 0.
    const double eps = Sqrt(Div(235, in.fyg, "235/fyg"), "eps");

    // Step 1: elastic sections with the three plate widths.
    const Elastic y = WithPlate(st, es.le_yield);
    es.Ae_yield = y.A;
    es.Iy_yield = y.I;
    es.WypField = Div(y.I, y.z, "section modulus");
    es.WygField = common::ToSingle(Div(y.I, y.tb, "section modulus"));
    es.Wyp_yield = es.WypField;
    es.Wyg_yield = es.WygField;
    const Elastic bend = WithPlate(st, v.LeBending);
    es.Wep2 = es.Wep1 = Div(bend.I, bend.z, "section modulus");
    es.WeG2 = es.WeG1 = Div(bend.I, bend.tb, "section modulus");
    const Elastic buck = WithPlate(st, v.Le);
    es.AeGross = es.Ae = buck.A;
    es.Ae1 = common::ToSingle(buck.A);
    es.zp = buck.z;
    es.zt = buck.tb;
    es.Ie = buck.I;
    if (in.SnipedGirder != 0) {
        es.zStar = es.zp / 1000;
    } else {
        es.zStar = 0;
        es.zhi = std::floor(es.zp);
        es.zlo = common::ToInt16(std::floor(H + t / 2 - es.zp), "z* range");
    }

    // Step 2: plastic neutral axis.
    const double bp = Div(in.fyp, in.fyg) * v.Le;
    const double half = (g.A + bp * t) / 2;
    if (bp * t > half) {
        es.zpl = Div(half, bp, "plastic axis");
    } else if (kind == kRhs) {
        if (bp * t + B * tw > half) es.zpl = t + Div(half - bp * t, B, "plastic axis");
        else es.zpl = t + tw + Div(half - bp * t - B * tw, 2 * tw, "plastic axis");
    } else if (kind == kTrapezoid) {
        es.zpl = t + Div(half - bp * t, 2 * tw, "plastic axis");
    } else {
        es.zpl = t + Div(half - bp * t, tw, "plastic axis");
    }

    // Step 3: classes.
    const double webCt = g.WebRatio;
    if (!flatBar) {
        es.WebClassCompression = ClassifyWeb(hw - (es.zp - t / 2), hw - (es.zpl - t), hw, tw, eps);
        es.WebClassTension = ClassifyWeb(es.zp - t / 2, es.zpl - t, hw, tw, eps);
        es.WebClassAxial = Classed(webCt, eps, 33, 38, 42);
    } else {
        double alpha = Div(es.zpl - t, hw, "web plastic ratio");
        if (!(alpha > 0)) alpha = 0.001;
        const double as = alpha * Sqrt(alpha);
        if (webCt <= Div(10 * eps, as)) es.WebClassCompression = 1;
        else if (webCt <= Div(11 * eps, as)) es.WebClassCompression = 2;
        else if (webCt <= 23 * eps * Sqrt(23.8)) es.WebClassCompression = 3;
        else es.WebClassCompression = 4;

        double at = Div(hw - (es.zpl - t), hw, "web plastic ratio");
        if (at > 1) at = 1;
        const double psi = Div(-(es.zp - t / 2), hw - (es.zp - t / 2), "web stress ratio");
        const double ks = 0.57 - 0.21 * psi + 0.07 * psi * psi;
        if (webCt <= Div(10 * eps, at, "web plastic ratio")) es.WebClassTension = 1;
        else if (webCt <= Div(11 * eps, at, "web plastic ratio")) es.WebClassTension = 2;
        else if (webCt <= 23 * eps * Sqrt(ks, "k_sigma")) es.WebClassTension = 3;
        else es.WebClassTension = 4;
        es.WebClassAxial = Classed(webCt, eps, 10, 11, 15);
    }
    if (flatBar) es.FlangeClass = 1;
    else if (kind == kRhs || kind == kTrapezoid)
        es.FlangeClass = static_cast<std::int16_t>(Classed(g.FlangeRatio, eps, 33, 38, 42));
    else es.FlangeClass = static_cast<std::int16_t>(Classed(g.FlangeRatio, eps, 9, 10, 14));

    // Step 4: class-4 web.
    if (WebClass4Considered(in)) {
        const double lpDen = 28.4 * eps;
        if (es.WebClassAxial == 4) {
            const double lp = Div(webCt, lpDen * 2);  // sqrt(k_sigma) = 2
            const double rho = lp > 0.673 ? Div(lp - 0.22, lp * lp) : 1;
            es.Ae = es.AeGross - (1 - rho) * webs * tw * hw;
            es.Ae1 = common::ToSingle(es.Ae);
        }
        // The reduced section in bending is the gross bending section (the
        // girder's own plates with the plate of bending width) less the
        // ineffective part of every web, all webs alike; with nothing reduced
        // it is the gross section. A web starts on the plate, or on the RHS's
        // bottom wall; the trapezoid's sloping webs are tw / cos(theta) wide
        // in the horizontal, as in the gross section.
        const double webBase = t / 2 + (kind == kRhs ? tw : 0);
        const double slope = kind == kTrapezoid ? std::cos(std::atan(Div(g.a, H, "trapezoid angle"))) : 1;
        const double holeWidth = webs * Div(tw, slope, "trapezoid angle");
        for (int item = 2; item <= 3; ++item) {
            const bool tension = item == 2;
            if ((tension ? es.WebClassTension : es.WebClassCompression) != 4) continue;
            const double bc = tension ? hw - (es.zp - t / 2) : es.zp - t / 2;
            const double psi =
                tension ? Div(-(es.zp - t / 2), bc, "web stress ratio") : Div(-(hw - bc), bc, "web stress ratio");
            const double lp = Div(webCt, lpDen * Sqrt(BucklingFactor(psi), "k_sigma"));
            double rho = lp <= 0.673 ? 1 : Div(lp - 0.055 * (3 + psi), lp * lp);
            if (rho > 1) rho = 1;  // a reduction never adds web
            const double be1 = 0.4 * rho * bc;
            const double h0 = (1 - rho) * bc;
            // The hole lies be1 from the compressed edge: the web's top for
            // the plate in tension, its foot for the plate in compression.
            const double yh = tension ? webBase + hw - be1 - h0 / 2 : webBase + be1 + h0 / 2;
            const double Ah = holeWidth * h0;
            const double zn = Div(bend.A * bend.z - Ah * yh, bend.A - Ah, "reduced neutral axis");
            const double I =
                bend.I + bend.A * std::pow(bend.z - zn, 2) - holeWidth * h0 * h0 * h0 / 12 - Ah * std::pow(yh - zn, 2);
            const double wp = Div(I, zn, "section modulus");
            const double wg = Div(I, static_cast<float>(H + t / 2 - zn), "section modulus");
            if (tension) es.Wep1 = wp, es.WeG1 = wg;
            else es.Wep2 = wp, es.WeG2 = wg;
        }
    }

    // Step 5: shear.
    st.UFs.UFlv = 0;
    // A web of no area (a web height or thickness that is not positive) has
    // no shear resistance: Vsd/Vrd would come out negative and pass.
    if (!(g.Aw > 0))
        throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, "the girder web has no area left");
    es.Vrd = common::ToSingle(Div(g.Aw * in.fyg, std::sqrt(3.0) * in.gm) / 1000);
    es.Vsd = std::fabs(in.psd * v.LMean * in.Lg / 2 / 1000 + in.LegacyLocalForces.ShearForce);
    st.UFs.UFlv = common::ToSingle(Div(es.Vsd, es.Vrd, "Vsd/Vrd"));
    if (st.UFs.UFlv > 0.5f && in.ConsiderShear == 1 && in.SnipedGirder == 0) {
        const double rv = st.UFs.UFlv > 1 ? 1 : std::pow(2 * es.Vsd / es.Vrd - 1, 2);
        const double dW = rv * webs * tw * hw * hw / 6;
        es.Wep1 -= dW;
        es.WeG1 -= dW;
        es.Wyp_yield -= dW;
        es.Wyg_yield -= dW;
        es.Ae1 = common::ToSingle(es.Ae - rv * webs * tw * hw);
        es.WebAreaReduction = static_cast<float>(100 * rv);
    }

    // Step 6: outline (a rolled L is drawn with a root radius of 2 tw).
    if (kind == kTableL) g.r = 2 * tw;
    Outline(st);
}

}  // namespace kolbarg
