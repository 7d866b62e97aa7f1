#pragma once
// Tells the activation of a main window that follows a return from one of
// the program's own windows (a dialog, a message box, the chart) from one
// that follows another application: only the first is the user coming back
// to the case.
#include <QObject>

class QWidget;

namespace common {

class OwnWindowReturn : public QObject {
public:
    explicit OwnWindowReturn(QWidget* window);
    // True once after the focus was in another window of this program since
    // the last call; another application's window never counts.
    bool Take();

private:
    bool pending_ = false;
};

}  // namespace common
