#include "BatchCommands.h"

#include "kolbarg/files/BatchLoad.h"
#include "kolbarg/files/BatchResults.h"

namespace kolbarg {

BatchOpenOutcome OpenBatchFile(const std::filesystem::path& path, BatchTable& table, GirderState& state,
                               common::Notifier& notifier) {
    BatchOpenOutcome o;
    try {
        ReadBatchInput(path, table, state.Profiles);
    } catch (const BatchFileError& e) {
        o.message = BatchErrorMessage(e, path.string());
        o.warning = e.kind() == BatchFileError::Kind::NotFound;
        return o;
    }
    if (const auto first = table.FirstDataRow()) {
        LoadBatchRow(table, *first, state, notifier);
        o.loadedRow = *first;
    }
    return o;
}

BatchSaveOutcome SaveBatchResults(BatchTable& table, GirderState& state, common::Notifier& notifier,
                                  char decimalSeparator) {
    BatchSaveOutcome o;
    o.resultPath = BatchResultPath(table.path);
    o.message = WriteBatchResults(o.resultPath, table, state, notifier, decimalSeparator);
    return o;
}

}  // namespace kolbarg
