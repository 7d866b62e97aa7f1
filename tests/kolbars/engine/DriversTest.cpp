#include <gtest/gtest.h>

#include <cmath>

#include "tests/kolbars/engine/EngineFixture.h"

namespace kolbars {
namespace {

using common::kNotComputed;
using fixture::Recalculated;
using fixture::StartedState;

// s1 1200, s2 1500, l 1000, Lg 1500: the one check corrects s1, s2 and Lg
// (below s1 + s2 = 2000 once they are corrected), in that order, and works on
// the corrected spacing; the focus goes to Lg. A second check finds nothing to
// correct, so that a case saved after the first opens again as itself.
TEST(CorrectGeometryTest, EveryCorrectionInTheOneCheck) {
    StiffenerState s = StartedState();
    s.Input.s1 = 1200;
    s.Input.s2 = 1500;
    s.Input.l = 1000;
    s.Input.Lg = 1500;
    common::RecordingNotifier notes;
    CorrectGeometry(s, notes);
    ASSERT_EQ(notes.texts.size(), 3u);
    EXPECT_EQ(notes.texts[0], " s1 <= l, Program corrects the value  ");
    EXPECT_EQ(notes.texts[1], " s2 <= l, Program corrects the value   ");
    EXPECT_EQ(notes.texts[2], " Lg >= (s1 + s2), Program corrects the value ");
    EXPECT_DOUBLE_EQ(double(s.Input.s1), 1000);
    EXPECT_DOUBLE_EQ(double(s.Input.s2), 1000);
    EXPECT_EQ(s.Input.Lg, 2000.0f);
    EXPECT_DOUBLE_EQ(s.Stresses.SpacingSum, 2000);
    EXPECT_EQ(s.Hints.CorrectedBox, WindowHints::Box::Lg);
    EXPECT_EQ(s.Hints.CorrectedBoxes, 0b1110u);
    CorrectGeometry(s, notes);
    EXPECT_EQ(notes.texts.size(), 3u);
    EXPECT_EQ(s.Hints.CorrectedBoxes, 0u);
    // s2 alone too long, Lg long enough for the corrected spacing: s2 alone.
    s.Input.s2 = 1500;
    s.Input.Lg = 2000;
    CorrectGeometry(s, notes);
    ASSERT_EQ(notes.texts.size(), 4u);
    EXPECT_EQ(s.Hints.CorrectedBox, WindowHints::Box::S2);
    EXPECT_EQ(s.Hints.CorrectedBoxes, 0b0100u);
}

TEST(CorrectGeometryTest, EqualValuesAreAccepted) {
    StiffenerState s = StartedState();
    s.Input.s1 = 1000;
    s.Input.s2 = 1000;
    s.Input.l = 1000;
    s.Input.Lg = 2000;
    common::RecordingNotifier notes;
    CorrectGeometry(s, notes);
    EXPECT_TRUE(notes.texts.empty());
    EXPECT_EQ(s.Hints.CorrectedBox, WindowHints::Box::None);
}

// The yield view still runs the whole chain; the deformation box is hidden and
// no error is shown there. Without an effective plate the interaction is not
// evaluated.
TEST(RecalculateTest, ResultViews) {
    StiffenerState s = StartedState();
    s.Input.ResultView = 1;
    s.Input.SigyA = -250;
    s.Input.SigyC = -250;  // Eq 7.16 fails
    common::RecordingNotifier notes;
    Recalculate(s, notes);
    EXPECT_FALSE(s.Hints.DeformationBoxVisible);
    EXPECT_EQ(s.UFs.UF2p, kNotComputed);
    EXPECT_TRUE(s.Status.NotEvaluated());
    EXPECT_TRUE(notes.texts.empty());
    s.Input.ResultView = 2;
    Recalculate(s, notes);
    EXPECT_EQ(notes.texts.size(), 1u);
    s.Input.ResultView = 0;
    Recalculate(s, notes);
    EXPECT_TRUE(s.Hints.DeformationBoxVisible);
    EXPECT_EQ(notes.texts.size(), 2u);
}

// The quiet driver with the yield view runs no buckling check: the interaction
// values stay those of the previous run.
TEST(RecalculateQuiet, YieldViewKeepsTheBucklingValues) {
    StiffenerState s = Recalculated(StartedState());
    const double uf2p = s.UFs.UF2p;
    const std::string row = s.Results.InteractionRowUF2p.Values;
    s.Input.ResultView = 1;
    s.Input.SigxA = -150;
    s.Input.SigxB = -150;
    const double ysBefore = s.UFs.UFys;
    common::SilentNotifier silent;
    RecalculateQuiet(s, silent);
    EXPECT_DOUBLE_EQ(s.UFs.UF2p, uf2p);
    EXPECT_EQ(s.Results.InteractionRowUF2p.Values, row);
    EXPECT_GT(s.UFs.UFys, ysBefore);
}

// A check that cannot be evaluated leaves no stale or partial number: a
// profile row outside the table stops every check that needs the stiffener,
// their usage factors read -2 and their rows are red with "n/a". The next
// run with a good row is clean again.
TEST(RecalculateTest, FailedStepShowsNoStaleNumbers) {
    StiffenerState s = Recalculated(StartedState());
    ASSERT_GT(s.UFs.UF2p, 0);
    s.Input.LRow = 7;
    common::RecordingNotifier notes;
    Recalculate(s, notes);
    EXPECT_EQ(s.Status.Reason().rfind("Error:  the stiffener profile could not be evaluated", 0), 0u)
        << s.Status.Reason();
    for (double uf : {s.UFs.UF1s, s.UFs.UF2p, s.UFs.GoverningBucklingUF, s.UFs.UFp1, s.UFs.UFyp, s.UFs.UFzs,
                      s.UFs.StiffenerCurveUF})
        EXPECT_DOUBLE_EQ(uf, kNotComputed);
    for (const ResultRow* r :
         {&s.Results.InteractionRowUF2p, &s.Results.PlateBucklingRow1, &s.Results.StiffenerYieldRowP}) {
        EXPECT_EQ(r->Ratio, "n/a");
        EXPECT_EQ(r->Colour, common::kColourRed);
    }
    // The plate fields' breadths come from the profile too.
    EXPECT_DOUBLE_EQ(s.UFs.UFpyield, kNotComputed);
    EXPECT_EQ(s.Results.ThicknessRow.Ratio, "n/a");
    ASSERT_EQ(notes.texts.size(), 1u);

    s.Input.LRow = 0;
    s = Recalculated(s);
    EXPECT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
    EXPECT_GT(s.UFs.UF2p, 0);
}

// A zero plate thickness (the boxes warn but keep it) ends the run normally
// with an error text instead of NaN usage factors.
TEST(RecalculateTest, ZeroThicknessEndsNormally) {
    StiffenerState s = StartedState();
    s.Input.t = 0;
    s = Recalculated(s);
    EXPECT_TRUE(s.Status.NotEvaluated());
    for (double uf : {s.UFs.UF1s, s.UFs.UF2p, double(s.UFs.UFt), s.UFs.UFyp, s.UFs.UFp1}) EXPECT_FALSE(std::isnan(uf));
    EXPECT_NE(s.Results.ThicknessRow.Colour, common::kColourGreen);
}

}  // namespace
}  // namespace kolbars

