#include "kolbarg/ui/ChartWindow.h"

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

}  // namespace

ChartWindow::ChartWindow(QWidget* owner, const GirderState& state)
    : common::UsageFactorChartWindow(owner, GirderChartLayout(), [&state] {
          common::ChartCurves curves = common::CurvesOfRows(FillUsageFactorChart(state).Rows);
          curves.EmptyNote = QString::fromStdString(ChartEmptyNote(state));
          return curves;
      }) {}

}  // namespace kolbarg
