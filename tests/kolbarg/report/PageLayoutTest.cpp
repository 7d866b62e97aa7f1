// Every text of the printed page can be read: none runs off the paper's
// printable area and none is printed over another, for every print selection
// of the new-project case and of a case whose check fails.
#include "kolbarg/report/Drawings.h"
#include "kolbarg/report/GirderReport.h"
#include "tests/common/DrawnPage.h"
#include "tests/kolbarg/report/ReportFixture.h"

namespace kolbarg {
namespace {

TEST(GirderPage, EveryTextReadableInEverySelection) {
    struct Case {
        const char* what;
        float t;  // the plate thickness; 0 stops the check at its start
    };
    for (const Case& c : {Case{"new project", -1}, Case{"failed check", 0}}) {
        for (const std::int16_t selection : {0, 1, 2}) {
            auto st = testing::DefaultCase();
            if (c.t >= 0) st->Input.t = c.t;
            st->Input.PrintSelection = selection;
            testing::Recheck(*st);
            common::RecordingSurface s;
            PrintReport(s, *st, {"12.12.2026", 9, 5});
            EXPECT_EQ(drawtest::UnreadableTexts(s), std::vector<std::string>{})
                << c.what << ", selection " << selection;
        }
    }
}

}  // namespace
}  // namespace kolbarg

namespace kolbarg {
namespace {

// The printed panel sketch's check-point markers 1 to 3 beside the girder's
// web line, by their offset from the sketch's origin, worked out from the
// plan view's first box (17, 15): 1 at the plate side (54), 2 at mid-height
// (35), 3 at the free flange (15), all at 34.5 across. A marker moved or with
// its x and y swapped is out of place.
TEST(GirderPage, SketchMarkersInTheirPlaces) {
    for (const std::int16_t selection : {0, 1, 2}) {
        auto st = testing::DefaultCase();
        st->Input.PrintSelection = selection;
        common::RecordingSurface s;
        PrintReport(s, *st, {"12.12.2026", 9, 5});
        const common::DrawOp plan = drawtest::FirstFilledBox(s);
        ASSERT_EQ(plan.What, common::DrawOp::Kind::Box);
        ASSERT_EQ(plan.State.FillColor, common::SystemColour(0));
        const double x0 = plan.X1 - 17, y0 = plan.Y1 - 15;
        EXPECT_EQ(drawtest::MisplacedMarkers(
                      s, {{"1", x0 + 34.5, y0 + 54}, {"2", x0 + 34.5, y0 + 35}, {"3", x0 + 34.5, y0 + 15}}),
                  std::vector<std::string>{})
            << "selection " << selection;
    }
}

}  // namespace
}  // namespace kolbarg

namespace kolbarg {
namespace {

// A girder whose label holds the longest dimensions a box takes prints the
// whole label clear of "Girder property:" (a smaller type where it is long),
// and every text of the page stays readable, in the fonts the page may find.
TEST(GirderPage, LongestProfileLabelsKeepClearOfTheProperties) {
    struct Case {
        const char* what;
        std::int16_t type;
    };
    for (const Case& c :
         {Case{"built-up T", kBuiltUpT}, Case{"trapezoid", kTrapezoid}, Case{"deep flat bar", kBuiltUpFlatBar}}) {
        for (const double widen : drawtest::kFontWidths) {
            auto st = testing::DefaultCase();
            st->Input.GirderType = c.type;
            st->Input.GirderBuiltUp.T = {600.123456789, 200.123456789, 12.3456789, 20.3456789};
            st->Input.GirderBuiltUp.Trapezoid = {600.123456789, 200.123456789, 50.123456789, 12.3456789};
            st->Input.GirderBuiltUp.FlatBar = {2000.123456789, 12.3456789};
            testing::Recheck(*st);
            ASSERT_NE(GirderProfileText(*st).find("0.123456789x"), std::string::npos) << GirderProfileText(*st);
            drawtest::ProportionalSurface s(widen);
            PrintReport(s, *st, {"12.12.2026", 9, 5});
            EXPECT_EQ(drawtest::UnreadableTexts(s), std::vector<std::string>{}) << c.what << ", font " << widen;
            EXPECT_TRUE(testing::HasTextContaining(s, "0.123456789x")) << c.what;
        }
    }
}

}  // namespace
}  // namespace kolbarg

