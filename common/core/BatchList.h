#pragma once
// The row list of a batch window: one entry per data row of the batch file,
// in file order. Comment lines are no cases, so they are no entries: an
// entry always names a row that can go into the main window.
#include <string>
#include <vector>

namespace common {

struct BatchListEntry {
    int row = -1;      // the row of the batch table
    std::string name;  // the row's identification
    bool operator==(const BatchListEntry&) const = default;
};

// The entries of `rows`: every row for which `isComment` is false, named by
// `name`.
template <class Rows, class IsComment, class Name>
std::vector<BatchListEntry> DataRowEntries(const Rows& rows, IsComment isComment, Name name) {
    std::vector<BatchListEntry> entries;
    int k = 0;
    for (const auto& row : rows) {
        if (!isComment(row)) entries.push_back({k, name(row)});
        ++k;
    }
    return entries;
}

}  // namespace common
