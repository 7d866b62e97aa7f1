// The panel sketch, the section outlines, the dialog figure and the
// capacity-curve diagrams, asserted on the recorded operations.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/kolbars/report/ReportFixture.h"
#include "kolbars/report/Drawings.h"

namespace kolbars {
namespace {

using common::DrawOp;
using common::RecordingSurface;
using kolbars::testing::FindText;
using kolbars::testing::HasLine;

// The main window's sketch box: x 0..100, y 0 at the bottom to 75 at the top.
void SketchScale(RecordingSurface& s) { s.Scale(0, 75, 100, 0); }

std::vector<DrawOp> LinesIn(const RecordingSurface& s, common::Colour colour) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Line))
        if (op.LineColour.value_or(op.State.ForeColor) == colour) out.push_back(op);
    return out;
}

// Default input (SigxA = SigxB = -100, SigyA = SigyC = -30, Tau = 40,
// psd = 0.03) at the recalculation's origin (0, 2): every offset is moved up 2.
TEST(PanelSketch, DefaultCaseAtTheWindowOrigin) {
    auto st = kolbars::testing::DefaultCase();
    RecordingSurface s;
    SketchScale(s);
    DrawPanelSketch(s, st->Input, 0, 2);
    // Plate panel: corner (32, 14 + 2), 40 wide, 36 high, grey.
    const auto boxes = s.OpsOf(DrawOp::Kind::Box);
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(boxes[0].X1, 32);
    EXPECT_DOUBLE_EQ(boxes[0].Y1, 16);
    EXPECT_DOUBLE_EQ(boxes[0].X2, 72);
    EXPECT_DOUBLE_EQ(boxes[0].Y2, 52);
    EXPECT_EQ(boxes[0].State.FillColor, kPanelGrey);
    // Stiffener strip (32, 30)-(72, 32) in stiffener blue.
    EXPECT_DOUBLE_EQ(boxes[1].Y1, 32);
    EXPECT_DOUBLE_EQ(boxes[1].Y2, 34);
    EXPECT_EQ(boxes[1].State.FillColor, kStiffenerBlue);
    // Sigx block: m = 100, far ends 11 + 8 (-100) / 100 = 3 at both ends.
    const auto red = LinesIn(s, kSigxRed);
    ASSERT_EQ(red.size(), 2u + 11u + 4u);  // baseline, outline, 11 hatches, 2 heads at each end
    EXPECT_TRUE(HasLine(s, 11, 52, 11, 16));
    EXPECT_TRUE(HasLine(s, 3, 52, 3, 16));
    EXPECT_TRUE(HasLine(s, 11, 52, 9, 54));  // compression: head points right, toward the panel
    EXPECT_TRUE(HasLine(s, 11, 16, 9, 14));
    // Sigy block: yA = yC = 62 - 8 (-30) / 30 = 70, drawn at 72.
    EXPECT_TRUE(HasLine(s, 32, 72, 72, 72));
    EXPECT_TRUE(HasLine(s, 32, 64, 34, 66));
    EXPECT_EQ(LinesIn(s, kSigyGreen).size(), 1u + 1u + 21u + 4u);
    // Pressure on the plate side: baseline x 83, far ends 79.
    EXPECT_TRUE(HasLine(s, 83, 52, 83, 16));
    EXPECT_TRUE(HasLine(s, 79, 52, 79, 16));
    EXPECT_TRUE(HasLine(s, 83, 52, 81, 54));
    // Shear arrows along the top edge.
    EXPECT_TRUE(HasLine(s, 47, 54, 62, 54));
    EXPECT_TRUE(HasLine(s, 62, 54, 60, 56));
    // Labels at their offsets, and check point A.
    // clang-format off
    for (const auto& [text, x, y] : std::vector<std::tuple<std::string, double, double>>{
             {"s1", 20, 44}, {"PL1", 49, 46}, {"L >= s", 47, 7}, {"Lt", 42, 12}, {"psd", 79, 13},
             {"Sigx", 8, 13}, {"Sigy", 75, 67}, {"A", 29, 57}, {"2", 52, 39}, {"y", 12, 72}}) {
        // clang-format on
        const auto op = FindText(s, text);
        ASSERT_TRUE(op) << text;
        EXPECT_DOUBLE_EQ(op->X1, x) << text;
        EXPECT_DOUBLE_EQ(op->Y1, y) << text;
    }
    const auto circles = s.OpsOf(DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 7u);
    EXPECT_DOUBLE_EQ(circles[0].X1, 32);
    EXPECT_DOUBLE_EQ(circles[0].Y1, 52);
    EXPECT_DOUBLE_EQ(circles[0].X2, 0.6);
    EXPECT_EQ(circles[0].State.ForeColor, common::kBlack);
    // What the sketch leaves on the surface.
    EXPECT_EQ(s.GetFillStyle(), common::FillStyle::Transparent);
    EXPECT_EQ(s.FillColor(), common::kWhite);
}

