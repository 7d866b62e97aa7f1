#include <cctype>

#include "common/core/NumberFormat.h"
#include "common/core/ReportGrid.h"
#include "common/core/Rounding.h"
#include "kolbar2/report/Drawing.h"

namespace kolbar2 {

namespace {

constexpr std::string_view kTitle = common::ReportGrid::kTitleKolbar2;

// Characters `first` (1-based) to first + count - 1 of a UTF-8 text.
std::string Mid(std::string_view text, std::size_t first, std::size_t count) {
    std::string out;
    std::size_t index = 0;  // 1-based index of the character being read
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80) ++index;
        if (index >= first && index < first + count) out += text[i];
    }
    return out;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void At(common::DrawingSurface& g, double x, double y, std::string_view text) {
    g.SetCurrent(x, y);
    g.PrintOn(text);
}

// The value text ends at column `right`; the unit follows it.
void RightAligned(common::DrawingSurface& g, double right, double y, const std::string& value,
                  std::string_view unit = {}) {
    g.SetCurrent(right - g.TextWidth(value), y);
    g.PrintOn(value);
    if (!unit.empty()) g.PrintOn(unit);
}

void Heading(common::DrawingSurface& g, double x, double y, std::string_view text) {
    g.SetBold(true);
    g.SetItalic(true);
    g.SetUnderline(true);
    At(g, x, y, text);
    g.SetBold(false);
    g.SetItalic(false);
    g.SetUnderline(false);
}

}  // namespace

