#include <algorithm>
#include <cmath>
#include <string>

#include "common/core/NiceStep.h"
#include "common/core/ValueText.h"
#include "common/core/NumberFormat.h"
#include "common/core/ReportText.h"
#include "kolbars/engine/NumberText.h"
#include "kolbars/report/Drawings.h"

namespace kolbars {

using common::DrawingSurface;

namespace {

constexpr common::Colour kGridGrey = 0xC0C0C0;
constexpr common::Colour kStiffenerCurveRed = 0x0000FF;
constexpr common::Colour kPlateCurveBlue = 0xFF0000;

// A value of the case named with the digits it holds (common::ValueText in
// the precision of its field): l 3000.4 is "3000.4", never the "3000" of
// "0"; Tau 158.15 "158.15", never "158.1".
template <class T>
std::string V(const T& v, const char* pattern) {
    return common::NamedValue(v, pattern, '.');
}
std::string L(const StoredNumber& v, common::FixedPattern pattern) { return LabelDimensionText(v, pattern); }

std::string SafetyLine(const StiffenerInput& in) {
    return std::string(in.SafetyFormat == 0 ? "Safety format: LRFD" : "Safety format: WSD") +
           "  UFa = " + common::ValueText(in.UF, "0.00") + "   Material factor:" + common::ValueText(in.gm, "0.00");
}

std::string SpanLine(const StiffenerInput& in) {
    return "L = " + V(in.l, "0") + "; t = " + V(in.t, "0.0") + "; s1/s2 = " + V(in.s1, "0 ") + "/" + V(in.s2, "0 ");
}

std::string StiffenerLegend(const StiffenerInput& in) {
    switch (in.ResultView) {
    case 0: return "  Stiffener: Buckling, ref DNV-RP ";
    case 1: return "  Stiffener: Yield, ref DNV-OS ";
    default: return "  Stiffener: Buckling/Yield, ref DNV-RP/OS ";
    }
}

// What a diagram says of a curve that cannot be shown as a finished curve.
std::string CurveNote(const CapacityCurve& c, const char* name) {
    if (!c.Computed) return std::string(name) + " curve not computed" + (c.Message.empty() ? "" : ": " + c.Message);
    if (!c.Complete)
        return std::string(name) + " curve incomplete (dashed)" + (c.Message.empty() ? "" : ": " + c.Message);
    return {};
}

bool Drawable(const CapacityCurve& c) { return c.Computed && !c.Points.empty(); }

}  // namespace

std::string CurveProfileLabel(const StiffenerState& st) {
    const StiffenerSection& d = st.CurrentStiffener;
    const std::string four = L(d.H, "00") + "x" + L(d.B, "00") + "x" + L(d.tw, "0.0") + "x" + L(d.tf, "#0.0");
    switch (st.Input.ProfileType) {
    case kRolledL: return "L " + four;
    case kBuiltUpL: return "Built-up: L " + four;
    case kRolledT: return "T " + four;
    case kBuiltUpT: return "Built-up: T " + four;
    case kRolledFlatBar:
    case kBuiltUpFlatBar: return "Fb " + L(d.H, "00") + "x" + L(d.tw, "0.0");
    case kBulbFlat: return "BF " + L(d.H, "00") + "x" + L(d.tw, "0.0");
    case kRHS: return "RHS " + L(d.H, "00") + "x" + L(d.B, "00") + "x" + L(d.tw, "0.0");
    case kTrapezoid:
        return "Trapez " + L(d.H, "00") + "x" + L(d.B, "00") + (d.c != 0 ? "/" + L(d.c, "00") : std::string()) + "x" +
               L(d.tw, "0.0");
    case kBuiltUpI: return "I " + L(d.H, "00") + "x" + L(d.B, "00") + "x" + L(d.tw, "0.0") + "x" + L(d.tf, "0.0");
    default: return {};
    }
}

std::string CurveTitleBlock(const StiffenerState& st, CurveDiagram which) {
    const StiffenerInput& in = st.Input;
    std::string out = "Project: " + in.Project + "\r\nIdentification: " + in.Identification;
    if (which == CurveDiagram::Plate) {
        out += "\r\nt = " + V(in.t, "0.0") + " mm";
        out += "\r\n" + SafetyLine(in);
        out += "\r\nfykp = " + V(in.fyp, "0");
        out += "\r\n" + SpanLine(in);
        out += "\r\npsd = " + V(in.psd, "0.00");
    } else {
        if ((in.ResultView == 0 || in.ResultView == 2) && in.OptimiseZStar == 1) out += "\r\nz*-optimized";
        out += "\r\n" + SafetyLine(in);
        out += "\r\nfykp/fyks = " + V(in.fyp, "0") + "/" + V(in.fys, "0");
        out += "\r\n" + SpanLine(in);
        out += "\r\n" + std::string(in.SnipedStiffener == 0 ? "Continuous stiffener:  " : "Sniped stiffener:  ") +
               CurveProfileLabel(st);
        out += "\r\npsd = " + V(in.psd, "0.00");
    }
    for (const std::string& note :
         {which != CurveDiagram::Plate ? CurveNote(st.Capacity.Stiffener, "Stiffener") : std::string(),
          which != CurveDiagram::Stiffener && (which == CurveDiagram::Plate || in.psd != 0)
              ? CurveNote(st.Capacity.Plate, "Plate")
              : std::string()})
        if (!note.empty()) out += "\r\n" + note;
    return out;
}

CurveRanges DiagramRanges(const StiffenerState& st, CurveDiagram which) {
    const CapacityCurve& s = st.Capacity.Stiffener;
    const CapacityCurve& p = st.Capacity.Plate;
    auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
    switch (which) {
    case CurveDiagram::Stiffener: return {finite(s.SigxLimit), finite(s.SigyLimit)};
    case CurveDiagram::Plate: return {finite(p.SigxLimit), finite(p.SigyLimit)};
    default: {
        CurveRanges r{finite(s.SigxLimit), finite(s.SigyLimit)};
        // Without lateral pressure the plate curve is not drawn: a plate
        // curve of an earlier case must not widen the axes either.
        if (p.Computed && st.Input.psd != 0) {
            r.Sigx = std::min(r.Sigx, finite(p.SigxLimit));
            r.Sigy = std::min(r.Sigy, finite(static_cast<double>(p.SigyLimit)));
        }
        return r;
    }
    }
}

std::string DrawCapacityDiagram(DrawingSurface& s, const StiffenerState& st, CurveDiagram which, double x, double y,
                                int mode) {
    const std::string title = CurveTitleBlock(st, which);
    const StiffenerInput& in = st.Input;
    if (mode == 0) {
        if (!common::SurfaceHasArea(s)) return title;
        s.Scale(0, 0, 200, 200);
        s.Cls();
    } else if (!common::SurfaceHasArea(s)) {
        return title;
    }
    s.SetFontSize(8);
    s.SetFontName("Arial");
    s.SetDrawWidth(1);
    s.SetForeColor(common::kBlack);
    // Title.
    s.SetCurrent(x + 2, y);
    s.SetFontSize(10);
    s.SetUnderline(true);
    if (which == CurveDiagram::Plate) s.Print("Capacity curve");
    else s.PrintOn("Capacity Curve:");
    s.SetUnderline(false);
    s.SetFontSize(8);
    // Axes and their heads.
    s.SetDrawWidth(2);
    s.LineStep(x + 20, y + 180, 160, 0, common::kBlack);
    s.LineStep(x + 20, y + 180, 0, -160, common::kBlack);
    s.LineStep(x + 175, y + 175, 5, 5, common::kBlack);
    s.LineStep(s.CurrentX(), s.CurrentY(), -5, 5, common::kBlack);
    s.LineStep(x + 15, y + 25, 5, -5, common::kBlack);
    s.LineStep(s.CurrentX(), s.CurrentY(), 5, 5, common::kBlack);
    // Grid: one tick per 10 MPa; nX and nY are at least 1.
    const CurveRanges r = DiagramRanges(st, which);
    const double nX = std::fabs(r.Sigx) / 10 + 1;
    const double nY = std::fabs(r.Sigy) / 10 + 1;
    for (int i = 1; i <= nX; ++i) {
        s.SetDrawWidth(2);
        s.LineStep(x + 20 + 150 * i / nX, y + 177, 0, 5, common::kBlack);
        s.SetDrawWidth(1);
        s.LineStep(x + 20 + 150 * i / nX, y + 180, 0, -150, kGridGrey);
    }
    // Labels on round steps (10, 20, 50, 100 ... MPa) that stand apart: across
    // with a gap of two digits between them, down a line and a half apart. At
    // a tick every 10 MPa a long range ran them into one another.
    const auto label = [](int i) { return common::NumberFieldText(-10.0 * i); };
    const double xLabel = s.TextWidth(label(static_cast<int>(nX))) + s.TextWidth("00");
    const int everyX = static_cast<int>(std::lround(
        common::NiceStep(20, {1.0, 2.0, 5.0}, [&](double step) { return 150 / nX * step / 10 >= xLabel; }) / 10));
    const int everyY = static_cast<int>(std::lround(
        common::NiceStep(10, {1.0, 2.0, 5.0},
                         [&](double step) { return 150 / nY * step / 10 >= 1.5 * std::fabs(s.TextHeight()); }) /
        10));
    for (int i = everyX; i <= nX; i += everyX) {
        s.SetCurrent(x + 15 + 150 * i / nX, y + 183);
        s.PrintOn(label(i));
    }
    for (int i = 1; i <= nY; ++i) {
        s.SetDrawWidth(2);
        s.LineStep(x + 17, y + 180 - 150 * i / nY, 5, 0, common::kBlack);
        if (i % everyY == 0) {
            s.SetCurrent(x + 5, y + 175 - 150 * i / nY);
            s.PrintOn(label(i));
        }
        s.SetDrawWidth(1);
        s.LineStep(x + 20, y + 180 - 150 * i / nY, 150, 0, kGridGrey);
    }
    // The texts right of the chart keep inside the surface (a little inside
    // its edge, the printer's border on paper), never cut at the edge
    // ("Tau = 45.12" read as another number): in the diagram's type where
    // they fit between the grid's end and the edge, else set smaller; a text
    // that needs more room than 6 points give it starts as far left as it
    // needs, over the end of the grid.
    const double right = s.ScaleLeft() + 0.975 * s.ScaleWidth();
    const auto wholeFrom = [&](const std::string& text) { return std::min(x + 175, right - s.TextWidth(text)); };
    const auto fitsWhole = [&](const std::string& text) { return wholeFrom(text) >= x + 170 + s.TextWidth(" "); };
    const auto printRight = [&](double top, const std::string& text) {
        if (fitsWhole(text)) {
            s.SetCurrent(wholeFrom(text), top);
            s.Print(text);
            return;
        }
        const double size = s.FontSize();
        s.SetFontSize(6);
        const double smallest = s.TextWidth(text);
        s.SetFontSize(size);
        common::PrintWithin(s, std::min(x + 175, right - smallest), top, text, right);
    };
    printRight(y + 190, "Sigx (MPa)");
    // A Tau too long for its line stands under "Tau =" (45.125 was set in 6
    // points behind it), set smaller only where even that line is too short.
    const std::string tau = "Tau = " + V(in.Tau, "0.0");
    if (fitsWhole(tau)) {
        printRight(y + 80, tau);
    } else {
        printRight(y + 80, "Tau =");
        printRight(y + 80 + std::fabs(s.TextHeight()), tau.substr(6));
    }
    // Legend.
    const CapacityCurve& sc = st.Capacity.Stiffener;
    const CapacityCurve& pc = st.Capacity.Plate;
    auto legend = [&](double row, common::Colour colour, const std::string& text, const CapacityCurve& c) {
        s.SetDrawWidth(2);
        s.LineStep(x + 40, y + row, 10, 0, colour);
        std::string t = text;
        if (!c.Computed) t += " (not computed)";
        else if (!c.Complete) t += " (incomplete)";
        common::PrintWithin(s, s.CurrentX(), y + row - 4, t, right);
    };
    auto sigyLabel = [&] {
        s.SetCurrent(x + 10, y + 10);
        s.Print("Sigy (MPa)");
    };
    const bool plateShown = which == CurveDiagram::Plate || (which == CurveDiagram::Both && in.psd != 0);
    if (which == CurveDiagram::Stiffener) {
        legend(15, kStiffenerCurveRed, StiffenerLegend(in), sc);
        sigyLabel();
    } else if (which == CurveDiagram::Plate) {
        sigyLabel();
        legend(15, kPlateCurveBlue, "  Plate:  tmin, ref DNV-OS", pc);
    } else {
        if (plateShown) legend(15, kPlateCurveBlue, "  Plate:  tmin, ref DNV-OS", pc);
        legend(25, kStiffenerCurveRed, StiffenerLegend(in), sc);
        sigyLabel();
    }
    // Curves: an unfinished search is drawn as far as it got, dashed.
    auto curve = [&](const CapacityCurve& c, common::Colour colour) {
        if (!Drawable(c)) return;
        s.SetDrawWidth(2);
        s.SetDrawStyle(c.Complete ? common::DrawStyle::Solid : common::DrawStyle::Dashed);
        auto h = [&](std::size_t i) {
            const double v = c.Points[i][1];
            return std::isfinite(v) ? std::fabs(v) * 15 / nY : 0.0;
        };
        s.SetCurrent(x + 20, y + 180 - h(0));
        for (std::size_t i = 1; i < c.Points.size(); ++i)
            s.LineTo(x + 20 + static_cast<double>(i) * 150 / nX, y + 180 - h(i), colour);
        s.SetDrawStyle(common::DrawStyle::Solid);
    };
    if (which != CurveDiagram::Plate) curve(sc, kStiffenerCurveRed);
    if (plateShown) curve(pc, kPlateCurveBlue);
    return title;
}

}  // namespace kolbars