TEST(PanelSketch, LoadsDecideArrowsAndDiagrams) {
    StiffenerInput in;
    RecordingSurface none;
    SketchScale(none);
    in.SigxA = 0, in.SigxB = 0, in.SigyA = 0, in.SigyC = 0, in.Tau = 0, in.psd = 0;
    DrawPanelSketch(none, in, 0, 0);
    for (const char* t : {"psd", "Sigx", "Sigy"}) EXPECT_FALSE(FindText(none, t)) << t;
    EXPECT_TRUE(LinesIn(none, kSigxRed).empty());
    EXPECT_FALSE(HasLine(none, 47, 52, 62, 52));
    EXPECT_EQ(none.OpsOf(DrawOp::Kind::Circle).size(), 7u);

    // SigxA = -100, SigxB = 0: a triangle from (3, 50) to (11, 14), a head at A only.
    // SigyA = -30, SigyC = -20: yA = 70, yC = 62 + 160/30 = 67.33, drawn at 67.
    // psd < 0: arrows on the stiffener side, far ends at 94. Tau < 0: same arrows.
    in.SigxA = -100, in.SigyA = -30, in.SigyC = -20, in.psd = -0.05, in.Tau = -10;
    RecordingSurface s;
    SketchScale(s);
    DrawPanelSketch(s, in, 0, 0);
    EXPECT_TRUE(HasLine(s, 3, 50, 11, 14));
    EXPECT_TRUE(HasLine(s, 11, 50, 9, 52));
    EXPECT_FALSE(HasLine(s, 11, 14, 9, 16));
    EXPECT_TRUE(HasLine(s, 32, 70, 72, 67));
    EXPECT_TRUE(HasLine(s, 90, 50, 90, 14));
    EXPECT_TRUE(HasLine(s, 94, 50, 94, 14));
    EXPECT_TRUE(HasLine(s, 90, 50, 92, 52));
    EXPECT_TRUE(FindText(s, "psd")->X1 == 90);
    EXPECT_TRUE(HasLine(s, 47, 52, 62, 52));

    // SigxA = 50, SigxB = -100: far ends 11 + 4 = 15 and 3; tension head at A.
    in.SigxA = 50, in.SigxB = -100;
    RecordingSurface c;
    SketchScale(c);
    DrawPanelSketch(c, in, 0, 0);
    EXPECT_TRUE(HasLine(c, 15, 50, 3, 14));
    EXPECT_TRUE(HasLine(c, 11, 50, 13, 52));
    EXPECT_TRUE(HasLine(c, 11, 14, 9, 16));
}

TEST(PanelSketch, GeometryDoesNotChangeItAndNoSizeDrawsNothing) {
    StiffenerInput a, b;
    b.l = 5000, b.s1 = 900, b.t = 12, b.ProfileType = kBuiltUpI;
    RecordingSurface sa, sb;
    SketchScale(sa);
    SketchScale(sb);
    DrawPanelSketch(sa, a, 0, 2);
    DrawPanelSketch(sb, b, 0, 2);
    ASSERT_EQ(sa.Ops().size(), sb.Ops().size());
    for (std::size_t i = 0; i < sa.Ops().size(); ++i) {
        EXPECT_EQ(sa.Ops()[i].X1, sb.Ops()[i].X1);
        EXPECT_EQ(sa.Ops()[i].Y2, sb.Ops()[i].Y2);
    }
    RecordingSurface empty(0, 0);
    DrawPanelSketch(empty, a, 0, 2);
    EXPECT_TRUE(empty.Ops().empty());
}

