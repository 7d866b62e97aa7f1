#pragma once
// Plain data for the girder program's usage-factor chart and More Results
// window; the windows themselves only show what these return.
#include <array>
#include <string>
#include <vector>

#include "kolbarg/engine/GirderState.h"

namespace kolbarg {

// One point of the chart: the z* step i (mm from the neutral axis) with its
// row label ("-12 ") and the four usage factors rounded to 3 decimals.
struct ChartRow {
    int Index = 0;
    std::string Label;
    std::array<double, 4> UF{};  // UF1g, UF1p, UF2g, UF2p
};

struct UsageFactorChart {
    static constexpr std::array<const char*, 4> kSeriesNames{"UF1g", "UF1p", "UF2g", "UF2p"};
    // Axis settings of the chart.
    static constexpr int kCategoriesPerLabel = 50;
    static constexpr double kYMinimum = -1, kYMaximum = 3;
    static constexpr int kYMajorDivisions = 4, kYMinorDivisions = 5;
    std::vector<ChartRow> Rows;  // in increasing index order
};

// The chart data of the last z* scan: only the steps the scan filled
// (Curves.ScanFirst to ScanLast), none after a failed check or without a scan.
UsageFactorChart FillUsageFactorChart(const GirderState& st);

// What the title of an empty chart adds: the reason the last check (or its
// effective plate, Eq 7.16) could not be evaluated, or that it scanned no z*.
std::string ChartEmptyNote(const GirderState& st);

// One row of the More Results grid (rows 1 to 27; the header is separate).
struct MoreResultsRow {
    std::array<std::string, 4> Cells;  // parameter, value, unit, reference
    bool Heading = false;              // bold text on the button-face colour
};

struct MoreResultsGrid {
    static constexpr int kRows = 30;  // with the header row; 28 and 29 stay empty
    static constexpr int kCols = 4;
    static constexpr std::array<double, 4> kColumnShares{0.35, 0.2, 0.1, 0.35};
    static constexpr std::array<const char*, 4> kHeader{" Parameter", "Value", "unit", " Reference"};
    std::vector<MoreResultsRow> Rows;  // rows 1 to 27
};

// The intermediate values of the last check. After a failed check every
// value reads "not evaluated" rather than a number of an earlier run, and
// without an effective plate flange (Eq 7.16) so does every value that rests
// on it.
MoreResultsGrid MoreResultsRows(const GirderState& st);

// The line over the buckling results, on screen and on paper: "Le = ...
// Sigxsd = ...    p0 = ...    z* = ..."; without an effective plate flange
// (Eq 7.16 without a real root) Le, p0 and z* read "not evaluated". For a
// check that stopped after its section step Le and Sigxsd stand, and p0 and
// z* of the capacity check read "not evaluated".
std::string BucklingSummaryText(const GirderState& st);

}  // namespace kolbarg
