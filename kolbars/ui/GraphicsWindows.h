#pragma once
// The stiffener program's windows of drawings and intermediate values: the
// capacity-curve window, the usage-factor chart and More Results. Each reads
// the program's one StiffenerState and writes nothing into it.
#include <QWidget>

#include "kolbars/engine/StiffenerState.h"
#include "kolbars/report/Drawings.h"

class QChart;
class QChartView;
class QLineSeries;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QValueAxis;

namespace common {
class PictureBox;
}

namespace kolbars {

// The capacity-curve window: the diagram in its picture box `picCurve`, its
// title block in the text box `txtCapCurve` under it. It has no owner; a
// click on its free margin, or leaving it for another window, closes it.
class CapacityCurveWindow : public QWidget {
    Q_OBJECT
public:
    CapacityCurveWindow();

    // Clears the picture and draws the diagram of `which` from the curves in
    // `st` (computed by the caller), with its title block under it.
    void Draw(const StiffenerState& st, CurveDiagram which);

    common::PictureBox* Picture() const { return picCurve_; }
    QPlainTextEdit* TitleBlock() const { return txtCapCurve_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    common::PictureBox* picCurve_ = nullptr;
    QPlainTextEdit* txtCapCurve_ = nullptr;
    bool wasActive_ = false;
};

// The usage-factor chart "Diagram of Usage Factors": UF1s, UF1p, UF2s and
// UF2p over the z* range of the last scan, refilled whenever it is shown or
// repainted and after every check while it is open. A click on the chart
// closes it.
class ChartWindow : public QWidget {
    Q_OBJECT
public:
    ChartWindow(QWidget* owner, const StiffenerState& state);

    void Fill();
    QChart* Chart() const { return chart_; }
    QLineSeries* Series(int k) const { return series_[k]; }
    QValueAxis* AxisX() const { return axisX_; }
    QValueAxis* AxisY() const { return axisY_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const StiffenerState& state_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLineSeries* series_[4] = {};
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
};

// The More Results window: the intermediate values of the last check in a
// grid of four columns, filled anew every time the window becomes active.
// The mouse wheel moves the grid one row per notch.
class MoreResultsWindow : public QWidget {
    Q_OBJECT
public:
    MoreResultsWindow(QWidget* owner, const StiffenerState& state);

    void Fill();
    QTableWidget* Grid() const { return grid_; }
    // The grid's top row (0: the first row under the header).
    int TopRow() const;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetColumnWidths();
    const StiffenerState& state_;
    QTableWidget* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
    int wheelRest_ = 0;  // eighths of a degree not yet turned into a row
};

}  // namespace kolbars
