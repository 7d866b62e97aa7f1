#pragma once
// The lines of the stiffener program's result list, one procedure per view:
// buckling, yield, and both (the governing row of each group). Plain C++:
// the window only puts the lines into its list.
#include <cstdint>
#include <string>
#include <vector>

#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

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
    // The buckling part was listed: the view sets the z* box and the chart
    // button, and a non-empty error text is to be shown.
    bool bucklingPart = false;
    bool zBoxEnabled = false;
    bool zBoxTicked = false;
    bool chartEnabled = false;
};

enum ResultViewKind : std::int16_t { kBucklingView = 0, kYieldView = 1, kBothView = 2 };

ResultListing BucklingResults(const StiffenerState& st, char separator = '.');
ResultListing YieldResults(const StiffenerState& st, char separator = '.');
ResultListing BucklingYieldResults(const StiffenerState& st, char separator = '.');
// The view ResultView asks for (any value but 0 and 1 lists both).
ResultListing ResultsForView(const StiffenerState& st, char separator = '.');

}  // namespace kolbars
