#include "common/ui/GradeLists.h"

#include "common/core/Materials.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace common {

void FillGradeList(QComboBox* list, const MaterialTable& table) {
    QSignalBlocker block(list);
    list->clear();
    for (int i = 0; i <= table.LastGrade() && i < MaterialTable::kCapacity; ++i) {
        list->addItem(QString::fromStdString(table.grades[static_cast<size_t>(i)].name));
    }
}

bool GradeListEnter(const QObject* watched, const QEvent* event, QComboBox* plateGrades, QComboBox* memberGrades,
                    QWidget* afterGrades) {
    if ((watched != plateGrades && watched != memberGrades) || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (watched == plateGrades) memberGrades->setFocus(Qt::OtherFocusReason);
    else afterGrades->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace common
