// Every text of the printed page can be read: none runs off the paper's
// printable area and none is printed over another, for the new-project case
// and for cases whose checks fail, with either decimal separator.
#include <gtest/gtest.h>

#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "kolbar1/engine/PlateCheck.h"
#include "kolbar1/report/PlateDrawing.h"
#include "tests/common/DrawnPage.h"

namespace kolbar1 {
namespace {

TEST(PlatePage, EveryTextReadable) {
    struct Case {
        const char* what;
        float sigxA, sigxB, sigyA, sigyC, t;
    };
    const Case cases[] = {
        {"new project", 0, 0, 0, 0, 0},
        {"transverse compression over the plate's strength", 0, 0, -300, -300, 0},
        {"longitudinal compression over the plate's strength", -250, -250, 0, 0, 0},
        {"the in-plane stresses reach the yield stress", -500, -300, -50, -50, 0},
        {"no plate thickness", -30, -30, 0, 0, -1},
    };
    for (const Case& c : cases) {
        for (const char sep : {'.', ','}) {
            Plate1State state;
            ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, state.Materials).ok());
            SetDefaultInput(state);
            state.DecimalSeparator = sep;
            Plate1Input& in = state.Input;
            if (c.what != cases[0].what) {
                in.SigxA = c.sigxA;
                in.SigxB = c.sigxB;
                in.SigyA = c.sigyA;
                in.SigyC = c.sigyC;
            }
            if (c.t < 0) in.t = 0;
            common::SilentNotifier quiet;
            Recalculate(state, quiet);
            common::RecordingSurface paper;
            PrintReport(state, paper, {"12.12.2026", 9, 5});
            EXPECT_EQ(drawtest::UnreadableTexts(paper), std::vector<std::string>{}) << c.what << ", '" << sep << "'";
        }
    }
}

// A page whose bold type is wider than its plain (as a printer's is): the
// room kept for each ratio and its limit is measured with the ratio in bold,
// so every limit stays on its ratio's line inside 0.95 of the width (SigyA =
// -20: "UF = Sigj/SigRd = 30.0/273.9 = 0.11 < 1.00 (Point C)"; -300: the
// buckling row wraps).
class WideBoldSurface : public common::RecordingSurface {
protected:
    Extent MeasureText(std::string_view text) const override {
        Extent extent = RecordingSurface::MeasureText(text);
        if (Bold()) extent.Width *= 1.5;
        return extent;
    }
};

TEST(PlatePage, LimitsStayBesideBoldRatios) {
    for (const float sigy : {-20.0f, -300.0f}) {
        Plate1State state;
        ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, state.Materials).ok());
        SetDefaultInput(state);
        state.Input.SigyA = sigy;
        if (sigy == -300.0f) state.Input.SigyC = sigy;
        common::SilentNotifier quiet;
        Recalculate(state, quiet);
        WideBoldSurface paper;
        PrintReport(state, paper, {"12.12.2026", 9, 5});
        const std::vector<common::DrawOp> texts = paper.OpsOf(common::DrawOp::Kind::Text);
        int limits = 0;
        for (std::size_t i = 1; i < texts.size(); ++i) {
            if (texts[i].Text.find("1.00") == std::string::npos || !texts[i - 1].State.Bold) continue;
            ++limits;
            EXPECT_DOUBLE_EQ(texts[i].Y1, texts[i - 1].Y1) << sigy << texts[i].Text;
        }
        EXPECT_EQ(limits, 2) << sigy;  // yield and buckling
    }
}

}  // namespace
}  // namespace kolbar1

namespace kolbar1 {
namespace {

// The printed plate sketch's corner markers, by their offset from the plate's
// corners (y up): A (top left) and C (top right) three above their corners,
// B and D one below, A and B two left of the plate, C and D one right of it.
// Tall and wide plates, so that a marker moved or with its x and y swapped is
// out of place.
TEST(PlatePage, SketchCornerMarkersInTheirPlaces) {
    for (const float s : {700.0f, 2000.0f}) {
        Plate1State state;
        ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, state.Materials).ok());
        SetDefaultInput(state);
        state.Input.s = s;
        state.Input.L = 2400;
        common::SilentNotifier quiet;
        Recalculate(state, quiet);
        common::RecordingSurface paper;
        PrintReport(state, paper, {"12.12.2026", 9, 5});
        const common::DrawOp plate = drawtest::FirstFilledBox(paper);
        ASSERT_EQ(plate.What, common::DrawOp::Kind::Box);
        const double left = plate.X1, right = plate.X2, top = std::max(plate.Y1, plate.Y2),
                     bottom = std::min(plate.Y1, plate.Y2);
        EXPECT_EQ(drawtest::MisplacedMarkers(paper,
                                             {{"A", left - 2, top + 3},
                                              {"B", left - 2, bottom - 1},
                                              {"C", right + 1, top + 3},
                                              {"D", right + 1, bottom - 1}},
                                             1e-9),
                  std::vector<std::string>{})
            << s;
    }
}

}  // namespace
}  // namespace kolbar1

