#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "common/core/NumberFormat.h"

using common::FormatNumber;
using common::GeneralText;
using common::RoundTripText;

namespace {
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};
}  // namespace

// Every display pattern of the suite, worked by hand: round half away from
// zero on the value's 15-digit decimal form, "0" always written, "#" only when
// significant. Binary expansions quoted where they decide the case.
TEST(FormatNumber, EveryPatternWithHalvesNegativesAndZero) {
    const FormatCase cases[] = {
        // Whole numbers: "#00" at least two digits, "#000" three.
        // clang-format off
        {3000, "#00", "3000"}, {5, "#00", "05"}, {0, "#00", "00"}, {-5, "#00", "-05"},
        {4.5, "#00", "05"}, {-4.5, "#00", "-05"}, {-0.4, "#00", "00"},
        {5, "#0", "5"}, {0, "#0", "0"}, {2.5, "#0", "3"}, {-2.5, "#0", "-3"}, {-0.4, "#0", "0"},
        {3000, "##0", "3000"}, {0, "##0", "0"}, {-0.5, "##0", "-1"}, {0.49, "##0", "0"},
        {85, "#000", "085"}, {0, "#000", "000"}, {1234.5, "#000", "1235"}, {-7, "#000", "-007"},
        {8, "00", "08"}, {123, "00", "123"}, {0, "00", "00"},
        {178.2, "0", "178"}, {0.5, "0", "1"}, {-0.5, "0", "-1"}, {0, "0", "0"},
        // clang-format on
        // "#" alone writes nothing for a zero whole part.
        // clang-format off
        {0, "###", ""}, {0.4, "###", ""}, {-0.4, "###", ""}, {0.5, "###", "1"}, {-12.5, "###", "-13"},
        {1234, "###", "1234"}, {1234.5, "#####", "1235"}, {0, "#####", ""},
        {1, "#", "1"}, {12, "#", "12"}, {0, "#", ""},
        // clang-format on
        // One decimal.
        {20, "#0.0", "20.0"},
        {12, "#0.0", "12.0"},
        {0, "#0.0", "0.0"},
        {0.05, "#0.0", "0.1"},
        {-0.05, "#0.0", "-0.1"},
        {-0.04, "#0.0", "0.0"},
        {1.15, "#0.0", "1.2"},  // 1.149999999999999911 is 1.15000000000000 to 15 digits
        {-100, "##0.0", "-100.0"},
        {0.25, "##0.0", "0.3"},
        {-0.25, "##0.0", "-0.3"},
        {999.95, "##0.0", "1000.0"},  // 999.950000000000045
        // clang-format off
        {1.1, "0.0", "1.1"}, {-0.05, "0.0", "-0.1"}, {0, "0.0", "0.0"},
        {5, "00.0", "05.0"}, {123.45, "00.0", "123.5"}, {-0.96, "00.0", "-01.0"}, {0, "00.0", "00.0"},
        {5, "###0.0", "5.0"}, {0.5, "###.0", ".5"}, {0.04, "###.0", ".0"}, {0.5, "#.0", ".5"},
        // clang-format on
        // Two decimals.
        {1.15, "#0.00", "1.15"},
        {0.5, "#0.00", "0.50"},
        {0.005, "#0.00", "0.01"},
        {-0.004, "#0.00", "0.00"},
        {2.675, "#0.00", "2.68"},  // 2.67499999999999982 is 2.67500000000000 to 15 digits
        // clang-format off
        {0, "0.00", "0.00"}, {1, "0.00", "1.00"}, {-1.005, "0.00", "-1.01"},  // 1.00499999999999989
        {0, "#.00", ".00"}, {0.9, "#.00", ".90"}, {1.15, "#.00", "1.15"}, {-0.5, "#.00", "-.50"},
        {0.004, "#.00", ".00"}, {1, "##.00", "1.00"},
        // clang-format on
        // Three and four decimals.
        // clang-format off
        {0.0005, "0.000", "0.001"}, {3, "0.000", "3.000"}, {-0.0004, "0.000", "0.000"},
        {12.3456, "#0.000", "12.346"}, {0, "#0.000", "0.000"},
        {0.05, "##0.000", "0.050"}, {0.03, "##0.000", "0.030"}, {-1.0005, "##0.000", "-1.001"},
        {0.12345, "#0.0000", "0.1235"}, {0, "#0.0000", "0.0000"}, {-0.00004, "#0.0000", "0.0000"},
        // clang-format on
        // "0.##": up to two decimals; the separator stays for a whole number.
        {355, "0.##", "355."},
        {1.5, "0.##", "1.5"},
        {1.257, "0.##", "1.26"},
        {0, "0.##", "0."},
        {-0.004, "0.##", "0."},
        {2.999, "0.##", "3."},
        {-1.25, "0.##", "-1.25"},
        // Literal text keeps its place.
        {1.25, "0.0 ", "1.3 "},
        {0, "0.0 ", "0.0 "},
        {-2, "#0.0 ", "-2.0 "},
        {0.9, "#.00 ", ".90 "},
        {12.5, "#0.0 mm", "12.5 mm"},
        {1.5, "\"x = \"0.0", "x = 1.5"},
        {7, "\\#0", "#7"},
        // Exponent patterns: mantissa rounded, a carry moves the exponent.
        {210000, "0.00E+0", "2.10E+5"},
        {999.6, "0.00E+0", "1.00E+3"},
        {999.4, "0.00E+0", "9.99E+2"},
        {0, "0.00E+0", "0.00E+0"},
        {-210000, "0.00E+0", "-2.10E+5"},
        {0.00123, "0.00E+0", "1.23E-3"},
        {9.995, "0.00E+0", "1.00E+1"},  // 9.99499999999999922 is 9.99500000000000 to 15 digits
        {210000, "0.000E+0", "2.100E+5"},
        {123456, "0.000E+0", "1.235E+5"},
        {-0.5, "0.000E+0", "-5.000E-1"},
        {0, "0.000E+0", "0.000E+0"},
        // clang-format off
        {210000, "0.00#E+0", "2.10E+5"}, {212345, "0.00#E+0", "2.123E+5"}, {212355, "0.00#E+0", "2.124E+5"},
        {0, "0.00#E+0", "0.00E+0"}, {-212345, "0.00#E+0", "-2.123E+5"},
        {12345, "00.0E+0", "12.3E+3"}, {0.5, "00.0E+0", "50.0E-2"}, {0, "00.0E+0", "00.0E+0"},
        {210000, "0.0E-00", "2.1E05"}, {0.021, "0.0E-00", "2.1E-02"}, {210000, "0.00e+0", "2.10e+5"},
        {450, "0 ", "450 "}, {-0.4, "0 ", "0 "},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern, '.'), c.expected) << c.value << " with \"" << c.pattern << '"';
}

