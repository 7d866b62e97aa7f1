#pragma once
// A value as a message, a label or a page names it: with the digits of a
// display pattern where they read back as the value itself, else with the
// shortest digits that do (RoundTripText, between the pattern's literal
// texts). A refusal, the label of a refused dimension, a profile the table
// does not hold or the limit beside a usage factor never names a value the
// case does not hold: t = 0.05 with "#0.0" gives "0.05" (not "0.1"), a single
// UF of 0.955 with "0.00" gives "0.955" (not "0.96"), while t = 12 gives
// "12.0" and UF 1 "1.00" as the pattern writes them. A float is named with a
// float's digits, a double with a double's; a double that a single holds
// exactly (a dimension from a table row, a value of a single field or a
// batch cell, widened) is named as that single, with the digits it was
// written with (a table's 10.2 is "10.2", not the 17 digits of its double).
// NaN and infinities as the pattern writes them ("NaN", "Inf"). A name
// writes no zeros ahead of the whole part: s = 5 with "#00" is "5" (a box
// writes "05", BoxText), 0.5 with "0.0" is "0.5".
// The test is arithmetic for fixed patterns (no text is read back), so that
// a name costs little more than the pattern's own text; an exponent pattern's
// text is read back.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/core/NumberFormat.h"
#include "common/core/StoredNumber.h"

namespace common {

std::string ValueText(double value, std::string_view pattern, char decimalSeparator = '.');
std::string ValueText(float value, std::string_view pattern, char decimalSeparator = '.');
void AppendValueText(std::string& out, double value, std::string_view pattern, char decimalSeparator = '.');
void AppendValueText(std::string& out, float value, std::string_view pattern, char decimalSeparator = '.');

// A value as an input box shows it: ValueText's text with the pattern's
// zeros ahead of the whole part kept, so that a box writes its pattern's
// text wherever that text reads back as the value it holds ("12.0" for t 12,
// "05" for s 5 with "#00", "1.00" for UF 1) and the shortest digits that do
// elsewhere ("0.955" for a single UF of 0.955 with "0.00", "12.05" for t
// 12.05 with "#0.0", "0.04" for a refused t 0.04). Read back, the text gives
// the value the box's field holds. A double a single holds exactly is shown
// as that single, as ValueText names it.
std::string BoxText(double value, std::string_view pattern, char decimalSeparator = '.');
std::string BoxText(float value, std::string_view pattern, char decimalSeparator = '.');
// A yield stress as its box shows it, BoxText with "#000" ("235", "035",
// "355.5"); blank where there is none (0: no grade's yield was read, as when
// the table was refused at start).
std::string YieldText(double fy, char decimalSeparator = '.');
// `f` (BoxText, ValueText, a text part) of a stored number in the precision
// of its kind: a single with a single's digits, else its double.
template <class F>
decltype(auto) OfStoredKind(const StoredNumber& v, F f) {
    if (v.StoredKind() == StoredNumber::Kind::Single) return f(v.AsSingle());
    return f(v.Value());
}
// BoxText in the precision the field holds the value with: a stored number
// as its kind, a whole number as itself.
inline std::string BoxText(const StoredNumber& v, std::string_view pattern, char sep) {
    return OfStoredKind(v, [&](auto x) { return BoxText(x, pattern, sep); });
}
template <std::integral Whole>
std::string BoxText(Whole v, std::string_view pattern, char sep) {
    return BoxText(static_cast<double>(v), pattern, sep);
}

// A value of an input record named as ValueText names it, in the precision
// its field holds it with: a single with a single's digits, a stored number
// with those of its kind, a whole number as itself.
inline std::string NamedValue(float v, std::string_view pattern, char sep) { return ValueText(v, pattern, sep); }
inline std::string NamedValue(double v, std::string_view pattern, char sep) { return ValueText(v, pattern, sep); }
inline std::string NamedValue(const StoredNumber& v, std::string_view pattern, char sep) {
    return OfStoredKind(v, [&](auto x) { return ValueText(x, pattern, sep); });
}
template <std::integral Whole>
std::string NamedValue(Whole v, std::string_view pattern, char sep) {
    return ValueText(static_cast<double>(v), pattern, sep);
}

// A value named as ValueText names it, one part of a row's text
// (AppendText / WriteText): `common::Val(in.UF, "0.00")`; or as its box shows
// it (BoxText): `common::BoxVal(in.Lp, "#00")`, the text a check writes into
// a box. Which of the two is the part's type, not a flag, so that writing
// one is as short as writing a number.
template <typename T, bool AsBox = false>
struct ValuePart {
    T value;
    FixedPattern pattern;
};
inline ValuePart<double> Val(double value, FixedPattern pattern) { return {value, pattern}; }
inline ValuePart<float> Val(float value, FixedPattern pattern) { return {value, pattern}; }
inline ValuePart<double, true> BoxVal(double value, FixedPattern pattern) { return {value, pattern}; }
inline ValuePart<float, true> BoxVal(float value, FixedPattern pattern) { return {value, pattern}; }

namespace detail {
// Keeps the text out[from, end), which `pattern` wrote for `value`, where it
// names the value (with no zeros ahead of its whole part), else names the
// value there as ValueText does; BoxWrittenValue as BoxText does.
void NameWrittenValue(std::string& out, std::size_t from, double value, const FixedPattern& pattern, char sep);
void NameWrittenValue(std::string& out, std::size_t from, float value, const FixedPattern& pattern, char sep);
void BoxWrittenValue(std::string& out, std::size_t from, double value, const FixedPattern& pattern, char sep);
void BoxWrittenValue(std::string& out, std::size_t from, float value, const FixedPattern& pattern, char sep);

// The powers of ten a fixed pattern's decimals scale by (all exact).
inline constexpr double kUnitsOf[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
// A fixed pattern writes the value's decimal form of 7 (single) or 15
// (double) significant digits, rounded at its last decimal. Up to that many
// digits in all, its text is the value rounded at that decimal; a text of
// more digits (a single of 123456.79 with "0.00": "123456.80") is the
// rounding of the shorter form, which only reading it back can judge.
template <std::floating_point T>
inline constexpr double kMostFixedUnits = std::is_same_v<T, float> ? 9999999.5 : 999999999999999.5;
template <std::floating_point T>
[[gnu::always_inline]] inline bool BeyondFixedForm(T value, int decimals) {
    if (decimals < 0 || decimals >= static_cast<int>(std::size(kUnitsOf))) return true;
    return !(std::fabs(static_cast<double>(value) * kUnitsOf[decimals]) < kMostFixedUnits<T>);
}
// Whether a text of `decimals` fixed decimals (-1: none) names `value`: the
// value is the one of its type nearest to a whole number of units of the
// last decimal, which is what such a text reads back as, and what a plain
// fixed pattern of those decimals writes for it. The arithmetic decides
// exactly: the powers of ten are exact, and the one division rounds as
// reading does. A text longer than the pattern's decimal form (see
// kMostFixedUnits) is left to the whole way.
template <std::floating_point T>
[[gnu::always_inline]] inline bool FixedDigitsName(T value, int decimals) {
    if (decimals < 0 || decimals >= static_cast<int>(std::size(kUnitsOf))) return false;
    const double scaled = static_cast<double>(value) * kUnitsOf[decimals];
    if (!(std::fabs(scaled) < kMostFixedUnits<T>)) return false;
    // A single times a power of ten up to 1E+7 is exact in a double: a whole
    // number of units is the value itself (the common case: 12, -100.0,
    // 2000), named without a division.
    if constexpr (std::is_same_v<T, float>) {
        if (decimals <= 7 && scaled == static_cast<double>(static_cast<std::int64_t>(scaled))) return true;
    } else {
        // A whole number (a dimension of 600, a length of 2000) reads back
        // as itself with any count of decimals: no division.
        if (value == static_cast<double>(static_cast<std::int64_t>(value))) return true;
    }
    // Rounded to a whole number (which way a half goes does not matter: a
    // value that a text of these decimals names lies next to a whole number).
    const double units = static_cast<double>(static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5)));
    if constexpr (std::is_same_v<T, float>) {
        if (std::fabs(units) < 0x1p24 && decimals <= 7)
            return static_cast<float>(units) / static_cast<float>(kUnitsOf[decimals]) == value;
        return static_cast<float>(units / kUnitsOf[decimals]) == value;
    } else {
        return units / kUnitsOf[decimals] == value;
    }
}
// Whether `pattern` writes `value` as a name does: exactly (FixedDigitsName), and
// with no zero ahead of its whole part (where the pattern has k > 1 whole
// zeros, a value of at least 10^(k-1): 600 with "00"). A plain fixed
// pattern has at most 9 whole zeros.
template <std::floating_point T>
[[gnu::always_inline]] inline bool PatternNames(T value, const FixedPattern& pattern) {
    const int zeros = pattern.IntZeros();
    return FixedDigitsName(value, pattern.PlainFixedDecimals()) &&
           (zeros <= 1 || std::fabs(static_cast<double>(value)) >= kUnitsOf[zeros - 1]);
}
}  // namespace detail

