// Design stress, effective plate-flange widths and the shear-lag width.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/kolbarg/engine/EngineFixture.h"

namespace kolbarg {
namespace {

using fixture::NewState;

TEST(DesignStressTest, MoreCompressiveQuarterPoint) {
    auto st = NewState();
    struct Case {
        double x1;
        float x3;
        double sigxsd;
    } cases[] = {
        {-100, -50, -87.5},  // s25 = -87.5, s75 = -62.5
        {50, 100, 0},        // tension: no design stress
        {-50, -100, -87.5},  // s75 = -87.5 wins
        {-100, -100, -100},
    };
    for (const auto& c : cases) {
        st->Input.Sigx1 = c.x1;
        st->Input.Sigx3 = c.x3;
        ComputeDesignAxialStress(*st);
        EXPECT_DOUBLE_EQ(st->Values.Sigxsd, c.sigxsd) << c.x1 << " " << c.x3;
    }
    EXPECT_EQ(st->Values.SigySd, -30.0f);
}

TEST(ShearLagTest, FactorTable) {
    struct Case {
        double x, cs;
    } cases[] = {
        // A point inside every step of the table (0, 0.38, 0.67, 0.84, 0.93, 0.97, 0.99, 1 at x = 0 .. 7),
        // its ends and beyond: a step cut short or a bound moved shows in one of them.
        {0.5, 0.19}, {1.2, 0.438}, {1.8, 0.612}, {2.0, 0.67},  {2.5, 0.755}, {3.0, 0.84}, {3.5, 0.885},
        {4.5, 0.95}, {5.5, 0.98},  {6.0, 0.99},  {6.5, 0.995}, {6.9, 0.999}, {7.0, 1.0},  {7.5, 1.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(ShearLagFactor(c.x), c.cs, 1e-12) << c.x;
}

TEST(ShearLagTest, DefaultWidthAndZeroPressure) {
    auto st = NewState();
    // l = 0.6 * 6000 = 3600; x1 = 1.2 (0.438), x2 = 1.8 (0.612);
    // le_yield = (0.438*3000 + 0.612*2000) / 2 = (1314 + 1224) / 2
    ComputeShearLagWidth(*st);
    EXPECT_NEAR(st->Section.le_yield, 1269, 1e-9);
    // Sniped: l = 6000, x1 = 2 (0.67), x2 = 3 (0.84): (2010 + 1680) / 2
    st->Input.SnipedGirder = 1;
    ComputeShearLagWidth(*st);
    EXPECT_NEAR(st->Section.le_yield, 1845, 1e-9);
    st->Input.psd = 0;
    ComputeShearLagWidth(*st);
    EXPECT_DOUBLE_EQ(st->Section.le_yield, 2500);
}

// The default plate: s/t = 30, fyp 355, E 210000.
//   lambda_p = 0.525 * 30 * sqrt(355/210000) = 0.64757 < 0.673: Cx = 1
//   CxG = sqrt(1 - (100/355)^2) = 0.959505
//   CtG = sqrt(1 - 3 (40/355)^2) = 0.980771
class EffectiveWidthTest : public ::testing::Test {
protected:
    void SetUp() override {
        st = NewState();
        SetGirderProfile(*st, st->Input.GirderType);
        SetStiffenerProfile(*st, st->Input.StiffenerType);
        ComputeDesignAxialStress(*st);
    }
    std::unique_ptr<GirderState> st;
    common::RecordingNotifier notifier;
};

TEST_F(EffectiveWidthTest, Method1Default) {
    ASSERT_TRUE(ComputeEffectiveWidthMethod1(*st, notifier));
    const GirderCheckValues& v = st->Values;
    EXPECT_NEAR(v.CxG, 0.959505, 1e-6);
    EXPECT_NEAR(v.CtG, 0.980771, 1e-6);
    // Eq 7.16 with Sigy = -30: lambda_c = 1.35681, kappa = 0.439663,
    // ci = 0.75, kp = 1 (psd 0.05 <= 2 (20/600)^2 355 = 0.789):
    //   side 1: 1.3 (t/L1) sqrt(E/fyp) = 0.21079, sigma_yR = 198.01,
    //   dy = (30/198.01)^2 - 0.75*100*30/(355*198.01) = -0.009055,
    //   CyG1 = sqrt(1 + 0.009055) = 1.004517; side 2 likewise 1.005074
    EXPECT_NEAR(v.CyG1, 1.004517, 1e-6);
    EXPECT_NEAR(v.CyG2, 1.005074, 1e-6);
    EXPECT_NEAR(v.Le, 2363.79, 0.01);
    EXPECT_DOUBLE_EQ(v.LeBending, 1800);  // limited to 0.3 Lg
    EXPECT_DOUBLE_EQ(v.sNet, 600);
    EXPECT_DOUBLE_EQ(v.LMean, 2500);
    EXPECT_TRUE(st->EffectivePlateStatus.Reason().empty());
    // Sniped: limit 0.4 Lg = 2400 > Le.
    st->Input.SnipedGirder = 1;
    ASSERT_TRUE(ComputeEffectiveWidthMethod1(*st, notifier));
    EXPECT_DOUBLE_EQ(st->Values.LeBending, st->Values.Le);
}

// A slender plate under pressure: t = 10, s = 900, psd = 5.
//   lambda_p = 0.525 * 90 * 0.0411152 = 1.942703: Cx = 0.456455,
//   Cx fyp = 162.0414 (single), CxG = sqrt(1 - (100/162.0414)^2) = 0.786864;
//   h_alpha = 4.5 - 0.75 = 3.75; 5 > 2 (1/90)^2 355 = 0.0877:
//   kp = 1 - 3.75 (5/355 - 2/8100) = 0.948109;
//   lambda_c = 4.070425 >= 2: kappa = 1 / (2 lambda_c^2) + 0.07 = 0.100178;
//   ci = 1 - 900/1200 = 0.25; sigma_yR1 = 65.6376, dy1 = 0.138384,
//   CyG1 = 0.928233; sigma_yR2 = 81.5976, dy2 = 0.078450, CyG2 = 0.959974;
//   Le = 0.786864 * 0.980771 (0.928233 * 3000 + 0.959974 * 2000) / 2 = 1815.367
TEST_F(EffectiveWidthTest, Method1SlenderPlateUnderPressure) {
    st->Input.t = 10;
    st->Input.s = 900;
    st->Input.psd = 5;
    ASSERT_TRUE(ComputeEffectiveWidthMethod1(*st, notifier));
    const GirderCheckValues& v = st->Values;
    EXPECT_NEAR(v.CxG, 0.786864, 1e-6);
    EXPECT_NEAR(v.CyG1, 0.928233, 1e-6);
    EXPECT_NEAR(v.CyG2, 0.959974, 1e-6);
    EXPECT_NEAR(v.Le, 1815.367, 0.001);
    EXPECT_DOUBLE_EQ(v.LeBending, 1800);
    // At psd = 100 kp falls to 0: sigma_yR = 0 and the width cannot be had.
    st->Input.psd = 100;
    EXPECT_FALSE(ComputeEffectiveWidthMethod1(*st, notifier));
    EXPECT_EQ(notifier.texts, std::vector<std::string>{"Error in calculation"});
}

TEST_F(EffectiveWidthTest, Method1TensionInGirderDirection) {
    st->Input.Sigy = 10;
    ComputeDesignAxialStress(*st);
    ASSERT_TRUE(ComputeEffectiveWidthMethod1(*st, notifier));
    EXPECT_EQ(st->Values.CyG1, 1);
    EXPECT_EQ(st->Values.CyG2, 1);
    EXPECT_TRUE(st->EffectivePlateStatus.Reason().empty());
}

TEST_F(EffectiveWidthTest, Method1NoRealRootNamesThePlate) {
    // Side 1 (L1 = 3000) fails, side 2 (L2 = 1000, stiffer) holds:
    // sigma_yR1 = 198.01, sigma_yR2 = 281.87; with Sigy = -300
    // dy1 = (300/198.01)^2 - 0.75*100*300/(355*198.01) = 1.975 >= 1,
    // dy2 = 0.908 < 1.
    st->Input.Sigy = -300;
    st->Input.L2 = 1000;
    ComputeDesignAxialStress(*st);
    ASSERT_TRUE(ComputeEffectiveWidthMethod1(*st, notifier));
    EXPECT_EQ(st->EffectivePlateStatus.Reason(), "Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress ");
    EXPECT_GE(st->Values.CyG1, 1);
    EXPECT_LT(st->Values.CyG2, 1);
    // Both fail: the text names plate 2.
    st->Input.Sigy = -400;  // dy2 = 1.44
    ComputeDesignAxialStress(*st);
    ComputeEffectiveWidthMethod1(*st, notifier);
    EXPECT_EQ(st->EffectivePlateStatus.Reason(), "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ");
}

TEST_F(EffectiveWidthTest, Method1FailureShowsErrorInCalculation) {
    ASSERT_TRUE(ComputeEffectiveWidthMethod1(*st, notifier));
    const GirderCheckValues before = st->Values;
    st->Input.Tau = 210;  // above 355 / sqrt(3) = 204.96: CtG has no root
    EXPECT_FALSE(ComputeEffectiveWidthMethod1(*st, notifier));
    ASSERT_EQ(notifier.texts.size(), 1u);
    EXPECT_EQ(notifier.texts[0], "Error in calculation");
    // The values not reached keep those of the last computation.
    EXPECT_EQ(st->Values.CtG, before.CtG);
    EXPECT_EQ(st->Values.Le, before.Le);
    EXPECT_EQ(st->Values.LeBending, before.LeBending);
    EXPECT_TRUE(st->EffectivePlateStatus.Reason().empty());
}

TEST_F(EffectiveWidthTest, Method2) {
    ComputeEffectiveWidthMethod2(*st);
    const GirderCheckValues& v = st->Values;
    // CxG = sqrt(1 - (100/355)^2); lambda_G1 = 0.525 * 150 * 0.041115 = 3.23782:
    //   CyG1 = (3.23782 - 0.22) / 3.23782^2 = 0.287867; lambda_G2 = 2.15855:
    //   CyG2 = (2.15855 - 0.22) / 2.15855^2 = 0.416058
    EXPECT_NEAR(v.CxG, 0.959505, 1e-6);
    EXPECT_NEAR(v.CyG1, 0.287867, 1e-5);
    EXPECT_NEAR(v.CyG2, 0.416058, 1e-5);
    EXPECT_NEAR(v.Le, (3000 * 0.287867 + 2000 * 0.416058) * 0.959505 * 0.980771 / 2, 0.05);
    EXPECT_DOUBLE_EQ(v.LeBending, v.Le);
}

// Net widths by kind (default records): girder B 200, a 50; stiffener B 90, a 50.
TEST_F(EffectiveWidthTest, NetWidthsByKind) {
    struct Case {
        int girder, stiffener;
        double L1Net, L2Net, sNet;
    } cases[] = {
        {kBulbFlat, kBulbFlat, 3000, 2000, 600},
        {kRhs, kRhs, 2800, 1800, 510},              // L - B, s - B
        {kTrapezoid, kTrapezoid, 2700, 1700, 410},  // L - B - 2 a, s - B - 2 a
        {kBuiltUpT, kBuiltUpI, 3000, 2000, 510},
    };
    for (const auto& c : cases) {
        st->Input.GirderType = static_cast<std::int16_t>(c.girder);
        st->Input.StiffenerType = static_cast<std::int16_t>(c.stiffener);
        SetGirderProfile(*st, c.girder);
        SetStiffenerProfile(*st, c.stiffener);
        ComputeEffectiveWidthMethod2(*st);
        EXPECT_DOUBLE_EQ(st->Values.L1Net, c.L1Net) << c.girder;
        EXPECT_DOUBLE_EQ(st->Values.L2Net, c.L2Net) << c.girder;
        EXPECT_DOUBLE_EQ(st->Values.sNet, c.sNet) << c.stiffener;
    }
}

// Lp below L1 + L2 and Lg below 2 s: one check corrects both, so that no
// check runs on (and no case is saved with) a geometry the next one corrects.
TEST(CorrectGeometryTest, EveryCorrectionInOneRun) {
    auto st = NewState();
    common::RecordingNotifier n;
    st->Input.Lp = 4000;  // < 5000
    st->Input.Lg = 1000;  // < 1200
    CorrectGeometry(*st, n);
    EXPECT_EQ(st->Input.Lp, 5000);
    EXPECT_TRUE(st->Hints.Corrected.Lp);
    EXPECT_EQ(st->Input.Lg, 1200);
    EXPECT_TRUE(st->Hints.Corrected.Lg);
    EXPECT_EQ(st->Hints.Focus, FocusRequest::Lg);
    EXPECT_EQ(n.texts, (std::vector<std::string>{" Lp >= (L1+L2),Program corrects the value  ",
                                                 " Lg >= 2*s, Program corrects the value  "}));
    CorrectGeometry(*st, n);
    EXPECT_EQ(n.texts.size(), 2u);
}

}  // namespace
}  // namespace kolbarg
