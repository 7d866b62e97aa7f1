// Yield, section-modulus and web-area checks.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/kolbarg/engine/EngineFixture.h"

namespace kolbarg {
namespace {

using fixture::NewState;
using fixture::RunToSection;

TEST(YieldTest, ZeroPressure) {
    auto st = NewState();
    st->Input.psd = 0;
    RunToSection(*st);
    CheckGirderYield(*st);
    EXPECT_EQ(st->UFs.UFzp, 0);
    EXPECT_EQ(st->UFs.UFzg, 0);
    EXPECT_EQ(st->UFs.UFaw, 0);
    EXPECT_EQ(st->Results.ZsMax, 0);
    // Equal stresses at support and field, no moment: ties keep point 1.
    // vm(-30, -100) with Tau 40 = sqrt(900 + 10000 - 3000 + 4800) = 112.69
    EXPECT_EQ(st->Results.YieldRow2.Label, "Point 1p: UF = Sigjd/fyd  = ");
    EXPECT_EQ(st->Results.YieldRow2.Values, "112.7/308.7 = ");
    EXPECT_EQ(st->Results.YieldRow1.Label, "Point 1g: UF = Sigy/fyd  = ");
    EXPECT_EQ(st->Results.YieldRow1.Values, "30.0/308.7 = ");
    EXPECT_EQ(st->Results.ModulusRow1.Label, "Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ");
    EXPECT_EQ(st->Results.ModulusRow1.Ratio, "0.00");
}

// The rows name the user's values with their digits (Sigy as |Sigy|, the
// girder's tw) and the check's results with their patterns: twReq of the
// default case is 4.18893 (RecalculateTest), written "4.19" whatever tw is.
TEST(YieldTest, RowTextsNameTheUsersValuesWithTheirDigits) {
    struct Case {
        double tw, Sigy;
        const char* webArea;
        const char* sigyd;
    };
    const Case cases[] = {
        {12, -30, "4.19/12.0 = ", "Point 1g: Sigyd = 30.0 MPa  UF = Zs/Ws  = "},
        {12.05, -30.05, "4.19/12.05 = ", "Point 1g: Sigyd = 30.05 MPa  UF = Zs/Ws  = "},
        {12.5, -30.04, "4.19/12.5 = ", "Point 1g: Sigyd = 30.04 MPa  UF = Zs/Ws  = "},
    };
    for (const Case& c : cases) {
        auto st = NewState();
        st->Input.GirderBuiltUp.T.tw = c.tw;
        st->Input.Sigy = c.Sigy;
        RunToSection(*st);
        ASSERT_EQ(st->Input.GirderDims.tw, c.tw);
        CheckGirderYield(*st);
        EXPECT_EQ(st->Results.WebAreaRow.Values, c.webArea) << c.tw;
        EXPECT_EQ(st->Results.ModulusRow2.Label, c.sigyd) << c.Sigy;
    }
}

// With gm 1 the design yield stress is the grade's fy itself and is named
// with its digits; with another gm it is the check's fy/gm in its pattern
// (355.55 / 1.15 = 309.17). The stresses are those of the default case.
TEST(YieldTest, YieldStressOfTheGradeNamedWithItsDigits) {
    struct Case {
        float fy, gm;
        const char* plate;
        const char* girder;
    };
    const Case cases[] = {
        {355.55f, 1, "120.5/355.55 = ", "136.8/355.55 = "},
        {355, 1, "120.5/355.0 = ", "136.8/355.0 = "},
        {355.55f, 1.15f, "120.5/309.2 = ", "136.8/309.2 = "},
    };
    for (const Case& c : cases) {
        auto st = NewState();
        RunToSection(*st);
        st->Input.fyp = st->Input.fyg = c.fy;
        st->Input.gm = c.gm;
        CheckGirderYield(*st);
        EXPECT_EQ(st->Results.YieldRow2.Values, c.plate) << c.fy << " " << c.gm;
        EXPECT_EQ(st->Results.YieldRow1.Values, c.girder) << c.fy << " " << c.gm;
    }
}

TEST(YieldTest, SupportPointThreeAndOnlyPoint2) {
    auto st = NewState();
    st->Input.Sigx1 = -50;
    st->Input.Sigx3 = -150;
    RunToSection(*st);
    CheckGirderYield(*st);
    // vm(-30, -150) > vm(-30, -50); km1 = 12 against km2 = 24: the support
    // governs and is named by point 3.
    EXPECT_EQ(st->Results.ModulusRow1.Label.substr(0, 8), "Point 3p");
    st->Input.OnlyPoint2 = 1;
    CheckGirderYield(*st);
    EXPECT_EQ(st->Results.YieldRow2.Label.substr(0, 8), "Point 2p");
    EXPECT_EQ(st->Results.YieldRow1.Label.substr(0, 8), "Point 2g");
    EXPECT_EQ(st->Results.ModulusRow1.Label.substr(0, 8), "Point 2p");
    EXPECT_EQ(st->Results.ModulusRow2.Label.substr(0, 8), "Point 2g");
    EXPECT_TRUE(st->Results.WebAreaRow.Label.empty());
    EXPECT_GT(st->UFs.UFaw, 0);
}

// WSD: tau_d = 0.39 fyg below UF 0.7, 0.46 fyg below 0.9, else 0.5 fyg.
// tw_req = 0.5 Lg LMean psd / tau_d / hw = 375000 / tau_d / 580.
TEST(YieldTest, WsdWebAreaFactors) {
    auto st = NewState();
    st->Input.SafetyFormat = 1;
    st->Input.gm = 1.0f;
    RunToSection(*st);
    struct Case {
        double UF, factor;
        const char* ref;
    } cases[] = {{0.6, 0.39, " < 0.60"},
                 {0.7, 0.46, " < 0.70"},
                 {0.89, 0.46, " < 0.89"},
                 {0.9, 0.5, " < 0.90"},
                 {1.0, 0.5, " < 1.00"},
                 // Typed values held in single precision (a box, a batch row): 0.70 is
                 // 0.699999988 and 0.90 is 0.899999976, and still the typed band.
                 {static_cast<double>(0.7f), 0.46, " < 0.70"},
                 {static_cast<double>(0.9f), 0.5, " < 0.90"},
                 {static_cast<double>(0.69f), 0.39, " < 0.69"},
                 // A UF the pattern would round is named as the case holds it.
                 {0.955, 0.5, " < 0.955"},
                 {static_cast<double>(0.955f), 0.5, " < 0.955"}};
    for (const auto& c : cases) {
        st->Input.UF = c.UF;
        CheckGirderYield(*st);
        const float tauD = static_cast<float>(c.factor * 355);
        EXPECT_NEAR(st->UFs.UFaw, 375000.0 / tauD / 580 / 12, 1e-6) << c.UF;
        // Yield rows compare with UF, section-modulus rows with 1.00.
        EXPECT_EQ(st->Results.YieldRow1.Reference, c.ref);
        EXPECT_EQ(st->Results.ModulusRow1.Reference, " < 1.00");
        EXPECT_EQ(st->Results.YieldRow1.Label, "Point 1g: UF = Sigy/fy  = ");
    }
}

// The default case in WSD with gm = 1 and UF = 0.4, by hand (section and
// stresses as in the LRFD default case: Wyp_yield = 1.383173E+7, Wyg_yield =
// 3.511250E+6, point 1 governs):
//   UFyp = 120.497 / 355 = 0.339428, UFyg = 136.800 / 355 = 0.385351;
//   ap = 0.4 * 355 - 112.694 = 29.3057 (single), Z1 = 3.75E+8 / 29.3057 =
//   1.2796135E+7, UFzp = 0.925129: above UF but below 1.00, so it passes;
//   ag = 142 - 30 = 112, G1 = 3.348214E+6, UFzg = 0.953568;
//   UF < 0.7: tau_d = 0.39 * 355 = 138.45, tw_req = 375000 / 138.45 / 580 =
//   4.66993, UFaw = 0.389161.
TEST(YieldTest, WsdDefaultCaseByHand) {
    auto st = NewState();
    st->Input.SafetyFormat = 1;
    st->Input.gm = 1.0f;
    st->Input.UF = 0.4;
    RunToSection(*st);
    CheckGirderYield(*st);
    const UsageFactors& u = st->UFs;
    const GirderResults& r = st->Results;
    EXPECT_NEAR(u.UFyp, 0.339428, 1e-6);
    EXPECT_NEAR(u.UFyg, 0.385351, 1e-6);
    EXPECT_NEAR(u.UFzp, 0.925129, 1e-6);
    EXPECT_NEAR(u.UFzg, 0.953568, 1e-6);
    EXPECT_NEAR(u.UFaw, 0.389161f, 1e-6f);
    EXPECT_EQ(r.YieldRow2.Label, "Point 1p: UF = Sigj/fy  = ");
    EXPECT_EQ(r.YieldRow2.Values, "120.5/355.0 = ");
    EXPECT_EQ(r.YieldRow2.Reference, " < 0.40");
    EXPECT_EQ(r.YieldRow2.Colour, common::kColourGreen);
    EXPECT_EQ(r.ModulusRow1.Values, "1.280E+7/1.383E+7 = ");
    EXPECT_EQ(r.ModulusRow1.Ratio, "0.93");
    EXPECT_EQ(r.ModulusRow1.Reference, " < 1.00");
    EXPECT_EQ(r.ModulusRow1.Colour, common::kColourGreen);
    EXPECT_EQ(r.ModulusRow2.Colour, common::kColourGreen);
    EXPECT_NEAR(r.ZsMax, 1.2796135e7f, 2.0f);
}

// When the stresses alone exceed the design strength, no section modulus
// can carry the pressure: the check fails, red, never a negative ratio.
TEST(YieldTest, NoStrengthLeftFails) {
    auto st = NewState();
    st->Input.EffectiveWidthMethod = 1;
    st->Input.Sigy = -340;  // |Sigy| > fyg / gm = 308.7: ag < 0
    RunToSection(*st);
    CheckGirderYield(*st);
    EXPECT_EQ(st->UFs.UFzg, 999);
    EXPECT_EQ(st->Results.ModulusRow2.Colour, common::kColourRed);
    EXPECT_EQ(st->Results.ModulusRow2.Ratio, "N/A");
    EXPECT_FALSE(st->Results.ModulusRow2.Label.empty());
    EXPECT_GE(st->Results.ZsMax, 0);
    // The plate side: vm(-340, -100) = sqrt(96400) = 310.5 > fyp / gm too.
    EXPECT_EQ(st->UFs.UFzp, 999);
    EXPECT_EQ(st->Results.ModulusRow1.Colour, common::kColourRed);
}

// A transverse stress exactly at the design strength leaves no stress for
// bending on the girder side (ag = 0, WSD: 1.0 x 355 - 355; LRFD with
// gm 1.0: 355/1.0 - 355): that row is exceeded, red, and the rest of the
// case is still evaluated, and the plate side keeps stress for bending:
// vm(-355, -100) with Tau 40 = sqrt(126025 + 10000 - 35500 + 4800) = 324.54,
// below fyp 355 (LRFD 355/1.0; WSD 1.0 x 355).
TEST(YieldTest, StressAtTheDesignStrengthExceedsOnlyItsRow) {
    const struct {
        std::int16_t safetyFormat;
        float gm;
    } cases[] = {{1, 1.15f}, {0, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.safetyFormat);
        auto st = NewState();
        st->Input.SafetyFormat = c.safetyFormat;
        st->Input.UF = 1.0;
        st->Input.gm = c.gm;
        st->Input.EffectiveWidthMethod = 1;
        st->Input.Sigy = -355;
        common::SilentNotifier quiet;
        Recalculate(*st, quiet);
        ASSERT_EQ(st->Input.fyg, 355.0f);
        ASSERT_EQ(st->Input.fyp, 355.0f);
        ASSERT_FALSE(st->Status.NotEvaluated()) << StatusText(*st);
        EXPECT_EQ(st->UFs.UFzg, 999);
        EXPECT_EQ(st->Results.ModulusRow2.Colour, common::kColourRed);
        EXPECT_FALSE(st->Results.YieldRow1.Ratio.empty());
        EXPECT_GT(st->UFs.UFzp, 0);
        EXPECT_LT(st->UFs.UFzp, 999);
        EXPECT_NE(st->Results.ModulusRow1.Colour, common::kColourRed);
        EXPECT_GT(st->UFs.UFaw, 0);
    }
}

// A usage factor exactly at its limit passes; only a larger one is red.
TEST(YieldTest, UsageFactorAtLimitPasses) {
    auto st = NewState();
    RunToSection(*st);
    CheckGirderYield(*st);
    struct Case {
        double uf;
        const common::ResultRow* row;
    } cases[] = {
        {st->UFs.UFyp, &st->Results.YieldRow2},
        {st->UFs.UFyg, &st->Results.YieldRow1},
        {st->UFs.UFzp, &st->Results.ModulusRow1},
        {st->UFs.UFzg, &st->Results.ModulusRow2},
    };
    for (const Case& c : cases) {
        st->Input.UF = c.uf;
        CheckGirderYield(*st);
        EXPECT_EQ(c.row->Colour, common::kColourGreen) << c.row->Label;
        st->Input.UF = std::nextafter(c.uf, 0.0);
        CheckGirderYield(*st);
        EXPECT_EQ(c.row->Colour, common::kColourRed) << c.row->Label;
    }
}

}  // namespace
}  // namespace kolbarg