SketchOrigin PrintReport(common::DrawingSurface& g, Plate2State& state, const ReportStamp& stamp) {
    const Plate2Input& in = state.Input;
    const char sep = state.DecimalSeparator;

    // 1. The grid of the page, measured anew for every copy.
    state.PrintLineWidth = 4;
    g.SetScaleMode(common::ScaleMode::Twips);
    g.SetFontName("arial");
    const common::ReportGrid grid = common::ReportGrid::Measure(g, kTitle);
    state.CurrentFontSize = 8;
    g.SetDrawWidth(state.PrintLineWidth + 2);
    state.CurrentFontSize = 11;
    double X0 = grid.LeftMargin(11);
    grid.Use(g, 11);
    double PrintRow = 2;
    g.SetFillStyle(common::FillStyle::Transparent);
    g.SetBold(false);
    g.SetItalic(false);
    g.SetUnderline(false);
    g.SetForeColor(common::kBlack);

    // 2. The title block.
    {
        const double row = PrintRow;
        const double c = grid.Columns(11);
        g.BoxStep(X0, row, 0.85 * c, 4.8);
        g.Line(X0, row + 1.4, X0 + 37, row + 1.4);
        g.Line(X0 + 37, row + 2, 0.95 * c, row + 2);
        g.Line(X0 + 80, row + 2.9, 0.95 * c, row + 2.9);
        g.Line(X0, row + 3.8, 0.95 * c, row + 3.8);
        g.Line(X0 + 37, row, X0 + 37, row + 3.8);
        g.Line(X0 + 80, row + 2, X0 + 80, row + 3.8);
        g.Line(X0 + 88, row, X0 + 88, row + 2);

        g.SetFontSize(15);
        g.SetBold(true);
        At(g, X0 + 0.5, row, kTitle);
        g.SetBold(false);
        const int small = state.CurrentFontSize - 3;
        g.SetFontSize(small);
        At(g, X0 + 0.5, row + 1.5, "Plate buckling based on DNV-RP-C201");
        At(g, X0 + 0.5, row + 2.2, "Version 2.2");
        At(g, X0 + 0.5, row + 2.9, "Hallbrant AB");
        At(g, X0 + 37.5, row + 0.05 * row, "Project: ");
        At(g, X0 + 43, row + 0.05 * row, Mid(in.Project, 1, 45));
        At(g, X0 + 43, row + 1, Mid(in.Project, 46, 60));
        At(g, X0 + 37.5, row + 2 + 0.05 * row, "Identification: ");
        At(g, X0 + 47, row + 2 + 0.05 * row, Mid(in.Identification, 1, 38));
        At(g, X0 + 47, row + 3, Mid(in.Identification, 39, 60));
        At(g, X0 + 88.5, row + 0.05 * row, "Page:");
        g.SetFontSize(state.CurrentFontSize - 2);
        At(g, X0 + 88.5, row + 0.9, "1/1");
        g.SetFontSize(small);
        At(g, X0 + 80.5, row + 2.1, "Date: " + stamp.date);
        At(g, X0 + 80.5, row + 3, "Time: " + std::to_string(stamp.hour) + ":" + std::to_string(stamp.minute));
        At(g, X0 + 0.5, row + 3.9, "File: " + Lower(in.FileName));
    }

    // 3. The body grid and its columns.
    state.CurrentFontSize = 10;
    X0 = grid.LeftMargin(10);
    grid.Use(g, 10);
    g.SetDrawWidth(state.PrintLineWidth);
    g.SetFontSize(10);
    const double c10 = grid.Columns(10);
    const double A = X0, B = X0 + 6, C = X0 + 18, D = X0 + 24, E = X0 + 32, F = X0 + 38, G = X0 + 50;

    // 4. The material block.
    PrintRow += 6;
    Heading(g, A, PrintRow, "Material/Safety Format: ");
    PrintRow += 1;
    At(g, A, PrintRow, "Material: ");
    const auto& grades = state.Materials.grades;
    const std::string name =
        in.MaterialIndex >= 0 && in.MaterialIndex < static_cast<int>(grades.size()) ? grades[in.MaterialIndex].name : "";
    RightAligned(g, D, PrintRow, name);
    At(g, E, PrintRow, "Allowable Usage Factor:  UF = ");
    g.PrintOn(common::FormatNumber(in.UF, "##.00", sep));
    PrintRow += 1;
    At(g, A, PrintRow, "fyk");
    At(g, B, PrintRow, "=");
    RightAligned(g, C, PrintRow, common::FormatNumber(static_cast<double>(in.fyk), "###", sep), " MPa");
    At(g, E, PrintRow, "gm");
    At(g, F, PrintRow, "=");
    RightAligned(g, G, PrintRow, common::FormatNumber(in.gm, "#.00", sep));
    PrintRow += 1;
    At(g, A, PrintRow, "E");
    At(g, B, PrintRow, "=");
    RightAligned(g, C, PrintRow, common::FormatNumber(static_cast<double>(in.E), "0.000E+0", sep), " MPa");
    PrintRow += 1.5;
    g.Line(X0, PrintRow, c10 - 0.5 * X0, PrintRow);
    PrintRow += 0.5;
    Heading(g, A, PrintRow, "Geometry/Loading:");

    // 5. The space of the sketch, then the geometry and the stresses.
    const bool tall = static_cast<float>(0.65 * in.L) < in.s;
    PrintRow += tall ? 20 : 18;
    const double rowGeo = PrintRow;
    At(g, A, PrintRow, "s");
    At(g, B, PrintRow, "=");
    RightAligned(g, C, PrintRow, common::FormatNumber(in.s, "#####", sep), "  mm");
    PrintRow += 1;
    At(g, A, PrintRow, "t");
    At(g, B, PrintRow, "=");
    RightAligned(g, C, PrintRow, common::FormatNumber(in.t, "##0.0", sep), "  mm");
    const double rI = common::RoundHalfEven(rowGeo);
    At(g, E, rI, "SigxA");
    At(g, F, rI, "=");
    RightAligned(g, G, rI, in.SigxA.Format("###0.0", sep), "  MPa");
    At(g, E, rI + 1, "SigxB");
    At(g, F, rI + 1, "=");
    RightAligned(g, G, rI + 1, common::FormatNumber(in.SigxB, "###0.0", sep), "  MPa");
    PrintRow += 1.5;
    g.SetDrawWidth(state.PrintLineWidth);
    g.Line(X0, PrintRow, c10 - 0.5 * X0, PrintRow);
    PrintRow += 1;

    // 6. The results.
    DrawResultText(g, state, PrintRow, X0, 1);

    // 7. The sketch in its frame, in millimetres from the page's lower left corner.
    common::ReportGrid::UseSketchMillimetres(g);
    SketchOrigin origin;
    origin.x0 = static_cast<int>(common::RoundHalfEven(g.ScaleWidth() * 0.1));
    const double lines = grid.Lines(state.CurrentFontSize);
    origin.y0 = static_cast<int>(common::RoundHalfEven(((lines - rowGeo) / lines) * 1.41 * 200));
    g.SetDrawWidth(state.PrintLineWidth);
    g.SetFillStyle(common::FillStyle::Transparent);
    if (tall) g.Box(origin.x0, origin.y0 + 2, origin.x0 + 100, origin.y0 + 70);
    else g.Box(origin.x0, origin.y0 + 3, origin.x0 + 100, origin.y0 + 63);
    DrawPlateSketch(g, state, origin.x0 + 1, origin.y0, 1);
    return origin;
}

}  // namespace kolbar2