// With a pattern read when the program was compiled: written as any number
// of a row is (common::Num), then tested where PatternNames cannot tell.
template <std::floating_point T>
void AppendValueText(std::string& out, T value, const FixedPattern& pattern, char decimalSeparator = '.') {
    const std::size_t from = out.size();
    pattern.AppendTo(out, value, decimalSeparator);
    if (!detail::PatternNames(value, pattern)) detail::NameWrittenValue(out, from, value, pattern, decimalSeparator);
}
template <std::floating_point T>
void AppendBoxText(std::string& out, T value, const FixedPattern& pattern, char decimalSeparator = '.') {
    const std::size_t from = out.size();
    pattern.AppendTo(out, value, decimalSeparator);
    if (!detail::FixedDigitsName(value, pattern.PlainFixedDecimals()))
        detail::BoxWrittenValue(out, from, value, pattern, decimalSeparator);
}

template <typename T, bool AsBox>
void AppendTextPart(std::string& out, char sep, const ValuePart<T, AsBox>& v) {
    if constexpr (AsBox) AppendBoxText(out, v.value, v.pattern, sep);
    else AppendValueText(out, v.value, v.pattern, sep);
}
namespace detail {
// The whole way of a gathered part whose pattern's text the inline test
// cannot keep: out of line, so that the common way stays small.
template <typename T, bool AsBox>
[[gnu::noinline]] void AppendNamedByString(TextGather& g, char sep, const ValuePart<T, AsBox>& v) {
    AppendTextPart(g.Out(), sep, v);
}
}  // namespace detail
// Gathered (AppendText): the pattern's text where the inline test above
// keeps it, else the whole way on the string.
template <typename T, bool AsBox>
[[gnu::always_inline]] inline void AppendTextPart(detail::TextGather& g, char sep, const ValuePart<T, AsBox>& v) {
    if (AsBox ? detail::FixedDigitsName(v.value, v.pattern.PlainFixedDecimals())
              : detail::PatternNames(v.value, v.pattern))
        v.pattern.PutTo(g, v.value, sep);
    else detail::AppendNamedByString(g, sep, v);
}

}  // namespace common
