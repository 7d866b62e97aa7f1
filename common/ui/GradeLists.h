#pragma once
// The grade lists of the main windows: a grade chosen (every program), and
// the two lists of the girder and stiffener windows (the plate's and the
// member's) filled from the material tables, and Enter in them.
#include <cstdint>
#include <functional>

class QComboBox;
class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace common {

class MainWindowBasics;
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

// One grade list of a case: its table, the case's grade field, the box of
// the yield stress it sets, and the look-up that sets the case's yield
// stress for grade `k` and returns it.
struct GradeList {
    QComboBox* list = nullptr;
    const MaterialTable* table = nullptr;
    std::int16_t* grade = nullptr;
    QLineEdit* yieldBox = nullptr;
    std::function<float(int k)> lookUp;
};

// A grade chosen in `grades.list` is taken by ChooseGrade under the window's
// handler guard, the stress written with the separator `separator` holds at
// the time; `taken` runs where the grade was taken.
void ConnectGradeList(MainWindowBasics& basics, GradeList grades, const char& separator, std::function<void()> taken);

// Enter or Return pressed in `plateGrades` goes on to `memberGrades`, in
// `memberGrades` to `afterGrades` (the E box). True where `event` was that
// key, for a window's event filter to stop it.
bool GradeListEnter(const QObject* watched, const QEvent* event, QComboBox* plateGrades, QComboBox* memberGrades,
                    QWidget* afterGrades);

}  // namespace common
