#pragma once
// The number boxes of a main window as a table: a row a box, naming the
// field of the input record the box writes, the pattern it shows its value
// in, its range and warning and where Enter goes. The girder and stiffener
// windows take a box's value the same way (TakeNumber) and add their own
// rules after it; every window reaches a record's field through a pointer
// to the member (StoreTyped, StoredValue).
#include <QLineEdit>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "common/core/NumberParse.h"
#include "common/ui/BoxNumbers.h"
#include "common/ui/FormParts.h"
#include "common/ui/InputBoxes.h"

namespace common {

class Notifier;

// The record a pointer to a member of it belongs to.
template <class Member>
struct RecordOf;
template <class Record, class Type>
struct RecordOf<Type Record::*> {
    using type = Record;
};
template <auto Field>
using RecordOfField = typename RecordOf<decltype(Field)>::type;

// Stores a typed single into the member `Field` (a float, a double or a
// stored number): true, as such a field holds every single.
template <auto Field>
bool StoreTyped(RecordOfField<Field>& record, float value) {
    record.*Field = value;
    return true;
}

// The value of the member `Field`, as a double.
template <auto Field>
double StoredValue(const RecordOfField<Field>& record) {
    return double(record.*Field);
}

// One number box of the girder and stiffener windows: `Input` is the
// window's input record, `Box` its enum of input boxes.
template <class Input, class Box>
struct NumberBox {
    // What is tested once the value is stored and shown: the range, the
    // range of the shown text read back (E, whose pattern rounds it), or
    // only the window's own rule.
    enum class Rule { Range, ShownRange, Own };
    using Next = EnterTarget<Box>;
    static constexpr double kNoBound = std::numeric_limits<double>::infinity();

    Box box;
    bool (*store)(Input&, float);
    const char* pattern;
    double min = -kNoBound;
    double max = kNoBound;
    const char* warning = nullptr;  // no rule
    Next enter = Next::kByCase;     // where Enter goes; decided by the case for box ie
    Rule rule = Rule::Range;
};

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

// Takes the value typed into `box` for `row`: a text that is no number is
// refused as TypedNumber says and gives nothing (the case keeps its value);
// a number is stored into `input`, shown as the window's `format` writes it
// with the row's pattern, and tested as the row's rule says (a value
// outside the range is warned of and the focus goes back to the box; the
// value stays stored).
template <class Input, class Box>
std::optional<float> TakeNumber(const NumberBox<Input, Box>& row, QLineEdit* box, Input& input, DecimalMode mode,
                                const std::function<QString(float value, const char* pattern)>& format,
                                Notifier& notifier) {
    const std::optional<float> typed = TypedNumber(box, mode, notifier);
    if (!typed) return std::nullopt;
    const float value = *typed;
    row.store(input, value);
    const QString shown = format(value, row.pattern);
    box->setText(shown);
    using Rule = typename NumberBox<Input, Box>::Rule;
    if (row.warning && row.rule != Rule::Own) {
        const double checked = row.rule == Rule::ShownRange ? ShownNumber(shown, value, mode) : value;
        CheckRange(box, checked, row.min, row.max, row.warning, notifier);
    }
    return value;
}

}  // namespace common
