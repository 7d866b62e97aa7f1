// The girder report page on a recording surface (A4, 11906 x 16838 twips;
// a character is half an em wide, a line 1.15 em high).
//
// The grid worked by hand from those metrics: the 20-letter sample is
// 200 s twips wide at s points, so columns(s) = 11906 / (10 s) and
// lines(s) = 16838 / (23 s), to the nearest whole number:
//   11 pt: 108.2 -> 108 columns, 66.5 -> 67 lines, margin 10.8 -> 11
//   10 pt: 119.1 -> 119 columns, 73.2 -> 73 lines, margin 11.9 -> 12
//    9 pt: 132.3 -> 132 columns, 81.3 -> 81 lines, margin 13.2 -> 13
// On the 10-point grid a column is 11906 / 119 = 100.05 twips, so an
// 8-point character (80 twips) is 0.7996 columns and a 7-point one 0.6996.
#include "tests/common/FailingLines.h"
#include "kolbarg/report/GirderReport.h"

#include <map>
#include <set>
#include <tuple>

#include "common/core/NumberFormat.h"
#include "common/core/ReportText.h"
#include "kolbarg/engine/SectionPanels.h"
#include "kolbarg/report/ResultData.h"
#include "tests/common/DrawnPage.h"
#include "tests/kolbarg/report/ReportFixture.h"

