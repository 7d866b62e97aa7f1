// The strip sketch on a recording surface scaled like the window's sketch
// box: 100 units across, y upward. Positions are worked out from the sketch's
// construction with the screen origin (2, 0): centre (52, 37), strip x 32 to
// 72 and y 27 (edge B) to 47 (edge A), stress base line at x 15, arrowheads
// 4/3 long and 4/9 wide per 20 strokes.
#include <algorithm>

#include "tests/kolbar2/report/ReportFixture.h"
#include "kolbar2/report/Drawing.h"

namespace kolbar2::test {
namespace {

using common::DrawOp;
using common::RecordingSurface;

// A4-sized area scaled 0..100 across and 0..70 up.
void ScaleLikeSketchBox(RecordingSurface& g) { g.Scale(0, 70, 100, 0); }

int CountLinesAt(const RecordingSurface& g, double x1) {
    const auto lines = g.OpsOf(DrawOp::Kind::Line);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const DrawOp& op) { return Near(op.X1, x1, 1e-9); }));
}

// A label of the effective width is legible: every line drawn before it
// that crosses its text lies under a white filled box that covers the text
// (the dimension line at x 23 runs where the figures stand).
void ExpectLabelNotStruckThrough(const RecordingSurface& g, const std::string& label) {
    const auto& ops = g.Ops();
    std::size_t at = ops.size();
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (ops[i].What == DrawOp::Kind::Text && ops[i].Text == label) at = i;
    ASSERT_LT(at, ops.size()) << label;
    const DrawOp& text = ops[at];
    const double left = text.X1, right = text.X1 + text.X2;
    const double low = std::min(text.Y1, text.Y1 + text.Y2), high = std::max(text.Y1, text.Y1 + text.Y2);
    auto covers = [&](const DrawOp& box) {
        return box.What == DrawOp::Kind::Box && box.State.Fill == common::FillStyle::Solid &&
               box.State.FillColor == common::kWhite && std::min(box.X1, box.X2) <= left + 1e-9 &&
               std::max(box.X1, box.X2) >= right - 1e-9 && std::min(box.Y1, box.Y2) <= low + 1e-9 &&
               std::max(box.Y1, box.Y2) >= high - 1e-9;
    };
    for (std::size_t i = 0; i < at; ++i) {
        const DrawOp& line = ops[i];
        if (line.What != DrawOp::Kind::Line) continue;
        const bool crosses = std::max(line.X1, line.X2) > left && std::min(line.X1, line.X2) < right &&
                             std::max(line.Y1, line.Y2) > low && std::min(line.Y1, line.Y2) < high;
        if (!crosses) continue;
        bool hidden = false;
        for (std::size_t j = i + 1; j < at && !hidden; ++j) hidden = covers(ops[j]);
        EXPECT_TRUE(hidden) << label << " struck through by the line (" << line.X1 << ", " << line.Y1 << ") - ("
                            << line.X2 << ", " << line.Y2 << ")";
    }
}

