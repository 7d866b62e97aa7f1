#include "kolbar2/engine/ResultPanel.h"

#include "common/core/ResultRow.h"
#include "common/core/Rounding.h"

namespace kolbar2 {

PanelLayout ShowResultText(Plate2State& state, double& y, double x, int mode, double scaleWidth,
                           const TextWidthFn& textWidth) {
    PanelLayout out;
    const bool screen = mode == 0;
    const double wrap = screen ? common::RoundHalfEven(scaleWidth * 0.95) : 90;
    state.CurrentFontSize = 10;

    const common::ResultRow& row = state.Values.BucklingRow;
    const bool oneLine = textWidth(row.Label + row.Values + row.Ratio + row.Reference) < wrap;
    const double col =
        common::RoundHalfEven(oneLine ? textWidth(row.Label + row.Values) + 1 : textWidth(row.Label) + 1);

    out.texts.push_back({x, y, kPanelHeading, true, true, 0});

    // A strip always needs the buckling check (its s/t limit coefficient is 0).
    out.hideCheckBox = screen;
    state.Input.BucklingCheck = 1.0f;

    y += 1.3;
    if (state.Status.NotEvaluated()) {
        out.texts.push_back({x, y, state.Status.Reason(), false, false, common::kColourRed});
    } else if (row.Shown()) {
        std::string line = row.Label + row.Values;
        double lineX = x;
        if (!oneLine) {
            out.texts.push_back({x, y, row.Label, false, false, 0});
            y += 1;
            lineX = x + 3;
            line = " = " + row.Values;
        }
        out.texts.push_back({lineX, y, line, false, false, 0});
        if (!row.Ratio.empty()) out.texts.push_back({x + col, y, row.Ratio, true, false, row.Colour});
        if (!row.Reference.empty())
            out.texts.push_back({x + col + textWidth(row.Ratio), y, row.Reference, false, false, 0});
    }
    y += 2;
    return out;
}

std::uint32_t ColourRgb(std::int16_t colour) {
    switch (colour) {
    case common::kColourGreen: return 0x008000;
    case common::kColourRed: return 0x800000;
    default: return 0x000000;
    }
}

}  // namespace kolbar2
