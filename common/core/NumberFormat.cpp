#include "NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace common {

namespace {

// A non-negative number as decimal digits: value = 0.d1d2d3... x 10^exp10.
struct Decimal {
    std::string digits;  // no leading zeros; empty for zero
    int exp10 = 0;       // position of the decimal point after the first digit count
};

Decimal ToDecimal(double v, int significant) {
    Decimal d;
    if (v == 0) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);
    // buf: d.ddddde[+-]xx
    std::string s(buf);
    const auto e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') d.digits += s[i];
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.exp10 = exponent + 1;
    return d;
}

// Rounds half away from zero so that at most `decimals` digits follow the point.
void RoundTo(Decimal& d, int decimals) {
    const int keep = d.exp10 + decimals;  // digits kept
    if (static_cast<int>(d.digits.size()) <= keep) return;
    if (keep < 0) { d.digits.clear(); d.exp10 = 0; return; }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') { d.digits[i] = '0'; --i; }
        if (i < 0) { d.digits.insert(d.digits.begin(), '1'); d.exp10 += 1; }
        else d.digits[i] += 1;
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp10 = 0;
}

char DigitAt(const Decimal& d, int pos) {  // pos 0 = first digit after the point
    const int i = d.exp10 + pos;  // index into digits for the digit at 10^-(pos+1)
    if (i < 0 || i >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[i];
}

struct Pattern {
    int intZeros = 0;        // '0' before the point
    int decZeros = 0;        // '0' after the point
    int decHashes = 0;       // '#' after the point
    bool point = false;
    bool scientific = false;
    bool expPlus = false;    // E+ writes a plus sign
    int expDigits = 0;
    std::string suffix;      // literal text after the number
};

Pattern ParsePattern(std::string_view p) {
    Pattern r;
    std::size_t i = 0;
    for (; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '0' || c == '#') {
            if (r.point) { if (c == '0') ++r.decZeros; else ++r.decHashes; }
            else if (c == '0') ++r.intZeros;
        } else if (c == '.' && !r.point) {
            r.point = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < p.size() && (p[i + 1] == '+' || p[i + 1] == '-')) {
            r.scientific = true;
            r.expPlus = p[i + 1] == '+';
            i += 2;
            while (i < p.size() && (p[i] == '0' || p[i] == '#')) { if (p[i] == '0') ++r.expDigits; ++i; }
            break;
        } else {
            break;
        }
    }
    r.suffix = std::string(p.substr(i));
    return r;
}

std::string Fixed(const Decimal& d, const Pattern& p, char sep) {
    std::string intPart;
    for (int i = 0; i < d.exp10 && i < static_cast<int>(d.digits.size()); ++i) intPart += d.digits[i];
    for (int i = static_cast<int>(d.digits.size()); i < d.exp10; ++i) intPart += '0';
    while (static_cast<int>(intPart.size()) < p.intZeros) intPart.insert(intPart.begin(), '0');
    std::string dec;
    const int decimals = p.decZeros + p.decHashes;
    for (int i = 0; i < decimals; ++i) dec += DigitAt(d, i);
    while (static_cast<int>(dec.size()) > p.decZeros && dec.back() == '0') dec.pop_back();
    std::string out = intPart;
    if (p.point) out += sep + dec;
    return out;
}

std::string Format(bool negative, Decimal d, std::string_view pattern, char sep) {
    const Pattern p = ParsePattern(pattern);
    std::string body;
    if (!p.scientific) {
        RoundTo(d, p.decZeros + p.decHashes);
        body = Fixed(d, p, sep);
    } else {
        const int intDigits = p.intZeros > 0 ? p.intZeros : 1;
        int exponent = 0;
        if (!d.digits.empty()) {
            exponent = d.exp10 - intDigits;
            d.exp10 = intDigits;
            RoundTo(d, p.decZeros + p.decHashes);
            if (d.exp10 > intDigits) { d.exp10 -= 1; exponent += 1; }
        }
        Pattern m = p;
        m.intZeros = intDigits;
        body = Fixed(d, m, sep);
        std::string e = std::to_string(std::abs(exponent));
        while (static_cast<int>(e.size()) < p.expDigits) e.insert(e.begin(), '0');
        body += 'E';
        body += exponent < 0 ? "-" : (p.expPlus ? "+" : "");
        body += e;
    }
    if (negative && !d.digits.empty()) body.insert(body.begin(), '-');
    return body + p.suffix;
}

std::string General(double v, int significant, char sep) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    Decimal d = ToDecimal(std::fabs(v), significant);
    std::string out;
    const int e = d.exp10 - 1;  // exponent of the first digit
    if (e >= significant || e < -(significant + 3)) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += sep + d.digits.substr(1);
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        out += buf;
    } else if (d.exp10 <= 0) {
        out = std::string("0") + sep + std::string(-d.exp10, '0') + d.digits;
    } else {
        Pattern p;
        p.point = static_cast<int>(d.digits.size()) > d.exp10;
        p.decHashes = static_cast<int>(d.digits.size()) - d.exp10;
        out = Fixed(d, p, sep);
    }
    return negative ? "-" + out : out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern, char sep) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    return Format(value < 0, ToDecimal(std::fabs(value), 15), pattern, sep);
}

std::string FormatNumber(float value, std::string_view pattern, char sep) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    return Format(value < 0, ToDecimal(std::fabs(static_cast<double>(value)), 7), pattern, sep);
}

std::string GeneralText(float value, char sep) { return General(value, 7, sep); }
std::string GeneralText(double value, char sep) { return General(value, 15, sep); }

}  // namespace common
