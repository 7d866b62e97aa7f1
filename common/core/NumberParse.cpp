#include "NumberParse.h"

#include <cctype>
#include <cmath>
#include <charconv>
#include <limits>

#include "CheckedMath.h"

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
        if (c == '.') { point = true; continue; }
        if (!IsDigit(c)) continue;
        if (!found && c == '0') { if (point) --position; continue; }
        if (!found) { found = true; mag = point ? position - 1 : 0; }
        else if (!point) ++mag;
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

// The leading number of s, "." decimal; blanks, tabs and line feeds anywhere
// are skipped (a carriage return is not). Never fails: no number gives 0; a
// number too large for a double gives an infinity.
double ReadLeadingNumber(const std::string& s) {
    std::string n;
    bool digits = false, point = false, exp = false, expDigits = false;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (IsDigit(c)) {
            n += c;
            if (exp) expDigits = true; else digits = true;
        } else if ((c == '+' || c == '-') && (n.empty() || (exp && (n.back() == 'E')))) {
            n += c;
        } else if (c == '.' && !point && !exp) {
            n += c;
            point = true;
        } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digits && !exp) {
            n += 'E';
            exp = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    if (exp && !expDigits) {
        // "1.5E" or "1.5E-": the exponent is incomplete and reads as none.
        while (!n.empty() && (n.back() == 'E' || n.back() == '+' || n.back() == '-')) n.pop_back();
    }
    double v = 0;
    ParseDot(n, v);
    return v;
}

// A whole text in the locale's form with "," decimal: optional blanks, sign,
// digits with at most one ",", optional exponent, optional blanks.
bool ReadCommaNumber(const std::string& s, double& out) {
    std::size_t i = 0;
    auto skipBlanks = [&] { while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i; };
    skipBlanks();
    std::string n;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) n += s[i++];
    bool digits = false;
    while (i < s.size() && IsDigit(s[i])) { n += s[i++]; digits = true; }
    if (i < s.size() && s[i] == ',') {
        n += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) { n += s[i++]; digits = true; }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::string e = "E";
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) e += s[j++];
        bool expDigits = false;
        while (j < s.size() && IsDigit(s[j])) { e += s[j++]; expDigits = true; }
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

float ParseNumber(std::string& text, DecimalMode mode) {
    std::string s = text;
    StripLeadingSpaces(s);
    if (mode == 0) {
        ReplaceAll(s, ',', '.');
        text = s;
        return ToSingleValue(ReadLeadingNumber(s));
    }
    ReplaceAll(s, '.', ',');
    text = s;
    double v = 0;
    if (!ReadCommaNumber(s, v)) throw TypeMismatch();
    return ToSingleValue(v);
}

}  // namespace common
