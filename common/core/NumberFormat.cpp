#include "common/core/NumberFormat.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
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
    s.end =
        std::to_chars(s.text, s.text + sizeof s.text, magnitude, std::chars_format::scientific, significant - 1).ptr;
    return s;
}

// The powers of ten that a double holds exactly.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLastExactTen = static_cast<int>(std::size(kExactTens)) - 1;
constexpr std::uint64_t kWholeTens[] = {
    1,         10,         100,         1000,         10000,         100000,         1000000,         10000000,
    100000000, 1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000, 1000000000000000};

// "00" "01" ... "99": two digits per division by 100.
struct DigitPairs {
    char text[200];
    constexpr DigitPairs() : text() {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr DigitPairs kDigitPairs;

// Writes the last `count` decimal digits of v at p, leading zeros included;
// returns p + count.
char* PutDigits(char* p, std::uint64_t v, int count) {
    char* const end = p + count;
    char* q = end;
    for (; count >= 2; count -= 2) {
        q -= 2;
        std::memcpy(q, kDigitPairs.text + 2 * (v % 100), 2);
        v /= 100;
    }
    if (count > 0) *--q = static_cast<char>('0' + v % 10);
    return end;
}

// Writes the last `count` digits of n backwards, ending at q, leading zeros
// included, and drops them from n; returns where they begin.
[[gnu::always_inline]] inline char* PutLastDigits(char* q, std::uint32_t& n, int count) {
    for (; count >= 2; count -= 2) {
        q -= 2;
        std::memcpy(q, kDigitPairs.text + 2 * (n % 100), 2);
        n /= 100;
    }
    if (count > 0) {
        *--q = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return q;
}

// Writes the digits of n (none for 0) backwards, ending at q, with leading
// zeros up to `least` digits; returns where they begin.
[[gnu::always_inline]] inline char* PutWholeDigits(char* q, std::uint32_t n, int least) {
    char* const end = q;
    for (; n >= 100; n /= 100) {
        q -= 2;
        std::memcpy(q, kDigitPairs.text + 2 * (n % 100), 2);
    }
    if (n >= 10) {
        q -= 2;
        std::memcpy(q, kDigitPairs.text + 2 * n, 2);
    } else if (n > 0) {
        *--q = static_cast<char>('0' + n);
    }
    while (end - q < least) *--q = '0';
    return q;
}

// The number of decimal digits of v (v < 10^16; 1 for 0).
int DigitCount(std::uint64_t v) {
    int n = 1;
    while (n < static_cast<int>(std::size(kWholeTens)) && v >= kWholeTens[n]) ++n;
    return n;
}

// Appends the text before the number: the sign, then the pattern's literal text.
void AppendLead(std::string& out, bool minus, std::string_view prefix) {
    if (minus) out += '-';
    if (!prefix.empty()) out.append(prefix.data(), prefix.size());
}

// m 10^q for |q| <= 22, with one rounding (the power is exact).
double Scaled(double m, int q) { return q >= 0 ? m * kExactTens[q] : m / kExactTens[-q]; }

// The binary exponent b of a normal positive double, m in [2^b, 2^(b+1)).
int BinaryExponent(double m) { return static_cast<int>(std::bit_cast<std::uint64_t>(m) >> 52) - 1023; }

// floor(b log10 2): the decimal exponent of a value in [2^b, 2^(b+1)) or one
// less (78913 / 2^18 is log10 2 to 8E-7).
int DecimalExponentEstimate(int b) { return (b * 78913) >> 18; }

// A normal magnitude m scaled to `digits` whole digits (digits <= 15):
// x = m 10^q in [10^(digits-1), 10^digits), q = digits - 1 - e with e the
// decimal exponent of m, for |q| <= 22. The estimate of e is raised by one
// where x comes out at or above 10^digits. False where q is out of reach or
// the computed x falls outside the range (next to a power of ten, where the
// estimate and the rounding of x disagree).
bool ScaledToDigits(double m, int digits, double& x, int& e) {
    e = DecimalExponentEstimate(BinaryExponent(m));
    int q = digits - 1 - e;
    if (q > kLastExactTen || q <= -kLastExactTen) return false;
    x = Scaled(m, q);
    if (x >= static_cast<double>(kWholeTens[digits])) {
        ++e;
        x = Scaled(m, --q);
    }
    return x >= static_cast<double>(kWholeTens[digits - 1]) && x < static_cast<double>(kWholeTens[digits]);
}

// A normal magnitude m rounded to `digits` significant digits (at most 15),
// exactly: m = N 10^(e - digits + 1) with N in [10^(digits-1), 10^digits).
//
// x = m 10^q is computed with one rounding, so the computed x differs from
// the exact one by at most half its binary step u (u <= 1/8: x < 2^50). The
// computed x minus its whole part minus 0.5 is exact and a multiple of u, so
// where it is not zero it is at least u, more than the error: the exact x lies
// on the same side of the half and rounds to the same whole number (x next to
// a power of two is whole and far from a half). Where it is zero (an exact
// tie or a value within half a binary step of one) this gives up. A whole
// number 10^digits carries into the exponent. Where x computed and exact lie
// on different sides of 10^digits or 10^(digits-1), both are within u of that
// power and end in the same digits and exponent after the carry.
bool RoundedDigits(double m, int digits, std::uint64_t& n, int& e, double& x) {
    if (!ScaledToDigits(m, digits, x, e)) return false;
    const auto whole = static_cast<std::uint64_t>(x);
    const double half = x - static_cast<double>(whole) - 0.5;
    if (half == 0) return false;
    n = whole + (half > 0 ? 1u : 0u);
    return true;
}

// The decimal of N 10^(e - digits + 1), N of `digits` digits (or 10^digits).
Decimal FromWhole(std::uint64_t n, int digits, int e) {
    Decimal d;
    if (n == kWholeTens[digits]) {  // 9.99...96 -> 10
        d.digits[0] = '1';
        d.n = 1;
        d.exp10 = e + 2;
        return d;
    }
    while (n % 10 == 0) n /= 10;  // n > 0: no trailing zeros
    d.n = DigitCount(n);
    PutDigits(d.digits, n, d.n);
    d.exp10 = e + 1;
    return d;
}

// A magnitude (finite, not negative) rounded to `significant` digits (15 or
// 7), exactly as ToScientific rounds it.
//
// Where the value is within reach of an exact power of ten (about 1E-8 to
// 1E+35 for 15 digits) RoundedDigits gives the digits. Elsewhere:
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
    std::uint64_t n;
    int e;
    double x;
    if (RoundedDigits(magnitude, significant, n, e, x)) return FromWhole(n, significant, e);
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
void AppendFixed(std::string& out, const Decimal& d, int intZeros, int decZeros, int decimals, bool point, char sep) {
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
    // At most a sign, "0.", four zeros or 15 whole digits, 17 digits and "E+308".
    char buf[64];
    char* p = buf;
    if (negative) *p++ = '-';
    const int e = d.exp10 - 1;  // value = d.ddd x 10^e
    if (e >= precision || e < -4) {
        *p++ = d.digits[0];
        if (d.n > 1) {
            *p++ = sep;
            std::memcpy(p, d.digits + 1, static_cast<std::size_t>(d.n - 1));
            p += d.n - 1;
        }
        *p++ = 'E';
        *p++ = e < 0 ? '-' : '+';
        const int a = e < 0 ? -e : e;
        p = PutDigits(p, static_cast<std::uint64_t>(a), a >= 100 ? 3 : 2);
    } else if (d.exp10 <= 0) {
        *p++ = '0';
        *p++ = sep;
        for (int i = d.exp10; i < 0; ++i) *p++ = '0';
        std::memcpy(p, d.digits, static_cast<std::size_t>(d.n));
        p += d.n;
    } else {
        const int written = d.exp10 < d.n ? d.exp10 : d.n;  // whole digits among the digits
        std::memcpy(p, d.digits, static_cast<std::size_t>(written));
        p += written;
        for (int i = written; i < d.exp10; ++i) *p++ = '0';
        if (d.n > d.exp10) {
            *p++ = sep;
            std::memcpy(p, d.digits + d.exp10, static_cast<std::size_t>(d.n - d.exp10));
            p += d.n - d.exp10;
        }
    }
    out.append(buf, static_cast<std::size_t>(p - buf));
}

template <typename T>
std::string General(T v, int precision, char sep) {
    if (!std::isfinite(v)) return NonFinite(v);
    std::string out;
    AppendGeneral(out, v < 0, ToDecimal(std::fabs(static_cast<double>(v)), precision), precision, sep);
    return out;
}

// The digits of the shortest text that reads back as exactly the magnitude.
template <typename T>
Decimal Shortest(T magnitude) {
    char buf[64];
    const char* end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific).ptr;
    return FromScientific(buf, end);
}

// The magnitude rounded to `precision` digits where that reads back as
// exactly the magnitude, else the shortest digits that do, by conversions.
template <typename T>
Decimal RoundTripByText(T magnitude, int precision) {
    const Scientific s = ToScientific(static_cast<double>(magnitude), precision);
    T back{};
    const auto r = std::from_chars(s.text, s.end, back);
    if (r.ec == std::errc() && back == magnitude) return FromScientific(s.text, s.end);
    return Shortest(magnitude);
}

// For a normal double the 15-digit rounding reads back exactly where the
// shortest text has no more than 15 digits, and is that text: the values that
// read back as the double lie within 2^-52 of it (relative), less than the
// 1E-15 between numbers of 15 digits, so at most one number of 15 digits reads
// back, and it is then both the shortest text and the nearest 15-digit number.
// Where the shortest text is longer, no 15-digit number reads back. Subnormals
// have fewer binary digits and go by the texts.
Decimal RoundTripDecimal(double magnitude) {
    if (magnitude >= std::numeric_limits<double>::min()) return Shortest(magnitude);
    return RoundTripByText(magnitude, 15);
}

// Whether a float's rounding to `digits` digits (7 to 9), N 10^(e-digits+1)
// (RoundedDigits), reads back as the float: 1 yes, 0 no, -1 undecided.
// It does where it lies within half the binary step on its side: in units of
// the last digit (x = v 10^q), where |N - x| is below 2^(b-24) 10^q (half that
// below a power of two 2^b). N - x computed is exact (Sterbenz) and off the
// exact one by at most half a binary step of x (x < 10^digits: below
// 2.3E-16 10^digits); the half step is computed with one rounding. Beyond
// 1E-15 10^digits on either side of it the answer is sure.
[[gnu::always_inline]] inline int ReadsBack(float magnitude, int digits, std::uint64_t& n, int& e) {
    const double m = magnitude;
    double x;
    if (!RoundedDigits(m, digits, n, e, x)) return -1;
    const int b = BinaryExponent(m);
    const double halfStep =
        Scaled(std::bit_cast<double>(static_cast<std::uint64_t>(b - 24 + 1023) << 52), digits - 1 - e);
    const double below = static_cast<double>(n) - x;  // N - x
    const bool powerOfTwo = (std::bit_cast<std::uint32_t>(magnitude) & 0x7FFFFFu) == 0;
    const double limit = below < 0 && powerOfTwo ? halfStep / 2 : halfStep;
    const double distance = std::fabs(below);
    const double margin = static_cast<double>(kWholeTens[digits]) * 1e-15;
    if (distance < limit - margin) return 1;
    if (distance > limit + margin) return 0;
    return -1;
}

// A float's round-trip digits. Where the 7-digit rounding does not read back
// and the float is no power of two, the values that read back as it lie
// evenly around it, so no number of up to 7 digits reads back (the nearest
// does not), and the shortest text is the nearest number of 8 digits if that
// reads back, else the nearest of 9 (9 digits always read back); the
// shortest conversion picks the nearest among texts of its length.
Decimal RoundTripDecimal(float magnitude) {
    std::uint64_t n;
    int e;
    if (magnitude >= std::numeric_limits<float>::min()) {
        const int sevenDigits = ReadsBack(magnitude, 7, n, e);
        if (sevenDigits > 0) return FromWhole(n, 7, e);
        if (sevenDigits == 0) {
            if ((std::bit_cast<std::uint32_t>(magnitude) & 0x7FFFFFu) != 0) {
                const int eightDigits = ReadsBack(magnitude, 8, n, e);
                if (eightDigits > 0) return FromWhole(n, 8, e);
                double x;
                if (eightDigits == 0 && RoundedDigits(magnitude, 9, n, e, x)) return FromWhole(n, 9, e);
            }
            return Shortest(magnitude);
        }
    }
    return RoundTripByText(magnitude, 7);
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
    AppendGeneral(out, v < 0, RoundTripDecimal(std::fabs(v)), precision, sep);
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

// x = |v| 10^decimals rounded half away from zero to whole units of the last
// decimal, where integer arithmetic gives the same digits as the rounding of
// the 15-digit (single: 7-digit) decimal form: x is below 1E+9, so that form
// differs from the value by less than 6E-6 (single: 6E-7 x) units of the last
// decimal, and the product is off by less than 1.2E-7 units. Rounding to the
// nearest whole unit then gives the same whole number unless x lies that
// close to a half, where the caller takes the exact conversion. False where
// this way cannot decide (also for NaN and infinities).
[[gnu::always_inline]] inline bool RoundedUnits(double x, bool single, std::uint32_t& n) {
    if (!(x < 1e9)) return false;
    const auto truncated = static_cast<std::uint32_t>(x);  // the whole part: 0 <= x < 1E+9
    const double half = x - truncated - 0.5;               // exact: x and its whole part are close
    const double tolerance = single ? 6e-7 * x + 1e-5 : 1e-5;
    if (std::fabs(half) <= tolerance) return false;
    n = truncated + (half > 0 ? 1u : 0u);
    return true;
}

// The fixed layout by integer arithmetic (RoundedUnits). False where this way
// cannot decide.
bool AppendFixedFast(std::string& out, const detail::NumberLayout& l, std::string_view prefix, std::string_view suffix,
                     bool negative, double magnitude, int significant, char sep) {
    const int decimals = l.decZeros + l.decHashes;
    if (l.scientific || !l.number || decimals >= static_cast<int>(std::size(kTens)) || l.intZeros > 20) return false;
    std::uint32_t n = 0;
    if (!RoundedUnits(magnitude * kTens[decimals], significant < 15, n)) return false;
    // Written backwards from the last decimal: at most 9 decimals, the point,
    // 20 whole digits (more go the exact way) and the sign.
    char buf[40];
    char* const end = buf + sizeof buf;
    char* q = end;
    const bool minus = negative && n != 0;
    q = PutLastDigits(q, n, decimals);
    if (l.point) *--q = sep;
    q = PutWholeDigits(q, n, l.intZeros);
    const char* last = end;  // decimals beyond the pattern's zeros are dropped where they are 0
    for (int count = decimals; count > l.decZeros && last[-1] == '0'; --count) --last;
    if (minus && prefix.empty()) *--q = '-';
    else AppendLead(out, minus, prefix);
    out.append(q, static_cast<std::size_t>(last - q));
    if (!suffix.empty()) out.append(suffix.data(), suffix.size());
    return true;
}

// The mantissa n of `digits` digits and the decimal exponent e of a normal
// magnitude (n 10^(e - digits + 1)) by integer arithmetic, rounded as the
// decimal form of `significant` digits (15 or 7) rounds it, for mantissas of
// up to nine digits, fewer than the 15 (7) of the decimal form, and values
// whose scale is an exact power of ten away (|q| <= 22 below: about 1E-19 to
// 1E+25).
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
// The exponent (ScaledToDigits): e is first taken from the binary exponent
// and raised by one when x comes out at or above 10^K. Where the computed x
// and the exact one fall on different sides of 10^K or 10^(K-1), both lie
// within 1.2E-16 10^K of that power, far from a half, and both ways end in
// the same text: x just below 10^K rounds up to 10^K, which carries to
// 10^(K-1) with the exponent one higher, the same mantissa and exponent as
// x/10 just above 10^(K-1) gives; the carry also covers values that the
// 15-digit rounding lifts to the next power of ten (9.99999999999999995E+3).
// A value the estimate leaves outside [10^(K-1), 10^K) goes the exact way.
// False where this way cannot decide.
bool RoundedMantissa(double magnitude, int digits, int significant, std::uint32_t& n, int& e) {
    // Zero, subnormals and mantissas as long as the decimal form go the exact way.
    if (digits >= significant || digits > 9 || !(magnitude >= std::numeric_limits<double>::min())) return false;
    double x;
    if (!ScaledToDigits(magnitude, digits, x, e)) return false;
    const auto truncated = static_cast<std::uint32_t>(x);
    const double half = x - truncated - 0.5;  // exact: x < 1E+9
    const double tolerance = static_cast<double>(kWholeTens[digits]) * (significant >= 15 ? 1e-15 : 1e-7);
    if (std::fabs(half) <= tolerance) return false;
    n = static_cast<std::uint32_t>(truncated + (half > 0 ? 1u : 0u));
    if (n == kWholeTens[digits]) {  // 9.9996E+3 -> 1.000E+4
        n = static_cast<std::uint32_t>(kWholeTens[digits - 1]);
        ++e;
    }
    return true;
}

// Writes an exponent at p (below 50 in size, as RoundedMantissa's are): the
// letter, a minus or (`plus`) a plus, and at least `leastDigits` digits.
char* PutExponent(char* p, int exponent, char letter, bool plus, int leastDigits) {
    *p++ = letter;
    if (exponent < 0) *p++ = '-';
    else if (plus) *p++ = '+';
    const int absExponent = exponent < 0 ? -exponent : exponent;
    const int length = absExponent >= 10 ? 2 : 1;
    return PutDigits(p, static_cast<std::uint64_t>(absExponent), length > leastDigits ? length : leastDigits);
}

// The exponent layout by integer arithmetic (RoundedMantissa). False where
// this way cannot decide.
bool AppendScientificFast(std::string& out, const detail::NumberLayout& l, std::string_view prefix,
                          std::string_view suffix, bool negative, double magnitude, int significant, char sep) {
    const int intDigits = l.intZeros == 0 ? 1 : l.intZeros;
    const int decimals = l.decZeros + l.decHashes;
    std::uint32_t n;
    int e;
    if (l.expDigits > 8 || !RoundedMantissa(magnitude, intDigits + decimals, significant, n, e)) return false;
    // Digits, point and exponent in one piece: at most 9 digits, the point and
    // "E+", and an exponent of two digits or the pattern's least digits.
    char buf[32];
    char* const mantissaEnd = buf + 1 + intDigits + (l.point ? 1 : 0) + decimals;  // buf[0]: the sign
    char* q = mantissaEnd;
    q = PutLastDigits(q, n, decimals);
    if (l.point) *--q = sep;
    q = PutLastDigits(q, n, intDigits);
    char* p = mantissaEnd;
    for (int count = decimals, zeros = l.decZeros; count > zeros && p[-1] == '0'; --count) --p;
    if (negative && prefix.empty()) *--q = '-';
    else AppendLead(out, negative, prefix);
    p = PutExponent(p, e + 1 - intDigits, l.expLetter, l.expPlus, l.expDigits);
    out.append(q, static_cast<std::size_t>(p - q));
    if (!suffix.empty()) out.append(suffix.data(), suffix.size());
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
    else
        AppendWith(out, l, prefix, suffix, value < 0, std::fabs(static_cast<double>(value)),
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

void FixedPattern::AppendByLayout(std::string& out, double value, char sep) const {
    AppendFixedPattern(out, value, Layout(), Prefix(), Suffix(), Text(), plain_, sep);
}

void FixedPattern::AppendByLayout(std::string& out, float value, char sep) const {
    AppendFixedPattern(out, value, Layout(), Prefix(), Suffix(), Text(), plain_, sep);
}

void detail::TextGather::Flush() {
    out_.append(buf_, used_);
    used_ = 0;
}

void detail::TextGather::PutLong(const char* text, std::size_t n) { out_.append(text, n); }

// AppendFixedFast with the count of decimals known when compiled, for a
// pattern without text before its number: the same arithmetic, so the same
// digits and the same cases left to the exact way (and NaN, infinities and
// values of 1E+9 units of the last decimal or more).
template <int Decimals>
char* detail::WriteFixed(char* at, const FixedPattern& pattern, double value, bool single, char sep) {
    static_assert(Decimals >= 0 && Decimals < static_cast<int>(std::size(kTens)));
    std::uint32_t n = 0;
    if (!RoundedUnits(std::fabs(value) * kTens[Decimals], single, n)) return nullptr;
    // Written straight into place, each digit stored once: a text written
    // into a buffer and copied on at once would be read back before its
    // bytes have settled. At most the sign, 10 whole digits or the
    // pattern's up to 9 zeros, the point and 9 decimals.
    constexpr auto units = static_cast<std::uint32_t>(kWholeTens[Decimals]);
    const std::uint32_t whole = n / units;
    std::uint32_t decimals = n % units;
    int wholeDigits = 0;
    while (wholeDigits < 10 && whole >= kWholeTens[wholeDigits]) ++wholeDigits;
    if (wholeDigits < pattern.IntZeros()) wholeDigits = pattern.IntZeros();
    char* q = at;
    if (value < 0 && n != 0) *q++ = '-';
    q += wholeDigits;
    PutWholeDigits(q, whole, wholeDigits);
    if (pattern.Point()) *q++ = sep;
    q += Decimals;
    PutLastDigits(q, decimals, Decimals);
    // Decimals beyond the pattern's zeros are dropped where they are 0.
    for (int count = Decimals, zeros = pattern.DecZeros(); count > zeros && q[-1] == '0'; --count) --q;
    return q;
}

// AppendScientificFast with the count of decimals known when compiled, for a
// pattern of one whole digit without text before its number: the same
// arithmetic, so the same digits and the same cases left to the exact way
// (zero, subnormals, NaN, infinities, scales beyond an exact power of ten,
// and mantissas as long as the decimal form: a single's of 7 digits).
template <int Decimals>
char* detail::WriteScientific(char* at, const FixedPattern& pattern, double value, bool single, char sep) {
    std::uint32_t n;
    int e;
    if (!RoundedMantissa(std::fabs(value), 1 + Decimals, single ? 7 : 15, n, e)) return nullptr;
    char* q = at;
    if (value < 0) *q++ = '-';
    char* const mantissaEnd = q + 1 + (pattern.Point() ? 1 : 0) + Decimals;
    char* p = PutLastDigits(mantissaEnd, n, Decimals);
    if (pattern.Point()) *--p = sep;
    *--p = static_cast<char>('0' + n);
    p = mantissaEnd;
    for (int count = Decimals, zeros = pattern.DecZeros(); count > zeros && p[-1] == '0'; --count) --p;
    return PutExponent(p, e, pattern.ExpLetter(), pattern.ExpPlus(), pattern.ExpDigits());
}

template char* detail::WriteScientific<0>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteScientific<1>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteScientific<2>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteScientific<3>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteScientific<4>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteScientific<5>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteScientific<6>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteScientific<7>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteScientific<8>(char*, const FixedPattern&, double, bool, char);

template char* detail::WriteFixed<0>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteFixed<1>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteFixed<2>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteFixed<3>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteFixed<4>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteFixed<5>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteFixed<6>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteFixed<7>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteFixed<8>(char*, const FixedPattern&, double, bool, char);
template char* detail::WriteFixed<9>(char*, const FixedPattern&, double, bool, char);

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

std::string RuleText(std::string_view rule, char decimalSeparator) {
    std::string out(rule);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < out.size(); ++i)
        if (out[i] == '.' && digit(out[i - 1]) && digit(out[i + 1])) out[i] = decimalSeparator;
    return out;
}
std::string RoundTripText(double value, char sep) { return RoundTrip(value, 15, sep); }

}  // namespace common
