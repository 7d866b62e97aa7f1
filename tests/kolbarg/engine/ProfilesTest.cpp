// Girder and stiffener profile builders and the material look-ups.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/kolbarg/engine/EngineFixture.h"

namespace kolbarg {
namespace {

using fixture::NewState;

TEST(GirderProfileTest, DefaultBuiltUpT) {
    auto st = NewState();
    SetGirderProfile(*st, kBuiltUpT);
    const GirderSection& g = st->CurrentGirder;
    // hw = 600 - 20; A = 580*12 + 200*20 = 6960 + 4000; g = 7850 A / 1e6.
    EXPECT_DOUBLE_EQ(g.hw, 580);
    EXPECT_DOUBLE_EQ(g.A, 10960);
    EXPECT_NEAR(g.g, 86.036, 1e-9);
    // zg = (12*580^2/2 + 4000*590) / 10960 = (2018400 + 2360000) / 10960
    EXPECT_NEAR(g.zg, 399.49, 0.005);
    EXPECT_NEAR(g.Iy, 4.2386e8, 0.0001e8);
    // Iz = Af B^2 / 12 = 4000 * 40000 / 12 (a T has no eccentricity)
    EXPECT_NEAR(g.Iz, 1.3333e7, 0.0001e7);
    EXPECT_NEAR(g.WebRatio, 48.33, 0.005);
    EXPECT_FLOAT_EQ(g.FlangeRatio, 4.7f);  // (200 - 12) / 2 / 20
    EXPECT_EQ(g.tg, 20.0f);
    EXPECT_DOUBLE_EQ(g.Aw, 6960);
    EXPECT_DOUBLE_EQ(g.Af, 4000);
    EXPECT_EQ(g.Label, "Built-up: T 600x200x12.0x20.0");
    EXPECT_EQ(st->Hints.GirderPicture, "pic_gird_small_t");
    EXPECT_EQ(st->Hints.BracketGirderLabel, g.Label);
    // The girder steel follows the governing thickness: grade 2, 20 mm.
    EXPECT_EQ(st->Input.fyg, 355.0f);
    EXPECT_EQ(st->Hints.ifys, "355");
}

TEST(GirderProfileTest, DecimalSeparatorInLabels) {
    auto st = NewState();
    st->DecimalSeparator = ',';
    SetGirderProfile(*st, kBuiltUpT);
    EXPECT_EQ(st->CurrentGirder.Label, "Built-up: T 600x200x12,0x20,0");
    SetGirderProfile(*st, kTrapezoid);
    EXPECT_EQ(st->CurrentGirder.Label, "Trapez 600x200x12,0");
    SetGirderProfile(*st, kBuiltUpFlatBar);
    EXPECT_EQ(st->CurrentGirder.Label, "Fb 600x12,0");
    // The bracket window names the girder in force, the flat bar too.
    EXPECT_EQ(st->Hints.BracketGirderLabel, "Fb 600x12,0");
}

TEST(GirderProfileTest, SameDimensionsSameSection) {
    auto st = NewState();
    // Rolled L row 4 is 400 x 100 x 12 x 18; a built-up L with aa = 0 and a
    // built-up T of the same dimensions.
    st->Input.GirderRows[kRowL] = 4;
    SetGirderProfile(*st, kTableL);
    const GirderSection rolled = st->CurrentGirder;
    st->Input.GirderBuiltUp.L = {400, 100, 12, 18, 0};
    SetGirderProfile(*st, kBuiltUpL);
    const GirderSection built = st->CurrentGirder;
    st->Input.GirderBuiltUp.T = {400, 100, 12, 18};
    SetGirderProfile(*st, kBuiltUpT);
    const GirderSection tee = st->CurrentGirder;
    for (const GirderSection* g : {&built, &tee}) {
        EXPECT_DOUBLE_EQ(g->A, rolled.A);
        EXPECT_DOUBLE_EQ(g->zg, rolled.zg);
        EXPECT_DOUBLE_EQ(g->Iy, rolled.Iy);
    }
    EXPECT_FLOAT_EQ(built.Iz, rolled.Iz);
    // T: Af B^2 / 12 only; the L adds Af ef^2 / (1 + Af/Aw), ef = 44.
    EXPECT_FLOAT_EQ(tee.Iz, static_cast<float>(1800.0 * 100 * 100 / 12));
    const double Af = 1800, Aw = 382 * 12.0;
    EXPECT_FLOAT_EQ(rolled.Iz, static_cast<float>(Af * 10000 / 12 + Af * 44 * 44 / (1 + Af / Aw)));
    EXPECT_EQ(rolled.Label, "L 400x100x12.0x18.0");
}

TEST(GirderProfileTest, GoverningThickness) {
    auto st = NewState();
    struct Case {
        double tw, tf;
        float tg;
    } cases[] = {{12, 12, 12}, {14, 12, 14}, {12, 20, 20}};
    for (const auto& c : cases) {
        st->Input.GirderBuiltUp.T.tw = c.tw;
        st->Input.GirderBuiltUp.T.tf = c.tf;
        SetGirderProfile(*st, kBuiltUpT);
        EXPECT_EQ(st->CurrentGirder.tg, c.tg) << c.tw << " " << c.tf;
    }
}

TEST(GirderProfileTest, BulbFlatKeepsTableArea) {
    auto st = NewState();
    SetGirderProfile(*st, kBulbFlat);  // row 16: 440, 15, 52.8, 15.4, 8389
    const GirderSection& g = st->CurrentGirder;
    const GirderDimensions& d = st->Input.GirderDims;
    EXPECT_DOUBLE_EQ(g.A, 8389);
    EXPECT_NEAR(d.B, 15 + 52.8 - 0.45 * 15.4, 1e-4);
    EXPECT_NEAR(d.B * d.tf + g.hw * d.tw, 8389, 1e-6);
    EXPECT_EQ(st->CurrentGirder.tg, 15.0f);
    EXPECT_EQ(g.Label, "BF 440x15.0");
}

TEST(GirderProfileTest, TrapezoidWithoutOffsetAndRhs) {
    auto st = NewState();
    st->Input.GirderBuiltUp.Trapezoid = {300, 200, 0, 10};
    SetGirderProfile(*st, kTrapezoid);
    // theta = 0: A = 2 tw hw + B tw with hw = 290; Aw = 2 tw hw.
    EXPECT_DOUBLE_EQ(st->CurrentGirder.A, 2 * 10 * 290 + 2000);
    EXPECT_DOUBLE_EQ(st->CurrentGirder.Aw, 2 * 10 * 290);
    EXPECT_FLOAT_EQ(st->CurrentGirder.FlangeRatio, 18.0f);  // (200 - 20) / 10

    st->Input.GirderBuiltUp.Rhs = {300, 200, 10};
    SetGirderProfile(*st, kRhs);
    // A = 300*200 - 180*280; Iy = (200*300^3 - 180*280^3) / 12
    EXPECT_DOUBLE_EQ(st->CurrentGirder.A, 60000 - 50400);
    EXPECT_DOUBLE_EQ(st->CurrentGirder.Iy, (200 * 27e6 - 180 * 21952000.0) / 12);
    EXPECT_DOUBLE_EQ(st->CurrentGirder.hw, 280);
    EXPECT_EQ(st->CurrentGirder.Label, "RHS 300x200x10.0");
}

TEST(GirderProfileTest, RowsAndRecordsAreSeparate) {
    auto st = NewState();
    st->Input.GirderRows[kRowT] = 1;  // 400 x 200 x 12 x 20
    SetGirderProfile(*st, kTableT);
    EXPECT_EQ(st->Input.GirderDims.H, 400);
    SetGirderProfile(*st, kBuiltUpT);
    EXPECT_EQ(st->Input.GirderDims.H, 600);
    SetGirderProfile(*st, kTableT);
    EXPECT_EQ(st->Input.GirderDims.H, 400);
    EXPECT_EQ(st->CurrentGirder.Label, "T 400x200x12.0x20.0");
}

TEST(GirderProfileTest, RowOutsideTableFailsBeforeChanging) {
    auto st = NewState();
    SetGirderProfile(*st, kBuiltUpT);
    st->Input.GirderRows[kRowL] = 41;
    EXPECT_THROW(SetGirderProfile(*st, kTableL), common::CalcFailure);
    EXPECT_EQ(st->Input.GirderDims.H, 600);
    EXPECT_EQ(st->CurrentGirder.Label, "Built-up: T 600x200x12.0x20.0");
    // A row inside the bounds but after the last row read holds zeros: the
    // L is refused, and none of the T's section values stays beside its text.
    st->Input.GirderRows[kRowL] = 30;
    EXPECT_THROW(SetGirderProfile(*st, kTableL), common::CalcFailure);
    const GirderSection& g = st->CurrentGirder;
    EXPECT_EQ(g.Label, "L 0x0x0.0x0.0");
    for (double v : {g.A, g.Aw, g.Af, g.Iy, g.zg, g.g, static_cast<double>(g.Iz)}) EXPECT_EQ(v, 0);
    // A bulb-flat row after the last one has no section at all: it fails
    // before anything changes, like a row outside the table.
    SetGirderProfile(*st, kBuiltUpT);
    st->Input.GirderRows[kRowBulbFlat] = 18;
    EXPECT_THROW(SetGirderProfile(*st, kBulbFlat), common::CalcFailure);
    EXPECT_EQ(g.Label, "Built-up: T 600x200x12.0x20.0");
    EXPECT_EQ(st->Input.GirderDims.H, 600);
    EXPECT_EQ(st->Input.GirderDims.B, 200);
    EXPECT_EQ(g.c, 1);
    EXPECT_EQ(g.r, 10);
    EXPECT_EQ(g.A, 10960);
}

// A refused stiffener keeps nothing of the one before: no area or inertia
// beside its text; a bulb-flat row without a section changes nothing.
TEST(StiffenerProfileTest, RefusedStiffenerKeepsNoValuesOfTheOneBefore) {
    auto st = NewState();
    ASSERT_EQ(st->CurrentStiffener.As, 2772.0f);  // L 200x90x9x12
    st->Input.StiffenerBuiltUp.L = {200, 90, 0, 0};
    EXPECT_THROW(SetStiffenerProfile(*st, kBuiltUpL), common::CalcFailure);
    EXPECT_EQ(st->CurrentStiffener.Label, "Built-up: L 200x90x0.0x0.0");
    EXPECT_EQ(st->CurrentStiffener.As, 0);
    EXPECT_EQ(st->CurrentStiffener.Is, 0);
    SetStiffenerProfile(*st, kTableL);
    st->Input.StiffenerRows[kRowBulbFlat] = 18;
    EXPECT_THROW(SetStiffenerProfile(*st, kBulbFlat), common::CalcFailure);
    EXPECT_EQ(st->CurrentStiffener.Label, "L 200x90x9.0x12.0");
    EXPECT_EQ(st->Input.StiffenerDims.H, 200);
    EXPECT_EQ(st->CurrentStiffener.c, 0);
    EXPECT_EQ(st->CurrentStiffener.As, 2772.0f);
}

TEST(StiffenerProfileTest, FlatBarWithPlate) {
    auto st = NewState();
    st->Input.t = 10;
    st->Input.s = 600;
    st->Input.StiffenerBuiltUp.FlatBar = {100, 10};
    SetStiffenerProfile(*st, kBuiltUpFlatBar);
    // As = 1000; zc = 1000 (5 + 50) / 7000 = 55/7;
    // Is = 10*100^3/12 + 10^3*600/12 + 1000 (55 - 55/7)^2 + 6000 (55/7)^2
    EXPECT_FLOAT_EQ(st->CurrentStiffener.As, 1000.0f);
    const double zc = 55.0 / 7;
    EXPECT_NEAR(st->CurrentStiffener.Is, 1e7 / 12 + 5e4 + 1000 * (55 - zc) * (55 - zc) + 6000 * zc * zc, 1e-3);
    EXPECT_NEAR(st->CurrentStiffener.Is, 3.476e6, 0.001e6);
    // Changing t or s changes Is, not As.
    const double Is = st->CurrentStiffener.Is;
    st->Input.s = 700;
    SetStiffenerProfile(*st, kBuiltUpFlatBar);
    EXPECT_FLOAT_EQ(st->CurrentStiffener.As, 1000.0f);
    EXPECT_NE(st->CurrentStiffener.Is, Is);
    // A flat bar from the table (row 0: 100 x 10) reads the same.
    const std::string label = st->CurrentStiffener.Label;
    SetStiffenerProfile(*st, kTableFlatBar);
    EXPECT_EQ(st->CurrentStiffener.Label, label);
    EXPECT_EQ(label, "Fb 100x10.0");
}

TEST(StiffenerProfileTest, KindsAreas) {
    auto st = NewState();
    st->Input.StiffenerBuiltUp.I = {200, 90, 10, 10};
    st->Input.StiffenerBuiltUp.Rhs = {200, 90, 10};
    st->Input.StiffenerBuiltUp.Trapezoid = {200, 90, 0, 9};
    struct Case {
        int kind;
        double As;
        const char* label;
    } cases[] = {
        // I loses (B - tw) wide material, the RHS (B - 2 tw) wide.
        {kBuiltUpI, 200 * 90 - 80 * 180.0, "Built-up: I 200x90x10.0x10.0"},
        {kRhs, 200 * 90 - 70 * 180.0, "RHS 200x90x10.0"},
        // a = 0: two webs and a top flange: 2 tw (H - tw) + B tw
        {kTrapezoid, 2 * 9 * 191.0 + 90 * 9, "Trapez 200x90x9.0"},
        // L row 0: 90*12 + 188*9
        {kTableL, 2772, "L 200x90x9.0x12.0"},
    };
    for (const auto& c : cases) {
        SetStiffenerProfile(*st, c.kind);
        EXPECT_FLOAT_EQ(st->CurrentStiffener.As, static_cast<float>(c.As)) << c.kind;
        EXPECT_EQ(st->CurrentStiffener.Label, c.label);
    }
    // A bulb flat gives back its table area (row 12: 360, 13, 43.2, 12.6, 5878).
    SetStiffenerProfile(*st, kBulbFlat);
    EXPECT_NEAR(st->CurrentStiffener.As, 5878.0f, 0.01f);
}

TEST(MaterialTest, YieldLookups) {
    auto st = NewState();
    // Grade 2: 355 up to 40 mm, 345 up to 63, ... 315 up to 150.
    struct Case {
        double t;
        float fy;
    } cases[] = {{40, 355}, {40.1, 345}, {100.5, 315}, {250, 285}};
    for (const auto& c : cases) {
        st->Input.t = c.t;
        PlateYield(*st, 2);
        EXPECT_EQ(st->Input.fyp, c.fy) << c.t;
    }
    // A governing thickness in the fifth band (above 100, up to 150 mm): the
    // girder of tf = 120 takes fy5 = 315, as a plate of the same thickness.
    st->Input.GirderBuiltUp.T.tf = 120;
    SetGirderProfile(*st, kBuiltUpT);
    EXPECT_EQ(st->CurrentGirder.tg, 120.0f);
    EXPECT_EQ(st->Input.fyg, 315.0f);
    EXPECT_EQ(st->Hints.ifys, "315");
    st->Input.t = 120;
    PlateYield(*st, 2);
    EXPECT_EQ(st->Input.fyp, st->Input.fyg);
    // The last grade keeps the typed value and still shows it "#000".
    st->Input.fyp = 85;
    PlateYield(*st, st->Materials.LastGrade());
    EXPECT_EQ(st->Input.fyp, 85.0f);
    EXPECT_EQ(st->Hints.ifyp, "085");
    // One "#000" would write as another value shows its own digits.
    st->Input.fyp = 355.5f;
    PlateYield(*st, st->Materials.LastGrade());
    EXPECT_EQ(st->Hints.ifyp, "355.5");
}

}  // namespace
}  // namespace kolbarg

namespace kolbarg {
namespace {

// A new project keeps a typed yield stress but goes back to grade 2, from
// which the next look-ups take 355 (plate 20 mm, girder tg 20 mm).
TEST(MaterialTest, NewProjectAfterUserDefinedGrade) {
    auto st = fixture::NewState();
    const std::int16_t user = st->Materials.LastGrade();
    st->Input.PlateGrade = st->Input.GirderGrade = user;
    st->Input.fyp = st->Input.fyg = 300;
    PlateYield(*st, st->Input.PlateGrade);
    SetGirderProfile(*st, st->Input.GirderType);
    EXPECT_EQ(st->Input.fyp, 300.0f);
    EXPECT_EQ(st->Input.fyg, 300.0f);
    SetDefaultInput(*st);
    EXPECT_EQ(st->Input.fyp, 300.0f);
    EXPECT_EQ(st->Input.PlateGrade, 2);
    EXPECT_EQ(st->Input.GirderGrade, 2);
    PlateYield(*st, st->Input.PlateGrade);
    SetGirderProfile(*st, st->Input.GirderType);
    EXPECT_EQ(st->Input.fyp, 355.0f);
    EXPECT_EQ(st->Input.fyg, 355.0f);
}

}  // namespace
}  // namespace kolbarg
