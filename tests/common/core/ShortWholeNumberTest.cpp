#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/core/NumberParse.h"
#include "common/core/ShortWholeNumber.h"

namespace {

// A text of "-" and up to seven digits reads as ParseNumber reads it in
// either mode, to the bit (-0 included); anything else is left to ParseNumber.
TEST(ShortWholeNumber, ParseNumbersValueOrNothing) {
    for (const char* text : {"0", "-0", "7", "-7", "0000000", "0000001", "9999999", "-9999999", "355", "210000"}) {
        for (const common::DecimalMode mode : {common::DecimalMode{0}, common::DecimalMode{1}}) {
            std::string typed = text;
            const float expected = common::ParseNumber(typed, mode);
            const auto got = common::ShortWholeNumber(text);
            ASSERT_TRUE(got.has_value()) << text;
            EXPECT_EQ(std::memcmp(&*got, &expected, sizeof expected), 0) << text << " mode " << mode;
        }
    }
    for (const char* text : {"", "-", "10000000", "-10000000", "1.5", "1,5", "+5", " 5", "5 ", "1E3", "--1", "x"})
        EXPECT_FALSE(common::ShortWholeNumber(text).has_value()) << text;
}

}  // namespace
