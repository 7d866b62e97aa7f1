// After printing, opening and closing the result windows, the explanation
// windows and a profile dialog, and switching every option there and back,
// the main window shows exactly what it showed before and what a fresh
// window shows for the same case.
#include "tests/common/ui/ResultWindowsSnapshot.h"
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/PageOnPaper.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "common/ui/PrintCommand.h"
#include "kolbars/report/Drawings.h"
#include "kolbars/report/StiffenerReport.h"
#include "kolbars/ui/MainWindow.h"

#include <QTest>

#include <memory>

namespace {

using Case = windowtest::TypedBoxes;

struct Window : windowtest::TestedWindow<kolbars::MainWindow, kolbars::MainWindowOptions> {
    void TypeCase(const Case& typed) { windowtest::TypeBoxes(window.get(), typed); }
};

}  // namespace

class WindowAfterCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void windowShowsOnlyTheCase_data();
    void windowShowsOnlyTheCase();
    void resultWindowsFollowTheCaseInEveryView_data();
    void resultWindowsFollowTheCaseInEveryView();
};

void WindowAfterCommandsTest::windowShowsOnlyTheCase_data() {
    QTest::addColumn<Case>("typed");
    QTest::newRow("lateral pressure") << Case{{"ip1", "0.05"}, {"itau1", "30"}};
    QTest::newRow("pressure on the plate side") << Case{{"ip1", "-0.04"}};
    QTest::newRow("check fails (Eq 7.16)") << Case{{"isigy1", "-250"}, {"isigy3", "-250"}};
}

void WindowAfterCommandsTest::windowShowsOnlyTheCase() {
    QFETCH(Case, typed);
    windowtest::ExpectWindowShowsOnlyTheCase<Window>(
        [&](Window& w) { w.TypeCase(typed); },
        [](Window& w, const QString& pdf) {
            // Each printout the Print menu offers.
            for (int selection : {0, 1, 2, 33}) {
                w.window->State().Input.PrintSelection = static_cast<std::int16_t>(selection);
                if (selection >= 31) kolbars::ComputeReportCurves(w.window->State());
                // Every line of the page inside its frame, as printed.
                const QStringList faults =
                    pagetest::PrintAndCheckLayout(pdf, [&](common::DrawingSurface& s) { w.window->PrintPage(s); });
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            }
        },
        [](Window& w) {
            // The result windows and the dialog of the stiffener in force.
            w.window->ShowChart();
            w.window->ShowMoreResults();
            for (auto which :
                 {kolbars::CurveDiagram::Stiffener, kolbars::CurveDiagram::Plate, kolbars::CurveDiagram::Both})
                w.window->ShowCapacityCurve(which);
            QApplication::processEvents();
            windowtest::CloseOtherWindows(w.window.get());
            w.window->ShowStiffenerDialog();
        },
        4);
}

void WindowAfterCommandsTest::resultWindowsFollowTheCaseInEveryView_data() {
    windowtest::AddResultWindowsRows("isigy3");
    // A thickness of 0 is refused in its box.
    QTest::newRow("plate thickness of 0, then 12") << Case{{"it", "0"}} << Case{{"it", "12"}};
}

// The z* scan is ticked before the chart is opened; the chart and More
// Results stay open while the cases are typed.
void WindowAfterCommandsTest::resultWindowsFollowTheCaseInEveryView() {
    QFETCH(Case, a);
    QFETCH(Case, b);
    windowtest::ResultWindowsDriver<Window> d;
    d.open = [](Window& w) {
        w.window->ShowChart();
        w.window->ShowMoreResults();
    };
    d.shown = [](Window& w) {
        return windowtest::ChartSnapshot(*w.window->Chart()) + windowtest::GridSnapshot(*w.window->MoreResults());
    };
    windowtest::ExpectResultWindowsFollowTheCase<Window>(d, a, b);
}

QTEST_MAIN(WindowAfterCommandsTest)
#include "WindowAfterCommandsTest.moc"
