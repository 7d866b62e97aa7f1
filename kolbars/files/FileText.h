#pragma once
// Small text helpers the stiffener program's file readers and writers share.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

#include "common/core/NumberFormat.h"
#include "common/core/TextFile.h"
#include "kolbars/engine/Number.h"

namespace kolbars {

// The general form with the digits of the kind the number holds: a value
// typed as 0.1 (a single) is written 0.1, not with the digits of its double.
inline std::string GeneralNumberText(const Number& n, char decimalSeparator = '.') {
    return n.StoredKind() == Number::Kind::Single ? common::GeneralText(n.AsSingle(), decimalSeparator)
                                                  : common::GeneralText(n.Value(), decimalSeparator);
}

// A display pattern applied in the precision the number holds.
inline std::string PatternText(const Number& n, const char* pattern, char decimalSeparator = '.') {
    return n.StoredKind() == Number::Kind::Single ? common::FormatNumber(n.AsSingle(), pattern, decimalSeparator)
                                                  : common::FormatNumber(n.Value(), pattern, decimalSeparator);
}

inline std::string LowerAscii(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The text without the given characters at either end.
inline std::string TrimChars(const std::string& s, const char* chars) {
    const std::size_t b = s.find_first_not_of(chars);
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(chars) - b + 1);
}

}  // namespace kolbars
