/*
 * Two result windows owned by a main window: a chart of usage-factor curves and a read-only grid
 * of result rows. Each takes a layout and a function that yields its data, and pulls that data
 * again when it is needed: the chart each time it is shown, the grid when it is built and each
 * time it becomes the active window. The chart's Fill sets the series, the x range and the title,
 * then calls SetYRange and SetXTicks; a resize wraps the title and spaces the ticks again. The
 * grid's Fill rebuilds every cell while keeping the scroll position, and a filter on its viewport
 * sets the column widths and turns the wheel into whole-row steps.
 */
#include "common/ui/ResultWindows.h"

#include "common/core/NiceStep.h"
#include "common/ui/OwnedWindows.h"
#include "common/ui/PainterSurface.h"
#include "common/ui/ScreenPlacement.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace common {

namespace {
// Rounds to the nearest pixel by adding 0.5 before the cast truncates; a value of 99.6 pixels
// gives 100.
int Px(double twips, double dpi) { return static_cast<int>(TwipsToPixels(twips, dpi) + 0.5); }
}  // namespace

// ---------------------------------------------------------------- chart

UsageFactorChartWindow::UsageFactorChartWindow(QWidget* owner, ChartLayout layout, std::function<ChartCurves()> curves)
    : QWidget(owner, OwnedWindowFlags()), layout_(std::move(layout)), curves_(std::move(curves)) {
    KeepOnScreen(this, owner);
    setObjectName("chart");
    setWindowTitle(layout_.Caption);
    setAttribute(Qt::WA_DeleteOnClose);
    CloseOnEscape(this);
    if (!layout_.FontFamily.isEmpty()) setFont(QFont(layout_.FontFamily));
    // title_ keeps the unwrapped title; ShowTitle breaks it into lines for the chart.
    chart_ = new QChart;
    title_ = layout_.Caption;
    chart_->setTitle(title_);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    axisX_ = new QValueAxis;
    axisX_->setTitleText(layout_.XTitle);
    // Until SetXTicks runs, the x ticks fall every StepsPerLabel.
    axisX_->setLabelFormat("%d");
    axisX_->setTickType(QValueAxis::TicksDynamic);
    axisX_->setTickInterval(layout_.StepsPerLabel);
    axisY_ = new QValueAxis;
    axisY_->setTitleText(layout_.YTitle);
    axisY_->setRange(layout_.YMinimum, layout_.YMaximum);
    // A tick count counts lines, not gaps: 4 major divisions need 5 ticks, and 5 minor divisions
    // need 4 minor ticks between two major ones.
    axisY_->setTickCount(layout_.YMajorDivisions + 1);
    axisY_->setMinorTickCount(layout_.YMinorDivisions - 1);
    axisY_->setLabelFormat(layout_.YLabelFormat);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    for (const QString& name : layout_.SeriesNames) {
        auto* series = new QLineSeries;
        series->setName(name);
        chart_->addSeries(series);
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
        series_.push_back(series);
    }
    view_ = new QChartView(chart_, this);
    view_->setObjectName("MSChart1");
    view_->setRenderHint(QPainter::Antialiasing);
    // Lets eventFilter close the window on a click in the plot.
    view_->viewport()->installEventFilter(this);
    // Where the plot is narrower than the x axis's title (a large font on a
    // small screen), the chart keeps the width the title needs and scrolls
    // across in the window.
    QWidget* content = ScrollingContent(this);
    content->setContentsMargins(0, 0, 0, 0);
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(view_);
    connect(chart_, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        const int needed = QFontMetrics(axisX_->titleFont()).horizontalAdvance(axisX_->titleText());
        // The minimum width only grows. A plot 180 pixels wide under a title that needs 200.4 adds
        // ceil(20.4) + 1 = 22 pixels to the view's current width.
        if (plot.width() > 0 && plot.width() < needed)
            view_->setMinimumWidth(view_->width() + static_cast<int>(std::ceil(needed - plot.width())) + 1);
    });
    const double dpi = logicalDpiX();
    resize(Px(layout_.WidthTwips, dpi), Px(layout_.HeightTwips, dpi));
    // The window goes near the owner's right edge, measured from the screen's available origin. An
    // owner 1000 wide and a chart 400 wide give left = 1000 − 440 = 560; top is 5% of the owner's
    // height. Both are clamped at 0, and with no screen the origin is 0, 0.
    if (owner) {
        const QRect screen = owner->screen() ? owner->screen()->availableGeometry() : QRect();
        const int left = owner->frameGeometry().width() - static_cast<int>(1.1 * width());
        const int top = static_cast<int>(0.05 * owner->frameGeometry().height());
        move(screen.left() + std::max(0, left), screen.top() + std::max(0, top));
    }
}

