#pragma once
// The usage-factor chart: the four interaction usage factors UF1g, UF1p,
// UF2g and UF2p over the z* steps of the last scan, in the shared chart
// window owned by the main window. A click or double-click on the chart
// closes it.
#include "common/ui/ResultWindows.h"
#include "kolbarg/engine/GirderState.h"

namespace kolbarg {

class ChartWindow : public common::UsageFactorChartWindow {
    Q_OBJECT
public:
    // Placed against `owner` (a tenth of its own width inside the owner's
    // right edge, 0.05 of the owner's height down); reads `state` whenever
    // it fills: the curves of the last scan, or an empty chart, saying so,
    // when the last check scanned nothing or failed.
    ChartWindow(QWidget* owner, const GirderState& state);
};

}  // namespace kolbarg
