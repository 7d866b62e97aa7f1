#pragma once
// The batch window's two commands without the window: opening a batch file
// (read it, load its first data row) and saving the results of every row.
// The window and the headless batch run call these and nothing else.
#include <filesystem>
#include <string>

#include "common/core/Notifier.h"
#include "common/core/RowProgress.h"
#include "kolbarg/engine/GirderState.h"
#include "kolbarg/files/BatchInput.h"

namespace kolbarg {

struct BatchOpenOutcome {
    std::string message;   // the box to show; empty when the file was read
    bool warning = false;  // true: exclamation box ("can't find file - "); false: plain box
    int loadedRow = -1;    // the data row loaded into the case; -1 when none
    // The file was read but its first data row is refused: why (the case is
    // then left as it was). Empty otherwise.
    std::string rowMessage;
    bool opened() const { return message.empty(); }
};

// The message for a refused row: which row and why it cannot be checked.
std::string RefusedRowMessage(const BatchRow& row, int position);

// Reads the batch file into the table and loads its first data row. A file
// that cannot be read, or whose reading is stopped (`progress`:
// common::RowRunCancelled), leaves the table and the case as they were.
BatchOpenOutcome OpenBatchFile(const std::filesystem::path& path, BatchTable& table, GirderState& state,
                               common::Notifier& notifier, common::RowProgress* progress = nullptr);

struct BatchSaveOutcome {
    std::filesystem::path resultPath;  // the result file (shown in "Output file:")
    std::string message;               // empty when written
    bool saved() const { return message.empty(); }
};

// Checks every row of the table and writes the result file beside the batch
// file. The case holds the last data row afterwards. A run stopped at a row
// or in its write (`progress`: common::RowRunCancelled) writes nothing.
BatchSaveOutcome SaveBatchResults(BatchTable& table, GirderState& state, common::Notifier& notifier,
                                  char decimalSeparator, common::RowProgress* progress = nullptr);

}  // namespace kolbarg
