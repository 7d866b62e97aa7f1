// Every text of the printed page can be read: none runs off the paper's
// printable area and none is printed over another, for every print selection
// of the new-project case and of a case whose check fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "tests/kolbars/report/ReportFixture.h"
#include "kolbars/engine/CapacityCurves.h"
#include "kolbars/report/Drawings.h"
#include "kolbars/report/StiffenerReport.h"
#include "common/core/ValueText.h"
#include "tests/common/DrawnPage.h"

namespace kolbars {
namespace {

TEST(StiffenerPage, EveryTextReadableInEverySelection) {
    struct Case {
        const char* what;
        float sigy;  // SigyA = SigyC
        float psd;
    };
    // -250 MPa across leaves Eq 7.16 without a root: the buckling check fails.
    for (const Case& c :
         {Case{"new project", 0, 0.03f}, Case{"failed check", -250, 0.03f}, Case{"no lateral pressure", 0, 0}}) {
        for (const std::int16_t selection : {0, 1, 2, 31, 32, 33}) {
            auto st = testing::DefaultCase();
            if (c.sigy != 0) {
                st->Input.SigyA = c.sigy;
                st->Input.SigyC = c.sigy;
            }
            st->Input.psd = c.psd;
            st->Input.PrintSelection = selection;
            testing::Recheck(*st);
            ComputeReportCurves(*st);
            common::RecordingSurface s;
            PrintReport(s, *st, {"12.12.2026", 9, 5});
            EXPECT_EQ(drawtest::UnreadableTexts(s), std::vector<std::string>{})
                << c.what << ", selection " << selection;
        }
    }
}

}  // namespace
}  // namespace kolbars

namespace kolbars {
namespace {

// The capacity diagrams of the window's picture box (6855 x 5550 twips) label
// their axes on one round step each (10, 20, 50, 100 ... MPa) with labels that
// stand apart. The plate curve of the new project reaches about -310 MPa of
// Sigy: labelled every 10 MPa, 31 labels 4.7 units apart ran into one another
// (a label is 184 / 27.75 = 6.6 units high), so it takes 50 MPa there.
TEST(CapacityDiagram, AxisLabelsOnRoundStepsStandApart) {
    auto st = testing::DefaultCase();
    ComputeStiffenerCapacityCurve(*st);
    ComputePlateCapacityCurve(*st);
    for (const CurveDiagram which : {CurveDiagram::Stiffener, CurveDiagram::Plate, CurveDiagram::Both}) {
        common::RecordingSurface screen(6855, 5550);
        DrawCapacityDiagram(screen, *st, which, 0, 0, 0);
        EXPECT_EQ(drawtest::UnreadableTexts(screen, 0), std::vector<std::string>{}) << int(which);
        // The Sigy labels stand at x 5, the Sigx labels at y 183.
        for (const bool sigy : {true, false}) {
            std::vector<int> values;
            for (const common::DrawOp& op : screen.OpsOf(common::DrawOp::Kind::Text))
                if (sigy ? op.X1 == 5 : op.Y1 == 183) values.push_back(std::stoi(op.Text));
            ASSERT_GE(values.size(), 2u);
            const int step = values[0];
            EXPECT_TRUE(step == -10 || step == -20 || step == -50 || step == -100) << step;
            for (std::size_t i = 0; i < values.size(); ++i)
                EXPECT_EQ(values[i], step * static_cast<int>(i + 1)) << int(which) << (sigy ? " Sigy" : " Sigx");
            if (which == CurveDiagram::Plate && sigy) {
                EXPECT_EQ(step, -50);
                EXPECT_EQ(values.back(), -300);
            }
        }
    }
}

}  // namespace
}  // namespace kolbars

