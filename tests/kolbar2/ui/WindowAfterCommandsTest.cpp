// After printing, opening and closing the other windows, and switching every
// option there and back, the main window shows exactly what it showed before
// and what a fresh window shows for the same case.
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/PageOnPaper.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "common/ui/PrintCommand.h"
#include "kolbar2/report/Drawing.h"
#include "kolbar2/ui/MainWindow.h"

#include <QTest>

#include <memory>

namespace {

using Case = windowtest::TypedBoxes;

struct Window : windowtest::TestedWindow<kolbar2::MainWindow, kolbar2::MainWindowOptions> {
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
    QTest::newRow("varying stress") << Case{{"isigx1", "-100"}, {"isigx2", "-40"}};
    QTest::newRow("check fails") << Case{{"isigx1", "-400"}, {"isigx2", "-400"}};
    QTest::newRow("refused thickness") << Case{{"it", "0"}};
}

void WindowAfterCommandsTest::windowShowsOnlyTheCase() {
    QFETCH(Case, typed);
    windowtest::ExpectWindowShowsOnlyTheCase<Window>(
        [&](Window& w) { w.TypeCase(typed); },
        [](Window& w, const QString& pdf) {
            // Every line of the page inside its frame, as printed.
            const QStringList faults = pagetest::PrintAndCheckLayout(pdf, [&](common::DrawingSurface& s) {
                kolbar2::PrintReport(s, w.window->State(), {"12.12.2026", 9, 5});
            });
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        },
        [](Window& w) { (void)w; }, 1);
}

QTEST_MAIN(WindowAfterCommandsTest)
#include "WindowAfterCommandsTest.moc"
