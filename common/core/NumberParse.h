#pragma once
// Reading typed numbers. Both "," and "." are read as the decimal separator,
// never as digit grouping, whatever the locale writes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "CheckedMath.h"

namespace common {

// 0: the locale writes 1.1 with a decimal point; -1 or 1: it writes something
// else (in practice a decimal comma). Set once at start-up.
using DecimalMode = std::int16_t;

// The text is how the locale formats the number 1.1 with the pattern "0.0".
// The result is the ordinal comparison of that text with "1.1": 0 when equal,
// -1 when it sorts before (so "1,1" gives -1), 1 when after.
DecimalMode DetectDecimalSeparator(std::string_view localeFormattedOnePointOne);

// A text that is no number where the locale writes a decimal comma.
class TypeMismatch : public std::runtime_error {
public:
    TypeMismatch() : std::runtime_error("Input string mismatch ") {}
};

// The text shown for a TypeMismatch.
inline constexpr const char* kInputStringMismatch = "Input string mismatch ";

// Parses a typed number and normalises the caller's text in place: leading
// space characters removed (trailing ones stay), and in decimal-point mode
// every "," replaced by ".", in decimal-comma mode every "." by ",". So either
// separator is a decimal separator and neither is ever digit grouping: "1,000"
// and "1.000" both read as 1.
//
// Decimal-point mode (mode 0) reads the leading number of the text: blanks,
// tabs and line feeds anywhere are skipped; an optional sign, digits with at
// most one ".", and an optional exponent (E or D, optional sign, digits) are
// read up to the first other character; an exponent without digits counts as
// none. A text with no leading number reads as 0 ("abc", "", "mm7"), and
// "  7.5mm" reads as 7.5. This mode does not reject text.
//
// Decimal-comma mode (any other mode) takes the whole text as a number in the
// locale's form: optional blanks, an optional sign, digits with at most one
// ",", an optional exponent, optional blanks. Anything else, the empty text
// included, throws TypeMismatch ("Input string mismatch ").
//
// The result is rounded to single precision. In either mode a number that
// rounds beyond the single range (such as "1E39") throws
// CalcFailure(Overflow) instead of giving an infinity; one too small for a
// single reads as 0 or the nearest tiny single.
float ParseNumber(std::string& text, DecimalMode mode);

// Converts a whole number text in "." notation to a value, whatever the C
// locale of the process says (Qt sets it from the environment, and strtod
// would then read "7.5" as 7 under a decimal-comma locale). Accepted: an
// optional sign, digits with at most one "." (at least one digit: "5.", ".5"),
// an optional exponent E or e with optional sign and digits. Nothing else: no
// blanks, no "inf", "nan" or hexadecimal. Returns false for any other text and
// leaves value unchanged; a number beyond the type's range gives an infinity
// of its sign, one too small for it gives zero of its sign (or the nearest
// tiny value).
bool ParseDotNumber(std::string_view text, double& value);
bool ParseDotNumber(std::string_view text, float& value);

}  // namespace common
