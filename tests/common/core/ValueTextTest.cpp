// A value is named with its pattern's digits unless those read as another
// value; then with the shortest digits that give it back. Worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"

namespace {

struct NameCase {
    double value;
    common::FixedPattern pattern;  // its text is the pattern read when used
    const char* named;
};

// Both ways a value is named: by a pattern read when used, and by one read
// when the program was compiled (the rows' way, which tests the pattern's
// own text first).
template <typename T>
void ExpectNamed(T value, const common::FixedPattern& pattern, const std::string& named) {
    EXPECT_EQ(common::ValueText(value, pattern.Text()), named) << value << " " << pattern.Text();
    std::string row = "<";
    common::AppendValueText(row, value, pattern, '.');
    EXPECT_EQ(row, "<" + named) << value << " " << pattern.Text();
}

// A double named: the pattern's text where it is the value, else its own
// shortest digits between the pattern's literal texts.
TEST(ValueText, PatternDigitsWhereTheyAreTheValue) {
    const NameCase cases[] = {
        // clang-format off
        {12, "#0.0", "12.0"}, {0.1, "#0.0", "0.1"}, {12.25, "#0.00", "12.25"}, {1, "0.00", "1.00"},
        {5, "#00", "5"}, {49, "#00", "49"}, {3000, "#00", "3000"}, {0, "#0.0", "0.0"},
        // Rounding would name another value: onto a bound, or past it.
        {0.05, "#0.0", "0.05"}, {0.04, "#0.0", "0.04"}, {49.9, "#00", "49.9"}, {9.9, "#00", "9.9"},
        {12.35, "#0.0", "12.35"}, {0.955, "0.00", "0.955"}, {-0.04, "#0.0", "-0.04"}, {2.675, "0.00", "2.675"},
        // "#" places: a value with fewer decimals keeps the pattern's text.
        {0.95, "#.##", ".95"}, {0.955, "#.##", "0.955"}, {355, "0.##", "355."}, {0, "###", "0"},
        // Literal texts stay around the value.
        {12.5, "#0.0 mm", "12.5 mm"}, {12.55, "#0.0 mm", "12.55 mm"},
        // Exponent patterns are read back.
        {210000, "0.00E+0", "2.10E+5"}, {999, "0.00E+0", "9.99E+2"}, {999.6, "0.00E+0", "999.6"},
        {205500, "0.00E+0", "205500"}, {1000, "0.00E+0", "1.00E+3"},
        // A double a whole number of the pattern's units, read back (0.5 of a
        // UF of 1, 600 with two whole zeros), and one a step beside such a
        // number: scaled by 10 it rounds to 9, but "0.9" reads as 0.9.
        {0.5, "0.00", "0.50"}, {0.4775, "0.0000", "0.4775"}, {600, "00", "600"}, {5, "00", "5"},
        {0.8999999999999999, "0.0", "0.8999999999999999"}, {1.7000000000000002, "0.0", "1.7000000000000002"},
        // clang-format on
    };
    for (const NameCase& c : cases) {
        ExpectNamed(c.value, c.pattern, c.named);
        // Gathered into a row among other parts, the same name.
        std::string row;
        common::AppendText(row, '.', '<', common::Val(c.value, c.pattern), '>');
        EXPECT_EQ(row, "<" + std::string(c.named) + ">") << c.value << " " << c.pattern.Text();
    }
}

// A single is named with a single's digits: its pattern text read as a
// single, its own digits those of the single (0.05f, not 0.0500000007).
TEST(ValueText, SingleNamedWithItsOwnDigits) {
    const NameCase cases[] = {
        // clang-format off
        {0.1, "#0.0", "0.1"}, {0.05, "#0.0", "0.05"}, {0.955, "0.00", "0.955"}, {0.95, "0.00", "0.95"},
        {1.15, "#0.00", "1.15"}, {1.15, "#0.0", "1.15"}, {9.25, "#0.0", "9.25"}, {16.1, "##0", "16.1"},
        {80.04, "#0.0", "80.04"}, {1234567, "#00", "1234567"},
        // clang-format on
    };
    for (const NameCase& c : cases) ExpectNamed(static_cast<float>(c.value), c.pattern, c.named);
    // A double that a single holds exactly came from a single (a table row,
    // a single field, a batch cell): named with the single's digits.
    ExpectNamed(static_cast<double>(0.7f), "0.00", "0.70");
    ExpectNamed(static_cast<double>(10.2f), "0.0", "10.2");
    ExpectNamed(static_cast<double>(0.05f), "#0.0", "0.05");
    ExpectNamed(static_cast<double>(210000.0f), "0.00E+0", "2.10E+5");
    std::string label;
    common::AppendText(label, '.', common::Val(static_cast<double>(80.04f), "00"), 'x', common::Val(5.0, "0.0"));
    EXPECT_EQ(label, "80.04x5.0");
    // The neighbours of a bound are told from it.
    const float above = std::nextafter(0.1f, 1.0f);
    EXPECT_EQ(common::ValueText(above, "#0.0"), common::RoundTripText(above));
    EXPECT_NE(common::ValueText(std::nextafter(0.1f, 0.0f), "#0.0"), "0.1");
}

// A single of more significant digits than the 7 of its decimal form: the
// pattern writes that form rounded ("123456.80" for 123456.7890625), which
// names another single; the name is the single's own digits, by every
// route, and a double a single holds is named as that single by each.
TEST(ValueText, SingleOfMoreDigitsThanItsDecimalForm) {
    struct Case {
        float value;
        common::FixedPattern pattern;
        const char* named;
    };
    const Case cases[] = {
        // clang-format off
        // 123456.7890625 = 15802469/128; its neighbours are 1/128 away, so
        // "123456.79" reads back and "123456.8" does not.
        {123456.7890625f, "0.00", "123456.79"}, {-123456.7890625f, "0.00", "-123456.79"},
        {123456.75f, "0.00", "123456.75"}, {123456.75f, "#0.0", "123456.75"},
        // 1234567.5 (a step of 1/8): the 7-digit form is 1234568.
        {1234567.5f, "0.0", "1234567.5"}, {1234567.5f, "0.0 mm", "1234567.5 mm"},
        // More digits than the decimal form whose pattern text reads back.
        {1234567.0f, "0.0", "1234567.0"}, {1234567.0f, "0.00", "1234567.00"},
        // clang-format on
    };
    for (const Case& c : cases) {
        ExpectNamed(c.value, c.pattern, c.named);
        ExpectNamed(static_cast<double>(c.value), c.pattern, c.named);
        EXPECT_EQ(common::BoxText(c.value, c.pattern.Text()), c.named) << c.value << " " << c.pattern.Text();
        std::string row;
        common::AppendText(row, '.', '<', common::Val(c.value, c.pattern), '|',
                           common::Val(static_cast<double>(c.value), c.pattern), '|',
                           common::BoxVal(c.value, c.pattern), '>');
        EXPECT_EQ(row, "<" + std::string(c.named) + "|" + c.named + "|" + c.named + ">") << c.value;
    }
}

// The general form (an empty pattern) names a value with its shortest
// digits, as RoundTripText writes them: a single with a single's, a double a
// single holds as that single, every other double with a double's.
TEST(ValueText, GeneralFormIsTheRoundTripText) {
    std::uint64_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 11;
    };
    const double scales[] = {1, 10, 100, 1000, 1e4, 1e5, 1e6, 1e7, 1e8};
    for (int i = 0; i < 20000; ++i) {
        // Decimal texts of up to 9 digits at every scale, as typed or read.
        const double units = static_cast<double>(next() % 1000000000) - 5e8 * static_cast<double>(i % 2);
        const double d = units / scales[i % 9] / (i % 3 == 0 ? 1000 : 1);
        const float f = static_cast<float>(d);
        const std::string named = static_cast<double>(f) == d ? common::RoundTripText(f) : common::RoundTripText(d);
        EXPECT_EQ(common::ValueText(d, ""), named) << d;
        EXPECT_EQ(common::ValueText(f, "", ','), common::RoundTripText(f, ',')) << f;
    }
    // Each side of the bounds of the few-digit way and of the exponent form.
    for (double d : {0.0,       -0.0,          0.0001, 0.00009999, 0.00005,          1e-4, 999999.0,
                     1e6,       1234567.0,     1e7,    12345678.0, 99999999999999.0, 1e14, 123456789012345.0,
                     1e15,      0.1,           0.05,   -100.00001, 12.345678,        0.3,  2.675,
                     1.0000001, 0.000123456789}) {
        const float f = static_cast<float>(d);
        EXPECT_EQ(common::ValueText(f, ""), common::RoundTripText(f)) << d;
        const std::string named = static_cast<double>(f) == d ? common::RoundTripText(f) : common::RoundTripText(d);
        EXPECT_EQ(common::ValueText(d, ""), named) << d;
    }
    EXPECT_EQ(common::ValueText(12.345678, ""), "12.345678");
    EXPECT_EQ(common::ValueText(-100.00001f, ""), "-100.00001");
    EXPECT_EQ(common::ValueText(3000.0, ""), "3000");
    EXPECT_EQ(common::ValueText(0.05, "", ','), "0,05");
    EXPECT_EQ(common::ValueText(0.00005, ""), "5E-05");
}

