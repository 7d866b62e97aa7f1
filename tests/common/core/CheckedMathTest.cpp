/*
 * Tests for the checked arithmetic helpers and the rounding functions. Each helper that meets a
 * fault is expected to throw CalcFailure, and kind() names the fault. A small lambda turns that
 * kind into an int, or gives -1 when nothing is thrown. The rounding tests pin RoundHalfEven and
 * ToInt16 to half-to-even and RoundHalfAway to half-away-from-zero, including doubles next to 0.5
 * and above 2^52. WholeOf and SingleOf return an empty optional where the value does not fit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <cstdint>
#include <string>

#include "common/core/CheckedMath.h"
#include "common/core/Rounding.h"

using common::CalcFailure;

TEST(CheckedMath, FailuresThrowCalcFailureOfTheirKind) {
    // Gives the kind as an int, or -1 when f returns normally, so a helper that should have thrown
    // shows up as a mismatched value rather than a silent pass.
    auto kindOf = [](auto f) {
        try {
            f();
        } catch (const CalcFailure& e) {
            return static_cast<int>(e.kind());
        }
        return -1;
    };
    EXPECT_EQ(kindOf([] { common::Sqrt(-1e-9); }), static_cast<int>(CalcFailure::Kind::NegativeRoot));
    EXPECT_EQ(kindOf([] { common::Div(1, 0); }), static_cast<int>(CalcFailure::Kind::DivisionByZero));
    // 1e308 / 1e-308 would be 1e616, far past the largest double (about 1.8e308). Both operands
    // are finite, so the quotient alone makes this an Overflow.
    EXPECT_EQ(kindOf([] { common::Div(1e308, 1e-308); }), static_cast<int>(CalcFailure::Kind::Overflow));
    EXPECT_EQ(kindOf([] { common::Finite(std::nan("")); }), static_cast<int>(CalcFailure::Kind::NotANumber));
    // 32767.6 rounds to 32768, one past the int16 maximum.
    EXPECT_EQ(kindOf([] { common::ToInt16(32767.6); }), static_cast<int>(CalcFailure::Kind::Overflow));
    EXPECT_EQ(kindOf([] { common::Sqrt(std::nan("")); }), static_cast<int>(CalcFailure::Kind::NotANumber));
    EXPECT_EQ(common::Sqrt(0.0), 0.0);
    EXPECT_EQ(common::Div(1, 4), 0.25);
}

TEST(Rounding, HalfEvenAndHalfAway) {
    EXPECT_EQ(common::RoundHalfEven(354.5), 354);
    EXPECT_EQ(common::RoundHalfEven(355.5), 356);
    EXPECT_EQ(common::RoundHalfEven(-2.5), -2);
    EXPECT_EQ(common::RoundHalfAway(2.5), 3);
    EXPECT_EQ(common::RoundHalfAway(-2.5), -3);
    // Like RoundHalfEven: 354.5 goes down to the even 354, and 355.5 goes up to 356.
    EXPECT_EQ(common::ToInt16(354.5), 354);
    EXPECT_EQ(common::ToInt16(355.5), 356);
    EXPECT_EQ(common::ToInt16(-0.5), 0);
    // Whole numbers up to the ends of the range are themselves.
    EXPECT_EQ(common::ToInt16(355.0), 355);
    EXPECT_EQ(common::ToInt16(32767.0), 32767);
    EXPECT_EQ(common::ToInt16(-32768.0), -32768);
    // -32768.4 rounds to -32768, which still fits, so the range is checked after rounding.
    EXPECT_EQ(common::ToInt16(-32768.4), -32768);
}

TEST(CheckedMath, EachHelperFailsOnItsOwnFault) {
    using Kind = CalcFailure::Kind;
    auto kindOf = [](auto f) {
        try {
            f();
        } catch (const CalcFailure& e) {
            return static_cast<int>(e.kind());
        }
        return -1;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Each result is paired with its call's text, so a failing comparison names the call. The kind
    // is computed when the array is built.
    struct Case {
        const char* name;
        int kind;
    };
    const Case cases[] = {
        {"Pow(-8, 1/3)", kindOf([] { common::Pow(-8, 1.0 / 3.0); })},
        {"Pow(0, -1)", kindOf([] { common::Pow(0, -1); })},
        {"Pow(10, 400)", kindOf([] { common::Pow(10, 400); })},
        {"Log(0)", kindOf([] { common::Log(0); })},
        {"Log(-1)", kindOf([] { common::Log(-1); })},
        {"Exp(1000)", kindOf([] { common::Exp(1000); })},
        {"SqrtF(-1)", kindOf([] { common::SqrtF(-1.0f); })},
        {"DivF(1e30, 1e-30)", kindOf([] { common::DivF(1e30f, 1e-30f); })},
        {"DivF(1, 0)", kindOf([] { common::DivF(1.0f, 0.0f); })},
        {"Div(0, 0)", kindOf([] { common::Div(0, 0); })},
        {"Div(NaN, 1)", kindOf([] { common::Div(std::nan(""), 1); })},
        {"Div(1, inf)", kindOf([&] { common::Div(1, inf); })},
        {"ToSingle(1e39)", kindOf([] { common::ToSingle(1e39); })},
        {"ToInt16(-32768.6)", kindOf([] { common::ToInt16(-32768.6); })},
        {"ToInt32(2147483647.5)", kindOf([] { common::ToInt32(2147483647.5); })},
        {"ToInt16(NaN)", kindOf([] { common::ToInt16(std::nan("")); })},
        {"ToSingle(NaN)", kindOf([] { common::ToSingle(std::nan("")); })},
        {"ToSingle(-inf)", kindOf([&] { common::ToSingle(-inf); })},
        {"ToSingle(-3.41e38)", kindOf([] { common::ToSingle(-3.41e38); })},
    };
    // Listed in the same order as cases, one entry each. Div(1, inf) and ToSingle(-inf) are
    // expected as Overflow, while the NaN inputs are NotANumber.
    const Kind expected[] = {Kind::NegativeRoot,   Kind::DivisionByZero, Kind::Overflow,     Kind::OutOfRange,
                             Kind::OutOfRange,     Kind::Overflow,       Kind::NegativeRoot, Kind::Overflow,
                             Kind::DivisionByZero, Kind::DivisionByZero, Kind::NotANumber,   Kind::Overflow,
                             Kind::Overflow,       Kind::Overflow,       Kind::Overflow,     Kind::NotANumber,
                             Kind::NotANumber,     Kind::Overflow,       Kind::Overflow};
    // Stops the build if a case is added without its expected kind, since the loop indexes both
    // arrays.
    static_assert(std::size(cases) == std::size(expected));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].kind, static_cast<int>(expected[i])) << cases[i].name;

    // Values at the edges that are no fault.
    EXPECT_EQ(common::Pow(-2, 3), -8.0);
    EXPECT_EQ(common::Pow(0, 0), 1.0);
    EXPECT_EQ(common::ToInt16(-32768.4), -32768);
    // -32768.5 lies halfway between -32769 and -32768. Half to even picks -32768, which fits.
    EXPECT_EQ(common::ToInt16(-32768.5), -32768);                                  // half to even
    EXPECT_EQ(common::ToSingle(3.4028235e38), std::numeric_limits<float>::max());  // rounds to the largest
    // 1e-50 is below the smallest float and comes back as zero; it is not reported as a fault.
    EXPECT_EQ(common::ToSingle(1e-50), 0.0f);
    EXPECT_EQ(common::SqrtF(2.25f), 1.5f);
    EXPECT_EQ(common::Log(1), 0.0);

    // The message names what failed.
    try {
        // The optional second argument labels the failure. Here the test only asks that the label
        // appears somewhere in what().
        common::Sqrt(-4, "Eq 7.16 root");
        ADD_FAILURE();
    } catch (const CalcFailure& e) {
        EXPECT_NE(std::string(e.what()).find("Eq 7.16 root"), std::string::npos);
    }
    try {
        common::ToSingle(1e39, "Ne");
        ADD_FAILURE();
    } catch (const CalcFailure& e) {
        // For ToSingle the whole message is the label, a colon and the fault's name.
        EXPECT_EQ(std::string(e.what()), "Ne: overflow");
    }
}

TEST(Rounding, HalfAwayIsExactNearAHalf) {
    // 0.49999999999999994 is the double just below 0.5: it rounds to 0. Adding
    // 0.5 first would give exactly 1.0 and round it up.
    EXPECT_EQ(common::RoundHalfAway(0.49999999999999994), 0.0);
    EXPECT_EQ(common::RoundHalfAway(-0.49999999999999994), 0.0);
    // 2^52 + 1 is odd and whole: it stays (adding 0.5 would round to 2^52 + 2).
    EXPECT_EQ(common::RoundHalfAway(4503599627370497.0), 4503599627370497.0);
    EXPECT_EQ(common::RoundHalfEven(4503599627370497.0), 4503599627370497.0);
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of a zero result is not checked here or
    // for -0.5.
    EXPECT_EQ(common::RoundHalfEven(0.5), 0.0);
    EXPECT_EQ(common::RoundHalfEven(1.5), 2.0);
    EXPECT_EQ(common::RoundHalfEven(-0.5), 0.0);
    // Rounds toward negative infinity: -2.5 gives -3, where truncation would give -2.
    EXPECT_EQ(common::IntFloor(-2.5), -3.0);
}

// A whole-number field takes the value rounded half to even, and the range
// is judged after the rounding: 32767.5 rounds to 32768, which a 16-bit
// field cannot hold, while -32768.5 rounds to -32768, which it can.
TEST(Rounding, WholeAndSingleFieldsHoldOnlyWhatFits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        std::optional<std::int16_t> whole16;
        std::optional<std::int32_t> whole32;
    } wholes[] = {
        // clang-format off
        {354.5, 354, 354},          {355.5, 356, 356},       {32766.5, 32766, 32766},
        {32767.5, std::nullopt, 32768}, {-32768.5, -32768, -32768}, {-32769.5, std::nullopt, -32770},
        {2147483647.4, std::nullopt, 2147483647}, {2147483647.5, std::nullopt, std::nullopt},
        {nan, std::nullopt, std::nullopt}, {inf, std::nullopt, std::nullopt}, {-inf, std::nullopt, std::nullopt},
        // clang-format on
    };
    // Each value is checked at both widths. 32767.5 rounds to the even 32768, which only int32
    // holds. 2147483647.5 rounds to the even 2147483648, which neither holds.
    for (const auto& c : wholes) {
        EXPECT_EQ(common::WholeOf<std::int16_t>(c.v), c.whole16) << c.v;
        EXPECT_EQ(common::WholeOf<std::int32_t>(c.v), c.whole32) << c.v;
    }
    const double fltMax = std::numeric_limits<float>::max();
    EXPECT_EQ(common::SingleOf(fltMax), std::numeric_limits<float>::max());
    EXPECT_EQ(common::SingleOf(-0.05), -0.05f);
    // SingleOf must refuse even the next double above FLT_MAX, so its limit is the float maximum
    // itself.
    for (const double beyond : {std::nextafter(fltMax, inf), -1e40, inf, nan})
        EXPECT_FALSE(common::SingleOf(beyond).has_value()) << beyond;
}
