#pragma once
// Loading one batch row into the girder case, as the batch window, the result
// writer and the headless batch run all do it.
#include <stdexcept>

#include "common/core/Notifier.h"

#include "kolbarg/engine/GirderState.h"
#include "kolbarg/files/BatchInput.h"

namespace kolbarg {

// A data row that cannot be checked (BatchRow::Refusal says why).
class BatchRowRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Copies data row `row` of the table into the input record: texts, material
// values (with the user-defined grade for plate and girder, so the row's
// yield stresses are the ones used), options, buckling lengths and moment
// factors, geometry, loads and both profiles; every field the row does not
// hold takes the new case's value (the result view stays). Throws std::out_of_range for a
// position that holds no data row and BatchRowRefused for a refused row,
// and leaves the case unchanged then.
void ApplyBatchRow(const BatchTable& table, int row, GirderState& state);

// Loads data row `row` into the case and checks it: ApplyBatchRow, then the
// whole check, which rebuilds both profiles. Used by the batch window's list,
// its open command and the result writer.
void LoadBatchRow(const BatchTable& table, int row, GirderState& state, common::Notifier& notifier);

}  // namespace kolbarg
