#include "common/ui/BatchRowList.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QString>

namespace common {

void FillBatchList(QComboBox* list, const std::vector<BatchListEntry>& entries) {
    const QSignalBlocker block(list);
    list->clear();
    for (const BatchListEntry& e : entries) list->addItem(QString::fromStdString(e.name), e.row);
}

int BatchRowAt(const QComboBox* list, int position) {
    if (position < 0 || position >= list->count()) return -1;
    bool ok = false;
    const int row = list->itemData(position).toInt(&ok);
    return ok ? row : -1;
}

void ShowBatchRow(QComboBox* list, int row) {
    const QSignalBlocker block(list);
    list->setCurrentIndex(row < 0 ? -1 : list->findData(row));
    // Text typed into an editable list gives way to the entry shown.
    if (list->isEditable()) list->setEditText(list->itemText(list->currentIndex()));
}

}  // namespace common
