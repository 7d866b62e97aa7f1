#pragma once
// Placing a window's controls by twips (1440 to the inch) on the resolution
// of the screen the window is on. Every main window places the controls no
// grid holds through TwipsLayout, in its LayOut or, for a control that
// never moves, where it is made.
#include <QRect>

#include <utility>
#include <vector>

class QWidget;

namespace common {

// The dots per inch every twips value is scaled by: the logical dots per
// inch across of the screen `widget` is on, never fewer than 96 (96 where
// there is no screen or it reports no resolution). Below 96 the style's
// parts that do not shrink with the font (a frame's title, a radio
// button's circle, a list's row) would no longer fit the rows of the
// forms: there the windows keep their size at 96 and only the text is
// smaller.
double ScreenDpi(const QWidget* widget);

// A size the forms give in pixels at 96 dots per inch (a box's height, its
// fixed width) at the ScreenDpi of `widget`, rounded to the nearest: the
// same at 96, larger where Qt does not scale the screen itself, so that a
// box keeps its place in its row of twips.
int FormPx(const QWidget* widget, int pixelsAt96);

class TwipsLayout {
public:
    // At the resolution of the screen `window` is on now.
    explicit TwipsLayout(const QWidget* window) : dpi_(ScreenDpi(window)) {}

    // Twips to whole pixels, rounded to the nearest.
    int Px(double twips) const;
    // `widget` at left, top, width and height given in twips.
    void Place(QWidget* widget, double left, double top, double width, double height) const;
    // `widget` at its design rectangle `twips`.
    void Place(QWidget* widget, const QRect& twips) const;

private:
    double dpi_;
};

// Controls with their design rectangles in twips, noted where they are made
// and placed together each time the window is laid out.
class TwipsPlan {
public:
    // Notes `widget` at `twips`; gives `widget` back.
    template <class Widget>
    Widget* Add(Widget* widget, const QRect& twips) {
        items_.emplace_back(widget, twips);
        return widget;
    }
    // Places every control noted, in the order noted.
    void Place(const TwipsLayout& layout) const;

private:
    std::vector<std::pair<QWidget*, QRect>> items_;
};

}  // namespace common
