// The whole check through the driver.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/kolbarg/engine/EngineFixture.h"

namespace kolbarg {
namespace {

using fixture::NewState;

// The default case worked by hand (fyp = fyg = 355 for 20 mm, grade 2;
// stiffener L 200x90x9x12: As = 2772, Is = 5.80112E+7 with its 20 x 600
// plate).
//
// Plate flange: Sigxsd = -100; Le = (0.959505 * 0.980771) (1.004517 * 3000
//   + 1.005074 * 2000) / 2 = 2363.79; LeBending = 0.3 * 6000 = 1800;
//   le_yield = 1269.
// Section: Le section A = 58235.79, zp = 77.066, zt = 532.934, Ie = 1.917349E+9;
//   class-4 web for axial force: Ae = 56530.70; Wep = 1.918919E+7,
//   WeG = 3.564968E+6 (LeBending); Wyp = 1.383173E+7, Wyg = 3.511250E+6
//   (le_yield).
// Capacity: iGe = sqrt(Ie/A) = 181.449; fe = pi^2 E iGe^2 / 6000^2 = 1895.52;
//   fETG over 3000 = pi^2 E 1.3333E+7 / ((4000 + 2320) 3000^2) = 485.846,
//   lambda = 0.85479, fTG = 290.543; lamdast = sqrt(290.543/1895.52) = 0.39151,
//   mu = (0.34 + 0.08 * 532.934/181.449)(0.19151) = 0.110109, fks = 257.702;
//   fyeq = 355, lamdapl = 0.43276, fkp = 321.320; fT1 (over 2400) = 337.198.
//   p0: side 1 tau_el = 1088.96, Taucrl = 213, Taucrg = 0 (stiffeners not
//   continuous), Q = sqrt(355/1895.52) - 0.2 = 0.232763, C = 0.0558192,
//   S = 100 + 40 C, p0 side 1 = max(0.0130418, 0.0167798) = 0.0167798;
//   side 2: 0.0293204; p0 = (3000 * 0.0167798 + 2000 * 0.0293204) / 2 / 2500
//   = 0.0217961.
//   M1Sdmax = 0.0717961 * 2500 * 6000^2 / 12 / 1e6 = 538.470;
//   M2Sdmax = 269.235; NSd = 30 (10960 + 20 * 2500) / 1000 = 1828.8;
//   NksRd1 = 257.702 * 56530.70 / 1.15 / 1000 = 12667.90;
//   NkpRd1 = 15795.19; NRd = (355 * 20 * 2363.79 + 355 * (10960 - 1705.10))
//   / 1.15 / 1000 = 17450.78; Ne = pi^2 E 58235.79 (181.449/6000)^2 / 1000
//   = 110386.97; Ms1Rd = 337.198 * 3564968 / 1.15 / 1e6 = 1045.30;
//   Mst2Rd = 1100.49; Mp = 5923.62; 1 - NSd/Ne = 0.983433.
// Eq 7.50 (psd + p0 > 0) at z* = 0:
//   UF1g = 1828.8/12667.90 + 538.470/(1045.30 * 0.983433) = 0.668176
//   UF1p = 1828.8/15795.19 - 2 * 1828.8/17450.78 + 538.470/(5923.62 * 0.983433)
//        = -0.001379
//   UF2g = 1828.8/12667.90 - 2 * 1828.8/17450.78 + 269.235/(1100.49 * 0.983433)
//        = 0.183541
//   UF2p = 1828.8/15795.19 + 269.235/(5923.62 * 0.983433) = 0.161999
// Eq 7.54 gives at most 0.2638 < 0.6682, so the Eq 7.50 rows stay.
// Yield: M1 = 0.05 * 2500 * 6000^2 / 12 = 3.75E+8 Nmm, M2 = 1.875E+8;
//   point 1 plate side vm(-30 + 27.112, -100) = 120.497 > point 2 111.092:
//   UFyp = 120.497 / 355 * 1.15 = 0.390342; girder side |-30 - 106.80| =
//   136.800: UFyg = 0.443154.
//   Section modulus: j1 = vm(-30, -100) = 112.694, Z1 = 36E6 * 2500 * 0.05
//   / 12 / (308.696 - 112.694) = 1.913252E+6, UFzp = 0.138323;
//   G1 = 4.5E9 / 12 / 278.696 = 1.345554E+6, UFzg = 0.383212.
//   Web: tw_req = 0.5 * 6000 * 2500 * 0.05 / 154.348 / 580 = 4.18893,
//   UFaw = 0.349077.
// Shear: Vsd = 375, Vrd = 1240.45, UFlv = 0.302310 (limit 0.5).
TEST(RecalculateTest, DefaultCaseByHand) {
    auto st = NewState();
    common::RecordingNotifier n;
    Recalculate(*st, n);
    ASSERT_FALSE(st->Status.NotEvaluated()) << StatusText(*st);
    EXPECT_TRUE(n.texts.empty());
    EXPECT_TRUE(StatusText(*st).empty());
    const GirderCheckValues& v = st->Values;
    const UsageFactors& u = st->UFs;
    EXPECT_EQ(st->Input.fyp, 355.0f);
    EXPECT_EQ(st->Input.fyg, 355.0f);
    EXPECT_DOUBLE_EQ(v.Sigxsd, -100);
    EXPECT_NEAR(v.Le, 2363.79, 0.01);
    EXPECT_DOUBLE_EQ(v.LeBending, 1800);
    EXPECT_NEAR(st->Section.le_yield, 1269, 1e-9);
    EXPECT_NEAR(v.iGe, 181.449, 0.001);
    EXPECT_NEAR(v.fe, 1895.52, 0.01);
    EXPECT_NEAR(v.fTG, 290.543, 0.001);
    EXPECT_NEAR(v.fks, 257.702, 0.001);
    EXPECT_NEAR(v.fkp, 321.320f, 0.001f);
    EXPECT_NEAR(v.p0, 0.0217961, 1e-7);
    EXPECT_NEAR(v.M1Sdmax, 538.470, 0.001);
    EXPECT_NEAR(v.NSd, 1828.8, 1e-9);
    EXPECT_NEAR(v.Ne, 110386.97, 0.01);
    EXPECT_NEAR(u.UF1g, 0.668176, 1e-6);
    EXPECT_NEAR(u.UF1p, -0.001379, 1e-6);
    EXPECT_NEAR(u.UF2g, 0.183541f, 1e-6f);
    EXPECT_NEAR(u.UF2p, 0.161999, 1e-6);
    EXPECT_NEAR(u.UFyp, 0.390342, 1e-6);
    EXPECT_NEAR(u.UFyg, 0.443154, 1e-6);
    EXPECT_NEAR(u.UFzp, 0.138323, 1e-6);
    EXPECT_NEAR(u.UFzg, 0.383212, 1e-6);
    EXPECT_NEAR(u.UFaw, 0.349077f, 1e-6f);
    EXPECT_NEAR(u.UFlv, 0.302310f, 1e-6f);
    EXPECT_NEAR(st->Results.ZsMax, 1.913252e6f, 1.0f);

    const GirderResults& r = st->Results;
    EXPECT_EQ(r.BucklingRow1.Label, "UF1g=Nsd/NksRd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne)) = ");
    EXPECT_EQ(r.BucklingRow1.Values, "1828.8/12667.9+(538.5-1828.8*0.000)/(1045.3*(1-1828.8/110387.0)) = ");
    EXPECT_EQ(r.BucklingRow1.Ratio, "0.67");
    EXPECT_EQ(r.BucklingRow1.Reference, "  < 1.00 (Eq 7.50)");
    EXPECT_EQ(r.BucklingRow1.Colour, common::kColourGreen);
    EXPECT_EQ(r.BucklingRow3.Values,
              "1828.8/15795.2-2*1828.8/17450.8+(538.5-1828.8*0.000)/(5923.6*(1-1828.8/110387.0)) = ");
    EXPECT_EQ(r.BucklingRow3.Ratio, "0.00");
    EXPECT_EQ(r.BucklingRow2.Ratio, "0.18");
    EXPECT_EQ(r.BucklingRow4.Reference, "  < 1.00 (Eq 7.53)");
    EXPECT_EQ(r.ShearRow.Values, "375.0/1240.5 = ");
    EXPECT_EQ(r.ShearRow.Reference, "  < 0.50  (Ch 7.8)");
    EXPECT_EQ(r.YieldRow2.Label, "Point 1p: UF = Sigjd/fyd  = ");
    EXPECT_EQ(r.YieldRow2.Values, "120.5/308.7 = ");
    EXPECT_EQ(r.YieldRow2.Ratio, "0.39");
    EXPECT_EQ(r.YieldRow2.Reference, " < 1.00");
    EXPECT_EQ(r.YieldRow1.Values, "136.8/308.7 = ");
    EXPECT_EQ(r.ModulusRow1.Label, "Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ");
    EXPECT_EQ(r.ModulusRow1.Values, "1.913E+6/1.383E+7 = ");
    EXPECT_EQ(r.ModulusRow2.Label, "Point 1g: Sigyd = 30.0 MPa  UF = Zs/Ws  = ");
    EXPECT_EQ(r.ModulusRow2.Values, "1.346E+6/3.511E+6 = ");
    EXPECT_EQ(r.WebAreaRow.Values, "4.19/12.0 = ");
    EXPECT_EQ(r.WebAreaRow.Ratio, "0.35");
    EXPECT_EQ(r.TrippingLine.Values, "2128 mm");
    EXPECT_EQ(st->Hints.ifyp, "355");
    EXPECT_EQ(st->Hints.ilkc, "6000");
    EXPECT_FALSE(st->Hints.ShearCheckEnabled);
    EXPECT_EQ(st->Curves.ScanLast, -1);  // no scan without optimisation

    // Optimised: the Eq 7.50 set scanned from z* = -531 mm to 77 mm; UF1g
    // falls towards the plate and governs: z* = 0.077 m,
    // UF1g = 0.144367 + (538.470 - 1828.8 * 0.077) / (1045.30 * 0.983433)
    //      = 0.531192.
    st->Input.OptimiseZStar = 1;
    Recalculate(*st, n);
    EXPECT_FLOAT_EQ(static_cast<float>(st->Section.zStar), 0.077f);
    EXPECT_NEAR(st->UFs.UF1g, 0.531192, 1e-6);
    EXPECT_EQ(st->Curves.ScanFirst, -532);
    EXPECT_EQ(st->Curves.ScanLast, 76);
    // Switching the optimisation off restores z* from the section.
    st->Input.OptimiseZStar = 0;
    Recalculate(*st, n);
    EXPECT_EQ(st->Section.zStar, 0);
}

// The default case as a sniped girder, worked by hand (section values as in
// DefaultCaseByHand where they do not depend on the girder's ends).
// Shear lag: l = Lg = 6000, x1 = 2 (Cs 0.67), x2 = 3 (0.84): le_yield =
//   (2010 + 1680) / 2 = 1845; WypField = 1.964329E+7, WygField = 3.568240E+6.
// LeBending = Le = 2363.79 (below 0.4 Lg): Wep2 = 2.487931E+7,
//   WeG2 = 3.597723E+6.
// Yield, point 2 only: M2 = 0.05 * 2500 * 6000^2 / 8 = 5.625E+8 Nmm;
//   e = vm(-30 - 28.636, -100) with Tau 40 = 111.241, UFyp = 111.241 / 355
//   * 1.15 = 0.360358; s = |-30 + 157.641| = 127.641, UFyg = 0.413484.
//   Zs = 5.625E+8 / (308.696 - 112.694) = 2.869878E+6, UFzp = 0.146100;
//   Zg = 5.625E+8 / 278.696 = 2.018331E+6, UFzg = 0.565638.
// Capacity: NSd = 30 * 20 * 2500 / 1000 = 1500; z* = zp = 0.077066 m;
//   M2Sdmax = 0.0717961 * 2500 * 6000^2 / 8 / 1e6 = 807.706; psd - p0 > 0,
//   so only Eq 7.59/7.60 run; Mst2Rd = 355 * 3597723.1 / 1.15 / 1e6 =
//   1110.602, Mp2Rd = 7680.135, 1 - NSd/Ne = 1 - 1500/110386.97 = 0.986411:
//   UF2g = 1500/12667.905 - 2 * 1500/17450.781 + (807.706 + 1500 * 0.077066)
//        / (1110.602 * 0.986411) = 0.118409 - 0.171912 + 0.842808 = 0.789305
//   UF2p = 1500/15795.187 + 923.305 / (7680.135 * 0.986411) = 0.216842
TEST(RecalculateTest, SnipedDefaultCaseByHand) {
    auto st = NewState();
    st->Input.SnipedGirder = 1;
    common::SilentNotifier quiet;
    Recalculate(*st, quiet);
    ASSERT_FALSE(st->Status.NotEvaluated()) << StatusText(*st);
    const UsageFactors& u = st->UFs;
    const GirderResults& r = st->Results;
    EXPECT_DOUBLE_EQ(st->Section.le_yield, 1845);
    EXPECT_NEAR(u.UFyp, 0.360358, 1e-6);
    EXPECT_NEAR(u.UFyg, 0.413484, 1e-6);
    EXPECT_NEAR(u.UFzp, 0.146100, 1e-6);
    EXPECT_NEAR(u.UFzg, 0.565638, 1e-6);
    EXPECT_NEAR(r.ZsMax, 2.869878e6f, 1.0f);
    EXPECT_EQ(r.YieldRow2.Label, "Point 2p: UF = Sigjd/fyd  = ");
    EXPECT_EQ(r.YieldRow2.Values, "111.2/308.7 = ");
    EXPECT_EQ(r.YieldRow1.Label, "Point 2g: UF = Sigy/fyd  = ");
    EXPECT_EQ(r.YieldRow1.Values, "127.6/308.7 = ");
    EXPECT_EQ(r.ModulusRow1.Label, "Point 2p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ");
    EXPECT_EQ(r.ModulusRow1.Values, "2.870E+6/1.964E+7 = ");
    EXPECT_EQ(r.ModulusRow2.Values, "2.018E+6/3.568E+6 = ");

    EXPECT_NEAR(st->Values.NSd, 1500, 1e-9);
    EXPECT_NEAR(st->Section.zStar, 0.077066, 1e-6);
    EXPECT_NEAR(u.UF2g, 0.789305f, 1e-6f);
    EXPECT_NEAR(u.UF2p, 0.216842, 1e-6);
    EXPECT_EQ(u.UF1g, -2);
    EXPECT_EQ(u.UF1p, -2);
    EXPECT_EQ(r.BucklingRow2.Label, "UF2g=Nsd/NksRd-2*NSd/NRd+(MSd+NSd*z)/(MstRd*(1-Nsd/Ne)) = ");
    EXPECT_EQ(r.BucklingRow2.Values,
              "1500.0/12667.9-2*1500.0/17450.8+(807.7+1500.0*0.077)/(1110.6*(1-1500.0/110387.0)) = ");
    EXPECT_EQ(r.BucklingRow2.Ratio, "0.79");
    EXPECT_EQ(r.BucklingRow2.Reference, "  < 1.00 (Eq 7.59)");
    EXPECT_EQ(r.BucklingRow4.Label, "UF2p=Nsd/NkpRd+(MSd+NSd*z)/(MpRd*(1-Nsd/Ne))  = ");
    EXPECT_EQ(r.BucklingRow4.Ratio, "0.22");
    EXPECT_EQ(r.BucklingRow4.Reference, "  < 1.00 (Eq 7.60)");
}

// A sniped girder has no support moment, so its km1 plays no part: the
// results are those of the sniped default case above. (An own km1 of 0 is
// refused by its box, whichever girder: the box stands on its tab all the same.)
TEST(RecalculateTest, SnipedGirderNeedsNoSupportMomentFactor) {
    auto st = NewState();
    st->Input.SnipedGirder = 1;
    st->Input.Km1Continuous = 40;
    st->Input.OwnValuesContinuous = 1;  // km1 = 40 is kept: the check must not use it
    common::SilentNotifier quiet;
    Recalculate(*st, quiet);
    ASSERT_FALSE(st->Status.NotEvaluated()) << StatusText(*st);
    EXPECT_NEAR(st->UFs.UFyp, 0.360358, 1e-6);
    EXPECT_NEAR(st->UFs.UF2g, 0.789305f, 1e-6f);
}

// A case refused for its input still has this case's profiles built: a 600 x 12
// flat bar has A = 600 * 12 = 7200 mm2 and g = 7850 * 7200 / 1e6 = 56.52 kg/m,
// not the 10960 mm2 of the built-up T checked before it.
TEST(RecalculateTest, RefusedInputStillBuildsTheProfiles) {
    auto st = NewState();
    common::SilentNotifier quiet;
    Recalculate(*st, quiet);
    st->Input.GirderType = 5;
    st->Input.t = 0;
    Recalculate(*st, quiet);
    ASSERT_TRUE(st->Status.NotEvaluated());
    EXPECT_DOUBLE_EQ(st->CurrentGirder.A, 7200);
    EXPECT_NEAR(st->CurrentGirder.g, 56.52, 1e-9);
}

// Every girder and stiffener kind, both width methods, continuous and sniped,
// LRFD and WSD, with z* optimisation asked for.
void RunEveryKindAndOption(GirderState* st) {
    common::SilentNotifier quiet;
    for (int girder = 0; girder <= 8; ++girder) {
        for (int stiffener = 0; stiffener <= 9; ++stiffener) {
            for (int variant = 0; variant < 8; ++variant) {
                SetDefaultInput(*st);
                st->Input.GirderType = static_cast<std::int16_t>(girder);
                st->Input.StiffenerType = static_cast<std::int16_t>(stiffener);
                st->Input.EffectiveWidthMethod = variant & 1;
                st->Input.SnipedGirder = (variant >> 1) & 1;
                st->Input.SafetyFormat = (variant >> 2) & 1;
                if (st->Input.SafetyFormat == 1) st->Input.gm = 1.0f;
                st->Input.OptimiseZStar = 1;
                Recalculate(*st, quiet);
                ASSERT_FALSE(st->Status.NotEvaluated())
                    << girder << " " << stiffener << " " << variant << ": " << StatusText(*st);
                for (double uf : {st->UFs.UF2p, st->UFs.UFyp, st->UFs.UFyg, st->UFs.UFzp, st->UFs.UFzg}) {
                    EXPECT_TRUE(std::isfinite(uf));
                    EXPECT_NE(uf, -2);
                }
                EXPECT_FALSE(st->Results.BucklingRow2.Label.empty());
                EXPECT_FALSE(st->Results.YieldRow1.Label.empty());
            }
        }
    }
}

TEST(RecalculateTest, EveryKindAndOptionRuns) { RunEveryKindAndOption(NewState().get()); }

TEST(RecalculateTest, EveryKindAndOptionRunsOnShippedTables) {
    RunEveryKindAndOption(NewState(MERVANE_DATA_DIR).get());
}

// A failed step shows why and leaves nothing of the last run on show.
TEST(RecalculateTest, FailureIsClearAndNeverStale) {
    auto st = NewState();
    common::RecordingNotifier n;
    Recalculate(*st, n);
    ASSERT_EQ(st->Results.BucklingRow1.Ratio, "0.67");

    st->Input.Tau = 210;  // above fyp / sqrt(3): Method 1 has no CtG
    Recalculate(*st, n);
    ASSERT_EQ(n.texts, std::vector<std::string>{"Error in calculation"});
    const GirderResults& r = st->Results;
    EXPECT_TRUE(st->Status.NotEvaluated());
    EXPECT_FALSE(st->Status.Reason().empty());
    for (const common::ResultRow* row : {&r.BucklingRow1, &r.BucklingRow2, &r.BucklingRow3, &r.BucklingRow4,
                                         static_cast<const common::ResultRow*>(&r.ShearRow), &r.YieldRow1, &r.YieldRow2,
                                         &r.ModulusRow1, &r.ModulusRow2, &r.WebAreaRow}) {
        EXPECT_EQ(row->Colour, common::kColourRed) << row->Label;
        EXPECT_EQ(row->Ratio, "N/A") << row->Label;
        EXPECT_NE(row->Label.find("not evaluated"), std::string::npos) << row->Label;
    }
    EXPECT_EQ(st->UFs.UF1g, -2);
    EXPECT_EQ(st->UFs.UFyp, -2);
    EXPECT_TRUE(r.TrippingLine.Values.empty());

    // Method 2 has no trap of its own: the driver reports the failure.
    st->Input.EffectiveWidthMethod = 1;
    Recalculate(*st, n);
    EXPECT_TRUE(st->Status.NotEvaluated());
    EXPECT_NE(StatusText(*st).find("effective width"), std::string::npos);
    EXPECT_EQ(n.texts.size(), 1u);

    // The next good input brings everything back.
    st->Input.Tau = 40;
    st->Input.EffectiveWidthMethod = 0;
    Recalculate(*st, n);
    EXPECT_FALSE(st->Status.NotEvaluated());
    EXPECT_TRUE(StatusText(*st).empty());
    EXPECT_EQ(st->Results.BucklingRow1.Ratio, "0.67");
}

// A negative material factor, moment factor or length (a range warning only
// at the box) would turn usage factors negative and rows green: the run fails
// instead.
TEST(RecalculateTest, NegativeFactorsNeverPass) {
    struct Case {
        const char* what;
        void (*set)(GirderInput&);
    } cases[] = {
        {"gm", [](GirderInput& in) { in.gm = -1.15f; }},
        {"km1",
         [](GirderInput& in) {
             in.OwnValuesContinuous = 1;
             in.Km1Continuous = -12;
         }},
        {"km2",
         [](GirderInput& in) {
             in.OwnValuesSniped = 1;
             in.SnipedGirder = 1;
             in.Km2Sniped = -8;
         }},
        // A negative girder spacing gave negative required section moduli
        // and web thicknesses, green.
        {"L1", [](GirderInput& in) { in.L1 = -3000; }},
        {"L2", [](GirderInput& in) { in.L2 = -1000; }},
    };
    for (const Case& c : cases) {
        auto st = NewState();
        c.set(st->Input);
        common::SilentNotifier quiet;
        Recalculate(*st, quiet);
        const GirderResults& r = st->Results;
        EXPECT_TRUE(st->Status.NotEvaluated()) << c.what;
        EXPECT_NE(st->Status.Reason().find(c.what), std::string::npos) << st->Status.Reason();
        for (const common::ResultRow* row :
             {&r.BucklingRow2, &r.BucklingRow4, static_cast<const common::ResultRow*>(&r.ShearRow), &r.YieldRow1,
              &r.YieldRow2, &r.ModulusRow1, &r.ModulusRow2, &r.WebAreaRow}) {
            EXPECT_EQ(row->Colour, common::kColourRed) << c.what << ": " << row->Label;
            EXPECT_EQ(row->Ratio, "N/A") << c.what << ": " << row->Label;
        }
    }
}

TEST(RecalculateTest, NoRealRootOfEq716ShowsErrorAndNoGreenBuckling) {
    auto st = NewState();
    common::RecordingNotifier n;
    st->Input.Sigy = -300;  // side 1 has no real root (see WidthTest)
    st->Input.L2 = 1000;
    st->Input.Lp = 12000;
    Recalculate(*st, n);
    EXPECT_FALSE(st->Status.NotEvaluated());
    EXPECT_EQ(st->EffectivePlateStatus.Reason(), "Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress ");
    // Every buckling line rests on the width built with C_yG = d >= 1: none reads as a number that
    // passes, in colour or in black and white, and no usage factor or z* curve is left that could.
    const GirderResults& r = st->Results;
    for (const common::ResultRow* row : {&r.BucklingRow1, &r.BucklingRow3, &r.BucklingRow2, &r.BucklingRow4}) {
        EXPECT_EQ(row->Colour, common::kColourRed) << row->Label;
        EXPECT_EQ(row->Ratio, "N/A") << row->Label;
        EXPECT_NE(row->Values.find("Eq 7.16"), std::string::npos) << row->Values;
        EXPECT_EQ(row->Reference.find('<'), std::string::npos) << row->Reference;
    }
    for (double uf : {st->UFs.UF1g, st->UFs.UF1p, static_cast<double>(st->UFs.UF2g), st->UFs.UF2p})
        EXPECT_GT(uf, st->Input.UF);
    st->Input.OptimiseZStar = 1;
    Recalculate(*st, n);
    EXPECT_EQ(st->Results.BucklingRow2.Ratio, "N/A");
    EXPECT_EQ(st->Curves.ScanLast, -1);
    // The next change that removes the cause clears the text.
    st->Input.Sigy = -30;
    Recalculate(*st, n);
    EXPECT_TRUE(StatusText(*st).empty());
}

TEST(RecalculateTest, SnipedGirderIsNeverOptimised) {
    auto st = NewState();
    common::SilentNotifier quiet;
    EXPECT_TRUE(st->Results.BucklingRow1.Label.empty());  // nothing before the first run
    st->Input.SnipedGirder = 1;
    st->Input.OptimiseZStar = 1;
    Recalculate(*st, quiet);
    EXPECT_DOUBLE_EQ(st->Section.zStar, st->Section.zp / 1000);
    EXPECT_EQ(st->Curves.ScanLast, -1);
    EXPECT_EQ(st->UFs.UF1g, -2);
    EXPECT_EQ(st->UFs.UF1p, -2);
    EXPECT_TRUE(st->Results.BucklingRow1.Label.empty());
    EXPECT_TRUE(st->Results.BucklingRow3.Label.empty());
}

TEST(RecalculateTest, GeometryCorrectedBeforeTheCheck) {
    auto st = NewState();
    common::RecordingNotifier n;
    st->Input.Lp = 4000;
    Recalculate(*st, n);
    ASSERT_EQ(n.texts, std::vector<std::string>{" Lp >= (L1+L2),Program corrects the value  "});
    EXPECT_EQ(st->Input.Lp, 5000);
    EXPECT_EQ(st->Hints.Focus, FocusRequest::Lp);
    EXPECT_FALSE(st->Status.NotEvaluated());
    // A new project with the user-defined yield stress typed: New sets the
    // grades back to 2 and the next check takes 355 from the table.
    st->Input.PlateGrade = st->Input.GirderGrade = st->Materials.LastGrade();
    st->Input.fyp = st->Input.fyg = 300;
    Recalculate(*st, n);
    EXPECT_EQ(st->Input.fyp, 300.0f);
    SetDefaultInput(*st);
    Recalculate(*st, n);
    EXPECT_EQ(st->Input.fyp, 355.0f);
    EXPECT_EQ(st->Input.fyg, 355.0f);
}

}  // namespace
}  // namespace kolbarg

