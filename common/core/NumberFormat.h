#pragma once
// The one formatter of display patterns and the general text form of numbers.
//
// Patterns (FormatNumber)
//   "0"   a digit that is always written
//   "#"   a digit written only when significant
//   "."   the decimal separator, written as the caller's separator (the
//         locale's "," or "."); it is written even when no digit follows it
//         ("0.##" writes 355 as "355.")
//   "E+0" / "E-0" (or "e", written as given): a decimal exponent; "E+"
//         writes its sign always, "E-" only a minus; the count of "0" after
//         the sign is the least number of exponent digits ("0.00E+0" writes
//         210000 as "2.10E+5").
//         The mantissa has as many whole digits as the pattern has "0" before
//         the point, at least one ("00.0E+0" writes 12345 as "12.3E+3").
//   Any other character is literal text written unchanged, before or after the
//   number ("0.0 " keeps its trailing blank, "#0.0 mm" writes "12.5 mm"); text
//   in double quotes and a character after a backslash are literal too. There
//   are no thousands separators, no percent scaling and no ";" sections.
//
// Rounding: the value is first taken in its decimal form with 15 significant
// digits (double) or 7 (float), then rounded half away from zero at the
// pattern's last digit. So a float 1.15 (binary 1.14999998) shows 1.2 with
// "#0.0", and 0.25 shows 0.3 and -0.25 shows -0.3.
//
// Decisions where the patterns alone leave it open:
//   - A value that rounds to zero is written without a minus sign: -0.04 with
//     "#0.0" gives "0.0", not "-0.0" (a minus on a zero would mislead).
//   - "#" before the point writes nothing for a zero whole part: "###" writes
//     0 (and anything that rounds to 0) as the empty text, "#.00" writes 0 as
//     ".00" and 0.9 as ".90".
//   - Exponent patterns write zero with a zero exponent ("0.00E+0" gives
//     "0.00E+0") and a negative value with a leading minus ("-2.10E+5").
//   - NaN and infinities, which a check never shows as a result, come out as
//     "NaN", "Inf" and "-Inf" so that they cannot pass for a number.
//   - An empty pattern gives the general text form (GeneralText); a pattern
//     without any "0", "#" or "." writes its literal text only.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace common {

// A display pattern read once. The programs' patterns are fixed texts, so a
// caller that writes one often keeps it (a `static const NumberPattern` at the
// call site is fine: it never changes after construction). Formatting rounds
// by whole-number arithmetic where that decides the digits exactly, else with
// one exact conversion, and writes the text in one pass, without temporary
// strings.
namespace detail {
// What a pattern's number part asks for.
struct NumberLayout {
    bool general = false;  // the empty pattern: GeneralText
    bool number = false;   // the pattern has a number part at all
    bool point = false;
    bool scientific = false;
    bool expPlus = false;  // "E+" writes a plus sign
    char expLetter = 'E';  // "E" or "e", as the pattern writes it
    int intZeros = 0;      // '0' before the point
    int decZeros = 0;      // '0' after the point
    int decHashes = 0;     // '#' after the point
    int expDigits = 0;     // least number of exponent digits
};

// Reads the number part of a pattern from p[i] on; i ends after it.
constexpr void ParseNumberPart(std::string_view p, std::size_t& i, NumberLayout& l) {
    l.number = i < p.size();
    for (; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '0' || c == '#') {
            if (l.point) {
                if (c == '0') ++l.decZeros;
                else ++l.decHashes;
            } else if (c == '0') {
                ++l.intZeros;
            }
        } else if (c == '.' && !l.point) {
            l.point = true;
        } else if ((c == 'E' || c == 'e') && i + 2 < p.size() && (p[i + 1] == '+' || p[i + 1] == '-') &&
                   (p[i + 2] == '0' || p[i + 2] == '#')) {
            l.scientific = true;
            l.expLetter = c;
            l.expPlus = p[i + 1] == '+';
            i += 2;
            while (i < p.size() && (p[i] == '0' || p[i] == '#')) {
                if (p[i] == '0') ++l.expDigits;
                ++i;
            }
            return;
        } else {
            return;
        }
    }
}

