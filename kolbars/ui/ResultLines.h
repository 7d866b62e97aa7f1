#pragma once
// The lines of the stiffener program's result list, one procedure per view:
// buckling, yield, and both (the governing row of each group). Plain C++:
// the window only puts the lines into its list.
#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/ResultList.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

using common::ResultLine;

struct ResultListing {
    std::vector<ResultLine> lines;
    // The buckling part was listed: the view sets the z* box and the chart
    // button, and the reason of a check not evaluated is to be shown.
    bool bucklingPart = false;
    bool zBoxEnabled = false;
    bool zBoxTicked = false;
    bool chartEnabled = false;
};

// The z* box and the chart button as a buckling list leaves them. z* can be
// optimised for a continuous stiffener only; the box shows the case's own
// choice either way (greyed for a sniped stiffener), never the tick an
// earlier case left in it.
struct ZBoxes {
    bool enabled = false;
    bool ticked = false;
    bool chart = false;
};
ZBoxes ZBoxesOf(const StiffenerState& st);

using common::ResultViewKind;
using common::kBucklingView;
using common::kYieldView;
using common::kBothView;

ResultListing BucklingResults(const StiffenerState& st, char separator = '.');
ResultListing YieldResults(const StiffenerState& st, char separator = '.');
ResultListing BucklingYieldResults(const StiffenerState& st, char separator = '.');
// The view ResultView asks for (any value but 0 and 1 lists both).
ResultListing ResultsForView(const StiffenerState& st, char separator = '.');

}  // namespace kolbars
