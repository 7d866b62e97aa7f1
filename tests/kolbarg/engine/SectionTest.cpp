// Effective girder section, classes, class-4 and shear reductions, outline.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/kolbarg/engine/EngineFixture.h"

namespace kolbarg {
namespace {

using fixture::NewState;
using fixture::RunToSection;

// Default girder with Le = 2363.790, LeBending = 1800, le_yield = 1269:
//   Le section: A = 10960 + 47275.79 = 58235.79; zp = 10960 * 409.489 / A
//   = 77.066; zhi = Int(77.066) = 77, zlo = Int(610 - 77.066) = 532.
TEST(SectionTest, DefaultSection) {
    auto st = NewState();
    RunToSection(*st);
    const EffectiveGirderSection& es = st->Section;
    EXPECT_NEAR(es.AeGross, 58235.79, 0.01);
    EXPECT_NEAR(es.zp, 77.066, 0.001);
    EXPECT_NEAR(es.Ie, 1.917349e9, 0.000001e9);
    EXPECT_EQ(es.zhi, 77);
    EXPECT_EQ(es.zlo, 532);
    EXPECT_EQ(es.zStar, 0);
    // le_yield section: Iy_yield = 1.708222e9, W at plate / free edge.
    EXPECT_NEAR(es.Iy_yield, 1.708222e9, 0.000001e9);
    EXPECT_NEAR(es.Wyp_yield, 1.3831727e7, 1);
    EXPECT_NEAR(es.Wyg_yield, 3.5112499e6, 1);
    // LeBending section moduli.
    EXPECT_NEAR(es.Wep1, 1.9189187e7, 1);
    EXPECT_NEAR(es.WeG2, 3.5649681e6, 1);
    // zpl: bp = Le (fyp = fyg), half = (10960 + 47275.79) / 2 = 29117.9
    // < bp t = 47275.79: the axis is in the plate, zpl = half / bp = 12.318.
    EXPECT_NEAR(es.zpl, 12.318, 0.001);
    // eps = sqrt(235/355) = 0.81362; hw/tw = 48.33 > 42 eps = 34.17: the web
    // is class 4 for axial force; bending with the plate in tension gives
    // psi = -0.1307 and 48.33 <= 42 eps / (0.67 + 0.33 psi) = 54.5: class 3;
    // with the plate in compression the web is in tension plastically: 1.
    EXPECT_EQ(es.WebClassCompression, 1);
    EXPECT_EQ(es.WebClassTension, 3);
    EXPECT_EQ(es.WebClassAxial, 4);
    EXPECT_EQ(es.FlangeClass, 1);  // 4.7 <= 9 eps = 7.32
    // Class-4 web for axial force: lambda_p = 48.33 / (28.4 eps 2) = 1.04587,
    // rho = (1.04587 - 0.22) / 1.04587^2 = 0.755015,
    // Ae = 58235.79 - 0.244985 * 12 * 580 = 56530.70.
    EXPECT_NEAR(es.Ae, 56530.70, 0.01);
    EXPECT_NEAR(es.Ae1, 56530.70f, 0.01f);
    // Vrd = 6960 * 355 / (sqrt(3) 1.15) / 1000 = 1240.45; Vsd = 0.05 * 2500 * 3
    EXPECT_NEAR(es.Vrd, 1240.4496f, 0.001f);
    EXPECT_DOUBLE_EQ(es.Vsd, 375);
    EXPECT_NEAR(st->UFs.UFlv, 0.302310f, 1e-6f);
}

TEST(SectionTest, WebClass4OptionNoKeepsGrossSection) {
    auto st = NewState();
    st->Input.WebClass4Option = 1;
    RunToSection(*st);
    EXPECT_EQ(st->Section.WebClassAxial, 4);
    EXPECT_DOUBLE_EQ(st->Section.Ae, st->Section.AeGross);
    // T 1200 x 200 x 8 x 20: class 4 for axial force and with the plate in
    // tension, yet the moduli stay those of the gross section of width 1800
    // (see Class4WebOnBendingWidth).
    st->Input.GirderBuiltUp.T = {1200, 200, 8, 20};
    RunToSection(*st);
    EXPECT_EQ(st->Section.WebClassTension, 4);
    EXPECT_DOUBLE_EQ(st->Section.Ae, st->Section.AeGross);
    EXPECT_NEAR(st->Section.Wep1, 3.7988939e7, 5);
    EXPECT_NEAR(st->Section.WeG1, 8.0536698e6, 1);
}

TEST(SectionTest, SnipedKeepsScanRange) {
    auto st = NewState();
    RunToSection(*st);
    st->Input.SnipedGirder = 1;
    st->Input.t = 25;
    RunToSection(*st);
    EXPECT_EQ(st->Section.zhi, 77);
    EXPECT_EQ(st->Section.zlo, 532);
    EXPECT_DOUBLE_EQ(st->Section.zStar, st->Section.zp / 1000);
}

TEST(ClassifyWebTest, Cases) {
    const double eps = 1;
    // Whole web in tension plastically (pt > c): class 1 at any slenderness.
    EXPECT_EQ(ClassifyWeb(10, 600, 500, 1, eps), 1);
    // Pure compression (et = 0, pt = 0): alpha = 1, psi = 0: limits
    // 396/12 = 33, 456/12 = 38, 42/0.67 = 62.7.
    struct Case {
        double ct;
        double cls;
    } cases[] = {{33, 1}, {33.1, 2}, {38, 2}, {38.1, 3}, {62.6, 3}, {62.8, 4}};
    for (const auto& c : cases) EXPECT_EQ(ClassifyWeb(0, 0, c.ct * 10, 10, eps), c.cls) << c.ct;
}

// Shear reduction of the support section: rho_v = (2 Vsd/Vrd - 1)^2 above 0.5.
TEST(SectionTest, ShearReduction) {
    auto st = NewState();
    st->Input.ConsiderShear = 1;
    st->Input.psd = 0;
    RunToSection(*st);
    const float Vrd = st->Section.Vrd;
    const double Wep1 = st->Section.Wep1, Ae = st->Section.Ae;
    const double dW = 12.0 * 580 * 580 / 6;  // tw hw^2 / 6 for rho_v = 1
    struct Case {
        float ratio;
        bool sniped;
        short consider;
        double rho;
    } cases[] = {
        {0.5f, false, 1, 0},     // exactly 0.5: no reduction
        {0.6f, false, 1, 0.04},  // (1.2 - 1)^2
        {1.2f, false, 1, 1},     // above 1: rho_v = 1
        {0.8f, true, 1, 0},      // sniped: never
        {0.8f, false, 0, 0},     // shear not considered
    };
    for (const auto& c : cases) {
        st->Input.SnipedGirder = c.sniped ? 1 : 0;
        st->Input.ConsiderShear = c.consider;
        st->Input.LegacyLocalForces.ShearForce = Vrd * c.ratio;
        RunToSection(*st);
        // The yield modulus at the support loses as much (WypField is the
        // unreduced one), also where the sniped girder's plate widths differ.
        EXPECT_NEAR(st->Section.Wyp_yield, st->Section.WypField - c.rho * dW, 1) << c.ratio;
        if (c.sniped) continue;  // its bending width differs from the continuous one
        EXPECT_NEAR(st->Section.Wep1, Wep1 - c.rho * dW, 1) << c.ratio;
        EXPECT_NEAR(st->Section.Ae1, Ae - c.rho * 12 * 580, 1) << c.ratio;
        if (c.rho > 0) {
            EXPECT_NEAR(st->Section.WebAreaReduction, 100 * c.rho, 0.01) << c.ratio;
        }
    }
}

// A bulb flat's flange class depends on the bulb, not on the girder built
// before it.
TEST(SectionTest, BulbFlatFlangeClassOwnRatio) {
    auto st = NewState();
    st->Input.GirderType = kBulbFlat;
    RunToSection(*st);
    const GirderDimensions& d = st->Input.GirderDims;
    EXPECT_FLOAT_EQ(st->CurrentGirder.FlangeRatio, static_cast<float>((d.B - d.tw) / d.tf));
    // Row 16: B - tw = 52.8 - 0.45 * 15.4 = 45.87, tf = (8389 - 6600) / 45.87
    // = 39.0: ratio 1.18, class 1.
    const std::int16_t cls = st->Section.FlangeClass;
    EXPECT_EQ(cls, 1);
    st->Input.GirderType = kTrapezoid;  // flange ratio (200 - 24) / 12 = 14.7: class 4 limits
    RunToSection(*st);
    st->Input.GirderType = kBulbFlat;
    RunToSection(*st);
    EXPECT_EQ(st->Section.FlangeClass, cls);
}

TEST(SectionTest, FlatBarFlangeClassAndOutline) {
    auto st = NewState();
    st->Input.GirderType = kBuiltUpFlatBar;
    RunToSection(*st);
    EXPECT_EQ(st->Section.FlangeClass, 1);
    EXPECT_EQ(st->Outline.OutlineBoxes, 2);
}

TEST(SectionTest, OutlineOfTAndPolylineKept) {
    auto st = NewState();
    st->Input.GirderType = kTableL;  // polyline of 9 + plate
    RunToSection(*st);
    EXPECT_EQ(st->Outline.OutlinePolyline, 9);
    EXPECT_EQ(st->CurrentGirder.r, 2 * 12.0);  // root radius 2 tw (row 4: tw 12)
    const auto point9 = st->Outline.OutlinePoints[9];
    st->Input.GirderType = kBuiltUpT;
    RunToSection(*st);
    const SectionOutline& o = st->Outline;
    const float Le = static_cast<float>(st->Values.Le);
    EXPECT_EQ(o.OutlineBoxes, 3);
    EXPECT_EQ(o.OutlinePolyline, 9);        // kept from the L
    EXPECT_EQ(o.OutlinePoints[9], point9);  // points above 6 kept
    EXPECT_EQ(o.OutlinePoints[1][0], 0.0f);
    EXPECT_EQ(o.OutlinePoints[2][0], Le);
    EXPECT_EQ(o.OutlinePoints[2][1], 20.0f);
    EXPECT_FLOAT_EQ(o.OutlinePoints[3][0], Le / 2 - 6);    // web
    EXPECT_FLOAT_EQ(o.OutlinePoints[4][1], 600.0f);        // H + t - tf
    EXPECT_FLOAT_EQ(o.OutlinePoints[5][0], Le / 2 - 100);  // flange
    EXPECT_FLOAT_EQ(o.OutlinePoints[6][1], 620.0f);
    EXPECT_DOUBLE_EQ(o.OutlineHeight, 620);
    EXPECT_FLOAT_EQ(o.OutlineWidth, Le);
    EXPECT_DOUBLE_EQ(o.OutlineNeutralAxis, st->Section.zp + 10);
    EXPECT_DOUBLE_EQ(o.OutlineLabelX, st->Values.Le / 2);
}

}  // namespace
}  // namespace kolbarg

