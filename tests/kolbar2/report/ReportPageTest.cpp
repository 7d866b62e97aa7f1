// The report page on a recording surface of A4 size. The recording surface
// measures a character as 10 twips per point and a line as 23 twips per
// point, so the grid of the page is, worked out by hand:
//   size 11: columns nearest(11906 / (20 x 110) x 20) = nearest(108.24) = 108,
//            left margin nearest(10.8) = 11;
//   size 10: columns nearest(11906 / 2000 x 20) = nearest(119.06) = 119,
//            lines nearest(16838 / 230) = nearest(73.2) = 73, left margin 12.
// Body columns: A 12, B 18, C 30, D 36, E 44, F 50, G 62.
#include "tests/common/FailingLines.h"
#include "tests/kolbar2/report/ReportFixture.h"
#include "kolbar2/report/Drawing.h"

namespace kolbar2::test {
namespace {

using common::DrawOp;
using common::RecordingSurface;

constexpr double kTwipsPerColumn10 = 11906.0 / 119;  // one column of the size-10 grid

struct Page {
    RecordingSurface g;
    SketchOrigin origin;
};

std::unique_ptr<Page> Print(Plate2State& state) {
    auto page = std::make_unique<Page>();
    page->origin = PrintReport(page->g, state, {"12.12.2026", 9, 5});
    return page;
}

// A text of the size-10 body at (x, y) in grid units.
void ExpectAt(const RecordingSurface& g, const std::string& text, double x, double y) {
    const DrawOp op = TextOp(g, text);
    ASSERT_EQ(op.What, DrawOp::Kind::Text) << text;
    EXPECT_NEAR(op.X1, x, 1e-9) << text;
    EXPECT_NEAR(op.Y1, y, 1e-9) << text;
}

// A value right-aligned to column `right` of the size-10 grid.
void ExpectEndsAt(const RecordingSurface& g, const std::string& text, double right, double y) {
    const double width = static_cast<double>(text.size()) * 100 / kTwipsPerColumn10;
    ExpectAt(g, text, right - width, y);
}

TEST(ReportPage, NewCaseLinesValuesAndFrame) {
    Plate2State state = CheckedStrip(-30, -30);
    state.Input.MaterialIndex = 2;  // NV-32, the new case's grade: 315 MPa at 10 mm
    common::RecordingNotifier notifier;
    Recalculate(state, notifier);
    const auto page = Print(state);
    const RecordingSurface& g = page->g;

    // Title block in the size-11 grid.
    const DrawOp title = TextOp(g, "K O L B A R 2 ");
    ASSERT_EQ(title.What, DrawOp::Kind::Text);
    EXPECT_NEAR(title.X1, 11.5, 1e-9);
    EXPECT_NEAR(title.Y1, 2, 1e-9);
    EXPECT_EQ(title.State.FontSize, 15);
    EXPECT_TRUE(title.State.Bold);
    const auto boxes = g.OpsOf(DrawOp::Kind::Box);
    ASSERT_FALSE(boxes.empty());
    EXPECT_NEAR(boxes[0].X1, 11, 1e-9);
    EXPECT_NEAR(boxes[0].X2, 11 + 0.85 * 108, 1e-9);
    EXPECT_NEAR(boxes[0].Y2, 6.8, 1e-9);
    EXPECT_EQ(boxes[0].State.DrawWidth, 6);
    for (const char* text : {"Plate buckling based on DNV-RP-C201", "Version 2.2", "The Mervane project",
                             "Page:", "1/1", "Date: 12.12.2026", "Time: 9:05", "File: new file", "Project", "Test"})
        EXPECT_TRUE(HasText(g, text)) << text;

    // Body: headings at 8 and 13, rules at 12.5 and 33.5, s and SigxA at 31,
    // t and SigxB at 32, the panel from 34.5.
    ExpectAt(g, "Material/Safety Format: ", 12, 8);
    ExpectAt(g, "Geometry/Loading:", 12, 13);
    EXPECT_TRUE(HasLine(g, 12, 12.5, 119 - 6, 12.5));
    EXPECT_TRUE(HasLine(g, 12, 33.5, 119 - 6, 33.5));
    ExpectAt(g, "s", 12, 31);
    ExpectAt(g, "t", 12, 32);
    ExpectAt(g, "SigxA", 44, 31);
    ExpectAt(g, "SigxB", 44, 32);
    ExpectAt(g, "Buckling Control:", 12, 34.5);
    ExpectEndsAt(g, "400", 30, 31);
    ExpectEndsAt(g, "10.0", 30, 32);
    ExpectEndsAt(g, "315", 30, 10);
    ExpectEndsAt(g, "2.100E+5", 30, 11);
    ExpectEndsAt(g, "1.15", 62, 10);
    ExpectEndsAt(g, "NV-32", 36, 9);
    EXPECT_TRUE(HasText(g, "1.00"));  // UF behind its label
    const auto texts = g.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "-30.0"), 4);  // two value lines, two sketch labels

