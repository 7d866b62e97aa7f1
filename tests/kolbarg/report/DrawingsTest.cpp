// Panel sketch and section figures on a recording surface.
#include "kolbarg/report/Drawings.h"

#include <algorithm>
#include <array>
#include <limits>

#include "tests/kolbarg/report/ReportFixture.h"

namespace kolbarg {
namespace {

using common::DrawOp;
using common::RecordingSurface;
using namespace kolbarg::testing;

// The main window's box: x 0 to 100, y 0 at the bottom to 75 at the top.
void MainWindowScale(RecordingSurface& s) { s.Scale(0, 75, 100, 0); }

GirderInput Loads(double sigx1, double sigx3, double sigy, double psd) {
    GirderInput in;
    in.Sigx1 = sigx1;
    in.Sigx3 = static_cast<float>(sigx3);
    in.Sigy = sigy;
    in.psd = psd;
    return in;
}

std::vector<DrawOp> LinesIn(const RecordingSurface& s, common::Colour colour) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Line))
        if (op.State.ForeColor == colour) out.push_back(op);
    return out;
}

TEST(PanelSketch, NewProjectLoadsDrawPlanViewDiagramsAndLabelsAtTheirOffsets) {
    RecordingSurface s(1500, 1125);
    MainWindowScale(s);
    s.SetForeColor(common::kBlue);  // the shaded fields take the colour on entry
    DrawPanelSketch(s, Loads(-100, -100, -30, 0.05), 0, 0);

    // Stage 1: the shaded fields first, 29 x 35 at (17, 15), solid in the
    // scroll-bar colour, outlined in the entry colour.
    const DrawOp first = s.Ops().front();
    EXPECT_EQ(first.What, DrawOp::Kind::Box);
    EXPECT_DOUBLE_EQ(first.X1, 17);
    EXPECT_DOUBLE_EQ(first.Y1, 15);
    EXPECT_DOUBLE_EQ(first.X2, 46);
    EXPECT_DOUBLE_EQ(first.Y2, 50);
    EXPECT_EQ(first.State.Fill, common::FillStyle::Solid);
    EXPECT_EQ(first.State.FillColor, common::SystemColour(0));
    EXPECT_EQ(first.State.ForeColor, common::kBlue);
    // The girder under check: 2 x 35 at (32, 15), solid orange.
    bool orange = false;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Box))
        if (op.X1 == 32 && op.Y1 == 15 && op.X2 == 34 && op.Y2 == 50)
            orange = op.State.Fill == common::FillStyle::Solid && op.State.FillColor == 0x0080FF;
    EXPECT_TRUE(orange);
    // Five dashed centre lines.
    int dashed = 0;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Line))
        if (op.State.Draw == common::DrawStyle::Dashed) ++dashed;
    EXPECT_EQ(dashed, 5);

    // Sigx1 = Sigx3 = -100: equal magnitudes, m = 100, both ends at
    // 6 + 4 (-100) / 100 = 2; eleven hatch lines 3.6 apart; arrowheads
    // pointing right at both ends.
    const auto red = LinesIn(s, common::kRed);
    ASSERT_EQ(red.size(), 1u + 1u + 11u + 4u);
    EXPECT_TRUE(HasLine(s, 6, 50, 6, 14));
    EXPECT_TRUE(HasLine(s, 2, 50, 2, 14));
    EXPECT_TRUE(HasLine(s, 2, 50 - 3.6 * 10, 6, 50 - 3.6 * 10));
    EXPECT_TRUE(HasLine(s, 6, 50, 4, 52));
    EXPECT_TRUE(HasLine(s, 6, 14, 4, 12));
    // Sigy < 0: the green band with arrowheads pointing down.
    EXPECT_EQ(LinesIn(s, common::kGreen).size(), 2u + 11u + 4u);
    EXPECT_TRUE(HasLine(s, 17, 58, 19, 60));
    // psd > 0: blue arrows at dx 77 to 81, side view at dx 85.
    EXPECT_EQ(LinesIn(s, common::kBlue).size(), 2u + 11u + 4u);
    EXPECT_TRUE(HasLine(s, 81, 50, 79, 52));
    EXPECT_TRUE(HasBox(s, 85, 15, 91, 50));
    // The plate of the side view is drawn 2 pixels wide (1.8 rounded).
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Line)) {
        if (op.X1 == 85 && op.Y1 == 15 && op.X2 == 85 && op.Y2 == 50) {
            EXPECT_EQ(op.State.DrawWidth, 2);
        }
    }

    EXPECT_TEXT_AT(s, "Lg", 9, 35);
    EXPECT_TEXT_AT(s, "s", 28, 40);
    EXPECT_TEXT_AT(s, "L1", 25, 13.5);
    EXPECT_TEXT_AT(s, "Lp", 48, 9);
    EXPECT_TEXT_AT(s, "Sigx", 2, 12);
    EXPECT_TEXT_AT(s, "Sigy", 47, 63);
    EXPECT_TEXT_AT(s, "1", 34.5, 54);
    EXPECT_TEXT_AT(s, "y", 7, 69);
    EXPECT_TEXT_AT(s, "Lt", 96, 36);
    EXPECT_TEXT_AT(s, "psd", 77, 14);
    // "L2" stands on the line "L1" left open.
    auto l2 = TextOp(s, "L2");
    ASSERT_TRUE(l2);
    EXPECT_DOUBLE_EQ(l2->X1, 38);
    EXPECT_DOUBLE_EQ(l2->Y1, 13.5);
    // The check points: three circles of radius 0.6 on dx 33.
    const auto circles = s.OpsOf(DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_DOUBLE_EQ(circles[0].Y1, 15);
    EXPECT_DOUBLE_EQ(circles[1].Y1, 50);
    EXPECT_DOUBLE_EQ(circles[2].Y1, 32);
    EXPECT_DOUBLE_EQ(circles[2].X2, 0.6);

    // What the sketch leaves for the next drawing on the surface.
    EXPECT_EQ(s.ForeColor(), common::kBlack);
    EXPECT_EQ(s.GetFillStyle(), common::FillStyle::Solid);
    EXPECT_EQ(s.FillColor(), common::kWhite);
    EXPECT_EQ(s.GetDrawStyle(), common::DrawStyle::Solid);
    EXPECT_EQ(s.DrawWidth(), 1);
}

