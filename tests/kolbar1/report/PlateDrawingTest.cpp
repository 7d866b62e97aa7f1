// The result panel, the plate sketch and the report page of Kolbar1 on a
// recording surface: the operations, texts and positions are checked against
// positions worked out by hand from the layout rules.
#include "tests/common/FailingLines.h"
#include "kolbar1/report/PlateDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/core/RecordingSurface.h"
#include "kolbar1/engine/PlateCheck.h"
#include "tests/kolbar1/engine/Plate1Fixture.h"

namespace kolbar1 {
namespace {

using common::DrawOp;
using common::RecordingSurface;

constexpr double kTol = 1e-6;

// A grade with one yield stress in every thickness band.
common::MaterialGrade Grade(const char* name, float fy) {
    common::MaterialGrade g;
    g.name = name;
    g.fy.fill(fy);
    g.t = {50, 63, 80, 100, 150, 200};
    return g;
}

// The screen sketch's picture: 100 units across and 70 up, on an area of
// 7500 x 5250 twips, so one unit is 75 twips either way.
struct SketchFixture {
    Plate1State state;
    RecordingSurface surface{7500, 5250};
    SketchFixture() {
        SetDefaultInput(state);
        surface.Scale(0, 70, 100, 0);
    }
    void Draw(std::int16_t y = 0) { DrawPlateSketch(state, surface, 1, y); }
    std::vector<DrawOp> Lines() const { return surface.OpsOf(DrawOp::Kind::Line); }
    const DrawOp* TextOp(const std::string& text, int nth = 0) const {
        for (const DrawOp& op : surface.Ops())
            if (op.What == DrawOp::Kind::Text && op.Text == text && nth-- == 0) return &op;
        return nullptr;
    }
    // Lines from (x1, y1) to (x2, y2).
    int CountLines(double x1, double y1, double x2, double y2) const {
        int n = 0;
        for (const DrawOp& op : Lines())
            if (std::fabs(op.X1 - x1) < 1e-4 && std::fabs(op.Y1 - y1) < 1e-4 && std::fabs(op.X2 - x2) < 1e-4 &&
                std::fabs(op.Y2 - y2) < 1e-4)
                ++n;
        return n;
    }
    // Horizontal shafts of length `len` at height `y`, by their left end.
    std::vector<double> Shafts(double y, double len) const {
        std::vector<double> lefts;
        for (const DrawOp& op : Lines())
            if (std::fabs(op.Y1 - y) < 1e-6 && std::fabs(op.Y2 - y) < 1e-6 &&
                std::fabs(std::fabs(op.X2 - op.X1) - len) < 1e-6)
                lefts.push_back(std::min(op.X1, op.X2));
        return lefts;
    }
};

// New-project case (L 2000, s 1000, SigxA = SigxB = -30), x = 1, y = 0:
// X0 = 51, Y0 = 37, the plate from (31, 27) to (71, 47); Xs = 14, the stress
// line 6 units left of it at x 8.
TEST(PlateSketch, NewProjectPlateAndLongitudinalDiagram) {
    SketchFixture f;
    f.Draw();
    const auto boxes = f.surface.OpsOf(DrawOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 3u);
    // Grey face, black border (width 2), dashed rectangle 1 unit inside.
    EXPECT_NEAR(boxes[0].X1, 31, kTol);
    EXPECT_NEAR(boxes[0].Y1, 27, kTol);
    EXPECT_NEAR(boxes[0].X2, 71, kTol);
    EXPECT_NEAR(boxes[0].Y2, 47, kTol);
    EXPECT_EQ(boxes[0].State.Fill, common::FillStyle::Solid);
    EXPECT_EQ(boxes[0].State.FillColor, 0xC0C0C0u);
    EXPECT_EQ(boxes[1].State.Fill, common::FillStyle::Transparent);
    EXPECT_EQ(boxes[1].State.DrawWidth, 2);
    EXPECT_EQ(boxes[2].State.Draw, common::DrawStyle::Dashed);
    EXPECT_NEAR(boxes[2].X1, 32, kTol);
    EXPECT_NEAR(boxes[2].Y2, 46, kTol);

    // Base line at x 14, red; stress line parallel at x 8; 21 hatch lines.
    EXPECT_EQ(f.CountLines(14, 47, 14, 27), 1);
    EXPECT_EQ(f.CountLines(8, 47, 8, 27), 1);
    int hatch = 0;
    for (const DrawOp& op : f.Lines())
        if (std::fabs(op.X1 - 8) < 1e-9 && std::fabs(op.X2 - 14) < 1e-9 && op.Y1 == op.Y2) {
            ++hatch;
            EXPECT_EQ(op.State.ForeColor, common::kRed);
        }
    EXPECT_EQ(hatch, 21);
    // Both arrowheads point toward the plate: with AH = 8 x 0.5 / 3, the
    // last stroke of each lies AH left of the base line.
    const double AH = 8 * 0.5 / 3;
    EXPECT_EQ(f.CountLines(14 - AH, 47 - AH / 3 / 20 * 25, 14 - AH, 47 + AH / 3 / 20 * 25), 1);
    EXPECT_EQ(f.CountLines(14 - AH, 27 - AH / 3 / 20 * 25, 14 - AH, 27 + AH / 3 / 20 * 25), 1);

    // Texts: both values -30.0, centred on x 11 (fixed metrics: 9 pt, 5
    // characters = 450 twips = 6 units), at Yu + 5 and Yd - 2.
    const DrawOp* a = f.TextOp("-30.0", 0);
    const DrawOp* b = f.TextOp("-30.0", 1);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->X1, 11 - 3, kTol);
    EXPECT_NEAR(a->Y1, 52, kTol);
    EXPECT_NEAR(b->Y1, 25, kTol);
    ASSERT_TRUE(f.TextOp("Sigx"));
    EXPECT_NEAR(f.TextOp("Sigx")->X1, 1, kTol);
    ASSERT_TRUE(f.TextOp("L (L>=s)"));
    EXPECT_NEAR(f.TextOp("L (L>=s)")->X1, 48, kTol);
    EXPECT_NEAR(f.TextOp("L (L>=s)")->Y1, 25, kTol);
    // Corners A to D and their dots; no shear arrows, no transverse diagram.
    EXPECT_NEAR(f.TextOp("A")->X1, 29, kTol);
    EXPECT_NEAR(f.TextOp("A")->Y1, 50, kTol);
    EXPECT_NEAR(f.TextOp("D")->X1, 72, kTol);
    EXPECT_NEAR(f.TextOp("D")->Y1, 26, kTol);
    EXPECT_EQ(f.surface.OpsOf(DrawOp::Kind::Circle).size(), 4u);
    EXPECT_EQ(f.TextOp("Sigy"), nullptr);
    EXPECT_TRUE(f.Shafts(26, 4).empty());
    // No effective widths unless a check reduced the plate.
    EXPECT_EQ(f.TextOp("*) Effective width"), nullptr);
    // The surface is left as the drawing conventions say.
    const auto& st = f.surface.State();
    EXPECT_EQ(st.FontSize, 9);
    EXPECT_EQ(st.ForeColor, common::kBlack);
    EXPECT_EQ(st.Fill, common::FillStyle::Solid);
    EXPECT_EQ(st.DrawWidth, 1);
    EXPECT_EQ(f.state.CurrentFontSize, 10);
}

// Shear arrows on a long edge: n = 3 L / s arrows of S8 = 8 s / L at the
// pitch S8 + 16 / (n - 1).
TEST(PlateSketch, ShearArrowsOnTheLongEdges) {
    struct Case {
        float L, s;
        std::vector<double> lefts;  // left ends of the lower-edge arrows
    };
    // L = 2 s: n = 6, S8 = 4, pitch 7.2, the last ends at 71 (the corner).
    // L = 1.5 s: n = 4.5, four arrows, S8 = 16/3, pitch 16/3 + 16/3.5,
    // the last ending at 31 + 16/3 + 3 x pitch = 66.05, 4.95 short.
    // L = s: three arrows of 8 at pitch 16 on every edge.
    const double p15 = 16.0 / 3 + 16 / 3.5;
    const Case cases[] = {
        {2000, 1000, {31, 38.2, 45.4, 52.6, 59.8, 67}},
        {1500, 1000, {31, 31 + p15, 31 + 2 * p15, 31 + 3 * p15}},
        {1000, 1000, {31, 47, 63}},
    };
    for (const Case& c : cases) {
        for (float tau : {50.0f, -50.0f}) {
            SketchFixture f;
            f.state.Input.L = c.L;
            f.state.Input.s = c.s;
            f.state.Input.Tau = tau;
            f.Draw();
            const double r = c.s / c.L;
            const double Yd = 37 - 20 * r, Yu = 37 + 20 * r;
            const auto lower = f.Shafts(Yd - 1, 8 * r);
            const auto upper = f.Shafts(Yu + 1, 8 * r);
            ASSERT_EQ(lower.size(), c.lefts.size()) << c.L;
            ASSERT_EQ(upper.size(), c.lefts.size()) << c.L;
            for (std::size_t i = 0; i < lower.size(); ++i) {
                EXPECT_NEAR(lower[i], c.lefts[i], 1e-4);
                EXPECT_NEAR(upper[i], c.lefts[i], 1e-4);
            }
            // The shear is a couple: the lower arrows point toward the left
            // end, the upper ones toward the right. A head's widest stroke
            // lies AH = S8 / 3 behind its tip and spans AH / 3 either side.
            const double AH = 8 * r / 3;
            for (double left : lower)
                EXPECT_EQ(f.CountLines(left + AH, Yd - 1 - AH / 3, left + AH, Yd - 1 + AH / 3), 1) << left;
            for (double left : upper)
                EXPECT_EQ(f.CountLines(left + 8 * r - AH, Yu + 1 - AH / 3, left + 8 * r - AH, Yu + 1 + AH / 3), 1)
                    << left;
            // Three arrows on each short edge: the left one ends at the lower corner.
            EXPECT_EQ(f.CountLines(30, Yu - 4 * 8 * r, 30, Yd), 1);
            EXPECT_EQ(f.CountLines(72, Yu - 4 * 8 * r, 72, Yd), 1);
        }
    }
    SketchFixture f;
    f.state.Input.L = 1500;
    f.state.Input.Tau = 10;
    f.Draw();
    const auto lower = f.Shafts(37 - 20 / 1.5 - 1, 8 / 1.5);
    ASSERT_FALSE(lower.empty());
    EXPECT_NEAR(71 - (lower.back() + 8 / 1.5), 4.95, 0.01);
}

// A strip a thousand times longer than it is broad: 3000 arrows would be
// 0.013 units each; the edges show one line each instead of 78000 strokes.
TEST(PlateSketch, VeryLongStripDrawsItsShearAsLines) {
    SketchFixture f;
    f.state.Input.L = 1000000;
    f.state.Input.s = 1000;
    f.state.Input.Tau = 5;
    f.Draw();
    EXPECT_EQ(f.CountLines(31, 37 - 0.02 - 1, 71, 37 - 0.02 - 1), 1);
    EXPECT_EQ(f.CountLines(31, 37 + 0.02 + 1, 71, 37 + 0.02 + 1), 1);
    EXPECT_LT(f.Lines().size(), 1000u);
    // At n = 1000 exactly the arrows are still drawn one by one.
    SketchFixture g;
    g.state.Input.L = 1000000.0f / 3;
    g.state.Input.s = 1000;
    g.state.Input.Tau = 5;
    g.Draw();
    EXPECT_GT(g.Lines().size(), 2 * 1000u * 26);
}

// SigxA = 50, SigxB = -100 with a reduced plate: XA = 14 + 3, XB = 14 - 6;
// the zero-stress line lies 2h/3 above edge B-D (h = 20: y 27 + 13.33);
// three labels, bt above the zero line, be2 below it, be1 at edge B-D.
TEST(PlateSketch, EffectiveWidthsWithTension) {
    SketchFixture f;
    Plate1Input& in = f.state.Input;
    in.SigxA = 50;
    in.SigxB = -100;
    PlateCheckValues& c = f.state.Values;
    c.EffectiveWidthsCurrent = true;
    c.Cx = 0.8f;
    c.psi = -0.5f;
    c.be1 = 200;
    c.be2 = 150;
    c.bt = 333.3f;
    c.bEndA = 483.3f;  // bt + be2
    c.bStartB = 800;   // s - be1
    f.Draw();
    EXPECT_EQ(f.CountLines(17, 47, 8, 27), 1);  // stress line
    const double h = 20, Yu = 47, Yd = 27;
    const double Z = Yd + h * (-100.0) / (-100.0 - 50.0);
    EXPECT_NEAR(Z, 27 + 40.0 / 3, 1e-9);
    EXPECT_EQ(f.CountLines(22, Z, 27, Z), 1);  // zero-stress extension x + 21 .. Xl - 4
    const double Y1 = Yu - h * 483.3f / 1000, Y2 = Yu - h * 800.0f / 1000;
    // Fixed metrics at 9 pt: a line is 207 twips = 2.76 units, negative upward.
    const double th = -207.0 / 75;
    const DrawOp* bt = f.TextOp("333.3*)");
    const DrawOp* be2 = f.TextOp("150.0*)");
    const DrawOp* be1 = f.TextOp("200.0*)");
    ASSERT_TRUE(bt && be2 && be1);
    EXPECT_NEAR(bt->Y1, (Z + Yu) / 2 - th / 2, 1e-4);
    EXPECT_NEAR(be2->Y1, (Z + Y1) / 2 - th / 2, 1e-4);
    EXPECT_NEAR(be1->Y1, (Y2 + Yd) / 2 - th / 2, 1e-4);
    EXPECT_NEAR(be1->X1, 20, kTol);
    ASSERT_TRUE(f.TextOp("*) Effective width"));
    EXPECT_NEAR(f.TextOp("*) Effective width")->Y1, 20, kTol);
    // The edge-A arrowhead points away from the plate (-x): its last stroke
    // lies AH right of the base line.
    const double AH = 4.0 / 3;
    EXPECT_EQ(f.CountLines(14 + AH, Yu - AH / 3 / 20 * 25, 14 + AH, Yu + AH / 3 / 20 * 25), 1);
}

// Every effective width the check finds is written in the strip it measures:
// the extension lines (x + 21 to Xl - 4) cut edge A-C at Yu, edge B-D at Yd and
// the plate at the strip ends, and a label stands midway in its strip, so the
// two lines around a label are as far apart as its value (h = 20 units for
// s = 1000 mm). All four arrangements, from the check itself: both edges
// compressed (psi > 0) or one in tension, the larger compression at A or at B.
TEST(PlateSketch, EveryEffectiveWidthStandsInTheStripItMeasures) {
    struct Case {
        float xA, xB;
        std::vector<std::string> labels;  // by hand from the widths of the check
    };
    const Case cases[] = {
        {-100, -50, {"253.8*)", "317.3*)"}},            // psi 0.5: be1 at A, be2 at B
        {-50, -100, {"253.8*)", "317.3*)"}},            // psi 0.5: be1 at B, be2 at A
        {-100, 50, {"237.6*)", "356.4*)", "333.3*)"}},  // psi -0.5: be1 at A, bt at B
        {50, -100, {"237.6*)", "356.4*)", "333.3*)"}},  // psi -0.5: be1 at B, bt at A
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.xA) + " / " + std::to_string(k.xB));
        SketchFixture f;
        f.state = test::Stressed(k.xA, k.xB, 0, 0, 0);
        test::Check(f.state);
        ASSERT_TRUE(f.state.Values.EffectiveWidthsCurrent);
        f.Draw();
        const double Yu = 47, h = 20, s = 1000;
        std::vector<double> levels;
        for (const DrawOp& op : f.Lines())
            if (std::fabs(op.X1 - 22) < 1e-9 && std::fabs(op.X2 - 27) < 1e-9 && op.Y1 == op.Y2) levels.push_back(op.Y1);
        std::sort(levels.begin(), levels.end());
        const double th = -207.0 / 75;  // a 9 pt line, negative upward
        for (const std::string& label : k.labels) {
            SCOPED_TRACE(label);
            const DrawOp* op = f.TextOp(label);
            ASSERT_TRUE(op);
            const double centre = op->Y1 + th / 2;
            const auto above = std::upper_bound(levels.begin(), levels.end(), centre);
            ASSERT_TRUE(above != levels.begin() && above != levels.end());
            const double below = *(above - 1);
            EXPECT_NEAR(centre, (below + *above) / 2, 1e-4);
            EXPECT_NEAR((*above - below) / h * s, std::stod(label), 0.06);
            EXPECT_LE(*above, Yu + 1e-9);
        }
    }
}

