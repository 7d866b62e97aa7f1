// Kolbar1's one-page report: title block, material, geometry and loading
// around the plate sketch, and the result panel, placed on the character
// grid of the page; the sketch in millimetres.
#include <cmath>

#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/core/PlateReportHead.h"
#include "common/core/ReportGrid.h"
#include "common/core/ReportText.h"
#include "common/core/Rounding.h"
#include "kolbar1/report/PlateDrawing.h"

namespace kolbar1 {

using common::DrawingSurface;

void PrintReport(Plate1State& state, DrawingSurface& s, const common::ReportStamp& now) {
    const Plate1Input& in = state.Input;
    const char sep = state.DecimalSeparator;
    // The case's values named as it holds them (ValueText): t 0.05 is "0.05",
    // never the "0.1" of the pattern beside its refusal.
    auto fmt = [sep](float v, const char* pattern) { return common::ValueText(v, pattern, sep); };

    // 1.-4. The grid, the title block and the material block, as on every plate page.
    common::PlateReportFacts facts = common::PlateCaseFacts(in, state.Materials.grades);
    facts.spacedTitle = common::ReportGrid::kTitleKolbar1;
    facts.decimalSeparator = sep;
    facts.stamp = now;
    const common::PlateReportBody body =
        common::PrintPlateReportHead(s, facts, state.CurrentFontSize, state.PrintLineWidth);
    const common::ReportGrid& grid = body.grid;
    const double X0 = body.X0;
    const double c = body.columns;
    const double colA = body.A, colB = body.B, colC = body.C, colE = body.E, colF = body.F, colG = body.G;
    double row = body.row;

    // 5. The sketch space, then the geometry (left) and the loads (right).
    const bool tall = in.SigyC != 0 || (in.SigyA != 0 && static_cast<float>(0.65 * in.L) < in.s);
    row += tall ? 23 : 20;
    const double rL = row;
    // Each value line through the pages' one fit rule: a value too wide for
    // its field starts behind the "=" in a smaller type, never over it (a
    // minus sign under the "=" read as tension).
    const auto left = [&](const char* name, float value, const char* pattern) {
        common::PrintValueLine(s, row, colA, name, colB, colC, fmt(value, pattern), " mm", false);
    };
    left("L", in.L, "#####");
    row += 1;
    left("s", in.s, "#####");
    row += 1;
    left("t", in.t, "##0.0");
    double rI = common::RoundHalfEven(rL);
    const auto right = [&](const char* name, float value, const char* pattern, const char* unit) {
        common::PrintValueLine(s, rI, colE, name, colF, colG, fmt(value, pattern), unit, false);
    };
    right("SigxA", in.SigxA, "###0.0", " MPa");
    rI += 1;
    right("SigxB", in.SigxB, "###0.0", " MPa");
    rI += 1;
    right("SigyA", in.SigyA, "###0.0", " MPa");
    rI += 1;
    right("SigyC", in.SigyC, "###0.0", " MPa");
    rI += 1;
    right("Tau", in.Tau, "###0.0", " MPa");
    if (in.p != 0) {
        rI += 1;
        right("p", in.p, "##0.000", " MPa (lateral load)");
    }
    row = rI + 1.5;
    s.Line(X0, row, c - 0.5 * X0, row);

    // 6. Results.
    row += 2;
    ShowResultText(state, s, row, X0, kPrinterMode);

    // 7. The plate sketch in millimetres, in the sketch space.
    common::ReportGrid::UseSketchMillimetres(s);
    const double sketchLeft = common::RoundHalfEven(s.ScaleWidth() * 0.1);
    const double lines = grid.Lines(state.CurrentFontSize);
    state.SketchOffset = static_cast<std::int16_t>(common::RoundHalfEven(200 * (1.41 * ((lines - rL) / lines))));
    s.SetDrawWidth(state.PrintLineWidth);
    s.SetFillStyle(common::FillStyle::Transparent);
    s.Box(sketchLeft, state.SketchOffset + 1, sketchLeft + 100, state.SketchOffset + (tall ? 78 : 70));
    // A case whose check failed has no widths or design-stress position to show.
    if (state.SketchCurrent) DrawPlateSketch(state, s, sketchLeft + 1, state.SketchOffset);
}

}  // namespace kolbar1