// The default L 150x90x9x9 on t = 20: Ht = 170, W = se (> Ht), so the tick
// k = 0.1 Ht = 17. The outline is drawn from (x0, y0) = (100, 200).
TEST(SectionOutline, DefaultCaseRolledL) {
    auto st = kolbars::testing::DefaultCase();
    const SectionOutline& o = st->Outline;
    const double W = st->Section.se;
    ASSERT_GT(W, 170);
    RecordingSurface s;
    s.Scale(0, 0, 1500, 1000);
    ASSERT_TRUE(DrawOutlineOfKind(s, o, kRolledL, 100, 200));
    // Polygon: web 9 wide centred on se/2, from the plate face (y 20) to the flange.
    const auto lines = s.OpsOf(DrawOp::Kind::Line);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_NEAR(lines[0].X1, 100 + W / 2 - 4.5, 1e-3);
    EXPECT_NEAR(lines[0].Y1, 220, 1e-4);
    EXPECT_NEAR(lines[0].X2, 100 + W / 2 + 4.5, 1e-3);
    // The flange's outer face at H + t = 170.
    EXPECT_NEAR(lines[5].Y2, 370, 1e-4);
    // Plate rectangle (0, 0)-(se, 20).
    const auto boxes = s.OpsOf(DrawOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0].X1, 100);
    EXPECT_DOUBLE_EQ(boxes[0].Y1, 200);
    EXPECT_NEAR(boxes[0].X2, 100 + W, 1e-3);
    EXPECT_DOUBLE_EQ(boxes[0].Y2, 220);
    // "se" dimension at -0.15 Ht = -25.5, ticks from -17 to -34.
    EXPECT_TRUE(HasLine(s, 100, 200 - 25.5, 100 + W, 200 - 25.5, 1e-3));
    EXPECT_TRUE(HasLine(s, 100, 200 - 17, 100, 200 - 34, 1e-3));
    // Y axis to -0.2 Ht = -34 at the neutral-axis height; "H" from the plate
    // face (20) to 170 at 1.1 W + k/2.
    EXPECT_TRUE(HasLine(s, 100 + o.LabelX, 200 + o.NeutralAxisHeight, 100 - 34, 200 + o.NeutralAxisHeight, 1e-3));
    EXPECT_TRUE(HasLine(s, 100 + 1.1 * W + 8.5, 220, 100 + 1.1 * W + 8.5, 370, 1e-3));
    // The axis starts at se/2 + 0.3 B = se/2 + 27 (the L's flange side).
    EXPECT_NEAR(o.LabelX, W / 2 + 27, 1e-3);
    EXPECT_TRUE(FindText(s, "se"));
    EXPECT_TRUE(FindText(s, "Z"));
    EXPECT_EQ(s.FontSize(), 11);
}

// A hand-made outline of a flat bar: plate 600 x 20, web 10 x 200.
SectionOutline FlatBarOutline() {
    SectionOutline o;
    o.OutlinePoints[1] = {0, 0};
    o.OutlinePoints[2] = {600, 20};
    o.OutlinePoints[3] = {295, 20};
    o.OutlinePoints[4] = {305, 220};
    o.RectangleCount = 2;
    o.OutlineHeight = 220;
    o.OutlineWidth = 600;
    o.NeutralAxisHeight = 60;
    o.LabelX = 300;
    return o;
}

TEST(SectionOutline, WidePlateTicksAndEmptyOutlines) {
    // W = 600, Ht = 220: k = 22; ticks from -22 to -44, dimension line at -33;
    // Y tip at -44; "H" ticks at 1.1 W = 660.
    RecordingSurface s;
    s.Scale(0, 0, 1000, 1000);
    DrawSectionOutline(s, FlatBarOutline(), 0, 0);
    EXPECT_EQ(s.OpsOf(DrawOp::Kind::Box).size(), 2u);
    EXPECT_TRUE(HasLine(s, 0, -22, 0, -44));
    EXPECT_TRUE(HasLine(s, 0, -33, 600, -33));
    EXPECT_TRUE(HasLine(s, 300, 60, -44, 60));
    EXPECT_TRUE(HasLine(s, 660, 20, 682, 20));
    EXPECT_TRUE(HasLine(s, 671, 20, 671, 220));

    // No size: nothing, rather than a division by a zero extent.
    SectionOutline flat = FlatBarOutline();
    flat.OutlineWidth = 0;
    RecordingSurface z;
    z.Scale(0, 0, 1000, 1000);
    DrawSectionOutline(z, flat, 0, 0);
    EXPECT_TRUE(z.Ops().empty());
    // Rectangles not written yet: the axes and dimensions only.
    SectionOutline none = FlatBarOutline();
    none.RectangleCount = 0;
    RecordingSurface n;
    n.Scale(0, 0, 1000, 1000);
    DrawSectionOutline(n, none, 0, 0);
    EXPECT_TRUE(n.OpsOf(DrawOp::Kind::Box).empty());
    EXPECT_TRUE(HasLine(n, 0, -33, 600, -33));
    // A row count beyond the table is refused.
    none.RectangleCount = 41;
    EXPECT_FALSE(OutlineDrawable(none, OutlineForm::Rectangles));
}

