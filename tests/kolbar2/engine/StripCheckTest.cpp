#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/core/CheckedMath.h"
#include "common/core/Notifier.h"
#include "common/core/ResultRow.h"
#include "kolbar2/engine/ResultPanel.h"
#include "kolbar2/engine/StripCheck.h"
#include "tests/kolbar2/engine/Plate2Fixture.h"

namespace kolbar2 {
namespace {

using test::StripCase;

// Hand calculation shared by every case below: s 400, t 10, fyk 235, gm 1.15.
//   eps = Sqr(235 / 235) = 1;  s / t / 28.4 = 40 / 28.4 = 1.408451
//   lambdap = 1.408451 / Sqr(k);  rho = (lambdap - 0.188) / lambdap^2 above 0.749
//   SigxRd = 235 rho / 1.15;  UFbuck = 30 / SigxRd
struct StripExpect {
    const char* name;
    double sigxA;
    float sigxB;
    int stressCase;
    double k;  // the lambdap below follows from it
    double lambdap, rho, sigxRd, ufBuck, beff, beffFromA, bcFromA;
    double bc;  // < 0: not written (psi > 0)
};

const StripExpect kCases[] = {
    // Both -30: psi = 1, k = 0.57 - 0.21 + 0.07 = 0.43, Sqr(k) = 0.655744,
    // lambdap = 2.14787, rho = 1.95987 / 4.61336 = 0.424827, SigxRd = 86.812,
    // UFbuck = 0.34557, beff = 0.424827 * 400 = 169.93 (psi > 0: beff from A, bc from A = s).
    {"default", -30, -30, 1, 0.43, 2.148, 0.4248, 86.81, 0.3456, 169.93, 169.93, 400, -1},
    // +10 / -30: psi = 10 / -30 = -1/3, k = 0.57 + 0.07 + 0.07 / 9 = 0.647778,
    // lambdap = 1.408451 / 0.804846 = 1.74996, rho = 1.56196 / 3.06237 = 0.510051,
    // bc = 400 / (1 + 1/3) = 300, beff = 153.02, beff from A = 400 - 300 + 153.02 = 253.02,
    // SigxRd = 235 * 0.510051 / 1.15 = 104.228, UFbuck = 0.28783.
    {"case 2", 10, -30, 2, 0.647778, 1.74996, 0.510051, 104.228, 0.28783, 153.02, 253.02, 400, 300},
    // +90 / -30: psi = -3 exactly, which takes k = 1 (the formula would give 1.83):
    // lambdap = 1.408451, rho = 1.220451 / 1.983734 = 0.615229, bc = 400 / 4 = 100,
    // beff = 61.523, beff from A = 400 - 100 + 61.523 = 361.523, SigxRd = 125.721.
    {"psi -3", 90, -30, 2, 1.0, 1.408451, 0.615229, 125.721, 0.23862, 61.523, 361.523, 400, 100},
    // 0 / -30: psi = 0 / -30 = 0, case 1, k = 0.57, lambdap = 1.408451 / 0.754983 = 1.86554,
    // rho = 1.67754 / 3.48024 = 0.482019, bc = 400 / (1 - 0) = 400, beff = 192.81,
    // beff from A = 400 - 400 + 192.81.
    {"case 1 psi 0", 0, -30, 1, 0.57, 1.86554, 0.482019, 98.4995, 0.30457, 192.81, 192.81, 400, 400},
    // -30 / 0: edge A more compressed, psi = 0, case 3, k = 0.578 / 0.34 = 1.7,
    // lambdap = 1.408451 / 1.303840 = 1.08023, rho = 0.89223 / 1.16690 = 0.764616,
    // bc = bc from A = 400, beff = beff from A = 305.85, SigxRd = 156.248.
    {"case 3 psi 0", -30, 0, 3, 1.7, 1.08023, 0.764616, 156.248, 0.19200, 305.85, 305.85, 400, 400},
    // -30 / +30: psi = -1, case 4, k = 1.7 + 5 + 17.1 = 23.8, lambdap = 1.408451 / 4.878524
    // = 0.288704 <= 0.749 so rho = 1; bc = 400 / 2 = 200 = bc from A = beff = beff from A;
    // SigxRd = 235 / 1.15 = 204.348, UFbuck = 0.146809.
    {"case 4", -30, 30, 4, 23.8, 0.288704, 1.0, 204.348, 0.146809, 200, 200, 200, 200},
    // -40 / -20: edge A more, psi = 0.5, case 3, k = 0.578 / 0.84 = 0.688095,
    // lambdap = 1.408451 / 0.829515 = 1.69792, rho = 1.50992 / 2.88294 = 0.523744,
    // beff = 209.50, SigxRd = 107.026, UFbuck = 40 / 107.026 = 0.37374.
    {"case 3 psi 0.5", -40, -20, 3, 0.688095, 1.69792, 0.523744, 107.026, 0.37374, 209.50, 209.50, 400, -1},
};

TEST(StripCheck, BucklingCasesOneToFourMatchHandCalculation) {
    common::RecordingNotifier notes;
    for (const auto& e : kCases) {
        SCOPED_TRACE(e.name);
        Plate2State state = StripCase(e.sigxA, e.sigxB);
        state.Values.bc = -1;  // marks "not written"
        Recalculate(state, notes);
        ASSERT_TRUE(state.Status.Evaluated());
        const PlateCheckValues& c = state.Values;
        EXPECT_EQ(c.BucklingCase, e.stressCase);
        // k is not kept; it shows in lambdap = 1.408451 / Sqr(k).
        EXPECT_NEAR(std::pow(1.408451 / c.lambdap, 2), e.k, 1e-3);
        EXPECT_FLOAT_EQ(c.eps, 1.0f);
        EXPECT_NEAR(c.lambdap, e.lambdap, 2e-3);
        EXPECT_NEAR(c.rho, e.rho, 1e-4);
        EXPECT_NEAR(c.SigxRd, e.sigxRd, 2e-2);
        EXPECT_NEAR(c.UFbuck, e.ufBuck, 1e-4);
        EXPECT_NEAR(c.beff, e.beff, 2e-2);
        EXPECT_NEAR(c.beffFromA, e.beffFromA, 2e-2);
        EXPECT_NEAR(c.bcFromA, e.bcFromA, 1e-3);
        EXPECT_NEAR(c.bc, e.bc, 1e-3);
        EXPECT_FLOAT_EQ(c.Sigx1, std::fabs(std::min<float>(static_cast<float>(e.sigxA), e.sigxB)));
        EXPECT_EQ(c.BucklingRow.Colour, common::kColourGreen);
    }
    EXPECT_TRUE(notes.texts.empty());
}

TEST(StripCheck, BucklingFactorTable) {
    // Cases 1, 2: 0.57 - 0.21 psi + 0.07 psi^2 for -3 < psi <= 1, else 1.
    // Cases 3, 4: 0.578 / (psi + 0.34) for psi >= 0, else 1.7 - 5 psi + 17.1 psi^2.
    struct Case {
        int c;
        double psi, k;
    };
    const Case cases[] = {
        {1, 1.0, 0.43},  {1, 0.0, 0.57},  {2, -1.0 / 3, 0.647778}, {2, -2.999, 1.8294},
        {2, -3.0, 1.0},  {2, -4.0, 1.0},  {3, 0.0, 1.7},           {3, 1.0, 0.431343},
        {4, -1.0, 23.8}, {4, -2.0, 80.1}, {3, 0.5, 0.688095},
    };
    for (const auto& c : cases) EXPECT_NEAR(BucklingFactor(c.c, c.psi), c.k, 1e-3) << c.c << " " << c.psi;
}

TEST(StripCheck, DefaultCaseRowTexts) {
    common::RecordingNotifier notes;
    Plate2State state = StripCase(-30, -30);
    Recalculate(state, notes);
    const common::ResultRow& row = state.Values.BucklingRow;
    EXPECT_EQ(row.Label, "UF = Sigx/SigxRd = ");
    EXPECT_EQ(row.Values, "30.0/86.8 = ");
    EXPECT_EQ(row.Ratio, "0.35");
    EXPECT_EQ(row.Reference, " < 1.00  (Ch 6.7)");
    EXPECT_EQ(row.Colour, common::kColourGreen);

    // A comma locale writes the same texts with its separator.
    state.DecimalSeparator = ',';
    Recalculate(state, notes);
    EXPECT_EQ(row.Values, "30,0/86,8 = ");
    EXPECT_EQ(row.Ratio, "0,35");
    EXPECT_EQ(row.Reference, " < 1,00  (Ch 6.7)");

    // A UF the pattern would round is named as the case holds it (one text
    // for it everywhere: the page's heading says 0,955 too).
    state.Input.UF = 0.955f;
    Recalculate(state, notes);
    EXPECT_EQ(row.Reference, " < 0,955  (Ch 6.7)");
}

TEST(StripCheck, TableGradeTakesEpsFromItsYieldStress) {
    // Row 2 gives fyk 355 at t 10: eps = Sqr(235 / 355) = 0.813617,
    // lambdap = 1.408451 / 0.813617 / 0.655744 = 2.63990, rho = 2.45190 / 6.96908 = 0.351826,
    // SigxRd = 355 * 0.351826 / 1.15 = 108.607, UFbuck = 30 / 108.607 = 0.27623.
    common::RecordingNotifier notes;
    Plate2State state = test::FixtureState();
    Recalculate(state, notes);
    ASSERT_TRUE(state.Status.Evaluated());
    EXPECT_EQ(state.Input.fyk, 355);
    EXPECT_NEAR(state.Values.eps, 0.813617, 1e-5);
    EXPECT_NEAR(state.Values.lambdap, 2.63990, 1e-3);
    EXPECT_NEAR(state.Values.rho, 0.351826, 1e-4);
    EXPECT_NEAR(state.Values.UFbuck, 0.27623, 1e-4);
}

TEST(StripCheck, NoCompressionIsCaseFive) {
    const struct {
        double a;
        float b;
    } cases[] = {{0, 0}, {10, 20}, {30, 0}, {0, 5}};
    for (const auto& c : cases) {
        common::RecordingNotifier notes;
        Plate2State state = StripCase(c.a, c.b);
        Recalculate(state, notes);
        EXPECT_TRUE(state.Status.Evaluated());
        EXPECT_EQ(state.Values.BucklingCase, 5);
        EXPECT_EQ(state.Values.BucklingRow.Label, "No Buckling ");
        EXPECT_EQ(state.Values.BucklingRow.Values, "");
        EXPECT_EQ(state.Values.BucklingRow.Ratio, "");
        EXPECT_EQ(state.Values.BucklingRow.Reference, "");
    }
}

TEST(StripCheck, NoCompressionStillRefusesAValueItsBoxRefuses) {
    // Without compression the check ends at "No Buckling " before s, t and gm
    // are used; a value its box refuses is refused all the same, as typed.
    struct Case {
        const char* name;
        void (*spoil)(Plate2Input&);
        const char* why;
    };
    const Case cases[] = {
        {"t 0", [](Plate2Input& in) { in.t = 0; }, "t = 0.0 is refused (0.1 <= t)"},
        {"s negative", [](Plate2Input& in) { in.s = -400; }, "s = -400 is refused (50 <= s)"},
        {"gm 0", [](Plate2Input& in) { in.gm = 0; }, "gm = 0.00 is refused (0.5 < gm < 2.5)"},
        {"fyk 0", [](Plate2Input& in) { in.fyk = 0; }, "fyk = 0 is refused (50 <= fyk <= 2000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        common::RecordingNotifier notes;
        Plate2State state = StripCase(10, 0);
        c.spoil(state.Input);
        Recalculate(state, notes);
        EXPECT_TRUE(state.Status.NotEvaluated());
        EXPECT_EQ(state.Status.Reason(), "Buckling check not possible: " + std::string(c.why) + " ");
        EXPECT_EQ(state.Values.BucklingRow.Label, "");
    }
}

TEST(StripCheck, StressCaseTable) {
    // Equal compressions give 1; edge A at 0 with B compressed gives 1; A compressed with B at 0 gives 3.
    const struct {
        double a, b;
        int c;
    } cases[] = {
        {-30, -30, 1}, {-10, -30, 1}, {0, -30, 1}, {-30, -10, 3}, {-30, 0, 3},
        {10, -30, 2},  {-30, 10, 4},  {0, 0, 5},   {5, 0, 5},     {0, 5, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(StressCase(c.a, c.b), c.c) << c.a << " " << c.b;
}

TEST(StripCheck, ReductionFactorIsContinuousAtItsThreshold) {
    // 0.749 in single precision keeps rho = 1; the next single above it gives
    // (0.7490001 - 0.188) / 0.7490001^2 = 0.5610001 / 0.5610011 = 0.999998.
    EXPECT_EQ(ReductionFactor(0.749f), 1.0f);
    const float above = std::nextafter(0.749f, 1.0f);
    EXPECT_NEAR(ReductionFactor(above), 0.999998, 1e-6);
    EXPECT_LT(ReductionFactor(above), 1.0f);
    // 2.148: (2.148 - 0.188) / 4.613904 = 0.424805.
    EXPECT_NEAR(ReductionFactor(2.148f), 0.424805, 1e-5);
}

TEST(StripCheck, UsageColourGreenOnlyFromZeroToTheAllowedValue) {
    const float next = std::nextafter(1.0f, 2.0f);
    const struct {
        double uf;
        float allowed;
        std::int16_t colour;
    } cases[] = {
        {1.0, 1.0f, common::kColourGreen},
        {next, 1.0f, common::kColourRed},
        {0.0, 1.0f, common::kColourGreen},
        {0.9, 0.9f, common::kColourRed},  // 0.9 in double lies above 0.9 in single
        {-0.1, 1.0f, common::kColourRed},
        {std::numeric_limits<double>::quiet_NaN(), 1.0f, common::kColourRed},
        {std::numeric_limits<double>::infinity(), 1.0f, common::kColourRed},
    };
    for (const auto& c : cases) EXPECT_EQ(UsageColour(c.uf, c.allowed), c.colour) << c.uf;
}

TEST(StripCheck, UsageEqualToAllowedIsGreenOneStepAboveRed) {
    // With the stress equal to the resistance, UFbuck is exactly 1 = UF.
    common::RecordingNotifier notes;
    Plate2State state = StripCase(-30, -30);
    Recalculate(state, notes);
    const float rd = state.Values.SigxRd;
    state.Input.SigxA = common::StoredNumber(static_cast<float>(-rd));
    state.Input.SigxB = -rd;
    Recalculate(state, notes);
    EXPECT_EQ(state.Values.UFbuck, 1.0);
    EXPECT_EQ(state.Values.BucklingRow.Colour, common::kColourGreen);
    EXPECT_EQ(state.Values.BucklingRow.Reference, " < 1.00  (Ch 6.7)");
    state.Input.SigxB = std::nextafter(-rd, -1000.0f);
    Recalculate(state, notes);
    EXPECT_GT(state.Values.UFbuck, 1.0);
    EXPECT_EQ(state.Values.BucklingRow.Colour, common::kColourRed);
    // Not by its colour alone: the comparison says it too.
    EXPECT_EQ(state.Values.BucklingRow.Reference, " > 1.00  (Ch 6.7)");
}

TEST(StripCheck, InputThatCannotBeCheckedFailsVisiblyAndKeepsEarlierValues) {
    struct Case {
        const char* name;
        void (*spoil)(Plate2Input&);
    };
    const Case cases[] = {
        {"t 0", [](Plate2Input& in) { in.t = 0; }},
        {"t negative", [](Plate2Input& in) { in.t = -10; }},
        {"s negative", [](Plate2Input& in) { in.s = -400; }},
        {"gm 0", [](Plate2Input& in) { in.gm = 0; }},
        {"gm negative", [](Plate2Input& in) { in.gm = -1.15f; }},
        {"fyk 0", [](Plate2Input& in) { in.fyk = 0; }},
        {"fyk negative", [](Plate2Input& in) { in.fyk = -235; }},
        {"psi overflows k",
         [](Plate2Input& in) {
             in.SigxA = common::StoredNumber(-1e-300);
             in.SigxB = 1e30f;
         }},
        {"material outside the table", [](Plate2Input& in) { in.MaterialIndex = 9; }},
        {"SigxA not finite", [](Plate2Input& in) { in.SigxA = common::StoredNumber(std::nan("")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        common::RecordingNotifier notes;
        Plate2State state = StripCase(-30, -30);
        Recalculate(state, notes);
        const PlateCheckValues before = state.Values;
        c.spoil(state.Input);
        Recalculate(state, notes);
        EXPECT_TRUE(state.Status.NotEvaluated());
        EXPECT_FALSE(state.Values.BucklingRow.Shown());  // no earlier row shows as the current one
        EXPECT_EQ(state.Values.BucklingRow.Ratio, "");
        EXPECT_EQ(state.Values.rho, before.rho);
        EXPECT_EQ(state.Values.UFbuck, before.UFbuck);
        ASSERT_EQ(notes.texts.size(), 1u);
        EXPECT_EQ(notes.texts[0], state.Status.Reason());
        EXPECT_EQ(state.Status.Reason().rfind("Buckling check not possible: ", 0), 0u);

        // The window's next activation rechecks the same input: no second warning.
        Recalculate(state, notes);
        EXPECT_EQ(notes.texts.size(), 1u);
    }
}

// Every refusal of the check, word for word, one input per step that can
// refuse: the panel shows the text alone, in red, in the row's place, and the
// warning box says the same (the material table's own box came at start).
// The inputs are those a case file can hold (SigxA as the double read).
TEST(StripCheck, EveryRefusalNamesItsStep) {
    const struct {
        const char* step;
        void (*set)(Plate2State&);
        const char* text;
    } cases[] = {
        {"material table", [](Plate2State& st) { st.Materials = common::MaterialTable{}; },
         "Buckling check not possible: the material table \"DNVmat.dat\" could not be read "},
        // Values outside their boxes' rules: refused as the boxes refuse them.
        {"fyk", [](Plate2State& st) { st.Input.fyk = 0; },
         "Buckling check not possible: fyk = 0 is refused (50 <= fyk <= 2000) "},
        {"gm", [](Plate2State& st) { st.Input.gm = 0; },
         "Buckling check not possible: gm = 0.00 is refused (0.5 < gm < 2.5) "},
        {"s", [](Plate2State& st) { st.Input.s = -400; },
         "Buckling check not possible: s = -400 is refused (50 <= s) "},
        {"t", [](Plate2State& st) { st.Input.t = 0; }, "Buckling check not possible: t = 0.0 is refused (0.1 <= t) "},
        // psi = 1e30 / -1e-300 is beyond a double.
        {"psi",
         [](Plate2State& st) {
             st.Input.SigxA = common::StoredNumber(-1e-300);
             st.Input.SigxB = 1e30f;
         },
         "Buckling check not possible: psi: overflow "},
        // Case 4 with psi = 1e20 / -1e-280 = -1e300: k = 17.1 psi^2 is beyond a double.
        {"Sqr(k)",
         [](Plate2State& st) {
             st.Input.SigxA = common::StoredNumber(-1e-280);
             st.Input.SigxB = 1e20f;
         },
         "Buckling check not possible: Sqr(k): overflow "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Plate2State st = StripCase(-30, -30);
        c.set(st);
        common::RecordingNotifier notes;
        Recalculate(st, notes);
        EXPECT_TRUE(st.Status.NotEvaluated());
        double y = 1;
        const PanelLayout panel = ShowResultText(st, y, 1, 0, 110, [](std::string_view t) { return 0.5 * t.size(); });
        ASSERT_EQ(panel.texts.size(), 2u);  // the heading, then the refusal
        EXPECT_EQ(panel.texts[1].text, c.text);
        EXPECT_EQ(panel.texts[1].colour, common::kColourRed);
        const bool tableRead = !st.Materials.grades.empty();
        EXPECT_EQ(notes.texts, tableRead ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    }
}

// Each new failure warns once, whatever failed before it: s = 0 then t = 0
// gives two warnings, each naming its own value; the same failure met again
// (the window's next recheck) gives none; after a corrected case the same
// failure warns again.
TEST(StripCheck, WarningsOverSuccessiveFailures) {
    common::RecordingNotifier notes;
    Plate2State state = StripCase(-30, -30);
    Recalculate(state, notes);
    ASSERT_TRUE(notes.texts.empty());
    state.Input.s = 0;
    Recalculate(state, notes);
    Recalculate(state, notes);
    state.Input.s = 400;
    state.Input.t = 0;
    Recalculate(state, notes);
    Recalculate(state, notes);
    ASSERT_EQ(notes.texts.size(), 2u);
    EXPECT_EQ(notes.texts[0], "Buckling check not possible: s = 0 is refused (50 <= s) ");
    EXPECT_EQ(notes.texts[1], "Buckling check not possible: t = 0.0 is refused (0.1 <= t) ");
    state.Input.t = 10;
    Recalculate(state, notes);
    EXPECT_EQ(notes.texts.size(), 2u);
    state.Input.t = 0;
    Recalculate(state, notes);
    EXPECT_EQ(notes.texts.size(), 3u);
    EXPECT_EQ(notes.texts[2], notes.texts[1]);
}

TEST(StripCheck, FailureClearsOnceTheInputIsCorrected) {
    common::RecordingNotifier notes;
    Plate2State state = StripCase(-30, -30);
    state.Input.t = 0;
    Recalculate(state, notes);
    ASSERT_TRUE(state.Status.NotEvaluated());
    state.Input.t = 10;
    Recalculate(state, notes);
    EXPECT_TRUE(state.Status.Evaluated());
    EXPECT_TRUE(state.Status.Reason().empty());
    EXPECT_EQ(state.Values.BucklingRow.Ratio, "0.35");
}

// The row is rewritten in place on every check: whatever ran before, it reads
// as a new window's row for the same input; and a check that fails leaves
// every value of the one before it.
TEST(StripCheck, RowDependsOnlyOnTheCaseAndAFailureKeepsEveryValue) {
    struct Step {
        const char* what;
        double sigxA;
        float sigxB;
        float t;
    };
    const Step steps[] = {
        {"both edges compressed", -30, -30, 10},
        {"edge A compressed, B in tension", -30, 20, 10},
        {"no compression", 10, 10, 10},
        {"t = 0", -30, -30, 0},
        {"edge B compressed, A in tension, red", 50, -300, 10},
        {"t = 0 again", -250, -200, 0},
        {"both compressed, edge A more", -250, -200, 10},
    };
    common::RecordingNotifier notes;
    Plate2State state = StripCase(-30, -30);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Plate2State fresh = StripCase(step.sigxA, step.sigxB);
        fresh.Input.t = step.t;
        state.Input = fresh.Input;
        const PlateCheckValues before = state.Values;
        Recalculate(state, notes);
        Recalculate(fresh, notes);
        const common::ResultRow &row = state.Values.BucklingRow, &expected = fresh.Values.BucklingRow;
        EXPECT_EQ(row.Label, expected.Label);
        EXPECT_EQ(row.Values, expected.Values);
        EXPECT_EQ(row.Ratio, expected.Ratio);
        EXPECT_EQ(row.Reference, expected.Reference);
        EXPECT_EQ(row.Colour, expected.Colour);
        EXPECT_EQ(state.Status, fresh.Status);
        const PlateCheckValues& c = state.Values;
        if (state.Status.NotEvaluated()) {
            EXPECT_EQ(c.BucklingCase, before.BucklingCase);
            EXPECT_EQ(c.eps, before.eps);
            EXPECT_EQ(c.Sigx1, before.Sigx1);
            EXPECT_EQ(c.lambdap, before.lambdap);
            EXPECT_EQ(c.rho, before.rho);
            EXPECT_EQ(c.SigxRd, before.SigxRd);
            EXPECT_EQ(c.UFbuck, before.UFbuck);
            EXPECT_EQ(c.beff, before.beff);
            EXPECT_EQ(c.beffFromA, before.beffFromA);
            EXPECT_EQ(c.bcFromA, before.bcFromA);
            EXPECT_EQ(c.bc, before.bc);
        } else if (c.BucklingCase != 5) {
            EXPECT_EQ(c.UFbuck, fresh.Values.UFbuck);
            EXPECT_EQ(c.beff, fresh.Values.beff);
            EXPECT_EQ(c.beffFromA, fresh.Values.beffFromA);
        }
    }
}

TEST(StripCheck, RecalculationKeepsTheSketchLengthAtTwiceTheBreadth) {
    common::RecordingNotifier notes;
    Plate2State state = StripCase(-30, -30);
    EXPECT_EQ(state.Input.L, 2000);
    Recalculate(state, notes);
    EXPECT_EQ(state.Input.L, 800);
    state.Input.s = 650;
    state.Input.L = 1234;  // as an older file may leave it
    Recalculate(state, notes);
    EXPECT_EQ(state.Input.L, 1300);
}

}  // namespace
}  // namespace kolbar2
