#include "NumberFormat.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

namespace common {

namespace {

// A non-negative number as decimal digits, value = 0.d1d2d3... x 10^exp10,
// held in place: formatting allocates nothing but its result.
struct Decimal {
    char digits[32];  // no leading or trailing zeros; n == 0 for zero
    int n = 0;
    int exp10 = 0;

    bool Zero() const { return n == 0; }
    // The digit at index i of `digits`, '0' outside them.
    char At(int i) const { return i >= 0 && i < n ? digits[i] : '0'; }
};

// Reads the digits and exponent of std::to_chars' scientific form
// "d.ddde[+-]xx".
Decimal FromScientific(const char* p, const char* end) {
    Decimal d;
    for (; p < end && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '0' && *p <= '9' && d.n < static_cast<int>(sizeof d.digits)) d.digits[d.n++] = *p;
    int exponent = 0;
    if (p < end) {
        ++p;
        const bool minus = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+')) ++p;
        for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
        if (minus) exponent = -exponent;
    }
    int lead = 0;
    while (lead < d.n && d.digits[lead] == '0') ++lead;
    if (lead > 0) {
        for (int i = lead; i < d.n; ++i) d.digits[i - lead] = d.digits[i];
        d.n -= lead;
    }
    while (d.n > 0 && d.digits[d.n - 1] == '0') --d.n;
    d.exp10 = d.n == 0 ? 0 : exponent + 1 - lead;
    return d;
}

// The scientific text of a positive finite number with `significant` digits
// (std::to_chars rounds exactly and, unlike printf, ignores the C locale).
struct Scientific {
    char text[64];
    const char* end;
};

Scientific ToScientific(double magnitude, int significant) {
    Scientific s;
    s.end = std::to_chars(s.text, s.text + sizeof s.text, magnitude, std::chars_format::scientific, significant - 1).ptr;
    return s;
}

// A magnitude (finite, not negative) rounded to `significant` digits (15 or
// 7), exactly as ToScientific rounds it.
//
// The shortest text that reads back as the double (std::to_chars without a
// precision, several times faster) lies within half a binary step of the
// value, and for a normal double a binary step is less than 0.23 units of
// the 15th digit (of the 7th digit, far less; a float is always a normal
// double). So where that text has no more digits than wanted it
// is the rounded value; where it has more, the value rounds the same way as
// the text unless the text's dropped digits lie near a half (0.38 to 0.62
// units of the last kept digit for 15 digits, 0.48 to 0.52 for 7), and only
// there the exact conversion runs.
Decimal ToDecimal(double magnitude, int significant) {
    if (magnitude == 0) return {};
    if (magnitude < std::numeric_limits<double>::min()) {  // subnormal: fewer binary digits
        const Scientific s = ToScientific(magnitude, significant);
        return FromScientific(s.text, s.end);
    }
    char buf[64];
    const char* end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific).ptr;
    Decimal d = FromScientific(buf, end);
    if (d.n <= significant) return d;
    const int dropped = (d.digits[significant] - '0') * 10 + d.At(significant + 1) - '0';
    const bool nearHalf = significant >= 15 ? dropped >= 38 && dropped <= 62 : dropped >= 48 && dropped <= 52;
    if (nearHalf) {
        const Scientific s = ToScientific(magnitude, significant);
        return FromScientific(s.text, s.end);
    }
    d.n = significant;
    if (dropped > 50) {
        int i = significant - 1;
        while (i >= 0 && d.digits[i] == '9') --i;
        if (i < 0) {  // 9.99...97 -> 10
            d.digits[0] = '1';
            d.n = 1;
            d.exp10 += 1;
            return d;
        }
        d.digits[i] += 1;
        d.n = i + 1;
    }
    while (d.n > 0 && d.digits[d.n - 1] == '0') --d.n;
    return d;
}

// Rounds half away from zero so that at most `decimals` digits follow the point.
void RoundTo(Decimal& d, int decimals) {
    const int keep = d.exp10 + decimals;  // digits kept
    if (d.n <= keep) return;
    if (keep < 0) {
        d = {};
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.n = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i < 0) {  // all nines (or nothing kept): 0.999 -> 1.00
            d.digits[0] = '1';
            d.n = 1;
            d.exp10 += 1;
            return;
        }
        d.digits[i] += 1;
    }
    while (d.n > 0 && d.digits[d.n - 1] == '0') --d.n;
    if (d.n == 0) d.exp10 = 0;
}