namespace kolbars {
namespace {

// The printed panel sketch's corner and check-point markers, by their offset
// from the sketch's origin, worked out from the panel (32, 14)-(72, 50): the
// corners A (left, plate side), B, C, D beside the panel's corners, the check
// points 1, 2, 3 along the stiffener at mid-height. A marker moved or with
// its x and y swapped is out of place.
TEST(StiffenerPage, SketchMarkersInTheirPlaces) {
    for (const std::int16_t selection : {0, 1, 2}) {
        auto st = testing::DefaultCase();
        st->Input.PrintSelection = selection;
        common::RecordingSurface s;
        PrintReport(s, *st, {"12.12.2026", 9, 5});
        const common::DrawOp panel = drawtest::FirstFilledBox(s);
        ASSERT_EQ(panel.What, common::DrawOp::Kind::Box);
        ASSERT_EQ(panel.State.ScaleWidth, 280);  // the sketch's own scale
        const double x0 = panel.X1 - 32, y0 = panel.Y1 - 14;
        std::vector<drawtest::Marker> table;
        for (const auto& [label, x, y] : std::vector<std::tuple<std::string, double, double>>{{"A", 29, 55},
                                                                                              {"B", 28, 17},
                                                                                              {"C", 73, 55},
                                                                                              {"D", 74, 17},
                                                                                              {"1", 33, 37},
                                                                                              {"2", 52, 37},
                                                                                              {"3", 69, 37}})
            table.push_back({label, x0 + x, y0 + y});
        EXPECT_EQ(drawtest::MisplacedMarkers(s, table), std::vector<std::string>{}) << "selection " << selection;
    }
}

}  // namespace
}  // namespace kolbars

namespace kolbars {
namespace {

// A stiffener whose label holds the longest dimensions a box takes (a T, and
// a flat bar far deeper than its plate flange is wide) prints the whole label
// clear of "Stiffener property:" (a smaller type where it is long), and every
// text of the buckling page and the curve page stays readable, in the fonts
// the page may find.
TEST(StiffenerPage, LongestProfileLabelsKeepClearOfTheProperties) {
    for (const std::int16_t selection : {0, 33}) {
        for (const std::int16_t kind : {kBuiltUpT, kBuiltUpFlatBar}) {
            for (const double widen : drawtest::kFontWidths) {
                auto st = testing::DefaultCase();
                st->Input.ProfileType = kind;
                st->Input.BuiltUpT = {250.123456789, 100.55, 12.3456789, 14.05f};
                st->Input.BuiltUpFlatBar = {2000.123456789, 12.3456789f};
                st->Input.Tau = 158.15f;
                st->Input.PrintSelection = selection;
                testing::Recheck(*st);
                ComputeReportCurves(*st);
                ASSERT_NE(ReportProfileText(*st).find("0.123456789x"), std::string::npos) << ReportProfileText(*st);
                drawtest::ProportionalSurface s(widen);
                PrintReport(s, *st, {"12.12.2026", 9, 5});
                EXPECT_EQ(drawtest::UnreadableTexts(s), std::vector<std::string>{})
                    << "selection " << selection << ", kind " << kind << ", font " << widen;
            }
        }
    }
}

// The capacity diagrams of the window's picture box (6855 x 5550 twips, a
// window of fixed size): a long Tau is never cut at the box's edge
// ("Tau = 45.12" for 45.125 read as another number); a value too long for
// the line behind "Tau =" stands under it, in the diagram's 8-point type
// where it fits there (45.125 and 158.15 were set in 6 points), smaller only
// where even that line is too short; every text stays clear of the others,
// in the fonts the window may find.
TEST(CapacityDiagram, LongestTauStaysInsideTheBox) {
    for (const float tau : {45.125f, 158.15f, -123.456789f}) {
        for (const CurveDiagram which : {CurveDiagram::Stiffener, CurveDiagram::Plate, CurveDiagram::Both}) {
            for (const double widen : drawtest::kFontWidths) {
                auto st = testing::DefaultCase();
                st->Input.Tau = tau;
                testing::Recheck(*st);
                ComputeStiffenerCapacityCurve(*st);
                ComputePlateCapacityCurve(*st);
                drawtest::ProportionalSurface screen(widen, 6855, 5550);
                DrawCapacityDiagram(screen, *st, which, 0, 0, 0);
                EXPECT_EQ(drawtest::UnreadableTexts(screen, 0), std::vector<std::string>{})
                    << tau << ", " << int(which) << ", font " << widen;
                // "Tau = <value>" on one line, or "Tau =" with the value under it.
                const std::string value = common::NamedValue(tau, "0.0", '.');
                const std::vector<common::DrawOp> texts = screen.OpsOf(common::DrawOp::Kind::Text);
                const auto at = std::find_if(texts.begin(), texts.end(), [&](const common::DrawOp& op) {
                    return op.Text == "Tau = " + value || op.Text == "Tau =";
                });
                ASSERT_NE(at, texts.end()) << ::testing::PrintToString(screen.Texts());
                const common::DrawOp& shown = at->Text == "Tau =" && at + 1 != texts.end() ? *(at + 1) : *at;
                EXPECT_TRUE(shown.Text == value || shown.Text == "Tau = " + value) << shown.Text;
                if (value.size() <= 6) {
                    EXPECT_EQ(shown.State.FontSize, 8) << shown.Text;  // the diagram's own type
                }
            }
        }
    }
}

}  // namespace
}  // namespace kolbars

