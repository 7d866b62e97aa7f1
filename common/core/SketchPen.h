#pragma once
// Drawing a sketch whose coordinates are offsets from its origin: the panel
// sketches of the result pages and report pages place every line, box and
// label relative to where the sketch stands on the surface.
#include <string_view>

#include "common/core/DrawingSurface.h"

namespace common {

struct SketchPen {
    DrawingSurface& s;
    double x0, y0;
    void Line(double x1, double y1, double x2, double y2) const { s.Line(x0 + x1, y0 + y1, x0 + x2, y0 + y2); }
    // A box of width w and height h from its corner at (x, y).
    void Box(double x, double y, double w, double h) const { s.BoxStep(x0 + x, y0 + y, w, h); }
    // A text at (x, y), ending the line unless asked not to.
    void Label(double x, double y, std::string_view text, bool endLine = true) const {
        s.SetCurrent(x0 + x, y0 + y);
        s.Print(text, endLine);
    }
};

}  // namespace common
