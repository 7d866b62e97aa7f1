// The bracket guideline, worked by hand.
#include "kolbarg/ui/dialogs/BracketGuideline.h"

#include <gtest/gtest.h>

#include <string>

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

// The web thickness a typed tb is judged against, and a refused tb, are
// named with their digits: tb 12.05 against tw 12.05 is OK, 12.0 is not.
TEST(BracketGuidelineTest, WebThicknessAndRefusedThicknessNamedWithTheirDigits) {
    struct Case {
        double tw, tb;
        const char* thickness;
        const char* verdict;  // empty: no guideline, armLength says why
        const char* armLength;
    };
    const Case cases[] = {
        {12.05, 12.05, "tb = 12.05 mm", " OK", nullptr},
        {12.05, 12.0, "tb = 12.05 mm", " NOK", nullptr},
        {12, 12, "tb = 12.0 mm", " OK", nullptr},
        {12.05, 0.95, "tb = 12.05 mm", "", "Bracket length a: not computed (tb = 0.95 is refused (tb >= 1))"},
        {12.05, 0.99999999, "tb = 12.05 mm", "",
         "Bracket length a: not computed (tb = 0.99999999 is refused (tb >= 1))"},
    };
    for (const Case& c : cases) {
        BracketInputs in = DefaultInputs();
        in.tw = c.tw;
        in.tb = c.tb;
        const BracketGuideline g = ComputeBracketGuideline(in, '.');
        EXPECT_EQ(g.recommendedThickness,
                  "Recommended bracket thickness " + std::string(c.thickness) + " (= girder web thickness)")
            << c.tw;
        EXPECT_EQ(g.thicknessVerdict, c.verdict) << c.tb;
        if (c.armLength) {
            EXPECT_EQ(g.armLength, c.armLength);
        }
    }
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

// A second girder, worked independently: T 400 (tw 10, hw 380), Zs =
// 1.5E+6 mm3 (1500 cm3), E 210000, fyp 355, tb 15, "Other type of girder":
//   a = 88 x sqrt(1500 / 15) - 400 = 88 x 10 - 400 = 480, a / sqrt 2 = 339.41
//   r = sqrt(210000 / 355) = 24.32179
//   d1 = 1.65 x 15 x r = 601.96, A(s1) = 15 (2 d1 - 100) / 10 = 1655.89
//   d2 = 1.35 x 15 x r = 492.52, d = d1 + d2 + 25 = 1119.48,
//   A(s2) = 15 (2 d2 - 100) / 10 = 1327.55
//   note: hw / sqrt 2 = 268.70; tb 15 >= tw 10; 339.4 < 602 and < 1119.
TEST(BracketGuidelineTest, OtherGirderTypesTwoAndThree) {
    BracketInputs in;
    in.tw = 10, in.H = 400, in.hw = 380, in.Zs = 1.5E+6, in.E = 210000, in.fyp = 355, in.tb = 15;
    in.girderKind = 1;
    in.type = 2;
    BracketGuideline g = ComputeBracketGuideline(in, '.');
    ASSERT_TRUE(g.computed);
    EXPECT_EQ(g.recommendedThickness, "Recommended bracket thickness tb = 10.0 mm (= girder web thickness)");
    EXPECT_EQ(g.armLength, "Bracket length a >= 480 ==> d >= 339 (Ref C303)");
    EXPECT_EQ(g.limit1, "d1 <= 602 mm");
    EXPECT_EQ(g.limit2, "");
    EXPECT_EQ(g.area1, "A = 1655.9 mm2 ");
    EXPECT_EQ(g.note, "Note: Recommended Bracket length a = 380 mm ==> d = 269");
    EXPECT_EQ(g.thicknessVerdict, " OK");
    EXPECT_EQ(g.edgeVerdict, " OK");

    in.type = 3;
    g = ComputeBracketGuideline(in, '.');
    EXPECT_EQ(g.armLength, "Bracket length a >= 480.0 ==> d >= 339 (Ref C303)");
    EXPECT_EQ(g.limit1, "d1 <= 602 mm");
    EXPECT_EQ(g.limit2, "d2 <= 493 mm");
    EXPECT_EQ(g.limit3, "==> d <= 1119 mm");
    EXPECT_EQ(g.area2, "A = 1327.5 mm2 ");
    EXPECT_EQ(g.edgeVerdict, " OK");
}

// a / sqrt 2 equal to the limit is not below it. H 630, Zs 1.0E+6, tb 10:
// a = 63 x sqrt(1000 / 10) - 630 = 0; E 0 makes r and d0 0 as well.
TEST(BracketGuidelineTest, EdgeEqualToTheLimitIsNok) {
    BracketInputs in;
    in.tw = 10, in.H = 630, in.hw = 600, in.Zs = 1.0E+6, in.E = 0, in.fyp = 355, in.tb = 10;
    const BracketGuideline g = ComputeBracketGuideline(in, '.');
    ASSERT_TRUE(g.computed);
    EXPECT_EQ(g.armLength, "Bracket length a >= 0 ==> d0 >= 0 (Ref C303)");
    EXPECT_EQ(g.limit1, "d0 <= 0 mm");
    EXPECT_EQ(g.edgeVerdict, " NOK");
    EXPECT_FALSE(g.edgeOk);
}

// Without lateral pressure (Zs = 0) a = -H: no negative length is shown and no
// verdict rests on one. The free edge is judged for the note's length a = hw:
//   type 1: 580 / sqrt 2 = 410.1 is not below d0 = 251.1            -> NOK
//   type 3: 410.1 is below d = 1101.2                               -> OK
// A thick bracket with little pressure: Zs = 0.5E+6, tb 20:
//   a = 63 sqrt(500 / 20) - 600 = 315 - 600 = -285: no requirement either.
TEST(BracketGuidelineTest, NoNegativeRequirement) {
    BracketInputs in = DefaultInputs();
    in.Zs = 0;
    BracketGuideline g = ComputeBracketGuideline(in, '.');
    ASSERT_TRUE(g.computed);
    EXPECT_EQ(g.armLength, "Bracket length a: no requirement, Zs = 0 (Ref C303); d judged at a = hw");
    EXPECT_EQ(g.armLength.find('-'), std::string::npos);
    EXPECT_EQ(g.limit1, "d0 <= 251 mm");
    EXPECT_EQ(g.edgeVerdict, " NOK");
    EXPECT_FALSE(g.edgeOk);
    in.type = 3;
    g = ComputeBracketGuideline(in, '.');
    EXPECT_EQ(g.edgeVerdict, " OK");
    EXPECT_TRUE(g.edgeOk);
    in = DefaultInputs();
    in.Zs = 0.5E+6;
    in.tb = 20;
    g = ComputeBracketGuideline(in, '.');
    EXPECT_EQ(g.armLength, "Bracket length a: no requirement, a < 0 (Ref C303); d judged at a = hw");
}

// No guideline from a required section modulus that the check did not give
// (it stopped before its yield check) or that is negative: a Zs of 0 would
// give a = -H and an edge verdict of OK for any bracket.
TEST(BracketGuidelineTest, NoGuidelineWithoutARequiredModulus) {
    struct Case {
        double Zs;
        bool known;
        const char* why;
    };
    const Case cases[] = {{0, false, "the girder check gave no required section modulus"},
                          {-2.0E+5, true, "the required section modulus Zs is negative"}};
    for (const Case& c : cases) {
        BracketInputs in = DefaultInputs();
        in.Zs = c.Zs;
        in.zsKnown = c.known;
        in.type = 2;
        const BracketGuideline g = ComputeBracketGuideline(in, '.');
        EXPECT_FALSE(g.computed) << c.why;
        EXPECT_EQ(g.armLength, std::string("Bracket length a: not computed (") + c.why + ")");
        EXPECT_EQ(g.edgeVerdict, "") << c.why;
        EXPECT_EQ(g.thicknessVerdict, "") << c.why;
        EXPECT_EQ(g.limit1, "") << c.why;
        EXPECT_EQ(g.area1, "") << c.why;
    }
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
