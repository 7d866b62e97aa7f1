#pragma once
// The row of a box in a program's table of number boxes, for the tests.
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/core/NumberBoxTable.h"
#include "common/core/ValueText.h"

namespace boxtest {

template <class Input, class Box>
const common::NumberBox<Input, Box>& RowOf(const std::vector<common::NumberBox<Input, Box>>& rows, Box box) {
    for (const common::NumberBox<Input, Box>& row : rows)
        if (row.box == box) return row;
    throw std::logic_error("no such number box");
}

// A box with a rule, a value against it, the refusal it gives and the cells
// of a batch row that hold the value.
template <class Box>
struct RuleCase {
    Box box;
    double value;
    const char* field;               // as the refusal names it
    const char* refusal;             // what follows "field = "
    std::map<int, std::string> row;  // the batch row's cells that hold it
};

// Whether `reason` is a case's refusal: `refusal` in full where the case's
// dimension breaks its box's rule alone, or, where its section cannot be
// built (`shape`), the section's rule (a part of its words as `refusal`) and
// no box's refusal with it.
inline bool IsRefusal(const char* refusal, bool shape, const std::string& reason) {
    if (!shape) return reason == refusal;
    return reason.find(refusal) != std::string::npos && reason.find("is refused") == std::string::npos;
}

}  // namespace boxtest