namespace kolbarg {
namespace {

using fixture::NewState;

const common::ResultRow* const* VisibleRows(const GirderResults& r, std::size_t& n) {
    static const common::ResultRow* rows[10];
    const common::ResultRow* all[] = {&r.BucklingRow1, &r.BucklingRow2, &r.BucklingRow3, &r.BucklingRow4,
                                      &r.ShearRow,     &r.YieldRow1,    &r.YieldRow2,    &r.ModulusRow1,
                                      &r.ModulusRow2,  &r.WebAreaRow};
    n = 0;
    for (const common::ResultRow* row : all)
        if (!row->Label.empty()) rows[n++] = row;
    return rows;
}

// The yield check reads the moment factors before the capacity check puts
// the recommended ones in place. Own factors km1 10 / km2 20 (or km1 0, which
// cannot be checked), then back to the recommended ones: the results are the
// default case's, by hand UFyg = 0.443154 and UFzg = 0.383212 (km1 12, km2 24).
TEST(RecalculateTest, RecommendedValuesAreInPlaceBeforeAnyCheck) {
    for (double km1 : {10.0, 0.0}) {
        auto st = NewState();
        common::SilentNotifier quiet;
        st->Input.OwnValuesContinuous = 1;
        st->Input.Km1Continuous = km1;
        st->Input.Km2Continuous = 20;
        Recalculate(*st, quiet);
        EXPECT_EQ(st->Status.NotEvaluated(), km1 == 0);
        st->Input.OwnValuesContinuous = 0;
        Recalculate(*st, quiet);
        ASSERT_FALSE(st->Status.NotEvaluated()) << StatusText(*st);
        EXPECT_EQ(st->Hints.imcs, "12.0");
        EXPECT_EQ(st->Hints.imcf, "24.0");
        EXPECT_NEAR(st->UFs.UFyg, 0.443154, 1e-6) << km1;
        EXPECT_NEAR(st->UFs.UFzg, 0.383212, 1e-6) << km1;
        EXPECT_EQ(st->Results.YieldRow1.Ratio, "0.44");
    }
}

// The class-4 web of the kinds without the option is always taken into
// account: a T girder with the option "No" before a flat bar changes nothing
// of the flat bar. Flat bar 600 x 12 (hw/tw 50): axial class 4, lambda_p =
// 50 / (28.4 eps 2) = 1.081937, rho = (1.081937 - 0.22) / 1.081937^2 =
// 0.736329: the web loses (1 - rho) 12 * 600 = 1898.43 mm2.
TEST(RecalculateTest, WebClassOptionStaysWithTheLAndTKinds) {
    auto st = NewState();
    common::SilentNotifier quiet;
    st->Input.WebClass4Option = 1;  // "No", chosen in the T dialog
    Recalculate(*st, quiet);
    EXPECT_DOUBLE_EQ(st->Section.Ae, st->Section.AeGross);
    st->Input.GirderType = kBuiltUpFlatBar;
    Recalculate(*st, quiet);
    ASSERT_EQ(st->Section.WebClassAxial, 4);
    EXPECT_NEAR(st->Section.AeGross - st->Section.Ae, 1898.43, 0.01);
    auto fresh = NewState();
    fresh->Input.GirderType = kBuiltUpFlatBar;
    Recalculate(*fresh, quiet);
    EXPECT_EQ(st->Section.Ae, fresh->Section.Ae);
    EXPECT_EQ(st->Values.NRd2, fresh->Values.NRd2);
    EXPECT_EQ(st->UFs.UF2p, fresh->UFs.UF2p);
}

// A ratio below 0 never passes. A built-up T of height 3 (less than its
// flange) has no web: its shear row showed Vsd/Vrd = -11.62 in green. The run
// now says why and nothing shows a number.
TEST(RecalculateTest, NegativeRatioNeverPasses) {
    for (int kind : {kBuiltUpT, kBuiltUpL, kRhs, kTrapezoid}) {
        auto st = NewState();
        common::SilentNotifier quiet;
        st->Input.GirderType = static_cast<std::int16_t>(kind);
        st->Input.GirderBuiltUp.T.H = st->Input.GirderBuiltUp.L.H = 3;
        st->Input.GirderBuiltUp.Rhs = {20, 200, 12};
        st->Input.GirderBuiltUp.Trapezoid = {12, 200, 50, 12};
        Recalculate(*st, quiet);
        EXPECT_TRUE(st->Status.NotEvaluated()) << kind;
        EXPECT_NE(StatusText(*st).find("web height hw not positive"), std::string::npos) << StatusText(*st);
        std::size_t n = 0;
        const common::ResultRow* const* rows = VisibleRows(st->Results, n);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(rows[i]->Ratio, "N/A") << rows[i]->Label;
            EXPECT_EQ(rows[i]->Colour, common::kColourRed) << rows[i]->Label;
        }
    }
}

// A web, flange or wall of no thickness or width (the boxes only warn) gives
// no section: the run says which, and no row shows a number.
TEST(RecalculateTest, ProfileOfNoThicknessIsNotChecked) {
    const struct {
        int kind;
        void (*set)(GirderInput&);
        const char* why;
    } cases[] = {
        {kBuiltUpT, [](GirderInput& in) { in.GirderBuiltUp.T.tw = -12; }, "web thickness tw not positive"},
        {kBuiltUpT, [](GirderInput& in) { in.GirderBuiltUp.T.tf = 0; }, "flange thickness tf not positive"},
        {kBuiltUpL, [](GirderInput& in) { in.GirderBuiltUp.L.B = -200; }, "flange width B not positive"},
        {kRhs, [](GirderInput& in) { in.GirderBuiltUp.Rhs.tw = 0; }, "web thickness tw not positive"},
        {kBuiltUpFlatBar, [](GirderInput& in) { in.GirderBuiltUp.FlatBar.tw = -1; }, "web thickness tw not positive"},
    };
    for (const auto& c : cases) {
        auto st = NewState();
        common::SilentNotifier quiet;
        st->Input.GirderType = static_cast<std::int16_t>(c.kind);
        c.set(st->Input);
        Recalculate(*st, quiet);
        EXPECT_TRUE(st->Status.NotEvaluated()) << c.why;
        EXPECT_NE(StatusText(*st).find(c.why), std::string::npos) << StatusText(*st);
        std::size_t n = 0;
        const common::ResultRow* const* rows = VisibleRows(st->Results, n);
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(rows[i]->Ratio, "N/A") << c.why << rows[i]->Label;
    }
}

// A girder or stiffener whose parts overlap or do not meet is not checked:
// the run names the rule and no row shows a number. The section just inside
// each rule is built (areas by hand: RHS 600x26x12, walls 2 apart, 600 x 26 -
// 576 x 2 = 14448; the L 600x200x12x20 with aa = B - tw = 188 keeps 580 x 12
// + 200 x 20 = 10960; a T with B = tw = 12 is the bar 600 x 12 = 7200; the
// trapezoid 600x26/0x12 is 2 x 12 x 588 + 26 x 12 = 14424).
TEST(RecalculateTest, SectionsWhosePartsOverlapOrDoNotMeetAreNotChecked) {
    const struct {
        bool girder;
        int kind;
        void (*set)(GirderInput&);
        const char* why;  // nullptr: built, with area A
        double A;
    } cases[] = {
        {true, kRhs,
         [](GirderInput& in) {
             in.GirderBuiltUp.Rhs = {600, 20, 12};
         },
         "walls overlap: 2 tw not less than the width B", 0},
        {true, kRhs,
         [](GirderInput& in) {
             in.GirderBuiltUp.Rhs = {600, 24, 12};
         },
         "walls overlap: 2 tw not less than the width B", 0},
        {true, kRhs,
         [](GirderInput& in) {
             in.GirderBuiltUp.Rhs = {600, 26, 12};
         },
         nullptr, 14448},
        {true, kBuiltUpL, [](GirderInput& in) { in.GirderBuiltUp.L.aa = 200; },
         "flange offset a more than B - tw: the flange stops short of the web", 0},
        {true, kBuiltUpL, [](GirderInput& in) { in.GirderBuiltUp.L.aa = 188.5; }, "flange offset a more than B - tw",
         0},
        {true, kBuiltUpL, [](GirderInput& in) { in.GirderBuiltUp.L.aa = 188; }, nullptr, 10960},
        {true, kBuiltUpL, [](GirderInput& in) { in.GirderBuiltUp.L.aa = -1; }, "flange offset a negative", 0},
        {true, kBuiltUpT, [](GirderInput& in) { in.GirderBuiltUp.T.B = 11; },
         "flange width B less than the web thickness tw", 0},
        {true, kBuiltUpT, [](GirderInput& in) { in.GirderBuiltUp.T.B = 12; }, nullptr, 7200},
        {true, kTrapezoid,
         [](GirderInput& in) {
             in.GirderBuiltUp.Trapezoid = {600, 24, 50, 12};
         },
         "webs overlap under the flange: 2 tw not less than the flange width B", 0},
        {true, kTrapezoid,
         [](GirderInput& in) {
             in.GirderBuiltUp.Trapezoid = {600, 40, -10, 12};
         },
         "webs overlap at the plate: 2 tw not less than B + 2 a", 0},
        {true, kTrapezoid,
         [](GirderInput& in) {
             in.GirderBuiltUp.Trapezoid = {600, 26, 0, 12};
         },
         nullptr, 14424},
        {false, kRhs,
         [](GirderInput& in) {
             in.StiffenerBuiltUp.Rhs = {200, 10, 9};
         },
         "stiffener walls overlap: 2 tw not less than the width B", 0},
        {false, kBuiltUpI,
         [](GirderInput& in) {
             in.StiffenerBuiltUp.I = {200, 8, 9, 12};
         },
         "stiffener flange width B less than the web thickness tw", 0},
        {false, kBuiltUpL,
         [](GirderInput& in) {
             in.StiffenerBuiltUp.L = {200, 8, 9, 12};
         },
         "stiffener flange width B less than the web thickness tw", 0},
        {false, kTrapezoid,
         [](GirderInput& in) {
             in.StiffenerBuiltUp.Trapezoid = {200, 18, 50, 9};
         },
         "stiffener webs overlap under the flange", 0},
        // A profile wider on the plate than the spacing to the next one
        // overlaps it: the RHS girder's B 200 against L2, the trapezoid
        // stiffener's B + 2 a = 190 against s (As = 90 x 9 + 2 x 9 x 191 /
        // cos(atan(50 / 200)) = 4353.81).
        {true, kRhs, [](GirderInput& in) { in.L2 = 200; },
         "girder foot not narrower than the girder spacing L2: it overlaps the next girder", 0},
        {true, kRhs, [](GirderInput& in) { in.L1 = 150; }, "girder spacing L1", 0},
        {true, kRhs, [](GirderInput& in) { in.L2 = 201; }, nullptr, 600 * 200 - 576 * 176},
        {false, kTrapezoid, [](GirderInput& in) { in.s = 190; },
         "stiffener foot not narrower than the stiffener spacing s: it overlaps the next stiffener", 0},
        {false, kTrapezoid, [](GirderInput& in) { in.s = 191; }, nullptr, 4353.81},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.kind) + (c.why ? c.why : " built");
        auto st = NewState();
        common::SilentNotifier quiet;
        (c.girder ? st->Input.GirderType : st->Input.StiffenerType) = static_cast<std::int16_t>(c.kind);
        c.set(st->Input);
        Recalculate(*st, quiet);
        if (!c.why) {
            EXPECT_FALSE(st->Status.NotEvaluated()) << name << StatusText(*st);
            if (c.girder) EXPECT_NEAR(st->CurrentGirder.A, c.A, 1e-9) << name;
            else EXPECT_NEAR(st->CurrentStiffener.As, c.A, 0.01) << name;
            continue;
        }
        EXPECT_TRUE(st->Status.NotEvaluated()) << name;
        EXPECT_NE(StatusText(*st).find(c.why), std::string::npos) << StatusText(*st);
        std::size_t n = 0;
        const common::ResultRow* const* rows = VisibleRows(st->Results, n);
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(rows[i]->Ratio, "N/A") << name << rows[i]->Label;
    }
}