// However thin the plate, no line of the effective widths runs through a label: a
// strip lower than a line of text (t = 5: be 116.3 mm of s = 1000, 2.3 units
// against a 2.76-unit line) has its label just beyond its free end, beside it.
TEST(PlateSketch, EffectiveWidthLabelsStandClearOfTheirLines) {
    const float thicknesses[] = {4, 5, 6, 8, 10, 15};
    const std::pair<float, float> stresses[] = {{-100, -50}, {-50, -100}, {-100, 50}, {50, -100}, {-200, -200}};
    const double th = 207.0 / 75;  // a 9 pt line
    int labelled = 0;
    for (const float t : thicknesses) {
        for (const auto& [xA, xB] : stresses) {
            SCOPED_TRACE("t " + std::to_string(t) + ", " + std::to_string(xA) + " / " + std::to_string(xB));
            SketchFixture f;
            f.state = test::Stressed(xA, xB, 0, 0, 0);
            f.state.Input.t = t;
            test::Check(f.state);
            if (!f.state.Values.EffectiveWidthsCurrent || !(f.state.Values.Cx < 1)) continue;
            f.Draw();
            std::vector<double> levels;
            for (const DrawOp& op : f.Lines())
                if (std::fabs(op.X1 - 22) < 1e-9 && std::fabs(op.X2 - 27) < 1e-9 && op.Y1 == op.Y2)
                    levels.push_back(op.Y1);
            std::sort(levels.begin(), levels.end());
            for (const DrawOp& op : f.surface.Ops()) {
                if (op.What != DrawOp::Kind::Text || op.Text.size() < 3 || op.Text.substr(op.Text.size() - 2) != "*)")
                    continue;
                ++labelled;
                const double top = op.Y1, bottom = op.Y1 - th;
                for (const double level : levels)
                    EXPECT_FALSE(level > bottom + 1e-9 && level < top - 1e-9)
                        << op.Text << " from " << bottom << " to " << top << " crossed at " << level;
                // Midway in its strip, or beside it: a line within a line's height of the label.
                double nearest = 1e9;
                for (const double level : levels)
                    nearest = std::min(nearest, std::min(std::fabs(level - top), std::fabs(level - bottom)));
                const auto above = std::upper_bound(levels.begin(), levels.end(), top - th / 2);
                const bool midway = above != levels.begin() && above != levels.end() &&
                                    std::fabs((*above + *(above - 1)) / 2 - (top - th / 2)) < 1e-4;
                EXPECT_TRUE(midway || nearest < th) << op.Text;
            }
        }
    }
    EXPECT_GT(labelled, 30);
}

