#include "kolbars/report/ResultData.h"

#include <algorithm>
#include <cmath>

#include "common/core/ResultRow.h"
#include "common/core/Rounding.h"
#include "kolbars/report/Drawings.h"

namespace kolbars {

UsageFactorChart FillUsageFactorChart(const StiffenerState& st) {
    UsageFactorChart chart;
    if (st.Status.NotEvaluated()) return chart;
    // The curves are those of the last z* scan, which runs for a continuous
    // stiffener with z* optimised only: in any other case they belong to a
    // case checked before and are not charted.
    if (st.Input.SnipedStiffener != 0 || st.Input.OptimiseZStar != 1 || st.CapacityStatus.NotEvaluated()) return chart;
    const EffectiveStiffenerSection& sec = st.Section;
    const UsageFactorCurves& c = st.Curves;
    if (!std::isfinite(sec.zlo)) return chart;
    const int first = std::max(-static_cast<int>(sec.zhi), UsageFactorCurves::kLow);
    const double lastScanned = std::min(sec.zlo - 1, static_cast<double>(UsageFactorCurves::kHigh));
    if (lastScanned < first) return chart;
    const int last = static_cast<int>(std::floor(lastScanned));
    chart.Rows.reserve(static_cast<std::size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) {
        const std::size_t k = UsageFactorCurves::Slot(i);
        const std::array<float, 4> v{c.UF1sCurve[k], c.UF1pCurve[k], c.UF2sCurve[k], c.UF2pCurve[k]};
        // A step the scan could not evaluate holds the not-computed marker:
        // it is left out rather than charted as a usage factor.
        if (std::any_of(v.begin(), v.end(),
                        [](float u) { return !std::isfinite(u) || u == static_cast<float>(common::kNotComputed); }))
            continue;
        ChartRow row;
        row.Index = i;
        row.Label = std::to_string(i) + " ";
        for (std::size_t j = 0; j < 4; ++j) row.UF[j] = common::RoundHalfEven(static_cast<double>(v[j]) * 1000) / 1000;
        chart.Rows.push_back(std::move(row));
    }
    return chart;
}

}  // namespace kolbars

#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"

