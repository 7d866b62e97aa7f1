#pragma once
// The stiffener program's one-page report, laid out on the character grid of
// the printer page (common::ReportGrid) and drawn through a DrawingSurface:
// header frame and texts, the input blocks in two columns, the stiffener with
// its profile data and effective plate, the result sections or capacity curve
// chosen by PrintSelection, the panel sketch and the section figure. The
// shared print command (printer dialog, one job per copy, EndDoc) calls
// PrintReport once per copy.
//
// A check that failed is printed as failed: a red line says so, the error
// text stands in red, and values the check did not reach (the effective
// section, the summary line) read "not evaluated" instead of numbers of an
// earlier run.
#include <cstdint>
#include <string>

#include "common/core/DrawingSurface.h"
#include "common/core/ReportGrid.h"
#include "common/core/ReportText.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

inline constexpr const char* kKolbarSVersion = "Version 2.2";

// The page's layout state (x in grid columns, y in grid lines).
struct ReportPage {
    common::ReportGrid Grid;
    int ReportFontSize = 11;
    std::int16_t LeftMargin = 0;
    double ReportLine = 2;
    double RightColumnLine = 0;
    float PlateColumnLine = 0;
    double InputTopLine = 0;
    double GeometryLine = 0;   // G: "Geometry:" and "Figure:"; the sketch's anchor is G + 15
    double StiffenerLine = 0;  // R: "Stiffener:"; the figure's top is R + 1.5
    float FigureLeft = 0, FigureTop = 0, FigureWidth = 0, FigureHeight = 0;
    bool Drawn = false;  // false: the page had no size, nothing was drawn
    // The recommended continuous buckling length the buckling section
    // printed ("3000 mm"; "not evaluated" after a failed check).
    std::string LkCaption;
};

// Draws the page for st.Input.PrintSelection (0 buckling, 1 yield, 2 both,
// 31 plate curve, 32 stiffener curve, 33 both curves) and leaves the document
// open. For the curve selections the curves must have been computed
// (ComputeReportCurves). Reads the state only.
ReportPage PrintReport(common::DrawingSurface& surface, const StiffenerState& st, const common::ReportStamp& stamp);

// The curves a curve selection prints, computed by the engine on a copy of
// the case (the case and its results stay as they were): the stiffener curve
// for 32 and 33, the plate curve for 31 and 33 when psd is not 0. Nothing for
// the other selections.
void ComputeReportCurves(StiffenerState& st);

// The result sections at `row` (grid lines) from column `left`, in 7-point
// text; the surface's user scale is the grid in force. Buckling advances the
// row past its last line, yield leaves it on its last line, stiffness prints
// only for a sniped stiffener with stiffness control. `lkCaption` receives the
// text of the main window's label `olk`.
void PrintBucklingResults(common::DrawingSurface& s, const StiffenerState& st, double& row, std::int16_t left,
                          std::string* lkCaption = nullptr);
void PrintYieldResults(common::DrawingSurface& s, const StiffenerState& st, double& row, std::int16_t left);
void PrintStiffnessResults(common::DrawingSurface& s, const StiffenerState& st, double& row, std::int16_t left);

// The verdict lines of the flange and web local-buckling check at (column,
// row): layout 0 is a dialog's picture `pic2` (user scale 60 x 4, cleared
// first), any other layout the report page.
void PrintStiffnessLines(common::DrawingSurface& s, const StiffenerState& st, float& row, double column, int layout);

// The profile data block of the kind (symbol, "=", value right-aligned on
// valueEdge, unit), one line below `line` and on; `line` ends on the last
// line. Nothing for a kind outside 0 to 9. Returns the lines printed.
int PrintProfileData(common::DrawingSurface& s, const StiffenerState& st, double& line, double labelColumn,
                     double equalsColumn, double valueEdge);

// The profile text of the "Stiffener:" line ("  L 200x90x9.0x12.0").
std::string ReportProfileText(const StiffenerState& st);

// The basis line of the header.
std::string ReportBasisText(const StiffenerInput& in);

}  // namespace kolbars
