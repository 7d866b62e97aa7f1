// The formatter against the reference one it replaced (ReferenceFormat.h):
// millions of values, with every display pattern the programs write and both
// separators, must give the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/NumberFormat.h"
#include "tests/common/core/ReferenceFormat.h"

namespace {

// The patterns of the programs' result rows, reports, files and windows, and
// a few more that exercise quotes, escapes, hashes and exponent forms; each
// is also read when the test is compiled, as the programs' rows read theirs.
constexpr common::FixedPattern kPatterns[] = {
    // clang-format off
    "0.0", "0.00", "#0.0", "##0.0", "00", "#00", "0.000E+0", "##0", "0", "#0.000", "0.00E+0", "0.000", "#0",
    "#000", "##0.000", "00.0", "#0.00", "###", "0.##", "###0.0", "#.00", "###.0", "#####", "#", "00.0E+0",
    "0.5", "0.0 ", "0 ", "##.00", "0.80", "0.1", "0.0001", "0.00#E+0", "0.", "#0.0000", "#0.0 mm", "#.00 ",
    "#.0", "", "0.0E-00", "0.00e+0", "\"x = \"0.0", "\\#0", "0.0 m.", "#0.00000000000000", "0.000000000000000000",
    "#,##0.00", "text only", "E+0", "0E+0", "#E-0", "00.##E+000", "0.0#", "0.#0", ".0", ".", "#.", "0.0.0",
    "0.00%", "\"unclosed", "0\\", "0.0E+", "000000.000000",
    // clang-format on
    // Beside the limits of the writers made for a count of decimals (nine
    // decimals, nine whole zeros, no text before the number).
    // clang-format off
    "0.000000000", "0.0000000000", "#.#########", "000000000.0", "0000000000.0", "= 0.00", "0.00000#", "0.0000 m",
    // clang-format on
};

struct Mismatch {
    int count = 0;
    std::string first;
    void Add(const std::string& what) {
        if (count++ == 0) first = what;
    }
};

// A double narrowed to single; beyond the largest single it is an infinity.
float ToFloat(double d) {
    if (std::fabs(d) > std::numeric_limits<float>::max() && std::isfinite(d))
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(d > 0 ? 1 : -1));
    return static_cast<float>(d);
}

template <typename T>
void Compare(T v, const common::FixedPattern& fixed, char sep, Mismatch& m) {
    const std::string_view pattern = fixed.Text();
    const std::string got = common::FormatNumber(v, pattern, sep);
    const std::string want = reference_format::FormatNumber(v, pattern, sep);
    // The same number as a part of a row's text, with the pattern read at compile time.
    std::string row = "x";
    common::AppendText(row, sep, common::Num(v, fixed), '|');
    // And as the one part of a text (appended straight, not gathered).
    std::string alone = "x";
    common::AppendText(alone, sep, common::Num(v, fixed));
    if (got != want || row != "x" + want + "|" || alone != "x" + want) {
        std::ostringstream s;
        s.precision(std::numeric_limits<T>::max_digits10);
        s << v << " with \"" << pattern << "\" sep " << sep << ": \"" << got << "\", in a row \"" << row << "\", was \""
          << want << '"';
        m.Add(s.str());
    }
}

template <typename T>
void CompareGeneral(T v, char sep, Mismatch& m) {
    if (common::GeneralText(v, sep) != reference_format::GeneralText(v, sep) ||
        common::RoundTripText(v, sep) != reference_format::RoundTripText(v, sep)) {
        std::ostringstream s;
        s.precision(std::numeric_limits<T>::max_digits10);
        s << v << " general " << common::GeneralText(v, sep) << " / " << reference_format::GeneralText(v, sep)
          << " round trip " << common::RoundTripText(v, sep) << " / " << reference_format::RoundTripText(v, sep);
        m.Add(s.str());
    }
}

// Values of every kind a check or a file brings: random bit patterns (any
// magnitude, subnormals often), typed decimals, exact halves at every
// decimal place and their binary neighbours, and smooth magnitudes.
class Values {
public:
    explicit Values(std::uint64_t seed) : rng_(seed) {}

