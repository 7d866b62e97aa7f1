#pragma once
// Everything a recording surface was given, as one text: two drawings are
// the same when their texts are. Coordinates are kept to 0.01 of a unit.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

// Texts drawn over one another, one of them holding `part`: two texts on one
// line (tops within half a text height) whose spans overlap by more than half
// a character of the shorter, blanks at either end left out. Each as "<a>"
// over "<b>".
inline std::vector<std::string> Overprints(const common::RecordingSurface& surface, const std::string& part) {
    struct Span {
        double left, right, top, height;
        std::string text;
    };
    std::vector<Span> spans;
    for (const common::DrawOp& op : surface.Ops()) {
        if (op.What != common::DrawOp::Kind::Text || op.Text.empty()) continue;
        const std::size_t first = op.Text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const std::size_t last = op.Text.find_last_not_of(' ');
        const double perChar = op.X2 / static_cast<double>(op.Text.size());
        spans.push_back({op.X1 + perChar * static_cast<double>(first), op.X1 + perChar * static_cast<double>(last + 1),
                         op.Y1, op.Y2, op.Text});
    }
    std::vector<std::string> found;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (std::size_t j = i + 1; j < spans.size(); ++j) {
            const Span& a = spans[i];
            const Span& b = spans[j];
            if (a.text.find(part) == std::string::npos && b.text.find(part) == std::string::npos) continue;
            if (std::fabs(a.top - b.top) > 0.5 * std::min(a.height, b.height)) continue;
            const double overlap = std::min(a.right, b.right) - std::max(a.left, b.left);
            const auto chars = [](const Span& x) { return (x.right - x.left) / std::max<std::size_t>(1, x.text.size()); };
            if (overlap > 0.5 * std::min(chars(a), chars(b))) found.push_back("\"" + a.text + "\" over \"" + b.text + "\"");
        }
    }
    return found;
}

}  // namespace drawtest
