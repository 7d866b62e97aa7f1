#include "common/ui/OwnedWindows.h"

#include <QScreen>
#include <QShortcut>

namespace common {

Qt::WindowFlags OwnedWindowFlags(TitleBar bar) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (bar == TitleBar::Window) flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

void CloseOnEscape(QWidget* window, std::function<bool()> mayClose) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window, mayClose = std::move(mayClose)] {
        if (!mayClose || mayClose()) window->close();
    });
}

void PlaceClearOf(QWidget* window, const QWidget& owner, const std::vector<const QWidget*>& keepClear) {
    QScreen* screen = owner.screen();
    if (!screen) return;
    window->adjustSize();
    const QSize margins = owner.frameGeometry().size() - owner.size();
    QRect frame(QPoint(), window->size() + margins);
    if (window->testAttribute(Qt::WA_Moved)) frame.moveTopLeft(window->pos());
    else frame.moveCenter(owner.frameGeometry().center());
    std::vector<QRect> clear;
    for (const QWidget* w : keepClear)
        if (w && w->isVisible()) clear.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
    window->move(ClearOf(frame, clear, screen->availableGeometry()));
}

void PlaceBesideOwner(QWidget* window, const QWidget& owner, const QWidget& keepClear) {
    QScreen* screen = owner.screen();
    if (!screen) return;
    // At the size it will show at: no smaller than its layout's minimum
    // (a menu bar wider than the form, say).
    window->resize(window->size().expandedTo(window->minimumSizeHint()));
    // The title bar and borders taken as the owner's.
    const QSize margins = owner.frameGeometry().size() - owner.size();
    const QRect frame(QPoint(), window->size() + margins);
    const QRect clear(keepClear.mapToGlobal(QPoint(0, 0)), keepClear.size());
    window->move(BesideOwner(frame, owner.frameGeometry(), clear, screen->availableGeometry()));
}

}  // namespace common
