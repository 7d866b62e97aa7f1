/*
 * Lays out the girder check's printed page on a DrawingSurface: a header, the input blocks in two
 * columns, the girder area with its profile data and effective section, the result rows, and last
 * the panel sketch and section figure. PrintReport calls the blocks in a fixed order. They share
 * one ReportPage whose line counters (ReportLine, RightColumnLine, SectionLine, GirderLine,
 * SketchLine) each block moves on and later blocks read, so that order must be kept. The left and
 * right input columns advance separately until PlateBlockAndClose takes the lower of the two. The
 * profile texts and the two result printers sit outside the anonymous namespace and can also be
 * called on their own.
 */
#include "kolbarg/report/GirderReport.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/core/ReportText.h"
#include "common/core/ResultRow.h"
#include "common/core/Rounding.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/report/Drawings.h"
#include "kolbarg/report/ResultData.h"

namespace kolbarg {

using common::DrawingSurface;

namespace {

// Rounds half to even and then narrows to a 16-bit line index: 12.5 gives 12 and 13.5 gives 14.
std::int16_t NearestEven(double v) { return static_cast<std::int16_t>(common::RoundHalfEven(v)); }

// An input line: label at x, symbol, "=" and value at the page's tabs.
void InputLine(DrawingSurface& s, const ReportPage& p, double x, double y, std::string_view label,
               std::string_view symbol, const std::string& value, std::string_view unit, bool endLine = true) {
    // The tabs are the fixed offsets PrintReport sets (21, 28, 38 grid columns), so input lines in
    // either column line up against their own x.
    common::PrintInputLine(s, x, y, label, symbol, value, unit, endLine, {p.SymbolTab, p.EqualsTab, p.ValueEdge});
}

// PrintSelection 0 is the buckling check alone and names only RP-C201. 1 is the yield check, whose
// standard follows SafetyFormat (0 gives OS-C101). Any other value prints both checks, so the
// title names both standards.
std::string BasisText(const GirderInput& in) {
    if (in.PrintSelection == 0) return "Girder check based on DNV-RP-C201";
    if (in.PrintSelection == 1)
        return in.SafetyFormat == 0 ? "Girder check based on DNV-OS-C101" : "Girder check based on DNV-OS-C201";
    return in.SafetyFormat == 0 ? "Girder check based on DNV-RP-C201/OS-C101"
                                : "Girder Check based on DNV-RP-C201/OS-C201";
}

// Left input column, starting at ReportLine: heading, grade names, then four value lines, each
// moving ReportLine down by one.
void MaterialBlock(DrawingSurface& s, ReportPage& p, const GirderState& st, char sep) {
    const GirderInput& in = st.Input;
    const double c = p.LeftColumn;
    common::PrintHeading(s, p.LeftMargin, p.ReportLine, "Material/Safety Format:", true, true, false);
    p.ReportLine += 1;
    s.SetCurrent(c, p.ReportLine);
    s.PrintOn("Plate/girder:");
    const std::string names = common::GradeNameOf(st.Materials, in.PlateGrade) + "/" +
                              common::GradeNameOf(st.MemberMaterials, in.GirderGrade);
    // Right-aligns the combined grade names on the value edge: the start is the edge less the
    // text's measured width.
    s.SetCurrentX(c + p.ValueEdge - s.TextWidth(names));
    s.Print(names);
    p.ReportLine += 1;
    InputLine(s, p, c, p.ReportLine, "Yield stress", "fyp/fyg",
              common::ValueText(in.fyp, "###", sep) + "/" + common::ValueText(in.fyg, "###", sep), "MPa");
    p.ReportLine += 1;
    InputLine(s, p, c, p.ReportLine, "Young's modulus", "E", common::ValueText(in.E, "0.00E+0", sep), "MPa");
    p.ReportLine += 1;
    InputLine(s, p, c, p.ReportLine, "Material Factor:", "gm", common::ValueText(in.gm, "#.00", sep), "");
    p.ReportLine += 1;
    InputLine(s, p, c, p.ReportLine, "Allowable Usage Factor:  ", "UF", common::ValueText(in.UF, "0.00", sep), "",
              false);
}

// Right input column, advanced on RightColumnLine, which PrintReport set to the same top line as
// the left column. Only a continuous girder (SnipedGirder 0) gets the second km1 line for the
// support.
void GeneralBlock(DrawingSurface& s, ReportPage& p, const GirderState& st, char sep) {
    const GirderInput& in = st.Input;
    const double X = p.RightColumn;
    const bool continuous = in.SnipedGirder == 0;
    common::PrintHeading(s, X, p.RightColumnLine, "General:", true, true, true);
    p.RightColumnLine += 1;
    InputLine(s, p, X, p.RightColumnLine, "Buckling length", "Lk", common::ValueText(st.Values.LkInUse, "###", sep),
              "mm");
    p.RightColumnLine += 1;
    // The moment factors in force (the user's own, or the recommended ones
    // the check wrote), named as the case holds them.
    const std::string km2 =
        continuous ? common::ValueText(in.Km2Continuous, "###.0", sep) : common::ValueText(in.Km2Sniped, "###.0", sep);
    InputLine(s, p, X, p.RightColumnLine, "Mom fact - Field", "km2", km2, "");
    if (continuous) {
        p.RightColumnLine += 1;
        // Starts " - Support" at the width of "Mom fact", so it falls directly under " - Field" on
        // the line above.
        s.SetCurrent(X + s.TextWidth("Mom fact"), p.RightColumnLine);
        s.PrintOn(" - Support");
        common::PrintValueLine(s, p.RightColumnLine, X + p.SymbolTab, "km1", X + p.EqualsTab, X + p.ValueEdge,
                               common::ValueText(in.Km1Continuous, "###.0", sep), "");
    }
    p.RightColumnLine += 1;
    s.SetCurrent(X, p.RightColumnLine);
    s.Print(continuous ? "Continuous girder" : "Sniped girder");
}

// Full-width rule at a line position, from the left margin to half a margin short of the grid's
// width at the current print size.
void SeparatorAt(DrawingSurface& s, const ReportPage& p, double y) {
    const double W = p.Grid.Columns(static_cast<int>(p.PrintFontSize));
    s.Line(p.LeftMargin, y, W - p.LeftMargin / 2.0, y, common::kBlack);
}

// Back in the left column: a rule half a line below the material block, then the Geometry heading.
// RightColumnLine is moved to that heading's line so the Stiffened plate heading starts beside it.
void GeometryBlock(DrawingSurface& s, ReportPage& p, const GirderState& st, char sep) {
    const GirderInput& in = st.Input;
    const double X = p.LeftMargin;
    p.ReportLine += 1;
    SeparatorAt(s, p, p.ReportLine + 0.5);
    p.ReportLine += 1;
    common::PrintHeading(s, X, p.ReportLine, "Geometry:", true, true, true);
    p.RightColumnLine = p.ReportLine;
    const struct {
        const char* label;
        const char* symbol;
        double value;
        const char* format;
    } lines[] = {{"Girder spacing", "L1", in.L1, "##0"},        {"", "L2", in.L2, "##0"},
                 {"Girder span", "Lg", in.Lg, "##0"},           {"Length of panel", "Lp", in.Lp, "##0"},
                 {"Lat tors buckl length", "Lt", in.Lt, "##0"}, {"Stiffener spacing:", "s", in.s, "##0"},
                 {"Plate thickness", "t", in.t, "##0.0"}};
    for (const auto& l : lines) {
        p.ReportLine += 1;
        InputLine(s, p, X, p.ReportLine, l.label, l.symbol, common::ValueText(l.value, l.format, sep), "mm");
    }
    p.ReportLine += 1;
    s.SetCurrent(X, p.ReportLine);
    s.PrintOn("Stiffener: ");
    s.Print(StiffenerProfileText(st));
    p.ReportLine += 1;
    s.SetCurrent(X, p.ReportLine);
    s.Print(in.StiffenerContinuous != 0 ? "Stiffener continuous through girder (Eq 8.4)"
                                        : "Stiffener not continuous through girder (Eq 8.4)");
}

// Uses its own offsets (6 and 15 columns), not the page tabs. The psd line appears only for
// non-zero pressure, and its sign picks the side: positive is the plate side.
void StressBlock(DrawingSurface& s, ReportPage& p, const GirderInput& in, char sep) {
    const double X = p.LeftMargin;
    p.ReportLine += 1.5;
    common::PrintHeading(s, X, p.ReportLine, "Stress/Force:", true, true, true);
    const struct {
        const char* symbol;
        double value;
    } lines[] = {{"Sigx1", in.Sigx1}, {"Sigx3", in.Sigx3}, {"Sigy", in.Sigy}, {"Tau", in.Tau}};
    for (const auto& l : lines) {
        p.ReportLine += 1;
        common::PrintValueLine(s, p.ReportLine, X, l.symbol, X + 6, X + 15, common::ValueText(l.value, "##0.0", sep),
                               "MPa");
    }
    if (in.psd != 0) {
        p.ReportLine += 1;
        common::PrintValueLine(s, p.ReportLine, X, "psd", X + 6, X + 15, common::ValueText(in.psd, "##0.000", sep),
                               in.psd > 0 ? "MPa (On plate side)" : "MPa (On girder side)");
    }
}

// The heading goes at RightColumnLine. Then 15.5 lines are left empty for the panel sketch, and
// SketchLine keeps the bottom of that gap so Figures can place the sketch there.
void PlateBlockAndClose(DrawingSurface& s, ReportPage& p, const GirderInput& in) {
    common::PrintHeading(s, p.RightColumn, p.RightColumnLine, "Stiffened plate:", true, true, true);
    p.RightColumnLine += 15.5;
    p.SketchLine = p.RightColumnLine;
    p.RightColumnLine += 1;
    s.SetCurrent(p.RightColumn, p.RightColumnLine);
    s.Print(in.EffectiveWidthMethod == 0 ? "Stiffened plate effective against Sigy-stress (Method 1 ch 8.4.2)"
                                         : "Stiffened plate not effective against Sigy-stress (Method 2 ch 8.4.3)");
    // Joins the columns: ReportLine moves to the right column's line when that column ran lower.
    if (p.RightColumnLine > p.ReportLine) p.ReportLine = p.RightColumnLine;
    p.ReportLine += 1;
    SeparatorAt(s, p, p.ReportLine + 0.5);
    // The column divider is drawn after that join, so it runs from the input area's top to the end
    // of the taller column.
    s.Line(p.RightColumn - 2, p.InputTopLine, p.RightColumn - 2, p.ReportLine);
    p.ReportLine += 1;
}

// Third column at SectionColumn, advanced on the float SectionLine that GirderArea set to the
// girder heading's line. Without a current section it prints only the red note and leaves black
// foreground again.
void SectionBlock(DrawingSurface& s, ReportPage& p, const GirderState& st, char sep) {
    const GirderInput& in = st.Input;
    const EffectiveGirderSection& es = st.Section;
    const double X = p.SectionColumn;
    const double ex = X + p.SectionSymbolTab, edge = X + p.SectionValueEdge;
    auto value = [&](std::string_view symbol, const std::string& v, std::string_view unit) {
        common::PrintValueLine(s, p.SectionLine, X, symbol, ex, edge, v, unit);
    };
    common::PrintHeading(s, X, p.SectionLine, "Girder incl. eff. plate:", false, false, true);
    if (!SectionIsCurrent(st)) {
        // The check stopped before the section: its values would be stale.
        p.SectionLine += 1;
        s.SetCurrent(X, p.SectionLine);
        s.SetForeColor(common::kRed);
        s.Print("Not evaluated: the check failed");
        s.SetForeColor(common::kBlack);
        return;
    }
    // Without a real root of Eq 7.16 there is no effective plate: the block
    // says so value by value.
    const bool plate = EffectiveSectionIsCurrent(st);
    auto number = [&](double v, const char* pattern) {
        // With no effective plate, each number becomes kNotEvaluated and the units are dropped,
        // keeping only the elastic/plastic notes.
        return plate ? common::FormatNumber(v, pattern, sep) : std::string(common::kNotEvaluated);
    };
    p.SectionLine += 1;
    value("zp", number(es.zp, "##0.0"), plate ? "mm (elastic)" : "(elastic)");
    p.SectionLine += 1;
    // The plastic value printed is zpl less half the plate thickness: zpl = 12 and t = 10 print
    // 7.0.
    value("zp", number(es.zpl - in.t / 2, "##0.0"), plate ? "mm (plastic)" : "(plastic)");
    p.SectionLine += 1;
    value("Ae", number(es.Ae, "0.000E+0"), plate ? "mm2" : "");
    p.SectionLine += 1;
    value("Ie", number(es.Ie, "0.000E+0"), plate ? "mm4" : "");
    p.SectionLine += 1;
    const int kind = in.GirderType;
    // Kinds outside kTableL to kTrapezoid stop after Ie, with no moduli or classes.
    if (kind < kTableL || kind > kTrapezoid) return;
    auto modulus = [&](const char* symbol, double v) { value(symbol, number(v, "0.000E+0"), plate ? "mm3" : ""); };
    // Two modulus pairs only with an effective plate, a kind up to kBuiltUpT, WebClass4Option 0
    // and web class 4 in tension. The Wep2/WeG2 pair goes under "Plate in compression", and the
    // Wep1/WeG1 pair that follows falls under "Plate in tension".
    const bool caseA = plate && kind <= kBuiltUpT && in.WebClass4Option == 0 && es.WebClassTension == 4;
    if (caseA) {
        s.SetCurrent(X, p.SectionLine);
        s.Print("Plate in compression: ");
        p.SectionLine += 1;
        modulus("Wep", es.Wep2);
        p.SectionLine += 1;
        modulus("Weg", es.WeG2);
        p.SectionLine += 1;
        s.SetCurrent(X, p.SectionLine);
        s.Print("Plate in tension: ");
        p.SectionLine += 1;
    }
    modulus("Wep", es.Wep1);
    p.SectionLine += 1;
    modulus("Weg", es.WeG1);
    p.SectionLine += 1.1f;
    s.Line(X, p.SectionLine, p.Grid.Columns(static_cast<int>(p.PrintFontSize)) - p.LeftMargin / 2.0, p.SectionLine);
    p.SectionLine += 0.2f;
    // Every class number starts at the width of the longer label, so Webclass and Flangeclass
    // values share one column.
    const double numberX = X + s.TextWidth("Flangeclass: ");
    auto classLine = [&](const char* label, double cls, const char* suffix, bool shown = true) {
        s.SetCurrent(X, p.SectionLine);
        s.PrintOn(label);
        s.SetCurrentX(numberX);
        s.PrintOn(shown ? common::NumberFieldText(cls, sep) : std::string(common::kNotEvaluated));
        s.Print(suffix);
    };
    // The classes in bending rest on the neutral axes with the plate.
    classLine("Webclass: ", es.WebClassCompression, " M - Pl in compr.", plate);
    p.SectionLine += 1;
    classLine("Webclass: ", es.WebClassTension, " M - Pl in tens.", plate);
    p.SectionLine += 1;
    // The axial web class is printed even when there is no effective plate.
    classLine("Webclass: ", es.WebClassAxial, " N - Axial force");
    // Flat bars and bulb flats get no flange class line; kinds up to kBuiltUpT, RHS and trapezoid
    // do.
    const bool flange = kind <= kBuiltUpT || kind == kRhs || kind == kTrapezoid;
    if (flange) {
        p.SectionLine += 1;
        classLine("Flangeclass: ", es.FlangeClass, "");
    }
}

// Girder heading and profile label on the left. The heading's line is also the start of the
// property column (LeftMargin + 42) and of the section column, and both advance downward from
// there.
void GirderArea(DrawingSurface& s, ReportPage& p, const GirderState& st, char sep) {
    const GirderInput& in = st.Input;
    common::PrintHeading(s, p.LeftMargin, p.ReportLine, "Girder:", true, true, false);
    // The whole label, in a smaller type where it is long, ends before the
    // "Girder property:" column.
    common::PrintWithin(s, s.CurrentX(), p.ReportLine, GirderProfileText(st), p.LeftMargin + 42 - s.TextWidth(" "),
                        true);
    // GirderLine anchors the section figure Figures draws at GirderLine + 0.5, 11 lines tall: a
    // ReportLine of 27.5 gives 28.
    p.GirderLine = NearestEven(p.ReportLine);
    p.RightColumnLine = p.ReportLine;
    p.SectionLine = static_cast<float>(p.ReportLine);
    common::PrintHeading(s, p.LeftMargin + 42, p.ReportLine, "Girder property:", false, false, true);
    PrintProfileData(s, st, p.RightColumnLine, p.LeftMargin + 42, p.LeftMargin + 47,
                     static_cast<std::int16_t>(p.LeftMargin + 59));
    SectionBlock(s, p, st, sep);
    // Local web buckling note below the section figure.
    p.ReportLine = p.GirderLine + 12;
    const EffectiveGirderSection& es = st.Section;
    // The note needs a current section and web class 4: in axial force, or in tension when the
    // effective plate exists.
    if (SectionIsCurrent(st) && (es.WebClassAxial == 4 || (EffectiveSectionIsCurrent(st) && es.WebClassTension == 4))) {
        s.SetCurrent(p.LeftMargin, p.ReportLine);
        if (WebClass4Considered(in)) {
            s.Print("Local buckling of web taken into account");
            p.ReportLine += 1;
            s.SetCurrent(p.LeftMargin, p.ReportLine);
            s.Print("according to Eurocode 3/NS3472");
        } else {
            s.Print("Local buckling of web not taken into account");
        }
    }
    // ReportLine leaves this area at whichever is lower: the web note plus half a line, or one
    // line below the last section line.
    p.SectionLine += 1;
    p.ReportLine += 0.5;
    if (p.ReportLine < p.SectionLine) p.ReportLine = p.SectionLine;
}

// Results below a rule at ReportLine. The note about point 2 appears only for a continuous girder
// with OnlyPoint2 set.
void ResultsStage(DrawingSurface& s, ReportPage& p, const GirderState& st) {
    SeparatorAt(s, p, p.ReportLine + 0.5);
    p.ReportLine += 1;
    if (st.Input.SnipedGirder == 0 && st.Input.OnlyPoint2 == 1) {
        // The rows of point 1 (the support) are left out below: the page says
        // so, as the batch file's "Only control point 2: Yes" does.
        s.SetFontSize(10 - 3);
        s.SetBold(true);
        s.SetCurrent(p.LeftMargin, p.ReportLine + 0.2);
        s.Print("Only control point 2: Yes (point 1, the support, was not checked)");
        s.SetBold(false);
        p.ReportLine += 1;
    }
    const int sel = st.Input.PrintSelection;
    if (sel == 0) {
        PrintBucklingResults(s, st, p.ReportLine, p.LeftMargin);
    } else if (sel == 1) {
        PrintYieldResults(s, st, p.ReportLine, p.LeftMargin);
    } else {
        p.PrintFontSize = 9;
        p.LeftMargin = p.Grid.LeftMargin(9);
        p.Grid.Use(s, 9);
        p.ReportLine = p.ReportLine * p.Grid.Lines(9) / p.Grid.Lines(10);
        PrintBucklingResults(s, st, p.ReportLine, p.LeftMargin);
        PrintYieldResults(s, st, p.ReportLine, p.LeftMargin);
    }
    // PrintFontSize goes back to 10 so Figures measures its positions on the 10-point grid.
    p.PrintFontSize = 10;
}

// Draws both figures last, over space the text blocks left free, converting grid columns and lines
// into each figure's own units.
void Figures(DrawingSurface& s, ReportPage& p, const GirderState& st) {
    const int size = static_cast<int>(p.PrintFontSize);
    const double C = p.Grid.Columns(size), R = p.Grid.Lines(size);
    // Panel sketch in the space the stiffened-plate block kept free.
    s.SetFontSize(p.PrintFontSize - 2);
    // The sketch's user scale is 260 wide by 370 high with y growing upwards, as DrawPanelSketch
    // needs.
    s.SetScaleLeft(0);
    s.SetScaleTop(370);
    s.SetScaleWidth(260);
    s.SetScaleHeight(-370);
    // Grid positions become sketch units: the line index counted from the top becomes an upward y.
    // With R = 74 and SketchLine = 37, y = 370 × 37 / 74 = 185.
    DrawPanelSketch(s, st.Input, 260 * p.RightColumn / C + 5, 370 * (R - p.SketchLine) / R);

    // Section figure beside the girder block.
    s.SetScaleMode(common::ScaleMode::Millimetres);
    const double x = s.ScaleWidth() * p.LeftMargin / C;
    const double y = s.ScaleHeight() * (p.GirderLine + 0.5) / R;
    const double h = s.ScaleHeight() * 11 / R;
    const double w = 1.1 * h;
    const int kind = st.Input.GirderType;
    // FigureNotToScale paints the stock picture of the kind, or nothing for a kind without one.
    // Otherwise a framed box is drawn, with the outline inside only when the effective section is
    // current and drawable.
    if (st.Neighbours.FigureNotToScale != 0) {
        const std::string_view stock = StockPictureOf(kind);
        if (!stock.empty()) s.PaintPicture(stock, x, y, w, h);
    } else {
        s.BoxStep(x, y, w, h);
        const SectionOutline& o = st.Outline;
        if (EffectiveSectionIsCurrent(st) && OutlineDrawable(o, OutlineFormOf(kind))) {
            const double S = o.OutlineWidth, M = o.OutlineHeight;
            // Rescales the whole surface from the section's size, keeping a height-to-width ratio
            // of 1.42 in both branches. With S = 200 and M = 100, the scale is 0–1400 by 0–1988
            // and the outline starts at (188, 1030). A deeper section scales on M instead.
            if (S >= M) {
                s.Scale(0, 0, 7 * S, 9.94 * S);
                DrawOutlineOfKind(s, o, kind, 1.44 * S - S / 2, 5.4 * S - M / 2);
            } else {
                s.Scale(0, 0, 8 * M, 11.36 * M);
                DrawOutlineOfKind(s, o, kind, 1.65 * M - S / 2, 6.2 * M - 0.4 * M);
            }
        }
    }
    // Only the font size is put back; the section's user scale stays in force on the surface.
    s.SetFontSize(p.PrintFontSize);
}

// The page's frame on the right, where the separators end, in the grid in
// use with its left margin C.
double FrameRight(const DrawingSurface& s, std::int16_t C) { return s.ScaleWidth() - C / 2.0; }

// One result row at line R, moving R on by reference. A wrapped row adds the lines the row used.
// With advance false, the caller's cursor stays on the row's own line.
void ResultLine(DrawingSurface& s, const common::ResultRow& row, double& R, std::int16_t C, double ratioColumn,
                bool wrap, bool advance = true) {
    if (wrap) {
        R += common::PrintWrappedResultRow(s, row, R, C, ratioColumn, FrameRight(s, C));
    } else {
        s.SetCurrent(C, R);
        s.PrintOn(row.Label + row.Values);
        common::PrintRatioAndReference(s, row, ratioColumn, R, FrameRight(s, C));
    }
    if (advance) R += 1;
}

}  // namespace

// Profile label of the girder kind from the input dimensions: four numbers for L and T kinds, two
// for flat bars and bulb flats, three for RHS and trapezoid. Each starts with two spaces, and any
// other kind gives an empty string.
std::string GirderProfileText(const GirderState& st) {
    const GirderDimensions& g = st.Input.GirderDims;
    const char sep = st.DecimalSeparator;
    // Each dimension named as the case holds it (tf 0.05, not 0.1).
    auto f = [sep](double v, const char* pattern) { return common::ValueText(v, pattern, sep); };
    const std::string four = f(g.H, "00") + "x" + f(g.B, "00") + "x" + f(g.tw, "0.0") + "x" + f(g.tf, "#0.0");
    switch (st.Input.GirderType) {
    case kTableL: return "  L " + four;
    case kBuiltUpL: return "  Built-up: L " + four;
    case kTableT: return "  T " + four;
    case kBuiltUpT: return "  Built-up: T " + four;
    case kTableFlatBar:
    case kBuiltUpFlatBar: return "  Fb " + f(g.H, "00") + "x" + f(g.tw, "0.0");
    case kBulbFlat: return "  BF " + f(g.H, "00") + "x" + f(g.tw, "0.0");
    case kRhs: return "  RHS " + f(g.H, "00") + "x" + f(g.B, "00") + "x" + f(g.tw, "0.0");
    case kTrapezoid: return "  Trapez " + f(g.H, "00") + "x" + f(g.B, "00") + "x" + f(g.tw, "0.0");
    default: return {};
    }
}

std::string StiffenerProfileText(const GirderState& st) {
    const StiffenerDimensions& d = st.Input.StiffenerDims;
    const char sep = st.DecimalSeparator;
    auto f = [sep](double v, const char* pattern) { return common::ValueText(v, pattern, sep); };
    const std::string four = f(d.H, "00") + "x" + f(d.B, "00") + "x" + f(d.tw, "0.0") + "x" + f(d.tf, "#0.0");
    const std::string three = f(d.H, "00") + "x" + f(d.B, "00") + "x" + f(d.tw, "0.0");
    const std::string two = f(d.H, "00") + "x" + f(d.tw, "0.0");
    switch (st.Input.StiffenerType) {
    case kTableL: return "  L " + four;
    case kBuiltUpL: return "  Built-up: L " + four;
    case kTableT: return "  T " + four;
    case kBuiltUpT: return "  Built-up: T " + four;
    case kTableFlatBar:
    case kBuiltUpFlatBar: return "  Fb " + two;
    case kBulbFlat: return "  BF " + two;
    case kRhs: return "  RHS " + three;
    case kTrapezoid: return "  Trapez " + three;
    case kBuiltUpI: return "  Built-up: I " + four;
    default: return {};
    }
}

// Prints the profile rows of the girder kind from startLine down and returns how many rows it
// printed: 8 for L/T, 5 for flat bars, 10 for bulb flats, 6 for RHS/trapezoid. Any other kind
// prints nothing and returns 0. Dimensions come from the input, while A, g, Iy and Iz come from
// CurrentGirder.
int PrintProfileData(DrawingSurface& s, const GirderState& st, double startLine, double symbolColumn,
                     double equalsColumn, std::int16_t valueEdge) {
    const GirderDimensions& d = st.Input.GirderDims;
    const GirderSection& g = st.CurrentGirder;
    const char sep = st.DecimalSeparator;
    using Item = common::ReportValue;
    // The dimensions are the case's own, named as it holds them; the bulb
    // flat's B and tf are worked out and shown in their patterns.
    const Item H{"H", d.H, "#00", "mm", true}, B{"B", d.B, "#0", "mm", true}, tw{"tw", d.tw, "#0.0", "mm", true},
        tf{"tf", d.tf, "#0.0", "mm", true}, A{"A", g.A, "#00", "mm2"}, mass{"g", g.g, "#0.0", "kg/m"},
        Iy{"Iy", g.Iy, "0.000E+0", "mm4"}, Iz{"Iz", static_cast<double>(g.Iz), "0.000E+0", "mm4"};
    std::vector<Item> items;
    switch (st.Input.GirderType) {
    case kTableL:
    case kBuiltUpL:
    case kTableT:
    case kBuiltUpT: items = {H, B, tw, tf, A, mass, Iy, Iz}; break;
    case kTableFlatBar:
    case kBuiltUpFlatBar: items = {H, tw, A, mass, Iy}; break;
    case kBulbFlat:
        items = {H,
                 tw,
                 {"c", g.c, "#0.0", "mm", true},
                 {"r", g.r, "#0.0", "mm", true},
                 {"B", d.B, "#0.0", "mm"},
                 {"tf", d.tf, "#0.0", "mm"},
                 A,
                 mass,
                 Iy,
                 Iz};
        break;
    case kRhs:
    case kTrapezoid: items = {H, B, tw, A, mass, Iy}; break;
    default: return 0;
    }
    common::PrintValueLines(s, startLine, symbolColumn, equalsColumn, valueEdge, items, sep);
    return static_cast<int>(items.size());
}

// Buckling block in 7-point type, advancing the caller's R. Its order is heading, summary or
// failure line, rows 1, 3, 2, 4, shear, tripping line, then a status line two lines lower.
void PrintBucklingResults(DrawingSurface& s, const GirderState& st, double& R, std::int16_t C) {
    const GirderInput& in = st.Input;
    const GirderResults& r = st.Results;
    s.SetFontSize(10 - 3);
    double ratioColumn = common::ResultRatioColumn(s);
    R += 0.2;
    common::PrintSectionHeading(s, R, C, "GIRDER BUCKLING CONTROL:",
                                in.SnipedGirder == 0 ? " (1 = Support, 2 = field  g = girder, p = plate)"
                                                     : " (2 = field  g = girder, p = plate)");
    R += 1;
    if (!SectionIsCurrent(st)) {
        // The check stopped before its section: none of the summary values
        // is this run's.
        common::PrintRedLine(
            s, C, R,
            "CHECK FAILED: Le, Sigxsd, p0 and z* not evaluated, no buckling usage factor of this case is valid");
    } else {
        s.SetCurrent(C, R);
        s.Print(BucklingSummaryText(st));
    }
    R += 1;
    for (const common::ResultRow* row : {&r.BucklingRow1, &r.BucklingRow3, &r.BucklingRow2, &r.BucklingRow4})
        if (row->Shown()) ResultLine(s, *row, R, C, ratioColumn, true);
    if (r.ShearRow.Shown()) {
        s.SetCurrent(C, R);
        s.PrintOn(r.ShearRow.Label + r.ShearRow.Values);
        if (in.ConsiderShear != 0) s.PrintOn("     " + r.ShearRow.Extra);
        // A shear row whose text runs past the ratio column pushes that column right: text ending
        // at 125 with the column at 120 moves it to 127.
        if (s.CurrentX() > ratioColumn + 2) ratioColumn = common::RoundHalfEven(s.CurrentX() + 2);
        common::PrintRatioAndReference(s, r.ShearRow, ratioColumn, R, FrameRight(s, C));
    }
    // This step is taken even when the shear row is hidden, so the tripping line's position does
    // not depend on it.
    R += 1;
    if (!r.TrippingLine.Label.empty()) {
        s.SetCurrent(C, R);
        s.SetForeColor(common::kBlack);
        s.Print(r.TrippingLine.Label + " =  " + r.TrippingLine.Values + "  " + r.TrippingLine.Reference);
    }
    R += 2;
    std::string error = StatusText(st);
    // An empty status text with an unevaluated status still prints a failure line.
    if (error.empty() && st.Status.NotEvaluated())
        error = "The check could not be completed: the results are not valid";
    if (!error.empty()) {
        common::PrintRedLine(s, C, R, error);
        R += 1;
    }
}

// Yield block in 7-point type. Row 2 prints before row 1, then the modulus block only with lateral
// pressure, then the web area row, which does not advance R.
void PrintYieldResults(DrawingSurface& s, const GirderState& st, double& R, std::int16_t C) {
    const GirderInput& in = st.Input;
    const GirderResults& r = st.Results;
    const char sep = st.DecimalSeparator;
    const bool lrfd = in.SafetyFormat == 0;
    const bool continuous = in.SnipedGirder == 0;
    s.SetFontSize(10 - 3);
    const double ratioColumn = common::ResultRatioColumn(s);
    R += 0.2;
    // The yield effective width, shared by the heading and the modulus block, is printed only when
    // the section is current.
    const std::string be = SectionIsCurrent(st) ? common::FormatNumber(st.Section.le_yield, "#0.0", sep)
                                                : std::string(common::kNotEvaluated);
    common::PrintSectionHeading(s, R, C, "GIRDER YIELD CHECK:",
                                std::string(continuous ? " (check at points 1-2, plate(p) and girder(g)). "
                                                       : " (check at point 2, plate(p) and girder(g)). ") +
                                    "Effective width Le = " + be +
                                    (lrfd ? " , ref DNV OS C101, sec 5, G400" : " , ref DNV OS C201, sec 6, C400"));
    R += 1;
    ResultLine(s, r.YieldRow2, R, C, ratioColumn, false);
    ResultLine(s, r.YieldRow1, R, C, ratioColumn, false);
    if (in.psd != 0) {
        R += 0.3;
        common::PrintSectionHeading(s, R, C,
                                    lrfd ? "GIRDER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, G 600):"
                                         : "GIRDER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, C 600):",
                                    continuous ? " (check at points 1-3, plate(p) and girder(g))"
                                               : " (check at point 2, plate(p) and girder(g))");
        R += 1;
        s.SetCurrent(C, R);
        s.Print("Effective width Le = " + common::WithUnit(be, "mm") + " calculated according to " +
                (lrfd ? "DNV OS C101, sec 5, G400, Np>5" : "DNV OS C201, sec 6, C400, Np>5"));
        R += 1;
        if (r.ModulusRow1.Shown()) ResultLine(s, r.ModulusRow1, R, C, ratioColumn, false);
        if (r.ModulusRow2.Shown()) ResultLine(s, r.ModulusRow2, R, C, ratioColumn, false);
    }
    R += 0.3;
    if (r.WebAreaRow.Shown()) {
        s.SetCurrent(C, R);
        s.SetBold(true);
        s.SetUnderline(true);
        s.Print(lrfd ? "GIRDER WEB AREA: (DNV-OS-C101, sec 5, G 603):"
                     : "GIRDER WEB AREA: (DNV-OS-C201, sec 6, C 603):");
        s.SetBold(false);
        s.SetUnderline(false);
        R += 1;
        ResultLine(s, r.WebAreaRow, R, C, ratioColumn, false, false);
    }
}

// Builds the whole page and returns the ReportPage with its final counters. On a page without a
// grid, the page comes back with the values set so far and nothing is drawn.
ReportPage PrintReport(DrawingSurface& s, const GirderState& st, const ReportStamp& stamp) {
    ReportPage p;
    const char sep = st.DecimalSeparator;
    p.LineWidth = 4;
    p.Grid = common::ReportGrid::Measure(s, common::ReportGrid::kTitleKolbarG);
    // A page without size has no grid to lay the report on: nothing is drawn.
    if (!common::PageHasGrid(p.Grid)) return p;
    // The header box on the 11-point grid.
    p.ReportLine = 2;
    const std::string basis = BasisText(st.Input);
    common::PrintReportHeader(s, p.Grid,
                              {common::ReportGrid::kTitleKolbarG, basis, kKolbarGVersion, st.Input.Project,
                               st.Input.Identification, st.Input.CurrentFile, 37, 38},
                              stamp);
    // The input area on the 10-point grid, in the 8 points the header left.
    p.PrintFontSize = 10;
    p.Grid.Use(s, 10);
    p.LeftMargin = p.Grid.LeftMargin(10);
    s.SetDrawWidth(p.LineWidth);
    // Tabs in grid columns from a block's x: symbol, "=", value edge, plus the section column's
    // own two tabs.
    p.SymbolTab = 21, p.EqualsTab = 28, p.ValueEdge = 38, p.SectionSymbolTab = 8, p.SectionValueEdge = 20;
    p.LeftColumn = p.LeftMargin;
    // The right input column is 48 columns in and the section column 67 columns in.
    p.RightColumn = p.LeftColumn + 48;
    p.PropertyColumn = p.LeftColumn + 39;
    p.SectionColumn = p.LeftColumn + 67;
    p.ReportLine += 6;
    p.InputTopLine = p.RightColumnLine = p.ReportLine;
    MaterialBlock(s, p, st, sep);
    GeneralBlock(s, p, st, sep);
    GeometryBlock(s, p, st, sep);
    StressBlock(s, p, st.Input, sep);
    PlateBlockAndClose(s, p, st.Input);
    GirderArea(s, p, st, sep);
    ResultsStage(s, p, st);
    Figures(s, p, st);
    return p;
}

}  // namespace kolbarg