    // Sketch: y0 = nearest((73 - 31) / 73 x 282) = nearest(162.25) = 162; the frame
    // from (20, 165) to (120, 225) and the strip from x 51 to 91, y 189 to 209.
    EXPECT_EQ(page->origin.x0, 20);
    EXPECT_EQ(page->origin.y0, 162);
    const DrawOp& frame = boxes[1];
    EXPECT_TRUE(Near(frame.X1, 20) && Near(frame.Y1, 165) && Near(frame.X2, 120) && Near(frame.Y2, 225));
    EXPECT_EQ(frame.State.DrawWidth, 4);
    EXPECT_EQ(frame.State.Fill, common::FillStyle::Transparent);
    const DrawOp& strip = boxes[2];
    EXPECT_TRUE(Near(strip.X1, 51) && Near(strip.Y1, 189) && Near(strip.X2, 91) && Near(strip.Y2, 209));
}

// On paper the supported edges (both ends and edge A) are clearly heavier
// than everything else of the sketch: the dashed plate at the free edge, the
// dimension and stress lines, and the frame around the sketch.
TEST(ReportPage, SupportedEdgesAreHeavyOnPaper) {
    Plate2State state = CheckedStrip(-30, -30);
    common::RecordingNotifier notifier;
    Recalculate(state, notifier);
    const auto page = Print(state);
    const auto lines = page->g.OpsOf(DrawOp::Kind::Line);
    int heaviest = 0;
    for (const DrawOp& op : lines) heaviest = std::max<int>(heaviest, op.State.DrawWidth);
    // The sketch's other lines are all drawn after its edges.
    std::vector<DrawOp> edges;
    int others = 0;
    for (const DrawOp& op : lines) {
        if (op.State.DrawWidth == heaviest) edges.push_back(op);
        else if (!edges.empty()) others = std::max<int>(others, op.State.DrawWidth);
    }
    EXPECT_GT(others, 0);
    // Three edges: up the left end, along edge A, down the right end (40 long).
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(edges[0].X1, edges[0].X2);
    EXPECT_EQ(edges[1].Y1, edges[1].Y2);
    EXPECT_NEAR(edges[1].X2 - edges[1].X1, 40, 1e-9);
    EXPECT_EQ(edges[2].X1, edges[2].X2);
    EXPECT_GE(heaviest, 3 * others);
    for (const DrawOp& box : page->g.OpsOf(DrawOp::Kind::Box)) EXPECT_GE(heaviest, 2 * box.State.DrawWidth);
}

TEST(ReportPage, NegativeBreadthTakesTheTallLayout) {
    // A breadth of -100 from a file: L = -200 after the sketch, 0.65 L = -130 < -100.
    Plate2State state = CheckedStrip(-30, -30);
    state.Input.s = -100;
    common::RecordingNotifier notifier;
    Recalculate(state, notifier);
    state.Input.L = -200;
    const auto page = Print(state);
    const RecordingSurface& g = page->g;
    ExpectAt(g, "s", 12, 33);
    ExpectAt(g, "SigxB", 44, 34);
    EXPECT_TRUE(HasLine(g, 12, 35.5, 113, 35.5));
    ExpectAt(g, "Buckling Control:", 12, 36.5);
    // y0 = nearest(40 / 73 x 282) = nearest(154.52) = 155; the frame 68 high from y0 + 2.
    EXPECT_EQ(page->origin.y0, 155);
    const DrawOp frame = g.OpsOf(DrawOp::Kind::Box)[1];
    EXPECT_TRUE(Near(frame.Y1, 157) && Near(frame.Y2, 225));
}