// SigyA = -100, SigyC = 0: green diagram from 6 units above its base line
// (Ys = Yu + 10 = 57 on a plate shifted by -6: 51) at the left end to the
// base line at the right end; the design stress position from the left end.
TEST(PlateSketch, TransverseDiagramAndDesignStressPosition) {
    SketchFixture f;
    Plate1Input& in = f.state.Input;
    in.SigyA = -100;
    f.state.Values.SigySdDistance = 500;  // mm from edge A-B
    f.state.Values.BucklingCase = 6;
    f.state.Values.SigySd = 80;
    f.Draw(-6);
    const double Yu = 41, Ys = 51, Xl = 31;
    EXPECT_EQ(f.CountLines(Xl, Ys, 71, Ys), 1);
    EXPECT_EQ(f.CountLines(Xl, Ys + 6, 71, Ys), 1);
    int hatch = 0;
    for (const DrawOp& op : f.Lines())
        if (op.X1 == op.X2 && std::fabs(op.Y2 - Ys) < 1e-9 && op.State.ForeColor == common::kGreen) ++hatch;
    EXPECT_EQ(hatch, 41);
    // Xd = 31 + 40 x 500 / 2000 = 41: dash-dot line, design stress -80.0
    // centred on it, the distance 500.0 centred between 31 and 41.
    bool dashDot = false;
    for (const DrawOp& op : f.Lines())
        if (std::fabs(op.X1 - 41) < 1e-9 && std::fabs(op.Y1 - (Yu + 2)) < 1e-9 && std::fabs(op.Y2 - (Ys + 6)) < 1e-9)
            dashDot = static_cast<int>(op.State.Draw) == 3;
    EXPECT_TRUE(dashDot);
    ASSERT_TRUE(f.TextOp("-80.0"));
    EXPECT_NEAR(f.TextOp("-80.0")->X1, 41 - 5 * 90.0 / 75 / 2, kTol);
    EXPECT_NEAR(f.TextOp("-80.0")->Y1, Ys + 9, kTol);
    ASSERT_TRUE(f.TextOp("500.0"));
    EXPECT_NEAR(f.TextOp("500.0")->X1, 36 - 5 * 90.0 / 75 / 2, kTol);
    // SigyA printed ending 2 units left of the plate.
    const DrawOp* a = f.TextOp("-100.0");
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->X1 + a->X2, Xl - 2, kTol);
    EXPECT_NEAR(a->Y1, (Ys + 6 + Ys) / 2 + 1, kTol);

    // Equal compression at both ends: parallel diagram, no position line.
    SketchFixture g;
    g.state.Input.SigyA = g.state.Input.SigyC = -50;
    g.Draw(-6);
    EXPECT_EQ(g.CountLines(Xl, Ys + 6, 71, Ys + 6), 1);
    for (const DrawOp& op : g.Lines()) EXPECT_NE(static_cast<int>(op.State.Draw), 3);
}

