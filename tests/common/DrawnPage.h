#pragma once
// Everything a recording surface was given, as one text: two drawings are
// the same when their texts are. Coordinates are kept to 0.01 of a unit.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/RecordingSurface.h"

namespace drawtest {

inline std::string DrawnPage(const common::RecordingSurface& surface) {
    std::string out;
    char buf[256];
    for (const common::DrawOp& op : surface.Ops()) {
        const common::SurfaceState& s = op.State;
        std::snprintf(buf, sizeof buf, "%d %.2f %.2f %.2f %.2f fore %06x fill %06x %s %.1f %d%d%d w%d ",
                      static_cast<int>(op.What), op.X1, op.Y1, op.X2, op.Y2, unsigned(s.ForeColor),
                      unsigned(s.FillColor), s.FontName.c_str(), s.FontSize, int(s.Bold), int(s.Italic),
                      int(s.Underline), int(s.DrawWidth));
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
            const auto chars = [](const Span& x) {
                return (x.right - x.left) / std::max<std::size_t>(1, x.text.size());
            };
            if (overlap > 0.5 * std::min(chars(a), chars(b)))
                found.push_back("\"" + a.text + "\" over \"" + b.text + "\"");
        }
    }
    return found;
}

}  // namespace drawtest

namespace drawtest {

// Whether a page is laid out so that every text can be read: no text's ink
// runs past the printable area (the drawable area less `marginTwips` at each
// edge, as a printer's unprintable border), and no two texts' ink boxes
// overlap by more than `slackTwips` both across and down (texts side by side
// on one line, or on lines one under the other, touch but do not overlap).
// Each fault as one line naming the texts, empty when there is none.
inline std::vector<std::string> UnreadableTexts(const common::RecordingSurface& surface, double marginTwips = 288,
                                                double slackTwips = 20) {
    struct Ink {
        common::RecordingSurface::TextBox box;
        std::string text;
    };
    std::vector<Ink> inks;
    for (const common::DrawOp& op : surface.Ops())
        if (op.What == common::DrawOp::Kind::Text && op.Text.find_first_not_of(' ') != std::string::npos)
            inks.push_back({surface.InkBoxOf(op), op.Text});
    std::vector<std::string> found;
    char buf[160];
    for (const Ink& a : inks) {
        const auto& b = a.box;
        if (b.Left < marginTwips || b.Top < marginTwips || b.Right > surface.WidthTwips() - marginTwips ||
            b.Bottom > surface.HeightTwips() - marginTwips) {
            std::snprintf(buf, sizeof buf, " (%.0f, %.0f)-(%.0f, %.0f) twips", b.Left, b.Top, b.Right, b.Bottom);
            found.push_back("\"" + a.text + "\" runs off the printable area at" + buf);
        }
    }
    for (std::size_t i = 0; i < inks.size(); ++i)
        for (std::size_t j = i + 1; j < inks.size(); ++j) {
            const auto &a = inks[i].box, &b = inks[j].box;
            const double across = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
            const double down = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
            if (across > slackTwips && down > slackTwips)
                found.push_back("\"" + inks[i].text + "\" overlaps \"" + inks[j].text + "\"");
        }
    return found;
}

}  // namespace drawtest

namespace drawtest {

// The first box drawn filled (the plate or panel face a sketch starts with),
// as drawn: corners (X1, Y1) and (X2, Y2). What is Clear when there is none.
inline common::DrawOp FirstFilledBox(const common::RecordingSurface& surface) {
    for (const common::DrawOp& op : surface.OpsOf(common::DrawOp::Kind::Box))
        if (op.State.Fill == common::FillStyle::Solid) return op;
    common::DrawOp none;
    none.What = common::DrawOp::Kind::Clear;
    return none;
}

// A marker of a sketch (a corner A to D, a check point 1 to 3) and where its
// text's top left corner stands, in the sketch's units.
struct Marker {
    std::string label;
    double x, y;
};

// The markers of the table that no text with their label stands at (within
// `tolerance` either way), each as its label and where it belongs; empty when
// every marker is in its place.
inline std::vector<std::string> MisplacedMarkers(const common::RecordingSurface& surface,
                                                 const std::vector<Marker>& table, double tolerance = 1e-6) {
    std::vector<std::string> out;
    for (const Marker& m : table) {
        bool placed = false;
        for (const common::DrawOp& op : surface.OpsOf(common::DrawOp::Kind::Text))
            placed = placed ||
                     (op.Text == m.label && std::fabs(op.X1 - m.x) <= tolerance && std::fabs(op.Y1 - m.y) <= tolerance);
        if (!placed) {
            char buf[120];
            std::snprintf(buf, sizeof buf, "\"%s\" not at (%.3f, %.3f)", m.label.c_str(), m.x, m.y);
            out.push_back(buf);
        }
    }
    return out;
}

}  // namespace drawtest

