#include <gtest/gtest.h>

#include "tests/kolbars/engine/EngineFixture.h"

namespace kolbars {
namespace {

using fixture::Recalculated;
using fixture::StartedState;

StiffenerState Unloaded() {
    StiffenerState s = StartedState();
    s.Input.SigxA = 0;
    s.Input.SigxB = 0;
    s.Input.SigyA = 0;
    s.Input.SigyC = 0;
    s.Input.Tau = 0;
    return s;
}

TEST(PlateChecks, NoStressNoYieldRow) {
    StiffenerState s = Recalculated(Unloaded());
    EXPECT_DOUBLE_EQ(s.UFs.UFpyield, 0);
    EXPECT_EQ(s.Results.PlateYieldRow.Label, "");
    EXPECT_EQ(s.Results.ThicknessNote, "  Check in points A-D (see figure)");
    EXPECT_NE(s.Results.ThicknessRow.Label, "");
}

// psd = 0 on grade 0 (fyp 235): tmin = 100.1/sqrt(235/1.15) = 7.0024, UFt = 0.35;
// under WSD 107.1/sqrt(235) = 6.9864.
TEST(PlateChecks, PrimaryStructureMinimumThickness) {
    StiffenerState s = StartedState();
    s.Input.psd = 0.0;
    s.Input.PlateGrade = 0;
    s = Recalculated(s);
    EXPECT_EQ(s.Input.fyp, 235.0f);
    EXPECT_EQ(s.Results.ThicknessRow.Label, "Primary structure: UF = tmin/t = ");
    EXPECT_EQ(s.Results.ThicknessRow.Values, "7.00/20.00 = ");
    EXPECT_EQ(s.Results.ThicknessRow.Ratio, "0.35");
    EXPECT_NEAR(s.UFs.UFt, 7.0024 / 20, 1e-5);
    EXPECT_EQ(s.Results.LateralPressureRow.Label, "");
    EXPECT_DOUBLE_EQ(s.UFs.UFplat, 0);
    s.Input.SafetyFormat = 1;
    s.Input.gm = 1.0f;
    s = Recalculated(s);
    EXPECT_NEAR(s.UFs.UFt, 6.9864 / 20, 1e-5);
}

// The lateral usage factors and tmin do not depend on the pressure's side.
TEST(PlateChecks, PressureSideDoesNotMatter) {
    StiffenerState s = StartedState();
    s = Recalculated(s);
    const double plat = s.UFs.UFplat;
    const float ut = s.UFs.UFt;
    s.Input.psd = -0.03;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.UFs.UFplat, plat);
    EXPECT_FLOAT_EQ(s.UFs.UFt, ut);
    // Field 2 (s2 = 700) is wider and governs the lateral row.
    EXPECT_EQ(s.Results.LateralPressureRow.Label, "Lateral: PL2 - UF = p/pRd = ");
    EXPECT_GT(s.UFs.UFplat2, s.UFs.UFplat1);
}

// No stress, s1 = s2 = l = 3000: ka = (1.1 - 0.25)^2 = 0.7225, sigpd1 = fyd;
// tmin = 15.8*0.7225*3*sqrt(30)/sqrt(308.696) = 10.676.
TEST(PlateChecks, AspectFactor) {
    StiffenerState s = Unloaded();
    s.Input.s1 = 3000;
    s.Input.s2 = 3000;
    s.Input.Lg = 6000;
    s = Recalculated(s);
    EXPECT_NEAR(s.UFs.UFt * 20, 10.676, 1e-3);
    EXPECT_EQ(s.Results.ThicknessRow.Label, "Point: A:  Sigjd = 0.0 MPa  UF = tmin/t = ");
}

// ka = (1.1 - 0.25 s/l)^2 between 0.72 and 1.0, no stress (sigpd1 = fyd =
// 355/1.15 = 308.696), l = 3000: tmin = 15.8*ka*(s/1000)*sqrt(30)/sqrt(308.696).
// s/l = 0.4: ka = 1.0, tmin = 5.9106; s/l = 1.005: ka = 0.720377, still above the
// limit, tmin = 10.6979; s/l = 1.1: (0.825)^2 = 0.6806 is raised to 0.72,
// tmin = 11.7030. The plate check itself does not hold s within l.
TEST(PlateChecks, AspectFactorLimits) {
    struct Case {
        double s, tmin;
    };
    const Case cases[] = {{1200, 5.9106}, {3015, 10.6979}, {3300, 11.7030}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        StiffenerState s = Recalculated(Unloaded());
        s.Input.s1 = c.s;
        s.Input.s2 = c.s;
        CheckPlates(s);
        EXPECT_NEAR(s.UFs.UFt * 20, c.tmin, 1e-3);
    }
}

// WSD with UF 0.6: the yield and lateral rows compare with 0.60, the thickness
// row with 1.00.
TEST(PlateChecks, WsdLimits) {
    StiffenerState s = StartedState();
    s.Input.SafetyFormat = 1;
    s.Input.gm = 1.0f;
    s.Input.UF = 0.6f;
    s = Recalculated(s);
    EXPECT_EQ(s.Results.PlateYieldRow.Label, "Yield, max in point: A:  UF = Sigj/fy = ");
    EXPECT_EQ(s.Results.PlateYieldRow.Reference, " < 0.60");
    EXPECT_EQ(s.Results.LateralPressureRow.Label, "Lateral: PL2 - UF = p/pR = ");
    EXPECT_EQ(s.Results.ThicknessRow.Reference, " < 1.00");
    EXPECT_EQ(s.Results.ThicknessRow.Label.substr(0, 19), "Point: B:  Sigj = 1");
}

TEST(PlateChecks, RecommendedAndOwnValues) {
    StiffenerState s = StartedState();
    s.Input.OwnValuesContinuous = 1;
    s.Input.lkc = 2500.0f;
    s.Input.Km1Continuous = 10.0f;
    s.Input.Km2Continuous = 16;
    s.Input.OwnValuesSniped = 1;
    s.Input.lks = 2000.0f;
    s.Input.Km2Sniped = 9;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(double(s.Input.lkc), double(2500.0f));
    EXPECT_DOUBLE_EQ(double(s.Input.Km1Continuous), 10);
    EXPECT_EQ(s.Input.Km2Continuous, 16.0f);
    EXPECT_DOUBLE_EQ(double(s.Input.lks), 2000);
    EXPECT_EQ(s.Input.Km2Sniped, 9.0f);
    s.Input.OwnValuesContinuous = 0;
    s.Input.OwnValuesSniped = 0;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(double(s.Input.Km1Continuous), 12);
    EXPECT_EQ(s.Input.Km2Continuous, 24.0f);
    EXPECT_NEAR(double(s.Input.lkc), 2776.0, 0.05);  // hand-worked in the default case
    EXPECT_DOUBLE_EQ(double(s.Input.lks), 3000);
    EXPECT_EQ(s.Input.Km2Sniped, 8.0f);
    EXPECT_EQ(s.Input.kpp, 1.0f);
    s.Input.PlateFixation = 1;
    s = Recalculated(s);
    EXPECT_EQ(s.Input.kpp, 0.5f);
}

// SigxA = SigxB = -420: 0.75*(420/355)^2 + 3*(40/355)^2 = 1.088 >= 1 (Eq 5.2);
// both plate fields fail it and field 1, checked first, names the cause. The
// lateral row is red and shows no number.
TEST(PlateChecks, LateralRootFailureKeepsTheFirstError) {
    StiffenerState s = StartedState();
    s.Input.SigxA = -420;
    s.Input.SigxB = -420;
    s.Input.SigyA = -250;
    s.Input.SigyC = -250;
    s = Recalculated(s);
    EXPECT_EQ(s.Status.Reason(), "Error:  Neg root for plate 1 , ref eq 5.2 ");
    EXPECT_DOUBLE_EQ(s.UFs.UFplat, common::kNotComputed);
    EXPECT_EQ(s.Results.LateralPressureRow.Ratio, "n/a");
    EXPECT_EQ(s.Results.LateralPressureRow.Colour, common::kColourRed);
}

// SigxA = SigxB = -250 with SigyA = SigyC = +250: sigj = sqrt(3*250^2 + 3*40^2)
// = 438 > 355, so K = 1 - (438/355)^2 < 0 while both roots exist
// (a = b = 0.75*(250/355)^2 + 3*(40/355)^2 = 0.41): pRd is negative. Its
// magnitude must not pass as a lateral capacity.
TEST(PlateChecks, NoLateralCapacityLeftIsNotGreen) {
    StiffenerState s = StartedState();
    s.Input.SigxA = -250;
    s.Input.SigxB = -250;
    s.Input.SigyA = 250;
    s.Input.SigyC = 250;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.UFs.UFplat, common::kNotComputed);
    EXPECT_EQ(s.Results.LateralPressureRow.Ratio, "n/a");
    EXPECT_EQ(s.Results.LateralPressureRow.Colour, common::kColourRed);
    EXPECT_EQ(s.Status.Reason(), "Error:  No lateral capacity left for plate 1 , pRd <= 0 ");
}