// The stresses of the case are named on the sketch with the digits it holds,
// as the page's input lines name them: SigxA -100.15 (not "-100.2"), SigxB
// -80.25 (not "-80.3"), SigyA -20.05 (not "-20.1"), SigyC -10.25 (not
// "-10.3"); a stress the pattern names (SigxA -30) stands as "-30.0".
TEST(PlateSketch, StressesNamedWithTheirDigits) {
    struct Case {
        float sigxA, sigxB, sigyA, sigyC;
        std::vector<std::string> texts;
    };
    for (const Case& c : {Case{-100.15f, -80.25f, -20.05f, -10.25f, {"-100.15", "-80.25", "-20.05", "-10.25"}},
                          Case{-30, -30, -20.05f, 0, {"-30.0", "-20.05", "0.0"}}}) {
        SketchFixture f;
        Plate1Input& in = f.state.Input;
        in.SigxA = c.sigxA;
        in.SigxB = c.sigxB;
        in.SigyA = c.sigyA;
        in.SigyC = c.sigyC;
        f.Draw(-6);
        for (const std::string& text : c.texts) EXPECT_TRUE(f.TextOp(text)) << text;
    }
}

// ---------------------------------------------------------------- result panel

// The screen panel: 110 units across, 14 down, on 11000 x 1400 twips
// (100 twips a unit), so at 10 pt a character is 1 unit wide.
TEST(ResultPanelDrawing, ScreenLinesAndCommonRatioColumn) {
    Plate1State state;
    SetDefaultInput(state);
    state.Materials.grades = {Grade("A", 235), Grade("B", 315), Grade("C", 315), Grade("User", 235)};
    common::SilentNotifier quiet;
    state.Input.p = 0.05f;
    Recalculate(state, quiet);
    ASSERT_TRUE(state.Status.Evaluated());
    RecordingSurface s(11000, 1400);
    s.Scale(0, 0, 110, 14);
    double y = 1;
    const CheckBoxPlace box = ShowResultText(state, s, y, 1, kScreenMode);
    EXPECT_FALSE(box.Shown);  // s/t = 100 is slender: no check box
    const auto texts = s.OpsOf(DrawOp::Kind::Text);
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(texts[0].Text, "STRESS CONTROL:");
    EXPECT_TRUE(texts[0].State.Bold && texts[0].State.Underline);
    EXPECT_NEAR(texts[0].Y1, 0.5, kTol);
    EXPECT_EQ(texts[1].Text, " (max of the four corners and mid of the plate)");
    EXPECT_FALSE(texts[1].State.Bold);
    // The yield row 1.3 lower; its ratio bold at x + col, col from the buckling row.
    const common::ResultRow& b = state.Values.BucklingRow;
    const double col = std::nearbyint(static_cast<double>((b.Label + b.Values).size()) + 1);
    auto find = [&](const std::string& t) -> const DrawOp* {
        for (const DrawOp& op : texts)
            if (op.Text == t) return &op;
        return nullptr;
    };
    const DrawOp* yieldRatio = find(state.Results.Yield.Ratio);
    const DrawOp* buckRatio = nullptr;
    for (const DrawOp& op : texts)
        if (op.Text == b.Ratio && op.Y1 > 4) buckRatio = &op;
    ASSERT_TRUE(yieldRatio && buckRatio);
    EXPECT_NEAR(yieldRatio->Y1, 1.8, kTol);
    EXPECT_TRUE(yieldRatio->State.Bold);
    EXPECT_EQ(yieldRatio->State.ForeColor, common::PaletteColour(2));
    EXPECT_NEAR(buckRatio->X1, 1 + col, kTol);
    if (col > 15) {
        EXPECT_NEAR(yieldRatio->X1, 1 + col, kTol);
    }
    // Buckling heading 2 lower at 3.8, the row at 5.1; lateral heading at 7.1.
    ASSERT_TRUE(find("BUCKLING CONTROL:"));
    EXPECT_NEAR(find("BUCKLING CONTROL:")->Y1, 3.8, kTol);
    EXPECT_NEAR(buckRatio->Y1, 5.1, kTol);
    ASSERT_TRUE(find("LATERAL CONTROL:"));
    EXPECT_NEAR(find("LATERAL CONTROL:")->Y1, 7.1, kTol);
    ASSERT_TRUE(find(state.Results.SigjText));
    EXPECT_NEAR(find(state.Results.SigjText)->Y1, 8.4, kTol);
    EXPECT_NEAR(y, 9.4, kTol);
}

