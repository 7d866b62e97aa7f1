#pragma once
// Reading the number of an input box as the girder and stiffener windows
// do when the user leaves it.
#include "common/core/NumberParse.h"

#include <optional>

class QLineEdit;
class QString;

namespace common {

class Notifier;

// The number typed into `box`. A text that is no number, or a number beyond
// the single range (1e40), gives nothing: the user is warned why ("Input
// string mismatch ", "Number beyond the number range ") and the focus goes
// back to the box, which keeps its text and its colour (the case keeps its
// value).
std::optional<float> TypedNumber(QLineEdit* box, DecimalMode mode, Notifier& notifier);

// What the shown text `shown` reads back as; `value` where it cannot be read.
double ShownNumber(const QString& shown, float value, DecimalMode mode);

// Warns with `warning` and puts the focus back into `box` when `checked` is
// outside [min, max].
void CheckRange(QLineEdit* box, double checked, double min, double max, const char* warning, Notifier& notifier);

}  // namespace common