TEST(TransverseBuckling, OneRowForEqualSpacings) {
    StiffenerState s = StartedState();
    s.Input.s2 = 600;
    s = Recalculated(s);
    EXPECT_EQ(s.Results.PlateBucklingRow1.Label, "PL1/PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ");
    EXPECT_NE(s.UFs.UFp2, 0);
    EXPECT_EQ(s.Results.PlateBucklingRow2.Label, "");
}

TEST(TransverseBuckling, FieldInTensionHasNoRow) {
    StiffenerState s = Recalculated(StartedState());
    s.Stresses.SigySd1 = 10;
    s.Stresses.SigySd2 = -40;
    CheckTransverseBuckling(s);
    EXPECT_DOUBLE_EQ(s.UFs.UFp1, 0);
    EXPECT_EQ(s.Results.PlateBucklingRow1.Label, "");
    EXPECT_EQ(s.Results.PlateBucklingRow2.Label, "PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ");
    EXPECT_EQ(s.Results.PlateBucklingRow2.Values.substr(0, 7), "-40.0/(");
}

// No stress and no shear: lamdae, n and the usage factors are 0, fep = fyp and
// ksp = 1.00.
TEST(TransverseBuckling, Unloaded) {
    StiffenerState s = Unloaded();
    s.Input.SigyA = -30;
    s.Input.SigyC = -30;
    s = Recalculated(s);
    EXPECT_EQ(s.Results.PlateBucklingRow1.Values.substr(0, 12), "-30.0/(1.00*");
    s = Recalculated(Unloaded());
    EXPECT_DOUBLE_EQ(s.Values.lamdae1, 0);
    EXPECT_DOUBLE_EQ(s.Values.nPL2, 0);
    EXPECT_FLOAT_EQ(s.Values.fep1, 355);
    EXPECT_DOUBLE_EQ(s.UFs.UFp1, 0);
    EXPECT_DOUBLE_EQ(s.UFs.UFp2, 0);
}

