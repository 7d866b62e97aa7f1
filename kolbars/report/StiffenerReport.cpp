#include "kolbars/report/StiffenerReport.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/core/Rounding.h"
#include "kolbars/engine/CapacityCurves.h"
#include "kolbars/engine/NumberText.h"
#include "kolbars/engine/StiffenerProfile.h"
#include "kolbars/report/Drawings.h"
#include "kolbars/report/ResultData.h"

namespace kolbars {

using common::DrawingSurface;

namespace {

using common::kNotEvaluated;

// Every number on the page with the separator the program shows numbers with.
std::string F(char sep, double v, const char* pattern) { return common::FormatNumber(v, pattern, sep); }
// A value of the case, named as it holds it (common::ValueText: t 0.05 is
// "0.05" beside its refusal, not the "0.1" of the pattern).
std::string N(char sep, double v, const char* pattern) { return common::ValueText(v, pattern, sep); }

// The label at x, the symbol at x + 21, "=" at x + 28 and the value
// right-aligned on x + 38, one blank and the unit. Without a symbol and "="
// only the value is placed.
void InputLine(DrawingSurface& s, double x, double y, std::string_view label, std::string_view symbol,
               const std::string& value, std::string_view unit, bool equals = true) {
    if (equals) {
        common::PrintInputLine(s, x, y, label, symbol, value, unit);
        return;
    }
    s.SetCurrent(x, y);
    if (!label.empty()) s.PrintOn(label);
    s.SetCurrent(x + 38 - s.TextWidth(value), y);
    s.Print(value);
}

void Separator(DrawingSurface& s, const ReportPage& p, double y) {
    s.Line(p.LeftMargin, y, p.Grid.Columns(10) - 0.5 * p.LeftMargin, y);
}

void SafetyBlock(DrawingSurface& s, ReportPage& p, const StiffenerState& st) {
    const char sep = st.DecimalSeparator;
    const StiffenerInput& in = st.Input;
    const double x = p.LeftMargin;
    const bool lrfd = in.SafetyFormat == 0;
    double& L = p.ReportLine;
    p.RightColumnLine = L;
    common::PrintHeading(s, x, L, "Safety Format/Material:", true, true, true);
    L += 1;
    InputLine(s, x, L, "Design Condition:", "", lrfd ? "LRFD" : "WSD", "", false);
    L += 1;
    InputLine(s, x, L, lrfd ? "Allowable Usage Factor:  " : "Basic Usage Factor:", lrfd ? "UF" : "n0",
              common::ValueText(in.UF, "0.00", sep), "");
    if (lrfd) {
        L += 1;
        InputLine(s, x, L, "Material Factor:", "gm", N(sep, in.gm, "#.00"), "");
    }
    L += 1;
    InputLine(s, x, L, "Plate/Stiffener:", "",
              common::GradeNameOf(st.Materials, in.PlateGrade) + "/" +
                  common::GradeNameOf(st.MemberMaterials, in.StiffenerGrade),
              "", false);
    L += 1;
    // The stiffener's strength belongs to the stiffener built: after a refused
    // stiffener a table grade's may be that of the one built before it (the
    // screen's box is blank then).
    InputLine(
        s, x, L, "Yield stress", "fyp/fys",
        N(sep, in.fyp, "###") + "/" + (StiffenerYieldCurrent(st) ? N(sep, in.fys, "###") : std::string(kNotEvaluated)),
        "MPa");
    L += 1;
    InputLine(s, x, L, "Young's modulus", "E", N(sep, in.E, "0.00E+0"), "MPa");
}

void GeneralBlock(DrawingSurface& s, ReportPage& p, const StiffenerState& st) {
    const char sep = st.DecimalSeparator;
    const StiffenerInput& in = st.Input;
    const double x = p.LeftMargin + 48;
    double& L = p.RightColumnLine;
    common::PrintHeading(s, x, L, "General:", true, true, true);
    const bool own = in.SnipedStiffener == 1 ? in.OwnValuesSniped == 1 : in.OwnValuesContinuous == 1;
    // The moment factors are the user's own or the capacity check's; where
    // that did not run, the greyed boxes are blank and the page has none.
    const auto factor = [&](double km) {
        if (own) return N(sep, km, "###.0");
        return !st.CapacityStatus.NotEvaluated() ? F(sep, km, "###.0") : std::string(kNotEvaluated);
    };
    if (in.PrintSelection != 1) {
        L += 1;
        // The user's own length is named as the case holds it (6000.4, not
        // 6000); the recommended one is worked out by the capacity check, and
        // when that did not run, lk holds the case checked before.
        const std::string lk = own ? common::NamedValue(in.SnipedStiffener == 1 ? in.lks : in.lkc, "###", sep)
                               : !st.CapacityStatus.NotEvaluated() ? F(sep, st.Values.lk, "###")
                                                                   : std::string(kNotEvaluated);
        InputLine(s, x, L, "Buckling length", "Lk", lk, lk == kNotEvaluated ? "" : "mm");
    }
    L += 1;
    InputLine(s, x, L, "Mom fact - Field", "km2", factor(in.SnipedStiffener == 1 ? in.Km2Sniped : in.Km2Continuous),
              "");
    if (in.SnipedStiffener == 0) {
        L += 1;
        s.SetCurrent(x, L);
        const double support = x + s.TextWidth("Mom fact");
        s.SetCurrent(support, L);
        s.PrintOn(" - Support");
        common::PrintValueLine(s, L, x + 21, "km1", x + 28, x + 38, factor(in.Km1Continuous), "");
    }
    L += 1;
    s.SetCurrent(x, L);
    s.Print(in.SnipedStiffener == 0 ? "Continuous stiffener" : "Sniped stiffener");
    if (in.PrintSelection > 0) {
        L += 1;
        s.SetCurrent(x, L);
        s.PrintOn("Plate fixation parameter");
        s.SetCurrent(x + 21, L);
        s.PrintOn("kpp = ");
        s.Print(F(sep, in.kpp, "0.00"));
        // The note under the value: behind it, it ran to the paper's edge.
        L += 1;
        s.SetCurrent(x + 21, L);
        s.Print("(" + F(sep, 1.0, "0.0") + "/" + F(sep, 0.5, "0.0") + " - clamped/simply supported)");
    }
}

void GeometryBlock(DrawingSurface& s, ReportPage& p, const StiffenerInput& in, char sep) {
    const double x = p.LeftMargin;
    double& L = p.ReportLine;
    const bool yield = in.PrintSelection == 1;
    p.GeometryLine = L;
    p.RightColumnLine = L;
    common::PrintHeading(s, x, L, "Geometry:", true, true, true);
    common::PrintHeading(s, x + 48, L, "Figure:", true, true, true);
    L += 1;
    InputLine(s, x, L, "Stiffener span", "L", N(sep, in.l, "##0"), "mm");
    if (!yield) {
        L += 1;
        InputLine(s, x, L, "Length of girder", "Lg", N(sep, in.Lg, "##0"), "mm");
    }
    L += 1;
    InputLine(s, x, L, "Plate thickness", "t", N(sep, in.t, "##0.0"), "mm");
    L += 1;
    InputLine(s, x, L, "Stiffener spacing", "s1", N(sep, in.s1, "##0"), "mm");
    L += 1;
    InputLine(s, x, L, "", "s2", N(sep, in.s2, "##0"), "mm");
    if (!yield) {
        L += 1;
        InputLine(s, x, L, "Lat tors buckl length", "Lt", N(sep, in.lt, "##0"), "mm");
    } else {
        L += 2;
    }
}

void StressBlock(DrawingSurface& s, ReportPage& p, const StiffenerInput& in, char sep) {
    const double x = p.LeftMargin;
    double& L = p.ReportLine;
    const bool curve = in.PrintSelection == 31 || in.PrintSelection == 32 || in.PrintSelection == 33;
    L += 1.5;
    common::PrintHeading(s, x, L, "Stresses:", true, true, true);
    struct Item {
        const char* label;
        double value;
        bool varies;
    };
    for (const Item& it :
         {Item{"SigxA", in.SigxA, curve}, Item{"SigxB", in.SigxB, curve}, Item{"SigyA", in.SigyA, curve},
          Item{"SigyC", in.SigyC, curve}, Item{"Tau", in.Tau, false}}) {
        L += 1;
        s.SetCurrent(x, L);
        s.PrintOn(it.label);
        common::PrintValueLine(s, L, x, "", x + 7, x + 17, it.varies ? "varies" : N(sep, it.value, "##0.0"), "MPa");
    }
    if (in.psd != 0) {
        L += 1;
        s.SetCurrent(x, L);
        s.PrintOn("psd");
        common::PrintValueLine(s, L, x, "", x + 7, x + 17, N(sep, in.psd, "##0.000"), "MPa ", false);
        s.Print(in.psd > 0 ? "(On plate side)" : "(On psd)");
    }
    L += 2;
    Separator(s, p, L + 0.5);
    s.Line(x + 46, p.InputTopLine, x + 46, L);
}

void StiffenerArea(DrawingSurface& s, ReportPage& p, const StiffenerState& st) {
    const char sep = st.DecimalSeparator;
    const StiffenerInput& in = st.Input;
    const double x = p.LeftMargin;
    p.ReportLine += 1;
    const double R = p.ReportLine;
    p.StiffenerLine = R;
    common::PrintHeading(s, x, R, "Stiffener:", true, true, false);
    // The whole label, in a smaller type where it is long, ends before the
    // "Stiffener property:" column.
    common::PrintWithin(s, s.CurrentX(), R, ReportProfileText(st), x + 39 - s.TextWidth(" "), true);
    p.RightColumnLine = R;
    p.PlateColumnLine = static_cast<float>(R);
    common::PrintHeading(s, x + 39, R, "Stiffener property:", false, false, true);
    s.SetCurrentY(R);
    PrintProfileData(s, st, p.RightColumnLine, x + 39, x + 47, x + 59);
    if (in.PrintSelection == 0 || in.PrintSelection == 2) {
        common::PrintHeading(s, x + 67, R, "Incl. eff. plate: ", false, false, true);
        const bool current = SectionIsCurrent(st);
        const EffectiveStiffenerSection& e = st.Section;
        using Item = common::ReportValue;
        for (const Item& it : {Item{"se", e.se, "##0.0", "mm"}, Item{"zp", e.zp, "##0.0", "mm"},
                               Item{"Ae", e.Ae, "0.000E+0", "mm2"}, Item{"Ie", e.Ie, "0.000E+0", "mm4"},
                               Item{"Wep", e.Wep2, "0.000E+0", "mm3"}, Item{"Wes", e.Wes2, "0.000E+0", "mm3"}}) {
            p.PlateColumnLine += 1;
            s.SetCurrent(x + 67, p.PlateColumnLine);
            s.PrintOn(it.Symbol);
            if (current)
                common::PrintValueLine(s, p.PlateColumnLine, x + 67, "", x + 75, x + 87, F(sep, it.Value, it.Format),
                                       it.Unit);
            else common::PrintValueLine(s, p.PlateColumnLine, x + 67, "", x + 75, x + 87, kNotEvaluated, "");
        }
        p.PlateColumnLine += 1;
        if (current) PrintStiffnessLines(s, st, p.PlateColumnLine, x + 67, 1);
    }
    p.ReportLine = R + 13;
    Separator(s, p, R + 13.5);
    p.ReportLine = R + 14;
}

void ResultArea(DrawingSurface& s, ReportPage& p, const StiffenerState& st) {
    const int sel = st.Input.PrintSelection;
    switch (sel) {
    case 0:
        PrintBucklingResults(s, st, p.ReportLine, p.LeftMargin, &p.LkCaption);
        PrintStiffnessResults(s, st, p.ReportLine, p.LeftMargin);
        p.ReportFontSize = 10;
        break;
    case 1:
        PrintYieldResults(s, st, p.ReportLine, p.LeftMargin);
        p.ReportFontSize = 10;
        break;
    case 2:
        p.ReportFontSize = 9;
        p.LeftMargin = p.Grid.LeftMargin(9);
        p.Grid.Use(s, 9);
        p.ReportLine = p.ReportLine * p.Grid.Lines(9) / p.Grid.Lines(10);
        PrintBucklingResults(s, st, p.ReportLine, p.LeftMargin, &p.LkCaption);
        PrintYieldResults(s, st, p.ReportLine, p.LeftMargin);
        PrintStiffnessResults(s, st, p.ReportLine, p.LeftMargin);
        p.ReportFontSize = 10;
        break;
    case 31:
    case 32:
    case 33: {
        p.ReportLine -= 2;
        s.Scale(0, 0, 400, 700);
        const double y = p.ReportLine * 700 / p.Grid.Lines(p.ReportFontSize + 1);
        const CurveDiagram which = sel == 31   ? CurveDiagram::Plate
                                   : sel == 32 ? CurveDiagram::Stiffener
                                               : CurveDiagram::Both;
        DrawCapacityDiagram(s, st, which, 40, y, 1);
        break;
    }
    default: break;
    }
}

void SketchAndFigure(DrawingSurface& s, ReportPage& p, const StiffenerState& st) {
    const double C = p.Grid.Columns(p.ReportFontSize), N = p.Grid.Lines(p.ReportFontSize);
    const double x0 = p.Grid.LeftMargin(10);
    s.SetFontSize(p.ReportFontSize - 2);
    s.SetScaleMode(common::ScaleMode::Twips);
    s.Scale(0, 400, 280, 0);
    DrawPanelSketch(s, st.Input, (x0 + 48 + 2) / C * 280, (N - (p.GeometryLine + 15) + 1) / N * 400);

    s.SetScaleMode(common::ScaleMode::Millimetres);
    p.FigureLeft = static_cast<float>(s.ScaleWidth() * p.LeftMargin / C);
    p.FigureTop = static_cast<float>(s.ScaleHeight() * (p.StiffenerLine + 1.5) / N);
    p.FigureHeight = static_cast<float>(s.ScaleHeight() * 11 / N);
    p.FigureWidth = 1.1f * p.FigureHeight;
    const int kind = st.Input.ProfileType;
    if (st.Input.FigureNotToScale != 0) {
        const std::string_view picture = StockPictureOf(kind);
        if (!picture.empty()) s.PaintPicture(picture, p.FigureLeft, p.FigureTop, p.FigureWidth, p.FigureHeight);
        return;
    }
    s.SetForeColor(common::kBlack);
    s.BoxStep(p.FigureLeft, p.FigureTop, p.FigureWidth, p.FigureHeight);
    const SectionOutline& o = st.Outline;
    // A section of no size, or one the last check did not reach, leaves the box empty.
    if (!SectionIsCurrent(st) || !OutlineDrawable(o, OutlineFormOf(kind))) return;
    const double w = o.OutlineWidth, h = o.OutlineHeight;
    const double Xc = p.FigureLeft + p.FigureWidth / 2.0, Yc = p.FigureTop + p.FigureHeight / 2.0;
    if (w >= h) {
        s.Scale(0, 0, 7 * w, 9.94 * w);
        p.FigureLeft = static_cast<float>(7 * Xc / 209 * w - 0.6 * w);
        p.FigureTop = static_cast<float>(7 * Yc / 209 * w - 0.5 * h);
    } else {
        s.Scale(0, 0, 8 * h, 11.36 * h);
        p.FigureLeft = static_cast<float>(8 * Xc / 209 * h - 0.5 * w);
        p.FigureTop = static_cast<float>(8 * Yc / 209 * h - 0.3 * h);
    }
    DrawOutlineOfKind(s, o, kind, p.FigureLeft, p.FigureTop);
}

// A result section's heading at line R; a rest too long for the page goes on
// further lines, and R moves down with them.
// The right edge of the result lines, where the page's rules end.
double RightEdge(const DrawingSurface& s) { return common::RoundHalfEven(0.95 * s.ScaleWidth()); }

void SectionHeading(DrawingSurface& s, double& R, std::int16_t C, std::string_view heading, std::string_view rest) {
    R += common::PrintWrappedSectionHeading(s, R, C, heading, rest, RightEdge(s));
}

// A standard result row.
void StandardRow(DrawingSurface& s, const common::ResultRow& row, double& R, std::int16_t C, double ratioColumn,
                 bool advance = true) {
    s.SetCurrent(C, R);
    s.SetBold(false);
    s.PrintOn(row.Label + row.Values);
    common::PrintRatioAndReference(s, row, ratioColumn, R, RightEdge(s));
    if (advance) R += 1;
}

}  // namespace

std::string ReportBasisText(const StiffenerInput& in) {
    int row = in.PrintSelection;
    if (row == 31 || row == 32 || row == 33) row = in.ResultView;
    if (row == 0) return "Plate/Stiff check based on DNV-RP-C201";
    if (row == 1)
        return in.SafetyFormat == 0 ? "Plate/Stiff check based on DNV-OS-C101"
                                    : "Plate/Stiff check based on DNV-OS-C201";
    return in.SafetyFormat == 0 ? "Plate/Stiff check based on DNV-RP-C201/OS-C101"
                                : "Plate/Stiff check based on DNV-RP-C201/OS-C201";
}

std::string ReportProfileText(const StiffenerState& st) {
    const char sep = st.DecimalSeparator;
    // A stiffener the check could not build has no dimensions of its own to
    // print: the stiffener in force is the one built before it.
    if (!st.StiffenerCurrent) return std::string("  ") + kNotEvaluated;
    const StiffenerSection& d = st.CurrentStiffener;
    // Each dimension named as the case holds it, as the window's label names it.
    const auto L = [sep](const StoredNumber& v, common::FixedPattern p) { return LabelDimensionText(v, p, sep); };
    const std::string H = L(d.H, "00"), B = L(d.B, "00"), tw = L(d.tw, "0.0"), tf = L(d.tf, "#0.0");
    switch (st.Input.ProfileType) {
    case kRolledL:
    case kBuiltUpL: return "  L " + H + "x" + B + "x" + tw + "x" + tf;
    case kRolledT:
    case kBuiltUpT: return "  T " + H + "x" + B + "x" + tw + "x" + tf;
    case kRolledFlatBar:
    case kBuiltUpFlatBar: return "  Fb " + H + "x" + tw;
    case kBulbFlat: return "  BF " + H + "x" + tw;
    case kRHS: return "  RHS " + H + "x" + B + "x" + tw;
    case kTrapezoid:
        return d.c == 0 ? "  Trapez " + H + "x" + B + "x" + tw
                        : "  Trapez " + H + "x" + B + "/" + L(d.c, "00") + "x" + tw;
    case kBuiltUpI: return "  I " + H + "x" + B + "x" + tw + "x" + tf;
    default: return {};
    }
}

int PrintProfileData(DrawingSurface& s, const StiffenerState& st, double& line, double labelColumn, double equalsColumn,
                     double valueEdge) {
    const StiffenerSection& d = st.CurrentStiffener;
    using Item = common::ReportValue;
    // The dimensions are the case's own, named as it holds them; the bulb
    // flat's B and tf are worked out and shown in their patterns.
    const Item H{"H", d.H, "#00", "mm", true}, B{"B", d.B, "#0.0", "mm"}, BL{"B", d.B, "#0.0", "mm", true},
        Bw{"B", d.B, "#0", "mm", true}, tw{"tw", d.tw, "#0.0", "mm", true}, tf{"tf", d.tf, "#0.0", "mm", true},
        A{"A", d.Ax, "#00", "mm2"}, g{"g", d.g, "#0.0", "kg/m"}, ez{"ez", d.ez, "#0.0", "mm"},
        Iy{"Iy", d.Iy, "0.000E+0", "mm4"}, Iz{"Iz", d.Iz, "0.000E+0", "mm4"};
    std::vector<Item> items;
    switch (st.Input.ProfileType) {
    case kRolledL:
    case kBuiltUpL: items = {H, BL, tw, tf, A, g, ez, Iy, Iz}; break;
    case kRolledT:
    case kBuiltUpT:
    case kBuiltUpI: items = {H, Bw, tw, tf, A, g, ez, Iy, Iz}; break;
    case kRolledFlatBar:
    case kBuiltUpFlatBar: items = {H, tw, A, g, ez, Iy}; break;
    case kBulbFlat:
        items = {H,
                 tw,
                 {"c", d.c, "#0.0", "mm", true},
                 {"r", d.r, "#0.0", "mm", true},
                 B,
                 {"tf", d.tf, "#0.0", "mm"},
                 A,
                 g,
                 ez,
                 Iy,
                 Iz};
        break;
    case kRHS: items = {H, Bw, tw, A, g, ez, Iy}; break;
    case kTrapezoid: items = {H, Bw, {"a", d.c, "#0", "mm", true}, tw, A, g, ez, Iy}; break;
    default: return 0;
    }
    if (!st.StiffenerCurrent) {
        // The symbols of the kind, without the values of the stiffener built
        // before this case's was refused.
        for (const Item& it : items) {
            line += 1;
            common::PrintValueLine(s, line, labelColumn, it.Symbol, equalsColumn, valueEdge, kNotEvaluated, "");
        }
        return static_cast<int>(items.size());
    }
    line = common::PrintValueLines(s, line, labelColumn, equalsColumn, valueEdge, items, st.DecimalSeparator);
    int count = static_cast<int>(items.size());
    if (st.Input.ProfileType == kBuiltUpI) {
        line += 1;
        s.SetCurrent(labelColumn, line);
        s.Print("(Iz is for only one flange)");
        ++count;
    }
    return count;
}

void PrintStiffnessLines(DrawingSurface& s, const StiffenerState& st, float& row, double column, int layout) {
    const EffectiveStiffenerSection& e = st.Section;
    if (layout == 0) {
        s.Scale(0, 0, 60, 4);
        s.Cls();
    }
    // A box shrunk to nothing measures no text: nothing to place.
    if (!common::SurfaceHasArea(s)) return;
    auto verdict = [&](bool nok, const char* reference) {
        s.SetCurrentX(column + (layout == 0 ? 25 : 20));
        s.SetBold(true);
        s.SetForeColor(common::PaletteColour(nok ? common::kColourRed : common::kColourGreen));
        s.PrintOn(nok ? " NOK" : " OK");
        s.SetBold(false);
        s.SetForeColor(common::kBlack);
        s.Print(reference);
    };
    if (e.LocalFlangeText != " ") {
        s.SetCurrent(column, row);
        s.SetBold(false);
        s.PrintOn(e.LocalFlangeText);
        verdict(e.LocalFlangeOutstand > e.LocalFlangeLimit, " (Eq 9.1)");
        row += layout == 0 ? 1.5f : 1.0f;
    }
    if (e.LocalWebText != " ") {
        s.SetCurrent(column, row);
        s.SetBold(false);
        s.PrintOn(e.LocalWebText);
        verdict(e.LocalWebHeight > e.LocalWebLimit, " (Eq 9.2)");
    }
}

void PrintBucklingResults(DrawingSurface& s, const StiffenerState& st, double& R, std::int16_t C,
                          std::string* lkCaption) {
    const char sep = st.DecimalSeparator;
    const StiffenerInput& in = st.Input;
    const ResultRows& rows = st.Results;
    const bool failed = st.Status.NotEvaluated();
    const BucklingSummary summary = BucklingSummaryLine(st, st.DecimalSeparator);
    s.SetFontSize(7);
    const double ratioColumn = common::ResultRatioColumn(s);
    R += 0.2;
    if (rows.PlateBucklingRow1.Shown()) {
        SectionHeading(s, R, C, "PLATE BUCKLING CHECK (DNV-RP-C201):", "");
        R += 1;
    }
    for (const common::ResultRow* row : {&rows.PlateBucklingRow1, &rows.PlateBucklingRow2})
        if (row->Shown()) StandardRow(s, *row, R, C, ratioColumn);
    R += 0.3;
    SectionHeading(s, R, C, "STIFFENER BUCKLING CHECK (DNV-RP-C201):",
                   in.SnipedStiffener == 0 ? " (1 = Support, 2 = field; s = stiffener, p = plate)"
                                           : " (2 = field; s = stiffener, p = plate)");
    if (lkCaption)
        *lkCaption =
            summary.evaluated ? F(sep, st.Values.RecommendedLkContinuous, "#00") + " mm" : std::string(kNotEvaluated);
    R += 1.1;
    if (!summary.evaluated) {
        common::PrintRedLine(s, C, R,
                             "CHECK FAILED: se, p0 and z* not evaluated; no stiffener buckling usage factor of this "
                             "case is valid");
    } else {
        s.SetCurrent(C, R);
        s.Print(summary.text);
    }
    R += 1.1;
    for (const common::ResultRow* row :
         {&rows.InteractionRowUF1s, &rows.InteractionRowUF1p, &rows.InteractionRowUF2s, &rows.InteractionRowUF2p}) {
        if (!row->Shown()) continue;
        R += common::PrintWrappedResultRow(s, *row, R, C, ratioColumn, RightEdge(s)) + 1;
    }
    if (rows.ShearRow.Shown()) {
        s.SetCurrent(C, R + 0.2);
        s.PrintOn(rows.ShearRow.Label + rows.ShearRow.Values);
        if (in.ConsiderShear != 0) s.PrintOn(rows.WebReductionNote + "     ");
        common::PrintRatioAndReference(s, rows.ShearRow, ratioColumn, R + 0.2, RightEdge(s));
        R += 1;
    }
    if (in.IncludeDeformation == 1 && in.psd != 0) {
        R += 0.3;
        SectionHeading(s, R, C, "STIFFENER DEFORMATION CHECK:", kDeformationBasis);
        R += 1.1;
        const common::ResultRow& row = rows.DeformationRow;
        if (row.Shown()) {
            s.SetCurrent(C, R);
            s.PrintOn(row.Label + row.Values);
            s.SetBold(true);
            s.SetForeColor(common::PaletteColour(row.Colour));
            s.PrintOn(row.Ratio);
            s.SetForeColor(common::kBlack);
            s.SetBold(false);
            s.Print(row.Reference);
        }
        R += 1;
    }
    if (failed) {
        common::PrintRedLine(s, C, R, st.Status.Reason());
        R += 1;
    }
    s.SetForeColor(common::kBlack);
    s.SetBold(false);
    s.SetUnderline(false);
}

void PrintYieldResults(DrawingSurface& s, const StiffenerState& st, double& R, std::int16_t C) {
    const StiffenerInput& in = st.Input;
    const ResultRows& rows = st.Results;
    const bool lrfd = in.SafetyFormat == 0;
    const bool continuous = in.SnipedStiffener == 0;
    s.SetFontSize(7);
    const double ratioColumn = common::ResultRatioColumn(s);
    R += 0.2;
    common::PrintSectionHeading(
        s, R, C,
        in.psd != 0 ? "PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:" : "PLATE YIELD CHECK (Points A-D):", "");
    R += 1;
    for (const common::ResultRow* row : {&rows.PlateYieldRow, &rows.LateralPressureRow})
        if (row->Shown()) StandardRow(s, *row, R, C, ratioColumn);
    R += 0.2;
    if (rows.ThicknessRow.Shown()) {
        SectionHeading(s, R, C, ThicknessHeading(st), rows.ThicknessNote);
        R += 1;
        StandardRow(s, rows.ThicknessRow, R, C, ratioColumn);
    }
    R += 0.2;
    // The check points, then the width the yield rows were worked out with,
    // as on screen.
    SectionHeading(s, R, C, "STIFFENER YIELD CHECK:",
                   std::string(continuous ? " (check at points 1-3, plate(p) and stiffener(s)). "
                                          : " (check at point 2, plate(p) and stiffener(s)). ") +
                       "Plate flange " + PlateFlangeText(st, st.DecimalSeparator));
    R += 1;
    StandardRow(s, rows.StiffenerYieldRowP, R, C, ratioColumn);
    StandardRow(s, rows.StiffenerYieldRowS, R, C, ratioColumn);
    if (in.psd != 0) {
        R += 0.3;
        SectionHeading(s, R, C,
                       lrfd ? "STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):"
                            : "STIFFENER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, B 400):",
                       continuous ? " (check at points 1-3, plate(p) and stiffener(s))"
                                  : " (check at point 2, plate(p) and stiffener(s))");
        // The flange on a line of its own, as on the screen: behind the
        // heading it ran off the paper.
        R += 1;
        s.SetCurrent(C, R);
        R += common::PrintWrappedText(s, R, C, ModulusFlangeText(st, st.DecimalSeparator), RightEdge(s));
        R += 1;
        if (rows.SectionModulusRowP.Shown()) StandardRow(s, rows.SectionModulusRowP, R, C, ratioColumn);
        if (rows.SectionModulusRowS.Shown()) StandardRow(s, rows.SectionModulusRowS, R, C, ratioColumn, false);
    }
    s.SetForeColor(common::kBlack);
    s.SetBold(false);
    s.SetUnderline(false);
}

void PrintStiffnessResults(DrawingSurface& s, const StiffenerState& st, double& R, std::int16_t C) {
    const StiffenerInput& in = st.Input;
    if (in.SnipedStiffener != 1 || in.StiffnessControl != 1) return;
    const double ratioColumn = 0.95 * s.ScaleWidth() - 15;
    R += 1.3;
    common::PrintSectionHeading(
        s, R, C, "STIFFENER STIFFNESS:",
        in.WebStiffenerTransverse == 1 ? " (Transverse web stiffener) " : " (Longitudinal web stiffener) ");
    R += 1.1;
    if (st.Results.StiffnessRow.Shown()) StandardRow(s, st.Results.StiffnessRow, R, C, ratioColumn, false);
}

void ComputeReportCurves(StiffenerState& st) {
    const int sel = st.Input.PrintSelection;
    if (sel == 32 || sel == 33) ComputeStiffenerCapacityCurve(st);
    if ((sel == 31 || sel == 33) && st.Input.psd != 0) ComputePlateCapacityCurve(st);
}

ReportPage PrintReport(DrawingSurface& s, const StiffenerState& st, const common::ReportStamp& stamp) {
    ReportPage p;
    p.Grid = common::ReportGrid::Measure(s, common::ReportGrid::kTitleKolbarS);
    // A page without size has no grid to lay the report on: nothing is drawn.
    if (!common::PageHasGrid(p.Grid)) return p;
    p.Drawn = true;
    // The header box on the 11-point grid.
    p.ReportLine = 2;
    const std::string basis = ReportBasisText(st.Input);
    common::PrintReportHeader(s, p.Grid,
                              {common::ReportGrid::kTitleKolbarS, basis, kKolbarSVersion, st.Input.Project,
                               st.Input.Identification, st.Input.CurrentFile, 38, 39},
                              stamp);
    // The body on the 10-point grid, in the 8 points the header left.
    p.ReportFontSize = 10;
    p.LeftMargin = p.Grid.LeftMargin(10);
    p.Grid.Use(s, 10);
    s.SetDrawWidth(4);
    p.ReportLine = 2 + 6;
    p.InputTopLine = p.ReportLine;
    SafetyBlock(s, p, st);
    GeneralBlock(s, p, st);
    // The longer of the two columns ends the block.
    p.ReportLine = std::max(p.ReportLine, p.RightColumnLine);
    p.ReportLine += 1;
    Separator(s, p, p.ReportLine + 0.5);
    p.ReportLine += 1;
    GeometryBlock(s, p, st.Input, st.DecimalSeparator);
    StressBlock(s, p, st.Input, st.DecimalSeparator);
    StiffenerArea(s, p, st);
    ResultArea(s, p, st);
    SketchAndFigure(s, p, st);
    s.SetFontSize(p.ReportFontSize);
    return p;
}

}  // namespace kolbars
