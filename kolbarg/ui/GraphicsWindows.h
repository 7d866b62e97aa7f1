#pragma once
// The girder program's windows of intermediate values, on the shared result
// windows, each owned by the main window and reading the program's one
// GirderState whenever it fills:
//
// The usage-factor chart "Diagram of Usage Factors": the four interaction
// usage factors UF1g, UF1p, UF2g and UF2p over the z* steps of the last scan,
// or an empty chart, saying so, when the last check scanned nothing or
// failed. Placed against its owner (a tenth of its own width inside the
// owner's right edge, 0.05 of the owner's height down); a click or
// double-click on the chart closes it.
//
// More Results: the intermediate values of the last check in four columns
// (parameter, value, unit, reference), filled anew every time the window
// becomes active, centred on the screen. Long texts wrap, a block of cells
// may be selected, and every wheel event moves the grid one row.
#include "common/ui/ResultWindows.h"
#include "kolbarg/engine/GirderState.h"

namespace kolbarg {

using ChartWindow = common::UsageFactorChartWindow;
using MoreResultsWindow = common::ResultGridWindow;
ChartWindow* MakeChartWindow(QWidget* owner, const GirderState& state);
MoreResultsWindow* MakeMoreResultsWindow(QWidget* owner, const GirderState& state);

}  // namespace kolbarg
