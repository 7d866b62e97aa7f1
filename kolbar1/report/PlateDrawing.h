#pragma once
// What Kolbar1 draws on a DrawingSurface: the result panel (on the screen's
// result picture and on the report page), the plate sketch (on the screen's
// sketch picture and on the report page) and the one-page report itself.
#include <cstdint>
#include <string>

#include "common/core/DrawingSurface.h"
#include "common/core/ReportText.h"
#include "kolbar1/engine/Plate1State.h"

namespace kolbar1 {

// Where the panel wants the check box "Perform buckling check:" (screen
// only): its left edge and top in the surface's user units.
struct CheckBoxPlace {
    bool Shown = false;
    double Left = 0, Top = 0;
};

inline constexpr int kScreenMode = 0;
inline constexpr int kPrinterMode = 1;

// Writes state.Results from (x, y) down: the yield, buckling and lateral
// groups under their headings, or the reason the check could not be
// evaluated. `y` returns the position reached. On the screen the wrapping
// width is 0.95 of the scale width, on paper 90 columns.
CheckBoxPlace ShowResultText(Plate1State& state, common::DrawingSurface& surface, double& y, double x, int mode);

// The plate sketch at the origin (x, y) in the surface's user units, y up.
void DrawPlateSketch(Plate1State& state, common::DrawingSurface& surface, double x, std::int16_t y);

// One report page of the current case (the caller ends the document).
void PrintReport(Plate1State& state, common::DrawingSurface& printer, const common::ReportStamp& now);

}  // namespace kolbar1
