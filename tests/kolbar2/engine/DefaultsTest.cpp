#include <cmath>

#include <gtest/gtest.h>

#include "common/core/CheckedMath.h"
#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "kolbar2/engine/InputBoxes.h"
#include "kolbar2/engine/StripCheck.h"
#include "tests/kolbar2/engine/Plate2Fixture.h"

namespace kolbar2 {
namespace {

TEST(DefaultsTest, NewCaseShowsTheStatedValues) {
    Plate2State state = test::FixtureState();
    PlateYield(state);  // start-up order: defaults, materials, PlateYield, controls
    const FormTexts f = InputToFormTexts(state);
    EXPECT_EQ(f.Project, "Project");
    EXPECT_EQ(f.Identification, "Test");
    EXPECT_EQ(f.MaterialRow, 2);
    EXPECT_EQ(f.E, "2.10E+5");
    EXPECT_EQ(f.gm, "1.15");
    EXPECT_EQ(f.UF, "1.00");
    EXPECT_EQ(f.s, "400");
    EXPECT_EQ(f.t, "10.0");
    EXPECT_EQ(f.SigxA, "-30.0");  // the integer default
    EXPECT_EQ(f.SigxB, "-30.0");
    EXPECT_EQ(f.fyk, "355");  // row 2 of the fixture table holds 355 MPa up to 16 mm
    EXPECT_FALSE(f.BucklingChecked);
    EXPECT_EQ(state.Input.FileName, "New File");
    EXPECT_EQ(state.Input.L, 2000);
    EXPECT_EQ(state.CurrentFontSize, 11);
    EXPECT_EQ(state.PrintLineWidth, 4);

    // A typed single -30 shows as the integer default does; a comma locale uses its separator.
    state.Input.SigxA = common::StoredNumber(-30.0f);
    state.DecimalSeparator = ',';
    EXPECT_EQ(InputToFormTexts(state).SigxA, "-30,0");
    EXPECT_EQ(InputToFormTexts(state).gm, "1,15");
}

TEST(DefaultsTest, NewCommandLeavesTheUsersOwnGrade) {
    common::RecordingNotifier notes;
    Plate2State state = test::FixtureState();
    state.Input.MaterialIndex = test::kUserGrade;
    state.Input.fyk = 420;
    state.Input.Project = "Deck 3";
    Recalculate(state, notes);
    EXPECT_EQ(state.Input.fyk, 420);  // typed, kept for the user's own grade

    SetDefaultInput(state);  // File > New: defaults, controls, recheck
    Recalculate(state, notes);
    EXPECT_EQ(state.Input.MaterialIndex, 2);
    EXPECT_EQ(state.Input.fyk, 355);
    EXPECT_EQ(state.Input.Project, "Project");
    EXPECT_TRUE(notes.texts.empty());
}

TEST(DefaultsTest, PlateYieldTakesTheBandAndRoundsHalvesToEven) {
    // Row 3: 354.5 up to 10 mm, 355.5 up to 20, 300 up to 30, 290 up to 40, 280 up to 50,
    // 270 up to 60, 260 above. A thickness equal to a limit belongs to the thinner band.
    const struct {
        float t;
        std::int16_t fyk;
    } cases[] = {
        {10.0f, 354},                         // 354.5 -> 354 (even)
        {std::nextafter(10.0f, 11.0f), 356},  // 355.5 -> 356 (even)
        {20.0f, 356},
        {60.0f, 270},                         // equal to t6
        {std::nextafter(60.0f, 61.0f), 260},  // just above t6
        {0.1f, 354},
    };
    for (const auto& c : cases) {
        Plate2State state = test::FixtureState();
        state.Input.MaterialIndex = 3;
        state.Input.t = c.t;
        PlateYield(state);
        EXPECT_EQ(state.Input.fyk, c.fyk) << c.t;
    }
}

TEST(DefaultsTest, PlateYieldKeepsTypedYieldAndRefusesRowsOutsideTheTable) {
    Plate2State state = test::FixtureState();
    state.Input.MaterialIndex = test::kUserGrade;
    for (float t : {1.0f, 10.0f, 500.0f}) {
        state.Input.fyk = 275;
        state.Input.t = t;
        PlateYield(state);
        EXPECT_EQ(state.Input.fyk, 275);
    }
    for (std::int16_t bad : {std::int16_t{-1}, std::int16_t{5}, std::int16_t{21}}) {
        state.Input.MaterialIndex = bad;
        state.Input.fyk = 275;
        EXPECT_THROW(PlateYield(state), common::CalcFailure) << bad;
        EXPECT_EQ(state.Input.fyk, 275);
    }
}

}  // namespace
}  // namespace kolbar2

namespace kolbar2 {
namespace {

TEST(DefaultsTest, ShippedTableGivesTheNewCase) {
    // data/DNVmat.dat: row 2 is NV-32, 315 MPa up to 50 mm, 295 up to 63 mm.
    // New case at t 10: eps = Sqr(235 / 315) = 0.863731,
    // lambdap = 1.408451 / 0.863731 / 0.655744 = 2.48673, rho = 2.29873 / 6.18382 = 0.371733,
    // SigxRd = 315 * 0.371733 / 1.15 = 101.822, UFbuck = 30 / 101.822 = 0.29463, beff = 148.69.
    common::RecordingNotifier notes;
    Plate2State state = test::ShippedNewCase(notes);
    EXPECT_EQ(state.Input.fyk, 315);
    EXPECT_NEAR(state.Values.eps, 0.863731, 1e-5);
    EXPECT_NEAR(state.Values.lambdap, 2.48673, 1e-3);
    EXPECT_NEAR(state.Values.rho, 0.371733, 1e-4);
    EXPECT_NEAR(state.Values.UFbuck, 0.29463, 1e-4);
    EXPECT_NEAR(state.Values.beff, 148.69, 2e-2);
    state.Input.t = std::nextafter(50.0f, 51.0f);
    Recalculate(state, notes);
    EXPECT_EQ(state.Input.fyk, 295);
    EXPECT_TRUE(notes.texts.empty());
}

}  // namespace
}  // namespace kolbar2