// The pattern's parts where its literal texts hold no quotes or escapes
// (every pattern the programs write): nothing is copied. False otherwise.
constexpr bool ParsePlain(std::string_view p, NumberLayout& l, std::string_view& prefix, std::string_view& suffix) {
    l.general = p.empty();
    // Plain loops: most patterns are a few characters, read on every call of
    // FormatNumber with a pattern text.
    std::size_t i = 0;
    while (i < p.size() && p[i] != '0' && p[i] != '#' && p[i] != '.') {
        if (p[i] == '"' || p[i] == '\\') return false;
        ++i;
    }
    prefix = p.substr(0, i);
    ParseNumberPart(p, i, l);
    suffix = p.substr(i);
    for (const char c : suffix)
        if (c == '"' || c == '\\') return false;
    return true;
}
}  // namespace detail

class NumberPattern {
public:
    explicit NumberPattern(std::string_view pattern);

    std::string Format(double value, char decimalSeparator = '.') const;
    std::string Format(float value, char decimalSeparator = '.') const;
    // Appends the text to `out` (a row's text built without a string per part).
    void AppendTo(std::string& out, double value, char decimalSeparator = '.') const;
    void AppendTo(std::string& out, float value, char decimalSeparator = '.') const;

private:
    detail::NumberLayout layout_;
    std::string prefix_;  // literal text before the number
    std::string suffix_;  // literal text after the number
};

class FixedPattern;
namespace detail {
// The most characters a FixedWriter writes: the sign, up to 10 digits of
// the rounded units, the point and up to 9 leading zeros, with room to spare.
inline constexpr std::size_t kFixedWriterRoom = 24;
// Writes a value with a fixed pattern of `Decimals` decimals and no text
// before the number by whole-number arithmetic into `at` (room for
// kFixedWriterRoom characters), the pattern's text after the number left to
// the caller; returns the end of what it wrote, or nullptr where that way
// cannot decide the digits. `single`: the value is a float's.
using FixedWriter = char* (*)(char* at, const FixedPattern& pattern, double value, bool single, char sep);
template <int Decimals>
char* WriteFixed(char* at, const FixedPattern& pattern, double value, bool single, char sep);
// The same for an exponent pattern of one whole digit and `Decimals`
// decimals ("0.000E+0"), digits and exponent by whole-number arithmetic.
template <int Decimals>
char* WriteScientific(char* at, const FixedPattern& pattern, double value, bool single, char sep);
// The writers by count of decimals: up to nine fixed, up to eight after an
// exponent pattern's one whole digit.
template <std::size_t... D>
constexpr std::array<FixedWriter, sizeof...(D)> FixedWriters(std::index_sequence<D...>) {
    return {&WriteFixed<static_cast<int>(D)>...};
}
template <std::size_t... D>
constexpr std::array<FixedWriter, sizeof...(D)> ScientificWriters(std::index_sequence<D...>) {
    return {&WriteScientific<static_cast<int>(D)>...};
}
inline constexpr auto kFixedWriters = FixedWriters(std::make_index_sequence<10>{});
inline constexpr auto kScientificWriters = ScientificWriters(std::make_index_sequence<9>{});

// A text built part by part on the stack and appended to its string at once
// (AppendText): a short part costs its own bytes, not a call into the string
// and one into memcpy.
class TextGather {
public:
    explicit TextGather(std::string& out) : out_(out) {}
    TextGather(const TextGather&) = delete;
    TextGather& operator=(const TextGather&) = delete;

