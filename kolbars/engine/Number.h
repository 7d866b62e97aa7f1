#pragma once
// A field of the input record that keeps the numeric kind last stored into
// it: a 16-bit integer from the new-project defaults, a single from an input
// box, a double from a file or a batch row. Arithmetic reads it as a double;
// the file writer asks for the kind so that a typed 0.1 is written as 0.1
// and not with the digits of its double.
#include <cstdint>

namespace kolbars {

class Number {
public:
    enum class Kind : std::uint8_t { Integer, Single, Double };

    constexpr Number() = default;
    constexpr Number(std::int16_t v) : value_(v), kind_(Kind::Integer) {}
    constexpr Number(int v) : value_(v), kind_(Kind::Integer) {}
    constexpr Number(float v) : value_(v), kind_(Kind::Single) {}
    constexpr Number(double v) : value_(v), kind_(Kind::Double) {}

    constexpr operator double() const { return value_; }
    constexpr double Value() const { return value_; }
    constexpr Kind StoredKind() const { return kind_; }
    // The value in the precision it was stored with (exact for Integer and Single).
    constexpr float AsSingle() const { return static_cast<float>(value_); }

private:
    double value_ = 0;
    Kind kind_ = Kind::Integer;
};

}  // namespace kolbars