// The digits of d laid out with `intZeros` least whole digits and up to
// `decimals` decimals of which `decZeros` are always written.
void AppendFixed(std::string& out, const Decimal& d, int intZeros, int decZeros, int decimals, bool point,
                 char sep) {
    const int whole = d.exp10 > 0 ? d.exp10 : 0;
    if (whole < intZeros) out.append(static_cast<std::size_t>(intZeros - whole), '0');
    const int written = whole < d.n ? whole : d.n;
    out.append(d.digits, static_cast<std::size_t>(written));
    if (whole > written) out.append(static_cast<std::size_t>(whole - written), '0');
    if (!point) return;
    out += sep;
    int count = d.n - d.exp10;  // digits after the point
    if (count > decimals) count = decimals;
    while (count > decZeros && d.At(d.exp10 + count - 1) == '0') --count;
    if (count < decZeros) count = decZeros;
    for (int i = 0; i < count; ++i) out += d.At(d.exp10 + i);
}

void AppendInt(std::string& out, int v, int leastDigits) {
    char buf[16];
    const char* end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    const auto len = static_cast<int>(end - buf);
    if (len < leastDigits) out.append(static_cast<std::size_t>(leastDigits - len), '0');
    out.append(buf, static_cast<std::size_t>(end - buf));
}

const char* NonFinite(double v) { return std::isnan(v) ? "NaN" : (v < 0 ? "-Inf" : "Inf"); }

// The general layout of a decimal; `precision` is 7 (single) or 15 (double)
// and fixes where the exponent form begins.
void AppendGeneral(std::string& out, bool negative, const Decimal& d, int precision, char sep) {
    if (d.Zero()) {
        out += '0';
        return;
    }
    if (negative) out += '-';
    const int e = d.exp10 - 1;  // value = d.ddd x 10^e
    if (e >= precision || e < -4) {
        out += d.digits[0];
        if (d.n > 1) {
            out += sep;
            out.append(d.digits + 1, static_cast<std::size_t>(d.n - 1));
        }
        out += 'E';
        out += e < 0 ? '-' : '+';
        AppendInt(out, e < 0 ? -e : e, 2);
    } else if (d.exp10 <= 0) {
        out += '0';
        out += sep;
        out.append(static_cast<std::size_t>(-d.exp10), '0');
        out.append(d.digits, static_cast<std::size_t>(d.n));
    } else {
        const int decimals = d.n - d.exp10;
        AppendFixed(out, d, 0, 0, decimals > 0 ? decimals : 0, decimals > 0, sep);
    }
}

template <typename T>
std::string General(T v, int precision, char sep) {
    if (!std::isfinite(v)) return NonFinite(v);
    std::string out;
    AppendGeneral(out, v < 0, ToDecimal(std::fabs(static_cast<double>(v)), precision), precision, sep);
    return out;
}

// The general text where it reads back as exactly v, else the shortest text
// that does.
template <typename T>
std::string RoundTrip(T v, int precision, char sep) {
    if (!std::isfinite(v)) return NonFinite(v);
    std::string out;
    if (v == 0) {
        AppendGeneral(out, false, Decimal{}, precision, sep);
        return out;
    }
    const T magnitude = std::fabs(v);
    const Scientific s = ToScientific(static_cast<double>(magnitude), precision);
    T back{};
    const auto r = std::from_chars(s.text, s.end, back);
    Decimal d;
    if (r.ec == std::errc() && back == magnitude) {
        d = FromScientific(s.text, s.end);
    } else {
        char buf[64];
        const char* end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific).ptr;
        d = FromScientific(buf, end);
    }
    AppendGeneral(out, v < 0, d, precision, sep);
    return out;
}

bool IsPlaceholder(char c) { return c == '0' || c == '#' || c == '.'; }

