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
// typed as 0.1 (a single) is written 0.1, not with the digits of its double;
// as many digits as read back as the value (a single of 12.345678 is
// "12.345678", where seven digits would write another single, 12.34568).
inline std::string GeneralNumberText(const StoredNumber& n, char decimalSeparator = '.') {
    return n.StoredKind() == StoredNumber::Kind::Single ? common::RoundTripText(n.AsSingle(), decimalSeparator)
                                                        : common::RoundTripText(n.Value(), decimalSeparator);
}

}  // namespace kolbars
