#include "kolbarg/ui/ChartWindow.h"

#include "common/ui/PainterSurface.h"
#include "kolbarg/report/ResultData.h"

#include <QChart>

#include <algorithm>
#include <QChartView>
#include <QEvent>
#include <QGuiApplication>
#include <QLineSeries>
#include <QScreen>
#include <QValueAxis>
#include <QVBoxLayout>

namespace kolbarg {

namespace {

constexpr const char* kCaption = "Diagram of Usage Factors";
// The window's client area, 6735 x 6645 twips.
constexpr double kWidthTwips = 6735, kHeightTwips = 6645;

}  // namespace

ChartWindow::ChartWindow(QWidget* owner, const GirderState& state) : QWidget(owner, Qt::Window), state_(state) {
    setObjectName("chart");
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font(common::FontFamilyFor("Arial"));
    setFont(font);

    chart_ = new QChart;
    chart_->setTitle(kCaption);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    axisX_ = new QValueAxis;
    // The rows are the scan steps i; step i stands for z* = i + 1 mm.
    axisX_->setTitleText("i   (z* = i + 1 mm, positive towards the plate)");
    axisX_->setLabelsAngle(-90);  // a label every 50 steps, however narrow the window
    axisX_->setLabelFormat("%d");
    axisX_->setTickType(QValueAxis::TicksDynamic);
    axisX_->setTickInterval(UsageFactorChart::kCategoriesPerLabel);
    axisY_ = new QValueAxis;
    axisY_->setRange(UsageFactorChart::kYMinimum, UsageFactorChart::kYMaximum);
    axisY_->setTickCount(UsageFactorChart::kYMajorDivisions + 1);
    axisY_->setMinorTickCount(UsageFactorChart::kYMinorDivisions - 1);
    axisY_->setLabelFormat("%.0f");
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    for (int k = 0; k < 4; ++k) {
        series_[k] = new QLineSeries;
        series_[k]->setName(UsageFactorChart::kSeriesNames[k]);
        chart_->addSeries(series_[k]);
        series_[k]->attachAxis(axisX_);
        series_[k]->attachAxis(axisY_);
    }
    view_ = new QChartView(chart_, this);
    view_->setObjectName("MSChart1");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    const double dpi = logicalDpiX();
    resize(static_cast<int>(common::TwipsToPixels(kWidthTwips, dpi)),
           static_cast<int>(common::TwipsToPixels(kHeightTwips, dpi)));
    if (owner) {
        // Screen positions: left at the owner's width less 1.1 times this
        // window's width, top at 0.05 of the owner's height.
        const QRect screen = owner->screen() ? owner->screen()->availableGeometry() : QRect();
        const int left = owner->frameGeometry().width() - static_cast<int>(1.1 * frameGeometry().width());
        const int top = static_cast<int>(0.05 * owner->frameGeometry().height());
        move(screen.left() + std::max(0, left), screen.top() + std::max(0, top));
    }
}

void ChartWindow::Fill() {
    const UsageFactorChart data = FillUsageFactorChart(state_);
    for (int k = 0; k < 4; ++k) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(data.Rows.size()));
        for (const ChartRow& row : data.Rows) points.append(QPointF(row.Index, row.UF[k]));
        series_[k]->replace(points);
    }
    if (data.Rows.empty()) {
        chart_->setTitle(QString(kCaption) + ": no usage factors, the last check did not scan z*");
        axisX_->setRange(0, UsageFactorChart::kCategoriesPerLabel);
        axisX_->setTickAnchor(0);
    } else {
        chart_->setTitle(kCaption);
        const int first = data.Rows.front().Index, last = data.Rows.back().Index;
        axisX_->setRange(first, std::max(last, first + 1));
        axisX_->setTickAnchor(first);
    }
}

void ChartWindow::showEvent(QShowEvent* event) {
    Fill();
    QWidget::showEvent(event);
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
    // A click or double-click on the chart closes the window.
    if (watched == view_->viewport() &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kolbarg
