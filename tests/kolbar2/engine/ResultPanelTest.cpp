#include <gtest/gtest.h>

#include "common/core/Notifier.h"
#include "common/core/ResultRow.h"
#include "kolbar2/engine/ResultPanel.h"
#include "kolbar2/engine/StripCheck.h"
#include "tests/kolbar2/engine/Plate2Fixture.h"

namespace kolbar2 {
namespace {

// A surface whose every character is `perChar` units wide.
TextWidthFn FixedWidth(double perChar) {
    return [perChar](std::string_view s) { return perChar * static_cast<double>(s.size()); };
}

Plate2State Checked(double sigxA, float sigxB) {
    common::RecordingNotifier notes;
    Plate2State state = test::StripCase(sigxA, sigxB);
    Recalculate(state, notes);
    return state;
}

TEST(ResultPanel, DefaultCaseOnTheScreen) {
    Plate2State state = Checked(-30, -30);
    state.Input.BucklingCheck = 0;  // a new case with the check box clear
    double y = 1;
    // pic3 is 110 units wide: wrapping width 104.5 -> 104 (half to even). Row at 0.5 per
    // character: "UF = Sigx/SigxRd = 30.0/86.8 = " is 31 characters = 15.5 units, the
    // whole row 52 characters = 26 < 104, so one line and col = 15.5 + 1 = 16.5 -> 16.
    const PanelLayout p = ShowResultText(state, y, 1, 0, 110, FixedWidth(0.5));
    ASSERT_EQ(p.texts.size(), 4u);
    EXPECT_EQ(p.texts[0].text, "Buckling Control:");
    EXPECT_TRUE(p.texts[0].bold);
    EXPECT_TRUE(p.texts[0].underline);
    EXPECT_DOUBLE_EQ(p.texts[0].x, 1);
    EXPECT_DOUBLE_EQ(p.texts[0].y, 1);
    EXPECT_EQ(p.texts[1].text, "UF = Sigx/SigxRd = 30.0/86.8 = ");
    EXPECT_DOUBLE_EQ(p.texts[1].y, 2.3);
    EXPECT_EQ(p.texts[2].text, "0.35");
    EXPECT_TRUE(p.texts[2].bold);
    EXPECT_EQ(p.texts[2].colour, 2);
    EXPECT_DOUBLE_EQ(p.texts[2].x, 17);
    EXPECT_EQ(p.texts[3].text, " < 1.00  (Ch 6.7)");
    EXPECT_EQ(p.texts[3].colour, 0);
    EXPECT_DOUBLE_EQ(p.texts[3].x, 19);  // after the ratio's 4 characters
    EXPECT_DOUBLE_EQ(y, 4.3);
    EXPECT_TRUE(p.hideCheckBox);
    EXPECT_EQ(state.Input.BucklingCheck, 1.0f);
    EXPECT_EQ(state.CurrentFontSize, 10);
    EXPECT_EQ(ColourRgb(p.texts[2].colour), 0x008000u);
}

TEST(ResultPanel, NarrowSurfaceBreaksTheRowAfterItsLabel) {
    Plate2State state = Checked(-30, -30);
    double y = 1;
    // Scale width 20: wrapping width 19; the row (26 units) is wider. col = label width
    // ("UF = Sigx/SigxRd = ", 19 characters = 9.5) + 1 = 10.5 -> 10.
    const PanelLayout p = ShowResultText(state, y, 1, 0, 20, FixedWidth(0.5));
    ASSERT_EQ(p.texts.size(), 5u);
    EXPECT_EQ(p.texts[1].text, "UF = Sigx/SigxRd = ");
    EXPECT_DOUBLE_EQ(p.texts[1].y, 2.3);
    EXPECT_EQ(p.texts[2].text, " = 30.0/86.8 = ");
    EXPECT_DOUBLE_EQ(p.texts[2].x, 4);
    EXPECT_DOUBLE_EQ(p.texts[2].y, 3.3);
    EXPECT_EQ(p.texts[3].text, "0.35");
    EXPECT_DOUBLE_EQ(p.texts[3].x, 11);
    EXPECT_DOUBLE_EQ(p.texts[3].y, 3.3);
    EXPECT_DOUBLE_EQ(y, 5.3);
}

TEST(ResultPanel, PaperWrapsAtNinetyAndLeavesTheCheckBoxAlone) {
    Plate2State state = Checked(-30, -30);
    // 1.9 per character: the whole row is 52 * 1.9 = 98.8, narrower than the screen's 104
    // but not than the paper's 90.
    double y = 1;
    EXPECT_EQ(ShowResultText(state, y, 1, 0, 110, FixedWidth(1.9)).texts.size(), 4u);
    y = 10;
    const PanelLayout paper = ShowResultText(state, y, 5, 1, 0, FixedWidth(1.9));
    EXPECT_EQ(paper.texts.size(), 5u);
    EXPECT_FALSE(paper.hideCheckBox);
    EXPECT_DOUBLE_EQ(y, 14.3);
}

TEST(ResultPanel, NoBucklingAndFailedCheck) {
    Plate2State none = Checked(10, 20);
    double y = 1;
    PanelLayout p = ShowResultText(none, y, 1, 0, 110, FixedWidth(0.5));
    ASSERT_EQ(p.texts.size(), 2u);
    EXPECT_EQ(p.texts[1].text, "No Buckling ");
    EXPECT_EQ(p.texts[1].colour, 0);

    Plate2State failed = Checked(-30, -30);
    failed.Input.t = 0;
    common::RecordingNotifier notes;
    Recalculate(failed, notes);
    y = 1;
    p = ShowResultText(failed, y, 1, 0, 110, FixedWidth(0.5));
    ASSERT_EQ(p.texts.size(), 2u);
    EXPECT_EQ(p.texts[1].text, failed.Status.Reason());
    EXPECT_EQ(p.texts[1].colour, common::kColourRed);
    EXPECT_EQ(ColourRgb(p.texts[1].colour), 0x800000u);
    for (const auto& t : p.texts) EXPECT_NE(t.colour, common::kColourGreen);
}

}  // namespace
}  // namespace kolbar2
