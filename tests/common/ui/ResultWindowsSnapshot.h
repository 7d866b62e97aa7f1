#pragma once
// What the usage-factor chart and More Results show, as lines (the chart's
// title, axis range and every point of every curve; every cell of the
// grid), and the check that both follow the case in every result view: with
// both windows open, case B typed after case A shows in them what a fresh
// window given only B shows once they are opened.
#include "common/ui/ResultWindows.h"
#include "tests/common/ui/WindowSnapshot.h"

#include <QCheckBox>
#include <QChart>
#include <QLineSeries>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include <functional>
#include <vector>

namespace windowtest {

inline QStringList ChartSnapshot(const common::UsageFactorChartWindow& chart) {
    QStringList lines;
    lines << "chart title " + chart.Title();
    lines << QString("chart x %1 .. %2").arg(chart.AxisX()->min()).arg(chart.AxisX()->max());
    for (int k = 0; k < static_cast<int>(chart.Chart()->series().size()); ++k) {
        QString line = "curve " + chart.Series(k)->name() + ":";
        for (const QPointF& p : chart.Series(k)->points()) line += QString(" %1=%2").arg(p.x()).arg(p.y());
        lines << line;
    }
    return lines;
}

inline QStringList GridSnapshot(const common::ResultGridWindow& grid) {
    QStringList lines;
    const QTableWidget* table = grid.Grid();
    for (int r = 0; r < table->rowCount(); ++r) {
        QString line = "grid row " + QString::number(r) + ":";
        for (int c = 0; c < table->columnCount(); ++c)
            line += " \"" + (table->item(r, c) ? table->item(r, c)->text() : QString()) + "\"";
        lines << line;
    }
    return lines;
}

// The pairs of typed cases (columns "a" and "b") that both stiffened-plate
// programs' windows go through: Eq 7.16 without a real root (Sigy = -300 in
// the box "isigy1", also in `otherSigy` where there is one) after the new
// project and before a valid case, and a changed lateral pressure.
inline void AddResultWindowsRows(const char* otherSigy = nullptr) {
    QTest::addColumn<TypedBoxes>("a");
    QTest::addColumn<TypedBoxes>("b");
    TypedBoxes noRoot{{"isigy1", "-300"}}, valid{{"isigy1", "-20"}};
    if (otherSigy) {
        noRoot.emplace_back(otherSigy, "-300");
        valid.emplace_back(otherSigy, "-20");
    }
    QTest::newRow("new project, then Eq 7.16 fails") << TypedBoxes{} << noRoot;
    QTest::newRow("Eq 7.16 fails, then a valid case") << noRoot << valid;
    QTest::newRow("lateral pressure changed") << TypedBoxes{{"ip1", "0.15"}} << TypedBoxes{{"ip1", "0.02"}};
}

// How a program's window is driven for ExpectResultWindowsFollowTheCase.
template <class Holder>
struct ResultWindowsDriver {
    // The result views by the object names of their radio buttons: the three
    // views both programs offer.
    std::vector<const char*> views{"optbuckling", "optyield", "Option1"};
    // The check box ticked first (the z* scan, whose curves the chart shows).
    const char* tick = "z_chbox";
    // Opens the chart and More Results and gives what they show.
    std::function<void(Holder&)> open;
    std::function<QStringList(Holder&)> shown;
};

inline void Tick(QWidget* window, const char* name) {
    auto* box = window->findChild<QCheckBox*>(name);
    QVERIFY(box);
    if (!box->isChecked()) box->click();
    QVERIFY(box->isChecked());
}

// In every view: with the chart and More Results open, typing `a` and then
// `b` shows in both what a fresh window given only `b` (the windows opened
// after it) shows.
template <class Holder>
void ExpectResultWindowsFollowTheCase(const ResultWindowsDriver<Holder>& d, const TypedBoxes& a, const TypedBoxes& b) {
    for (const char* view : d.views) {
        const QString when = QString("view %1").arg(view);
        Holder fresh;
        (void)ShowActive(fresh.window.get());
        Tick(fresh.window.get(), d.tick);
        fresh.window->template findChild<QAbstractButton*>(view)->click();
        TypeBoxes(fresh.window.get(), b);
        d.open(fresh);
        QApplication::processEvents();
        const QStringList alone = d.shown(fresh);
        CloseOtherWindows(fresh.window.get());

        Holder used;
        (void)ShowActive(used.window.get());
        Tick(used.window.get(), d.tick);
        used.window->template findChild<QAbstractButton*>(view)->click();
        d.open(used);
        for (const TypedBoxes* typed : {&a, &b}) {
            // The user goes back to the main window to type.
            (void)ShowActive(used.window.get());
            TypeBoxes(used.window.get(), *typed);
        }
        QApplication::processEvents();
        QCOMPARE(SnapshotDifference(alone, d.shown(used), when), when);
        CloseOtherWindows(used.window.get());
    }
}

}  // namespace windowtest
