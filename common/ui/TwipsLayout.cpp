#include "common/ui/TwipsLayout.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace common {

double ScreenDpi(const QWidget* widget) {
    const QScreen* screen = widget->screen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return std::max(dpi, 96.0);
}

int FormPx(const QWidget* widget, int pixelsAt96) {
    return static_cast<int>(std::lround(pixelsAt96 * ScreenDpi(widget) / 96.0));
}

int TwipsLayout::Px(double twips) const { return static_cast<int>(std::lround(twips * dpi_ / 1440.0)); }

void TwipsLayout::Place(QWidget* widget, double left, double top, double width, double height) const {
    widget->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void TwipsLayout::Place(QWidget* widget, const QRect& twips) const {
    Place(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

void TwipsPlan::Place(const TwipsLayout& layout) const {
    for (const auto& [widget, twips] : items_) layout.Place(widget, twips);
}

}  // namespace common