    // Room for `n` more characters (what is held is written out first where
    // there is too little), or nullptr where `n` is more than the whole room.
    char* Room(std::size_t n) {
        if (n > kSize - used_) {
            Flush();
            if (n > kSize) return nullptr;
        }
        return buf_ + used_;
    }
    // What was written at Room() ends at `end`.
    void Took(const char* end) { used_ = static_cast<std::size_t>(end - buf_); }
    void Put(const char* text, std::size_t n) {
        if (char* at = Room(n)) {
            std::memcpy(at, text, n);
            used_ += n;
        } else {
            PutLong(text, n);
        }
    }
    void Put(char c) {
        if (used_ == kSize) Flush();
        buf_[used_++] = c;
    }
    // The string itself, with everything gathered so far written to it: for
    // a part that appends to a string.
    std::string& Out() {
        Flush();
        return out_;
    }
    // Writes what is held to the string (once per text: out of line).
    void Flush();

private:
    void PutLong(const char* text, std::size_t n);

    static constexpr std::size_t kSize = 256;
    std::string& out_;
    std::size_t used_ = 0;
    char buf_[kSize];
};
}  // namespace detail

// A display pattern written as a literal in the program's source, read when
// the program is compiled: `FixedPattern p = "0.00";`. Writing with it does
// no reading of the pattern at all, and a plain pattern with no text before
// the number, up to nine decimals (fixed) or one whole digit and up to eight
// decimals (exponent) goes straight to a writer made for its count of
// decimals.
class FixedPattern {
public:
    template <std::size_t N>
    consteval FixedPattern(const char (&pattern)[N]) : text_(pattern) {
        const std::string_view text(pattern, N - 1);
        detail::NumberLayout l;
        std::string_view prefix, suffix;
        plain_ = detail::ParsePlain(text, l, prefix, suffix);
        // Held in a few bytes, so that a row's part is cheap to set up; a
        // pattern beyond them is read when used, as one with quotes is.
        if (l.intZeros > 0xFF || l.decZeros > 0xFF || l.decHashes > 0xFF || l.expDigits > 0xFF) plain_ = false;
        if (text.size() > 0xFFFF) throw "a display pattern is at most 65535 characters";
        size_ = static_cast<std::uint16_t>(text.size());
        prefixEnd_ = static_cast<std::uint16_t>(plain_ ? prefix.size() : 0);
        suffixBegin_ = static_cast<std::uint16_t>(plain_ ? text.size() - suffix.size() : 0);
        general_ = l.general;
        number_ = l.number;
        point_ = l.point;
        scientific_ = l.scientific;
        expPlus_ = l.expPlus;
        expLetter_ = l.expLetter;
        intZeros_ = static_cast<std::uint8_t>(plain_ ? l.intZeros : 0);
        decZeros_ = static_cast<std::uint8_t>(plain_ ? l.decZeros : 0);
        decHashes_ = static_cast<std::uint8_t>(plain_ ? l.decHashes : 0);
        expDigits_ = static_cast<std::uint8_t>(plain_ ? l.expDigits : 0);
        writer_ = ChooseWriter();
    }