namespace drawtest {

// A recording surface that measures text as a proportional font does, each
// character by its own width (Arial's, in thousandths of an em), times
// `widen`: 1 for Liberation Sans, about 1.13 for DejaVu Sans, which is what
// a system without Liberation draws. Digits are wider than the mean letter
// the page grid is measured from, so that a value that fits in letters can
// still run over its neighbour in digits; a line is 1.15 em high, times
// `widen`^0.1 (a wider font is a little taller too).
class ProportionalSurface : public common::RecordingSurface {
public:
    explicit ProportionalSurface(double widen = 1, double widthTwips = common::kA4WidthTwips,
                                 double heightTwips = common::kA4HeightTwips)
        : RecordingSurface(widthTwips, heightTwips), widen_(widen) {}

protected:
    Extent MeasureText(std::string_view text) const override {
        static constexpr int kLower[26] = {556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,
                                           556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500};
        static constexpr int kUpper[26] = {667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,
                                           722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611};
        double ems = 0;
        for (const unsigned char c : text) {
            if ((c & 0xC0) == 0x80) continue;
            int w = 556;
            if (c >= 'a' && c <= 'z') w = kLower[c - 'a'];
            else if (c >= 'A' && c <= 'Z') w = kUpper[c - 'A'];
            else if (c == ' ' || c == '.' || c == ',' || c == '/' || c == ':' || c == ';' || c == '!' || c == '\'')
                w = 278;
            else if (c == '-' || c == '(' || c == ')' || c == '[' || c == ']') w = 333;
            else if (c == '=' || c == '+' || c == '<' || c == '>') w = 584;
            else if (c == '*') w = 389;
            ems += w / 1000.0;
        }
        const double size = State().FontSize * State().TypeScale * common::kTwipsPerPoint;
        return {ems * widen_ * size, 1.15 * std::pow(widen_, 0.1) * size};
    }

private:
    double widen_;
};

// The lines `message` was printed on among `texts` (a surface's texts in
// order), as a text broken at its blanks prints it: from the first text
// with which the message begins, each next line the message's next part
// after the blanks at the break. None where the texts do not hold it so.
inline std::vector<std::string> WrappedLines(const std::vector<std::string>& texts, std::string_view message) {
    for (std::size_t first = 0; first < texts.size(); ++first) {
        if (texts[first].empty() || !message.starts_with(texts[first])) continue;
        std::vector<std::string> lines;
        std::string_view rest = message;
        for (std::size_t k = first; k < texts.size() && rest.starts_with(texts[k]) && !texts[k].empty(); ++k) {
            lines.push_back(texts[k]);
            rest.remove_prefix(texts[k].size());
            rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ')));
            if (rest.empty()) return lines;
        }
    }
    return {};
}

// Where the lines of a message of reasons ("...; ...") break badly: a line
// that ends inside a bracket opened on it ("(50 <=" / "s)"), and one that
// ends inside a reason though it holds the end of another (it breaks at a
// plain blank where a break after its "; " would do).
inline std::vector<std::string> BadBreaks(const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        if (std::count(line.begin(), line.end(), '(') != std::count(line.begin(), line.end(), ')'))
            faults.push_back("a bracket broken: \"" + line + "\"");
        if (k + 1 < lines.size() && !line.ends_with(';') && line.find("; ") != std::string::npos)
            faults.push_back("a reason broken after another: \"" + line + "\"");
    }
    return faults;
}

// The fonts a layout is tried in: Liberation Sans and DejaVu Sans.
inline constexpr double kFontWidths[] = {1.0, 1.13};

// The screens a box of fixed pixels (a dialog's figure) is tried on: 96 and
// 144 dpi, each in the fonts above.
struct BoxScreen {
    double dpi, widen;
};
inline constexpr BoxScreen kBoxScreens[] = {{96, 1.0}, {96, 1.13}, {144, 1.0}, {144, 1.13}};

// A box of `widthPixels` x `heightPixels` on that screen, measured in twips.
inline ProportionalSurface BoxOnScreen(const BoxScreen& screen, int widthPixels, int heightPixels) {
    return ProportionalSurface(screen.widen, widthPixels * 1440 / screen.dpi, heightPixels * 1440 / screen.dpi);
}

}  // namespace drawtest