namespace kolbarg {
namespace {

using common::DrawOp;
using common::RecordingSurface;
using namespace kolbarg::testing;

constexpr double kColumn10 = 11906.0 / 119;  // twips per column, 10-point grid
constexpr double kColumn11 = 11906.0 / 108;  // twips per column, 11-point grid
constexpr double kChar8 = 80 / kColumn10;    // an 8-point character in columns
constexpr double kChar7 = 70 / kColumn10;    // a 7-point character
const ReportStamp kStamp{"12.12.2026", 9, 5};

// Expects a value's right edge (x + width) on `edge`.
void ExpectEndsAt(const RecordingSurface& s, const std::string& text, double edge, double y, int skip = 0) {
    auto op = TextOp(s, text, skip);
    ASSERT_TRUE(op) << text;
    EXPECT_NEAR(op->X1 + op->X2, edge, 1e-6) << text;
    EXPECT_NEAR(op->Y1, y, 1e-6) << text;
}

TEST(GirderReport, DefaultCaseHeaderAndFrame) {
    auto st = DefaultCase();
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    EXPECT_FLOAT_EQ(p.Grid.Columns(11), 108);
    EXPECT_FLOAT_EQ(p.Grid.Lines(10), 73);

    // Frame on the 11-point grid, m = 11, W = 108: box 0.85 W wide.
    const DrawOp box = s.OpsOf(DrawOp::Kind::Box).front();
    EXPECT_DOUBLE_EQ(box.X1, 11);
    EXPECT_DOUBLE_EQ(box.Y1, 2);
    EXPECT_DOUBLE_EQ(box.X2, 11 + 0.85 * 108);
    EXPECT_DOUBLE_EQ(box.Y2, 6.8);
    EXPECT_EQ(box.State.Fill, common::FillStyle::Transparent);
    EXPECT_EQ(box.State.DrawWidth, 1);  // the frame is drawn before the page's width 4
    EXPECT_TRUE(HasLine(s, 11, 3.4, 48, 3.4));
    EXPECT_TRUE(HasLine(s, 48, 4, 0.95 * 108, 4));
    EXPECT_TRUE(HasLine(s, 99, 2, 99, 4));

    EXPECT_TEXT_AT(s, "K O L B A R G ", 11.5, 2);
    EXPECT_EQ(TextOp(s, "K O L B A R G ")->State.FontSize, 15);
    EXPECT_TRUE(TextOp(s, "K O L B A R G ")->State.Bold);
    EXPECT_TEXT_AT(s, "Girder check based on DNV-RP-C201", 11.5, 3.5);
    // One 8-point line lower: 184 twips of 16838 / 67 per line.
    EXPECT_TEXT_AT(s, "Version 2.2.1", 11.5, 3.5 + 184 / (16838.0 / 67));
    EXPECT_TEXT_AT(s, "Project: ", 48.5, 2.1);
    // The fields stand behind their captions, which run past the tabs (54
    // and 58) in these metrics: 9 and 16 characters of 80 twips.
    EXPECT_TEXT_AT(s, "Project", 48.5 + 9 * 80 / kColumn11, 2.1);
    EXPECT_TEXT_AT(s, "Identification: ", 48.5, 4.1);
    EXPECT_TEXT_AT(s, "Test", 48.5 + 16 * 80 / kColumn11, 4.1);
    EXPECT_TEXT_AT(s, "Page:", 99.5, 2.1);
    EXPECT_TEXT_AT(s, "1/1", 99.5, 2.9);
    EXPECT_EQ(TextOp(s, "1/1")->State.FontSize, 9);
    EXPECT_TEXT_AT(s, "Date: 12.12.2026", 91.5, 4.1);
    EXPECT_TEXT_AT(s, "Time: 9:05", 91.5, 5);
    EXPECT_TEXT_AT(s, "File: new file", 11.5, 5.9);
    EXPECT_EQ(TextOp(s, "File: new file")->State.FontSize, 8);
}

TEST(GirderReport, DefaultCaseInputBlocks) {
    auto st = DefaultCase();
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    // Material block, left column 12: symbol 33, "=" 40, values end on 50.
    EXPECT_TEXT_AT(s, "Material/Safety Format:", 12, 8);
    auto heading = TextOp(s, "Material/Safety Format:");
    EXPECT_TRUE(heading->State.Bold && heading->State.Italic && heading->State.Underline);
    EXPECT_TEXT_AT(s, "Plate/girder:", 12, 9);
    EXPECT_TEXT_AT(s, "NV-32/NV-32", 50 - 11 * kChar8, 9);
    EXPECT_TEXT_AT(s, "fyp/fyg", 33, 10);
    EXPECT_TEXT_AT(s, "315/315", 50 - 7 * kChar8, 10);  // grade NV-32: 315 MPa for 20 and 12 mm
    EXPECT_TEXT_AT(s, " MPa", 50, 10);
    ExpectEndsAt(s, "2.10E+5", 50, 11);
    ExpectEndsAt(s, "1.15", 50, 12);
    EXPECT_TEXT_AT(s, "Allowable Usage Factor:  ", 12, 13);
    ExpectEndsAt(s, "1.00", 50, 13);

    // General block, right column 60: Lk = Lg with the recommended values.
    EXPECT_TEXT_AT(s, "General:", 60, 8);
    EXPECT_TEXT_AT(s, "Lk", 81, 9);
    EXPECT_TEXT_AT(s, "=", 88, 9);
    ExpectEndsAt(s, "6000", 98, 9);
    ExpectEndsAt(s, "24.0", 98, 10);
    EXPECT_TEXT_AT(s, " - Support", 60 + 8 * kChar8, 11);  // under " - Field"
    ExpectEndsAt(s, "12.0", 98, 11);
    EXPECT_TEXT_AT(s, "Continuous girder", 60, 12);

    // The separator through line 14 and the geometry block from line 15.
    EXPECT_TRUE(HasLine(s, 12, 14.5, 119 - 6, 14.5));
    EXPECT_TEXT_AT(s, "Geometry:", 12, 15);
    EXPECT_TEXT_AT(s, "L2", 33, 17);
    ExpectEndsAt(s, "12000", 50, 19);
    ExpectEndsAt(s, "600", 50, 21);
    ExpectEndsAt(s, "20.0", 50, 22);
    EXPECT_TEXT_AT(s, "Stiffener: ", 12, 23);
    EXPECT_TEXT_AT(s, "  L 150x90x9.0x9.0", 12 + 11 * kChar8, 23);
    EXPECT_TEXT_AT(s, "Stiffener not continuous through girder (Eq 8.4)", 12, 24);

    // Stress block 1.5 lines lower: symbol 12, "=" 18, values end on 27.
    EXPECT_TEXT_AT(s, "Stress/Force:", 12, 25.5);
    EXPECT_TEXT_AT(s, "Sigx1", 12, 26.5);
    EXPECT_TEXT_AT(s, "=", 18, 26.5);
    EXPECT_TEXT_AT(s, "-100.0", 27 - 6 * kChar8, 26.5);
    ExpectEndsAt(s, "-30.0", 27, 28.5);
    ExpectEndsAt(s, "40.0", 27, 29.5);
    ExpectEndsAt(s, "0.050", 27, 30.5);
    EXPECT_TEXT_AT(s, " MPa (On plate side)", 27, 30.5);

    // Stiffened plate: heading level with "Geometry:", 15.5 lines kept free.
    EXPECT_TEXT_AT(s, "Stiffened plate:", 60, 15);
    EXPECT_TEXT_AT(s, "Stiffened plate effective against Sigy-stress (Method 1 ch 8.4.2)", 60, 31.5);
    EXPECT_TRUE(HasLine(s, 12, 33, 113, 33));  // after the longer right column
    EXPECT_TRUE(HasLine(s, 58, 8, 58, 32.5));  // the column divider
}

TEST(GirderReport, DefaultCaseGirderPropertyAndSectionBlocks) {
    auto st = DefaultCase();
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    EXPECT_TEXT_AT(s, "Girder:", 12, 33.5);
    EXPECT_TEXT_AT(s, "  Built-up: T 600x200x12.0x20.0", 12 + 7 * kChar8, 33.5);
    EXPECT_EQ(p.GirderLine, 34);  // 33.5 to the even neighbour
    EXPECT_DOUBLE_EQ(p.SketchLine, 30.5);

    // Profile data: symbol 54, "=" 59, values end on 71. By hand for the
    // built-up T: A = 580 x 12 + 200 x 20 = 10960 mm2, g = 10960 x 7850 / 1e6
    // = 86.04 kg/m, Iy = 4.2386E+8 mm4 (zg = 399.49 mm), Iz = 20 x 200^3 / 12
    // = 1.3333E+7 mm4.
    EXPECT_TEXT_AT(s, "Girder property:", 54, 33.5);
    EXPECT_TRUE(TextOp(s, "Girder property:")->State.Underline);
    EXPECT_FALSE(TextOp(s, "Girder property:")->State.Bold);
    EXPECT_TEXT_AT(s, "H", 54, 34.5);
    ExpectEndsAt(s, "600", 71, 34.5, 1);  // (the stiffener spacing is the first "600")
    ExpectEndsAt(s, "200", 71, 35.5);
    ExpectEndsAt(s, "12.0", 71, 36.5, 1);
    ExpectEndsAt(s, "20.0", 71, 37.5, 1);
    ExpectEndsAt(s, "10960", 71, 38.5);
    EXPECT_TEXT_AT(s, " mm2", 71, 38.5);
    ExpectEndsAt(s, "86.0", 71, 39.5);
    ExpectEndsAt(s, "4.239E+8", 71, 40.5);
    ExpectEndsAt(s, "1.333E+7", 71, 41.5);

    // Effective section at column 79: "=" 87, values end on 99.
    EXPECT_TEXT_AT(s, "Girder incl. eff. plate:", 79, 33.5);
    EXPECT_TEXT_AT(s, "zp", 79, 34.5);
    EXPECT_TEXT_AT(s, " mm (elastic)", 99, 34.5);
    EXPECT_TEXT_AT(s, " mm (plastic)", 99, 35.5);
    EXPECT_TEXT_AT(s, "Ae", 79, 36.5);
    EXPECT_TEXT_AT(s, "Ie", 79, 37.5);
    // The web's class under bending with the plate in tension is below 4:
    // one pair of moduli, then the rule and the four class lines.
    ASSERT_LT(st->Section.WebClassTension, 4);
    EXPECT_TEXT_AT(s, "Wep", 79, 38.5);
    EXPECT_TEXT_AT(s, "Weg", 79, 39.5);
    EXPECT_FALSE(TextOp(s, "Plate in compression: "));
    EXPECT_TRUE(HasLine(s, 79, 40.6, 113, 40.6, 1e-5));
    EXPECT_TEXT_AT(s, "Webclass: ", 79, 40.8);
    EXPECT_TEXT_AT(s, " M - Pl in tens.", 79 + 13 * kChar8 + 3 * kChar8, 41.8);
    EXPECT_TEXT_AT(s, "Flangeclass: ", 79, 43.8);
    // Under axial force the web is class 4 (c/t = 580 / 12 = 48.3 above
    // 42 eps = 42 sqrt(235 / 315) = 36.3): the note, with the option "Yes",
    // at GirderLine + 12 = 46.
    EXPECT_TEXT_AT(s, "Local buckling of web taken into account", 12, 46);
    EXPECT_TEXT_AT(s, "according to Eurocode 3/NS3472", 12, 47);
    EXPECT_TEXT_AT(s, " 4 ", 79 + 13 * kChar8, 42.8);
}

TEST(GirderReport, DefaultCaseBucklingSection) {
    auto st = DefaultCase();
    const GirderResults& r = st->Results;
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    // The page's text ends at 47 + 0.5; the separator half a line lower and
    // the section one line below: R0 = 48.5. RatioColumn = round(0.95 x 119)
    // - 15 = 98.
    EXPECT_TRUE(HasLine(s, 12, 48, 113, 48));
    EXPECT_TEXT_AT(s, "GIRDER BUCKLING CONTROL:", 12, 48.7);
    auto heading = TextOp(s, "GIRDER BUCKLING CONTROL:");
    EXPECT_EQ(heading->State.FontSize, 7);
    EXPECT_TRUE(heading->State.Bold && heading->State.Underline);
    EXPECT_TEXT_AT(s, " (1 = Support, 2 = field  g = girder, p = plate)", 12 + 24 * kChar7, 48.7);
    auto summary = TextOp(s,
                          "Le = 2327.5 / 1800.0 mm (buckling/bending, ref ch 8.4.2)    Sigxsd = -100.0 MPa"
                          "    p0 = 0.020 MPa    z* = 0.0 mm");
    ASSERT_TRUE(summary);
    EXPECT_DOUBLE_EQ(summary->Y1, 49.7);
    // Rows in the order UF1g, UF1p, UF2g, UF2p. UF1g (115 characters, 80.5
    // columns from 12) fits before 98; UF1p and UF2g (143 characters) wrap
    // with their values at column 32 on a second line.
    EXPECT_TEXT_AT(s, r.BucklingRow1.Label + r.BucklingRow1.Values, 12, 50.7);
    // The ratio column is 98, but a ratio and its reference ("0.71" and
    // "  < 1.00 (Eq 7.50)", 22 characters of 70 / (11906 / 119) columns)
    // would pass the page's frame at 119 - 12 / 2 = 113: they end there; a
    // negative ratio starts one character further left.
    const double ch = 70 * 119 / 11906.0;
    EXPECT_TEXT_AT(s, r.BucklingRow1.Ratio, 113 - 22 * ch, 50.7);
    auto ratio = TextOp(s, r.BucklingRow1.Ratio);
    EXPECT_TRUE(ratio->State.Bold);
    EXPECT_EQ(ratio->State.ForeColor, 0x008000u);  // palette 2, green
    EXPECT_TEXT_AT(s, r.BucklingRow3.Label, 12, 51.7);
    EXPECT_TEXT_AT(s, r.BucklingRow3.Values, 32, 52.7);
    EXPECT_EQ(r.BucklingRow3.Ratio, "-0.01");
    EXPECT_TEXT_AT(s, r.BucklingRow3.Ratio, 113 - 23 * ch, 52.7);
    EXPECT_TEXT_AT(s, r.BucklingRow2.Label, 12, 53.7);
    EXPECT_TEXT_AT(s, r.BucklingRow4.Label + r.BucklingRow4.Values, 12, 55.7);
    EXPECT_TEXT_AT(s, r.ShearRow.Label + r.ShearRow.Values, 12, 56.7);
    EXPECT_TEXT_AT(s, r.TrippingLine.Label + " =  " + r.TrippingLine.Values + "  " + r.TrippingLine.Reference, 12,
                   57.7);
    // R0 + 5.2 + 6 (two wrapped rows).
    EXPECT_NEAR(p.ReportLine, 59.7, 1e-9);
}

TEST(GirderReport, DefaultCaseYieldSection) {
    auto st = DefaultCase();
    st->Input.PrintSelection = 1;
    const GirderResults& r = st->Results;
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    EXPECT_TEXT_AT(s, "Girder check based on DNV-OS-C101", 11.5, 3.5);
    EXPECT_TEXT_AT(s, "GIRDER YIELD CHECK:", 12, 48.7);
    EXPECT_TRUE(HasTextContaining(s, " (check at points 1-2, plate(p) and girder(g)). Effective width Le = "));
    EXPECT_TRUE(HasTextContaining(s, " , ref DNV OS C101, sec 5, G400"));
    // Plate side first, then girder side; psd 0.05: the modulus block 0.3
    // lower, its note, its two rows; the web area 0.3 lower again.
    EXPECT_TEXT_AT(s, r.YieldRow2.Label + r.YieldRow2.Values, 12, 49.7);
    EXPECT_TEXT_AT(s, r.YieldRow2.Ratio, 98, 49.7);
    EXPECT_TEXT_AT(s, r.YieldRow1.Label + r.YieldRow1.Values, 12, 50.7);
    EXPECT_TEXT_AT(s, "GIRDER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, G 600):", 12, 52);
    EXPECT_TEXT_AT(s, " (check at points 1-3, plate(p) and girder(g))", 12 + 57 * kChar7, 52);
    EXPECT_TRUE(HasTextContaining(s, " mm calculated according to DNV OS C101, sec 5, G400, Np>5"));
    EXPECT_TEXT_AT(s, r.ModulusRow1.Label + r.ModulusRow1.Values, 12, 54);
    EXPECT_TEXT_AT(s, r.ModulusRow2.Label + r.ModulusRow2.Values, 12, 55);
    EXPECT_TEXT_AT(s, "GIRDER WEB AREA: (DNV-OS-C101, sec 5, G 603):", 12, 56.3);
    EXPECT_TEXT_AT(s, r.WebAreaRow.Label + r.WebAreaRow.Values, 12, 57.3);
    EXPECT_NEAR(p.ReportLine, 57.3, 1e-9);  // left on its last line
    EXPECT_FALSE(TextOp(s, "GIRDER BUCKLING CONTROL:"));
}

TEST(GirderReport, YieldSectionWordingFollowsSafetyFormatEndConditionAndPressure) {
    const struct {
        int safety, sniped;
        double psd;
        std::vector<std::string> present, absent;
    } cases[] = {
        {1,
         0,
         0.05,
         {" (check at points 1-2, plate(p) and girder(g)). ", " , ref DNV OS C201, sec 6, C400",
          "GIRDER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, C 600):", "DNV OS C201, sec 6, C400, Np>5",
          "GIRDER WEB AREA: (DNV-OS-C201, sec 6, C 603):"},
         {"DNV-OS-C101", "DNV OS C101"}},
        {0,
         1,
         0.05,
         {" (check at point 2, plate(p) and girder(g)). ", " (check at point 2, plate(p) and girder(g))"},
         {"points 1-"}},
        {0, 0, 0, {"GIRDER WEB AREA: (DNV-OS-C101, sec 5, G 603):"}, {"GIRDER SECTION MODULUS CHECK", "Np>5"}},
    };
    for (const auto& c : cases) {
        auto st = DefaultCase();
        st->Input.SafetyFormat = static_cast<std::int16_t>(c.safety);
        st->Input.SnipedGirder = static_cast<std::int16_t>(c.sniped);
        st->Input.psd = c.psd;
        st->Input.PrintSelection = 1;
        Recheck(*st);
        ASSERT_FALSE(st->Status.NotEvaluated());
        RecordingSurface s;
        PrintReport(s, *st, kStamp);
        for (const std::string& t : c.present) EXPECT_TRUE(HasTextContaining(s, t)) << t;
        for (const std::string& t : c.absent) EXPECT_FALSE(HasTextContaining(s, t)) << t;
    }
}

// "Only point 2" leaves the rows of the support (point 1) out of the page:
// one line says so above the results, as "Only control point 2: Yes" in the
// batch file does; a sniped girder, checked at point 2 alone anyway, and a
// girder checked at both points have none.
TEST(GirderReport, OnlyPointTwoIsSaidOnThePage) {
    const std::string line = "Only control point 2: Yes (point 1, the support, was not checked)";
    for (const int selection : {0, 1, 2}) {
        for (const auto& [sniped, only2, said] : {std::tuple{0, 1, true}, {0, 0, false}, {1, 1, false}}) {
            auto st = DefaultCase();
            st->Input.SnipedGirder = static_cast<std::int16_t>(sniped);
            st->Input.OnlyPoint2 = static_cast<std::int16_t>(only2);
            st->Input.PrintSelection = static_cast<std::int16_t>(selection);
            Recheck(*st);
            RecordingSurface s;
            PrintReport(s, *st, kStamp);
            EXPECT_EQ(HasTextContaining(s, line), said) << selection << sniped << only2;
            const auto op = TextOp(s, line);
            if (said && op) {
                EXPECT_TRUE(op->State.Bold);
                // Above the first result section, below the separator.
                const auto first = TextOp(s, selection == 1 ? "GIRDER YIELD CHECK:" : "GIRDER BUCKLING CONTROL:");
                ASSERT_TRUE(first);
                EXPECT_LT(op->Y1, first->Y1);
            }
        }
    }
}

TEST(GirderReport, BothSectionsPrintOnTheNinePointGrid) {
    auto st = DefaultCase();
    st->Input.PrintSelection = 2;
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    EXPECT_TEXT_AT(s, "Girder check based on DNV-RP-C201/OS-C101", 11.5, 3.5);
    // R0 = 48.5 x 81 / 73 on the 9-point grid, margin 13, RatioColumn
    // round(0.95 x 132) - 15 = 110. A 7-point character is 70 / (11906 / 132)
    // = 0.776 columns: UF1g (115) fits, UF1p and UF2g (143) wrap again.
    const double r0 = 48.5 * 81 / 73;
    EXPECT_TEXT_AT(s, "GIRDER BUCKLING CONTROL:", 13, r0 + 0.2);
    // From 110 the ratio and its reference (22 characters of 0.776 columns)
    // would pass the frame at 132 - 13 / 2 = 125.5: they end there.
    EXPECT_TEXT_AT(s, st->Results.BucklingRow1.Ratio, 125.5 - 22 * 70 * 132 / 11906.0, r0 + 2.2);
    EXPECT_EQ(TextOp(s, "GIRDER BUCKLING CONTROL:")->State.FontSize, 7);
    // The yield section starts where the buckling section stopped.
    EXPECT_TEXT_AT(s, "GIRDER YIELD CHECK:", 13, r0 + 5.2 + 6 + 0.2);
    EXPECT_EQ(p.LeftMargin, 13);
    EXPECT_FLOAT_EQ(p.PrintFontSize, 10);
    // The figure rectangle moves with the 9-point margin: 210.0086 mm x 13 /
    // 119 across.
    auto pic = s.OpsOf(DrawOp::Kind::Picture);
    ASSERT_EQ(pic.size(), 1u);
    EXPECT_NEAR(pic[0].X1, 11906 * 25.4 / 1440 * 13 / 119, 1e-9);
}

TEST(GirderReport, FiguresStandInTheSpaceTheBlocksKeptFree) {
    auto st = DefaultCase();
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    // Sketch origin: x0 = 260 x 60 / 119 + 5, y0 = 370 x (73 - 30.5) / 73.
    const double x0 = 260.0 * 60 / 119 + 5, y0 = 370 * 42.5 / 73;
    auto lg = TextOp(s, "Lg", 1);  // (the first is the geometry block's symbol)
    ASSERT_TRUE(lg);
    EXPECT_NEAR(lg->X1, x0 + 9, 1e-9);
    EXPECT_NEAR(lg->Y1, y0 + 35, 1e-9);
    EXPECT_EQ(lg->State.FontSize, 8);
    EXPECT_DOUBLE_EQ(lg->State.ScaleTop, 370);
    EXPECT_DOUBLE_EQ(lg->State.ScaleHeight, -370);
    // Stock picture (FigureNotToScale 1): the page is 210.0086 x 297.0036 mm;
    // x = 210.0086 x 12 / 119, y = 297.0036 x 34.5 / 73, h = 297.0036 x 11
    // / 73, w = 1.1 h.
    const double W = 11906 * 25.4 / 1440, H = 16838 * 25.4 / 1440;
    auto pic = s.OpsOf(DrawOp::Kind::Picture);
    ASSERT_EQ(pic.size(), 1u);
    EXPECT_EQ(pic[0].Text, "pic_t");
    EXPECT_NEAR(pic[0].X1, W * 12 / 119, 1e-9);
    EXPECT_NEAR(pic[0].Y1, H * 34.5 / 73, 1e-9);
    EXPECT_NEAR(pic[0].Y2, H * 11 / 73, 1e-9);
    EXPECT_NEAR(pic[0].X2, 1.1 * H * 11 / 73, 1e-9);
    EXPECT_EQ(s.FontSize(), 10);

    // To scale: the frame, then the outline on (0, 0)-(7 S, 9.94 S) with the
    // plate at x0 = 1.44 S - S / 2, y0 = 5.4 S - 620 / 2.
    st->Neighbours.FigureNotToScale = 0;
    RecordingSurface t;
    PrintReport(t, *st, kStamp);
    EXPECT_TRUE(t.OpsOf(DrawOp::Kind::Picture).empty());
    EXPECT_TRUE(
        HasBox(t, W * 12 / 119, H * 34.5 / 73, W * 12 / 119 + 1.1 * H * 11 / 73, H * 34.5 / 73 + H * 11 / 73, 1e-9));
    const double S = st->Outline.OutlineWidth;
    EXPECT_TRUE(HasBox(t, 0.94 * S, 5.4 * S - 310, 1.94 * S, 5.4 * S - 290, 1e-6));
    auto z = TextOp(t, "Z");
    ASSERT_TRUE(z);
    EXPECT_EQ(z->State.FontSize, 11);
    EXPECT_EQ(t.FontSize(), 10);
}

TEST(GirderReport, HeaderTextsFollowSelectionSafetyFormatAndTexts) {
    const struct {
        int selection, safety;
        const char* basis;
    } cases[] = {
        {0, 1, "Girder check based on DNV-RP-C201"},         {1, 0, "Girder check based on DNV-OS-C101"},
        {1, 1, "Girder check based on DNV-OS-C201"},         {2, 0, "Girder check based on DNV-RP-C201/OS-C101"},
        {2, 1, "Girder Check based on DNV-RP-C201/OS-C201"},
    };
    auto st = DefaultCase();
    for (const auto& c : cases) {
        st->Input.PrintSelection = static_cast<std::int16_t>(c.selection);
        st->Input.SafetyFormat = static_cast<std::int16_t>(c.safety);
        RecordingSurface s;
        PrintReport(s, *st, kStamp);
        EXPECT_TEXT_AT(s, c.basis, 11.5, 3.5);
    }
    // A 50-character project: 45 characters on line 2.1, 5 on line 3.
    st->Input.Project = std::string(45, 'a') + "bcdef";
    st->Input.Identification = std::string(38, 'i') + "j";
    st->Input.CurrentFile = "/Home/Cases/Deck.GIR";
    RecordingSurface s;
    PrintReport(s, *st, {"1.2.2027", 14, 7});
    EXPECT_TEXT_AT(s, std::string(45, 'a'), 48.5 + 9 * 80 / kColumn11, 2.1);
    EXPECT_TEXT_AT(s, "bcdef", 48.5 + 9 * 80 / kColumn11, 3);
    EXPECT_TEXT_AT(s, "j", 48.5 + 16 * 80 / kColumn11, 5);
    EXPECT_TEXT_AT(s, "Time: 14:07", 91.5, 5);
    EXPECT_TEXT_AT(s, "File: /Home/Cases/Deck.GIR", 11.5, 5.9);  // as spelt on disk
}

TEST(GirderReport, GeneralStressAndPlateBlocksFollowTheCase) {
    auto st = DefaultCase();
    st->Input.SnipedGirder = 1;
    st->Input.psd = -0.05;
    st->Input.EffectiveWidthMethod = 1;
    st->Input.StiffenerContinuous = 1;
    Recheck(*st);
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    // Sniped: km2 from Km2Sniped (8), no km1 line, three lines.
    ExpectEndsAt(s, "8.0", 98, 10);
    EXPECT_FALSE(TextOp(s, " - Support"));
    EXPECT_TEXT_AT(s, "Sniped girder", 60, 11);
    EXPECT_TEXT_AT(s, "Stiffener continuous through girder (Eq 8.4)", 12, 24);
    EXPECT_TEXT_AT(s, " MPa (On girder side)", 27, 30.5);
    EXPECT_TEXT_AT(s, "Stiffened plate not effective against Sigy-stress (Method 2 ch 8.4.3)", 60, 31.5);
    EXPECT_TEXT_AT(s, " (2 = field  g = girder, p = plate)", 12 + 24 * kChar7, 48.7);

    // No pressure: four stress lines; the sketch's origin line stays 30.5.
    st->Input.psd = 0;
    Recheck(*st);
    RecordingSurface n;
    const ReportPage p = PrintReport(n, *st, kStamp);
    EXPECT_FALSE(TextOp(n, "psd"));
    EXPECT_DOUBLE_EQ(p.SketchLine, 30.5);
}

// Lk is the user's own or the girder's Lg: either is printed with its digits.
TEST(GirderReport, BucklingLengthIsPrintedWithItsDigits) {
    struct Case {
        bool sniped, own;
        double Lk, Lg;
        const char* printed;
    };
    const Case cases[] = {
        {false, true, 6000.4, 6000, "6000.4"},
        {true, true, 5500.25, 6000, "5500.25"},
        {false, false, 0, 6000.5, "6000.5"},
        {false, true, 6000, 6000, "6000"},
    };
    for (const Case& c : cases) {
        auto st = DefaultCase();
        st->Input.SnipedGirder = c.sniped ? 1 : 0;
        st->Input.Lg = c.Lg;
        if (c.own) {
            (c.sniped ? st->Input.OwnValuesSniped : st->Input.OwnValuesContinuous) = 1;
            (c.sniped ? st->Input.LkSniped : st->Input.LkContinuous) = c.Lk;
        }
        Recheck(*st);
        RecordingSurface s;
        PrintReport(s, *st, kStamp);
        ExpectEndsAt(s, c.printed, 98, 9);
    }
}

TEST(GirderReport, ClassFourWebInTensionPrintsBothModulusPairsAndPushesTheResultsDown) {
    auto st = DefaultCase();
    st->Section.WebClassTension = 4;  // a T whose web is slender in bending
    RecordingSurface s;
    const ReportPage p = PrintReport(s, *st, kStamp);
    EXPECT_TEXT_AT(s, "Plate in compression: ", 79, 38.5);
    EXPECT_TEXT_AT(s, "Wep", 79, 39.5);
    EXPECT_TEXT_AT(s, "Weg", 79, 40.5);
    EXPECT_TEXT_AT(s, "Plate in tension: ", 79, 41.5);
    EXPECT_TEXT_AT(s, "Wep", 79, 42.5);
    EXPECT_TRUE(HasLine(s, 79, 44.6, 113, 44.6, 1e-5));
    EXPECT_TEXT_AT(s, "Flangeclass: ", 79, 47.8);
    // Section block ends at 48.8, below the note's 47.5: the results follow it.
    EXPECT_TRUE(HasLine(s, 12, 49.3, 113, 49.3, 1e-5));
    EXPECT_TEXT_AT(s, "GIRDER BUCKLING CONTROL:", 12, 50);
    (void)p;

    st->Input.WebClass4Option = 1;
    RecordingSurface no;
    PrintReport(no, *st, kStamp);
    EXPECT_FALSE(TextOp(no, "Plate in compression: "));
    EXPECT_TEXT_AT(no, "Local buckling of web not taken into account", 12, 46);
}

TEST(GirderReport, ProfileDataLinesPerKind) {
    const struct {
        int kind;
        std::vector<std::string> symbols;
    } cases[] = {
        {kTableL, {"H", "B", "tw", "tf", "A", "g", "Iy", "Iz"}},
        {kBuiltUpT, {"H", "B", "tw", "tf", "A", "g", "Iy", "Iz"}},
        {kBuiltUpFlatBar, {"H", "tw", "A", "g", "Iy"}},
        {kBulbFlat, {"H", "tw", "c", "r", "B", "tf", "A", "g", "Iy", "Iz"}},
        {kRhs, {"H", "B", "tw", "A", "g", "Iy"}},
        {kTrapezoid, {"H", "B", "tw", "A", "g", "Iy"}},
        {9, {}},
    };
    GirderState st;
    st.Input.GirderDims = {8, 90.4, 12, 20, 0};
    st.CurrentGirder.Iy = 1.234e9;
    for (const auto& c : cases) {
        st.Input.GirderType = static_cast<std::int16_t>(c.kind);
        RecordingSurface s;
        s.Scale(0, 0, 119, 73);
        EXPECT_EQ(PrintProfileData(s, st, 20, 54, 59, 71), static_cast<int>(c.symbols.size()));
        std::vector<std::string> symbols;
        const auto texts = s.OpsOf(DrawOp::Kind::Text);
        // Each line: symbol, "=", value, unit.
        for (std::size_t i = 0; i < texts.size(); i += 4) {
            symbols.push_back(texts[i].Text);
            EXPECT_DOUBLE_EQ(texts[i].Y1, 21 + static_cast<double>(i / 4));
            EXPECT_NEAR(texts[i + 2].X1 + texts[i + 2].X2, 71, 1e-9);
        }
        EXPECT_EQ(symbols, c.symbols) << c.kind;
        if (c.kind == kTableL) {
            EXPECT_TRUE(TextOp(s, "8"));         // H 8 with "#00": no zero ahead
            EXPECT_TRUE(TextOp(s, "90.4"));      // B 90.4: "#0" would name another B
            EXPECT_TRUE(TextOp(s, "1.234E+9"));  // Iy
        }
        if (c.kind == kBulbFlat) {
            EXPECT_TRUE(TextOp(s, "90.4"));  // B with "#0.0"
        }
    }
}

TEST(GirderReport, WrappedInteractionRowsAndAShiftedShearRatio) {
    // Grid scale 119 x 73 as on the page: RatioColumn = 98, margin 12. A
    // 7-point character is 0.69965 columns, so label and values of 123
    // characters reach 12 + 86.06 > 98 and wrap. A row's text must also end
    // a blank before its ratio and limit (22 characters) ending at the frame,
    // 113 - 23 x 0.69965 = 96.91: 122 characters reach 97.36 and wrap too
    // (their limit ran past the frame), 118 reach 94.56 and fit.
    auto st = DefaultCase();
    GirderResults& r = st->Results;
    r.BucklingRow1.Label = std::string(40, 'L');
    r.BucklingRow1.Values = std::string(83, 'v');
    r.BucklingRow3.Label = std::string(40, 'M');
    r.BucklingRow3.Values = std::string(78, 'w');
    r.BucklingRow2.Label = "UF2g = ";
    r.BucklingRow2.Values = "1/2 = ";
    r.BucklingRow4.Colour = common::kColourRed;
    // Shear with its note: 130 characters end at 12 + 90.95 = 102.95, past
    // 98 + 2: its ratio moves to round(104.95) = 105.
    st->Input.ConsiderShear = 1;
    r.ShearRow.Label = std::string(20, 'S');
    r.ShearRow.Values = std::string(20, 's');
    r.ShearRow.Extra = std::string(85, 'e');
    r.ShearRow.Ratio = "0.77";
    RecordingSurface s;
    s.Scale(0, 0, 119, 73);
    double line = 10;
    PrintBucklingResults(s, *st, line, 12);
    EXPECT_TEXT_AT(s, std::string(40, 'L'), 12, 12.2);
    EXPECT_TEXT_AT(s, std::string(83, 'v'), 32, 13.2);
    const double ch = 70 * 119 / 11906.0;                          // a 7-point character, in columns
    EXPECT_TEXT_AT(s, r.BucklingRow1.Ratio, 113 - 22 * ch, 13.2);  // ends at the frame, 119 - 6
    EXPECT_TEXT_AT(s, std::string(40, 'M') + std::string(78, 'w'), 12, 14.2);
    auto red = TextOp(s, r.BucklingRow4.Ratio, r.BucklingRow4.Ratio == r.BucklingRow1.Ratio ? 1 : 0);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->State.ForeColor, 0x000080u);  // palette 4, RGB(128, 0, 0)
    // Its ratio column moves to 105, where the ratio and its reference would
    // pass the frame; it goes back as far as the shear text and a blank
    // allow: 12 + (130 + 1) characters.
    EXPECT_TEXT_AT(s, "0.77", 12 + 131 * ch, 17.2);
    EXPECT_NEAR(line, 10 + 5.2 + 5, 1e-9);  // one wrapped row
}

TEST(GirderReport, APageWithoutSizeGetsNothingDrawn) {
    auto st = DefaultCase();
    RecordingSurface s(0, 0);
    PrintReport(s, *st, kStamp);
    EXPECT_TRUE(s.Ops().empty());
}

// Every number of the effective-section block comes from its own field: each
// field gets a value no other field has, so a swapped pair shows.
TEST(GirderReport, EffectiveSectionValuesComeFromTheirOwnFields) {
    auto st = DefaultCase();
    EffectiveGirderSection& es = st->Section;
    es.zp = 312.34;     // "##0.0" -> 312.3
    es.zpl = 45.06;     // less t / 2 = 10 -> 35.06 -> 35.1
    es.Ae = 23456;      // 2.3456E+4 -> 2.346E+4
    es.Ie = 8.7654e8;   // -> 8.765E+8
    es.Wep2 = 1.111e6;  // plate in compression (check point 2)
    es.WeG2 = 2.222e6;
    es.Wep1 = 3.333e6;  // plate in tension (check point 1)
    es.WeG1 = 4.444e6;
    es.WebClassCompression = 1;
    es.WebClassTension = 4;  // case A: both pairs
    es.WebClassAxial = 3;
    es.FlangeClass = 2;
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    // Column 79: values end on 79 + 20 = 99, lines from 33.5 + 1.
    ExpectEndsAt(s, "312.3", 99, 34.5);
    ExpectEndsAt(s, "35.1", 99, 35.5);
    ExpectEndsAt(s, "2.346E+4", 99, 36.5);
    ExpectEndsAt(s, "8.765E+8", 99, 37.5);
    EXPECT_TEXT_AT(s, "Plate in compression: ", 79, 38.5);
    ExpectEndsAt(s, "1.111E+6", 99, 39.5);
    ExpectEndsAt(s, "2.222E+6", 99, 40.5);
    EXPECT_TEXT_AT(s, "Plate in tension: ", 79, 41.5);
    ExpectEndsAt(s, "3.333E+6", 99, 42.5);
    ExpectEndsAt(s, "4.444E+6", 99, 43.5);
    // Rule at 43.5 + 1.1, classes from 44.8 in the column after "Flangeclass: ".
    const double number = 79 + 13 * kChar8;
    EXPECT_TEXT_AT(s, " 1 ", number, 44.8);
    EXPECT_TEXT_AT(s, " M - Pl in compr.", number + 3 * kChar8, 44.8);
    EXPECT_TEXT_AT(s, " 4 ", number, 45.8);
    EXPECT_TEXT_AT(s, " 3 ", number, 46.8);
    EXPECT_TEXT_AT(s, " N - Axial force", number + 3 * kChar8, 46.8);
    EXPECT_TEXT_AT(s, " 2 ", number, 47.8);
}

TEST(GirderReport, FailedCheckSaysSoAndPrintsNoStaleResults) {
    auto st = DefaultCase();
    // A plate thickness of 0 is not checked: the run stops at its start.
    st->Input.t = 0;
    st->Input.PrintSelection = 2;
    st->Neighbours.FigureNotToScale = 0;
    Recheck(*st);
    ASSERT_TRUE(st->Status.NotEvaluated());
    RecordingSurface s;
    PrintReport(s, *st, kStamp);

    EXPECT_TRUE(HasTextContaining(s, "CHECK FAILED"));
    EXPECT_TRUE(HasTextContaining(s, StatusText(*st)));
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text)) {
        if (op.Text.find("CHECK FAILED") != std::string::npos || op.Text == StatusText(*st)) {
            EXPECT_EQ(op.State.ForeColor, common::kRed);
            EXPECT_TRUE(op.State.Bold);
        }
        // No -2 marker and no summary of an earlier run.
        EXPECT_EQ(op.Text.find("-2.00"), std::string::npos) << op.Text;
        EXPECT_NE(op.Text.rfind("Le = ", 0), 0u) << op.Text;
    }
    // Every row that was printed says it was not evaluated, in red, N/A.
    int notEvaluated = 0;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text))
        if (op.Text.find("not evaluated") != std::string::npos) ++notEvaluated;
    EXPECT_GE(notEvaluated, 9);  // UF1g, UF1p, UF2g, UF2p, shear, two yield, two moduli
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text)) {
        if (op.Text == "N/A") {
            EXPECT_EQ(op.State.ForeColor, 0x000080u);
        }
    }
    // The effective section is not shown and neither is its figure.
    EXPECT_TRUE(HasTextContaining(s, "Not evaluated: the check failed"));
    EXPECT_FALSE(TextOp(s, "zp"));
    EXPECT_FALSE(TextOp(s, "Webclass: "));
    EXPECT_FALSE(TextOp(s, "Local buckling of web taken into account"));
    EXPECT_TRUE(HasTextContaining(s, "Effective width Le = not evaluated"));
    // and no unit behind it.
    EXPECT_TRUE(HasTextContaining(s, "Effective width Le = not evaluated calculated according to DNV OS C101"));
    EXPECT_FALSE(HasTextContaining(s, "not evaluated mm"));
    EXPECT_FALSE(TextOp(s, "Z"));
    EXPECT_FALSE(TextOp(s, "Le"));
    // The inputs are still printed as they stand.
    EXPECT_TEXT_AT(s, "Plate thickness", 12, 22);
}

