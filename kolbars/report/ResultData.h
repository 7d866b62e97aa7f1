#pragma once
// Plain data for the stiffener program's usage-factor chart; the window only
// shows what this returns.
#include <array>
#include <string>
#include <vector>

#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

// One point of the chart: the z* index i (mm) with its row label ("-25 ")
// and UF1s, UF1p, UF2s, UF2p at that index rounded to 3 decimals.
struct ChartRow {
    int Index = 0;
    std::string Label;
    std::array<double, 4> UF{};
};

struct UsageFactorChart {
    static constexpr std::array<const char*, 4> kSeriesNames{"UF1s", "UF1p", "UF2s", "UF2p"};
    static constexpr const char* kCaption = "Diagram of Usage Factors";
    static constexpr const char* kXTitle = "Z* (mm)";
    static constexpr const char* kYTitle = "Usage Factor";
    static constexpr int kCategoriesPerLabel = 25;
    static constexpr double kYMinimum = -1, kYMaximum = 3;
    static constexpr int kYMajorDivisions = 4, kYMinorDivisions = 5;
    std::vector<ChartRow> Rows;  // increasing index
};

// The chart of the last z* scan: the indexes -zhi to zlo - 1 that the scan
// fills, clipped to the curve tables; no rows for an empty range or after a
// failed check (the curves would be those of an earlier run).
UsageFactorChart FillUsageFactorChart(const StiffenerState& st);

// The heading of the plate thickness check, the same on screen and on paper:
// the clause of the design format's own standard, with or without pressure.
const char* ThicknessHeading(const StiffenerState& st);

}  // namespace kolbars

namespace kolbars {

// One row of the More Results grid (rows 1 to 47; the header is separate).
struct MoreResultsRow {
    std::array<std::string, 4> Cells;  // parameter, value, unit, reference
    bool Chapter = false;              // bold text on the button-face colour
};

struct MoreResultsGrid {
    static constexpr const char* kCaption = "More Results";
    static constexpr int kRows = 50;  // with the header row; 48 and 49 stay empty
    static constexpr int kCols = 4;
    static constexpr std::array<double, 4> kColumnShares{0.35, 0.2, 0.1, 0.35};
    static constexpr std::array<const char*, 4> kHeader{" Parameter", "Value", "unit", " Reference"};
    std::vector<MoreResultsRow> Rows;  // rows 1 to 47
};

// The summary line of the stiffener buckling check: "se = ... mm    Sigxsd
// = ... MPa ... z* = ... mm". When the check could not evaluate the capacity
// (no effective plate, a failed step) se, p0 and z* are not valid and the
// line says so instead of showing them.
struct BucklingSummary {
    bool evaluated = true;
    std::string text;  // the values, or the reason they are missing
};
BucklingSummary BucklingSummaryLine(const StiffenerState& st, char separator = '.');

// The plate flange that the stiffener yield, section-modulus and deformation
// checks work with: the full flange s = (s1 + s2) / 2, with no shear-lag
// reduction. "s = 750.0 mm", or "s = not evaluated" when the yield check did
// not run; the screen and the page print the same.
std::string PlateFlangeText(const StiffenerState& st, char separator = '.');
// The line under the section-modulus heading: that width and the clause
// whose shear-lag reduction it does not take.
std::string ModulusFlangeText(const StiffenerState& st, char separator = '.');
// The deformation check's heading note: it works with the full plate flange.
inline constexpr const char* kDeformationBasis = " (Based on the full plate flange s = (s1+s2)/2, as the yield check) ";

// The intermediate values of the last chapter 7 check. After a failed check
// every value reads "not evaluated" rather than a number of an earlier run.
MoreResultsGrid MoreResultsRows(const StiffenerState& st);

}  // namespace kolbars
