#pragma once
// Reading typed numbers. Both "," and "." are read as the decimal separator,
// never as digit grouping, whatever the locale writes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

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

// Parses a typed number and normalises the caller's text in place (leading
// blanks removed, the other separator replaced). Decimal-point mode never
// fails: it reads the leading number, 0 when there is none. Decimal-comma mode
// throws TypeMismatch for a text that is not a number. The result is rounded
// to single precision.
float ParseNumber(std::string& text, DecimalMode mode);

}  // namespace common
