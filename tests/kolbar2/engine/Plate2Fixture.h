#pragma once
// A Kolbar2 state with a small material table of the tests' own:
// row 0 NV-NS, 1 NV-27, 2 NV-36 (355 MPa up to 16 mm), 3 "Halves" (band values
// 354.5 up to 10 mm, 355.5 up to 20 mm, ..., 270 up to 60 mm, 260 above),
// row 4 the user's own grade.
#include <gtest/gtest.h>

#include "common/core/Materials.h"
#include "kolbar2/engine/Plate2State.h"
#include "kolbar2/engine/StripCheck.h"

namespace kolbar2::test {

inline constexpr std::int16_t kUserGrade = 4;

inline Plate2State FixtureState() {
    Plate2State state;
    const common::TableRead r = common::ReadMaterials(MERVANE_TEST_DIR "/fixtures", state.Materials);
    EXPECT_TRUE(r.ok()) << r.detail;
    SetDefaultInput(state);
    return state;
}

// The strip of the stated example: s 400, t 10, user's own grade with fyk 235,
// gm 1.15, UF 1.0, and the given edge stresses.
inline Plate2State StripCase(double sigxA, float sigxB) {
    Plate2State state = FixtureState();
    state.Input.MaterialIndex = kUserGrade;
    state.Input.fyk = 235;
    state.Input.SigxA = common::StoredNumber(static_cast<float>(sigxA));
    state.Input.SigxB = sigxB;
    return state;
}

// The new-project case with the shipped material table, checked once.
inline Plate2State ShippedNewCase(common::Notifier& notes) {
    Plate2State state;
    EXPECT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, state.Materials).ok());
    SetDefaultInput(state);
    Recalculate(state, notes);
    EXPECT_TRUE(state.Status.Evaluated());
    return state;
}

}  // namespace kolbar2::test
