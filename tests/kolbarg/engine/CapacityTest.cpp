// Girder capacity, interaction equations and the z* scan.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "tests/kolbarg/engine/EngineFixture.h"

namespace kolbarg {
namespace {

using fixture::NewState;
using fixture::RunToSection;

void RunCapacity(GirderState& st) {
    RunToSection(st);
    CheckGirderYield(st);
    CheckGirderCapacity(st);
}

TEST(CapacityTest, TrippingBracketDistance) {
    auto st = NewState();
    RunCapacity(*st);
    // T: C = 0.55; Lgt0 = 0.55 * 200 * sqrt(210000 * 4000 / (355 * (4000 + 2320)))
    const double root = std::sqrt(210000.0 * 4000 / (355 * (4000 + 6960.0 / 3)));
    EXPECT_NEAR(st->Values.Lgt0, 0.55 * 200 * root, 1e-6);
    EXPECT_EQ(st->Results.TrippingLine.Values, "2128 mm");
    EXPECT_EQ(st->Results.TrippingLine.Reference, "  (Eq 8.31)");
    st->Input.GirderType = kBuiltUpL;  // same dimensions, C = 1.1
    RunCapacity(*st);
    EXPECT_NEAR(st->Values.Lgt0, 1.1 * 200 * root, 1e-6);
    // No flange: no distance is recommended.
    st->Input.GirderType = kBuiltUpFlatBar;
    RunCapacity(*st);
    EXPECT_EQ(st->Results.TrippingLine.Values, "N/A");
}

TEST(CapacityTest, TorsionalStrengths) {
    auto st = NewState();
    RunCapacity(*st);
    // Lt = 3000 > 0.4 Lg: fT1 over 2400 = 337.198, fT2 over 3000 = fTG = 290.543.
    // Ms1Rd = fT1 WeG1 / gm / 1e6 with WeG1 = 3564968.1
    EXPECT_NEAR(st->Values.fTG, 290.543, 0.001);
    EXPECT_NEAR(st->Values.Ms1Rd, 337.1976 * 3564968.1 / 1.15 / 1e6, 0.01);
    EXPECT_NEAR(st->Values.Ms2Rd, 290.5430 * 3564968.1 / 1.15 / 1e6, 0.01);
    // RHS and trapezoid: every torsional strength is fyg.
    st->Input.GirderType = kRhs;
    RunCapacity(*st);
    EXPECT_DOUBLE_EQ(st->Values.fTG, 355);
    // Flat bar: fETG = G (tw/H)^2 (1 + 2 (H/Lt)^2), G = E / 2.6
    st->Input.GirderType = kBuiltUpFlatBar;
    RunCapacity(*st);
    EXPECT_NEAR(st->Values.fETG, 210000 / 2.6 * 0.0004 * (1 + 2 * 0.04), 1e-9);
}

// Eq 8.4 / 8.5: side 2 (the values left) has tau_el = 2450.16; with
// continuous stiffeners tau_g = 2450.16 (2000/12000)^2 = 68.06 < 0.6 fyp =
// 213, so Taucrg = 68.06 and |Tau| = 40 below it gives C = 0; without them
// Taucrg = 0 and C = 0.232763 (7 - 5 (600/2000)^2) (40/213)^2 = 0.053767.
TEST(CapacityTest, ShearBucklingFactorC) {
    auto st = NewState();
    RunCapacity(*st);
    EXPECT_EQ(st->Values.Taucrg, 0.0f);
    EXPECT_NEAR(st->Values.C, 0.053767, 1e-6);
    st->Input.StiffenerContinuous = 1;
    RunCapacity(*st);
    EXPECT_NEAR(st->Values.Taucrg, 68.06f, 0.01f);
    EXPECT_EQ(st->Values.C, 0);
    EXPECT_DOUBLE_EQ(st->Values.Taucrl, 213);
}

TEST(CapacityTest, RecommendedValuesFollowSpan) {
    auto st = NewState();
    st->Input.Lg = 7000;
    st->Input.Km1Continuous = 10;
    st->Input.Km2Sniped = 9;
    RunCapacity(*st);
    EXPECT_EQ(st->Input.LkContinuous, 7000);
    EXPECT_EQ(st->Input.Km1Continuous, 12);
    EXPECT_EQ(st->Input.LkSniped, 7000);
    EXPECT_EQ(st->Input.Km2Sniped, 8.0f);
    EXPECT_EQ(st->Hints.ilkc, "7000");
    EXPECT_EQ(st->Hints.imcs, "12.0");
    EXPECT_EQ(st->Hints.imcf, "24.0");
    // A span "#00" would write as another length shows its own digits.
    st->Input.Lg = 6999.5f;
    RunCapacity(*st);
    EXPECT_EQ(st->Hints.ilkc, "6999.5");
    EXPECT_EQ(st->Hints.imsf, "8.0");
    st->Input.OwnValuesContinuous = 1;
    st->Input.LkContinuous = 5000;
    RunCapacity(*st);
    EXPECT_EQ(st->Input.LkContinuous, 5000);
    EXPECT_EQ(st->Values.LkInUse, 5000);
    EXPECT_FALSE(st->Hints.ContinuousWritten);
}

TEST(CapacityTest, SnipedAndOnlyPoint2) {
    auto st = NewState();
    st->Input.SnipedGirder = 1;
    RunCapacity(*st);
    EXPECT_EQ(st->UFs.UF1g, -2);
    EXPECT_EQ(st->UFs.UF1p, -2);
    EXPECT_TRUE(st->Results.BucklingRow1.Label.empty());
    EXPECT_TRUE(st->Results.BucklingRow3.Label.empty());
    EXPECT_EQ(st->Results.BucklingRow2.Reference, "  < 1.00 (Eq 7.59)");

    st->Input.SnipedGirder = 0;
    st->Input.OnlyPoint2 = 1;
    st->Input.ConsiderShear = 1;
    st->Input.psd = 0.2;  // UFlv = 1.209 > 0.5
    RunCapacity(*st);
    EXPECT_TRUE(st->Results.ShearRow.Label.empty());
    EXPECT_EQ(st->UFs.UFlv, 0);
    EXPECT_FALSE(st->Hints.ShearCheckEnabled);
    EXPECT_TRUE(st->Results.BucklingRow1.Label.empty());
    EXPECT_TRUE(st->Results.BucklingRow3.Label.empty());
    EXPECT_NE(st->UFs.UF1g, -2);  // still computed, only hidden
}

TEST(CapacityTest, ShearRowWithReduction) {
    auto st = NewState();
    st->Input.ConsiderShear = 1;
    // Vsd = 750, UFlv = 750 / 1240.4496 = 0.6046. Vrd is single precision:
    // shown from its seven digits 1240.450, it reads 1240.5.
    st->Input.psd = 0.1;
    RunCapacity(*st);
    EXPECT_EQ(st->Results.ShearRow.Label, "Shear control  Vsd/Vrd = ");
    EXPECT_EQ(st->Results.ShearRow.Values, "750.0/1240.5 = ");
    EXPECT_EQ(st->Results.ShearRow.Ratio, "0.60");
    EXPECT_EQ(st->Results.ShearRow.Reference, "  < 1.00  (Ch 7.8)");
    // rho_v = (2 * 0.6046 - 1)^2 = 0.04372
    EXPECT_EQ(st->Results.ShearRow.Extra, " (Webarea reduced by 4.4 %)");
    EXPECT_TRUE(st->Hints.ShearCheckEnabled);
    st->Input.ConsiderShear = 0;  // limit 0.5 UF
    RunCapacity(*st);
    EXPECT_EQ(st->Results.ShearRow.Reference, "  > 0.50  (Ch 7.8)");  // 0.60 fails
    EXPECT_EQ(st->Results.ShearRow.Colour, common::kColourRed);
    EXPECT_TRUE(st->Results.ShearRow.Extra.empty());
}

// A tick of "Consider Vsd/Vrd > 0.5" left from another case, on a case whose
// ratio is not above 0.5 (the box disabled), does not lift the limit: with
// UF 0.80, Vsd = 7500 psd = 525 kN gives UFlv = 525 / 1240.45 = 0.42 against
// 0.5 UF = 0.40, red, where the lifted limit of 0.80 showed it green.
TEST(CapacityTest, StaleShearTickDoesNotLiftTheLimit) {
    auto st = NewState();
    st->Input.ConsiderShear = 1;
    st->Input.UF = 0.8;
    st->Input.psd = 0.07;
    RunCapacity(*st);
    EXPECT_EQ(st->Results.ShearRow.Ratio, "0.42");
    EXPECT_EQ(st->Results.ShearRow.Reference, "  > 0.40  (Ch 7.8)");
    EXPECT_EQ(st->Results.ShearRow.Colour, common::kColourRed);
    EXPECT_FALSE(st->Hints.ShearCheckEnabled);
    EXPECT_TRUE(st->Results.ShearRow.Extra.empty());
}

// The shear limit is half the UF, named with the digits it has: with UF
// 0.955 the ratio is compared with 0.4775. Vsd = 7500 psd against Vrd =
// 1240.45: psd 0.079 gives 592.5 / 1240.45 = 0.47765, shown "0.48" and above
// the limit (it read "0.48 > 0.48"); psd 0.0785 gives 0.47463, below it.
TEST(CapacityTest, ShearLimitIsNamedWithItsDigits) {
    struct Case {
        double psd;
        const char* ratio;
        const char* reference;
        std::int16_t colour;
    } cases[] = {{0.079, "0.48", "  > 0.4775  (Ch 7.8)", common::kColourRed},
                 {0.0785, "0.47", "  < 0.4775  (Ch 7.8)", common::kColourGreen}};
    for (const Case& c : cases) {
        auto st = NewState();
        st->Input.UF = 0.955;
        st->Input.psd = c.psd;
        RunCapacity(*st);
        EXPECT_EQ(st->Results.ShearRow.Ratio, c.ratio) << c.psd;
        EXPECT_EQ(st->Results.ShearRow.Reference, c.reference) << c.psd;
        EXPECT_EQ(st->Results.ShearRow.Colour, c.colour) << c.psd;
    }
}

// No pressure, no stress in x and no shear: p0 = 0, neither test of the set
// choice holds and the girder-side sets are evaluated; with no axial force
// either, M2Sdmin = NSd z = 0 chooses Eq 7.61/7.62.
TEST(CapacityTest, ZeroLoadsChooseGirderSideSets) {
    auto st = NewState();
    st->Input.psd = 0;
    st->Input.Sigx1 = 0;
    st->Input.Sigx3 = 0;
    st->Input.Tau = 0;
    RunCapacity(*st);
    EXPECT_EQ(st->Values.p0, 0);
    EXPECT_EQ(st->Results.BucklingRow1.Reference, "  < 1.00 (Eq 7.54)");
    st->Input.Sigy = 0;
    st->Input.SnipedGirder = 1;
    RunCapacity(*st);
    EXPECT_EQ(st->Results.BucklingRow2.Reference, "  < 1.00 (Eq 7.61)");
    EXPECT_EQ(st->Results.BucklingRow4.Reference, "  < 1.00 (Eq 7.62)");
    EXPECT_EQ(st->UFs.UF2g, 0.0f);  // NSd = 0 and no moment
}

TEST(CapacityTest, UsageFactorEqualToLimitPasses) {
    auto st = NewState();
    RunCapacity(*st);
    st->Input.UF = st->UFs.UF1g;
    RunCapacity(*st);
    EXPECT_EQ(st->Results.BucklingRow1.Colour, common::kColourGreen);
    st->Input.UF = std::nextafter(st->UFs.UF1g, 0.0);
    RunCapacity(*st);
    EXPECT_EQ(st->Results.BucklingRow1.Colour, common::kColourRed);
}

// An axial force at or above the elastic buckling force Ne: the amplification
// 1 - NSd/Ne is not positive and every interaction row fails.
TEST(CapacityTest, AxialForceAboveNeFails) {
    auto st = NewState();
    st->Input.OwnValuesContinuous = 1;
    st->Input.LkContinuous = 60000;  // Ne = 110387 / 100 = 1103.9 < NSd = 1828.8
    RunCapacity(*st);
    ASSERT_GT(st->Values.NSd, st->Values.Ne);
    for (const common::ResultRow* r :
         {&st->Results.BucklingRow1, &st->Results.BucklingRow2, &st->Results.BucklingRow3, &st->Results.BucklingRow4}) {
        EXPECT_EQ(r->Colour, common::kColourRed);
        EXPECT_EQ(r->Ratio, "N/A");
        EXPECT_FALSE(r->Label.empty());
    }
    EXPECT_EQ(st->UFs.UF1g, 999);
    EXPECT_EQ(st->UFs.UF2g, 999.0f);
    // The optimisation finds no position either.
    st->Input.OptimiseZStar = 1;
    OptimizeZStar(*st);
    EXPECT_EQ(st->Section.zStar, 0);
    EXPECT_EQ(st->UFs.UF2p, 999);
    // Its curves read 999 at every step scanned.
    const UsageFactorCurves& c = st->Curves;
    ASSERT_LT(c.ScanFirst, c.ScanLast);
    for (int i = c.ScanFirst; i <= c.ScanLast; ++i) {
        const auto k = static_cast<std::size_t>(i + UsageFactorCurves::kOffset);
        ASSERT_EQ(c.CurveUF1g[k], 999.0f) << i;
        ASSERT_EQ(c.CurveUF1p[k], 999.0f) << i;
        ASSERT_EQ(c.CurveUF2g[k], 999.0f) << i;
        ASSERT_EQ(c.CurveUF2p[k], 999.0f) << i;
    }
}

// The torsional strengths over Lt, min(Lt, 0.4 Lg) and min(Lt, 0.8 Lg), Lg =
// 6000, with fETG(LT) = pi^2 E 1.33333E+7 / (6320 LT^2) and Eq 8.27:
//   LT 2000: fETG = 1093.15, lambda = 0.5699 <= 0.6, fT = fyg = 355
//   LT 2400: 337.198; LT 4800: 151.723; LT 5000: fETG = 174.904, 141.461.
// Ms = fT WeG / gm / 1e6 with WeG = 3564968.08: 355 -> 1100.490,
// 337.198 -> 1045.303, 151.723 -> 470.338.
TEST(CapacityTest, TorsionalLengthsFollowLt) {
    struct Case {
        double Lt, fTG, Ms1Rd, Ms2Rd;
    } cases[] = {
        {2000, 355, 1100.490, 1100.490},     // below 0.4 Lg: Lt everywhere
        {5000, 141.461, 1045.303, 470.338},  // above 0.8 Lg: 0.4 Lg and 0.8 Lg
    };
    for (const Case& c : cases) {
        auto st = NewState();
        st->Input.Lt = c.Lt;
        RunCapacity(*st);
        EXPECT_NEAR(st->Values.fTG, c.fTG, 0.001) << c.Lt;
        EXPECT_NEAR(st->Values.Ms1Rd, c.Ms1Rd, 0.001) << c.Lt;
        EXPECT_NEAR(st->Values.Ms2Rd, c.Ms2Rd, 0.001) << c.Lt;
    }
}

// Sigy = 0: NSd = 0, and each usage factor is its moment over its
// resistance. By hand (Le = 2352.63 with CyG = 1; LeBending stays 1800):
// p0 = 0.0217947, M1Sdmax = 0.0717947 * 2500 * 6000^2 / 12 / 1e6 = 538.4602,
// M2Sdmax = 269.2301; UF1g = 538.4602 / 1045.3031 = 0.515124, UF1p =
// 538.4602 / 5923.6188 = 0.090901, UF2g = 269.2301 / 1100.4901 = 0.244646,
// UF2p = 269.2301 / 5923.6187 = 0.045450.
TEST(CapacityTest, NoAxialForceLeavesMomentTerms) {
    auto st = NewState();
    st->Input.Sigy = 0;
    RunCapacity(*st);
    ASSERT_EQ(st->Values.NSd, 0);
    EXPECT_EQ(st->Results.BucklingRow1.Reference, "  < 1.00 (Eq 7.50)");
    EXPECT_NEAR(st->UFs.UF1g, 0.515124, 1e-6);
    EXPECT_NEAR(st->UFs.UF1p, 0.090901, 1e-6);
    EXPECT_NEAR(st->UFs.UF2g, 0.244646f, 1e-6f);
    EXPECT_NEAR(st->UFs.UF2p, 0.045450, 1e-6);
}

// OnlyPoint2 hides rows 1 and 3 but their usage factors still choose the set.
// psd = 0.01: psd + p0 = 0.031796 > 0 and psd - p0 = -0.011796 < 0, so both
// sets run. By hand at z* = 0 (M1Sdmax = 238.4704, M2Sdmax = 119.2352,
// M1Sdmin = 88.4704, M2Sdmin = 44.2352):
//   Eq 7.50: UF1g = 0.144367 + 238.4704 / (1045.3031 * 0.983433) = 0.376343,
//            UF2g = 0.044942, UF2p = 0.136250 (point 2 at most 0.136)
//   Eq 7.54: largest UF2g = 0.144367 + 44.2352 / (900.6753 * 0.983433) = 0.194306
// The hidden UF1g makes Eq 7.50 govern although its shown rows are lower.
TEST(CapacityTest, HiddenPointOneStillChoosesTheSet) {
    auto st = NewState();
    st->Input.psd = 0.01;
    st->Input.OnlyPoint2 = 1;
    RunCapacity(*st);
    EXPECT_EQ(st->Results.BucklingRow2.Reference, "  < 1.00 (Eq 7.52)");
    EXPECT_EQ(st->Results.BucklingRow4.Reference, "  < 1.00 (Eq 7.53)");
    EXPECT_TRUE(st->Results.BucklingRow1.Label.empty());
    EXPECT_TRUE(st->Results.BucklingRow3.Label.empty());
    EXPECT_NEAR(st->UFs.UF1g, 0.376343, 1e-6);
    EXPECT_NEAR(st->UFs.UF2g, 0.044942f, 1e-6f);
    EXPECT_NEAR(st->UFs.UF2p, 0.136250, 1e-6);
}

// Single-precision values are shown from their single-precision form: the
// single 0.345 (binary 0.34499999881) reads "0.35", 1234.45 (1234.4499512)
// reads "1234.5" and 2345.65 (2345.6499023) "2345.7".
TEST(CapacityTest, SingleValuesShownAsSingles) {
    auto st = NewState();
    RunCapacity(*st);
    GirderCheckValues& v = st->Values;
    v.NSd = 0;  // each usage factor is its moment over its resistance
    v.M2Sdmax = 345;
    v.Mst2Rd = 1000;
    v.Mp2Rd = 1234.45f;
    v.NRd1 = 2345.65f;
    CheckInteractionEq750(*st);
    EXPECT_EQ(st->UFs.UF2g, 0.345f);
    EXPECT_EQ(st->Results.BucklingRow2.Ratio, "0.35");
    EXPECT_NE(st->Results.BucklingRow4.Values.find("/(1234.5*(1-"), std::string::npos)
        << st->Results.BucklingRow4.Values;
    EXPECT_NE(st->Results.BucklingRow3.Values.find("-2*0.0/2345.7+"), std::string::npos)
        << st->Results.BucklingRow3.Values;
}

// A resistance of zero is a failure of the check, never a term left out, and
// an effective area that is not positive gives no axial resistance: a
// negative one would make NSd/NksRd a relief and the row green.
TEST(CapacityTest, ResistanceNotPositiveCannotPass) {
    auto st = NewState();
    RunCapacity(*st);
    st->Values.NRd1 = 0;
    EXPECT_THROW(CheckInteractionEq750(*st), common::CalcFailure);
    EXPECT_THROW(ComputeUsageCurvesEq750(*st), common::CalcFailure);
    st->Values.NRd1 = 17450.78f;
    st->Values.NRd2 = 0;
    EXPECT_THROW(CheckInteractionEq754(*st), common::CalcFailure);
    EXPECT_THROW(ComputeUsageCurvesEq754(*st), common::CalcFailure);

    RunToSection(*st);
    CheckGirderYield(*st);
    st->Section.Ae1 = -100;
    EXPECT_THROW(CheckGirderCapacity(*st), common::CalcFailure);
}

// With no axial force every position gives the same usage factors: of equal
// optima the first scanned, nearest the girder's outer edge, wins.
TEST(ZStarTest, TieKeepsOuterEdge) {
    auto st = NewState();
    st->Input.Sigy = 0;
    RunCapacity(*st);
    ASSERT_EQ(st->Values.NSd, 0);
    const int zlo = st->Section.zlo;
    ComputeUsageCurvesEq750(*st);
    EXPECT_FLOAT_EQ(static_cast<float>(st->Section.zStar), static_cast<float>((1 - zlo) * 0.001));
    EXPECT_EQ(st->Curves.ScanFirst, -zlo);
    EXPECT_EQ(st->Curves.ScanLast, st->Section.zhi - 1);
}

TEST(ZStarTest, NothingBelowTwoLeavesZStar) {
    auto st = NewState();
    st->Input.psd = 2;  // heavy pressure: usage factors far above 2
    RunCapacity(*st);
    st->Section.zStar = 0;
    EXPECT_EQ(ComputeUsageCurvesEq750(*st), 2.0f);
    EXPECT_EQ(st->Section.zStar, 0);
}

// The default case scanned (Eq 7.50 set): the largest usage factor is UF1g,
// which falls as z* moves towards the plate, so the optimum is the last
// position, z* = zhi = 77 mm; there UF1g = 0.5312 (worked out beside the
// default case in RecalculateTest).
TEST(ZStarTest, DefaultOptimum) {
    auto st = NewState();
    st->Input.OptimiseZStar = 1;
    RunCapacity(*st);
    OptimizeZStar(*st);
    EXPECT_FLOAT_EQ(static_cast<float>(st->Section.zStar), 0.077f);
    EXPECT_NEAR(st->UFs.UF1g, 0.53119, 1e-5);
    EXPECT_EQ(st->Results.BucklingRow1.Reference, "  < 1.00 (Eq 7.50)");
    // The curves hold the scan: position 76 + 3000 is the optimum.
    EXPECT_NEAR(st->Curves.CurveUF1g[3076], 0.53119f, 1e-5f);
}

// Every step of a scan holds the usage factors its interaction set gives
// with z* at that step, and z* ends at the step whose largest usage factor is
// least (the first on a tie); over scans of an odd (the default girder) and
// an even number of steps, for both sets.
TEST(ZStarTest, CurvesHoldTheSetsUsageFactors) {
    bool parity[2] = {false, false};
    for (double H : {600.0, 601.0}) {
        for (bool set750 : {true, false}) {
            auto st = NewState();
            st->Input.GirderBuiltUp.T.H = H;
            RunCapacity(*st);
            const float best = set750 ? ComputeUsageCurvesEq750(*st) : ComputeUsageCurvesEq754(*st);
            const double found = st->Section.zStar;
            const UsageFactorCurves& c = st->Curves;
            parity[(c.ScanLast - c.ScanFirst + 1) % 2] = true;
            float least = 2;
            double at = found;
            for (int i = c.ScanFirst; i <= c.ScanLast; ++i) {
                st->Section.zStar = static_cast<float>(i * 0.001 + 0.001);
                if (set750) CheckInteractionEq750(*st);
                else CheckInteractionEq754(*st);
                const UsageFactors& u = st->UFs;
                const float uf[4] = {static_cast<float>(u.UF1g), static_cast<float>(u.UF1p), u.UF2g,
                                     static_cast<float>(u.UF2p)};
                const auto k = static_cast<std::size_t>(i + UsageFactorCurves::kOffset);
                ASSERT_EQ(c.CurveUF1g[k], uf[0]) << "H " << H << " step " << i;
                ASSERT_EQ(c.CurveUF1p[k], uf[1]) << "H " << H << " step " << i;
                ASSERT_EQ(c.CurveUF2g[k], uf[2]) << "H " << H << " step " << i;
                ASSERT_EQ(c.CurveUF2p[k], uf[3]) << "H " << H << " step " << i;
                float m = uf[0];
                for (float x : uf)
                    if (x > m) m = x;
                if (m < least) least = m, at = st->Section.zStar;
            }
            EXPECT_EQ(best, least) << "H " << H;
            EXPECT_EQ(found, at) << "H " << H;
        }
    }
    EXPECT_TRUE(parity[0] && parity[1]);
}

TEST(ZStarTest, DeepSectionStaysInsideCurves) {
    auto st = NewState();
    st->Input.GirderBuiltUp.T = {6000, 800, 40, 50};
    st->Input.OptimiseZStar = 1;
    common::RecordingNotifier n;
    Recalculate(*st, n);
    ASSERT_FALSE(st->Status.NotEvaluated()) << StatusText(*st);
    EXPECT_GT(st->Section.zlo, 3000);
    EXPECT_EQ(st->Curves.ScanFirst, -3000);
    EXPECT_FALSE(st->Results.ScanNote.empty());
    // A plate-side range far beyond any int stays inside the curves too.
    st->Section.zhi = 1e12;
    ComputeUsageCurvesEq750(*st);
    EXPECT_EQ(st->Curves.ScanLast, 3000);
}

// psd = 0 and p0 = 0 (no x stress, no shear) and no axial force: both sets
// are scanned, every position of both gives 0, so a = b = 0 and the Eq 7.54
// set is chosen, at the first position scanned: Le = 2500 (no reduction),
// zp = 10960 * 409.489 / 60960 = 73.622, zlo = Int(610 - 73.622) = 536,
// z* = (1 - 536) mm.
TEST(ZStarTest, EqualSetsChooseGirderSide) {
    auto st = NewState();
    st->Input.psd = 0;
    st->Input.Sigx1 = 0;
    st->Input.Sigx3 = 0;
    st->Input.Tau = 0;
    st->Input.Sigy = 0;
    st->Input.OptimiseZStar = 1;
    common::SilentNotifier quiet;
    Recalculate(*st, quiet);
    ASSERT_FALSE(st->Status.NotEvaluated()) << StatusText(*st);
    EXPECT_EQ(st->Values.p0, 0);
    EXPECT_EQ(st->Section.zlo, 536);
    EXPECT_EQ(st->Results.BucklingRow1.Reference, "  < 1.00 (Eq 7.54)");
    EXPECT_EQ(st->Results.BucklingRow4.Reference, "  < 1.00 (Eq 7.57)");
    EXPECT_EQ(static_cast<float>(st->Section.zStar), static_cast<float>(-0.535));
}

// psd = 0 and p0 = 0 under an axial force (a continuous built-up T girder,
// Sigy = -120, tension along it, so no p0): all four design moments are 0,
// and the support and the field have the same effective section (Ae1 is the
// single of Ae, WeG1 = WeG2, Wep1 = Wep2, fT1 = fT2). So each line of the
// Eq 7.54 set is a line of the Eq 7.50 set: uf1g(7.54) = N/NksRd - 2N/NRd +
// Nz/(Mst A) = uf2g(7.50), uf1p(7.54) = N/NkpRd + Nz/(Mp A) = uf2p(7.50),
// uf2g(7.54) = uf1g(7.50), uf2p(7.54) = uf1p(7.50). Both scans find the same
// least largest usage factor at the same z*, a = b, and the Eq 7.54 set is
// chosen, with the 7.50 set's usage factors in that order. NSd =
// 120 (A + t LMean) / 1000 = 120 (289 x 20 + 339 x 12 + 20 (2281 + 4897) / 2)
// / 1000 = 9795.36 kN.
TEST(ZStarTest, EqualSetsChooseGirderSideUnderAxialForce) {
    auto st = NewState();
    GirderInput& in = st->Input;
    in.PlateGrade = in.GirderGrade = st->Materials.LastGrade();  // the user's own grade, as a batch row
    in.fyp = 315;
    in.fyg = 355;
    in.E = 210000;
    in.gm = 1.15f;
    in.UF = 1;
    in.OptimiseZStar = 1;
    in.StiffenerContinuous = 1;
    in.WebClass4Option = 1;
    in.GirderType = kBuiltUpT;
    in.GirderBuiltUp.T = {301, 339, 20, 12};
    in.StiffenerType = kBuiltUpT;
    in.StiffenerBuiltUp.T = {323, 146, 7, 14};
    in.L1 = 2281;
    in.L2 = 4897;
    in.Lg = 5739;
    in.Lp = 7681;
    in.Lt = 3032;
    in.s = 694;
    in.t = 20;
    in.Sigx1 = 40;
    in.Sigx3 = 23;
    in.Sigy = -120;
    in.Tau = 33;
    in.psd = 0;
    common::SilentNotifier quiet;
    Recalculate(*st, quiet);
    ASSERT_FALSE(st->Status.NotEvaluated()) << StatusText(*st);
    const GirderCheckValues& v = st->Values;
    ASSERT_EQ(v.p0, 0);
    EXPECT_NEAR(v.NSd, 9795.36, 1e-9);
    EXPECT_EQ(st->Results.BucklingRow1.Reference, "  < 1.00 (Eq 7.54)");
    EXPECT_EQ(st->Results.BucklingRow3.Reference, "  < 1.00 (Eq 7.55)");
    EXPECT_EQ(st->Results.BucklingRow2.Reference, "  < 1.00 (Eq 7.56)");
    EXPECT_EQ(st->Results.BucklingRow4.Reference, "  < 1.00 (Eq 7.57)");
    const UsageFactors chosen = st->UFs;
    const double zStar = st->Section.zStar;

    // The two scans alone: the same least largest usage factor at the same z*.
    const float a = ComputeUsageCurvesEq750(*st);
    const double za = st->Section.zStar;
    const float b = ComputeUsageCurvesEq754(*st);
    EXPECT_EQ(a, b);
    EXPECT_EQ(za, st->Section.zStar);
    EXPECT_EQ(zStar, za);
    // The Eq 7.50 set at that z*: the same four usage factors, in the other order.
    CheckInteractionEq750(*st);
    const UsageFactors& u = st->UFs;
    EXPECT_NEAR(chosen.UF1g, u.UF2g, 1e-6);
    EXPECT_NEAR(chosen.UF1p, u.UF2p, 1e-6);
    EXPECT_NEAR(chosen.UF2g, u.UF1g, 1e-6);
    EXPECT_NEAR(chosen.UF2p, u.UF1p, 1e-6);
    EXPECT_EQ(std::max({static_cast<float>(chosen.UF1g), static_cast<float>(chosen.UF1p), chosen.UF2g,
                        static_cast<float>(chosen.UF2p)}),
              b);
}

// The same mirror under an axial force, where the two scans come out one
// float step apart (the support's effective area is a single, the field's a
// double): NSd = 54 (A + t LMean) / 1000 with the T 506x231x17x11 girder on
// t = 17, A = 231 x 11 + (506 - 11) x 17 = 10956 mm2, LMean = (3036 + 4678) /
// 2 = 3857: NSd = 54 (10956 + 17 x 3857) / 1000 = 4132.35 kN. The sets are
// equal in exact arithmetic, so the Eq 7.54 set is chosen.
TEST(ZStarTest, SetsOneFloatStepApartAreATie) {
    auto st = NewState();
    GirderInput& in = st->Input;
    in.PlateGrade = in.GirderGrade = st->Materials.LastGrade();
    in.fyp = 424;
    in.fyg = 296;
    in.E = 210000;
    in.gm = 1.15f;
    in.UF = 1;
    in.OptimiseZStar = 1;
    in.StiffenerContinuous = 1;
    in.WebClass4Option = 0;
    in.GirderType = kBuiltUpT;
    in.GirderBuiltUp.T = {506, 231, 17, 11};
    in.StiffenerType = kBuiltUpT;
    in.StiffenerBuiltUp.T = {335, 89, 6, 14};
    in.L1 = 3036;
    in.L2 = 4678;
    in.Lg = 5643;
    in.Lp = 7714;
    in.Lt = 1373;
    in.s = 864;
    in.t = 17;
    in.Sigx1 = 60;
    in.Sigx3 = 38;
    in.Sigy = -54;
    in.Tau = 17;
    in.psd = 0;
    common::SilentNotifier quiet;
    Recalculate(*st, quiet);
    ASSERT_FALSE(st->Status.NotEvaluated()) << StatusText(*st);
    ASSERT_EQ(st->Values.p0, 0);
    EXPECT_NEAR(st->Values.NSd, 4132.35, 1e-9);
    EXPECT_EQ(st->Results.BucklingRow1.Reference, "  < 1.00 (Eq 7.54)");
    EXPECT_EQ(st->Results.BucklingRow4.Reference, "  < 1.00 (Eq 7.57)");
    const UsageFactors chosen = st->UFs;
    // The scans alone: the Eq 7.50 set one float step above.
    const float a = ComputeUsageCurvesEq750(*st);
    const float b = ComputeUsageCurvesEq754(*st);
    EXPECT_EQ(a, std::nextafter(b, 1.0f));
    CheckInteractionEq750(*st);
    EXPECT_NEAR(chosen.UF1g, st->UFs.UF2g, 1e-6);
    EXPECT_NEAR(chosen.UF2p, st->UFs.UF1p, 1e-6);
}

// Without the z* optimisation the same rule: a continuous FB 400x12 girder
// with psd = 0 and its own km1 = km2 = 12 (batch row c787245). With psd = 0
// the four moments are the same (p0 alone, one factor), and the support and
// the field have one section, so at z* = 0 each line of one set is a line of
// the other: UF1g (7.50) = UF2g (7.56), UF1p (7.51) = UF2p (7.57), UF2g
// (7.52) = UF1g (7.54), UF2p (7.53) = UF1p (7.55); NSd is not 0 (Sigx -151 /
// -193). W_eG1 is a single and W_eG2 a double, so the two largest come out a
// float step apart: a tie, and the Eq 7.54 set is written.
TEST(CapacityTest, SetsOneFloatStepApartAreATieWithoutOptimisation) {
    auto st = NewState();
    GirderInput& in = st->Input;
    in.PlateGrade = in.GirderGrade = st->Materials.LastGrade();
    in.fyp = in.fyg = 390;
    in.E = 210000;
    in.gm = 1.15f;
    in.UF = 1;
    in.OptimiseZStar = 0;
    in.EffectiveWidthMethod = 1;
    in.SnipedGirder = 0;
    in.OwnValuesContinuous = 1;
    in.LkContinuous = 8385;
    in.Km2Continuous = 12;
    in.Km1Continuous = 12;
    in.StiffenerContinuous = 1;
    in.ConsiderShear = 1;
    in.OnlyPoint2 = 0;
    in.GirderType = kBuiltUpFlatBar;
    in.GirderBuiltUp.FlatBar = {400, 12};
    in.WebClass4Option = 0;
    in.StiffenerType = kBuiltUpT;
    in.StiffenerBuiltUp.T = {203, 101, 12, 10};
    in.L1 = 2216;
    in.L2 = 3581;
    in.Lg = 9580;
    in.Lp = 5973;
    in.Lt = 1525;
    in.s = 693;
    in.t = 8;
    in.Sigx1 = -151;
    in.Sigx3 = -193;
    in.Sigy = 32;
    in.Tau = -49;
    in.psd = 0;
    common::SilentNotifier quiet;
    Recalculate(*st, quiet);
    ASSERT_FALSE(st->Status.NotEvaluated()) << StatusText(*st);
    const GirderCheckValues& v = st->Values;
    ASSERT_EQ(st->Section.zStar, 0);
    ASSERT_NE(v.NSd, 0);
    ASSERT_GT(v.psdPlusP0, 0);
    ASSERT_LT(v.psdMinusP0, 0);
    EXPECT_EQ(st->Results.BucklingRow1.Reference, "  > 1.00 (Eq 7.54)");
    EXPECT_EQ(st->Results.BucklingRow4.Reference, "  > 1.00 (Eq 7.57)");
    const UsageFactors chosen = st->UFs;
    CheckInteractionEq750(*st);
    const UsageFactors other = st->UFs;
    const float a = std::max(
        {static_cast<float>(other.UF1g), static_cast<float>(other.UF1p), other.UF2g, static_cast<float>(other.UF2p)});
    const float b = std::max({static_cast<float>(chosen.UF1g), static_cast<float>(chosen.UF1p), chosen.UF2g,
                              static_cast<float>(chosen.UF2p)});
    EXPECT_EQ(a, std::nextafter(b, 100.0f));  // the Eq 7.50 set one float step above
    EXPECT_NEAR(other.UF1g, chosen.UF2g, 1e-5);
    EXPECT_NEAR(other.UF1p, chosen.UF2p, 1e-5);
    EXPECT_NEAR(other.UF2g, chosen.UF1g, 1e-5);
    EXPECT_NEAR(other.UF2p, chosen.UF1p, 1e-5);
}

// The governing set has nothing below 2: its own scan leaves z* where the
// other set's scan put it. With NSd = 0 the Eq 7.54 set gives 0 everywhere
// (no moments) and keeps its first position; the Eq 7.50 set gives UF1g =
// M1Sdmax / Ms1Rd = 3 everywhere, so a = 2 > b = 0 and it governs there.
TEST(ZStarTest, SetAboveTwoKeepsTheOtherSetsPosition) {
    auto st = NewState();
    RunCapacity(*st);
    GirderCheckValues& v = st->Values;
    v.NSd = 0;
    v.psdPlusP0 = 0.01;
    v.psdMinusP0 = -0.01f;
    v.M1Sdmax = 3 * v.Ms1Rd;
    v.M2Sdmax = 0;
    v.M1Sdmin = 0;
    v.M2Sdmin = 0;
    st->Section.zStar = 0;
    EXPECT_EQ(ComputeUsageCurvesEq750(*st), 2.0f);
    EXPECT_EQ(st->Section.zStar, 0);
    OptimizeZStar(*st);
    const int zlo = st->Section.zlo;
    EXPECT_EQ(static_cast<float>(st->Section.zStar), static_cast<float>((1 - zlo) * 0.001));
    EXPECT_EQ(st->Results.BucklingRow1.Reference, "  > 1.00 (Eq 7.50)");  // 3 fails
    EXPECT_NEAR(st->UFs.UF1g, 3, 1e-12);
    EXPECT_EQ(st->Results.BucklingRow1.Colour, common::kColourRed);
}

}  // namespace
}  // namespace kolbarg