// A stocky plate: the not-necessary line and the check box beside the
// buckling heading; a case that could not be evaluated shows only why.
TEST(ResultPanelDrawing, NotNecessaryLineAndNotEvaluated) {
    Plate1State state;
    SetDefaultInput(state);
    state.Materials.grades = {Grade("A", 235), Grade("User", 235)};
    state.Input.MaterialIndex = 0;
    state.Input.t = 25;  // s/t = 40 < 42 (eps = 1)
    common::SilentNotifier quiet;
    Recalculate(state, quiet);
    RecordingSurface s(11000, 1400);
    s.Scale(0, 0, 110, 14);
    double y = 1;
    const CheckBoxPlace box = ShowResultText(state, s, y, 1, kScreenMode);
    ASSERT_TRUE(box.Shown);
    // Heading "BUCKLING CONTROL:" (17 characters) at x 1, y 3.8: the box 1 unit behind.
    EXPECT_NEAR(box.Left, 1 + 17 + 1, kTol);
    EXPECT_NEAR(box.Top, 3.8, kTol);
    const auto texts = s.Texts();
    const auto line = std::find(texts.begin(), texts.end(),
                                "Buckling check is not necessary if: s/t <= 42.0  epsilon ==> 40.00 <= 42.00 ");
    ASSERT_NE(line, texts.end());
    ASSERT_NE(line + 1, texts.end());
    EXPECT_EQ(*(line + 1), " OK");
    // On paper the box is not placed.
    RecordingSurface paper;
    double py = 40.5;
    EXPECT_FALSE(ShowResultText(state, paper, py, 12, kPrinterMode).Shown);

    state.Input.t = 0;  // a value refused by its box but stored
    Recalculate(state, quiet);
    s.ClearRecord();
    y = 1;
    ShowResultText(state, s, y, 1, kScreenMode);
    const auto failed = s.OpsOf(DrawOp::Kind::Text);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].Text.rfind("The check could not be evaluated", 0), 0u);
    EXPECT_EQ(failed[0].State.ForeColor, common::PaletteColour(4));
}

