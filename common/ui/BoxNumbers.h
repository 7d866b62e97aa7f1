#pragma once
// Reading the number of an input box of a dialog when the user leaves it
// (the main windows' boxes read theirs through common::ReadBoxNumber).
#include "common/core/NumberParse.h"

#include <optional>

class QLineEdit;

namespace common {

class Notifier;

// The number typed into `box`. A text that is no number, or a number beyond
// the single range (1e40), gives nothing: the user is warned why ("Input
// string mismatch ", "Number beyond the number range ") and the focus goes
// back to the box, which keeps its text and its colour (the case keeps its
// value). A number is given as its single and its double (`TypedValue`): a
// field takes the one of its precision.
std::optional<TypedValue> TypedNumber(QLineEdit* box, DecimalMode mode, Notifier& notifier);

}  // namespace common