    double Next() {
        switch (Pick(7)) {
        case 0: {  // any finite bit pattern
            double d;
            do {
                std::uint64_t bits = rng_();
                if (Pick(8) == 0) bits &= 0x800F'FFFF'FFFF'FFFFull;  // a subnormal
                std::memcpy(&d, &bits, sizeof d);
            } while (!std::isfinite(d));
            return d;
        }
        case 1:  // a typed decimal
            return Signed(static_cast<double>(Pick(100000000)) / kTens[Pick(10)]);
        case 2:  // a half at some decimal place: 2.675, 0.005, 12.5
            return Signed((static_cast<double>(Pick(1000000)) + 0.5) / kTens[Pick(8)]);
        case 3: {  // a neighbour of a typed decimal or half
            const double d = static_cast<double>(Pick(2000000)) / 2 / kTens[Pick(10)];
            return Signed(std::nextafter(d, Pick(2) ? 1e300 : -1e300));
        }
        case 4:  // a smooth magnitude between 1E-12 and 1E+18
            return Signed(std::pow(10.0, std::uniform_real_distribution<double>(-12, 18)(rng_)));
        case 5:  // nines and zeros that carry: 0.0049999, 9.995, 999.96
            return Signed((kTens[Pick(8)] - static_cast<double>(Pick(3)) * 0.5) / kTens[Pick(12)]);
        default: {  // a mantissa of 2 to 5 digits at a half or a carry, at any scale: 1.2345E-17, 9.9995E+40
            const int digits = 2 + static_cast<int>(Pick(4));
            const double whole =
                Pick(4) == 0
                    ? kTens[digits] - 1
                    : kTens[digits - 1] + static_cast<double>(Pick(9 * static_cast<std::uint64_t>(kTens[digits - 1])));
            const double v = (whole + 0.5) * std::pow(10.0, static_cast<int>(Pick(100)) - 50 - digits);
            // Exactly as computed, a binary step beside it, or a few units of the 15th (7th) digit off it.
            static constexpr double kOff[] = {0,     0,      1e-15, -1e-15, 5e-15, -5e-15,
                                              1e-14, -1e-14, 5e-8,  -5e-8,  1e-7,  -1e-7};
            switch (Pick(3)) {
            case 0: return Signed(v);
            case 1: return Signed(std::nextafter(v, Pick(2) ? 1e300 : 0.0));
            default: return Signed(v * (1 + kOff[Pick(std::size(kOff))]));
            }
        }
        }
    }

    float NextFloat() {
        if (Pick(4) == 0) {
            float f;
            do {
                const auto bits = static_cast<std::uint32_t>(rng_());
                std::memcpy(&f, &bits, sizeof f);
            } while (!std::isfinite(f));
            return f;
        }
        return ToFloat(Next());
    }

    std::uint64_t Pick(std::uint64_t n) { return rng_() % n; }

private:
    double Signed(double v) { return Pick(2) ? -v : v; }

    static constexpr double kTens[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    std::mt19937_64 rng_;
};

TEST(FormatNumberDifferential, SameBytesAsTheReferenceForMillionsOfValues) {
    Values values(20260101);
    Mismatch doubles, floats, general;
    constexpr std::size_t kPatternCount = std::size(kPatterns);
    for (int i = 0; i < 2'000'000; ++i) {
        const char sep = values.Pick(2) ? '.' : ',';
        Compare(values.Next(), kPatterns[values.Pick(kPatternCount)], sep, doubles);
        Compare(values.NextFloat(), kPatterns[values.Pick(kPatternCount)], sep, floats);
        if (i % 4 == 0) {
            CompareGeneral(values.Next(), sep, general);
            CompareGeneral(values.NextFloat(), sep, general);
        }
    }
    EXPECT_EQ(doubles.count, 0) << "first: " << doubles.first;
    EXPECT_EQ(floats.count, 0) << "first: " << floats.first;
    EXPECT_EQ(general.count, 0) << "first: " << general.first;
}

// Every pattern, on the special values and the boundaries of each decimal
// place up to 20 decimals, both signs and both separators.
TEST(FormatNumberDifferential, SameBytesOnBoundariesOfEveryPattern) {
    std::vector<double> specials = {0.0,
                                    -0.0,
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::nan(""),
                                    std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::min(),
                                    std::numeric_limits<double>::denorm_min(),
                                    1e15,
                                    1e16,
                                    1e22,
                                    1e-5,
                                    1e-4};
    for (int place = -20; place <= 20; ++place) {
        const double unit = std::pow(10.0, place);
        for (double v : {0.5 * unit, 0.49999 * unit, 0.4999999999999999 * unit, 0.95 * unit, 0.995 * unit, 9.5 * unit,
                         9.9995 * unit, unit, 2.675 * unit, 1.005 * unit})
            for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)}) specials.push_back(w);
    }
    Mismatch m;
    for (const common::FixedPattern& pattern : kPatterns)
        for (double v : specials)
            for (char sep : {'.', ','})
                for (double s : {v, -v}) {
                    Compare(s, pattern, sep, m);
                    Compare(ToFloat(s), pattern, sep, m);
                    CompareGeneral(s, sep, m);
                    CompareGeneral(ToFloat(s), sep, m);
                }
    EXPECT_EQ(m.count, 0) << "first: " << m.first;
}

