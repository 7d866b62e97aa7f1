// What the printed report, More Results, the buckling summary and the
// usage-factor chart give for a case does not depend on the case checked
// before it: seeded pairs (A, B), B after A on one state and B alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/core/RecordingSurface.h"
#include "kolbars/engine/StiffenerProfile.h"
#include "kolbars/report/ResultData.h"
#include "kolbars/report/StiffenerReport.h"
#include "tests/common/DrawnPage.h"
#include "tests/kolbars/engine/CaseMaker.h"
#include "tests/kolbars/report/ReportFixture.h"

namespace kolbars::testing {
namespace {

using fieldsnapshot::Fields;

const common::ReportStamp kStamp{"12.12.2026", 9, 5};

Fields Outputs(const StiffenerState& st) {
    Fields f;
    for (const MoreResultsRow& r : MoreResultsRows(st).Rows)
        f.Add("More Results " + r.Cells[0], r.Cells[1] + " " + r.Cells[2] + " " + r.Cells[3]);
    const BucklingSummary summary = BucklingSummaryLine(st);
    f.Add("summary.evaluated", summary.evaluated);
    f.Add("summary.text", summary.text);
    const UsageFactorChart chart = FillUsageFactorChart(st);
    f.Add("chart.rows", int(chart.Rows.size()));
    for (const ChartRow& r : chart.Rows)
        for (std::size_t j = 0; j < r.UF.size(); ++j) f.Add("chart " + r.Label + std::to_string(j), r.UF[j]);
    // Each printout without the curves (those have their own test).
    for (int selection : {0, 1, 2}) {
        StiffenerState copy = st;
        copy.Input.PrintSelection = static_cast<std::int16_t>(selection);
        common::RecordingSurface page;
        PrintReport(page, copy, kStamp);
        // One field a drawing operation, so that a difference names its line.
        const std::string name = "printout " + std::to_string(selection) + " op ";
        const std::string drawn = drawtest::DrawnPage(page);
        std::size_t at = 0;
        for (int op = 0; at < drawn.size(); ++op) {
            const std::size_t end = drawn.find('\n', at);
            f.Add(name + std::to_string(op), drawn.substr(at, end - at));
            at = end == std::string::npos ? drawn.size() : end + 1;
        }
    }
    return f;
}

// A rolled L whose table row is refused leaves the L 150x90x9x9 checked
// before it in force; the page prints neither its dimensions, its section
// values nor the strength looked up for its 9 mm as this case's.
TEST(ReportCaseIndependenceTest, RefusedStiffenerPrintsNothingOfTheOneBefore) {
    auto st = DefaultCase();
    common::RecordingSurface before;
    PrintReport(before, *st, kStamp);
    ASSERT_TRUE(FindText(before, "  L 150x90x9.0x9.0"));
    ASSERT_TRUE(FindText(before, "315/315"));
    st->Input.LRow = -1;
    Recheck(*st);
    common::RecordingSurface page;
    PrintReport(page, *st, kStamp);
    EXPECT_FALSE(FindText(page, "  L 150x90x9.0x9.0"));
    EXPECT_TRUE(FindText(page, "  not evaluated"));
    EXPECT_TRUE(FindText(page, "315/not evaluated"));
    EXPECT_EQ(StiffenerYieldText(*st), "");  // the screen's box is blank
    // Area 2079 mm2 and Iy of the L before are not on the page.
    EXPECT_FALSE(FindText(page, "2079"));
    EXPECT_FALSE(HasTextStartingWith(page, "4.889E+6"));
    // The user's own grade: fys is typed, the case's whatever the stiffener,
    // and the page prints it as the box shows it.
    st->Input.StiffenerGrade = st->MemberMaterials.LastGrade();
    st->Input.fys = 300;
    Recheck(*st);
    common::RecordingSurface own;
    PrintReport(own, *st, kStamp);
    EXPECT_EQ(StiffenerYieldText(*st), "300");
    EXPECT_TRUE(FindText(own, "315/300"));
}

TEST(ReportCaseIndependenceTest, PrintoutsAndResultWindowsDependOnlyOnTheCase) {
    auto started = DefaultCase();
    auto maker = std::make_shared<pairs::CaseMaker>(4242);
    fieldsnapshot::ExpectPairsHistoryFree<StiffenerState, StiffenerInput>(
        *started, 200,
        {[maker] { return maker->Case(); }, pairs::Enter, Recheck,
         [](const StiffenerState& st, const StiffenerState&) { return Outputs(st); }, pairs::Describe});
}

}  // namespace
}  // namespace kolbars::testing
