// Chart series and More Results rows as plain data.
#include "kolbarg/report/ResultData.h"

#include "tests/kolbarg/report/ReportFixture.h"

namespace kolbarg {
namespace {

using namespace kolbarg::testing;

// Writes the four usage-factor curves of scan step i at i plus UsageFactorCurves::kOffset, so that
// negative steps still index the arrays.
void SetCurves(GirderState& st, int i, float a, float b, float c, float d) {
    const auto k = static_cast<std::size_t>(i + UsageFactorCurves::kOffset);
    st.Curves.CurveUF1g[k] = a;
    st.Curves.CurveUF1p[k] = b;
    st.Curves.CurveUF2g[k] = c;
    st.Curves.CurveUF2p[k] = d;
}

TEST(UsageFactorChart, OnlyTheScannedStepsWithLabelsAndThreeDecimals) {
    GirderState st;
    // The scan runs from -2 to 1 inclusive, so four rows are expected (-2, -1, 0, 1); steps 2 and
    // -3 are filled with 7 only to prove they stay out.
    st.Curves.ScanFirst = -2;
    st.Curves.ScanLast = 1;
    SetCurves(st, -2, 0.12345f, 1.0f, -0.5f, 2.9996f);
    SetCurves(st, 1, 0.0625f, 0, 0, 0);
    SetCurves(st, 2, 7, 7, 7, 7);  // outside the scan: left out
    SetCurves(st, -3, 7, 7, 7, 7);
    const UsageFactorChart c = FillUsageFactorChart(st);
    ASSERT_EQ(c.Rows.size(), 4u);
    EXPECT_EQ(c.Rows.front().Index, -2);
    EXPECT_EQ(c.Rows.front().Label, "-2 ");
    EXPECT_EQ(c.Rows.back().Label, "1 ");
    // Each value is rounded to three decimals: 0.12345 gives 0.123 and 2.9996 gives 3.0, while
    // -0.5 passes unchanged.
    EXPECT_DOUBLE_EQ(c.Rows[0].UF[0], 0.123);
    EXPECT_DOUBLE_EQ(c.Rows[0].UF[2], -0.5);
    EXPECT_DOUBLE_EQ(c.Rows[0].UF[3], 3.0);
    EXPECT_DOUBLE_EQ(c.Rows[3].UF[0], 0.062);  // 62.5 thousandths, half to even
    EXPECT_STREQ(UsageFactorChart::kSeriesNames[1], "UF1p");
}

TEST(UsageFactorChart, NoScanOrAFailedCheckGivesNoSeries) {
    GirderState st;
    EXPECT_TRUE(FillUsageFactorChart(st).Rows.empty());  // ScanLast < ScanFirst
    st.Curves.ScanFirst = -1;
    st.Curves.ScanLast = 1;
    // A failed status empties the series even though the range -1 to 1 is valid.
    st.Status.Fail("");
    EXPECT_TRUE(FillUsageFactorChart(st).Rows.empty());
    // A range beyond the curve tables is cut to their ends.
    st.Status.Clear();
    st.Curves.ScanFirst = -3005;
    st.Curves.ScanLast = -2999;
    const UsageFactorChart c = FillUsageFactorChart(st);
    // Of the steps -3005 to -2999, only -3000 and -2999 survive the cut, which puts the tables'
    // lower end at -3000.
    ASSERT_EQ(c.Rows.size(), 2u);
    EXPECT_EQ(c.Rows.front().Index, -3000);
}

TEST(UsageFactorChart, OptimisedDefaultCaseSpansTheZStarRange) {
    auto st = DefaultCase();
    st->Input.OptimiseZStar = 1;
    Recheck(*st);
    // The status must show the check was worked, since a failed status would give no rows and the
    // range checks below would say nothing.
    ASSERT_FALSE(st->Status.NotEvaluated());
    const UsageFactorChart c = FillUsageFactorChart(*st);
    // -zlo to zhi - 1: zhi = floor(zp), zlo = floor(H + t/2 - zp).
    ASSERT_FALSE(c.Rows.empty());
    EXPECT_EQ(c.Rows.front().Index, -st->Section.zlo);
    EXPECT_EQ(c.Rows.back().Index, static_cast<int>(st->Section.zhi) - 1);
}

TEST(MoreResults, RowsHeadingsFormatsAndUnits) {
    GirderState st;
    st.Values.Q = 1.23456;
    st.Values.p0 = 0.02;
    st.Values.Ne = 110134.5;
    st.Values.Le = 2327.5437;
    st.Section.WeG1 = 3564970;
    st.Values.fTG = 250;
    const MoreResultsGrid g = MoreResultsRows(st);
    // There are 27 rows, and four of them are headings: 0, 6, 18 and 24.
    ASSERT_EQ(g.Rows.size(), 27u);
    for (std::size_t i : {0u, 6u, 18u, 24u}) EXPECT_TRUE(g.Rows[i].Heading) << i;
    EXPECT_EQ(g.Rows[0].Cells[0], " Ch 8.2 Girder forces");
    EXPECT_EQ(g.Rows[1].Cells, (std::array<std::string, 4>{" Q", "1.235", "", ""}));
    EXPECT_EQ(g.Rows[5].Cells, (std::array<std::string, 4>{" p0", "0.0200", "", " Eq 8.3"}));
    // A large modulus is written in exponent form to three decimals: 3564970 gives 3.565E+6.
    EXPECT_EQ(g.Rows[12].Cells, (std::array<std::string, 4>{" WeG", "3.565E+6", " mm3", " point 1"}));
    // Ne keeps plain notation with three decimals, even at six integer digits.
    EXPECT_EQ(g.Rows[16].Cells, (std::array<std::string, 4>{" Ne", "110134.500", " kN", "Eq 8.16"}));
    EXPECT_EQ(g.Rows[17].Cells[0], " iGe");
    EXPECT_EQ(g.Rows[17].Cells[2], " mm");  // a radius of gyration is a length
    EXPECT_EQ(g.Rows[23].Cells, (std::array<std::string, 4>{" Le", "2327.544", " mm", "Eq 8.18"}));
    EXPECT_EQ(g.Rows[26].Cells, (std::array<std::string, 4>{" fTG", "250.000", " MPa", "Eq 8.27"}));

    // After a failure every value cell reads "not evaluated", which is checked here at the first
    // and last data rows.
    st.Status.Fail("");
    const MoreResultsGrid failed = MoreResultsRows(st);
    EXPECT_EQ(failed.Rows[1].Cells[1], "not evaluated");
    EXPECT_EQ(failed.Rows[26].Cells[1], "not evaluated");
}

}  // namespace
}  // namespace kolbarg