// A refused girder shows the yield strength of its own thickness: the
// lookup once used the thickness of the girder built before it (grade 2 of
// the test table, S355: 355 MPa up to 40 mm, 345 up to 63 mm).
TEST(RecalculateTest, RefusedGirderShowsTheStrengthOfItsOwnThickness) {
    common::SilentNotifier quiet;
    auto refuse = [](GirderInput& in) {
        in.GirderType = kBuiltUpT;
        in.GirderBuiltUp.T = {3, 200, 12, 20};  // no web: refused; governing thickness 20 mm
    };
    auto st = NewState();
    st->Input.GirderGrade = 2;
    st->Input.GirderType = kBuiltUpT;
    st->Input.GirderBuiltUp.T = {600, 200, 12, 60};
    Recalculate(*st, quiet);
    ASSERT_FALSE(st->Status.NotEvaluated());
    EXPECT_EQ(st->Input.fyg, 345.0f);
    refuse(st->Input);
    Recalculate(*st, quiet);
    ASSERT_TRUE(st->Status.NotEvaluated());
    EXPECT_EQ(st->Input.fyg, 355.0f);
    EXPECT_EQ(st->Hints.ifys, "355");
    auto fresh = NewState();
    fresh->Input.GirderGrade = 2;
    refuse(fresh->Input);
    Recalculate(*fresh, quiet);
    EXPECT_EQ(fresh->Input.fyg, st->Input.fyg);
    EXPECT_EQ(fresh->Hints.ifys, st->Hints.ifys);
}

