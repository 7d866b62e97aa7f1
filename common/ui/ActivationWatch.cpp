#include "common/ui/ActivationWatch.h"

#include "common/ui/HandlerGuard.h"

#include <QEvent>
#include <QGuiApplication>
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
    if (watched == window_ && event->type() == QEvent::ActivationChange && window_->isActiveWindow()) {
        const bool firstShow = std::exchange(firstShowPending_, false);
        const bool fromOwnWindow = ownReturn_->Take() || firstShow;
        if (guard_.TakeActivation() && fromOwnWindow) onReturn_();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace common
