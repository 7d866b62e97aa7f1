#pragma once
// A grade chosen in a grade list of the girder or stiffener window, checked
// through the list and the result list as the user sees them.
#include "tests/common/ui/WindowTestHelp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace windowtest {

// Every cell of the result list, row by row.
inline QStringList ListCells(const QTreeWidget* list) {
    QStringList cells;
    for (int column = 0; column < list->columnCount(); ++column) cells << ListColumn(list, column);
    return cells;
}

// A table grade chosen in the list `listName` rechecks the case at once
// with the table's yield stress: the result list changes from the one of
// the user's own grade at 430 MPa and is the one the user's own grade with
// the table's stress typed into `yieldBox` gives. Each step calls
// QVERIFY/QCOMPARE, so the caller goes on only while they hold.
template <class Fixture>
void CheckChosenGradeRechecks(Fixture& f, const char* listName, const char* yieldBox) {
    auto* list = f.template Get<QComboBox>(listName);
    QVERIFY(list);
    const auto choose = [list](int k) {
        list->setCurrentIndex(k);
        emit list->activated(k);
    };
    const int own = list->count() - 1;
    choose(own);
    f.Type(yieldBox, "430");
    const QStringList ownGrade = ListCells(f.List());
    choose(0);
    QVERIFY(!f.Box(yieldBox)->isEnabled());
    const QString tableYield = f.Box(yieldBox)->text();
    QVERIFY2(tableYield != "430", listName);
    const QStringList tableGrade = ListCells(f.List());
    QVERIFY2(tableGrade != ownGrade, listName);
    choose(own);
    f.Type(yieldBox, tableYield);
    QCOMPARE(ListCells(f.List()), tableGrade);
}

}  // namespace windowtest
