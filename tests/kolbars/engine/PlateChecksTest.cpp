#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace kolbars {
namespace {

using fixture::Recalculated;
using fixture::StartedState;

StiffenerState Unloaded() {
    StiffenerState s = StartedState();
    s.input.SigxA = 0; s.input.SigxB = 0; s.input.SigyA = 0; s.input.SigyC = 0; s.input.Tau = 0;
    return s;
}

TEST(PlateChecks, NoStressNoYieldRow) {
    StiffenerState s = Recalculated(Unloaded());
    EXPECT_DOUBLE_EQ(s.uf.UFpyield, 0);
    EXPECT_EQ(s.rows.PlateYieldRow.Label, "");
    EXPECT_EQ(s.rows.ThicknessNote, "  Check in points A-D (see figure)");
    EXPECT_NE(s.rows.ThicknessRow.Label, "");
}

// psd = 0 on grade 0 (fyp 235): tmin = 100.1/sqrt(235/1.15) = 7.0024, UFt = 0.35;
// under WSD 107.1/sqrt(235) = 6.9864.
TEST(PlateChecks, PrimaryStructureMinimumThickness) {
    StiffenerState s = StartedState();
    s.input.psd = 0.0;
    s.input.PlateGrade = 0;
    s = Recalculated(s);
    EXPECT_EQ(s.input.fyp, 235.0f);
    EXPECT_EQ(s.rows.ThicknessRow.Label, "Primary structure: UF = tmin/t = ");
    EXPECT_EQ(s.rows.ThicknessRow.Values, "7.00/20.00 = ");
    EXPECT_EQ(s.rows.ThicknessRow.Ratio, "0.35");
    EXPECT_NEAR(s.uf.UFt, 7.0024 / 20, 1e-5);
    EXPECT_EQ(s.rows.LateralPressureRow.Label, "");
    EXPECT_DOUBLE_EQ(s.uf.UFplat, 0);
    s.input.SafetyFormat = 1;
    s.input.gm = 1.0f;
    s = Recalculated(s);
    EXPECT_NEAR(s.uf.UFt, 6.9864 / 20, 1e-5);
}

// The lateral usage factors and tmin do not depend on the pressure's side.
TEST(PlateChecks, PressureSideDoesNotMatter) {
    StiffenerState s = StartedState();
    s = Recalculated(s);
    const double plat = s.uf.UFplat;
    const float ut = s.uf.UFt;
    s.input.psd = -0.03;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.uf.UFplat, plat);
    EXPECT_FLOAT_EQ(s.uf.UFt, ut);
    // Field 2 (s2 = 700) is wider and governs the lateral row.
    EXPECT_EQ(s.rows.LateralPressureRow.Label, "Lateral: PL2 - UF = p/pRd = ");
    EXPECT_GT(s.uf.UFplat2, s.uf.UFplat1);
}

// No stress, s1 = s2 = l = 3000: ka = (1.1 - 0.25)^2 = 0.7225, sigpd1 = fyd;
// tmin = 15.8*0.7225*3*sqrt(30)/sqrt(308.696) = 10.676.
TEST(PlateChecks, AspectFactor) {
    StiffenerState s = Unloaded();
    s.input.s1 = 3000; s.input.s2 = 3000; s.input.Lg = 6000;
    s = Recalculated(s);
    EXPECT_NEAR(s.uf.UFt * 20, 10.676, 1e-3);
    EXPECT_EQ(s.rows.ThicknessRow.Label, "Point: A:  Sigjd = 0.0 MPa  UF = tmin/t = ");
}

