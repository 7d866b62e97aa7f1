#pragma once
// The row list of a batch window: one entry per data row of the batch file,
// in file order. Comment lines are no cases, so they are no entries: an
// entry always names a row that can go into the main window.
#include <string>
#include <string_view>
#include <vector>

#include "common/core/TextFile.h"

namespace common {

// Why a batch file is refused at the line of a row after the 10,000 it may
// hold, that line's "line N: " before it (the same words in every program).
inline constexpr const char* kTooManyBatchRows = "more than 10000 rows before the End line";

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

// The texts of a batch table's rows that its result file holds, each named
// with its line of the batch file ("line 3, Identification"): `texts(row)`
// gives a row's texts with their names. A batch file has no empty line, so
// row k is line k + 1.
template <class Rows, class Texts>
std::vector<NamedText> BatchRowTexts(const Rows& rows, Texts texts) {
    std::vector<NamedText> named;
    int line = 0;
    for (const auto& row : rows) {
        ++line;
        for (NamedText& t : texts(row)) {
            t.name = "line " + std::to_string(line) + ", " + t.name;
            named.push_back(std::move(t));
        }
    }
    return named;
}

// A value of a batch row that the check corrects, as every program's Comment
// cell names it: "s1 = 4000 > l: checked with s1 = 3200". `given` is the
// row's own text, `broken` how it breaks the rule ("> l", "< s1 + s2"),
// `checked` the text of the value the check used (which its cell holds).
// Notes follow one another in the order the check corrects them, "; "
// between, and whatever else the cell says comes after the last.
inline void AppendCorrectionNote(std::string& cell, std::string_view name, std::string_view given,
                                 std::string_view broken, std::string_view checked) {
    if (!cell.empty()) cell += "; ";
    cell.append(name).append(" = ").append(given).append(" ").append(broken);
    cell.append(": checked with ").append(name).append(" = ").append(checked);
}

// The Comment cell of a checked row: its correction notes, then what the
// cell says of the check ("Calc OK").
inline std::string CommentAfterNotes(const std::string& notes, std::string_view said) {
    if (notes.empty()) return std::string(said);
    if (said.empty()) return notes;
    return notes + "; " + std::string(said);
}

}  // namespace common
