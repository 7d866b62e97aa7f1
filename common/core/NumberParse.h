#pragma once
// Reading typed numbers. Both "," and "." are read as the decimal separator,
// never as digit grouping, whatever the locale writes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/core/CheckedMath.h"

namespace common {

// 0: the locale writes 1.1 with a decimal point; -1 or 1: it writes something
// else (in practice a decimal comma). Set once at start-up.
using DecimalMode = std::int16_t;

// The text is how the locale formats the number 1.1 with the pattern "0.0".
// The result is the ordinal comparison of that text with "1.1": 0 when equal,
// -1 when it sorts before (so "1,1" gives -1), 1 when after.
DecimalMode DetectDecimalSeparator(std::string_view localeFormattedOnePointOne);

// A text that is not wholly a number.
class TypeMismatch : public std::runtime_error {
public:
    TypeMismatch() : std::runtime_error("Input string mismatch ") {}
};

// The text shown for a TypeMismatch.
inline constexpr const char* kInputStringMismatch = "Input string mismatch ";

// The text shown for a typed number that its field cannot hold (1e40 in a
// single, 1e12 in a 32-bit whole number): it is refused for its size, never
// with a range rule that it may well meet.
inline constexpr const char* kBeyondNumberRange = "Number beyond the number range ";

// Parses a typed number and normalises the caller's text in place: leading
// space characters removed (trailing ones stay), and in decimal-point mode
// every "," replaced by ".", in decimal-comma mode every "." by ",". So either
// separator is a decimal separator and neither is ever digit grouping: "1,000"
// and "1.000" both read as 1.
//
// The whole text must be one number: optional blanks (spaces, tabs), an
// optional sign, digits with at most one decimal separator (one digit at
// least: ".5" and "5." are numbers), an optional exponent, optional blanks.
// The exponent is E or e with an optional sign and digits; in decimal-point
// mode (mode 0) D or d as well. Anything else throws TypeMismatch ("Input
// string mismatch "): letters ("O.25", "-1OO", "abc", "7.5mm"), a second
// separator ("1.2.3"), an exponent without digits ("1.5E"), blanks inside
// ("1 000"), "inf", "nan" and the empty text.
//
// The result is rounded to single precision. In either mode a number that
// rounds beyond the single range (such as "1E39") throws
// CalcFailure(Overflow) instead of giving an infinity; one too small for a
// single reads as 0 or the nearest tiny single.
float ParseNumber(std::string& text, DecimalMode mode);

// A typed number as the single it rounds to and as the double that a file
// holding the same text gives. A field of single precision takes the single,
// any other (a double, a stored number) the double: a typed text, the same
// text read from a case file and a batch row's cell are one number.
struct TypedValue {
    float single = 0;
    double exact = 0;
    constexpr TypedValue() = default;
    constexpr TypedValue(float v) : single(v), exact(v) {}
    constexpr TypedValue(float s, double e) : single(s), exact(e) {}
    template <class Field>
    void StoreInto(Field& field) const {
        if constexpr (std::is_same_v<Field, float>) field = single;
        else field = exact;
    }
};

// A batch file's cell read as a single, as a typed value: a field of double
// precision takes the double that the single's shortest text reads as
// ("0.03" for the single of 0.03), which the same text typed or read from a
// case file gives too.
TypedValue CellValue(float single);

// A typed text read for an input box: its value, or why it is refused.
struct TypedReading {
    enum class Refusal { None, NotANumber, BeyondRange };
    float value = 0;
    Refusal refusal = Refusal::None;
    double typed = 0;  // the number as a double, as a file holding the text gives it
    TypedValue Value() const { return {value, typed}; }
    // The warning of a refused text: kInputStringMismatch or kBeyondNumberRange.
    const char* Warning() const { return refusal == Refusal::NotANumber ? kInputStringMismatch : kBeyondNumberRange; }
};

// ParseNumber for a box: the text normalised as there, and in place of the
// failures the box's warning (a text that is no number, one beyond the
// single range). Line ends at the end of the text (a value pasted from a
// spreadsheet cell, "12\n") are blanks and are dropped with the blanks among
// them; a line end inside the text leaves it no number.
TypedReading ReadTypedNumber(std::string& text, DecimalMode mode);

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
