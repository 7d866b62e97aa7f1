// The usage-factor chart data: the scanned z* range only, rounded values,
// nothing after a failed check and no not-computed marker charted.
#include "tests/kolbars/report/ReportFixture.h"
#include "common/core/ResultRow.h"
#include "kolbars/report/ResultData.h"

namespace kolbars {
namespace {

// A z* range of 150 mm to the stiffener's edge and 40 mm to the plate gives
// the indexes -150 to 39: 190 rows.
TEST(UsageFactorChart, ScannedRangeOnly) {
    StiffenerState st;
    st.Input.OptimiseZStar = 1;  // a continuous stiffener with z* scanned
    st.Section.zhi = 150;
    st.Section.zlo = 40;
    const std::size_t k = UsageFactorCurves::Slot(-25);
    st.Curves.UF1sCurve[k] = 1.23456f;
    st.Curves.UF2pCurve[k] = 0.5f;
    const UsageFactorChart c = FillUsageFactorChart(st);
    ASSERT_EQ(c.Rows.size(), 190u);
    EXPECT_EQ(c.Rows.front().Index, -150);
    EXPECT_EQ(c.Rows.front().Label, "-150 ");
    EXPECT_EQ(c.Rows.back().Label, "39 ");
    const ChartRow& r = c.Rows[125];
    EXPECT_EQ(r.Label, "-25 ");
    EXPECT_DOUBLE_EQ(r.UF[0], 1.235);
    EXPECT_DOUBLE_EQ(r.UF[3], 0.5);
    EXPECT_STREQ(UsageFactorChart::kSeriesNames[1], "UF1p");
}

TEST(UsageFactorChart, EmptyFailedOrNotComputed) {
    StiffenerState st;
    st.Input.OptimiseZStar = 1;
    st.Section.zhi = 0;
    st.Section.zlo = 0;  // last index -1 below the first, 0
    EXPECT_TRUE(FillUsageFactorChart(st).Rows.empty());

    st.Section.zhi = 10;
    st.Section.zlo = 10;
    st.Curves.UF1pCurve[UsageFactorCurves::Slot(3)] = static_cast<float>(common::kNotComputed);
    const UsageFactorChart c = FillUsageFactorChart(st);
    EXPECT_EQ(c.Rows.size(), 19u);
    for (const ChartRow& r : c.Rows) EXPECT_NE(r.Index, 3);

    st.Status.Fail("Error:  the effective width could not be evaluated. ");
    EXPECT_TRUE(FillUsageFactorChart(st).Rows.empty());

    // A range beyond the curve tables is clipped to them.
    StiffenerState tall;
    tall.Input.OptimiseZStar = 1;
    tall.Section.zhi = 3500;
    tall.Section.zlo = 3200;
    const UsageFactorChart t = FillUsageFactorChart(tall);
    EXPECT_EQ(t.Rows.front().Index, -3000);
    EXPECT_EQ(t.Rows.back().Index, 3000);
}

// The curves hold the last z* scan; a check that ran none (z* not optimised, a
// sniped stiffener, a capacity step that failed) leaves the curves of a case
// checked before, which must not be charted as this case's.
TEST(UsageFactorChart, NothingWithoutAScanOfThisCase) {
    StiffenerState scanned;
    scanned.Input.OptimiseZStar = 1;
    scanned.Section.zhi = 10;
    scanned.Section.zlo = 10;
    ASSERT_EQ(FillUsageFactorChart(scanned).Rows.size(), 20u);  // indexes -10 to 9
    struct Case {
        const char* what;
        std::int16_t optimise, sniped;
        bool capacity;
    };
    for (const Case& c : {Case{"z* not optimised", 0, 0, true}, Case{"sniped stiffener", 1, 1, true},
                          Case{"capacity not evaluated", 1, 0, false}}) {
        StiffenerState st = scanned;
        st.Input.OptimiseZStar = c.optimise;
        st.Input.SnipedStiffener = c.sniped;
        if (!c.capacity) st.CapacityStatus.Fail("Error:  the stiffener capacity check could not be evaluated. ");
        EXPECT_TRUE(FillUsageFactorChart(st).Rows.empty()) << c.what;
    }
}

}  // namespace
}  // namespace kolbars

namespace kolbars {
namespace {

// 47 rows in five chapters; the repeated names are told apart by their
// references; lT is the input Lt of 3000 mm.
TEST(MoreResults, RowsOfTheDefaultCase) {
    auto st = kolbars::testing::DefaultCase();
    const MoreResultsGrid g = MoreResultsRows(*st);
    ASSERT_EQ(g.Rows.size(), 47u);
    std::vector<int> chapters;
    for (std::size_t i = 0; i < g.Rows.size(); ++i)
        if (g.Rows[i].Chapter) chapters.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(chapters, (std::vector<int>{1, 14, 20, 26, 39}));
    EXPECT_EQ(g.Rows[1].Cells[0], " Nsd");
    EXPECT_EQ(g.Rows[1].Cells[2], " kN");
    EXPECT_EQ(g.Rows[1].Cells[3], " Eq 7.1");
    EXPECT_EQ(g.Rows[29].Cells[0], " lamdae");
    EXPECT_EQ(g.Rows[29].Cells[3], "Eq 7.40 plate 2");
    EXPECT_EQ(g.Rows[35].Cells[0], " lT");
    EXPECT_EQ(g.Rows[35].Cells[1], "3000.000");
    EXPECT_EQ(g.Rows[46].Cells[0], " pf");
    EXPECT_EQ(g.Rows[46].Cells[3], "Eq 7.75");
    EXPECT_EQ(MoreResultsGrid::kRows, 50);
}

TEST(MoreResults, FailedCheckShowsNoOldValues) {
    auto st = kolbars::testing::DefaultCase();
    st->Input.SigyA = -250;
    st->Input.SigyC = -250;
    kolbars::testing::Recheck(*st);
    ASSERT_TRUE(st->Status.NotEvaluated());
    const MoreResultsGrid g = MoreResultsRows(*st);
    for (const MoreResultsRow& r : g.Rows) {
        if (r.Chapter) continue;
        if (r.Cells[0] == " lT") EXPECT_EQ(r.Cells[1], "3000.000");
        else EXPECT_EQ(r.Cells[1], "not evaluated") << r.Cells[0];
    }
}

// lT is the case's own: named with its digits (3000.0625, where "#0.000"
// writes 3000.063; 2999.5 as the pattern writes it, "2999.500"), whether or
// not the check ran.
TEST(MoreResults, OwnLengthNamedWithItsDigits) {
    for (const bool failed : {false, true}) {
        for (const auto& [lt, text] : {std::pair{3000.0625f, "3000.0625"}, std::pair{2999.5f, "2999.500"}}) {
            auto st = kolbars::testing::DefaultCase();
            st->Input.lt = lt;
            if (failed) st->Input.SigyA = st->Input.SigyC = -250;
            kolbars::testing::Recheck(*st);
            ASSERT_EQ(st->Status.NotEvaluated(), failed);
            const MoreResultsGrid g = MoreResultsRows(*st);
            EXPECT_EQ(g.Rows[35].Cells[1], text) << failed;
        }
    }
}

}  // namespace
}  // namespace kolbars
