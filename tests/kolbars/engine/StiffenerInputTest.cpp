/*
 * Checks SetDefaultInput, which resets a fully edited StiffenerState to new-project values.
 * EditedState changes every field that has a default and leaves the status failed, so any field
 * the reset skips shows up as a failing expectation. The tests then check three things: the reset
 * values, the fields the reset leaves alone (folders and the yield stresses fyp and fys), and the
 * stored kind of each number that the file writer relies on.
 */
#include <gtest/gtest.h>

#include "kolbars/engine/StiffenerState.h"

namespace kolbars {
namespace {

// A state whose every default-carrying field was changed, as after a session
// of editing.
StiffenerState EditedState() {
    // Every value here differs from its default, so an exact match after SetDefaultInput proves
    // that field was written. The folders, fyp and fys are set so the second test can show they
    // survive.
    StiffenerState s;
    StiffenerInput& in = s.Input;
    in.ApplicationFolder = "/opt/kolbars";
    in.CurrentFolder = "/home/user/cases";
    in.CurrentFile = "/home/user/cases/deck.kbrs";
    in.FigureNotToScale = 0;
    in.Project = "Deck";
    in.Identification = "Frame 12";
    in.PlateGrade = 5;
    in.StiffenerGrade = 6;
    in.SnipedStiffener = 1;
    in.OwnValuesContinuous = 1;
    in.OwnValuesSniped = 1;
    in.OptimiseZStar = 1;
    in.ResultView = 2;
    in.PrintSelection = 33;
    in.SafetyFormat = 1;
    in.IncludeDeformation = 1;
    in.ConsiderShear = 1;
    in.StiffnessControl = 1;
    in.WebStiffenerTransverse = 0;
    in.SigxA = 12.5f;
    in.SigxB = 1;
    in.SigyA = 2.0;
    in.SigyC = 3;
    in.Tau = 4;
    in.psd = -0.1f;
    in.PlateFixation = 1;
    in.kpp = 0.5f;
    in.E = 200000;
    in.gm = 1.0f;
    in.UF = 0.8f;
    in.fyp = 355;
    in.fys = 315;
    in.t = 12.0f;
    in.l = 2400.0;
    in.lt = 1200;
    in.s1 = 800.0f;
    in.s2 = 850.0f;
    in.Lg = 5000;
    in.Km1Continuous = 10.0f;
    in.Km2Continuous = 16;
    in.Km2Sniped = 9;
    in.lks = 2000.0f;
    in.lkc = 2100.0f;
    in.BuiltUpL = {300, 100, 10, 15, 20};
    in.BuiltUpT = {310, 110, 11, 16};
    in.BuiltUpFlatBar = {320, 12};
    in.BuiltUpRHS = {330, 120, 13};
    in.BuiltUpTrapezoid = {340, 130, 60, 14};
    in.BuiltUpI = {350, 140, 15, 18};
    in.ProfileType = kBuiltUpI;
    in.BulbFlatRow = 3;
    in.LRow = 4;
    in.TRow = 5;
    in.FlatBarRow = 6;
    s.CurrentStiffener.H = 350.0;
    s.CurrentStiffener.B = 140.0;
    s.CurrentStiffener.tw = 15.0;
    s.CurrentStiffener.tf = 18.0;
    s.CurrentStiffener.a = 20.0;
    s.CurrentStiffener.c = 31.0;
    s.CurrentStiffener.r = 11.0;
    s.CurrentStiffener.StiffenerYieldThickness = 18;
    // Failing the status marks the state not evaluated. NewProjectValues expects SetDefaultInput
    // to clear this, which it checks at the end of that test.
    s.Status.Fail("Error:  Neg root for plate 1 , ref eq 5.2 ");
    return s;
}

TEST(DefaultsTest, NewProjectValues) {
    StiffenerState s = EditedState();
    SetDefaultInput(s);
    const StiffenerInput& in = s.Input;

    EXPECT_EQ(in.CurrentFile, "New File");
    EXPECT_EQ(in.Project, "Project");
    EXPECT_EQ(in.Identification, "Test");
    // The colour is compared as an Rgb triple, so the channel order matters.
    EXPECT_EQ(in.AboutTextColour, Rgb(0, 85, 152));
    EXPECT_EQ(in.FigureNotToScale, 1);
    EXPECT_EQ(in.PlateGrade, 2);
    EXPECT_EQ(in.StiffenerGrade, 2);
    // Continuous stiffener with recommended values, buckling view, LRFD,
    // transverse web stiffener, stiffness control off.
    EXPECT_EQ(in.SnipedStiffener, 0);
    EXPECT_EQ(in.OwnValuesContinuous, 0);
    EXPECT_EQ(in.OwnValuesSniped, 0);
    EXPECT_EQ(in.OptimiseZStar, 0);
    EXPECT_EQ(in.ResultView, 0);
    EXPECT_EQ(in.PrintSelection, 0);
    EXPECT_EQ(in.SafetyFormat, 0);
    EXPECT_EQ(in.IncludeDeformation, 0);
    EXPECT_EQ(in.ConsiderShear, 0);
    EXPECT_EQ(in.StiffnessControl, 0);
    EXPECT_EQ(in.WebStiffenerTransverse, 1);

    EXPECT_EQ(double(in.SigxA), -100);
    EXPECT_EQ(in.SigxB, -100.0f);
    EXPECT_EQ(double(in.SigyA), -30);
    EXPECT_EQ(in.SigyC, -30.0f);
    EXPECT_EQ(in.Tau, 40.0f);
    // The default psd is stored as a double, so it equals the double literal 0.03 exactly. The
    // same value held as a single would widen to a different double and fail this comparison.
    EXPECT_EQ(double(in.psd), 0.03);
    EXPECT_EQ(in.PlateFixation, 0.0f);
    EXPECT_EQ(in.kpp, 1.0f);
    EXPECT_EQ(in.E, 210000.0f);
    EXPECT_EQ(in.gm, 1.15f);
    EXPECT_EQ(in.UF, 1.0f);
    EXPECT_EQ(double(in.t), 20);
    EXPECT_EQ(double(in.l), 3000);
    EXPECT_EQ(in.lt, 3000.0f);
    EXPECT_EQ(double(in.s1), 600);
    EXPECT_EQ(double(in.s2), 700);
    EXPECT_EQ(in.Lg, 3000.0f);
    EXPECT_EQ(double(in.Km1Continuous), 12);
    EXPECT_EQ(in.Km2Continuous, 24.0f);
    EXPECT_EQ(in.Km2Sniped, 8.0f);
    EXPECT_EQ(double(in.lks), 3000);
    EXPECT_EQ(double(in.lkc), 3000);

    // The rolled-L table, row 0, with the bulb-flat row 10.
    EXPECT_EQ(in.ProfileType, kRolledL);
    EXPECT_EQ(in.BulbFlatRow, 10);
    EXPECT_EQ(in.LRow, 0);
    EXPECT_EQ(in.TRow, 0);
    EXPECT_EQ(in.FlatBarRow, 0);

    EXPECT_EQ(double(in.BuiltUpL.H), 200);
    EXPECT_EQ(double(in.BuiltUpL.B), 90);
    EXPECT_EQ(double(in.BuiltUpL.tw), 9);
    EXPECT_EQ(double(in.BuiltUpL.tf), 12);
    EXPECT_EQ(in.BuiltUpL.a, 0.0f);
    EXPECT_EQ(double(in.BuiltUpT.H), 200);
    EXPECT_EQ(double(in.BuiltUpT.B), 90);
    EXPECT_EQ(double(in.BuiltUpT.tw), 9);
    EXPECT_EQ(in.BuiltUpT.tf, 12.0f);
    EXPECT_EQ(double(in.BuiltUpFlatBar.H), 200);
    EXPECT_EQ(in.BuiltUpFlatBar.tw, 9.0f);
    EXPECT_EQ(double(in.BuiltUpRHS.H), 200);
    EXPECT_EQ(double(in.BuiltUpRHS.B), 90);
    EXPECT_EQ(in.BuiltUpRHS.tw, 9.0f);
    EXPECT_EQ(double(in.BuiltUpTrapezoid.H), 200);
    EXPECT_EQ(double(in.BuiltUpTrapezoid.B), 90);
    EXPECT_EQ(double(in.BuiltUpTrapezoid.a), 50);
    EXPECT_EQ(in.BuiltUpTrapezoid.tw, 9.0f);
    EXPECT_EQ(double(in.BuiltUpI.H), 200);
    EXPECT_EQ(double(in.BuiltUpI.B), 90);
    EXPECT_EQ(double(in.BuiltUpI.tw), 9);
    EXPECT_EQ(in.BuiltUpI.tf, 12.0f);

    // Working dimensions of the stiffener in force.
    const StiffenerSection& st = s.CurrentStiffener;
    EXPECT_EQ(double(st.H), 200);
    EXPECT_EQ(double(st.B), 90);
    EXPECT_EQ(double(st.tw), 9);
    EXPECT_EQ(double(st.tf), 12);
    EXPECT_EQ(double(st.a), 0);
    EXPECT_EQ(double(st.c), 50);
    EXPECT_EQ(double(st.r), 10);
    EXPECT_EQ(st.StiffenerYieldThickness, 12.0f);

    // This would fail if the reason text set by EditedState survived the reset; the reason is
    // printed to show it.
    EXPECT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
}

TEST(DefaultsTest, KeepsFoldersAndLookedUpYieldStresses) {
    StiffenerState s = EditedState();
    SetDefaultInput(s);
    EXPECT_EQ(s.Input.ApplicationFolder, "/opt/kolbars");
    EXPECT_EQ(s.Input.CurrentFolder, "/home/user/cases");
    // The plate and stiffener grades go back to 2, yet fyp and fys keep the edited 355 and 315.
    // The reset does not look the stresses up again from the grades.
    EXPECT_EQ(s.Input.fyp, 355.0f);
    EXPECT_EQ(s.Input.fys, 315.0f);
}

// The file writer writes a number with the digits of the kind it holds: the
// defaults store whole numbers, 0.03 as a double; an input box stores a single.
TEST(DefaultsTest, NumbersKeepTheKindStored) {
    StiffenerState s = EditedState();
    SetDefaultInput(s);
    EXPECT_EQ(s.Input.SigxA.StoredKind(), StoredNumber::Kind::Integer);
    EXPECT_EQ(s.Input.t.StoredKind(), StoredNumber::Kind::Integer);
    EXPECT_EQ(s.Input.psd.StoredKind(), StoredNumber::Kind::Double);
    // Assigning a float switches the stored kind to Single. AsSingle gives back that float
    // exactly, and the double conversion equals double(0.1f), not 0.1.
    s.Input.t = 0.1f;
    EXPECT_EQ(s.Input.t.StoredKind(), StoredNumber::Kind::Single);
    EXPECT_EQ(s.Input.t.AsSingle(), 0.1f);
    EXPECT_EQ(double(s.Input.t), double(0.1f));
}

}  // namespace
}  // namespace kolbars
