#include "common/core/NumberParse.h"

#include "common/core/NumberFormat.h"

#include <cctype>
#include <cmath>
#include <charconv>
#include <limits>

#include "common/core/CheckedMath.h"

namespace common {

DecimalMode DetectDecimalSeparator(std::string_view text) {
    const int c = text.compare("1.1");
    return c == 0 ? 0 : (c < 0 ? -1 : 1);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one point (one digit at least), optional exponent.
bool IsDotNumber(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (IsDigit(t[i])) digits = true;
        else if (t[i] == '.' && !point) point = true;
        else break;
    }
    if (!digits) return false;
    if (i == t.size()) return true;
    if (t[i] != 'E' && t[i] != 'e') return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (!IsDigit(t[i])) return false;
    return true;
}

// The decimal exponent of the first significant digit of a checked number
// text that has one (123.4 -> 2, 0.05 -> -2, 1E400 -> 400), saturated.
long long Magnitude(std::string_view t) {
    long long mag = 0;
    bool found = false, point = false;
    long long position = 0;  // digits before the point, counted from the first significant one
    std::size_t i = 0;
    for (; i < t.size() && t[i] != 'E' && t[i] != 'e'; ++i) {
        const char c = t[i];
        if (c == '.') {
            point = true;
            continue;
        }
        if (!IsDigit(c)) continue;
        if (!found && c == '0') {
            if (point) --position;
            continue;
        }
        if (!found) {
            found = true;
            mag = point ? position - 1 : 0;
        } else if (!point) ++mag;
    }
    long long exponent = 0;
    bool negative = false;
    if (i < t.size()) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        for (; i < t.size() && exponent < 1000000; ++i) exponent = exponent * 10 + (t[i] - '0');
    }
    return mag + (negative ? -exponent : exponent);
}

template <typename T>
bool ParseDot(std::string_view text, T& value) {
    if (!IsDotNumber(text)) return false;
    const bool negative = text[0] == '-';
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);  // from_chars takes no "+"
    const char* last = text.data() + text.size();
    T v{};
    const auto r = std::from_chars(first, last, v);
    if (r.ec == std::errc::result_out_of_range) {
        const T big = Magnitude(text) > 0 ? std::numeric_limits<T>::infinity() : T(0);
        value = negative ? -big : big;
        return true;
    }
    if (r.ec != std::errc() || r.ptr != last) return false;
    value = v;
    return true;
}

void StripLeadingSpaces(std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    s.erase(0, i);
}

void ReplaceAll(std::string& s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
}

// A whole text in the locale's form with `separator` as the decimal
// separator: optional blanks (spaces, tabs), an optional sign, digits with at
// most one separator (one digit at least), an optional exponent (one of
// `exponentLetters`, optional sign, digits), optional blanks. Nothing else:
// "1.5mm", "1.2.3", "1.5E", "inf", "nan" and the empty text are no number.
bool ReadWholeNumber(const std::string& s, char separator, std::string_view exponentLetters, double& out) {
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    };
    skipBlanks();
    std::string n;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) n += s[i++];
    bool digits = false;
    while (i < s.size() && IsDigit(s[i])) {
        n += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == separator) {
        n += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            n += s[i++];
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < s.size() && exponentLetters.find(s[i]) != std::string_view::npos) {
        std::string e = "E";
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) e += s[j++];
        bool expDigits = false;
        while (j < s.size() && IsDigit(s[j])) {
            e += s[j++];
            expDigits = true;
        }
        if (!expDigits) return false;
        n += e;
        i = j;
    }
    skipBlanks();
    if (i != s.size()) return false;
    return ParseDot(n, out);  // beyond the double range: an infinity
}

// Rounds to single precision; a value beyond the single range is an overflow.
float ToSingleValue(double v) { return ToSingle(v, "typed number"); }

}  // namespace

bool ParseDotNumber(std::string_view text, double& value) { return ParseDot(text, value); }
bool ParseDotNumber(std::string_view text, float& value) { return ParseDot(text, value); }

namespace {
// ParseNumber before its rounding to single precision.
double ParseTypedDouble(std::string& text, DecimalMode mode) {
    std::string s = text;
    StripLeadingSpaces(s);
    const bool point = mode == 0;
    ReplaceAll(s, point ? ',' : '.', point ? '.' : ',');
    text = s;
    double v = 0;
    // The decimal-point setting also reads the D exponent of older files' numbers.
    if (!ReadWholeNumber(s, point ? '.' : ',', point ? "EeDd" : "Ee", v)) throw TypeMismatch();
    return v;
}
}  // namespace

float ParseNumber(std::string& text, DecimalMode mode) { return ToSingleValue(ParseTypedDouble(text, mode)); }

TypedValue CellValue(float single) {
    double exact = single;
    if (std::isfinite(single)) ParseDotNumber(RoundTripText(single, '.'), exact);
    return {single, exact};
}

namespace {
// A value pasted from a spreadsheet cell ends in a line end ("12\n",
// "12\r\n"): the line ends at the end of a text, with the blanks among them,
// are the blank they stand for and go. A line end inside the text stays.
void DropTrailingLineEnds(std::string& text) {
    const std::size_t end = text.find_last_not_of("\r\n \t");
    const std::size_t keep = end == std::string::npos ? 0 : end + 1;
    if (text.find_first_of("\r\n", keep) != std::string::npos) text.erase(keep);
}
}  // namespace

TypedReading ReadTypedNumber(std::string& text, DecimalMode mode) {
    DropTrailingLineEnds(text);
    try {
        const double typed = ParseTypedDouble(text, mode);
        return {ToSingleValue(typed), TypedReading::Refusal::None, typed};
    } catch (const TypeMismatch&) {
        return {0, TypedReading::Refusal::NotANumber};
    } catch (const CalcFailure&) {
        return {0, TypedReading::Refusal::BeyondRange};
    }
}

}  // namespace common