// A refused girder is shown beside its own stiffener: the stiffener was not
// built, so the one of the case checked before stayed on show. Here a
// built-up flat bar 200 x 9 (As = 200 * 9 = 1800 mm2) after the default L
// 200x90x9x12 (As = 90 * 12 + 188 * 9 = 2772 mm2).
TEST(RecalculateTest, RefusedGirderShowsItsOwnStiffener) {
    common::SilentNotifier quiet;
    auto st = NewState();
    Recalculate(*st, quiet);
    ASSERT_EQ(st->CurrentStiffener.As, 2772.0f);
    st->Input.GirderBuiltUp.T.tf = 0;  // refused
    st->Input.StiffenerType = kBuiltUpFlatBar;
    st->Input.StiffenerBuiltUp.FlatBar = {200, 9};
    Recalculate(*st, quiet);
    ASSERT_TRUE(st->Status.NotEvaluated());
    EXPECT_FALSE(st->Results.ProfilesBuilt);
    EXPECT_EQ(st->CurrentStiffener.Label, "Fb 200x9.0");
    EXPECT_EQ(st->Hints.StiffenerPicture, "pic_small_fb");
    EXPECT_EQ(st->CurrentStiffener.As, 1800.0f);
    // Nor does the girder keep the area of the T checked before (10960 mm2).
    EXPECT_EQ(st->CurrentGirder.A, 0);
}

