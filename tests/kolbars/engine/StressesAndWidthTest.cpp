#include <gtest/gtest.h>

#include <cmath>

#include "tests/kolbars/engine/EngineFixture.h"

namespace kolbars {
namespace {

using fixture::Recalculated;
using fixture::StartedState;

struct StressCase {
    double l, s1, s2, sigxA, sigxB, sigyA, sigyC;
    double sigxsd, sigxPlate1, sigxPlate2, sigxMin1, sigxMin2;
    double sigySd1, sigySd2, sigy1, sigy2;
};

// Hand-worked design stresses. Sigxsd = SigxA - s1 (SigxA - SigxB)/(s1 + s2);
// SigySd: S at x = min(s/2, l/4) in from the more compressed end, never above
// 0.75 times that end's stress; both ends in tension: their mean.
TEST(DesignStressTest, HandWorkedCases) {
    const StressCase cases[] = {
        // -100 - 600*(-50)/1000 = -70
        {3000, 600, 400, -100, -50, -30, -30, -70, -100, -70, -100, -70, -30, -30, -30, -30},
        // equal edges
        {3000, 600, 700, -80, -80, -30, -30, -80, -80, -80, -80, -80, -30, -30, -30, -30},
        // x = 300: S = -100 + 300*100/3000 = -90; field 2 (x = 350): -88.33
        {3000, 600, 700, -100, -100, -100, 0, -100, -100, -100, -100, -100, -90, -100 + 350.0 * 100 / 3000, -100, 0},
        // s1 = 3000: x = 750, S = -75
        {3000, 3000, 700, -100, -100, -100, 0, -100, -100, -100, -100, -100, -75, -100 + 350.0 * 100 / 3000, -100, 0},
        // l = 1000, s1 = 600: x = 250, S = -75 (s2 = 700 as well)
        {1000, 600, 700, -100, -100, -100, 0, -100, -100, -100, -100, -100, -75, -75, -100, 0},
        // end C in tension: x = 750, S = -62.5 is above -75, so -75
        {3000, 2000, 700, -100, -100, -100, 50, -100, -100, -100, -100, -100, -75, -100 + 350.0 * 150 / 3000, -100, 50},
        // both ends in tension: the mean 30; Sigy1 the larger
        {3000, 600, 700, -100, -100, 40, 20, -100, -100, -100, -100, -100, 30, 30, 40, 20},
        // not both in tension: end C more compressed; S = -20 + 300*60/3000 = -14 > -15
        {3000, 600, 700, -100, -100, 40, -20, -100, -100, -100, -100, -100, -15, -15, -20, 40},
    };
    for (const StressCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "l " << c.l << " s1 " << c.s1 << " SigyA " << c.sigyA << " SigyC " << c.sigyC);
        StiffenerState s = StartedState();
        StiffenerInput& in = s.Input;
        in.l = c.l;
        in.s1 = c.s1;
        in.s2 = c.s2;
        in.SigxA = c.sigxA;
        in.SigxB = static_cast<float>(c.sigxB);
        in.SigyA = c.sigyA;
        in.SigyC = static_cast<float>(c.sigyC);
        ComputeDesignStresses(s);
        const DesignStresses& d = s.Stresses;
        EXPECT_DOUBLE_EQ(d.Sigxsd, c.sigxsd);
        EXPECT_DOUBLE_EQ(d.SigxPlate1, c.sigxPlate1);
        EXPECT_DOUBLE_EQ(d.SigxPlate2, c.sigxPlate2);
        EXPECT_DOUBLE_EQ(d.SigxMin1, c.sigxMin1);
        EXPECT_FLOAT_EQ(d.SigxMin2, static_cast<float>(c.sigxMin2));
        EXPECT_NEAR(d.SigySd1, c.sigySd1, 1e-9);
        EXPECT_NEAR(d.SigySd2, c.sigySd2, 1e-4);
        EXPECT_DOUBLE_EQ(d.Sigy1, c.sigy1);
        EXPECT_FLOAT_EQ(d.Sigy2, static_cast<float>(c.sigy2));
        EXPECT_DOUBLE_EQ(d.MeanSpacing, (c.s1 + c.s2) / 2);
        ComputeShearLagWidth(s);
        EXPECT_DOUBLE_EQ(s.Section.PlateFlangeWidth, (c.s1 + c.s2) / 2);
    }
}

// A plate thickness, span, spacing or material factor that is not positive is
// warned about by its box and kept. Such a case gives usage factors of either
// sign (gm = -1.15 turns every one negative), so it is not checked: the error
// says which value, and no row of the run passes.
TEST(DesignStressTest, NonPositiveDimensionOrMaterialFactorIsNotChecked) {
    struct Case {
        const char* name;
        void (*set)(StiffenerInput&);
    };
    // Each is outside its box's rule: refused as the box refuses it.
    const Case cases[] = {
        {"gm = -1.15 is refused (0.5 < gm < 2.5)", [](StiffenerInput& in) { in.gm = -1.15f; }},
        {"gm = 0.00 is refused (0.5 < gm < 2.5)", [](StiffenerInput& in) { in.gm = 0.0f; }},
        {"t = -20.0 is refused (0.1 <= t)", [](StiffenerInput& in) { in.t = -20; }},
        {"l = -3000 is refused (l >= 50)", [](StiffenerInput& in) { in.l = -3000; }},
        {"s1 = -600 is refused (10 <= s1)", [](StiffenerInput& in) { in.s1 = -600; }},
        {"s2 = 0 is refused (10 <= s2)", [](StiffenerInput& in) { in.s2 = 0; }},
    };
    for (const Case& c : cases) {
        for (std::int16_t sniped : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << c.name << " sniped " << sniped);
            StiffenerState s = StartedState();
            s.Input.SnipedStiffener = sniped;
            c.set(s.Input);
            s = Recalculated(s);
            EXPECT_EQ(s.Status.Reason().rfind(c.name, 0), 0u) << s.Status.Reason();
            const ResultRows& r = s.Results;
            for (const common::ResultRow* row :
                 {&r.PlateYieldRow, &r.LateralPressureRow, &r.PlateBucklingRow1, &r.PlateBucklingRow2,
                  &r.InteractionRowUF1s, &r.InteractionRowUF1p, &r.InteractionRowUF2s, &r.InteractionRowUF2p,
                  &r.ShearRow, &r.ThicknessRow, &r.StiffenerYieldRowS, &r.StiffenerYieldRowP, &r.SectionModulusRowP,
                  &r.SectionModulusRowS}) {
                if (row->Label.empty()) continue;
                EXPECT_EQ(row->Colour, common::kColourRed) << row->Label;
                EXPECT_EQ(row->Ratio, "n/a") << row->Label;
            }
            for (double uf : {s.UFs.UFpyield, s.UFs.UFplat, double(s.UFs.UFt), s.UFs.UFp1, s.UFs.UFp2, s.UFs.UFv,
                              s.UFs.UF2s, s.UFs.UF2p, s.UFs.UFyp, s.UFs.UFys, s.UFs.UFzp, s.UFs.UFzs})
                EXPECT_DOUBLE_EQ(uf, common::kNotComputed);
        }
    }
}

