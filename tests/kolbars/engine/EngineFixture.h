#pragma once
// A state as the program has it after start-up: the tables read from the
// small fixture tables beside the tests, the new-project defaults, the yield
// stresses looked up and the stiffener built.
//
// Fixture tables: grade 2 ("NV-36") gives 355 MPa up to 40 mm, grade 0
// ("NV-NS") 235 MPa up to 50 mm, grade 3 is the user-defined grade; rolled L
// row 0 is 200x90x9x12, rolled T row 0 200x100x10x15, flat bar row 0 200x10,
// bulb flat row 10 is H 200, tw 10, c 30, r 10, As 2510.
#include <gtest/gtest.h>

#include "common/core/Notifier.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/engine/StiffenerChecks.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars::fixture {

inline std::string FixtureDir() { return std::string(MERVANE_TEST_DIR) + "/fixtures"; }

inline StiffenerState StartedState(const std::string& dir = FixtureDir()) {
    StiffenerState s;
    SetDefaultInput(s);
    EXPECT_TRUE(common::ReadProfileTables(dir, s.Profiles).ok());
    EXPECT_TRUE(common::ReadMaterials(dir, s.Materials).ok());
    s.MemberMaterials = s.Materials;
    PlateYield(s);
    SetStiffenerProfile(s, s.Input.ProfileType);
    return s;
}

// The started state after one whole recalculation.
inline StiffenerState Recalculated(StiffenerState s) {
    common::SilentNotifier silent;
    Recalculate(s, silent);
    return s;
}

}  // namespace kolbars::fixture