namespace kolbarg {
namespace {

// The girder section alone, with plate widths set by the test.
void SectionWithWidths(GirderState& st, double Le, double LeBending, double le_yield) {
    SetGirderProfile(st, st.Input.GirderType);
    st.Values.Le = Le;
    st.Values.LeBending = LeBending;
    st.Section.le_yield = le_yield;
    ComputeGirderSection(st);
}

// Class-4 web in bending, both items, on a narrow plate (Le = LeBending =
// 300, t = 10): T 1200 x 200 x 8 x 20, hw = 1180, hw/tw = 147.5, eps = 0.813617.
//   A = 13440, zg = 766.458; zp = 632.409, zpl = 662.5: both webs class 4.
//   Plate in tension: bc = 552.591, psi = -1.135394, k = 5.98 (1 - psi)^2 =
//   27.26825, lambda_p = 1.222434, rho = 0.749413, h0 = 138.472,
//   be1 = 165.648, be2 = 248.471; zn = 609.4538, I = 3.452915e9.
//   Plate in compression: bc = 627.409, psi = -0.880752, k = 20.93650,
//   lambda_p = 1.395089, rho = 0.656912, h0 = 215.256, be1 = 164.861,
//   be2 = 247.291; zn = 673.9356, I = 3.325628e9.
TEST(SectionTest, Class4WebInBending) {
    auto st = NewState();
    st->Input.GirderBuiltUp.T = {1200, 200, 8, 20};
    st->Input.t = 10;
    SectionWithWidths(*st, 300, 300, 300);
    const EffectiveGirderSection& es = st->Section;
    EXPECT_NEAR(es.zp, 632.4088, 1e-4);
    EXPECT_NEAR(es.zpl, 662.5, 1e-9);
    EXPECT_EQ(es.WebClassTension, 4);
    EXPECT_EQ(es.WebClassCompression, 4);
    EXPECT_NEAR(es.Wep1, 5665589.72, 0.05);  // I / zn
    EXPECT_NEAR(es.WeG1, 5797897.44, 0.05);  // I / (H + t/2 - zn)
    EXPECT_NEAR(es.Wep2, 4934638.30, 0.05);
    EXPECT_NEAR(es.WeG2, 6262194.16, 0.05);
}

// The reduced section is the section whose inertia is taken: web pieces,
// flange and the bending width of plate. On the default plate (Le = 2363.79,
// LeBending = 1800) the same T has its web class 4 with the plate in tension:
//   zp = 172.344 (Le section), bc = 1017.656, psi = -0.159527, k = 9.062318,
//   lambda_p = 2.120480, rho = 0.436847, h0 = 573.096, be1 = 177.824,
//   be2 = 266.736, hole centre 725.628;
//   zn = (4000*1200 + 9440*600 - 573.096*8*725.628) / (13440 + 36000 - 4584.77)
//      = 159.1155, I = 6.579924e9: Wep1 = 4.135313e7, WeG1 = 6.261320e6.
// (With the buckling width's area in the divisor zn would be 127.15 and the
// plate-side modulus 5.21e7, 37 % above the gross section's 3.80e7.)
TEST(SectionTest, Class4WebOnBendingWidth) {
    auto st = NewState();
    st->Input.GirderBuiltUp.T = {1200, 200, 8, 20};
    RunToSection(*st);
    const EffectiveGirderSection& es = st->Section;
    ASSERT_NEAR(st->Values.Le, 2363.79, 0.01);
    ASSERT_EQ(st->Values.LeBending, 1800);
    EXPECT_EQ(es.WebClassTension, 4);
    EXPECT_EQ(es.WebClassCompression, 1);
    EXPECT_NEAR(es.Wep1, 4.1353126e7, 5);
    EXPECT_NEAR(es.WeG1, 6.2613195e6, 1);
    // Field point: gross section of width 1800.
    EXPECT_NEAR(es.Wep2, 3.7988939e7, 5);
    EXPECT_NEAR(es.WeG2, 8.0536698e6, 1);
    // Axial: lambda_p = 147.5 / (28.4 eps 2) = 3.19166, rho = 0.291715:
    // Ae = 60715.79 - 0.708285 * 8 * 1180
    EXPECT_NEAR(es.Ae, 54029.58, 0.01);
}

// A flat bar has no flange, whatever girder was built before it, and a web
// that keeps its full width is not reduced. Flat bar 600 x 12 on the default
// plate: hw/tw = 50 > 23 eps sqrt(k_sigma): class 4 with the plate in
// tension; psi = -0.05443, k = 8.18134, lambda_p = 0.75652, and
// (lambda_p - 0.055 (3 + psi)) / lambda_p^2 = 1.0388 is limited to 1.
// Gross section of width 1800: A = 43200, z = 7200 * 310 / 43200 = 51.667,
// I = 1.2e6 + 2.16e8 + 7200 * 258.333^2 + 36000 * 51.667^2 = 7.938e8:
// Wep1 = 15363871, WeG1 = 7.938e8 / 558.333 = 1421731.
TEST(SectionTest, FlatBarClass4WebHasNoFlange) {
    auto st = NewState();
    st->Input.GirderType = kBuiltUpT;  // leaves B = 200, tf = 20 in GirderDims
    RunToSection(*st);
    st->Input.GirderType = kBuiltUpFlatBar;
    RunToSection(*st);
    const EffectiveGirderSection& es = st->Section;
    EXPECT_EQ(es.WebClassTension, 4);
    // zpl = (7200 + 47275.79) / 2 / 2363.79 = 11.52 < t: alpha = 0.001, class 1;
    // axial: 50 > 15 eps = 12.2, class 4.
    EXPECT_EQ(es.WebClassCompression, 1);
    EXPECT_EQ(es.WebClassAxial, 4);
    EXPECT_NEAR(es.Wep1, 15363871, 1);
    EXPECT_NEAR(es.WeG1, 1421731.4, 0.2);
    EXPECT_DOUBLE_EQ(es.Wep1, es.Wep2);
}

}  // namespace
}  // namespace kolbarg

