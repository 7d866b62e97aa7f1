#include <gtest/gtest.h>

#include "common/core/Notifier.h"
#include "kolbar2/engine/InputBoxes.h"
#include "kolbar2/engine/StripCheck.h"
#include "tests/kolbar2/engine/Plate2Fixture.h"

namespace kolbar2 {
namespace {

using Result = BoxOutcome::Result;

Plate2State Checked() {
    common::RecordingNotifier notes;
    Plate2State state = test::FixtureState();
    Recalculate(state, notes);
    return state;
}

TEST(InputBoxes, RangeRulesAcceptTheirBoundsAndRejectBeyond) {
    struct Case {
        Box box;
        const char* typed;
        Result result;
        const char* shown;
        const char* warning;
    };
    const Case cases[] = {
        {Box::gm, "0.5", Result::Accepted, "0.50", nullptr},
        {Box::gm, "2.5", Result::Accepted, "2.50", nullptr},
        {Box::gm, "2.51", Result::Rejected, "2.51", " 0.5 < gm < 2.5 "},
        {Box::UF, "1.5", Result::Accepted, "1.50", nullptr},
        {Box::UF, "0.49", Result::Rejected, "0.49", " 0.5 < UF < 1.5 "},
        {Box::s, "30", Result::Rejected, "30", " 50 <= s "},  // names the box's s, not b
        {Box::s, "50", Result::Accepted, "50", nullptr},
        {Box::t, "0.1", Result::Accepted, "0.1", nullptr},
        {Box::t, "0.09", Result::Rejected, "0.09", " 0.1 <= t "},  // as typed, not "0.1", which passes
        {Box::E, "999.6", Result::Accepted, "1.00E+3", nullptr},   // stored 1000
        {Box::E, "999", Result::Rejected, "999", " 1000 <= E-modulus "},
        {Box::fyk, "49", Result::Rejected, "49", " 50 <= fyk <= 2000 "},
        {Box::fyk, "2000", Result::Accepted, "2000", nullptr},
        {Box::SigxA, "-300", Result::Accepted, "-300.0", nullptr},
        {Box::SigxB, "1e4", Result::Accepted, "10000.0", nullptr},
        // Text that is not wholly a number is refused with a decimal point too,
        // never read as its leading number or 0.
        {Box::gm, "abc", Result::Mismatch, "abc", "Input string mismatch "},
        {Box::SigxA, "-1OO", Result::Mismatch, "-1OO", "Input string mismatch "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        common::RecordingNotifier notes;
        Plate2State state = Checked();
        const BoxOutcome out = AcceptInputValue(state, c.box, c.typed, notes);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.text, c.shown);
        if (c.warning) {
            ASSERT_EQ(notes.texts.size(), 1u);
            EXPECT_EQ(notes.texts[0], c.warning);
        } else {
            EXPECT_TRUE(notes.texts.empty());
        }
    }
}

TEST(InputBoxes, RejectedValueStaysStoredWithoutRecheck) {
    common::RecordingNotifier notes;
    Plate2State state = Checked();
    const std::string ratio = state.Values.BucklingRow.Ratio;
    const float lambdap = state.Values.lambdap;
    AcceptInputValue(state, Box::s, "30", notes);
    EXPECT_EQ(state.Input.s, 30.0f);
    EXPECT_EQ(state.Values.lambdap, lambdap);  // the panel still shows the previous result
    EXPECT_EQ(state.Values.BucklingRow.Ratio, ratio);

    AcceptInputValue(state, Box::E, "999", notes);
    EXPECT_EQ(state.Input.E, 999);
    AcceptInputValue(state, Box::E, "999.6", notes);
    EXPECT_EQ(state.Input.E, 1000);
}

TEST(InputBoxes, WholeNumbersRoundHalvesToEvenAndOverflowIsRefused) {
    common::RecordingNotifier notes;
    Plate2State state = Checked();
    state.Input.MaterialIndex = test::kUserGrade;
    EXPECT_EQ(AcceptInputValue(state, Box::fyk, "235.5", notes).text, "236");
    EXPECT_EQ(state.Input.fyk, 236);
    EXPECT_EQ(AcceptInputValue(state, Box::fyk, "236.5", notes).text, "236");
    EXPECT_EQ(state.Input.fyk, 236);
    // Too large for the 16-bit field: beyond the number range, and fyk keeps its value.
    const BoxOutcome big = AcceptInputValue(state, Box::fyk, "40000", notes);
    EXPECT_EQ(big.result, Result::Beyond);
    EXPECT_EQ(big.text, "40000");
    EXPECT_EQ(notes.texts.back(), "Number beyond the number range ");
    EXPECT_EQ(state.Input.fyk, 236);
    // 1e12 meets " 1000 <= E-modulus " but no 32-bit field holds it.
    EXPECT_EQ(AcceptInputValue(state, Box::E, "1e12", notes).result, Result::Beyond);
    EXPECT_EQ(notes.texts.back(), "Number beyond the number range ");
    EXPECT_EQ(state.Input.E, 210000);
}

TEST(InputBoxes, NumberBeyondTheSingleRangeIsNotStored) {
    // 1e50 is above the largest single (3.4E+38). Were t taken as infinite, it would pass
    // " 0.1 <= t " and give lambdap = 0, rho = 1 and a green row for any stress.
    common::RecordingNotifier notes;
    Plate2State state = Checked();
    const std::string ratio = state.Values.BucklingRow.Ratio;
    BoxOutcome out = AcceptInputValue(state, Box::t, "1e50", notes);
    EXPECT_EQ(out.result, Result::Beyond);
    EXPECT_EQ(out.text, "1e50");
    EXPECT_EQ(state.Input.t, 10.0f);
    EXPECT_EQ(notes.texts.back(), "Number beyond the number range ");  // not " 0.1 <= t ", which it meets
    EXPECT_EQ(state.Values.BucklingRow.Ratio, ratio);

    out = AcceptInputValue(state, Box::SigxA, "-1e50", notes);
    EXPECT_EQ(out.result, Result::Beyond);
    EXPECT_EQ(state.Input.SigxA.Value(), -30);
    EXPECT_EQ(notes.texts.back(), "Number beyond the number range ");  // a number, not a text it cannot read
    EXPECT_EQ(notes.texts.size(), 2u);
}

TEST(InputBoxes, CommaLocaleReadsBothSeparatorsAndRefusesText) {
    common::RecordingNotifier notes;
    Plate2State state = Checked();
    state.DecimalSeparator = ',';
    state.DecimalMode = -1;
    BoxOutcome out = AcceptInputValue(state, Box::gm, "1.2", notes);
    EXPECT_EQ(out.result, Result::Accepted);
    EXPECT_EQ(out.text, "1,20");
    EXPECT_EQ(state.Input.gm, 1.2f);

    out = AcceptInputValue(state, Box::gm, "abc", notes);
    EXPECT_EQ(out.result, Result::Mismatch);
    EXPECT_EQ(out.text, "abc");
    EXPECT_EQ(state.Input.gm, 1.2f);
    EXPECT_EQ(notes.texts.back(), "Input string mismatch ");
}

TEST(InputBoxes, AcceptedThicknessRefreshesYieldAndRechecks) {
    common::RecordingNotifier notes;
    Plate2State state = Checked();
    state.Input.MaterialIndex = 3;  // band values 354.5 up to 10 mm, 355.5 up to 20 mm
    const BoxOutcome out = AcceptInputValue(state, Box::t, "15", notes);
    EXPECT_EQ(out.result, Result::Accepted);
    EXPECT_EQ(out.text, "15.0");
    EXPECT_EQ(out.fykText, "356");
    EXPECT_EQ(state.Input.fyk, 356);
    // Rechecked with t 15: lambdap = 400 / 15 / 28.4 / Sqr(235 / 356) / Sqr(0.43)
    //                              = 0.938967 / 0.812470 / 0.655744 = 1.76242.
    EXPECT_TRUE(state.Status.Evaluated());
    EXPECT_NEAR(state.Values.lambdap, 1.76242, 1e-3);
    // A stress accepted from the box is the number a case file holding the
    // text gives: -100.3 is not the single's -100.300003.
    AcceptInputValue(state, Box::SigxA, "-100.3", notes);
    EXPECT_EQ(state.Input.SigxA.StoredKind(), common::StoredNumber::Kind::Double);
    EXPECT_EQ(state.Input.SigxA.Value(), -100.3);
    AcceptInputValue(state, Box::SigxA, "-45", notes);
    EXPECT_EQ(state.Values.Sigx1, 45.0f);
    EXPECT_TRUE(notes.texts.empty());
}

}  // namespace
}  // namespace kolbar2
