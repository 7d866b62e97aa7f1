#pragma once
// The number boxes of a main window, a table of common::NumberBox rows
// (common/core/NumberBoxTable.h), in the window: leaving a box or Enter in
// it (AddNumberBoxes), and what a window does with the reading of a typed
// text (ReadBoxNumber): every window warns of a value the box refuses, keeps
// one against its rule stored and shows no verdict until the box holds a
// value the case takes (TakeBoxNumber; TakeNumber in the girder and
// stiffener windows, TakePlateNumber in the plate windows).
#include <QLineEdit>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "common/core/NumberBoxTable.h"
#include "common/core/NumberParse.h"
#include "common/core/Notifier.h"
#include "common/ui/FormParts.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/RefusedBoxes.h"

namespace common {

// Registers the boxes of `rows` with `inputs`: leaving a box runs `accept`
// for its row inside `runHandler` (the window's handler guard, which
// catches at its boundary); Enter goes where the row says, `nextBox` giving
// the widget of a next box, `plateGrades` the plate's grade list and
// `byCase` the box the case decides.
template <class Input, class Box>
void AddNumberBoxes(InputBoxes& inputs, const std::vector<NumberBox<Input, Box>>& rows,
                    const std::map<Box, QLineEdit*>& boxes,
                    const std::function<void(const std::function<void()>&)>& runHandler,
                    const std::function<void(const NumberBox<Input, Box>&)>& accept,
                    const std::function<QWidget*(Box)>& nextBox, QWidget* plateGrades,
                    const std::function<QWidget*()>& byCase) {
    for (const NumberBox<Input, Box>& row : rows) {
        InputBoxes::Options options;
        options.accept = [runHandler, accept, &row] { runHandler([&accept, &row] { accept(row); }); };
        options.enterTarget = EnterTargetOf<Box>(row.enter, nextBox, plateGrades, byCase);
        inputs.Add(boxes.at(row.box), std::move(options));
    }
}

// Takes the value typed into `box` for `row`: a number is stored into
// `input` and written back; a text that is no number, or beyond the number
// range, is not stored, and a value against the row's rule stays stored.
// Each of these is warned of, recorded in `refused` with why, and the box is
// refused (RefuseTyped): it keeps the focus and the text typed, and no check
// resting on the case shows a verdict until the box holds a value the case
// takes. A refused value is never written back: the box keeps the text
// typed, as the user wrote it. The reading's result is given back.
template <class Input, class Box>
BoxReading TakeBoxNumber(const NumberBox<Input, Box>& row, QLineEdit* box, Input& input, DecimalMode mode,
                         char separator, Notifier& notifier, RefusedBoxes<Box>& refused) {
    const std::string typed = box->text().toStdString();
    const BoxReading reading = ReadBoxNumber(row, typed, input, mode, separator);
    using Result = BoxReading::Result;
    switch (reading.result) {
    case Result::Taken:
        box->setText(QString::fromStdString(reading.shown));
        refused.Taken(row.box);
        return reading;
    case Result::NotANumber: refused.NotANumber(row.box, typed); break;
    case Result::BeyondRange: refused.BeyondRange(row.box, typed); break;
    case Result::AgainstRule: refused.AgainstRule(row.box, reading.named, RuleText(row.warning, separator)); break;
    }
    notifier.Warning(RuleText(ReadingWarning(row, reading), separator));
    RefuseTyped(box);
    return reading;
}

// Whether `box` shows the value its field holds as the box writes it
// (ShownValue), nothing typed since and no refusal standing. The main windows
// take nothing from such a box when it is left: its text reads back as the
// value held, but a stored number would be read back as a typed one, and the
// walk through a form leaves the case as it was, byte for byte.
template <class Input, class Box>
bool ShowsHeldValue(const NumberBox<Input, Box>& row, const QLineEdit* box, const Input& input, char separator,
                    const RefusedBoxes<Box>& refused) {
    if (box->isModified() || refused.Why(row.box)) return false;
    return box->text().toStdString() == ShownValue(row, input, separator);
}

// The girder and stiffener windows: the value stored (TakeBoxNumber), also
// one against the rule; nothing where the text was not stored.
template <class Input, class Box>
std::optional<float> TakeNumber(const NumberBox<Input, Box>& row, QLineEdit* box, Input& input, DecimalMode mode,
                                char separator, Notifier& notifier, RefusedBoxes<Box>& refused) {
    const BoxReading reading = TakeBoxNumber(row, box, input, mode, separator, notifier, refused);
    using Result = BoxReading::Result;
    if (reading.result == Result::NotANumber || reading.result == Result::BeyondRange) return std::nullopt;
    return reading.value;
}

// The plate windows: true when the case takes the value (TakeBoxNumber).
// Otherwise the refused box keeps its focus colour and `showRefusal` puts
// the reasons in place of the result.
template <class Input, class Box>
bool TakePlateNumber(const NumberBox<Input, Box>& row, QLineEdit* box, Input& input, DecimalMode mode, char separator,
                     Notifier& notifier, RefusedBoxes<Box>& refused, const std::function<void()>& showRefusal) {
    if (TakeBoxNumber(row, box, input, mode, separator, notifier, refused).result == BoxReading::Result::Taken)
        return true;
    SetBoxColour(box, kFocusColour);
    showRefusal();
    return false;
}

}  // namespace common