namespace kolbarg {
namespace {

// Plastic neutral axis of the hollow kinds, plate t = 10, fyp = fyg:
//   RHS 600 x 200 x 12: A = 120000 - 176 * 576 = 18624, half = (A + Le t) / 2
//     Le 2000: half = 19312 < 20000, in the plate: 19312 / 2000 = 9.656
//     Le 1700: half = 17812, 17000 + 2400 > half, in the wall on the plate:
//              10 + 812 / 200 = 14.06
//     Le 300:  half = 10812, in the webs: 10 + 12 + (10812 - 5400) / 24 = 247.5
//   Trapezoid 600 x 200, a = 50, tw 12: cos theta = 600 / sqrt(600^2 + 50^2),
//     A = 24 * 588 / cos theta + 2400 = 16560.915, Le 300: half = 9780.458,
//     10 + (9780.458 - 3000) / 24 = 292.519
TEST(SectionTest, PlasticAxisOfHollowKinds) {
    auto st = NewState();
    st->Input.t = 10;
    st->Input.GirderBuiltUp.Rhs = {600, 200, 12};
    st->Input.GirderBuiltUp.Trapezoid = {600, 200, 50, 12};
    struct Case {
        int kind;
        double Le, zpl;
    } cases[] = {
        {kRhs, 2000, 9.656},
        {kRhs, 1700, 14.06},
        {kRhs, 300, 247.5},
        {kTrapezoid, 300, 292.519},
    };
    for (const auto& c : cases) {
        st->Input.GirderType = static_cast<std::int16_t>(c.kind);
        SectionWithWidths(*st, c.Le, c.Le, c.Le);
        EXPECT_NEAR(st->Section.zpl, c.zpl, 0.001) << c.kind << " " << c.Le;
    }
}

// Outline with Le = 300, t = 10 (x0 = 150 - 6 = 144).
TEST(SectionTest, OutlineOfTrapezoidAndBuiltUpL) {
    auto st = NewState();
    st->Input.t = 10;
    st->Input.GirderType = kTrapezoid;
    st->Input.GirderBuiltUp.Trapezoid = {600, 200, 50, 12};
    SectionWithWidths(*st, 300, 300, 300);
    const SectionOutline& o = st->Outline;
    const float trapezoid[11][2] = {{0, 0},    {0, 10},    {50, 610}, {250, 610}, {300, 10}, {12, 10},
                                    {62, 598}, {238, 598}, {288, 10}, {0, 0},     {300, 10}};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_FLOAT_EQ(o.OutlinePoints[k][0], trapezoid[k][0]) << k;
        EXPECT_FLOAT_EQ(o.OutlinePoints[k][1], trapezoid[k][1]) << k;
    }
    EXPECT_EQ(o.OutlinePolyline, 8);
    EXPECT_EQ(o.OutlineBoxes, 1);
    EXPECT_DOUBLE_EQ(o.OutlineLabelX, 150);

