#include "kolbarg/report/ResultData.h"

#include <algorithm>
#include <cmath>

#include "common/core/NumberFormat.h"
#include "common/core/Rounding.h"
#include "kolbarg/report/Drawings.h"

namespace kolbarg {

UsageFactorChart FillUsageFactorChart(const GirderState& st) {
    UsageFactorChart chart;
    const UsageFactorCurves& c = st.Curves;
    if (st.Status.NotEvaluated()) return chart;
    // Only the scanned steps hold values, and only positions 0 to 6000 exist.
    const int first = std::max(c.ScanFirst, -UsageFactorCurves::kOffset);
    const int last = std::min(c.ScanLast, UsageFactorCurves::kPositions - 1 - UsageFactorCurves::kOffset);
    for (int i = first; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i + UsageFactorCurves::kOffset);
        ChartRow row;
        row.Index = i;
        row.Label = std::to_string(i) + " ";
        const float values[4] = {c.CurveUF1g[k], c.CurveUF1p[k], c.CurveUF2g[k], c.CurveUF2p[k]};
        for (int j = 0; j < 4; ++j)
            row.UF[static_cast<std::size_t>(j)] = common::RoundHalfEven(static_cast<double>(values[j]) * 1000) / 1000;
        chart.Rows.push_back(std::move(row));
    }
    return chart;
}

std::string ChartEmptyNote(const GirderState& st) {
    std::string why = StatusText(st);
    while (!why.empty() && why.back() == ' ') why.pop_back();
    if (why.empty()) return ": no usage factors, the last check did not scan z*";
    return ": no usage factors (" + why + ")";
}

MoreResultsGrid MoreResultsRows(const GirderState& st) {
    const GirderCheckValues& v = st.Values;
    const EffectiveGirderSection& es = st.Section;
    // What was worked out before a step that failed stands, as the result
    // list and the page show it: the effective width and the section (with
    // the yield check after them) when their steps ran, the capacity check's
    // values only when it ran to its end. A value that rests on the
    // effective plate flange needs a real root of Eq 7.16 as well.
    const bool capacity = !st.Status.NotEvaluated();
    const bool section = SectionIsCurrent(st);
    const bool plate = EffectiveSectionIsCurrent(st);
    const char sep = st.DecimalSeparator;
    MoreResultsGrid g;
    auto heading = [&](const char* text) { g.Rows.push_back({{text, "", "", ""}, true}); };
    auto row = [&](bool shown, const char* name, double x, const char* pattern, const char* unit, const char* ref) {
        g.Rows.push_back(
            {{name, shown ? common::FormatNumber(x, pattern, sep) : common::kNotEvaluated, unit, ref}, false});
    };
    auto value = [&](auto&&... a) { row(capacity, a...); };
    auto onPlate = [&](auto&&... a) { row(capacity && plate, a...); };
    auto ofSection = [&](auto&&... a) { row(section, a...); };
    auto ofPlateSection = [&](auto&&... a) { row(plate, a...); };
    heading(" Ch 8.2 Girder forces");
    // Q comes from fe, which rests on Ie and Ae of the girder with its plate.
    onPlate(" Q", v.Q, "#0.000", "", "");
    onPlate(" C", v.C, "#0.000", "", "Eq 8.4/8.5");
    value(" Taucrl", v.Taucrl, "#0.000", " MPa", "");
    value(" Taucrg", v.Taucrg, "#0.000", " MPa", "");
    onPlate(" p0", v.p0, "#0.0000", "", " Eq 8.3");
    heading(" Ch 8.3 Resistance parameters");
    onPlate(" fe", v.fe, "#0.000", " MPa", "");
    onPlate(" lamdast", v.lamdast, "#0.000", "", "");
    onPlate(" fks", v.fks, "#0.000", " MPa", "");
    onPlate(" lamdapl", v.lamdapl, "#0.000", "", "");
    onPlate(" fkp", v.fkp, "#0.000", " MPa", "");
    ofPlateSection(" WeG", es.WeG1, "0.000E+0", " mm3", " point 1");
    ofPlateSection(" Wep", es.Wep1, "0.000E+0", " mm3", " point 1");
    ofPlateSection(" WeG", es.WeG2, "0.000E+0", " mm3", " point 2");
    ofPlateSection(" Wep", es.Wep2, "0.000E+0", " mm3", " point 2");
    onPlate(" Ne", v.Ne, "0.000", " kN", "Eq 8.16");
    onPlate(" iGe", v.iGe, "0.000E+0", " mm", "Eq 8.17");
    heading(" Ch 8.4 Effective width");
    ofSection(" CxG", v.CxG, "#0.000", "", "");
    // Without a real root of Eq 7.16 these hold no reduction factor.
    ofPlateSection(" CyG1", v.CyG1, "#0.000", "", "");
    ofPlateSection(" CyG2", v.CyG2, "#0.000", "", "");
    ofSection(" CtG", v.CtG, "#0.000", "", "");
    ofPlateSection(" Le", v.Le, "#0.000", " mm", "Eq 8.18");
    heading(" Ch 8.5 Torsional");
    value(" fETG", v.fETG, "#0.000", " MPa", "Eq 8.30");
    value(" fTG", v.fTG, "#0.000", " MPa", "Eq 8.27");
    return g;
}

std::string BucklingSummaryText(const GirderState& st) {
    const GirderCheckValues& v = st.Values;
    const char sep = st.DecimalSeparator;
    // Le and Sigxsd stand once the section step ran; p0 and z* (which the
    // z* optimisation may move) come from the capacity check.
    const bool plate = EffectiveSectionIsCurrent(st);
    const bool capacity = EffectivePlateFound(st);
    auto F = [sep](double x, const char* pattern) { return common::FormatNumber(x, pattern, sep); };
    const std::string none = common::kNotEvaluated;
    std::string text = "Le = ";
    if (!plate) {
        text += none;
    } else {
        text += F(v.Le, "#0.0");
        if (st.Input.EffectiveWidthMethod == 0 && v.LeBending != v.Le)
            text += " / " + F(v.LeBending, "#0.0") + " mm (buckling/bending, ref ch 8.4.2)";
        else text += " mm";
    }
    text += "    Sigxsd = " + (SectionIsCurrent(st) ? F(v.Sigxsd, "#0.0") + " MPa" : none);
    text += "    p0 = " + (capacity ? F(v.p0, "#0.000") + " MPa" : none);
    text += "    z* = " + (capacity ? F(1000 * st.Section.zStar, "#0.0") + " mm" : none);
    return text;
}

}  // namespace kolbarg
