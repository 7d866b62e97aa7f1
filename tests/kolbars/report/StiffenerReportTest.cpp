// The report page on the recording surface (A4, 10 twips per point per
// character, 23 twips per point per line).
//
// Grid by hand: columns(s) = 11906 / (20 x 10 s) x 20 = 1190.6 / s and
// lines(s) = 16838 / (23 s), to the nearest whole number:
//   11 pt: 108.24 -> 108 columns, 66.55 -> 67 lines, left margin 10.8 -> 11
//   10 pt: 119.06 -> 119 columns, 73.21 -> 73 lines, left margin 11.9 -> 12
//    9 pt: 132.29 -> 132 columns, 81.34 -> 81 lines, left margin 13.2 -> 13
// One 10-point column is 11906 / 119 = 100.05 twips; an 8-point character is
// 80 twips wide, so a text of n characters spans 0.7996 n columns.
//
// The default case (shipped tables): L 150 x 90 x 9 x 9 on t = 20, NV-32 with
// 315 MPa, LRFD, continuous, psd = 0.03.
#include <cmath>
#include <tuple>

#include "tests/common/FailingLines.h"
#include "tests/kolbars/report/ReportFixture.h"
#include "common/core/NumberFormat.h"
#include "kolbars/engine/CapacityCurves.h"
#include "kolbars/report/StiffenerReport.h"

