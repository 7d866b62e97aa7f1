// What stands on a step that could not be evaluated, and the precision of
// the torsional buckling strength.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/kolbars/engine/EngineFixture.h"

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
    for (const ResultRow* r : {&s.Results.InteractionRowUF1s, &s.Results.InteractionRowUF1p,
                               &s.Results.InteractionRowUF2s, &s.Results.InteractionRowUF2p}) {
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

// A plate of no thickness: the effective width divides by t, so neither the
// section nor the yield check is reached. The yield and section modulus
// rows name the points the check covers (not the governing one, which is
// unknown) in the words of the design format, and the shear row, which
// rests on the section, is not evaluated either.
TEST(FailedStepsTest, RowsOfAStepNotReachedNameTheirPoints) {
    struct Case {
        int sniped, wsd;
        const char* p;
        const char* s;
        const char* zp;
        const char* zs;
    };
    const Case cases[] = {
        {0, 0, "Point 1-3p: UF = Sigjd/fyd  = ", "Point 1-2s: UF = Sigx/fyd  = ", "Point 1-3p: UF = Zs/Wp  = ",
         "Point 1-2s: UF = Zs/Ws  = "},
        {1, 0, "Point 2p: UF = Sigjd/fyd  = ", "Point 2s: UF = Sigx/fyd  = ", "Point 2p: UF = Zs/Wp  = ",
         "Point 2s: UF = Zs/Ws  = "},
        {0, 1, "Point 1-3p: UF = Sigj/fy  = ", "Point 1-2s: UF = Sigx/fy  = ", "Point 1-3p: UF = Zs/Wp  = ",
         "Point 1-2s: UF = Zs/Ws  = "},
    };
    for (const Case& c : cases) {
        StiffenerState s = StartedState();
        s.Input.SnipedStiffener = static_cast<std::int16_t>(c.sniped);
        s.Input.SafetyFormat = static_cast<std::int16_t>(c.wsd);
        s.Input.t = 0;
        s = Recalculated(s);
        ASSERT_TRUE(s.Status.NotEvaluated());
        const ResultRows& r = s.Results;
        EXPECT_EQ(r.StiffenerYieldRowP.Label, c.p);
        EXPECT_EQ(r.StiffenerYieldRowS.Label, c.s);
        EXPECT_EQ(r.SectionModulusRowP.Label, c.zp);
        EXPECT_EQ(r.SectionModulusRowS.Label, c.zs);
        for (const ResultRow* row : {&r.StiffenerYieldRowP, &r.StiffenerYieldRowS, &r.SectionModulusRowP,
                                     &r.SectionModulusRowS, &r.ShearRow}) {
            EXPECT_EQ(row->Ratio, "n/a") << row->Label;
            EXPECT_EQ(row->Colour, common::kColourRed) << row->Label;
        }
        EXPECT_EQ(r.ShearRow.Label, "Shear check:  Vsd/Vrd = ");
        EXPECT_EQ(r.SectionModulusRowP.Reference, " > 1.00");
    }
}

// A moment factor of the user's that is not above 0 (kept by its box after
// the warning, or read from a file) gives no design moment: -12 and 12 have
// the same size, and a check run with that size would pass a case whose
// input it does not describe. The interaction lines are not evaluated, with
// the reason; with the factor made 12 again they are. A sniped stiffener
// has no support moment, so its support factor takes no part.
TEST(FailedStepsTest, MomentFactorNotAboveZeroLeavesNoInteractionNumber) {
    struct Case {
        const char* name;
        std::int16_t sniped;
        float km1, km2;
    };
    for (const Case& c : {Case{"continuous, support -12", 0, -12, 24}, Case{"continuous, field -24", 0, 12, -24},
                          Case{"sniped, field -8", 1, 12, -8}, Case{"sniped, field 0", 1, 12, 0}}) {
        SCOPED_TRACE(c.name);
        StiffenerState s = StartedState();
        s.Input.SnipedStiffener = c.sniped;
        s.Input.OwnValuesContinuous = 1;
        s.Input.OwnValuesSniped = 1;
        s.Input.Km1Continuous = c.km1;
        s.Input.Km2Continuous = c.km2;
        s.Input.Km2Sniped = c.km2;
        s = Recalculated(s);
        EXPECT_TRUE(s.CapacityStatus.NotEvaluated());
        EXPECT_NE(s.Status.Reason().find("moment factor"), std::string::npos) << s.Status.Reason();
        for (double uf : {s.UFs.UF2s, s.UFs.UF2p, s.UFs.GoverningBucklingUF}) EXPECT_EQ(uf, kNotComputed);
        EXPECT_EQ(s.Results.InteractionRowUF2p.Ratio, "n/a");

        s.Input.Km1Continuous = 12;
        s.Input.Km2Continuous = 24;
        s.Input.Km2Sniped = 8;
        s = Recalculated(s);
        EXPECT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
        EXPECT_GT(s.UFs.UF2p, 0);
    }
    // The support factor of a sniped stiffener is not used: -12 there changes nothing.
    StiffenerState s = StartedState();
    s.Input.SnipedStiffener = 1;
    s.Input.Km1Continuous = -12;
    s = Recalculated(s);
    EXPECT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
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
