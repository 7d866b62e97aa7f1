#include <algorithm>
#include <cmath>

#include "common/core/NumberFormat.h"
#include "common/core/ReportText.h"
#include "common/core/ValueText.h"
#include "kolbar2/report/Drawing.h"

namespace kolbar2 {

namespace {

constexpr common::Colour kLightGrey = 0xC0C0C0;
constexpr common::Colour kSketchRed = 0x0000FF;  // red 255

void Text(common::DrawingSurface& g, std::string_view text, double x, double y) {
    g.SetCurrent(x, y);
    g.PrintOn(text);
}

// An arrowhead of 25 strokes across the direction of the arrow, narrowing
// toward its tip; `dir` is +1 or -1 along x (the stress arrows and the x axis).
void ArrowAlongX(common::DrawingSurface& g, double tipX, double tipY, double dir, double AH, double bh) {
    for (int i = 1; i <= 25; ++i) {
        const double x = tipX + dir * AH * i / 25;
        g.Line(x, tipY - bh * i / 20, x, tipY + bh * i / 20);
    }
}

// The arrowhead of a stress at one edge: toward the strip for compression,
// away from it for tension, none for 0.
void StressArrow(common::DrawingSurface& g, double stress, double Xs, double Y, double AH, double bh) {
    if (stress < 0) ArrowAlongX(g, Xs, Y, -1, AH, bh);
    else if (stress > 0) ArrowAlongX(g, Xs, Y, +1, AH, bh);
}

}  // namespace

void DrawPlateSketch(common::DrawingSurface& g, Plate2State& state, double x, double y, int mode) {
    Plate2Input& in = state.Input;
    const PlateCheckValues& cv = state.Values;
    const char sep = state.DecimalSeparator;

    // 1. The drawn strip is always twice as long as it is broad.
    in.L = 2 * in.s;
    g.SetFontName("arial");
    g.SetFontSize(9);
    state.CurrentFontSize = 9;

    const double half = in.L != 0 ? in.s / in.L : 0.5;  // s / L: one half
    const double X0 = x + 50, Y0 = y + 37;
    const double Xl = X0 - 20, Xr = X0 + 20;
    const double Yu = Y0 + 20 * half, Yd = Y0 - 20 * half;
    const double Xs = x + 13;
    const double AH = (8 * half) / 3;
    const double bh = AH / 3;

    // 2. The face of the strip.
    g.SetForeColor(kLightGrey);
    g.SetFillColor(kLightGrey);
    g.SetFillStyle(common::FillStyle::Solid);
    g.BoxStep(Xl, Yd, 40, 20);

    // 3. The supported edges: both ends and edge A; the free edge B has no line.
    // On paper a width of 2 printer dots is a hairline like the dimension
    // lines: there they are drawn three times the page's base line width.
    g.SetFillStyle(common::FillStyle::Transparent);
    g.SetDrawWidth(mode == 0 ? 2 : 3 * state.PrintLineWidth);
    g.SetForeColor(common::kBlack);
    g.SetFillColor(common::kBlack);
    g.Line(Xl, Yd, Xl, Yu);
    g.Line(Xl, Yu, Xr, Yu);
    g.Line(Xr, Yu, Xr, Yd);

    // 4. The plate inside its supports, dashed.
    g.SetDrawWidth(1);
    g.SetDrawStyle(common::DrawStyle::Dashed);
    g.BoxStep(Xl + 1, Yd, 38, 19);
    g.SetDrawStyle(common::DrawStyle::Solid);

    // 5. The breadth.
    g.Line(Xr + 4, Yd, Xr + 8, Yd);
    g.Line(Xr + 4, Yu, Xr + 8, Yu);
    g.Line(Xr + 6, Yd, Xr + 6, Yu);
    Text(g, "s", Xr + 3, Y0 + 2);

    // 6. The axes.
    g.Line(Xr + 12, Y0, Xr + 18, Y0);
    g.Line(Xr + 12, Y0, Xr + 12, Y0 + 7);
    ArrowAlongX(g, Xr + 18, Y0, -1, AH, bh);
    Text(g, "x", Xr + 18, Y0 + 3);
    for (int i = 1; i <= 25; ++i) {
        const double yy = Y0 + 7 - AH * i / 25;
        g.Line(Xr + 12 - bh * i / 25, yy, Xr + 12 + bh * i / 25, yy);
    }
    Text(g, "y", Xr + 13, Y0 + 9);

    // 7. The stress diagram: the larger stress 6 units from the base line,
    // compression to the left.
    const double A = in.SigxA.Value();
    const double B = in.SigxB;
    g.SetForeColor(kSketchRed);
    g.Line(Xs, Yu, Xs, Yd);
    const double m = std::fabs(A) > std::fabs(B) ? std::fabs(A) : std::fabs(B);
    const double XA = m != 0 ? Xs + 6 * A / m : Xs;
    const double XB = m != 0 ? Xs + 6 * B / m : Xs;
    g.Line(XA, Yu, XB, Yd);
    for (int i = 0; i <= 20; ++i) {
        const double yy = Yu - 20.0 * i / 20;
        g.Line(XA - (XA - XB) * i / 20, yy, Xs, yy);
    }
    StressArrow(g, A, Xs, Yu, AH, bh);

    // 8. The stress values, each centred on its half of the diagram.
    g.SetForeColor(common::kBlack);
    Text(g, "Sigx", x, Y0 + 2);
    // The stresses of the case, named with the digits they hold (-100.15,
    // not the "-100.2" of "##0.0"), as the page's input lines name them.
    const std::string textA = common::NamedValue(in.SigxA, "##0.0", sep);
    const std::string textB = common::ValueText(in.SigxB, "##0.0", sep);
    Text(g, textA, (XA + Xs) / 2 - g.TextWidth(textA) / 2, Yu + 5);
    Text(g, textB, (XB + Xs) / 2 - g.TextWidth(textB) / 2, Yd - 2);

    // 9. The legend of the effective width.
    const bool reduced = state.Status.Evaluated() && cv.BucklingCase >= 1 && cv.BucklingCase <= 4 && cv.rho < 1;
    if (reduced) Text(g, "*) Effective width", x + 6, Yd - 7);

    // 10. The arrowhead at edge B.
    g.SetForeColor(kSketchRed);
    StressArrow(g, B, Xs, Yd, AH, bh);
    g.SetForeColor(common::kBlack);

    // 11. The effective width, dimensioned between the diagram and the strip.
    if (reduced) {
        const double s = in.s;
        const double Ye = Yu - 20 * cv.beffFromA / s;
        const double th = g.TextHeight();
        auto extension = [&](double level) { g.Line(x + 21, level, x + 26, level); };
        auto dimension = [&](double from, double to) { g.Line(x + 23, from, x + 23, to); };
        // The value on a white ground as wide as its text: the dimension and
        // extension lines drawn before it do not strike it through. It keeps
        // a blank clear of the strip's supported end, also in the wider type
        // of the page.
        auto label = [&](double value, double centre) {
            const std::string text = common::FormatNumber(value, "##0.0", sep) + "*)";
            // Clear of the edge letters A and B beside the strip's end too.
            const double left =
                common::LeftClearOfMarkers(g, std::min(x + 20, Xl - g.TextWidth(" ") - g.TextWidth(text)),
                                           g.TextWidth(text), centre, Xl - 2, {Yu + 3, Yd - 1});
            g.SetForeColor(common::kWhite);
            g.SetFillColor(common::kWhite);
            g.SetFillStyle(common::FillStyle::Solid);
            g.BoxStep(left, centre - th / 2, g.TextWidth(text), th);
            g.SetFillStyle(common::FillStyle::Transparent);
            g.SetForeColor(common::kBlack);
            Text(g, text, left, centre - th / 2);
        };
        switch (cv.BucklingCase) {
        case 1:
        case 3:
            extension(Yu);
            extension(Ye);
            dimension(Yu, Ye);
            label(cv.beffFromA, (Yu + Ye) / 2);
            break;
        case 2: {
            const double Z2 = Yd + 20 * B / (B - A);  // zero stress
            extension(Z2);
            extension(Yu);
            extension(Ye);
            dimension(Yu, Ye);
            label(cv.beff, (Z2 + Ye) / 2);
            label(static_cast<double>(s) - cv.bc, (Z2 + Yu) / 2);
            break;
        }
        case 4: {
            const double Z4 = Yu - 20 * cv.bcFromA / s;  // zero stress
            extension(Yu);
            extension(Yd);
            extension(Ye);
            extension(Z4);
            dimension(Yu, Ye);
            dimension(Z4, Yd);
            label(cv.beff, (Yu + Ye) / 2);
            label(static_cast<double>(s) - cv.bcFromA, (Z4 + Yd) / 2);
            break;
        }
        default: break;
        }
    }

    // 12. The corners of the supported edge A and the free edge B.
    g.SetFillStyle(common::FillStyle::Solid);
    g.SetFillColor(common::kBlack);
    g.Circle(Xl, Yu, 0.5);
    g.Circle(Xl, Yd, 0.5);
    Text(g, "A", Xl - 2, Yu + 3);
    Text(g, "B", Xl - 2, Yd - 1);
}

}  // namespace kolbar2
