#include "common/core/RecordingSurface.h"

#include <stdexcept>

namespace common {

std::size_t CodePointCount(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

DrawingSurface::Extent RecordingSurface::MeasureText(std::string_view text) const {
    const double size = State().FontSize;
    return {static_cast<double>(CodePointCount(text)) * size * kCharWidthPerPoint,
            size * kLineHeightPerPoint};
}

void RecordingSurface::Render(const DrawOp& op) {
    if (failAfter_ == 0) throw std::runtime_error("recording surface: simulated device failure");
    if (failAfter_ > 0) --failAfter_;
    ops_.push_back(op);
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
