#include "common/core/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <system_error>
#include <type_traits>

namespace common {

namespace {

// Whether a single holds `value` exactly: such a double came from a single.
bool HeldBySingle(double value) {
    return std::fabs(value) <= std::numeric_limits<float>::max() &&
           static_cast<double>(static_cast<float>(value)) == value;
}

// Whether the number written in out[from, end), between the literal texts
// `prefix` and `suffix` (after a leading minus), reads back as `value`.
template <typename T>
bool WrittenNames(const std::string& out, std::size_t from, std::string_view prefix, std::string_view suffix, T value,
                  char sep) {
    std::string_view text(out.data() + from, out.size() - from);
    bool minus = false;
    if (!text.empty() && text.front() == '-') {
        minus = true;
        text.remove_prefix(1);
    }
    if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix))
        return false;
    text = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    char digits[64];
    if (text.empty() || text.size() > sizeof digits) return false;
    for (std::size_t i = 0; i < text.size(); ++i) digits[i] = text[i] == sep ? '.' : text[i];
    T back{};
    const auto [end, error] = std::from_chars(digits, digits + text.size(), back);
    if (error != std::errc() || end != digits + text.size()) return false;
    return (minus ? -back : back) == value;
}

// Whether an exponent pattern of layout `l` names the whole number `value`
// without reading its text back: a whole number with no more significant
// digits than the mantissa has is written exactly (210000 as "2.10E+5"),
// and that text reads back as the number itself in either precision.
template <typename T>
bool WholeInMantissa(T value, const detail::NumberLayout& l) {
    if (l.intZeros != 1) return false;
    const double v = std::fabs(static_cast<double>(value));
    if (!(v < 0x1p53) || v != std::floor(v)) return false;
    auto whole = static_cast<std::uint64_t>(v);
    if (whole == 0) return true;
    while (whole % 10 == 0) whole /= 10;
    int digits = 0;
    for (; whole != 0; whole /= 10) ++digits;
    return digits <= 1 + l.decZeros + l.decHashes;
}

// What a name keeps of the pattern's text: a message or a label writes no
// zeros ahead of the whole part ("5", not the "05" of "#00"; "0.5" keeps its
// one zero), a box writes its pattern's text as it stands.
enum class Zeros { Dropped, Kept };

// Drops the zeros ahead of the whole part of the number written in
// out[from, end) after the literal text `prefix` (and a leading minus): a
// zero followed by a digit. Most numbers start with another digit: one
// comparison.
[[gnu::noinline]] void EraseLeadingZeros(std::string& out, std::size_t at) {
    std::size_t end = at;
    while (end + 1 < out.size() && out[end] == '0' && out[end + 1] >= '0' && out[end + 1] <= '9') ++end;
    out.erase(at, end - at);
}
[[gnu::always_inline]] inline void DropLeadingZeros(std::string& out, std::size_t from, std::string_view prefix) {
    const std::size_t at = from + prefix.size() + (out[from] == '-' ? 1 : 0);
    if (at + 1 < out.size() && out[at] == '0' && out[at + 1] >= '0' && out[at + 1] <= '9') EraseLeadingZeros(out, at);
}

// Names `value` in `out`, whose text from `from` on is the pattern's (of
// layout `l`): kept where it reads back as the value, else replaced by the
// shortest digits that do, between the pattern's literal texts.
template <Zeros zeros, typename T>
void NameWritten(std::string& out, std::size_t from, T value, const detail::NumberLayout& l, std::string_view prefix,
                 std::string_view suffix, char sep) {
    if (!std::isfinite(value)) return;  // "NaN", "Inf": what it is
    // A pattern with no digit to write (zero with "###") names nothing.
    const bool digits = l.number && out.size() != from + prefix.size() + suffix.size();
    const int decimals = l.decZeros + l.decHashes;
    if (digits && (l.scientific ? WholeInMantissa(value, l) || WrittenNames(out, from, prefix, suffix, value, sep)
                                : detail::FixedDigitsName(value, decimals) ||
                                      // More digits than the decimal form the
                                      // pattern rounds: its text read back.
                                      (detail::BeyondFixedForm(value, decimals) &&
                                       WrittenNames(out, from, prefix, suffix, value, sep)))) {
        if constexpr (zeros == Zeros::Dropped) DropLeadingZeros(out, from, prefix);
        return;
    }
    out.resize(from);
    out.append(prefix.data(), prefix.size());
    out += RoundTripText(value, sep);
    out.append(suffix.data(), suffix.size());
}

// The general form of a value of few digits (a whole number, 0.05), as
// RoundTripText writes it, without a text read back: the fixed text of the
// fewest decimals that name the value (FixedDigitsName). With at most 6
// (single) or 14 (double) digits that text is the value's general text,
// which reads back as it; from 1E-4 on, where the general form has no
// exponent. False, with nothing written, for any other value.
template <typename T>
bool AppendFewDigits(std::string& out, T value, char sep) {
    static constexpr FixedPattern kDecimals[] = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000"};
    constexpr double kMost = std::is_same_v<T, float> ? 1e6 : 1e14;
    const double a = std::fabs(static_cast<double>(value));
    if (!(a < kMost) || (a < 1e-4 && a != 0)) return false;
    for (int d = 0; d < static_cast<int>(std::size(kDecimals)) && a * detail::kUnitsOf[d] < kMost; ++d) {
        if (detail::FixedDigitsName(value, d)) {
            kDecimals[d].AppendTo(out, value, sep);
            return true;
        }
    }
    return false;
}