// A girder of a tf its dialog refuses (0.05, from a case file or a batch
// row) is named on the page with the tf it has, in the profile line and the
// property block beside the refusal: the patterns would print 0.1, a tf the
// dialog takes.
TEST(GirderReport, RefusedDimensionIsPrintedAsTheCaseHoldsIt) {
    auto st = DefaultCase();
    st->Input.GirderBuiltUp.T.tf = 0.05;
    st->Input.PrintSelection = 2;
    Recheck(*st);
    ASSERT_EQ(st->Status.Reason(), "tf (girder) = 0.05 is refused (tf >= 0.1)");
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    EXPECT_TRUE(TextOp(s, "  Built-up: T 600x200x12.0x0.05"));
    EXPECT_FALSE(HasTextContaining(s, "12.0x0.1"));
    EXPECT_TRUE(TextOp(s, "0.05"));  // tf = 0.05 mm
    EXPECT_FALSE(TextOp(s, "0.1"));
}

// A Sigy that leaves Eq 7.16 without a real root and a value its box
// refuses (as a case file can hold it): no check runs, and the page says
// which box refuses what, not the note on the plate flange.
TEST(GirderReport, FailedCheckAfterEq716NamesTheStepThatStopped) {
    auto st = DefaultCase();
    st->Input.Sigy = -300;
    st->Input.OwnValuesContinuous = 1;
    st->Input.Km1Continuous = 0;  // its box refuses it
    Recheck(*st);
    ASSERT_TRUE(st->Status.NotEvaluated());
    EXPECT_EQ(st->Status.Reason(), "km1 (continuous girder) = 0.0 is refused (3 <= moment factor <= 40)");
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    EXPECT_TRUE(TextOp(s, st->Status.Reason()));
    EXPECT_FALSE(HasTextContaining(s, "ref eq 7.16"));
}

