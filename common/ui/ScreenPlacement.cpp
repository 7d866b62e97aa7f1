#include "common/ui/ScreenPlacement.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <functional>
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

// The scrolling form of `window`, or none: a main window's central widget
// (ScrollingForm), or the scroll area that fills an owned window
// (ScrollingContent).
const QScrollArea* FormScroll(const QWidget* window) {
    const QScrollArea* scroll = nullptr;
    if (const auto* main = qobject_cast<const QMainWindow*>(window))
        scroll = qobject_cast<const QScrollArea*>(main->centralWidget());
    else scroll = window->findChild<const QScrollArea*>("formscroll", Qt::FindDirectChildrenOnly);
    return scroll && scroll->objectName() == "formscroll" && scroll->widget() ? scroll : nullptr;
}

// The size below which the form of `scroll` shows all its controls: the
// size FormHoldsItsControls gives a form of controls at fixed places, or
// what the layout of a window's content needs.
QSize FormSize(const QScrollArea* scroll) {
    return scroll->widget()->minimumSize().expandedTo(scroll->widget()->minimumSizeHint());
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
    const QSize form = FormSize(scroll);
    if (form.height() <= client.height() - MenuBarHeight(window)) return client;
    const int wanted = form.width() + scroll->verticalScrollBar()->sizeHint().width();
    client.setWidth(std::clamp(wanted, client.width(), std::max(client.width(), room.width())));
    return client;
}

// The room the available area of `window`'s screen leaves its client
// area once its frame (title bar and borders, where known) is counted.
QSize ClientRoom(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().size() - (window->frameGeometry().size() - window->size());
}

// The scroll area of ScrollingContent: as large as its content asks to be,
// and as small as the content's minimum where the available area has room
// for that; where it has not, as small as the area leaves (once what the
// window shows beside the scroll area, `besides`, is counted), the content
// scrolling in it.
class ContentScroll : public QScrollArea {
public:
    explicit ContentScroll(QWidget* window, std::function<QSize()> besides = {})
        : QScrollArea(window), besides_(std::move(besides)) {}

    QSize sizeHint() const override {
        const QWidget* content = widget();
        if (!content) return QScrollArea::sizeHint();
        const QSize hint = content->sizeHint();
        return WithBarRoom(hint.isValid() ? hint.expandedTo(content->minimumSize()) : content->minimumSize());
    }
    QSize minimumSizeHint() const override {
        return widget() ? WithBarRoom(FormSize(this)).boundedTo(Room()) : QScrollArea::minimumSizeHint();
    }
    // A text that wraps makes the window as high as its lines need at its
    // width (when it is laid out, or grown to hold them), as far as the
    // area has room.
    // Where the window is narrower than the content's least width, the
    // content keeps that width, as high as it is there, and scrolls across
    // below it.
    bool hasHeightForWidth() const override { return widget() && widget()->hasHeightForWidth(); }
    int heightForWidth(int width) const override {
        const int least = FormSize(this).width();
        int height = widget()->heightForWidth(std::max(width, least));
        if (width < least) height += horizontalScrollBar()->sizeHint().height();
        return std::min(height, Room().height());
    }

protected:
    // A text that wraps, laid out at a new width, shows no vertical scroll
    // bar where it fits the height without one (Qt keeps a bar it showed
    // at a narrower width, the text wrapped beside it onto more lines).
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        DropNeedlessBar();
    }
    void showEvent(QShowEvent* event) override {
        QScrollArea::showEvent(event);
        DropNeedlessBar();
    }
    // The window's layout asks again once the content's has changed (a
    // line of text shown or hidden, a text that wraps anew).
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            // A window shown grows to hold what its content now needs (its
            // labels filled once it is shown, an error's lines): else its
            // layout raises only its least size, and what was added scrolls.
            if (window()->isVisible()) HoldLayout(window());
        }
        const bool handled = QScrollArea::eventFilter(watched, event);
        if (watched == widget() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
            DropNeedlessBar();
        return handled;
    }

