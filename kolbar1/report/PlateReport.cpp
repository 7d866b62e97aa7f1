// Kolbar1's one-page report: title block, material, geometry and loading
// around the plate sketch, and the result panel, placed on the character
// grid of the page; the sketch in millimetres.
#include <cmath>

#include "common/core/NumberFormat.h"
#include "common/core/ReportGrid.h"
#include "common/core/Rounding.h"
#include "kolbar1/report/PlateDrawing.h"

namespace kolbar1 {

using common::DrawingSurface;

namespace {

// Characters [first, first + count) of a UTF-8 text, counted in code points
// from 0, so that a cut never splits a character.
std::string Characters(const std::string& text, std::size_t first, std::size_t count) {
    std::string out;
    std::size_t index = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) len = 4;
        else if (lead >= 0xE0) len = 3;
        else if (lead >= 0xC0) len = 2;
        if (index >= first && index < first + count) out.append(text, i, len);
        ++index;
        i += len;
    }
    return out;
}

std::string LowerCase(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

void TextAt(DrawingSurface& s, double x, double y, const std::string& text) {
    s.SetCurrent(x, y);
    s.PrintOn(text);
}

// The text ends at column x; the position stays behind it.
void RightAligned(DrawingSurface& s, double x, double y, const std::string& text) {
    TextAt(s, x - s.TextWidth(text), y, text);
}

void Heading(DrawingSurface& s, double x, double y, const std::string& text) {
    s.SetBold(true);
    s.SetItalic(true);
    s.SetUnderline(true);
    TextAt(s, x, y, text);
    s.SetBold(false);
    s.SetItalic(false);
    s.SetUnderline(false);
}

}  // namespace