// ---------------------------------------------------------------- report page

struct ReportFixture {
    Plate1State state;
    RecordingSurface paper;  // A4: 11906 x 16838 twips
    ReportFixture() {
        SetDefaultInput(state);
        state.Materials.grades = {Grade("NV-NS", 235), Grade("NV-27", 265), Grade("NV-32", 315),
                                  Grade("User defined", 235)};
    }
    void Print() {
        common::SilentNotifier quiet;
        Recalculate(state, quiet);
        PrintReport(state, paper, {"12.12.2026", 9, 5});
    }
    const DrawOp* TextOp(const std::string& text) const {
        for (const DrawOp& op : paper.Ops())
            if (op.What == DrawOp::Kind::Text && op.Text == text) return &op;
        return nullptr;
    }
};

// The grid on A4 with the fixed metrics: size 11 has 11906 / 2200 x 20 =
// 108.2 -> 108 columns (X0 = 11), size 10 has 11906 / 2000 x 20 = 119.06 ->
// 119 columns (X0 = 12) and 16838 / 230 = 73.2 -> 73 lines.
TEST(ReportPage, TitleBlockAndBodyPositions) {
    ReportFixture f;
    f.state.Input.Project = std::string(45, 'a') + "bcdef";
    f.state.Input.FileName = "/Work/Deck.KBR1";
    f.Print();
    const DrawOp* title = f.TextOp("K O L B A R 1 ");
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->X1, 11.5, kTol);
    EXPECT_NEAR(title->Y1, 2, kTol);
    EXPECT_EQ(title->State.FontSize, 15);
    EXPECT_TRUE(title->State.Bold);
    ASSERT_TRUE(f.TextOp(std::string(45, 'a')));
    // Behind its caption, which runs past the tab (54) in these metrics:
    // "Project: " is 9 characters of 80 twips at 11906 / 108 twips a column.
    EXPECT_NEAR(f.TextOp(std::string(45, 'a'))->X1, 48.5 + 9 * 80 / (11906.0 / 108), kTol);
    ASSERT_TRUE(f.TextOp("bcdef"));
    EXPECT_NEAR(f.TextOp("bcdef")->Y1, 3, kTol);
    EXPECT_TRUE(f.TextOp("Time: 9:05"));           // minutes in two digits
    EXPECT_TRUE(f.TextOp("The Mervane project"));  // the maker of the about boxes
    EXPECT_TRUE(f.TextOp("Date: 12.12.2026"));
    EXPECT_TRUE(f.TextOp("File: /Work/Deck.KBR1"));  // as spelt on disk
    EXPECT_EQ(f.TextOp("Identification: ")->State.FontSize, 8);
    EXPECT_EQ(f.TextOp("1/1")->State.FontSize, 9);

    // Body on the size-10 grid: headings at 8 and 13, L and SigxA at 33,
    // Tau at 37, no p line.
    const DrawOp* h1 = f.TextOp("Material/Safety Format: ");
    ASSERT_TRUE(h1);
    EXPECT_NEAR(h1->X1, 12, kTol);
    EXPECT_NEAR(h1->Y1, 8, kTol);
    EXPECT_TRUE(h1->State.Bold && h1->State.Italic && h1->State.Underline);
    EXPECT_NEAR(f.TextOp("Geometry/Loading:")->Y1, 13, kTol);
    EXPECT_NEAR(f.TextOp("L")->Y1, 33, kTol);
    EXPECT_NEAR(f.TextOp("SigxA")->Y1, 33, kTol);
    EXPECT_NEAR(f.TextOp("SigxA")->X1, 44, kTol);
    EXPECT_NEAR(f.TextOp("Tau")->Y1, 37, kTol);
    EXPECT_EQ(f.TextOp("p"), nullptr);
    // Values right-aligned: fyk 315 ends at column C = 30, gm 1.15 at G = 62,
    // E as 2.100E+5 at C.
    const DrawOp* fyk = f.TextOp("315");
    ASSERT_TRUE(fyk);
    EXPECT_NEAR(fyk->X1 + fyk->X2, 30, kTol);
    ASSERT_TRUE(f.TextOp("1.15"));
    EXPECT_NEAR(f.TextOp("1.15")->X1 + f.TextOp("1.15")->X2, 62, kTol);
    EXPECT_TRUE(f.TextOp("2.100E+5"));
    EXPECT_TRUE(f.TextOp("1.00"));  // UF with "##.00"
    EXPECT_TRUE(f.TextOp("-30.0"));
    // Rules at 12.5 and 38.5 from X0 to c - X0 / 2 = 113.
    int rules = 0;
    for (const DrawOp& op : f.paper.OpsOf(DrawOp::Kind::Line))
        if (std::fabs(op.X1 - 12) < kTol && std::fabs(op.X2 - 113) < kTol &&
            (std::fabs(op.Y1 - 12.5) < kTol || std::fabs(op.Y1 - 38.5) < kTol))
            ++rules;
    EXPECT_EQ(rules, 2);
    // The panel starts at 40.5 (its heading half a line higher).
    ASSERT_TRUE(f.TextOp("STRESS CONTROL:"));
    EXPECT_NEAR(f.TextOp("STRESS CONTROL:")->Y1, 40, kTol);
    // Sketch base: 200 x 1.41 x (73 - 33) / 73 = 154.5 -> 155; the frame
    // from (20, 156) to (120, 225) in millimetres, the plate's lower left
    // corner at (21 + 30, 155 + 27).
    EXPECT_EQ(f.state.SketchOffset, 155);
    const auto boxes = f.paper.OpsOf(DrawOp::Kind::Box);
    ASSERT_GE(boxes.size(), 3u);
    const DrawOp& frame = boxes[1];
    EXPECT_NEAR(frame.X1, 20, kTol);
    EXPECT_NEAR(frame.Y1, 156, kTol);
    EXPECT_NEAR(frame.X2, 120, kTol);
    EXPECT_NEAR(frame.Y2, 225, kTol);
    EXPECT_NEAR(boxes[2].X1, 51, kTol);
    EXPECT_NEAR(boxes[2].Y1, 182, kTol);
}