// Tau enters the check by its size alone: +100 and -100 give the same case.
TEST(RecalculateTest, SignOfTauChangesNothing) {
    auto plus = NewState(), minus = NewState();
    common::SilentNotifier quiet;
    plus->Input.Tau = 100;
    minus->Input.Tau = -100;
    plus->Input.EffectiveWidthMethod = minus->Input.EffectiveWidthMethod = 1;
    Recalculate(*plus, quiet);
    Recalculate(*minus, quiet);
    ASSERT_FALSE(plus->Status.NotEvaluated()) << StatusText(*plus);
    const UsageFactors &a = plus->UFs, &b = minus->UFs;
    for (auto [x, y] : {std::pair{a.UF1g, b.UF1g},
                        {a.UF1p, b.UF1p},
                        {a.UF2p, b.UF2p},
                        {a.UFyg, b.UFyg},
                        {a.UFyp, b.UFyp},
                        {a.UFzg, b.UFzg},
                        {a.UFzp, b.UFzp}})
        EXPECT_EQ(x, y);
    EXPECT_EQ(a.UF2g, b.UF2g);
    EXPECT_EQ(plus->Values.p0, minus->Values.p0);
    EXPECT_EQ(plus->Values.C, minus->Values.C);
    EXPECT_EQ(plus->Values.u, minus->Values.u);
    EXPECT_GT(plus->Values.C, 0);  // Tau takes part in p0
    EXPECT_GT(plus->Values.u, 0);
}

