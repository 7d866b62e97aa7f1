#include "kolbarg/ui/dialogs/DialogContext.h"

#include <QEvent>
#include <QWidget>

#include "common/ui/HandlerGuard.h"
#include "common/ui/MessageBoxes.h"

namespace kolbarg {

common::Notifier* WindowNotifier(QWidget* window, const DialogContext& context,
                                 std::unique_ptr<common::Notifier>& own) {
    if (context.notifier) return context.notifier;
    own = std::make_unique<common::BoxNotifier>(window, "KolbarG", &context.guard);
    return own.get();
}

bool UserActivated(QWidget* window, QEvent* event, common::HandlerGuard& guard) {
    return event->type() == QEvent::ActivationChange && window->isActiveWindow() && guard.TakeActivation();
}

}  // namespace kolbarg