TEST(StripSketch, DefaultStressesGiveCaseOneWithItsEffectiveWidth) {
    Plate2State state = CheckedStrip(-30, -30);
    state.Input.L = 1234;  // whatever an older file left
    RecordingSurface g;
    ScaleLikeSketchBox(g);
    DrawPlateSketch(g, state, 2, 0, 0);

    EXPECT_FLOAT_EQ(state.Input.L, 800);
    // The grey face, then edge A and both ends thick, no line on edge B.
    const auto boxes = g.OpsOf(DrawOp::Kind::Box);
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_TRUE(Near(boxes[0].X1, 32) && Near(boxes[0].Y1, 27) && Near(boxes[0].X2, 72) && Near(boxes[0].Y2, 47));
    EXPECT_EQ(boxes[0].State.Fill, common::FillStyle::Solid);
    EXPECT_EQ(boxes[0].State.FillColor, 0xC0C0C0u);
    EXPECT_TRUE(HasLine(g, 32, 47, 72, 47));
    EXPECT_TRUE(HasLine(g, 32, 27, 32, 47));
    EXPECT_FALSE(HasLine(g, 32, 27, 72, 27));
    // The dashed plate 1 unit inside the supports.
    EXPECT_TRUE(Near(boxes[1].X1, 33) && Near(boxes[1].Y1, 27) && Near(boxes[1].X2, 71) && Near(boxes[1].Y2, 46));
    EXPECT_EQ(boxes[1].State.Draw, common::DrawStyle::Dashed);

    // Uniform compression: the stress line 6 units left of the base line, 21 hatch lines.
    EXPECT_TRUE(HasLine(g, 15, 47, 15, 27));
    EXPECT_TRUE(HasLine(g, 9, 47, 9, 27));
    for (int i = 0; i <= 20; ++i) EXPECT_TRUE(HasLine(g, 9, 47 - i, 15, 47 - i)) << i;
    // Both arrowheads point at the strip: their widest strokes lie 4/3 left of the base line.
    EXPECT_TRUE(HasLine(g, 15 - 4.0 / 3, 47 - 5.0 / 9, 15 - 4.0 / 3, 47 + 5.0 / 9));
    EXPECT_TRUE(HasLine(g, 15 - 4.0 / 3, 27 - 5.0 / 9, 15 - 4.0 / 3, 27 + 5.0 / 9));

    // Texts where the layout puts them.
    const std::pair<const char*, std::pair<double, double>> placed[] = {
        {"s", {75, 39}}, {"x", {90, 40}}, {"y", {85, 46}}, {"Sigx", {2, 39}}, {"*) Effective width", {8, 20}},
        {"A", {30, 50}}, {"B", {30, 26}}};
    for (const auto& [text, at] : placed) {
        const DrawOp op = TextOp(g, text);
        ASSERT_EQ(op.What, DrawOp::Kind::Text) << text;
        EXPECT_TRUE(Near(op.X1, at.first) && Near(op.Y1, at.second)) << text << " at " << op.X1 << ", " << op.Y1;
        EXPECT_EQ(op.State.FontSize, 9) << text;
    }
    // "-30.0" centred on x 12 (half way between the stress line and the base line):
    // 5 characters of 90 twips on 119.06 twips a unit.
    const double width = 5 * 90 / (11906.0 / 100);
    const auto values = g.OpsOf(DrawOp::Kind::Text);
    int found = 0;
    for (const DrawOp& op : values) {
        if (op.Text != "-30.0") continue;
        EXPECT_NEAR(op.X1, 12 - width / 2, 1e-9);
        EXPECT_TRUE(Near(op.Y1, 52) || Near(op.Y1, 25)) << op.Y1;  // Yu + 5, Yd - 2
        ++found;
    }
    EXPECT_EQ(found, 2);

    // rho 0.4248 (lambda_p 2.1479): beff = 0.4248 x 400 = 169.9 mm from edge A,
    // 20 x 169.93 / 400 = 8.497 units below edge A.
    const double Ye = 47 - 20 * state.Values.beffFromA / 400;
    EXPECT_NEAR(Ye, 38.503, 1e-3);
    EXPECT_TRUE(HasLine(g, 23, 47, 28, 47));
    EXPECT_TRUE(HasLine(g, 23, Ye, 28, Ye, 1e-4));
    EXPECT_TRUE(HasLine(g, 25, 47, 25, Ye, 1e-4));
    EXPECT_TRUE(HasText(g, "169.9*)"));
    ExpectLabelNotStruckThrough(g, "169.9*)");

    // The dots at the left ends of the long edges, black and filled.
    const auto circles = g.OpsOf(DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_TRUE(Near(circles[0].X1, 32) && Near(circles[0].Y1, 47) && Near(circles[0].X2, 0.5));
    EXPECT_TRUE(Near(circles[1].X1, 32) && Near(circles[1].Y1, 27));
    EXPECT_EQ(circles[1].State.Fill, common::FillStyle::Solid);
}

// The stresses of the case stand on the sketch with the digits it holds, as
// the page's "SigxA = -100.15 MPa" names them: SigxA -100.15 (not "-100.2"),
// SigxB -20.05 (not "-20.1"), SigxB -30 as "-30.0"; a SigxA held as a double
// with its own digits (-100.125, not "-100.1").
TEST(StripSketch, StressesNamedWithTheirDigits) {
    struct Case {
        common::StoredNumber sigxA;
        float sigxB;
        const char *a, *b;
    };
    for (const Case& c : {Case{-100.15f, -20.05f, "-100.15", "-20.05"}, Case{-100.125, -30, "-100.125", "-30.0"}}) {
        Plate2State state = CheckedStrip(-30, c.sigxB);
        state.Input.SigxA = c.sigxA;
        RecordingSurface g;
        ScaleLikeSketchBox(g);
        DrawPlateSketch(g, state, 2, 0, 0);
        const std::vector<std::string> texts = g.Texts();
        for (const char* named : {c.a, c.b})
            EXPECT_NE(std::find(texts.begin(), texts.end(), named), texts.end()) << named;
    }
}

TEST(StripSketch, EdgeAInTensionDividesTheDimensionAtZeroStress) {
    // SigxA +10, SigxB -30: case 2, psi -1/3, k 0.6478, lambda_p 1.7500, rho 0.5100,
    // bc = 400 / (4/3) = 300, beff = 153.0, s - bc = 100.
    // Zero stress 20 x 30 / 40 = 15 units above edge B: y 42.
    Plate2State state = CheckedStrip(10, -30);
    ASSERT_EQ(state.Values.BucklingCase, 2);
    RecordingSurface g;
    ScaleLikeSketchBox(g);
    DrawPlateSketch(g, state, 2, 0, 0);

    const double Ye = 47 - 20 * state.Values.beffFromA / 400;
    EXPECT_NEAR(Ye, 47 - 20 * 253.0 / 400, 1e-2);
    EXPECT_TRUE(HasLine(g, 23, 42, 28, 42));
    EXPECT_TRUE(HasLine(g, 25, 47, 25, Ye, 1e-4));
    EXPECT_TRUE(HasText(g, "153.0*)"));
    ExpectLabelNotStruckThrough(g, "153.0*)");
    ExpectLabelNotStruckThrough(g, "100.0*)");
    const DrawOp tension = TextOp(g, "100.0*)");
    ASSERT_EQ(tension.What, DrawOp::Kind::Text);
    const double th = g.TextHeight();  // negative: y points up
    EXPECT_NEAR(tension.Y1, (42 + 47) / 2.0 - th / 2, 1e-9);
    // Scaled by the larger stress: SigxA at 15 + 6 x 10/30 = 17, SigxB at 9; the
    // arrowhead at edge A points away from the strip.
    EXPECT_TRUE(HasLine(g, 17, 47, 9, 27));
    EXPECT_TRUE(HasLine(g, 15 + 4.0 / 3, 47 - 5.0 / 9, 15 + 4.0 / 3, 47 + 5.0 / 9));
}

TEST(StripSketch, NoMarksWithoutReductionOrWithoutCurrentResults) {
    struct Case {
        const char* what;
        float a, b;
        bool fail;
    };
    const Case cases[] = {
        {"both edges in tension after a reduced case", 20, 40, false},
        {"both stresses zero", 0, 0, false},
        {"A -30, B +30: k 23.8, rho 1", -30, 30, false},
        {"a check that failed after a reduced case", -30, -30, true},
    };
    for (const Case& c : cases) {
        Plate2State state = CheckedStrip(-30, -30);  // leaves rho 0.42 behind
        state.Input.SigxA = common::StoredNumber(static_cast<float>(c.a));
        state.Input.SigxB = c.b;
        if (c.fail) state.Input.t = 0;
        common::RecordingNotifier notifier;
        Recalculate(state, notifier);
        RecordingSurface g;
        ScaleLikeSketchBox(g);
        DrawPlateSketch(g, state, 2, 0, 0);
        EXPECT_FALSE(HasText(g, "*) Effective width")) << c.what;
        for (const std::string& t : g.Texts()) EXPECT_EQ(t.find("*)"), std::string::npos) << c.what << ": " << t;
        // Extension lines would start at x 23.
        EXPECT_EQ(CountLinesAt(g, 23), 0) << c.what;
    }
}

TEST(StripSketch, ArrowheadsFollowTheSignOfEachStress) {
    // Stroke 25 of an arrowhead lies 4/3 from the base line x 15: left for
    // compression, right for tension, none for zero.
    struct Case {
        float a, b;
        int arrowA, arrowB;  // -1 left, +1 right, 0 none
    };
    const Case cases[] = {{0, -100, 0, -1}, {50, -100, +1, -1}, {20, 40, +1, +1}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        Plate2State state = CheckedStrip(c.a, c.b);
        RecordingSurface g;
        ScaleLikeSketchBox(g);
        DrawPlateSketch(g, state, 2, 0, 0);
        for (int side : {-1, +1}) {
            const double x = 15 + side * 4.0 / 3;
            EXPECT_EQ(HasLine(g, x, 47 - 5.0 / 9, x, 47 + 5.0 / 9), side == c.arrowA) << c.a << " " << c.b;
            EXPECT_EQ(HasLine(g, x, 27 - 5.0 / 9, x, 27 + 5.0 / 9), side == c.arrowB) << c.a << " " << c.b;
        }
    }
}

}  // namespace
}  // namespace kolbar2::test
