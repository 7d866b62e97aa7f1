#include "common/ui/ScreenPlacement.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace common {

QRect FitInside(QRect frame, const QRect& area) {
    if (!area.isValid()) return frame;
    frame.setWidth(std::min(frame.width(), area.width()));
    frame.setHeight(std::min(frame.height(), area.height()));
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1));
    return frame;
}

QPoint BesideOwner(const QRect& frame, const QRect& owner, const QRect& keepClear, const QRect& area) {
    const int w = frame.width(), h = frame.height();
    const QSize size = frame.size();
    const QPoint beside[] = {
        {owner.right() + 1, owner.top()},
        {owner.left() - w, owner.top()},
        {owner.left(), owner.bottom() + 1},
        {owner.left(), owner.top() - h},
    };
    // 1. Wholly beside the owner.
    for (const QPoint& corner : beside) {
        const QRect place(corner, size);
        if (area.contains(place) && !place.intersects(keepClear)) return corner;
    }
    const auto covered = [&](const QRect& place) {
        const QRect over = place.intersected(owner);
        return over.isEmpty() ? 0LL : static_cast<long long>(over.width()) * over.height();
    };
    // 2. Beside the owner as far as the screen allows, over its edge but
    // clear of the part read: the place that covers the least of it; over
    // its top edge (its title bar and menus) only where no side will do.
    const long long whole = static_cast<long long>(w) * h;
    for (const auto& sides : {std::initializer_list<QPoint>{beside[0], beside[1], beside[2]}, {beside[3]}}) {
        std::optional<QRect> best;
        for (const QPoint& corner : sides) {
            const QRect place = FitInside(QRect(corner, size), area);
            if (place.size() != size || place.intersects(keepClear) || covered(place) >= whole) continue;
            if (!best || covered(place) < covered(*best)) best = place;
        }
        if (best) return best->topLeft();
    }
    // 3. Over the owner, clear of the part read: above it, below it, to its
    // left or to its right.
    const QPoint over[] = {
        {owner.left(), keepClear.top() - h},
        {owner.left(), keepClear.bottom() + 1},
        {keepClear.left() - w, keepClear.top()},
        {keepClear.right() + 1, keepClear.top()},
    };
    for (const QPoint& corner : over) {
        const QRect place = FitInside(QRect(corner, size), area);
        if (place.size() == size && !place.intersects(keepClear)) return place.topLeft();
    }
    // 4. Nowhere clear of it: over the owner just above it.
    return FitInside(QRect(QPoint(owner.left(), keepClear.top() - h), size), area).topLeft();
}

QPoint ClearOf(const QRect& preferred, const std::vector<QRect>& keepClear, const QRect& area) {
    const QRect fitted = FitInside(preferred, area);
    const auto covered = [&](const QRect& place) {
        return std::count_if(keepClear.begin(), keepClear.end(), [&](const QRect& k) { return place.intersects(k); });
    };
    if (covered(fitted) == 0 || !area.isValid()) return fitted.topLeft();
    // Every place on a grid of the area: the one that covers fewest, and of
    // those the nearest to the preferred one.
    constexpr int kStep = 8;
    QPoint best = fitted.topLeft();
    std::pair<long long, long long> bestScore{covered(fitted), 0};
    for (int y = area.top(); y + fitted.height() - 1 <= area.bottom(); y += kStep)
        for (int x = area.left(); x + fitted.width() - 1 <= area.right(); x += kStep) {
            const QRect place(QPoint(x, y), fitted.size());
            const QPoint d = place.center() - preferred.center();
            const std::pair<long long, long long> score{
                covered(place), static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y()};
            if (score < bestScore) {
                best = place.topLeft();
                bestScore = score;
            }
        }
    return best;
}

