#include "kolbars/ui/GraphicsWindows.h"

#include "common/ui/OwnedWindows.h"
#include "common/ui/PainterSurface.h"
#include "common/ui/PictureBox.h"
#include "kolbars/report/ResultData.h"
#include "kolbars/ui/dialogs/StockPictures.h"
#include "common/ui/ScreenPlacement.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace kolbars {

namespace {

int Px(double twips, double dpi) { return static_cast<int>(common::TwipsToPixels(twips, dpi) + 0.5); }

}  // namespace

// ---------------------------------------------------------------- curves

CapacityCurveWindow::CapacityCurveWindow(QWidget* mainWindow) : QWidget(mainWindow, common::OwnedWindowFlags()) {
    common::KeepOnScreen(this, mainWindow);
    setObjectName("CapCurve1");
    setWindowTitle("KolbarS");
    setAttribute(Qt::WA_DeleteOnClose);
    common::CloseOnEscape(this);
    const double dpi = logicalDpiX();
    // The picture and the text at their places on a content that scrolls
    // where the screen is smaller than the window.
    QWidget* content = common::ScrollingContent(this);
    content->setMinimumSize(Px(7035, dpi), Px(7320, dpi));
    picCurve_ = new common::PictureBox(content);
    picCurve_->setObjectName("picCurve");
    picCurve_->setPictureSource(StockPictureSource());
    picCurve_->setBackColour(0xFFFFFF);
    picCurve_->setGeometry(Px(90, dpi), Px(90, dpi), Px(6855, dpi), Px(5550, dpi));
    txtCapCurve_ = new QPlainTextEdit(content);
    txtCapCurve_->setObjectName("txtCapCurve");
    txtCapCurve_->setReadOnly(true);
    txtCapCurve_->setGeometry(Px(90, dpi), Px(5715, dpi), Px(6855, dpi), Px(1590, dpi));
    setFixedSize(Px(7035, dpi), Px(7320, dpi));
}

void CapacityCurveWindow::Draw(const StiffenerState& st, CurveDiagram which) {
    // The title names the curve shown, as the menu that asked for it does.
    setWindowTitle(which == CurveDiagram::Plate       ? "KolbarS - Capacity Curve: Plate"
                   : which == CurveDiagram::Stiffener ? "KolbarS - Capacity Curve: Stiffener"
                                                      : "KolbarS - Capacity Curve: Plate/Stiffener");
    const std::string title = DrawCapacityDiagram(picCurve_->surface(), st, which, 0, 0, 0);
    // The title block's lines are joined by CR LF.
    QString text = QString::fromStdString(title);
    text.replace("\r\n", "\n");
    txtCapCurve_->setPlainText(text);
    picCurve_->update();
}

void CapacityCurveWindow::mousePressEvent(QMouseEvent* event) {
    // Only the window's own margin closes it; the picture and the text box
    // take their clicks themselves.
    // (a click the picture or the text box passes on lands on them here)
    if (event->button() == Qt::LeftButton && common::OnNoControl(this, event->position().toPoint())) {
        close();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CapacityCurveWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) wasActive_ = true;
        else if (wasActive_) close();  // the user went to another window
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- chart

ChartWindow* MakeChartWindow(QWidget* owner, const StiffenerState& state) {
    common::ChartLayout layout;
    layout.Caption = UsageFactorChart::kCaption;
    layout.XTitle = UsageFactorChart::kXTitle;
    layout.YTitle = UsageFactorChart::kYTitle;
    common::TakeChartAxes<UsageFactorChart>(layout);
    layout.EmptyNote = ": no usage factors of a z* scan in the last check";
    layout.WidthTwips = 9600;
    layout.HeightTwips = 6630;
    return new ChartWindow(owner, layout, [&state] { return common::CurvesOfRows(FillUsageFactorChart(state).Rows); });
}

// ---------------------------------------------------------------- More Results

MoreResultsWindow* MakeMoreResultsWindow(QWidget* owner, const StiffenerState& state) {
    common::GridLayout layout;
    layout.Caption = MoreResultsGrid::kCaption;
    layout.ObjectName = "detailedresult";
    for (const char* head : MoreResultsGrid::kHeader) layout.Header.emplace_back(head);
    layout.ColumnShares.assign(MoreResultsGrid::kColumnShares.begin(), MoreResultsGrid::kColumnShares.end());
    layout.Rows = MoreResultsGrid::kRows - 1;  // grid rows 1 to 49 under the header
    // Wide enough for every unit ("mm4") and reference in full.
    layout.WidthTwips = 9000;
    layout.HeightTwips = 3885 + 900;
    layout.ShownRows = static_cast<int>(MoreResultsRows(state).Rows.size());  // all 47 where the screen has room
    return new MoreResultsWindow(
        owner, layout, [&state] { return common::GridRowsOf(MoreResultsRows(state).Rows, &MoreResultsRow::Chapter); });
}

}  // namespace kolbars
