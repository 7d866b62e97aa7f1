#include "kolbarg/ui/MoreResultsWindow.h"

#include "common/ui/PainterSurface.h"
#include "kolbarg/report/ResultData.h"

namespace kolbarg {

namespace {

common::GridLayout GirderGridLayout() {
    common::GridLayout layout;
    layout.Caption = "More Results";
    layout.ObjectName = "detailedresult";
    for (const char* head : MoreResultsGrid::kHeader) layout.Header.push_back(QString::fromUtf8(head));
    layout.ColumnShares.assign(MoreResultsGrid::kColumnShares.begin(), MoreResultsGrid::kColumnShares.end());
    layout.Rows = MoreResultsGrid::kRows - 1;  // row 0 of the grid is its header
    // Wide enough for every reference on one line, and tall enough for all
    // the rows where the screen has room (the least client area 6405 x 4620
    // twips showed a dozen rows).
    layout.WidthTwips = 9000;
    layout.HeightTwips = 4620;
    layout.ShownRows = MoreResultsGrid::kRows - 1;
    layout.FontFamily = common::FontFamilyFor("Arial");
    layout.WrapCells = true;
    layout.BlockSelection = true;
    layout.RowPerWheelEvent = true;
    return layout;
}

}  // namespace

MoreResultsWindow::MoreResultsWindow(QWidget* owner, const GirderState& state)
    : common::ResultGridWindow(owner, GirderGridLayout(), [&state] {
          return common::GridRowsOf(MoreResultsRows(state).Rows, &MoreResultsRow::Heading);
      }) {}

}  // namespace kolbarg