TEST(ProfileFigure, StockPictureOrToScale) {
    auto st = kolbars::testing::DefaultCase();
    RecordingSurface stock(2000, 2000);
    ProfileFigure f = DrawProfileFigure(stock, *st);
    EXPECT_EQ(f.Caption, "Figure not to Scale");
    EXPECT_EQ(f.Picture, "pic_l");
    EXPECT_TRUE(stock.OpsOf(DrawOp::Kind::Line).empty());

    // To scale, W = se > Ht = 170: square scale 1.8 W, x0 = 0.4 W,
    // y0 = 0.9 W - 0.4 Ht = 0.9 W - 68; the plate box starts there.
    st->Input.FigureNotToScale = 0;
    RecordingSurface scaled(2000, 2000);
    f = DrawProfileFigure(scaled, *st);
    const double W = st->Outline.OutlineWidth;
    EXPECT_EQ(f.Caption, "Figure to Scale");
    EXPECT_TRUE(f.Drawn);
    EXPECT_NEAR(scaled.ScaleWidth(), 1.8 * W, 1e-3);
    const auto boxes = scaled.OpsOf(DrawOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].X1, 0.4 * W, 1e-3);
    EXPECT_NEAR(boxes[0].Y1, 0.9 * W - 68, 1e-3);

    // Kinds outside 0 to 9 leave the box alone.
    st->Input.ProfileType = 10;
    RecordingSurface other(2000, 2000);
    EXPECT_TRUE(DrawProfileFigure(other, *st).Caption.empty());
    EXPECT_TRUE(other.Ops().empty());
    // The stock pictures by kind.
    EXPECT_EQ(StockPictureOf(kBuiltUpL), "pic_lb");
    EXPECT_EQ(StockPictureOf(kBuiltUpT), StockPictureOf(kRolledT));
    EXPECT_EQ(StockPictureOf(kBuiltUpFlatBar), "pic_f");
    EXPECT_EQ(OutlineFormOf(kBuiltUpL), OutlineForm::Rectangles);
    EXPECT_EQ(OutlineFormOf(kTrapezoid), OutlineForm::Polygon);
}

// A stiffener curve worked by hand: Sigx range -30 (N = 3, nX = 4), Sigy
// range -45 (nY = 5.5); points 45, 40, 20, 0 MPa.
StiffenerState CurveCase() {
    StiffenerState st;
    st.Input.Tau = 40;
    CapacityCurve& c = st.Capacity.Stiffener;
    c.Points = {{0, 45}, {10, 40}, {20, 20}, {30, 0}};
    c.SigxLimit = -30;
    c.SigyLimit = -45;
    c.Computed = c.Complete = true;
    return st;
}

