#pragma once
// The number boxes of a main window, a table of common::NumberBox rows
// (common/core/NumberBoxTable.h), in the window: leaving a box or Enter in
// it (AddNumberBoxes), and what a window does with the reading of a typed
// text (ReadBoxNumber): the girder and stiffener windows warn and keep a
// value against its rule (TakeNumber), the plate windows refuse it and
// show no result until the box holds a value the case takes
// (TakePlateNumber).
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

// Takes the value typed into `box` for `row` in the girder and stiffener
// windows: a text that is no number, or beyond the number range, is warned
// of and gives nothing (the case keeps its value, the box its text); a
// number is stored into `input`, written back, and tested as the row's rule
// says (a value outside the range is warned of and the focus goes back to
// the box; the value stays stored and is given).
template <class Input, class Box>
std::optional<float> TakeNumber(const NumberBox<Input, Box>& row, QLineEdit* box, Input& input, DecimalMode mode,
                                char separator, Notifier& notifier) {
    const BoxReading reading = ReadBoxNumber(row, box->text().toStdString(), input, mode, separator);
    using Result = BoxReading::Result;
    if (reading.result == Result::NotANumber || reading.result == Result::BeyondRange) {
        notifier.Warning(ReadingWarning(row, reading));
        RefuseTyped(box);
        return std::nullopt;
    }
    box->setText(QString::fromStdString(reading.shown));
    if (reading.result == Result::AgainstRule) {
        notifier.Warning(row.warning);
        RefuseTyped(box);
    }
    return reading.value;
}

// Takes the value typed into `box` for `row` in a plate window: true when
// the case takes it (stored, written back, within the rule; no longer
// refused). Otherwise the box is recorded in `refused` with why (a text not
// stored stays as typed, a value against the rule is written back and stays
// stored), warned of, keeps the focus and its colour, and `showRefusal`
// puts the reasons in place of the result.
template <class Input, class Box>
bool TakePlateNumber(const NumberBox<Input, Box>& row, QLineEdit* box, Input& input, DecimalMode mode, char separator,
                     Notifier& notifier, RefusedBoxes<Box>& refused, const std::function<void()>& showRefusal) {
    const std::string typed = box->text().toStdString();
    const BoxReading reading = ReadBoxNumber(row, typed, input, mode, separator);
    using Result = BoxReading::Result;
    switch (reading.result) {
    case Result::Taken:
        box->setText(QString::fromStdString(reading.shown));
        refused.Taken(row.box);
        return true;
    case Result::NotANumber: refused.NotANumber(row.box, typed); break;
    case Result::BeyondRange: refused.BeyondRange(row.box, typed); break;
    case Result::AgainstRule:
        box->setText(QString::fromStdString(reading.shown));
        refused.AgainstRule(row.box, reading.shown, row.warning);
        break;
    }
    notifier.Warning(ReadingWarning(row, reading));
    RefuseTyped(box);
    SetBoxColour(box, kFocusColour);
    showRefusal();
    return false;
}

}  // namespace common
