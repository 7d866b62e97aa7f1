// The governing buckling case, its check and the effective widths. Hand
// values for the default plate: fy 235, E 210000, gm 1.15, L 2000, s 1000,
// t 10, so eps = 1, sqrt(fy/E) = 0.0334523, s/t = 100.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/kolbar1/engine/Plate1Fixture.h"

namespace kolbar1 {
namespace {

using test::Check;
using test::Stressed;

TEST(BucklingTest, CaseSelection) {
    struct Case {
        float xA, xB, yA, yC, tau;
        int expected;
    };
    const Case cases[] = {
        {-100, -100, 0, 0, 0, 1}, {-100, 50, 0, 0, 0, 5},   {0, 0, -50, -50, 0, 2},  {0, 0, -50, 0, 0, 6},
        {0, 0, 0, 0, -40, 3},     {0, 0, 0, 0, 0, 4},       {10, 10, 0, 0, 0, 4},    {-100, -100, -20, -20, 0, 4},
        {20, 30, -40, -10, 0, 7}, {-100, -100, 0, 0, 5, 4}, {-100, -90, 0, 0, 5, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buckling::SelectCase(c.xA, c.xB, c.yA, c.yC, c.tau), c.expected)
            << c.xA << " " << c.xB << " " << c.yA << " " << c.yC << " " << c.tau;
}

TEST(BucklingTest, Case1UniformCompression) {
    Plate1State st = Stressed(-100, -100, 0, 0, 0);
    Check(st);
    const auto& c = st.Values;
    // lambda_p = 0.525 x 100 x 0.0334523 = 1.75624 > 0.673;
    // Cx = (1.75624 - 0.22)/1.75624^2 = 0.498071; SigxRd = 235 x 0.498071/1.15 = 101.780;
    // UFbuck = 100/101.780 = 0.98251.
    EXPECT_EQ(c.BucklingCase, 1);
    EXPECT_EQ(c.StLimit, 42);
    EXPECT_NEAR(c.Cx, 0.498071, 2e-6);
    EXPECT_NEAR(*c.UFbuck, 0.98251, 2e-5);
    EXPECT_EQ(c.BucklingRow.Label, "UF = Sigx/SigxRd = ");
    EXPECT_EQ(c.BucklingRow.Values, "100.0/101.8 = ");
    EXPECT_EQ(c.BucklingRow.Ratio, "0.98");
    EXPECT_EQ(c.BucklingRow.Reference, " < 1.00  (Ch 6.2)");
    EXPECT_EQ(c.BucklingRow.Colour, common::kColourGreen);
}

// Just above the slenderness limit the curves give a factor above 1; the
// reduction factor is then 1, so the resistance never exceeds fy / gm.
// t 20, fy 235, E 210000, SigxA = -100:
//   case 1, s 766.5: lambda_p = 0.525 x 38.325 x 0.0334523 = 0.673079 > 0.673,
//     (0.673079 - 0.22)/0.673079^2 = 1.000097 -> Cx = 1;
//   case 5, s 774.6, SigxB = -95 (psi 0.95): k = 8.2/2.0 = 4.1,
//     lambda_p = 38.73/28.4/2.024846 = 0.673496 > 0.673,
//     (0.673496 - 0.055 x 3.95)/0.673496^2 = 1.005838 -> Cx = 1.
// Either way SigxRd = 235/1.15 = 204.348 and UFbuck = 100/204.348 = 0.489362.
TEST(BucklingTest, ReductionFactorNeverAboveOne) {
    const struct {
        float s, SigxB;
        int bucklingCase;
    } cases[] = {{766.5f, -100, 1}, {774.6f, -95, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bucklingCase);
        Plate1State st = Stressed(-100, c.SigxB, 0, 0, 0);
        st.Input.s = c.s;
        st.Input.t = 20;
        Check(st);
        ASSERT_EQ(st.Input.fyk, 235);
        EXPECT_EQ(st.Values.BucklingCase, c.bucklingCase);
        EXPECT_EQ(st.Values.Cx, 1.0f);
        EXPECT_NEAR(st.Values.SigxRd, 204.348, 1e-3);
        EXPECT_NEAR(*st.Values.UFbuck, 0.489362, 1e-6);
    }
}

TEST(BucklingTest, Case5VaryingCompressionAndItsEffectiveWidths) {
    Plate1State st = Stressed(-100, 50, 0, 0, 0);
    Check(st);
    const auto& c = st.Values;
    // psi = 50/-100 = -0.5: k = 7.81 + 3.145 + 2.445 = 13.4;
    // lambda_p = 100/28.4/sqrt(13.4) = 0.961899; Cx = (0.961899 - 0.055 x 2.5)/0.961899^2 = 0.891002.
    // psi < 0, edge A compressed: bc = 1000/1.5 = 666.667; beff = 594.001; be1 = 237.600;
    // be2 = 356.401; bt = 333.333; bEndA = be1; bStartB = bc - be2 = 310.266.
    EXPECT_EQ(c.BucklingCase, 5);
    EXPECT_NEAR(buckling::KVarying(-0.5f), 13.4, 1e-9);
    EXPECT_NEAR(c.Cx, 0.891002, 2e-6);
    EXPECT_EQ(c.BucklingRow.Reference, " < 1.00  (Ch 6.6)");
    EXPECT_NEAR(c.bc, 666.667, 1e-3);
    EXPECT_NEAR(c.beff, 594.001, 1e-3);
    EXPECT_NEAR(c.bEndA, 237.600, 1e-3);
    EXPECT_NEAR(c.bStartB, 310.266, 1e-3);
    EXPECT_NEAR(c.bt, 333.333, 1e-3);
    EXPECT_TRUE(c.EffectiveWidthsCurrent);

    // Edge B compressed: bEndA = bt + be2, bStartB = s - be1.
    Plate1State b = Stressed(50, -100, 0, 0, 0);
    Check(b);
    EXPECT_NEAR(b.Values.bEndA, 333.333 + 356.401, 1e-3);
    EXPECT_NEAR(b.Values.bStartB, 1000 - 237.600, 1e-3);
}

TEST(BucklingTest, EffectiveWidthsWithPositivePsi) {
    // SigxA = -100, SigxB = -50: Sigx1 = -100, psi = 0.5, edge A compressed.
    // k = 8.2/1.55 = 5.290323; lambda_p = 100/28.4/sqrt(5.290323) = 1.530878;
    // Cx = (1.530878 - 0.055 x 3.5)/1.530878^2 = 0.571081; beff = 571.081;
    // be1 = 2/4.5 x beff = 253.814; be2 = 317.267; bStartB = 1000 - be2 = 682.733.
    Plate1State st = Stressed(-100, -50, 0, 0, 0);
    Check(st);
    const auto& c = st.Values;
    EXPECT_NEAR(c.Cx, 0.571081, 2e-6);
    EXPECT_NEAR(c.beff, 571.081, 2e-3);
    EXPECT_NEAR(c.be1, 253.814, 2e-3);
    EXPECT_NEAR(c.be2, 317.267, 2e-3);
    EXPECT_NEAR(c.bEndA, 253.814, 2e-3);
    EXPECT_NEAR(c.bStartB, 682.733, 2e-3);
    EXPECT_EQ(c.bc, 1000);
    EXPECT_EQ(c.bt, 0);
}

TEST(BucklingTest, BucklingFactorAtPsiMinusOne) {
    EXPECT_NEAR(buckling::KVarying(-1.0f), 5.98 * 4, 1e-9);  // 23.92
    const float above = std::nextafter(-1.0f, 0.0f);
    const double p = above;
    EXPECT_NEAR(buckling::KVarying(above), 7.81 - 6.29 * p + 9.78 * p * p, 1e-9);  // about 23.88
    EXPECT_NEAR(buckling::KVarying(above), 23.88, 1e-5);
}

TEST(BucklingTest, ShearReductionAroundLambda12) {
    EXPECT_NEAR(buckling::CtauShear(1.2f), 0.75, 1e-6);
    EXPECT_NEAR(buckling::CtauInteraction(1.2f, -10), 0.68, 1e-6);
    EXPECT_NEAR(buckling::CtauShear(1.3f), 0.9 / 1.3, 1e-6);
    EXPECT_NEAR(buckling::CtauInteraction(1.3f, -10), 1 / 1.69, 1e-6);
    EXPECT_EQ(buckling::CtauShear(0.8f), 1);
    // B5 jumps at 1.2: one float step above takes 1/lambda_w^2 = 0.6944.
    const float above = std::nextafter(1.2f, 2.0f);
    EXPECT_NEAR(buckling::CtauInteraction(above, -10), 1 / (1.2 * 1.2), 1e-6);
    // Without transverse compression the interaction takes the shear curve.
    EXPECT_NEAR(buckling::CtauInteraction(1.3f, 0), 0.9 / 1.3, 1e-6);
}

TEST(BucklingTest, Case3ShearUsesTheMagnitude) {
    Plate1State st = Stressed(0, 0, 0, 0, -40);
    Check(st);
    const auto& c = st.Values;
    // kl = 5.34 + 4 x 0.25 = 6.34; lambda_w = 0.795 x 100 x sqrt(235/(210000 x 6.34)) = 1.056202;
    // Ctau = 1 - 0.625 x 0.256202 = 0.839874; TauRd = 0.839874/1.15 x 235/sqrt(3) = 99.0886;
    // UFbuck = 40/99.0886 = 0.40368.
    EXPECT_EQ(c.BucklingCase, 3);
    EXPECT_EQ(c.StLimit, 70);
    EXPECT_EQ(c.BucklingRow.Label, "UF = Tau/TauRd = ");
    EXPECT_EQ(c.BucklingRow.Values, "40.0/99.1 = ");
    EXPECT_NEAR(*c.UFbuck, 0.40368, 2e-5);
    EXPECT_EQ(c.BucklingRow.Reference, " < 1.00  (Ch 6.4)");
}

TEST(BucklingTest, TransverseCases2And6) {
    Plate1State two = Stressed(0, 0, -50, -50, 0);
    Check(two);
    // h = 0.05 x 100 - 0.75 = 4.25; kp = 1; lambda_c = 1.1 x 100 x 0.0334523 = 3.67974 >= 2:
    // kappa = 1/(2 x 3.67974^2) + 0.07 = 0.106926; a = 1.3 x 10/2000 x sqrt(210000/235) = 0.194307;
    // SigyRd = (0.194307 + 0.106926 x 0.805693) x 235/1.15 = 57.3108; UFbuck = 50/57.3108 = 0.87244.
    EXPECT_EQ(two.Values.BucklingCase, 2);
    EXPECT_EQ(two.Values.StLimit, 5.4f);
    EXPECT_NEAR(two.Values.SigyRd, 57.3108, 1e-3);
    EXPECT_EQ(two.Values.BucklingRow.Label, "UF = Sigy/SigyRd = ");
    EXPECT_EQ(two.Values.BucklingRow.Values, "50.0/57.3 = ");
    EXPECT_EQ(two.Values.BucklingRow.Reference, " < 1.00  (Ch 6.3)");

    Plate1State six = Stressed(0, 0, -50, 0, 0);
    Check(six);
    // d = 500: -50 + 500 x 50/2000 = -37.5, exactly 0.75 x -50: SigySd = -37.5.
    EXPECT_EQ(six.Values.BucklingCase, 6);
    EXPECT_EQ(six.Values.BucklingRow.Label, "UF = SigySd/SigyRd = ");
    EXPECT_EQ(six.Values.BucklingRow.Values, "37.5/57.3 = ");
    EXPECT_EQ(six.Values.BucklingRow.Reference, " < 1.00  (Ch 6.3/6.8)");
}

TEST(BucklingTest, Case4BiaxialInteraction) {
    Plate1State st = Stressed(-100, -100, -20, -20, 0);
    Check(st);
    const auto& c = st.Values;
    // SigxRd 101.780 (case 1), SigyRd 57.3108 (case 2), ci = 1 - 1000/1200 = 0.166667;
    // UF = (100/101.780)^2 + (20/57.3108)^2 - 0.166667 x 0.98251 x 0.348974 = 1.02997;
    // with SigySd < 0, Ctau = 1 - 0.8 x 0.256202 = 0.795039 and TauRd = 93.7989.
    EXPECT_EQ(c.BucklingCase, 4);
    EXPECT_NEAR(c.ci, 1 - 1000.0 / 1200.0, 1e-9);
    EXPECT_NEAR(*c.UFbuck, 1.02997, 3e-5);
    EXPECT_EQ(c.BucklingRow.Label,
              "UF = (Sigx/SigxRd)^2+(Sigy/SigyRd)^2-ci(Sigx/SigxRd)(Sigy/SigyRd)+(Tau/TauRd)^2 = ");
    EXPECT_EQ(c.BucklingRow.Values, "(100.0/101.8)^2+(20.0/57.3)^2-0.17(100.0/101.8)(20.0/57.3)+(0.0/93.8)^2 = ");
    EXPECT_EQ(c.BucklingRow.Ratio, "1.03");
    EXPECT_EQ(c.BucklingRow.Colour, common::kColourRed);
    EXPECT_EQ(c.BucklingRow.Reference, " > 1.00  (Ch 6.5)");  // 1.03 fails, and says so

    // s/t = 125 > 120: ci = 0.
    Plate1State slender = Stressed(-100, -100, -20, -20, 0);
    slender.Input.t = 8;
    Check(slender);
    EXPECT_EQ(slender.Values.ci, 0);
}

// The three slenderness ranges of kappa and the pressure factor kp of the
// transverse resistance (fy 235, E 210000, gm 1.15, L 2000; a = 1.3 t/L sqrt(E/fy)
// = 0.194307 for t = 10).
TEST(BucklingTest, TransverseResistanceBranches) {
    struct Case {
        float s, t, p;
        double sigyRd;
        const char* why;
    };
    const Case cases[] = {
        // lambda_c = 1.1 x 40 x 0.0334523 = 1.471895; mu = 0.21 x 1.271895 = 0.267098;
        // b = 1 + mu + lambda_c^2 = 3.433574; kappa = (b - sqrt(b^2 - 4 x 2.166476))/(2 x 2.166476) = 0.384547;
        // SigyRd = (0.194307 + 0.384547 x 0.805693) x 235/1.15 = 103.0187.
        {400, 10, 0, 103.0187, "0.2 < lambda_c < 2"},
        // lambda_c = 1.1 x 5 x 0.0334523 = 0.183987 <= 0.2: kappa = 1, SigyRd = fy/gm = 204.3478.
        {50, 10, 0, 204.3478, "lambda_c <= 0.2"},
        // s/t = 100: h = 4.25; 2 (t/s)^2 fy = 0.047 < p = 2:
        // kp = 1 - 4.25 (2/235 - 0.0002) = 0.964680; SigyRd = 57.31079 x kp = 55.2866.
        {1000, 10, 2, 55.2866, "kp < 1"},
        // p = 0.04 <= 0.047: kp = 1, SigyRd = 57.3108 as without pressure.
        {1000, 10, 0.04f, 57.3108, "p below 2 (t/s)^2 fy"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(buckling::SigyRd(c.s, c.t, 2000, 235, 210000, 1.15f, c.p), c.sigyRd, 1e-3) << c.why;
}

// Case 7 with longitudinal compression keeps the Cx of the varying stress.
TEST(BucklingTest, Case7WithCompressionKeepsItsReductionFactors) {
    Plate1State st = Stressed(-100, -50, -20, 0, 0);
    Check(st);
    const auto& c = st.Values;
    // Sigx1 = -100, psi = 0.5: Cx = 0.571081 (as above), SigxRd = 235 x 0.571081/1.15 = 116.699.
    // SigySd: d = 500, y_d = -20 + 500 x 20/2000 = -15, not above 0.75 x -20: SigySd = -15.
    // SigyRd = 57.3108 (SigyA < 0); SigySd < 0: Ctau = 1 - 0.8 (1.056202 - 0.8) = 0.795039,
    // TauRd = 0.795039/1.15 x 235/sqrt(3) = 93.7989; both compressive, s/t = 100: ci = 1 - 1000/1200.
    // UF = 0.856904^2 + 0.261731^2 - 0.166667 x 0.856904 x 0.261731 = 0.765408.
    EXPECT_EQ(c.BucklingCase, 7);
    EXPECT_EQ(c.StLimit, 5.4f);
    EXPECT_NEAR(c.Cx, 0.571081, 2e-6);
    EXPECT_NEAR(c.SigxRd, 116.699, 1e-3);
    EXPECT_NEAR(c.SigyRd, 57.3108, 1e-3);
    EXPECT_NEAR(c.Ctau, 0.795039, 1e-6);
    EXPECT_NEAR(c.TauRd, 93.7989, 1e-3);
    EXPECT_NEAR(c.ci, 1 - 1000.0 / 1200.0, 1e-9);
    EXPECT_NEAR(*c.UFbuck, 0.765408, 2e-5);
    EXPECT_EQ(c.BucklingRow.Values, "(100.0/116.7)^2+(15.0/57.3)^2-0.17(100.0/116.7)(15.0/57.3)+(0.0/93.8)^2 = ");
    EXPECT_EQ(c.BucklingRow.Ratio, "0.77");
    EXPECT_EQ(c.BucklingRow.Colour, common::kColourGreen);
    EXPECT_NEAR(c.bStartB, 682.733, 2e-3);
    EXPECT_TRUE(c.EffectiveWidthsCurrent);
}

TEST(BucklingTest, Case4WithoutCompression) {
    Plate1State zero = Stressed(0, 0, 0, 0, 0);
    Check(zero);
    EXPECT_EQ(zero.Values.BucklingCase, 4);
    EXPECT_EQ(*zero.Values.UFbuck, 0);

    Plate1State tension = Stressed(10, 10, 0, 0, 0);
    Check(tension);
    const auto& c = tension.Values;
    EXPECT_EQ(c.Cx, 1);
    EXPECT_NEAR(c.SigyRd, 235 / 1.15, 1e-4);
    EXPECT_EQ(c.ci, 1);
    EXPECT_NEAR(*c.UFbuck, std::pow(10 * 1.15 / 235, 2), 1e-9);  // 0.0023948
}

TEST(BucklingTest, Case7TensionKeepsTheEffectiveWidths) {
    Plate1State st = Stressed(20, 30, -40, -10, 0);
    st.Values.beff = 123;
    st.Values.bEndA = 45;
    Check(st);
    EXPECT_EQ(st.Values.BucklingCase, 7);
    EXPECT_EQ(st.Values.Cx, 1);
    EXPECT_EQ(st.Values.beff, 123);
    EXPECT_EQ(st.Values.bEndA, 45);
    EXPECT_FALSE(st.Values.EffectiveWidthsCurrent);
    EXPECT_EQ(st.Values.BucklingRow.Reference, " < 1.00  (Ch 6.5)");
}

}  // namespace
}  // namespace kolbar1
