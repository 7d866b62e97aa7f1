#include "common/ui/ActivationWatch.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace common {

OwnWindowReturn::OwnWindowReturn(QWidget* window) : QObject(window) {
    // The focus window is one of this program's or none: while another
    // application has the focus it is none.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this, window](QWindow* focus) {
        if (focus && focus != window->windowHandle()) pending_ = true;
    });
}

bool OwnWindowReturn::Take() { return std::exchange(pending_, false); }

}  // namespace common