namespace {

// The scrolling form (ScrollingForm) of main window `window`, or none.
const QScrollArea* FormScroll(const QWidget* window) {
    const auto* main = qobject_cast<const QMainWindow*>(window);
    const auto* scroll = main ? qobject_cast<const QScrollArea*>(main->centralWidget()) : nullptr;
    return scroll && scroll->objectName() == "formscroll" && scroll->widget() ? scroll : nullptr;
}

// The height of the menu bar above `window`'s form (known before it is laid
// out): none where the program has hidden it.
int MenuBarHeight(const QWidget* window) {
    const auto* main = qobject_cast<const QMainWindow*>(window);
    const QWidget* menu = main ? main->menuWidget() : nullptr;
    const bool hidden = menu && menu->isHidden() && menu->testAttribute(Qt::WA_WState_ExplicitShowHide);
    return menu && !hidden ? menu->sizeHint().height() : 0;
}

// `client`, a size for `window` that fits `room`, made as wide as the
// window's scrolling form needs beside its vertical scroll bar where the
// form is higher than that size leaves it, as far as `room` allows: the
// form then scrolls down and need not scroll across as well.
QSize WithScrollBarRoom(const QWidget* window, QSize client, const QSize& room) {
    const QScrollArea* scroll = FormScroll(window);
    if (!scroll) return client;
    const QSize form = scroll->widget()->minimumSize();
    if (form.height() <= client.height() - MenuBarHeight(window)) return client;
    const int wanted = form.width() + scroll->verticalScrollBar()->sizeHint().width();
    client.setWidth(std::clamp(wanted, client.width(), std::max(client.width(), room.width())));
    return client;
}

class Placement : public QObject {
public:
    Placement(QWidget* window, const QWidget* owner, bool centre, bool shrink)
        : QObject(window), window_(window), owner_(const_cast<QWidget*>(owner)), centre_(centre), shrink_(shrink) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Show) {
            Place();
            // Until the window manager has framed the window its frame is
            // its client area: once the title bar and borders are known
            // (the first move, resize or activation with a frame: a window
            // manager may frame a window without moving it) it is placed
            // again.
            awaitingFrame_ = window_->frameGeometry() == window_->geometry();
        } else if (awaitingFrame_ &&
                   (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                    event->type() == QEvent::WindowActivate) &&
                   window_->frameGeometry() != window_->geometry()) {
            awaitingFrame_ = false;
            Place();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Place() {
        const QWidget* anchor = owner_ ? owner_.data() : nullptr;
        QScreen* screen = anchor && anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        QRect frame = window_->frameGeometry();
        // A window the program has not placed itself goes over its owner,
        // a main window in the middle of the available area.
        if (std::exchange(centre_, false) && !window_->testAttribute(Qt::WA_Moved))
            frame.moveCenter(anchor ? anchor->frameGeometry().center() : area.center());
        QRect fitted = FitInside(frame, area);
        if (shrink_) {
            const QSize border = frame.size() - window_->size();
            fitted.setSize(WithScrollBarRoom(window_, fitted.size() - border, area.size() - border) + border);
            fitted = FitInside(fitted, area);
        }
        if (shrink_ && fitted.size() != frame.size()) {
            const QSize client = window_->size() - (frame.size() - fitted.size());
            if (window_->minimumSize() == window_->maximumSize()) window_->setFixedSize(client);
            else window_->resize(client);
        }
        if (fitted.topLeft() != window_->frameGeometry().topLeft()) window_->move(fitted.topLeft());
    }

    QWidget* window_;
    QPointer<QWidget> owner_;
    bool centre_;
    bool shrink_;
    bool awaitingFrame_ = false;
};

}  // namespace

void KeepOnScreen(QWidget* window, const QWidget* owner, bool centreOverOwner) {
    new Placement(window, owner, centreOverOwner, true);
}

void KeepMainWindowOnScreen(QWidget* window) { new Placement(window, nullptr, true, true); }

QSize OnScreen(const QWidget* window, QSize client) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return client;
    const QSize room = screen->availableGeometry().size() - window->frameGeometry().size() + window->size();
    // The whole form under the menu bar, where the screen has room for it.
    if (const QScrollArea* scroll = FormScroll(window))
        client = client.expandedTo(scroll->widget()->minimumSize() + QSize(0, MenuBarHeight(window)));
    return WithScrollBarRoom(window, client.boundedTo(room), room);
}

QScrollArea* ScrollingForm(QMainWindow* window, QWidget* form) {
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName("formscroll");
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on the form's frames, labels or tabs leaves the focus where it
    // is, as it did without the scroll area: it takes no focus of its own
    // (Tab still scrolls to the box it goes to).
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    window->setCentralWidget(scroll);
    return scroll;
}

void FormHoldsItsControls(QWidget* form) {
    // Every control counts, shown or not yet: a frame shown only for some
    // cases has its place all the same.
    QRect reach;
    for (const QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow()) reach |= control->geometry();
    if (reach.isEmpty()) return;
    form->setMinimumSize(reach.right() + 1 + std::max(0, reach.left()), reach.bottom() + 1 + std::max(0, reach.top()));
}

void ShowInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace common
