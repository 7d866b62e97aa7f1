#pragma once
// The locale's decimal separator, read once at start-up.
#include "common/core/NumberParse.h"

#include <QString>

namespace common {

// The decimal mode of the user's locale: 1.1 written by the locale with
// "0.0" and compared with "1.1".
DecimalMode DetectLocaleDecimalMode();

// The separator the windows write numbers with: "." in decimal-point mode,
// otherwise the locale's own separator (in practice ",").
char DisplaySeparator(DecimalMode mode);

// FormatNumber of the core as a QString.
QString FormatText(double value, const char* pattern, char separator);
QString FormatText(float value, const char* pattern, char separator);

}  // namespace common
