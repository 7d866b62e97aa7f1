#include "common/ui/LocaleNumbers.h"

#include "common/core/NumberFormat.h"

#include <QLocale>

namespace common {

DecimalMode DetectLocaleDecimalMode() {
    const QString text = QLocale().toString(1.1, 'f', 1);
    return DetectDecimalSeparator(text.toStdString());
}

char DisplaySeparator(DecimalMode mode) {
    if (mode == 0) return '.';
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80 && point[0] != QChar('.')) {
        return static_cast<char>(point[0].unicode());
    }
    return ',';
}

QString FormatText(double value, const char* pattern, char separator) {
    return QString::fromStdString(FormatNumber(value, pattern, separator));
}

QString FormatText(float value, const char* pattern, char separator) {
    return QString::fromStdString(FormatNumber(value, pattern, separator));
}

}  // namespace common
