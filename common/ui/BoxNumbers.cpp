/*
 * Reads the number typed into a dialog's input box; a reading that is refused warns the user,
 * hands the box to RefuseTyped and gives nothing.
 */
#include "common/ui/BoxNumbers.h"

#include "common/core/CheckedMath.h"
#include "common/core/Notifier.h"
#include "common/ui/InputBoxes.h"

#include <QLineEdit>

#include <string>

namespace common {

std::optional<TypedValue> TypedNumber(QLineEdit* box, DecimalMode mode, Notifier& notifier) {
    std::string text = box->text().toStdString();
    const TypedReading read = ReadTypedNumber(text, mode);
    if (read.refusal == TypedReading::Refusal::None) return read.Value();
    // Any refusal other than None is warned of, with the text the reading itself gives for it.
    notifier.Warning(read.Warning());
    RefuseTyped(box);
    return std::nullopt;
}

}  // namespace common
