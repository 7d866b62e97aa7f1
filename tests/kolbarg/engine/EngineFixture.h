#pragma once
// A girder state on small tables of our own: grade 2 is 355 MPa up to 40 mm,
// L row 0 is 200 x 90 x 9 x 12, T rows 300x150x10x15 and 400x200x12x20, flat
// bars 100x10, 200x12, 600x12, and 18 bulb-flat rows.
#include <memory>

#include <gtest/gtest.h>

#include "common/core/CheckedMath.h"
#include "common/core/Materials.h"
#include "common/core/ProfileTables.h"
#include "kolbarg/engine/GirderEngine.h"

namespace kolbarg::fixture {

inline std::unique_ptr<GirderState> NewState(
    const std::filesystem::path& dir = std::filesystem::path(MERVANE_TEST_DIR) / "fixtures") {
    auto st = std::make_unique<GirderState>();
    EXPECT_TRUE(common::ReadMaterials(dir, st->Materials).ok());
    st->MemberMaterials = st->Materials;
    EXPECT_TRUE(common::ReadProfileTables(dir, st->Profiles).ok());
    SetDefaultInput(*st);
    // As the main window's start-up: yield stresses and sections.
    PlateYield(*st, st->Input.PlateGrade);
    SetGirderProfile(*st, st->Input.GirderType);
    SetStiffenerProfile(*st, st->Input.StiffenerType);
    return st;
}

// The check's steps up to the effective section, as the driver runs them.
inline void RunToSection(GirderState& st) {
    common::SilentNotifier quiet;
    SetGirderProfile(st, st.Input.GirderType);
    SetStiffenerProfile(st, st.Input.StiffenerType);
    ComputeDesignAxialStress(st);
    if (st.Input.EffectiveWidthMethod == 0) ASSERT_TRUE(ComputeEffectiveWidthMethod1(st, quiet));
    else ComputeEffectiveWidthMethod2(st);
    ComputeShearLagWidth(st);
    ComputeGirderSection(st);
}

}  // namespace kolbarg::fixture
