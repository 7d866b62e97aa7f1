#pragma once
// The lines of the main window's result list, one procedure per view:
// buckling, yield, and both (governing rows only). Plain C++: the window only
// puts the lines into its list.
#include <cstdint>
#include <string>
#include <vector>

#include "kolbarg/engine/GirderState.h"

namespace kolbarg {

struct ResultLine {
    enum class Kind { Heading, Plain, Row };
    Kind kind = Kind::Plain;
    std::string text;       // column 1
    std::string ratio;      // column 2, bold in the row's colour
    std::string reference;  // column 3
    std::int16_t colour = 0;
};

struct ResultListing {
    std::vector<ResultLine> lines;
    double ratioWidth = 0.10;   // column 2 as a share of the list's width
    bool bucklingPart = false;  // the view sets the z* box, the chart button and the error frame
};

enum ResultViewKind : std::int16_t { kBucklingView = 0, kYieldView = 1, kBothView = 2 };

ResultListing BucklingResults(const GirderState& st);
ResultListing YieldResults(const GirderState& st);
ResultListing BucklingYieldResults(const GirderState& st);
// The view ResultView asks for (any value but 0 and 1 lists both).
ResultListing ResultsForView(const GirderState& st);

}  // namespace kolbarg