    void AppendTo(std::string& out, double value, char decimalSeparator = '.') const {
        Append(out, value, decimalSeparator);
    }
    void AppendTo(std::string& out, float value, char decimalSeparator = '.') const {
        Append(out, value, decimalSeparator);
    }
    // The same text gathered into `g` (AppendText).
    template <std::floating_point T>
    void PutTo(detail::TextGather& g, T value, char decimalSeparator) const {
        if (writer_) {
            if (char* at = g.Room(detail::kFixedWriterRoom)) {
                if (const char* end = writer_(at, *this, value, kSingle<T>, decimalSeparator)) {
                    g.Took(end);
                    if (HasSuffix()) g.Put(text_ + suffixBegin_, static_cast<std::size_t>(size_ - suffixBegin_));
                    return;
                }
            }
        }
        AppendByLayout(g.Out(), value, decimalSeparator);
    }
    constexpr std::string_view Text() const { return {text_, size_}; }
    // The pattern as read (a plain pattern's; see plain_).
    constexpr detail::NumberLayout Layout() const {
        detail::NumberLayout l;
        l.general = general_;
        l.number = number_;
        l.point = point_;
        l.scientific = scientific_;
        l.expPlus = expPlus_;
        l.expLetter = expLetter_;
        l.intZeros = intZeros_;
        l.decZeros = decZeros_;
        l.decHashes = decHashes_;
        l.expDigits = expDigits_;
        return l;
    }
    constexpr std::string_view Prefix() const { return {text_, prefixEnd_}; }
    constexpr std::string_view Suffix() const {
        return {text_ + suffixBegin_, static_cast<std::size_t>(size_ - suffixBegin_)};
    }
    constexpr bool HasSuffix() const { return suffixBegin_ != size_; }
    constexpr bool Point() const { return point_; }
    constexpr int IntZeros() const { return intZeros_; }
    constexpr int DecZeros() const { return decZeros_; }
    constexpr char ExpLetter() const { return expLetter_; }
    constexpr bool ExpPlus() const { return expPlus_; }
    constexpr int ExpDigits() const { return expDigits_; }
    // The count of decimals of a plain fixed pattern that writes at least one
    // whole digit and no text before the number ("0.00", "#0.0"; written by
    // the whole-number writer where it decides), else -1.
    constexpr int PlainFixedDecimals() const {
        return writer_ != nullptr && !scientific_ && intZeros_ > 0 ? decZeros_ + decHashes_ : -1;
    }

private:
    template <std::floating_point T>
    void Append(std::string& out, T value, char decimalSeparator) const {
        char buf[detail::kFixedWriterRoom];
        if (const char* end = writer_ ? writer_(buf, *this, value, kSingle<T>, decimalSeparator) : nullptr) {
            out.append(buf, static_cast<std::size_t>(end - buf));
            if (HasSuffix()) out.append(Suffix());
        } else {
            AppendByLayout(out, value, decimalSeparator);
        }
    }
    template <typename T>
    static constexpr bool kSingle = std::is_same_v<T, float>;
    consteval detail::FixedWriter ChooseWriter() const {
        if (!plain_ || general_ || !number_ || prefixEnd_ != 0 || intZeros_ > 9) return nullptr;
        const std::size_t decimals = decZeros_ + decHashes_;
        if (!scientific_) return decimals < detail::kFixedWriters.size() ? detail::kFixedWriters[decimals] : nullptr;
        if (intZeros_ > 1 || expDigits_ > 8) return nullptr;
        return decimals < detail::kScientificWriters.size() ? detail::kScientificWriters[decimals] : nullptr;
    }
    // Every pattern and value: the layout's general way.
    void AppendByLayout(std::string& out, double value, char decimalSeparator) const;
    void AppendByLayout(std::string& out, float value, char decimalSeparator) const;

    const char* text_;
    detail::FixedWriter writer_ = nullptr;
    std::uint16_t size_ = 0;
    std::uint16_t prefixEnd_ = 0;    // the literal text before the number: text_[0, prefixEnd_)
    std::uint16_t suffixBegin_ = 0;  // after it: text_[suffixBegin_, size_)
    bool plain_ = false;             // false: quotes or escapes (or a pattern too long to hold), read when used
    bool general_ = false, number_ = false, point_ = false, scientific_ = false, expPlus_ = false;
    char expLetter_ = 'E';
    std::uint8_t intZeros_ = 0, decZeros_ = 0, decHashes_ = 0, expDigits_ = 0;
};

// A number with the pattern it is shown with, one part of a row's text
// (AppendText / WriteText): `common::Num(NSd, "0.0")`.
template <typename T>
struct NumberPart {
    T value;
    FixedPattern pattern;
};
inline NumberPart<double> Num(double value, FixedPattern pattern) { return {value, pattern}; }
inline NumberPart<float> Num(float value, FixedPattern pattern) { return {value, pattern}; }

inline void AppendTextPart(std::string& out, char, std::string_view text) { out.append(text); }
template <std::same_as<char> C>  // a char only: a number is never taken for one
void AppendTextPart(std::string& out, char, C c) {
    out.append(&c, 1);  // folds to a store where it inlines; push_back is a call
}
template <typename T>
void AppendTextPart(std::string& out, char sep, const NumberPart<T>& n) {
    n.pattern.AppendTo(out, n.value, sep);
}

