#include "kolbar1/report/PlateDrawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/core/NumberFormat.h"
#include "common/core/ReportText.h"
#include "common/core/Rounding.h"
#include "common/core/ValueText.h"

namespace kolbar1 {

using common::DrawingSurface;

// ---------------------------------------------------------------- result panel

namespace {

void Heading(DrawingSurface& s, std::string_view text) {
    s.SetUnderline(true);
    s.SetBold(true);
    s.PrintOn(text);
    s.SetUnderline(false);
    s.SetBold(false);
}

// The ratio in the ratio type of its verdict, then the limit and reference. A
// reference that would run past 0.95 of the width (where the page's rules and
// the screen's wrapping end) - the reason why a check could not be evaluated -
// goes on the next line from x + 3, as a wrapped row does, so that the page
// does not cut it off; `y` then moves down one line.
void RatioAndReference(DrawingSurface& s, const common::ResultRow& row, double x, double& y) {
    common::SetRatioType(s, row.Colour);
    s.PrintOn(row.Ratio);
    common::SetPlainResultType(s);
    if (s.CurrentX() + s.TextWidth(row.Reference) > s.ScaleLeft() + 0.95 * s.ScaleWidth()) {
        y += 1;
        s.SetCurrent(x + 3, y);
    }
    s.PrintOn(row.Reference);
}

}  // namespace

CheckBoxPlace ShowResultText(Plate1State& state, DrawingSurface& s, double& y, double x, int mode) {
    CheckBoxPlace box;
    const ResultPanel& panel = state.Results;
    const double wrap = mode == kScreenMode ? common::RoundHalfEven(s.ScaleWidth() * 0.95) : 90;
    state.CurrentFontSize = 10;
    s.SetFontSize(10);
    if (!panel.Written) return box;
    if (!state.Status.Evaluated()) {
        // No usage factor of any earlier case stands here: only why there is
        // none, broken at its blanks where the reasons of several refused
        // boxes run past 0.95 of the width (the panel's edge on the screen,
        // the page's rules on paper), never cut at the box's edge.
        s.SetCurrent(x, y - 0.5);
        common::SetRatioType(s, common::kColourRed);
        const int further =
            common::PrintWrappedText(s, y - 0.5, x, state.Status.Message(), s.ScaleLeft() + 0.95 * s.ScaleWidth());
        common::SetPlainResultType(s);
        y += 0.8 + further;
        s.SetCurrent(x, y);
        return box;
    }

    const common::ResultRow& b = state.Values.BucklingRow;
    const std::string bucklingWhole = b.Label + b.Values + b.Ratio + b.Reference;
    const bool bucklingFits = s.TextWidth(bucklingWhole) < wrap;
    double col = common::RoundHalfEven(bucklingFits ? s.TextWidth(b.Label + b.Values) + 1 : s.TextWidth(b.Label) + 1);
    if (!bucklingFits) {
        // The wrapped buckling row: the ratio column leaves room behind it for
        // every row's ratio and limit up to 0.95 of the width, so that no limit
        // is sent to a line of its own (a reason given in place of a ratio
        // still may be).
        double widest = 0;
        for (const common::ResultRow* row : {&panel.Yield, &panel.Buckling, &panel.Lateral})
            if (!row->Ratio.empty() && std::isdigit(static_cast<unsigned char>(row->Ratio[0])))
                widest = std::max(widest, common::RatioAndReferenceWidth(s, *row));
        const double room = std::floor(s.ScaleLeft() + 0.95 * s.ScaleWidth() - x - widest);
        if (room > 15) col = std::min(col, room);
    }

    // Yield.
    s.SetCurrentX(x);
    y -= 0.5;
    s.SetCurrentY(y);
    Heading(s, panel.YieldHeading);
    s.PrintOn(panel.YieldNote);
    y += 1.3;
    s.SetCurrent(x, y);
    if (panel.Yield.Label != " ") {
        s.PrintOn(panel.Yield.Label + panel.Yield.Values);
        if (col > 15) s.SetCurrentX(x + col);
        RatioAndReference(s, panel.Yield, x, y);
        y += 2;
        s.SetCurrent(x, y);
    }

    // Buckling.
    s.SetCurrent(x, y);
    Heading(s, panel.BucklingHeading);
    if (panel.CheckBoxShown) {
        if (mode == kScreenMode) box = {true, s.CurrentX() + 1, y};
        y += 1.3;
        s.SetCurrent(x, y);
        for (const PanelText& part : panel.NotNecessaryLine) {
            s.SetBold(part.Bold);
            s.SetForeColor(common::PaletteColour(part.Colour));
            s.PrintOn(part.Text);
        }
        s.SetBold(false);
        s.SetForeColor(common::PaletteColour(0));
    }
    if (panel.BucklingLineShown) {
        y += 1.3;
        s.SetCurrent(x, y);
        if (panel.BucklingRowShown) {
            const common::ResultRow& row = panel.Buckling;
            std::string line;
            if (s.TextWidth(row.Label + row.Values + row.Ratio + row.Reference) < wrap) {
                line = row.Label + row.Values;
            } else {
                s.PrintOn(row.Label);
                y += 1;
                s.SetCurrentY(y);
                s.SetCurrentX(x + 3);
                line = " = " + row.Values;
            }
            s.PrintOn(line);
            // Values that reach into the ratio column put the ratio and its
            // limit on the next line, in the column.
            if (s.CurrentX() > x + col) {
                y += 1;
                s.SetCurrentY(y);
            }
            s.SetCurrentX(x + col);
            RatioAndReference(s, row, x, y);
            s.SetCurrent(x, y);
        }
    }
    y += 2;

    // Lateral pressure.
    if (panel.LateralShown) {
        s.SetCurrent(x, y);
        Heading(s, panel.LateralHeading);
        y += 1.3;
        s.SetCurrent(x, y);
        s.PrintOn(panel.SigjText);
        y += 1;
        s.SetCurrent(x, y);
        s.PrintOn(panel.Lateral.Label + panel.Lateral.Values);
        if (col > 15) s.SetCurrentX(x + col);
        RatioAndReference(s, panel.Lateral, x, y);
        s.SetCurrent(x, y);
    }
    return box;
}

// ---------------------------------------------------------------- plate sketch

namespace {

constexpr common::Colour kLightGrey = 0xC0C0C0;
// Dash-dot lines (the surface's style number 3).
constexpr auto kDashDot = common::DrawStyle::DashDot;
// The most shear arrows drawn one by one on a long edge.
constexpr float kMaxShearArrows = 1000;

void TextAt(DrawingSurface& s, double x, double y, const std::string& text) {
    s.SetCurrent(x, y);
    s.PrintOn(text);
}

void TextCentred(DrawingSurface& s, double cx, double y, const std::string& text) {
    TextAt(s, cx - s.TextWidth(text) / 2, y, text);
}

// A filled arrowhead as 25 strokes across the arrow, the tip at (tx, ty),
// pointing along (dx, dy) (one of the four axis directions); stroke i lies
// length x i / 25 behind the tip and spans -w i to +w i about the axis.
void Arrowhead(DrawingSurface& s, double tx, double ty, int dx, int dy, double length, double w) {
    for (int i = 1; i <= 25; ++i) {
        const double d = length * i / 25;
        const double cx = tx - dx * d, cy = ty - dy * d;
        const double half = w * i;
        if (dx != 0) s.Line(cx, cy - half, cx, cy + half);
        else s.Line(cx - half, cy, cx + half, cy);
    }
}

}  // namespace

void DrawPlateSketch(Plate1State& state, DrawingSurface& s, double x, std::int16_t yOffset) {
    const Plate1Input& in = state.Input;
    const PlateCheckValues& c = state.Values;
    const char sep = state.DecimalSeparator;
    auto fmt = [sep](double v) { return common::FormatNumber(v, "##0.0", sep); };
    // A stress of the case, named with the digits it holds (-100.15, not the
    // "-100.2" of "##0.0"), as the page's input lines name it.
    auto named = [sep](float v) { return common::ValueText(v, "##0.0", sep); };
    const double y = yOffset;
    const double L = in.L, sb = in.s;
    const double r = sb / L;

    const double X0 = x + 50, Y0 = y + 37;
    const double Xl = X0 - 20, Xr = X0 + 20;
    const double h = 40 * r;
    const double Yu = Y0 + 20 * r, Yd = Y0 - 20 * r;
    const double S8 = 8 * r;
    const double AH = S8 / 3;
    const double bh = AH / 3;
    const double Xs = x + 13;
    const double Ys = Yu + 10;
    const double Xw = x + 23;

    // 1. Set-up.
    state.CurrentFontSize = 10;
    s.SetFontName("arial");
    s.SetFontSize(state.CurrentFontSize - 1);

    // 2-4. The plate: light grey with a black border, a dashed line inside.
    s.SetDrawWidth(2);
    s.SetFillColor(kLightGrey);
    s.SetFillStyle(common::FillStyle::Solid);
    s.BoxStep(Xl, Yd, 40, h);
    s.SetFillStyle(common::FillStyle::Transparent);
    s.SetForeColor(common::kBlack);
    s.SetFillColor(common::kBlack);
    s.BoxStep(Xl, Yd, 40, h);
    s.SetDrawWidth(1);
    s.SetDrawStyle(common::DrawStyle::Dashed);
    s.BoxStep(Xl + 1, Yd + 1, 38, h - 2);
    s.SetDrawStyle(common::DrawStyle::Solid);

    // 5. Length dimension below the plate.
    s.Line(Xl, Yd - 6, Xr, Yd - 6);
    s.Line(Xl, Yd - 4, Xl, Yd - 8);
    s.Line(Xr, Yd - 4, Xr, Yd - 8);
    TextAt(s, X0 - 3, Yd - 2, "L (L>=s)");

    // 6. Breadth dimension right of the plate.
    s.Line(Xr + 4, Yd, Xr + 8, Yd);
    s.Line(Xr + 4, Yu, Xr + 8, Yu);
    s.Line(Xr + 6, Yd, Xr + 6, Yu);
    TextAt(s, Xr + 3, Y0 + 2, "s");

    // 7. Axis cross.
    s.Line(Xr + 12, Y0, Xr + 18, Y0);
    s.Line(Xr + 12, Y0, Xr + 12, Y0 + 9);
    Arrowhead(s, Xr + 18, Y0, 1, 0, AH, bh / 20);
    TextAt(s, Xr + 18, Y0 + 3, "x");
    Arrowhead(s, Xr + 12, Y0 + 9, 0, 1, AH, bh / 25);
    TextAt(s, Xr + 13, Y0 + 11, "y");

    // 8. Shear arrows just outside the four edges, toward B and C.
    if (in.Tau != 0) {
        const double w = bh / 25;
        for (int i = 1; i <= 3; ++i) {
            const double top = Yu - 2 * (i - 1) * S8, bottom = Yu - (2 * i - 1) * S8;
            s.Line(Xl - 1, top, Xl - 1, bottom);
            Arrowhead(s, Xl - 1, bottom, 0, -1, AH, w);
        }
        for (int i = 1; i <= 3; ++i) {
            const double top = Yu - 2 * (i - 1) * S8, bottom = Yu - (2 * i - 1) * S8;
            s.Line(Xr + 1, top, Xr + 1, bottom);
            Arrowhead(s, Xr + 1, top, 0, 1, AH, w);
        }
        const float n = 3.0f * in.L / in.s;
        const float last = n - 1;
        if (!(n <= kMaxShearArrows)) {
            // Arrows shorter than 40 / kMaxShearArrows units are finer than any
            // screen or printer shows: drawn one by one they would only keep
            // the program busy. Together they look like a line along the edge.
            s.Line(Xl, Yd - 1, Xr, Yd - 1);
            s.Line(Xl, Yu + 1, Xr, Yu + 1);
        } else {
            const double pitch = S8 + (40 - S8 * n) / (static_cast<double>(n) - 1);
            for (int i = 0; static_cast<float>(i) <= last; ++i) {
                s.Line(Xl + i * pitch, Yd - 1, Xl + S8 + i * pitch, Yd - 1);
                Arrowhead(s, Xl + i * pitch, Yd - 1, -1, 0, AH, w);
            }
            for (int i = 0; static_cast<float>(i) <= last; ++i) {
                s.Line(Xl + i * pitch, Yu + 1, Xl + S8 + i * pitch, Yu + 1);
                Arrowhead(s, Xl + S8 + i * pitch, Yu + 1, 1, 0, AH, w);
            }
        }
    }

    // 9. Longitudinal stress diagram left of the plate.
    const double Y1 = Yu - h * c.bEndA / sb;
    const double Y2 = Yu - h * c.bStartB / sb;
    const double A = in.SigxA, B = in.SigxB;
    if (A != 0 || B != 0) {
        s.SetForeColor(common::kRed);
        s.Line(Xs, Yu, Xs, Yd);
        const double m = std::fabs(A) > std::fabs(B) ? std::fabs(A) : std::fabs(B);
        const double XA = Xs + 6 * A / m, XB = Xs + 6 * B / m;
        s.Line(XA, Yu, XB, Yd);
        for (int i = 0; i <= 20; ++i) {
            const double yy = Yu - h * i / 20;
            s.Line(XA - (XA - XB) * i / 20, yy, Xs, yy);
        }
        if (A < 0) Arrowhead(s, Xs, Yu, 1, 0, AH, bh / 20);
        if (A > 0) Arrowhead(s, Xs, Yu, -1, 0, AH, bh / 20);
        if (B < 0) Arrowhead(s, Xs, Yd, 1, 0, AH, bh / 20);
        if (B > 0) Arrowhead(s, Xs, Yd, -1, 0, AH, bh / 20);
        s.SetForeColor(common::kBlack);
        TextAt(s, x, Y0 + 2, "Sigx");
        TextCentred(s, (XA + Xs) / 2, Yu + 5, named(in.SigxA));
        TextCentred(s, (XB + Xs) / 2, Yd - 2, named(in.SigxB));
    }

    // 10. Effective widths, when longitudinal compression reduced the plate.
    const bool reduced = c.EffectiveWidthsCurrent && c.Cx < 1;
    if (reduced) {
        auto extension = [&](double level) { s.Line(x + 21, level, Xl - 4, level); };
        // The label of a width stands midway in its strip; a strip lower than a line of text would have both
        // its lines run through the label, which then stands just beyond the strip's free end (the plate's
        // edge, or the part no width takes), clear of both.
        auto label = [&](double v, double freeEnd, double otherEnd) {
            const double th = s.TextHeight();
            const double gap = 0.3;
            double yc = (freeEnd + otherEnd) / 2;
            if (std::fabs(freeEnd - otherEnd) < std::fabs(th))
                yc = freeEnd + (freeEnd > otherEnd ? 1 : -1) * (std::fabs(th) / 2 + gap);
            s.SetForeColor(common::kWhite);
            s.BoxStep(Xw, yc - th / 2, 5, th);
            s.SetForeColor(common::kBlack);
            // Clear of the corner letters A and B beside the plate's edge.
            const std::string text = fmt(v) + "*)";
            TextAt(s, common::LeftClearOfMarkers(s, x + 19, s.TextWidth(text), yc, Xl - 2, {Yu + 3, Yd - 1}),
                   yc - th / 2, text);
        };
        if (c.psi > 0) {
            for (double level : {Yu, Yd, Y1, Y2}) extension(level);
            s.Line(Xw, Yu, Xw, Yd);
            if (A < B) {
                label(c.be1, Yu, Y1);
                label(c.be2, Yd, Y2);
            } else {
                label(c.be2, Yu, Y1);
                label(c.be1, Yd, Y2);
            }
        } else {
            for (double level : {Y1, Y2, Yd, Yu}) extension(level);
            s.Line(Xw, Yu, Xw, Yd);
            const double Z = Yd + h * B / (B - A);
            extension(Z);
            if (A < B) {
                label(c.be1, Yu, Y1);
                label(c.bt, Yd, Z);
                label(c.be2, Y2, Z);
            } else {
                label(c.bt, Yu, Z);
                label(c.be2, Y1, Z);
                label(c.be1, Yd, Y2);
            }
        }
    }

    // 11. Transverse stress diagram above the plate.
    const double SA = in.SigyA, SC = in.SigyC;
    if (SA != 0 || SC != 0) {
        s.SetForeColor(common::kGreen);
        s.Line(Xl, Ys, Xr, Ys);
        const double m = std::fabs(SA) > std::fabs(SC) ? std::fabs(SA) : std::fabs(SC);
        const double YA = Ys - 6 * SA / m, YC = Ys - 6 * SC / m;
        s.Line(Xl, YA, Xr, YC);
        for (int i = 0; i <= 40; ++i) s.Line(Xl + i, YA - (YA - YC) * i / 40, Xl + i, Ys);
        if (SA < 0) Arrowhead(s, Xl, Ys, 0, -1, AH, bh / 20);
        if (SA > 0) Arrowhead(s, Xl, Ys, 0, 1, AH, bh / 20);
        if (SC < 0) Arrowhead(s, Xr, Ys, 0, -1, AH, bh / 20);
        if (SC > 0) Arrowhead(s, Xr, Ys, 0, 1, AH, bh / 20);
        s.SetForeColor(common::kBlack);
        const std::string a = named(in.SigyA), cText = named(in.SigyC);
        // SigyC's value stands on the caption's line when SigyC is not
        // positive: the caption then goes behind it with a blank between.
        const double captionX = SC > 0 ? Xr + 8 : std::max(Xr + 8, Xr + 2 + s.TextWidth(cText + " "));
        TextAt(s, captionX, Ys + 2, "Sigy");
        TextAt(s, Xl - s.TextWidth(a) - 2, (YA + Ys) / 2 + 1, a);
        TextAt(s, Xr + 2, (Ys + YC) / 2 + 1, cText);
        if ((SA < 0 || SC < 0) && SA != SC) {
            const bool leftEnd = SA < SC;
            const double E = leftEnd ? Xl : Xr;
            const double dist = c.SigySdDistance;
            const double Xd = leftEnd ? Xl + 40 * dist / L : Xr - 40 * dist / L;
            s.SetDrawStyle(kDashDot);
            s.Line(Xd, Yu + 2, Xd, Ys + 6);
            s.SetDrawStyle(common::DrawStyle::Solid);
            if (c.BucklingCase == 6 || c.BucklingCase == 7) TextCentred(s, Xd, Ys + 9, fmt(-c.SigySd));
            s.Line(E, Yu + 2, E, Yu + 5);
            s.Line(E, Yu + 4, Xd, Yu + 4);
            TextCentred(s, (E + Xd) / 2, Yu + 7, fmt(dist));
        }
    }

    // 12. Corner points.
    s.SetFillStyle(common::FillStyle::Solid);
    s.SetFillColor(common::kBlack);
    s.Circle(Xl, Yu, 0.5);
    s.Circle(Xr, Yu, 0.5);
    s.Circle(Xl, Yd, 0.5);
    s.Circle(Xr, Yd, 0.5);
    TextAt(s, Xl - 2, Yu + 3, "A");
    TextAt(s, Xl - 2, Yd - 1, "B");
    TextAt(s, Xr + 1, Yu + 3, "C");
    TextAt(s, Xr + 1, Yd - 1, "D");

    // 13. Footnote.
    if (reduced) TextAt(s, x + 6, Yd - 7, "*) Effective width");
}

}  // namespace kolbar1