namespace kolbars {
namespace {

using common::DrawOp;
using common::RecordingSurface;
using kolbars::testing::DefaultCase;
using kolbars::testing::FindText;
using kolbars::testing::HasLine;
using kolbars::testing::HasTextStartingWith;

constexpr double kColumn10 = 11906.0 / 119;  // twips per 10-point column
// Width in 10-point columns of n characters at 8 points.
double Chars8(int n) { return n * 80 / kColumn10; }
// The same in 11-point columns (11906 / 108 twips).
double Chars8At11(int n) { return n * 80 / (11906.0 / 108); }

const common::ReportStamp kStamp{"12.12.2026", 9, 5};

struct Placed {
    std::string text;
    double x, y;
};

void ExpectPlaced(const RecordingSurface& s, const std::vector<Placed>& items, std::size_t from = 0) {
    for (const Placed& p : items) {
        const auto op = FindText(s, p.text, from);
        ASSERT_TRUE(op) << p.text;
        EXPECT_NEAR(op->X1, p.x, 1e-6) << p.text;
        EXPECT_NEAR(op->Y1, p.y, 1e-6) << p.text;
    }
}

// Index of the first operation that draws in the 10-point grid (after the header).
std::size_t BodyStart(const RecordingSurface& s) {
    const auto& ops = s.Ops();
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (ops[i].What == DrawOp::Kind::Text && ops[i].Text == "Safety Format/Material:") return i;
    return ops.size();
}

TEST(StiffenerReport, HeaderOfTheDefaultCase) {
    auto st = DefaultCase();
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    ASSERT_TRUE(p.Drawn);
    EXPECT_EQ(p.Grid.Columns(11), 108);
    EXPECT_EQ(p.Grid.Lines(11), 67);
    EXPECT_EQ(p.Grid.Columns(10), 119);
    EXPECT_EQ(p.Grid.Lines(10), 73);
    // Header frame, x0 = 11, W = 108: box to (11 + 91.8, 6.8), inner lines to 0.95 W = 102.6.
    const auto boxes = s.OpsOf(DrawOp::Kind::Box);
    ASSERT_FALSE(boxes.empty());
    EXPECT_DOUBLE_EQ(boxes[0].X1, 11);
    EXPECT_DOUBLE_EQ(boxes[0].Y1, 2);
    EXPECT_NEAR(boxes[0].X2, 102.8, 1e-9);
    EXPECT_NEAR(boxes[0].Y2, 6.8, 1e-9);
    EXPECT_EQ(boxes[0].State.Fill, common::FillStyle::Transparent);
    EXPECT_TRUE(HasLine(s, 11, 3.4, 49, 3.4));
    EXPECT_TRUE(HasLine(s, 49, 4, 102.6, 4, 1e-9));
    EXPECT_TRUE(HasLine(s, 99, 2, 99, 4));
    // One 8-point line in the 11-point grid: 184 twips / (16838 / 67) = 0.73215.
    ExpectPlaced(s, {{"K O L B A R S ", 11.5, 2},
                     {"Plate/Stiff check based on DNV-RP-C201", 11.5, 3.5},
                     {"Version 2.2", 11.5, 3.5 + 184.0 * 67 / 16838},
                     {"Project: ", 49.5, 2.1},
                     // The fields stand behind their captions, which run past
                     // the tabs (55 and 59) in these metrics: 9 and 16 characters.
                     {"Project", 49.5 + Chars8At11(9), 2.1},
                     {"Identification: ", 49.5, 4.1},
                     {"Test", 49.5 + Chars8At11(16), 4.1},
                     {"Page:", 99.5, 2.1},
                     {"1/1", 99.5, 2.9},
                     {"Date: 12.12.2026", 91.5, 4.1},
                     {"Time: 9:05", 91.5, 5},
                     {"File: new file", 11.5, 5.9}});
    const auto title = FindText(s, "K O L B A R S ");
    EXPECT_EQ(title->State.FontSize, 15);
    EXPECT_TRUE(title->State.Bold);
    EXPECT_EQ(FindText(s, "1/1")->State.FontSize, 9);
    EXPECT_FALSE(FindText(s, "Project: ")->State.Bold);
}

TEST(StiffenerReport, HeaderSplitsLongTextsAndPicksTheBasis) {
    auto st = DefaultCase();
    st->Input.Project = std::string(45, 'a') + "bcdef";
    st->Input.Identification = std::string(39, 'x') + std::string(70, 'y');
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    const double project = 49.5 + Chars8At11(9), identification = 49.5 + Chars8At11(16);
    ExpectPlaced(s, {{std::string(45, 'a'), project, 2.1},
                     {"bcdef", project, 3.0},
                     {std::string(39, 'x'), identification, 4.1},
                     {std::string(60, 'y'), identification, 5.0}});

    struct Case {
        int selection, view, safety;
        const char* basis;
    };
    for (const Case& c : {Case{0, 1, 1, "Plate/Stiff check based on DNV-RP-C201"},
                          Case{1, 0, 0, "Plate/Stiff check based on DNV-OS-C101"},
                          Case{1, 0, 1, "Plate/Stiff check based on DNV-OS-C201"},
                          Case{2, 0, 0, "Plate/Stiff check based on DNV-RP-C201/OS-C101"},
                          Case{2, 0, 1, "Plate/Stiff check based on DNV-RP-C201/OS-C201"},
                          Case{32, 1, 1, "Plate/Stiff check based on DNV-OS-C201"},
                          Case{31, 5, 0, "Plate/Stiff check based on DNV-RP-C201/OS-C101"}}) {
        StiffenerInput in;
        in.PrintSelection = static_cast<std::int16_t>(c.selection);
        in.ResultView = static_cast<std::int16_t>(c.view);
        in.SafetyFormat = static_cast<std::int16_t>(c.safety);
        EXPECT_EQ(ReportBasisText(in), c.basis) << c.selection << " " << c.view << " " << c.safety;
    }
}

// Body on the 10-point grid, x0 = 12: symbol x0 + 21 = 33, "=" x0 + 28 = 40,
// value edge x0 + 38 = 50; right column 60 (81, 88, 98).
TEST(StiffenerReport, InputBlocksOfTheBucklingSelection) {
    auto st = DefaultCase();
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    const std::size_t body = BodyStart(s);
    ExpectPlaced(s,
                 {{"Safety Format/Material:", 12, 8},
                  {"Design Condition:", 12, 9},
                  {"LRFD", 50 - Chars8(4), 9},
                  {"Allowable Usage Factor:  ", 12, 10},
                  {"UF", 33, 10},
                  {"1.00", 50 - Chars8(4), 10},
                  {"Material Factor:", 12, 11},
                  {"1.15", 50 - Chars8(4), 11},
                  {"NV-32/NV-32", 50 - Chars8(11), 12},
                  {"315/315", 50 - Chars8(7), 13},
                  {" MPa", 50, 13},
                  {"2.10E+5", 50 - Chars8(7), 14},
                  {"General:", 60, 8},
                  {"Lk", 81, 9},
                  {"24.0", 98 - Chars8(4), 10},
                  {" - Support", 60 + Chars8(8), 11},
                  {"km1", 81, 11},
                  {"12.0", 98 - Chars8(4), 11},
                  {"Continuous stiffener", 60, 12},
                  {"Geometry:", 12, 16},
                  {"Figure:", 60, 16},
                  {"Stiffener span", 12, 17},
                  {"3000", 50 - Chars8(4), 17},
                  {"Length of girder", 12, 18},
                  {"20.0", 50 - Chars8(4), 19},
                  {"s2", 33, 21},
                  {"700", 50 - Chars8(3), 21},
                  {"Lat tors buckl length", 12, 22},
                  {"Stresses:", 12, 23.5},
                  {"SigxA", 12, 24.5},
                  {"-100.0", 29 - Chars8(6), 24.5},
                  {"-30.0", 29 - Chars8(5), 26.5},
                  {"40.0", 29 - Chars8(4), 28.5},
                  {"0.030", 29 - Chars8(5), 29.5},
                  {"(On plate side)", 29 + Chars8(5), 29.5}},
                 body);
    EXPECT_FALSE(FindText(s, "Plate fixation parameter"));
    const auto heading = FindText(s, "Safety Format/Material:");
    EXPECT_TRUE(heading->State.Italic && heading->State.Bold && heading->State.Underline);
    EXPECT_EQ(heading->State.FontSize, 8);
    // Separators to 119 - 6 = 113 and the divider at x0 + 46 from line 8.
    EXPECT_TRUE(HasLine(s, 12, 15.5, 113, 15.5));
    EXPECT_TRUE(HasLine(s, 12, 32, 113, 32));
    EXPECT_TRUE(HasLine(s, 58, 8, 58, 31.5));
    EXPECT_DOUBLE_EQ(p.GeometryLine, 16);
    EXPECT_DOUBLE_EQ(p.StiffenerLine, 32.5);
    EXPECT_EQ(s.OpsOf(DrawOp::Kind::Line).back().State.DrawWidth, 4);
}

// R = 32.5. Profile block at 51 / 59 / 71; effective plate at 79 / 87 / 99.
// L 150 x 90 x 9 x 9: A = 141 x 9 + 90 x 9 = 2079 mm2, g = 2079e-6 x 7850
// = 16.32 kg/m, ez = (1269 x 70.5 + 810 x 145.5) / 2079 = 99.72 mm;
// flange outstand c = 90 - 9 = 81, web height hw = 150 - 9 = 141.
TEST(StiffenerReport, StiffenerAndProfileBlock) {
    auto st = DefaultCase();
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    ExpectPlaced(s, {{"Stiffener:", 12, 32.5},
                     {"  L 150x90x9.0x9.0", 12 + Chars8(10), 32.5},
                     {"Stiffener property:", 51, 32.5},
                     {"H", 51, 33.5},
                     {"150", 71 - Chars8(3), 33.5},
                     {"90.0", 71 - Chars8(4), 34.5},
                     {"2079", 71 - Chars8(4), 37.5},
                     {" mm2", 71, 37.5},
                     {"16.3", 71 - Chars8(4), 38.5},
                     {"99.7", 71 - Chars8(4), 39.5},
                     {"Iz", 51, 41.5},
                     {"Incl. eff. plate: ", 79, 32.5},
                     {"se", 79, 33.5},
                     {"Wes", 79, 38.5},
                     {" OK", 99, 39.5},
                     {" (Eq 9.1)", 99 + Chars8(3), 39.5}});
    EXPECT_TRUE(FindText(s, "Stiffener property:")->State.Underline);
    EXPECT_FALSE(FindText(s, "Stiffener property:")->State.Bold);
    ASSERT_TRUE(HasTextStartingWith(s, "Flange: c = 81.0 <= "));
    ASSERT_TRUE(HasTextStartingWith(s, "Web: hw = 141.0 <= "));
    const auto ok = FindText(s, " OK");
    EXPECT_TRUE(ok->State.Bold);
    EXPECT_EQ(ok->State.ForeColor, 0x008000u);
    // The closing separator at R + 13.5.
    EXPECT_TRUE(HasLine(s, 12, 46, 113, 46));
}

// Result area from line R + 14 = 46.5, 7-point text; ratio column
// round(0.95 x 119) - 15 = 98.
TEST(StiffenerReport, BucklingSection) {
    auto st = DefaultCase();
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    double y = 46.5 + 0.2;
    const ResultRows& r = st->Results;
    if (r.PlateBucklingRow1.Shown()) {
        ExpectPlaced(s, {{"PLATE BUCKLING CHECK (DNV-RP-C201):", 12, y}});
        y += 1;
    }
    for (const ResultRow* row : {&r.PlateBucklingRow1, &r.PlateBucklingRow2})
        if (row->Shown()) {
            ExpectPlaced(s, {{row->Label + row->Values, 12, y}, {row->Ratio, 98, y}});
            y += 1;
        }
    y += 0.3;
    ExpectPlaced(s, {{"STIFFENER BUCKLING CHECK (DNV-RP-C201):", 12, y},
                     {" (1 = Support, 2 = field; s = stiffener, p = plate)", 12 + 39 * 70 / kColumn10, y}});
    y += 1.1;
    // Uniform stresses: Sigxsd = -100, both plate fields -30, one Sigysd value.
    bool summary = false;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text))
        if (op.Text.rfind("se = ", 0) == 0) {
            summary = true;
            EXPECT_NEAR(op.Y1, y, 1e-9);
            EXPECT_NE(op.Text.find("    Sigxsd = -100.0 MPa    Sigysd = -30.0 MPa    p0 = "), std::string::npos);
            EXPECT_EQ(op.State.FontSize, 7);
        }
    EXPECT_TRUE(summary);
    const auto uf1s = FindText(s, r.InteractionRowUF1s.Ratio);
    ASSERT_TRUE(r.InteractionRowUF1s.Shown());
    ASSERT_TRUE(uf1s);
    // The ratio and its reference ("  < 1.00 (Eq 7.50)", 22 characters of
    // 70 / kColumn10 columns) would pass the frame at round(0.95 x 119) =
    // 113 from column 98: they end at the frame.
    EXPECT_DOUBLE_EQ(uf1s->X1, 113 - 22 * 70 / kColumn10);
    EXPECT_TRUE(uf1s->State.Bold);
    EXPECT_EQ(uf1s->State.ForeColor, common::PaletteColour(r.InteractionRowUF1s.Colour));
    EXPECT_FALSE(FindText(s, "STIFFENER STIFFNESS:"));
    EXPECT_FALSE(HasTextStartingWith(s, "PLATE YIELD CHECK"));
    EXPECT_EQ(p.LkCaption, common::FormatNumber(st->Values.RecommendedLkContinuous, "#00") + " mm");
    EXPECT_EQ(s.FontSize(), 10);
}

