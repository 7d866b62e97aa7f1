#pragma once
// Placing a window's controls by twips (1440 to the inch) on the resolution
// of the screen the window is on.
class QWidget;

namespace common {

// The logical dots per inch across of the screen `widget` is on, which
// every twips value is scaled by; 96 where there is no screen or it reports
// no resolution.
double ScreenDpi(const QWidget* widget);

class TwipsLayout {
public:
    // At the resolution of the screen `window` is on now.
    explicit TwipsLayout(const QWidget* window) : dpi_(ScreenDpi(window)) {}

    // Twips to whole pixels, rounded to the nearest.
    int Px(double twips) const;
    // `widget` at left, top, width and height given in twips.
    void Place(QWidget* widget, double left, double top, double width, double height) const;

private:
    double dpi_;
};

}  // namespace common
