// After printing, opening and closing the chart, More Results, the
// explanation windows, the profile dialogs and the bracket guideline, and
// switching every option there and back, the main window shows exactly what
// it showed before and what a fresh window shows for the same case.
#include "tests/common/ui/ResultWindowsSnapshot.h"
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/PageOnPaper.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "common/ui/PrintCommand.h"
#include "kolbarg/ui/GraphicsWindows.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbarg/ui/dialogs/ProfileDialogs.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using Case = windowtest::TypedBoxes;

struct Window : windowtest::TestedWindow<kolbarg::MainWindow, kolbarg::MainWindowOptions> {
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
    QTest::newRow("lateral pressure and shear") << Case{{"ip1", "0.05"}, {"itau1", "30"}};
    QTest::newRow("pressure on the plate side") << Case{{"ip1", "-0.04"}};
    QTest::newRow("check fails (Eq 7.16)") << Case{{"isigy1", "-300"}};
}

void WindowAfterCommandsTest::windowShowsOnlyTheCase() {
    QFETCH(Case, typed);
    windowtest::ExpectWindowShowsOnlyTheCase<Window>(
        [&](Window& w) { w.TypeCase(typed); },
        [](Window& w, const QString& pdf) {
            // Every line of the page inside its frame, as printed.
            const QStringList faults =
                pagetest::PrintAndCheckLayout(pdf, [&](common::DrawingSurface& s) { w.window->PrintPage(s); });
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        },
        [](Window& w) {
            // The chart and More Results, the profile dialogs of the girder
            // and the stiffener in force and the bracket guideline.
            for (const char* button : {"chart1", "CmdResult"}) w.window->findChild<QPushButton*>(button)->click();
            QApplication::processEvents();
            windowtest::CloseOtherWindows(w.window.get());
            const kolbarg::GirderInput& in = w.window->State().Input;
            w.window->Dialogs().ShowGirderDialog(in.GirderType);
            QApplication::processEvents();
            windowtest::CloseOtherWindows(w.window.get());
            w.window->Dialogs().ShowStiffenerDialog(in.StiffenerType);
            QApplication::processEvents();
            windowtest::CloseOtherWindows(w.window.get());
            w.window->Dialogs().ShowBracket();
        },
        4);
}

void WindowAfterCommandsTest::resultWindowsFollowTheCaseInEveryView_data() {
    windowtest::AddResultWindowsRows();
    // Tau 250 leaves CtG without a value: the check stops.
    QTest::newRow("shear too high, then a valid case") << Case{{"itau1", "250"}} << Case{{"itau1", "30"}};
}

// The z* scan is ticked first; the chart (where its button lets the user
// open it) and More Results stay open while the cases are typed.
void WindowAfterCommandsTest::resultWindowsFollowTheCaseInEveryView() {
    QFETCH(Case, a);
    QFETCH(Case, b);
    windowtest::ResultWindowsDriver<Window> d;
    d.open = [](Window& w) {
        for (const char* button : {"chart1", "CmdResult"}) w.window->findChild<QPushButton*>(button)->click();
    };
    d.shown = [](Window& w) {
        QStringList lines;
        auto* chart = w.window->findChild<kolbarg::ChartWindow*>();
        if (chart && chart->isVisible()) lines << windowtest::ChartSnapshot(*chart);
        else lines << "no chart";
        return lines + windowtest::GridSnapshot(*w.window->findChild<kolbarg::MoreResultsWindow*>());
    };
    windowtest::ExpectResultWindowsFollowTheCase<Window>(d, a, b);
}

QTEST_MAIN(WindowAfterCommandsTest)
#include "WindowAfterCommandsTest.moc"