TEST(CapacityCurve, StiffenerDiagramByHand) {
    StiffenerState st = CurveCase();
    RecordingSurface s(6855, 5550);
    const std::string title = DrawStiffenerCurve(s, st, 0, 0, 0);
    EXPECT_EQ(s.Ops().front().What, DrawOp::Kind::Clear);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 200);
    // Axes from (20, 180).
    EXPECT_TRUE(HasLine(s, 20, 180, 180, 180));
    EXPECT_TRUE(HasLine(s, 20, 180, 20, 20));
    // Sigx ticks every 150 / 4 = 37.5: the last at 170; labels at the even ticks.
    EXPECT_TRUE(HasLine(s, 170, 177, 170, 182));
    EXPECT_FALSE(HasLine(s, 207.5, 177, 207.5, 182));
    EXPECT_DOUBLE_EQ(FindText(s, "-20 ")->X1, 15 + 75);
    EXPECT_DOUBLE_EQ(FindText(s, "-40 ")->X1, 15 + 150);
    // Sigy: five ticks, the highest at 150 x 5 / 5.5 = 136.36 above the axis.
    EXPECT_TRUE(HasLine(s, 17, 180 - 750 / 5.5, 22, 180 - 750 / 5.5, 1e-9));
    EXPECT_NEAR(FindText(s, "-50 ")->Y1, 175 - 750 / 5.5, 1e-9);
    EXPECT_FALSE(FindText(s, "-60 "));
    // The grid behind the curve, light grey and thin: four lines up from the
    // Sigx ticks, five across from the Sigy ticks.
    const auto grid = LinesIn(s, 0xC0C0C0);
    ASSERT_EQ(grid.size(), 4u + 5u);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(HasLine(s, 20 + 37.5 * i, 180, 20 + 37.5 * i, 30)) << i;
    for (const DrawOp& line : grid) EXPECT_EQ(line.State.DrawWidth, 1);
    // Curve in red: h = |Sigy| x 15 / 5.5; 45 MPa at 122.73, 40 at 109.09.
    const auto red = LinesIn(s, 0x0000FF);
    ASSERT_EQ(red.size(), 3u + 1u);  // three segments and the legend stroke
    EXPECT_NEAR(red[1].X1, 20, 1e-9);
    EXPECT_NEAR(red[1].Y1, 180 - 45 * 15 / 5.5, 1e-9);
    EXPECT_NEAR(red[1].X2, 57.5, 1e-9);
    EXPECT_NEAR(red[1].Y2, 180 - 40 * 15 / 5.5, 1e-9);
    EXPECT_NEAR(red[3].X2, 132.5, 1e-9);
    EXPECT_NEAR(red[3].Y2, 180, 1e-9);
    EXPECT_EQ(red[1].State.Draw, common::DrawStyle::Solid);
    // Title, legend, Tau.
    const auto head = FindText(s, "Capacity Curve:");
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->State.Underline);
    EXPECT_EQ(head->State.FontSize, 10);
    EXPECT_DOUBLE_EQ(FindText(s, "  Stiffener: Buckling, ref DNV-RP ")->Y1, 11);
    // "Tau = 40.0" in the diagram's 8 points is 800 twips, 23.3 units, longer
    // than the room between the grid's end and 195 (25 units less a blank of
    // 2.3):
    // "Tau =" at 80, the value one 8-point line (184 twips) under it.
    EXPECT_DOUBLE_EQ(FindText(s, "Tau =")->Y1, 80);
    EXPECT_DOUBLE_EQ(FindText(s, "40.0")->Y1, 80 + 184.0 * 200 / 5550);
    EXPECT_EQ(title.rfind("Project: Project\r\nIdentification: Test\r\nSafety format: LRFD  UFa = 1.00   Material "
                          "factor:1.15\r\n",
                          0),
              0u);
    EXPECT_NE(title.find("\r\nContinuous stiffener:  L 200x90x9.0x12.0\r\npsd = 0.03"), std::string::npos);
}

// The plate diagram: its title ends the line, "Sigy (MPa)" comes before the
// plate entry, and the window text is the plate block, line by line as the
// case reads (WSD, t 12, fyp 355, L 3000, s1/s2 600/700, psd 0.05).
TEST(CapacityCurve, PlateDiagramTitleBlock) {
    StiffenerState st;
    st.Input.Project = "P";
    st.Input.Identification = "I";
    st.Input.SafetyFormat = 1;
    st.Input.UF = 1;
    st.Input.gm = 1.15f;
    st.Input.t = 12;
    st.Input.fyp = 355;
    st.Input.fys = 315;
    st.Input.l = 3000;
    st.Input.s1 = 600;
    st.Input.s2 = 700;
    st.Input.psd = 0.05f;
    CapacityCurve& c = st.Capacity.Plate;
    c.Points = {{0, 20}, {10, 0}};
    c.SigxLimit = -10;
    c.SigyLimit = -20;
    c.Computed = c.Complete = true;
    RecordingSurface s(6855, 5550);
    const std::string title = DrawPlateCurve(s, st, 0, 0, 0);
    EXPECT_EQ(title,
              "Project: P\r\nIdentification: I\r\nt = 12.0 mm\r\nSafety format: WSD  UFa = 1.00   Material "
              "factor:1.15\r\nfykp = 355\r\nL = 3000; t = 12.0; s1/s2 = 600 /700 \r\npsd = 0.05");
    ASSERT_TRUE(FindText(s, "Capacity curve"));
    auto at = [&](const std::string& text) {
        const auto& ops = s.Ops();
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].What == DrawOp::Kind::Text && ops[i].Text == text) return i;
        return ops.size();
    };
    EXPECT_LT(at("Sigy (MPa)"), at("  Plate:  tmin, ref DNV-OS"));
    const auto entry = FindText(s, "  Plate:  tmin, ref DNV-OS");
    ASSERT_TRUE(entry);
    // The entry follows its 10-unit stroke from (40, 15), moved up to 11.
    EXPECT_DOUBLE_EQ(entry->X1, 50);
    EXPECT_DOUBLE_EQ(entry->Y1, 11);
    // nY = 3: the 20 MPa point at 180 - 20 x 15 / 3 = 80; nX = 2: the last at 20 + 75.
    const auto blue = LinesIn(s, 0xFF0000);
    ASSERT_EQ(blue.size(), 2u);  // the legend stroke and one segment
    EXPECT_NEAR(blue[1].X1, 20, 1e-9);
    EXPECT_NEAR(blue[1].Y1, 80, 1e-9);
    EXPECT_NEAR(blue[1].X2, 95, 1e-9);
    EXPECT_NEAR(blue[1].Y2, 180, 1e-9);
}

