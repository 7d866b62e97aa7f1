// The report grid on the recording surface. Its fixed metrics: a character is
// FontSize x 10 twips wide, a line FontSize x 23 twips high. So the 20-letter
// sample is 200 x s twips wide at s points and
//   columns(s) = nearest(W / (200 s) x 20) = nearest(W / (10 s)),
//   lines(s)   = nearest(H / (23 s)),
// with halves to the even neighbour.
#include "common/core/RecordingSurface.h"
#include "common/core/ReportGrid.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace common;

TEST(ReportGrid, CountsPerFontSizeWorkedByHand) {
    struct Case {
        double w, h;
        float cols[4], lines[4];  // sizes 8, 9, 10, 11
    };
    const Case cases[] = {
        // A4, 11906 x 16838 twips:
        // cols: 11906/80 = 148.825 -> 149, /90 = 132.29 -> 132, /100 = 119.06 -> 119,
        //       /110 = 108.24 -> 108 (the quotient 5.41 is multiplied by 20 before rounding)
        // lines: 16838/184 = 91.51 -> 92, /207 = 81.34 -> 81, /230 = 73.21 -> 73,
        //        /253 = 66.55 -> 67
        {11906, 16838, {149, 132, 119, 108}, {92, 81, 73, 67}},
        // The same paper a fraction of a twip off: taken as whole twips.
        {11905.6, 16838.3, {149, 132, 119, 108}, {92, 81, 73, 67}},
        // Letter, 12240 x 15840: wider paper, more columns:
        // cols 153, 136, 122.4 -> 122, 111.27 -> 111; lines 86.09 -> 86, 76.52 -> 77,
        // 68.87 -> 69, 62.61 -> 63
        {12240, 15840, {153, 136, 122, 111}, {86, 77, 69, 63}},
        // Halves go to the even neighbour: 16836/184 = 91.5 -> 92 and
        // 16652/184 = 90.5 -> 90; 12500/100 = 125, 12500/80 = 156.25 -> 156,
        // /90 = 138.9 -> 139, /110 = 113.6 -> 114; 16836/207 = 81.33 -> 81,
        // /230 = 73.2 -> 73, /253 = 66.55 -> 67; 16652/207 = 80.4 -> 80,
        // /230 = 72.4 -> 72, /253 = 65.8 -> 66
        {12500, 16836, {156, 139, 125, 114}, {92, 81, 73, 67}},
        {12500, 16652, {156, 139, 125, 114}, {90, 80, 72, 66}},
    };
    for (const Case& c : cases) {
        RecordingSurface page(c.w, c.h);
        const ReportGrid grid = ReportGrid::Measure(page, ReportGrid::kTitleKolbarG);
        for (int size = 8; size <= 11; ++size) {
            EXPECT_EQ(grid.Columns(size), c.cols[size - 8]) << c.w << " at " << size;
            EXPECT_EQ(grid.Lines(size), c.lines[size - 8]) << c.h << " at " << size;
        }
    }
}

TEST(ReportGrid, MeasurementLeavesTwipsArialEightPointsAndDrawsNothing) {
    RecordingSurface page;
    page.Scale(0, 0, 10, 10);
    page.SetFontSize(15);
    ReportGrid::Measure(page, ReportGrid::kTitleKolbar1);
    EXPECT_EQ(page.GetScaleMode(), ScaleMode::Twips);
    EXPECT_EQ(page.FontName(), "arial");
    EXPECT_DOUBLE_EQ(page.FontSize(), 8);
    EXPECT_TRUE(page.Ops().empty());
}

TEST(ReportGrid, LeftMarginIsATenthOfTheColumnsHalvesToEven) {
    struct Case {
        double w;
        int size;
        int margin;
    };
    // A4: 108 -> 10.8 -> 11 (11 pt), 119 -> 11.9 -> 12 (10 pt), 149 -> 14.9 -> 15 (8 pt).
    // 12500 twips: 125 columns at 10 pt -> 12.5 -> 12; 13500: 135 -> 13.5 -> 14.
    for (const Case& c :
         {Case{11906, 11, 11}, Case{11906, 10, 12}, Case{11906, 8, 15}, Case{12500, 10, 12}, Case{13500, 10, 14}}) {
        RecordingSurface page(c.w, 16838);
        const ReportGrid grid = ReportGrid::Measure(page, ReportGrid::kTitleKolbarS);
        EXPECT_EQ(grid.LeftMargin(c.size), c.margin) << c.w << " at " << c.size;
    }
}

