#include "common/ui/ActivationWatch.h"

#include "common/ui/HandlerGuard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace common {

OwnWindowReturn::OwnWindowReturn(QWidget* window, bool showingCounts) : QObject(window), showingCounts_(showingCounts) {
    // The focus window is one of this program's or none: while another
    // application has the focus it is none.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this, window](QWindow* focus) {
        if (focus && focus != window->windowHandle()) pending_ = true;
    });
    if (showingCounts_) window->installEventFilter(this);
}

bool OwnWindowReturn::Take() { return std::exchange(pending_, false); }

bool OwnWindowReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) pending_ = true;
    return QObject::eventFilter(watched, event);
}

UserReturnWatch::UserReturnWatch(QWidget* window, HandlerGuard& guard, std::function<void()> onReturn,
                                 bool firstShowCounts)
    : QObject(window),
      window_(window),
      guard_(guard),
      onReturn_(std::move(onReturn)),
      ownReturn_(new OwnWindowReturn(window)),
      firstShowPending_(firstShowCounts) {
    window->installEventFilter(this);
}

bool UserReturnWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return QObject::eventFilter(watched, event);
    // Shown before the window manager had given it its title bar and
    // borders: laid out again once they are known (which no event of its
    // own tells), outside the event that shows it.
    if (awaitingFrame_ && window_->frameGeometry() != window_->geometry()) {
        QTimer::singleShot(0, this, [this] { Framed(); });
        if (event->type() == QEvent::ActivationChange) return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ActivationChange:
        if (window_->isActiveWindow()) {
            const bool firstShow = std::exchange(firstShowPending_, false);
            const bool fromOwnWindow = ownReturn_->Take() || firstShow;
            if (guard_.TakeActivation() && fromOwnWindow) {
                // A window manager may activate the window before its frame
                // is known (openbox, now and then).
                if (firstShow) CountFirstShowing();
                else onReturn_();
            }
        }
        break;
    case QEvent::Show:
        // A window manager need not activate a new window (focus stealing
        // prevention, focus under the mouse): the first showing counts
        // once the window is on the screen, whether or not it is activated.
        if (firstShowPending_) QTimer::singleShot(0, this, [this] { FirstShown(); });
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void UserReturnWatch::FirstShown() {
    if (!std::exchange(firstShowPending_, false)) return;  // its activation came first
    if (!guard_.TakeActivation()) return;
    CountFirstShowing();
}

void UserReturnWatch::CountFirstShowing() {
    awaitingFrame_ = window_->frameGeometry() == window_->geometry();
    onReturn_();
    // Where the window manager frames the window without an event the
    // window sees, it is looked at a few times (without a window manager it
    // never has a frame).
    if (awaitingFrame_)
        for (int ms : {50, 200, 500, 1000, 2000}) QTimer::singleShot(ms, this, [this] { Framed(); });
}

void UserReturnWatch::Framed() {
    if (!awaitingFrame_ || window_->frameGeometry() == window_->geometry()) return;
    awaitingFrame_ = false;
    if (!guard_.Busy()) onReturn_();
}

}  // namespace common
