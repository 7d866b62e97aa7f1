#include "kolbars/report/ResultData.h"

#include <algorithm>
#include <cmath>

#include "common/core/ResultRow.h"
#include "common/core/Rounding.h"

namespace kolbars {

UsageFactorChart FillUsageFactorChart(const StiffenerState& st) {
    UsageFactorChart chart;
    if (!st.CalcErrorText.empty()) return chart;
    const EffectiveStiffenerSection& sec = st.section;
    const UsageFactorCurves& c = st.curves;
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
