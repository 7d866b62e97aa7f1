#pragma once
// The lines of the main window's result list, one procedure per view:
// buckling, yield, and both (governing rows only). Plain C++: the window only
// puts the lines into its list.
#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/ResultList.h"
#include "kolbarg/engine/GirderState.h"

namespace kolbarg {

using common::ResultLine;

struct ResultListing {
    std::vector<ResultLine> lines;
    double ratioWidth = 0.10;   // column 2 as a share of the list's width
    bool bucklingPart = false;  // the view sets the z* box, the chart button and the error frame
};

using common::ResultViewKind;
using common::kBucklingView;
using common::kYieldView;
using common::kBothView;

ResultListing BucklingResults(const GirderState& st);
ResultListing YieldResults(const GirderState& st);
ResultListing BucklingYieldResults(const GirderState& st);
// The view ResultView asks for (any value but 0 and 1 lists both).
ResultListing ResultsForView(const GirderState& st);

}  // namespace kolbarg
