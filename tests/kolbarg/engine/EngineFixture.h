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

inline std::unique_ptr<GirderState> NewState() {
    auto st = std::make_unique<GirderState>();
    const std::filesystem::path dir = std::filesystem::path(MERVANE_TEST_DIR) / "fixtures";
    EXPECT_TRUE(common::ReadMaterials(dir, st->PlateMaterialTable).ok());
    st->MemberMaterialTable = st->PlateMaterialTable;
    EXPECT_TRUE(common::ReadProfileTables(dir, st->Profiles).ok());
    SetDefaultInput(*st);
    return st;
}

}  // namespace kolbarg::fixture
