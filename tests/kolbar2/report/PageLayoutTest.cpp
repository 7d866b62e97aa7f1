// Every text of the printed page can be read: none runs off the paper's
// printable area and none is printed over another, for the new-project case
// and for cases whose checks fail.
#include "tests/kolbar2/report/ReportFixture.h"
#include "kolbar2/report/Drawing.h"
#include "tests/common/DrawnPage.h"

namespace kolbar2::test {
namespace {

TEST(StripPage, EveryTextReadable) {
    Plate2State fresh;
    ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, fresh.Materials).ok());
    SetDefaultInput(fresh);
    common::SilentNotifier quiet;
    Recalculate(fresh, quiet);
    Plate2State refused = CheckedStrip(-30, -30);
    refused.Input.t = 0;
    Recalculate(refused, quiet);
    struct Case {
        const char* what;
        Plate2State state;
    };
    for (Case& c : std::vector<Case>{{"new project", fresh},
                                     {"compression over the strip's strength", CheckedStrip(-200, -200)},
                                     {"no plate thickness", refused}}) {
        common::RecordingSurface paper;
        PrintReport(paper, c.state, {"12.12.2026", 9, 5});
        EXPECT_EQ(drawtest::UnreadableTexts(paper), std::vector<std::string>{}) << c.what;
    }
}

}  // namespace
}  // namespace kolbar2::test

namespace kolbar2::test {
namespace {

// The printed strip sketch's edge markers beside the corners of the strip's
// face (y up): A at the supported edge three above its corner, B at the free
// edge one below, both two left of the strip.
TEST(StripPage, SketchEdgeMarkersInTheirPlaces) {
    Plate2State state = CheckedStrip(-30, -30);
    common::RecordingSurface paper;
    PrintReport(paper, state, {"12.12.2026", 9, 5});
    const common::DrawOp face = drawtest::FirstFilledBox(paper);
    ASSERT_EQ(face.What, common::DrawOp::Kind::Box);
    const double left = std::min(face.X1, face.X2), top = std::max(face.Y1, face.Y2),
                 bottom = std::min(face.Y1, face.Y2);
    EXPECT_EQ(drawtest::MisplacedMarkers(paper, {{"A", left - 2, top + 3}, {"B", left - 2, bottom - 1}}, 1e-9),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace kolbar2::test

namespace kolbar2::test {
namespace {

// The longest values the boxes take: nine-digit stresses and geometry, a
// usage factor in the thousands, and every box refused at once (the reasons
// stand in place of the result).
struct LongestCase {
    const char* what;
    float s, t;
    double sigxA;  // as a case file holds it, all its digits
    float sigxB, gm, UF;
};
constexpr LongestCase kLongestCases[] = {
    {"nine-digit stresses", 400, 10, -123.456789, -0.123456789f, 1.15f, 1},
    {"nine-digit geometry", 12345.6789f, 12.3456789f, -12.3456789, -1.23456789f, 1.15f, 1},
    {"usage factor in the thousands", 12345.6789f, 1.23456789f, -123456.789, -1234.56789f, 1.15f, 0.123456789f},
    {"every box refused", -12345.6789f, -12.3456789f, -123.456789, -0.123456789f, -1.23456789f, -0.123456789f},
};

// The case on the shipped tables, checked.
Plate2State Checked(const LongestCase& c) {
    Plate2State state;
    EXPECT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, state.Materials).ok());
    SetDefaultInput(state);
    state.Input.SigxA = common::StoredNumber(c.sigxA);
    state.Input.SigxB = c.sigxB;
    state.Input.s = c.s;
    state.Input.t = c.t;
    state.Input.gm = c.gm;
    state.Input.UF = c.UF;
    common::SilentNotifier quiet;
    Recalculate(state, quiet);
    return state;
}

// The longest values a field can hold, in the fonts the page may find: each
// value line's value keeps clear of its "=" (a minus under the "=" read as
// tension: "SigxA =123.456789 MPa") and every text stays readable.
TEST(StripPage, LongestValuesKeepClearOfTheirSigns) {
    for (const LongestCase& c : kLongestCases) {
        for (const double widen : drawtest::kFontWidths) {
            Plate2State state = Checked(c);
            drawtest::ProportionalSurface paper(widen);
            PrintReport(paper, state, {"12.12.2026", 9, 5});
            EXPECT_EQ(drawtest::UnreadableTexts(paper), std::vector<std::string>{}) << c.what << ", font " << widen;
        }
    }
}

// The result panel as the window's result box shows it (14752 x 4593 twips
// at the window's size, 110 units across and 14 down): every text lies
// inside the box and clear of the others, in the fonts the window may find;
// the reasons of refused boxes break between reasons, never inside a
// bracketed rule.
TEST(ResultPanelDrawing, LongestValuesStayInsideTheBox) {
    for (const LongestCase& c : kLongestCases) {
        for (const double widen : drawtest::kFontWidths) {
            Plate2State state = Checked(c);
            drawtest::ProportionalSurface box(widen, 14752, 4593);
            box.Scale(0, 0, 110, 14);
            double y = 1;
            DrawResultText(box, state, y, 1, 0);
            EXPECT_EQ(drawtest::UnreadableTexts(box, 0), std::vector<std::string>{})
                << c.what << ", font " << widen << "\n"
                << ::testing::PrintToString(box.Texts());
            // The reasons of refused boxes break between reasons, a
            // bracketed rule whole on its line.
            if (!state.Status.NotEvaluated()) continue;
            const auto lines = drawtest::WrappedLines(box.Texts(), state.Status.Reason());
            EXPECT_FALSE(lines.empty()) << c.what << ", font " << widen << "\n"
                                        << ::testing::PrintToString(box.Texts());
            EXPECT_EQ(drawtest::BadBreaks(lines), std::vector<std::string>{}) << c.what << ", font " << widen;
        }
    }
}

}  // namespace
}  // namespace kolbar2::test