    // Built-up L 600 x 200 x 12 x 20 reaching aa = 30 past the web's back.
    st->Input.GirderType = kBuiltUpL;
    st->Input.GirderBuiltUp.L = {600, 200, 12, 20, 30};
    SectionWithWidths(*st, 300, 300, 300);
    const float boxes[7][2] = {{0, 0}, {0, 0}, {300, 10}, {144, 10}, {156, 590}, {114, 590}, {314, 610}};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FLOAT_EQ(o.OutlinePoints[k][0], boxes[k][0]) << k;
        EXPECT_FLOAT_EQ(o.OutlinePoints[k][1], boxes[k][1]) << k;
    }
    EXPECT_EQ(o.OutlineBoxes, 3);
    EXPECT_EQ(o.OutlinePolyline, 8);  // kept from the trapezoid
    EXPECT_DOUBLE_EQ(o.OutlineLabelX, 150 + 0.3 * 200);
    EXPECT_DOUBLE_EQ(o.OutlineHeight, 610);
}

}  // namespace
}  // namespace kolbarg

namespace kolbarg {
namespace {

// An RHS carries its load on two webs: both are reduced. RHS 600 x 200 x 12
// on the default plate (Le = 2363.79, LeBending = 1800, le_yield = 1269):
//   A = 18624, hw = 576, hw/tw = 48 > 42 eps = 34.17: class 4 for axial force,
//   lambda_p = 48 / (28.4 eps 2) = 1.038659, rho = 0.758852,
//   Ae = 65899.79 - 0.241148 * 2 * 12 * 576 = 62566.16.
//   Shear above Vrd (rho_v = 1): each modulus loses 2 * 12 * 576^2 / 6 =
//   1327104 and Ae1 = Ae - 2 * 12 * 576. Gross moduli: width 1800 Wep1 =
//   18713454.7, WeG1 = 3922032.3; width 2500 (no pressure, no shear lag)
//   Wyp = 24994933.8, Wyg = 3998834.75.
TEST(SectionTest, RhsReducesBothWebs) {
    auto st = NewState();
    st->Input.GirderType = kRhs;
    st->Input.GirderBuiltUp.Rhs = {600, 200, 12};
    st->Input.ConsiderShear = 1;
    st->Input.psd = 0;
    RunToSection(*st);
    st->Input.LegacyLocalForces.ShearForce = 1.2f * st->Section.Vrd;
    RunToSection(*st);
    const EffectiveGirderSection& es = st->Section;
    EXPECT_NEAR(es.Vrd, 2463.79f, 0.01f);  // 13824 * 355 / (sqrt(3) 1.15) / 1000
    EXPECT_EQ(es.WebClassAxial, 4);
    EXPECT_EQ(es.WebClassTension, 3);
    EXPECT_NEAR(es.Ae, 62566.16, 0.01);
    EXPECT_NEAR(es.Ae1, 62566.16f - 13824, 0.01f);
    EXPECT_NEAR(es.Wep1, 18713454.7 - 1327104, 1);
    EXPECT_NEAR(es.WeG1, 3922032.3 - 1327104, 1);
    EXPECT_NEAR(es.Wyp_yield, 24994933.8 - 1327104, 1);
    EXPECT_NEAR(es.Wyg_yield, 3998834.75 - 1327104, 1);
    EXPECT_NEAR(es.WebAreaReduction, 100, 1e-4);
}

}  // namespace
}  // namespace kolbarg

