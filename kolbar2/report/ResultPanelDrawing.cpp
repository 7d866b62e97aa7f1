#include "kolbar2/report/Drawing.h"

#include "common/core/ReportText.h"

namespace kolbar2 {

PanelLayout DrawResultText(common::DrawingSurface& surface, Plate2State& state, double& y, double x, int mode) {
    surface.SetFontSize(10);
    surface.SetBold(false);
    surface.SetUnderline(false);
    const PanelLayout layout = ShowResultText(state, y, x, mode, surface.ScaleWidth(),
                                              [&surface](std::string_view text) { return surface.TextWidth(text); });
    bool afterRatio = false;
    double ratioY = 0;
    for (const PanelText& t : layout.texts) {
        // The limit text follows the bold ratio directly, whatever the ratio's width in bold.
        if (!(afterRatio && t.y == ratioY)) surface.SetCurrent(t.x, t.y);
        if (common::ShowsFailure(t.colour)) {
            common::SetRatioType(surface, t.colour);  // the failing ratio, or why there is none
        } else {
            surface.SetBold(t.bold);
            surface.SetUnderline(t.underline);
            surface.SetForeColor(common::PaletteColour(t.colour));
        }
        if (state.Status.NotEvaluated() && t.text == state.Status.Reason()) {
            // Why the strip has no usage factor, broken at its blanks where
            // the reasons of several refused boxes run past 0.95 of the width
            // (the panel's edge on the screen, the page's rules on paper),
            // never cut at the box's edge; what follows moves down as far.
            y += common::PrintWrappedText(surface, t.y, t.x, t.text, surface.ScaleLeft() + 0.95 * surface.ScaleWidth());
        } else {
            surface.PrintOn(t.text);
        }
        afterRatio = t.bold && !t.underline;
        ratioY = t.y;
    }
    surface.SetBold(false);
    surface.SetUnderline(false);
    surface.SetForeColor(common::PaletteColour(0));
    surface.SetCurrent(x, y);
    return layout;
}

}  // namespace kolbar2