// An interaction row's label and values leave at least a blank before its
// ratio, on one line or wrapped. At 7 points a character is 70 twips, 0.69965
// of a 10-point column; the ratio stands at column 98, the row starts at 12,
// the label "UF2p = " has 7 characters. Values of
//    70 characters: 12 + 0.69965 x 77 = 65.9, one line;
//   118: 12 + 0.69965 x 125 = 99.5 does not fit; at 12 + 20 = 32 the values
//        would end at 32 + 82.56 = 114.6, past the ratio: they start at
//        98 - 82.56 = 15.4;
//   122: they start at 98 - 85.36 = 12.6, just right of the row's column.
TEST(StiffenerReport, InteractionValuesLeaveABlankBeforeTheRatio) {
    for (const int length : {70, 118, 122}) {
        auto st = DefaultCase();
        ResultRow& row = st->Results.InteractionRowUF2p;
        row.Label = "UF2p = ";
        // "-73.1/230.4+...+0.064 = " grown to `length` characters.
        row.Values = "-73.1/230.4+(12.5+73.1*45.2)/(1234.5*(1-73.1/456.7))+0.064 = ";
        row.Values.insert(0, std::string(static_cast<std::size_t>(length) - row.Values.size(), '1'));
        row.Ratio = "0.63";
        RecordingSurface s;
        PrintReport(s, *st, kStamp);
        const auto ratio = FindText(s, row.Ratio);
        auto values = FindText(s, row.Label + row.Values);
        if (!values) values = FindText(s, row.Values);
        ASSERT_TRUE(ratio && values) << length;
        EXPECT_NEAR(values->Y1, ratio->Y1, 1e-9) << length;
        const double blank = 10 * values->State.FontSize;
        EXPECT_GE(s.InkBoxOf(*ratio).Left - s.InkBoxOf(*values).Right, blank - 1e-6) << length;
        EXPECT_GE(values->X1, 12 - 1e-9) << length;
    }
}

// Yield: no buckling length, girder length, Lt or effective plate; the
// plate fixation line; the stresses and the stiffener stand where they stood.
TEST(StiffenerReport, YieldSelection) {
    auto st = DefaultCase();
    st->Input.PrintSelection = 1;
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    for (const char* t : {"Buckling length", "Length of girder", "Lat tors buckl length", "Incl. eff. plate: "})
        EXPECT_FALSE(FindText(s, t)) << t;
    ExpectPlaced(s, {{"Mom fact - Field", 60, 9},
                     {"Plate fixation parameter", 60, 12},
                     {"kpp = ", 81, 12},
                     // Under the value: behind it, it ran to the paper's edge.
                     {"(1.0/0.5 - clamped/simply supported)", 81, 13},
                     {"Plate thickness", 12, 18},
                     {"Stresses:", 12, 23.5},
                     {"Stiffener:", 12, 32.5},
                     {"PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:", 12, 46.7}});
    EXPECT_DOUBLE_EQ(p.StiffenerLine, 32.5);
    EXPECT_TRUE(HasTextStartingWith(s, "STIFFENER YIELD CHECK:"));
    EXPECT_TRUE(HasTextStartingWith(s, "STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):"));
    EXPECT_FALSE(FindText(s, "STIFFENER BUCKLING CHECK (DNV-RP-C201):"));
}

