#pragma once
// Keeps the program's secondary windows (batch, chart, curve, help, result
// grid) on the screen: each is placed once it has its final size, inside the
// available area of its main window's screen.
#include <QRect>
#include <QSize>

#include <vector>

class QDialog;
class QMainWindow;
class QScrollArea;
class QWidget;

namespace common {

// `frame` moved, and made smaller where it is larger than `area`, so that it
// lies inside `area`. A frame already inside stays where it is.
QRect FitInside(QRect frame, const QRect& area);

// Where a window whose frame is `frame` (its size counts) opens beside its
// owner's frame without covering `keepClear` (a part of the owner the user
// reads beside it), inside `area`: to the right of the owner, to its left,
// below it or above it; where the screen has no room for that, beside it as
// far as the screen allows, over the owner's edge but clear of `keepClear`
// (the place that covers the least of the owner, over its top edge only
// where no side will do); else over the owner
// above, below, left or right of `keepClear`; only where nothing is clear of
// it, over the owner just above `keepClear`. Returns the frame's top left
// corner.
QPoint BesideOwner(const QRect& frame, const QRect& owner, const QRect& keepClear, const QRect& area);

// The top left corner for the frame `preferred` inside `area` so that it
// covers none of `keepClear` (the buttons of the owner the user clicks next,
// say): where it stands when that is free, else as near there as there is
// room; where no place is free of them all, the one that covers fewest.
QPoint ClearOf(const QRect& preferred, const std::vector<QRect>& keepClear, const QRect& area);

// From now on, each time `window` is shown (when it has its final size), its
// frame is kept within QScreen::availableGeometry() of `owner`'s screen (the
// primary screen without owner), the work area without the desktop's panels;
// again once the window manager has given it its title bar and borders. The
// window manager frames and maps a window in its own time, and may move it
// where it likes after any event: for 1.5 s after each showing the window is
// looked at every 0.1 s, placed again once it is framed late and wherever it
// stands off the area (its title bar above it, its left edge past it, or as
// large as the area one way and not inside it); an owned window grown while
// shown past the area is placed again, and looked at so, too. With
// `centreOverOwner` a window with no place of its own is first centred over
// `owner` (without owner: in the available area) on its first showing.
void KeepOnScreen(QWidget* window, const QWidget* owner, bool centreOverOwner = true);

// A dialog of Qt's own (the file dialog, the print dialog) kept on the
// screen as the program's windows are (KeepOnScreen), centred over `owner`
// and placed again each time it grows (the print dialog's "Options >>").
// Where its layout is a column of controls with its buttons at the foot,
// the controls go into a scroll area without a frame of its own (named
// "formscroll"): where the area is smaller than they need, the dialog is
// made as small as the area, they scroll and the buttons stay in view.
// Called before the dialog is shown.
void KeepDialogOnScreen(QDialog* dialog, const QWidget* owner);

// `window` made as small as the available area of `owner`'s screen (the
// primary screen's without owner) where it is larger, and moved inside the
// area where it stands off it: what KeepOnScreen does each time the window
// is shown, for a window the program has just moved itself. A window whose
// controls scroll (ScrollingContent, ScrollingForm) shows them all so; one
// that cannot be made that small keeps its title bar on the screen.
void FitOnScreen(QWidget* window, const QWidget* owner);

// `window` made as high as its layout needs at its present width, where
// that is more than it has; where lines that wrap in its scrolling content
// (ScrollingContent) need more height than the available area leaves, first
// as wide as its layout asks, as far as the area has room. A window shown
// stays inside the area (FitOnScreen). A window whose content changes while
// it is shown does this by itself.
void HoldLayout(QWidget* window);

// The same for a main window, whose controls stand at fixed places: centred
// in the primary screen's available area on its first showing and moved
// inside it; one larger than the area (a large font, a small screen) is made
// as small as the area, its title bar on the screen, and its form scrolls
// (ScrollingForm). A window of fixed size keeps a fixed size, the smaller.
void KeepMainWindowOnScreen(QWidget* window);

// The client size `client` a main window is laid out for, made as large
// as its scrolling form (ScrollingForm, once FormHoldsItsControls has set
// its size) and the menu bar above it need, and no larger than the
// available area of its screen leaves once the window's frame (its title
// bar and borders, where the window manager has given them) is counted:
// the size to resize it or fix it to. Where the area has room the form
// shows whole, without scroll bars; a window whose form is higher than the
// area leaves is made as much wider as the form's scroll bar needs, where
// the area has room, so that the form need not scroll across as well.
QSize OnScreen(const QWidget* window, QSize client);

// `form`, the controls of `window` at their fixed places, made the window's
// central widget inside a scroll area without a frame of its own (named
// "formscroll"): where the window is smaller than its form, scroll bars
// reach every box and result; where it is as large or larger, the form
// fills it as before.
QScrollArea* ScrollingForm(QMainWindow* window, QWidget* form);

// The widget on which `window`, a window the program owns (a dialog, a
// guideline, an explanation), lays out its controls: inside a scroll area
// without a frame of its own (named "formscroll") that fills the window.
// The window opens at the size its controls ask for, laid out as without
// the scroll area; where the available area of its screen is smaller, the
// screen placement (KeepOnScreen) makes the window as small as the area and
// its controls scroll, only the way the area cannot hold them: the window
// asks for the room of the scroll bar the other way too. With `below` (a
// row of buttons), that row stands under the scroll area, outside it, in
// view however the controls scroll. Called once, before the window has a
// layout; the widget has none yet either.
QWidget* ScrollingContent(QWidget* window, QWidget* below = nullptr);

// Whether the point `pos` of `window` is on none of its controls: on the
// window itself, or on the content of its ScrollingContent between them.
bool OnNoControl(const QWidget* window, QPoint pos);

// The size below which `form` is not made: as far right and down as its
// controls reach, with the margin left of and above them on the other two
// sides too. Called once the controls are placed.
void FormHoldsItsControls(QWidget* form);

// `window` shown, raised above the program's other windows and active: a
// window opened again from a menu or button comes to the front.
void ShowInFront(QWidget* window);

}  // namespace common
