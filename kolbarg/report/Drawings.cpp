#include "kolbarg/report/Drawings.h"

#include <cmath>

#include "common/core/ReportText.h"
#include "common/core/ResultRow.h"
#include "common/core/SketchPen.h"

namespace kolbarg {

using common::DrawingSurface;
using common::DrawStyle;
using common::FillStyle;

namespace {

using Sketch = common::SketchPen;

void PlanView(Sketch& k) {
    DrawingSurface& s = k.s;
    s.SetFillStyle(FillStyle::Solid);
    s.SetFillColor(common::SystemColour(0));
    k.Box(17, 15, 29, 35);
    s.SetFillStyle(FillStyle::Transparent);
    s.SetForeColor(common::kBlack);
    s.SetFillColor(common::kBlack);
    k.Box(17, 15, 2, 35);
    k.Box(44, 15, 28, 35);
    s.SetDrawStyle(DrawStyle::Solid);
    k.Line(19, 15, 19, 50);
    s.SetFillStyle(FillStyle::Solid);
    s.SetFillColor(kGirderOrange);
    k.Box(32, 15, 2, 35);
    s.SetFillStyle(FillStyle::Transparent);
    k.Box(44, 15, 2, 35);
    k.Box(57, 15, 2, 35);
    k.Line(70, 15, 70, 50);
    s.SetDrawStyle(DrawStyle::Dashed);
    for (double x : {18.0, 33.0, 45.0, 58.0, 71.0}) k.Line(x, 15, x, 50);
    s.SetDrawStyle(DrawStyle::Solid);
}

void Dimensions(Sketch& k) {
    // Lg
    k.Line(13, 15, 15, 15);
    k.Line(13, 14, 15, 16);
    k.Line(14, 15, 14, 50);
    k.Line(13, 50, 15, 50);
    k.Line(13, 49, 15, 51);
    k.Label(9, 35, "Lg");
    // s
    k.Line(27, 35, 27, 40);
    k.Line(26, 34, 28, 36);
    k.Line(26, 39, 28, 41);
    k.Label(28, 40, "s");
    // extension lines
    k.Line(18, 3, 18, 12);
    k.Line(33, 8, 33, 12);
    k.Line(45, 8, 45, 12);
    k.Line(71, 3, 71, 12);
    // L1, L2
    k.Line(18, 9, 45, 9);
    k.Line(17, 8, 19, 10);
    k.Line(32, 8, 34, 10);
    k.Line(44, 8, 46, 10);
    // Lp
    k.Line(18, 4, 71, 4);
    k.Line(17, 3, 19, 5);
    k.Line(70, 3, 72, 5);
    k.Label(25, 13.5, "L1", false);
    k.s.SetCurrentX(k.x0 + 38);
    k.s.Print("L2");
    k.Label(48, 9, "Lp");
}

void SigxDiagram(Sketch& k, double sigx1, double sigx3) {
    k.s.SetForeColor(common::kRed);
    k.Line(6, 50, 6, 14);
    // Equal magnitudes take |Sigx3|; m is not 0 since one stress is not 0.
    const double m = std::fabs(sigx1) > std::fabs(sigx3) ? std::fabs(sigx1) : std::fabs(sigx3);
    const double a1 = 6 + 4 * sigx1 / m;
    const double a3 = 6 + 4 * sigx3 / m;
    k.Line(a1, 50, a3, 14);
    for (int i = 0; i <= 10; ++i) k.Line(a1 - i * (a1 - a3) / 10, 50 - 3.6 * i, 6, 50 - 3.6 * i);
    if (sigx1 < 0) {
        k.Line(6, 50, 4, 52);
        k.Line(6, 50, 4, 48);
    } else if (sigx1 > 0) {
        k.Line(6, 50, 8, 52);
        k.Line(6, 50, 8, 48);
    }
    if (sigx3 < 0) {
        k.Line(6, 14, 4, 16);
        k.Line(6, 14, 4, 12);
    } else if (sigx3 > 0) {
        k.Line(6, 14, 8, 16);
        k.Line(6, 14, 8, 12);
    }
    k.s.SetForeColor(common::kBlack);
    k.Label(2, 12, "Sigx");
}

void SigyDiagram(Sketch& k, double sigy) {
    k.s.SetForeColor(common::kGreen);
    k.Line(17, 58, 44, 58);
    k.Line(17, 64, 44, 64);
    for (int i = 0; i <= 10; ++i) k.Line(17 + 2.7 * i, 64, 17 + 2.7 * i, 58);
    if (sigy < 0) {
        k.Line(17, 58, 19, 60);
        k.Line(17, 58, 15, 60);
        k.Line(44, 58, 46, 60);
        k.Line(44, 58, 42, 60);
    } else if (sigy > 0) {
        k.Line(17, 64, 19, 62);
        k.Line(17, 64, 15, 62);
        k.Line(44, 64, 46, 62);
        k.Line(44, 64, 42, 62);
    }
    k.s.SetForeColor(common::kBlack);
    k.Label(47, 63, "Sigy");
}

void CheckPointsAndAxes(Sketch& k) {
    DrawingSurface& s = k.s;
    s.SetFillStyle(FillStyle::Solid);
    s.SetFillColor(common::kBlack);
    s.Circle(k.x0 + 33, k.y0 + 15, 0.6);
    s.Circle(k.x0 + 33, k.y0 + 50, 0.6);
    s.Circle(k.x0 + 33, k.y0 + 32, 0.6);
    k.Label(34.5, 15, "3");
    k.Label(34.5, 54, "1");
    k.Label(34.5, 35, "2");
    k.Line(5, 60, 10, 60);
    k.Line(10, 60, 8.5, 61.5);
    k.Line(10, 60, 8.5, 58.5);
    k.Label(11, 63, "x");
    k.Line(5, 60, 5, 65);
    k.Line(5, 65, 3.5, 63.5);
    k.Line(5, 65, 6.5, 63.5);
    k.Label(7, 69, "y");
}

void Stiffeners(Sketch& k) {
    k.s.SetFillStyle(FillStyle::Solid);
    k.s.SetFillColor(common::kWhite);
    for (int i = 1; i <= 6; ++i) {
        const double y = 15 + 5 * i;
        k.Line(19, y, 32, y);
        k.Line(34, y, 44, y);
        k.Line(46, y, 57, y);
        k.Line(59, y, 70, y);
    }
}

void SideView(Sketch& k, double psd) {
    const double d = psd < 0 ? -8 : 0;
    k.Box(85 + d, 15, 6, 35);
    k.s.SetDrawWidth(1.8);
    k.Line(85 + d, 15, 85 + d, 50);
    k.s.SetDrawWidth(1);
    k.Line(90.5 + d, 15, 90.5 + d, 50);
    for (int i = 1; i <= 6; ++i) {
        const double y = 15 + 5 * i;
        k.Line(85 + d, y, 88 + d, y);
        k.Line(88 + d, y, 88 + d, y - 2);
    }
    k.Line(88 + d, 25, 91 + d, 25);
    k.Line(88 + d, 40, 91 + d, 40);
    k.Line(94 + d, 25, 96 + d, 25);
    k.Line(94 + d, 24, 96 + d, 26);
    k.Line(94 + d, 40, 96 + d, 40);
    k.Line(94 + d, 39, 96 + d, 41);
    k.Line(95 + d, 25, 95 + d, 40);
    k.Label(96 + d, 36, "Lt");
}

void Pressure(Sketch& k, double psd) {
    k.s.SetForeColor(common::kBlue);
    double column = 0;
    if (psd > 0) {
        k.Line(77, 50, 77, 15);
        k.Line(81, 50, 81, 15);
        for (int i = 0; i <= 10; ++i) k.Line(77, 50 - 3.5 * i, 81, 50 - 3.5 * i);
        k.Line(81, 50, 79, 52);
        k.Line(81, 50, 79, 48);
        k.Line(81, 15, 79, 17);
        k.Line(81, 15, 79, 13);
        column = 77;
    } else {
        k.Line(92, 50, 92, 15);
        k.Line(96, 50, 96, 15);
        for (int i = 0; i <= 10; ++i) k.Line(92, 50 - 3.5 * i, 96, 50 - 3.5 * i);
        k.Line(92, 50, 94, 52);
        k.Line(92, 50, 94, 48);
        k.Line(92, 15, 94, 17);
        k.Line(92, 15, 94, 13);
        column = 92;
    }
    k.s.SetForeColor(common::kBlack);
    k.Label(column, 14, "psd");
}

struct Point {
    double x, y;
};

Point P(const SectionOutline& o, int i) {
    return {o.OutlinePoints[static_cast<std::size_t>(i)][0], o.OutlinePoints[static_cast<std::size_t>(i)][1]};
}

// Axes and dimensions shared by both outline procedures; yt is the plate's
// lower face.
void AxesAndDimensions(DrawingSurface& s, const SectionOutline& o, double x0, double y0, double yt) {
    const double S = o.OutlineWidth, M = o.OutlineHeight;
    const double zA = o.OutlineNeutralAxis, xA = o.OutlineLabelX;
    const double d = S > M ? 0.1 * S : 0.1 * M;
    s.SetFontSize(11);
    const double th = s.TextHeight("s");
    // Z
    const double a = y0 - 0.15 * M - 1.2 * th;
    s.Line(x0 + xA, y0 + zA, x0 + xA, a);
    s.Line(x0 + xA, a, x0 + xA + d / 2, a + d / 2);
    s.Line(x0 + xA, a, x0 + xA - d / 2, a + d / 2);
    s.SetCurrent(x0 + 1.05 * xA, a - th);
    s.Print("Z");
    // Y
    const double ya = y0 + zA, xe = x0 - 0.2 * M;
    s.Line(x0 + xA, ya, xe, ya);
    s.Line(xe, ya, xe + d / 2, ya - d / 2);
    s.Line(xe, ya, xe + d / 2, ya + d / 2);
    s.SetCurrent(xe - d, ya);
    s.Print("Y");
    // Le
    s.Line(x0, y0 - 0.1 * M, x0, y0 - 0.1 * M - d);
    s.Line(x0 + S, y0 - 0.1 * M, x0 + S, y0 - 0.1 * M - d);
    s.Line(x0, y0 - 0.15 * M, x0 + S, y0 - 0.15 * M);
    s.SetCurrent(x0 + 0.4 * S - s.TextWidth("b") / 2, y0 - 0.15 * M - s.TextHeight());
    s.Print("Le");
    // H
    const double xh = x0 + 1.1 * S;
    s.Line(xh, y0 + yt, xh + d, y0 + yt);
    s.Line(xh, y0 + M, xh + d, y0 + M);
    s.Line(xh + d / 2, y0 + M, xh + d / 2, y0 + yt);
    s.SetCurrent(xh + d / 2 + s.TextWidth("h"), y0 + M / 2 - 0.5 * s.TextHeight());
    s.Print("H");
}

}  // namespace

bool HasDrawableArea(const DrawingSurface& surface) { return common::SurfaceHasArea(surface); }

void DrawPanelSketch(DrawingSurface& surface, const GirderInput& in, double x0, double y0) {
    if (!HasDrawableArea(surface)) return;
    Sketch k{surface, x0, y0};
    PlanView(k);
    Dimensions(k);
    if (in.Sigx1 != 0 || in.Sigx3 != 0) SigxDiagram(k, in.Sigx1, in.Sigx3);
    if (in.Sigy != 0) SigyDiagram(k, in.Sigy);
    CheckPointsAndAxes(k);
    Stiffeners(k);
    SideView(k, in.psd);
    if (in.psd != 0) Pressure(k, in.psd);
}

OutlineForm OutlineFormOf(int girderType) {
    switch (girderType) {
    case kTableL:
    case kBulbFlat:
    case kTrapezoid: return OutlineForm::Polyline;
    case kBuiltUpL:
    case kTableT:
    case kBuiltUpT:
    case kTableFlatBar:
    case kBuiltUpFlatBar:
    case kRhs: return OutlineForm::Rectangles;
    default: return OutlineForm::None;
    }
}

std::string_view StockPictureOf(int girderType) {
    switch (girderType) {
    case kTableL: return "pic_l";
    case kBuiltUpL: return "pic_lb";
    case kTableT:
    case kBuiltUpT: return "pic_t";
    case kTableFlatBar:
    case kBuiltUpFlatBar: return "pic_f";
    case kBulbFlat: return "pic_hp";
    case kRhs: return "pic_rhs";
    case kTrapezoid: return "pic_usp";
    default: return {};
    }
}

bool OutlineDrawable(const SectionOutline& o, OutlineForm form) {
    const double S = o.OutlineWidth, M = o.OutlineHeight;
    if (!(S > 0) || !(M > 0) || !std::isfinite(S) || !std::isfinite(M)) return false;
    if (!std::isfinite(o.OutlineNeutralAxis) || !std::isfinite(o.OutlineLabelX)) return false;
    constexpr int kLast = 80;
    int last = 0;
    if (form == OutlineForm::Rectangles) {
        if (o.OutlineBoxes < 1 || 2 * o.OutlineBoxes > kLast) return false;
        last = 2 * o.OutlineBoxes;
    } else if (form == OutlineForm::Polyline) {
        if (o.OutlinePolyline < 2 || o.OutlinePolyline + 2 > kLast) return false;
        last = o.OutlinePolyline + 2;
    } else {
        return false;
    }
    for (int i = 1; i <= last; ++i) {
        const Point p = P(o, i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
    return true;
}

void DrawSectionOutline(DrawingSurface& surface, const SectionOutline& o, double x0, double y0) {
    if (!OutlineDrawable(o, OutlineForm::Rectangles) || !HasDrawableArea(surface)) return;
    for (int i = 1; i <= o.OutlineBoxes; ++i) {
        const Point a = P(o, 2 * i - 1), b = P(o, 2 * i);
        surface.Box(x0 + a.x, y0 + a.y, x0 + b.x, y0 + b.y);
    }
    AxesAndDimensions(surface, o, x0, y0, P(o, 2).y);
}

void DrawSectionOutlineB(DrawingSurface& surface, const SectionOutline& o, double x0, double y0) {
    if (!OutlineDrawable(o, OutlineForm::Polyline) || !HasDrawableArea(surface)) return;
    const int n = o.OutlinePolyline;
    for (int i = 1; i <= n - 1; ++i) {
        const Point a = P(o, i), b = P(o, i + 1);
        surface.Line(x0 + a.x, y0 + a.y, x0 + b.x, y0 + b.y);
    }
    const Point a = P(o, n + 1), b = P(o, n + 2);
    surface.Box(x0 + a.x, y0 + a.y, x0 + b.x, y0 + b.y);
    AxesAndDimensions(surface, o, x0, y0, b.y);
}

bool DrawOutlineOfKind(DrawingSurface& surface, const SectionOutline& o, int girderType, double x0, double y0) {
    const OutlineForm form = OutlineFormOf(girderType);
    if (!OutlineDrawable(o, form) || !HasDrawableArea(surface)) return false;
    if (form == OutlineForm::Rectangles) DrawSectionOutline(surface, o, x0, y0);
    else DrawSectionOutlineB(surface, o, x0, y0);
    return true;
}

bool SectionIsCurrent(const GirderState& st) {
    // The yield check runs right after the section; a run that failed before
    // it left its usage factors at the not-computed marker.
    return !st.Status.NotEvaluated() || st.UFs.UFyg != common::kNotComputed;
}

bool EffectiveSectionIsCurrent(const GirderState& st) {
    return SectionIsCurrent(st) && !st.EffectivePlateStatus.NotEvaluated();
}

ProfileFigure DrawProfileFigure(DrawingSurface& surface, const GirderState& st) {
    ProfileFigure f;
    const int kind = st.Input.GirderType;
    const std::string_view stock = StockPictureOf(kind);
    if (stock.empty()) return f;
    surface.SetPicture("");
    surface.SetBorderStyle(1);
    f.Border = true;
    if (st.Neighbours.FigureNotToScale != 0) {
        f.Caption = "Figure not to Scale";
        surface.SetBorderStyle(0);
        f.Border = false;
        f.Picture = std::string(stock);
        surface.SetPicture(stock);
        surface.SetAutoSize(true);  // (never set back, as the dialogs expect)
        return f;
    }
    f.Caption = "Figure to Scale";
    const SectionOutline& o = st.Outline;
    if (!EffectiveSectionIsCurrent(st) || !OutlineDrawable(o, OutlineFormOf(kind))) return f;
    const double S = o.OutlineWidth, M = o.OutlineHeight;
    const double D = S > M ? 1.8 * S : 1.8 * M;
    surface.Scale(0, 0, D, D);
    if (!HasDrawableArea(surface)) return f;
    common::ScaleTypeToBox(surface, common::kProfileFigureTwips);
    f.Drawn = DrawOutlineOfKind(surface, o, kind, D / 2 - S / 2, D / 2 - 0.4 * M);
    return f;
}

}  // namespace kolbarg
