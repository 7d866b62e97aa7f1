#pragma once
// What the profile dialogs and the bracket window need of the main window:
// the program's state, its handler guard, its recalculation and its failure
// boundary. Nothing else of the main window is known to them.
#include <functional>
#include <memory>

#include "common/core/NumberParse.h"
#include "kolbarg/engine/GirderState.h"

class QEvent;
class QWidget;

namespace common {
class HandlerGuard;
class Notifier;
}  // namespace common

namespace kolbarg {

struct DialogContext {
    GirderState& state;
    QWidget* owner;               // the main window: owner and placement
    common::HandlerGuard& guard;  // shared with the main window
    // Where warnings go; nullptr: message boxes over the dialog.
    common::Notifier* notifier = nullptr;
    common::DecimalMode decimalMode = 0;
    // The main window's one recalculation path (the check, the result list).
    std::function<void()> recalculate;
    // Runs a handler inside the main window's failure boundary, as a step
    // of the case: its messages come once every window shows the case.
    std::function<void(const std::function<void()>&)> runHandler;
    // Has a window follow every check of the case while it is open: the
    // function given brings it up to date (empty: the window is refreshed
    // only by its own handlers).
    std::function<void(QWidget*, std::function<void()>)> followCase;
};

// The notifier of a window of the context: the context's own, or message
// boxes over the window (kept in `own`).
common::Notifier* WindowNotifier(QWidget* window, const DialogContext& context, std::unique_ptr<common::Notifier>& own);

// True when the event is the window becoming active by the user's doing
// (not the return from one of the program's own message boxes).
bool UserActivated(QWidget* window, QEvent* event, common::HandlerGuard& guard);

template <class W>
W* WithName(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace kolbarg