namespace kolbars {
namespace {

// The batch chain of a loaded row gives the same results as a recalculation
// of the same case (the default case: no correction needed, the profile and
// yield stresses already set), and a failed design-stress step is reported,
// never "OK".
TEST(RunBatchCheckChain, MatchesRecalculateAndReportsFailures) {
    StiffenerState r = fixture::Recalculated(fixture::StartedState());
    StiffenerState b = fixture::StartedState();
    b.Section.PlateFlangeWidth = 650;
    RunBatchCheckChain(b);
    EXPECT_FALSE(b.Status.NotEvaluated()) << b.Status.Reason();
    EXPECT_DOUBLE_EQ(b.UFs.UF2p, r.UFs.UF2p);
    EXPECT_DOUBLE_EQ(b.UFs.UFzs, r.UFs.UFzs);
    EXPECT_FLOAT_EQ(b.UFs.UFt, r.UFs.UFt);
    EXPECT_EQ(b.Results.InteractionRowUF1s.Values, r.Results.InteractionRowUF1s.Values);

    b.Input.s1 = 0;
    b.Input.s2 = 0;  // spacing sum 0
    RunBatchCheckChain(b);
    EXPECT_TRUE(b.Status.NotEvaluated());
    EXPECT_DOUBLE_EQ(b.UFs.UF2p, common::kNotComputed);
}

}  // namespace
}  // namespace kolbars