namespace kolbarg {
namespace {

// The class-4 web of a girder with two webs, by an independent calculation:
// the section is cut into horizontal strips 0.002 mm high (heights from the
// plate's outer face), each as wide as the plate, the walls and the webs that
// cross it, less the ineffective hole of both webs; area, centroid and
// inertia are summed over the strips. The reduction itself is worked out
// here from the web's own numbers: bc, psi, k_sigma, lambda_p, rho, be1 and
// h0 = (1 - rho) bc, the hole be1 from the compressed edge.
struct Strips {
    double Wp, Wg;
};

Strips StripModuli(const GirderState& st, bool tension, bool reduced = true) {
    const GirderInput& in = st.Input;
    const double t = in.t, H = in.GirderDims.H, B = in.GirderDims.B, tw = in.GirderDims.tw;
    const bool rhs = in.GirderType == kRhs;
    const double hw = rhs ? H - 2 * tw : H - tw;
    const double webWidth = rhs ? 2 * tw : 2 * tw * std::hypot(st.CurrentGirder.a, H) / H;
    const double foot = rhs ? t + tw : t, top = foot + hw;  // the webs' ends
    const double zp = st.Section.zp, eps = std::sqrt(235 / in.fyg);
    const double bc = tension ? hw - (zp - t / 2) : zp - t / 2;
    const double psi = tension ? -(zp - t / 2) / bc : -(hw - bc) / bc;
    const double k = psi > 0     ? 8.2 / (1.05 + psi)
                     : psi >= -1 ? 7.81 - 6.29 * psi + 9.78 * psi * psi
                                 : 5.98 * (1 - psi) * (1 - psi);
    const double lp = (hw / tw) / (28.4 * eps * std::sqrt(k));
    const double rho = lp <= 0.673 ? 1 : std::min(1.0, (lp - 0.055 * (3 + psi)) / (lp * lp));
    const double be1 = 0.4 * rho * bc, h0 = reduced ? (1 - rho) * bc : 0;
    const double holeLow = tension ? top - be1 - h0 : foot + be1;
    auto width = [&](double z) {
        if (z < t) return st.Values.LeBending;
        if (z < foot) return B;  // the RHS's bottom wall
        if (z < top) return z > holeLow && z < holeLow + h0 ? 0.0 : webWidth;
        return B;  // the top wall or flange
    };
    const double dz = 0.002;
    double A = 0, S = 0;
    const int n = static_cast<int>(std::lround((t + H) / dz));
    for (int i = 0; i < n; ++i) {
        const double z = (i + 0.5) * dz, w = width(z);
        A += w * dz, S += w * z * dz;
    }
    const double zc = S / A;
    double I = 0;
    for (int i = 0; i < n; ++i) {
        const double z = (i + 0.5) * dz;
        I += width(z) * dz * ((z - zc) * (z - zc) + dz * dz / 12);
    }
    const double zn = zc - t / 2;  // above the plate's mid-plane
    return {I / zn, I / (t + H - zc)};
}

TEST(SectionTest, TwoWebClass4BendingSectionByStrips) {
    struct Case {
        int kind;
        double H, B, a, tw;
    } cases[] = {{kRhs, 1185, 219, 0, 8}, {kTrapezoid, 1000, 300, 120, 8}, {kRhs, 900, 300, 0, 6}};
    for (const Case& c : cases) {
        auto st = NewState();
        st->Input.GirderType = static_cast<std::int16_t>(c.kind);
        if (c.kind == kRhs) st->Input.GirderBuiltUp.Rhs = {c.H, c.B, c.tw};
        else st->Input.GirderBuiltUp.Trapezoid = {c.H, c.B, c.a, c.tw};
        RunToSection(*st);
        const EffectiveGirderSection& es = st->Section;
        SCOPED_TRACE(c.H);
        ASSERT_EQ(es.WebClassTension, 4);
        const Strips tension = StripModuli(*st, true);
        EXPECT_NEAR(es.Wep1 / tension.Wp, 1, 2e-5);
        EXPECT_NEAR(es.WeG1 / tension.Wg, 1, 2e-5);
        if (es.WebClassCompression == 4) {
            const Strips compression = StripModuli(*st, false);
            EXPECT_NEAR(es.Wep2 / compression.Wp, 1, 2e-5);
            EXPECT_NEAR(es.WeG2 / compression.Wg, 1, 2e-5);
        }
        // The strips without the hole are the gross section the field point keeps.
        const Strips gross = StripModuli(*st, true, false);
        if (es.WebClassCompression != 4) {  // the field point keeps the gross section
            EXPECT_NEAR(es.Wep2 / gross.Wp, 1, 2e-5);
            EXPECT_NEAR(es.WeG2 / gross.Wg, 1, 2e-5);
        }
        EXPECT_LT(es.WeG1, gross.Wg);
    }
}

}  // namespace
}  // namespace kolbarg