void PrintReport(Plate1State& state, DrawingSurface& s, const ReportClock& now) {
    const Plate1Input& in = state.Input;
    const char sep = state.DecimalSeparator;
    auto fmt = [sep](double v, const char* pattern) { return common::FormatNumber(v, pattern, sep); };

    // 1. Set-up and grid.
    state.PrintLineWidth = 4;
    s.SetScaleMode(common::ScaleMode::Twips);
    s.SetFontName("arial");
    const common::ReportGrid grid = common::ReportGrid::Measure(s, common::ReportGrid::kTitleKolbar1);
    s.SetDrawWidth(state.PrintLineWidth + 2);
    state.CurrentFontSize = 11;
    double X0 = grid.LeftMargin(11);
    grid.Use(s, 11);
    double row = 2;
    s.SetFillStyle(common::FillStyle::Transparent);

    // 2. Title block.
    {
        const double c = grid.Columns(11);
        s.BoxStep(X0, row, 0.85 * c, 4.8);
        s.Line(X0, row + 1.4, X0 + 37, row + 1.4);
        s.Line(X0 + 37, row + 2, 0.95 * c, row + 2);
        s.Line(X0 + 80, row + 2.9, 0.95 * c, row + 2.9);
        s.Line(X0, row + 3.8, 0.95 * c, row + 3.8);
        s.Line(X0 + 37, row, X0 + 37, row + 3.8);
        s.Line(X0 + 80, row + 2, X0 + 80, row + 3.8);
        s.Line(X0 + 88, row, X0 + 88, row + 2);

        s.SetFontSize(15);
        s.SetBold(true);
        TextAt(s, X0 + 0.5, row, std::string(common::ReportGrid::kTitleKolbar1));
        s.SetBold(false);
        const int small = state.CurrentFontSize - 3;
        s.SetFontSize(small);
        TextAt(s, X0 + 0.5, row + 1.5, "Plate buckling based on DNV-RP-C201");
        TextAt(s, X0 + 0.5, row + 2.2, "Version 2.2");
        TextAt(s, X0 + 0.5, row + 2.9, "Hallbrant AB");
        TextAt(s, X0 + 37.5, row + 0.05 * row, "Project: ");
        TextAt(s, X0 + 43, row + 0.05 * row, Characters(in.Project, 0, 45));
        TextAt(s, X0 + 43, row + 1, Characters(in.Project, 45, 60));
        TextAt(s, X0 + 37.5, row + 2 + 0.05 * row, "Identification: ");
        TextAt(s, X0 + 47, row + 2 + 0.05 * row, Characters(in.Identification, 0, 38));
        TextAt(s, X0 + 47, row + 3, Characters(in.Identification, 38, 60));
        TextAt(s, X0 + 88.5, row + 0.05 * row, "Page:");
        s.SetFontSize(state.CurrentFontSize - 2);
        TextAt(s, X0 + 88.5, row + 0.9, "1/1");
        s.SetFontSize(small);
        TextAt(s, X0 + 80.5, row + 2.1, "Date: " + now.Date);
        TextAt(s, X0 + 80.5, row + 3, "Time: " + std::to_string(now.Hour) + ":" + std::to_string(now.Minute));
        TextAt(s, X0 + 0.5, row + 3.9, "File: " + LowerCase(in.FileName));
    }

    // 3. Body grid.
    state.CurrentFontSize = 10;
    X0 = grid.LeftMargin(10);
    grid.Use(s, 10);
    s.SetDrawWidth(state.PrintLineWidth);
    const double c = grid.Columns(10);
    const double colA = X0, colB = X0 + 6, colC = X0 + 18, colD = X0 + 24, colE = X0 + 32, colF = X0 + 38,
                 colG = X0 + 50;
    s.SetFontSize(10);

    // 4. Material block.
    row += 6;
    Heading(s, colA, row, "Material/Safety Format: ");
    row += 1;
    TextAt(s, colA, row, "Material: ");
    const auto& grades = state.Materials.grades;
    const std::string material = in.MaterialIndex >= 0 && static_cast<std::size_t>(in.MaterialIndex) < grades.size()
                                     ? grades[static_cast<std::size_t>(in.MaterialIndex)].name
                                     : std::string();
    RightAligned(s, colD, row, material);
    TextAt(s, colE, row, "Allowable Usage Factor:  UF = ");
    s.PrintOn(fmt(in.UF, "##.00"));
    row += 1;
    TextAt(s, colA, row, "fyk");
    TextAt(s, colB, row, "=");
    RightAligned(s, colC, row, fmt(in.fyk, "###"));
    s.PrintOn(" MPa");
    TextAt(s, colE, row, "gm");
    TextAt(s, colF, row, "=");
    RightAligned(s, colG, row, fmt(in.gm, "#.00"));
    row += 1;
    TextAt(s, colA, row, "E");
    TextAt(s, colB, row, "=");
    RightAligned(s, colC, row, fmt(in.E, "0.000E+0"));
    s.PrintOn(" MPa");
    row += 1.5;
    s.Line(X0, row, c - 0.5 * X0, row);
    row += 0.5;
    Heading(s, colA, row, "Geometry/Loading:");

    // 5. The sketch space, then the geometry (left) and the loads (right).
    const bool tall = in.SigyC != 0 || (in.SigyA != 0 && static_cast<float>(0.65 * in.L) < in.s);
    row += tall ? 23 : 20;
    const double rL = row;
    const auto left = [&](const char* name, double value, const char* pattern) {
        TextAt(s, colA, row, name);
        TextAt(s, colB, row, "=");
        RightAligned(s, colC, row, fmt(value, pattern));
        s.PrintOn("  mm");
    };
    left("L", in.L, "#####");
    row += 1;
    left("s", in.s, "#####");
    row += 1;
    left("t", in.t, "##0.0");
    double rI = common::RoundHalfEven(rL);
    const auto right = [&](const char* name, double value, const char* pattern, const char* unit) {
        TextAt(s, colE, rI, name);
        TextAt(s, colF, rI, "=");
        RightAligned(s, colG, rI, fmt(value, pattern));
        s.PrintOn(unit);
    };
    right("SigxA", in.SigxA, "###0.0", "  MPa");
    rI += 1;
    right("SigxB", in.SigxB, "###0.0", "  MPa");
    rI += 1;
    right("SigyA", in.SigyA, "###0.0", "  MPa");
    rI += 1;
    right("SigyC", in.SigyC, "###0.0", "  MPa");
    rI += 1;
    right("Tau", in.Tau, "###0.0", "  MPa");
    if (in.p != 0) {
        rI += 1;
        right("p", in.p, "##0.000", "  MPa (lateral load)");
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
