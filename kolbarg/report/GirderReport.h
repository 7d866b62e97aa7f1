#pragma once
// The one-page girder report, laid out on the character grid of the printer
// page (common::ReportGrid) and drawn through a DrawingSurface: header frame
// and texts, the input blocks in two columns, the girder and its effective
// section, the result sections chosen by PrintSelection and the two figures.
// The print command (printer dialog, one job per copy, EndDoc) is shared and
// calls PrintReport once per copy.
//
// A check that failed is printed as failed: the rows say "not evaluated", the
// error text stands in red, and values the check did not reach are never
// printed as results.
#include <cstdint>
#include <string>

#include "common/core/DrawingSurface.h"
#include "common/core/ReportGrid.h"
#include "common/core/ReportText.h"
#include "kolbarg/engine/GirderState.h"

namespace kolbarg {

// Today's date in the system's short form and the time of printing (the
// stamp every program's report page carries).
using ReportStamp = common::ReportStamp;

// The page's layout state (x in grid columns, y in grid lines).
struct ReportPage {
    common::ReportGrid Grid;
    float PrintFontSize = 11;
    std::int16_t LineWidth = 4;
    std::int16_t LeftMargin = 0;
    double ReportLine = 2;
    double LeftColumn = 0, RightColumn = 0, PropertyColumn = 0, SectionColumn = 0;
    double SymbolTab = 21, EqualsTab = 28, ValueEdge = 38;
    double SectionSymbolTab = 8, SectionValueEdge = 20;
    double RightColumnLine = 0;
    double InputTopLine = 0;
    double SketchLine = 0;        // the panel sketch's origin line
    std::int16_t GirderLine = 0;  // the "Girder:" line, whole
    float SectionLine = 0;        // line of the effective-section block
};

inline constexpr const char* kKolbarGVersion = "Version 2.2.1";

// Draws one page for st.Input.PrintSelection (0 buckling, 1 yield, 2 both)
// and leaves the document open (the caller ends it). Returns the layout
// state the page ended with.
ReportPage PrintReport(common::DrawingSurface& surface, const GirderState& st, const ReportStamp& stamp);

// The result sections at `line` (grid lines) from `column`, in 7-point text;
// the surface's user scale is the grid in force. Buckling advances the line
// past its last line, yield leaves it on its last line.
void PrintBucklingResults(common::DrawingSurface& surface, const GirderState& st, double& line, std::int16_t column);
void PrintYieldResults(common::DrawingSurface& surface, const GirderState& st, double& line, std::int16_t column);

// The girder's profile data (symbol, "=", value right-aligned on valueEdge,
// unit) one line below startLine and on; the kind is st.Input.GirderType.
// Returns the number of lines printed.
int PrintProfileData(common::DrawingSurface& surface, const GirderState& st, double startLine, double symbolColumn,
                     double equalsColumn, std::int16_t valueEdge);

// The profile label of the "Girder:" line ("  Built-up: T 600x200x12.0x20.0")
// and the stiffener text of the geometry block; empty for an unknown kind.
std::string GirderProfileText(const GirderState& st);
std::string StiffenerProfileText(const GirderState& st);

}  // namespace kolbarg