// A lateral pressure adds the p line and moves the rule and the panel one
// line down; the tall layout adds 3 from the L line on.
// gm and UF print as the singles the case holds, named with their own digits
// where "#.00" and "0.00" would round them: 1.015 (the single nearest is
// 1.01499998569, which widened to a double printed "1.01" in the heading,
// while the result lines said "1.02").
TEST(ReportPage, FactorsPrintAsTheCaseHoldsThem) {
    ReportFixture f;
    f.state.Input.gm = 1.015f;
    f.state.Input.UF = 1.015f;
    f.Print();
    const DrawOp* gm = f.TextOp("gm");
    ASSERT_TRUE(gm);
    const DrawOp* gmValue = nullptr;
    for (const DrawOp& op : f.paper.Ops())
        if (op.What == DrawOp::Kind::Text && op.Text == "1.015" && std::fabs(op.Y1 - gm->Y1) < kTol) gmValue = &op;
    EXPECT_TRUE(gmValue);
    EXPECT_TRUE(f.TextOp("1.015"));  // the UF in the heading
    EXPECT_EQ(f.TextOp("1.01"), nullptr);
    EXPECT_EQ(f.TextOp("1.02"), nullptr);
    // Beside every ratio the same UF.
    for (const DrawOp& op : f.paper.Ops()) {
        if (op.What == DrawOp::Kind::Text && op.Text.find(" < ") != std::string::npos) {
            EXPECT_NE(op.Text.find(" < 1.015"), std::string::npos) << op.Text;
        }
    }
}

