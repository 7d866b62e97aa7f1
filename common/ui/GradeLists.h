#pragma once
// The two grade lists of the girder and stiffener windows (the plate's and
// the member's): filled from the material tables, and Enter in them.
class QComboBox;
class QEvent;
class QObject;
class QWidget;

namespace common {

struct MaterialTable;

// The grade names of `table` in `list`, in place of what it held, with no
// signal of the list.
void FillGradeList(QComboBox* list, const MaterialTable& table);

// Enter or Return pressed in `plateGrades` goes on to `memberGrades`, in
// `memberGrades` to `afterGrades` (the E box). True where `event` was that
// key, for a window's event filter to stop it.
bool GradeListEnter(const QObject* watched, const QEvent* event, QComboBox* plateGrades, QComboBox* memberGrades,
                    QWidget* afterGrades);

}  // namespace common
