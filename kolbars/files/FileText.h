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

}  // namespace kolbars
