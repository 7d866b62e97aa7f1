#pragma once
// The display formatter as it was before the single-pass one: it parses the
// pattern on every call and goes through decimal texts. Kept here, and only
// here, as the reference the differential test compares the formatter with.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace reference_format {

// A non-negative number as decimal digits: value = 0.d1d2d3... x 10^exp10.
struct Decimal {
    std::string digits;  // no leading or trailing zeros; empty for zero
    int exp10 = 0;
};

// Reads the digits and exponent of a text "d.ddde[+-]xx" (std::to_chars'
// scientific form).
inline Decimal FromScientific(std::string_view s) {
    Decimal d;
    const auto e = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, e);
    for (char c : mantissa)
        if (c >= '0' && c <= '9') d.digits += c;
    int exponent = 0;
    if (e != std::string_view::npos) exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.exp10 = d.digits.empty() ? 0 : exponent + 1 - static_cast<int>(lead);
    return d;
}

// |v| rounded to `significant` decimal digits (v finite).
inline Decimal ToDecimal(double v, int significant) {
    if (v == 0) return {};
    char buf[64];  // to_chars, unlike printf, ignores the C locale
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, significant - 1);
    return FromScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

// |v| with the fewest digits that read back as v (v finite).
template <typename T>
inline Decimal ShortestDecimal(T v) {
    if (v == 0) return {};
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    return FromScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

// True when the decimal reads back as exactly |v|.
template <typename T>
inline bool ReadsBackAs(const Decimal& d, T v) {
    if (d.digits.empty()) return v == 0;
    const std::string text = "0." + d.digits + "e" + std::to_string(d.exp10);
    T back{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), back);
    return r.ec == std::errc() && back == std::fabs(v);
}

// Rounds half away from zero so that at most `decimals` digits follow the point.
inline void RoundTo(Decimal& d, int decimals) {
    const int keep = d.exp10 + decimals;  // digits kept
    if (static_cast<int>(d.digits.size()) <= keep) return;
    if (keep < 0) {
        d = {};
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exp10 += 1;
        } else d.digits[i] += 1;
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp10 = 0;
}

inline char DigitAt(const Decimal& d, int pos) {  // pos 0 = first digit after the point
    const int i = d.exp10 + pos;
    if (i < 0 || i >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[i];
}

struct Pattern {
    std::string prefix;   // literal text before the number
    bool number = false;  // the pattern has a number part at all
    int intZeros = 0;     // '0' before the point
    int decZeros = 0;     // '0' after the point
    int decHashes = 0;    // '#' after the point
    bool point = false;
    bool scientific = false;
    bool expPlus = false;  // "E+" writes a plus sign
    char expLetter = 'E';  // "E" or "e", as the pattern writes it
    int expDigits = 0;     // least number of exponent digits
    std::string suffix;    // literal text after the number
};

inline bool IsPlaceholder(char c) { return c == '0' || c == '#' || c == '.'; }

// Literal text from p[i] up to (not including) the first character for which
// `stop` holds outside quotes; "..." and \x are taken literally.
template <typename Stop>
inline std::string Literal(std::string_view p, std::size_t& i, Stop stop) {
    std::string out;
    while (i < p.size() && !stop(p[i])) {
        if (p[i] == '"') {
            const auto close = p.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? p.size() : close;
            out += p.substr(i + 1, end - i - 1);
            i = close == std::string_view::npos ? p.size() : close + 1;
        } else if (p[i] == '\\' && i + 1 < p.size()) {
            out += p[i + 1];
            i += 2;
        } else {
            out += p[i++];
        }
    }
    return out;
}

inline Pattern ParsePattern(std::string_view p) {
    Pattern r;
    std::size_t i = 0;
    r.prefix = Literal(p, i, IsPlaceholder);
    r.number = i < p.size();
    for (; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '0' || c == '#') {
            if (r.point) {
                if (c == '0') ++r.decZeros;
                else ++r.decHashes;
            } else if (c == '0') ++r.intZeros;
        } else if (c == '.' && !r.point) {
            r.point = true;
        } else if ((c == 'E' || c == 'e') && i + 2 < p.size() && (p[i + 1] == '+' || p[i + 1] == '-') &&
                   (p[i + 2] == '0' || p[i + 2] == '#')) {
            r.scientific = true;
            r.expLetter = c;
            r.expPlus = p[i + 1] == '+';
            i += 2;
            while (i < p.size() && (p[i] == '0' || p[i] == '#')) {
                if (p[i] == '0') ++r.expDigits;
                ++i;
            }
            break;
        } else {
            break;
        }
    }
    r.suffix = Literal(p, i, [](char) { return false; });
    return r;
}

