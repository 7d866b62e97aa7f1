// Design stresses, effective width of the plate fields and the stiffener
// section with its plate flange.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/Rounding.h"
#include "kolbars/engine/StiffenerChecks.h"

namespace kolbars {

using common::Div;
using common::Num;
using common::Sqrt;

namespace {

// Design transverse stress of a plate field of spacing s: the stress half the
// spacing (at most a quarter of the span) in from the more compressed end,
// never less in magnitude than 0.75 times that end's stress.
double DesignTransverseStress(double sigyA, double sigyC, double s, double l) {
    // The distance in from the end is half the spacing, at most a quarter of the span, rounded to
    // single precision. For s = 600 and l = 3000 it is 300.
    const float x = static_cast<float>(0.5 * s > 0.25 * l ? 0.25 * l : 0.5 * s);
    double v;
    if (sigyA == sigyC) {
        v = sigyA;
    } else if (sigyA < sigyC) {
        // Compression is negative, so end A is the more compressed one here, and S follows the
        // straight line from A towards C.
        const double S = sigyA + x * Div(sigyC - sigyA, l, "span");
        // Taking the smaller value keeps at least 0.75 of A's stress. For sigyA = -100, sigyC =
        // 100, l = 2000 and s = 2000, x = 500 and S = -50, so v = -75.
        v = S > 0.75 * sigyA ? 0.75 * sigyA : S;
    } else {
        const double S = sigyC + x * Div(sigyA - sigyC, l, "span");
        v = S > 0.75 * sigyC ? 0.75 * sigyC : S;
    }
    // When both ends are in tension, the mean of the two end stresses replaces the value found
    // above.
    if (sigyA > 0 && sigyC > 0) v = (sigyA + sigyC) / 2;
    return v;
}

// Results of one plate field. Cx and Cy start at 1, the values of a field with no reduction.
struct FieldWidth {
    double lambdaP = 0, Cx = 1, Cy = 1, SigyR = 0, se = 0;
};

// One plate field of breadth w under Sx and Sy (compression negative).
FieldWidth EffectiveFieldWidth(StiffenerState& state, double w, double Sx, double Sy, bool cutCy,
                               const char* errorText) {
    const StiffenerInput& in = state.Input;
    const double t = in.t, l = in.l, E = in.E, fyp = in.fyp, psd = in.psd;
    FieldWidth f;
    // Eq 7.14, 7.15
    const double lambdaP = 0.525 * Div(w, t, "plate thickness") * Sqrt(Div(fyp, E, "Young's modulus"));
    f.lambdaP = lambdaP;
    // Cx drops below 1 only past lambdaP 0.673: lambdaP = 1.0 gives (1.0 - 0.22) / 1.0 = 0.78.
    f.Cx = lambdaP > 0.673 ? (lambdaP - 0.22) / (lambdaP * lambdaP) : 1.0;
    // Lateral-pressure factor kp.
    const double tw2 = std::pow(Div(t, w, "plate breadth"), 2);
    const double hAlpha = std::max(0.0, 0.05 * w / t - 0.75);
    double kp = 1.0;
    // kp stays 1 with no pressure, or when psd is at most 2 (t/w)^2 fyp. Above that it falls with
    // hAlpha and is floored at 0, and a kp of 0 makes SigyR 0.
    if (!(psd == 0 || psd <= 2 * tw2 * fyp)) kp = std::max(0.0, 1 - hAlpha * (Div(psd, fyp, "plate yield") - 2 * tw2));
    const double kappa = PlateColumnFactor(1.1 * (w / t) * Sqrt(fyp / E));
    const double cl = 1.3 * Div(t, l, "span") * Sqrt(E / fyp);
    // SigyR blends the span term cl with the column factor kappa, scaled by fyp and kp. A SigyR
    // that is not positive leaves no root for transverse compression below.
    f.SigyR = (cl + kappa * (1 - cl)) * fyp * kp;
    // Eq 7.16 / 7.17
    if (Sy > 0) {
        const double r = Sy / fyp;
        // Transverse tension uses r = Sy/fyp. r = 0 gives Cy = 1, and r = 0.5 gives (sqrt(3.25) -
        // 0.5) / 2, about 0.65.
        f.Cy = 0.5 * (Sqrt(4 - 3 * r * r, "Cy of a plate field in transverse tension") - r);
    } else {
        // ci is 1 - w/(120 t) up to w/t = 120 and 0 beyond, so w/t = 60 gives 0.5.
        const double ci = w / t <= 120 ? 1 - w / (120 * t) : 0;
        // X and Y are the stresses with compression made positive.
        const double X = -Sx, Y = -Sy;
        double D = 0;
        bool noRoot = false;
        if (Y != 0) {
            // Under transverse compression, a SigyR or Cx fyp that is not positive leaves no root.
            // With Y = 0, D stays 0 and Cy is 1.
            if (f.SigyR <= 0 || f.Cx * fyp <= 0) {
                noRoot = true;
            } else {
                D = std::pow(Y / f.SigyR, 2) - ci * X * Y / (f.Cx * fyp * f.SigyR);
                // Written as !(D < 1), so that a D that is not a number also counts as no root.
                noRoot = !(D < 1);
            }
        }
        if (noRoot) {
            // The run goes on with Cy = 0. The status carries this field's error text, and the
            // flag tells later steps that no plate acts.
            state.Status.Fail(errorText);
            state.Plates.NoEffectivePlate = true;
            f.Cy = 0;  // no transverse capacity: no plate acts with the stiffener
        } else {
            // A negative D, possible when X and Y are both compressive and ci > 0, gives a Cy
            // above 1.
            f.Cy = Sqrt(1 - D);
        }
    }
    if (cutCy && f.Cy > 1.0) f.Cy = 1.0;
    // Effective breadth: w = 300, Cx = 0.78 and Cy = 0.9 give 210.6.
    f.se = w * f.Cx * f.Cy;
    return f;
}

}  // namespace

// Column reduction factor: 1 up to slenderness 0.2, the form 1/(2 lambdaC^2) + 0.07 from 2 on, and
// the imperfection formula with mu = 0.21 (lambdaC - 0.2) in between.
double PlateColumnFactor(double lambdaC) {
    if (lambdaC <= 0.2) return 1.0;
    if (lambdaC >= 2.0) return 1 / (2 * lambdaC * lambdaC) + 0.07;
    const double mu = 0.21 * (lambdaC - 0.2);
    const double q = 1 + mu + lambdaC * lambdaC;
    // For lambdaC = 1: mu = 0.168, q = 2.168 and sqrt(q^2 - 4) is about 0.837, so the factor is
    // about 0.67.
    return (q - Sqrt(q * q - 4 * lambdaC * lambdaC)) / (2 * lambdaC * lambdaC);
}

void ComputeDesignStresses(StiffenerState& state) {
    const StiffenerInput& in = state.Input;
    DesignStresses& d = state.Stresses;
    // Every check of the panel stands on these: a plate thickness, span,
    // spacing or material factor that is not positive (the boxes only warn)
    // gives usage factors of either sign, and a negative one would pass. Such
    // a case is not checked.
    const std::pair<double, const char*> needed[] = {{double(in.t), "plate thickness t"},
                                                     {double(in.l), "span l"},
                                                     {double(in.s1), "spacing s1"},
                                                     {double(in.s2), "spacing s2"},
                                                     {double(in.gm), "material factor gm"}};
    // The test !(value > 0) also stops a value that is not a number. The throw comes before any
    // stress of this run is written.
    for (const auto& [value, name] : needed)
        if (!(value > 0))
            throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, std::string(name) + " is not positive");
    const double s1 = in.s1, s2 = in.s2, l = in.l;
    const double sigxA = in.SigxA, sigxB = in.SigxB, sigyA = in.SigyA, sigyC = in.SigyC;
    // The spacing sum and mean feed the stiffener stress below, the support shear and the plate
    // flange width.
    d.SpacingSum = s1 + s2;
    d.MeanSpacing = (s1 + s2) / 2;
    // Sigy1 is the larger end stress when both ends are in tension, otherwise the smaller, that
    // is, the more compressed one.
    if (sigyA > 0 && sigyC > 0) {
        d.Sigy1 = std::max(sigyA, sigyC);
        // Sigy2, SigyMax, SigxMin2 and SigySd2 pass through float, so they hold single-precision
        // values.
        d.Sigy2 = static_cast<float>(std::min(sigyA, sigyC));
    } else {
        d.Sigy1 = std::min(sigyA, sigyC);
        d.Sigy2 = static_cast<float>(std::max(sigyA, sigyC));
    }
    // The longitudinal stress at the stiffener, interpolated between edges A and B at s1 along s1
    // + s2. sigxA = -100, sigxB = -40 and s1 = s2 = 600 give -70.
    d.Sigxsd = sigxA - s1 * Div(sigxA - sigxB, s1 + s2, "sum of the spacings");
    // Each plate takes whichever of its edge stress and the stiffener stress has the larger
    // magnitude: -100 and -70 in that example.
    d.SigxPlate1 = std::fabs(sigxA) > std::fabs(d.Sigxsd) ? sigxA : d.Sigxsd;
    d.SigxPlate2 = std::fabs(sigxB) > std::fabs(d.Sigxsd) ? sigxB : d.Sigxsd;
    d.SigyMax = static_cast<float>(std::fabs(sigyA) > std::fabs(sigyC) ? sigyA : sigyC);
    // The minimum is the more compressed value and drives field 1's effective width: -100 in that
    // example, while field 2 gets -70.
    d.SigxMin1 = sigxA < d.Sigxsd ? sigxA : d.Sigxsd;
    d.SigySd1 = DesignTransverseStress(sigyA, sigyC, s1, l);
    d.SigxMin2 = static_cast<float>(sigxB < d.Sigxsd ? sigxB : d.Sigxsd);
    d.SigySd2 = static_cast<float>(DesignTransverseStress(sigyA, sigyC, s2, l));
}

