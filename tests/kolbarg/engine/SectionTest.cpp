// Effective girder section, classes, class-4 and shear reductions, outline.
#include <cmath>

#include <gtest/gtest.h>

#include "EngineFixture.h"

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
    struct Case { double ct; double cls; } cases[] = {{33, 1}, {33.1, 2}, {38, 2}, {38.1, 3}, {62.6, 3}, {62.8, 4}};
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
    struct Case { float ratio; bool sniped; short consider; double rho; } cases[] = {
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
        if (c.sniped) continue;  // the sniped section differs in z*, not in W
        EXPECT_NEAR(st->Section.Wep1, Wep1 - c.rho * dW, 1) << c.ratio;
        EXPECT_NEAR(st->Section.Ae1, Ae - c.rho * 12 * 580, 1) << c.ratio;
        if (c.rho > 0) EXPECT_NEAR(st->Section.WebAreaReduction, 100 * c.rho, 0.01) << c.ratio;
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
    EXPECT_EQ(o.OutlinePolyline, 9);           // kept from the L
    EXPECT_EQ(o.OutlinePoints[9], point9);     // points above 6 kept
    EXPECT_EQ(o.OutlinePoints[1][0], 0.0f);
    EXPECT_EQ(o.OutlinePoints[2][0], Le);
    EXPECT_EQ(o.OutlinePoints[2][1], 20.0f);
    EXPECT_FLOAT_EQ(o.OutlinePoints[3][0], Le / 2 - 6);  // web
    EXPECT_FLOAT_EQ(o.OutlinePoints[4][1], 600.0f);     // H + t - tf
    EXPECT_FLOAT_EQ(o.OutlinePoints[5][0], Le / 2 - 100);  // flange
    EXPECT_FLOAT_EQ(o.OutlinePoints[6][1], 620.0f);
    EXPECT_DOUBLE_EQ(o.OutlineHeight, 620);
    EXPECT_FLOAT_EQ(o.OutlineWidth, Le);
    EXPECT_DOUBLE_EQ(o.OutlineNeutralAxis, st->Section.zp + 10);
    EXPECT_DOUBLE_EQ(o.OutlineLabelX, st->Values.Le / 2);
}

}  // namespace
}  // namespace kolbarg