// Both: the 9-point grid, x0 = 13, ReportLine 46.5 x 81 / 73; ratio column
// round(0.95 x 132) - 15 = 110. The figure's left edge takes the 9-point
// margin over the 10-point columns: 210.008 mm x 13 / 119.
TEST(StiffenerReport, BothSelection) {
    auto st = DefaultCase();
    st->Input.PrintSelection = 2;
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    const double start = 46.5 * 81 / 73 + 0.2;
    const bool plate = st->Results.PlateBucklingRow1.Shown();
    const auto first =
        FindText(s, plate ? "PLATE BUCKLING CHECK (DNV-RP-C201):" : "STIFFENER BUCKLING CHECK (DNV-RP-C201):");
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->X1, 13);
    if (plate) {
        EXPECT_NEAR(first->Y1, start, 1e-9);
    }
    EXPECT_DOUBLE_EQ(first->State.ScaleWidth, 132);
    EXPECT_TRUE(FindText(s, "STIFFENER BUCKLING CHECK (DNV-RP-C201):"));
    EXPECT_TRUE(FindText(s, "PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:"));
    // Column 110 on the 9-point grid, but the ratio and its reference (22
    // characters of 70 x 132 / 11906 columns) end at the frame, round(0.95 x
    // 132) = 125.
    EXPECT_NEAR(FindText(s, st->Results.InteractionRowUF1s.Ratio)->X1, 125 - 22 * 70 * 132 / 11906.0, 1e-9);
    EXPECT_TRUE(FindText(s, "Plate fixation parameter"));
    EXPECT_EQ(p.LeftMargin, 13);
    EXPECT_NEAR(p.FigureLeft, 11906 * 25.4 / 1440 * 13 / 119, 1e-3);
}

// The panel sketch under "Figure:" (G = 16): scale 280 x 400 upwards, origin
// x = (12 + 48 + 2) / 119 x 280 = 145.88, y = (73 - 31 + 1) / 73 x 400 = 235.62,
// 8-point text. The stock picture fills the figure box in millimetres:
// left 210.008 x 12 / 119, top 297.004 x 34 / 73, height 297.004 x 11 / 73,
// width 1.1 x height.
TEST(StiffenerReport, SketchAndFigurePlacement) {
    auto st = DefaultCase();
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    const double ox = 62.0 / 119 * 280, oy = 43.0 / 73 * 400;
    bool panel = false;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Box))
        if (op.State.FillColor == 0xC0C0C0 && std::fabs(op.X1 - (ox + 32)) < 1e-9 &&
            std::fabs(op.Y1 - (oy + 14)) < 1e-9 && std::fabs(op.Y2 - (oy + 50)) < 1e-9) {
            panel = true;
            EXPECT_DOUBLE_EQ(op.State.ScaleHeight, -400);
        }
    EXPECT_TRUE(panel);
    EXPECT_EQ(FindText(s, "PL1")->State.FontSize, 8);
    const auto pictures = s.OpsOf(DrawOp::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].Text, "pic_l");
    const double mmW = 11906 * 25.4 / 1440, mmH = 16838 * 25.4 / 1440;
    EXPECT_NEAR(pictures[0].X1, mmW * 12 / 119, 1e-3);
    EXPECT_NEAR(pictures[0].Y1, mmH * 34 / 73, 1e-3);
    EXPECT_NEAR(pictures[0].Y2, mmH * 11 / 73, 1e-3);
    EXPECT_NEAR(pictures[0].X2, 1.1 * mmH * 11 / 73, 1e-3);
    EXPECT_EQ(p.ReportFontSize, 10);
    EXPECT_EQ(s.FontSize(), 10);

    // To scale: a frame, then the outline in the figure's scale (w > h:
    // 7 w wide, 9.94 w high) from 7 Xc / 209 w - 0.6 w.
    st->Input.FigureNotToScale = 0;
    RecordingSurface t;
    const ReportPage q = PrintReport(t, *st, kStamp);
    EXPECT_TRUE(t.OpsOf(DrawOp::Kind::Picture).empty());
    const double w = st->Outline.OutlineWidth;
    const double Xc = mmW * 12 / 119 + 1.1 * mmH * 11 / 73 / 2;
    EXPECT_NEAR(q.FigureLeft, 7 * Xc / 209 * w - 0.6 * w, 1e-2);
    EXPECT_NEAR(t.ScaleWidth(), 7 * w, 1e-3);
    EXPECT_TRUE(FindText(t, "se"));
}

// Stiffener curve on the page: "varies" for the four edge stresses, the
// diagram from (40, (46.5 - 2) x 700 / 67) in the 400 x 700 scale, no
// result sections.
TEST(StiffenerReport, CapacityCurveSelection) {
    auto st = DefaultCase();
    st->Input.PrintSelection = 32;
    CapacityCurve& c = st->Capacity.Stiffener;
    c.Points = {{0, 45}, {10, 40}, {20, 20}, {30, 0}};
    c.SigxLimit = -30;
    c.SigyLimit = -45;
    c.Computed = c.Complete = true;
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    int varies = 0;
    for (const std::string& t : s.Texts()) varies += t == "varies";
    EXPECT_EQ(varies, 4);
    EXPECT_TRUE(FindText(s, "40.0"));
    const double y = 44.5 * 700 / 67;
    const auto title = FindText(s, "Capacity Curve:");
    ASSERT_TRUE(title);
    EXPECT_DOUBLE_EQ(title->X1, 42);
    EXPECT_NEAR(title->Y1, y, 1e-9);
    EXPECT_DOUBLE_EQ(title->State.ScaleWidth, 400);
    EXPECT_TRUE(HasLine(s, 60, y + 180, 220, y + 180, 1e-9));
    EXPECT_FALSE(FindText(s, "STIFFENER BUCKLING CHECK (DNV-RP-C201):"));
    EXPECT_FALSE(HasTextStartingWith(s, "PLATE YIELD CHECK"));
    EXPECT_TRUE(FindText(s, "Plate fixation parameter"));
}

