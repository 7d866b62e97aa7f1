#pragma once
// Kolbar1's batch files: a tab-separated ".orva1i" file of plate-field cases
// is read into the batch table, any row can be loaded into the case, and a
// ".orva1o" results file gives the three usage factors and a verdict per row.
#include <string>
#include <string_view>
#include <vector>

#include "common/core/RowProgress.h"
#include "common/core/BatchList.h"
#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "kolbar1/engine/Plate1State.h"
#include "kolbar1/files/InputFiles.h"

namespace kolbar1 {

// Reads batch-file bytes into `table` (its rows only). On failure the table
// is unchanged and the message names the line (1-based).
// The texts are read in the character set of `encoding` (as ReadInputFile
// found it), which the table keeps for its results.
// Each line read is told to `progress`; a run stopped there throws
// common::RowRunCancelled, the table as it was.
FileOutcome ParseBatchInput(std::string_view bytes, common::DecimalMode mode, BatchTable& table,
                            common::TextEncoding encoding = {}, common::RowProgress* progress = nullptr);

// Reads the batch file at `path` into state.Batch and sets its FileName. On
// failure, or stopped (common::RowRunCancelled), the previous table stays whole.
FileOutcome ReadBatchInput(Plate1State& state, const std::string& path, common::RowProgress* progress = nullptr);

// The entries of the row list: the data rows in file order, each named by
// its identification (comment rows are no entries).
std::vector<common::BatchListEntry> BatchListEntries(const BatchTable& table);

// The first data row, or -1 when the table holds none.
int FirstDataRow(const BatchTable& table);

// Loads one data row into the case (with the user's own material, so that
// the row's fyk stays in force) and rechecks it. Every input field comes from
// the row; what the row does not hold takes the new case's value. A row whose fyk or E does not fit its field is not loaded: the
// case keeps its inputs, its results say that the check could not be
// evaluated, and the outcome says why. Comment rows and rows outside the
// table are refused.
FileOutcome LoadBatchRow(Plate1State& state, int row, common::Notifier& notifier);

// Why a data row cannot be loaded (a number beyond the single range in the
// file, a fyk or E that its whole-number field cannot hold), its numbers
// with `sep`; empty when it can.
std::string BatchRowRefusal(const BatchRow& row, char sep);

// The results file of a batch file: its ".orva1i" extension (any case)
// replaced by ".orva1o", or ".orva1o" appended to another name, so the
// results never overwrite the batch file.
std::string ResultsPath(const std::string& batchFile);

// The texts of the batch table's rows that its result file holds, each named
// with its line ("line 3, Identification"), for the question before a
// result file is written whose character set cannot keep one of them.
std::vector<common::NamedText> BatchResultTexts(const BatchTable& table);

// Runs every row of state.Batch through the check and returns the bytes of
// the results file, numbers written with state.DecimalSeparator. A row that
// could not be loaded or checked writes "n/a" for what it could not evaluate,
// the verdict " NOK" and why in the comment cell; no value of an earlier row
// stands in for it. A column given beyond the number range shows as typed.
// Each row is told to `progress`; a run stopped there throws
// common::RowRunCancelled.
std::string BatchResultsBytes(Plate1State& state, common::Notifier& notifier, common::RowProgress* progress = nullptr);

// Writes BatchResultsBytes to `path` through a temporary file; a run stopped
// at a row or in its write before the file is replaced (`progress`:
// common::RowRunCancelled) writes nothing.
FileOutcome WriteBatchResults(Plate1State& state, const std::string& path, common::Notifier& notifier,
                              common::RowProgress* progress = nullptr);

}  // namespace kolbar1