void UsageFactorChartWindow::SetXTicks() {
    // Upright labels ran into each other and were cut to nothing at the
    // window's opening size: the labels stand level, and as many as fit
    // side by side with a gap of a label between them.
    const double first = axisX_->min(), last = axisX_->max();
    // The widest label is taken as the wider of the first and last values.
    const QFontMetrics metrics(axisX_->labelsFont());
    const int label = std::max(metrics.horizontalAdvance(QString::number(static_cast<int>(first))),
                               metrics.horizontalAdvance(QString::number(static_cast<int>(last))));
    // Before the chart has laid out its plot, three quarters of the window's width stands in for
    // it.
    const double plot = chart_->plotArea().width() > 0 ? chart_->plotArea().width() : 0.75 * width();
    // A step passes when its labels, each given twice a label's width, fit the plot. From 0 to 100
    // with step 10 there are 11 labels; at 20 pixels each they need 440 pixels.
    const double step = NiceStep(layout_.StepsPerLabel, {1.0, 2.0, 2.5, 5.0}, [&](double step) {
        return (std::floor((last - first) / step) + 1) * 2 * label <= plot;
    });
    axisX_->setTickInterval(step);
    // For example, a first step of 3 and a step of 5 anchor the ticks at 5.
    axisX_->setTickAnchor(std::ceil(first / step) * step);  // labels on round numbers
}

void UsageFactorChartWindow::SetYRange(const ChartCurves& data) {
    // The designed range, widened to whole units until every point of every
    // curve lies inside the plot.
    double low = layout_.YMinimum, high = layout_.YMaximum;
    for (const std::vector<double>& curve : data.Values) {
        for (double v : curve) {
            // NaN and infinite values are skipped, so they never widen the range.
            if (!std::isfinite(v)) continue;
            low = std::min(low, std::floor(v));
            high = std::max(high, std::ceil(v));
        }
    }
    // std::max guards against zero major divisions.
    const double designedStep = (layout_.YMaximum - layout_.YMinimum) / std::max(1, layout_.YMajorDivisions);
    const double step = NiceStep(designedStep, {1.0, 2.0, 5.0}, [&](double step) {
        // A step passes when the widened range holds at most max(divisions, 8) intervals. For a
        // designed range of 0 to 2 with 4 divisions and a point at 3.4, high becomes 4, and step
        // 0.5 gives 8 intervals, which passes.
        return std::ceil(high / step) - std::floor(low / step) <= std::max(layout_.YMajorDivisions, 8);
    });
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;
    axisY_->setRange(low, high);
    // In that case (4 − 0) / 0.5 + 1 = 9 ticks.
    axisY_->setTickCount(static_cast<int>(std::lround((high - low) / step)) + 1);
}

void UsageFactorChartWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ShowTitle();
    SetXTicks();
}