// Eq 7.14/7.15 with fyp 355, E 210000: w/t = 30 gives lambda_p = 0.6476 (Cx 1),
// w/t = 40 gives 0.525*40*0.041116 = 0.8634 and Cx = (0.8634 - 0.22)/0.8634^2 = 0.8631.
TEST(EffectiveWidthTest, LongitudinalFactor) {
    StiffenerState s = StartedState();
    s.Input.s1 = 800;  // t = 20: w/t = 40
    s = Recalculated(s);
    EXPECT_NEAR(s.Plates.LambdaP1, 0.8634, 1e-4);
    EXPECT_NEAR(s.Values.Cx1, 0.8631, 1e-4);
    s.Input.s1 = 600;
    s = Recalculated(s);
    EXPECT_NEAR(s.Plates.LambdaP1, 0.6476, 1e-4);
    EXPECT_DOUBLE_EQ(s.Values.Cx1, 1.0);
}

// lambda_c = 2 exactly takes 1/(2*4) + 0.07 = 0.195; just below it the
// Eq 7.16 column curve: mu = 0.21*1.8 = 0.378, q = 5.378,
// kappa = (5.378 - sqrt(5.378^2 - 16))/8 = 0.22289; at or below 0.2 kappa = 1.
TEST(EffectiveWidthTest, ColumnFactorAroundTheBounds) {
    EXPECT_DOUBLE_EQ(PlateColumnFactor(2.0), 0.195);
    EXPECT_NEAR(PlateColumnFactor(std::nextafter(2.0, 0.0)), 0.22289, 1e-5);
    EXPECT_DOUBLE_EQ(PlateColumnFactor(0.2), 1.0);
}

