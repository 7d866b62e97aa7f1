// The result panel written on a surface scaled like the window's result box
// (110 units across, 14 down).
#include "tests/kolbar2/report/ReportFixture.h"
#include "kolbar2/report/Drawing.h"

namespace kolbar2::test {
namespace {

using common::DrawOp;
using common::RecordingSurface;

TEST(ResultPanelDrawing, DefaultCaseOnTheScreen) {
    // fy 235, s/t 40: rho 0.4248, SigxRd = 235 x 0.4248 / 1.15 = 86.8, UF 30 / 86.8 = 0.35.
    Plate2State state = CheckedStrip(-30, -30);
    RecordingSurface g;
    g.Scale(0, 0, 110, 14);
    double y = 1;
    const PanelLayout layout = DrawResultText(g, state, y, 1, 0);
    EXPECT_TRUE(layout.hideCheckBox);
    EXPECT_DOUBLE_EQ(y, 4.3);

    const auto texts = g.OpsOf(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].Text, "Buckling Control:");
    EXPECT_TRUE(texts[0].State.Bold && texts[0].State.Underline);
    EXPECT_TRUE(Near(texts[0].X1, 1) && Near(texts[0].Y1, 1));
    EXPECT_EQ(texts[1].Text, "UF = Sigx/SigxRd = 30.0/86.8 = ");
    EXPECT_FALSE(texts[1].State.Bold || texts[1].State.Underline);
    EXPECT_TRUE(Near(texts[1].X1, 1) && Near(texts[1].Y1, 2.3));
    EXPECT_EQ(texts[2].Text, "0.35");
    EXPECT_TRUE(texts[2].State.Bold);
    EXPECT_EQ(texts[2].State.ForeColor, 0x008000u);  // green: RGB(0, 128, 0)
    EXPECT_EQ(texts[2].State.FontSize, 10);
    // The limit text was written straight after the ratio, in black and not bold.
    const DrawOp& limit = texts[3];
    EXPECT_EQ(limit.Text, " < 1.00  (Ch 6.7)");
    EXPECT_NEAR(limit.X1, texts[2].X1 + texts[2].X2, 1e-9);
    EXPECT_FALSE(limit.State.Bold);
    EXPECT_EQ(limit.State.ForeColor, common::kBlack);
}

TEST(ResultPanelDrawing, FailedCheckShowsItsTextInRedAndNoRatio) {
    Plate2State state = CheckedStrip(-30, -30);
    state.Input.t = 0;
    common::RecordingNotifier notifier;
    Recalculate(state, notifier);
    RecordingSurface g;
    g.Scale(0, 0, 110, 14);
    double y = 1;
    DrawResultText(g, state, y, 1, 0);
    const auto texts = g.OpsOf(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].State.ForeColor, 0x000080u);  // red: RGB(128, 0, 0)
    for (const DrawOp& op : texts) EXPECT_EQ(op.Text.find("0.35"), std::string::npos);
}

}  // namespace
}  // namespace kolbar2::test
