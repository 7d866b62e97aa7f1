#pragma once
// One check result as an engine leaves it for the result list and the report.
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::int16_t kColourGreen = 2;  // within the allowed usage factor
inline constexpr std::int16_t kColourRed = 4;    // above it, or not evaluated
inline constexpr double kNotComputed = -2;       // marker of a usage factor not computed

// What a value or a ratio reads in place of a number when its check could
// not be evaluated, on screen and on the page.
inline constexpr const char* kNotEvaluated = "not evaluated";
// A shown value and its unit ("650.0 mm"); "not evaluated" has none.
inline std::string WithUnit(const std::string& value, std::string_view unit) {
    return value == kNotEvaluated ? value : value + " " + std::string(unit);
}
// The words before the reason where a whole check could not be evaluated.
inline constexpr const char* kCheckNotEvaluated = "The check could not be evaluated: ";

struct ResultRow {
    std::string Label;
    std::string Values;
    std::string Ratio;
    std::string Reference;
    std::int16_t Colour = 0;

    bool Shown() const { return !Label.empty(); }
};

// Empties the four texts of a row (its colour stays): a row not shown.
inline void ClearTexts(ResultRow& row) {
    row.Label.clear();
    row.Values.clear();
    row.Ratio.clear();
    row.Reference.clear();
}

// Writes the comparison in a row's reference the way it holds: a usage
// factor above its limit turns " < 1.00  (Eq 7.50)" into " > 1.00  (Eq 7.50)",
// so that a failing line never reads as a pass without its colour (a
// black-and-white print). A passing row keeps its reference as it stands; a
// factor that is no number is no pass and is written as a failing one.
inline void WriteComparison(ResultRow& row, double uf, double allowed) {
    if (uf <= allowed) return;
    const auto at = row.Reference.find('<');
    if (at != std::string::npos) row.Reference[at] = '>';
}

// The one rule of every program for a row that could not be evaluated: red,
// and a comparison in its reference written as a failing row's (" > 1.00"),
// never as a pass (" < 1.00") on screen or on a black-and-white page.
inline void SetNotEvaluated(ResultRow& row) {
    row.Colour = kColourRed;
    WriteComparison(row, 1, 0);
}

// The verdict of a row whose reference is written: green within the limit,
// red above it (and for a factor that is no number), and the comparison
// written the way it holds.
inline void SetVerdict(ResultRow& row, double uf, double allowed) {
    row.Colour = uf <= allowed ? kColourGreen : kColourRed;
    WriteComparison(row, uf, allowed);
}

}  // namespace common
