#include "common/core/RecordingSurface.h"

#include <algorithm>
#include <stdexcept>

namespace common {

std::size_t CodePointCount(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

DrawingSurface::Extent RecordingSurface::MeasureText(std::string_view text) const {
    const double size = State().FontSize * State().TypeScale;
    return {static_cast<double>(CodePointCount(text)) * size * charWidth_, size * lineHeight_};
}

void RecordingSurface::Render(const DrawOp& op) {
    if (failAfter_ == 0) throw std::runtime_error("recording surface: simulated device failure");
    if (failAfter_ > 0) --failAfter_;
    ops_.push_back(op);
}

RecordingSurface::TextBox RecordingSurface::InkBoxOf(const DrawOp& op) const {
    const SurfaceState& st = op.State;
    const auto twipsX = [&](double x) {
        switch (st.Mode) {
        case ScaleMode::Twips: return x;
        case ScaleMode::Millimetres: return x * kTwipsPerMillimetre;
        default: return (x - st.ScaleLeft) / st.ScaleWidth * width_;
        }
    };
    const auto twipsY = [&](double y) {
        switch (st.Mode) {
        case ScaleMode::Twips: return y;
        case ScaleMode::Millimetres: return y * kTwipsPerMillimetre;
        default: return (y - st.ScaleTop) / st.ScaleHeight * height_;
        }
    };
    // Blanks are single bytes, so their counts at either end are code points.
    const std::size_t count = CodePointCount(op.Text);
    const double perChar = count == 0 ? 0 : op.X2 / static_cast<double>(count);
    const std::size_t first = op.Text.find_first_not_of(' ');
    const double left = op.X1 + perChar * static_cast<double>(first == std::string::npos ? count : first);
    const double right =
        first == std::string::npos
            ? left
            : op.X1 + op.X2 - perChar * static_cast<double>(op.Text.size() - 1 - op.Text.find_last_not_of(' '));
    const double x1 = twipsX(left), x2 = twipsX(right);
    const double y1 = twipsY(op.Y1), y2 = twipsY(op.Y1 + op.Y2);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

std::vector<DrawOp> RecordingSurface::OpsOf(DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops_)
        if (op.What == kind) out.push_back(op);
    return out;
}

std::vector<std::string> RecordingSurface::Texts() const {
    std::vector<std::string> out;
    for (const DrawOp& op : ops_)
        if (op.What == DrawOp::Kind::Text) out.push_back(op.Text);
    return out;
}

}  // namespace common