// The separator, the row-part form and the non-finite values.
TEST(ValueText, SeparatorPartsAndNonFinite) {
    EXPECT_EQ(common::ValueText(0.05, "#0.0", ','), "0,05");
    EXPECT_EQ(common::ValueText(12.0, "#0.0", ','), "12,0");
    std::string row = "UF < ";
    common::AppendText(row, ',', common::Val(0.955f, "0.00"), " / ", common::Val(1.0f, "0.00"));
    EXPECT_EQ(row, "UF < 0,955 / 1,00");
    EXPECT_EQ(common::ValueText(std::numeric_limits<double>::quiet_NaN(), "#0.0"), "NaN");
    EXPECT_EQ(common::ValueText(std::numeric_limits<float>::infinity(), "#0.0"), "Inf");
}

// A box writes its pattern's text wherever it reads back as the value the
// box holds, its zeros ahead of the whole part too ("05"); a name drops
// those zeros ("5") and keeps the one of "0.5". Elsewhere both give the
// shortest digits, between the pattern's literal texts.
TEST(ValueText, BoxKeepsThePatternsZerosANameDropsThem) {
    struct Case {
        double value;
        const char* pattern;
        const char* box;
        const char* named;
    };
    const Case cases[] = {
        // clang-format off
        {5, "#00", "05", "5"}, {0, "#00", "00", "0"}, {-5, "#00", "-05", "-5"}, {35, "#000", "035", "35"},
        {0.5, "0.0", "0.5", "0.5"}, {0.5, "00.0", "00.5", "0.5"}, {5, "#00 mm", "05 mm", "5 mm"},
        {12, "#0.0", "12.0", "12.0"}, {1, "0.00", "1.00", "1.00"}, {235, "#000", "235", "235"},
        {210000, "0.00E+0", "2.10E+5", "2.10E+5"},
        // The pattern's text names another value: the value's own digits.
        {0.04, "#0.0", "0.04", "0.04"}, {4.5, "#00", "4.5", "4.5"}, {12.05, "#0.0", "12.05", "12.05"},
        {999.6, "0.00E+0", "999.6", "999.6"},
        // clang-format on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(common::BoxText(c.value, c.pattern), c.box) << c.value << " " << c.pattern;
        EXPECT_EQ(common::ValueText(c.value, c.pattern), c.named) << c.value << " " << c.pattern;
    }
    // The parts of a row's text, their patterns fixed in the source.
    std::string part;
    common::AppendText(part, '.', common::BoxVal(5.0, "#00"), '|', common::Val(5.0, "#00"), '|',
                       common::BoxVal(12.05f, "#0.0"), '|', common::Val(-5.0f, "#00"));
    EXPECT_EQ(part, "05|5|12.05|-5");
    // A single with a single's digits, a double a single holds as that single.
    EXPECT_EQ(common::BoxText(0.955f, "0.00"), "0.955");
    EXPECT_EQ(common::BoxText(static_cast<double>(12.05f), "#0.0"), "12.05");
    EXPECT_EQ(common::BoxText(static_cast<double>(0.04f), "#0.0", ','), "0,04");
    EXPECT_EQ(common::BoxText(std::int16_t{5}, "#00", '.'), "05");
    // A stored number in the precision of its kind.
    EXPECT_EQ(common::BoxText(common::StoredNumber(12.05), "#0.0", '.'), "12.05");
    EXPECT_EQ(common::BoxText(common::StoredNumber(12.05f), "#0.0", '.'), "12.05");
    // A yield stress: blank where none was read.
    EXPECT_EQ(common::YieldText(0), "");
    EXPECT_EQ(common::YieldText(355), "355");
    EXPECT_EQ(common::YieldText(35), "035");
    EXPECT_EQ(common::YieldText(355.5, ','), "355,5");
}

}  // namespace