TEST(PanelSketch, SigxDiagramEndsAndArrowheadsFollowTheTwoStresses) {
    struct Case {
        double sigx1, sigx3;
        double a1, a3;   // ends of the profile line, 6 + 4 Sigx / max|Sigx|
        int tip1, tip3;  // arrowhead x at each end (0: none)
    } cases[] = {
        {100, -50, 10, 4, 8, 4},  // m = 100: 6 + 4, 6 - 2
        {0, 80, 6, 10, 0, 8},     // point 1 on the baseline, no arrowhead
        {-60, 60, 2, 10, 4, 8},   // equal magnitudes take |Sigx3|
    };
    for (const Case& c : cases) {
        RecordingSurface s(1500, 1125);
        MainWindowScale(s);
        DrawPanelSketch(s, Loads(c.sigx1, c.sigx3, 0, 0), 0, 0);
        SCOPED_TRACE(c.sigx1);
        EXPECT_TRUE(HasLine(s, c.a1, 50, c.a3, 14, 1e-5));
        EXPECT_EQ(HasLine(s, 6, 50, 4, 52), c.tip1 == 4);
        EXPECT_EQ(HasLine(s, 6, 50, 8, 52), c.tip1 == 8);
        EXPECT_EQ(HasLine(s, 6, 14, 4, 16), c.tip3 == 4);
        EXPECT_EQ(HasLine(s, 6, 14, 8, 16), c.tip3 == 8);
        // No Sigy diagram, no pressure.
        EXPECT_TRUE(LinesIn(s, common::kGreen).empty());
        EXPECT_FALSE(TextOp(s, "psd"));
    }
}

