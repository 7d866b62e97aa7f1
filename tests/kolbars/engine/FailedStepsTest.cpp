// What stands on a step that could not be evaluated, and the precision of
// the torsional buckling strength.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"

namespace kolbars {
namespace {

using common::kNotComputed;
using fixture::Recalculated;
using fixture::StartedState;

// RHS 200x90x9 under SigyA = SigyC = -300: Eq 7.16 has no real root for the
// plate fields, so there is no effective plate. Everything that stands on it
// (capacity, interaction, z*) is not evaluated; the checks that do not (the
// plate yield, the stiffener yield with its full plate flange) still are.
// The next case with a root is evaluated again.
TEST(FailedStepsTest, NoEffectivePlateLeavesNoInteractionNumber) {
    StiffenerState s = StartedState();
    s.Input.ProfileType = kRHS;
    s.Input.SigyA = -300;
    s.Input.SigyC = -300;
    s = Recalculated(s);
    EXPECT_NE(s.Status.Reason().find("ref eq 7.16"), std::string::npos) << s.Status.Reason();
    EXPECT_TRUE(s.CapacityStatus.NotEvaluated());
    for (double uf : {s.UFs.UF1s, s.UFs.UF1p, s.UFs.UF2s, s.UFs.UF2p, s.UFs.GoverningBucklingUF})
        EXPECT_EQ(uf, kNotComputed);
    for (const ResultRow* r : {&s.Results.InteractionRowUF1s, &s.Results.InteractionRowUF1p, &s.Results.InteractionRowUF2s,
                               &s.Results.InteractionRowUF2p}) {
        EXPECT_EQ(r->Ratio, "n/a") << r->Label;
        EXPECT_EQ(r->Colour, common::kColourRed) << r->Label;
        // Written as a failing line's comparison: "n/a > 1.00 (Eq 7.50)", never "<".
        EXPECT_EQ(r->Reference.rfind("  > ", 0), 0u) << r->Reference;
    }
    EXPECT_NE(s.UFs.UFpyield, kNotComputed);
    EXPECT_NE(s.UFs.UFys, kNotComputed);

    // The batch chain of the same case says the same.
    StiffenerState b = StartedState();
    b.Input.ProfileType = kRHS;
    b.Input.SigyA = -300;
    b.Input.SigyC = -300;
    const BatchChainOutcome chain = RunBatchCheckChain(b);
    EXPECT_TRUE(chain.profileBuilt);
    EXPECT_EQ(chain.failure, "");  // no step threw: the row is written, its capacity cells are not
    EXPECT_TRUE(b.CapacityStatus.NotEvaluated());
    EXPECT_EQ(b.UFs.UF2p, kNotComputed);

    s.Input.SigyA = -30;
    s.Input.SigyC = -30;
    s = Recalculated(s);
    EXPECT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
    EXPECT_FALSE(s.CapacityStatus.NotEvaluated());
    EXPECT_GT(s.UFs.UF2p, 0);
}

// The yield view runs the whole chain too and shows no error box; the
// buckling and the combined view show one.
TEST(FailedStepsTest, ErrorBoxByView) {
    StiffenerState s = StartedState();
    s.Input.SigyA = -250;
    s.Input.SigyC = -250;  // Eq 7.16 fails
    common::RecordingNotifier notes;
    for (int view : {1, 2, 0}) {
        s.Input.ResultView = static_cast<std::int16_t>(view);
        RecalculateChecks(s, notes);
        EXPECT_TRUE(notes.texts.empty());  // the chain itself shows nothing
        ShowCalcError(s, notes);
        EXPECT_EQ(notes.texts.size(), view == 1 ? 0u : 1u);
        notes.texts.clear();
    }
}

// fET is a single-precision value and lamT is formed from the stored value:
// fT = fys (Phi - sqrt(Phi^2 - 4 lamT^2)) / (2 lamT^2), lamT = sqrt(fys /
// fET) with fET the float 639.944 of the default case (see
// HandWorkedCapacityTest). A lamT from the unrounded fET moves fT by about
// 1e-8 of its value, which flips the choice between two interaction sets
// whose largest usage factors tie that closely.
TEST(FailedStepsTest, TorsionalStrengthFromTheSingleFET) {
    const StiffenerState s = Recalculated(StartedState());
    const StiffenerCheckValues& v = s.Values;
    ASSERT_NEAR(v.fET, 639.944, 1e-3);
    const double fys = 355, lamT = std::sqrt(fys / double(v.fET));
    const double mu = 0.35 * (lamT - 0.6), phi = 1 + mu + lamT * lamT;
    const double fT = fys * (phi - std::sqrt(phi * phi - 4 * lamT * lamT)) / (2 * lamT * lamT);
    EXPECT_NEAR(fT, 322.127, 1e-3);
    EXPECT_DOUBLE_EQ(v.fT, fT);
}

}  // namespace
}  // namespace kolbars
