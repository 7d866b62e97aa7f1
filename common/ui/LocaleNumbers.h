#pragma once
// The locale's decimal separator, read once at start-up.
#include "common/core/NumberParse.h"
#include "common/core/ValueText.h"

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

// The values of a case as a window's input boxes show them: BoxText (the
// pattern's text where it reads back as the value, else the shortest digits
// that do) with the separator its state holds at the time of the call (the
// decimal setting may change while the window is open). A float is shown
// with a float's digits, a double a single holds exactly as that single.
class ShownNumbers {
public:
    explicit ShownNumbers(const char& separator) : separator_(&separator) {}
    QString operator()(double value, const char* pattern) const {
        return QString::fromStdString(BoxText(value, pattern, *separator_));
    }
    QString operator()(float value, const char* pattern) const {
        return QString::fromStdString(BoxText(value, pattern, *separator_));
    }

private:
    const char* separator_;
};

}  // namespace common
