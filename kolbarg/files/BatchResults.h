#pragma once
// The batch result file (".fenko"): a header line, then one line per row of
// the batch table in row order: a comment as its text, a data row as its input
// values, the governing check values and usage factors, the verdict and the
// yield-section values. Cells are separated by one TAB; lines end in CRLF.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "common/core/RowProgress.h"
#include "common/core/Notifier.h"
#include "kolbarg/engine/GirderState.h"
#include "kolbarg/files/BatchInput.h"

namespace kolbarg {

inline constexpr const char* kCalcOk = "Calc OK";
inline constexpr const char* kCalcErrorSigy = "Calc Error, Sigy-stress too high";
// A row that cannot be checked or whose check cannot pass: this text and why.
// A row the check could not evaluate holds " - " in its result cells.
inline const std::string kCalcError = "Calc Error, ";
inline constexpr int kBatchResultCells = 72;
inline constexpr std::size_t kCommentCell = 66;

// The 72 header cells.
const std::vector<std::string>& BatchResultHeader();

// The profile text of the girder or the stiffener in force ("TG600x200x12.0x20.0").
std::string BatchProfileText(const GirderState& state, bool girder, char decimalSeparator);

// The 72 cells of a data row from the case and the results of its check.
std::vector<std::string> BatchResultCells(const GirderState& state, char decimalSeparator);
// The same cells written into `cells` (resized to 72), whose strings keep
// their storage from row to row.
void WriteBatchResultCells(const GirderState& state, char decimalSeparator, std::vector<std::string>& cells);

// The "Comment" cell of a checked row: "Calc OK", "Calc Error, Sigy-stress
// too high" for Eq 7.16 without a real root, else "Calc Error, " and why the
// row could not be evaluated or which check cannot pass. `finite` is false
// when a result cell is not a number.
std::string BatchCommentCell(const GirderState& state, bool finite);

// Names in `comment` (the Comment cell of `row`'s result line, "Calc OK" or
// why not) each length the check of the case corrected, before what it
// says: "Lp = 12000 < L1 + L2: checked with Lp = 13000; Calc OK".
void NameCorrections(const BatchRow& row, const GirderState& state, char decimalSeparator, std::string& comment);

// The 72 cells of a refused row: its input values, " - " for everything the
// check would give and "Calc Error, " with the reason.
std::vector<std::string> RefusedRowCells(const BatchRow& row, char decimalSeparator);

// The whole result file: every row of the table loaded and checked in turn.
// ChosenRow becomes 0; the case holds the last data row afterwards. Each row
// is told to `progress`; a run stopped there throws common::RowRunCancelled.
std::string BatchResultBytes(BatchTable& table, GirderState& state, common::Notifier& notifier, char decimalSeparator,
                             common::RowProgress* progress = nullptr);

// Writes the result file (through a temporary file renamed over the target).
// Refuses to write over the batch file itself. Returns an empty text on
// success, else the message to show ("can't save file - ", the path and, on
// a line of its own, why). A run stopped at a row or in its write before
// the file is replaced (`progress`, common::SaveRunFile) writes nothing:
// common::RowRunCancelled leaves the result file as it was.
std::string WriteBatchResults(const std::filesystem::path& resultPath, BatchTable& table, GirderState& state,
                              common::Notifier& notifier, char decimalSeparator,
                              common::RowProgress* progress = nullptr);

}  // namespace kolbarg
