#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/core/CheckedMath.h"
#include "common/core/Rounding.h"

using common::CalcFailure;

TEST(CheckedMath, FailuresThrowCalcFailureOfTheirKind) {
    auto kindOf = [](auto f) {
        try { f(); } catch (const CalcFailure& e) { return static_cast<int>(e.kind()); }
        return -1;
    };
    EXPECT_EQ(kindOf([] { common::Sqrt(-1e-9); }), static_cast<int>(CalcFailure::Kind::NegativeRoot));
    EXPECT_EQ(kindOf([] { common::Div(1, 0); }), static_cast<int>(CalcFailure::Kind::DivisionByZero));
    EXPECT_EQ(kindOf([] { common::Div(1e308, 1e-308); }), static_cast<int>(CalcFailure::Kind::Overflow));
    EXPECT_EQ(kindOf([] { common::Finite(std::nan("")); }), static_cast<int>(CalcFailure::Kind::NotANumber));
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
    EXPECT_EQ(common::ToInt16(354.5), 354);
    EXPECT_EQ(common::ToInt16(355.5), 356);
}
