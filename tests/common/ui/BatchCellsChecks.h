#pragma once
// A batch row's line of the result file is what the main window shows for
// that row: chosen in the batch window, the row shows in its boxes and its
// results the numbers its line holds, with the warning of each correction
// its Comment cell names, at once; the window's next check (a box left as it
// stands) changes none of them and says nothing, for a row the check
// corrects as for one it does not.
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "common/core/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace windowtest {

// A cell of the result file (counted from 1, as the header counts) and what
// the main window shows for it.
struct ShownCell {
    int cell;
    std::function<QString(QWidget* window)> shown;
};

// The text of the box `name` of the main window.
inline ShownCell BoxCell(int cell, const char* name) {
    return {cell, [name](QWidget* w) {
                auto* box = w->findChild<QLineEdit*>(name);
                return box ? box->text() : QStringLiteral("no box %1").arg(name);
            }};
}

// The usage factor of the result list's line that begins with `label`.
inline ShownCell ListCell(int cell, const QString& label) {
    return {cell, [label](QWidget* w) {
                auto* list = w->findChild<QTreeWidget*>("ListView1");
                for (int i = 0; list && i < list->topLevelItemCount(); ++i)
                    if (list->topLevelItem(i)->text(0).trimmed().startsWith(label))
                        return list->topLevelItem(i)->text(1).trimmed();
                return QStringLiteral("no line %1").arg(label);
            }};
}

struct BatchCellsProgram {
    QString batchName;    // "rows.tolmi"
    QString resultName;   // "rows.tolmo"
    std::string batch;    // the batch file's bytes: data rows only, then End
    int rows = 0;         // how many data rows it holds
    int commentCell = 0;  // the Comment cell
    std::vector<ShownCell> cells;
    const char* leftBox;        // a box the next check leaves as it stands
    QString correctionWarning;  // what the warning of every correction holds
};

// A cell and what the window shows alike: the same number to the digits the
// cell writes (a recommended Lk of 2776.0017 in its box is "2776" in the
// file), else the same text.
inline bool SameShown(const QString& cell, const QString& shown) {
    bool a = false, b = false;
    const QString c = cell.trimmed();
    const double x = c.toDouble(&a), y = shown.trimmed().toDouble(&b);
    if (!a || !b) return c == shown.trimmed();
    const qsizetype point = c.indexOf('.');
    const qsizetype digits = point < 0 ? 0 : c.size() - point - 1;
    return std::abs(x - y) <= 0.5 * std::pow(10.0, -static_cast<double>(digits)) * (1 + 1e-9);
}

// `batch(w)` is the batch window of `w`: it opens the batch file (Open
// Database File), chooses a data row of it and writes the result file.
template <class Window, class BatchOf>
void ExpectResultCellsAsShown(const BatchCellsProgram& p, BatchOf batch) {
    const auto open = [&](Window& w, const QString& path) {
        w.files.Answer(path);
        auto* b = batch(w);
        if constexpr (requires { b->OpenBatchFile(); }) b->OpenBatchFile();
        else b->OpenBatch();
    };
    const auto choose = [&](Window& w, int row) { batch(w)->ChooseRow(row); };
    const auto save = [&](Window& w) { batch(w)->SaveResults(); };
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(p.batchName);
    QVERIFY(common::SaveFileAtomic(path.toStdString(), p.batch));
    Window w;
    QVERIFY(ShowActive(w.window.get()));
    open(w, path);
    save(w);
    const QStringList lines =
        QString::fromUtf8(FileBytes(dir.filePath(p.resultName))).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), p.rows + 1);
    QWidget* main = w.window.get();
    // What differs between the cells and the window; empty where nothing does.
    const auto differences = [&](const QStringList& cells, const QString& when) {
        QStringList differ;
        for (const ShownCell& c : p.cells) {
            const QString cell = cells.value(c.cell - 1), shown = c.shown(main);
            if (!SameShown(cell, shown))
                differ << QStringLiteral("%1, cell %2: the file holds \"%3\", the window shows \"%4\"")
                              .arg(when)
                              .arg(c.cell)
                              .arg(cell, shown);
        }
        return differ.join("; ");
    };
    for (int row = 0; row < p.rows; ++row) {
        const QStringList cells = lines[row + 1].split('\t');
        const QString comment = cells.value(p.commentCell - 1);
        const QString name = QStringLiteral("row %1 (%2)").arg(row + 1).arg(comment);
        w.notifier.texts.clear();
        choose(w, row);
        QApplication::processEvents();
        SaveScreenshot(QStringLiteral("batch-cells-%1-row%2").arg(p.batchName).arg(row + 1));
        // Each correction the Comment cell names is told as the row is shown.
        int warned = 0;
        for (const std::string& text : w.notifier.texts)
            if (QString::fromStdString(text).contains(p.correctionWarning)) ++warned;
        QVERIFY2(warned == comment.count(": checked with "),
                 qPrintable(name + QStringLiteral(": %1 correction warnings").arg(warned)));
        const QString chosen = differences(cells, name + " chosen");
        QVERIFY2(chosen.isEmpty(), qPrintable(chosen));
        // The next check is of the same case: no correction left to make.
        // The user comes back to the main window and leaves a box as it
        // stands.
        w.notifier.texts.clear();
        const auto whatWasSaid = [&](const char* when) {
            if (w.notifier.texts.empty()) return QString();
            return name + when + QString::fromStdString(w.notifier.texts.front());
        };
        QVERIFY(ShowActive(main));
        QApplication::processEvents();
        const QString back = whatWasSaid(": back in the window, it said ");
        QVERIFY2(back.isEmpty(), qPrintable(back));
        auto* box = main->findChild<QLineEdit*>(p.leftBox);
        QVERIFY(box);
        box->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY2_WITH_TIMEOUT(QApplication::focusWidget() == box, qPrintable(name + ": no focus to leave"), 3000);
        box->selectAll();
        main->findChild<QLineEdit*>("iproj")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        const QString left = whatWasSaid(": the next check said ");
        QVERIFY2(left.isEmpty(), qPrintable(left));
        const QString again = differences(cells, name + " checked again");
        QVERIFY2(again.isEmpty(), qPrintable(again));
    }
}

}  // namespace windowtest