namespace kolbars {
namespace {

// The panel sketch as the main window's picture box shows it (4821 x 3000
// twips at the window's size, user scale (0, 75)-(100, 0), origin (0, 2),
// 8.25-point type) and as the page prints it, for each sign of the stresses,
// the shear and the pressure (the diagrams and arrows come and go and move
// with them) at the longest values the boxes take: every label lies inside
// the box and clear of every other, in the fonts the window and the page may
// find.
TEST(PanelSketch, EveryLabelInsideItsBoxAndClearOfTheOthers) {
    const double big = -123456.789;
    for (const double sigx : {big, 0.0, -big})
        for (const double sigy : {big, 0.0, -big})
            for (const double tau : {big, 0.0})
                for (const double psd : {-1.23456789, 0.0, 1.23456789})
                    for (const double widen : drawtest::kFontWidths) {
                        StiffenerInput in = testing::DefaultCase()->Input;
                        in.SigxA = sigx;
                        in.SigxB = static_cast<float>(-sigx / 2);
                        in.SigyA = sigy;
                        in.SigyC = static_cast<float>(sigy / 3);
                        in.Tau = static_cast<float>(tau);
                        in.psd = psd;
                        drawtest::ProportionalSurface box(widen, 4821, 3000);
                        box.SetFontSize(8.25);
                        box.Scale(0, 75, 100, 0);
                        DrawPanelSketch(box, in, 0, 2);
                        EXPECT_EQ(drawtest::UnreadableTexts(box, 0), std::vector<std::string>{})
                            << sigx << ", " << sigy << ", " << tau << ", " << psd << ", font " << widen;
                    }
}

TEST(StiffenerPage, SketchLabelsClearForEverySignOfTheLoads) {
    const double big = -123.456789;
    for (const double sigx : {big, 0.0, -big})
        for (const double sigy : {big, 0.0, -big})
            for (const double psd : {-0.123456789, 0.0, 0.123456789})
                for (const double widen : drawtest::kFontWidths) {
                    auto st = testing::DefaultCase();
                    st->Input.SigxA = sigx;
                    st->Input.SigxB = static_cast<float>(-sigx);
                    st->Input.SigyA = sigy;
                    st->Input.SigyC = static_cast<float>(sigy);
                    st->Input.psd = psd;
                    testing::Recheck(*st);
                    drawtest::ProportionalSurface s(widen);
                    PrintReport(s, *st, {"12.12.2026", 9, 5});
                    EXPECT_EQ(drawtest::UnreadableTexts(s), std::vector<std::string>{})
                        << sigx << ", " << sigy << ", " << psd << ", font " << widen;
                }
}

}  // namespace
}  // namespace kolbars

namespace kolbars {
namespace {

// The profile dialogs' figure to scale in their box of 227 x 228 pixels
// inside its border (3405 x 3420 twips at 96 dpi, 2270 x 2280 at 144 dpi, the
// type 11 points) for the shapes a section takes: a plate flange far wider
// than the stiffener is deep, and a flat bar deeper than its plate flange is
// wide. The labels Z, Y, se and H lie inside the box and clear of each other,
// in the fonts the dialog may find.
TEST(ProfileFigure, LabelsInsideTheBoxForEveryShape) {
    struct Case {
        const char* what;
        std::int16_t type;
        double H;
    };
    for (const Case& c : {Case{"wide plate flange", kBuiltUpT, 200}, Case{"shallow T", kBuiltUpT, 50.123456789},
                          Case{"deep flat bar", kBuiltUpFlatBar, 2000.123456789}}) {
        for (const drawtest::BoxScreen& screen : drawtest::kBoxScreens) {
            auto st = testing::DefaultCase();
            st->Input.ProfileType = c.type;
            st->Input.BuiltUpT.H = c.H;
            st->Input.BuiltUpFlatBar.H = c.H;
            st->Input.FigureNotToScale = 0;
            testing::Recheck(*st);
            drawtest::ProportionalSurface box = drawtest::BoxOnScreen(screen, 227, 228);
            ASSERT_TRUE(DrawProfileFigure(box, *st).Drawn) << c.what;
            EXPECT_EQ(drawtest::UnreadableTexts(box, 0), std::vector<std::string>{})
                << c.what << ", " << screen.dpi << " dpi, font " << screen.widen;
        }
    }
}

}  // namespace
}  // namespace kolbars
