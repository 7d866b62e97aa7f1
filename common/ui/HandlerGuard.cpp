#include "common/ui/HandlerGuard.h"

#include <exception>

#include <QApplication>
#include <QEvent>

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
    if (boxClosed_ && !Busy() && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        boxClosed_ = false;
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