// A case whose check shows no verdict (UF 12 refused) prints one page
// whatever L the state was left with: the length the last passing case drew
// (typed on), or the new-case value a file gives. The page draws the strip
// twice as long as it is broad, as the sketch does, and frames it so: s 1250
// took the tall frame after a case of s 800 (0.65 x 1600 = 1040 < 1250) and
// the low one from a file (0.65 x 2000 = 1300).
TEST(ReportPage, RefusedCasePrintsOnePageWhateverLengthCameBefore) {
    std::vector<std::string> texts[2];
    int origins[2] = {};
    const float lengths[] = {1600, 2000};
    for (int k = 0; k < 2; ++k) {
        Plate2State state = CheckedStrip(-30, -30);
        state.Input.s = 1250;
        state.Input.UF = 12;
        common::RecordingNotifier notifier;
        Recalculate(state, notifier);
        ASSERT_TRUE(state.Status.NotEvaluated());
        state.Input.L = lengths[k];
        const auto page = Print(state);
        texts[k] = page->g.Texts();
        origins[k] = page->origin.y0;
    }
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(origins[0], origins[1]);
    Plate2State passing = CheckedStrip(-30, -30);
    passing.Input.s = 1250;
    common::RecordingNotifier notifier;
    Recalculate(passing, notifier);
    EXPECT_EQ(Print(passing)->origin.y0, origins[1]);  // the frame of a passing case of this breadth
}

TEST(ReportPage, LongTextsBreakAtTheirCells) {
    Plate2State state = CheckedStrip(-30, -30);
    state.Input.Project = std::string(45, 'p') + std::string(70, 'q');
    std::string wide;  // 38 two-byte characters: the cut falls between characters, not bytes
    for (int i = 0; i < 38; ++i) wide += "\xC3\x98";
    state.Input.Identification = wide + "J";
    state.Input.FileName = "/Work/Deck A.KBR2";
    const auto page = Print(state);
    const RecordingSurface& g = page->g;
    // Size-11 grid, X0 11, row 2: the first part on 2.1, the rest (60 of the
    // 70 characters) on 3, the identification on 4.1 and 5, each behind its
    // caption, which runs past the tab (54, 58) in these metrics: "Project: "
    // and "Identification: " are 9 and 16 characters of 80 twips.
    const double project = 48.5 + 9 * 80 / (11906.0 / 108), identification = 48.5 + 16 * 80 / (11906.0 / 108);
    ExpectAt(page->g, std::string(45, 'p'), project, 2.1);
    ExpectAt(page->g, std::string(60, 'q'), project, 3);
    ExpectAt(page->g, wide, identification, 4.1);
    ExpectAt(page->g, "J", identification, 5);
    EXPECT_TRUE(HasText(g, "File: /Work/Deck A.KBR2"));  // as spelt on disk
}

TEST(ReportPage, TwoCopiesDrawTheSamePage) {
    Plate2State state = CheckedStrip(10, -30);
    RecordingSurface first, second;
    PrintReport(first, state, {"d", 1, 2});
    PrintReport(second, state, {"d", 1, 2});
    ASSERT_EQ(first.Ops().size(), second.Ops().size());
    EXPECT_EQ(first.Texts(), second.Texts());
}

// A failing line stands out on a black-and-white print: a usage factor above
// its limit (both edges at -200 MPa) and the reason of a check not evaluated
// (t 0) underlined besides bold; a passing ratio is not.
TEST(ReportPage, FailingLinesStandOutWithoutColour) {
    Plate2State failing = CheckedStrip(-200, -200);
    EXPECT_GE(drawtest::ExpectFailuresStandOut(Print(failing)->g), 1);
    Plate2State refused = CheckedStrip(-30, -30);
    refused.Input.t = 0;
    common::RecordingNotifier notifier;
    Recalculate(refused, notifier);
    EXPECT_GE(drawtest::ExpectFailuresStandOut(Print(refused)->g), 1);
    Plate2State passing = CheckedStrip(-30, -30);
    EXPECT_EQ(drawtest::ExpectFailuresStandOut(Print(passing)->g), 0);
}

}  // namespace
}  // namespace kolbar2::test