// The new project with a buckling length whose square, Eq 8.16's divisor, is
// beyond a double: the run stops in the capacity check, after its section
// and yield check; the page holds every block.
std::unique_ptr<GirderState> StoppedInTheCapacityCheck() {
    auto st = DefaultCase();
    st->Input.OwnValuesContinuous = 1;
    st->Input.LkContinuous = 1e300;
    st->Input.PrintSelection = 2;
    st->Neighbours.FigureNotToScale = 0;
    Recheck(*st);
    return st;
}

// A run that stops in the buckling check, after the yield check: the yield
// usage factors of this run stand, so the failure line speaks of buckling only.
TEST(GirderReport, FailureInTheBucklingCheckLeavesTheYieldResultsStanding) {
    auto st = StoppedInTheCapacityCheck();
    ASSERT_TRUE(st->Status.NotEvaluated());
    ASSERT_NE(st->UFs.UFyp, common::kNotComputed);
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    EXPECT_FALSE(HasTextContaining(s, "no usage factor of this case is valid"));
    auto why = TextOp(s, st->Status.Reason());
    ASSERT_TRUE(why);
    EXPECT_EQ(why->State.ForeColor, common::kRed);
    EXPECT_NE(st->Status.Reason().find("girder capacity"), std::string::npos) << st->Status.Reason();
    // The yield rows of this run, with their verdict colours, not "not evaluated".
    const GirderResults& r = st->Results;
    EXPECT_TRUE(TextOp(s, r.YieldRow2.Label + r.YieldRow2.Values));
    auto ratio = TextOp(s, r.YieldRow2.Ratio);
    ASSERT_TRUE(ratio);
    EXPECT_EQ(ratio->State.ForeColor, common::PaletteColour(r.YieldRow2.Colour));
    EXPECT_EQ(r.YieldRow2.Label.find("not evaluated"), std::string::npos);
}

