#pragma once
// The usage-factor chart: the four interaction usage factors UF1g, UF1p,
// UF2g and UF2p over the z* steps of the last scan, in a window of its own
// owned by the main window. A click on the chart closes it.
#include <QWidget>

#include "kolbarg/engine/GirderState.h"

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace kolbarg {

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    // Placed against `owner` (a tenth of its own width inside the owner's
    // right edge, 0.05 of the owner's height down); reads `state` whenever
    // it fills.
    ChartWindow(QWidget* owner, const GirderState& state);

    // The curves of the state's last scan into the chart; an empty chart,
    // saying so, when the last check scanned nothing or failed.
    void Fill();

    QChart* Chart() const { return chart_; }
    QLineSeries* Series(int k) const { return series_[k]; }
    QValueAxis* AxisX() const { return axisX_; }
    QValueAxis* AxisY() const { return axisY_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const GirderState& state_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLineSeries* series_[4] = {};
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
};

}  // namespace kolbarg
