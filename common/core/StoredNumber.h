#pragma once
// A number of an input record that keeps the numeric kind last stored into
// it: a 16-bit integer from the new-project defaults, a single where a single
// is stored, a double from an input box, a file or a batch row (each the
// number its text is). Arithmetic reads it as a double;
// the display and the file writers ask for the kind, so that a typed 0.1 is
// shown and written as 0.1 and not with the digits of its double.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/NumberFormat.h"

namespace common {

class StoredNumber {
public:
    enum class Kind : std::uint8_t { Integer, Single, Double };

    constexpr StoredNumber() = default;
    constexpr StoredNumber(std::int16_t v) : value_(v), kind_(Kind::Integer) {}
    constexpr StoredNumber(int v) : value_(v), kind_(Kind::Integer) {}
    constexpr StoredNumber(float v) : value_(v), kind_(Kind::Single) {}
    constexpr StoredNumber(double v) : value_(v), kind_(Kind::Double) {}

    constexpr operator double() const { return value_; }
    constexpr double Value() const { return value_; }
    constexpr Kind StoredKind() const { return kind_; }
    // The value in the precision it was stored with (exact for Integer and Single).
    constexpr float AsSingle() const { return static_cast<float>(value_); }

    // Display text with one of the display patterns ("##0.0"): a single with
    // the digits of the single, any other kind with those of its double.
    std::string Format(std::string_view pattern, char decimalSeparator) const {
        return kind_ == Kind::Single ? FormatNumber(AsSingle(), pattern, decimalSeparator)
                                     : FormatNumber(value_, pattern, decimalSeparator);
    }

private:
    double value_ = 0;
    Kind kind_ = Kind::Integer;
};

}  // namespace common