public:
    // Whether the content's lines need more height, with the scroll area
    // `width` wide, than the available area leaves it.
    bool LinesOverRoom(int width) const {
        const QWidget* content = widget();
        return content && content->hasHeightForWidth() &&
               content->heightForWidth(std::max(width, FormSize(this).width())) > Room().height();
    }

private:
    // The vertical scroll bar laid out afresh from none where the content
    // fits the viewport's whole height at its whole width.
    void DropNeedlessBar() {
        if (!widget() || !widget()->hasHeightForWidth() || verticalScrollBar()->isHidden() ||
            verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded)
            return;
        const QSize whole = maximumViewportSize();
        if (FormSize(this).width() > whole.width() || widget()->heightForWidth(whole.width()) > whole.height()) return;
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

    // `size`, asked for the content, made as much wider as the vertical
    // scroll bar needs where the area leaves the content less height than
    // it needs, and as much higher as the horizontal one needs where it
    // leaves it less width: it then scrolls only the way the area cannot
    // hold it (a dialog grown by its options past the screen's foot
    // scrolls down, not across as well; a box wider than a small screen
    // scrolls across, not down as well).
    QSize WithBarRoom(QSize size) const {
        const QSize form = FormSize(this), room = Room();
        if (form.height() > room.height()) size.rwidth() += verticalScrollBar()->sizeHint().width();
        if (form.width() > room.width()) size.rheight() += horizontalScrollBar()->sizeHint().height();
        return size;
    }
    QSize Room() const {
        const QSize room = ClientRoom(window());
        return besides_ ? (room - besides_()).expandedTo(QSize(0, 0)) : room;
    }

    std::function<QSize()> besides_;
};

}  // namespace

void HoldLayout(QWidget* window) {
    QLayout* layout = window->layout();
    if (!layout) return;
    layout->activate();
    const auto needed = [layout](int width) {
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalMinimumSize().height();
    };
    QSize size = window->size();
    // Lines that wrap need more height at the window's width than the area
    // leaves them: the window as wide as its layout asks, as far as the
    // area has room, and its lines fewer (Qt opens a window no wider than
    // two thirds of its screen, and a text shown later asks more width).
    const auto* scroll = dynamic_cast<const ContentScroll*>(FormScroll(window));
    if (window->isWindow() && scroll && layout->hasHeightForWidth() && scroll->LinesOverRoom(scroll->width()))
        size.setWidth(std::clamp(layout->totalSizeHint().width(), size.width(),
                                 std::max(size.width(), ClientRoom(window).width())));
    size.setHeight(std::max(size.height(), needed(size.width())));
    if (size == window->size()) return;
    window->resize(size);
    // Grown, a window on the screen stays inside its available area.
    if (window->isWindow() && window->isVisible()) FitOnScreen(window, window->parentWidget());
}

