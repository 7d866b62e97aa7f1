#pragma once
// Arithmetic that fails loudly. Every operation of a check that can go wrong
// (square root of a negative, division by zero, overflow, NaN) goes through
// these helpers, which throw CalcFailure instead of letting a NaN or an
// infinity travel on into a usage factor.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace common {

class CalcFailure : public std::runtime_error {
public:
    enum class Kind { NegativeRoot, DivisionByZero, Overflow, NotANumber, OutOfRange };
    CalcFailure(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

namespace detail {
// The failures of the inline checks below, kept out of line so that the
// checks cost a compare where nothing fails (they run millions of times in a
// scan).
[[noreturn]] void ThrowNotFinite(double v, const char* what);
[[noreturn]] void ThrowSqrt(double x, const char* what);
[[noreturn]] void ThrowDiv(double a, double b, const char* what);
}  // namespace detail

// Throws NotANumber for NaN and Overflow for an infinity; returns v otherwise.
inline double Finite(double v, const char* what = "value") {
    if (!std::isfinite(v)) [[unlikely]]
        detail::ThrowNotFinite(v, what);
    return v;
}
inline float Finite(float v, const char* what = "value") {
    if (!std::isfinite(v)) [[unlikely]]
        detail::ThrowNotFinite(v, what);
    return v;
}

inline double Sqrt(double x, const char* what = "square root") {
    if (!std::isfinite(x) || x < 0) [[unlikely]]
        detail::ThrowSqrt(x, what);
    return std::sqrt(x);
}
inline double Div(double a, double b, const char* what = "division") {
    if (!std::isfinite(a) || !std::isfinite(b) || b == 0) [[unlikely]]
        detail::ThrowDiv(a, b, what);
    return Finite(a / b, what);
}
double Pow(double base, double exponent, const char* what = "power");
double Log(double x, const char* what = "logarithm");
double Exp(double x, const char* what = "exponential");

// Single-precision forms: the operation is done in float and checked.
inline float SqrtF(float x, const char* what = "square root") {
    if (!std::isfinite(x) || x < 0) [[unlikely]]
        detail::ThrowSqrt(x, what);
    return std::sqrt(x);
}
inline float DivF(float a, float b, const char* what = "division") {
    if (!std::isfinite(a) || !std::isfinite(b) || b == 0) [[unlikely]]
        detail::ThrowDiv(a, b, what);
    return Finite(a / b, what);
}

// Narrowing with overflow check (the value is rounded half to even first).
std::int16_t ToInt16(double v, const char* what = "integer");
std::int32_t ToInt32(double v, const char* what = "long integer");
// Narrowing a double to single precision (to the nearest single); a value
// that rounds beyond the largest single throws Overflow, as an infinity does,
// and NaN throws NotANumber.
inline float ToSingle(double v, const char* what = "single") {
    const float f = static_cast<float>(v);
    if (!std::isfinite(f)) [[unlikely]]
        detail::ThrowNotFinite(v, what);  // a finite v here rounded beyond the largest single: overflow
    return f;
}

}  // namespace common
