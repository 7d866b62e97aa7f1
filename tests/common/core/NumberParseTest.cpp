#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/core/NumberBoxTable.h"
#include "common/core/NumberParse.h"
#include "common/core/StoredNumber.h"

using common::ParseNumber;

TEST(DetectDecimalSeparator, PointIsZeroCommaSortsBefore) {
    EXPECT_EQ(common::DetectDecimalSeparator("1.1"), 0);
    EXPECT_EQ(common::DetectDecimalSeparator("1,1"), -1);
    EXPECT_EQ(common::DetectDecimalSeparator("1_1"), 1);
}

TEST(ParseNumber, PointModeReadsEitherSeparatorAndRefusesText) {
    struct Case {
        const char* in;
        float value;
        const char* normalised;
    };
    const Case cases[] = {
        {"12,5", 12.5f, "12.5"},
        {"12.5", 12.5f, "12.5"},
        {"1,000", 1.0f, "1.000"},
        {"1.000", 1.0f, "1.000"},
        {"-3,25", -3.25f, "-3.25"},
        {"2.1E+5", 210000.0f, "2.1E+5"},
        {"0.1", 0.1f, "0.1"},
        // Only spaces lead off; tabs and trailing blanks stay in the text.
        // clang-format off
        {"\t5", 5.0f, "\t5"},       {"5  ", 5.0f, "5  "},       {"  7.5 ", 7.5f, "7.5 "},
        {".5", 0.5f, ".5"},        {",5", 0.5f, ".5"},        {"5.", 5.0f, "5."},
        {"2e3", 2000.0f, "2e3"},   {"1.5D2", 150.0f, "1.5D2"}, {"1.5d-1", 0.15f, "1.5d-1"},
        {"+5", 5.0f, "+5"},        {"1E-50", 0.0f, "1E-50"},   {"-.5e+1", -5.0f, "-.5e+1"},
        // clang-format on
        // The exponent letter D, in either case, as E.
        {"2d-1", 0.2f, "2d-1"},
        {"-4D+1", -40.0f, "-4D+1"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(ParseNumber(text, 0), c.value) << c.in;
        EXPECT_EQ(text, c.normalised) << c.in;
    }
    // A text that is not wholly a number is refused as in the comma mode,
    // never read as its leading number or 0.
    for (const char* bad : {"O.25", "-1OO", "xyz", "1.2.3",   "1,2.3", "nan",  "inf",  "-inf",  "+Inf",
                            "",     "   ",  "abc", "  7.5mm", "1 2",   "- 3",  "1.5E", "1.5E-", "1.5E 2",
                            "\n7",  "\r7",  "--5", "mm7",     "E5",    "0x10", "1e5x", "5-",    "."}) {
        std::string t = bad;
        EXPECT_THROW(ParseNumber(t, 0), common::TypeMismatch) << bad;
    }
}

TEST(ParseNumber, CommaModeReadsEitherSeparatorAndRejectsText) {
    std::string text = "12.5";
    EXPECT_EQ(ParseNumber(text, -1), 12.5f);
    EXPECT_EQ(text, "12,5");
    text = " 1,000";
    EXPECT_EQ(ParseNumber(text, -1), 1.0f);
    struct Good {
        const char* in;
        float value;
        const char* normalised;
    };
    const Good good[] = {
        {"12,5", 12.5f, "12,5"},      {"  -3.25  ", -3.25f, "-3,25  "},  {",5", 0.5f, ",5"},
        {"5,", 5.0f, "5,"},           {"+2,1E+5", 210000.0f, "+2,1E+5"}, {"1.000", 1.0f, "1,000"},
        {"\t7,5\t", 7.5f, "\t7,5\t"},
    };
    for (const auto& c : good) {
        std::string t = c.in;
        EXPECT_EQ(ParseNumber(t, -1), c.value) << c.in;
        EXPECT_EQ(t, c.normalised) << c.in;
    }
    for (const char* bad : {"abc", "", "7,5mm", "1,2,3", "  7.5mm", "   ", "-", ",", "1,5E", "1 2", "E5"}) {
        std::string t = bad;
        EXPECT_THROW(ParseNumber(t, -1), common::TypeMismatch) << bad;
    }
    try {
        std::string t = "abc";
        ParseNumber(t, 1);
        ADD_FAILURE() << "abc was read as a number";
    } catch (const common::TypeMismatch& e) {
        EXPECT_STREQ(e.what(), "Input string mismatch ");
        EXPECT_STREQ(e.what(), common::kInputStringMismatch);
    }
    // The text is normalised before the conversion fails; the caller's box
    // keeps its own copy.
    std::string t = "  a.b";
    EXPECT_THROW(ParseNumber(t, -1), common::TypeMismatch);
    EXPECT_EQ(t, "a,b");
}

// A number beyond the single range is an overflow in both modes, never an
// infinity stored in a field. The largest single, written with 8 digits
// (3.4028235E+38 lies above it but rounds to it), still reads.
TEST(ParseNumber, BeyondTheSingleRangeIsAnOverflow) {
    for (common::DecimalMode mode : {0, -1}) {
        for (const char* big : {"1E39", "-1E39", "1E400", "9999999999999999999999999999999999999999"}) {
            std::string t = big;
            try {
                ParseNumber(t, mode);
                ADD_FAILURE() << big << " read in mode " << mode;
            } catch (const common::CalcFailure& e) {
                EXPECT_EQ(e.kind(), common::CalcFailure::Kind::Overflow) << big;
            }
        }
        std::string t = "3.4028235E+38";
        EXPECT_EQ(ParseNumber(t, mode), std::numeric_limits<float>::max());
    }
}

TEST(DetectDecimalSeparator, ComparesCodeUnitByCodeUnit) {
    // "1" is a prefix of "1.1" and sorts before; a non-ASCII separator sorts after.
    EXPECT_EQ(common::DetectDecimalSeparator("1"), -1);
    EXPECT_EQ(common::DetectDecimalSeparator("1.10"), 1);
    EXPECT_EQ(common::DetectDecimalSeparator("1\u066B1"), 1);  // Arabic decimal separator
    EXPECT_EQ(common::DetectDecimalSeparator(""), -1);
}

TEST(ParseDotNumber, WholeTextOnlyAndRangeEnds) {
    double v = -7;
    for (const char* bad : {"", " 1", "1 ", "inf", "nan", "0x10", "1,5", "1e", "+", ".", "--1"}) {
        EXPECT_FALSE(common::ParseDotNumber(bad, v)) << bad;
        EXPECT_EQ(v, -7) << bad;  // left unchanged
    }
    EXPECT_TRUE(common::ParseDotNumber("+5.", v));
    EXPECT_EQ(v, 5.0);
    EXPECT_TRUE(common::ParseDotNumber("1E400", v));
    EXPECT_EQ(v, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(common::ParseDotNumber("-0.0001E-400", v));
    EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(std::signbit(v));
    float f = 0;
    EXPECT_TRUE(common::ParseDotNumber("-123456789012345678901234567890123456789", f));  // 1.2E+38
    EXPECT_EQ(f, -1.23456789012345678901234567890123456789e38f);
    EXPECT_TRUE(common::ParseDotNumber("1234567890123456789012345678901234567890", f));  // 1.2E+39
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());
}

// One text, one number: a box stores a typed text into a field of double
// precision (or a stored number) as the double a file holding the text gives,
// into a single field as its single; a batch cell read as a single goes into
// a double field as the double of its shortest text.
TEST(ReadBoxNumber, StoresTheNumberTheFileGivesBack) {
    struct Record {
        double d = 0;
        float f = 0;
        common::StoredNumber n = 0;
        std::int16_t w = 0;
    };
    enum class Box { d, f, n, w };
    using Row = common::NumberBox<Record, Box>;
    const Row rows[] = {{Box::d, common::StoreTyped<&Record::d>, "0.000"},
                        {Box::f, common::StoreTyped<&Record::f>, "0.000"},
                        {Box::n, common::StoreTyped<&Record::n>, "0.000"},
                        {Box::w, common::StoreWhole<&Record::w>, "0"}};
    for (const char* text : {"0.03", "0,1", "-100.3", "1e-7", "1234.5"}) {
        Record r;
        for (const Row& row : rows)
            EXPECT_EQ(common::ReadBoxNumber(row, text, r, 0, '.').result, common::BoxReading::Result::Taken) << text;
        std::string file = text;
        std::replace(file.begin(), file.end(), ',', '.');
        double fromFile = 0;
        ASSERT_TRUE(common::ParseDotNumber(file, fromFile));
        EXPECT_EQ(r.d, fromFile) << text;
        EXPECT_EQ(r.n.Value(), fromFile) << text;
        EXPECT_EQ(r.n.StoredKind(), common::StoredNumber::Kind::Double) << text;
        EXPECT_EQ(r.f, static_cast<float>(fromFile)) << text;
    }
    // The range rule tests the number stored: 1.50000001 is above 1.5 though
    // its single is 1.5.
    Record r;
    const Row ruled{Box::d, common::StoreTyped<&Record::d>, "0.00", 0.5, 1.5, " 0.5 < UF < 1.5 "};
    EXPECT_EQ(common::ReadBoxNumber(ruled, "1.50000001", r, 0, '.').result, common::BoxReading::Result::AgainstRule);
    EXPECT_EQ(common::ReadBoxNumber(ruled, "1.5", r, 0, '.').result, common::BoxReading::Result::Taken);

    EXPECT_EQ(common::CellValue(0.03f).exact, 0.03);
    EXPECT_EQ(common::CellValue(0.03f).single, 0.03f);
    EXPECT_EQ(common::CellValue(-120.7f).exact, -120.7);
}

// The recheck's range test, made of a table known when the program is
// compiled: every field kind, both bounds, a NaN, and a box without a rule.
// Where it holds, the walk over the boxes refuses nothing; where a value lies
// outside, the walk words a refusal.
struct RangeRecord {
    float f = 1;
    double d = 1;
    common::StoredNumber n = 1.0;
    std::int16_t s = 100;
    std::int32_t i = 210000;
    float free = 0;
};
enum class RangeBox { f, d, n, s, i, free };
using RangeRow = common::NumberBox<RangeRecord, RangeBox>;
constexpr auto kRange = RangeRow::Rule::Range;
constexpr double kNoBound = RangeRow::kNoBound;
constexpr std::array kRangeRows = std::to_array<RangeRow>({
    {RangeBox::f, common::StoreTyped<&RangeRecord::f>, "0.00", 0.5, 1.5, " 0.5 < f < 1.5 ", RangeBox::d, kRange, "f"},
    {RangeBox::d, common::StoreTyped<&RangeRecord::d>, "0.0", 0.1, kNoBound, " 0.1 <= d ", RangeBox::n, kRange, "d"},
    {RangeBox::n, common::StoreTyped<&RangeRecord::n>, "0.0", 0.1, kNoBound, " 0.1 <= n ", RangeBox::s, kRange, "n"},
    {RangeBox::s, common::StoreWhole<&RangeRecord::s>, "0", 50, 2000, " 50 <= s <= 2000 ", RangeBox::i, kRange, "s"},
    {RangeBox::i, common::StoreWhole<&RangeRecord::i>, "0.00E+0", 1000, kNoBound, " 1000 <= i ", RangeBox::free, kRange,
     "i"},
    {RangeBox::free, common::StoreTyped<&RangeRecord::free>, "0.0", -kNoBound, kNoBound, nullptr, RangeBox::f, kRange,
     "free"},
});

TEST(RangesHold, TellsACaseWithinEveryRangeAsTheWalkDoes) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        void (*set)(RangeRecord&);
        bool holds;
    };
    const Case cases[] = {
        {"as made", [](RangeRecord&) {}, true},
        {"f on its lower bound", [](RangeRecord& r) { r.f = 0.5f; }, true},
        {"f on its upper bound", [](RangeRecord& r) { r.f = 1.5f; }, true},
        {"f below", [](RangeRecord& r) { r.f = std::nextafter(0.5f, 0.0f); }, false},
        {"f above", [](RangeRecord& r) { r.f = std::nextafter(1.5f, 2.0f); }, false},
        {"f NaN", [](RangeRecord& r) { r.f = static_cast<float>(nan); }, false},
        {"d below", [](RangeRecord& r) { r.d = 0.09999; }, false},
        {"d NaN", [](RangeRecord& r) { r.d = nan; }, false},
        {"d large", [](RangeRecord& r) { r.d = 1e300; }, true},
        {"n below", [](RangeRecord& r) { r.n = 0.05f; }, false},
        {"n NaN", [](RangeRecord& r) { r.n = nan; }, false},
        {"s below", [](RangeRecord& r) { r.s = 49; }, false},
        {"s above", [](RangeRecord& r) { r.s = 2001; }, false},
        {"s on its upper bound", [](RangeRecord& r) { r.s = 2000; }, true},
        {"i below", [](RangeRecord& r) { r.i = 999; }, false},
        {"i negative", [](RangeRecord& r) { r.i = -210000; }, false},
        {"a box without a rule", [](RangeRecord& r) { r.free = static_cast<float>(nan); }, true},
    };
    const std::vector<RangeRow> table(kRangeRows.begin(), kRangeRows.end());
    for (const Case& c : cases) {
        RangeRecord r;
        c.set(r);
        EXPECT_EQ(common::RangesHold<kRangeRows>(r), c.holds) << c.what;
        const std::string walked = common::BoxRuleRefusals(table, r, '.', [](RangeBox) { return true; }, {}, {});
        EXPECT_EQ(walked.empty(), c.holds) << c.what << ": " << walked;
    }
}

