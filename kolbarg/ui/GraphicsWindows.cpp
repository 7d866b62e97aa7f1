#include "kolbarg/ui/GraphicsWindows.h"

#include "common/ui/PainterSurface.h"
#include "kolbarg/report/ResultData.h"

namespace kolbarg {

namespace {

common::ChartLayout GirderChartLayout() {
    common::ChartLayout layout;
    layout.Caption = "Diagram of Usage Factors";
    // The rows are the scan steps i; step i stands for z* = i + 1 mm.
    layout.XTitle = "i   (z* = i + 1 mm, positive towards the plate)";
    layout.YTitle = "Usage Factor";
    common::TakeChartAxes<UsageFactorChart>(layout);
    layout.YLabelFormat = "%.0f";
    // The client area: as wide as KolbarS's chart, for the x labels and the
    // legend of four curves in a line (6735 twips squeezed both).
    layout.WidthTwips = 9600;
    layout.HeightTwips = 6645;
    layout.FontFamily = common::FontFamilyFor("Arial");
    layout.CloseOnDoubleClick = true;
    return layout;
}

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

ChartWindow* MakeChartWindow(QWidget* owner, const GirderState& state) {
    return new ChartWindow(owner, GirderChartLayout(), [&state] {
        common::ChartCurves curves = common::CurvesOfRows(FillUsageFactorChart(state).Rows);
        curves.EmptyNote = QString::fromStdString(ChartEmptyNote(state));
        return curves;
    });
}

MoreResultsWindow* MakeMoreResultsWindow(QWidget* owner, const GirderState& state) {
    return new MoreResultsWindow(owner, GirderGridLayout(), [&state] {
        return common::GridRowsOf(MoreResultsRows(state).Rows, &MoreResultsRow::Heading);
    });
}

}  // namespace kolbarg