// Computing the curves for a print leaves the case and its results as they were.
TEST(StiffenerReport, CurvesForPrintKeepTheCase) {
    auto st = DefaultCase();
    st->Input.PrintSelection = 33;
    const StiffenerInput before = st->Input;
    const std::string uf1s = st->Results.InteractionRowUF1s.Ratio;
    const double governing = st->UFs.GoverningBucklingUF;
    ComputeReportCurves(*st);
    EXPECT_TRUE(st->Capacity.Stiffener.Computed);
    EXPECT_TRUE(st->Capacity.Plate.Computed);
    EXPECT_EQ(double(st->Input.SigxA), double(before.SigxA));
    EXPECT_EQ(st->Input.SigxB, before.SigxB);
    EXPECT_EQ(double(st->Input.SigyA), double(before.SigyA));
    EXPECT_EQ(st->Input.SigyC, before.SigyC);
    EXPECT_EQ(st->Input.Tau, before.Tau);
    EXPECT_EQ(st->Results.InteractionRowUF1s.Ratio, uf1s);
    EXPECT_EQ(st->UFs.GoverningBucklingUF, governing);

    auto plain = DefaultCase();
    plain->Input.PrintSelection = 31;
    plain->Input.psd = 0;
    ComputeReportCurves(*plain);
    EXPECT_FALSE(plain->Capacity.Plate.Computed);
    EXPECT_FALSE(plain->Capacity.Stiffener.Computed);
}

// SigyA = SigyC = -250 makes Eq 7.16 fail: the page says so plainly and shows
// no value of the section or summary as a result.
TEST(StiffenerReport, FailedCheckIsReportedAsFailed) {
    auto st = DefaultCase();
    st->Input.SigyA = -250;
    st->Input.SigyC = -250;
    st->Input.FigureNotToScale = 0;
    kolbars::testing::Recheck(*st);
    ASSERT_TRUE(st->Status.NotEvaluated());
    st->Input.PrintSelection = 2;
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    const auto failed = FindText(s,
                                 "CHECK FAILED: se, p0 and z* not evaluated; no stiffener buckling usage factor "
                                 "of this case is valid");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->State.ForeColor, common::kRed);
    EXPECT_TRUE(failed->State.Bold);
    const auto error = FindText(s, st->Status.Reason());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->State.ForeColor, common::kRed);
    EXPECT_FALSE(HasTextStartingWith(s, "se = "));
    int notEvaluated = 0;
    for (const std::string& t : s.Texts()) {
        notEvaluated += t == "not evaluated";
        EXPECT_EQ(t.find("-2.00"), std::string::npos) << t;
    }
    // The effective-plate values, the recommended lk and the moment factors
    // km2 and km1 (the capacity check did not run: their boxes are blank).
    EXPECT_EQ(notEvaluated, 9);
    // The four interaction rows stand on the effective plate: on paper they
    // read "n/a" in red, never a ratio.
    int notApplicable = 0;
    for (const auto& op : s.Ops()) {
        if (op.What != common::DrawOp::Kind::Text || op.Text != "n/a") continue;
        ++notApplicable;
        EXPECT_EQ(op.State.ForeColor, common::PaletteColour(common::kColourRed));
    }
    EXPECT_EQ(notApplicable, 4);
    // The yield check ran, with the full plate flange (s1 + s2) / 2.
    EXPECT_TRUE(HasTextStartingWith(s, " (check at points 1-3, plate(p) and stiffener(s)). Plate flange s = " +
                                           common::FormatNumber((double(st->Input.s1) + st->Input.s2) / 2, "#0.0") +
                                           " mm"));
    EXPECT_FALSE(HasTextStartingWith(s, "Flange: c = "));
    EXPECT_EQ(p.LkCaption, "not evaluated");
    // The figure's frame stands, empty: no outline of an earlier run.
    EXPECT_FALSE(FindText(s, "Z"));
    EXPECT_FALSE(FindText(s, "Y"));
}

// The value printed after a line's symbol ("Lk", "=", value, unit).
std::string ValueAfter(const RecordingSurface& s, const std::string& symbol) {
    const std::vector<std::string> texts = s.Texts();
    for (std::size_t i = 0; i + 2 < texts.size(); ++i)
        if (texts[i] == symbol && texts[i + 1] == "=") return texts[i + 2];
    return "(no " + symbol + " line)";
}

// The buckling length and the moment factors in force are worked out by the
// capacity check. When it does not run (Eq 7.16 without a root), the page
// prints the user's own values or "not evaluated" (the greyed boxes are
// blank), never the values of the case checked before.
TEST(StiffenerReport, BucklingLengthOfAFailedCheck) {
    struct Case {
        const char* what;
        std::int16_t own;
        std::string lk, km2, km1;
    };
    for (const Case& c : {Case{"recommended", 0, "not evaluated", "not evaluated", "not evaluated"},
                          Case{"own", 1, "2500", "10.0", "14.0"}}) {
        auto st = DefaultCase();
        ASSERT_FALSE(st->CapacityStatus.NotEvaluated());
        st->Input.OwnValuesContinuous = c.own;
        st->Input.lkc = 2500;
        st->Input.Km2Continuous = 10;
        st->Input.Km1Continuous = 14;
        st->Input.SigyA = -250;
        st->Input.SigyC = -250;
        kolbars::testing::Recheck(*st);
        ASSERT_TRUE(st->CapacityStatus.NotEvaluated()) << c.what;
        st->Input.PrintSelection = 0;
        RecordingSurface s;
        PrintReport(s, *st, kStamp);
        EXPECT_EQ(ValueAfter(s, "Lk"), c.lk) << c.what;
        EXPECT_EQ(ValueAfter(s, "km2"), c.km2) << c.what;
        EXPECT_EQ(ValueAfter(s, "km1"), c.km1) << c.what;
    }
}