// The plate flange width is the mean spacing, with no reduction.
void ComputeShearLagWidth(StiffenerState& state) { state.Section.PlateFlangeWidth = state.Stresses.MeanSpacing; }

void ComputeEffectiveWidth(StiffenerState& state) {
    const StiffenerInput& in = state.Input;
    const StiffenerSection& st = state.CurrentStiffener;
    const DesignStresses& d = state.Stresses;
    PlateFields& p = state.Plates;
    const int kind = in.ProfileType;
    const double s1 = in.s1, s2 = in.s2, B = st.B;

    // A trapezoid leaves outer fields of s - B - 2c, at least 1, and an inner field of B + 2c. s1
    // = 600, B = 200 and c = 50 give 300 for both.
    if (kind == kTrapezoid) {
        const double a = st.c;
        p.FieldWidth1 = std::max(1.0, s1 - B - 2 * a);
        p.FieldWidth2 = std::max(1.0, s2 - B - 2 * a);
        p.FieldWidth3 = B + 2 * a;
    } else if (kind == kRHS || kind == kBuiltUpI) {
        p.FieldWidth1 = std::max(1.0, s1 - B);
        p.FieldWidth2 = std::max(1.0, s2 - B);
    } else {
        p.FieldWidth1 = s1;
        p.FieldWidth2 = s2;
    }
    p.MeanFieldWidth = static_cast<float>((p.FieldWidth1 + p.FieldWidth2) / 2);
    // Cleared before the fields are worked out, since the field routine only ever sets it. Without
    // this, a flag from an earlier run would stay.
    p.NoEffectivePlate = false;

    static const char* kError1 = "Error:  Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress. ";
    static const char* kError2 = "Error: Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress. ";
    // Field 1 keeps an uncapped Cy and field 2 has Cy capped at 1. A failure in either field goes
    // on with Cy = 0 and that field's own error text.
    const FieldWidth f1 = EffectiveFieldWidth(state, p.FieldWidth1, d.SigxMin1, d.SigySd1, false, kError1);
    const FieldWidth f2 = EffectiveFieldWidth(state, p.FieldWidth2, d.SigxMin2, d.SigySd2, true, kError2);
    StiffenerCheckValues& v = state.Values;
    p.LambdaP1 = f1.lambdaP;
    p.LambdaP2 = f2.lambdaP;
    v.Cx1 = f1.Cx;
    v.Cy1 = f1.Cy;
    p.SigyR1 = f1.SigyR;
    v.Cx2 = f2.Cx;
    v.Cy2 = f2.Cy;
    p.SigyR2 = f2.SigyR;
    // The mean of the outer fields' effective breadths, plus the inner field for a trapezoid or B
    // for RHS and built-up I.
    double se = (f1.se + f2.se) / 2;
    if (kind == kTrapezoid) {
        // The inner field uses field 1's stresses and error text, with Cy capped.
        const FieldWidth f3 = EffectiveFieldWidth(state, p.FieldWidth3, d.SigxMin1, d.SigySd1, true, kError1);
        p.SigyR3 = static_cast<float>(f3.SigyR);
        se += f3.se;
    } else if (kind == kRHS || kind == kBuiltUpI) {
        se += B;
    }
    // The outline width later reads this stored value, not the local se.
    state.Section.se = common::ToSingle(se, "effective width");
}