void UsageFactorChartWindow::Fill() {
    const ChartCurves data = curves_();
    for (std::size_t k = 0; k < series_.size(); ++k) {
        QList<QPointF> points;
        // Series with no curve in the data are emptied. Each curve is cut to the shorter of its
        // own length and Steps.
        if (k < data.Values.size()) {
            const std::vector<double>& v = data.Values[k];
            const std::size_t n = std::min(v.size(), data.Steps.size());
            points.reserve(static_cast<qsizetype>(n));
            for (std::size_t i = 0; i < n; ++i) points.append(QPointF(data.Steps[i], v[i]));
        }
        series_[k]->replace(points);
    }
    if (data.Steps.empty()) {
        // Nothing current to show: the title says so rather than keep old curves.
        title_ = layout_.Caption + (data.EmptyNote.isEmpty() ? layout_.EmptyNote : data.EmptyNote);
        // With no steps, the x axis shows one label span from 0.
        axisX_->setRange(0, layout_.StepsPerLabel);
        axisX_->setTickAnchor(0);
    } else {
        title_ = layout_.Caption;
        const int first = data.Steps.front(), last = data.Steps.back();
        // A single step still gives a range of 1: steps {5} give 5 to 6.
        axisX_->setRange(first, std::max(last, first + 1));
        axisX_->setTickAnchor(first);
    }
    ShowTitle();
    // SetXTicks reads the x range set above, so it runs last.
    SetYRange(data);
    SetXTicks();
}

void UsageFactorChartWindow::ShowTitle() {
    const QFontMetrics metrics(chart_->titleFont());
    const QMargins margins = chart_->margins();
    // The chart fills the window; two characters' room on either side for
    // the view's frame and the title's own margins.
    const int room = std::max(1, width() - margins.left() - margins.right() - 4 * metrics.averageCharWidth());
    QStringList lines;
    QString line;
    for (const QString& word : title_.split(' ')) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        // A word wider than the room still starts its line whole, because a line is only closed
        // when it already holds a word.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    // The chart sets its title as rich text: a reason's "<" ("0.5 < UF")
    // would begin a tag and end the title there. Each line is plain text.
    for (QString& l : lines) l = l.toHtmlEscaped();
    // Lines are joined with <br> because the chart reads its title as rich text.
    chart_->setTitle(lines.join("<br>"));
}

void UsageFactorChartWindow::showEvent(QShowEvent* event) {
    // Every showing reads the curves afresh.
    Fill();
    QWidget::showEvent(event);
}

bool UsageFactorChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() &&
        (event->type() == QEvent::MouseButtonRelease ||
         (layout_.CloseOnDoubleClick && event->type() == QEvent::MouseButtonDblClick))) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- grid

namespace {
Qt::Alignment ColumnAlignment(std::size_t c) {
    // Column 1 is right-aligned; every other column is left-aligned.
    return c == 1 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
}
}  // namespace

