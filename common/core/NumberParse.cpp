#include "NumberParse.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "CheckedMath.h"

namespace common {

DecimalMode DetectDecimalSeparator(std::string_view text) {
    const int c = text.compare("1.1");
    return c == 0 ? 0 : (c < 0 ? -1 : 1);
}

namespace {

void StripLeadingSpaces(std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    s.erase(0, i);
}

void ReplaceAll(std::string& s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
    return std::strtod(n.c_str(), nullptr);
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
    out = std::strtod(n.c_str(), nullptr);  // beyond the double range: an infinity
    return true;
}

// Rounds to single precision; a value beyond the single range is an overflow.
float ToSingleValue(double v) { return ToSingle(v, "typed number"); }

}  // namespace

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