// A check that cannot be evaluated says why in its own row, and the page
// keeps the whole reason within its rules, which end at 0.95 of the 119
// columns (113.05). Cases by hand (fy 315):
// - SigxA -500, SigxB -300, SigyA -50, Tau 20, p 0.1: Sigj = sqrt(500^2 + 50^2
//   - 500 x 50 + 3 x 20^2) = 478.2 > fy, the lateral check has no capacity;
// - SigxA = SigxB = -100, SigyA -20, Tau 10, p 80: h = 0.05 x 100 - 0.75 = 4.25
//   and p >= 315 (1/4.25 + 2 (10/1000)^2) = 74.2 give kp = 0, no SigyRd.
TEST(ReportPage, ReasonsOfUnevaluatedChecksStayOnThePage) {
    struct Case {
        float SigxA, SigxB, SigyA, Tau, p;
        const char* reason;
        bool lateral;
    };
    const Case cases[] = {
        {-500, -300, -50, 20, 0.1f, "the in-plane stresses alone reach the yield stress", true},
        {-100, -100, -20, 10, 80, "the lateral pressure leaves no transverse resistance (SigyRd = 0)", false},
    };
    for (const Case& c : cases) {
        ReportFixture f;
        Plate1Input& in = f.state.Input;
        in.SigxA = c.SigxA;
        in.SigxB = c.SigxB;
        in.SigyA = c.SigyA;
        in.Tau = c.Tau;
        in.p = c.p;
        f.Print();
        const common::ResultRow& row = c.lateral ? f.state.Values.LateralRow : f.state.Values.BucklingRow;
        EXPECT_EQ(row.Ratio, "not evaluated") << c.reason;
        EXPECT_NE(row.Reference.find(c.reason), std::string::npos) << row.Reference;
        EXPECT_EQ(row.Reference.find(" < "), std::string::npos) << row.Reference;
        const DrawOp* reference = f.TextOp(row.Reference);
        ASSERT_TRUE(reference) << row.Reference;
        EXPECT_LE(reference->X1 + reference->X2, 0.95 * 119 + kTol) << row.Reference;
    }
}

TEST(ReportPage, PressureLineAndTallLayout) {
    struct Case {
        float p, SigyA, SigyC, s;
        double lLine, rule, panelHeading;
    };
    const Case cases[] = {
        {0.1f, 0, 0, 1000, 33, 39.5, 41}, {0, -20, 0, 1000, 33, 38.5, 40},  // s = 0.5 L: normal layout
        {0, -20, 0, 1300, 33, 38.5, 40},                                    // s = 0.65 L exactly: normal
        {0, -20, 0, 1400, 36, 41.5, 43},                                    // s > 0.65 L with SigyA: tall
        {0, 0, -20, 1000, 36, 41.5, 43},                                    // SigyC alone: tall
    };
    for (const Case& c : cases) {
        ReportFixture f;
        f.state.Input.p = c.p;
        f.state.Input.SigyA = c.SigyA;
        f.state.Input.SigyC = c.SigyC;
        f.state.Input.s = c.s;
        f.Print();
        EXPECT_NEAR(f.TextOp("L")->Y1, c.lLine, kTol) << c.s;
        if (c.p != 0) {
            ASSERT_TRUE(f.TextOp("0.100"));
            EXPECT_NEAR(f.TextOp("0.100")->Y1, 38, kTol);
            EXPECT_TRUE(f.TextOp("  MPa (lateral load)"));
        }
        int rules = 0;
        for (const DrawOp& op : f.paper.OpsOf(DrawOp::Kind::Line))
            if (std::fabs(op.X1 - 12) < kTol && std::fabs(op.X2 - 113) < kTol && std::fabs(op.Y1 - c.rule) < kTol)
                ++rules;
        EXPECT_EQ(rules, 1) << c.s;
        EXPECT_NEAR(f.TextOp("STRESS CONTROL:")->Y1, c.panelHeading, kTol) << c.s;
        // Frame height 69 (normal) or 77 (tall) above base + 1.
        const DrawOp& frame = f.paper.OpsOf(DrawOp::Kind::Box)[1];
        EXPECT_NEAR(frame.Y2 - frame.Y1, c.lLine == 36 ? 77 : 69, kTol) << c.s;
    }
}

// A failing line stands out on a black-and-white print, the same on the
// screen's panel: usage factors above their limit (-250 MPa on both edges of
// a 10 mm plate) and the reason of a check not evaluated (t 0) underlined
// besides bold; a passing ratio (the default case) is not.
TEST(ReportPage, FailingLinesStandOutWithoutColour) {
    const struct {
        float t, sigx;
        bool fails;
    } cases[] = {{10, -250, true}, {0, -30, true}, {10, -30, false}};
    for (const auto& c : cases) {
        ReportFixture f;
        f.state.Input.t = c.t;
        f.state.Input.SigxA = f.state.Input.SigxB = c.sigx;
        f.Print();
        const int red = drawtest::ExpectFailuresStandOut(f.paper);
        if (c.fails) EXPECT_GE(red, 1) << c.t << " " << c.sigx;
        else EXPECT_EQ(red, 0);
    }
}

}  // namespace
}  // namespace kolbar1
