#pragma once
// The number cells of the batch files are mostly whole numbers of a few
// digits; they are read here without the general number reading.
#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

// "-" and up to seven digits, nothing else: the value ParseNumber(text, 1)
// gives such a text (exact in single precision, "-0" read as -0). Any other
// text gives nothing, and the caller reads it with ParseNumber.
inline std::optional<float> ShortWholeNumber(std::string_view field) {
    const bool negative = !field.empty() && field.front() == '-';
    if (negative) field.remove_prefix(1);
    if (field.empty() || field.size() > 7) return std::nullopt;
    std::int32_t v = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    const float f = static_cast<float>(v);
    return negative ? -f : f;
}

}  // namespace common
