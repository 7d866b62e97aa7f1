#pragma once
// The More Results window: the intermediate values of the last check in the
// shared grid window, four columns (parameter, value, unit, reference),
// filled anew every time the window becomes active. Long texts wrap, a block
// of cells may be selected, and every wheel event moves the grid one row.
#include "common/ui/ResultWindows.h"
#include "kolbarg/engine/GirderState.h"

namespace kolbarg {

class MoreResultsWindow : public common::ResultGridWindow {
    Q_OBJECT
public:
    // Owned by `owner`, centred on the screen; reads `state` when it fills
    // (header row, rows 1 to 29).
    MoreResultsWindow(QWidget* owner, const GirderState& state);

    // The grid's top row in its own numbering: 1 is the first row under the
    // header.
    int TopRow() const { return common::ResultGridWindow::TopRow() + 1; }
};

}  // namespace kolbarg
