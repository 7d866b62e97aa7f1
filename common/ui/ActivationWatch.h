#pragma once
// Tells the activation of a window that follows a return from one of the
// program's own windows (a dialog, a message box, the chart) from one that
// follows another application: only the first is the user coming back to
// the case.
#include <QObject>

#include <functional>

class QWidget;

namespace common {

class HandlerGuard;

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

// How every main window sees the user come back to it: each time the window
// becomes active again after another window of the program (a dialog, a
// message box the user answered with a key or a click, the chart, the batch
// window) had the focus, `onReturn` runs. The close of one of the program's
// own message boxes (told by `guard`) and a return from another application
// never count. With `firstShowCounts` the first showing counts too (a window
// whose start-up leaves the first check to it): at its first activation, or
// once it is on the screen where no activation comes (a window manager need
// not activate a new window), and again once a window manager has framed a
// window first counted without its frame.
class UserReturnWatch : public QObject {
public:
    UserReturnWatch(QWidget* window, HandlerGuard& guard, std::function<void()> onReturn, bool firstShowCounts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    HandlerGuard& guard_;
    std::function<void()> onReturn_;
    void FirstShown();
    // The first showing counted now: where the window is not yet framed, it
    // counts again once it is.
    void CountFirstShowing();
    void Framed();

    OwnWindowReturn* ownReturn_;
    bool firstShowPending_;
    bool awaitingFrame_ = false;
};

}  // namespace common
