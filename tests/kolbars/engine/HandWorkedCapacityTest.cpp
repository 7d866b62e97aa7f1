// The stiffener capacity, interaction, z* and yield results of the default
// case worked by hand, and the edge cases of those checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/kolbars/engine/EngineFixture.h"
#include "kolbars/engine/CapacityCurves.h"

namespace kolbars {
namespace {

using common::kNotComputed;
using fixture::Recalculated;
using fixture::StartedState;

// Default case (see DefaultCaseTest for the input): L 200x90x9x12, t 20,
// s1 600, s2 700, s = 650, l = lT = Lg = 3000, SigxA = SigxB = -100,
// SigyA = SigyC = -30, Tau 40, psd 0.03, fyp = fys = 355, gm 1.15, E 210000.
// Taken from the section and plate steps: se = 629.722, Ae = 15366.45,
// zp = 25.7892, zt = 184.2108, Ie = 58.44229e6, ie = 61.6704, Wep = 2.266156e6,
// Wes = 317257.6 (no web reduction: Wes1 = Wes2), nPL1 = 0.373816,
// nPL2 = 0.417405, Is = 58.7186e6, TauRd = 355/sqrt(3)/1.15 = 178.2255
// (below Taucrl/gm = 863.9 and Taucrs/gm = 990.5). Aw = 1692, Af = 1080,
// Iz = 1080*90^2/12 + 1080*40.5^2/(1 + 1080/1692) = 1.810285e6.
//
// Continuous, recommended values:
//   pf = 12*317257.6*355/(1.15*3000^2*650) = 0.200894;
//   lk = 3000*(1 - 0.5*0.03/0.200894) = 2776.00;
//   n = (0.373816 + 0.417405)/2 = 0.395611; C = (188/650)*(20/9)^3*sqrt(1 - n) = 2.46755;
//   Beta = (3C + 0.2)/(C + 0.2) = 2.85005;
//   fe = 3.141593^2*210000*61.6704^2/2776.00^2 = 1022.90;
//   fET(3000) = 2.85005*(1692 + (12/9)^2*1080)/(1692 + 3240)*80769.2*(9/188)^2
//             + pi^2*210000*1.810285e6/((564 + 1080)*3000^2) = 639.944;
//   lamT = sqrt(355/639.944) = 0.74481, mu = 0.050684, Phi = 1.605426 -> fT = 322.127;
//   lT = 0.4 l = 1200 gives lamT <= 0.6: frSupport = 355; lT = 2400: frField = 339.566;
//   lamdast = sqrt(322.127/1022.90) = 0.561173, eta = zt/ie = 2.98703 -> fks = 252.151;
//   fr = 355, lamdapl = sqrt(355/1022.90) = 0.589111, eta = zp/ie = 0.41818 -> fkp = 294.812;
//   Nsd = (1.3e6 + 100*2772)/1000 = 1577.2 kN;
//   kc1 = 2*(1 + sqrt(1 + 10.9*58.7186e6/(20^3*600))) = 25.1810, kc2 = 23.4748;
//   c01 = 317257.6*355*13.3/(25.1810*210000*400*600) = 0.00118029, c02 = 0.00108521;
//   psi = 1: p0k = 30*c0k, p0 = (0.0354086*300 + 0.0325562*350)/650 = 0.0338727;
//   psd + p0 = 0.0638727, psd - p0 = -0.0038727;
//   M1Sdmax = 0.0638727*650*3000^2/12/1e6 = 31.1380, M1Sdmin = 1.88796,
//   M2Sdmax = 15.5690, M2Sdmin = 0.943979;
//   NksRd = 15366.45*252.151/1.15/1000 = 3369.28, NkpRd = 3939.32,
//   NRd = (2772*355 + 629.722*20*355)/1.15/1000 = 4743.56, Ne = 15718.35;
//   Mst1Rd = Mst2Rd = Ms1Rd = 97.9361, Mp1Rd = Mp2Rd = 699.553,
//   Ms2Rd = 317257.6*339.566/1.15/1e6 = 93.6781; u = (40/178.2255)^2 = 0.050371;
//   1 - Nsd/Ne = 0.899658.
// Both sets run (psd + p0 > 0, psd - p0 < 0); at z* = 0:
//   Eq 7.50: UF1s = 0.468112 + 31.1380/(97.9361*0.899658) + 0.050371 = 0.871886,
//            UF1p = 0.400373 - 0.664990 + 31.1380/(699.553*0.899658) + 0.050371 = -0.164766,
//            UF2s = 0.030198, UF2p = 0.475482;           largest A = 0.871886;
//   Eq 7.54: UF1s = -0.125075, UF1p = 0.453744, UF2s = 0.529684, UF2p = -0.212742;
//            largest B = 0.529684.
//   A > B: Eq 7.50 is written last; the governing value is UF1s = 0.871886.
TEST(HandWorked, ContinuousCapacityAndInteraction) {
    const StiffenerState s = Recalculated(StartedState());
    const StiffenerCheckValues& v = s.Values;
    EXPECT_NEAR(v.pf, 0.200894, 1e-6);
    EXPECT_NEAR(v.lk, 2776.00, 0.01);
    EXPECT_NEAR(v.n, 0.395611, 1e-6);
    EXPECT_NEAR(v.C, 2.46755, 1e-5);
    EXPECT_NEAR(v.Beta, 2.85005, 1e-5);
    EXPECT_NEAR(v.fe, 1022.90, 0.01);
    EXPECT_NEAR(v.fET, 639.944, 1e-3);
    EXPECT_NEAR(v.fT, 322.127, 1e-3);
    EXPECT_DOUBLE_EQ(v.frSupport, 355);
    EXPECT_NEAR(v.frField, 339.566, 1e-3);
    EXPECT_NEAR(v.fks, 252.151, 1e-3);
    EXPECT_NEAR(v.lamdapl, 0.589111, 1e-6);
    EXPECT_NEAR(v.fkp, 294.812, 1e-3);
    EXPECT_NEAR(v.kc1, 25.1810, 1e-4);
    EXPECT_NEAR(v.kc2, 23.4748, 1e-4);
    EXPECT_NEAR(v.p0, 0.0338727, 1e-7);
    EXPECT_NEAR(v.psdMinusP0, -0.0038727, 1e-7);
    EXPECT_NEAR(v.M1Sdmax, 31.1380, 1e-4);
    EXPECT_NEAR(v.M2Sdmin, 0.943979, 1e-5);
    EXPECT_NEAR(v.NksRd2, 3369.28, 0.01);
    EXPECT_NEAR(v.NkpRd1, 3939.32, 0.01);
    EXPECT_NEAR(v.NRd1, 4743.56, 0.01);
    EXPECT_NEAR(v.Ms2Rd, 93.6781, 1e-4);
    EXPECT_NEAR(v.u, 0.050371, 1e-6);

    EXPECT_NEAR(s.UFs.UF1s, 0.871886, 2e-6);
    EXPECT_NEAR(s.UFs.UF1p, -0.164766, 2e-6);
    EXPECT_NEAR(s.UFs.UF2s, 0.030198, 2e-6);
    EXPECT_NEAR(s.UFs.UF2p, 0.475482, 2e-6);
    EXPECT_NEAR(s.UFs.GoverningBucklingUF, 0.871886, 2e-6);
    EXPECT_EQ(s.Results.InteractionRowUF1s.Ratio, "0.87");
    EXPECT_EQ(s.Results.InteractionRowUF1p.Ratio, "-0.16");
    EXPECT_EQ(s.Results.InteractionRowUF2p.Reference, "  < 1.00 (Eq 7.53)");
    EXPECT_EQ(s.Results.InteractionRowUF1p.Values,
              "1577.2/3939.3-2*1577.2/4743.6+(31.1-1577.2*0.000)/(699.6*(1-1577.2/15718.4))+0.050 = ");
}

// The bending resistances under the web reduction for shear: the support
// (point 1) takes the reduced moduli, the field (point 2) the whole ones,
// except Ms2Rd, which takes Wes1 at either point. Default case with
// "Consider Vsd/Vrd > 0.5" and psd 0.24 (kp stays 1: 0.24 < 2 (20/700)^2 355
// = 0.5796, so se, Wep and Wes are as above):
//   Vrd = 1692*355/sqrt(3)/1.15/1000 = 301.5576, Vsd = 0.24*650*3000/2/1000
//   = 234.0, UFv = 0.775971, rho = (2*0.775971 - 1)^2 = 0.304640,
//   dW = 0.304640*9*188^2/6 = 16150.82 mm3;
//   Mp1Rd = (2.266156e6 - 16150.82)*355/1.15/1e6 = 694.567,
//   Mp2Rd = 2.266156e6*355/1.15/1e6 = 699.553,
//   Mst1Rd = Ms1Rd = (317257.6 - 16150.82)*355/1.15/1e6 = 92.9504 (frSupport 355),
//   Mst2Rd = 317257.6*355/1.15/1e6 = 97.9360,
//   Ms2Rd = (317257.6 - 16150.82)*339.566/1.15/1e6 = 88.9092.
TEST(HandWorked, ResistancesUnderTheWebReduction) {
    StiffenerState s = StartedState();
    s.Input.ConsiderShear = 1;
    s.Input.psd = 0.24;
    s = Recalculated(s);
    ASSERT_NEAR(s.UFs.UFv, 0.775971, 1e-6);
    const StiffenerCheckValues& v = s.Values;
    const struct {
        const char* name;
        double value, byHand, tolerance;
    } cases[] = {
        {"Mp1Rd", v.Mp1Rd, 694.567, 1e-3},   {"Mp2Rd", v.Mp2Rd, 699.553, 1e-3}, {"Mst1Rd", v.Mst1Rd, 92.9504, 2e-4},
        {"Mst2Rd", v.Mst2Rd, 97.9360, 2e-4}, {"Ms1Rd", v.Ms1Rd, 92.9504, 2e-4}, {"Ms2Rd", v.Ms2Rd, 88.9092, 2e-4},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.byHand, c.tolerance) << c.name;
}

// Pressure on the stiffener side (psd = -0.03): |psd/pf| and so lk and every
// resistance are as above; psd + p0 = 0.0038727 > 0 and psd - p0 = -0.0638727 < 0,
// both sets run. M1Sdmax = 1.88796, M1Sdmin = 31.1380, M2Sdmax = 0.943979, M2Sdmin = 15.5690:
//   Eq 7.50 largest A = UF1s = 0.468112 + 1.88796/88.1098 + 0.050371 = 0.539911;
//   Eq 7.54: UF1s = 0.468112 - 0.664990 + 31.1380/88.1098 + 0.050371 = 0.206900,
//            UF1p = 0.400373 + 31.1380/629.355 + 0.050371 = 0.500220,
//            UF2s = 0.468112 + 15.5690/(93.6781*0.899658) + 0.050371 = 0.703216,
//            UF2p = -0.189504; B = 0.703216 > A: Eq 7.54 stands.
TEST(HandWorked, PressureOnTheStiffenerSide) {
    StiffenerState s = StartedState();
    s.Input.psd = -0.03;
    s = Recalculated(s);
    EXPECT_NEAR(s.Values.psdPlusP0, 0.0038727, 1e-7);
    EXPECT_NEAR(s.UFs.UF1s, 0.206900, 2e-6);
    EXPECT_NEAR(s.UFs.UF1p, 0.500220, 2e-6);
    EXPECT_NEAR(s.UFs.UF2s, 0.703216, 2e-6);
    EXPECT_NEAR(s.UFs.UF2p, -0.189504, 2e-6);
    EXPECT_NEAR(s.UFs.GoverningBucklingUF, 0.703216, 2e-6);
    EXPECT_EQ(s.Results.InteractionRowUF2s.Reference, "  < 1.00 (Eq 7.56)");
}

// psd = p0 > 0 (p0 does not depend on psd here, so the p0 of a first run is
// taken as psd): psd - p0 is exactly 0, so only the Eq 7.50 set runs first,
// and again at the end because its largest value is above 0. With
// |psd/pf| = 0.0338727/0.200894: lk = 2747.09, Ne = 16050.99, fks = 253.326,
// NksRd1 = 3384.98; M1Sdmax = 2*0.0338727*650*3000^2/12/1e6 = 33.0259, M1Sdmin = 0:
//   UF1s = 1577.2/3384.98 + 33.0259/(97.9361*(1 - 1577.2/16050.99)) + 0.050371 = 0.890277.
TEST(HandWorked, PressureEqualToTheEquivalentPressure) {
    StiffenerState s = Recalculated(StartedState());
    s.Input.psd = s.Values.p0;
    s = Recalculated(s);
    EXPECT_EQ(s.Values.psdMinusP0, 0.0f);
    EXPECT_DOUBLE_EQ(s.Values.M1Sdmin, 0);
    EXPECT_NEAR(s.Values.lk, 2747.09, 0.01);
    EXPECT_NEAR(s.UFs.UF1s, 0.890277, 2e-6);
    EXPECT_NEAR(s.UFs.GoverningBucklingUF, 0.890277, 2e-6);
    for (const ResultRow* r : {&s.Results.InteractionRowUF1s, &s.Results.InteractionRowUF1p,
                               &s.Results.InteractionRowUF2s, &s.Results.InteractionRowUF2p})
        EXPECT_NE(r->Reference.find("(Eq 7.5"), std::string::npos) << r->Reference;
    EXPECT_EQ(s.Results.InteractionRowUF1s.Reference, "  < 1.00 (Eq 7.50)");
    EXPECT_EQ(s.Results.InteractionRowUF2p.Reference, "  < 1.00 (Eq 7.53)");
}

// z* scan of the default case, over i = -zhi .. zlo - 1 with zlo = floor(25.789) = 25
// and zhi = floor(184.211) = 184, z = (i + 1)/1000. With 1577.2/88.1098 = 17.9005
// and 1577.2/629.355 = 2.50609 per m of z*:
//   Eq 7.50: UF1s = 0.871886 - 17.9005 z, UF2s = 0.030198 + 17.9005 z,
//            UF2p = 0.475482 + 2.50609 z (UF1p stays negative); the largest is
//            smallest where UF1s meets UF2p, z = 0.019425: at z = 0.019 it is
//            UF1s = 0.531776, at 0.020 UF2p = 0.525604, at 0.021 UF2p = 0.528110.
//            Optimum A = 0.525604 at z* = 0.020.
//   Eq 7.54: UF2s = 0.529684 - 18.7142 z, UF1p = 0.453744 + 2.50609 z; at 0.003
//            UF2s = 0.473541, at 0.004 UF1p = 0.463768, at 0.005 UF1p = 0.466274.
//            Optimum B = 0.463768 at z* = 0.004.
//   A > B: the Eq 7.50 set is scanned again and written at z* = 0.020:
//   UF1s = 0.513876, UF1p = -0.214887, UF2s = 0.388209, UF2p = 0.525604.
TEST(HandWorked, ZStarOptimisation) {
    StiffenerState s = StartedState();
    s.Input.OptimiseZStar = 1;
    s = Recalculated(s);
    EXPECT_EQ(s.Section.zlo, 25);
    EXPECT_EQ(s.Section.zhi, 184);
    EXPECT_FLOAT_EQ(s.Section.ZStar, 0.020f);
    EXPECT_NEAR(s.UFs.InteractionUF, 0.525604, 2e-6);
    EXPECT_NEAR(s.UFs.GoverningBucklingUF, 0.525604, 2e-6);
    EXPECT_NEAR(s.UFs.UF1s, 0.513876, 2e-6);
    EXPECT_NEAR(s.UFs.UF1p, -0.214887, 2e-6);
    EXPECT_NEAR(s.UFs.UF2s, 0.388209, 2e-6);
    EXPECT_NEAR(s.UFs.UF2p, 0.525604, 2e-6);
    EXPECT_EQ(s.Results.InteractionRowUF2p.Values,
              "1577.2/3939.3+(15.6+1577.2*0.020)/(699.6*(1-1577.2/15718.4))+0.050 = ");
    // The curves hold the written set: index 19 is z* = 0.020.
    EXPECT_NEAR(s.Curves.UF2pCurve[UsageFactorCurves::Slot(19)], 0.525604, 2e-6);
    EXPECT_NEAR(s.Curves.UF1sCurve[UsageFactorCurves::Slot(18)], 0.531776, 2e-6);
    StiffenerState t = s;
    EXPECT_NEAR(ComputeUsageCurvesEq754(t), 0.463768, 2e-6);
    EXPECT_FLOAT_EQ(t.Section.ZStar, 0.004f);
}

// Sniped: lk = l = 3000, fe = 875.851, fks = 242.991, fkp = 285.816;
// Nsd = N0/1000 = 1300; mc = 8.9: c01 = 0.000789817, c02 = 0.000726192,
// p0 = 30*(0.000789817*300 + 0.000726192*350)/650 = 0.0226667; psd - p0 > 0, so
// only Eq 7.59 runs. M2Sdmax = 0.0526667*650*3000^2/8/1e6 = 38.5125;
// Ne = 13458.7, 1 - Nsd/Ne = 0.903409; z* = zp/1000 = 0.025789;
// NksRd2 = 3246.87, NkpRd2 = 3819.11:
//   UF2s = 1300/3246.87 - 2*1300/4743.56 + (38.5125 + 1300*0.025789)/(97.9361*0.903409)
//        + 0.050371 = 0.716857;
//   UF2p = 1300/3819.11 + 72.0382/(699.553*0.903409) + 0.050371 = 0.504753.
TEST(HandWorked, SnipedInteraction) {
    StiffenerState s = StartedState();
    s.Input.SnipedStiffener = 1;
    s = Recalculated(s);
    EXPECT_NEAR(s.Values.fe, 875.851, 1e-3);
    EXPECT_DOUBLE_EQ(s.Values.Nsd, 1300);
    EXPECT_NEAR(s.Values.p0, 0.0226667, 1e-7);
    EXPECT_NEAR(s.Values.M2Sdmax, 38.5125, 1e-4);
    EXPECT_NEAR(s.Values.Ne, 13458.7, 0.1);
    EXPECT_NEAR(s.UFs.UF2s, 0.716857, 2e-6);
    EXPECT_NEAR(s.UFs.UF2p, 0.504753, 2e-6);
    EXPECT_NEAR(s.UFs.GoverningBucklingUF, 0.716857, 2e-6);
    EXPECT_EQ(s.UFs.UF1s, kNotComputed);
    EXPECT_EQ(s.Results.InteractionRowUF2s.Reference, "  < 1.00 (Eq 7.59)");
}

// Stiffener yield of the default case. Full flange (b = 650): Wp = 2336961,
// Ws = 317614; q = 0.03*650*3000^2 = 1.755e8 Nmm.
// Continuous: support plate -100 + q/(12 Wp) = -93.7418, stiffener -100 - q/(12 Ws)
// = -146.0464; field plate -100 - q/(24 Wp) = -103.1291, stiffener -76.9768.
//   sigj1 = sigj3 = sqrt(93.7418^2 + 30^2 - 93.7418*30 + 3*40^2) = 108.052,
//   sigj2 = 115.073 -> point 2, UFyp = 115.073/355*1.15 = 0.372771;
//   |-146.0464| > |-76.9768| -> point 1, UFys = 0.473108.
//   Zs: sigj(Sigxsd alone) = 112.694, fyd = 308.696: Zs1 = 1.755e8/(12*196.002) = 74616.8
//   > Zs2 = 37308.4 -> point 1, UFzp = 74616.8/2336961 = 0.0319290;
//   stiffener side sigpd = 208.696: Zs1 = 70078.1 -> UFzs = 70078.1/317614 = 0.220639.
// Sniped (km 8, kps 0.9): field plate -109.3873, stiffener -30.9304:
//   UFyp = sqrt(14384.0)/355*1.15 = 0.388516, UFys = 0.100197,
//   UFzp = 1.755e8/(8*196.002*0.9)/2336961 = 0.0532150, UFzs = 116797/317614 = 0.367732.
TEST(HandWorked, StiffenerYield) {
    struct Case {
        std::int16_t sniped;
        double yp, ys, zp, zs;
        const char *rowS, *rowP, *valuesP;
    };
    const Case cases[] = {
        {0, 0.372771, 0.473108, 0.0319290, 0.220639,
         "Point 1s: UF = Sigx/fyd  = ", "Point 2p: UF = Sigjd/fyd  = ", "7.462E+4/2.337E+6 = "},
        {1, 0.388516, 0.100197, 0.0532150, 0.367732,
         "Point 2s: UF = Sigx/fyd  = ", "Point 2p: UF = Sigjd/fyd  = ", "1.244E+5/2.337E+6 = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sniped);
        StiffenerState s = StartedState();
        s.Input.SnipedStiffener = c.sniped;
        s = Recalculated(s);
        EXPECT_NEAR(s.UFs.UFyp, c.yp, 1e-6);
        EXPECT_NEAR(s.UFs.UFys, c.ys, 1e-6);
        EXPECT_NEAR(s.UFs.UFzp, c.zp, 1e-7);
        EXPECT_NEAR(s.UFs.UFzs, c.zs, 1e-6);
        EXPECT_NEAR(s.UFs.StiffenerCurveUF, std::max(c.yp, c.ys), 1e-6);
        EXPECT_EQ(s.Results.StiffenerYieldRowS.Label, c.rowS);
        EXPECT_EQ(s.Results.StiffenerYieldRowP.Label, c.rowP);
        EXPECT_EQ(s.Results.SectionModulusRowP.Values, c.valuesP);
    }
}

// No stress, no shear and no pressure: Nsd = 0 and every interaction value is
// 0 at every z*, so the scan keeps its first step, the one nearest the
// stiffener's top: i = -zhi. With no transverse stress Cy = 1, so
// se = (600 + 700*0.93819)/2 = 628.367, zp = 2772*142.961/(2772 + 628.367*20)
// = 25.835, zhi = floor(210 - 25.835) = 184 and z* = (1 - 184)/1000 = -0.183.
// Both optima are 0 (psd + p0 = psd - p0 = 0 admit both scans): on the tie the
// Eq 7.54 set is written.
TEST(HandWorked, EqualMinimaNearestTheTopWins) {
    StiffenerState s = StartedState();
    s.Input.SigxA = 0;
    s.Input.SigxB = 0;
    s.Input.SigyA = 0;
    s.Input.SigyC = 0;
    s.Input.Tau = 0;
    s.Input.psd = 0.0;
    s.Input.OptimiseZStar = 1;
    s = Recalculated(s);
    EXPECT_EQ(s.Section.zhi, 184);
    EXPECT_DOUBLE_EQ(s.Values.Nsd, 0);
    EXPECT_DOUBLE_EQ(s.UFs.InteractionUF, 0);
    EXPECT_FLOAT_EQ(s.Section.ZStar, static_cast<float>(-184 * 0.001 + 0.001));
    EXPECT_EQ(s.Results.InteractionRowUF1s.Reference, "  < 1.00 (Eq 7.54)");
    EXPECT_NE(s.Results.InteractionRowUF1s.Values.find("(0.0+0.0*-0.183)/("), std::string::npos)
        << s.Results.InteractionRowUF1s.Values;
}

// lamdapl exactly 0.2: fkp is the plate's yield stress, not fr. With the
// stiffener in grade 0 (fys = 235) and the plate in grade 2 (fyp = 355):
// fr = (355*20*629.722 + 235*2772)/(2772 + 20*629.722) = 333.352. The user's
// buckling length is chosen so that fe = fr/0.2^2; a length 1 % longer gives
// lamdapl above 0.2 and fkp from the column curve, below fr.
TEST(HandWorked, PlateSideSlendernessAtTwoTenths) {
    StiffenerState s = StartedState();
    s.Input.StiffenerGrade = 0;
    s = Recalculated(s);
    ASSERT_EQ(s.Input.fys, 235.0f);
    const double fr = (355.0 * 20 * s.Section.se + 235.0 * 2772) / (2772 + 20.0 * s.Section.se);
    EXPECT_NEAR(fr, 333.352, 1e-3);
    const double pi = 3.141593f;
    const double lk = pi * s.Section.ie * std::sqrt(210000 / (fr / 0.04));
    s.Input.OwnValuesContinuous = 1;
    s.Input.lkc = lk;
    s = Recalculated(s);
    EXPECT_EQ(s.Values.lamdapl, 0.2f);
    EXPECT_DOUBLE_EQ(s.Values.fkp, 355);
    s.Input.lkc = lk * 1.01;
    s = Recalculated(s);
    EXPECT_GT(s.Values.lamdapl, 0.2f);
    EXPECT_LT(s.Values.fkp, fr);
}

// The aspect factor of the minimum thickness, ka = (1.1 - 0.25 s/l)^2 within
// 0.72 .. 1.0. The main window's geometry correction keeps s below l, so the
// plate check is run alone with a shorter span. Point B (s2 = 700) governs;
// sigpd1 = 1.3*(355/1.15 - 112.694) = 254.802:
//   l = 700: s2/l = 1, ka = 0.7225 (above the floor):
//            tmin = 15.8*0.7225*0.7*sqrt(30)/sqrt(254.802) = 2.74191, UFt = 0.137095;
//   l = 500: s2/l = 1.4, (1.1 - 0.35)^2 = 0.5625 is raised to 0.72:
//            tmin = 15.8*0.72*0.7*sqrt(30)/sqrt(254.802) = 2.73242, UFt = 0.136621.
TEST(HandWorked, AspectFactorFloor) {
    struct Case {
        double l;
        float uft;
    };
    for (const Case c : {Case{700, 0.137095f}, Case{500, 0.136621f}}) {
        StiffenerState s = Recalculated(StartedState());
        s.Input.l = c.l;
        CheckPlates(s);
        EXPECT_NEAR(s.UFs.UFt, c.uft, 1e-6) << c.l;
        EXPECT_EQ(s.Results.ThicknessRow.Label.substr(0, 8), "Point: B") << c.l;
    }
}

// The Sigy search of a curve point ends at its bound: with 3 steps the last
// trial runs at Sigy = -15. At Sigx = -0.5 the default case is far from its
// capacity there (Nsd about 8 kN, p0 about 0.017: UF1s about 0.3), so point 0
// is stored at (0, 15), the curve is marked unfinished and says so.
TEST(HandWorked, StiffenerCurveStopsAtItsSigyBound) {
    StiffenerState s = Recalculated(StartedState());
    ComputeStiffenerCapacityCurve(s, CurveBounds{200, 3});
    const CapacityCurve& c = s.Capacity.Stiffener;
    ASSERT_TRUE(c.Computed);
    EXPECT_FALSE(c.Complete);
    ASSERT_GE(c.Points.size(), 2u);
    EXPECT_EQ(c.Points[0][0], 0.0f);
    EXPECT_EQ(c.Points[0][1], 15.0f);
    EXPECT_EQ(c.SigyLimit, -15.0f);
    const std::string tail = "point(s) the usage factor stays below the allowed value down to Sigy = -15 MPa.";
    ASSERT_GE(c.Message.size(), tail.size());
    EXPECT_EQ(c.Message.substr(c.Message.size() - tail.size()), tail) << c.Message;
}

// A material factor, plate thickness or span not above 0 would turn
// resistances, moduli and thicknesses negative and the usage factors into
// low, passing numbers. Each is outside its box's rule: no check is
// evaluated, the values are not computed, the rows red, and the error text
// names the box; the batch chain likewise.
TEST(HandWorked, NonPhysicalInputIsNeverGreen) {
    struct Case {
        const char* error;
        void (*set)(StiffenerInput&);
    };
    const Case cases[] = {
        {"gm = -1.15 is refused (0.5 < gm < 2.5)", [](StiffenerInput& in) { in.gm = -1.15f; }},
        {"t = -5.0 is refused (0.1 <= t)", [](StiffenerInput& in) { in.t = -5.0f; }},
        {"l = -3000 is refused (l >= 50)", [](StiffenerInput& in) { in.l = -3000.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        StiffenerState s = StartedState();
        c.set(s.Input);
        s = Recalculated(s);
        EXPECT_EQ(s.Status.Reason().rfind(c.error, 0), 0u) << s.Status.Reason();
        for (double v : {s.UFs.UF1s, s.UFs.UF2p, s.UFs.GoverningBucklingUF, s.UFs.UFv, s.UFs.UFpyield, s.UFs.UFp1,
                         s.UFs.UFyp, s.UFs.UFys, s.UFs.UFzp, s.UFs.UFzs, s.UFs.StiffenerCurveUF, double(s.UFs.UFt)})
            EXPECT_EQ(v, kNotComputed);
        for (const ResultRow* r :
             {&s.Results.PlateYieldRow, &s.Results.PlateBucklingRow1, &s.Results.InteractionRowUF1s,
              &s.Results.ThicknessRow, &s.Results.StiffenerYieldRowS, &s.Results.SectionModulusRowS})
            EXPECT_EQ(r->Colour, common::kColourRed) << r->Label;

        StiffenerState b = StartedState();
        c.set(b.Input);
        RunBatchCheckChain(b);
        EXPECT_EQ(b.UFs.GoverningBucklingUF, kNotComputed);
        EXPECT_EQ(b.UFs.UFt, static_cast<float>(kNotComputed));
        EXPECT_TRUE(b.Status.NotEvaluated());
    }

    // A stiffener yield stress below 0 makes the required moment of inertia
    // of Eq 9.3 negative: the stiffness ratio is not evaluated.
    StiffenerState s = StartedState();
    s.Input.SnipedStiffener = 1;
    s.Input.StiffnessControl = 1;
    s.Input.StiffenerGrade = 3;
    s.Input.fys = -355;
    s = Recalculated(s);
    EXPECT_EQ(s.UFs.UFstiffness, static_cast<float>(kNotComputed));
    EXPECT_EQ(s.Results.StiffnessRow.Ratio, "n/a");
    EXPECT_EQ(s.Results.StiffnessRow.Colour, common::kColourRed);
}

// A moment factor of the user's below 0 would turn the bending stresses and
// the required section modulus around (a negative Zs that the 15000 mm3
// floor would make a low, passing value): it is outside its box's rule, and
// no check is evaluated, with or without a lateral pressure.
TEST(HandWorked, NegativeMomentFactorIsNeverGreen) {
    StiffenerState s = StartedState();
    s.Input.OwnValuesContinuous = 1;
    s.Input.Km1Continuous = -12;
    s.Input.Km2Continuous = -24;
    s = Recalculated(s);
    EXPECT_EQ(s.Status.Reason(),
              "km1 (continuous stiffener) = -12.0 is refused (3 <= moment factor <= 40); km2 (continuous stiffener) = "
              "-24.0 is refused (3 <= moment factor <= 40)");
    for (double v : {s.UFs.UFyp, s.UFs.UFys, s.UFs.UFzp, s.UFs.UFzs, s.UFs.StiffenerCurveUF})
        EXPECT_EQ(v, kNotComputed);
    for (const ResultRow* r : {&s.Results.StiffenerYieldRowS, &s.Results.StiffenerYieldRowP,
                               &s.Results.SectionModulusRowP, &s.Results.SectionModulusRowS}) {
        EXPECT_EQ(r->Ratio, "n/a");
        EXPECT_EQ(r->Colour, common::kColourRed);
    }
    s.Input.psd = 0.0;
    s.Input.SigyA = 0;
    s.Input.SigyC = 0;
    s = Recalculated(s);
    EXPECT_TRUE(s.Status.NotEvaluated());
    EXPECT_TRUE(s.CapacityStatus.NotEvaluated());
    EXPECT_EQ(s.UFs.UFys, kNotComputed);
}

// Shear row without shear considered: the allowed value is 0.5 UF. Vrd =
// 1692*355/sqrt(3)/1.15/1000 = 301.56 kN, Vsd = 975 psd kN; psd = 0.75 Vrd/975
// gives Vsd = 226.17 kN, UFv = 0.75 above 0.50: red, the check box for
// considering shear is enabled, and no web-area note is written.
TEST(HandWorked, ShearRowAgainstHalfTheAllowedValue) {
    StiffenerState s = Recalculated(StartedState());
    ASSERT_NEAR(s.Section.Vrd, 301.56, 0.01);
    s.Input.psd = 0.75 * s.Section.Vrd / 975;
    s = Recalculated(s);
    const ResultRow& r = s.Results.ShearRow;
    EXPECT_EQ(r.Label, "Shear check:  Vsd/Vrd = ");
    EXPECT_EQ(r.Values, "226.2/301.6 = ");
    EXPECT_EQ(r.Ratio, "0.75");
    EXPECT_EQ(r.Reference, "  > 0.50  (Ch 7.8)");
    EXPECT_EQ(r.Colour, common::kColourRed);
    EXPECT_TRUE(s.Hints.ShearBoxEnabled);
    EXPECT_EQ(s.Results.WebReductionNote, "");
}

// The tick of "Consider Vsd/Vrd > 0.5" lifts the limit to UF only where the
// ratio is above 0.5 and the box is enabled; below, a tick left from another
// case leaves the limit at 0.5 UF. With UF 0.80 a ratio of 0.45 is above
// 0.40: red, where the lifted limit of 0.80 showed it green.
TEST(HandWorked, ShearTickLiftsTheLimitOnlyAboveHalf) {
    struct Case {
        double ratio;
        float uf;
        const char* reference;
        int colour;
        bool boxEnabled;
    };
    // clang-format off
    const Case cases[] = {
        {0.45, 0.80f, "  > 0.40  (Ch 7.8)", common::kColourRed,   false},
        {0.30, 1.00f, "  < 0.50  (Ch 7.8)", common::kColourGreen, false},
        {0.75, 1.00f, "  < 1.00  (Ch 7.8)", common::kColourGreen, true},
    };
    // clang-format on
    const double vrd = Recalculated(StartedState()).Section.Vrd;
    for (const Case& c : cases) {
        StiffenerState s = StartedState();
        s.Input.ConsiderShear = 1;
        s.Input.UF = c.uf;
        s.Input.psd = c.ratio * vrd / 975;
        s = Recalculated(s);
        SCOPED_TRACE(c.ratio);
        ASSERT_NEAR(s.UFs.UFv, c.ratio, 1e-3);
        EXPECT_EQ(s.Results.ShearRow.Reference, c.reference);
        EXPECT_EQ(s.Results.ShearRow.Colour, c.colour);
        EXPECT_EQ(s.Hints.ShearBoxEnabled, c.boxEnabled);
        EXPECT_EQ(s.Results.WebReductionNote.empty(), !c.boxEnabled);
    }
}

// A sniped stiffener whose capacity check cannot be evaluated shows no support
// rows: those of an earlier continuous run (UF1s = 0.871886, green) must not
// stay on show or in the usage factors.
TEST(HandWorked, SnipedRunNotEvaluatedKeepsNoSupportRows) {
    StiffenerState s = Recalculated(StartedState());
    ASSERT_NEAR(s.UFs.UF1s, 0.871886, 2e-6);
    s.Input.SnipedStiffener = 1;
    s.Input.gm = -1.15f;
    s = Recalculated(s);
    EXPECT_EQ(s.UFs.UF1s, kNotComputed);
    EXPECT_EQ(s.UFs.UF1p, kNotComputed);
    EXPECT_EQ(s.Results.InteractionRowUF1s.Label, "");
    EXPECT_EQ(s.Results.InteractionRowUF1p.Ratio, "");
    EXPECT_EQ(s.Results.InteractionRowUF2s.Ratio, "n/a");
    EXPECT_EQ(s.Results.InteractionRowUF2s.Colour, common::kColourRed);
}

}  // namespace
}  // namespace kolbars