// Where a fast conversion could part from the rule: values beside a rounding
// boundary (the 15-digit form decides, not the binary value), 15 significant
// digits, exponents and carries, signed zero, the smallest and largest
// doubles, and both separators. Worked by hand as above.
TEST(FormatNumber, RoundingBoundariesDigitsAndExtremes) {
    struct Case {
        double value;
        const char* pattern;
        char sep;
        const char* expected;
    };
    const Case cases[] = {
        {0.0049999, "#0.00", '.', "0.00"},
        {-0.0049999, "#0.00", '.', "0.00"},
        {0.005, "#0.00", ',', "0,01"},
        {-0.005, "0.000", ',', "-0,005"},
        // 0.004999999999999999 (16 digits) is 5.00000000000000E-3 to 15 digits;
        // 0.0049999999999999 (14 digits) stays below the half.
        {0.004999999999999999, "#0.00", '.', "0.01"},
        {0.0049999999999999, "#0.00", '.', "0.00"},
        {0.49999999999999994, "0", '.', "1"},  // 4.9999999999999994E-1 -> 5.00000000000000E-1
        {2.675, "#0.00", ',', "2,68"},
        {-2.675, "#0.00", '.', "-2.68"},
        {1.0005, "0.000", '.', "1.001"},  // 1.00049999999999994
        // clang-format off
        {0.35, "#0.0", '.', "0.4"}, {-0.35, "#0.0", '.', "-0.4"}, {0.45, "#0.0", '.', "0.5"},
        {0.995, "#0.00", '.', "1.00"}, {0.995, "#.00", ',', "1,00"}, {0.96, "###.0", '.', "1.0"},
        {0.94, "###.0", '.', ".9"}, {9.5, "#00", '.', "10"}, {99.5, "#00", '.', "100"}, {-99.5, "#00", '.', "-100"},
        {0.5, "#", '.', "1"}, {-0.5, "#", '.', "-1"},
        // clang-format on
        // 15 significant digits: the 16th is rounded away before the pattern's.
        {1.23456789012345, "#0.00000000000000", '.', "1.23456789012345"},
        {1.23456789012345, "#0.0000000000000", ',', "1,2345678901235"},
        {123456789012345.6, "#0", '.', "123456789012346"},  // binary ...345.59375
        {123456789012345.6, "#0.0", '.', "123456789012346.0"},
        {0.1 + 0.2, "#0.0000000000000000", '.', "0.3000000000000000"},  // 0.30000000000000004
        {999999999999999.9, "#0", '.', "1000000000000000"},             // binary ...999.875
        {1e15, "#0", '.', "1000000000000000"},
        {1e15, "#0.0", ',', "1000000000000000,0"},
        {1e15, "0.00E+0", '.', "1.00E+15"},
        {-1e15, "0.000E+0", ',', "-1,000E+15"},
        // Exponent mantissas round at their own last digit; a carry moves the exponent.
        {0.0049999, "0.00E+0", '.', "5.00E-3"},
        {9.9949999, "0.00E+0", '.', "9.99E+0"},
        {99.96, "00.0E+0", '.', "10.0E+1"},
        {0.021, "0.0E-00", ',', "2,1E-02"},
        {1e100, "0.0E+00", '.', "1.0E+100"},
        {1e-100, "0.0E-0", '.', "1.0E-100"},
        // Signed zero never shows a minus.
        {-0.0, "#0.0", '.', "0.0"},
        {-0.0, "0.00E+0", '.', "0.00E+0"},
        {-0.0, "###", '.', ""},
        {-0.0, "#.00", ',', ",00"},
        {-0.0, "0.##", '.', "0."},
        // The extremes of a double.
        {1e-300, "#0.00", '.', "0.00"},
        {-1e-300, "#0.00", '.', "0.00"},
        {-1e-300, "0.0E+00", '.', "-1.0E-300"},
        {4.9406564584124654e-324, "0.00E+0", '.', "4.94E-324"},  // the smallest subnormal
        {1.7976931348623157e308, "0.00E+0", ',', "1,80E+308"},   // 1.79769313486232E+308
        // Literal text around the number keeps a "." as it is.
        {1.25, "0.0 m.", ',', "1,3 m."},
        {-3, "\\=#0.0", ',', "-=3,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern, c.sep), c.expected) << c.value << " with \"" << c.pattern << '"';
    // The largest double as a whole number: its 15 digits, then zeros.
    EXPECT_EQ(FormatNumber(1.7976931348623157e308, "#0"), "179769313486232" + std::string(294, '0'));
}

TEST(FormatNumber, WritesTheCallersDecimalSeparator) {
    EXPECT_EQ(FormatNumber(20.0, "#0.0", ','), "20,0");
    EXPECT_EQ(FormatNumber(1.15, "#0.00", ','), "1,15");
    EXPECT_EQ(FormatNumber(210000.0, "0.00E+0", ','), "2,10E+5");
    EXPECT_EQ(FormatNumber(355.0, "0.##", ','), "355,");
    EXPECT_EQ(FormatNumber(0.9, "#.00", ','), ",90");
    EXPECT_EQ(FormatNumber(20.0, "#00", ','), "20");
}

// A float is taken at 7 significant digits, so the decimal it was typed as is
// what rounds, not its binary neighbour below.
TEST(FormatNumber, FloatRoundsItsSevenDigitForm) {
    struct Case {
        float value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {1.15f, "#0.0", "1.2"},  // 1.14999997615814209 -> 1.150000
        {1.15f, "#0.00", "1.15"},
        {-0.35f, "##0.0", "-0.4"},     // -0.349999994039535522 -> -0.3500000
        {2.0005f, "#0.000", "2.001"},  // 2.00049996376037598 -> 2.000500
        {999.6f, "0.00E+0", "1.00E+3"},
        {999.4f, "0.00E+0", "9.99E+2"},
        {0.1f, "0.000", "0.100"},
        {0.0f, "###", ""},
        {-0.04f, "#0.0", "0.0"},
        {210000.0f, "0.00E+0", "2.10E+5"},
        {5.0f, "#00", "05"},
        {2.675f, "#0.00", "2.68"},                // 2.67499995231628418 -> 2.675000
        {0.005f, "0.00", "0.01"},                 // 0.00499999988824129 -> 5.000000E-3
        {0.0049999f, "#0.00", "0.00"},            // 4.999900E-3
        {0.3f, "#0.0000000000", "0.3000000000"},  // 0.300000011920928955
        {0.1234567f, "#0.000000", "0.123457"},    // 0.123456701636314392
        {1234567.5f, "#0.0", "1234568.0"},
        {1e15f, "#0", "1000000000000000"},  // 999999986991104 -> 1.000000E+15
        {1e15f, "0.00E+0", "1.00E+15"},
        {-0.0f, "#0", "0"},
        {-0.0f, "0.0E+0", "0.0E+0"},
        {std::numeric_limits<float>::denorm_min(), "0.00E+0", "1.40E-45"},
        {std::numeric_limits<float>::max(), "0.00E+0", "3.40E+38"},
        {-std::numeric_limits<float>::max(), "#0", "-340282300000000000000000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern, '.'), c.expected) << c.value << " with \"" << c.pattern << '"';
}

TEST(FormatNumber, NonFiniteAndEmptyPattern) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatNumber(std::nan(""), "#0.0"), "NaN");
    EXPECT_EQ(FormatNumber(inf, "0.00E+0"), "Inf");
    EXPECT_EQ(FormatNumber(-inf, "#0"), "-Inf");
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::quiet_NaN(), "#0.0"), "NaN");
    EXPECT_EQ(FormatNumber(3000.0, ""), "3000");
    EXPECT_EQ(FormatNumber(1e20, "#0"), "100000000000000000000");
}