void ComputeStiffenerSection(StiffenerState& state) {
    const StiffenerInput& in = state.Input;
    StiffenerSection& st = state.CurrentStiffener;
    EffectiveStiffenerSection& sec = state.Section;
    SectionOutline& out = state.Outline;
    const int kind = in.ProfileType;
    const double t = in.t, l = in.l, psd = in.psd, fys = in.fys, gm = in.gm;
    const double H = st.H, B = st.B, tw = st.tw, tf = st.tf, hw = st.hw;
    const double Ax = st.Ax, ez = st.ez, Iy = st.Iy;
    const double se = sec.se;

    // 1.
    const double eps = Sqrt(Div(235.0, fys, "stiffener yield stress"));
    // 2. Full plate flange.
    const double bf = sec.PlateFlangeWidth;
    // Neutral axis measured from the plate's mid-plane, where the plate area has no lever arm. Ax
    // = 2000, ez = 100, t = 10 and bf = 600 give 2000 * 105 / 8000 = 26.25.
    const double zf = Div(Ax * (ez + t / 2), Ax + bf * t, "section with full plate flange");
    sec.Iyeff = bf * t * t * t / 12 + Iy + Ax * std::pow(ez + t / 2 - zf, 2) + bf * t * zf * zf;
    sec.WpField = static_cast<float>(Div(sec.Iyeff, zf, "neutral axis of the full flange section"));
    sec.WsField = static_cast<float>(Div(sec.Iyeff, H + t / 2 - zf, "neutral axis of the full flange section"));
    // The support moduli start as the field moduli, and only the web reduction below lowers them.
    sec.WpSupport = sec.WpField;
    sec.WsSupport = sec.WsField;
    // 3. Effective plate.
    sec.Ae = Ax + se * t;
    sec.zp = Div(Ax * (ez + t / 2), sec.Ae, "area with effective plate");
    const double zp = sec.zp;
    // 4. z*.
    if (in.SnipedStiffener == 0) {
        sec.ZStar = 0;
        // Without sniping, ZStar is 0. zlo and zhi are the whole-number distances from the axis to
        // the plate mid-plane and to the stiffener top, with zhi passed through ToInt16.
        sec.zlo = common::IntFloor(zp);
        sec.zhi = common::ToInt16(common::IntFloor(H + t / 2 - zp), "z* range");
    } else {
        sec.ZStar = static_cast<float>(zp / 1000);
    }
    // 5.
    sec.zt = H + t / 2 - zp;
    sec.Ie = se * t * t * t / 12 + Iy + Ax * std::pow(ez + t / 2 - zp, 2) + se * t * zp * zp;
    sec.ie = Sqrt(Div(sec.Ie, sec.Ae, "area with effective plate"), "radius of gyration");
    sec.Wep2 = Div(sec.Ie, zp, "neutral axis (plate side)");
    sec.Wes2 = Div(sec.Ie, sec.zt, "neutral axis (stiffener side)");
    // Wep1 and Wes1 start as copies of Wep2 and Wes2. Only the copies are lowered by the web
    // reduction, so the "2" moduli stay unreduced.
    sec.Wep1 = sec.Wep2;
    sec.Wes1 = sec.Wes2;
    sec.AeSupport = static_cast<float>(sec.Ae);
    // 6. Shear. A web of no area (a web height or thickness that is not
    // positive) has no shear resistance: Vsd/Vrd would come out negative.
    if (!(st.Aw > 0))
        throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, "the stiffener web has no area left");
    // Aw = 1000, fys = 355 and gm = 1.15 give 1000 * 355 / 1.732 / 1.15 / 1000, about 178.2.
    sec.Vrd = static_cast<float>(st.Aw * fys / std::sqrt(3.0) / gm / 1000);
    // Support shear from the pressure over half the span and the mean spacing. psd = 0.05, s = 600
    // and l = 3000 give 45, so UFv is about 0.25.
    sec.Vsd = std::fabs(psd * state.Stresses.MeanSpacing * l / 2 / 1000);
    state.UFs.UFv = Div(sec.Vsd, sec.Vrd, "shear resistance of the web");
    sec.AxSupport = Ax;
    // 7. Web reduction.
    sec.WebReduction = 0;
    if (in.ConsiderShear == 1 && in.SnipedStiffener == 0 && state.UFs.UFv > 0.5) {
        // rho is (2 UFv - 1)^2, and 1 past UFv = 1. UFv = 0.75 gives 0.25, so WebReduction reads
        // 25.
        const double rho = state.UFs.UFv <= 1 ? std::pow(2 * sec.Vsd / sec.Vrd - 1, 2) : 1.0;
        // A trapezoid has two webs.
        const double n = kind == kTrapezoid ? 2 : 1;
        // dW is the section modulus of the reduced web strip (tw hw^2 / 6), and dA is its area.
        const double dW = n * rho * tw * hw * hw / 6;
        const double dA = n * rho * tw * hw;
        sec.Wep1 -= dW;
        sec.Wes1 -= dW;
        sec.WpSupport -= dW;
        sec.WsSupport -= dW;
        sec.AeSupport = static_cast<float>(sec.AeSupport - dA);
        sec.AxSupport = Ax - dA;
        sec.WebReduction = static_cast<float>(100 * rho);
    }
    // 8. Local buckling (ch 9.1.1).
    if (kind == kRolledFlatBar || kind == kBuiltUpFlatBar) {
        sec.LocalWebText.assign(" ");
    } else {
        sec.LocalWebHeight = static_cast<float>(hw);
        // The web limit for tw = 10 and fys = 355: eps is about 0.814, so the limit is about
        // 341.7.
        sec.LocalWebLimit = static_cast<float>(42 * tw * eps);
        common::WriteText(sec.LocalWebText, state.DecimalSeparator, "Web: hw = ", Num(hw, "0.0"),
                          " <= ", Num(sec.LocalWebLimit, "0.0"));
    }
    double c = 0, limit = 0;
    bool flange = true;
    switch (kind) {
    case kRolledL:
        c = B - tw;
        limit = 15 * tf * eps;
        break;
    case kBuiltUpL:
        c = B - tw;
        limit = 14 * tf * eps;
        break;
    case kRolledT:
    case kBuiltUpT:
    case kBuiltUpI:
        // A symmetric flange has its outstand c as half of B less tw on each side.
        c = (B - tw) / 2;
        limit = 14 * tf * eps;
        break;
    default: flange = false;
    }
    if (flange) {
        sec.LocalFlangeOutstand = static_cast<float>(c);
        sec.LocalFlangeLimit = static_cast<float>(limit);
        common::WriteText(sec.LocalFlangeText, state.DecimalSeparator, "Flange: c = ", Num(c, "0.0"),
                          " <= ", Num(sec.LocalFlangeLimit, "0.0"));
    } else {
        sec.LocalFlangeText.assign(" ");
    }

    // 9. Outline.
    int k = 0;
    // k is raised before the store, so points start at index 1 and index 0 is never written here.
    auto put = [&](double x, double y) {
        ++k;
        out.OutlinePoints[static_cast<std::size_t>(k)] = {static_cast<float>(x), static_cast<float>(y)};
    };
    // Left edge of a web centred on the effective width se.
    const double Xw = se / 2 - tw / 2;
    // r is read before the rolled L case writes 2 tw into st.r, so that case draws with its local
    // rr.
    const double r = st.r, cc = st.c, a = st.a;
    int rects = 1;
    switch (kind) {
    case kRolledL:
        st.r = 2 * tw;
        {
            const double rr = 2 * tw;
            put(Xw, t);
            put(Xw + tw, t);
            put(Xw + tw, H + t - tf - rr);
            put(Xw + tw + 0.3 * rr, H + t - tf - 0.3 * rr);
            put(Xw + tw + rr, H + t - tf);
            put(Xw + B, H + t - tf);
            put(Xw + B, H + t);
            put(Xw, H + t);
            put(Xw, t);
        }
        // Polygon kinds list their outline first, then the plate's corners (0,0) and (se, t).
        out.PolygonCount = 9;
        put(0, 0);
        put(se, t);
        break;
    case kBulbFlat:
        put(Xw, t);
        put(Xw, H + t);
        put(Xw + tw + cc - r, H + t);
        put(Xw + tw + cc - 0.3 * r, H + t - 0.3 * r);
        put(Xw + tw + cc, H + t - r);
        put(Xw + tw + cc - 0.3 * r, H + t - 1.7 * r);
        put(Xw + tw, H + t - 1.7 * r - 0.58 * (cc - 0.3 * r));
        put(Xw + tw, t);
        put(Xw, t);
        out.PolygonCount = 9;
        put(0, 0);
        put(se, t);
        break;
    case kTrapezoid:
        put(se / 2 - B / 2 - cc, t);
        put(se / 2 - B / 2, H + t);
        put(se / 2 + B / 2, H + t);
        put(se / 2 + B / 2 + cc, t);
        // The inner contour, with each point offset by the wall thickness tw.
        put(se / 2 - B / 2 - cc + tw, t);
        put(se / 2 - B / 2 + tw, H + t - tw);
        put(se / 2 + B / 2 - tw, H + t - tw);
        put(se / 2 + B / 2 + cc - tw, t);
        out.PolygonCount = 8;
        put(0, 0);
        put(se, t);
        break;
    case kBuiltUpL:
        // Rectangle kinds list corner pairs with the plate first, and rects counts the pairs.
        put(0, 0);
        put(se, t);
        put(Xw, t);
        put(Xw + tw, H + t - tf);
        put(Xw - a, H + t - tf);
        put(Xw - a + B, H + t);
        rects = 3;
        break;
    case kRolledT:
    case kBuiltUpT:
        put(0, 0);
        put(se, t);
        put(Xw, t);
        put(Xw + tw, H + t - tf);
        put(se / 2 - B / 2, H + t - tf);
        put(se / 2 + B / 2, H + t);
        rects = 3;
        break;
    case kRolledFlatBar:
    case kBuiltUpFlatBar:
        put(0, 0);
        put(se, t);
        put(Xw, t);
        put(Xw + tw, H + t);
        rects = 2;
        break;
    case kRHS:
        put(0, 0);
        put(se, t);
        put(se / 2 - B / 2, t);
        put(se / 2 + B / 2, H + t);
        put(se / 2 - B / 2 + tw, t + tw);
        put(se / 2 + B / 2 - tw, H + t - tw);
        rects = 3;
        break;
    case kBuiltUpI:
        put(0, 0);
        put(se, t);
        put(se / 2 - B / 2, t);
        put(se / 2 + B / 2, t + tf);
        put(Xw, t + tf);
        put(Xw + tw, H + t - tf);
        put(se / 2 - B / 2, H + t - tf);
        put(se / 2 + B / 2, H + t);
        rects = 4;
        break;
    default: break;
    }
    // Kinds without a polygon draw none.
    if (kind != kRolledL && kind != kBulbFlat && kind != kTrapezoid) out.PolygonCount = 0;
    out.RectangleCount = rects;
    out.OutlineHeight = H + t;
    out.OutlineWidth = sec.se;
    // Height measured from the plate's underside: the plate runs from 0 to t, and zp is taken from
    // its mid-plane.
    out.NeutralAxisHeight = zp + t / 2;
    // Kinds with a one-sided flange or bulb shift the label by 0.3 B.
    out.LabelX = (kind == kRolledL || kind == kBuiltUpL || kind == kBulbFlat) ? se / 2 + 0.3 * B : se / 2;
}

}  // namespace kolbars