// The user's own buckling length and moment factors are values of the case:
// the page names them with their digits (Lk 6000.4, not the "6000" of "###";
// km2 10.06, not "10.1") whether or not the capacity check ran. The
// recommended length is the check's and keeps its pattern.
TEST(StiffenerReport, OwnBucklingValuesNamedWithTheirDigits) {
    struct Case {
        const char* what;
        std::int16_t sniped, own;
        std::string lk, km2;
    };
    for (const Case& c : {Case{"continuous, own", 0, 1, "6000.4", "10.06"},
                          Case{"sniped, own", 1, 1, "6000.4", "10.06"}, Case{"recommended", 0, 0, "3000", "24.0"}}) {
        auto st = DefaultCase();
        st->Input.SnipedStiffener = c.sniped;
        st->Input.OwnValuesContinuous = st->Input.OwnValuesSniped = c.own;
        st->Input.lkc = st->Input.lks = 6000.4;
        st->Input.Km2Continuous = st->Input.Km2Sniped = 10.06f;
        st->Input.psd = 0;
        st->Input.PrintSelection = 0;
        kolbars::testing::Recheck(*st);
        ASSERT_FALSE(st->CapacityStatus.NotEvaluated()) << c.what;
        RecordingSurface s;
        PrintReport(s, *st, kStamp);
        EXPECT_EQ(ValueAfter(s, "Lk"), c.lk) << c.what;
        EXPECT_EQ(ValueAfter(s, "km2"), c.km2) << c.what;
    }
}

// The profile blocks by kind: line counts, and the patterns that differ.
TEST(StiffenerReport, ProfileBlocksByKind) {
    StiffenerState st;
    st.CurrentStiffener.H = 8;  // below 10: two digits
    st.CurrentStiffener.B = 90.4;
    st.CurrentStiffener.c = 30;
    struct Case {
        int kind, lines;
        std::vector<std::string> texts;
        std::vector<std::string> absent;
    };
    // B = 90.4 is the case's own B: named so whatever the kind's pattern
    // ("#0" would print the 90 of another stiffener).
    for (const Case& c : std::vector<Case>{{kRolledL, 9, {"8", "90.4", "Iz"}, {"a", "c", "08"}},
                                           {kBuiltUpL, 9, {"90.4"}, {}},
                                           {kRolledT, 9, {"90.4"}, {"90"}},
                                           {kBuiltUpI, 10, {"90.4", "(Iz is for only one flange)"}, {"90"}},
                                           {kRolledFlatBar, 6, {"8"}, {"B", "tf", "Iz", "08"}},
                                           {kBulbFlat, 11, {"c", "r", "90.4", "30.0"}, {}},
                                           {kRHS, 7, {"90.4"}, {"tf", "Iz", "90"}},
                                           {kTrapezoid, 8, {"a", "30", "90.4"}, {"tf", "Iz", "90"}},
                                           {10, 0, {}, {"H"}}}) {
        st.Input.ProfileType = static_cast<std::int16_t>(c.kind);
        RecordingSurface s;
        s.Scale(0, 0, 119, 73);
        double line = 32.5;
        EXPECT_EQ(PrintProfileData(s, st, line, 51, 59, 71), c.lines) << c.kind;
        EXPECT_DOUBLE_EQ(line, 32.5 + c.lines) << c.kind;
        for (const std::string& t : c.texts) EXPECT_TRUE(FindText(s, t)) << c.kind << " " << t;
        for (const std::string& t : c.absent) EXPECT_FALSE(FindText(s, t)) << c.kind << " " << t;
    }
    // Profile texts of the "Stiffener:" line.
    st.CurrentStiffener.H = 200, st.CurrentStiffener.B = 90, st.CurrentStiffener.tw = 9, st.CurrentStiffener.tf = 12;
    struct Text {
        int kind;
        double a;
        const char* text;
    };
    for (const Text& t : {Text{kBuiltUpL, 0, "  L 200x90x9.0x12.0"}, Text{kBuiltUpT, 0, "  T 200x90x9.0x12.0"},
                          Text{kBuiltUpFlatBar, 0, "  Fb 200x9.0"}, Text{kRHS, 0, "  RHS 200x90x9.0"},
                          Text{kTrapezoid, 0, "  Trapez 200x90x9.0"}, Text{kTrapezoid, 50, "  Trapez 200x90/50x9.0"},
                          Text{kBuiltUpI, 0, "  I 200x90x9.0x12.0"}}) {
        st.Input.ProfileType = static_cast<std::int16_t>(t.kind);
        st.CurrentStiffener.c = t.a;
        EXPECT_EQ(ReportProfileText(st), t.text);
    }
}

TEST(StiffenerReport, StiffnessLinesVerdicts) {
    StiffenerState st;
    EffectiveStiffenerSection& e = st.Section;
    e.LocalFlangeText = "Flange: c = 81.0 <= 81.0";
    e.LocalFlangeOutstand = 81, e.LocalFlangeLimit = 81;  // equal: OK
    e.LocalWebText = "Web: hw = 400.0 <= 326.5";
    e.LocalWebHeight = 400, e.LocalWebLimit = 326.5;
    RecordingSurface d(900, 60);
    float row = 0;
    PrintStiffnessLines(d, st, row, 1, 0);
    EXPECT_EQ(d.Ops().front().What, DrawOp::Kind::Clear);
    EXPECT_DOUBLE_EQ(d.ScaleWidth(), 60);
    ExpectPlaced(d, {{e.LocalFlangeText, 1, 0}, {" OK", 26, 0}, {e.LocalWebText, 1, 1.5}, {" NOK", 26, 1.5}});
    EXPECT_EQ(FindText(d, " NOK")->State.ForeColor, 0x000080u);
    EXPECT_EQ(FindText(d, " (Eq 9.2)")->State.ForeColor, common::kBlack);
    EXPECT_FLOAT_EQ(row, 1.5f);

    // No flange check: the web line on the row passed in; report layout steps 20.
    e.LocalFlangeText = " ";
    RecordingSurface r;
    r.Scale(0, 0, 119, 73);
    row = 39.5f;
    PrintStiffnessLines(r, st, row, 79, 1);
    ExpectPlaced(r, {{e.LocalWebText, 79, 39.5}, {" NOK", 99, 39.5}});
    EXPECT_FALSE(FindText(r, " (Eq 9.1)"));
    EXPECT_FLOAT_EQ(row, 39.5f);

    // A dialog picture of no size: cleared, nothing placed.
    RecordingSurface z(0, 0);
    row = 0;
    PrintStiffnessLines(z, st, row, 1, 0);
    EXPECT_TRUE(z.OpsOf(DrawOp::Kind::Text).empty());
}

