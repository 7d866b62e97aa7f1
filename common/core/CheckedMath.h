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

// Throws NotANumber for NaN and Overflow for an infinity; returns v otherwise.
double Finite(double v, const char* what = "value");
float Finite(float v, const char* what = "value");

double Sqrt(double x, const char* what = "square root");
double Div(double a, double b, const char* what = "division");
double Pow(double base, double exponent, const char* what = "power");
double Log(double x, const char* what = "logarithm");
double Exp(double x, const char* what = "exponential");

// Single-precision forms: the operation is done in float and checked.
float SqrtF(float x, const char* what = "square root");
float DivF(float a, float b, const char* what = "division");

// Narrowing with overflow check (the value is rounded half to even first).
std::int16_t ToInt16(double v, const char* what = "integer");
std::int32_t ToInt32(double v, const char* what = "long integer");
// Narrowing a double to single precision (to the nearest single); a value
// that rounds beyond the largest single throws Overflow.
float ToSingle(double v, const char* what = "single");

}  // namespace common