// The web reduction for shear reaches the support's resistances. Default
// case with psd 0.12: Vsd = 0.12 * 2500 * 6000 / 2 / 1000 = 900 kN,
// Vrd = 6960 * 355 / (sqrt(3) 1.15) / 1000 = 1240.4496 kN, Vsd/Vrd =
// 0.725543, rho_v = (2 * 0.725543 - 1)^2 = 0.203479; the support loses
// rho_v tw hw = 1416.22 mm2 of area and rho_v tw hw^2 / 6 = 136900.9 mm3 of
// every modulus. The field point keeps its resistances.
TEST(RecalculateTest, ShearReductionReachesTheSupportResistances) {
    auto off = NewState(), on = NewState();
    common::SilentNotifier quiet;
    off->Input.psd = on->Input.psd = 0.12;
    on->Input.ConsiderShear = 1;
    Recalculate(*off, quiet);
    Recalculate(*on, quiet);
    ASSERT_FALSE(on->Status.NotEvaluated()) << StatusText(*on);
    EXPECT_NEAR(on->UFs.UFlv, 0.725543, 1e-6);
    const double rv = 0.203479, dA = 1416.22, dW = 136900.9;
    EXPECT_NEAR(on->Section.WebAreaReduction, 100 * rv, 1e-3);
    const GirderCheckValues &a = off->Values, &b = on->Values;
    EXPECT_NEAR(b.NkpRd1, a.NkpRd1 * (1 - dA / off->Section.Ae1), 0.01);
    EXPECT_NEAR(b.NksRd1, a.NksRd1 * (1 - dA / off->Section.Ae1), 0.01);
    EXPECT_NEAR(b.Mp1Rd, a.Mp1Rd - 355 * dW / 1.15 / 1e6, 0.01);
    EXPECT_NEAR(b.Mst1Rd, a.Mst1Rd - 355 * dW / 1.15 / 1e6, 0.01);
    EXPECT_NE(on->UFs.UF1p, off->UFs.UF1p);
    EXPECT_GT(on->UFs.UF1g, off->UFs.UF1g);
    EXPECT_EQ(b.NkpRd2, a.NkpRd2);
    EXPECT_EQ(b.Mp2Rd, a.Mp2Rd);
    EXPECT_EQ(on->UFs.UF2p, off->UFs.UF2p);
    EXPECT_NE(on->Results.ShearRow.Extra.find("20.3 %"), std::string::npos) << on->Results.ShearRow.Extra;
}

}  // namespace
// Every refusal of the check names the step that stopped and why, in its
// own words: one case per step that can refuse.
TEST(RecalculateTest, EveryRefusalNamesItsStep) {
    const struct {
        void (*set)(GirderInput&);
        const char* reason;
    } cases[] = {
        {[](GirderInput& in) {
             in.GirderType = kBuiltUpT;
             in.GirderBuiltUp.T.tw = -12;
         },
         "Calculation failed in the girder profile: web thickness tw not positive. Check the input values."},
        {[](GirderInput& in) {
             in.StiffenerType = kBuiltUpT;
             in.StiffenerBuiltUp.T.tw = 0;
         },
         "Calculation failed in the stiffener profile: stiffener web thickness tw not positive. Check the input "
         "values."},
        // Values outside their boxes' rules: refused as the boxes refuse them.
        {[](GirderInput& in) { in.t = 0; }, "t = 0.0 is refused (0.1 <= t)"},
        {[](GirderInput& in) { in.L1 = -3000; }, "L1 = -3000 is refused (l1 >= 50)"},
        {[](GirderInput& in) {
             in.OwnValuesContinuous = 1;
             in.Km1Continuous = 0;
         },
         "km1 (continuous girder) = 0.0 is refused (3 <= moment factor <= 40)"},
        {[](GirderInput& in) { in.Tau = 210; },
         "Error in calculation of the effective width (ch 8.4.2): check Sigx, Tau and the plate geometry"},
    };
    for (const auto& c : cases) {
        auto st = NewState();
        common::SilentNotifier quiet;
        c.set(st->Input);
        Recalculate(*st, quiet);
        EXPECT_TRUE(st->Status.NotEvaluated()) << c.reason;
        EXPECT_EQ(st->Status.Reason(), c.reason);
    }
}

}  // namespace kolbarg