// The same stop: what was worked out before the capacity check (the
// effective width, the section and Sigxsd) has one answer in More Results,
// in the line over the buckling results and on the page, and what the
// capacity check works out reads "not evaluated" in each.
TEST(GirderReport, FailureInTheBucklingCheckShowsWhatWasWorkedOutBeforeIt) {
    auto st = StoppedInTheCapacityCheck();
    ASSERT_TRUE(st->Status.NotEvaluated());
    ASSERT_FALSE(st->EffectivePlateStatus.NotEvaluated());
    const auto F = [](double v, const char* pattern) { return common::FormatNumber(v, pattern); };
    const GirderCheckValues& v = st->Values;
    const EffectiveGirderSection& es = st->Section;

    const std::string summary = BucklingSummaryText(*st);
    EXPECT_EQ(summary.substr(0, 5 + F(v.Le, "#0.0").size()), "Le = " + F(v.Le, "#0.0"));
    EXPECT_NE(summary.find("    Sigxsd = " + F(v.Sigxsd, "#0.0") + " MPa    p0 = not evaluated    z* = not evaluated"),
              std::string::npos)
        << summary;
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    EXPECT_TRUE(TextOp(s, summary));
    EXPECT_FALSE(HasTextContaining(s, "Le, Sigxsd, p0 and z* not evaluated"));

    static const std::set<std::string> capacity = {" Q",   " C",  " Taucrl", " Taucrg",  " p0",      " fe",   " fks",
                                                   " fkp", " Ne", " iGe",    " lamdast", " lamdapl", " fETG", " fTG"};
    const std::map<std::string, std::string> worked = {{" CxG", F(v.CxG, "#0.000")},
                                                       {" CyG1", F(v.CyG1, "#0.000")},
                                                       {" CyG2", F(v.CyG2, "#0.000")},
                                                       {" CtG", F(v.CtG, "#0.000")},
                                                       {" Le", F(v.Le, "#0.000")}};
    int weg = 0, wep = 0;
    for (const MoreResultsRow& r : MoreResultsRows(*st).Rows) {
        if (r.Heading) continue;
        if (capacity.count(r.Cells[0])) {
            EXPECT_EQ(r.Cells[1], "not evaluated") << r.Cells[0];
        } else if (r.Cells[0] == " WeG" || r.Cells[0] == " Wep") {
            // The page's section block prints the same moduli.
            const bool g = r.Cells[0] == " WeG";
            const double modulus = g ? (weg++ == 0 ? es.WeG1 : es.WeG2) : (wep++ == 0 ? es.Wep1 : es.Wep2);
            EXPECT_EQ(r.Cells[1], F(modulus, "0.000E+0")) << r.Cells[0];
            EXPECT_TRUE(TextOp(s, r.Cells[1])) << r.Cells[0] << " " << r.Cells[1];
        } else {
            ASSERT_TRUE(worked.count(r.Cells[0])) << r.Cells[0];
            EXPECT_EQ(r.Cells[1], worked.at(r.Cells[0])) << r.Cells[0];
        }
    }
    EXPECT_EQ(weg + wep, 4);
}

