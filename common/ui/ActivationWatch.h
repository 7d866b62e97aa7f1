#pragma once
// Tells the activation of a window that follows a return from one of the
// program's own windows (a dialog, a message box, the chart) from one that
// follows another application: only the first is the user coming back to
// the case.
#include <QObject>

class QWidget;

namespace common {

class OwnWindowReturn : public QObject {
public:
    // `showingCounts`: the activation that follows a showing of the window
    // counts too (a dialog the program shows when asked for it).
    explicit OwnWindowReturn(QWidget* window, bool showingCounts = false);
    // True once after the focus was in another window of this program (or,
    // where showings count, after the window was shown) since the last
    // call; another application's window never counts.
    bool Take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool showingCounts_;
    bool pending_ = false;
};

}  // namespace common