namespace kolbars {

BucklingSummary BucklingSummaryLine(const StiffenerState& st, char sep) {
    BucklingSummary out;
    if (st.CapacityStatus.NotEvaluated()) {
        out.evaluated = false;
        out.text = "se, p0, z*: not evaluated (" + st.Status.Reason() + ")";
        return out;
    }
    auto F = [sep](double x, const char* pattern) { return common::FormatNumber(x, pattern, sep); };
    const DesignStresses& d = st.Stresses;
    out.text = "se = " + F(st.Section.se, "#0.0") + " mm" + "    Sigxsd = " + F(d.Sigxsd, "#0.0") + " MPa";
    if (d.SigySd1 == double(d.SigySd2)) {
        out.text += "    Sigysd = " + F(d.SigySd1, "#0.0") + " MPa";
    } else {
        out.text +=
            "    Sigysd(PL1) = " + F(d.SigySd1, "#0.0") + " MPa" + "    Sigysd(PL2) = " + F(d.SigySd2, "#0.0") + " MPa";
    }
    out.text += "    p0 = " + F(st.Values.p0, "#0.000") + " MPa" +
                "    z* = " + F(double(st.Section.ZStar) * 1000, "#0.0") + " mm";
    return out;
}

std::string PlateFlangeText(const StiffenerState& st, char sep) {
    // The yield check ran in this run when its usage factors are computed.
    const bool evaluated = st.UFs.UFyp != common::kNotComputed && st.UFs.UFys != common::kNotComputed;
    return "s = " + (evaluated ? common::FormatNumber(st.Section.PlateFlangeWidth, "#0.0", sep) + " mm"
                               : std::string(common::kNotEvaluated));
}

std::string ModulusFlangeText(const StiffenerState& st, char sep) {
    return "Plate flange " + PlateFlangeText(st, sep) + ", full width: no shear-lag reduction after " +
           (st.Input.SafetyFormat == 0 ? "DNV OS C101, sec 5, G400" : "DNV OS C201, sec 6, C400");
}

MoreResultsGrid MoreResultsRows(const StiffenerState& st) {
    MoreResultsGrid g;
    const StiffenerCheckValues& v = st.Values;
    const EffectiveStiffenerSection& e = st.Section;
    // What was worked out before a step that failed stands, as the result
    // list shows it: the capacity check's values when it ran (Nsd >= Ne
    // stops only the interaction after them), the effective section's when
    // its step did.
    const bool capacity = st.CapacityStatus.Evaluated();
    const bool section = SectionIsCurrent(st);
    auto chapter = [&](const char* text) {
        MoreResultsRow r;
        r.Cells[0] = text;
        r.Chapter = true;
        g.Rows.push_back(std::move(r));
    };
    // lT is the case's own input and stands whatever the check did.
    enum class From { Capacity, Section, Input };
    auto value = [&](const char* name, double x, const char* format, const char* unit, const char* reference,
                     From from = From::Capacity) {
        const bool current =
            from == From::Input || (from == From::Capacity && capacity) || (from == From::Section && section);
        MoreResultsRow r;
        // The case's own value is named with its digits (lT 3000.0625, not
        // "3000.063"); the check's values keep their patterns.
        r.Cells = {name,
                   !current              ? std::string(common::kNotEvaluated)
                   : from == From::Input ? common::ValueText(x, format, st.DecimalSeparator)
                                         : common::FormatNumber(x, format, st.DecimalSeparator),
                   unit, reference};
        g.Rows.push_back(std::move(r));
    };
    const char* f3 = "#0.000";
    const char* ex = "0.000E+0";
    chapter(" Ch 7.2 Forces");
    value(" Nsd", v.Nsd, f3, " kN", " Eq 7.1");
    value(" Tautf", v.Tautf, f3, "", " Eq 7.2");
    value(" Taucrg", v.Taucrg, f3, " MPa", " Eq 7.4");
    value(" kg", v.kg, f3, "", " Eq 7.5");
    value(" Taucrl", v.Taucrl, f3, " MPa", " Eq 7.6");
    value(" kl", v.kl, f3, "", " Eq 7.7");
    value(" p0", v.p0, f3, "", " Eq 7.9/7.10");
    value(" c01", v.c01, f3, "", " Eq 7.11");
    value(" c02", v.c02, f3, "", " Eq 7.11");
    value(" kc1", v.kc1, f3, "", " Eq 7.12");
    value(" kc2", v.kc2, f3, "", " Eq 7.12");
    value(" Is", v.Is, ex, " mm4", " Eq 7.12");
    chapter(" Ch 7.3 Effective width");
    value(" Cx1", v.Cx1, f3, "", "Plate 1");
    value(" Cy1", v.Cy1, f3, "", "Plate 1");
    value(" Cx2", v.Cx2, f3, "", "Plate 2");
    value(" Cy2", v.Cy2, f3, "", "Plate 2");
    value(" se", e.se, f3, "mm", "", From::Section);
    chapter(" Ch 7.5 Characteristic Buckling strength");
    value(" fe", v.fe, f3, " MPa", " Eq 7.24");
    value(" lamdast", v.lamdast, f3, "", " Eq 7.23");
    value(" fks", v.fks, f3, " MPa", "");
    value(" lamdapl", v.lamdapl, f3, "", " Eq 7.23");
    value(" fkp", v.fkp, f3, " MPa", "");
    chapter(" Ch 7.5.2 Torsional");
    value(" lamdae", v.lamdae1, f3, "", "Eq 7.40 plate 1");
    value(" fep1", v.fep1, f3, " MPa", "Eq 7.39 plate 1");
    value(" n", v.nPL1, f3, "", "Eq 7.38 plate 1");
    value(" lamdae", v.lamdae2, f3, "", "Eq 7.40 plate 2");
    value(" fep1", v.fep2, f3, " MPa", "Eq 7.39 plate 2");
    value(" n", v.nPL2, f3, "", "Eq 7.38 plate 2");
    value(" n", v.n, f3, "", "Eq 7.38 plate 1+2");
    value(" C", v.C, f3, "", "Eq 7.36");
    value(" Beta", v.Beta, f3, "", "Eq 7.35");
    value(" lT", st.Input.lt, f3, " mm", "", From::Input);
    value(" fET", v.fET, f3, " MPa", "Eq 7.31/7.32/7.34");
    value(" fT ", v.fT, f3, " MPa", "Eq 7.27/7.28");
    chapter(" Ch 7.7.3 Resistance");
    value(" Wes", e.Wes1, ex, " mm3", "Eq 7.68 point 1", From::Section);
    value(" Wep", e.Wep1, ex, " mm3", "Eq 7.71 point 1", From::Section);
    value(" Wes", e.Wes2, ex, " mm3", "Eq 7.69 point 2", From::Section);
    value(" Wep", e.Wep2, ex, " mm3", "Eq 7.71 point 2", From::Section);
    value(" Ne", v.Ne, "0.000", " kN", "Eq 7.72");
    value(" ie", e.ie, ex, " mm", "Eq 7.73", From::Section);
    value(" lk", v.lk, "0.000", " mm", "Eq 7.74");
    value(" pf", v.pf, "0.000", " MPa", "Eq 7.75");
    return g;
}

}  // namespace kolbars

namespace kolbars {

const char* ThicknessHeading(const StiffenerState& st) {
    const bool pressure = double(st.Input.psd) != 0;
    if (st.Input.SafetyFormat == 0)
        return pressure ? "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):"
                        : "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 200):";
    return pressure ? "PLATE THICKNESS CHECK (DNV-OS-C201, sec 6, B 300):"
                    : "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, B 200):";
}

}  // namespace kolbars
