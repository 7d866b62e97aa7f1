#include "common/core/PlateReportHead.h"

#include <algorithm>

#include "common/core/NumberFormat.h"
#include "common/core/ProjectMaker.h"
#include "common/core/ReportText.h"
#include "common/core/ValueText.h"

namespace common {

std::string ReportCharacters(std::string_view text, std::size_t first, std::size_t count) {
    std::string out;
    std::size_t index = 0;  // of the character being read, from 0
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80 && i > 0) ++index;
        if (index >= first && index < first + count) out += text[i];
    }
    return out;
}

void ReportText(DrawingSurface& s, double x, double y, std::string_view text) {
    s.SetCurrent(x, y);
    s.PrintOn(text);
}

void ReportTextRight(DrawingSurface& s, double right, double y, std::string_view text) {
    ReportText(s, right - s.TextWidth(text), y, text);
}

void ReportHeading(DrawingSurface& s, double x, double y, std::string_view text) {
    s.SetBold(true);
    s.SetItalic(true);
    s.SetUnderline(true);
    ReportText(s, x, y, text);
    s.SetBold(false);
    s.SetItalic(false);
    s.SetUnderline(false);
}

PlateReportBody PrintPlateReportHead(DrawingSurface& s, const PlateReportFacts& f, std::int16_t& currentFontSize,
                                     std::int16_t& printLineWidth) {
    const char sep = f.decimalSeparator;
    PlateReportBody body;

    // Set-up and grid.
    printLineWidth = 4;
    s.SetScaleMode(ScaleMode::Twips);
    s.SetFontName("arial");
    body.grid = ReportGrid::Measure(s, f.spacedTitle);
    currentFontSize = 8;
    s.SetDrawWidth(printLineWidth + 2);
    currentFontSize = 11;
    double X0 = body.grid.LeftMargin(11);
    body.grid.Use(s, 11);
    double row = 2;
    s.SetFillStyle(FillStyle::Transparent);
    s.SetBold(false);
    s.SetItalic(false);
    s.SetUnderline(false);
    s.SetForeColor(kBlack);

    // Title block.
    const double c = body.grid.Columns(11);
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
    ReportText(s, X0 + 0.5, row, f.spacedTitle);
    s.SetBold(false);
    const int small = currentFontSize - 3;
    s.SetFontSize(small);
    ReportText(s, X0 + 0.5, row + 1.5, "Plate buckling based on DNV-RP-C201");
    ReportText(s, X0 + 0.5, row + 2.2, "Version 2.2");
    ReportText(s, X0 + 0.5, row + 2.9, kProjectMaker);
    // A field's text starts at its tab, or behind its caption where a wider
    // type runs the caption past the tab; its second line starts under it.
    ReportText(s, X0 + 37.5, row + 0.05 * row, "Project: ");
    const double project = std::max(X0 + 43, s.CurrentX());
    // Each line keeps its characters and stays inside its cell: a wide one
    // is printed in a smaller type.
    PrintWithin(s, project, row + 0.05 * row, ReportCharacters(f.project, 0, 45), X0 + 87.5);
    PrintWithin(s, project, row + 1, ReportCharacters(f.project, 45, 60), X0 + 87.5);
    ReportText(s, X0 + 37.5, row + 2 + 0.05 * row, "Identification: ");
    const double identification = std::max(X0 + 47, s.CurrentX());
    PrintWithin(s, identification, row + 2 + 0.05 * row, ReportCharacters(f.identification, 0, 38), X0 + 79.5);
    PrintWithin(s, identification, row + 3, ReportCharacters(f.identification, 38, 60), X0 + 79.5);
    ReportText(s, X0 + 88.5, row + 0.05 * row, "Page:");
    s.SetFontSize(currentFontSize - 2);
    ReportText(s, X0 + 88.5, row + 0.9, "1/1");
    s.SetFontSize(small);
    ReportText(s, X0 + 80.5, row + 2.1, "Date: " + f.stamp.Date);
    ReportText(s, X0 + 80.5, row + 3, "Time: " + ClockText(f.stamp.Hour, f.stamp.Minute));
    PrintFileLineWithin(s, X0 + 0.5, row + 3.9, f.fileName, 0.95 * c - 0.5);

    // Body grid and its columns.
    currentFontSize = 10;
    X0 = body.grid.LeftMargin(10);
    body.grid.Use(s, 10);
    s.SetDrawWidth(printLineWidth);
    s.SetFontSize(10);
    body.X0 = X0;
    body.columns = body.grid.Columns(10);
    body.A = X0;
    body.B = X0 + 6;
    body.C = X0 + 18;
    body.D = X0 + 24;
    body.E = X0 + 32;
    body.F = X0 + 38;
    body.G = X0 + 50;

    // Material block, the first rule and the heading of the geometry.
    row += 6;
    ReportHeading(s, body.A, row, "Material/Safety Format: ");
    row += 1;
    ReportText(s, body.A, row, "Material: ");
    ReportTextRight(s, body.D, row, f.materialName);
    ReportText(s, body.E, row, "Allowable Usage Factor:  UF = ");
    // The UF the check compares with, named as the case holds it: its single's
    // digits where the pattern would round them (0.955, not .95 or .96).
    s.PrintOn(ValueText(f.UF, "##.00", sep));
    row += 1;
    ReportText(s, body.A, row, "fyk");
    ReportText(s, body.B, row, "=");
    ReportTextRight(s, body.C, row, FormatNumber(static_cast<double>(f.fyk), "###", sep));
    s.PrintOn(" MPa");
    ReportText(s, body.E, row, "gm");
    ReportText(s, body.F, row, "=");
    ReportTextRight(s, body.G, row, ValueText(f.gm, "#.00", sep));
    row += 1;
    ReportText(s, body.A, row, "E");
    ReportText(s, body.B, row, "=");
    ReportTextRight(s, body.C, row, ValueText(static_cast<double>(f.E), "0.000E+0", sep));
    s.PrintOn(" MPa");
    row += 1.5;
    s.Line(X0, row, body.columns - 0.5 * X0, row);
    row += 0.5;
    ReportHeading(s, body.A, row, "Geometry/Loading:");
    body.row = row;
    return body;
}

}  // namespace common