namespace {

// `window`, whose frame is now `frame`, made as small as `area` where it is
// larger (as much wider as a scrolling form needs beside its vertical
// scroll bar, where the area has room) and moved to the frame's place kept
// inside it; a window that cannot be made that small stands with its top
// left corner, its title bar, in the area.
void FitFrame(QWidget* window, const QRect& frame, const QRect& area) {
    const QSize border = frame.size() - window->size();
    QRect fitted = FitInside(frame, area);
    fitted.setSize(WithScrollBarRoom(window, fitted.size() - border, area.size() - border) + border);
    // A window whose lines wrap, made narrower, is as much higher as they
    // need at its new width, as far as the area has room: else they would
    // scroll beside room left unused.
    if (const QLayout* layout = window->layout();
        fitted.width() < frame.width() && layout && layout->hasHeightForWidth()) {
        const int needed = layout->totalHeightForWidth(fitted.width() - border.width()) + border.height();
        fitted.setHeight(std::clamp(needed, fitted.height(), std::max(fitted.height(), area.height())));
    }
    fitted = FitInside(fitted, area);
    if (fitted.size() != frame.size()) {
        // The minimum the window's layout gives it follows the room its
        // screen leaves now.
        if (QLayout* layout = window->layout(); layout && FormScroll(window)) {
            const_cast<QScrollArea*>(FormScroll(window))->updateGeometry();
            layout->invalidate();
            layout->activate();
        }
        const QSize client = fitted.size() - border;
        if (window->minimumSize() == window->maximumSize()) window->setFixedSize(client);
        else window->resize(client);
    }
    const QPoint corner = FitInside(QRect(fitted.topLeft(), window->size() + border), area).topLeft();
    if (corner != window->frameGeometry().topLeft()) window->move(corner);
}

QScreen* ScreenOf(const QWidget* window, const QWidget* owner) {
    if (owner && owner->screen()) return owner->screen();
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Whether `frame` stands off `area` as no one puts a window on purpose:
// its title bar above the area or its left edge past it, or as large as
// the area one way and not inside it (a window the user or the program
// pushes past the right or bottom edge is left there).
bool OffTheArea(const QRect& frame, const QRect& area) {
    if (area.contains(frame)) return false;
    return frame.top() < area.top() || frame.left() < area.left() || frame.width() >= area.width() ||
           frame.height() >= area.height();
}

class Placement : public QObject {
public:
    Placement(QWidget* window, const QWidget* owner, bool centre)
        : QObject(window), window_(window), owner_(const_cast<QWidget*>(owner)), centre_(centre) {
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
            // The window manager frames and maps the window in its own
            // time, and tells its title bar and borders without an event
            // (a window may be framed, or moved where the manager puts it,
            // after any of the events above): for a moment after it is
            // shown the window is looked at again and again and placed
            // anew wherever it stands off the area.
            Settle();
        } else if (awaitingFrame_ &&
                   (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                    event->type() == QEvent::WindowActivate) &&
                   window_->frameGeometry() != window_->geometry()) {
            awaitingFrame_ = false;
            Place();
        } else if (event->type() == QEvent::Resize && owner_ && window_->isVisible() && !placing_ &&
                   !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
            // An owned window grown while shown (a text that wraps onto
            // more lines): kept inside the area all the same.
            const QScreen* screen = ScreenOf(window_, owner_.data());
            if (screen && !screen->availableGeometry().contains(window_->frameGeometry())) {
                Place();
                // The window manager may move a window it sees grow.
                Settle();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Settle() {
        const int showing = ++showings_;
        for (int k = 1; k <= kSettleLooks; ++k)
            QTimer::singleShot(k * kSettleStep, this, [this, showing] {
                if (showing != showings_ || !window_->isVisible() || placing_ ||
                    (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
                    return;
                const QScreen* screen = ScreenOf(window_, owner_.data());
                const bool framed = window_->frameGeometry() != window_->geometry();
                if (awaitingFrame_ && framed) {
                    awaitingFrame_ = false;
                    Place();
                } else if (screen && OffTheArea(window_->frameGeometry(), screen->availableGeometry())) {
                    Place();
                }
            });
    }

    void Place() {
        const QWidget* anchor = owner_ ? owner_.data() : nullptr;
        const QScreen* screen = ScreenOf(window_, anchor);
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        QRect frame = window_->frameGeometry();
        // A window the program has not placed itself goes over its owner,
        // a main window in the middle of the available area.
        if (std::exchange(centre_, false) && !window_->testAttribute(Qt::WA_Moved))
            frame.moveCenter(anchor ? anchor->frameGeometry().center() : area.center());
        placing_ = true;
        FitFrame(window_, frame, area);
        placing_ = false;
    }

    QWidget* window_;
    QPointer<QWidget> owner_;
    bool centre_;
    static constexpr int kSettleStep = 100, kSettleLooks = 15;  // ms, 1.5 s in all
    bool awaitingFrame_ = false;
    int showings_ = 0;
    bool placing_ = false;
};

}  // namespace

void KeepOnScreen(QWidget* window, const QWidget* owner, bool centreOverOwner) {
    new Placement(window, owner, centreOverOwner);
}

void FitOnScreen(QWidget* window, const QWidget* owner) {
    if (const QScreen* screen = ScreenOf(window, owner))
        FitFrame(window, window->frameGeometry(), screen->availableGeometry());
}

void KeepDialogOnScreen(QDialog* dialog, const QWidget* owner) {
    auto* column = qobject_cast<QBoxLayout*>(dialog->layout());
    const int count = column ? column->count() : 0;
    auto* buttons = count > 1 ? qobject_cast<QDialogButtonBox*>(column->itemAt(count - 1)->widget()) : nullptr;
    bool plain = buttons && !FormScroll(dialog);
    for (int k = 0; plain && k + 1 < count; ++k) plain = !column->itemAt(k)->layout();
    if (plain) {
        // What the column shows beside its controls: its margins, and its
        // buttons with the space above them.
        const auto besides = [column, buttons] {
            const QMargins m = column->contentsMargins();
            return QSize(m.left() + m.right(),
                         m.top() + m.bottom() + std::max(0, column->spacing()) + buttons->sizeHint().height());
        };
        auto* scroll = new ContentScroll(dialog, besides);
        scroll->setObjectName("formscroll");
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidgetResizable(true);
        auto* content = new QWidget;
        content->setObjectName("content");
        auto* controls = new QVBoxLayout(content);
        controls->setContentsMargins(0, 0, 0, 0);
        controls->setSpacing(column->spacing());
        while (column->count() > 1) {
            QLayoutItem* item = column->takeAt(0);
            if (QWidget* control = item->widget()) {
                delete item;
                controls->addWidget(control);
            } else {
                controls->addItem(item);
            }
        }
        scroll->setWidget(content);
        column->insertWidget(0, scroll, 1);
    }
    KeepOnScreen(dialog, owner);
}

void KeepMainWindowOnScreen(QWidget* window) { new Placement(window, nullptr, true); }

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

QWidget* ScrollingContent(QWidget* window, QWidget* below) {
    // What the row below takes of the window's height.
    const auto foot = [window] {
        const auto* row = window->findChild<const QWidget*>("foot", Qt::FindDirectChildrenOnly);
        return row ? QSize(0, row->sizeHint().height()) : QSize(0, 0);
    };
    auto* scroll = new ContentScroll(window, below ? std::function<QSize()>(foot) : std::function<QSize()>());
    scroll->setObjectName("formscroll");
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on the window's frames and labels leaves the focus where it
    // is (Tab still scrolls to the box it goes to).
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    // As a window's own layout is: no larger than its controls ask on the
    // first showing (an expanding scroll area would make a window of one
    // short line 100 pixels high).
    scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* content = new QWidget;
    content->setObjectName("content");
    scroll->setWidget(content);
    // The controls as far from the window's edge as a window's layout puts
    // them: its margins are wider than those of a widget inside it.
    const QStyle* style = window->style();
    const auto extra = [&](QStyle::PixelMetric side) {
        return std::max(0, style->pixelMetric(side, nullptr, window) - style->pixelMetric(side, nullptr, content));
    };
    content->setContentsMargins(extra(QStyle::PM_LayoutLeftMargin), extra(QStyle::PM_LayoutTopMargin),
                                extra(QStyle::PM_LayoutRightMargin), extra(QStyle::PM_LayoutBottomMargin));
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(scroll);
    if (below) {
        // The row below, with the window's margins beside and below it;
        // made after the scroll area, it comes after the controls in the
        // order a screen reader and Tab go.
        auto* row = new QWidget(window);
        row->setObjectName("foot");
        auto* line = new QVBoxLayout(row);
        line->setContentsMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, window), 0,
                                 style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, window),
                                 style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, window));
        line->addWidget(below);
        fill->addWidget(row);
    }
    return content;
}

bool OnNoControl(const QWidget* window, QPoint pos) {
    const QWidget* at = window->childAt(pos);
    const QScrollArea* scroll = FormScroll(window);
    return !at || (scroll && at == scroll->widget());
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