// Literal text from p[i] up to (not including) the first character for which
// `stop` holds outside quotes; "..." and \x are taken literally.
template <typename Stop>
std::string Literal(std::string_view p, std::size_t& i, Stop stop) {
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

constexpr double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The fixed layout by integer arithmetic, where it gives the same digits as
// the rounding of the 15-digit (7-digit) decimal form: x = |v| 10^decimals
// is below 1E+9, so that form differs from the value by less than 6E-6
// (float: 6E-7 |x|) units of the last decimal, and the product is off by
// less than 1.2E-7 units. Rounding to the nearest whole unit then gives the
// same whole number unless x lies that close to a half, where the caller
// takes the exact conversion. False where this way cannot decide.
bool AppendFixedFast(std::string& out, const detail::NumberLayout& l, std::string_view prefix,
                     std::string_view suffix, bool negative, double magnitude, int significant, char sep) {
    const int decimals = l.decZeros + l.decHashes;
    if (l.scientific || !l.number || decimals >= static_cast<int>(std::size(kTens))) return false;
    const double x = magnitude * kTens[decimals];
    if (!(x < 1e9)) return false;
    const auto truncated = static_cast<std::uint32_t>(x);  // the whole part: 0 <= x < 1E+9
    const double half = x - truncated - 0.5;  // exact: x and its whole part are close
    const double tolerance = significant >= 15 ? 1e-5 : 6e-7 * x + 1e-5;
    if (std::fabs(half) <= tolerance) return false;
    const std::uint32_t n = truncated + (half > 0 ? 1u : 0u);
    const auto unit = static_cast<std::uint32_t>(kTens[decimals]);
    if (negative && n != 0) out += '-';
    out.append(prefix.data(), prefix.size());
    char buf[24];
    const std::uint32_t wholePart = n / unit;
    const char* end = wholePart == 0 ? buf : std::to_chars(buf, buf + sizeof buf, wholePart).ptr;
    const auto len = static_cast<int>(end - buf);
    if (len < l.intZeros) out.append(static_cast<std::size_t>(l.intZeros - len), '0');
    out.append(buf, static_cast<std::size_t>(len));
    if (l.point) {
        out += sep;
        std::uint32_t frac = n % unit;
        char digits[16];
        for (int k = decimals - 1; k >= 0; --k) {
            digits[k] = static_cast<char>('0' + frac % 10);
            frac /= 10;
        }
        int count = decimals;
        while (count > l.decZeros && digits[count - 1] == '0') --count;
        out.append(digits, static_cast<std::size_t>(count));
    }
    out.append(suffix.data(), suffix.size());
    return true;
}

// The powers of ten that a double holds exactly.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLastExactTen = static_cast<int>(std::size(kExactTens)) - 1;
constexpr std::uint32_t kWholeTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The exponent layout by integer arithmetic, for mantissas of up to nine
// digits, fewer than the 15 (7) of the decimal form, and values whose scale
// is an exact power of ten away (|q| <= 22 below: about 1E-19 to 1E+25).
//
// With e the decimal exponent of the value m and K the mantissa's digits, the
// mantissa is the whole number N nearest to x = m 10^q, q = K - 1 - e, with x
// in [10^(K-1), 10^K). The decimal form first rounds m to 15 (7) digits, that
// is x to 15 - K (7 - K) decimals, which moves x by at most 0.5 10^(K-15)
// (0.5 10^(K-7)); the half-away rounding of that gives N = round(x) unless x
// lies that close to a half. The scaled value is computed with one rounding
// (the power is exact), so it is off by less than 2^-53 x < 1.2E-16 10^K.
// Together 10^K (5E-16 + 1.2E-16) < 1E-15 10^K (float: 10^K (5E-8 +
// 1.2E-16) < 1E-7 10^K); outside that distance from a half, rounding the
// computed value gives N, and within it the exact path decides.
//
// The exponent: e is first taken from the binary exponent (floor(b log10 2),
// the decimal exponent or one less) and raised by one when x comes out at or
// above 10^K. Where the computed x and the exact one fall on different sides
// of 10^K or 10^(K-1), both lie within 1.2E-16 10^K of that power, far from
// a half, and both ways end in the same text: x just below 10^K rounds up to
// 10^K, which carries to 10^(K-1) with the exponent one higher, the same
// mantissa and exponent as x/10 just above 10^(K-1) gives; the carry also
// covers values that the 15-digit rounding lifts to the next power of ten
// (9.99999999999999995E+3). A value the estimate leaves outside [10^(K-1),
// 10^K) goes the exact way. False where this way cannot decide.
bool AppendScientificFast(std::string& out, const detail::NumberLayout& l, std::string_view prefix,
                          std::string_view suffix, bool negative, double magnitude, int significant, char sep) {
    const int intDigits = l.intZeros == 0 ? 1 : l.intZeros;
    const int decimals = l.decZeros + l.decHashes;
    const int digits = intDigits + decimals;
    // Zero, subnormals and mantissas as long as the decimal form go the exact way.
    if (digits >= significant || digits > 9 || !(magnitude >= std::numeric_limits<double>::min())) return false;
    const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
    int e = (binaryExponent * 78913) >> 18;  // floor(b log10 2): 78913 / 2^18 is log10 2 to 8E-7
    const auto scaled = [magnitude](int q) {
        return q >= 0 ? magnitude * kExactTens[q] : magnitude / kExactTens[-q];
    };
    int q = digits - 1 - e;
    if (q > kLastExactTen || q <= -kLastExactTen) return false;
    double x = scaled(q);
    if (x >= kWholeTens[digits]) {
        ++e;
        x = scaled(--q);
    }
    if (!(x >= kWholeTens[digits - 1] && x < kWholeTens[digits])) return false;
    const auto truncated = static_cast<std::uint32_t>(x);
    const double half = x - truncated - 0.5;  // exact: x < 1E+9
    const double tolerance = kWholeTens[digits] * (significant >= 15 ? 1e-15 : 1e-7);
    if (std::fabs(half) <= tolerance) return false;
    std::uint32_t n = truncated + (half > 0 ? 1u : 0u);
    int exponent = e + 1 - intDigits;
    if (n == kWholeTens[digits]) {  // 9.9996E+3 -> 1.000E+4
        n = kWholeTens[digits - 1];
        ++exponent;
    }
    // Sign, digits, point and exponent in one piece: at most 1 + 9 + 1 + 2 + 3 + the exponent's least digits.
    char buf[32];
    char* p = buf;
    std::uint32_t frac = n % kWholeTens[decimals];
    std::uint32_t whole = n / kWholeTens[decimals];
    for (int k = intDigits - 1; k >= 0; --k) {
        p[k] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
    p += intDigits;
    if (l.point) {
        *p++ = sep;
        int count = decimals;
        for (int k = decimals - 1; k >= 0; --k) {
            p[k] = static_cast<char>('0' + frac % 10);
            frac /= 10;
        }
        while (count > l.decZeros && p[count - 1] == '0') --count;
        p += count;
    }
    *p++ = l.expLetter;
    if (exponent < 0) *p++ = '-';
    else if (l.expPlus) *p++ = '+';
    const int absExponent = exponent < 0 ? -exponent : exponent;  // below 50
    const int expLength = absExponent >= 10 ? 2 : 1;
    if (negative) out += '-';
    out.append(prefix.data(), prefix.size());
    out.append(buf, static_cast<std::size_t>(p - buf));
    if (expLength < l.expDigits) out.append(static_cast<std::size_t>(l.expDigits - expLength), '0');
    char expText[2] = {static_cast<char>('0' + absExponent / 10), static_cast<char>('0' + absExponent % 10)};
    out.append(expText + 2 - expLength, static_cast<std::size_t>(expLength));
    out.append(suffix.data(), suffix.size());
    return true;
}

void AppendWith(std::string& out, const detail::NumberLayout& l, std::string_view prefix, std::string_view suffix,
                bool negative, double magnitude, int significant, char sep) {
    if (l.general) {
        AppendGeneral(out, negative, ToDecimal(magnitude, significant), significant, sep);
        return;
    }
    if (l.scientific) {
        if (l.number && AppendScientificFast(out, l, prefix, suffix, negative, magnitude, significant, sep)) return;
    } else if (AppendFixedFast(out, l, prefix, suffix, negative, magnitude, significant, sep)) {
        return;
    }
    Decimal d;
    int exponent = 0;
    const int intDigits = l.scientific && l.intZeros == 0 ? 1 : l.intZeros;
    if (l.number) {
        d = ToDecimal(magnitude, significant);
        if (l.scientific && !d.Zero()) {
            exponent = d.exp10 - intDigits;
            d.exp10 = intDigits;
        }
        RoundTo(d, l.decZeros + l.decHashes);
        if (l.scientific && d.exp10 > intDigits) {  // 9.996 -> 10.00
            d.exp10 -= 1;
            exponent += 1;
        }
    }
    // No minus on a value that shows as zero.
    if (negative && !d.Zero()) out += '-';
    out.append(prefix.data(), prefix.size());
    if (l.number) {
        AppendFixed(out, d, intDigits, l.decZeros, l.decZeros + l.decHashes, l.point, sep);
        if (l.scientific) {
            out += l.expLetter;
            if (exponent < 0) out += '-';
            else if (l.expPlus) out += '+';
            AppendInt(out, exponent < 0 ? -exponent : exponent, l.expDigits);
        }
    }
    out.append(suffix.data(), suffix.size());
}

template <typename T>
void AppendValue(std::string& out, const detail::NumberLayout& l, std::string_view prefix, std::string_view suffix,
                 T value, char sep) {
    if (!std::isfinite(value)) out += NonFinite(value);
    else AppendWith(out, l, prefix, suffix, value < 0, std::fabs(static_cast<double>(value)),
                    sizeof(T) == sizeof(float) ? 7 : 15, sep);
}

template <typename T>
void AppendByPattern(std::string& out, T value, std::string_view pattern, char sep) {
    detail::NumberLayout l;
    std::string_view prefix, suffix;
    if (detail::ParsePlain(pattern, l, prefix, suffix)) AppendValue(out, l, prefix, suffix, value, sep);
    else NumberPattern(pattern).AppendTo(out, value, sep);
}

template <typename T>
void AppendFixedPattern(std::string& out, T value, const detail::NumberLayout& l, std::string_view prefix,
                        std::string_view suffix, std::string_view text, bool plain, char sep) {
    if (plain) AppendValue(out, l, prefix, suffix, value, sep);
    else NumberPattern(text).AppendTo(out, value, sep);
}

}  // namespace

void FixedPattern::AppendTo(std::string& out, double value, char sep) const {
    AppendFixedPattern(out, value, layout_, prefix_, suffix_, text_, plain_, sep);
}

void FixedPattern::AppendTo(std::string& out, float value, char sep) const {
    AppendFixedPattern(out, value, layout_, prefix_, suffix_, text_, plain_, sep);
}

NumberPattern::NumberPattern(std::string_view p) {
    layout_.general = p.empty();
    std::size_t i = 0;
    prefix_ = Literal(p, i, IsPlaceholder);
    detail::ParseNumberPart(p, i, layout_);
    suffix_ = Literal(p, i, [](char) { return false; });
}

void NumberPattern::AppendTo(std::string& out, double value, char sep) const {
    AppendValue(out, layout_, prefix_, suffix_, value, sep);
}

void NumberPattern::AppendTo(std::string& out, float value, char sep) const {
    AppendValue(out, layout_, prefix_, suffix_, value, sep);
}

std::string NumberPattern::Format(double value, char sep) const {
    std::string out;
    AppendTo(out, value, sep);
    return out;
}

std::string NumberPattern::Format(float value, char sep) const {
    std::string out;
    AppendTo(out, value, sep);
    return out;
}

std::string FormatNumber(double value, std::string_view pattern, char sep) {
    std::string out;
    AppendByPattern(out, value, pattern, sep);
    return out;
}

std::string FormatNumber(float value, std::string_view pattern, char sep) {
    std::string out;
    AppendByPattern(out, value, pattern, sep);
    return out;
}

void AppendNumber(std::string& out, double value, std::string_view pattern, char sep) {
    AppendByPattern(out, value, pattern, sep);
}

void AppendNumber(std::string& out, float value, std::string_view pattern, char sep) {
    AppendByPattern(out, value, pattern, sep);
}

std::string GeneralText(float value, char sep) { return General(value, 7, sep); }
std::string GeneralText(double value, char sep) { return General(value, 15, sep); }

std::string RoundTripText(float value, char sep) { return RoundTrip(value, 7, sep); }
std::string RoundTripText(double value, char sep) { return RoundTrip(value, 15, sep); }

}  // namespace common
