// The new-project case run whole, checked against a hand calculation.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/kolbars/engine/EngineFixture.h"
#include "kolbars/engine/CapacityCurves.h"

namespace kolbars {
namespace {

// Hand calculation of the default case: rolled L 200x90x9x12 (fixture row 0),
// t 20, s1 600, s2 700, l = Lg = lT 3000, SigxA = SigxB = -100,
// SigyA = SigyC = -30, Tau 40, psd 0.03, E 210000, fyp = fys = 355 (grade 2
// at 20 mm and 12 mm), gm 1.15, UF 1.0, continuous, recommended values.
//
// Profile: hw = 200 - 12 = 188; Aw = 188*9 = 1692; Af = 90*12 = 1080;
//   Ax = 2772; ez = (9*188^2/2 + 1080*194)/2772 = 368568/2772 = 132.961;
//   Iy = (9*188^3 + 90*12^3)/12 + 1080*(194 - 132.961)^2 + 1692*(94 - 132.961)^2
//      = 4983696 + 12960 + 4023946 + 2568070 = 11588672 mm4.
// Design stresses: Sigxsd = -100 - 600*0/1300 = -100; SigyA = SigyC, so
//   SigySd1 = SigySd2 = -30.
// Field 1 (w/t = 30): lambda_p = 0.525*30*sqrt(355/210000) = 0.6476 -> Cx1 = 1;
//   lambda_c = 1.1*30*0.041116 = 1.3568, mu = 0.2429,
//   kappa = (3.0838 - sqrt(3.0838^2 - 4*1.8409))/(2*1.8409) = 0.43966;
//   c_l = 1.3*(20/3000)*sqrt(210000/355) = 0.21079 (kp = 1: psd <= 2(t/w)^2 fyp);
//   SigyR1 = (0.21079 + 0.43966*0.78921)*355 = 198.01;
//   ci = 1 - 600/2400 = 0.75; D = (30/198.01)^2 - 0.75*100*30/(355*198.01)
//      = 0.022954 - 0.032008 = -0.009054 -> Cy1 = sqrt(1.009054) = 1.004517
//   (field 1 keeps a Cy above 1); se1 = 600*1*1.004517 = 602.710.
// Field 2 (w/t = 35): lambda_p = 0.7555 -> Cx2 = (0.7555 - 0.22)/0.7555^2 = 0.93819;
//   lambda_c = 1.5829, kappa = 0.33951, SigyR2 = 169.951; D < 0, Cy2 cut to 1;
//   se2 = 700*0.93819 = 656.735.  se = (602.710 + 656.735)/2 = 629.72.
// Section: Ae = 2772 + 629.72*20 = 15366.45; zp = 2772*(132.961 + 10)/15366.45 = 25.789;
//   Ie = 629.72*8000/12 + 11588672 + 2772*(142.961 - 25.789)^2 + 629.72*20*25.789^2
//      = 58.442e6; Wep2 = Ie/zp = 2.26616e6; Wes2 = Ie/(210 - 25.789) = 317258.
// Plate yield: sigj = sqrt(100^2 + 30^2 - 3000 + 3*40^2) = sqrt(12700) = 112.694 in
//   every point (A governs the tie); UFpyield = 112.694/(355/1.15) = 0.3651.
// Minimum thickness: sigpd1 = 1.3*(308.696 - 112.694) = 254.80; ka = 1 (s/l small);
//   points B and D (s2 = 700) govern, B first: tmin = 15.8*0.7*sqrt(30)/sqrt(254.80)
//   = 3.7952; UFt = 3.7952/20 = 0.18976.
// Transverse buckling: ksp = sqrt(1 - 3*(40/355)^2) = 0.98077;
//   UFp1 = 30/((198.01/1.15)*0.98077) = 0.17765; UFp2 = 30/((169.951/1.15)*0.98077) = 0.20698.
// Shear buckling: l = Lg, kg = 5.34 + 4*(3000/3000)^2 = 9.34; sm = 650: kl = 5.34 + 4*(650/3000)^2 = 5.52778.
// Shear: Vrd = 1692*355/sqrt(3)/1.15/1000 = 301.56 kN; Vsd = 0.03*650*3000/2/1000 = 29.25 kN;
//   UFv = 0.0970.
// Axial force: Taucrl/gm = 0.904*5.52778*210000*(20/650)^2/1.15 = 864 > 40, so Tautf = 0;
//   N0 = -(-25 - 50 - 25)*650*20 = 1.3e6 N; Nsd = (1.3e6 + 100*2772)/1000 = 1577.2 kN.
// Buckling length: pf = 12*317258*355/(1.15*3000^2*650) = 0.20089;
//   lk = 3000*(1 - 0.5*0.03/0.20089) = 2776.0; Ne = 3.141593^2*210000*15366.45/(2776.0/61.670)^2/1000
//   = 15718 kN.
// Deflection: y = 0.03*650*3000^4/(384*210000*58.7186e6) = 0.33 mm.
TEST(DefaultCase, RunsWholeAndMatchesTheHandCalculation) {
    common::RecordingNotifier notes;
    StiffenerState s = fixture::StartedState();
    Recalculate(s, notes);

    EXPECT_TRUE(notes.texts.empty());
    EXPECT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
    EXPECT_EQ(s.Input.fyp, 355.0f);
    EXPECT_EQ(s.Input.fys, 355.0f);
    EXPECT_EQ(s.CurrentStiffener.Label, "L 200x90x9.0x12.0");

    EXPECT_DOUBLE_EQ(double(s.CurrentStiffener.Ax), 2772);
    EXPECT_NEAR(s.CurrentStiffener.ez, 132.961, 1e-3);
    EXPECT_NEAR(s.CurrentStiffener.Iy, 11588672, 2);

    EXPECT_DOUBLE_EQ(s.Stresses.Sigxsd, -100);
    EXPECT_DOUBLE_EQ(s.Stresses.SigySd1, -30);
    EXPECT_FLOAT_EQ(s.Stresses.SigySd2, -30);

    EXPECT_NEAR(s.Plates.LambdaP1, 0.6476, 1e-4);
    EXPECT_DOUBLE_EQ(s.Values.Cx1, 1.0);
    EXPECT_NEAR(s.Plates.SigyR1, 198.01, 0.01);
    EXPECT_NEAR(s.Values.Cy1, 1.004517, 1e-6);
    EXPECT_NEAR(s.Values.Cx2, 0.93819, 1e-5);
    EXPECT_NEAR(s.Plates.SigyR2, 169.951, 0.001);
    EXPECT_DOUBLE_EQ(s.Values.Cy2, 1.0);
    EXPECT_NEAR(s.Section.se, 629.72, 0.01);

    EXPECT_NEAR(s.Section.zp, 25.789, 1e-3);
    EXPECT_NEAR(s.Section.Ie / 1e6, 58.442, 1e-3);
    EXPECT_NEAR(s.Section.Wes2, 317258, 1);

    EXPECT_NEAR(s.UFs.UFpyield, 0.3651, 1e-4);
    EXPECT_EQ(s.Results.PlateYieldRow.Label, "Yield, max in point: A:  UF = Sigjd/fyd = ");
    EXPECT_EQ(s.Results.PlateYieldRow.Values, "112.7/308.7 = ");
    EXPECT_NEAR(s.UFs.UFt, 0.18976, 1e-5);
    EXPECT_EQ(s.Results.ThicknessRow.Label, "Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ");
    EXPECT_EQ(s.Results.ThicknessRow.Values, "3.80/20.00 = ");

    EXPECT_NEAR(s.UFs.UFp1, 0.17765, 1e-5);
    EXPECT_NEAR(s.UFs.UFp2, 0.20698, 1e-5);
    EXPECT_EQ(s.Results.PlateBucklingRow1.Values, "-30.0/(0.98*172.2) = ");
    EXPECT_EQ(s.Results.PlateBucklingRow2.Label, "PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ");

    EXPECT_NEAR(s.Values.kg, 9.34, 1e-12);
    EXPECT_NEAR(s.Values.kl, 5.52778, 1e-5);
    EXPECT_NEAR(s.UFs.UFv, 0.0970, 1e-4);
    EXPECT_EQ(s.Results.ShearRow.Values, "29.3/301.6 = ");
    EXPECT_EQ(s.Results.ShearRow.Reference, "  < 0.50  (Ch 7.8)");

    EXPECT_DOUBLE_EQ(s.Values.Tautf, 0);
    EXPECT_NEAR(s.Values.Nsd, 1577.2, 1e-9);
    EXPECT_NEAR(s.Values.pf, 0.20089, 1e-5);
    EXPECT_NEAR(double(s.Input.lkc), 2776.0, 0.05);  // the recommended length is written back
    EXPECT_NEAR(s.Values.Ne, 15718, 1);
    EXPECT_EQ(s.Results.DeformationRow.Ratio, "0.3 mm ");

    // Every usage factor of the run was computed and the case passes.
    for (double uf : {s.UFs.UF1s, s.UFs.UF2s, s.UFs.UF2p, s.UFs.UFyp, s.UFs.UFys, s.UFs.UFzp, s.UFs.UFzs}) {
        EXPECT_GE(uf, 0);
        EXPECT_LE(uf, 1.0);
    }
    EXPECT_EQ(s.UFs.GoverningBucklingUF, s.UFs.InteractionUF);
    EXPECT_GT(s.UFs.GoverningBucklingUF, 0);
}

}  // namespace
}  // namespace kolbars