// ka = (1.1 - 0.25 s/l)^2 between 0.72 and 1.0, no stress (sigpd1 = fyd =
// 355/1.15 = 308.696), l = 3000: tmin = 15.8*ka*(s/1000)*sqrt(30)/sqrt(308.696).
// s/l = 0.4: ka = 1.0, tmin = 5.9106; s/l = 1.005: ka = 0.720377, still above the
// limit, tmin = 10.6979; s/l = 1.1: (0.825)^2 = 0.6806 is raised to 0.72,
// tmin = 11.7030. The plate check itself does not hold s within l.
TEST(PlateChecks, AspectFactorLimits) {
    struct Case { double s, tmin; };
    const Case cases[] = {{1200, 5.9106}, {3015, 10.6979}, {3300, 11.7030}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        StiffenerState s = Recalculated(Unloaded());
        s.input.s1 = c.s; s.input.s2 = c.s;
        CheckPlates(s);
        EXPECT_NEAR(s.uf.UFt * 20, c.tmin, 1e-3);
    }
}

// WSD with UF 0.6: the yield and lateral rows compare with 0.60, the thickness
// row with 1.00.
TEST(PlateChecks, WsdLimits) {
    StiffenerState s = StartedState();
    s.input.SafetyFormat = 1;
    s.input.gm = 1.0f;
    s.input.UF = 0.6f;
    s = Recalculated(s);
    EXPECT_EQ(s.rows.PlateYieldRow.Label, "Yield, max in point: A:  UF = Sigj/fy = ");
    EXPECT_EQ(s.rows.PlateYieldRow.Reference, " < 0.60");
    EXPECT_EQ(s.rows.LateralPressureRow.Label, "Lateral: PL2 - UF = p/pR = ");
    EXPECT_EQ(s.rows.ThicknessRow.Reference, " < 1.00");
    EXPECT_EQ(s.rows.ThicknessRow.Label.substr(0, 19), "Point: B:  Sigj = 1");
}

TEST(PlateChecks, RecommendedAndOwnValues) {
    StiffenerState s = StartedState();
    s.input.OwnValuesContinuous = 1;
    s.input.lkc = 2500.0f;
    s.input.Km1Continuous = 10.0f;
    s.input.Km2Continuous = 16;
    s.input.OwnValuesSniped = 1;
    s.input.lks = 2000.0f;
    s.input.Km2Sniped = 9;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(double(s.input.lkc), double(2500.0f));
    EXPECT_DOUBLE_EQ(double(s.input.Km1Continuous), 10);
    EXPECT_EQ(s.input.Km2Continuous, 16.0f);
    EXPECT_DOUBLE_EQ(double(s.input.lks), 2000);
    EXPECT_EQ(s.input.Km2Sniped, 9.0f);
    s.input.OwnValuesContinuous = 0;
    s.input.OwnValuesSniped = 0;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(double(s.input.Km1Continuous), 12);
    EXPECT_EQ(s.input.Km2Continuous, 24.0f);
    EXPECT_NEAR(double(s.input.lkc), 2776.0, 0.05);  // hand-worked in the default case
    EXPECT_DOUBLE_EQ(double(s.input.lks), 3000);
    EXPECT_EQ(s.input.Km2Sniped, 8.0f);
    EXPECT_EQ(s.input.kpp, 1.0f);
    s.input.PlateFixation = 1;
    s = Recalculated(s);
    EXPECT_EQ(s.input.kpp, 0.5f);
}

// SigxA = SigxB = -420: 0.75*(420/355)^2 + 3*(40/355)^2 = 1.088 >= 1 (Eq 5.2);
// both plate fields fail it and field 1, checked first, names the cause. The
// lateral row is red and shows no number.
TEST(PlateChecks, LateralRootFailureKeepsTheFirstError) {
    StiffenerState s = StartedState();
    s.input.SigxA = -420; s.input.SigxB = -420;
    s.input.SigyA = -250; s.input.SigyC = -250;
    s = Recalculated(s);
    EXPECT_EQ(s.CalcErrorText, "Error:  Neg root for plate 1 , ref eq 5.2 ");
    EXPECT_DOUBLE_EQ(s.uf.UFplat, common::kNotComputed);
    EXPECT_EQ(s.rows.LateralPressureRow.Ratio, "n/a");
    EXPECT_EQ(s.rows.LateralPressureRow.Colour, common::kColourRed);
}

