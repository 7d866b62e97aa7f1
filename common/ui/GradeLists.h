#pragma once
// The two grade lists of the girder and stiffener windows (the plate's and
// the member's): filled from the material tables, and Enter in them.
#include <cstdint>
#include <functional>

class QComboBox;
class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace common {

struct MaterialTable;

// The grade names of `table` in `list`, in place of what it held, with no
// signal of the list.
void FillGradeList(QComboBox* list, const MaterialTable& table);

// The grade at `k` of `table`, chosen in a grade list, becomes `grade`. The
// user-defined grade (the table's last) opens `yieldBox` for a typed yield
// stress; a table grade has `lookUp` set the case's yield stress and return
// it, then closes the box showing that stress in general form with
// `separator`. False for a `k` outside the table: nothing changes.
bool ChooseGrade(const MaterialTable& table, int k, std::int16_t& grade, QLineEdit* yieldBox,
                 const std::function<float()>& lookUp, char separator);

// Enter or Return pressed in `plateGrades` goes on to `memberGrades`, in
// `memberGrades` to `afterGrades` (the E box). True where `event` was that
// key, for a window's event filter to stop it.
bool GradeListEnter(const QObject* watched, const QEvent* event, QComboBox* plateGrades, QComboBox* memberGrades,
                    QWidget* afterGrades);

}  // namespace common
