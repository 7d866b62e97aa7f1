#include <gtest/gtest.h>

#include "tests/kolbars/engine/EngineFixture.h"
#include "common/core/CheckedMath.h"
#include "common/core/Notifier.h"
#include "kolbars/engine/Recalculate.h"

#include <functional>
#include <string>

namespace kolbars {
namespace {

using fixture::StartedState;

// Bulb flat row 10: H 200, tw 10, c 30, r 10, As 2510.
// B = 10 + 30 - 0.45*10 = 35.5; tf = (2510 - 200*10)/(35.5 - 10) = 510/25.5 = 20.0;
// hw = 200 - 20 = 180; Ax stays the table area 2510 (= 180*10 + 35.5*20).
TEST(StiffenerProfileTest, BulbFlatEquivalentFlange) {
    StiffenerState s = StartedState();
    s.Input.ProfileType = kBulbFlat;
    SetStiffenerProfile(s, kBulbFlat);
    EXPECT_DOUBLE_EQ(double(s.CurrentStiffener.B), 35.5);
    EXPECT_DOUBLE_EQ(double(s.CurrentStiffener.tf), 20.0);
    EXPECT_DOUBLE_EQ(double(s.CurrentStiffener.Ax), 2510);
    EXPECT_DOUBLE_EQ(s.CurrentStiffener.hw, 180);
    EXPECT_EQ(s.CurrentStiffener.Label, "BF 200x10.0");
    EXPECT_EQ(s.CurrentStiffener.StiffenerYieldThickness, 10.0f);
}

struct LabelCase {
    int kind;
    const char* label;
    double Ax;  // hand-worked gross area
    float yieldThickness;
};

// L/T from the tables and the built-up defaults (200, 90, 9, 12; trapezoid a 50).
// Areas: L 188*9 + 90*12 = 2772; T row 0 185*10 + 100*15 = 3350; flat bar 200*10;
// RHS 200*90 - 182*72 = 4896; I 176*9 + 2*90*12 = 3744.
TEST(StiffenerProfileTest, LabelsAreasAndYieldThickness) {
    const LabelCase cases[] = {
        {kRolledL, "L 200x90x9.0x12.0", 2772, 12},   {kBuiltUpL, "Built-up: L 200x90x9.0x12.0", 2772, 12},
        {kRolledT, "T 200x100x10.0x15.0", 3350, 15}, {kBuiltUpT, "Built-up: T 200x90x9.0x12.0", 2772, 12},
        {kRolledFlatBar, "Fb 200x10.0", 2000, 10},   {kBuiltUpFlatBar, "Fb 200x9.0", 1800, 9},
        {kRHS, "RHS 200x90x9.0", 4896, 9},           {kBuiltUpI, "I 200x90x9.0x12.0", 3744, 12},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.label);
        StiffenerState s = StartedState();
        s.Input.ProfileType = static_cast<std::int16_t>(c.kind);
        SetStiffenerProfile(s, c.kind);
        EXPECT_EQ(s.CurrentStiffener.Label, c.label);
        EXPECT_NEAR(double(s.CurrentStiffener.Ax), c.Ax, 1e-9);
        EXPECT_EQ(s.CurrentStiffener.StiffenerYieldThickness, c.yieldThickness);
    }
}

// A dimension below zero (typed, refused by the check) is labelled as typed:
// "00" would write H = -5 as "-05", a size no profile has.
TEST(StiffenerProfileTest, ADimensionBelowZeroIsLabelledAsTyped) {
    // None of these can be built (the web has no height, the flange a
    // negative width): the profile is refused, and its label still shows the
    // dimensions as the user typed them.
    StiffenerState s = StartedState();
    s.Input.BuiltUpT = {-5, 90, 9, 12};
    EXPECT_THROW(SetStiffenerProfile(s, kBuiltUpT), common::CalcFailure);
    EXPECT_EQ(s.CurrentStiffener.Label, "Built-up: T -5x90x9.0x12.0");
    s.Input.BuiltUpL = {200, -7.5f, 9, 12};
    EXPECT_THROW(SetStiffenerProfile(s, kBuiltUpL), common::CalcFailure);
    EXPECT_EQ(s.CurrentStiffener.Label, "Built-up: L 200x-7.5x9.0x12.0");
    s.Input.BuiltUpI = {5, 90, 9, 12};  // named with no zero ahead of it
    EXPECT_THROW(SetStiffenerProfile(s, kBuiltUpI), common::CalcFailure);
    EXPECT_EQ(s.CurrentStiffener.Label, "I 5x90x9.0x12.0");
}

// a = 0: vertical webs, Ax = 90*9 + 2*191*9 = 4248, Aw = 2*9*191 = 3438.
// a = 50: cos(atan(50/200)) = 0.970143; Ax = 810 + 3438/0.970143 = 4353.81;
// Aw = 3438*0.970143 = 3335.35.
TEST(StiffenerProfileTest, TrapezoidLabelAndLeaningWebs) {
    StiffenerState s = StartedState();
    s.Input.BuiltUpTrapezoid.a = 0;
    SetStiffenerProfile(s, kTrapezoid);
    EXPECT_EQ(s.CurrentStiffener.Label, "Trapez 200x90x9.0");
    EXPECT_NEAR(double(s.CurrentStiffener.Ax), 4248, 1e-9);
    EXPECT_NEAR(s.CurrentStiffener.Aw, 3438, 1e-9);
    s.Input.BuiltUpTrapezoid.a = 50;
    SetStiffenerProfile(s, kTrapezoid);
    EXPECT_EQ(s.CurrentStiffener.Label, "Trapez 200x90/50x9.0");
    EXPECT_NEAR(double(s.CurrentStiffener.Ax), 4353.81, 0.01);
    EXPECT_NEAR(s.CurrentStiffener.Aw, 3335.35, 0.01);
    EXPECT_DOUBLE_EQ(double(s.CurrentStiffener.c), 50);
}

// The I looks its yield stress up by tf, the L and T by the larger of tw and tf:
// with tw 50 and tf 12 the I uses 12 mm (355), the T 50 mm (band 40-63: 345).
TEST(StiffenerProfileTest, YieldThicknessOfIAndT) {
    StiffenerState s = StartedState();
    s.Input.BuiltUpI = {200, 200, 50, 12};
    SetStiffenerProfile(s, kBuiltUpI);
    EXPECT_EQ(s.CurrentStiffener.StiffenerYieldThickness, 12.0f);
    EXPECT_EQ(s.Input.fys, 355.0f);
    s.Input.BuiltUpT = {200, 200, 50, 12};
    SetStiffenerProfile(s, kBuiltUpT);
    EXPECT_EQ(s.CurrentStiffener.StiffenerYieldThickness, 50.0f);
    EXPECT_EQ(s.Input.fys, 345.0f);
}

// Built-up L 200x90x9x12 with a = 20: ef = (90 - 9)/2 - 20 = 20.5;
// Iz = 1080*90^2/12 + 1080*20.5^2/(1 + 1080/1692) = 729000 + 453870/1.638298 = 1006037.5.
// Rolled L of the same size: ef = 40.5, Iz = 729000 + 1771470/1.638298 = 1810287.
TEST(StiffenerProfileTest, FlangeShiftOfTheBuiltUpLSurvivesAnotherKind) {
    StiffenerState s = StartedState();
    s.Input.BuiltUpL.a = 20;
    SetStiffenerProfile(s, kBuiltUpL);
    EXPECT_NEAR(s.CurrentStiffener.Iz, 1006037.5, 0.1);
    SetStiffenerProfile(s, kBuiltUpT);
    SetStiffenerProfile(s, kBuiltUpL);
    EXPECT_DOUBLE_EQ(double(s.CurrentStiffener.a), 20);
    EXPECT_NEAR(s.CurrentStiffener.Iz, 1006037.5, 0.1);
    SetStiffenerProfile(s, kRolledL);  // a rolled L has no flange shift
    EXPECT_NEAR(s.CurrentStiffener.Iz, 1810287, 1);
}

// A built-up section whose parts overlap or do not meet is refused where it
// is built, with the rule and its dimensions named; the one on the boundary
// that still stands is built (areas worked by hand: RHS 200x20x9 has walls 2
// apart, 200 x 20 - 182 x 2 = 3636; the mirrored L 200x90x9x12 with a = 81
// keeps the plain L's 188 x 9 + 90 x 12 = 2772; a T or I with B = tw = 9 is
// the solid bar 200 x 9 = 1800; the trapezoid 200x20/0x9 is 20 x 9 + 2 x 191
// x 9 = 3618).
TEST(StiffenerProfileTest, SectionsWhosePartsOverlapOrDoNotMeetAreRefused) {
    struct Case {
        const char* name;
        int kind;
        std::function<void(StiffenerInput&)> set;
        const char* refusal;  // nullptr: built, with area Ax
        double Ax;
    };
    const Case cases[] = {
        {"RHS 200x10x9", kRHS,
         [](StiffenerInput& in) {
             in.BuiltUpRHS = {200, 10, 9};
         },
         "walls overlap: 2 tw not less than the width B", 0},
        {"RHS walls touching", kRHS,
         [](StiffenerInput& in) {
             in.BuiltUpRHS = {200, 18, 9};
         },
         "walls overlap: 2 tw not less than the width B", 0},
        {"RHS walls 2 apart", kRHS,
         [](StiffenerInput& in) {
             in.BuiltUpRHS = {200, 20, 9};
         },
         nullptr, 3636},
        {"RHS of height 2 tw", kRHS,
         [](StiffenerInput& in) {
             in.BuiltUpRHS = {18, 90, 9};
         },
         "walls overlap: 2 tw not less than the height H", 0},
        {"L a = 200", kBuiltUpL,
         [](StiffenerInput& in) {
             in.BuiltUpL = {200, 90, 9, 12, 200};
         },
         "flange offset a more than B - tw: the flange stops short of the web", 0},
        {"L a = 81.5", kBuiltUpL,
         [](StiffenerInput& in) {
             in.BuiltUpL = {200, 90, 9, 12, 81.5f};
         },
         "flange offset a more than B - tw", 0},
        {"L a = B - tw", kBuiltUpL,
         [](StiffenerInput& in) {
             in.BuiltUpL = {200, 90, 9, 12, 81};
         },
         nullptr, 2772},
        {"L a = -1 (from a file)", kBuiltUpL,
         [](StiffenerInput& in) {
             in.BuiltUpL = {200, 90, 9, 12, -1};
         },
         "flange offset a negative", 0},
        {"T flange narrower than its web", kBuiltUpT,
         [](StiffenerInput& in) {
             in.BuiltUpT = {200, 8, 9, 12};
         },
         "flange width B less than the web thickness tw", 0},
        {"T flange flush with its web", kBuiltUpT,
         [](StiffenerInput& in) {
             in.BuiltUpT = {200, 9, 9, 12};
         },
         nullptr, 1800},
        {"I flange narrower than its web", kBuiltUpI,
         [](StiffenerInput& in) {
             in.BuiltUpI = {200, 8, 9, 12};
         },
         "flange width B less than the web thickness tw", 0},
        {"I flange flush with its web", kBuiltUpI,
         [](StiffenerInput& in) {
             in.BuiltUpI = {200, 9, 9, 12};
         },
         nullptr, 1800},
        {"trapezoid webs touching under the flange", kTrapezoid,
         [](StiffenerInput& in) {
             in.BuiltUpTrapezoid = {200, 18, 50, 9};
         },
         "webs overlap under the flange: 2 tw not less than the flange width B", 0},
        {"trapezoid webs crossing at the plate", kTrapezoid,
         [](StiffenerInput& in) {
             in.BuiltUpTrapezoid = {200, 40, -15, 9};
         },
         "webs overlap at the plate: 2 tw not less than B + 2 a", 0},
        {"trapezoid webs 2 apart", kTrapezoid,
         [](StiffenerInput& in) {
             in.BuiltUpTrapezoid = {200, 20, 0, 9};
         },
         nullptr, 3618},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StiffenerState s = StartedState();
        c.set(s.Input);
        s.Input.ProfileType = static_cast<std::int16_t>(c.kind);
        if (!c.refusal) {
            ASSERT_NO_THROW(SetStiffenerProfile(s, c.kind));
            EXPECT_NEAR(double(s.CurrentStiffener.Ax), c.Ax, 1e-3);
            continue;
        }
        try {
            SetStiffenerProfile(s, c.kind);
            ADD_FAILURE() << "built";
        } catch (const common::CalcFailure& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
        // The whole check stops at the profile with that reason: no usage
        // factor of the section is shown as passing.
        common::RecordingNotifier notes;
        ASSERT_NO_THROW(Recalculate(s, notes));
        EXPECT_NE(s.Status.Reason().find(std::string("the stiffener profile could not be evaluated (") + c.refusal),
                  std::string::npos)
            << s.Status.Reason();
        EXPECT_NE(s.Results.ShearRow.Colour, common::kColourGreen);
        EXPECT_EQ(s.UFs.UF1s, common::kNotComputed);
    }
}

// A row outside the table read, or an unknown kind, is refused and the
// stiffener in force stays as it was.
TEST(StiffenerProfileTest, RowOutsideTheTableIsRefused) {
    StiffenerState s = StartedState();
    const std::string before = s.CurrentStiffener.Label;
    s.Input.LRow = 2;  // the fixture L table holds rows 0 and 1
    EXPECT_THROW(SetStiffenerProfile(s, kRolledL), common::CalcFailure);
    s.Input.LRow = -1;
    EXPECT_THROW(SetStiffenerProfile(s, kRolledL), common::CalcFailure);
    EXPECT_THROW(SetStiffenerProfile(s, 10), common::CalcFailure);
    EXPECT_EQ(s.CurrentStiffener.Label, before);
    EXPECT_DOUBLE_EQ(double(s.CurrentStiffener.Ax), 2772);
}

// The user-defined grade (last index) keeps the typed yield stress.
TEST(StiffenerProfileTest, UserDefinedGradeKeepsTypedYield) {
    StiffenerState s = StartedState();
    s.Input.PlateGrade = 3;
    s.Input.fyp = 420;
    PlateYield(s);
    EXPECT_EQ(s.Input.fyp, 420.0f);
    s.Input.PlateGrade = 0;
    PlateYield(s);
    EXPECT_EQ(s.Input.fyp, 235.0f);
}

}  // namespace
}  // namespace kolbars
