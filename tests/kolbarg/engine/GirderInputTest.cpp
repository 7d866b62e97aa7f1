#include "kolbarg/engine/GirderInput.h"

#include <gtest/gtest.h>

#include "kolbarg/engine/GirderState.h"

namespace kolbarg {
namespace {

TEST(DefaultsTest, NewProjectDefaults) {
    GirderState st;
    st.Input.Project = "Deck";
    st.Input.CurrentFile = "/tmp/a.kbrg";
    st.Input.GirderType = kTableFlatBar;
    st.Input.GirderDims.H = 1;
    st.Input.GirderBuiltUp.T.H = 999;
    st.Input.StiffenerBuiltUp.I.tf = 3;
    st.Input.LegacyLocalForces.ShearForce = 7;
    st.Input.ResultView = 2;
    SetDefaultInput(st);
    const GirderInput& in = st.Input;

    EXPECT_EQ(in.CurrentFile, "New File");
    EXPECT_EQ(in.Project, "Project");
    EXPECT_EQ(in.Identification, "Test");
    EXPECT_EQ(in.PlateGrade, 2);
    EXPECT_EQ(in.GirderGrade, 2);
    EXPECT_EQ(in.ResultView, 0);
    EXPECT_EQ(in.EffectiveWidthMethod, 0);
    // A built-up T 600 x 200 x 12 x 20 girder, an L stiffener from row 0.
    EXPECT_EQ(in.GirderType, 3);
    EXPECT_EQ(in.GirderDims.H, 600);
    EXPECT_EQ(in.GirderDims.B, 200);
    EXPECT_EQ(in.GirderDims.tw, 12);
    EXPECT_EQ(in.GirderDims.tf, 20);
    EXPECT_EQ(in.GirderDims.aa, 0);
    EXPECT_EQ(in.StiffenerType, 0);
    EXPECT_EQ(in.StiffenerRows[kRowL], 0);
    EXPECT_EQ(in.GirderRows, (std::array<std::int16_t, 4>{16, 4, 0, 0}));
    EXPECT_EQ(in.StiffenerRows, (std::array<std::int16_t, 4>{12, 0, 0, 0}));
    EXPECT_EQ(in.GirderBuiltUp.T.H, 600);
    EXPECT_EQ(in.GirderBuiltUp.Trapezoid.a, 50);
    EXPECT_EQ(in.StiffenerBuiltUp.I.tf, 12.0f);
    EXPECT_EQ(in.LegacyLocalForces.ShearForce, 0.0f);

    EXPECT_EQ(in.E, 210000.0f);
    EXPECT_EQ(in.gm, 1.15f);
    EXPECT_EQ(in.UF, 1.0);
    EXPECT_EQ(in.Sigx1, -100);
    EXPECT_EQ(in.Sigx3, -100.0f);
    EXPECT_EQ(in.Sigy, -30);
    EXPECT_EQ(in.Tau, 40.0f);
    EXPECT_EQ(in.psd, 0.05);
    EXPECT_EQ(in.t, 20);
    EXPECT_EQ(in.s, 600);
    EXPECT_EQ(in.L1, 3000);
    EXPECT_EQ(in.L2, 2000);
    EXPECT_EQ(in.Lg, 6000);
    EXPECT_EQ(in.Lp, 12000);
    EXPECT_EQ(in.Lt, 3000);
    EXPECT_EQ(in.LkContinuous, 6000);
    EXPECT_EQ(in.LkSniped, 6000);
    EXPECT_EQ(in.Km1Continuous, 12);
    EXPECT_EQ(in.Km2Continuous, 24.0f);
    EXPECT_EQ(in.Km2Sniped, 8.0f);

    EXPECT_EQ(st.CurrentGirder.c, 1);
    EXPECT_EQ(st.CurrentGirder.r, 10);
    EXPECT_EQ(st.CurrentGirder.tg, 12.0f);
}

TEST(DefaultsTest, NewProjectKeepsTypedYieldAndResetsNeighbours) {
    GirderState st;
    st.Input.fyp = 355;
    st.Input.fyg = 315;
    st.Input.PlateGrade = 7;
    st.Neighbours.FigureNotToScale = 0;
    st.Neighbours.BracketType = 3;
    st.Neighbours.BracketGirderKind = 1;
    st.Neighbours.BracketThickness = 30;
    st.DecimalSeparator = ',';
    SetDefaultInput(st);
    EXPECT_EQ(st.Input.fyp, 355.0f);
    EXPECT_EQ(st.Input.fyg, 315.0f);
    EXPECT_EQ(st.Input.PlateGrade, 2);
    EXPECT_EQ(st.Neighbours.FigureNotToScale, 1);
    EXPECT_EQ(st.Neighbours.BracketType, 1);
    EXPECT_EQ(st.Neighbours.BracketGirderKind, 0);
    EXPECT_EQ(st.Neighbours.BracketThickness, 12);
    EXPECT_EQ(st.DecimalSeparator, ',');
}

}  // namespace
}  // namespace kolbarg