TEST(StiffenerReport, YieldHeadingsAndStiffnessSection) {
    struct Case {
        int safety;
        double psd;
        const char* thickness;
        bool modulus;
    };
    for (const Case& c : {Case{0, 0.03, "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):", true},
                          Case{0, 0, "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 200):", false},
                          Case{1, 0.03, "PLATE THICKNESS CHECK (DNV-OS-C201, sec 6, B 300):", true},
                          Case{1, 0, "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, B 200):", false}}) {
        auto st = DefaultCase();
        st->Input.SafetyFormat = static_cast<std::int16_t>(c.safety);
        st->Input.psd = c.psd;
        st->Input.IncludeDeformation = 1;
        kolbars::testing::Recheck(*st);
        ASSERT_TRUE(st->Results.ThicknessRow.Shown());
        RecordingSurface s;
        s.Scale(0, 0, 119, 73);
        double row = 46.5;
        PrintYieldResults(s, *st, row, 12);
        EXPECT_TRUE(FindText(s, c.thickness)) << c.thickness;
        EXPECT_EQ(HasTextStartingWith(s, "STIFFENER SECTION MODULUS CHECK"), c.modulus) << c.thickness;
        EXPECT_EQ(FindText(s, "PLATE YIELD CHECK (Points A-D):").has_value(), c.psd == 0);
        RecordingSurface b;
        b.Scale(0, 0, 119, 73);
        row = 46.5;
        PrintBucklingResults(b, *st, row, 12);
        EXPECT_EQ(FindText(b, "STIFFENER DEFORMATION CHECK:").has_value(), c.psd != 0) << c.thickness;
    }
    // Sniped with stiffness control: the shorter legend and the stiffness section.
    auto st = DefaultCase();
    st->Input.SnipedStiffener = 1;
    st->Input.StiffnessControl = 1;
    st->Input.WebStiffenerTransverse = 0;
    kolbars::testing::Recheck(*st);
    st->Input.PrintSelection = 0;
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    EXPECT_TRUE(FindText(s, " (2 = field; s = stiffener, p = plate)"));
    EXPECT_TRUE(FindText(s, " (Longitudinal web stiffener) "));
    EXPECT_TRUE(FindText(s, "Sniped stiffener"));
    EXPECT_FALSE(FindText(s, "km1"));
    EXPECT_TRUE(FindText(s, "8.0"));  // km2 of the sniped stiffener
}

// WSD: six safety lines ("Basic Usage Factor:", "n0", no material factor),
// so the separator stands at 14.5 and G = 15; geometry 16 to 21, stresses
// from 21 + 1.5 = 22.5, psd on 28.5, R = 28.5 + 2 + 1 = 31.5. A suction psd
// reads "(On psd)". Unequal design transverse stresses of the two plate
// fields print one value each in the summary line.
TEST(StiffenerReport, WsdBlocksSuctionAndTwoTransverseStresses) {
    auto st = DefaultCase();
    st->Input.SafetyFormat = 1;
    st->Input.psd = -0.03f;
    kolbars::testing::Recheck(*st);
    ASSERT_FALSE(st->Status.NotEvaluated()) << st->Status.Reason();
    st->Stresses.SigySd1 = -30;
    st->Stresses.SigySd2 = -20;
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    ExpectPlaced(s, {{"WSD", 50 - Chars8(3), 9},
                     {"Basic Usage Factor:", 12, 10},
                     {"n0", 33, 10},
                     {"Plate/Stiffener:", 12, 11},
                     {"Young's modulus", 12, 13},
                     {"Geometry:", 12, 15},
                     {"Figure:", 60, 15},
                     {"Lat tors buckl length", 12, 21},
                     {"Stresses:", 12, 22.5},
                     {"-0.030", 29 - Chars8(6), 28.5},
                     {"(On psd)", 29 + Chars8(5), 28.5},
                     {"Stiffener:", 12, 31.5}});
    EXPECT_FALSE(FindText(s, "Material Factor:"));
    EXPECT_FALSE(FindText(s, "(On plate side)"));
    EXPECT_TRUE(HasLine(s, 12, 14.5, 113, 14.5));
    EXPECT_DOUBLE_EQ(p.GeometryLine, 15);
    EXPECT_DOUBLE_EQ(p.StiffenerLine, 31.5);
    bool summary = false;
    for (const std::string& t : s.Texts())
        if (t.rfind("se = ", 0) == 0) {
            summary = true;
            EXPECT_NE(t.find("    Sigysd(PL1) = -30.0 MPa    Sigysd(PL2) = -20.0 MPa    p0 = "), std::string::npos)
                << t;
            EXPECT_EQ(t.find("    Sigysd = "), std::string::npos) << t;
        }
    EXPECT_TRUE(summary);
}

