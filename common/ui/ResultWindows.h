#pragma once
// The two result windows the calculation programs share, each filled from
// plain data the program's report library gives:
//
// UsageFactorChartWindow: curves of usage factors over the steps of a scan
// (QChartView, one QLineSeries a curve), refilled whenever it is shown and
// whenever the program asks; a click on the chart closes it. The y axis
// widens from its designed range to hold every curve, and the x labels are
// spaced to fit the window.
//
// ResultGridWindow: a read-only grid with a header row, rows in bold on the
// button face for chapters, and the columns at fixed shares of the width;
// refilled every time the window becomes active. The mouse wheel moves the
// grid one row per notch, whatever its height.
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QPushButton;
class QTableWidget;
class QValueAxis;

namespace common {

// ---- the chart -------------------------------------------------------------

struct ChartCurves {
    std::vector<int> Steps;                   // x of every point, increasing
    std::vector<std::vector<double>> Values;  // Values[k][i]: curve k at Steps[i]
    QString EmptyNote;                        // without steps: the title's addition (empty: the layout's)
};

struct ChartLayout {
    QString Caption;
    QString XTitle, YTitle;
    std::vector<QString> SeriesNames;
    int StepsPerLabel = 25;
    double YMinimum = -1, YMaximum = 3;
    int YMajorDivisions = 4, YMinorDivisions = 5;
    QString EmptyNote;  // the title's addition when there is nothing to show
    double WidthTwips = 9600, HeightTwips = 6630;
    QString FontFamily;  // empty: the application's font
    QString YLabelFormat = "%.1f";
    bool CloseOnDoubleClick = false;  // besides the click that closes it
};

// The series names and axes of a program's chart constants (kSeriesNames,
// kCategoriesPerLabel, kYMinimum, kYMaximum, kYMajorDivisions,
// kYMinorDivisions) into `layout`.
template <class Constants>
void TakeChartAxes(ChartLayout& layout) {
    layout.SeriesNames.clear();
    for (const char* name : Constants::kSeriesNames) layout.SeriesNames.emplace_back(QString::fromUtf8(name));
    layout.StepsPerLabel = Constants::kCategoriesPerLabel;
    layout.YMinimum = Constants::kYMinimum;
    layout.YMaximum = Constants::kYMaximum;
    layout.YMajorDivisions = Constants::kYMajorDivisions;
    layout.YMinorDivisions = Constants::kYMinorDivisions;
}

// Curves from rows of a scan, each with its step `Index` and one value a
// curve in `UF` (a fixed-size array), in increasing step order.
template <class Rows, class Row = typename Rows::value_type>
ChartCurves CurvesOfRows(const Rows& rows) {
    ChartCurves curves;
    curves.Values.resize(std::tuple_size_v<decltype(Row::UF)>);
    for (const Row& row : rows) {
        curves.Steps.push_back(row.Index);
        for (std::size_t k = 0; k < curves.Values.size(); ++k) curves.Values[k].push_back(row.UF[k]);
    }
    return curves;
}

class UsageFactorChartWindow : public QWidget {
    Q_OBJECT
public:
    // Owned by `owner` and placed against it: top at 0.05 of its height,
    // left at its width less 1.1 times this window's width (kept on the
    // screen). `curves` is read at every fill.
    UsageFactorChartWindow(QWidget* owner, ChartLayout layout, std::function<ChartCurves()> curves);

    void Fill();
    QChart* Chart() const { return chart_; }
    QLineSeries* Series(int k) const { return series_[static_cast<std::size_t>(k)]; }
    QValueAxis* AxisX() const { return axisX_; }
    QValueAxis* AxisY() const { return axisY_; }
    // The chart's whole title as text (the chart shows it wrapped to its width).
    const QString& Title() const { return title_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The title on as many lines as the chart's width asks, broken at blanks:
    // a long reason for an empty chart is read whole, not cut.
    void ShowTitle();
    // The x labels level, spaced so that they fit side by side in the plot:
    // StepsPerLabel, or the next of 1, 2, 2.5, 5 x 10^n above it that fits.
    void SetXTicks();
    // The designed y range, widened to hold every point of the curves, with
    // whole-numbered ticks of a nice step.
    void SetYRange(const ChartCurves& data);
    ChartLayout layout_;
    std::function<ChartCurves()> curves_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    std::vector<QLineSeries*> series_;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    QString title_;
};

// ---- the grid --------------------------------------------------------------

struct GridRow {
    std::vector<std::string> Cells;
    bool Chapter = false;  // bold first cell, all cells on the button face
};

struct GridLayout {
    QString Caption;
    QString ObjectName;
    std::vector<QString> Header;       // one per column
    std::vector<double> ColumnShares;  // of the grid's width, one per column
    int Rows = 0;                      // without the header
    double WidthTwips = 6570, HeightTwips = 4785;
    QString FontFamily;  // empty: the application's font
    // Long cells wrap and the rows grow to their text.
    bool WrapCells = false;
    // Several cells may be selected together (a block) rather than one.
    bool BlockSelection = false;
    // Every wheel event moves one row, however far it turns; otherwise one
    // notch (120 eighths of a degree) moves one row and finer turns add up.
    bool RowPerWheelEvent = false;
    // Above 0: the rows are one line of text high and the window is made
    // tall enough to show this many of them, as far as its screen allows
    // (HeightTwips is then the least height).
    int ShownRows = 0;
};

// Grid rows from a program's rows, each with its `Cells` (strings) and the
// flag `chapter` that marks a chapter row.
template <class Rows, class Row = typename Rows::value_type>
std::vector<GridRow> GridRowsOf(const Rows& rows, bool Row::*chapter) {
    std::vector<GridRow> out;
    out.reserve(rows.size());
    for (const Row& r : rows) out.push_back({std::vector<std::string>(r.Cells.begin(), r.Cells.end()), r.*chapter});
    return out;
}

class ResultGridWindow : public QWidget {
    Q_OBJECT
public:
    // Owned by `owner`, centred on the screen. `rows` is read at every fill.
    ResultGridWindow(QWidget* owner, GridLayout layout, std::function<std::vector<GridRow>()> rows);

    void Fill();
    QTableWidget* Grid() const { return grid_; }
    // The grid's top row (0: the first row under the header).
    int TopRow() const;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetColumnWidths();
    GridLayout layout_;
    std::function<std::vector<GridRow>()> rows_;
    QTableWidget* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
    int wheelRest_ = 0;  // eighths of a degree not yet turned into a row
};

}  // namespace common
