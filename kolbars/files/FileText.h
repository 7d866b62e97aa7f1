#pragma once
// Small text helpers the stiffener program's file readers and writers share.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

#include "common/core/NumberFormat.h"
#include "common/core/TextFile.h"
#include "common/core/StoredNumber.h"

namespace kolbars {

using common::StoredNumber;

// The general form with the digits of the kind the number holds: a value
// typed as 0.1 (a single) is written 0.1, not with the digits of its double.
inline std::string GeneralNumberText(const StoredNumber& n, char decimalSeparator = '.') {
    return n.StoredKind() == StoredNumber::Kind::Single ? common::GeneralText(n.AsSingle(), decimalSeparator)
                                                        : common::GeneralText(n.Value(), decimalSeparator);
}

// The text without the given characters at either end.
inline std::string TrimChars(const std::string& s, const char* chars) {
    const std::size_t b = s.find_first_not_of(chars);
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(chars) - b + 1);
}

}  // namespace kolbars
