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

// A window's numbers as it shows them: FormatText with the separator its
// state holds at the time of the call (the decimal setting may change while
// the window is open). A float argument is written as the double it widens
// to.
class ShownNumbers {
public:
    explicit ShownNumbers(const char& separator) : separator_(&separator) {}
    QString operator()(double value, const char* pattern) const { return FormatText(value, pattern, *separator_); }

protected:
    char Separator() const { return *separator_; }

private:
    const char* separator_;
};

// ShownNumbers that write a float with a float's own digits.
class ShownSingles : public ShownNumbers {
public:
    using ShownNumbers::ShownNumbers;
    using ShownNumbers::operator();
    QString operator()(float value, const char* pattern) const { return FormatText(value, pattern, Separator()); }
};

}  // namespace common
