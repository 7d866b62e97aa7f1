#pragma once
// The batch window's row list ("cbodatabase"): its entries name the data rows
// of the batch table, and the entry shown is always the row whose case is in
// the main window (or none), also after a row was refused or the user kept
// the case.
#include "common/core/BatchList.h"

#include <vector>

class QComboBox;

namespace common {

// Fills `list` with `entries` (an entry keeps its row number), without a
// signal.
void FillBatchList(QComboBox* list, const std::vector<BatchListEntry>& entries);

// The table row of list entry `position`; -1 when there is none.
int BatchRowAt(const QComboBox* list, int position);

// Shows the entry of table row `row`, no entry when the list has none for it;
// without a signal.
void ShowBatchRow(QComboBox* list, int row);

// After table row `refused` was chosen and refused: the list shows `shownRow`
// again (the row whose case the window holds), and the next Down or Up key
// steps on from the refused entry, so that the keyboard walks past a refused
// row instead of choosing it again. Any other key, a click or the focus
// leaving the list forgets the refused entry.
void ShowBatchRowPastRefused(QComboBox* list, int shownRow, int refused);

}  // namespace common