// The title block and the Tau line name the case's values with the digits
// it holds, on screen and on the page alike: l 3000.4 (not "3000"), t 20.04
// (not "20.0"), s1 600.5 (not "601"), fyp/fys 355.5 (not "356"), psd 0.035
// (not "0.04"), Tau 158.15 (not "158.1"). Where a pattern's text reads back
// as the value (s2 700) it stands.
TEST(CapacityCurve, TitleBlockNamesTheValuesOfTheCase) {
    StiffenerState st = CurveCase();
    st.Input.l = 3000.4;
    st.Input.t = 20.04;
    st.Input.s1 = 600.5f;
    st.Input.s2 = 700;
    st.Input.fyp = st.Input.fys = 355.5f;
    st.Input.psd = 0.035;
    st.Input.Tau = 158.15f;
    st.Capacity.Plate = st.Capacity.Stiffener;
    struct Diagram {
        CurveDiagram which;
        std::vector<std::string> lines;
    };
    for (const Diagram& d :
         {Diagram{CurveDiagram::Stiffener,
                  {"\r\nfykp/fyks = 355.5/355.5\r\n", "\r\nL = 3000.4; t = 20.04; s1/s2 = 600.5 /700 \r\n",
                   "\r\npsd = 0.035"}},
          Diagram{CurveDiagram::Plate, {"\r\nt = 20.04 mm\r\n", "\r\nfykp = 355.5\r\n", "\r\npsd = 0.035"}}}) {
        RecordingSurface s(6855, 5550);
        const std::string title = DrawCapacityDiagram(s, st, d.which, 0, 0, 0);
        for (const std::string& line : d.lines) EXPECT_NE(title.find(line), std::string::npos) << line << title;
        EXPECT_TRUE(FindText(s, "158.15"));
    }
}

TEST(CapacityCurve, IncompleteAndMissingCurvesSaySo) {
    StiffenerState st = CurveCase();
    st.Capacity.Stiffener.Complete = false;
    st.Capacity.Stiffener.Message = "search stopped";
    RecordingSurface s(6855, 5550);
    const std::string title = DrawStiffenerCurve(s, st, 0, 0, 0);
    const auto red = LinesIn(s, 0x0000FF);
    ASSERT_EQ(red.size(), 4u);
    EXPECT_EQ(red[1].State.Draw, common::DrawStyle::Dashed);
    EXPECT_TRUE(FindText(s, "  Stiffener: Buckling, ref DNV-RP  (incomplete)"));
    EXPECT_NE(title.find("Stiffener curve incomplete"), std::string::npos);

    // Both curves with psd = 0: no plate entry or curve, the stiffener entry in
    // the second row; a plate curve computed earlier (Sigx -50) does not
    // widen the axis: the stiffener's -30 gives nX = 4, ticks every 37.5.
    st = CurveCase();
    st.Input.psd = 0;
    st.Capacity.Plate.Points = {{0, 10}, {10, 0}};
    st.Capacity.Plate.SigxLimit = -50;
    st.Capacity.Plate.SigyLimit = -10;
    st.Capacity.Plate.Computed = st.Capacity.Plate.Complete = true;
    RecordingSurface b(6855, 5550);
    DrawPlateStiffenerCurves(b, st, 0, 0, 0);
    EXPECT_TRUE(LinesIn(b, 0xFF0000).empty());
    EXPECT_DOUBLE_EQ(FindText(b, "  Stiffener: Buckling, ref DNV-RP ")->Y1, 21);
    EXPECT_TRUE(HasLine(b, 170, 177, 170, 182));
    EXPECT_TRUE(HasLine(b, 57.5, 177, 57.5, 182));
    EXPECT_FALSE(HasLine(b, 45, 177, 45, 182));

    // A curve never computed: no curve, and the legend says so.
    StiffenerState fresh;
    RecordingSurface n(6855, 5550);
    DrawStiffenerCurve(n, fresh, 0, 0, 0);
    EXPECT_EQ(LinesIn(n, 0x0000FF).size(), 1u);
    EXPECT_TRUE(FindText(n, "  Stiffener: Buckling, ref DNV-RP  (not computed)"));
    // A window of no size: nothing drawn.
    RecordingSurface z(0, 0);
    DrawStiffenerCurve(z, CurveCase(), 0, 0, 0);
    EXPECT_TRUE(z.Ops().empty());
}