// General text: 7 (float) or 15 (double) significant digits, trailing zeros
// dropped, exponent form when the exponent is 7 / 15 or more, or below -4.
TEST(GeneralText, ShortestFormAndExponentThresholds) {
    struct FloatCase {
        float value;
        const char* expected;
    };
    const FloatCase floats[] = {
        // clang-format off
        {3000.0f, "3000"}, {0.05f, "0.05"}, {-100.0f, "-100"}, {0.0f, "0"}, {-0.0f, "0"},
        {1.15f, "1.15"}, {0.1f, "0.1"}, {1.0f / 3.0f, "0.3333333"}, {123456.7f, "123456.7"},
        {1234567.0f, "1234567"}, {9999999.0f, "9999999"}, {1e7f, "1E+07"},
        // clang-format on
        {12345678.0f, "1.234568E+07"},  // exactly representable; 7 digits shown
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.000012345f, "1.2345E-05"},
        {-2.5e-7f, "-2.5E-07"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
    };
    for (const auto& c : floats) EXPECT_EQ(GeneralText(c.value), c.expected) << c.expected;

    struct DoubleCase {
        double value;
        const char* expected;
    };
    const DoubleCase doubles[] = {
        // clang-format off
        {0.1, "0.1"}, {210000.0, "210000"}, {-100.0, "-100"}, {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"}, {static_cast<double>(0.1f), "0.100000001490116"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E+15"}, {1e-5, "1E-05"}, {1e-4, "0.0001"},
        {1e100, "1E+100"}, {-1.5e-300, "-1.5E-300"},
        {0.0049999, "0.0049999"}, {-0.0, "0"}, {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"}, {0.1 + 0.2, "0.3"}, {-0.00001234, "-1.234E-05"},
        // clang-format on
        {4.9406564584124654e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : doubles) EXPECT_EQ(GeneralText(c.value), c.expected) << c.expected;

    EXPECT_EQ(GeneralText(12.5f, ','), "12,5");
    EXPECT_EQ(GeneralText(1.5e-5, ','), "1,5E-05");
    EXPECT_EQ(GeneralText(std::nan("")), "NaN");
    EXPECT_EQ(GeneralText(-std::numeric_limits<float>::infinity()), "-Inf");
}

TEST(RoundTripText, KeepsTheGeneralTextWhereItIsExactAndAddsDigitsWhereNot) {
    EXPECT_EQ(RoundTripText(0.1f), "0.1");
    EXPECT_EQ(RoundTripText(1.15f), "1.15");
    EXPECT_EQ(RoundTripText(210000.0f), "210000");
    EXPECT_EQ(RoundTripText(1e7f), "1E+07");
    // 1/3f is 0.333333343267; "0.3333333" reads back as 0.333333313 (a float
    // step is 3e-8 there), "0.33333334" as 1/3f.
    EXPECT_EQ(RoundTripText(1.0f / 3.0f), "0.33333334");
    // 16777215 needs eight digits; seven give 16777220.
    EXPECT_EQ(RoundTripText(16777215.0f), "1.6777215E+07");
    EXPECT_EQ(RoundTripText(0.1), "0.1");
    EXPECT_EQ(RoundTripText(1.0 / 3.0), "0.3333333333333333");
    // The double nearest the float 0.1 is 0.100000001490116119; 15 digits read
    // back 1.9e-17 away (an ulp there is 1.4e-17).
    EXPECT_EQ(RoundTripText(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(RoundTripText(-0.0f), "0");
    EXPECT_EQ(RoundTripText(2.5f, ','), "2,5");
}

// Every float written by RoundTripText reads back bit for bit, through a
// direct single-precision read and through a double read narrowed to single.
TEST(RoundTripText, FloatsReadBackExactly) {
    for (std::uint64_t bits = 0; bits < 0x7F800000u; bits += 0x7F800000u / 200003u) {
        float f;
        const auto b = static_cast<std::uint32_t>(bits);
        std::memcpy(&f, &b, sizeof f);
        for (float v : {f, -f}) {
            const std::string text = RoundTripText(v);
            EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
            EXPECT_EQ(static_cast<float>(std::strtod(text.c_str(), nullptr)), v) << text;
        }
    }
    for (double d : {0.1, 1.0 / 3.0, 1e-310, 123.456e200, 2.0 / 7.0, static_cast<double>(1.15f)}) {
        const std::string text = RoundTripText(d);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), d) << text;
    }
}

// A row's text from its parts: numbers with their patterns (read when the
// program is compiled) and the separator, texts and characters, in order.
TEST(WriteText, BuildsARowAndKeepsItsStorage) {
    std::string row;
    const std::string nsd = "120.5";
    common::WriteText(row, ',', nsd, "/", common::Num(1234.56, "0.0"), '+', common::Num(0.125f, "0.00"),
                      std::string_view(" = "));
    EXPECT_EQ(row, "120.5/1234,6+0,13 = ");  // float 0.125 rounds half away from zero
    const char* storage = row.data();
    common::WriteText(row, '.', common::Num(-0.004, "#0.0"), " mm");
    EXPECT_EQ(row, "0.0 mm");        // no minus on a value that shows as zero
    EXPECT_EQ(row.data(), storage);  // rewritten in place
    common::AppendText(row, '.', common::Num(2.1e5, "0.00E+0"), common::Num(12.5, "\"L = \"0 m"));
    EXPECT_EQ(row, "0.0 mm2.10E+5L = 13 m");
}

// A text longer than the room its parts are gathered in comes out whole and
// in order: a part longer than the room, and many short parts whose sum is.
TEST(WriteText, TextsLongerThanTheirGatheringRoom) {
    const std::string wide(300, 'w');
    std::string row;
    common::WriteText(row, '.', "<", common::Num(1.25, "0.00"), wide, common::Num(-7.0f, "0.0"), '>');
    EXPECT_EQ(row, "<1.25" + wide + "-7.0>");
    std::string want;
    row.clear();
    for (int i = 0; i < 40; ++i) {
        common::AppendText(row, ',', "part ", common::Num(i + 0.5, "#0.0"), " / ", common::Num(1000.0 * i, "0"), ';');
        want += "part " + std::to_string(i) + ",5 / " + std::to_string(1000 * i) + ";";
    }
    EXPECT_EQ(row, want);
    // One AppendText of more than the room in short parts.
    row.clear();
    const auto ten = [&](int k) { return common::Num(k * 1.0, "0000000000"); };
    common::WriteText(row, '.', ten(1), ten(2), ten(3), ten(4), ten(5), ten(6), ten(7), ten(8), ten(9), ten(10),
                      ten(11), ten(12), ten(13), ten(14), ten(15), ten(16), ten(17), ten(18), ten(19), ten(20), ten(21),
                      ten(22), ten(23), ten(24), ten(25), ten(26), ten(27), ten(28), ten(29), ten(30));
    want.clear();
    for (int k = 1; k <= 30; ++k) want += std::string(k < 10 ? 9 : 8, '0') + std::to_string(k);
    EXPECT_EQ(row, want);
}

// A pattern read at compile time keeps its counts in single bytes; one with
// more zeros than that is read when used and writes every zero all the same.
#define ZEROS10 "0000000000"
#define ZEROS100 ZEROS10 ZEROS10 ZEROS10 ZEROS10 ZEROS10 ZEROS10 ZEROS10 ZEROS10 ZEROS10 ZEROS10
TEST(WriteText, PatternsWithMoreZerosThanAByteHolds) {
    std::string row;
    common::WriteText(row, ',', common::Num(1.5, "0." ZEROS100 ZEROS100 ZEROS100), '|',
                      common::Num(7.0f, ZEROS100 ZEROS100 ZEROS100 " m"));
    EXPECT_EQ(row, "1,5" + std::string(299, '0') + "|" + std::string(299, '0') + "7 m");
}
#undef ZEROS100
#undef ZEROS10