template <Zeros zeros, typename T>
void AppendByText(std::string& out, T value, std::string_view pattern, char sep) {
    detail::NumberLayout l;
    std::string_view prefix, suffix;
    if (!detail::ParsePlain(pattern, l, prefix, suffix) || l.general) {
        // Quotes or escapes (no pattern of the programs), or the general
        // form: the value's own digits.
        if (!AppendFewDigits(out, value, sep)) out += RoundTripText(value, sep);
        return;
    }
    const std::size_t from = out.size();
    AppendNumber(out, value, pattern, sep);
    NameWritten<zeros>(out, from, value, l, prefix, suffix, sep);
}

// Names `value` in `out`, whose text from `from` on is what the pattern
// writes (FixedPattern::AppendTo): kept where it names the value, else
// rewritten. A pattern written in the program's source was read when it was
// compiled: its parts come from the pattern itself. A pattern with quotes or
// escapes keeps its whole text as its "suffix" (no pattern of the programs
// has them), and is read here.
template <Zeros zeros, typename T>
[[gnu::noinline]] void RenameFixedWritten(std::string& out, std::size_t from, T value, const FixedPattern& pattern,
                                          char sep) {
    const std::string_view text = pattern.Text();
    if (!text.empty() && pattern.Suffix().size() == text.size()) {
        out.resize(from);
        AppendByText<zeros>(out, value, text, sep);
        return;
    }
    const detail::NumberLayout l = pattern.Layout();
    if (l.general) {
        out.resize(from);
        out += RoundTripText(value, sep);
        return;
    }
    // A double a single holds is named as that single. Its pattern text is
    // the single's wherever the single's digits name it (the two differ by
    // far less than half a unit of the last decimal there), so the double's
    // own quicker text stands; only the test and the digits are the single's.
    if constexpr (std::is_same_v<T, double>) {
        if (HeldBySingle(value)) {
            NameWritten<zeros>(out, from, static_cast<float>(value), l, pattern.Prefix(), pattern.Suffix(), sep);
            return;
        }
    }
    NameWritten<zeros>(out, from, value, l, pattern.Prefix(), pattern.Suffix(), sep);
}

// Most values are named by their pattern's own digits: one test of the
// text written. A double is tested as a double (one a single holds and its
// pattern's digits name is named so as the single too); any other value
// takes the whole way.
template <Zeros zeros, typename T>
void NameFixed(std::string& out, std::size_t from, T value, const FixedPattern& pattern, char sep) {
    bool named = detail::FixedDigitsName(value, pattern.PlainFixedDecimals());
    // A double a single holds (a dimension of a table row) is named as that
    // single, whose pattern text the double's is (see RenameFixedWritten).
    if constexpr (std::is_same_v<T, double>) {
        if (!named && HeldBySingle(value))
            named = detail::FixedDigitsName(static_cast<float>(value), pattern.PlainFixedDecimals());
    }
    if (named) {
        if constexpr (zeros == Zeros::Dropped) DropLeadingZeros(out, from, pattern.Prefix());
        return;
    }
    // A whole number in an exponent pattern (E 210000 as "2.10E+5").
    if (const detail::NumberLayout l = pattern.Layout();
        l.scientific && pattern.Prefix().empty() && l.number && WholeInMantissa(value, l))
        return;
    RenameFixedWritten<zeros>(out, from, value, pattern, sep);
}

template <Zeros zeros, typename T>
std::string TextOf(T value, std::string_view pattern, char sep) {
    std::string out;
    if constexpr (std::is_same_v<T, double>) {
        if (HeldBySingle(value)) {
            AppendByText<zeros>(out, static_cast<float>(value), pattern, sep);
            return out;
        }
    }
    AppendByText<zeros>(out, value, pattern, sep);
    return out;
}

}  // namespace

std::string ValueText(double value, std::string_view pattern, char sep) {
    return TextOf<Zeros::Dropped>(value, pattern, sep);
}
std::string ValueText(float value, std::string_view pattern, char sep) {
    return TextOf<Zeros::Dropped>(value, pattern, sep);
}
std::string BoxText(double value, std::string_view pattern, char sep) {
    return TextOf<Zeros::Kept>(value, pattern, sep);
}
std::string BoxText(float value, std::string_view pattern, char sep) {
    return TextOf<Zeros::Kept>(value, pattern, sep);
}
std::string YieldText(double fy, char sep) { return fy == 0 ? std::string() : BoxText(fy, "#000", sep); }

void AppendValueText(std::string& out, double value, std::string_view pattern, char sep) {
    if (HeldBySingle(value)) AppendByText<Zeros::Dropped>(out, static_cast<float>(value), pattern, sep);
    else AppendByText<Zeros::Dropped>(out, value, pattern, sep);
}
void AppendValueText(std::string& out, float value, std::string_view pattern, char sep) {
    AppendByText<Zeros::Dropped>(out, value, pattern, sep);
}

namespace detail {
void NameWrittenValue(std::string& out, std::size_t from, double value, const FixedPattern& pattern, char sep) {
    NameFixed<Zeros::Dropped>(out, from, value, pattern, sep);
}
void NameWrittenValue(std::string& out, std::size_t from, float value, const FixedPattern& pattern, char sep) {
    NameFixed<Zeros::Dropped>(out, from, value, pattern, sep);
}
void BoxWrittenValue(std::string& out, std::size_t from, double value, const FixedPattern& pattern, char sep) {
    NameFixed<Zeros::Kept>(out, from, value, pattern, sep);
}
void BoxWrittenValue(std::string& out, std::size_t from, float value, const FixedPattern& pattern, char sep) {
    NameFixed<Zeros::Kept>(out, from, value, pattern, sep);
}
}  // namespace detail

}  // namespace common
