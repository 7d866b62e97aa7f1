#include "common/core/CheckedMath.h"

#include <limits>

#include "common/core/Rounding.h"

namespace common {

namespace {
std::string Msg(const char* what, const char* problem) { return std::string(what) + ": " + problem; }
}  // namespace

namespace detail {

void ThrowNotFinite(double v, const char* what) {
    if (std::isnan(v)) throw CalcFailure(CalcFailure::Kind::NotANumber, Msg(what, "not a number"));
    throw CalcFailure(CalcFailure::Kind::Overflow, Msg(what, "overflow"));
}

void ThrowSqrt(double x, const char* what) {
    Finite(x, what);
    throw CalcFailure(CalcFailure::Kind::NegativeRoot, Msg(what, "square root of a negative number"));
}

void ThrowDiv(double a, double b, const char* what) {
    Finite(a, what);
    Finite(b, what);
    throw CalcFailure(CalcFailure::Kind::DivisionByZero, Msg(what, "division by zero"));
}

}  // namespace detail

double Pow(double base, double exponent, const char* what) {
    Finite(base, what);
    Finite(exponent, what);
    if (base == 0 && exponent < 0) throw CalcFailure(CalcFailure::Kind::DivisionByZero, Msg(what, "division by zero"));
    if (base < 0 && exponent != std::floor(exponent))
        throw CalcFailure(CalcFailure::Kind::NegativeRoot, Msg(what, "fractional power of a negative number"));
    return Finite(std::pow(base, exponent), what);
}

double Log(double x, const char* what) {
    Finite(x, what);
    if (x <= 0) throw CalcFailure(CalcFailure::Kind::OutOfRange, Msg(what, "logarithm of a number not above zero"));
    return std::log(x);
}

double Exp(double x, const char* what) { return Finite(std::exp(Finite(x, what)), what); }

std::int16_t ToInt16(double v, const char* what) {
    // A whole number within range (a yield stress from the table, a count)
    // is itself: no rounding to work out.
    if (v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max()) {
        const auto whole = static_cast<std::int16_t>(v);
        if (whole == v) return whole;
    }
    const std::optional<std::int16_t> r = WholeOf<std::int16_t>(Finite(v, what));
    if (!r) throw CalcFailure(CalcFailure::Kind::Overflow, Msg(what, "overflow"));
    return *r;
}

std::int32_t ToInt32(double v, const char* what) {
    const std::optional<std::int32_t> r = WholeOf<std::int32_t>(Finite(v, what));
    if (!r) throw CalcFailure(CalcFailure::Kind::Overflow, Msg(what, "overflow"));
    return *r;
}

}  // namespace common
