/*
 * Opens a batch file by reading it into the table and then loading its first data row into the
 * case, and saves by naming the result file and writing every row's results to it. A failed read
 * becomes a message and loads nothing. A refused first row gives a row message and leaves the case
 * untouched. Otherwise LoadBatchRow applies the row and recalculates it.
 */
#include "kolbarg/files/BatchCommands.h"

#include <string>

#include "kolbarg/files/BatchLoad.h"
#include "kolbarg/files/BatchResults.h"

namespace kolbarg {

BatchOpenOutcome OpenBatchFile(const std::filesystem::path& path, BatchTable& table, GirderState& state,
                               common::Notifier& notifier, common::RowProgress* progress) {
    BatchOpenOutcome o;
    try {
        ReadBatchInput(path, table, state.Profiles, state.DecimalSeparator, progress);
    } catch (const BatchFileError& e) {
        o.message = BatchErrorMessage(e, path.string());
        // Only a missing file is shown as a warning; any other read fault gets a plain box.
        o.warning = e.kind() == BatchFileError::Kind::NotFound;
        return o;
    }
    // When every row is a comment nothing is loaded and loadedRow stays -1.
    if (const auto first = table.FirstDataRow()) {
        const BatchRow& row = table.rows[static_cast<std::size_t>(*first)];
        if (!row.Refusal.empty()) {
            o.rowMessage = RefusedRowMessage(row, *first);
            return o;
        }
        LoadBatchRow(table, *first, state, notifier);
        o.loadedRow = *first;
    }
    return o;
}

std::string RefusedRowMessage(const BatchRow& row, int position) {
    return "Girder " + row.Identification + " (row " + std::to_string(position + 1) +
           ") cannot be checked: " + row.Refusal;
}

BatchSaveOutcome SaveBatchResults(BatchTable& table, GirderState& state, common::Notifier& notifier,
                                  char decimalSeparator, common::RowProgress* progress) {
    BatchSaveOutcome o;
    o.resultPath = BatchResultPath(table.path);
    o.message = WriteBatchResults(o.resultPath, table, state, notifier, decimalSeparator, progress);
    return o;
}

}  // namespace kolbarg
