#include <gtest/gtest.h>

#include "common/core/NumberParse.h"

using common::ParseNumber;

TEST(DetectDecimalSeparator, PointIsZeroCommaSortsBefore) {
    EXPECT_EQ(common::DetectDecimalSeparator("1.1"), 0);
    EXPECT_EQ(common::DetectDecimalSeparator("1,1"), -1);
    EXPECT_EQ(common::DetectDecimalSeparator("1_1"), 1);
}

TEST(ParseNumber, PointModeReadsEitherSeparatorAndLeadingNumber) {
    struct Case { const char* in; float value; const char* normalised; };
    const Case cases[] = {
        {"12,5", 12.5f, "12.5"},   {"12.5", 12.5f, "12.5"},   {"1,000", 1.0f, "1.000"},
        {"1.000", 1.0f, "1.000"},  {"  7.5mm", 7.5f, "7.5mm"}, {"abc", 0.0f, "abc"},
        {"", 0.0f, ""},            {"-3,25", -3.25f, "-3.25"}, {"2.1E+5", 210000.0f, "2.1E+5"},
        {"1 2", 12.0f, "1 2"},     {"0.1", 0.1f, "0.1"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(ParseNumber(text, 0), c.value) << c.in;
        EXPECT_EQ(text, c.normalised) << c.in;
    }
}

TEST(ParseNumber, CommaModeReadsEitherSeparatorAndRejectsText) {
    std::string text = "12.5";
    EXPECT_EQ(ParseNumber(text, -1), 12.5f);
    EXPECT_EQ(text, "12,5");
    text = " 1,000";
    EXPECT_EQ(ParseNumber(text, -1), 1.0f);
    for (const char* bad : {"abc", "", "7,5mm", "1,2,3"}) {
        std::string t = bad;
        EXPECT_THROW(ParseNumber(t, -1), common::TypeMismatch) << bad;
    }
    try {
        std::string t = "abc";
        ParseNumber(t, 1);
    } catch (const common::TypeMismatch& e) {
        EXPECT_STREQ(e.what(), "Input string mismatch ");
    }
}