TEST(PanelSketch, NoLoadsDrawNoDiagrams) {
    RecordingSurface s(1500, 1125);
    MainWindowScale(s);
    DrawPanelSketch(s, Loads(0, 0, 0, 0), 0, 0);
    for (common::Colour c : {common::kRed, common::kGreen, common::kBlue}) EXPECT_TRUE(LinesIn(s, c).empty());
    for (const char* t : {"Sigx", "Sigy", "psd"}) EXPECT_FALSE(TextOp(s, t)) << t;
    EXPECT_TRUE(HasBox(s, 85, 15, 91, 50));
}

TEST(PanelSketch, PressureOnTheGirderSideShiftsTheSideViewLeft) {
    RecordingSurface s(1500, 1125);
    MainWindowScale(s);
    DrawPanelSketch(s, Loads(0, 0, 0, -0.05), 0, 0);
    EXPECT_TRUE(HasBox(s, 77, 15, 83, 50));
    EXPECT_TEXT_AT(s, "Lt", 88, 36);
    EXPECT_TEXT_AT(s, "psd", 92, 14);
    EXPECT_TRUE(HasLine(s, 92, 50, 94, 52));
    EXPECT_TRUE(HasLine(s, 96, 50, 96, 15));
}

TEST(PanelSketch, SigyBandIsTheSameWhateverItsSizeAndPointsUpForTension) {
    auto greens = [](double sigy) {
        RecordingSurface s(1500, 1125);
        MainWindowScale(s);
        DrawPanelSketch(s, Loads(0, 0, sigy, 0), 0, 0);
        std::vector<std::array<double, 4>> out;
        for (const DrawOp& op : LinesIn(s, common::kGreen)) out.push_back({op.X1, op.Y1, op.X2, op.Y2});
        return out;
    };
    EXPECT_EQ(greens(-30), greens(-300));
    const auto up = greens(5);
    EXPECT_NE(std::find(up.begin(), up.end(), std::array<double, 4>{17, 64, 19, 62}), up.end());
}

TEST(PanelSketch, EveryPointIsOffsetByTheOrigin) {
    RecordingSurface s(1500, 1125);
    MainWindowScale(s);
    DrawPanelSketch(s, Loads(-100, -100, -30, 0.05), 4, 2);  // the repaint origin
    EXPECT_TEXT_AT(s, "Lg", 13, 37);
    EXPECT_TRUE(HasBox(s, 21, 17, 50, 52));
}

// A built-up T 600 x 200 x 12 x 20 under a plate 1000 x 20, laid out as the
// check lays out the rectangles: plate, web, flange. M = 620, S = 1000.
SectionOutline HandTee() {
    SectionOutline o;
    auto set = [&](int i, float x, float y) { o.OutlinePoints[static_cast<std::size_t>(i)] = {x, y}; };
    set(1, 0, 0), set(2, 1000, 20);
    set(3, 494, 20), set(4, 506, 600);
    set(5, 400, 600), set(6, 600, 620);
    o.OutlineBoxes = 3;
    o.OutlineHeight = 620;
    o.OutlineWidth = 1000;
    o.OutlineNeutralAxis = 150;
    o.OutlineLabelX = 500;
    return o;
}