// The digits of d laid out with the pattern's whole and decimal digits.
inline std::string Fixed(const Decimal& d, int intZeros, int decZeros, int decHashes, bool point, char sep) {
    std::string out;
    for (int i = 0; i < d.exp10 && i < static_cast<int>(d.digits.size()); ++i) out += d.digits[i];
    for (int i = static_cast<int>(d.digits.size()); i < d.exp10; ++i) out += '0';
    if (static_cast<int>(out.size()) < intZeros) out.insert(0, intZeros - out.size(), '0');
    if (!point) return out;
    std::string dec;
    for (int i = 0; i < decZeros + decHashes; ++i) dec += DigitAt(d, i);
    while (static_cast<int>(dec.size()) > decZeros && dec.back() == '0') dec.pop_back();
    return out + sep + dec;
}

inline std::string Format(bool negative, Decimal d, const Pattern& p, char sep) {
    std::string body;
    if (!p.number) {
        d = {};
    } else if (!p.scientific) {
        RoundTo(d, p.decZeros + p.decHashes);
        body = Fixed(d, p.intZeros, p.decZeros, p.decHashes, p.point, sep);
    } else {
        const int intDigits = p.intZeros > 0 ? p.intZeros : 1;
        int exponent = 0;
        if (!d.digits.empty()) {
            exponent = d.exp10 - intDigits;
            d.exp10 = intDigits;
            RoundTo(d, p.decZeros + p.decHashes);
            if (d.exp10 > intDigits) {
                d.exp10 -= 1;
                exponent += 1;
            }  // 9.996 -> 10.00
        }
        body = Fixed(d, intDigits, p.decZeros, p.decHashes, p.point, sep);
        std::string e = std::to_string(std::abs(exponent));
        if (static_cast<int>(e.size()) < p.expDigits) e.insert(0, p.expDigits - e.size(), '0');
        body += p.expLetter;
        body += exponent < 0 ? "-" : (p.expPlus ? "+" : "");
        body += e;
    }
    // No minus on a value that shows as zero.
    return (negative && !d.digits.empty() ? "-" : "") + p.prefix + body + p.suffix;
}

inline const char* NonFinite(double v) { return std::isnan(v) ? "NaN" : (v < 0 ? "-Inf" : "Inf"); }

// The general layout of a decimal; `precision` is 7 (single) or 15 (double)
// and fixes where the exponent form begins.
inline std::string General(bool negative, const Decimal& d, int precision, char sep) {
    if (d.digits.empty()) return "0";
    std::string out = negative ? "-" : "";
    const int e = d.exp10 - 1;  // value = d.ddd x 10^e
    if (e >= precision || e < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += sep + d.digits.substr(1);
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        out += buf;
    } else if (d.exp10 <= 0) {
        out += std::string("0") + sep + std::string(-d.exp10, '0') + d.digits;
    } else {
        const int decimals = static_cast<int>(d.digits.size()) - d.exp10;
        out += Fixed(d, 0, 0, decimals > 0 ? decimals : 0, decimals > 0, sep);
    }
    return out;
}

template <typename T>
inline std::string RoundTrip(T v, int precision, char sep) {
    if (!std::isfinite(v)) return NonFinite(v);
    Decimal d = ToDecimal(v, precision);
    if (!ReadsBackAs(d, v)) d = ShortestDecimal(v);
    return General(v < 0, d, precision, sep);
}

inline std::string FormatNumber(double value, std::string_view pattern, char sep) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (pattern.empty()) return General(value < 0, ToDecimal(value, 15), 15, sep);
    return Format(value < 0, ToDecimal(value, 15), ParsePattern(pattern), sep);
}

inline std::string FormatNumber(float value, std::string_view pattern, char sep) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (pattern.empty()) return General(value < 0, ToDecimal(value, 7), 7, sep);
    return Format(value < 0, ToDecimal(value, 7), ParsePattern(pattern), sep);
}

inline std::string GeneralText(float value, char sep) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(value < 0, ToDecimal(value, 7), 7, sep);
}

inline std::string GeneralText(double value, char sep) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(value < 0, ToDecimal(value, 15), 15, sep);
}

inline std::string RoundTripText(float value, char sep) { return RoundTrip(value, 7, sep); }
inline std::string RoundTripText(double value, char sep) { return RoundTrip(value, 15, sep); }

}  // namespace reference_format
