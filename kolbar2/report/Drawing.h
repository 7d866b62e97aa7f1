#pragma once
// Kolbar2's drawings on a drawing surface: the result panel, the strip
// sketch and the one-page report. The screen and the printed page call the
// same routines, so both show the same texts and the same drawing.
#include <string>

#include "common/core/DrawingSurface.h"
#include "common/core/ReportText.h"
#include "kolbar2/engine/Plate2State.h"
#include "kolbar2/engine/ResultPanel.h"

namespace kolbar2 {

// Writes the result panel from (x, y) in the surface's user units and moves
// y below it (mode 0 the screen, any other the printer; the font size is 10).
// Returns the laid-out panel, which also tells the window to hide its check box.
PanelLayout DrawResultText(common::DrawingSurface& surface, Plate2State& state, double& y, double x, int mode);

// The strip sketch with its origin at (x, y) in the surface's user units, on
// a surface whose y axis points upward. Sets L := 2 s first. The strip is 40
// by 20 units whatever the case; the stress diagram, its values and the
// effective-width marks follow the case. The effective width is marked only
// while the check values belong to the current input.
void DrawPlateSketch(common::DrawingSurface& surface, Plate2State& state, double x, double y, int mode);

// Where the page put the sketch, in millimetres from the page's lower left corner.
struct SketchOrigin {
    int x0 = 0;
    int y0 = 0;
};

// One report page on a printer-like surface; the caller ends the document.
// Returns the sketch origin it used.
SketchOrigin PrintReport(common::DrawingSurface& surface, Plate2State& state, const common::ReportStamp& stamp);

}  // namespace kolbar2