// l = Lg: kg = 5.34 + 4 = 9.34; l = sm (s1 = s2 = 3000): kl = 9.34.
TEST(TransverseBuckling, ShearBucklingFactors) {
    StiffenerState s = StartedState();
    s.Input.s1 = 3000;
    s.Input.s2 = 3000;
    s.Input.Lg = 6000;
    s = Recalculated(s);
    EXPECT_NEAR(s.Values.kl, 9.34, 1e-12);
    s.Input.Lg = 3000;
    s.Input.s1 = 600;
    s.Input.s2 = 700;
    s = Recalculated(s);
    EXPECT_NEAR(s.Values.kg, 9.34, 1e-12);
}

// |Tau| at fyp/sqrt(3) leaves ksp without a value: the buckling rows are red
// and show no number, and the error text says why.
TEST(TransverseBuckling, ShearAtYieldCannotBeEvaluated) {
    StiffenerState s = StartedState();
    s.Input.Tau = 210;  // above 355/sqrt(3) = 205
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.UFs.UFp1, common::kNotComputed);
    EXPECT_EQ(s.Results.PlateBucklingRow1.Ratio, "n/a");
    EXPECT_EQ(s.Results.PlateBucklingRow1.Colour, common::kColourRed);
}

// The range check of the Tau box: TauRdy = 355/sqrt(3)/1.15 = 178.2.
TEST(TransverseBuckling, TauBoxWarning) {
    StiffenerInput in;
    in.fyp = 355;
    in.gm = 1.15f;
    in.Tau = 178;
    EXPECT_FALSE(TauRangeWarning(in).has_value());
    in.Tau = -180;
    EXPECT_EQ(TauRangeWarning(in).value(), " Tau < TauRd =178 MPa, ref ch 7.4 in DNV-RP-C201 ");
    in.gm = 0;
    EXPECT_FALSE(TauRangeWarning(in).has_value());
}

}  // namespace
}  // namespace kolbars