// Every kind's outline, as the check leaves it for the dialog's "Figure to
// scale" and the page, is one figure standing on the plate: the plate is
// the rectangle from y 0 to its face, the profile's polygon starts and ends
// on the face within the plate's width and never runs into the plate, and
// each further rectangle rests on the plate or on a rectangle before it (or
// is the hollow inside one), above the face (a web drawn up through the plate
// from y 0 fails).
TEST(SectionOutline, EveryKindStandsClosedOnThePlate) {
    const double tol = 1e-3;
    for (int kind : {kRolledL, kBuiltUpL, kRolledT, kBuiltUpT, kRolledFlatBar, kBuiltUpFlatBar, kBulbFlat, kRHS,
                     kTrapezoid, kBuiltUpI}) {
        SCOPED_TRACE(kind);
        auto st = kolbars::testing::DefaultCase();
        st->Input.ProfileType = static_cast<std::int16_t>(kind);
        kolbars::testing::Recheck(*st);
        // (The flat bar of the default case buckles as a column: its section
        // and outline stand all the same.)
        const SectionOutline& o = st->Outline;
        const auto row = [&o](int i) { return o.OutlinePoints[static_cast<std::size_t>(i)]; };
        const OutlineForm form = OutlineFormOf(kind);
        ASSERT_TRUE(OutlineDrawable(o, form));
        struct Rect {
            double left, bottom, right, top;
        };
        const auto rect = [&](int a, int b) {
            return Rect{std::min(row(a).x, row(b).x), std::min(row(a).y, row(b).y), std::max(row(a).x, row(b).x),
                        std::max(row(a).y, row(b).y)};
        };
        std::vector<Rect> rects;
        if (form == OutlineForm::Polygon) {
            const int m = o.PolygonCount;
            const Rect plate = rect(m + 1, m + 2);
            EXPECT_NEAR(plate.bottom, 0, tol);
            const double face = plate.top;
            for (int i : {1, m}) {
                EXPECT_NEAR(row(i).y, face, tol) << "point " << i;
                EXPECT_TRUE(row(i).x >= plate.left - tol && row(i).x <= plate.right + tol) << "point " << i;
            }
            for (int i = 1; i <= m; ++i) EXPECT_GE(row(i).y, face - tol) << "point " << i;
            continue;
        }
        for (int i = 1; i <= o.RectangleCount; ++i) rects.push_back(rect(2 * i - 1, 2 * i));
        ASSERT_GE(rects.size(), 2u);
        EXPECT_NEAR(rects[0].bottom, 0, tol);
        for (std::size_t i = 1; i < rects.size(); ++i) {
            const Rect& r = rects[i];
            EXPECT_GE(r.bottom, rects[0].top - tol) << "rectangle " << i + 1;
            // It rests on a rectangle before it, or (the hollow of the RHS)
            // lies inside one.
            bool rests = false;
            for (std::size_t j = 0; j < i; ++j) {
                const Rect& q = rects[j];
                rests = rests ||
                        (std::abs(r.bottom - q.top) <= tol && r.left < q.right - tol && r.right > q.left + tol) ||
                        (j > 0 && r.left > q.left && r.right < q.right && r.bottom > q.bottom && r.top < q.top);
            }
            EXPECT_TRUE(rests) << "rectangle " << i + 1 << " rests on nothing below it";
        }
    }
}

}  // namespace
}  // namespace kolbars
