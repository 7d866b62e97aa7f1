// The result panel as data, and what the panel and the check values say when
// a check, or a part of it, cannot be evaluated.
#include <gtest/gtest.h>

#include "tests/kolbar1/engine/Plate1Fixture.h"

namespace kolbar1 {
namespace {

using test::Check;
using test::Stressed;

TEST(ResultPanel, SlenderPlateForcesTheBucklingRow) {
    Plate1State st = Stressed(-100, -100, 0, 0, 0);  // case 1, s/t = 100 >= 42
    Check(st);
    const ResultPanel& p = st.Results;
    EXPECT_TRUE(st.Status.Evaluated());
    EXPECT_EQ(p.YieldHeading, "STRESS CONTROL:");
    EXPECT_EQ(p.YieldNote, " (max of the four corners and mid of the plate)");
    EXPECT_EQ(p.BucklingHeading, "BUCKLING CONTROL:");
    EXPECT_FALSE(p.CheckBoxShown);
    EXPECT_TRUE(p.NotNecessaryLine.empty());
    EXPECT_EQ(st.Input.BucklingCheck, 0.0f);  // the box is the user's: the check shows the row without it
    EXPECT_TRUE(p.BucklingLineShown);
    EXPECT_TRUE(p.BucklingRowShown);
    EXPECT_EQ(p.Buckling.Label, "UF = Sigx/SigxRd = ");
    EXPECT_FALSE(p.LateralShown);  // p = 0: no lateral group
    EXPECT_EQ(st.CurrentFontSize, 10);
}

TEST(ResultPanel, StockyPlateShowsTheNotNecessaryLine) {
    Plate1State st = Stressed(-100, -100, 0, 0, 0);
    st.Input.s = 400;  // s/t = 40 < 42 x 1
    Check(st);
    const ResultPanel& p = st.Results;
    EXPECT_TRUE(p.CheckBoxShown);
    ASSERT_EQ(p.NotNecessaryLine.size(), 2u);
    EXPECT_EQ(p.NotNecessaryLine[0].Text,
              "Buckling check is not necessary if: s/t <= 42.0  epsilon ==> 40.00 <= 42.00 ");
    EXPECT_FALSE(p.NotNecessaryLine[0].Bold);
    EXPECT_EQ(p.NotNecessaryLine[1].Text, " OK");
    EXPECT_TRUE(p.NotNecessaryLine[1].Bold);
    EXPECT_EQ(p.NotNecessaryLine[1].Colour, common::kColourGreen);
    EXPECT_FALSE(p.BucklingRowShown);  // the box is cleared
    st.Input.BucklingCheck = 1.0f;     // the box ticked
    Check(st);
    EXPECT_TRUE(st.Results.BucklingRowShown);
}

// A stocky plate checked after a slender one shows what it shows checked
// first: the slender plate's forced row leaves nothing behind in the box.
TEST(ResultPanel, StockyAfterSlenderShowsWhatTheStockyPlateShowsAlone) {
    for (const float ticked : {0.0f, 1.0f}) {
        SCOPED_TRACE(ticked);
        Plate1State alone = Stressed(-100, -100, 0, 0, 0);
        alone.Input.s = 400;
        alone.Input.BucklingCheck = ticked;
        Check(alone);
        Plate1State st = Stressed(-100, -100, 0, 0, 0);
        st.Input.BucklingCheck = ticked;
        Check(st);
        ASSERT_TRUE(st.Results.BucklingRowShown);
        st.Input.s = 400;
        Check(st);
        EXPECT_TRUE(st.Results.CheckBoxShown);
        EXPECT_EQ(st.Input.BucklingCheck, ticked);
        EXPECT_EQ(st.Results.BucklingLineShown, ticked == 1.0f);
        EXPECT_EQ(st.Results.BucklingRowShown, alone.Results.BucklingRowShown);
        EXPECT_EQ(st.Results.BucklingLineShown, alone.Results.BucklingLineShown);
    }
}

TEST(ResultPanel, LateralGroupWithPressure) {
    Plate1State st = Stressed(-30, -30, 0, 0, 0, 0.1f);
    Check(st);
    EXPECT_TRUE(st.Results.LateralShown);
    EXPECT_EQ(st.Results.LateralHeading, "LATERAL CONTROL:");
    EXPECT_EQ(st.Results.SigjText, "Sigj = 30.0 MPa");
    EXPECT_EQ(st.Results.Lateral.Ratio, "0.99");
}

void ExpectSameRow(const common::ResultRow& a, const common::ResultRow& b, const char* which) {
    EXPECT_EQ(a.Label, b.Label) << which;
    EXPECT_EQ(a.Values, b.Values) << which;
    EXPECT_EQ(a.Ratio, b.Ratio) << which;
    EXPECT_EQ(a.Reference, b.Reference) << which;
    EXPECT_EQ(a.Colour, b.Colour) << which;
}

// The rows and the panel are rewritten in place on every check: whatever ran
// before, they read exactly as those of a new window given the same input.
TEST(ResultPanel, RowsAndPanelDependOnlyOnTheCase) {
    struct Step {
        const char* what;
        Plate1State input;
    };
    Plate1State stocky = Stressed(-100, -100, 0, 0, 0, 0.1f);
    stocky.Input.s = 400;
    Plate1State unusable = Stressed(-100, -100, 0, 0, 0);
    unusable.Input.t = 0;
    const Step steps[] = {
        {"stocky with pressure", stocky},
        {"interaction with pressure", Stressed(-100, -100, -20, -20, 10, 0.05f)},
        {"cannot be evaluated", unusable},
        {"lateral capacity fails", Stressed(-300, -300, 0, 0, 0, 0.1f)},
        {"buckling fails", Stressed(0, 0, -50, -50, 0, 60)},
        {"stocky again", stocky},
        {"shear without pressure", Stressed(0, 0, 0, 0, 50)},
    };
    Plate1State st = test::DefaultState();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const float bucklingCheck = st.Input.BucklingCheck;  // the box keeps its state
        st.Input = step.input.Input;
        st.Input.BucklingCheck = bucklingCheck;
        Plate1State fresh = test::DefaultState();
        fresh.Input = st.Input;
        Check(st);
        Check(fresh);
        const PlateCheckValues &c = st.Values, &f = fresh.Values;
        ExpectSameRow(c.YieldRow, f.YieldRow, "yield row");
        ExpectSameRow(c.BucklingRow, f.BucklingRow, "buckling row");
        ExpectSameRow(c.LateralRow, f.LateralRow, "lateral row");
        EXPECT_EQ(c.SigjText, f.SigjText);
        EXPECT_EQ(st.Status, fresh.Status);
        EXPECT_EQ(st.LateralStatus, fresh.LateralStatus);
        EXPECT_EQ(st.BucklingStatus, fresh.BucklingStatus);
        EXPECT_EQ(c.UFyield, f.UFyield);
        EXPECT_EQ(c.UFbuck, f.UFbuck);
        EXPECT_EQ(c.UFlat, f.UFlat);
        const ResultPanel &p = st.Results, &q = fresh.Results;
        EXPECT_EQ(p.Written, q.Written);
        EXPECT_EQ(p.CheckBoxShown, q.CheckBoxShown);
        ASSERT_EQ(p.NotNecessaryLine.size(), q.NotNecessaryLine.size());
        for (std::size_t i = 0; i < p.NotNecessaryLine.size(); ++i) {
            EXPECT_EQ(p.NotNecessaryLine[i].Text, q.NotNecessaryLine[i].Text);
            EXPECT_EQ(p.NotNecessaryLine[i].Bold, q.NotNecessaryLine[i].Bold);
            EXPECT_EQ(p.NotNecessaryLine[i].Colour, q.NotNecessaryLine[i].Colour);
        }
        EXPECT_EQ(p.BucklingLineShown, q.BucklingLineShown);
        EXPECT_EQ(p.BucklingRowShown, q.BucklingRowShown);
        ExpectSameRow(p.Yield, q.Yield, "panel yield");
        ExpectSameRow(p.Buckling, q.Buckling, "panel buckling");
        ExpectSameRow(p.Lateral, q.Lateral, "panel lateral");
        EXPECT_EQ(p.LateralShown, q.LateralShown);
        EXPECT_EQ(p.SigjText, q.SigjText);
        EXPECT_EQ(st.SketchCurrent, fresh.SketchCurrent);
        EXPECT_EQ(st.Input.BucklingCheck, fresh.Input.BucklingCheck);
    }
}

// A lateral capacity without a value (radicand 1 - 0.75 (300/235)^2 < 0)
// still leaves the yield and buckling rows; the lateral row fails in red.
TEST(FailedStepsTest, LateralFailureKeepsTheYieldResult) {
    Plate1State st = Stressed(-300, -300, 0, 0, 0, 0.1f);
    Check(st);
    const auto& c = st.Values;
    EXPECT_TRUE(st.Status.Evaluated());
    ASSERT_TRUE(c.UFyield.has_value());
    EXPECT_NEAR(*c.UFyield, 300.0 / 235 * 1.15, 1e-6);  // 1.468 (gm held as a float)
    EXPECT_EQ(st.Results.Yield.Ratio, "1.47");
    EXPECT_EQ(st.Results.Yield.Colour, common::kColourRed);
    EXPECT_EQ(st.Results.Yield.Reference.substr(0, 7), " > 1.00");  // 1.47 fails, and says so
    EXPECT_TRUE(st.BucklingStatus.Evaluated());
    EXPECT_FALSE(st.LateralStatus.Evaluated());
    EXPECT_FALSE(c.UFlat.has_value());
    EXPECT_TRUE(st.Results.LateralShown);
    EXPECT_EQ(st.Results.Lateral.Ratio, "not evaluated");
    EXPECT_EQ(st.Results.Lateral.Colour, common::kColourRed);
    EXPECT_EQ(st.Results.Lateral.Reference.find('>'), std::string::npos);  // no ratio: no failing comparison

    // Without pressure the capacity is not needed: no lateral row, UFlat 0.
    Plate1State none = Stressed(-300, -300, 0, 0, 0, 0);
    Check(none);
    EXPECT_TRUE(none.LateralStatus.Evaluated());
    EXPECT_EQ(*none.Values.UFlat, 0);
    EXPECT_FALSE(none.Results.LateralShown);
}

// When the in-plane stresses alone reach the yield stress the lateral check
// has no capacity to compare with, and the row says so under the Sigj line:
// Sigx = -250 gives q = 1 - (250/235)^2 < 0 (pRd < 0); Sigx = -500 leaves eq
// 5.2 without a real root (1 - 0.75 (500/235)^2 < 0).
TEST(FailedStepsTest, LateralCheckWithoutCapacitySaysWhy) {
    for (float sigx : {-250.0f, -500.0f}) {
        Plate1State st = Stressed(sigx, sigx, 0, 0, 0, 0.1f);
        Check(st);
        EXPECT_FALSE(st.Values.UFlat.has_value()) << sigx;
        EXPECT_TRUE(st.Status.Evaluated()) << sigx;
        EXPECT_TRUE(st.Results.LateralShown) << sigx;
        EXPECT_EQ(st.Results.SigjText, sigx == -250 ? "Sigj = 250.0 MPa" : "Sigj = 500.0 MPa");
        EXPECT_EQ(st.Results.Lateral.Values, "") << sigx;
        EXPECT_EQ(st.Results.Lateral.Ratio, "not evaluated") << sigx;
        EXPECT_EQ(st.Results.Lateral.Reference, " (the in-plane stresses alone reach the yield stress)  (Ch 5)")
            << sigx;
        EXPECT_EQ(st.Results.Lateral.Colour, common::kColourRed) << sigx;
    }
}

// The plate resists a lateral pressure the same from either face: every
// usage factor and every text of p = -x is that of p = +x, also where the
// pressure lowers the transverse resistance (case 2, kp < 1 from p = 0.15).
TEST(RecalculateTest, PressureFromEitherFaceGivesTheSameResults) {
    struct Case {
        float xA, xB, yA, yC, tau, p;
    };
    const Case cases[] = {{-100, -100, -20, -20, 10, 0.05f}, {0, 0, -50, -50, 0, 0.15f}, {-30, -30, 0, 0, 0, 1.0f}};
    for (const Case& c : cases) {
        Plate1State up = Stressed(c.xA, c.xB, c.yA, c.yC, c.tau, c.p);
        Plate1State down = Stressed(c.xA, c.xB, c.yA, c.yC, c.tau, -c.p);
        Check(up);
        Check(down);
        ASSERT_TRUE(up.Status.Evaluated() && down.Status.Evaluated()) << c.p;
        EXPECT_EQ(down.Input.p, -c.p);  // the case keeps p as typed
        ASSERT_TRUE(up.Values.UFlat && up.Values.UFbuck && up.Values.UFyield);
        EXPECT_EQ(*down.Values.UFlat, *up.Values.UFlat) << c.p;
        EXPECT_EQ(*down.Values.UFbuck, *up.Values.UFbuck) << c.p;
        EXPECT_EQ(*down.Values.UFyield, *up.Values.UFyield) << c.p;
        for (auto row : {&ResultPanel::Yield, &ResultPanel::Buckling, &ResultPanel::Lateral}) {
            EXPECT_EQ((down.Results.*row).Values, (up.Results.*row).Values) << c.p;
            EXPECT_EQ((down.Results.*row).Ratio, (up.Results.*row).Ratio) << c.p;
            EXPECT_EQ((down.Results.*row).Colour, (up.Results.*row).Colour) << c.p;
        }
        EXPECT_GT(*up.Values.UFlat, 0.0);
    }
}

// kp = 0 (p >= fy (1/h + 2 (t/s)^2) = 235 x (1/4.25 + 0.0002) = 55.34) makes
// SigyRd 0: the buckling row fails, the yield row stands.
TEST(FailedStepsTest, BucklingFailureIsKeptToItsRow) {
    Plate1State st = Stressed(0, 0, -50, -50, 0, 60);
    Check(st);
    EXPECT_TRUE(st.Status.Evaluated());
    EXPECT_FALSE(st.BucklingStatus.Evaluated());
    EXPECT_FALSE(st.Values.UFbuck.has_value());
    EXPECT_FALSE(st.Values.EffectiveWidthsCurrent);
    EXPECT_EQ(st.Results.Buckling.Label, "UF = Sigy/SigyRd = ");
    EXPECT_EQ(st.Results.Buckling.Ratio, "not evaluated");
    EXPECT_EQ(st.Results.Buckling.Colour, common::kColourRed);
    EXPECT_EQ(st.Results.Yield.Ratio, "0.24");  // 50/235 x 1.15
}

// A case that cannot be evaluated clears every result of the case before.
TEST(FailedStepsTest, FailedRunLeavesNothingOfThePreviousCase) {
    struct Bad {
        const char* what;
        void (*apply)(Plate1Input&);
    };
    const Bad bads[] = {
        {"t = 0", [](Plate1Input& in) { in.t = 0; }},
        {"t < 0", [](Plate1Input& in) { in.t = -10; }},
        {"gm < 0", [](Plate1Input& in) { in.gm = -1.15f; }},
        {"E = 0", [](Plate1Input& in) { in.E = 0; }},
        {"s = 0", [](Plate1Input& in) { in.s = 0; }},
        {"L = 0 (s set to it)", [](Plate1Input& in) { in.L = 0; }},
        {"fyk = 0 (own grade)",
         [](Plate1Input& in) {
             in.MaterialIndex = 4;
             in.fyk = 0;
         }},
        {"material index 30", [](Plate1Input& in) { in.MaterialIndex = 30; }},
        {"fyk 9000 (above its box's rule)",
         [](Plate1Input& in) {
             in.MaterialIndex = 4;
             in.fyk = 9000;
         }},
    };
    for (const auto& bad : bads) {
        Plate1State st = Stressed(-100, -100, 0, 0, 0, 0.05f);
        Check(st);
        ASSERT_TRUE(st.Status.Evaluated());
        bad.apply(st.Input);
        Check(st);
        EXPECT_FALSE(st.Status.Evaluated()) << bad.what;
        EXPECT_TRUE(st.Results.Written) << bad.what;
        EXPECT_EQ(st.Status.Message().rfind("The check could not be evaluated: ", 0), 0u) << bad.what;
        EXPECT_FALSE(st.Results.Yield.Shown()) << bad.what;
        EXPECT_FALSE(st.Results.BucklingRowShown) << bad.what;
        EXPECT_FALSE(st.Values.UFyield || st.Values.UFbuck || st.Values.UFlat) << bad.what;
        EXPECT_FALSE(st.SketchCurrent) << bad.what;
    }
}

}  // namespace
}  // namespace kolbar1