// A failing line stands out on a black-and-white print: its ratio is
// underlined besides bold, a passing ratio is not.
TEST(GirderReport, FailingRatiosStandOutWithoutColour) {
    auto st = DefaultCase();
    GirderResults& r = st->Results;
    r.BucklingRow2 = {"UF2g = ", "1/2 = ", "1.39", " > 1.00 (Eq 8.31)", common::kColourRed};
    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    EXPECT_GE(drawtest::ExpectFailuresStandOut(s), 1);
    auto failing = TextOp(s, "1.39");
    ASSERT_TRUE(failing);
    EXPECT_TRUE(failing->State.Underline);
}

}  // namespace
}  // namespace kolbarg

namespace kolbarg {
namespace {

using common::RecordingSurface;
using namespace kolbarg::testing;

// Eq 7.16 without a real root (the new project with Sigy = -300): there is no
// effective plate flange. The factors CyG keep dy >= 1, so the width worked
// out from them exceeds the most the plate can give, (L1 + L2) / 2. Nothing
// that rests on it is a value on screen, on paper, in More Results or in the
// profile dialog's panel; what rests on the gross girder (Sigxsd, the
// shear-lag width of the yield check, Taucrl, CxG, CtG, the torsional
// stresses, the axial web class) stays.
TEST(GirderReport, NoEffectivePlateLeavesNothingThatRestsOnIt) {
    auto st = DefaultCase();
    st->Input.Sigy = -300;
    st->Input.PrintSelection = 2;
    st->Neighbours.FigureNotToScale = 0;
    Recheck(*st);
    ASSERT_FALSE(st->Status.NotEvaluated());
    ASSERT_TRUE(st->EffectivePlateStatus.NotEvaluated());
    const GirderInput& in = st->Input;
    ASSERT_GT(st->Values.Le, (in.L1 + in.L2) / 2);
    const auto F = [](double v, const char* pattern) { return common::FormatNumber(v, pattern); };
    const EffectiveGirderSection& es = st->Section;

    // The line over the buckling results, the same on screen and on paper.
    const std::string summary = BucklingSummaryText(*st);
    EXPECT_EQ(summary, "Le = not evaluated    Sigxsd = " + F(st->Values.Sigxsd, "#0.0") +
                           " MPa    p0 = not evaluated    z* = not evaluated");

    RecordingSurface s;
    PrintReport(s, *st, kStamp);
    EXPECT_TRUE(TextOp(s, summary));
    for (const std::string& stale : {F(st->Values.Le, "#0.0"), F(es.zp, "##0.0"), F(es.Ae, "0.000E+0"),
                                     F(es.Ie, "0.000E+0"), F(es.Wep1, "0.000E+0"), F(es.WeG1, "0.000E+0")})
        EXPECT_FALSE(HasTextContaining(s, stale)) << stale;
    // The block of the girder with its plate says so line by line; the
    // axial web class rests on the web alone.
    int notEvaluated = 0;
    for (const std::string& t : s.Texts()) notEvaluated += t == "not evaluated";
    EXPECT_EQ(notEvaluated, 8);  // zp twice, Ae, Ie, Wep, Weg, the web classes in bending
    EXPECT_TRUE(TextOp(s, common::NumberFieldText(es.WebClassAxial, '.')));
    // "not evaluated" is laid out without overprint.
    for (const std::string& over : drawtest::Overprints(s, "not evaluated")) ADD_FAILURE() << over;
    // No section figure drawn with that width.
    EXPECT_FALSE(TextOp(s, "Le"));
    // The yield check's shear-lag width stands.
    EXPECT_TRUE(HasTextContaining(s, "Effective width Le = " + F(es.le_yield, "#0.0")));

    // More Results: the values that rest on Le, Ie or Ae (through fe and Q).
    for (const MoreResultsRow& r : MoreResultsRows(*st).Rows) {
        if (r.Heading) continue;
        static const std::set<std::string> onPlate = {" Q",   " C",       " p0",   " fe",   " lamdast",
                                                      " fks", " lamdapl", " fkp",  " WeG",  " Wep",
                                                      " Ne",  " iGe",     " CyG1", " CyG2", " Le"};
        EXPECT_EQ(r.Cells[1] == "not evaluated", onPlate.count(r.Cells[0]) == 1) << r.Cells[0] << " " << r.Cells[1];
    }

    // The profile dialog's panel of the girder with its plate.
    for (const ControlText& t : GirderSectionPanel(*st, in.GirderType)) {
        static const std::set<std::string> onPlate = {"ae", "zp", "ez", "iy", "wep1", "wep2", "weg1", "weg2"};
        if (onPlate.count(t.control)) {
            EXPECT_EQ(t.text, "not evaluated") << t.control;
        } else if (t.control == "webclass1" || t.control == "webclass2") {
            EXPECT_EQ(t.text, "Webclass: not evaluated");
        } else if (t.control == "sta") {
            EXPECT_EQ(t.text, F(st->CurrentGirder.A, "##0") + " mm2");
        }
    }
}

}  // namespace
}  // namespace kolbarg