// kp = 1 with psd = 0 and with a pressure on the stiffener side; a large plate-
// side pressure lowers the transverse resistance.
TEST(EffectiveWidthTest, LateralPressureFactor) {
    StiffenerState s = StartedState();
    s.Input.psd = 0.0;
    s = Recalculated(s);
    const double base = s.Plates.SigyR1;
    EXPECT_NEAR(base, 198.01, 0.01);  // hand-worked in the default case
    s.Input.psd = -2.0;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.Plates.SigyR1, base);
    s.Input.psd = 2.0;  // above 2 (t/w)^2 fyp = 0.789
    s = Recalculated(s);
    EXPECT_LT(s.Plates.SigyR1, base);
}

// Sy = 0: D = 0, Cy = 1, no error. Both ends in tension at 100 MPa:
// Cy1 = Cy2 = 0.5*(sqrt(4 - 3*(100/355)^2) - 100/355) = 0.82894.
TEST(EffectiveWidthTest, TransverseFactor) {
    StiffenerState s = StartedState();
    s.Input.SigyA = 0;
    s.Input.SigyC = 0;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.Values.Cy1, 1.0);
    EXPECT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
    s.Input.SigyA = 100;
    s.Input.SigyC = 100;
    s = Recalculated(s);
    EXPECT_NEAR(s.Values.Cy1, 0.82894, 1e-5);
    EXPECT_NEAR(s.Values.Cy2, 0.82894, 1e-5);
}

// SigyA = SigyC = -250: D = (250/198)^2 - ... > 1 in both fields; field 1 runs
// first, so its text (two blanks after the colon) stands.
TEST(EffectiveWidthTest, BothFieldsFailEq716) {
    StiffenerState s = StartedState();
    s.Input.SigyA = -250;
    s.Input.SigyC = -250;
    s.Input.psd = 0.0;
    ComputeDesignStresses(s);
    ComputeEffectiveWidth(s);
    EXPECT_EQ(s.Status.Reason(), "Error:  Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress. ");
}

// Strong longitudinal with slight transverse compression: X = 200, Y = 10 on
// w = 600, t = 20 (w/t = 30: lambda_p = 0.6476, Cx = 1; ci = 1 - 30/120 = 0.75),
// psd = 0 (kp = 1) and a span that makes SigyR = 200: kappa(lambda_c 1.3568)
// = 0.43966, so c_l = (200/355 - 0.43966)/(1 - 0.43966) = 0.22079 and
// l = 1.3*20*sqrt(210000/355)/0.22079 = 2864.1.
// D = (10/200)^2 - 0.75*200*10/(1*355*200) = 0.0025 - 0.021127 = -0.018627;
// Cy1 = sqrt(1.018627) = 1.00927 (field 1 keeps it), Cy2 is cut to 1.0;
// se = (600*1.00927 + 600*1.0)/2 = 602.78.
TEST(EffectiveWidthTest, NegativeDLiftsOnlyFieldOneAboveOne) {
    StiffenerState s = StartedState();
    s.Input.s1 = 600;
    s.Input.s2 = 600;
    s.Input.l = 2864.1;
    s.Input.psd = 0.0;
    s.Input.SigxA = -200;
    s.Input.SigxB = -200;
    s.Input.SigyA = -10;
    s.Input.SigyC = -10;
    ComputeDesignStresses(s);
    ComputeEffectiveWidth(s);
    EXPECT_NEAR(s.Plates.SigyR1, 200.0, 1e-3);
    EXPECT_NEAR(s.Plates.SigyR2, 200.0, 1e-3);
    EXPECT_NEAR(s.Values.Cy1, 1.00927, 1e-5);
    EXPECT_DOUBLE_EQ(s.Values.Cy2, 1.0);
    EXPECT_NEAR(s.Section.se, 602.78, 0.01);
    EXPECT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
}

