#pragma once
// The result panel of the strip check as plain data: which texts go where,
// bold, underlined and in which colour. The window and the report page draw
// these texts on their surface; the text widths come from that surface.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kolbar2/engine/Plate2State.h"

namespace kolbar2 {

inline constexpr const char* kPanelHeading = "Buckling Control:";

struct PanelText {
    double x = 0;  // left edge, in the surface's user units
    double y = 0;  // top of the line
    std::string text;
    bool bold = false;
    bool underline = false;
    std::int16_t colour = 0;  // colour number: 0 black, 2 green, 4 red
};

struct PanelLayout {
    std::vector<PanelText> texts;  // in writing order
    bool hideCheckBox = false;     // on the screen the buckling check box is hidden on every draw
};

// The width of a text in the surface's user units at the panel's font size (10).
using TextWidthFn = std::function<double(std::string_view)>;

// Lays the panel out from (x, y) and advances y past it (by 3.3, or 4.3 when
// the row breaks after its label). mode 0 is the screen, whose wrapping width
// is 0.95 of the surface's scale width rounded half to even; any other mode is
// paper, wrapping at 90. Sets CurrentFontSize to 10 and BucklingCheck to 1.0:
// the check is always needed for a strip. When the current input could not be
// checked the row's place holds the failure text in red.
PanelLayout ShowResultText(Plate2State& state, double& y, double x, int mode, double scaleWidth,
                           const TextWidthFn& textWidth);

// The RGB value (0xRRGGBB) of a colour number used by the panel.
std::uint32_t ColourRgb(std::int16_t colour);

}  // namespace kolbar2
