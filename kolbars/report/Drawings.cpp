#include "kolbars/report/Drawings.h"

#include <algorithm>
#include <cmath>

#include "common/core/NumberFormat.h"
#include "common/core/ReportText.h"
#include "common/core/Rounding.h"
#include "common/core/SketchPen.h"

namespace kolbars {

using common::DrawingSurface;

namespace {

using Sketch = common::SketchPen;

// Baseline (X, Y)-(X, Y + len), outline from (a, Y) to (b, Y + len) and
// eleven hatch lines back to the baseline.
void LoadDiagram(const Sketch& k, double X, double Y, double len, double a, double b) {
    k.Line(X, Y, X, Y + len);
    k.Line(a, Y, b, Y + len);
    for (int i = 0; i <= 10; ++i) k.Line(a - i * (a - b) / 10, Y + i * len / 10, X, Y + i * len / 10);
}

void PanelAndDimensions(const Sketch& k) {
    DrawingSurface& s = k.s;
    s.SetDrawStyle(common::DrawStyle::Solid);
    s.SetFillColor(kPanelGrey);
    s.SetFillStyle(common::FillStyle::Solid);
    s.BoxStep(k.x0 + 32, k.y0 + 14, 40, 36);
    s.SetFillStyle(common::FillStyle::Transparent);
    s.SetForeColor(common::kBlack);
    k.Line(25, 16, 25, 50);
    k.Line(24, 15, 26, 17);
    k.Line(24, 49, 26, 51);
    k.Line(24, 31, 26, 33);
    k.Line(23, 50, 27, 50);
    k.Line(23, 32, 27, 32);
    k.Line(23, 16, 27, 16);
    k.Label(20, 27, "s2");
    k.Label(20, 42, "s1");
    k.Label(49, 24, "PL2");
    k.Label(49, 44, "PL1");
    k.Line(32, 0, 32, 12);
    k.Line(72, 0, 72, 4);
    k.Line(32, 1, 72, 1);
    k.Line(31, 0, 33, 2);
    k.Line(71, 0, 73, 2);
    k.Label(47, 5, "L >= s");
    s.SetDrawStyle(common::DrawStyle::Dashed);
    k.Line(32, 49.6, 72, 49.6);
    s.SetDrawStyle(common::DrawStyle::Solid);
    k.Line(32, 48, 72, 48);
    s.SetFillStyle(common::FillStyle::Solid);
    s.SetFillColor(kStiffenerBlue);
    s.BoxStep(k.x0 + 32, k.y0 + 30, 40, 2);
    s.SetFillStyle(common::FillStyle::Transparent);
    s.SetDrawStyle(common::DrawStyle::Dashed);
    k.Line(32, 31.5, 72, 31.5);
    k.Line(32, 15.6, 72, 15.6);
    s.SetDrawStyle(common::DrawStyle::Solid);
    k.Line(32, 16, 72, 16);
    k.Line(85, 13, 85, 52);
    for (double y : {50.0, 32.0, 16.0}) {
        k.Line(88, y, 85, y);
        k.Line(88, y, 88, y - 2);
    }
    k.Line(52, 29, 52, 32);
    k.Line(52, 6, 52, 10);
    k.Line(32, 6, 52, 6);
    k.Line(31, 5, 33, 7);
    k.Line(51, 5, 53, 7);
    k.Label(42, 10, "Lt");
}

void ShearArrows(const Sketch& k) {
    k.Line(47, 52, 62, 52);
    k.Line(62, 52, 60, 54);
    k.Line(47, 12, 62, 12);
    k.Line(47, 12, 49, 10);
    k.Line(30, 25, 30, 38);
    k.Line(30, 25, 28, 27);
    k.Line(74, 25, 74, 38);
    k.Line(74, 38, 76, 36);
}

void Pressure(const Sketch& k, double psd) {
    k.s.SetForeColor(kPressureBlue);
    const double X = psd > 0 ? 83 : 90;
    const double head = psd > 0 ? -2 : 2;
    const double far = psd > 0 ? 79 : 94;
    LoadDiagram(k, X, 50, -36, far, far);
    k.Line(X, 50, X + head, 52);
    k.Line(X, 50, X + head, 48);
    k.Line(X, 14, X + head, 16);
    k.Line(X, 14, X + head, 12);
    k.s.SetForeColor(common::kBlack);
    k.Label(psd > 0 ? 79 : 90, 11, "psd");
}

void SigxDiagram(const Sketch& k, double A, double B) {
    k.s.SetForeColor(kSigxRed);
    const double m = std::max(std::fabs(A), std::fabs(B));
    LoadDiagram(k, 11, 50, -36, 11 + 8 * A / m, 11 + 8 * B / m);
    if (A != 0) {
        const double hx = A < 0 ? 9 : 13;
        k.Line(11, 50, hx, 52);
        k.Line(11, 50, hx, 48);
    }
    if (B != 0) {
        const double hx = B < 0 ? 9 : 13;
        k.Line(11, 14, hx, 16);
        k.Line(11, 14, hx, 12);
    }
    k.s.SetForeColor(common::kBlack);
    k.Label(8, 11, "Sigx");
}

void SigyDiagram(const Sketch& k, double A, double C) {
    k.s.SetForeColor(kSigyGreen);
    k.Line(32, 62, 72, 62);
    const double m = std::max(std::fabs(A), std::fabs(C));
    const double yA = 62 - 8 * A / m;
    const double yC = common::RoundHalfEven(62 - 8 * C / m);
    k.Line(32, yA, 72, yC);
    for (int i = 0; i <= 20; ++i) k.Line(32 + 2 * i, yA - i * (yA - yC) / 20, 32 + 2 * i, 62);
    if (A != 0) {
        const double hy = A < 0 ? 64 : 60;
        k.Line(32, 62, 34, hy);
        k.Line(32, 62, 30, hy);
    }
    if (C != 0) {
        const double hy = C < 0 ? 64 : 60;
        k.Line(72, 62, 74, hy);
        k.Line(72, 62, 70, hy);
    }
    k.s.SetForeColor(common::kBlack);
    k.Label(75, 65, "Sigy");
}

void PointsAndAxes(const Sketch& k) {
    DrawingSurface& s = k.s;
    s.SetFillStyle(common::FillStyle::Solid);
    s.SetFillColor(common::kBlack);
    struct P {
        double x, y, tx, ty;
        const char* label;
    };
    for (const P& p : {P{32, 50, 29, 55, "A"}, P{32, 15.6, 28, 17, "B"}, P{32, 32, 33, 37, "1"}, P{72, 32, 69, 37, "3"},
                       P{72, 50, 73, 55, "C"}, P{72, 15.6, 74, 17, "D"}, P{52, 32, 52, 37, "2"}}) {
        s.Circle(k.x0 + p.x, k.y0 + p.y, 0.6);
        k.Label(p.tx, p.ty, p.label);
    }
    k.Line(10, 60, 15, 60);
    k.Line(15, 60, 13.5, 61.5);
    k.Line(15, 60, 13.5, 58.5);
    k.Label(16, 63, "x");
    k.Line(10, 60, 10, 65);
    k.Line(10, 65, 8.5, 63.5);
    k.Line(10, 65, 11.5, 63.5);
    k.Label(12, 70, "y");
    s.SetFillStyle(common::FillStyle::Transparent);
    s.SetFillColor(common::kWhite);
}

struct Pt {
    double x, y;
};
Pt Row(const SectionOutline& o, int i) {
    const OutlinePoint& p = o.OutlinePoints[static_cast<std::size_t>(i)];
    return {p.x, p.y};
}

// The axes and dimensions of both outline procedures; yb is the plate face.
// The rectangle form measures its label heights on "s" and "H", the polygon
// form on "B" (one text line is as high as any other).
void Annotate(DrawingSurface& s, const SectionOutline& o, double x0, double y0, double yb, bool polygon) {
    const double Ht = o.OutlineHeight, W = o.OutlineWidth;
    const double k = Ht > W ? 0.1 * W : 0.1 * Ht;
    const double ax = o.LabelX, ay = o.NeutralAxisHeight;
    auto L = [&](double a, double b, double c, double d) { s.Line(x0 + a, y0 + b, x0 + c, y0 + d); };
    auto T = [&](double x, double y, std::string_view t) {
        s.SetCurrent(x0 + x, y0 + y);
        s.Print(t);
    };
    s.SetFontSize(11);
    const double yz = -0.15 * Ht - 1.2 * s.TextHeight("s");
    L(ax, ay, ax, yz);
    L(ax, yz, ax + k / 2, yz + k / 2);
    L(ax, yz, ax - k / 2, yz + k / 2);
    T(1.05 * ax, yz - s.TextHeight("s"), "Z");
    const double yx = -0.2 * Ht;
    L(ax, ay, yx, ay);
    L(yx, ay, yx + k / 2, ay - k / 2);
    L(yx, ay, yx + k / 2, ay + k / 2);
    T(yx - k, ay, "Y");
    L(0, -0.1 * Ht, 0, -0.1 * Ht - k);
    L(W, -0.1 * Ht, W, -0.1 * Ht - k);
    L(0, -0.15 * Ht, W, -0.15 * Ht);
    T(0.4 * W - s.TextWidth("b") / 2, -0.15 * Ht - s.TextHeight(polygon ? "B" : "s"), "se");
    L(1.1 * W, yb, 1.1 * W + k, yb);
    L(1.1 * W, Ht, 1.1 * W + k, Ht);
    L(1.1 * W + k / 2, yb, 1.1 * W + k / 2, Ht);
    T(1.1 * W + k / 2 + s.TextWidth("h"), Ht / 2 - 0.5 * s.TextHeight(polygon ? "B" : "H"), "H");
}

}  // namespace

void DrawPanelSketch(DrawingSurface& surface, const StiffenerInput& in, double x0, double y0) {
    if (!common::SurfaceHasArea(surface)) return;
    const Sketch k{surface, x0, y0};
    PanelAndDimensions(k);
    if (in.Tau != 0) ShearArrows(k);
    if (in.psd != 0) Pressure(k, in.psd);
    if (in.SigxA != 0 || in.SigxB != 0) SigxDiagram(k, in.SigxA, in.SigxB);
    if (in.SigyA != 0 || in.SigyC != 0) SigyDiagram(k, in.SigyA, in.SigyC);
    PointsAndAxes(k);
}

OutlineForm OutlineFormOf(int kind) {
    switch (kind) {
    case kRolledL:
    case kBulbFlat:
    case kTrapezoid: return OutlineForm::Polygon;
    case kBuiltUpL:
    case kRolledT:
    case kBuiltUpT:
    case kRolledFlatBar:
    case kBuiltUpFlatBar:
    case kRHS:
    case kBuiltUpI: return OutlineForm::Rectangles;
    default: return OutlineForm::None;
    }
}

std::string_view StockPictureOf(int kind) {
    switch (kind) {
    case kRolledL: return "pic_l";
    case kBuiltUpL: return "pic_lb";
    case kRolledT:
    case kBuiltUpT: return "pic_t";
    case kRolledFlatBar:
    case kBuiltUpFlatBar: return "pic_f";
    case kBulbFlat: return "pic_hp";
    case kRHS: return "pic_rhs";
    case kTrapezoid: return "pic_usp";
    case kBuiltUpI: return "pic_i";
    default: return {};
    }
}

bool OutlineDrawable(const SectionOutline& o, OutlineForm form) {
    const double W = o.OutlineWidth, Ht = o.OutlineHeight;
    if (!(W > 0) || !(Ht > 0) || !std::isfinite(W) || !std::isfinite(Ht)) return false;
    if (!std::isfinite(o.LabelX) || !std::isfinite(o.NeutralAxisHeight)) return false;
    constexpr int kLast = 80;
    int last = 0;
    if (form == OutlineForm::Rectangles) {
        if (o.RectangleCount < 0 || 2 * o.RectangleCount > kLast) return false;
        last = 2 * o.RectangleCount;
    } else if (form == OutlineForm::Polygon) {
        if (o.PolygonCount < 0 || o.PolygonCount + 2 > kLast) return false;
        last = o.PolygonCount + 2;
    } else {
        return false;
    }
    for (int i = 1; i <= last; ++i) {
        const Pt p = Row(o, i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
    return true;
}

void DrawSectionOutline(DrawingSurface& s, const SectionOutline& o, double x0, double y0) {
    if (!OutlineDrawable(o, OutlineForm::Rectangles) || !common::SurfaceHasArea(s)) return;
    for (int i = 1; i <= o.RectangleCount; ++i) {
        const Pt a = Row(o, 2 * i - 1), b = Row(o, 2 * i);
        s.Box(x0 + a.x, y0 + a.y, x0 + b.x, y0 + b.y);
    }
    Annotate(s, o, x0, y0, Row(o, 2).y, false);
}

void DrawSectionOutlineB(DrawingSurface& s, const SectionOutline& o, double x0, double y0) {
    if (!OutlineDrawable(o, OutlineForm::Polygon) || !common::SurfaceHasArea(s)) return;
    const int m = o.PolygonCount;
    for (int j = 1; j <= m - 1; ++j) {
        const Pt a = Row(o, j), b = Row(o, j + 1);
        s.Line(x0 + a.x, y0 + a.y, x0 + b.x, y0 + b.y);
    }
    const Pt a = Row(o, m + 1), b = Row(o, m + 2);
    s.Box(x0 + a.x, y0 + a.y, x0 + b.x, y0 + b.y);
    Annotate(s, o, x0, y0, b.y, true);
}

bool DrawOutlineOfKind(DrawingSurface& s, const SectionOutline& o, int kind, double x0, double y0) {
    const OutlineForm form = OutlineFormOf(kind);
    if (!OutlineDrawable(o, form) || !common::SurfaceHasArea(s)) return false;
    if (form == OutlineForm::Polygon) DrawSectionOutlineB(s, o, x0, y0);
    else DrawSectionOutline(s, o, x0, y0);
    return true;
}

bool SectionIsCurrent(const StiffenerState& st) {
    // The section step of the last run, not the whole check: a check that
    // failed after it (Nsd >= Ne in the interaction) still has this case's
    // section with its effective plate.
    return st.SectionCurrent && !st.Plates.NoEffectivePlate;
}

ProfileFigure DrawProfileFigure(DrawingSurface& s, const StiffenerState& st) {
    ProfileFigure fig;
    const int kind = st.Input.ProfileType;
    if (StockPictureOf(kind).empty()) return fig;
    s.SetPicture("pic_blank");
    s.SetBorderStyle(1);
    if (st.Input.FigureNotToScale != 0) {
        fig.Caption = "Figure not to Scale";
        fig.Picture = std::string(StockPictureOf(kind));
        s.SetBorderStyle(0);
        s.SetPicture(fig.Picture);
        s.SetAutoSize(true);
        return fig;
    }
    fig.Caption = "Figure to Scale";
    fig.Picture = "pic_blank";
    fig.Border = true;
    const SectionOutline& o = st.Outline;
    if (!SectionIsCurrent(st) || !OutlineDrawable(o, OutlineFormOf(kind)) || !common::SurfaceHasArea(s)) return fig;
    const double W = o.OutlineWidth, Ht = o.OutlineHeight;
    const double M = W > Ht ? W : Ht;
    s.Scale(0, 0, 1.8 * M, 1.8 * M);
    common::ScaleTypeToBox(s, common::kProfileFigureTwips);
    fig.Drawn = DrawOutlineOfKind(s, o, kind, 0.9 * M - 0.5 * W, 0.9 * M - 0.4 * Ht);
    return fig;
}

}  // namespace kolbars