// Free plate breadths under the built-up RHS, I and trapezoid (B 90, trapezoid
// a 50) in the default case (t 20, l 3000, fyp 355, Sx -100, Sy -30, kp 1;
// every lambda_p below 0.673, so Cx = 1; c_l = 0.21079):
// - RHS and I: w1 = 600 - 90 = 510, w2 = 700 - 90 = 610. Field 1: lambda_c = 1.1533,
//   kappa = 0.56016, SigyR1 = 231.769, ci = 0.7875, D = -0.011959, Cy1 = 1.005962
//   (kept above 1); field 2 (Cy cut to 1): se2 = 610. se = 90 + (513.04 + 610)/2 = 651.52.
// - Trapezoid: w1 = 600 - 90 - 100 = 410, w2 = 510, w3 = 90 + 100 = 190.
//   Field 1: kappa = 0.71583, SigyR1 = 275.385, ci = 0.82917, D = -0.013577,
//   Cy1 = 1.006766, se1 = 412.774; field 2: Cy cut to 1, se2 = 510. The plating
//   under the trapezoid (Sx, Sy of field 1): lambda_c = 0.4297, kappa = 0.94481,
//   SigyR3 = 339.537, D = -0.015112, Cy = 1.00753 cut to 1, se3 = 190.
//   se = 190 + (412.774 + 510)/2 = 651.387.
TEST(EffectiveWidthTest, PlatingUnderClosedProfilesAndTheI) {
    struct Case {
        int kind;
        double w1, w2, sigyR1, cy1, se;
    };
    const Case cases[] = {
        {kRHS, 510, 610, 231.769, 1.005962, 651.52},
        {kBuiltUpI, 510, 610, 231.769, 1.005962, 651.52},
        {kTrapezoid, 410, 510, 275.385, 1.006766, 651.387},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        StiffenerState s = StartedState();
        s.Input.ProfileType = static_cast<std::int16_t>(c.kind);
        s = Recalculated(s);
        EXPECT_DOUBLE_EQ(s.Plates.FieldWidth1, c.w1);
        EXPECT_DOUBLE_EQ(s.Plates.FieldWidth2, c.w2);
        EXPECT_NEAR(s.Plates.SigyR1, c.sigyR1, 1e-3);
        EXPECT_NEAR(s.Values.Cy1, c.cy1, 1e-6);
        EXPECT_DOUBLE_EQ(s.Values.Cy2, 1.0);
        EXPECT_NEAR(s.Section.se, c.se, 1e-3);
        if (c.kind == kTrapezoid) {
            EXPECT_DOUBLE_EQ(s.Plates.FieldWidth3, 190);
            EXPECT_NEAR(s.Plates.SigyR3, 339.537, 1e-3);
        }
    }
}

// RHS 200x90x9 on s1 = 80: field 1 is raised to 1 mm and the plating under
// the section counts fully, so se is at least B.
TEST(EffectiveWidthTest, ClosedProfileWiderThanItsField) {
    StiffenerState s = StartedState();
    s.Input.ProfileType = kRHS;
    s.Input.s1 = 80;
    SetStiffenerProfile(s, kRHS);
    ComputeDesignStresses(s);
    ComputeEffectiveWidth(s);
    EXPECT_DOUBLE_EQ(s.Plates.FieldWidth1, 1.0);
    EXPECT_GE(s.Section.se, 90.0f);
}

}  // namespace
}  // namespace kolbars
