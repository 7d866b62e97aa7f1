#pragma once
// The upper part of the plate programs' report pages, the same in both: the
// grid measured for the page, the framed title block, the body grid with its
// columns and the material block down to the "Geometry/Loading:" heading.
// Each program then places its own geometry and loading lines, its result
// panel and its sketch.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/DrawingSurface.h"
#include "common/core/ReportGrid.h"
#include "common/core/ReportText.h"

namespace common {

// What the upper part prints.
struct PlateReportFacts {
    std::string_view spacedTitle;  // ReportGrid::kTitleKolbar1 or kTitleKolbar2
    std::string project, identification, fileName;
    std::string materialName;  // empty when the grade is not in the table
    std::int16_t fyk = 0;      // MPa
    std::int32_t E = 0;        // MPa
    // Printed as the singles they are, named as the case holds them
    // (ValueText): a UF of 0.955 is "0.955" in both programs, where the
    // pattern "##.00" would print .95 or .96.
    float gm = 0, UF = 0;
    char decimalSeparator = '.';
    ReportStamp stamp;  // the date and time of printing
};

// The facts a plate program's case holds under the same names in both
// programs (Project, Identification, FileName, MaterialIndex into the
// table's `grades`, fyk, E, gm, UF); the caller adds the title, the clock
// and the separator.
template <class Input, class Grades>
PlateReportFacts PlateCaseFacts(const Input& in, const Grades& grades) {
    PlateReportFacts facts;
    facts.project = in.Project;
    facts.identification = in.Identification;
    facts.fileName = in.FileName;
    if (in.MaterialIndex >= 0 && static_cast<std::size_t>(in.MaterialIndex) < grades.size())
        facts.materialName = grades[static_cast<std::size_t>(in.MaterialIndex)].name;
    facts.fyk = in.fyk;
    facts.E = in.E;
    facts.gm = in.gm;
    facts.UF = in.UF;
    return facts;
}

// Where the upper part left the page: the size-10 grid is in force.
struct PlateReportBody {
    ReportGrid grid;
    double X0 = 0;                                           // left margin of the size-10 grid
    double row = 0;                                          // the line of the "Geometry/Loading:" heading (13)
    double columns = 0;                                      // C(10)
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;  // the body columns
};

// Draws the upper part. `currentFontSize` and `printLineWidth` are the
// program's working values, set as the page goes (10 and 4 on return). The
// surface is left in the size-10 grid, font size 10, line width 4, no fill.
PlateReportBody PrintPlateReportHead(DrawingSurface& surface, const PlateReportFacts& facts,
                                     std::int16_t& currentFontSize, std::int16_t& printLineWidth);

// Report text helpers: a text at (x, y); a text ending at column `right`; a
// heading (bold, italic, underlined). Each leaves the position behind its text.
void ReportText(DrawingSurface& surface, double x, double y, std::string_view text);
void ReportTextRight(DrawingSurface& surface, double right, double y, std::string_view text);
void ReportHeading(DrawingSurface& surface, double x, double y, std::string_view text);

// Characters `first` (counted from 0) to first + count - 1 of a UTF-8 text; a
// cut never splits a character.
std::string ReportCharacters(std::string_view text, std::size_t first, std::size_t count);

}  // namespace common