namespace kolbars {
namespace {

// The shipped tables: grade 2 (NV-32) gives 315 MPa at 20 mm and rolled L row
// 0 is 150x90x9x9. The new-project case runs whole on them, every usage factor
// is computed and both capacity curves end.
// UFpyield = sqrt(12700)/(315/1.15) = 112.694/273.913 = 0.41142.
TEST(DefaultCase, RunsOnTheShippedTables) {
    StiffenerState s;
    SetDefaultInput(s);
    ASSERT_TRUE(common::ReadProfileTables(MERVANE_DATA_DIR, s.Profiles).ok());
    ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, s.Materials).ok());
    s.MemberMaterials = s.Materials;
    PlateYield(s);
    s = fixture::Recalculated(s);
    EXPECT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
    EXPECT_EQ(s.Input.fyp, 315.0f);
    EXPECT_EQ(s.CurrentStiffener.Label, "L 150x90x9.0x9.0");
    EXPECT_NEAR(s.UFs.UFpyield, 0.41142, 1e-5);
    for (double uf : {s.UFs.UF1s, s.UFs.UF1p, s.UFs.UF2s, s.UFs.UF2p, s.UFs.UFyp, s.UFs.UFys, s.UFs.UFzp, s.UFs.UFzs,
                      s.UFs.UFp1, s.UFs.UFp2, s.UFs.UFplat, double(s.UFs.UFt)})
        EXPECT_NE(uf, common::kNotComputed);
    ComputeStiffenerCapacityCurve(s);
    ComputePlateCapacityCurve(s);
    EXPECT_TRUE(s.Capacity.Stiffener.Complete) << s.Capacity.Stiffener.Message;
    EXPECT_TRUE(s.Capacity.Plate.Complete) << s.Capacity.Plate.Message;
}

}  // namespace
}  // namespace kolbars
