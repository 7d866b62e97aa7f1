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

// The longest values a field can hold, in the fonts the page may find: each
// value line's value keeps clear of its "=" (a minus under the "=" read as
// tension: "SigxA =123.456789 MPa") and every text stays readable.
TEST(StripPage, LongestValuesKeepClearOfTheirSigns) {
    struct Case {
        const char* what;
        float s, t, sigxA, sigxB;
    };
    for (const Case& c : {Case{"nine-digit stresses", 400, 10, -123.456789f, -0.123456789f},
                          Case{"nine-digit geometry", 12345.6789f, 12.3456789f, -12.3456789f, -1.23456789f}}) {
        for (const double widen : drawtest::kFontWidths) {
            Plate2State state;
            ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, state.Materials).ok());
            SetDefaultInput(state);
            state.Input.SigxA = common::StoredNumber(c.sigxA);
            state.Input.SigxB = c.sigxB;
            state.Input.s = c.s;
            state.Input.t = c.t;
            common::SilentNotifier quiet;
            Recalculate(state, quiet);
            drawtest::ProportionalSurface paper(widen);
            PrintReport(paper, state, {"12.12.2026", 9, 5});
            EXPECT_EQ(drawtest::UnreadableTexts(paper), std::vector<std::string>{}) << c.what << ", font " << widen;
        }
    }
}

}  // namespace
}  // namespace kolbar2::test
