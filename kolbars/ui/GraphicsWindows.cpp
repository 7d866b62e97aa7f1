#include "kolbars/ui/GraphicsWindows.h"

#include "common/ui/PainterSurface.h"
#include "common/ui/PictureBox.h"
#include "kolbars/report/ResultData.h"
#include "kolbars/ui/dialogs/StockPictures.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace kolbars {

namespace {

int Px(double twips, double dpi) { return static_cast<int>(common::TwipsToPixels(twips, dpi) + 0.5); }

}  // namespace

// ---------------------------------------------------------------- curves

CapacityCurveWindow::CapacityCurveWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName("CapCurve1");
    setWindowTitle("KolbarS");
    setAttribute(Qt::WA_DeleteOnClose);
    const double dpi = logicalDpiX();
    picCurve_ = new common::PictureBox(this);
    picCurve_->setObjectName("picCurve");
    picCurve_->setPictureSource(StockPictureSource());
    picCurve_->setBackColour(0xFFFFFF);
    picCurve_->setGeometry(Px(90, dpi), Px(90, dpi), Px(6855, dpi), Px(5550, dpi));
    txtCapCurve_ = new QPlainTextEdit(this);
    txtCapCurve_->setObjectName("txtCapCurve");
    txtCapCurve_->setReadOnly(true);
    txtCapCurve_->setGeometry(Px(90, dpi), Px(5715, dpi), Px(6855, dpi), Px(1590, dpi));
    setFixedSize(Px(7035, dpi), Px(7320, dpi));
}

void CapacityCurveWindow::Draw(const StiffenerState& st, CurveDiagram which) {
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
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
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

ChartWindow::ChartWindow(QWidget* owner, const StiffenerState& state) : QWidget(owner, Qt::Window), state_(state) {
    setObjectName("chart");
    setWindowTitle(UsageFactorChart::kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    chart_ = new QChart;
    chart_->setTitle(UsageFactorChart::kCaption);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    axisX_ = new QValueAxis;
    axisX_->setTitleText(UsageFactorChart::kXTitle);
    axisX_->setLabelFormat("%d");
    axisX_->setTickType(QValueAxis::TicksDynamic);
    axisX_->setTickInterval(UsageFactorChart::kCategoriesPerLabel);
    axisX_->setLabelsAngle(-90);
    axisY_ = new QValueAxis;
    axisY_->setTitleText(UsageFactorChart::kYTitle);
    axisY_->setRange(UsageFactorChart::kYMinimum, UsageFactorChart::kYMaximum);
    axisY_->setTickCount(UsageFactorChart::kYMajorDivisions + 1);
    axisY_->setMinorTickCount(UsageFactorChart::kYMinorDivisions - 1);
    axisY_->setLabelFormat("%.1f");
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
    resize(Px(9600, dpi), Px(6630, dpi));
    if (owner) {
        // Top at 0.05 of the owner's height, left at the owner's width less
        // 1.1 times this window's width (screen positions; kept on screen).
        const QRect screen = owner->screen() ? owner->screen()->availableGeometry() : QRect();
        const int left = owner->frameGeometry().width() - static_cast<int>(1.1 * width());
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
        // After a failed check or without a z* scan there is nothing current
        // to show; the title says so rather than keep old curves.
        chart_->setTitle(QString(UsageFactorChart::kCaption) + ": no usage factors of a z* scan in the last check");
        axisX_->setRange(0, UsageFactorChart::kCategoriesPerLabel);
        axisX_->setTickAnchor(0);
    } else {
        chart_->setTitle(UsageFactorChart::kCaption);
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
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- More Results

namespace {
constexpr Qt::Alignment kColumnAlignment[4] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                               Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter};
}

MoreResultsWindow::MoreResultsWindow(QWidget* owner, const StiffenerState& state)
    : QWidget(owner, Qt::Window), state_(state) {
    setObjectName("detailedresult");
    setWindowTitle(MoreResultsGrid::kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    // Grid row 0 is the header; the table's rows 1 to 49 are the widget's 0 to 48.
    grid_ = new QTableWidget(MoreResultsGrid::kRows - 1, MoreResultsGrid::kCols, this);
    grid_->setObjectName("MSFlexGrid1");
    grid_->verticalHeader()->hide();
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->viewport()->installEventFilter(this);
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("ok");
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    layout->addLayout(buttons);
    const double dpi = logicalDpiX();
    resize(Px(6270 + 300, dpi), Px(3885 + 900, dpi));
    if (QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    Fill();
}

void MoreResultsWindow::SetColumnWidths() {
    const int width = grid_->viewport()->width();
    for (int c = 0; c < MoreResultsGrid::kCols; ++c)
        grid_->setColumnWidth(c, static_cast<int>(MoreResultsGrid::kColumnShares[c] * width + 0.5));
}

void MoreResultsWindow::Fill() {
    const MoreResultsGrid data = MoreResultsRows(state_);
    const int top = TopRow();
    grid_->clearContents();
    QFont bold = grid_->font();
    bold.setBold(true);
    for (int c = 0; c < MoreResultsGrid::kCols; ++c) {
        auto* head = new QTableWidgetItem(QString::fromUtf8(MoreResultsGrid::kHeader[c]));
        head->setFont(bold);
        head->setTextAlignment(kColumnAlignment[c]);
        grid_->setHorizontalHeaderItem(c, head);
    }
    const QBrush buttonFace = palette().button();
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const MoreResultsRow* row = r < static_cast<int>(data.Rows.size()) ? &data.Rows[r] : nullptr;
        for (int c = 0; c < MoreResultsGrid::kCols; ++c) {
            auto* item = new QTableWidgetItem(row ? QString::fromStdString(row->Cells[c]) : QString());
            item->setTextAlignment(kColumnAlignment[c]);
            if (row && row->Chapter) {
                item->setBackground(buttonFace);
                if (c == 0) item->setFont(bold);
            }
            grid_->setItem(r, c, item);
        }
    }
    SetColumnWidths();
    grid_->verticalScrollBar()->setValue(top);
}

int MoreResultsWindow::TopRow() const { return grid_->verticalScrollBar()->value(); }

void MoreResultsWindow::changeEvent(QEvent* event) {
    // The values are read again every time the user comes back to the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Fill();
    QWidget::changeEvent(event);
}

bool MoreResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Resize) SetColumnWidths();
    if (watched == grid_->viewport() && event->type() == QEvent::Wheel) {
        // One notch (120 eighths of a degree) moves one row, however tall the
        // grid; finer wheels add up to whole notches.
        wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = wheelRest_ / 120;
        wheelRest_ -= notches * 120;
        QScrollBar* bar = grid_->verticalScrollBar();
        bar->setValue(std::clamp(bar->value() - notches, bar->minimum(), bar->maximum()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kolbars
