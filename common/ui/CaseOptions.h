#pragma once
// The handlers of the girder and stiffener windows' options and check boxes
// that write into the case (`in`, the window's own) and then run `after`
// (the window's recalculation). The window connects them through its
// handler guard.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "common/core/SafetyFormat.h"

namespace common {

// The LRFD option (`format` 0) or the WSD option (1): the safety format with
// the material factor it sets (common::SetSafetyFormat).
template <class Input, class After>
std::function<void()> SafetyFormatOption(Input& in, std::int16_t format, After after) {
    return [&in, format, after] {
        SetSafetyFormat(in, format);
        after();
    };
}

// An option between recommended (`value` 0) and own (1) buckling lengths
// and moment factors: `value` into `field`, and `boxes` open for own values
// only.
template <class Input, class After>
std::function<void()> OwnValuesOption(Input& in, std::int16_t Input::*field, std::int16_t value,
                                      std::vector<QLineEdit*> boxes, After after) {
    return [&in, field, value, boxes = std::move(boxes), after] {
        in.*field = value;
        for (QLineEdit* box : boxes) box->setEnabled(value != 0);
        after();
    };
}

// The recommended-values options as the case holds them: `yes` ticked for
// recommended values (`own` 0), `no` for own ones, and `boxes` open for own
// values only. No handler runs (they answer a click).
inline void ShowOwnValues(std::int16_t own, QAbstractButton* yes, QAbstractButton* no,
                          const std::vector<QLineEdit*>& boxes) {
    if (own == 0) yes->setChecked(true);
    else no->setChecked(true);
    for (QLineEdit* box : boxes) box->setEnabled(own != 0);
}

// The boxes of `names` in a window's `boxes`.
template <class Box>
std::vector<QLineEdit*> BoxesOf(const std::map<Box, QLineEdit*>& boxes, std::initializer_list<Box> names) {
    std::vector<QLineEdit*> picked;
    for (Box name : names) picked.push_back(boxes.at(name));
    return picked;
}

// A check box: 1 into `field` where it is ticked, else 0.
template <class Input, class After>
std::function<void()> TickOption(Input& in, std::int16_t Input::*field, const QCheckBox* box, After after) {
    return [&in, field, box, after] {
        in.*field = box->checkState() != Qt::Unchecked ? 1 : 0;
        after();
    };
}

}  // namespace common