// The parts as AppendText gathers them (detail::TextGather). A char array
// is a string literal: its text is all but its closing zero, known when
// compiled. A caller's own part type takes part with an AppendTextPart for
// either kind of `out` (a template on it), made of these parts.
template <std::size_t N>
void AppendTextPart(detail::TextGather& g, char, const char (&text)[N]) {
    g.Put(text, N - 1);
}
inline void AppendTextPart(detail::TextGather& g, char, std::string_view text) { g.Put(text.data(), text.size()); }
template <std::same_as<char> C>
void AppendTextPart(detail::TextGather& g, char, C c) {
    g.Put(c);
}
template <typename T>
void AppendTextPart(detail::TextGather& g, char sep, const NumberPart<T>& n) {
    n.pattern.PutTo(g, n.value, sep);
}

// Appends texts, characters and shown numbers to `out` in order, numbers with
// the decimal separator `sep`, without a temporary string per part:
//   AppendText(row.Values, sep, Num(NSd, "0.0"), "/", Num(NkRd, "0.0"), " = ");
// A caller's own part type takes part by an AppendTextPart found beside it
// (see above). Two parts or more are gathered on the stack and appended at once.
template <typename... Parts>
void AppendText(std::string& out, char sep, const Parts&... parts) {
    if constexpr (sizeof...(Parts) == 1) {
        (AppendTextPart(out, sep, parts), ...);  // one part: straight in
    } else {
        detail::TextGather g(out);
        (AppendTextPart(g, sep, parts), ...);
        g.Flush();
    }
}

// AppendText into an emptied `out`: the text is replaced, and the string keeps
// its storage, so a row rewritten on every recalculation allocates nothing.
template <typename... Parts>
void WriteText(std::string& out, char sep, const Parts&... parts) {
    out.clear();
    AppendText(out, sep, parts...);
}

std::string FormatNumber(double value, std::string_view pattern, char decimalSeparator = '.');
std::string FormatNumber(float value, std::string_view pattern, char decimalSeparator = '.');
// A box's rule (" 0.5 < gm < 2.5 ") with its numbers in the separator the
// boxes write (" 0,5 < gm < 2,5 "): a point between two digits becomes
// `decimalSeparator`. Only for a rule's own words: a chapter ("ch 7.4") would
// change too.
std::string RuleText(std::string_view rule, char decimalSeparator);
// FormatNumber appended to `out`.
void AppendNumber(std::string& out, double value, std::string_view pattern, char decimalSeparator = '.');
void AppendNumber(std::string& out, float value, std::string_view pattern, char decimalSeparator = '.');

// The general conversion of a number to text: the value rounded to 7
// (single) or 15 (double) significant digits, trailing zeros dropped, no
// decimal separator for a whole number, no leading blank, a leading "-" for a
// negative value and "0" for zero (also -0).
// Exponent form, with the exponent's sign and at least two exponent digits,
// is used when the decimal exponent e of the rounded value (value = d.ddd x
// 10^e) is at least 7 (single) / 15 (double), or below -4:
//   float 1234567 -> "1234567", 1e7 -> "1E+07", 12345678 -> "1.234568E+07",
//   0.0001 -> "0.0001", 0.00001 -> "1E-05", 0.000012345 -> "1.2345E-05".
// Non-finite values give "NaN", "Inf", "-Inf".
std::string GeneralText(float value, char decimalSeparator = '.');
std::string GeneralText(double value, char decimalSeparator = '.');

// The same layout as GeneralText (same exponent thresholds), but with the
// fewest significant digits that read back as exactly the same value: up to 9
// for a float, 17 for a double. Where the text of GeneralText already reads
// back as exactly the same value (almost every number typed with up to 6
// significant digits), that text is the result; otherwise the shortest text
// that reads back exactly. Files write their numbers in this form so that a
// value written and read back is the same value.
std::string RoundTripText(float value, char decimalSeparator = '.');
std::string RoundTripText(double value, char decimalSeparator = '.');

// A yes/no answer as the batch result files write it: "Yes" or "No".
inline const char* YesNo(bool yes) { return yes ? "Yes" : "No"; }

}  // namespace common
