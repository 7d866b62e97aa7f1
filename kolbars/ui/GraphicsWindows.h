#pragma once
// The stiffener program's windows of drawings and intermediate values: the
// capacity-curve window, the usage-factor chart and More Results. Each reads
// the program's one StiffenerState and writes nothing into it.
#include <QWidget>

#include "kolbars/engine/StiffenerState.h"
#include "common/ui/ResultWindows.h"
#include "kolbars/report/Drawings.h"

class QPlainTextEdit;

namespace common {
class PictureBox;
}

namespace kolbars {

// The capacity-curve window: the diagram in its picture box `picCurve`, its
// title block in the text box `txtCapCurve` under it. It is owned by
// `mainWindow` (in front of it, closed with it); a click on its free margin,
// or leaving it for another window, closes it. It opens within the available
// area of `mainWindow`'s screen.
class CapacityCurveWindow : public QWidget {
    Q_OBJECT
public:
    explicit CapacityCurveWindow(QWidget* mainWindow = nullptr);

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

// The usage-factor chart "Diagram of Usage Factors" (UF1s, UF1p, UF2s and
// UF2p over the z* range of the last scan) and the More Results window, both
// on the shared result windows and reading `state` whenever they fill.
using ChartWindow = common::UsageFactorChartWindow;
using MoreResultsWindow = common::ResultGridWindow;
ChartWindow* MakeChartWindow(QWidget* owner, const StiffenerState& state);
MoreResultsWindow* MakeMoreResultsWindow(QWidget* owner, const StiffenerState& state);

}  // namespace kolbars
