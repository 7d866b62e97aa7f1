#pragma once
// The one formatter of display patterns: "0" a digit always written, "#" a
// digit written only when significant, "." the decimal separator (written as
// the caller's separator), "E+0"/"E-0" a decimal exponent. Values round half
// away from zero at the pattern's last decimal, on their decimal form (15
// significant digits for a double, 7 for a single), so 1.15 shows as 1.2 with
// "#0.0" whichever precision holds it.
#include <string>
#include <string_view>

namespace common {

std::string FormatNumber(double value, std::string_view pattern, char decimalSeparator = '.');
std::string FormatNumber(float value, std::string_view pattern, char decimalSeparator = '.');

// The general conversion of a number to text: the shortest form with up to 7
// (single) or 15 (double) significant digits, exponent form for very large or
// small magnitudes ("1E+07", "1.5E-05"), no leading blank.
std::string GeneralText(float value, char decimalSeparator = '.');
std::string GeneralText(double value, char decimalSeparator = '.');

}  // namespace common