// The buckling section's line steps on rows set by hand, 10-point grid
// (119 x 73), left 12, ratio column round(0.95 x 119) - 15 = 98; a 7-point
// character is 70 twips = 0.6996 columns. From row 46.5: + 0.2 = 46.7, no
// plate heading (row 1 empty), plate row 2 on 46.7; + 1 + 0.3 = 48.0 the
// stiffener heading; + 1.1 = 49.1 the summary; + 1.1 = 50.2. UF1s has 130
// characters, 12 + 0.6996 x 130 = 102.9 > 98: label on 50.2, values at
// 12 + 20 = 32 on 51.2 with the ratio; UF1p on 52.2; the shear row at
// 53.2 + 0.2 = 53.4 with its note and five blanks; + 1 + 0.3 = 54.5 the
// deformation heading, + 1.1 = 55.6 its row, the ratio right behind the
// values; the section ends on 56.6.
TEST(StiffenerReport, BucklingSectionLineSteps) {
    StiffenerState st;
    st.Input.SnipedStiffener = 0;
    st.Input.ConsiderShear = 1;
    st.Input.IncludeDeformation = 1;
    st.Input.psd = 0.03f;
    ResultRows& r = st.Results;
    r.PlateBucklingRow2 = {"PL2: Buckling = ", "1/2 = ", "0.50", " < 1.00", common::kColourGreen};
    r.InteractionRowUF1s = {std::string(60, 'L'), std::string(70, 'V'), "0.91", " < 1.00 (Eq 7.50)",
                            common::kColourGreen};
    r.InteractionRowUF1p = {"UF1p = ", "3/4 = ", "1.20", " < 1.00 (Eq 7.51)", common::kColourRed};
    r.ShearRow = {"Shear check:  Vsd/Vrd = ", "1/4 = ", "0.25", "  < 1.00  (Ch 7.8)", common::kColourGreen};
    r.WebReductionNote = "Web area reduced";
    r.DeformationRow = {"Deformation = ", "2.0 mm = ", "L/1500", "", 0};
    RecordingSurface s;
    s.Scale(0, 0, 119, 73);
    double row = 46.5;
    PrintBucklingResults(s, st, row, 12);
    const double ch = 70 / kColumn10;
    ExpectPlaced(s, {{"PL2: Buckling = 1/2 = ", 12, 46.7},
                     {"STIFFENER BUCKLING CHECK (DNV-RP-C201):", 12, 48.0},
                     {std::string(60, 'L'), 12, 50.2},
                     {std::string(70, 'V'), 32, 51.2},
                     {"0.91", 98, 51.2},
                     {"UF1p = 3/4 = ", 12, 52.2},
                     {"1.20", 98, 52.2},
                     {"Shear check:  Vsd/Vrd = 1/4 = ", 12, 53.4},
                     {"Web area reduced     ", 12 + 30 * ch, 53.4},
                     // "0.25  < 1.00  (Ch 7.8)" (22 characters) ends at
                     // the frame, 113, rather than pass it from 98.
                     {"0.25", 113 - 22 * ch, 53.4},
                     {"STIFFENER DEFORMATION CHECK:", 12, 54.5},
                     {"Deformation = 2.0 mm = ", 12, 55.6},
                     {"L/1500", 12 + 23 * ch, 55.6}});
    EXPECT_FALSE(FindText(s, "PLATE BUCKLING CHECK (DNV-RP-C201):"));
    EXPECT_TRUE(HasTextStartingWith(s, "se = "));
    EXPECT_NEAR(row, 56.6, 1e-9);
    EXPECT_EQ(FindText(s, "1.20")->State.ForeColor, 0x000080u);  // palette red, RGB 128, 0, 0
    EXPECT_TRUE(FindText(s, "L/1500")->State.Bold);
}

// The yield section's line steps on rows set by hand (LRFD, continuous,
// psd 0.03, plate-flange width 600): from 46.5, + 0.2 = 46.7 the heading;
// plate yield on 47.7 (no lateral row); + 1 + 0.2 = 48.9 the thickness
// heading with its note, the row on 49.9; + 1 + 0.2 = 51.1 the stiffener
// yield heading; the empty row P still takes 52.1, row S on 53.1; + 1 + 0.3
// = 54.4 the section-modulus heading; rows on 55.4 and 56.4, where the
// section stops.
TEST(StiffenerReport, YieldSectionLineSteps) {
    StiffenerState st;
    st.Input.SafetyFormat = 0;
    st.Input.SnipedStiffener = 0;
    st.Input.psd = 0.03f;
    st.Section.PlateFlangeWidth = 600;
    ResultRows& r = st.Results;
    r.PlateYieldRow = {"Yield, max in point: A  ", "1/2 = ", "0.50", " < 1.00", common::kColourGreen};
    r.ThicknessNote = "  Check in points A-D (see figure)";
    r.ThicknessRow = {"UF = tmin/t = ", "10/20 = ", "0.50", " < 1.00", common::kColourGreen};
    r.StiffenerYieldRowS = {"Points: UF = Sigx/fyd  = ", "1/3 = ", "0.33", " < 1.00", common::kColourGreen};
    r.SectionModulusRowP = {"UF = Zs/Wp  = ", "1/5 = ", "0.20", " < 1.00", common::kColourGreen};
    r.SectionModulusRowS = {"UF = Zs/Ws  = ", "1/4 = ", "0.25", " < 1.00", common::kColourGreen};
    RecordingSurface s;
    s.Scale(0, 0, 119, 73);
    double row = 46.5;
    PrintYieldResults(s, st, row, 12);
    ExpectPlaced(
        s, {{"PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:", 12, 46.7},
            {"Yield, max in point: A  1/2 = ", 12, 47.7},
            {"PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):", 12, 48.9},
            {"UF = tmin/t = 10/20 = ", 12, 49.9},
            {"STIFFENER YIELD CHECK:", 12, 51.1},
            // The check points first, as on screen, then the width.
            {" (check at points 1-3, plate(p) and stiffener(s)). Plate flange s = 600.0 mm", 12 + 22 * 70 / kColumn10,
             51.1},
            {"Points: UF = Sigx/fyd  = 1/3 = ", 12, 53.1},
            {"STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):", 12, 54.4},
            {" (check at points 1-3, plate(p) and stiffener(s))", 12 + 60 * 70 / kColumn10, 54.4},
            // The flange on a line of its own: behind the heading
            // it ran 150 characters (105 columns) past column 54.
            {"Plate flange s = 600.0 mm, full width: no shear-lag reduction after DNV OS C101, sec 5, G400", 12, 55.4},
            {"UF = Zs/Wp  = 1/5 = ", 12, 56.4},
            {"UF = Zs/Ws  = 1/4 = ", 12, 57.4},
            {"0.25", 98, 57.4}});
    EXPECT_NEAR(row, 57.4, 1e-9);
}

TEST(StiffenerReport, PageWithoutSizeDrawsNothing) {
    auto st = DefaultCase();
    RecordingSurface s(0, 0);
    const ReportPage p = PrintReport(s, *st, kStamp);
    EXPECT_FALSE(p.Drawn);
    EXPECT_TRUE(s.OpsOf(DrawOp::Kind::Text).empty());
}

// A failing line stands out on a black-and-white print: its ratio is
// underlined besides bold, a passing ratio is not.
TEST(StiffenerReport, FailingRatiosStandOutWithoutColour) {
    auto st = DefaultCase();
    st->Results.InteractionRowUF1p = {"UF1p = ", "3/4 = ", "1.20", " > 1.00 (Eq 7.51)", common::kColourRed};
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    EXPECT_GE(drawtest::ExpectFailuresStandOut(s), 1);
    const auto failing = FindText(s, "1.20");
    ASSERT_TRUE(failing);
    EXPECT_TRUE(failing->State.Underline);
}

}  // namespace
}  // namespace kolbars
