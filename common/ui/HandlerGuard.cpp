#include "common/ui/HandlerGuard.h"

#include <exception>

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace common {

HandlerGuard::HandlerGuard(QObject* parent) : QObject(parent) {
    // Any key or button the user presses after a box has closed ends the
    // grace for the activation the box brought, so a real return later is
    // never swallowed, even on a platform that sent no activation at all.
    if (qApp) qApp->installEventFilter(this);
}

HandlerGuard::~HandlerGuard() {
    if (qApp) qApp->removeEventFilter(this);
}

bool HandlerGuard::TakeActivation() {
    if (Busy()) return false;
    if (boxClosed_) {
        boxClosed_ = false;
        return false;
    }
    return true;
}

bool HandlerGuard::eventFilter(QObject* watched, QEvent* event) {
    // A click on a window that is not yet active again is the click that
    // left a box before it came up (the window manager delivers it once
    // the box is gone): the activation that follows is still the box's.
    if (boxClosed_ && !Busy() && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        const auto* target = qobject_cast<const QWidget*>(watched);
        const bool stale = event->type() == QEvent::MouseButtonPress && target && !target->window()->isActiveWindow();
        if (!stale) boxClosed_ = false;
    }
    return QObject::eventFilter(watched, event);
}

void RunGuarded(HandlerGuard& guard, const std::function<void()>& handler,
                const std::function<void(const char* what)>& failed) {
    HandlerGuard::Scope scope(guard);
    try {
        handler();
    } catch (const std::exception& e) {
        failed(e.what());
    }
}

}  // namespace common