namespace kolbar1 {
namespace {

// SigyA = SigyC = -300 MPa: the buckling row's formula is too long for one
// line and wraps. Every ratio still stands in the one ratio column with its
// limit behind it on its line, and the limits end inside 0.95 of the width.
TEST(PlatePage, RatiosAndLimitsShareTheirLineInOneColumn) {
    for (const char sep : {'.', ','}) {
        Plate1State state;
        ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, state.Materials).ok());
        SetDefaultInput(state);
        state.DecimalSeparator = sep;
        state.Input.SigyA = -300;
        state.Input.SigyC = -300;
        common::SilentNotifier quiet;
        Recalculate(state, quiet);
        common::RecordingSurface paper;
        PrintReport(state, paper, {"12.12.2026", 9, 5});
        const std::vector<common::DrawOp> texts = paper.OpsOf(common::DrawOp::Kind::Text);
        std::vector<double> columns;
        for (const common::ResultRow* row : {&state.Results.Yield, &state.Results.Buckling}) {
            std::size_t i = 0;
            while (i + 1 < texts.size() && !(texts[i].Text == row->Ratio && texts[i + 1].Text == row->Reference)) ++i;
            ASSERT_LT(i + 1, texts.size()) << row->Ratio << row->Reference;
            const common::DrawOp &ratio = texts[i], &limit = texts[i + 1];
            EXPECT_DOUBLE_EQ(limit.Y1, ratio.Y1) << row->Reference;
            EXPECT_NEAR(limit.X1, ratio.X1 + ratio.X2, 1e-9) << row->Reference;
            EXPECT_LE(limit.X1 + limit.X2, 0.95 * 119 + 1e-9) << row->Reference;
            columns.push_back(ratio.X1);
        }
        EXPECT_DOUBLE_EQ(columns[0], columns[1]);
    }
}

}  // namespace
}  // namespace kolbar1

namespace kolbar1 {
namespace {

// The longest values the boxes take: nine-digit stresses, geometry and
// pressure, usage factors in the thousands, and every box refused at once
// (the reasons stand in place of the results).
struct LongestCase {
    const char* what;
    float L, s, t, sigxA, sigxB, sigyA, sigyC, tau, p, gm, UF;
};
constexpr LongestCase kLongestCases[] = {
    {"nine-digit stresses", 2000, 1000, 10, -123.456789f, -0.123456789f, -12.3456789f, -1.23456789f, -45.1234567f, 0,
     1.15f, 1},
    {"nine-digit geometry and pressure", 12345.6789f, 1234.56789f, 12.3456789f, -30, -30, 0, 0, 0, -0.123456789f, 1.15f,
     1},
    {"usage factors in the thousands", 12345.6789f, 1234.56789f, 1.23456789f, -123456.789f, -12345.6789f, -12345.6789f,
     -1234.56789f, -12345.6789f, -0.123456789f, 1.15f, 0.123456789f},
    {"every box refused", -12345.6789f, -1234.56789f, -12.3456789f, -30, -30, 0, 0, 0, 0, -1.23456789f, -0.123456789f},
};

// The case on the shipped tables, checked, with the buckling check box as given.
Plate1State Checked(const LongestCase& c, float bucklingCheck = 0) {
    Plate1State state;
    EXPECT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, state.Materials).ok());
    SetDefaultInput(state);
    Plate1Input& in = state.Input;
    in.L = c.L;
    in.s = c.s;
    in.t = c.t;
    in.SigxA = c.sigxA;
    in.SigxB = c.sigxB;
    in.SigyA = c.sigyA;
    in.SigyC = c.sigyC;
    in.Tau = c.tau;
    in.p = c.p;
    in.gm = c.gm;
    in.UF = c.UF;
    in.BucklingCheck = bucklingCheck;
    common::SilentNotifier quiet;
    Recalculate(state, quiet);
    return state;
}

// The longest values a field can hold, in the fonts the page may find: each
// value line's value keeps clear of its "=" (a minus under the "=" read as
// tension: "SigxA =0.12345679 MPa") and every text stays readable.
TEST(PlatePage, LongestValuesKeepClearOfTheirSigns) {
    for (const LongestCase& c : kLongestCases) {
        for (const double widen : drawtest::kFontWidths) {
            Plate1State state = Checked(c);
            drawtest::ProportionalSurface paper(widen);
            PrintReport(state, paper, {"12.12.2026", 9, 5});
            EXPECT_EQ(drawtest::UnreadableTexts(paper), std::vector<std::string>{}) << c.what << ", font " << widen;
        }
    }
}

// The result panel as the window's result box shows it (14601 x 4490 twips
// at the window's size, 110 units across and 14 down), with the buckling
// check box cleared and ticked: every text lies inside the box and clear of
// the others, in the fonts the window may find; the reasons of refused
// boxes break between reasons, never inside a bracketed rule.
TEST(ResultPanel, LongestValuesStayInsideTheBox) {
    for (const LongestCase& c : kLongestCases) {
        for (const float check : {0.0f, 1.0f}) {
            for (const double widen : drawtest::kFontWidths) {
                Plate1State state = Checked(c, check);
                drawtest::ProportionalSurface box(widen, 14601, 4490);
                box.Scale(0, 0, 110, 14);
                double y = 1;
                ShowResultText(state, box, y, 1, kScreenMode);
                EXPECT_EQ(drawtest::UnreadableTexts(box, 0), std::vector<std::string>{})
                    << c.what << ", check " << check << ", font " << widen << "\n"
                    << ::testing::PrintToString(box.Texts());
                // The reasons of refused boxes break between reasons, a
                // bracketed rule whole on its line.
                if (!state.Status.NotEvaluated()) continue;
                const auto lines = drawtest::WrappedLines(box.Texts(), state.Status.Message());
                EXPECT_FALSE(lines.empty()) << c.what << ", font " << widen << "\n"
                                            << ::testing::PrintToString(box.Texts());
                EXPECT_EQ(drawtest::BadBreaks(lines), std::vector<std::string>{})
                    << c.what << ", check " << check << ", font " << widen;
            }
        }
    }
}

}  // namespace
}  // namespace kolbar1
