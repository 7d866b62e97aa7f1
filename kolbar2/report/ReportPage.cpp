// Kolbar2's one-page report: the plate pages' title and material blocks, the
// breadth, thickness and edge stresses around the strip sketch, and the
// result panel.
#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/core/PlateReportHead.h"
#include "common/core/ReportGrid.h"
#include "common/core/ReportText.h"
#include "common/core/Rounding.h"
#include "kolbar2/report/Drawing.h"

namespace kolbar2 {

SketchOrigin PrintReport(common::DrawingSurface& g, Plate2State& state, const common::ReportStamp& stamp) {
    const Plate2Input& in = state.Input;
    const char sep = state.DecimalSeparator;

    // The grid, the title block and the material block, as on every plate page.
    common::PlateReportFacts facts = common::PlateCaseFacts(in, state.Materials.grades);
    facts.spacedTitle = common::ReportGrid::kTitleKolbar2;
    facts.decimalSeparator = sep;
    facts.stamp = stamp;
    const common::PlateReportBody body =
        common::PrintPlateReportHead(g, facts, state.CurrentFontSize, state.PrintLineWidth);
    const double X0 = body.X0;
    double PrintRow = body.row;

    // The space of the sketch, then the geometry (left) and the stresses (right).
    // The sketch draws the strip twice as long as it is broad whatever L the
    // state was left with (a case not checked keeps the last drawn one), and
    // its frame follows the strip drawn.
    const float drawnLength = 2 * in.s;
    const bool tall = static_cast<float>(0.65 * drawnLength) < in.s;
    PrintRow += tall ? 20 : 18;
    const double rowGeo = PrintRow;
    // Each value line through the pages' one fit rule: a value too wide for
    // its field starts behind the "=" in a smaller type, never over it (a
    // minus sign under the "=" read as tension).
    common::PrintValueLine(g, PrintRow, body.A, "s", body.B, body.C, common::ValueText(in.s, "#####", sep), " mm",
                           false);
    PrintRow += 1;
    common::PrintValueLine(g, PrintRow, body.A, "t", body.B, body.C, common::ValueText(in.t, "##0.0", sep), " mm",
                           false);
    const double rI = common::RoundHalfEven(rowGeo);
    common::PrintValueLine(g, rI, body.E, "SigxA", body.F, body.G, common::NamedValue(in.SigxA, "###0.0", sep), " MPa",
                           false);
    common::PrintValueLine(g, rI + 1, body.E, "SigxB", body.F, body.G, common::ValueText(in.SigxB, "###0.0", sep),
                           " MPa", false);
    PrintRow += 1.5;
    g.SetDrawWidth(state.PrintLineWidth);
    g.Line(X0, PrintRow, body.columns - 0.5 * X0, PrintRow);
    PrintRow += 1;

    // The results.
    DrawResultText(g, state, PrintRow, X0, 1);

    // The sketch in its frame, in millimetres from the page's lower left corner.
    common::ReportGrid::UseSketchMillimetres(g);
    SketchOrigin origin;
    origin.x0 = static_cast<int>(common::RoundHalfEven(g.ScaleWidth() * 0.1));
    const double lines = body.grid.Lines(state.CurrentFontSize);
    origin.y0 = static_cast<int>(common::RoundHalfEven(((lines - rowGeo) / lines) * 1.41 * 200));
    g.SetDrawWidth(state.PrintLineWidth);
    g.SetFillStyle(common::FillStyle::Transparent);
    if (tall) g.Box(origin.x0, origin.y0 + 2, origin.x0 + 100, origin.y0 + 70);
    else g.Box(origin.x0, origin.y0 + 3, origin.x0 + 100, origin.y0 + 63);
    DrawPlateSketch(g, state, origin.x0 + 1, origin.y0, 1);
    return origin;
}

}  // namespace kolbar2
