// After printing, opening and closing the other windows, and switching every
// option there and back, the main window shows exactly what it showed before
// and what a fresh window shows for the same case.
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/PageOnPaper.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "common/ui/PrintCommand.h"
#include "kolbar1/report/PlateDrawing.h"
#include "kolbar1/ui/BatchWindow.h"
#include "kolbar1/ui/MainWindow.h"

#include "common/core/TextFile.h"

#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Case = windowtest::TypedBoxes;

struct Window : windowtest::TestedWindow<kolbar1::MainWindow, kolbar1::MainWindowOptions> {
    void TypeCase(const Case& typed) { windowtest::TypeBoxes(window.get(), typed); }
};

}  // namespace

class WindowAfterCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void windowShowsOnlyTheCase_data();
    void windowShowsOnlyTheCase();
    void savingBatchResultsKeepsTheChosenRow();
};

void WindowAfterCommandsTest::windowShowsOnlyTheCase_data() {
    QTest::addColumn<Case>("typed");
    QTest::newRow("pressure on one face") << Case{{"ip", "0.05"}};
    QTest::newRow("pressure on the other face") << Case{{"ip", "-0.05"}};
    QTest::newRow("lateral check fails") << Case{{"isigx1", "-500"}, {"isigx2", "-500"}, {"ip", "0.1"}};
    QTest::newRow("refused thickness") << Case{{"it", "0"}};
}

void WindowAfterCommandsTest::windowShowsOnlyTheCase() {
    QFETCH(Case, typed);
    windowtest::ExpectWindowShowsOnlyTheCase<Window>(
        [&](Window& w) { w.TypeCase(typed); },
        [](Window& w, const QString& pdf) {
            // Every line of the page inside its frame, as printed.
            const QStringList faults = pagetest::PrintAndCheckLayout(pdf, [&](common::DrawingSurface& s) {
                kolbar1::PrintReport(w.window->State(), s, {"12.12.2026", 9, 5});
            });
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        },
        [](Window& w) {
            w.window->ShowBatchWindow();
            (void)w;
        },
        1);
}

// The results run goes through every row; the window still shows the row
// the list names (the comment row with the first data row loaded on
// opening, or a data row), never the last row of the file.
void WindowAfterCommandsTest::savingBatchResultsKeepsTheChosenRow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("three.orva1i");
    QVERIFY(common::SaveFileAtomic(path.toStdString(),
                                   "Deck\tFirst\t1.0\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0\r\n"
                                   "% a comment\r\n"
                                   "Deck\tSecond\t0.8\t235\t210000\t1.15\t2500\t800\t12\t-40\t-20\t10\t5\t0\t0.05\r\n"
                                   "Deck\tThird\t1.0\t355\t210000\t1.15\t3000\t700\t14\t-150\t-150\t0\t40\t0\t0\r\n"
                                   "End\r\n"));
    windowtest::ExpectSavingShowsTheChosenRow<Window>(
        {2, 1},
        [&](Window& w) {
            w.files.Answer(path);
            w.window->ShowBatchWindow()->OpenBatchFile();
        },
        [&](Window& w) {
            w.window->ShowBatchWindow()->findChild<QAction*>("mnufilesave")->trigger();
            QVERIFY(QFileInfo::exists(dir.filePath("three.orva1o")));
        });
}

QTEST_MAIN(WindowAfterCommandsTest)
#include "WindowAfterCommandsTest.moc"
