#pragma once
// The windows a program's main window owns (batch, chart, More Results,
// curves, explanations, profile dialogs, the about box): each is a window of
// its own that stays in front of its main window, also after a message box
// or a click into the main window, and closes with it.
//
// A child window of the main window (a top-level QWidget with the main
// window as parent) is owned on Windows, but on X11 the window manager keeps
// it in front only when it carries WM_TRANSIENT_FOR, which Qt writes for a
// window of dialog type alone. Every owned window is therefore made with
// OwnedWindowFlags: of dialog type, with the title bar buttons it asks for.
#include "common/ui/ScreenPlacement.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace common {

enum class TitleBar {
    Window,  // minimise, maximise and close, as a main window's
    Dialog,  // close only
};

// The window flags of a window owned by its parent widget.
Qt::WindowFlags OwnedWindowFlags(TitleBar bar = TitleBar::Window);

// Escape closes `window` (as its close button does) wherever the keyboard is
// in it. A window with a box of its own passes `mayClose`, which takes what
// was typed there and says whether the window may close (false: the box
// refused the text and keeps the focus, so nothing typed is lost).
void CloseOnEscape(QWidget* window, std::function<bool()> mayClose = {});

// Moves `window` beside `owner` (to its right, its left, below or above it,
// inside the available area of the owner's screen) so that it covers nothing
// of `keepClear`, a part of the owner the user reads with the window open;
// where no such place is free, over the owner just above that part.
void PlaceBesideOwner(QWidget* window, const QWidget& owner, const QWidget& keepClear);

// Set on an owned window that was made to delete itself on close (Qt
// clears the attribute as it closes the window).
inline constexpr const char* kDeletedOnClose = "deletedOnClose";

// Whether the window `slot` holds is gone for the user: none, or one that
// was closed and deletes itself (its deletion may still wait in the event
// queue: the click that closed it by taking the activation is the same
// click that asks for it again).
template <class W>
bool Gone(const QPointer<W>& slot) {
    return !slot || (slot->property(kDeletedOnClose).toBool() && slot->isHidden());
}

// Moves `window` (at its own size) over or beside `owner` so that it covers
// none of the shown widgets of `keepClear`, the owner's buttons that open
// such windows: a click on another of them reaches that button, never the
// window in front of it. As near as there is room to where the window was
// placed, or to the middle of `owner` for a window not placed yet.
void PlaceClearOf(QWidget* window, const QWidget& owner, const std::vector<const QWidget*>& keepClear);

// The window `slot` holds, made by `make` on first use (or when the one
// before was closed), shown and brought to the front; nullptr when `make`
// makes none.
template <class W>
W* ShowOwned(QPointer<W>& slot, const std::function<W*()>& make) {
    if (Gone(slot)) {
        slot = make();
        if (slot && slot->testAttribute(Qt::WA_DeleteOnClose)) slot->setProperty(kDeletedOnClose, true);
    }
    if (!slot) return nullptr;
    ShowInFront(slot);
    return slot;
}

// A program's batch window: made by `make` on first use and placed beside
// `owner` clear of its results `keepClear`; from then on it is kept ("Back
// to Program" and the close button hide it), so that opened again it shows
// the batch file and the row it had. Shown and brought to the front.
template <class W>
W* ShowBatchWindow(QPointer<W>& slot, const QWidget& owner, const QWidget& keepClear, const std::function<W*()>& make) {
    return ShowOwned<W>(slot, [&] {
        W* made = make();
        made->setAttribute(Qt::WA_DeleteOnClose, false);
        PlaceBesideOwner(made, owner, keepClear);
        return made;
    });
}

}  // namespace common
