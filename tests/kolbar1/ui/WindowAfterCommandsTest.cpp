// After printing, opening and closing the other windows, and switching every
// option there and back, the main window shows exactly what it showed before
// and what a fresh window shows for the same case.
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "common/ui/PrintCommand.h"
#include "kolbar1/report/PlateDrawing.h"
#include "kolbar1/ui/BatchWindow.h"
#include "kolbar1/ui/MainWindow.h"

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
            QVERIFY(!common::PrintReportToPdf(pdf, [&](common::DrawingSurface& s) {
                           kolbar1::PrintReport(w.window->State(), s, {"12.12.2026", 9, 5});
                       }).Failed);
        },
        [](Window& w) { w.window->OpenBatchWindow(); (void)w; }, 1);
}

QTEST_MAIN(WindowAfterCommandsTest)
#include "WindowAfterCommandsTest.moc"
