#include "common/ui/OwnedWindows.h"

#include <QScreen>

namespace common {

Qt::WindowFlags OwnedWindowFlags(TitleBar bar) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (bar == TitleBar::Window) flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

void PlaceBesideOwner(QWidget* window, const QWidget& owner, const QWidget& keepClear) {
    QScreen* screen = owner.screen();
    if (!screen) return;
    // The title bar and borders taken as the owner's.
    const QSize margins = owner.frameGeometry().size() - owner.size();
    const QRect frame(QPoint(), window->size() + margins);
    const QRect clear(keepClear.mapToGlobal(QPoint(0, 0)), keepClear.size());
    window->move(BesideOwner(frame, owner.frameGeometry(), clear, screen->availableGeometry()));
}

}  // namespace common