// SigxA = SigxB = -250 with SigyA = SigyC = +250: sigj = sqrt(3*250^2 + 3*40^2)
// = 438 > 355, so K = 1 - (438/355)^2 < 0 while both roots exist
// (a = b = 0.75*(250/355)^2 + 3*(40/355)^2 = 0.41): pRd is negative. Its
// magnitude must not pass as a lateral capacity.
TEST(PlateChecks, NoLateralCapacityLeftIsNotGreen) {
    StiffenerState s = StartedState();
    s.input.SigxA = -250; s.input.SigxB = -250;
    s.input.SigyA = 250; s.input.SigyC = 250;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.uf.UFplat, common::kNotComputed);
    EXPECT_EQ(s.rows.LateralPressureRow.Ratio, "n/a");
    EXPECT_EQ(s.rows.LateralPressureRow.Colour, common::kColourRed);
    EXPECT_EQ(s.CalcErrorText, "Error:  No lateral capacity left for plate 1 , pRd <= 0 ");
}

TEST(TransverseBuckling, OneRowForEqualSpacings) {
    StiffenerState s = StartedState();
    s.input.s2 = 600;
    s = Recalculated(s);
    EXPECT_EQ(s.rows.PlateBucklingRow1.Label, "PL1/PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ");
    EXPECT_NE(s.uf.UFp2, 0);
    EXPECT_EQ(s.rows.PlateBucklingRow2.Label, "");
}

TEST(TransverseBuckling, FieldInTensionHasNoRow) {
    StiffenerState s = Recalculated(StartedState());
    s.stresses.SigySd1 = 10;
    s.stresses.SigySd2 = -40;
    CheckTransverseBuckling(s);
    EXPECT_DOUBLE_EQ(s.uf.UFp1, 0);
    EXPECT_EQ(s.rows.PlateBucklingRow1.Label, "");
    EXPECT_EQ(s.rows.PlateBucklingRow2.Label, "PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ");
    EXPECT_EQ(s.rows.PlateBucklingRow2.Values.substr(0, 7), "-40.0/(");
}

// No stress and no shear: lamdae, n and the usage factors are 0, fep = fyp and
// ksp = 1.00.
TEST(TransverseBuckling, Unloaded) {
    StiffenerState s = Unloaded();
    s.input.SigyA = -30; s.input.SigyC = -30;
    s = Recalculated(s);
    EXPECT_EQ(s.rows.PlateBucklingRow1.Values.substr(0, 12), "-30.0/(1.00*");
    s = Recalculated(Unloaded());
    EXPECT_DOUBLE_EQ(s.values.lamdae1, 0);
    EXPECT_DOUBLE_EQ(s.values.nPL2, 0);
    EXPECT_FLOAT_EQ(s.values.fep1, 355);
    EXPECT_DOUBLE_EQ(s.uf.UFp1, 0);
    EXPECT_DOUBLE_EQ(s.uf.UFp2, 0);
}

// l = Lg: kg = 5.34 + 4 = 9.34; l = sm (s1 = s2 = 3000): kl = 9.34.
TEST(TransverseBuckling, ShearBucklingFactors) {
    StiffenerState s = StartedState();
    s.input.s1 = 3000; s.input.s2 = 3000; s.input.Lg = 6000;
    s = Recalculated(s);
    EXPECT_NEAR(s.values.kl, 9.34, 1e-12);
    s.input.Lg = 3000; s.input.s1 = 600; s.input.s2 = 700;
    s = Recalculated(s);
    EXPECT_NEAR(s.values.kg, 9.34, 1e-12);
}

// |Tau| at fyp/sqrt(3) leaves ksp without a value: the buckling rows are red
// and show no number, and the error text says why.
TEST(TransverseBuckling, ShearAtYieldCannotBeEvaluated) {
    StiffenerState s = StartedState();
    s.input.Tau = 210;  // above 355/sqrt(3) = 205
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.uf.UFp1, common::kNotComputed);
    EXPECT_EQ(s.rows.PlateBucklingRow1.Ratio, "n/a");
    EXPECT_EQ(s.rows.PlateBucklingRow1.Colour, common::kColourRed);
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
