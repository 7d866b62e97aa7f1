/*
 * Fills grade lists from the material tables, applies a grade chosen in one to the case and its
 * yield box, and moves the focus when Enter is pressed in a grade list. FillGradeList only
 * replaces a list's items. ConnectGradeList routes each activation of a list through the window's
 * RunHandler into ChooseGrade, so the choice runs under the window's handler guard. GradeListEnter
 * is meant to be called from a window's event filter.
 */
#include "common/ui/GradeLists.h"

#include "common/core/Materials.h"
#include "common/core/NumberFormat.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/MainWindowBasics.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace common {

void FillGradeList(QComboBox* list, const MaterialTable& table) {
    // Blocks the list's signals until the function returns, so clearing and refilling it never
    // fires a handler for a half-filled list.
    QSignalBlocker block(list);
    list->clear();
    // Bounded by both the table's last grade and its capacity. With LastGrade 5 the list gets six
    // items, 0 to 5. A negative LastGrade leaves the list empty.
    for (int i = 0; i <= table.LastGrade() && i < MaterialTable::kCapacity; ++i) {
        list->addItem(QString::fromStdString(table.grades[static_cast<size_t>(i)].name));
    }
}

bool ChooseGrade(const MaterialTable& table, int k, std::int16_t& grade, QLineEdit* yieldBox,
                 const std::function<float()>& lookUp, char separator) {
    // An index of -1 (no item) or one past the last grade returns false, and the case's grade is
    // left as it was.
    if (k < 0 || k > table.LastGrade()) return false;
    grade = static_cast<std::int16_t>(k);
    // The last index is the user-defined grade. Its box opens for typing, keeps the text it holds,
    // and lookUp is not called.
    if (k == table.LastGrade()) {
        yieldBox->setEnabled(true);
    } else {
        // The look-up sets the case's yield stress before the box is greyed and shows that value.
        const float yield = lookUp();
        yieldBox->setEnabled(false);
        // A greyed box never shows the focus colour: the focus it had left
        // it with no leave of its own while another window was active (a
        // file dialog), and it would stand yellow beside the box that has it.
        SetBoxColour(yieldBox, kPlainColour);
        yieldBox->setText(QString::fromStdString(GeneralText(yield, separator)));
    }
    return true;
}

void ConnectGradeList(MainWindowBasics& basics, GradeList grades, const char& separator, std::function<void()> taken) {
    QObject::connect(grades.list, &QComboBox::activated, basics.window(),
                     [&basics, grades = std::move(grades), &separator, taken = std::move(taken)](int k) {
                         basics.RunHandler([&] {
                             // Binds the chosen index, so ChooseGrade's argument-free look-up asks
                             // `grades.lookUp` for grade `k`.
                             const auto lookUp = [&] { return grades.lookUp(k); };
                             if (ChooseGrade(*grades.table, k, *grades.grade, grades.yieldBox, lookUp, separator))
                                 taken();
                         });
                     });
}

bool GradeListEnter(const QObject* watched, const QEvent* event, QComboBox* plateGrades, QComboBox* memberGrades,
                    QWidget* afterGrades) {
    // Any other object or event type returns false, so the event filter lets the event through.
    if ((watched != plateGrades && watched != memberGrades) || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    GiveFocusByKey(watched == plateGrades ? memberGrades : afterGrades);
    return true;
}

}  // namespace common