// Values on and beside the half of the 15th (double) and 7th (float)
// significant digit, where the digits of the value decide the rounding:
// 1.234567890123455E+k and its binary neighbours, for every k.
TEST(FormatNumberDifferential, SameBytesAtHalvesOfTheLastSignificantDigit) {
    std::mt19937_64 rng(7);
    Mismatch m;
    for (int i = 0; i < 200000; ++i) {
        const int exponent = static_cast<int>(rng() % 600) - 300;
        const bool single = i % 2 == 1;
        const int digits = single ? 7 : 15;
        // A whole number of `digits` digits plus a half, scaled.
        const double whole =
            std::pow(10.0, digits - 1) + static_cast<double>(rng() % 9'000'000'000'000'00ull) / (single ? 1e8 : 1.0);
        const double v = (std::floor(whole) + 0.5) * std::pow(10.0, exponent - digits + 1);
        for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)}) {
            const common::FixedPattern& pattern = kPatterns[rng() % std::size(kPatterns)];
            if (single) {
                if (std::fabs(w) < 1e38 && std::fabs(w) > 1e-38) Compare(static_cast<float>(w), pattern, '.', m);
            } else {
                Compare(w, pattern, '.', m);
                CompareGeneral(w, '.', m);
            }
        }
    }
    EXPECT_EQ(m.count, 0) << "first: " << m.first;
}

// Powers of two and their neighbours: below a power of two the binary step is
// half as wide, which decides whether a short text reads back (float 2^-47 is
// 7.10542735760100186E-15, and 7.105427E-15 lies closer to it than half the
// step above but not than half the step below).
TEST(FormatNumberDifferential, SameBytesAtPowersOfTwo) {
    Mismatch m;
    for (int b = -1074; b <= 1023; ++b) {
        const double v = std::ldexp(1.0, b);
        for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)})
            for (char sep : {'.', ','}) CompareGeneral(w, sep, m);
        if (b < -149 || b > 127) continue;
        const auto f = static_cast<float>(v);
        for (float g : {f, std::nextafter(f, 0.0f), std::nextafter(f, 3e38f)}) {
            CompareGeneral(g, '.', m);
            for (const common::FixedPattern& pattern : kPatterns) {
                Compare(g, pattern, ',', m);
                Compare(static_cast<double>(g), pattern, '.', m);
            }
        }
    }
    EXPECT_EQ(m.count, 0) << "first: " << m.first;
}

// The exponent patterns where the mantissa's rounding is closest to a wrong
// call: powers of ten and the values just below and above them, carries
// (9.9995E+k, 9.995E+k), halves of the last mantissa digit for 2 to 5
// significant digits and values a few units of the 15th (double) or 7th
// (float) digit beside them, from the subnormals to the largest values.
TEST(FormatNumberDifferential, SameBytesOfExponentPatternsAtCarriesAndHalves) {
    std::vector<common::FixedPattern> exponentPatterns;
    for (const common::FixedPattern& p : kPatterns)
        if (p.Text().find_first_of("Ee") != std::string_view::npos) exponentPatterns.push_back(p);
    std::mt19937_64 rng(14);
    std::vector<double> values = {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),        std::numeric_limits<float>::denorm_min(),
                                  std::numeric_limits<float>::min(),         std::numeric_limits<float>::max()};
    for (int k = -325; k <= 308; ++k) {
        const double unit = std::pow(10.0, k);
        for (double v :
             {unit, 9.5 * unit, 9.95 * unit, 9.995 * unit, 9.9995 * unit, 9.99995 * unit, 9.9996 * unit, 9.9994 * unit})
            values.push_back(v);
        for (int digits = 2; digits <= 5; ++digits) {
            const double scale = std::pow(10.0, k - digits + 1);
            for (int j = 0; j < 3; ++j) {
                const double whole = std::pow(10.0, digits - 1) + static_cast<double>(rng() % 9000);
                const double half = (std::floor(whole) + 0.5) * scale;
                values.push_back(half);
                for (double off : {1e-15, 4e-15, 6e-15, 1e-14, 3e-8, 5e-8, 7e-8, 1e-7})
                    for (double sign : {-1.0, 1.0}) values.push_back(half * (1 + sign * off));
            }
        }
    }
    Mismatch m;
    for (double v : values)
        for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)}) {
            if (!std::isfinite(w) || w == 0) continue;
            const float f = ToFloat(w);
            const bool negative = rng() % 2;
            for (const common::FixedPattern& pattern : exponentPatterns) {
                const char sep = rng() % 2 ? '.' : ',';
                Compare(negative ? -w : w, pattern, sep, m);
                Compare(negative ? -f : f, pattern, sep, m);
            }
            const common::FixedPattern& pattern = exponentPatterns[rng() % exponentPatterns.size()];
            Compare(std::nextafter(f, 0.0f), pattern, '.', m);
            Compare(std::nextafter(f, 3e38f), pattern, ',', m);
        }
    EXPECT_EQ(m.count, 0) << "first: " << m.first;
}

}  // namespace