// A value copied from a spreadsheet cell arrives with a line end: the line
// ends at the end of the text (with blanks among them) are the blank they
// stand for, and the text written back has none; a line end inside the text
// or before it leaves it no number.
TEST(ReadTypedNumber, LineEndsAtTheEndAreBlanks) {
    struct Case {
        const char* typed;
        common::DecimalMode mode;
        float value;        // 0 where refused
        const char* shown;  // the text written back; null where refused
    };
    // clang-format off
    const Case cases[] = {
        {"12\n", 0, 12.0f, "12"},          {"12\r\n", 0, 12.0f, "12"},      {" 12.5 \r\n", 0, 12.5f, "12.5"},
        {"12\n\n", 0, 12.0f, "12"},        {"12\t\r\n", 0, 12.0f, "12"},    {"12,5\n", 1, 12.5f, "12,5"},
        {"12.5\r", 1, 12.5f, "12,5"},      {"12 ", 0, 12.0f, "12 "},        {"1\n2", 0, 0, nullptr},
        {"1\r\n2\r\n", 0, 0, nullptr},     {"\n12", 0, 0, nullptr},         {"\n", 0, 0, nullptr},
        {"12\nx", 0, 0, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string text = c.typed;
        const common::TypedReading read = common::ReadTypedNumber(text, c.mode);
        if (!c.shown) {
            EXPECT_EQ(read.refusal, common::TypedReading::Refusal::NotANumber) << c.typed;
            continue;
        }
        EXPECT_EQ(read.refusal, common::TypedReading::Refusal::None) << c.typed;
        EXPECT_EQ(read.value, c.value) << c.typed;
        EXPECT_EQ(text, c.shown) << c.typed;
    }
}
