// The bracket guideline, worked by hand.
#include "kolbarg/ui/dialogs/BracketGuideline.h"

#include <gtest/gtest.h>

namespace kolbarg {
namespace {

// Girder 600 x 200 x 12 x 20 (hw 580), Zs = 4.0E+6 mm3 (4000 cm3),
// E 210000, fyp 235, tb 12:
//   a = 63 x sqrt(4000 / 12) - 600 = 63 x 18.2574 - 600 = 550.217
//   a / sqrt 2 = 389.06;  r = sqrt(210000 / 235) = 29.8934
//   type 1: d0 = 0.7 x 12 x r = 251.10
//   type 3: d1 = 1.65 x 12 x r = 591.89, d2 = 1.35 x 12 x r = 484.27,
//           d = d1 + d2 + 25 = 1101.16, A(s1) = 12 (2 d1 - 100) / 10 = 1300.5,
//           A(s2) = 12 (2 d2 - 100) / 10 = 1042.3
//   note: hw / sqrt 2 = 410.12
BracketInputs DefaultInputs() {
    BracketInputs in;
    in.tw = 12, in.H = 600, in.hw = 580, in.Zs = 4.0E+6, in.E = 210000, in.fyp = 235, in.tb = 12;
    return in;
}

TEST(BracketGuidelineTest, TypeOneBottomGirder) {
    const BracketGuideline g = ComputeBracketGuideline(DefaultInputs(), '.');
    ASSERT_TRUE(g.computed);
    EXPECT_EQ(g.recommendedThickness, "Recommended bracket thickness tb = 12.0 mm (= girder web thickness)");
    EXPECT_EQ(g.armLength, "Bracket length a >= 550 ==> d0 >= 389 (Ref C303)");
    EXPECT_EQ(g.limit1, "d0 <= 251 mm");
    EXPECT_EQ(g.limit2, "");
    EXPECT_EQ(g.limit3, "");
    EXPECT_FALSE(g.showArea1);
    EXPECT_FALSE(g.showArea2);
    EXPECT_EQ(g.area1, "");
    EXPECT_EQ(g.note, "Note: Recommended Bracket length a = 580 mm ==> d = 410");
    EXPECT_EQ(g.thicknessVerdict, " OK");  // tb equal to tw
    EXPECT_TRUE(g.thicknessOk);
    EXPECT_EQ(g.edgeVerdict, " NOK");  // 389 is not below 251
    EXPECT_FALSE(g.edgeOk);
}

TEST(BracketGuidelineTest, TypesTwoAndThree) {
    BracketInputs in = DefaultInputs();
    in.type = 2;
    BracketGuideline g = ComputeBracketGuideline(in, '.');
    EXPECT_EQ(g.armLength, "Bracket length a >= 550 ==> d >= 389 (Ref C303)");
    EXPECT_EQ(g.limit1, "d1 <= 592 mm");
    EXPECT_TRUE(g.showArea1);
    EXPECT_FALSE(g.showArea2);
    EXPECT_EQ(g.area1, "A = 1300.5 mm2 ");
    EXPECT_EQ(g.area2, "");
    EXPECT_EQ(g.edgeVerdict, " OK");  // 389 < 592

    in.type = 3;
    g = ComputeBracketGuideline(in, ',');
    EXPECT_EQ(g.armLength, "Bracket length a >= 550,2 ==> d >= 389 (Ref C303)");
    EXPECT_EQ(g.limit2, "d2 <= 484 mm");
    EXPECT_EQ(g.limit3, "==> d <= 1101 mm");
    EXPECT_EQ(g.area2, "A = 1042,3 mm2 ");
    EXPECT_TRUE(g.showArea2);
    EXPECT_TRUE(g.edgeOk);
}

// "Other type of girder": a = 88 x 18.2574 - 600 = 1006.65, a / sqrt 2 = 711.8.
// tb one tenth below tw: the thickness is NOK.
TEST(BracketGuidelineTest, GirderKindAndThinBracket) {
    BracketInputs in = DefaultInputs();
    in.girderKind = 1;
    EXPECT_EQ(ComputeBracketGuideline(in, '.').armLength, "Bracket length a >= 1007 ==> d0 >= 712 (Ref C303)");
    in.girderKind = 0;
    in.tb = 10.8;
    const BracketGuideline g = ComputeBracketGuideline(in, '.');
    EXPECT_EQ(g.thicknessVerdict, " NOK");
    EXPECT_FALSE(g.thicknessOk);
}

// A thickness of 0 cannot give an arm length: no verdict, nothing that looks
// like a result.
TEST(BracketGuidelineTest, ZeroThicknessIsNotComputed) {
    for (double tb : {0.0, -3.0}) {
        BracketInputs in = DefaultInputs();
        in.tb = tb;
        in.type = 3;
        const BracketGuideline g = ComputeBracketGuideline(in, '.');
        EXPECT_FALSE(g.computed) << tb;
        EXPECT_EQ(g.edgeVerdict, "") << tb;
        EXPECT_EQ(g.thicknessVerdict, "") << tb;
        EXPECT_EQ(g.limit3, "") << tb;
        EXPECT_NE(g.armLength.find("not computed"), std::string::npos) << tb;
    }
}

}  // namespace
}  // namespace kolbarg
