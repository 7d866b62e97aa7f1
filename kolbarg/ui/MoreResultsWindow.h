#pragma once
// The More Results window: the intermediate values of the last check in a
// grid of four columns (parameter, value, unit, reference), filled anew every
// time the window becomes active. The mouse wheel moves the grid one row per
// notch.
#include <QWidget>

#include "kolbarg/engine/GirderState.h"

class QPushButton;
class QTableWidget;

namespace kolbarg {

class MoreResultsWindow : public QWidget {
    Q_OBJECT
public:
    // Owned by `owner`, centred on the screen; reads `state` when it fills.
    MoreResultsWindow(QWidget* owner, const GirderState& state);

    // The grid from the state (header row, rows 1 to 29).
    void Fill();
    QTableWidget* Grid() const { return grid_; }
    // The grid's top row in its own numbering: 1 is the first row under the
    // header.
    int TopRow() const;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetColumnWidths();
    const GirderState& state_;
    QTableWidget* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kolbarg