TEST(SectionOutline, RectanglesAxesAndDimensionsOfAHandLaidTee) {
    // 2000 x 2000 twips scaled 0..2000: one unit is one twip, so 11-point
    // text is 253 high and a letter 110 wide.
    RecordingSurface s(2000, 2000);
    s.Scale(0, 0, 2000, 2000);
    DrawSectionOutline(s, HandTee(), 100, 300);
    const double d = 100;  // 0.1 x max(S, M)
    EXPECT_TRUE(HasBox(s, 100, 300, 1100, 320));
    EXPECT_TRUE(HasBox(s, 594, 320, 606, 900));
    EXPECT_TRUE(HasBox(s, 500, 900, 700, 920));
    // Z axis from the neutral axis up to a = 300 - 0.15 x 620 - 1.2 x 253.
    const double a = 300 - 93 - 303.6;
    EXPECT_TRUE(HasLine(s, 600, 450, 600, a));
    EXPECT_TRUE(HasLine(s, 600, a, 600 + d / 2, a + d / 2));
    EXPECT_TEXT_AT(s, "Z", 100 + 1.05 * 500, a - 253);
    // Y axis to x0 - 0.2 M = -24.
    EXPECT_TRUE(HasLine(s, 600, 450, -24, 450));
    EXPECT_TEXT_AT(s, "Y", -124, 450);
    // Le above the plate: ticks from y0 - 0.1 M, line at y0 - 0.15 M.
    EXPECT_TRUE(HasLine(s, 100, 238, 100, 138));
    EXPECT_TRUE(HasLine(s, 1100, 238, 1100, 138));
    EXPECT_TRUE(HasLine(s, 100, 207, 1100, 207));
    EXPECT_TEXT_AT(s, "Le", 100 + 400 - 55, 207 - 253);
    // H right of the section, its upper tick on the plate's lower face.
    EXPECT_TRUE(HasLine(s, 1200, 320, 1300, 320));
    EXPECT_TRUE(HasLine(s, 1200, 920, 1300, 920));
    EXPECT_TRUE(HasLine(s, 1250, 920, 1250, 320));
    EXPECT_TEXT_AT(s, "H", 1250 + 110, 300 + 310 - 126.5);
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text)) EXPECT_EQ(op.State.FontSize, 11);
}

TEST(SectionOutline, PolylineIsDrawnPointToPointThenThePlate) {
    SectionOutline o;
    auto set = [&](int i, float x, float y) { o.OutlinePoints[static_cast<std::size_t>(i)] = {x, y}; };
    set(1, 40, 20), set(2, 60, 120), set(3, 140, 120), set(4, 160, 20);  // a trough
    set(5, 0, 0), set(6, 200, 20);                                       // the plate
    o.OutlinePolyline = 4;
    o.OutlineBoxes = 1;
    o.OutlineHeight = 120;
    o.OutlineWidth = 200;
    o.OutlineNeutralAxis = 40;
    o.OutlineLabelX = 100;
    RecordingSurface s(2000, 2000);
    s.Scale(0, 0, 2000, 2000);
    DrawSectionOutlineB(s, o, 0, 0);
    const auto lines = s.OpsOf(DrawOp::Kind::Line);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0].X1, 40);
    EXPECT_DOUBLE_EQ(lines[2].X2, 160);
    EXPECT_TRUE(HasBox(s, 0, 0, 200, 20));
    // d = 0.1 x 200 = 20; the H dimension's upper tick on the plate's face.
    EXPECT_TRUE(HasLine(s, 220, 20, 240, 20));
    EXPECT_TRUE(HasLine(s, 220, 120, 240, 120));
}

TEST(SectionOutline, ZeroSizeOrCorruptOutlinesDrawNothing) {
    struct Case {
        const char* what;
        void (*spoil)(SectionOutline&);
    } cases[] = {
        {"zero width", [](SectionOutline& o) { o.OutlineWidth = 0; }},
        {"zero depth", [](SectionOutline& o) { o.OutlineHeight = 0; }},
        {"negative depth", [](SectionOutline& o) { o.OutlineHeight = -5; }},
        {"no rectangles", [](SectionOutline& o) { o.OutlineBoxes = 0; }},
        {"rectangles beyond the table", [](SectionOutline& o) { o.OutlineBoxes = 41; }},
        {"NaN axis", [](SectionOutline& o) { o.OutlineNeutralAxis = std::numeric_limits<double>::quiet_NaN(); }},
    };
    for (const Case& c : cases) {
        SectionOutline o = HandTee();
        c.spoil(o);
        RecordingSurface s(2000, 2000);
        s.Scale(0, 0, 2000, 2000);
        DrawSectionOutline(s, o, 0, 0);
        EXPECT_TRUE(s.Ops().empty()) << c.what;
    }
    SectionOutline poly = HandTee();
    poly.OutlinePolyline = 79;  // its plate would need points 80 and 81
    RecordingSurface s(2000, 2000);
    DrawSectionOutlineB(s, poly, 0, 0);
    EXPECT_TRUE(s.Ops().empty());
}