ResultGridWindow::ResultGridWindow(QWidget* owner, GridLayout layout, std::function<std::vector<GridRow>()> rows)
    : QWidget(owner, OwnedWindowFlags()), layout_(std::move(layout)), rows_(std::move(rows)) {
    KeepOnScreen(this, owner);
    setObjectName(layout_.ObjectName);
    setWindowTitle(layout_.Caption);
    setAttribute(Qt::WA_DeleteOnClose);
    CloseOnEscape(this);
    if (!layout_.FontFamily.isEmpty()) setFont(QFont(layout_.FontFamily));
    // The row count is fixed by the layout. Data rows past it are not shown, and missing rows
    // leave blank cells.
    grid_ = new QTableWidget(layout_.Rows, static_cast<int>(layout_.Header.size()), this);
    grid_->setObjectName("MSFlexGrid1");
    grid_->verticalHeader()->hide();
    if (layout_.WrapCells) {
        grid_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        grid_->setWordWrap(true);
    }
    // Scrolling per item makes the scroll bar's value a row index, which TopRow and the wheel
    // handling rely on.
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The columns are sized to fill the viewport by their shares, so nothing scrolls sideways.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(layout_.BlockSelection ? QAbstractItemView::ContiguousSelection
                                                   : QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->viewport()->installEventFilter(this);
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("ok");
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    box->addLayout(buttons);
    const double dpi = logicalDpiX();
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    int windowHeight = Px(layout_.HeightTwips, dpi);
    if (layout_.ShownRows > 0) {
        // Rows of one text line, and room for the rows asked for: a long
        // table is read at a glance rather than scrolled through.
        const int rowHeight = grid_->fontMetrics().height() + 6;
        grid_->verticalHeader()->setMinimumSectionSize(rowHeight);
        grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
        const int gridHeight =
            grid_->horizontalHeader()->sizeHint().height() + layout_.ShownRows * rowHeight + 2 * grid_->frameWidth();
        const int chrome =
            ok_->sizeHint().height() + box->spacing() + box->contentsMargins().top() + box->contentsMargins().bottom();
        // The window is never shorter than the designed height.
        windowHeight = std::max(windowHeight, gridHeight + chrome);
        // The title bar of the window system comes on top.
        if (screen) windowHeight = std::min(windowHeight, screen->availableGeometry().height() - 40);
    }
    resize(Px(layout_.WidthTwips, dpi), windowHeight);
    if (screen) {
        // Centred on the screen's full geometry rather than its available area.
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    Fill();
}

void ResultGridWindow::SetColumnWidths() {
    const int width = grid_->viewport()->width();
    for (std::size_t c = 0; c < layout_.ColumnShares.size(); ++c)
        grid_->setColumnWidth(static_cast<int>(c), static_cast<int>(layout_.ColumnShares[c] * width + 0.5));
}

void ResultGridWindow::Fill() {
    const std::vector<GridRow> data = rows_();
    // The first visible row is read before the cells are cleared and restored at the end, so a
    // refill does not jump to the top.
    const int top = TopRow();
    grid_->clearContents();
    QFont bold = grid_->font();
    bold.setBold(true);
    const std::size_t cols = layout_.Header.size();
    for (std::size_t c = 0; c < cols; ++c) {
        auto* head = new QTableWidgetItem(layout_.Header[c]);
        head->setFont(bold);
        head->setTextAlignment(ColumnAlignment(c));
        grid_->setHorizontalHeaderItem(static_cast<int>(c), head);
    }
    const QBrush buttonFace = palette().button();
    // Spans are cleared first, so a row that is no longer a chapter loses its span.
    grid_->clearSpans();
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const GridRow* row = r < static_cast<int>(data.size()) ? &data[static_cast<std::size_t>(r)] : nullptr;
        for (std::size_t c = 0; c < cols; ++c) {
            const bool has = row && c < row->Cells.size();
            auto* item = new QTableWidgetItem(has ? QString::fromStdString(row->Cells[c]) : QString());
            item->setTextAlignment(ColumnAlignment(c));
            if (row && row->Chapter) {
                item->setBackground(buttonFace);
                if (c == 0) item->setFont(bold);
            }
            grid_->setItem(r, static_cast<int>(c), item);
        }
        // A chapter's other cells are empty: its title runs across them
        // rather than being cut off in the first column.
        if (row && row->Chapter && cols > 1) grid_->setSpan(r, 0, 1, static_cast<int>(cols));
    }
    SetColumnWidths();
    grid_->verticalScrollBar()->setValue(top);
}

int ResultGridWindow::TopRow() const { return grid_->verticalScrollBar()->value(); }

void ResultGridWindow::changeEvent(QEvent* event) {
    // The values are read again every time the user comes back to the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Fill();
    QWidget::changeEvent(event);
}

bool ResultGridWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Resize) SetColumnWidths();
    if (watched == grid_->viewport() && event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        int notches = 0;
        // The event is consumed below, so the table's own scrolling never runs as well.
        if (layout_.RowPerWheelEvent) {
            // One event, one row, whatever its delta; a sideways turn moves nothing.
            notches = delta > 0 ? 1 : delta < 0 ? -1 : 0;
        } else {
            // One notch (120 eighths of a degree) moves one row; finer wheels
            // add up to whole notches.
            wheelRest_ += delta;
            // Integer division truncates toward zero. Two deltas of 60 make one notch on the
            // second, while a lone −50 gives no notch and is kept as the rest.
            notches = wheelRest_ / 120;
            wheelRest_ -= notches * 120;
        }
        QScrollBar* bar = grid_->verticalScrollBar();
        // A positive delta, which turns the wheel away from the user, lowers the value and shows
        // earlier rows.
        bar->setValue(std::clamp(bar->value() - notches, bar->minimum(), bar->maximum()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace common
