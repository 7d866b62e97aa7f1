#pragma once
// Everything a recording surface was given, as one text: two drawings are
// the same when their texts are. Coordinates are kept to 0.01 of a unit.
#include <cstdio>
#include <string>

#include "common/core/RecordingSurface.h"

namespace drawtest {

inline std::string DrawnPage(const common::RecordingSurface& surface) {
    std::string out;
    char buf[256];
    for (const common::DrawOp& op : surface.Ops()) {
        const common::SurfaceState& s = op.State;
        std::snprintf(buf, sizeof buf, "%d %.2f %.2f %.2f %.2f fore %06x fill %06x %s %.1f %d%d%d w%d ",
                      static_cast<int>(op.What), op.X1, op.Y1, op.X2, op.Y2, unsigned(s.ForeColor), unsigned(s.FillColor), s.FontName.c_str(), s.FontSize,
                      int(s.Bold), int(s.Italic), int(s.Underline), int(s.DrawWidth));
        out += buf;
        if (op.LineColour) {
            std::snprintf(buf, sizeof buf, "line %06x ", unsigned(*op.LineColour));
            out += buf;
        }
        out += "\"" + op.Text + "\"\n";
    }
    return out;
}

}  // namespace drawtest