namespace kolbarg {
namespace {

// The panel sketch as the main window's picture box shows it (5133 x 3585
// twips at the window's size, user scale (0, 75)-(100, 0), origin (0, 5),
// 8.25-point type) and as the page prints it, for each sign of the stresses
// and the pressure (the diagrams and the side view move with them) at the
// longest values the boxes take: every label lies inside the box and clear
// of every other, in the fonts the window and the page may find.
TEST(PanelSketch, EveryLabelInsideItsBoxAndClearOfTheOthers) {
    const double big = -123456.789;
    for (const double sigx1 : {big, 0.0, -big})
        for (const double sigx3 : {big, 0.0, -big})
            for (const double sigy : {big, 0.0, -big})
                for (const double psd : {-1.23456789, 0.0, 1.23456789})
                    for (const double widen : drawtest::kFontWidths) {
                        GirderInput in = testing::DefaultCase()->Input;
                        in.Sigx1 = sigx1;
                        in.Sigx3 = static_cast<float>(sigx3);
                        in.Sigy = sigy;
                        in.psd = psd;
                        drawtest::ProportionalSurface box(widen, 5133, 3585);
                        box.SetFontSize(8.25);
                        box.Scale(0, 75, 100, 0);
                        DrawPanelSketch(box, in, 0, 5);
                        EXPECT_EQ(drawtest::UnreadableTexts(box, 0), std::vector<std::string>{})
                            << sigx1 << ", " << sigx3 << ", " << sigy << ", " << psd << ", font " << widen;
                    }
}

TEST(GirderPage, SketchLabelsClearForEverySignOfTheLoads) {
    const double big = -123.456789;
    for (const double sigx1 : {big, 0.0, -big})
        for (const double sigy : {big, 0.0, -big})
            for (const double psd : {-0.123456789, 0.0, 0.123456789})
                for (const double widen : drawtest::kFontWidths) {
                    auto st = testing::DefaultCase();
                    st->Input.Sigx1 = sigx1;
                    st->Input.Sigx3 = static_cast<float>(-sigx1);
                    st->Input.Sigy = sigy;
                    st->Input.psd = psd;
                    testing::Recheck(*st);
                    drawtest::ProportionalSurface s(widen);
                    PrintReport(s, *st, {"12.12.2026", 9, 5});
                    EXPECT_EQ(drawtest::UnreadableTexts(s), std::vector<std::string>{})
                        << sigx1 << ", " << sigy << ", " << psd << ", font " << widen;
                }
}

}  // namespace
}  // namespace kolbarg

namespace kolbarg {
namespace {

// The girder dialogs' figure to scale in their box of 225 x 226 pixels inside
// its border (3375 x 3390 twips at 96 dpi, 2250 x 2260 at 144 dpi, the type
// in bold 11 points) for the shapes a section takes: a plate flange far wider
// than the girder is deep, and a flat bar deeper than its plate flange is
// wide. The labels Z, Y, Le and H lie inside the box and clear of each other,
// in the fonts the dialog may find.
TEST(ProfileFigure, LabelsInsideTheBoxForEveryShape) {
    struct Case {
        const char* what;
        std::int16_t type;
        double H;
    };
    for (const Case& c : {Case{"wide plate flange", kBuiltUpT, 600}, Case{"shallow T", kBuiltUpT, 100.123456789},
                          Case{"deep flat bar", kBuiltUpFlatBar, 2000.123456789}}) {
        for (const drawtest::BoxScreen& screen : drawtest::kBoxScreens) {
            auto st = testing::DefaultCase();
            st->Input.GirderType = c.type;
            st->Input.GirderBuiltUp.T.H = c.H;
            st->Input.GirderBuiltUp.FlatBar.H = c.H;
            testing::Recheck(*st);
            st->Neighbours.FigureNotToScale = 0;
            drawtest::ProportionalSurface box = drawtest::BoxOnScreen(screen, 225, 226);
            box.SetBold(true);
            ASSERT_TRUE(DrawProfileFigure(box, *st).Drawn) << c.what;
            EXPECT_EQ(drawtest::UnreadableTexts(box, 0), std::vector<std::string>{})
                << c.what << ", " << screen.dpi << " dpi, font " << screen.widen;
        }
    }
}

}  // namespace
}  // namespace kolbarg