TEST(ReportGrid, UseScalesTheAreaToTheGridAndOnlySizesEightToElevenExist) {
    RecordingSurface page;  // A4: 119 columns, 73 lines at 10 points
    const ReportGrid grid = ReportGrid::Measure(page, ReportGrid::kTitleKolbarG);
    grid.Use(page, 10);
    EXPECT_DOUBLE_EQ(page.ScaleWidth(), 119);
    EXPECT_DOUBLE_EQ(page.ScaleHeight(), 73);
    EXPECT_NEAR(page.ToAreaTwipsX(119), 11906, 1e-6);
    EXPECT_NEAR(page.ToAreaTwipsY(73), 16838, 1e-6);
    // A frame line at 0.95 W on the 11-point grid (W = 108): 102.6 columns =
    // 102.6 / 108 of the page width = 11310.7 twips.
    grid.Use(page, 11);
    EXPECT_NEAR(page.ToAreaTwipsX(0.95 * 108), 0.95 * 11906, 1e-6);
    for (int size : {0, 7, 12, 15, -1}) {
        EXPECT_THROW(grid.Columns(size), std::out_of_range) << size;
        EXPECT_THROW(grid.Lines(size), std::out_of_range) << size;
    }
}

TEST(ReportGrid, PlateSketchScaleIsMillimetresTwoHundredWideWithYUp) {
    // A4 area: 200 units across 11906 twips, 282 units up 16838 twips.
    RecordingSurface page;
    ReportGrid::UseSketchMillimetres(page);
    EXPECT_DOUBLE_EQ(page.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(page.ScaleTop(), 282);
    EXPECT_DOUBLE_EQ(page.ScaleWidth(), 200);
    EXPECT_DOUBLE_EQ(page.ScaleHeight(), -282);
    EXPECT_NEAR(page.ToAreaTwipsY(0), 16838, 1e-6);  // y = 0 at the bottom
    EXPECT_NEAR(page.ToAreaTwipsY(282), 0, 1e-6);    // 282 at the top
    EXPECT_NEAR(page.ToAreaTwipsX(200), 11906, 1e-6);
    // Text hangs below its position: a line is a negative height here.
    page.SetFontSize(10);
    EXPECT_LT(page.TextHeight("L"), 0);
}

namespace {
// A printer that measures every text as nothing (a broken driver or font).
class BlindPrinter : public RecordingSurface {
protected:
    Extent MeasureText(std::string_view) const override { return {0, 0}; }
};
}  // namespace

TEST(ReportGrid, APrinterThatMeasuresNoTextIsAFailureNotAnInfiniteGrid) {
    BlindPrinter page;
    EXPECT_THROW(ReportGrid::Measure(page, ReportGrid::kTitleKolbar2), std::runtime_error);
}

// Any font the system has. A4, 11906 x 16838 twips, fonts measured with
// other metrics (twips per point: a letter's width, a line's height):
// - wider (12.7, 23: 0.635 em letters, as DejaVu Sans where Liberation Sans
//   is missing): type scale 0.5 / 0.635 = 0.7874, so a letter is 10 s twips
//   again and the columns are the fixed metrics' 149, 132, 119, 108; the
//   lines by its own 1.15 em line, as the fixed metrics' 92, 81, 73, 67.
// - taller (10, 30: 1.5 em lines): scale 1.2 / 1.5 = 0.8, letters 8 s:
//   11906 / 64 = 186.0, / 72 = 165.4, / 80 = 148.8, / 88 = 135.3; lines
//   counted as 1.2 em, 24 s:
//   16838 / 192 = 87.7, / 216 = 77.95, / 240 = 70.2, / 264 = 63.8.
// - a bitmap font that keeps its few pixels (2, 4): no scale; counted as
//   0.4 em letters (8 s) and 1 em lines (20 s): columns as above, lines
//   16838 / 160 = 105.2, / 180 = 93.5, / 200 = 84.2, / 220 = 76.5 (not the
//   hundreds that squeezed the page into a strip at its top).
TEST(ReportGrid, AnyFontKeepsThePageOnThePaper) {
    struct Case {
        const char* what;
        double charWidth, lineHeight, typeScale;
        float cols[4], lines[4];
    };
    const Case cases[] = {
        {"wider", 12.7, 23, 10 / 12.7, {149, 132, 119, 108}, {92, 81, 73, 67}},
        {"taller", 10, 30, 0.8, {186, 165, 149, 135}, {88, 78, 70, 64}},
        {"bitmap", 2, 4, 1, {186, 165, 149, 135}, {105, 94, 84, 77}},
    };
    for (const Case& c : cases) {
        RecordingSurface page;
        page.SetMetrics(c.charWidth, c.lineHeight);
        const ReportGrid grid = ReportGrid::Measure(page, ReportGrid::kTitleKolbarG);
        EXPECT_NEAR(page.TypeScale(), c.typeScale, 1e-12) << c.what;
        for (int size = 8; size <= 11; ++size) {
            EXPECT_EQ(grid.Columns(size), c.cols[size - 8]) << c.what << " at " << size;
            EXPECT_EQ(grid.Lines(size), c.lines[size - 8]) << c.what << " at " << size;
        }
    }
    // Liberation Sans's measure (the fixed metrics) keeps its own type, and
    // a page measured again starts from its font's own measure.
    RecordingSurface page;
    page.SetTypeScale(0.5);
    ReportGrid::Measure(page, ReportGrid::kTitleKolbarG);
    EXPECT_EQ(page.TypeScale(), 1);
}