TEST(Figures, ASurfaceWithoutSizeGetsNothingDrawn) {
    auto st = DefaultCase();
    st->Neighbours.FigureNotToScale = 0;
    RecordingSurface box(0, 0);  // a picture box shrunk to nothing
    box.Scale(0, 75, 100, 0);
    DrawPanelSketch(box, st->Input, 0, 5);
    EXPECT_TRUE(box.Ops().empty());
    const ProfileFigure f = DrawProfileFigure(box, *st);
    EXPECT_FALSE(f.Drawn);
    EXPECT_TRUE(box.OpsOf(DrawOp::Kind::Text).empty());
    EXPECT_TRUE(box.OpsOf(DrawOp::Kind::Box).empty());
}

TEST(ProfileFigure, StockPictureOrTheDefaultTeeToScale) {
    auto st = DefaultCase();
    RecordingSurface box(3405, 3404);
    ProfileFigure f = DrawProfileFigure(box, *st);  // FigureNotToScale is 1 for a new project
    EXPECT_EQ(f.Caption, "Figure not to Scale");
    EXPECT_EQ(f.Picture, "pic_t");
    EXPECT_FALSE(f.Border);
    const auto pics = box.OpsOf(DrawOp::Kind::SetPicture);
    ASSERT_EQ(pics.size(), 2u);
    EXPECT_EQ(pics[0].Text, "");
    EXPECT_EQ(pics[1].Text, "pic_t");
    const auto borders = box.OpsOf(DrawOp::Kind::SetBorder);
    ASSERT_EQ(borders.size(), 2u);
    EXPECT_EQ(borders.back().X1, 0);
    ASSERT_EQ(box.OpsOf(DrawOp::Kind::SetAutoSize).size(), 1u);

    st->Neighbours.FigureNotToScale = 0;
    RecordingSurface scaled(3405, 3404);
    f = DrawProfileFigure(scaled, *st);
    EXPECT_EQ(f.Caption, "Figure to Scale");
    EXPECT_TRUE(f.Drawn);
    EXPECT_TRUE(f.Border);
    // The plate flange Le is far wider than H + t = 620, so D = 1.8 Le,
    // x0 = 0.4 Le and y0 = 0.9 Le - 0.4 x 620.
    const double S = st->Outline.OutlineWidth;
    ASSERT_GT(S, 620);
    EXPECT_DOUBLE_EQ(scaled.State().ScaleWidth, 1.8 * S);
    EXPECT_DOUBLE_EQ(scaled.State().ScaleHeight, 1.8 * S);
    const double x0 = 0.4 * S, y0 = 0.9 * S - 248;
    const double tol = 1e-3;
    EXPECT_TRUE(HasBox(scaled, x0, y0, x0 + S, y0 + 20, tol));                                 // plate 20 thick
    EXPECT_TRUE(HasBox(scaled, x0 + S / 2 - 6, y0 + 20, x0 + S / 2 + 6, y0 + 600, tol));       // web 12 x 580
    EXPECT_TRUE(HasBox(scaled, x0 + S / 2 - 100, y0 + 600, x0 + S / 2 + 100, y0 + 620, tol));  // flange
}

TEST(ProfileFigure, FailedCheckOrUnknownKindLeavesTheBoxEmpty) {
    auto st = DefaultCase();
    st->Input.t = 0;  // not checked: the section is not computed
    Recheck(*st);
    ASSERT_TRUE(st->Status.NotEvaluated());
    st->Neighbours.FigureNotToScale = 0;
    RecordingSurface box(3405, 3404);
    const ProfileFigure f = DrawProfileFigure(box, *st);
    EXPECT_FALSE(f.Drawn);
    EXPECT_TRUE(box.OpsOf(DrawOp::Kind::Box).empty());
    EXPECT_TRUE(box.OpsOf(DrawOp::Kind::Line).empty());

    st->Input.GirderType = 12;
    RecordingSurface other(3405, 3404);
    EXPECT_EQ(DrawProfileFigure(other, *st).Caption, "");
    EXPECT_TRUE(other.Ops().empty());
}

}  // namespace
}  // namespace kolbarg
